/*
 * Fixture for the line look-up tests. SetUp logs in as CASHIER1, clears the entry and save hook
 * registries, registers only the totals and line look-ups entries, and starts the SQL trace;
 * TearDown undoes these in reverse before the base teardown. Open builds a receipt-entry window
 * with its payment code chosen and the trace emptied, so Trace() shows only what a test itself
 * sends. The scripted slices record each call in their calls lists and answer from their public
 * fields, and Script hands them to a window.
 */
#include "LineLookupsTest.h"

#include "entry/linelookups/LineLookupsEntry.h"
#include "entry/linelookups/modLoyaltyRedeem.h"
#include "entry/save/SaveHooks.h"
#include "entry/totals/TotalsEntry.h"
#include "fixtures/EntryWindowFixture.h"
#include "platform/ui/FocusEvents.h"

#include <QComboBox>
#include <QLineEdit>

void LineLookupsTest::SetUp()
{
    WorkstationTest::SetUp();
    LogIn(QStringLiteral("CASHIER1"), QStringLiteral("cashier1"));
    // Both registries are reset before registering, so no slice filled by an earlier test stays
    // filled. RegisterLineLookupsEntry also gets the save hooks, and that is where
    // SaveHooks::SumLineAmounts is filled.
    EntryHooks::Reset();
    SaveHooks::Reset();
    RegisterTotalsEntry(EntryHooks::Instance());
    RegisterLineLookupsEntry(EntryHooks::Instance(), SaveHooks::Instance());
    // Being an ASSERT in SetUp, a trace that fails to start ends the test before its body runs.
    ASSERT_TRUE(m_trace.Start());
}

void LineLookupsTest::TearDown()
{
    SqlTrace::Stop();
    // Clears any loyalty card redeem dialog a test installed, so it cannot reach the next test.
    linelookups::SetLoyaltyCardRedeemDialog({});
    EntryHooks::Reset();
    SaveHooks::Reset();
    WorkstationTest::TearDown();
}

SiteSettingsRecord &LineLookupsTest::Site()
{
    // Returns a reference into the shared state, so site settings a test changes here are the ones
    // the window reads.
    return WorkstationState::Instance().SiteSettings;
}

std::unique_ptr<frmReceiptEntry> LineLookupsTest::Open(EntryWindowKind kind, const QString &paymentCode)
{
    std::unique_ptr<frmReceiptEntry> window = OpenEntryWindow(kind);
    ChoosePaymentCodeOnFirstLine(*window, paymentCode);
    // The receipt number's own check is not these tests' business.
    ui::OnValidate(window->txtRefNum, {});
    // Clearing after setup drops the commands sent while opening, so a test expecting an empty
    // trace sees only its own commands.
    ClearTrace();
    return window;
}

void LineLookupsTest::SetLine(frmReceiptEntry &window, int row, std::initializer_list<std::pair<int, QString>> cells)
{
    ui::GridModel &grid = window.Engine().grdSlips;
    // Rows grow but never shrink: with 2 rows, row 4 makes 5 rows, and cells not named keep their
    // text.
    if (grid.Rows() <= row)
        grid.SetRows(row + 1);
    for (const auto &[col, text] : cells)
        grid.SetTextMatrix(row, col, text);
}

QString LineLookupsTest::LineCell(frmReceiptEntry &window, int row, int col) const
{
    return window.Engine().grdSlips.TextMatrix(row, col);
}

void LineLookupsTest::AddCard(const QString &id, const QString &card, int status)
{
    Insert(QStringLiteral("BUILD_FILE..tbCoCard"),
           {{QStringLiteral("CardID"), id}, {QStringLiteral("Card"), card}, {QStringLiteral("Status"), status}});
}

void LineLookupsTest::AddBank(const QString &code, const QString &bank, int reportOrder)
{
    Insert(
        QStringLiteral("BUILD_FILE..tbCoBanks"),
        {{QStringLiteral("Code"), code}, {QStringLiteral("Bank"), bank}, {QStringLiteral("ReportOrder"), reportOrder}});
}

bool ScriptedSlips::LoadSlipOrAssessment(frmReceiptEntry &, QString &number, const QString &mode)
{
    // Records the number and mode joined by a bar, and answers loads whatever was asked.
    calls << QStringLiteral("LoadSlipOrAssessment ") + number + QLatin1Char('|') + mode;
    return loads;
}

bool ScriptedPayor::SelectPatientForSlip(frmReceiptEntry &window, const QString &kind)
{
    calls << QStringLiteral("SelectPatientForSlip ") + kind;
    // An empty pickedID acts as no patient chosen: the answer is false and txtChargeSlip is left
    // as it was.
    if (pickedID.isEmpty())
        return false;
    window.txtChargeSlip->setText(pickedID);
    return true;
}

bool ScriptedPayor::CountPatientCompanies(frmReceiptEntry &)
{
    calls << QStringLiteral("CountPatientCompanies");
    return severalCompanies;
}

void ScriptedLines::LockLineEntryForPayment(frmReceiptEntry &)
{
    ++locks;
}

void LineLookupsTest::Script(frmReceiptEntry &window)
{
    // The shared pointers are copied rather than moved, so the fixture still holds the scripted
    // slices and can read their calls after the window has used them.
    window.Slices().Slips = slips;
    window.Slices().Payor = payor;
    window.Slices().Lines = lines;
}

void LineLookupsTest::AddPatient(const QString &idNum, const QString &hospNum, const QString &account,
                                 double creditLimit)
{
    // Each patient gets a tbMaster row with a fixed last name and street, and a tbPatient row
    // tying IDNum to HospNum with room 201, the account and the credit limit.
    Insert(QStringLiteral("PATIENT_DATA..tbMaster"),
           {{QStringLiteral("HospNum"), hospNum},
            {QStringLiteral("LastName"), QStringLiteral("SANTOS")},
            {QStringLiteral("HouseStreet"), QStringLiteral("12 Mabini St.")}});
    Insert(QStringLiteral("PATIENT_DATA..tbPatient"), {{QStringLiteral("IDNum"), idNum},
                                                       {QStringLiteral("HospNum"), hospNum},
                                                       {QStringLiteral("RoomID"), QStringLiteral("201")},
                                                       {QStringLiteral("AccountNum"), account},
                                                       {QStringLiteral("CreditLimit"), creditLimit}});
}

void LineLookupsTest::AddCompany(const QString &account, const QString &name, const QString &cls)
{
    Insert(QStringLiteral("BUILD_FILE..tbCoCompany"), {{QStringLiteral("AccountNum"), account},
                                                       {QStringLiteral("Company"), name},
                                                       {QStringLiteral("Class"), cls},
                                                       {QStringLiteral("HouseStreet"), QStringLiteral("1 Plaza")}});
}

void LineLookupsTest::AddDoctor(const QString &id, const QString &last, const QString &first,
                                const QVariant &commonCode, const QVariant &withholdingTax)
{
    Insert(QStringLiteral("BUILD_FILE..tbCoDoctor"), {{QStringLiteral("DoctorID"), id},
                                                      {QStringLiteral("LastName"), last},
                                                      {QStringLiteral("FirstName"), first},
                                                      {QStringLiteral("CommonCode"), commonCode},
                                                      {QStringLiteral("WithHoldingTax"), withholdingTax}});
}

void LineLookupsTest::AddFee(const QString &refNum, const QString &idNum, const QString &doctor, double amount)
{
    // Inserts a fee row with RevenueID MD, the doctor as ItemID, and "PF " plus the doctor as
    // description, so doctor D1 gives "PF D1".
    Insert(QStringLiteral("BILLING..tbBillDailyBill"),
           {{QStringLiteral("RefNum"), refNum},
            {QStringLiteral("IDNum"), idNum},
            {QStringLiteral("RevenueID"), QStringLiteral("MD")},
            {QStringLiteral("ItemID"), doctor},
            {QStringLiteral("Description"), QString(QStringLiteral("PF ") + doctor)},
            {QStringLiteral("Amount"), amount}});
}

void LineLookupsTest::AddReceipt(const QString &refNum, double amount, const QString &status)
{
    Insert(
        QStringLiteral("BILLING..tbCashORMaster"),
        {{QStringLiteral("RefNum"), refNum}, {QStringLiteral("Amount"), amount}, {QStringLiteral("Status"), status}});
}

QStringList Entries(const QWidget *list)
{
    QStringList entries;
    // Only a QComboBox yields entries; a null pointer or any other widget gives an empty list.
    if (const auto *combo = qobject_cast<const QComboBox *>(list)) {
        for (int i = 0; i < combo->count(); ++i)
            entries << combo->itemText(i);
    }
    return entries;
}
