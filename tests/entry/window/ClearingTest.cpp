// Clearing a receipt-entry window: the line boxes after the line advance, the professional-fee lines' narrower
// clearing, and the whole receipt in each window.

#include "EntryCommandTest.h"

#include "controls/frmChange.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Uses EntryCommandTest's scripted hooks unchanged. They supply the receipt number OR000900 and a
// card list of a blank entry and VISA.
class Clearing : public EntryCommandTest
{};

TEST_F(Clearing, ClearScreenLeavesEachWindowAsForANewReceipt)
{
    Site().isSepORVAT = true;
    // The date pickers are expected to be reset to this server date, 14 March 2024.
    WorkstationState::Instance().ServerDate = "3/14/2024 9:30:00 AM";
    for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::SequenceMode, EntryWindowKind::Manual,
                                 EntryWindowKind::Temporary}) {
        SCOPED_TRACE(EntryWindowKindName(kind));
        auto window = Open(kind);
        clsReceiptEntry &engine = window->Engine();
        const bool orWindow = engine.IsORWindow();
        // Every box is set to "X", so each expectation shows whether ClearScreen emptied it, kept
        // it (Temporary's account name and credit limit, Manual's change) or refilled it (the
        // credit limit "OPEN").
        for (QLineEdit *box : {window->txtIDNum, window->txtAccountName, window->txtPatientName, window->txtRefNum,
                               window->txtChargeSlip, window->txtTotalAmount, window->txtChange, window->txtCashAmount,
                               window->txtCardAmount, window->txtCreditLimit})
            box->setText("X");
        if (orWindow)
            window->optVat->setChecked(true);
        // The old card must not survive: after clearing, the list holds only the two entries from
        // the scripted LoadCards.
        window->cboCard->addItem("OLD CARD");
        window->dtpCheckDate->setDate(QDate(2020, 1, 1));
        // Only windows that have a TR grid get a TR row and amount to clear.
        if (window->grdTR) {
            engine.grdTR.AddItem("PR0000001\t100");
            window->txtTRAmount->setText("100.00");
        }
        engine.grdSlips.SetRows(4);
        engine.CurrentLine = 3;
        engine.PatientHospnum = "H1";
        engine.RegisteredCashPayer = orWindow;
        // OR windows reset this change of 12.5 to an empty amount. The other windows keep it.
        frmChange::SetCurChange(text::Currency(12.5));

        window->ClearScreen();

        EXPECT_EQ(window->txtIDNum->text(), QString());
        EXPECT_TRUE(window->txtIDNum->isEnabled());
        EXPECT_EQ(window->txtAccountName->text(), Q(kind == EntryWindowKind::Temporary ? "X" : ""));
        EXPECT_EQ(window->txtPatientName->text(), QString());
        // The caller proposes the number; in the standard window choosing the non-VAT receipt already has.
        EXPECT_EQ(window->txtRefNum->text(), Q(kind == EntryWindowKind::Standard ? "OR000900" : ""));
        EXPECT_EQ(window->txtChange->text(), Q(kind == EntryWindowKind::Manual ? "X" : ""));
        EXPECT_EQ(window->txtCashAmount->text(), QString());
        EXPECT_EQ(window->txtCreditLimit->text(), Q(kind == EntryWindowKind::Temporary ? "X" : "OPEN"));
        EXPECT_FALSE(window->txtTransCode->isEnabled());
        if (orWindow) {
            EXPECT_TRUE(window->txtParticulars->isEnabled());
        }
        EXPECT_EQ(window->cboCard->count(), 2) << "a blank entry and the cards LoadCards lists";
        EXPECT_EQ(window->cboCard->currentIndex(), 0);
        EXPECT_EQ(window->dtpCheckDate->date(), QDate(2024, 3, 14));
        EXPECT_EQ(window->dtpCardDate->date(), QDate(2024, 3, 14));
        if (window->grdTR) {
            EXPECT_EQ(engine.grdTR.Rows(), 0);
            EXPECT_EQ(window->txtTRAmount->text(), QString());
        }
        // Both grids are expected back at two rows.
        EXPECT_EQ(engine.grdSlips.Rows(), 2);
        EXPECT_EQ(engine.grdPentry.Rows(), 2);
        EXPECT_EQ(engine.CurrentLine, 1);
        EXPECT_EQ(engine.PatientHospnum, QString());
        EXPECT_EQ(engine.RegisteredCashPayer, orWindow) << "ClearScreen leaves the flag to its callers";
        EXPECT_TRUE(window->optNone->isChecked());
        if (orWindow) {
            EXPECT_TRUE(window->optNonVat->isChecked());
            EXPECT_EQ(frmChange::curChange(), text::Currency()) << "no receipt shows an earlier change";
        } else {
            EXPECT_EQ(frmChange::curChange(), text::Currency(12.5));
        }
    }
}

TEST_F(Clearing, ClearLineEntryEmptiesTheLineBoxesAndPutsTheFocusWhereTheNextLineStarts)
{
    // The focus target depends on the window and the payment code. An unregistered cash walk-in
    // empties the charge slip and focuses it. A lump sum or a registered cash payer keeps the slip
    // and focuses the transaction code, and only the registered payer leaves the gross amount
    // enabled.
    const struct
    {
        EntryWindowKind kind;
        const char *paymentCode;
        bool registered;
        const char *focus;
        bool slipEmptied;
        bool grossEnabled;
    } cases[] = {
        {EntryWindowKind::Standard, "CASH TRANS / WALK IN", false, "txtChargeSlip", true, false},
        {EntryWindowKind::Standard, "LUMP SUM (COMPANY)", false, "txtTransCode", false, false},
        {EntryWindowKind::Standard, "CASH TRANS / WALK IN", true, "txtTransCode", false, true},
        {EntryWindowKind::Manual, "LUMP SUM (COMPANY)", false, "txtPatientName", true, false},
        {EntryWindowKind::Temporary, "CASH TRANS", false, "txtChargeSlip", true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(EntryWindowKindName(c.kind)) + " " + c.paymentCode);
        auto window = Open(c.kind);
        window->Engine().SkipPaymentCodeClick = true;
        window->cboPaymentCode->setCurrentIndex(window->cboPaymentCode->findText(Q(c.paymentCode)));
        window->Engine().RegisteredCashPayer = c.registered;
        window->Engine().CompanyClass = "Q";
        // The patient-name box takes the focus first. The Manual case expects the focus to still
        // be there after clearing.
        window->txtPatientName->setEnabled(true);
        window->txtPatientName->setFocus();
        window->txtChargeSlip->setEnabled(true);
        window->txtTransCode->setEnabled(true);
        // Each box is set to "X", so the expectations show which boxes ClearLineEntry empties and
        // that the charge slip is kept in some cases.
        for (QLineEdit *box : {window->txtChargeSlip, window->txtTransCode, window->txtParticulars,
                               window->txtGrossAmount, window->txtNetAmount})
            box->setText("X");

        window->ClearLineEntry();

        EXPECT_EQ(QApplication::focusWidget()->objectName(), Q(c.focus));
        EXPECT_EQ(window->txtChargeSlip->text(), Q(c.slipEmptied ? "" : "X"));
        for (QLineEdit *box :
             {window->txtTransCode, window->txtParticulars, window->txtGrossAmount, window->txtNetAmount})
            EXPECT_EQ(box->text(), QString()) << qPrintable(box->objectName());
        EXPECT_EQ(window->txtGrossAmount->isEnabled(), c.grossEnabled);
        // The transaction code stays enabled except in the manual and temporary windows.
        EXPECT_EQ(window->txtTransCode->isEnabled(),
                  !(c.kind == EntryWindowKind::Manual || c.kind == EntryWindowKind::Temporary));
        // The "Q" set above must be cleared along with the line.
        EXPECT_EQ(window->Engine().CompanyClass, QString());
    }
}

// ClearLineFields keeps the slip and the transaction code and leaves that code enabled. It still
// empties the particulars and disables the gross amount.
TEST_F(Clearing, ClearLineFieldsKeepsTheTransactionCodeAndChargeSlip)
{
    auto window = Open(EntryWindowKind::Standard);
    window->txtChargeSlip->setText("PF1");
    window->txtTransCode->setText("PF");
    window->txtGrossAmount->setEnabled(true);
    window->txtParticulars->setText("DR. CRUZ");
    window->ClearLineFields();
    EXPECT_EQ(window->txtChargeSlip->text(), "PF1");
    EXPECT_EQ(window->txtTransCode->text(), "PF");
    EXPECT_TRUE(window->txtTransCode->isEnabled());
    EXPECT_EQ(window->txtParticulars->text(), QString());
    EXPECT_FALSE(window->txtGrossAmount->isEnabled());
}

} // namespace
