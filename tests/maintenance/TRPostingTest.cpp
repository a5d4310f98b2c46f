/*
 * Tests the posting of a temporary receipt (TR) as an OR. It covers the commands built from a grid
 * line, the next free OR number, the window's check of the typed TR, and a full posting with its
 * commands, rows and print. It also covers refusals when the TR or OR number changed meanwhile, a
 * rollback for each failed statement, two workstations racing for one TR, and the menu command's
 * handling of the entry windows. The helpers open the window active, type a number and leave the
 * box, find the post button and read the OR counter; Written snapshots show whether anything was
 * written.
 */
#include "maintenance/TRPostingTest.h"

#include "common/Find.h"
#include "fixtures/SqlTrace.h"
#include "hospital/clsCurrentUser.h"
#include "main/MainHooks.h"
#include "main/frmMainCashier.h"
#include "maintenance/MaintenanceCommands.h"
#include "maintenance/frmTRPosting.h"
#include "maintenance/modReceiptDetails.h"
#include "maintenance/modTRPosting.h"
#include "platform/db/TestSeam.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"
#include "platform/ui/support/ShownFailure.h"
#include "printing/clsReceiptPrinting.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// The question the post button asks first: No stops there and Yes posts.
const QString Confirmation = QStringLiteral("This will CANCEL the receipt. Do you want to proceed?");

class TRPosting : public TRPostingTest
{
protected:
    // Shown and made active so that focus moves inside it trigger the box's check.
    std::unique_ptr<frmTRPosting> Open()
    {
        auto window = std::make_unique<frmTRPosting>();
        window->show();
        QApplication::setActiveWindow(window.get());
        return window;
    }

    // Types the number and leaves the box, as the cashier does; true when the box let the focus go.
    static bool Check(frmTRPosting &window, const QString &typed)
    {
        auto *box = Find<QLineEdit>(window, "txtPRNumber");
        box->setFocus();
        // Cleared first so an earlier number does not join the typed one; moving to the OR box is
        // what runs the check.
        box->clear();
        QTest::keyClicks(box, typed);
        Find<QLineEdit>(window, "txtORNumber")->setFocus();
        return QApplication::focusWidget() != box;
    }

    // The post button is the one named cmdCancel(0).
    static QPushButton *Post(frmTRPosting &window) { return Find<QPushButton>(window, "cmdCancel(0)"); }

    // The next OR number the workstation will use: 123 before a posting in these tests and 124
    // after one.
    static double Counter() { return WorkstationState::Instance().ReceiptSeries.NextORNumber; }

    // The TR's lines as the window loads them.
    static void LoadLines(ui::GridModel &grid)
    {
        LoadReceiptLines(SharedConnection(), QStringLiteral("PR0000050"), QStringLiteral("I"), grid);
    }
};

TEST(TRPostingCommands, LineCommandsTakeTheGridColumnsByPosition)
{
    // The server date is sent when a line's date cell is not a date.
    WorkstationState::Instance().ServerDate = QStringLiteral("12/13/2026 8:30:00 AM");
    struct
    {
        const char *amount;
        const char *date;
        const char *negated;
        const char *sentDate;
        const char *note;
    } cases[] = {
        {"1,500.00", "12/13/2026", "-1500", "12/13/2026", "grouping read, the negation in plain decimals"},
        {"0", "12/13/2026 14:05", "0", "12/13/2026 2:05:00 PM", "a time shows in the general date form"},
        {"12.5", "n/a", "-12.5", "12/13/2026 8:30:00 AM", "not a date: the server date"},
    };
    for (const auto &c : cases) {
        ui::GridModel grid;
        // Row 1 holds one line; columns 1 to 18 take the cells in order, and the builders read
        // them by position.
        grid.SetCols(19);
        const char *cells[] = {"PR0000050", "PH",  "SC",   c.amount, "1002", "H0001",       "4105", "C",  "D001",
                               "301",       "PHA", c.date, "MED1",   "2",    "O'NEIL TABS", "",     "G1", "AS-5"};
        for (int col = 1; col <= 18; ++col)
            grid.SetTextMatrix(1, col, QString::fromUtf8(cells[col - 1]));
        // Sent from the cells are column 3, columns 7 to 11, the date of column 12, the
        // description of column 15 with its quote doubled, then columns 13, 17 and 18; columns 1,
        // 14 and 16 are not sent.
        const QString tail = QStringLiteral("'SC', '4105', 'C', 'D001', '301', 'PHA', '") + QLatin1String(c.sentDate) +
                             QStringLiteral("', 'O''NEIL TABS','MED1','G1','AS-5'");
        // The reversal negates the amount in plain decimals, so 1,500.00 is sent as -1500 and 12.5
        // as -12.5; the posting sends the cell as it stands.
        EXPECT_EQ(trposting::BuildCancelTRLineCommand(grid, 1, QStringLiteral("PR0000050")),
                  QStringLiteral("billing..spCash_CancelORDetail_Slip 'PH', 'PR0000050', '1002', 'H0001', '") +
                      QLatin1String(c.negated) + QStringLiteral("', ") + tail)
            << c.note;
        EXPECT_EQ(trposting::BuildPostTRLineCommand(grid, 1, QStringLiteral("OR0000123A")),
                  QStringLiteral("billing..spCash_PostTR_Slip 'PH', 'OR0000123A', '1002', 'H0001', '") +
                      QLatin1String(c.amount) + QStringLiteral("', ") + tail)
            << c.note;
    }
    // A plain TEST without the fixture, so the workstation is reset by hand.
    WorkstationState::Reset();
}

TEST_F(TRPosting, ProposesTheFirstFreeNumberOfTheMainSeriesWithoutAMessage)
{
    receipts::Receipt used;
    used.Number = QStringLiteral("OR0000123A");
    // OR0000123A is on file, so the first free number is OR0000124A and the counter moves to 124.
    receipts::Save(*this, used);
    WorkstationState::Instance().SiteSettings.isSepORVAT = true; // the switches play no part here
    // No message is expected: the proposal must show none.
    ui::MessageScript noMessage;
    EXPECT_EQ(trposting::NextFreeORNumber(), QStringLiteral("OR0000124A"));
    EXPECT_EQ(Counter(), 124);
}

TEST_F(TRPosting, CheckRefusesATRItCannotPostAndKeepsTheFocus)
{
    struct
    {
        const char *typed;
        const char *message;
        const char *title;
        int icon;
    } cases[] = {
        {"", "Receipt PR is not on file.", "Norvane", ui::vbInformation},
        {" 123 ", "Receipt PR123 is not on file.", "Norvane", ui::vbInformation},
        {"PR0000060", "PR0000060 is already cancelled.", "TR Posting", ui::vbExclamation},
        {"pr0000070", "PR0000070 is already posted.", "TR Posting", ui::vbExclamation},
    };
    // Spaces are trimmed, the PR prefix is added and lower case raised: empty becomes PR, " 123 "
    // becomes PR123 and pr0000070 becomes PR0000070. A number not on file gets another title and
    // icon than a cancelled or posted one.
    for (const auto &c : cases) {
        auto window = Open();
        ui::MessageScript script;
        script.Expect(QString::fromLatin1(c.message));
        EXPECT_FALSE(Check(*window, QString::fromLatin1(c.typed))) << c.typed;
        ASSERT_EQ(script.Prompts().size(), 1);
        EXPECT_EQ(script.Prompts()[0].title, QLatin1String(c.title));
        EXPECT_EQ(script.Prompts()[0].icon, c.icon);
        // A refused TR leaves posting disabled and the counter unused.
        EXPECT_FALSE(Post(*window)->isEnabled());
        EXPECT_EQ(Counter(), 123);
    }
}

TEST_F(TRPosting, PostsTheTRAsTheProposedORAndPrintsItsLines)
{
    // The discount holder typed for an earlier receipt of the shift, which this OR must not print.
    WorkstationState::Instance().DiscountHolderTIN = QStringLiteral("123-456");
    WorkstationState::Instance().DiscountHolderBusiness = QStringLiteral("RETAIL");
    WorkstationState::Instance().DiscountHolderID = QStringLiteral("SC-000777");
    // A snapshot of the written rows, to show that answering No changes nothing.
    const QString before = Written();
    auto window = Open();
    // Typed in lower case; the box then shows it upper-cased, with the payor and the proposed OR
    // filled in.
    ASSERT_TRUE(Check(*window, QStringLiteral("pr0000050")));
    EXPECT_EQ(Find<QLineEdit>(*window, "txtPRNumber")->text(), QStringLiteral("PR0000050"));
    EXPECT_EQ(Find<QLineEdit>(*window, "txtReceivedFrom")->text(), QStringLiteral("DELA CRUZ, JUAN"));
    EXPECT_EQ(Find<QLineEdit>(*window, "txtORNumber")->text(), QStringLiteral("OR0000123A"));
    EXPECT_TRUE(Post(*window)->isEnabled());

    {
        // No leaves everything as it was.
        ui::MessageScript script;
        script.Expect(Confirmation).Answer(ui::vbNo);
        Post(*window)->click();
        // The question shows as critical, with No as its default button.
        EXPECT_EQ(script.Prompts()[0].icon, ui::vbCritical);
        EXPECT_EQ(script.Prompts()[0].defaultButton, ui::vbDefaultButton2);
    }
    EXPECT_EQ(Written(), before);

    SqlTrace trace;
    // The trace starts only now, so it holds the confirmed posting's commands alone.
    ASSERT_TRUE(trace.Start());
    {
        ui::MessageScript script;
        script.Expect(Confirmation).Answer(ui::vbYes);
        Post(*window)->click();
    }
    SqlTrace::Stop();
    // A posting closes the window and uses the proposed number, moving the counter to 124.
    EXPECT_TRUE(window->Posted());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(Counter(), 124);

    // The order of the posting's commands: the locked reads (the TR, its charges' assessment items and charge
    // slips, the OR number), per line its stock cards (a stocked revenue code only), reversal and posting, then the
    // terminal row and the charge-slip link.
    QStringList steps;
    // Each traced line is reduced to the marker steps it contains, keeping their order.
    for (const QString &line : trace.Lines()) {
        for (const char *step :
             {"with (UPDLOCK, HOLDLOCK)", "Drug_AppendStockCard", "spCash_CancelORDetail_Slip", "spCash_PostTR_Slip",
              "spCash_UpdateReceipt3", "spCash_SaveChargeSlipPRtoOR", "delete from BILLING..tbCashDumpOR"}) {
            if (line.contains(QLatin1String(step)))
                steps.append(QLatin1String(step));
        }
    }
    const QString stock = QStringLiteral("Drug_AppendStockCard");
    const QString cancel = QStringLiteral("spCash_CancelORDetail_Slip");
    const QString post = QStringLiteral("spCash_PostTR_Slip");
    // The buffer is cleared first, then come four locked reads; the first two lines each write two
    // stock cards before their reversal and posting, and the third line writes none.
    EXPECT_EQ(steps,
              (QStringList{QStringLiteral("delete from BILLING..tbCashDumpOR"),
                           QStringLiteral("with (UPDLOCK, HOLDLOCK)"), QStringLiteral("with (UPDLOCK, HOLDLOCK)"),
                           QStringLiteral("with (UPDLOCK, HOLDLOCK)"), QStringLiteral("with (UPDLOCK, HOLDLOCK)"),
                           stock, stock, cancel, post, stock, stock, cancel, post, cancel, post,
                           QStringLiteral("spCash_UpdateReceipt3"), QStringLiteral("spCash_SaveChargeSlipPRtoOR")}));
    // The card of MED1 against PR0000050 carries its quantity 2 and amount 60, both negated.
    EXPECT_TRUE(trace.Lines().contains(QStringLiteral(
        "INVENTORY..Drug_AppendStockCard 'PH','CASH','CASH','MED1','12/13/2026 08:30AM','PH','PR0000050','-2','0',"
        "'-60','','','','D','','PHA','','OPD','','AS-5','O','0','1','','0'")));

    // The OR took the TR's lines, its slip and assessments; the TR is posted.
    EXPECT_EQ(Rows(QStringLiteral("select RefNum, Status, PaymentFrom, IDNum, Amount from BILLING..tbCashORMaster "
                                  "where RefNum in ('OR0000123A', 'PR0000050') order by RefNum")),
              QStringLiteral("OR0000123A||DELA CRUZ, JUAN|1002|450;PR0000050|P|DELA CRUZ, JUAN|1002|450"));
    ui::GridModel orLines;
    LoadReceiptLines(SharedConnection(), QStringLiteral("OR0000123A"), QStringLiteral("I"), orLines);
    QStringList listed;
    // Row 0 is skipped; columns 2, 13, 4 and 18 give the revenue code, item, amount and assessment
    // or slip number.
    for (int row = 1; row < orLines.Rows(); ++row)
        listed.append(orLines.TextMatrix(row, 2) + QLatin1Char(' ') + orLines.TextMatrix(row, 13) + QLatin1Char(' ') +
                      orLines.TextMatrix(row, 4) + QLatin1Char(' ') + orLines.TextMatrix(row, 18));
    EXPECT_EQ(listed, (QStringList{QStringLiteral("PH MED1 60 AS-5"), QStringLiteral("PH MED2 40 AS-5"),
                                   QStringLiteral("XR CXR 350 CS-300")}));
    EXPECT_EQ(Rows(QStringLiteral("select ORNumber from BILLING..tbCashAssessment order by AssessID")),
              QStringLiteral("OR0000123A;OR0000123A"));
    EXPECT_EQ(Rows(QStringLiteral("select PaidORNumber from BILLING..tbBillChargeSlipHeader")),
              QStringLiteral("OR0000123A"));
    // The stock cards net out: the TR's 3 units and 100 are reversed and the OR's are added, made
    // of 2 plus 1 units and 60 plus 40.
    EXPECT_EQ(Rows(QStringLiteral("select REFNUM, sum(Quantity), sum(Amount) from INVENTORY..tbInvStockCard "
                                  "group by REFNUM order by REFNUM")),
              QStringLiteral("OR0000123A|3|100;PR0000050|-3|-100"));
    // The terminal row now holds the next OR number 124 with its suffix A.
    EXPECT_EQ(Rows(QStringLiteral("select ORNumber, Suffix, PRNumber from BILLING..tbCashReceiptTerminal "
                                  "where TerminalID = 'C001'")),
              QStringLiteral("124|A|71"));

    // Printed once, directly, with the lines the database put in the cashier's buffer.
    ASSERT_EQ(Printed.size(), 1);
    EXPECT_EQ(QFileInfo(Printed[0].File).fileName(), QStringLiteral("OR.rpt"));
    const QVariantList &v = Printed[0].Values;
    // The print's parameters by index: 0 is the OR, 3 the payor, 5 and 24 the 450 total, 6 the
    // cashier's name and 12 C001.
    EXPECT_EQ(v.value(0).toString(), QStringLiteral("OR0000123A"));
    EXPECT_EQ(v.value(3).toString(), QStringLiteral("DELA CRUZ, JUAN"));
    EXPECT_EQ(v.value(5).toDouble(), 450);
    EXPECT_EQ(v.value(6).toString(), WorkstationState::Instance().CurrentUser->EmployeeName());
    EXPECT_EQ(v.value(12).toString(), QStringLiteral("C001"));
    EXPECT_EQ(v.value(24).toDouble(), 450);
    // Indexes 26 to 28, the discount holder, are empty even though the workstation held one.
    EXPECT_EQ(v.value(26).toString() + v.value(27).toString() + v.value(28).toString(), QString());
    EXPECT_EQ(Rows(QStringLiteral("select LineNum, Description, Amount, RefNum, CashMode from BILLING..tbCashDumpOR "
                                  "where userid = 'C001' order by LineNum")),
              QStringLiteral("1|PARACETAMOL 500MG|60|OR0000123A|*;2|AMOXICILLIN 500MG|40|OR0000123A|*;"
                             "3|X-RAY CHEST|350|OR0000123A|*"));
}

TEST_F(TRPosting, RefusesATRPostedMeanwhileAndANumberOnFileWritingNothing)
{
    struct
    {
        const char *meanwhile;
        const char *typedNumber; // empty: the proposed one
        const char *message;
        bool postAgain;
    } cases[] = {
        {"update BILLING..tbCashORMaster set Status = 'P' where RefNum = 'PR0000050'", "",
         "PR0000050 is already posted.", false},
        {"update BILLING..tbCashORMaster set Status = 'C' where RefNum = 'PR0000050'", "",
         "PR0000050 is already cancelled.", false},
        {"insert into BILLING..tbCashORMaster (RefNum) values ('OR0000123A')", "", "OR0000123A was already used.",
         true},
        {"insert into BILLING..tbCashORMaster (RefNum) values ('OR0000009A')", "OR0000009A",
         "OR0000009A was already used.", true},
    };
    // Each change is made after the check passed, so only the posting's own reads can find it.
    for (const auto &c : cases) {
        auto window = Open();
        ASSERT_TRUE(Check(*window, QStringLiteral("PR0000050")));
        OpenConnection()->Execute(QLatin1String(c.meanwhile));
        // An empty typed number keeps the proposed OR0000123A.
        if (*c.typedNumber)
            Find<QLineEdit>(*window, "txtORNumber")->setText(QLatin1String(c.typedNumber));
        const QString before = Written();
        ui::MessageScript script;
        script.Expect(Confirmation).Answer(ui::vbYes);
        script.Expect(QLatin1String(c.message));
        Post(*window)->click();
        EXPECT_EQ(script.Prompts().value(1).title, QStringLiteral("TR Posting"));
        EXPECT_EQ(Written(), before) << c.message;
        EXPECT_TRUE(Printed.isEmpty());
        EXPECT_EQ(Counter(), 123);
        EXPECT_FALSE(window->Posted());
        EXPECT_TRUE(window->isVisible());
        // A refused TR disables posting; an OR number already used leaves it enabled so that
        // another number can be typed.
        EXPECT_EQ(Post(*window)->isEnabled(), c.postAgain) << c.message;
        // Each case undoes its change, so the next one starts with the TR unposted and both
        // numbers free.
        Exec(QStringLiteral("update BILLING..tbCashORMaster set Status = '' where RefNum = 'PR0000050'"));
        Exec(QStringLiteral("delete from BILLING..tbCashORMaster where RefNum in ('OR0000123A', 'OR0000009A')"));
    }
}

TEST_F(TRPosting, EachFailedStatementLeavesNothingWrittenAndTheCounterAsItWas)
{
    const QString before = Written();
    ui::GridModel lines;
    LoadLines(lines);
    // Three lines plus the first row, which the line loops skip.
    ASSERT_EQ(lines.Rows(), 4);
    for (int n = 1;; ++n) {
        clsReceiptPrinting printer;
        // Fails the n-th statement sent; the loop raises n until a posting sends fewer statements
        // than n and so succeeds.
        db::testing::FailNthText(n);
        bool failed = false;
        try {
            trposting::PostTemporaryReceipt(printer, QStringLiteral("PR0000050"), QStringLiteral("OR0000123A"), lines);
        } catch (const db::DbError &error) {
            failed = true;
            EXPECT_EQ(error.Description, QLatin1String(db::testing::InjectedFailure));
        }
        const int sent = db::testing::TextsSent();
        db::testing::Disarm();
        if (!failed) {
            // Reaching success means n passed the count sent, so every earlier statement was
            // failed in its turn.
            EXPECT_GT(n, sent) << "every statement has been failed once";
            EXPECT_NE(Written(), before);
            EXPECT_EQ(Counter(), 124);
            break;
        }
        // Any single failure must leave nothing written and the counter unchanged.
        EXPECT_EQ(Written(), before) << "statement " << n;
        EXPECT_EQ(Counter(), 123) << "statement " << n;
        // Caps the loop in case the posting never gets through.
        ASSERT_LT(n, 100);
    }
}

TEST_F(TRPosting, AFailedPostingIsToldAndTheWindowStaysToTryAgain)
{
    auto window = Open();
    ASSERT_TRUE(Check(*window, QStringLiteral("PR0000050")));
    ui::MessageScript script;
    script.Expect(Confirmation).Answer(ui::vbYes);
    script.Expect(ui::FailureText(db::testing::InjectedError()));
    // The fourth statement sent after arming fails, inside the posting the button starts.
    db::testing::FailNthText(4);
    Post(*window)->click();
    db::testing::Disarm();
    EXPECT_EQ(script.Prompts().value(1).icon, ui::vbCritical);
    EXPECT_TRUE(ShowsDatabaseFailure(script.Prompts().value(1), db::testing::InjectedError()));
    EXPECT_FALSE(window->Posted());
    EXPECT_TRUE(window->isVisible());
    // The window keeps the TR and posting stays enabled for another try.
    EXPECT_TRUE(Post(*window)->isEnabled());
    EXPECT_EQ(Counter(), 123);
}

TEST_F(TRPosting, TwoWorkstationsPostingOneTRGiveOneORAndOneRefusal)
{
    ui::GridModel lines;
    LoadLines(lines);
    // A second cashier for the peer process to log in as.
    Exec(QStringLiteral("insert into PASSWORD..tbPasswordMain (EmployeeID, UserID, Password, departmentid) values "
                        "('C002', 'cashier2', 'pw', '47')"));
    QProcess peer;
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The peer posts the same TR as OR0000500B while this process posts it as OR0000123A; it is
    // started first so the two overlap.
    peer.start(QStringLiteral(TRPOST_PEER),
               {Folder(), QStringLiteral("cashier2"), QStringLiteral("PR0000050"), QStringLiteral("OR0000500B")});
    ASSERT_TRUE(peer.waitForStarted(10000));
    clsReceiptPrinting printer;
    const trposting::Outcome mine =
        trposting::PostTemporaryReceipt(printer, QStringLiteral("PR0000050"), QStringLiteral("OR0000123A"), lines);
    ASSERT_TRUE(peer.waitForFinished(60000));
    const QString theirs = QString::fromLocal8Bit(peer.readAllStandardOutput()).trimmed();

    const bool iPosted = mine.Result == trposting::Outcome::Posted;
    // Exactly one side wins: the peer prints posted, or refused with outcome number 3 when this
    // side posted.
    EXPECT_EQ(theirs, iPosted ? QStringLiteral("refused 3") : QStringLiteral("posted")) << qPrintable(theirs);
    // Only one of the two OR numbers reached the master table.
    EXPECT_EQ(Rows(QStringLiteral("select count(*) from BILLING..tbCashORMaster where RefNum in ('OR0000123A', "
                                  "'OR0000500B')")),
              QStringLiteral("1"));
    EXPECT_EQ(Rows(QStringLiteral("select count(*) from BILLING..tbCashTrans where RefNum like 'OR%'")),
              QStringLiteral("2"));
}

TEST_F(TRPosting, TheCommandClosesTheEntryWindowsAndBringsBackTheStandardOneAfterAPosting)
{
    MainHooks &hooks = MainHooks::Instance();
    QStringList calls;
    // Every entry window reports itself open, and unloading and showing are recorded instead of
    // done.
    hooks.EntryWindowVisible = [](const QString &) { return true; };
    hooks.UnloadEntryWindows = [&](const QStringList &names) {
        for (const QString &name : names)
            calls.append(QStringLiteral("unload ") + name);
        return true;
    };
    hooks.ShowEntryWindow = [&](const QString &name, frmMainCashier &) {
        calls.append(QStringLiteral("show ") + name);
    };
    RegisterMaintenanceWindows(hooks);
    frmMainCashier main;
    // Closing without posting only unloads the two entry windows; after a posting, frmDataEntry is
    // shown again.
    for (bool posting : {false, true}) {
        calls.clear();
        ui::ModalScript modals;
        ui::MessageScript script;
        modals.On(QStringLiteral("frmTRPosting"), [&](QDialog &dialog) {
            auto &window = static_cast<frmTRPosting &>(dialog);
            if (!posting) {
                Find<QPushButton>(window, "cmdClose")->click();
                return;
            }
            ASSERT_TRUE(Check(window, QStringLiteral("PR0000050")));
            script.Expect(Confirmation).Answer(ui::vbYes);
            Post(window)->click();
        });
        EXPECT_TRUE(hooks.RunCommand(QStringLiteral("mnuTRPosting"), main));
        QStringList expected{QStringLiteral("unload frmDataEntry"), QStringLiteral("unload frmTemporaryReceipt")};
        if (posting)
            expected.append(QStringLiteral("show frmDataEntry"));
        EXPECT_EQ(calls, expected);
    }
}

// A receipt-entry window the cashier keeps at its close question stops the command: the windows to close are
// offered together, and when one is kept no window opens, for TR Posting and the tool bar's OR Cancellation alike.
TEST_F(TRPosting, AnEntryWindowKeptAtItsCloseQuestionStopsTheCommandsThatMakeWay)
{
    MainHooks &hooks = MainHooks::Instance();
    QStringList calls;
    QString kept;
    hooks.EntryWindowVisible = [](const QString &) { return true; };
    // Unloading fails when the kept window is among the names, as when the cashier keeps it at its
    // close question.
    hooks.UnloadEntryWindows = [&](const QStringList &names) {
        calls.append(QStringLiteral("unload ") + names.join(QLatin1Char(' ')));
        return !names.contains(kept);
    };
    hooks.ShowEntryWindow = [&](const QString &name, frmMainCashier &) {
        calls.append(QStringLiteral("show ") + name);
    };
    RegisterMaintenanceWindows(hooks);
    frmMainCashier main;
    const struct
    {
        const char *command;
        const char *kept;
        QStringList calls;
    } cases[] = {
        {"mnuTRPosting", "frmDataEntry", {"unload frmDataEntry frmTemporaryReceipt"}},
        {"mnuTRPosting", "frmTemporaryReceipt", {"unload frmDataEntry frmTemporaryReceipt"}},
        {"CANCEL", "frmDataEntry", {"unload frmDataEntry"}},
    };
    // TR Posting offers both entry windows in one call and opens nothing when either is kept; OR
    // Cancellation offers only frmDataEntry.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.kept);
        calls.clear();
        kept = QString::fromLatin1(c.kept);
        ui::ModalScript modals; // no window is expected to open
        ui::MessageScript script;
        // The command still reports itself handled although it stopped.
        EXPECT_TRUE(hooks.RunCommand(QString::fromLatin1(c.command), main));
        EXPECT_EQ(calls, c.calls);
    }
}

} // namespace
