// The ID-number and account-number checks: the picker by payment code, the deposit question, the billed
// refusal, the pending assessment, the bills, and the account box.

#include "PayorTest.h"

#include "entry/payor/modPayorNumbers.h"
#include "main/WorkstationState.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

using ui::MessageScript;

// Validate calls payor::txtIDNum_Validate directly rather than through the focus and returns the
// cancel flag the handler leaves, so true means the handler refused the number. Tests that check
// where the focus ends use Leave instead.
class IDValidation : public PayorTest
{
protected:
    // Runs the ID number's check as leaving the box does; gives its cancel flag.
    bool Validate(frmReceiptEntry &window)
    {
        // The flag starts false, so a true result can come only from the handler setting it.
        bool cancel = false;
        payor::txtIDNum_Validate(window, cancel);
        return cancel;
    }
};

// Here LoadAdmissionDates reports the account as billed, so a Yes to the deposit question is
// refused with a message naming INPATIENT-BILL. The list goes back to its first entry, the ID and
// name boxes are emptied, and focus ends in the list. The log holds only the admission-date call,
// so no patient information was loaded.
TEST_F(IDValidation, DepositOnABilledAccountSendsTheCashierBackToThePaymentCodeList)
{
    // billed makes ScriptedLineLookups::LoadAdmissionDates answer true for every ID it is given.
    lineLookups->billed = true;
    auto window = Open(EntryWindowKind::Standard);
    Choose(*window, "DEPOSIT");
    window->txtIDNum->setText("1002");
    MessageScript messages;
    messages.Expect("In Patient Deposit?").Answer(ui::vbYes);
    messages.Expect("The Account is already billed. Please use Payment Code: INPATIENT-BILL").Answer(ui::vbOK);

    // Leave is used rather than Validate because the focus checks below need the real Tab path.
    Leave(window->txtIDNum);

    // Prompts keeps the prompts in the order they were shown: index 0 is the deposit question and
    // index 1 is the refusal.
    EXPECT_EQ(messages.Prompts().at(1).icon, ui::vbInformation);
    EXPECT_EQ(messages.Prompts().at(1).title, "MESSAGE");
    EXPECT_EQ(window->cboPaymentCode->currentIndex(), 0);
    EXPECT_EQ(window->txtIDNum->text(), QString()) << "the cash set-up's CASH is emptied after it";
    EXPECT_EQ(window->txtPatientName->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), window->cboPaymentCode) << "the focus ends in the list";
    EXPECT_EQ(lineLookups->calls, QStringList{"LoadAdmissionDates 1002"}) << "no picker";
}

// A Yes for the unbilled in-patient 1001 builds the standard name with H1's middle name and writes
// a DE/DEPOSIT line with account code 3 into row 1 of grdSlips. It opens the total amount for
// typing. The bill is 2,250.50, the sum of 1001's two tbBillDailyBill rows (1500 + 750.5).
TEST_F(IDValidation, InpatientDepositPreparesTheDepositLineAndWritesTheBill)
{
    auto window = Open(EntryWindowKind::Standard);
    Choose(*window, "DEPOSIT");
    window->txtIDNum->setText("1001");
    MessageScript messages;
    messages.Expect("In Patient Deposit?").Answer(ui::vbYes);

    EXPECT_FALSE(Validate(*window));

    EXPECT_EQ(window->txtIDNum->text(), "1001");
    EXPECT_EQ(window->txtPatientName->text(), "SANTOS, MARIA LOPEZ");
    EXPECT_EQ(window->txtTransCode->text(), "DE");
    EXPECT_EQ(window->txtParticulars->text(), "DEPOSIT");
    EXPECT_EQ(window->txtAccountCode->text(), "3");
    EXPECT_EQ(window->Engine().grdSlips.TextMatrix(1, ReceiptLineCol::AccountCode), "3");
    EXPECT_EQ(window->Engine().grdSlips.TextMatrix(1, ReceiptLineCol::Description), "DEPOSIT");
    EXPECT_FALSE(window->txtTransCode->isEnabled());
    EXPECT_FALSE(window->txtPatientName->isEnabled());
    EXPECT_TRUE(window->txtTotalAmount->isEnabled());
    EXPECT_FALSE(window->txtTotalAmount->isReadOnly());
    EXPECT_EQ(window->txtTotalHospbill->text(), "2,250.50");
    EXPECT_EQ(window->txtGrossAmount->text(), "2,250.50");
    // discountLoads counts the calls to ScriptedTotals::LoadDiscountTypes, so a value of 1 shows
    // the reset ran exactly once on this path.
    EXPECT_EQ(totals->discountLoads, 1) << "the lines and totals were reset first";
}

// A No to the deposit question takes the out-patient path: 5001 becomes the tbOutpatient ID 5001B.
// The standard window names H3 with the middle name and the others drop it. 5001B has no bill
// rows, so the standard and manual windows show 0.00 and the temporary window leaves the bill box
// empty.
TEST_F(IDValidation, PartialPaymentOfAnOutpatientInEachWindow)
{
    struct Case
    {
        EntryWindowKind kind;
        const char *code;
        const char *transCode;
        const char *particulars;
        const char *name;
        const char *bill;
    };
    const Case cases[] = {
        {EntryWindowKind::Standard, "PARTIAL PAYMENT", "PP", "PARTIAL PAYMENT", "REYES, JUAN CRUZ", "0.00"},
        {EntryWindowKind::Manual, "DEPOSIT", "DE", "DEPOSIT", "REYES, JUAN", "0.00"},
        {EntryWindowKind::Manual, "PARTIAL PAYMENT", "PP", "PARTIAL PAYMENT", "REYES, JUAN", "0.00"},
        {EntryWindowKind::Temporary, "DEPOSIT/PARTIAL PAYMENT", "PP", "PARTIAL PAYMENT", "REYES, JUAN", ""},
    };
    // Each case opens its own window and its own MessageScript, so the answers scripted for one
    // case are not shared with the next.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        auto window = Open(c.kind);
        Choose(*window, QString::fromLatin1(c.code));
        window->txtIDNum->setText("5001");
        MessageScript messages;
        messages.Expect("In Patient Deposit?").Answer(ui::vbNo);
        EXPECT_FALSE(Validate(*window));
        EXPECT_EQ(window->txtIDNum->text(), "5001B");
        EXPECT_EQ(window->txtPatientName->text(), QString::fromLatin1(c.name));
        EXPECT_EQ(window->txtTransCode->text(), QString::fromLatin1(c.transCode));
        EXPECT_EQ(window->txtParticulars->text(), QString::fromLatin1(c.particulars));
        EXPECT_EQ(window->txtTotalHospbill->text(), QString::fromLatin1(c.bill))
            << "a bill without charges counts as 0";
    }
}

// With acceptAccount false, LoadPatientOtherInfo leaves PatientAccountAccepted false. The
// temporary window then cancels the deposit: it keeps the ID as typed and writes neither a
// transaction code nor an account code.
TEST_F(IDValidation, TemporaryDepositOfARefusedAccountGetsNoDepositLine)
{
    lineLookups->acceptAccount = false;
    auto window = Open(EntryWindowKind::Temporary);
    Choose(*window, "DEPOSIT/PARTIAL PAYMENT");
    window->txtIDNum->setText("1001");
    MessageScript messages;
    messages.Expect("In Patient Deposit?").Answer(ui::vbYes);
    EXPECT_TRUE(Validate(*window));
    EXPECT_EQ(window->txtIDNum->text(), "1001");
    EXPECT_EQ(window->txtTransCode->text(), QString());
    EXPECT_EQ(window->txtAccountCode->text(), QString());
}

// On INPATIENT-BILL, a No to the pending-assessment question draws a new receipt number from
// ScriptedSave and empties LoadedSlip.Reference. It keeps the payment code, returns to the first
// tab and the list, and writes 1001's bill again after the reset.
TEST_F(IDValidation, PendingAssessmentAnsweredNoTakesANewNumberAndGoesBackToTheList)
{
    lineLookups->assessmentToday = true;
    auto window = Open(EntryWindowKind::Standard);
    Choose(*window, "INPATIENT-BILL");
    window->txtIDNum->setText("1001");
    // The reference is set beforehand so that its emptying by the No answer can be seen.
    window->Engine().LoadedSlip.Reference = "CS1";
    MessageScript messages;
    messages.Expect("This patient currently has a pending Cash Assessment. Do you wish to proceed?").Answer(ui::vbNo);

    Leave(window->txtIDNum);

    const ui::Prompt &question = messages.Prompts().at(0);
    // The flags are summed as the message box combines them, so one comparison checks the buttons,
    // the icon and the default button together.
    EXPECT_EQ(question.buttons + question.icon + question.defaultButton,
              ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2);
    EXPECT_EQ(messages.Prompts().at(0).title, "Verification");
    EXPECT_EQ(window->txtRefNum->text(), "OR000777");
    EXPECT_EQ(window->cboPaymentCode->currentText(), "INPATIENT-BILL") << "the chosen payment code stays";
    EXPECT_EQ(QApplication::focusWidget(), window->cboPaymentCode);
    EXPECT_EQ(window->txtTotalHospbill->text(), "2,250.50") << "the bill is written again after the reset";
    EXPECT_EQ(window->Engine().LoadedSlip.Reference, QString());
    EXPECT_EQ(window->SSTab1->currentIndex(), 0);
}

// With the site client code ZOLT, a deposit for 1001 still shows the full bill of 2,250.50. The
// gross and BillOnlyAmount take 1,500.00, which equals the LB row alone.
TEST_F(IDValidation, ZoltDepositShowsTheFullBillAndTakesTheBillOnlyAmount)
{
    WorkstationState::Instance().SiteSettings.ClientCode = "ZOLT";
    auto window = Open(EntryWindowKind::Standard);
    Choose(*window, "DEPOSIT");
    window->txtIDNum->setText("1001");
    MessageScript messages;
    messages.Expect("In Patient Deposit?").Answer(ui::vbYes);
    EXPECT_FALSE(Validate(*window));
    EXPECT_EQ(window->txtTotalHospbill->text(), "2,250.50");
    EXPECT_EQ(window->txtGrossAmount->text(), "1,500.00");
    EXPECT_EQ(window->Engine().BillOnlyAmount, "1,500.00");
}

// SANTOS matches two tbMaster rows (H1 and H2), so the pick list opens. Rejecting it cancels, yet
// the bill is still worked out from the text SANTOS, which has no bill rows and so gives 0.00.
TEST_F(IDValidation, CancelledInpatientPickerStillWritesTheBillOfTheTextsAsTheyStand)
{
    auto window = Open(EntryWindowKind::Standard);
    Choose(*window, "INPATIENT-BILL");
    window->txtIDNum->setText("SANTOS"); // two patients: the pick list opens
    ui::ModalScript modals;
    // This handler rejects the frmPickList dialog as soon as it is shown, as a cashier pressing
    // cancel would.
    modals.On("frmPickList", [](QDialog &dialog) { dialog.reject(); });
    EXPECT_TRUE(Validate(*window));
    EXPECT_EQ(window->txtIDNum->text(), "SANTOS");
    EXPECT_EQ(window->txtTotalHospbill->text(), "0.00") << "no row for the text: counted as 0";
    EXPECT_EQ(window->SSTab1->currentIndex(), 0);
}

// Company codes find a company by part of its name. BLUE finds C002 with its HouseStreet as the
// address and no charge slip. Under the lump sum, ACME finds C001 and trans code CP. NOSUCH opens
// the pick list; rejecting it cancels and empties CompanyClass.
TEST_F(IDValidation, CompanyByPartOfItsNameSetsTheCompanyLine)
{
    auto window = Open(EntryWindowKind::Standard);
    Choose(*window, "COMPANY PAYMENT");
    window->txtIDNum->setText("BLUE");
    EXPECT_FALSE(Validate(*window));
    EXPECT_EQ(window->txtIDNum->text(), "C002");
    EXPECT_EQ(window->txtPatientName->text(), "BLUE SHIELD HEALTH PLAN");
    EXPECT_EQ(window->txtTransCode->text(), "PB") << "class Q";
    EXPECT_EQ(window->txtChargeSlip->text(), QString());
    EXPECT_EQ(window->Engine().CompanyAddress, "8 Insurance Plaza");

    Choose(*window, "LUMP SUM (COMPANY)");
    window->txtIDNum->setText("ACME");
    EXPECT_FALSE(Validate(*window));
    EXPECT_EQ(window->txtTransCode->text(), "CP");
    EXPECT_EQ(window->txtChargeSlip->text(), "C001") << "a lump sum takes the company code as its reference";

    // NOSUCH is in no company name, so the rejected pick list below is the only way out.
    window->txtIDNum->setText("NOSUCH");
    ui::ModalScript modals;
    modals.On("frmPickList", [](QDialog &dialog) { dialog.reject(); });
    EXPECT_TRUE(Validate(*window));
    EXPECT_EQ(window->Engine().CompanyClass, QString());
}

// Validate wraps payor::txtAccountNum_Validate the same way IDValidation does: it returns the
// cancel flag the handler leaves.
class AccountValidation : public PayorTest
{
protected:
    bool Validate(frmReceiptEntry &window)
    {
        bool cancel = false;
        payor::txtAccountNum_Validate(window, cancel);
        return cancel;
    }
};

// An empty account box means the patient's own account. The company codes in the standard and
// temporary windows write 0 to both the bill and the gross. Otherwise the bill is 2,250.50, and
// only the standard window copies it into the gross; the others keep the 9.00 typed before. Only
// the temporary window keeps the account name.
TEST_F(AccountValidation, OwnOrEmptyAccountWritesTheBillByWindowAndCode)
{
    struct Case
    {
        EntryWindowKind kind;
        const char *code;
        const char *bill;
        const char *gross;
        const char *name;
    };
    const Case cases[] = {
        {EntryWindowKind::Standard, "INPATIENT-BILL", "2,250.50", "2,250.50", ""},
        {EntryWindowKind::Standard, "COMPANY PAYMENT", "0", "0", ""},
        {EntryWindowKind::Manual, "COMPANY PAYMENT", "2,250.50", "9.00", ""},
        {EntryWindowKind::Manual, "INPATIENT-BILL", "2,250.50", "9.00", ""},
        {EntryWindowKind::Temporary, "LUMP SUM (COMPANY)", "0", "0", "ACME"},
        {EntryWindowKind::Temporary, "INPATIENT-BILL", "2,250.50", "9.00", "ACME"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.code) + (c.kind == EntryWindowKind::Standard ? " standard" : " other"));
        auto window = Open(c.kind);
        Choose(*window, QString::fromLatin1(c.code));
        window->txtIDNum->setText("1001");
        window->txtAccountName->setText("ACME");
        window->txtGrossAmount->setText("9.00");
        window->Engine().PatientHospnum = "H1";
        // The empty box is the case under test; the boxes set above show what each window keeps or
        // overwrites.
        window->txtAccountNum->setText("");
        EXPECT_FALSE(Validate(*window));
        EXPECT_EQ(window->txtTotalHospbill->text(), QString::fromLatin1(c.bill));
        EXPECT_EQ(window->txtGrossAmount->text(), QString::fromLatin1(c.gross));
        EXPECT_EQ(window->txtAccountName->text(), QString::fromLatin1(c.name));
    }
}

// An account number other than PatientHospnum (78 against 77), or only blanks, leaves the bill of
// 5.00 alone. A lower-case name finds C001, writes its code and name, and writes 1001's bill. An
// unknown name cancels and empties the account name in the standard window, while the temporary
// window keeps the name.
TEST_F(AccountValidation, AnotherNumberOrBlanksChangeNothingAndANameFindsTheCompany)
{
    auto window = Open(EntryWindowKind::Standard);
    Choose(*window, "INPATIENT-BILL");
    window->txtIDNum->setText("1001");
    window->Engine().PatientHospnum = "77";
    window->txtTotalHospbill->setText("5.00");
    for (const char *other : {"78", "   "}) {
        window->txtAccountNum->setText(QString::fromLatin1(other));
        EXPECT_FALSE(Validate(*window));
        EXPECT_EQ(window->txtTotalHospbill->text(), "5.00");
    }

    window->txtAccountNum->setText("acme");
    EXPECT_FALSE(Validate(*window));
    EXPECT_EQ(window->txtAccountNum->text(), "C001");
    EXPECT_EQ(window->txtAccountName->text(), "ACME MANUFACTURING CORP.");
    EXPECT_EQ(window->txtTotalHospbill->text(), "2,250.50");

    window->txtAccountName->setText("KEPT");
    window->txtAccountNum->setText("NOSUCH");
    // Two rejecting handlers are registered, one for each pick list this path can show.
    ui::ModalScript modals;
    modals.On("frmPickList", [](QDialog &dialog) { dialog.reject(); });
    modals.On("frmPickList", [](QDialog &dialog) { dialog.reject(); });
    EXPECT_TRUE(Validate(*window));
    EXPECT_EQ(window->txtAccountName->text(), QString());

    auto temporary = Open(EntryWindowKind::Temporary);
    Choose(*temporary, "INPATIENT-BILL");
    temporary->txtAccountName->setText("KEPT");
    temporary->txtAccountNum->setText("NOSUCH");
    EXPECT_TRUE(Validate(*temporary));
    EXPECT_EQ(temporary->txtAccountName->text(), "KEPT") << "the TR window keeps the name";
}

// Under CASH TRANS / WALK IN the box takes a hospital number. H3 is picked in frmSearch, which
// marks RegisteredCashPayer, writes REYES, JUAN CRUZ, sets a disabled CASH slip and returns to the
// first tab. ZZ9 gets the not-found message, cancels, clears the flag and empties the box and the
// name.
TEST_F(AccountValidation, CashTransactionRegistersAPayerByHospitalNumberOrRefusesAnUnknownOne)
{
    auto window = Open(EntryWindowKind::Standard);
    Choose(*window, "CASH TRANS / WALK IN");
    window->txtAccountNum->setText("H3");
    ui::ModalScript modals;
    modals.On("frmSearch", [](QDialog &dialog) { // the dialog opens even on a single match
        // Clicking cmdSelect picks the single match, as the cashier's Select button would.
        dialog.findChild<QPushButton *>(QStringLiteral("cmdSelect"))->click();
    });
    EXPECT_FALSE(Validate(*window));
    EXPECT_TRUE(window->Engine().RegisteredCashPayer);
    EXPECT_EQ(window->txtAccountNum->text(), "H3");
    EXPECT_EQ(window->txtPatientName->text(), "REYES, JUAN CRUZ");
    EXPECT_EQ(window->txtChargeSlip->text(), "CASH");
    EXPECT_FALSE(window->txtChargeSlip->isEnabled());
    EXPECT_EQ(window->SSTab1->currentIndex(), 0);

    window->txtAccountNum->setText("ZZ9");
    MessageScript messages;
    messages.Expect("Item does not exists.");
    EXPECT_TRUE(Validate(*window));
    EXPECT_FALSE(window->Engine().RegisteredCashPayer);
    EXPECT_EQ(window->txtAccountNum->text(), QString());
    EXPECT_EQ(window->txtPatientName->text(), QString());

    // An empty box, or one of blanks only, under CASH TRANS changes nothing: no look-up, no message, the cashier
    // leaves it.
    for (const char *empty : {"", "   "}) {
        // The flag is set true first so that the check below shows empty input leaves it
        // untouched.
        window->Engine().RegisteredCashPayer = true;
        window->txtAccountNum->setText(QString::fromLatin1(empty));
        EXPECT_FALSE(Validate(*window)) << '"' << empty << '"';
        EXPECT_TRUE(window->Engine().RegisteredCashPayer) << '"' << empty << '"';
    }
}

// After a save either OR window offers CASH TRANS / WALK IN with the transaction code disabled; a hospital number
// typed straight away sends the keyboard to the transaction code, which takes it.
TEST_F(AccountValidation, ARegisteredPayerChosenAfterASaveTypesInTheTransactionCode)
{
    for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::SequenceMode}) {
        SCOPED_TRACE(int(kind));
        auto window = Open(kind);
        // The two windows name the cash entry differently, so the text to choose depends on the
        // kind.
        Choose(*window, QLatin1String(kind == EntryWindowKind::Standard ? "CASH TRANS / WALK IN" : "CASH TRANS"));
        // The disabled transaction code stands for the state a save leaves, which is the starting
        // point under test.
        window->txtTransCode->setEnabled(false);
        // The window is shown and made active so that setFocus and the Tab click below move the
        // application focus that the last check reads.
        window->show();
        QApplication::setActiveWindow(window.get());
        window->txtAccountNum->setFocus();
        window->txtAccountNum->setText("H3");
        ui::ModalScript modals;
        modals.On("frmSearch",
                  [](QDialog &dialog) { dialog.findChild<QPushButton *>(QStringLiteral("cmdSelect"))->click(); });
        // The Tab runs the validate through the focus change, just as the cashier's key would.
        QTest::keyClick(window->txtAccountNum, Qt::Key_Tab);
        EXPECT_TRUE(window->Engine().RegisteredCashPayer);
        EXPECT_TRUE(window->txtTransCode->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), window->txtTransCode);
    }
}

// The patient pickers put "INDIVIDUAL" in the account box for a patient's own account: leaving it is leaving the
// patient's own account (the bill of the hospital number), never a search of the companies by that text.
TEST_F(AccountValidation, TheIndividualAccountIsThePatientsOwnInEveryWindow)
{
    for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::SequenceMode, EntryWindowKind::Manual,
                                 EntryWindowKind::Temporary}) {
        SCOPED_TRACE(int(kind));
        auto window = Open(kind);
        Choose(*window, kind == EntryWindowKind::Temporary ? QStringLiteral("DEPOSIT/PARTIAL PAYMENT")
                                                           : QStringLiteral("DEPOSIT"));
        window->txtIDNum->setText("1001");
        window->Engine().PatientHospnum = "H1";
        window->txtAccountNum->setText("INDIVIDUAL");
        ui::ModalScript modals;
        EXPECT_FALSE(Validate(*window));
        // Shown lists every dialog opened, and no handlers were registered, so an empty list
        // proves that no company search or pick list appeared.
        EXPECT_TRUE(modals.Shown().isEmpty()) << qPrintable(modals.Shown().join(' '));
        EXPECT_EQ(window->txtTotalHospbill->text(), "2,250.50");
        EXPECT_EQ(window->txtAccountNum->text(), "INDIVIDUAL");
    }
}

// Under CASH TRANS the box hints in status panel 1 and is labelled Hosp. No. After DEPOSIT, the
// hint is cleared and the label reads "Acct  No.", with two blanks as written.
TEST_F(AccountValidation, FocusOnTheAccountBoxGivesTheCashHint)
{
    auto window = Open(EntryWindowKind::Standard);
    Choose(*window, "CASH TRANS / WALK IN");
    payor::txtAccountNum_GotFocus(*window);
    EXPECT_EQ(window->StatusPanel(1), "Type Hospital # or Last Name then Press ENTER key.");
    EXPECT_EQ(window->lblAccountNum->text(), "Hosp. No.");
    Choose(*window, "DEPOSIT");
    payor::txtAccountNum_GotFocus(*window);
    EXPECT_EQ(window->StatusPanel(1), QString());
    EXPECT_EQ(window->lblAccountNum->text(), "Acct  No.");
}

} // namespace
