#include "EntryCommandTest.h"

#include "fixtures/EntryWindowFixture.h"
#include "main/MainHooks.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/ValueEvents.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

QString ScriptedEntrySave::GetNextFreeORNumber(EntryWindowKind kind, entry::ReceiptType)
{
    calls << QStringLiteral("GetNextFreeORNumber");
    // Temporary windows get a PR number and every other kind gets OR000900, the number the
    // clearing test expects in the standard window.
    return kind == EntryWindowKind::Temporary ? QStringLiteral("PR0000900") : QStringLiteral("OR000900");
}

ReceiptSaveResult ScriptedEntrySave::SaveReceipt(const ReceiptToSave &receipt, const db::ConnectionPtr &, QWidget *)
{
    calls << QStringLiteral("SaveReceipt");
    ReceiptSaveResult saved;
    // The code is whatever the test put in `result`. An error text is returned only for a negative
    // code, and the loyalty card and the registered-payer flag are echoed from the receipt.
    saved.Code = result;
    saved.Error = result < 0 ? error : QString();
    saved.LoyaltyCard = receipt.LoyaltyCard;
    saved.RegisteredCashPayer = receipt.RegisteredCashPayer;
    return saved;
}

bool ScriptedEntrySave::IsORNumberUsedByBilling(const QString &number)
{
    calls << QStringLiteral("IsORNumberUsedByBilling ") + number;
    // The number is logged, but the answer is `usedByBilling` whatever the number.
    return usedByBilling;
}

void ScriptedEntryTotals::LoadDiscountTypes(frmReceiptEntry &)
{
    calls << QStringLiteral("LoadDiscountTypes");
}

void ScriptedEntryTotals::ComputeTotals(frmReceiptEntry &, qint16 row)
{
    calls << QStringLiteral("ComputeTotals %1").arg(row);
}

void ScriptedEntryTotals::SelectClassByCode(frmReceiptEntry &, const QString &text)
{
    calls << QStringLiteral("SelectClassByCode ") + text;
}

void ScriptedEntrySlips::RemoveSlipDetails(frmReceiptEntry &, const QString &reference)
{
    calls << QStringLiteral("RemoveSlipDetails ") + reference;
}

void ScriptedEntryLineLookups::ComputeNetAmount(frmReceiptEntry &window)
{
    // The total payment is the sum of the cash, card and check boxes, e.g. 100 cash and 50 card
    // give 150.
    window.txtTotalPayment->setText(text::FormatNumber(text::ToDouble(window.txtCashAmount->text()) +
                                                       text::ToDouble(window.txtCardAmount->text()) +
                                                       text::ToDouble(window.txtCheckAmount->text())));
}

void ScriptedEntryLineLookups::LoadCards(frmReceiptEntry &window)
{
    // The list is rebuilt as a blank entry and VISA with the blank selected, which gives the count
    // of 2 and index 0 that ClearScreen is expected to leave.
    window.cboCard->clear();
    window.cboCard->addItems({QString(), QStringLiteral("VISA")});
    window.cboCard->setCurrentIndex(0);
}

void ScriptedEntryLineLookups::DeductFromLine(frmReceiptEntry &window, const QString &reference, text::Currency gross,
                                              text::Currency discount)
{
    calls << QStringLiteral("DeductFromLine %1 %2 %3").arg(reference, gross.toString(), discount.toString());
    if (reference.isEmpty())
        window.Engine().CurrentLine = 0; // as the folder does for an item of no line
}

namespace {

// For each line box the window has, a change handler writes the box's text into that box's column
// of the current slip row.
void MirrorLineBoxes(frmReceiptEntry &window)
{
    frmReceiptEntry *w = &window;
    const struct
    {
        QLineEdit *box;
        int col;
    } boxes[] = {
        {window.txtChargeSlip, ReceiptLineCol::Reference},    {window.txtAccountCode, ReceiptLineCol::AccountCode},
        {window.txtTransCode, ReceiptLineCol::TransCode},     {window.txtParticulars, ReceiptLineCol::Description},
        {window.txtGrossAmount, ReceiptLineCol::GrossAmount}, {window.txtNetAmount, ReceiptLineCol::NetAmount},
        {window.txtPercent, ReceiptLineCol::DiscPercent},     {window.txtWTax, ReceiptLineCol::WTax}};
    for (const auto &entry : boxes) {
        // A window may lack some of these boxes, and a null entry is skipped.
        if (!entry.box)
            continue;
        QLineEdit *box = entry.box;
        const int col = entry.col;
        ui::OnChange(box, [w, box, col] {
            // The engine and its CurrentLine are read when the change happens, so the text goes to
            // whichever line is current at that moment.
            clsReceiptEntry &engine = w->Engine();
            // Only rows 1 through Rows()-1 are written. Row 0, or a current line of 0 or past the
            // grid's end, leaves the grid untouched.
            if (engine.CurrentLine >= 1 && engine.CurrentLine < engine.grdSlips.Rows())
                engine.grdSlips.SetTextMatrix(engine.CurrentLine, col, box->text());
        });
    }
}

} // namespace

void EntryCommandTest::SetUp()
{
    WorkstationTest::SetUp();
    MainHooks::Reset();
    EntryHooks::Reset();
    EntryHooks &hooks = EntryHooks::Instance();
    hooks.SetSave(save);
    hooks.SetTotals(totals);
    hooks.SetSlips(slips);
    hooks.SetLineLookups(lineLookups);
    // The installer is registered under "lines".
    hooks.RegisterInstaller(QStringLiteral("lines"), &MirrorLineBoxes);
}

void EntryCommandTest::TearDown()
{
    EntryHooks::Reset();
    MainHooks::Reset();
    WorkstationTest::TearDown();
}

std::unique_ptr<frmReceiptEntry> EntryCommandTest::Open(EntryWindowKind kind)
{
    return OpenEntryWindow(kind);
}

void EntryCommandTest::Leave(QWidget *box)
{
    box->setFocus();
    // The Tab press moves the focus onward, so the box's leave and validation handling runs as it
    // would for a user.
    QTest::keyClick(box, Qt::Key_Tab);
}
