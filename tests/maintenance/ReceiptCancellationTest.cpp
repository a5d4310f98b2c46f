// The receipt-cancellation window and its posting, on receipts stored as the receipt saves store them: the
// number check's and the click's refusals in order, the exact texts of a cancellation and an adjustment, what
// they leave in the database, and a failed posting leaving nothing written.

#include "ReceiptRecords.h"

#include "fixtures/FailEachText.h"
#include "fixtures/MainHospitalTest.h"
#include "fixtures/SqlTrace.h"
#include "hospital/clsCurrentUser.h"
#include "main/MainHooks.h"
#include "main/WorkstationState.h"
#include "main/frmMainCashier.h"
#include "maintenance/MaintenanceCommands.h"
#include "maintenance/frmORDisplay.h"
#include "maintenance/modReceiptCancellation.h"
#include "platform/ui/Grid.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

namespace {

// The receipt SetUp saves and most tests type; the texts the tests expect quote it as it stands,
// for example in the cancellation row and in each stored-procedure call of the cancel test.
const QString kNumber = QStringLiteral("OR0000123");
// The refusal shown when the access-code dialog comes back without a supervisor validated, both at
// the number check of an earlier day's receipt and at the click.
const QString kNotAllowed = QStringLiteral("You are not allowed to use this option. Please contact MIS Department!");

// Logs in a cashier, saves one receipt with a pharmacy item line and a charge-slip line, and
// drives the cancellation window by calling its handlers directly, with scripted messages and
// dialogs. LogIn is made public so the lambdas of the click cases, which are not members, can
// switch the user.
class ReceiptCancellation : public MainHospitalTest
{
public:
    using MainHospitalTest::LogIn;

protected:
    // Each test starts from the same receipt, the same single log-in row and the same rights;
    // tests that need other rights call Rights again before opening the window.
    void SetUp() override
    {
        MainHospitalTest::SetUp();
        // When the cashier's log-in is refused nothing else is arranged, so no receipt or rights
        // rows exist for that test.
        if (!LogInCashier(QStringLiteral("S"), QDate(2026, 12, 13), QStringLiteral("12/13/2026 9:30:00 AM")))
            return;
        WorkstationState &ws = WorkstationState::Instance();
        // The cashier ID the expected texts carry, for example 'CASHIER1' in the header call and
        // in the audit-line call.
        ws.CollectorID = QStringLiteral("CASHIER1");
        // The one log-in row whose Remarks the audit lines change; Remarks() reads it as a single
        // value, so a second row would make that read ambiguous.
        Insert(QStringLiteral("BILLING..tbBilling_UserLogin"),
               {{"LogSequence", 1}, {"EmployeeID", "CASHIER1"}, {"Remarks", ""}, {"Module", "CASHIER"}});
        // Adjusting allowed, supervisor right withheld: an earlier day's receipt is refused at the
        // number check unless a test grants the right.
        Rights(true, false);
        // PH has location PHARM, which the stock-card reversal passes; XR has none, and its slip
        // line writes no stock card.
        Insert(QStringLiteral("BUILD_FILE..tbCoRevenueCode"), {{"RevenueID", "PH"}, {"LocationID", "PHARM"}});
        Insert(QStringLiteral("BUILD_FILE..tbCoRevenueCode"), {{"RevenueID", "XR"}, {"LocationID", ""}});
        // Two lines of account 1001: item MED1, 2 units for 60 on assessment AS-7, and slip CS-100
        // for 350. The reversals send -2 and -60 for the item and -350 for the slip, and the
        // receipt's total is 60 + 350 = 410, the amount of the debit-card deposit in the later
        // tests.
        receipts::Receipt r;
        r.Number = kNumber;
        r.Lines = {
            receipts::AssessmentLine(*this, QStringLiteral("AS-7"),
                                     {{QStringLiteral("PH"), QStringLiteral("MED1"), 2, 60, QStringLiteral("A71")}}),
            receipts::SlipLine(*this, QStringLiteral("CS-100"), QStringLiteral("X-RAY CHEST"), QStringLiteral("1001"),
                               QStringLiteral("XR"), QStringLiteral("XR01"), 350)};
        receipts::Save(*this, r);
        // The stock card the save wrote for the item.
        Insert(QStringLiteral("INVENTORY..tbInvStockCard"),
               {{"REFNUM", kNumber}, {"ITEMID", "MED1"}, {"Quantity", 2}, {"Amount", 60}});
    }

    // Deletes before inserting so CASHIER1 always has exactly one settings row; a second call
    // replaces the rights of the first rather than adding to them.
    void Rights(bool adjust, bool supervisor)
    {
        Exec(QStringLiteral("delete from BILLING..tbFinancialUserSettings"));
        Insert(
            QStringLiteral("BILLING..tbFinancialUserSettings"),
            {{"UserID", "CASHIER1"}, {"FormType", "1"}, {"AdjustReceipt", adjust}, {"SupervisorRights", supervisor}});
    }

    // A supervisor's access code accepted (or refused) in the next showing of the dialog.
    static void Supervisor(ui::ModalScript &modals, bool accepted)
    {
        // Registers a handler for the next showing of the access-code dialog. The refused case
        // still accepts the dialog but leaves ValidatedUserID as it was, so the window must judge
        // the outcome by that ID and not by the dialog's result.
        modals.On(QStringLiteral("frmTransaction_UserValidation"), [accepted](QDialog &dialog) {
            if (accepted)
                WorkstationState::Instance().ValidatedUserID = QStringLiteral("SUP01");
            dialog.accept();
        });
    }

    // The click of "&Cancel OR" (0) or "&Adjust" (1) confirmed, a supervisor accepted and the posting told (the
    // window's own words, or `said`); the texts sent meanwhile. False when the trace could not start.
    static bool Post(frmORDisplay &window, int index, QStringList &sent, const QString &said = QString())
    {
        // The trace records every text sent while it runs; when it cannot start, Post returns
        // false before clicking, and the callers assert on that.
        SqlTrace trace;
        if (!trace.Start())
            return false;
        {
            // The confirmation is answered Yes so the click goes on to the posting; the second
            // message is only expected, not answered.
            ui::MessageScript messages;
            messages
                .Expect(QStringLiteral("This will ") +
                        (index == 0 ? QStringLiteral("CANCEL") : QStringLiteral("ADJUST")) +
                        QStringLiteral(" the receipt. Do you want to proceed?"))
                .Answer(ui::vbYes);
            // A given `said` wins, for example the debit-card message of the cancel test;
            // otherwise the text follows the button index.
            messages.Expect(!said.isEmpty() ? said
                            : index == 0    ? QStringLiteral("OR has been CANCELLED.")
                                            : QStringLiteral("OR has been ADJUSTED."));
            ui::ModalScript modals;
            Supervisor(modals, true);
            // Both scripts live only for the click, so their handlers cannot catch a dialog or
            // message shown after Post returns.
            window.cmdCancel_Click(index);
        }
        // The trace is stopped before its lines are copied into `sent`, so the texts the caller
        // checks end with the click.
        SqlTrace::Stop();
        sent = trace.Lines();
        return true;
    }

    // Each call gives a fresh window in cancellation mode; the tests that reopen one after a
    // posting or a refused click rely on it keeping no state from an earlier window.
    std::unique_ptr<frmORDisplay> Open()
    {
        auto window = std::make_unique<frmORDisplay>();
        window->PrepareForCancellation();
        window->setWindowTitle(QStringLiteral("OR Cancellation"));
        return window;
    }

    // Looks the box up by object name; a wrong name gives a null pointer, which the callers
    // dereference without checking.
    static QLineEdit *Box(QWidget &window, const char *name)
    {
        return window.findChild<QLineEdit *>(QString::fromLatin1(name));
    }

    // Types the number and leaves the box; true when the number was accepted.
    static bool Enter(frmORDisplay &window, const QString &number)
    {
        // Calls the validate handler directly instead of moving focus away; the handler sets
        // `cancel` to true to refuse the number, so a refusal returns false.
        Box(window, "txtORNumber")->setText(number);
        bool cancel = false;
        window.txtORNumber_Validate(cancel);
        return !cancel;
    }

    // Rewrites the stored procedure's source in the procedures table; both values go through
    // SqlQuote, so a quote inside the source is doubled.
    void SetProcedure(const QString &name, const QString &source)
    {
        Exec(QStringLiteral("update BILLING..norvane_procedures set Source = ") + db::SqlQuote(source) +
             QStringLiteral(" where Name = ") + db::SqlQuote(name));
    }
    // Gives the procedure a body that fails, keeping its parameters; returns its source as it was.
    QString BreakProcedure(const QString &name)
    {
        // Reads the whole source first, since the caller restores it with SetProcedure once its
        // case is done.
        const QString source =
            Scalar(QStringLiteral("select Source from BILLING..norvane_procedures where Name = ") + db::SqlQuote(name))
                .toString();
        // Only the lines starting with "--" survive, and the new body's one statement converts
        // 'broken' to int, so any call of the procedure fails when the body runs.
        QStringList header;
        for (const QString &line : source.split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("--")))
                header.append(line);
        SetProcedure(name,
                     header.join(QLatin1Char('\n')) + QStringLiteral("\nSELECT norvane_convert('int', 'broken');\n"));
        return source;
    }

    // Count converts the first value to int; Cancellations counts every cancellation row, whatever
    // receipt it names.
    int Count(const QString &sql) { return Scalar(sql).toInt(); }
    int Cancellations() { return Count(QStringLiteral("select count(*) from BILLING..tbCashCancelledOR")); }
    // Reads the Remarks of the single log-in row SetUp inserted, where the audit lines accumulate.
    QString Remarks() { return Scalar(QStringLiteral("select Remarks from BILLING..tbBilling_UserLogin")).toString(); }
};

// One receipt is arranged for each refusal of the number check: a cancelled one, a posted one, one
// spent on a credit memo in the daily out, one spent on a credit memo in the stock card, and one
// cut off on an earlier day than the collection date 12/13/2026.
TEST_F(ReceiptCancellation, NumberCheckRefusesInOrder)
{
    // Status "C" is refused as already cancelled.
    Insert(QStringLiteral("BILLING..tbCashORMaster"), {{"RefNum", "OR0000200"}, {"Status", "C"}});
    Insert(QStringLiteral("BILLING..tbCashORMaster"), {{"RefNum", "PR0000201"}, {"Status", "P"}});
    // An empty Status with a cut-off date on the collection day would pass; only its credit-memo
    // row in the daily out refuses it.
    Insert(QStringLiteral("BILLING..tbCashORMaster"),
           {{"RefNum", "OR0000202"}, {"CutOffDate", QDate(2026, 12, 13)}, {"Status", ""}});
    Insert(QStringLiteral("BILLING..tbBillOPDailyOut"),
           {{"RefNum", "CM0001"}, {"RevenueID", "CM"}, {"ORNumber", "OR0000202"}});
    Insert(QStringLiteral("BILLING..tbCashORMaster"), {{"RefNum", "OR0000203"}, {"CutOffDate", QDate(2026, 12, 13)}});
    Insert(QStringLiteral("INVENTORY..tbInvStockCard"), {{"REFNUM", "OR0000203"}, {"CreditMemoNum", "CM0002"}});
    // Cut off on 12/1 while the collection date is 12/13; without the supervisor right the window
    // refuses it as already posted.
    Insert(QStringLiteral("BILLING..tbCashORMaster"), {{"RefNum", "OR0000204"}, {"CutOffDate", QDate(2026, 12, 1)}});
    const struct Case
    {
        const char *typed;
        const char *message;
        int icon;
        const char *title;
    } cases[] = {
        {"", "Receipt OR is not on file.", ui::vbInformation, nullptr},
        {" 123 ", "Receipt OR123 is not on file.", ui::vbInformation, nullptr},
        {"OR0000200", "OR0000200 is already cancelled.", ui::vbExclamation, "OR Cancellation"},
        {"PR0000201", "PR0000201 is already cancelled.", ui::vbExclamation, "OR Cancellation"}, // posted
        {"OR0000202", "OR0000202 is already processed as Credit Memo or Refunded.", ui::vbExclamation,
         "OR Cancellation"},
        {"OR0000203", "OR0000203 is already processed as Credit Memo or Refunded.", ui::vbExclamation,
         "OR Cancellation"},
        {"OR0000204", "Cannot cancel receipt because it was already posted.", ui::vbInformation, nullptr},
    };
    // One window takes every case, so a refused number must leave it ready for the next one.
    auto window = Open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        ui::MessageScript messages;
        messages.Expect(QString::fromLatin1(c.message));
        EXPECT_FALSE(Enter(*window, QString::fromLatin1(c.typed)));
        // Exactly one prompt per refusal; the title is checked only for the cases that give one.
        ASSERT_EQ(messages.Prompts().size(), 1);
        EXPECT_EQ(messages.Prompts()[0].icon, c.icon);
        if (c.title) {
            EXPECT_EQ(messages.Prompts()[0].title, QString::fromLatin1(c.title));
        }
    }
    // None of the refused numbers filled the header.
    EXPECT_EQ(Box(*window, "txtReceivedFrom")->text(), QString());
}

// An earlier day's receipt with the supervisor right granted: refusing the question, then a dialog
// that validates no one, each refuse the number; only a validated supervisor lets it load.
TEST_F(ReceiptCancellation, AnEarlierDaysReceiptNeedsTheSupervisorRightAndAValidatedSupervisor)
{
    // Sets every master row, which here is only SetUp's receipt, to 12/01/2026, before the
    // collection date.
    Exec(QStringLiteral("update BILLING..tbCashORMaster set CutOffDate = '12/01/2026'"));
    Rights(true, true);
    auto window = Open();
    const QString question = QStringLiteral("Receipt already posted. Do you want to proceed with supervisor rights?");
    {
        ui::MessageScript messages;
        messages.Expect(question).Answer(ui::vbNo);
        EXPECT_FALSE(Enter(*window, kNumber));
        // The question defaults to its second button, so pressing Enter answers No.
        EXPECT_EQ(messages.Prompts()[0].defaultButton, ui::vbDefaultButton2);
    }
    {
        ui::MessageScript messages;
        messages.Expect(question).Answer(ui::vbYes);
        messages.Expect(kNotAllowed);
        ui::ModalScript modals;
        // A validated ID left from an earlier showing must not pass: the dialog below validates no
        // one, and the number is still refused.
        WorkstationState::Instance().ValidatedUserID = QStringLiteral("STALE"); // an earlier showing's
        Supervisor(modals, false);
        EXPECT_FALSE(Enter(*window, kNumber));
        EXPECT_EQ(messages.Prompts()[1].title, QStringLiteral("Important!"));
    }
    ui::MessageScript messages;
    messages.Expect(question).Answer(ui::vbYes);
    ui::ModalScript modals;
    Supervisor(modals, true);
    EXPECT_TRUE(Enter(*window, kNumber));
}

// Before a load the grid has 13 columns with column 6 hidden by zero width; loading widens it to
// at least 26, with one row per receipt line after the header row.
TEST_F(ReceiptCancellation, ALoadedReceiptShowsItsHeaderAndLinesByPosition)
{
    auto window = Open();
    auto *grid = window->findChild<ui::Grid *>(QStringLiteral("grdDetails"));
    EXPECT_EQ(grid->Cols(), 13);
    EXPECT_EQ(grid->ColWidth(6), 0);
    QLineEdit *number = Box(*window, "txtORNumber");
    // The window is shown and made active so the key clicks reach the focused box.
    window->show();
    QApplication::setActiveWindow(window.get());
    number->setFocus();
    number->clear();
    // Typed in lower case, the number ends up upper case in the box, as the next check requires.
    QTest::keyClicks(number, QStringLiteral("or0000123"));
    EXPECT_EQ(number->text(), kNumber);
    EXPECT_TRUE(Enter(*window, number->text()));
    EXPECT_EQ(Box(*window, "txtReceivedFrom")->text(), QStringLiteral("DELA CRUZ, JUAN"));
    EXPECT_EQ(Box(*window, "txtCutOffDate")->text(), QStringLiteral("12/13/2026"));
    // Header row plus the two lines: row 1 holds the item MED1 in column 13, row 2 the slip CS-100
    // in column 18.
    ASSERT_EQ(grid->Rows(), 3);
    EXPECT_GE(grid->Cols(), 26);
    EXPECT_EQ(grid->TextMatrix(1, 13), QStringLiteral("MED1"));
    EXPECT_EQ(grid->TextMatrix(2, 18), QStringLiteral("CS-100"));
}

// Each click check refuses with its own message, in order, leaving no cancellation row and the
// button enabled. Every case loads the receipt first and arranges its refusal afterwards, so it is
// the click that refuses and not the number check.
TEST_F(ReceiptCancellation, ClickChecksRefuseInOrderAndWriteNothing)
{
    using Answers = QList<std::pair<QString, ui::MsgBoxResult>>;
    // The confirmation comes after the reason, credit, lump-sum, exam and user checks; a No ends
    // the click.
    const QString confirm = QStringLiteral("This will CANCEL the receipt. Do you want to proceed?");
    const struct Case
    {
        const char *name;
        std::function<void(ReceiptCancellation &)> arrange;
        const char *reason;
        Answers messages; // in order; the last one refuses
        int supervisors;  // access-code dialogs shown, each refusing
    } cases[] = {
        {"blank reason",
         [](ReceiptCancellation &) {},
         "   ",
         {{QStringLiteral("Please provide Reason for OR cancellation."), ui::vbOK}},
         0},
        {"credited",
         [](ReceiptCancellation &t) {
             // A credit advise for the receipt with record status "R" refuses the click.
             t.Insert(QStringLiteral("BILLING..tbCashCreditAdvise"),
                      {{"ORNumber", kNumber}, {"AdviseNo", "CA1"}, {"RecordStatus", "R"}});
         },
         "wrong payor",
         {{QStringLiteral("Sorry you are not allowed to cancel the receipt. ORNumber had already been Credit Memo."),
           ui::vbOK}},
         0},
        {"unbalanced lump sum",
         [](ReceiptCancellation &t) {
             // 500 taken in a lump sum for account 1001 while only 300 is allocated to it in the
             // daily out: the amounts do not match, so the click refuses.
             t.Insert(QStringLiteral("BILLING..tbCashLumpSum"),
                      {{"Refnum", kNumber}, {"AccountNum", "1001"}, {"Amount", 500}});
             t.Insert(QStringLiteral("BILLING..tbBillOPDailyOut"),
                      {{"RefNum", kNumber}, {"IDNum", "1001"}, {"RevenueID", "CP"}, {"Amount", 300}});
         },
         "wrong payor",
         {{QStringLiteral("Sorry you are not allowed to adjust/cancel allocated OR Number. Please refer to Credit "
                          "and Collection Dept. for further instructions!"),
           ui::vbOK}},
         0},
        {"verified exam",
         [](ReceiptCancellation &t) {
             // A verified request (status "Y") for the slip line's account, revenue and item.
             t.Insert(QStringLiteral("BILLING..tbOPDExamRequest"), {{"IDNum", "1001"},
                                                                    {"RefNum", kNumber},
                                                                    {"RevenueID", "XR"},
                                                                    {"ItemID", "XR01"},
                                                                    {"RequestStatus", "Y"}});
         },
         "wrong payor",
         {{QStringLiteral("Exam Request is already verified!"), ui::vbOK}},
         0},
        {"stand-by user without S",
         [](ReceiptCancellation &t) { t.LogIn(QStringLiteral("CASHIER2")); },
         "wrong payor",
         {{QStringLiteral("Sorry you are not authorized to adjust/cancel Official Receipts!"), ui::vbOK}},
         0},
        {"not confirmed", [](ReceiptCancellation &) {}, "wrong payor", {{confirm, ui::vbNo}}, 0},
        {"supervisor refused",
         [](ReceiptCancellation &) {},
         "wrong payor",
         {{confirm, ui::vbYes}, {kNotAllowed, ui::vbOK}},
         1},
    };
    // The stand-by case logs in CASHIER2, so the cashier is kept here and restored with its
    // connection after each case.
    WorkstationState &ws = WorkstationState::Instance();
    const auto cashier = ws.CurrentUser;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto window = Open();
        ASSERT_TRUE(Enter(*window, kNumber));
        // Arranged after the load, so the number check has already accepted the receipt.
        c.arrange(*this);
        // "   " counts as no reason: the blank check ignores spaces.
        Box(*window, "txtReasonForORCancellation")->setText(QString::fromLatin1(c.reason));
        ui::MessageScript messages;
        for (const auto &[message, answer] : c.messages)
            messages.Expect(message).Answer(answer);
        ui::ModalScript modals;
        for (int i = 0; i < c.supervisors; ++i)
            Supervisor(modals, false);
        window->cmdCancel_Click(0);
        // Every case, whichever check refused it, writes no cancellation and keeps the button
        // usable.
        EXPECT_EQ(Cancellations(), 0);
        EXPECT_TRUE(window->findChild<QPushButton *>(QStringLiteral("cmdCancel(0)"))->isEnabled());
        // Rows a case arranged are deleted so they cannot refuse the next case in its place.
        Exec(QStringLiteral("delete from BILLING..tbCashCreditAdvise"));
        Exec(QStringLiteral("delete from BILLING..tbCashLumpSum"));
        Exec(QStringLiteral("delete from BILLING..tbOPDExamRequest"));
        ws.CurrentUser = cashier;
        ws.DBConnection = cashier->SQLConnection();
    }
}

// With the site's cashier-supervisor setting on, a user without "S" can still cancel a temporary
// receipt: the access-code dialog is shown twice, each time accepted, and the receipt ends
// cancelled.
TEST_F(ReceiptCancellation, SupervisorSwitchAsksTwiceAndATemporaryReceiptNeedsNoS)
{
    WorkstationState::Instance().SiteSettings.isAllowCashierSuperVisorRights = true;
    receipts::Receipt tr;
    tr.Number = QStringLiteral("PR0000009");
    // A receipt with no lines, numbered with the temporary PR prefix.
    receipts::Save(*this, tr);
    LogIn(QStringLiteral("CASHIER2")); // no "S"
    auto window = Open();
    ASSERT_TRUE(Enter(*window, QStringLiteral("PR0000009")));
    Box(*window, "txtReasonForORCancellation")->setText(QStringLiteral("duplicate"));
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("This will CANCEL the receipt. Do you want to proceed?")).Answer(ui::vbYes);
    messages.Expect(QStringLiteral("OR has been CANCELLED."));
    ui::ModalScript modals;
    Supervisor(modals, true);
    Supervisor(modals, true);
    window->cmdCancel_Click(0);
    // Both scripted dialogs were shown.
    EXPECT_EQ(modals.Shown().size(), 2);
    EXPECT_EQ(Scalar(QStringLiteral("select Status from BILLING..tbCashORMaster where RefNum = 'PR0000009'")),
              QVariant(QStringLiteral("C")));
}

// A cancellation sends its writes in a fixed order, and afterwards the receipt is refused as
// cancelled, the slip and the assessment are payable again, the item is back in stock and the card
// deposit is refunded.
TEST_F(ReceiptCancellation, CancelSendsItsTextsAndLeavesTheReceiptRefusedAndItsChargesPayable)
{
    WorkstationState::Instance().SiteSettings.IsAllowDebitCard = true;
    // The receipt's 410 was spent from debit card DC-5, written as a -410 deposit.
    Insert(QStringLiteral("BILLING..tbCashDebitDeposit"),
           {{"RevenueID", "PY"}, {"CardNum", "DC-5"}, {"RefNum", kNumber}, {"Amount", -410}, {"UserID", "CASHIER1"}});
    auto window = Open();
    ASSERT_TRUE(Enter(*window, kNumber));
    Box(*window, "txtReasonForORCancellation")->setText(QStringLiteral("payor's name wrong"));
    QStringList sent;
    // Paid from the debit card: its money goes back to the card, none out of the drawer.
    ASSERT_TRUE(Post(*window, 0, sent,
                     QStringLiteral("OR has been CANCELLED. Hand over 0.00; 410.00 went back to debit card DC-5.")));
    // Selects and the two lookups are dropped so only the writes, in their order, are compared.
    QStringList writes;
    for (const QString &line : sent)
        if (!line.startsWith(QLatin1String("select"), Qt::CaseInsensitive) &&
            !line.contains(QLatin1String("GetStockCardRevenueID")) && !line.contains(QLatin1String("CheckIfWith")))
            writes.append(line);
    // Order: the cancellation row (the reason's quote doubled), the assessment release, the
    // header, the stock card (-2 units, -60), a +410 deposit back to DC-5 that cancels the -410,
    // one reversal per line with 'True' last, then the audit line.
    EXPECT_EQ(writes,
              (QStringList{
                  "insert into BILLING..tbCashCancelledOR (Refnum,EmployeeID,CancelDate,Reason) Values "
                  "('OR0000123','CASHIER1',GETDATE(),'payor''s name wrong')",
                  "billing..spCash_CancelAssessReceipt 'OR0000123'",
                  "billing..spCash_CancelORHeader 'OR0000123', 'CASHIER1'",
                  "BILLING..spCash_SaveToStockCard 'PH','','CASH','MED1','12/13/2026 09:30AM','PH','OR0000123','-2',"
                  "'0','-60','CASHIER1','','','D','','PHARM','','OPD','','AS-7','O','0','1','','0','0','0.00'",
                  "Insert into Billing..tbCashDebitDeposit ( TransDate,RevenueID,CardNum,RefNum,Amount,UserID ) "
                  "values(getdate(), 'PH','DC-5','OR0000123','410','CASHIER1')",
                  "billing..spCash_CancelORDetail_Slip 'PH','OR0000123','1001','','-60','','','C','','','',"
                  "'12/13/2026','','MED1','','AS-7','','0',0,'','','','True'",
                  "billing..spCash_CancelORDetail_Slip 'XR','OR0000123','1001','','-350','','','C','','','',"
                  "'12/13/2026','X-RAY CHEST','XR01','','CS-100','','0',0,'','','','True'",
                  "Billing..sp_Billing_UpdateLogRemarks 'CASHIER1', 'CANCELLED RECEIPT NUMBER OR0000123','CASHIER'",
              }));
    // A completed posting closes the window as accepted.
    EXPECT_EQ(window->result(), QDialog::Accepted);

    // Refused from now on; the slip and the assessment are payable again; the item is back in stock.
    auto again = Open();
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("OR0000123 is already cancelled."));
    EXPECT_FALSE(Enter(*again, kNumber));
    // Sums are checked after the posting: 2 - 2 = 0 units on the stock card and -410 + 410 = 0 on
    // the deposits.
    EXPECT_TRUE(Scalar(QStringLiteral("select PaidORNumber from BILLING..tbBillChargeSlipHeader")).isNull());
    EXPECT_EQ(
        Query(QStringLiteral("billing..spCash_AssessStatus 'AS-7'")).Value(QStringLiteral("Available")).toDouble(),
        60.0);
    EXPECT_EQ(Scalar(QStringLiteral("select sum(Quantity) from INVENTORY..tbInvStockCard where REFNUM = 'OR0000123'"))
                  .toDouble(),
              0.0);
    EXPECT_EQ(Scalar(QStringLiteral("select sum(Amount) from BILLING..tbCashDebitDeposit")).toDouble(), 0.0);
    EXPECT_EQ(Scalar(QStringLiteral("select Reason from BILLING..tbCashCancelledOR")),
              QVariant(QStringLiteral("payor's name wrong")));
}

// An adjustment sends its own header call and releases the number with spCash_AdjustORNumber after
// the last line's reversal.
TEST_F(ReceiptCancellation, AdjustReleasesTheNumberInTheSameTransaction)
{
    auto window = Open();
    ASSERT_TRUE(Enter(*window, kNumber));
    Box(*window, "txtReasonForORCancellation")->setText(QStringLiteral("amount"));
    QStringList lines;
    ASSERT_TRUE(Post(*window, 1, lines));
    EXPECT_TRUE(lines.contains(QStringLiteral("billing..spCash_AdjustORHeader 'OR0000123', 'CASHIER1'")));
    // No deposit row is written without a card payment; the slip reversal ends with 'False' where
    // a cancellation sends 'True'.
    EXPECT_FALSE(lines.filter(QStringLiteral("tbCashDebitDeposit (")).size()); // no card, no reversal row
    EXPECT_TRUE(lines.filter(QStringLiteral("spCash_CancelORDetail_Slip")).first().endsWith(QLatin1String("'False'")));
    // Released before the audit line, after the last line's reversal.
    const int release = lines.indexOf(QStringLiteral("billing..spCash_AdjustORNumber 'OR0000123'"));
    EXPECT_GT(release, lines.indexOf(lines.filter(QStringLiteral("spCash_CancelORDetail_Slip 'XR'")).value(0)));
    // After the release the number loads nothing, and a cancelled master row under OR0000123-A1
    // exists.
    EXPECT_TRUE(Query(QStringLiteral("billing..sp_Cash_LoadORNumber 'OR0000123'")).EOF_());
    EXPECT_EQ(Scalar(QStringLiteral("select Status from BILLING..tbCashORMaster where RefNum = 'OR0000123-A1'")),
              QVariant(QStringLiteral("C")));
    EXPECT_TRUE(Remarks().endsWith(QLatin1String("ADJUSTED RECEIPT NUMBER OR0000123")));
}

// The adjust right is read when the window opens: without it the Adjust button is hidden, and a
// click on it anyway asks nothing and writes nothing.
TEST_F(ReceiptCancellation, TheAdjustRightReadAtLoadHoldsAtTheClick)
{
    Rights(false, false);
    auto window = Open();
    EXPECT_FALSE(window->findChild<QPushButton *>(QStringLiteral("cmdCancel(1)"))->isVisibleTo(window.get()));
    ASSERT_TRUE(Enter(*window, kNumber));
    Box(*window, "txtReasonForORCancellation")->setText(QStringLiteral("amount"));
    // A script with nothing expected: the click must show no message at all.
    ui::MessageScript messages; // nothing asked
    window->cmdCancel_Click(1);
    EXPECT_EQ(Cancellations(), 0);
}

// Each write of a posting is made to fail in turn; every case then shows a critical error, keeps
// the window open with its button enabled, leaves every table as SetUp and the deposit left it,
// and closes the transaction.
TEST_F(ReceiptCancellation, EachFailingStatementLeavesNothingWrittenAndTheWindowOpen)
{
    WaiveBooksRule(books::Rule::DebitCard, "the card payment is written without the deposit it spent");
    WorkstationState::Instance().SiteSettings.IsAllowDebitCard = true;
    // The deposit gives the cancellation its card-refund write, so that write sits among the
    // statements that can fail.
    Insert(QStringLiteral("BILLING..tbCashDebitDeposit"),
           {{"RevenueID", "PY"}, {"CardNum", "DC-5"}, {"RefNum", kNumber}, {"Amount", -410}, {"UserID", "CASHIER1"}});
    const struct Case
    {
        const char *name;
        // The number release is sent only by an adjustment, so that case clicks Adjust.
        const char *breakIt; // the procedure made to fail; none: the reason is too long for its column
        bool adjust;
    } cases[] = {
        {"cancellation row", "", false},
        {"assessment release", "spCash_CancelAssessReceipt", false},
        {"header", "spCash_CancelORHeader", false},
        {"stock card", "spCash_SaveToStockCard", false},
        {"line reversal", "spCash_CancelORDetail_Slip", false},
        {"number release", "spCash_AdjustORNumber", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString breakIt = QString::fromLatin1(c.breakIt);
        // The procedure is broken before the window opens and restored at the end of its case, so
        // later cases see the working body.
        const QString source = breakIt.isEmpty() ? QString() : BreakProcedure(breakIt);
        auto window = Open();
        ASSERT_TRUE(Enter(*window, kNumber));
        // 501 characters, more than the reason's column holds, fail the first write, the
        // cancellation row.
        Box(*window, "txtReasonForORCancellation")
            ->setText(breakIt.isEmpty() ? QString(501, QLatin1Char('x')) : QStringLiteral("amount"));
        ui::MessageScript messages;
        // Answers without expected texts: Yes to the confirmation, OK to the error, whose wording
        // depends on the failing statement.
        messages.Answer(ui::vbYes);
        messages.Answer(ui::vbOK); // the error's description
        ui::ModalScript modals;
        Supervisor(modals, true);
        window->cmdCancel_Click(c.adjust ? 1 : 0);
        EXPECT_EQ(messages.Prompts().size(), 2);
        EXPECT_EQ(messages.Prompts().last().icon, ui::vbCritical);
        EXPECT_TRUE(window->findChild<QPushButton *>(QString::fromLatin1(c.adjust ? "cmdCancel(1)" : "cmdCancel(0)"))
                        ->isEnabled());
        EXPECT_NE(window->result(), QDialog::Accepted);
        // The header is still open, no reversal was kept, SetUp's one stock-card row and the one
        // deposit remain, and the assessment and the slip still point at the receipt.
        EXPECT_EQ(Scalar(QStringLiteral("select isnull(Status, '') from BILLING..tbCashORMaster where RefNum = "
                                        "'OR0000123'")),
                  QVariant(QString()));
        EXPECT_EQ(Count(QStringLiteral("select count(*) from BILLING..tbCashTrans where IsReversal = 1")), 0);
        EXPECT_EQ(Count(QStringLiteral("select count(*) from INVENTORY..tbInvStockCard")), 1);
        EXPECT_EQ(Count(QStringLiteral("select count(*) from BILLING..tbCashDebitDeposit")), 1);
        EXPECT_EQ(Scalar(QStringLiteral("select ORNumber from BILLING..tbCashAssessment")), QVariant(kNumber));
        EXPECT_EQ(Scalar(QStringLiteral("select PaidORNumber from BILLING..tbBillChargeSlipHeader")),
                  QVariant(kNumber));
        // No transaction is left open on the shared connection after the failure.
        EXPECT_FALSE(SharedConnection().InTransaction());
        if (!breakIt.isEmpty())
            SetProcedure(breakIt, source);
    }
}

} // namespace

namespace {

// A receipt credited, refunded or given a credit advise while it stood loaded is not cancelled: the posting's
// locked read refuses it with the check's own message, writes nothing and keeps the window.
TEST_F(ReceiptCancellation, AReceiptCreditedSinceItWasLoadedIsNotCancelled)
{
    // Each credit is written while the access-code dialog is up, after the click's checks have
    // passed, and the posting must still refuse it with the message its check gives.
    const struct
    {
        const char *name;
        const char *credit;
        const char *message;
        int icon;
    } cases[] = {
        {"credit memo",
         "insert into BILLING..tbBillOPDailyOut (RefNum, RevenueID, ItemID, ORNumber) values ('CM9', "
         "'CM', 'MED1', 'OR0000123')",
         "OR0000123 is already processed as Credit Memo or Refunded.", ui::vbExclamation},
        {"credit advise",
         "insert into BILLING..tbCashCreditAdvise (AdviseNo, ORNumber, RecordStatus) values ('PH9', "
         "'OR0000123', 'R')",
         "Sorry you are not allowed to cancel the receipt. ORNumber had already been Credit Memo.", ui::vbCritical},
    };
    // Each case opens a fresh window and deletes its credit afterwards, so the next case starts
    // with the receipt uncredited.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto window = Open();
        ASSERT_TRUE(Enter(*window, kNumber));
        Box(*window, "txtReasonForORCancellation")->setText(QStringLiteral("wrong payor"));
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("This will CANCEL the receipt. Do you want to proceed?")).Answer(ui::vbYes);
        messages.Expect(QLatin1String(c.message));
        ui::ModalScript modals;
        // Another cashier credits the receipt after the click's checks, as the posting starts.
        modals.On(QStringLiteral("frmTransaction_UserValidation"), [&](QDialog &dialog) {
            Exec(QLatin1String(c.credit));
            WorkstationState::Instance().ValidatedUserID = QStringLiteral("SUP01");
            dialog.accept();
        });
        window->cmdCancel_Click(0);
        // The second prompt, the refusal, carries the check's own icon: exclamation for the credit
        // memo, critical for the advise.
        EXPECT_EQ(messages.Prompts().value(1).icon, c.icon);
        EXPECT_EQ(Cancellations(), 0);
        EXPECT_EQ(Scalar(QStringLiteral("select isnull(Status, '') from BILLING..tbCashORMaster where RefNum = "
                                        "'OR0000123'")),
                  QVariant(QString()));
        EXPECT_TRUE(window->findChild<QPushButton *>(QStringLiteral("cmdCancel(0)"))->isEnabled());
        Exec(QStringLiteral("delete from BILLING..tbBillOPDailyOut where RefNum = 'CM9'"));
        Exec(QStringLiteral("delete from BILLING..tbCashCreditAdvise"));
    }
}

// A second process cancels the same bare receipt while this one posts directly; one side must
// write and the other be refused as already cancelled, leaving exactly one cancellation row.
TEST_F(ReceiptCancellation, TwoWorkstationsCancellingOneReceiptGiveOneCancellationAndOneRefusal)
{
    receipts::Receipt bare;
    bare.Number = QStringLiteral("OR0000300");
    receipts::Save(*this, bare);
    QProcess peer;
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The peer gets the hospital folder, the "cancel" command and the number, and writes its
    // outcome on standard output.
    peer.start(QStringLiteral(CANCEL_PEER), {Folder(), QStringLiteral("cancel"), bare.Number});
    ASSERT_TRUE(peer.waitForStarted(10000));
    // One row, as a grid holding only its header row: the bare receipt has no lines to reverse.
    ui::GridModel lines;
    lines.SetRows(1);
    ::ReceiptCancellation posting;
    posting.Number = bare.Number;
    posting.Reason = QStringLiteral("here");
    posting.Lines = &lines;
    QString here = QStringLiteral("done");
    try {
        PostReceiptCancellation(posting);
    } catch (const ReceiptNoLongerOpen &refused) {
        here = QStringLiteral("refused ") + refused.Message;
    }
    ASSERT_TRUE(peer.waitForFinished(60000));
    // The peer's output, trimmed, is "done" or "refused" followed by its message.
    const QString there = QString::fromLocal8Bit(peer.readAllStandardOutput()).trimmed();
    const QString refusal = QStringLiteral("refused OR0000300 is already cancelled.");
    // Either order passes; the message shows both outcomes when it fails.
    EXPECT_TRUE((here == QLatin1String("done") && there == refusal) ||
                (there == QLatin1String("done") && here == refusal))
        << qPrintable(here) << " / " << qPrintable(there);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from BILLING..tbCashCancelledOR where Refnum = 'OR0000300'")), 1);
}

} // namespace

namespace {

// The menu command and the toolbar button open the same window, prepared with "OR" in an editable
// number box. Only the toolbar unloads the entry window before it and shows it again after, and
// each opening adds its audit parts to the remarks.
TEST_F(ReceiptCancellation, MenuAndToolBarOpenTheWindowPreparedForANumber)
{
    MainHooks::Reset();
    MainHooks &hooks = MainHooks::Instance();
    RegisterMaintenanceWindows(hooks);
    QStringList entry;
    // Reports the entry window as visible, so the toolbar path has one to unload and show again.
    hooks.EntryWindowVisible = [](const QString &) { return true; };
    hooks.UnloadEntryWindows = [&](const QStringList &windows) {
        for (const QString &window : windows)
            entry.append(QStringLiteral("unload ") + window);
        return true;
    };
    hooks.ShowEntryWindow = [&](const QString &window, frmMainCashier &) {
        entry.append(QStringLiteral("show ") + window);
    };
    frmMainCashier main;
    ui::ModalScript modals;
    // Two handlers, one for each opening; each records it and closes the window.
    for (int i = 0; i < 2; ++i)
        modals.On<frmORDisplay>([&](frmORDisplay &window) {
            EXPECT_EQ(window.windowTitle(), QStringLiteral("OR Cancellation"));
            EXPECT_EQ(window.findChild<QGroupBox *>(QStringLiteral("Frame1"))->title(), QStringLiteral("Header"));
            EXPECT_EQ(Box(window, "txtORNumber")->text(), QStringLiteral("OR"));
            EXPECT_FALSE(Box(window, "txtORNumber")->isReadOnly());
            entry.append(QStringLiteral("cancellation"));
            window.cmdClose_Click();
        });
    EXPECT_TRUE(hooks.RunCommand(QStringLiteral("mnuCancel"), main));
    main.tlbCashier_ButtonMenuClick(QStringLiteral("CancelOR"));
    // The menu opening touches no entry window; the toolbar's unloads frmDataEntry before the
    // window and shows it after.
    EXPECT_EQ(entry, (QStringList{"cancellation", "unload frmDataEntry", "cancellation", "show frmDataEntry"}));
    // Three audit parts, each ended by ";": one from the menu opening and two from the toolbar's.
    EXPECT_EQ(Remarks(), QStringLiteral("Open OR# Cancellation;User Click Cancel/Adjust OR#;Open OR# Cancellation;"));
    EXPECT_EQ(Cancellations(), 0);
    // Reset again so the next test sees no hooks registered here.
    MainHooks::Reset();
}

} // namespace

namespace {

// The commands' opening audit lines and the cancellation window's rights read, each failed in turn: the failure is
// shown and the program goes on; a failed opening audit line opens no window and writes nothing.
TEST_F(ReceiptCancellation, CommandsShowEachFailingTextAndGoOn)
{
    // Each command runs once for every text it sends, that text failing in turn, and once with
    // nothing failing.
    MainHooks::Reset();
    MainHooks &hooks = MainHooks::Instance();
    RegisterMaintenanceWindows(hooks);
    frmMainCashier main;
    for (const char *command : {"mnuCancel", "mnuReprint", "mnuAdjust"}) {
        SCOPED_TRACE(command);
        QStringList opened;
        const auto runs = FailEachTextInTurn(
            [&] {
                // Cleared at the start of every run, so after the loop `opened` holds the windows
                // of the last run only.
                opened.clear();
                ui::ModalScript modals;
                // Each window that opens is recorded by object name and rejected at once.
                for (const char *window : {"frmORDisplay", "frmReceiptEntry", "frmReceiptUpdate"})
                    modals.On(QLatin1String(window), [&](QDialog &dialog) {
                        opened << dialog.objectName();
                        dialog.reject();
                    });
                hooks.RunCommand(QLatin1String(command), main);
            },
            [this] { return QStringList{Remarks()}; },
            [this] { Exec(QStringLiteral("update BILLING..tbBilling_UserLogin set Remarks = ''")); });
        // The cancellation writes its second audit line after its window: only the opening one counts here.
        ExpectEachFailureShown(runs, 2, false);
        for (const FailedTextRun &run : runs) {
            // The runs that failed the first or the second text wrote nothing.
            if (run.Failed <= 2) {
                EXPECT_FALSE(run.Written) << "text " << run.Failed;
            }
        }
        EXPECT_EQ(opened.size(), 1) << "the last run, which failed nothing, opens the window";
    }
    MainHooks::Reset();
}

} // namespace
