/*
 * Fixture shared by the line-entry tests. The four scripted slices log each forward call as text
 * in their own list and answer from a public field the test sets, so a test can steer a branch and
 * also see which calls a handler made. SetUp seeds the revenue master, installs the hospital
 * look-ups, resets the hook registry, registers the real lines entry and then puts the scripted
 * slices in. TearDown resets the registry again. The helpers open a window ready for line entry,
 * run the code and amount checks, and read a cell of the current line.
 */
#include "LinesTest.h"

#include "entry/lines/LinesEntry.h"
#include "entry/lines/modGrossAmount.h"
#include "entry/lines/modTransCode.h"
#include "fixtures/EntryWindowFixture.h"
#include "main/WorkstationState.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

// Tests compare this exact text, for example "ComputeTotals 1" for the first line.
void ScriptedLineTotals::ComputeTotals(frmReceiptEntry &, qint16 row)
{
    calls << QStringLiteral("ComputeTotals %1").arg(row);
}

bool ScriptedLineTotals::IsVatRevenue(frmReceiptEntry &, const QString &revenueCode)
{
    calls << QStringLiteral("IsVatRevenue ") + revenueCode;
    return vatRevenue;
}

// Logs the code box's text at the moment of the call, since no code is passed in.
bool ScriptedLineSlips::IsRevenueGroupD(frmReceiptEntry &window)
{
    calls << QStringLiteral("IsRevenueGroupD ") + window.txtTransCode->text();
    return groupD;
}

// Besides logging the four arguments joined by "|", it clears the charge slip and the code box and
// disables the box. A test can then see what the caller restores when accept is false.
bool ScriptedFees::EnterProfessionalFees(frmReceiptEntry &window, const QString &reference, const QString &idNumber,
                                         const QString &payorName, const QString &query)
{
    calls << QStringList{reference, idNumber, payorName, query}.join(QLatin1Char('|'));
    window.txtChargeSlip->clear();
    window.txtTransCode->clear();
    window.txtTransCode->setEnabled(false);
    return accept;
}

// A temporary window gets one fixed number, and a VAT receipt reads NextVatORNumber without moving
// it. Any other kind advances NextORNumber before formatting, so from 121 one call returns OR122
// and a second returns OR123.
QString ScriptedNumbers::GetNextFreeORNumber(EntryWindowKind kind, entry::ReceiptType type)
{
    ++asked;
    WorkstationState &ws = WorkstationState::Instance();
    if (kind == EntryWindowKind::Temporary)
        return QStringLiteral("PR000001"); // the temporary-receipt window's series
    if (type == entry::ReceiptType::Vat)
        return QStringLiteral("ORV%1").arg(qint64(ws.ReceiptSeries.NextVatORNumber));
    ws.ReceiptSeries.NextORNumber += 1; // a number on file is passed over
    return QStringLiteral("OR%1").arg(qint64(ws.ReceiptSeries.NextORNumber));
}

void LinesTest::SetUp()
{
    WorkstationTest::SetUp();
    Exec("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, DRCR, GroupCode, RWith) "
         "VALUES ('LB', 'LABORATORY', 'D', 'A', 'N')");
    Exec("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, DRCR, GroupCode, RWith) "
         "VALUES ('SD', 'SENIOR DISCOUNT', 'C', 'X', 'N')");
    Exec("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, DRCR, GroupCode, RWith) "
         "VALUES ('MS', 'MEDICAL SUPPLIES', NULL, 'B', 'Y')");

    InstallHospitalLookups();

    // Resetting before registering keeps slices from an earlier test out. The four setters run
    // after RegisterLinesEntry, so the scripted slices are the ones in place.
    EntryHooks::Reset();
    EntryHooks &hooks = EntryHooks::Instance();
    RegisterLinesEntry(hooks);
    hooks.SetTotals(totals);
    hooks.SetSlips(slips);
    hooks.SetLineLookups(fees);
    hooks.SetSave(numbers);
}

void LinesTest::TearDown()
{
    // The registry is reset before the base fixture tears down, the reverse of SetUp.
    EntryHooks::Reset();
    WorkstationTest::TearDown();
}

// The four boxes are enabled after the payment code is chosen, whatever that choice did to them,
// so the checks can run under any payment code.
std::unique_ptr<frmReceiptEntry> LinesTest::Open(EntryWindowKind kind, const QString &paymentCode)
{
    std::unique_ptr<frmReceiptEntry> window = OpenEntryWindow(kind);
    ChoosePaymentCodeOnFirstLine(*window, paymentCode);
    window->txtTransCode->setFocus();
    for (QWidget *box : {window->txtTransCode, window->txtGrossAmount, window->txtItemCode, window->txtParticulars})
        box->setEnabled(true);
    return window;
}

// cancel starts false and the handler sets it to refuse the focus change, so the result is true
// only when the check refused.
bool LinesTest::ValidateCode(frmReceiptEntry &window, const QString &typed)
{
    window.txtTransCode->setText(typed);
    bool cancel = false;
    lines::txtTransCode_Validate(window, cancel);
    return cancel;
}

bool LinesTest::ValidateAmount(frmReceiptEntry &window, const QString &typed)
{
    window.txtGrossAmount->setText(typed);
    bool cancel = false;
    lines::txtGrossAmount_Validate(window, cancel);
    return cancel;
}

// Reads the row of CurrentLine at the time of the call, so a test that moves CurrentLine reads the
// new line.
QString LinesTest::Cell(frmReceiptEntry &window, int column) const
{
    return window.Engine().grdSlips.TextMatrix(window.Engine().CurrentLine, column);
}
