// The sequence-mode OR window's payor handlers beside the standard window's: the withholding-tax box and the
// last discount type of the payment-code choice, the ID validation's number box and tab, the particulars' key
// handling and the payor name's lost-focus rules.

#include "PayorTest.h"

#include "entry/payor/modPayorName.h"
#include "entry/payor/modPayorNumbers.h"
#include "main/WorkstationState.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using ui::MessageScript;

namespace {

// S and N are the two window kinds each test opens in turn; a case gives its expected outcome for
// each, and the loop picks one by comparing the kind with N.
const EntryWindowKind S = EntryWindowKind::Standard, N = EntryWindowKind::SequenceMode;

// Stands in for the lines hooks so the payor-name test can count the transaction code's change
// handler; any count above zero is read as the "change" outcome.
struct ScriptedLines : LinesSlice
{
    // Zeroed before each lost-focus call, so a count belongs to that one call.
    int transCodeChanges = 0;
    void txtTransCode_Change(frmReceiptEntry &) override { ++transCodeChanges; }
};

class SequenceMode : public PayorTest
{
protected:
    void SetUp() override
    {
        PayorTest::SetUp();
        // Installed after the base set-up so that the counting slice is the one registered when
        // the windows open.
        EntryHooks::Instance().SetLines(lines);
    }
    // The list's cash entry differs between the windows: found by its first letters.
    void ChooseCode(frmReceiptEntry &window, const QString &head)
    {
        // MatchStartsWith takes the first entry whose text begins with head, so "CASH" finds
        // whichever cash entry the window lists. The ASSERT returns only from this helper, so the
        // caller goes on after a failure.
        const int index = window.cboPaymentCode->findText(head, Qt::MatchStartsWith);
        ASSERT_GE(index, 0) << qPrintable(head);
        Choose(window, window.cboPaymentCode->itemText(index));
    }

    std::shared_ptr<ScriptedLines> lines = std::make_shared<ScriptedLines>();
};

TEST_F(SequenceMode, WithholdingTaxBoxByPaymentCodeClientAndWindow)
{
    struct Case
    {
        const char *client, *head;
        bool standard, sequence; // txtWTax enabled afterwards
    };
    const Case cases[] = {
        {"FOTB", "CASH", true, true},  {"ZERKU", "CASH", true, false}, {"", "DEPOSIT", true, false},
        {"", "PARTIAL", true, false},  {"", "INPATIENT", true, false}, {"", "OPD", true, false},
        {"", "LUMP SUM", true, false}, {"", "COMPANY", true, true},
    };
    // The cashier PF-discount switch stays on for every case; only the client code and the payment
    // code vary.
    WorkstationState::Instance().SiteSettings.ActivateCashierPFDiscount = 1;
    for (const Case &c : cases) {
        WorkstationState::Instance().SiteSettings.ClientCode = QString::fromLatin1(c.client);
        for (EntryWindowKind kind : {S, N}) {
            SCOPED_TRACE(std::string(c.client) + " " + c.head + (kind == N ? " sequence" : " standard"));
            auto window = Open(kind);
            // COMPANY enables the withholding box in both windows, so each case checks whether the
            // second choice closes it again. For example, ZERKU then CASH leaves it enabled in the
            // standard window but disables it in the sequence one.
            ChooseCode(*window, QStringLiteral("COMPANY")); // opens the box first
            ChooseCode(*window, QString::fromLatin1(c.head));
            EXPECT_EQ(window->txtWTax->isEnabled(), kind == N ? c.sequence : c.standard);
        }
    }
    // The sequence-mode window has no readers'-fee box to show.
    auto window = Open(N);
    ChooseCode(*window, QStringLiteral("CASH"));
    // Both the member pointer and any child named chkIncludePF must be null.
    EXPECT_EQ(window->chkIncludePF, nullptr);
    EXPECT_EQ(window->findChild<QCheckBox *>(QStringLiteral("chkIncludePF")), nullptr);
}

TEST_F(SequenceMode, TheLastDiscountTypeOutlivesAChangeOfPaymentCode)
{
    for (EntryWindowKind kind : {S, N}) {
        SCOPED_TRACE(kind == N ? "sequence" : "standard");
        auto window = Open(kind);
        clsReceiptEntry &entry = window->Engine();
        ChooseCode(*window, QStringLiteral("CASH"));
        // Set straight on the engine after the cash choice. Choosing DEPOSIT clears it in the
        // standard window and keeps "SD" in the sequence one.
        entry.DiscountClassCode = QStringLiteral("SD");
        ChooseCode(*window, QStringLiteral("DEPOSIT"));
        EXPECT_EQ(entry.DiscountClassCode, kind == N ? QStringLiteral("SD") : QString());

        // Suppressed: only the account label is reset (and, in the standard window, the discount type).
        entry.DiscountClassCode = QStringLiteral("SD");
        window->lblAccountNum->setText(QStringLiteral("Hosp. No."));
        window->txtIDNum->setText(QStringLiteral("KEEP"));
        // With the flag set, the choice runs only the suppressed path. The flag is cleared before
        // the checks so that later choices run in full.
        entry.SkipPaymentCodeClick = true;
        ChooseCode(*window, QStringLiteral("CASH"));
        entry.SkipPaymentCodeClick = false;
        // The label goes back to "Acct  No." (two spaces) while the typed ID stays.
        // SelectedPaymentCode is still "DE" from the DEPOSIT choice, so the suppressed CASH choice
        // is not recorded.
        EXPECT_EQ(window->lblAccountNum->text(), "Acct  No.");
        EXPECT_EQ(window->txtIDNum->text(), "KEEP");
        EXPECT_EQ(WorkstationState::Instance().SelectedPaymentCode, "DE");
        EXPECT_EQ(entry.DiscountClassCode, kind == N ? QStringLiteral("SD") : QString());
    }
}

TEST_F(SequenceMode, PendingAssessmentDeclinedKeepsTheNumberAndTheDetailTab)
{
    // Makes the lookups report a pending cash assessment for today, which brings up the prompt
    // that is answered No below.
    lineLookups->assessmentToday = true;
    for (EntryWindowKind kind : {S, N}) {
        SCOPED_TRACE(kind == N ? "sequence" : "standard");
        auto window = Open(kind);
        ChooseCode(*window, QStringLiteral("INPATIENT"));
        // Focus goes to the ID box first so that the Tab below leaves it and runs its validation.
        window->txtIDNum->setFocus(); // the cashier is leaving the ID box
        window->txtRefNum->setText(QStringLiteral("OR-TYPED"));
        window->txtIDNum->setText(QStringLiteral("1001"));
        MessageScript messages;
        messages.Expect("This patient currently has a pending Cash Assessment. Do you wish to proceed?")
            .Answer(ui::vbNo);
        QTest::keyClick(window->txtIDNum, Qt::Key_Tab);
        EXPECT_EQ(messages.Prompts().size(), 1);
        // The standard window proposes its own number again over the typed one; the sequence
        // window keeps what was typed.
        EXPECT_EQ(window->txtRefNum->text(), kind == N ? QStringLiteral("OR-TYPED") : QStringLiteral("OR000777"));
        EXPECT_EQ(QApplication::focusWidget(), window->cboPaymentCode);
        EXPECT_TRUE(window->cboPaymentCode->isEnabled());
        EXPECT_EQ(window->txtTotalHospbill->text(), "2,250.50") << "emptied, then the bill again";
        // The sequence window stays on the detail tab (index 1); the standard window returns to
        // the first tab.
        EXPECT_EQ(window->SSTab1->currentIndex(), kind == N ? 1 : 0);
    }
}

TEST_F(SequenceMode, ACompanyChosenOrNotLeavesTheDetailTabInFront)
{
    for (EntryWindowKind kind : {S, N}) {
        for (bool chosen : {true, false}) {
            SCOPED_TRACE(std::string(kind == N ? "sequence" : "standard") + (chosen ? " chosen" : " cancelled"));
            auto window = Open(kind);
            ChooseCode(*window, QStringLiteral("COMPANY"));
            // "NOSUCH" matches no company, so the pick list opens. Rejecting it makes the
            // validation set cancel; "ACME" is chosen without a pick.
            window->txtIDNum->setText(chosen ? QStringLiteral("ACME") : QStringLiteral("NOSUCH"));
            ui::ModalScript modals;
            if (!chosen)
                modals.On("frmPickList", [](QDialog &dialog) { dialog.reject(); });
            bool cancel = false;
            // Called directly, with cancel passed by reference, so the test can read the result
            // without a focus change.
            payor::txtIDNum_Validate(*window, cancel);
            EXPECT_EQ(cancel, !chosen);
            EXPECT_EQ(window->SSTab1->currentIndex(), kind == N ? 1 : 0);
        }
    }
}

TEST_F(SequenceMode, TypingInTheParticularsChoosesNoReceiptSeries)
{
    for (EntryWindowKind kind : {S, N}) {
        SCOPED_TRACE(kind == N ? "sequence" : "standard");
        auto window = Open(kind);
        ChooseCode(*window, QStringLiteral("CASH"));
        window->txtChargeSlip->setText(QStringLiteral("PH001"));
        window->txtParticulars->setEnabled(true);
        window->txtParticulars->setFocus();
        // Clears the calls made while opening and choosing, so only the keystroke's calls are
        // compared.
        slips->calls.clear();
        QTest::keyClick(window->txtParticulars, Qt::Key_A);
        // In the standard window a key in the particulars asks the slips hooks to choose the VAT
        // receipt series for the loaded slip; in the sequence window it asks nothing.
        EXPECT_EQ(slips->calls, kind == N ? QStringList() : QStringList{"SelectVatReceiptForSlip PH001"});
    }
}

TEST_F(SequenceMode, PayorNameLostFocusSideBySide)
{
    struct Case
    {
        const char *note, *head, *payor, *slip, *client;
        bool csVat, defaultProcess;
        const char *standard, *sequence; // "change", "rule" (discounts closed) or "nothing"
    };
    const Case cases[] = {
        {"CASH, not PH", "CASH", "CASH", "CS1", "", false, false, "change", "change"},
        {"CASH, PH, CS VAT", "CASH", "CASH", "PH1", "", true, true, "change", "nothing"},
        {"CASH, PH, gate", "CASH", "CASH", "PH1", "", false, true, "rule", "nothing"},
        {"PH, named payor, gate", "CASH", "JUAN", "PH1", "", false, true, "rule", "rule"},
        {"PH, CASH payor, not CA, GANP", "INPATIENT", "CASH", "PH1", "GANP", false, false, "rule", "nothing"},
        {"CS, CS VAT, gate", "CASH", "JUAN", "CS1", "", true, true, "rule", "nothing"},
        {"PH, named payor, no gate", "CASH", "JUAN", "PH1", "", false, false, "nothing", "nothing"},
    };
    for (const Case &c : cases) {
        WorkstationState &ws = WorkstationState::Instance();
        ws.SiteSettings.ClientCode = QString::fromLatin1(c.client);
        ws.SiteSettings.ActivateCashierCSVAT = c.csVat ? 1 : 0;
        // The site keeps this switch as a string, "1" or "0"; the cases call it the gate.
        ws.SiteSettings.isAllowedDefaultProcess = c.defaultProcess ? QStringLiteral("1") : QStringLiteral("0");
        // Without separate VAT receipts the rules check optVat, which is how the "rule" outcome is
        // told apart below.
        ws.SiteSettings.isSepORVAT = false;
        for (EntryWindowKind kind : {S, N}) {
            SCOPED_TRACE(std::string(c.note) + (kind == N ? " sequence" : " standard"));
            auto window = Open(kind);
            ChooseCode(*window, QString::fromLatin1(c.head));
            window->txtPatientName->setText(QString::fromLatin1(c.payor));
            window->Engine().LoadedSlip.Reference = QString::fromLatin1(c.slip);
            // The percent box is enabled and non-VAT checked beforehand, so a switch to VAT or a
            // forced disable can only come from the handler.
            window->txtPercent->setEnabled(true);
            window->optNonVat->setChecked(true);
            lines->transCodeChanges = 0;
            payor::txtPatientName_LostFocus(*window);
            const QString expected = QString::fromLatin1(kind == N ? c.sequence : c.standard);
            QString outcome = QStringLiteral("nothing");
            // A change of transaction code is checked first, so it wins over the VAT option. In
            // the "CASH, PH, CS VAT" case the standard window changes the code while the sequence
            // window does nothing.
            if (lines->transCodeChanges)
                outcome = QStringLiteral("change");
            else if (window->optVat->isChecked()) // without separate VAT receipts the rules choose the VAT option
                outcome = QStringLiteral("rule");
            EXPECT_EQ(outcome, expected);
            // The rules also close the discount controls (the payment code's set-up may have closed their frame).
            EXPECT_EQ(window->txtPercent->testAttribute(Qt::WA_ForceDisabled), outcome == QStringLiteral("rule"));
        }
    }
}

} // namespace
