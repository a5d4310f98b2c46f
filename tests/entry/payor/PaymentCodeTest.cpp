// The payment-code list: key letters in either case, the list's own first-letter choice, and the set-up of
// each head in each window.

#include "PayorTest.h"

#include "entry/payor/modPaymentCode.h"
#include "main/WorkstationState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// One key press and what it should leave: the list's current text and the shared
// SelectedPaymentCode.
struct KeyCase
{
    EntryWindowKind kind;
    char key;
    const char *entry; // the entry chosen; nullptr: the list keeps its entry
    const char *head;  // SelectedPaymentCode afterwards
};

// Used only in trace messages. SequenceMode falls under "standard" too.
const char *KindName(EntryWindowKind kind)
{
    switch (kind) {
    case EntryWindowKind::Manual: return "manual";
    case EntryWindowKind::Temporary: return "temporary";
    default: return "standard";
    }
}

class PaymentCodeKeys : public PayorTest
{};

TEST_F(PaymentCodeKeys, ChooseTheirEntryInEitherCaseInEachWindow)
{
    // Cases are grouped by kind, so each kind opens one window and each key acts on what the
    // previous key left. For example, standard 'x' keeps CASH TRANS / WALK IN and CA from the 'c'
    // before it. The key letter need not match the code: 'V' gives COMPANY PAYMENT and CO.
    const KeyCase cases[] = {
        {EntryWindowKind::Standard, 'd', "DEPOSIT", "DE"},
        {EntryWindowKind::Standard, 'P', "PARTIAL PAYMENT", "PA"},
        {EntryWindowKind::Standard, 'i', "INPATIENT-BILL", "IN"},
        {EntryWindowKind::Standard, 'o', "OPD-BILL", "OP"},
        {EntryWindowKind::Standard, 'V', "COMPANY PAYMENT", "CO"},
        {EntryWindowKind::Standard, 'l', "LUMP SUM (COMPANY)", "LU"}, // the list's own first-letter choice
        {EntryWindowKind::Standard, 'c', "CASH TRANS / WALK IN", "CA"},
        {EntryWindowKind::Standard, 'x', nullptr, "CA"}, // begins no entry: nothing changes
        {EntryWindowKind::Manual, 'v', "COMPANY PAYMENT", "CO"},
        {EntryWindowKind::Manual, 'P', "PARTIAL PAYMENT", "PA"},
        {EntryWindowKind::Manual, 'L', "LUMP SUM (COMPANY)", "LU"},
        {EntryWindowKind::Manual, 'c', "CASH TRANS", "CA"},
        {EntryWindowKind::Temporary, 'd', "DEPOSIT/PARTIAL PAYMENT", "DE"},
        {EntryWindowKind::Temporary, 'I', "INPATIENT-BILL", "IN"},
        {EntryWindowKind::Temporary, 'o', "OPD-BILL", "OP"},
        {EntryWindowKind::Temporary, 'p', nullptr, "OP"}, // no entry begins with P or V
        {EntryWindowKind::Temporary, 'v', nullptr, "OP"},
        {EntryWindowKind::Temporary, 'l', "LUMP SUM (COMPANY)", "LU"},
        {EntryWindowKind::Temporary, 'C', "CASH TRANS", "CA"},
    };
    std::unique_ptr<frmReceiptEntry> window;
    // SequenceMode is used by no case, so the first case always opens a window.
    EntryWindowKind open = EntryWindowKind::SequenceMode;
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(std::string(KindName(c.kind)) + " key " + c.key);
        if (open != c.kind) {
            // The old window is destroyed before the new one is opened, so only one window exists
            // at a time.
            window.reset();
            window = Open(c.kind);
            open = c.kind;
            // Each window starts from item 0 with the list focused, so keyClick goes to the combo
            // box.
            Choose(*window, window->cboPaymentCode->itemText(0));
            window->cboPaymentCode->setFocus();
        }
        const QString before = window->cboPaymentCode->currentText();
        QTest::keyClick(window->cboPaymentCode, c.key);
        // With a null entry, the text must be the one from before the key.
        EXPECT_EQ(window->cboPaymentCode->currentText(), c.entry ? QString::fromLatin1(c.entry) : before);
        EXPECT_EQ(WorkstationState::Instance().SelectedPaymentCode, QString::fromLatin1(c.head));
    }
}

TEST_F(PaymentCodeKeys, DepositClosesTheLineEntryAndEmptiesTheLineCode)
{
    auto window = Open(EntryWindowKind::Standard);
    window->Engine().CurrentLine = 1;
    window->txtAccountCode->setText("8");
    window->txtParticulars->setText("OLD");
    window->txtIDNum->setText("1001");
    window->cboPaymentCode->setFocus();
    QTest::keyClick(window->cboPaymentCode, 'd');

    // After 'd', the ID box is emptied but stays enabled, and the listed line-entry widgets are
    // disabled.
    EXPECT_EQ(window->txtIDNum->text(), QString());
    EXPECT_TRUE(window->txtIDNum->isEnabled());
    EXPECT_TRUE(window->txtAccountNum->isEnabled());
    for (QWidget *closed :
         {static_cast<QWidget *>(window->txtPatientName), static_cast<QWidget *>(window->txtChargeSlip),
          static_cast<QWidget *>(window->txtTransCode), static_cast<QWidget *>(window->fraDiscounts),
          static_cast<QWidget *>(window->cmdNext), static_cast<QWidget *>(window->txtItemCode)})
        EXPECT_FALSE(closed->isEnabled()) << qPrintable(closed->objectName());
    EXPECT_EQ(window->txtAccountCode->text(), QString());
    EXPECT_EQ(window->Engine().grdSlips.TextMatrix(1, ReceiptLineCol::AccountCode), QString())
        << "the line follows the box";
    EXPECT_EQ(window->txtParticulars->text(), QString());
    // Deposit shows tab 0, and the total is read-only and disabled.
    EXPECT_EQ(window->SSTab1->currentIndex(), 0);
    EXPECT_FALSE(window->txtTotalAmount->isEnabled());
    EXPECT_TRUE(window->txtTotalAmount->isReadOnly());
}

TEST_F(PaymentCodeKeys, CashWritesTheWalkInAndShowsReadersFeeWhenTheSiteUsesIt)
{
    // Set before Open, so the window is built with the professional-fee discount active.
    WorkstationState::Instance().SiteSettings.ActivateCashierPFDiscount = 1;
    auto window = Open(EntryWindowKind::Standard);
    // Starting from DEPOSIT makes the 'c' key a real change of code.
    Choose(*window, "DEPOSIT");
    window->cboPaymentCode->setFocus();
    QTest::keyClick(window->cboPaymentCode, 'c');

    EXPECT_EQ(window->txtIDNum->text(), "CASH");
    EXPECT_FALSE(window->txtIDNum->isEnabled());
    EXPECT_EQ(window->txtPatientName->text(), "CASH");
    EXPECT_EQ(window->lblAccountNum->text(), "Hosp.No.");
    EXPECT_TRUE(window->txtAccountNum->isEnabled());
    EXPECT_TRUE(window->txtItemCode->isEnabled());
    // Cash switches to tab 1 and shows the checked include-PF box.
    EXPECT_EQ(window->SSTab1->currentIndex(), 1);
    EXPECT_FALSE(window->chkIncludePF->isHidden());
    EXPECT_TRUE(window->chkIncludePF->isChecked());
}

TEST_F(PaymentCodeKeys, CompanyRelabelsTheBoxesAndBillsGoBackToAdmissionNumbers)
{
    auto window = Open(EntryWindowKind::Standard);
    // Set before choosing the company, to show that this choice leaves the account box untouched.
    window->txtAccountNum->setText("C001");
    Choose(*window, "COMPANY PAYMENT");
    EXPECT_EQ(window->lblAdmission->text(), "Company Code");
    EXPECT_EQ(window->lblChargeSlip->text(), "Admission No.");
    EXPECT_FALSE(window->txtTransCode->isEnabled());
    EXPECT_TRUE(window->txtGrossAmount->isEnabled());
    EXPECT_TRUE(window->cboClass->isEnabled());
    EXPECT_EQ(window->txtAccountNum->text(), "C001") << "the account box is left as it was";

    // Going back to a bill restores both labels and disables the account number.
    Choose(*window, "INPATIENT-BILL");
    EXPECT_EQ(window->lblAdmission->text(), "Admission No.");
    EXPECT_EQ(window->lblChargeSlip->text(), "Charge Slip");
    EXPECT_FALSE(window->txtAccountNum->isEnabled());
}

TEST_F(PaymentCodeKeys, LumpSumOpensTheLineAdvanceOnlyWhenLinesAreSeparate)
{
    // The setting is changed before each Open, so each pass builds a new window under it.
    for (bool separate : {false, true}) {
        WorkstationState::Instance().SiteSettings.isAllowLumpsumSeparate = separate;
        auto window = Open(EntryWindowKind::Standard);
        Choose(*window, "LUMP SUM (COMPANY)");
        EXPECT_EQ(window->txtParticulars->text(), "VARIOUS PATIENTS");
        EXPECT_EQ(window->cmdNext->isEnabled(), separate);
        EXPECT_EQ(window->txtTransCode->isEnabled(), separate);
        EXPECT_FALSE(window->txtChargeSlip->isEnabled());
    }
}

TEST_F(PaymentCodeKeys, WhileSkippedOnlyTheAccountLabelAndDiscountClassAreReset)
{
    auto window = Open(EntryWindowKind::Standard);
    Choose(*window, "DEPOSIT");
    // "Hosp. No." is put in the label so that the reset back to "Acct  No." (two spaces) can be
    // seen.
    window->lblAccountNum->setText("Hosp. No.");
    window->Engine().DiscountClassCode = "SC";
    // With the skip flag set, an index change resets only the label and DiscountClassCode. The ID
    // box stays empty and the selected code stays DE.
    window->Engine().SkipPaymentCodeClick = true;
    window->cboPaymentCode->setCurrentIndex(0);
    EXPECT_EQ(window->lblAccountNum->text(), "Acct  No.");
    EXPECT_EQ(window->Engine().DiscountClassCode, QString());
    EXPECT_EQ(window->txtIDNum->text(), QString()) << "no cash set-up";
    EXPECT_EQ(WorkstationState::Instance().SelectedPaymentCode, "DE");

    for (EntryWindowKind kind : {EntryWindowKind::Manual, EntryWindowKind::Temporary}) {
        auto other = Open(kind);
        // The temporary window's deposit entry has its own text, DEPOSIT/PARTIAL PAYMENT.
        Choose(*other, kind == EntryWindowKind::Temporary ? QStringLiteral("DEPOSIT/PARTIAL PAYMENT")
                                                          : QStringLiteral("DEPOSIT"));
        other->Engine().SkipPaymentCodeClick = true;
        other->cboPaymentCode->setCurrentIndex(0);
        // In the manual and temporary windows the skipped change leaves everything alone,
        // including DE.
        EXPECT_EQ(other->txtIDNum->text(), QString()) << "the manual-OR and TR Click does nothing at all";
        EXPECT_EQ(WorkstationState::Instance().SelectedPaymentCode, "DE");
    }
}

TEST_F(PaymentCodeKeys, ManualWindowKeepsWithholdingTaxClosedButForCompaniesAndClosesTheCashAccount)
{
    auto window = Open(EntryWindowKind::Manual);
    // The manual window's cash choice empties and disables the account box, where the temporary
    // window keeps "H1".
    window->txtAccountNum->setText("H1");
    Choose(*window, "CASH TRANS");
    EXPECT_EQ(window->txtAccountNum->text(), QString());
    EXPECT_FALSE(window->txtAccountNum->isEnabled());
    EXPECT_FALSE(window->txtWTax->isEnabled());
    EXPECT_EQ(window->txtPatientName->text(), "CASH");
    // Withholding tax opens for COMPANY PAYMENT and closes again for the lump sum.
    Choose(*window, "COMPANY PAYMENT");
    EXPECT_TRUE(window->txtWTax->isEnabled());
    Choose(*window, "LUMP SUM (COMPANY)");
    EXPECT_FALSE(window->txtWTax->isEnabled());
    EXPECT_FALSE(window->cmdNext->isEnabled());
    EXPECT_FALSE(window->txtPatientName->isEnabled());
    EXPECT_EQ(window->txtParticulars->text(), "VARIOUS PATIENTS");
}

TEST_F(PaymentCodeKeys, TemporaryCashKeepsTheAccountTextAndBillsOpenBothNumbers)
{
    auto window = Open(EntryWindowKind::Temporary);
    window->txtAccountNum->setText("H1");
    Choose(*window, "CASH TRANS");
    // The temporary window's cash choice keeps "H1" but disables the box. OPD-BILL then empties it
    // and enables both numbers.
    EXPECT_EQ(window->txtAccountNum->text(), "H1");
    EXPECT_FALSE(window->txtAccountNum->isEnabled());
    EXPECT_EQ(window->txtIDNum->text(), "CASH");
    Choose(*window, "OPD-BILL");
    EXPECT_EQ(window->txtAccountNum->text(), QString());
    EXPECT_TRUE(window->txtAccountNum->isEnabled());
    EXPECT_TRUE(window->txtIDNum->isEnabled());
}

TEST_F(PaymentCodeKeys, FocusShowsTheWindowsKeyHelpAndAnEmptyListKeepsTheFocus)
{
    auto window = Open(EntryWindowKind::Temporary);
    window->cboPaymentCode->setFocus();
    // The focus handlers are called directly. Got-focus writes this window's key help into status
    // panel 1, and lost-focus clears it.
    payor::cboPaymentCode_GotFocus(*window);
    EXPECT_EQ(window->StatusPanel(1),
              "[C] Cash Transactions | [D] Deposit/Partial Payment | [I] Inpatient - Bills | [O] Outpatient - Bills");
    payor::cboPaymentCode_LostFocus(*window);
    EXPECT_EQ(window->StatusPanel(1), QString());

    bool cancel = false;
    // Index −1 leaves the list with no entry, and Validate then sets cancel so the focus stays.
    window->cboPaymentCode->setCurrentIndex(-1);
    payor::cboPaymentCode_Validate(*window, cancel);
    EXPECT_TRUE(cancel);
}

} // namespace
