// The save command: one fixture per failing check (its message, icon and title, and whether it ends the command
// or closes it), and what follows each result of the save.

#include "EntryCommandTest.h"

#include "controls/frmChange.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace {

namespace L = ReceiptLineCol;

// Each test starts logged in, and Complete builds a window that passes every save check, so a case
// can break exactly one thing.
class SaveCommand : public EntryCommandTest
{
protected:
    void SetUp() override
    {
        // The base setup runs first; the login then supplies the first and last names that the
        // on-file message shows in title case.
        EntryCommandTest::SetUp();
        LogIn("E0101", "CASHIER1", {{"FirstName", "MARIA"}, {"LastName", "CRUZ"}});
    }

    // A complete cash receipt of one charge slip, 100.00 paid in cash.
    std::unique_ptr<frmReceiptEntry> Complete(EntryWindowKind kind)
    {
        auto window = Open(kind);
        // The flag is on only while the first payment code is chosen and is switched off
        // afterwards, so codes chosen later by a case find it off unless they set it again.
        window->Engine().SkipPaymentCodeClick = true;
        window->cboPaymentCode->setCurrentIndex(0);
        window->Engine().SkipPaymentCodeClick = false;
        // Row 1's reference and the loaded slip are both CS1, so whether a failed check ran the
        // closing steps can be read back from the loaded slip.
        window->Engine().grdSlips.SetTextMatrix(1, L::Reference, "CS1");
        window->txtPatientName->setText("SANTOS, MARIA");
        window->txtTotalAmount->setText("100.00");
        window->txtCashAmount->setText("100.00");
        window->txtTotalPayment->setText("100.00");
        // A marker: the closing steps clear it, so 0.00 afterwards means they did not run.
        window->txtChange->setText("0.00");
        window->Engine().LoadedSlip.Reference = "CS1";
        return window;
    }
};

// One failing check: breakIt changes a window from Complete, and closes says whether the refusal
// also runs the closing steps.
struct CheckCase
{
    const char *note;
    EntryWindowKind kind;
    // Gets the whole window so one case can set several boxes or grids; cases that capture this
    // reach Site() or the scripted save.
    std::function<void(frmReceiptEntry &)> breakIt;
    const char *message;
    int icon;
    const char *title; // as shown
    bool closes;
};

// Each row breaks one thing in a complete receipt and expects exactly one prompt, no save, and
// closing steps only on rows marked to close.
TEST_F(SaveCommand, EachFailingCheckShowsItsMessageAndEndsOrCloses)
{
    // OR000555 on file is what triggers the "number on file" row, which also closes.
    Exec("INSERT INTO BILLING..tbCashORMaster (RefNum, UserID) VALUES ('OR000555', 'E0101')");
    // Some rows as numbers: "0,250.00" is read up to its comma as 0, so it counts as a zero total;
    // 100.01 against 100.00 is off by one cent; -200 cash plus 300 by cheque still adds up to the
    // 100.00 total, yet the negative cash is refused; 150 cash and -50 card also add up to 100.
    const CheckCase cases[] = {
        {"zero total", EntryWindowKind::Standard, [](frmReceiptEntry &w) { w.txtTotalAmount->setText("0.00"); },
         "Total Amount of Charges is Zero.\r\nPlease check your entry before proceeding!", ui::vbCritical,
         "Message Alert!", false},
        {"the total read by its leading number: a grouping comma ends it", EntryWindowKind::SequenceMode,
         [](frmReceiptEntry &w) { w.txtTotalAmount->setText("0,250.00"); },
         "Total Amount of Charges is Zero.\r\nPlease check your entry before proceeding!", ui::vbCritical,
         "Message Alert!", false},
        {"professional-fee item", EntryWindowKind::Standard,
         [this](frmReceiptEntry &w) {
             // The professional-fee checks run only with this flag set; Site is reset for each
             // row, so it holds only here.
             Site().IsAllowMDEntryValidate = true;
             w.Engine().grdPentry.SetTextMatrix(1, ReceiptLineItemCol::RevenueID, "MD");
         },
         "Cannot Proceed! Please use TR Entry for Professional Fee.", ui::vbInformation, "Norvane", false},
        {"non-fee item on a temporary receipt", EntryWindowKind::Temporary,
         [this](frmReceiptEntry &w) {
             Site().IsAllowMDEntryValidate = true;
             // On the temporary window any revenue other than MD is refused instead.
             w.Engine().grdPentry.SetTextMatrix(1, ReceiptLineItemCol::RevenueID, "LB");
         },
         "Cannot Proceed! Please use Data Entry for non-Professional Fee.", ui::vbInformation, "Norvane", false},
        {"no payor", EntryWindowKind::Standard, [](frmReceiptEntry &w) { w.txtPatientName->setText("  "); },
         "Please type the payor's name.", ui::vbInformation, "Norvane", true},
        {"no payor: the temporary receipt ends", EntryWindowKind::Temporary,
         [](frmReceiptEntry &w) { w.txtPatientName->clear(); }, "Please type the payor's name.", ui::vbInformation,
         "Norvane", false},
        {"payment off by a cent", EntryWindowKind::Manual,
         [](frmReceiptEntry &w) { w.txtTotalPayment->setText("100.01"); },
         "Total Payment should not be greater or lesser than Total Amount Of Charges", ui::vbInformation, "Information",
         false},
        {"no mode of payment: blanks are empty", EntryWindowKind::Standard,
         [](frmReceiptEntry &w) { w.txtCashAmount->setText("   "); }, "Please Input Any Of The Mode Of Payment.",
         ui::vbInformation, "Norvane", true},
        {"a negative mode that its box never refused: the cheque pays more than the total", EntryWindowKind::Standard,
         [](frmReceiptEntry &w) {
             w.txtCashAmount->setText("-200.00");
             w.txtCheckAmount->setText("300.00"); // its change adds the modes up
         },
         "Cash Amount must not be less than Zero.", ui::vbExclamation, "Norvane", false},
        {"a negative card amount", EntryWindowKind::Manual,
         [](frmReceiptEntry &w) {
             w.txtCashAmount->setText("150.00");
             w.txtCardAmount->setText("-50.00");
         },
         "Card Amount must not be less than Zero.", ui::vbExclamation, "Norvane", false},
        {"a third decimal typed in a cash box never left: stored, it would not be what the box shows",
         EntryWindowKind::Standard, [](frmReceiptEntry &w) { w.txtCashAmount->setText("100.004"); },
         "Invalid entry for Cash Amount.", ui::vbExclamation, "Norvane", false},
        {"the cash typed with a third decimal in a box never left: no total payment yet, the box is named",
         EntryWindowKind::Standard,
         [](frmReceiptEntry &w) {
             w.txtCashAmount->setText("100.004");
             w.txtTotalPayment->clear();
         },
         "Invalid entry for Cash Amount.", ui::vbExclamation, "Norvane", false},
        {"an exponent typed as the cash tendered", EntryWindowKind::Temporary,
         [](frmReceiptEntry &w) { w.txtCashTendered->setText("1e2"); }, "Invalid entry for Cash Tendered.",
         ui::vbExclamation, "Norvane", false},
        {"a TR applied and its cash retyped as a cheque: its money would pay nothing", EntryWindowKind::Standard,
         [](frmReceiptEntry &w) {
             // One applied TR of 60: the 40.00 cash plus the 60.00 cheque still reach the 100.00
             // total, but the cash is below the 60.00 the TR covers.
             w.Engine().grdTR.SetRows(1);
             w.Engine().grdTR.SetTextMatrix(0, AppliedTRCol::RefNum, "PR0000905");
             w.Engine().grdTR.SetTextMatrix(0, AppliedTRCol::Amount, "60");
             w.txtCashAmount->setText("40.00");
             w.txtCheckAmount->setText("60.00");
         },
         "Cash Amount must not be less than the applied TR total of 60.00.", ui::vbExclamation, "Norvane", false},
        {"no charge slip", EntryWindowKind::SequenceMode,
         [](frmReceiptEntry &w) { w.Engine().grdSlips.SetTextMatrix(1, L::Reference, " "); },
         "Please enter the charge slip to be paid.", ui::vbInformation, "Norvane", true},
        {"number used by billing: shown as typed", EntryWindowKind::Standard,
         [this](frmReceiptEntry &w) {
             // The scripted save reports the number as used by billing; the message quotes the box
             // with its spaces.
             save->usedByBilling = true;
             w.txtRefNum->setText(" OR000901 ");
         },
         " OR000901  was already used by Billing Department. Please check your OR Number before proceeding.",
         ui::vbCritical, "Warning!", false},
        {"number on file", EntryWindowKind::Standard, [](frmReceiptEntry &w) { w.txtRefNum->setText(" OR000555"); },
         "OR000555 was already used by Maria Cruz", ui::vbCritical, "Important!", true},
    };
    // Site, the scripted save's flag and its call log are reset for each row, so nothing set by
    // one row reaches the next.
    for (const CheckCase &c : cases) {
        SCOPED_TRACE(std::string(EntryWindowKindName(c.kind)) + ": " + c.note);
        Site() = SiteSettingsRecord();
        save->usedByBilling = false;
        save->calls.clear();
        auto window = Complete(c.kind);
        c.breakIt(*window);
        ui::MessageScript script;
        script.Expect(Q(c.message));
        window->cmdSave->click();

        // ASSERT ends the whole test, not just the row, if the count differs; the indexing below
        // relies on one prompt.
        ASSERT_EQ(script.Prompts().size(), 1);
        EXPECT_EQ(script.Prompts()[0].icon, c.icon);
        EXPECT_EQ(script.Prompts()[0].title, Q(c.title));
        EXPECT_FALSE(save->calls.contains("SaveReceipt"));
        // Both the change box and the loaded slip are cleared only on closing rows.
        EXPECT_EQ(window->txtChange->text(), Q(c.closes ? "" : "0.00")) << "the closing steps run only on a close";
        EXPECT_EQ(window->Engine().LoadedSlip.Reference, Q(c.closes ? "" : "CS1"));
        // Only the "no payor" rows end with a blank payor name, so their notes must keep that
        // start.
        EXPECT_EQ(window->txtPatientName->text().trimmed().isEmpty(),
                  QLatin1String(c.note).startsWith(QLatin1String("no payor")));
    }
}

// The grouped cash 1,500.00 counts in full against the 400 TR, whereas the zero-total row above
// reads "0,250.00" only up to its comma.
TEST_F(SaveCommand, ACashAmountTypedWithGroupingCoversTheAppliedTRs)
{
    auto window = Complete(EntryWindowKind::Standard);
    window->txtTotalAmount->setText("1,500.00");
    window->txtCashAmount->setText("1,500.00");
    window->txtTotalPayment->setText("1,500.00");
    window->Engine().grdTR.SetRows(1);
    window->Engine().grdTR.SetTextMatrix(0, AppliedTRCol::RefNum, "PR0000905");
    window->Engine().grdTR.SetTextMatrix(0, AppliedTRCol::Amount, "400");
    ui::MessageScript script;
    window->cmdSave->click();
    // Joins every prompt shown, so any mention of the TR total fails the test.
    EXPECT_FALSE(script.Texts().join(QStringLiteral(" / ")).contains(QLatin1String("applied TR total")));
    EXPECT_TRUE(save->calls.contains("SaveReceipt"));
}

// The slip is demanded only for a cash-trans code on the manual window and an OPD-BILL code on the
// temporary window, both with two grid rows; deposit and partial codes, or three rows, save
// without one.
TEST_F(SaveCommand, NoSlipIsDemandedForDepositsPaymentsOtherChargesOrSeveralLines)
{
    const struct
    {
        EntryWindowKind kind;
        const char *paymentCode;
        int rows;
        bool demanded;
    } cases[] = {
        {EntryWindowKind::Standard, "DEPOSIT", 2, false},
        {EntryWindowKind::Standard, "PARTIAL PAYMENT", 2, false},
        {EntryWindowKind::Standard, "CASH TRANS / WALK IN", 3, false},
        {EntryWindowKind::Manual, "PARTIAL PAYMENT", 2, false},
        {EntryWindowKind::Manual, "CASH TRANS", 2, true},
        {EntryWindowKind::Temporary, "DEPOSIT/PARTIAL PAYMENT", 2, false},
        {EntryWindowKind::Temporary, "OPD-BILL", 2, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(EntryWindowKindName(c.kind)) + " " + c.paymentCode);
        save->calls.clear();
        auto window = Complete(c.kind);
        window->Engine().SkipPaymentCodeClick = true;
        window->cboPaymentCode->setCurrentIndex(window->cboPaymentCode->findText(Q(c.paymentCode)));
        window->Engine().grdSlips.SetRows(c.rows);
        // Row 1 is left without a slip reference in every case.
        window->Engine().grdSlips.SetTextMatrix(1, L::Reference, "");
        ui::MessageScript script;
        if (c.demanded)
            script.Expect("Please enter the charge slip to be paid.");
        window->cmdSave->click();
        EXPECT_EQ(save->calls.contains("SaveReceipt"), !c.demanded);
    }
}

// A successful save shows the printer notice and then the change, clears the entries, proposes the
// next number, returns to non-VAT and puts the keyboard on the payment code.
TEST_F(SaveCommand, AGoodSaveShowsTheChangeClearsTheWindowAndProposesTheNextNumber)
{
    Site().isSepORVAT = true;
    // 0 is the result taken as success here; the failure test below uses -2, -1 and 1.
    save->result = 0;
    // The change window's amount 12.5 is what shows as "CHANGE 12.50".
    frmChange::SetCurChange(text::Currency(12.5));
    auto window = Complete(EntryWindowKind::Standard);
    window->optVat->setChecked(true);
    // Set so the test can see the good save clear it.
    window->Engine().DiscountClassCode = "CF";
    QStringList captions;
    ui::ModalScript modals;
    // Two handlers, one for each time the change window is shown: first the printer notice, then
    // the change.
    for (int showing = 0; showing < 2; ++showing) {
        modals.On("frmChange", [&captions](QDialog &dialog) {
            captions << dialog.findChild<QLabel *>("Label1")->text() + " " +
                            dialog.findChild<QLabel *>("lblChange")->text();
            dialog.accept();
        });
    }
    window->cmdSave->click();

    EXPECT_EQ(captions, (QStringList{"Please set your printer to >>> VAT", "CHANGE 12.50"}));
    EXPECT_EQ(window->txtPatientName->text(), QString());
    EXPECT_EQ(window->txtRefNum->text(), "OR000900");
    EXPECT_TRUE(window->optNonVat->isChecked());
    EXPECT_FALSE(window->txtTotalAmount->isEnabled());
    EXPECT_EQ(window->Engine().DiscountClassCode, QString());
    EXPECT_EQ(QApplication::focusWidget(), window->cboPaymentCode);
}

// The window is built with the plain series chosen: the first save of a window under separate VAT series names it.
TEST_F(SaveCommand, TheFirstSaveUnderSeparateVatSeriesNamesTheNonVatSeries)
{
    Site().isSepORVAT = true;
    // Result 1 keeps the entries in the failure test below, yet the change window still comes up
    // here, showing the series that was in force.
    save->result = 1;
    for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::SequenceMode}) {
        SCOPED_TRACE(EntryWindowKindName(kind));
        auto window = Complete(kind);
        // Both windows open with the non-VAT option chosen, before any save.
        EXPECT_TRUE(window->optNonVat->isChecked());
        QString caption;
        ui::ModalScript modals;
        modals.On("frmChange", [&caption](QDialog &dialog) {
            caption = dialog.findChild<QLabel *>("lblChange")->text();
            dialog.accept();
        });
        window->cmdSave->click();
        EXPECT_EQ(caption, "Non-VAT");
    }
}

TEST_F(SaveCommand, AFailedSaveKeepsTheEntriesForAnotherAttempt)
{
    const struct
    {
        EntryWindowKind kind;
        // Results -2 and -1 show the failure message; 1 shows none, and the entries stay in every
        // case.
        qint16 result;
        const char *message;
    } cases[] = {
        {EntryWindowKind::Standard, -2, "Saving of data is not successful. Please save the data again."},
        // An error before the lines were posted is told as well, with the save's reason when it gave one.
        {EntryWindowKind::Standard, -1,
         "Saving of data is not successful. Please save the data again.\r\n\r\n"
         "Connection lost"},
        {EntryWindowKind::Standard, 1, nullptr},
        // The manual-OR and temporary-receipt windows map the result alike.
        {EntryWindowKind::Manual, -2, "Saving of data is not successful. Please save the data again."},
        {EntryWindowKind::Temporary, 1, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(EntryWindowKindName(c.kind)) + " " + std::to_string(c.result));
        save->result = c.result;
        // Only the -1 case gets an error text, which follows the message after a blank line.
        save->error = c.result == -1 ? QStringLiteral("Connection lost") : QString();
        auto window = Complete(c.kind);
        ui::MessageScript script;
        if (c.message)
            script.Expect(Q(c.message));
        window->cmdSave->click();
        if (c.message) {
            EXPECT_EQ(script.Prompts().value(0).icon, ui::vbExclamation);
        }
        EXPECT_EQ(window->txtPatientName->text(), "SANTOS, MARIA");
        EXPECT_EQ(window->Engine().grdSlips.TextMatrix(1, L::Reference), "CS1");
        // Every case keeps the payor and the slip; only the temporary window keeps the 0.00
        // change, the others clear it.
        EXPECT_EQ(window->txtChange->text(), Q(c.kind == EntryWindowKind::Temporary ? "0.00" : ""));
    }
}

// With the number on file, the manual window asks whether to go on to the next OR: No ends without
// saving, Yes saves.
TEST_F(SaveCommand, TheManualWindowOffersTheNextNumberForOneOnFile)
{
    Exec("INSERT INTO BILLING..tbCashORMaster (RefNum, UserID) VALUES ('OR00012M', 'E0101')");
    save->result = 0;
    for (ui::MsgBoxResult answer : {ui::vbNo, ui::vbYes}) {
        save->calls.clear();
        auto window = Complete(EntryWindowKind::Manual);
        window->txtRefNum->setText("OR00012M");
        ui::MessageScript script;
        script.Expect("OR00012M was already used by Maria Cruz\r\nDo you want to proceed to the next OR?")
            .Answer(answer);
        window->cmdSave->click();
        EXPECT_EQ(script.Prompts().value(0).icon, ui::vbQuestion);
        EXPECT_EQ(save->calls.contains("SaveReceipt"), answer == ui::vbYes);
        // The change box is cleared whichever answer is given.
        EXPECT_EQ(window->txtChange->text(), QString());
    }
}

// For an inpatient bill with a fee line, a patient with a PO charge is asked for the over-deposit
// reference: it must exist and must not be used as an over-deposit reference already.
TEST_F(SaveCommand, TheOverDepositReferenceIsAskedForEachFeeLineOfAPatientWithAPOCharge)
{
    struct POSave : ScriptedEntrySave
    {
        bool HasPOCharge(const QString &) override { return true; }
        // Only OR000002 counts as already used as an over-deposit reference.
        bool FindReceiptByPORefNum(const QString &number) override { return number == QLatin1String("OR000002"); }
        // Any non-blank number exists, so only the blank answer is refused as missing.
        bool FindReceiptByRefNum(const QString &number) override { return !number.isEmpty(); }
    };
    auto po = std::make_shared<POSave>();
    // Replaces the fixture's scripted save with this one, so its calls are logged on po.
    EntryHooks::Instance().SetSave(po);
    Site().isAllowPORefNum = true;
    const struct
    {
        const char *answer;
        const char *message;
    } cases[] = {{"OR000001", nullptr},
                 {"", "The ORNumber does not exist!"},
                 {"OR000002", "The Over Deposit Refund PF ORNumber is already used!"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer);
        auto window = Complete(EntryWindowKind::Standard);
        window->Engine().SkipPaymentCodeClick = true;
        window->cboPaymentCode->setCurrentIndex(window->cboPaymentCode->findText("INPATIENT-BILL"));
        // An FP line is the fee line that makes the question come up.
        window->Engine().grdSlips.SetTextMatrix(1, L::TransCode, "FP");
        ui::MessageScript script;
        script.Expect("Do you wish to add Over Deposit Refund PF to the Receipt?").Answer(ui::vbYes);
        script.Expect("Enter Over Deposit Refund PF ORNumber:").Answer(Q(c.answer));
        if (c.message)
            script.Expect(Q(c.message));
        window->cmdSave->click();
        // The answer is kept in the engine even when it is refused.
        EXPECT_EQ(window->Engine().OverDepositPFORNumber, Q(c.answer));
        EXPECT_EQ(po->calls.contains("SaveReceipt"), Q(c.message) == nullptr);
        if (c.message) {
            EXPECT_EQ(script.Prompts().last().title, "Information!");
        }
        // The fixture never clears po's log, so each row clears it itself.
        po->calls.clear();
    }
}

} // namespace
