/*
 * Tests the receipt entry window's charge-slip box by opening a window of a given kind, setting
 * site and workstation state, then either calling the slips handlers directly or moving focus,
 * typing and clicking through QTest. Each test checks what the cashier would see: the status-panel
 * prompt, the box text, the line and item grid cells, the VAT option buttons and where focus ends
 * up. The lookups and slips fixtures record the calls the box makes, so tests can tell whether a
 * reference was looked up or a manual slip was offered. The last test turns on the real line
 * lookups and totals, so that leaving the box loads a slip end to end.
 */
#include "SlipsTest.h"

#include "entry/slips/modChargeSlipBox.h"
#include "lookups/clsAssess.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/MessageScript.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace L = ReceiptLineCol;
namespace I = ReceiptLineItemCol;

// The prompt shown in status panel 1 depends only on the workstation's selected payment code; both
// inpatient and outpatient codes share one prompt, and two codes expect an empty panel.
TEST_F(SlipsTest, TheBoxPromptsByPaymentCodeAndUpperCasesInTheORWindows)
{
    const struct
    {
        const char *code;
        const char *prompt;
    } cases[] = {
        {"IN", "HB = HOSPITAL BILL | MD = DOCTORS PAYMENT"},
        {"OP", "HB = HOSPITAL BILL | MD = DOCTORS PAYMENT"},
        {"CA", "Press F1 to Load Cash Assessments."},
        {"CO", "Type Admission # or Last Name then Press ENTER key."},
        {"DE", ""},
        {"LU", ""},
    };
    auto window = Open(EntryWindowKind::Standard);
    for (const auto &c : cases) {
        WorkstationState::Instance().SelectedPaymentCode = Q(c.code);
        // The panel is set to "before" on every pass, so an empty expected prompt shows that the
        // handler cleared the panel rather than leaving the previous code's text.
        window->SetStatusPanel(1, "before");
        slips::txtChargeSlip_GotFocus(*window);
        EXPECT_EQ(window->StatusPanel(1), Q(c.prompt)) << c.code;
    }
    // Focusing the box upper-cases its text in the sequence-mode window, while the manual window
    // leaves "cs0001" as typed.
    for (EntryWindowKind kind : {EntryWindowKind::SequenceMode, EntryWindowKind::Manual}) {
        auto other = Open(kind);
        other->txtChargeSlip->setText("cs0001");
        slips::txtChargeSlip_GotFocus(*other);
        EXPECT_EQ(other->txtChargeSlip->text(), Q(kind == EntryWindowKind::Manual ? "cs0001" : "CS0001"));
    }
}

TEST_F(SlipsTest, TheORWindowsBoxTakesLettersAndDigitsOnly)
{
    for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::Manual}) {
        auto window = Open(kind);
        window->txtChargeSlip->setFocus();
        // Tracing the keys: the standard window drops the hyphen and slash and expects "CS01A",
        // while the manual window keeps them, upper-cases the letters and loses the final a to
        // Backspace, giving "CS-01/".
        QTest::keyClicks(window->txtChargeSlip, "cs-01/a");
        QTest::keyClick(window->txtChargeSlip, Qt::Key_Backspace);
        EXPECT_EQ(window->txtChargeSlip->text(), Q(kind == EntryWindowKind::Standard ? "CS01A" : "CS-01/"));
        // What is typed goes into the line's reference.
        EXPECT_EQ(LineCell(*window, 1, L::Reference), window->txtChargeSlip->text());
    }
}

TEST_F(SlipsTest, TheBoxWritesTheLineOrTheRegisteredPayersItem)
{
    const struct
    {
        EntryWindowKind kind;
        bool registered;
        int line;
        const char *lineRef;
        const char *itemRef;
    } cases[] = {
        {EntryWindowKind::Standard, false, 1, "CS9", ""},
        {EntryWindowKind::Standard, false, 5, "", ""}, // no such line: nothing written
        {EntryWindowKind::Standard, true, 1, "CS9", "CS9"},
        {EntryWindowKind::SequenceMode, true, 2, "", "CS9"},
        {EntryWindowKind::Manual, true, 1, "CS9", ""}, // the older windows have no registered payer
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        auto window = Open(c.kind);
        clsReceiptEntry &entry = window->Engine();
        // Three rows leave CurrentLine 5 past the end of the grid, which is the "no such line"
        // case.
        entry.grdPentry.SetRows(3);
        entry.RegisteredCashPayer = c.registered;
        entry.CurrentLine = qint16(c.line);
        // setText alone, with no focus or key events, is enough to trigger the write.
        window->txtChargeSlip->setText("CS9");
        EXPECT_EQ(LineCell(*window, 1, L::Reference), Q(c.lineRef));
        EXPECT_EQ(ItemCell(*window, c.line <= 2 ? c.line : 1, I::SlipRef), Q(c.itemRef));
    }
}

TEST_F(SlipsTest, ValidationChoosesTheVatReceiptThenLooksTheReferenceUp)
{
    // With separate VAT receipts on and a PH reference, leaving the box first selects the VAT
    // receipt and only then calls the lookup.
    Site().isSepORVAT = true;
    auto window = Open(EntryWindowKind::Standard);
    window->optNonVat->setChecked(true);
    window->txtChargeSlip->setFocus();
    window->txtChargeSlip->setText("PH0001");
    lookups->accept = false;
    // Particulars is enabled so focus can really leave the box; when the lookup refuses, focus
    // comes back to the box.
    window->txtParticulars->setEnabled(true);
    window->txtParticulars->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), window->txtChargeSlip);
    EXPECT_EQ(lookups->calls, QStringList{"LookupChargeSlip PH0001"});
    EXPECT_TRUE(window->optVat->isChecked()); // not undone by the refusal
    EXPECT_FALSE(window->optNonVat->isChecked());

    // With the lookup accepting, the second leave adds one more recorded call and focus stays on
    // the cash amount.
    lookups->accept = true;
    window->txtCashAmount->setFocus();
    EXPECT_EQ(lookups->calls.size(), 2);
    EXPECT_NE(QApplication::focusWidget(), window->txtChargeSlip);
}

// By the table, VAT is chosen only when separate VAT receipts are on, the code is CA and the
// reference is non-empty, and then either it starts with PH, or ActivateCashierCSVAT is 1 in a
// standard window.
TEST_F(SlipsTest, TheVatReceiptIsChosenForPharmacyAndChargeSlipsOfCashPayments)
{
    const struct
    {
        EntryWindowKind kind;
        bool separate;
        int csVat;
        const char *code;
        const char *slip;
        bool vat;
    } cases[] = {
        {EntryWindowKind::Standard, true, 1, "CA", "CS0001", true},
        {EntryWindowKind::SequenceMode, true, 1, "CA", "CS0001", false},
        {EntryWindowKind::Standard, true, 0, "CA", "CS0001", false},
        {EntryWindowKind::Standard, true, 0, "CA", "PH0001", true},
        {EntryWindowKind::SequenceMode, true, 0, "CA", "PH0001", true},
        {EntryWindowKind::Standard, true, 1, "IN", "PH0001", false},
        {EntryWindowKind::Standard, false, 1, "CA", "PH0001", false},
        {EntryWindowKind::Standard, true, 1, "CA", "", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.slip) + c.code);
        Site().isSepORVAT = c.separate;
        Site().ActivateCashierCSVAT = qint16(c.csVat);
        auto window = Open(c.kind, Q(c.code));
        // Non-VAT is pre-checked so the second expectation shows the handler only unchecks it as a
        // side effect of checking VAT.
        window->optNonVat->setChecked(true);
        slips::SelectVatReceiptForSlip(*window, Q(c.slip));
        EXPECT_EQ(window->optVat->isChecked(), c.vat);
        EXPECT_EQ(window->optNonVat->isChecked(), !c.vat); // never chosen, only cleared
    }
}

// Routing by the table: an empty box goes to the cash amount, or to the drawee bank for client KPV
// in a standard window. A filled box with TransCode enabled goes to Particulars when the gross is
// set, otherwise to TransCode. Every other case leaves focus where the cashier moved it.
TEST_F(SlipsTest, LeavingTheBoxRoutesTheFocus)
{
    const struct
    {
        EntryWindowKind kind;
        const char *client;
        const char *slip;
        bool transCode;
        const char *gross;
        bool targetEnabled;
        const char *focus;
    } cases[] = {
        {EntryWindowKind::Standard, "", "", false, "", true, "txtCashAmount"},
        {EntryWindowKind::Standard, "KPV", "", false, "", true, "txtDraweeBank"},
        {EntryWindowKind::Manual, "KPV", "", false, "", true, "txtCashAmount"},
        {EntryWindowKind::Standard, "", "", false, "", false, "txtIDNum"},
        {EntryWindowKind::Standard, "", "CS1", true, "100", true, "txtParticulars"},
        {EntryWindowKind::Standard, "", "CS1", true, "", true, "txtTransCode"},
        {EntryWindowKind::Standard, "", "CS1", false, "100", true, "txtIDNum"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.client) + c.slip + c.gross + c.focus);
        Site().ClientCode = Q(c.client);
        auto window = Open(c.kind);
        window->txtChargeSlip->setFocus();
        window->txtChargeSlip->setText(Q(c.slip));
        window->txtTransCode->setEnabled(c.transCode);
        window->txtGrossAmount->setText(Q(c.gross));
        window->txtParticulars->setEnabled(false);
        window->txtCashAmount->setEnabled(c.targetEnabled);
        window->txtDraweeBank->setEnabled(c.targetEnabled);
        window->txtIDNum->setEnabled(true);
        // Moving focus to txtIDNum is what fires the leave; txtIDNum is the expected result
        // whenever no route applies or the route's target is disabled.
        window->txtIDNum->setFocus();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), Q(c.focus));
    }
}

// Leaving the empty box by Tab goes on to the cash amount; a click into the cheque amount (after Next >> of a company
// payment) puts the keyboard there, so that the cheque is typed as a cheque.
TEST_F(SlipsTest, AClickLeavingTheEmptyBoxKeepsTheKeyboardWhereTheCashierClicked)
{
    auto window = Open(EntryWindowKind::Standard);
    window->txtChargeSlip->setFocus();
    QTest::mouseClick(window->txtCheckAmount, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), window->txtCheckAmount);
    window->txtChargeSlip->setFocus();
    QTest::keyClick(window->txtChargeSlip, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->txtCashAmount);
}

TEST_F(SlipsTest, F1WithoutPendingAssessmentsWarnsAndStillChoosesTheReceipt)
{
    // Patient " TORRES" reaches the assessment picker as "TO", so the leading space is dropped and
    // only two characters are searched, as the traced stored-procedure call shows.
    InstallHospitalLookups();
    Site().isSepORVAT = true;
    auto window = Open(EntryWindowKind::Standard);
    window->txtPatientName->setText(" TORRES");
    window->txtChargeSlip->setText("PH1");
    window->optNonVat->setChecked(true);
    ui::MessageScript script;
    script.Expect("No more pending assessments.");
    // The key is passed by reference so the handler can rewrite it; F1 opens the assessment search
    // instead of a charge-slip lookup.
    int key = ui::vbKeyF1;
    slips::txtChargeSlip_KeyDown(*window, key, 0);
    EXPECT_EQ(window->Engine().AssessPicker->PatientName, "TO");
    EXPECT_TRUE(Trace().contains("billing..spCash_SearchAssess '2','TO'"));
    EXPECT_EQ(lookups->calls, QStringList());
    EXPECT_TRUE(window->optVat->isChecked());

    // Any other key goes through the upper-casing path, so 'a' comes back as 'A'.
    int other = 'a';
    slips::txtChargeSlip_KeyDown(*window, other, 0);
    EXPECT_EQ(other, 'A');
}

TEST_F(SlipsTest, TheLineLookUpHandsTheBoxsReferenceToTheSlipLoader)
{
    // The slip's items total 250, and the line's net of 200 shows 50 kept as slip discount; FBS
    // lands in item row 2, after CBC.
    AddSlip("CS0001", {{"LB", "CBC", 1, 150, ""}, {"LB", "FBS", 1, 100, ""}});
    Site().isAllowChargeSlip = true;
    RealLineLookups();
    RealTotals();
    auto window = Open(EntryWindowKind::Standard);
    window->txtPatientName->setText(".");
    window->txtChargeSlip->setFocus();
    QTest::keyClicks(window->txtChargeSlip, "cs0001");
    window->txtCashAmount->setFocus();
    EXPECT_EQ(LineCell(*window, 1, L::Reference), "CS0001");
    EXPECT_EQ(LineCell(*window, 1, L::GrossAmount), "250.00");
    EXPECT_EQ(LineCell(*window, 1, L::NetAmount), "200.00"); // a CS slip's items keep their slip discount
    EXPECT_EQ(ItemCell(*window, 2, I::ItemID), "FBS");
    EXPECT_TRUE(window->txtTransCode->isEnabled());

    // An unknown reference declined as a manual slip is refused: the cashier stays in the box.
    window->txtChargeSlip->setFocus();
    window->txtChargeSlip->setText("ZZ1");
    window->txtCashAmount->setFocus();
    // An unknown reference makes the box offer a manual slip, and the fixture's refusal keeps
    // focus in the box.
    EXPECT_EQ(slips->calls, QStringList{"ConfirmManualChargeSlip"});
    EXPECT_EQ(QApplication::focusWidget(), window->txtChargeSlip);
}
