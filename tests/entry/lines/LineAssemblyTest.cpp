// Around the transaction-code box: the code column and the registered cash payer's item row, the VAT or
// non-VAT receipt of a cash line, the end of line entry and the "..." button.

#include "LinesTest.h"

#include "entry/lines/modLineAssembly.h"
#include "main/WorkstationState.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using ui::MessageScript;

namespace {

// Adds nothing to LinesTest, so each test here starts from its revenue rows LB, SD and MS, its
// scripted slices and a fresh window from Open.
class LineAssembly : public LinesTest
{};

// Only the box's text is set and no check is run, so the code that reaches the TransCode cell of
// CurrentLine comes from the box's change handling alone.
TEST_F(LineAssembly, TheCodeGoesToTheLineOrForARegisteredCashPayerToTheItemRow)
{
    auto window = Open(EntryWindowKind::Standard, "CASH TRANS / WALK IN");
    clsReceiptEntry &entry = window->Engine();
    window->txtTransCode->setText("LB");
    EXPECT_EQ(Cell(*window, ReceiptLineCol::TransCode), "LB");

    // Once the payer is a registered cash payer, the same change handling writes nothing into
    // grdSlips. The typed code is read later by AddManualDetailRow for row 1 of grdPentry.
    entry.RegisteredCashPayer = true;
    window->txtTransCode->setText("MS");
    EXPECT_EQ(Cell(*window, ReceiptLineCol::TransCode), "LB") << "the line grid is left alone";

    window->txtIDNum->setText("CASH");
    window->txtParticulars->setText("SYRINGE");
    window->txtQty->setText("2");
    window->txtAccountNum->setText("H1");
    window->txtChargeSlip->setText("CASH");
    // The expected row is marked "*". It takes MS as both its revenue and its department, the
    // particulars as its description, the quantity as typed and the account number as Hospnum.
    lines::AddManualDetailRow(*window);
    const ui::GridModel &items = entry.grdPentry;
    QStringList row;
    for (int col : {ReceiptLineItemCol::RowMark, ReceiptLineItemCol::RevenueID, ReceiptLineItemCol::ItemID,
                    ReceiptLineItemCol::Description, ReceiptLineItemCol::Quantity, ReceiptLineItemCol::RefNo,
                    ReceiptLineItemCol::DepartmentID, ReceiptLineItemCol::Hospnum, ReceiptLineItemCol::SlipRef})
        row << items.TextMatrix(1, col);
    EXPECT_EQ(row, QStringList({"*", "MS", "CASH", "SYRINGE", "2", "CASH", "MS", "H1", "CASH"}));
}

// Each case opens a fresh window with the same VAT list, option and reference number. Only the
// separate-VAT switch, the payment code and the typed code vary.
TEST_F(LineAssembly, VatChoiceOfACashLine)
{
    struct Case
    {
        const char *note;
        EntryWindowKind kind;
        bool separateVat;
        const char *paymentCode;
        const char *code;
        bool expectVat;     // Vat chosen (else Non-Vat); ignored when unchanged
        bool unchanged;     // options and number left alone
        const char *number; // txtRefNum afterwards
    };
    const Case cases[] = {
        {"switch off", EntryWindowKind::Standard, false, "CASH TRANS / WALK IN", "MS", false, true, "KEEP"},
        {"not cash", EntryWindowKind::Standard, true, "DEPOSIT", "MS", false, true, "KEEP"},
        {"empty code", EntryWindowKind::Standard, true, "CASH TRANS / WALK IN", "", false, true, "KEEP"},
        {"VAT line takes the VAT number", EntryWindowKind::Standard, true, "CASH TRANS / WALK IN", "MS", true, false,
         "ORV55"},
        {"substring of a longer entry", EntryWindowKind::Standard, true, "CASH TRANS / WALK IN", "HA", true, false,
         "ORV55"},
        {"one character anywhere", EntryWindowKind::Standard, true, "CASH TRANS / WALK IN", "P", true, false, "ORV55"},
        {"non-VAT line: the OR series past numbers on file", EntryWindowKind::Standard, true, "CASH TRANS / WALK IN",
         "LB", false, false, "OR000123A"},
        {"sequence mode sets the option only", EntryWindowKind::SequenceMode, true, "CASH TRANS / WALK IN", "MS", true,
         false, "KEEP"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.note);
        WorkstationState &ws = WorkstationState::Instance();
        ws.SiteSettings.isSepORVAT = c.separateVat;
        ws.ReceiptSeries.NextORNumber = 121;
        ws.ReceiptSeries.ORSuffix = "A";
        ws.ReceiptSeries.NextVatORNumber = 55;
        auto window = Open(c.kind, Q(c.paymentCode));
        window->Engine().VatRevenueIDs = "MS,PHA";
        // Varmina is checked first as a third option, so a case that leaves the choice alone shows
        // up as it staying checked.
        window->optVarmina->setChecked(true);
        // KEEP marks a reference number that the choice did not rewrite.
        window->txtRefNum->setText("KEEP");
        window->txtTransCode->setText(Q(c.code));
        // The series is reset after opening, so whatever opening the window did to it, the call
        // under test starts from 121. The scripted source advances it on each non-VAT ask, and the
        // expected number is padded to six digits with the suffix A.
        ws.ReceiptSeries.NextORNumber = 121;

        lines::SelectVatOrNonVatReceipt(*window);
        // The codes MS, HA and P all choose VAT against the list "MS,PHA", so a code counts as VAT
        // wherever its text appears in that list, even a single letter.
        if (c.unchanged) {
            EXPECT_TRUE(window->optVarmina->isChecked());
        } else {
            EXPECT_EQ(window->optVat->isChecked(), c.expectVat);
            EXPECT_EQ(window->optNonVat->isChecked(), !c.expectVat);
            EXPECT_FALSE(window->optVarmina->isChecked());
        }
        EXPECT_EQ(window->txtRefNum->text(), Q(c.number));
    }
}

// Even MS, a VAT revenue in the other tests, gets the non-VAT receipt here. optVat is checked
// beforehand so the switch to non-VAT is visible.
TEST_F(LineAssembly, AnEmptyVatListGivesEveryCashLineTheNonVatReceipt)
{
    WorkstationState::Instance().SiteSettings.isSepORVAT = true;
    auto window = Open(EntryWindowKind::Standard, "CASH TRANS / WALK IN");
    window->Engine().VatRevenueIDs.clear();
    window->optVat->setChecked(true);
    window->txtTransCode->setText("MS");
    lines::SelectVatOrNonVatReceipt(*window);
    EXPECT_TRUE(window->optNonVat->isChecked());
}

// The cash box is disabled beforehand so the lock is seen enabling it. The focus starts on the
// code box so its move to the cash box is the lock's doing.
TEST_F(LineAssembly, LockingLineEntryClosesTheLineBoxesKeepsTheirTextsAndGoesToTheCash)
{
    auto window = Open(EntryWindowKind::Standard, "LUMP SUM (COMPANY)");
    window->txtTransCode->setText("WT");
    window->txtGrossAmount->setText("250");
    window->txtCashAmount->setEnabled(false);
    window->txtTransCode->setFocus();
    lines::LockLineEntryForPayment(*window);
    for (QWidget *box :
         {static_cast<QWidget *>(window->txtGrossAmount), static_cast<QWidget *>(window->txtTotalDiscount),
          static_cast<QWidget *>(window->txtTransCode), static_cast<QWidget *>(window->txtItemCode),
          static_cast<QWidget *>(window->cboClass), static_cast<QWidget *>(window->txtPercent)})
        EXPECT_FALSE(box->isEnabled()) << qPrintable(box->objectName());
    EXPECT_TRUE(window->txtCashAmount->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), window->txtCashAmount);
    EXPECT_EQ(window->txtTransCode->text(), "WT");
    EXPECT_EQ(window->txtGrossAmount->text(), "250");
}

// COMPANY PAYMENT takes only the company codes, so XX is refused. The click sends the focus into
// the code box, the check there shows the hint and keeps the focus, and status panel 1 lists the
// codes.
TEST_F(LineAssembly, TheButtonSendsTheFocusOnThroughTheBoxOrPastADisabledOne)
{
    auto window = Open(EntryWindowKind::Standard, "COMPANY PAYMENT");
    MessageScript messages;
    messages.Expect("Please type HB for Hospital Bill or MD for Professional Fee.");
    window->txtTransCode->setText("XX");
    window->cmdTransactionCode->click();
    EXPECT_EQ(QApplication::focusWidget(), window->txtTransCode) << "the check refused the code";
    EXPECT_EQ(window->StatusPanel(1), "HB = HOSPITAL BILL | MD = DOCTORS PAYMENT");

    // With the box disabled the click must send the focus past it. The message count staying at
    // one shows that no check ran the second time.
    window->txtTransCode->setEnabled(false);
    window->cmdTransactionCode->click();
    EXPECT_NE(QApplication::focusWidget(), window->txtTransCode);
    EXPECT_EQ(messages.Prompts().size(), 1);
}

} // namespace
