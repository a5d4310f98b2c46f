// The adjustment of chosen receipt lines and the update of a receipt's collection date: the windows' refusals and
// messages, the exact texts they send, what they leave in the database, and a save failed at any statement
// leaving nothing written and the window as it was.

#include "fixtures/FailEachText.h"
#include "fixtures/MainHospitalTest.h"
#include "fixtures/SqlTrace.h"
#include "main/WorkstationState.h"
#include "main/modLockedReads.h"
#include "maintenance/PeerRace.h"
#include "maintenance/frmORDetailedCancellation.h"
#include "maintenance/frmReceiptUpdate.h"
#include "maintenance/modORDetailedCancellation.h"
#include "maintenance/modReceiptUpdate.h"
#include "platform/db/DbError.h"
#include "platform/db/TestSeam.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

#include <memory>
#include <string_view>

namespace {

// The receipt adjusted in most tests. SetUp gives it a charge slip and two item lines, while
// kCancelled gets only a master row whose Status is 'C'.
const QString kNumber = QStringLiteral("OR0093100");
const QString kCancelled = QStringLiteral("OR0093101");

// Every test starts from one cashier logged in on a fixed day, with both receipts' master rows,
// three principal ORs and kNumber's slip and items. The window fixtures below derive from it and
// add a window.
class ReceiptMaintenanceFixture : public MainHospitalTest
{
protected:
    void SetUp() override
    {
        MainHospitalTest::SetUp();
        // a day of 12 or less: a day/month swap shows
        if (!LogInCashier(QStringLiteral("S"), QDate(2026, 12, 3)))
            return;
        // Reached only after a successful login. The collector ID is set to the cashier who owns
        // the receipts and principal ORs inserted below.
        WorkstationState &ws = WorkstationState::Instance();
        ws.CollectorID = QStringLiteral("CASHIER1");
        Insert(QStringLiteral("BILLING..tbBilling_UserLogin"),
               {{"LogSequence", 1}, {"EmployeeID", "CASHIER1"}, {"Remarks", ""}, {"Module", "CASHIER"}});
        // Only LB is put on file, with the mark 'C'. The second item's code XX has no row, so
        // looking it up finds nothing.
        Insert(QStringLiteral("BUILD_FILE..tbCoRevenueCode"), {{"RevenueID", "LB"}, {"DRCR", "C"}});
        // SUPERV1's name is what the refusal of PO-3 shows, turned into "Samuel O. Dizon": first
        // name, middle initial and last name in title case.
        Insert(QStringLiteral("PASSWORD..tbPasswordMain"),
               {{"EmployeeID", "SUPERV1"}, {"LastName", "DIZON"}, {"FirstName", "SAMUEL"}, {"MiddleName", "ORTEGA"}});
        // Both master rows are alike except their Status: kCancelled gets 'C' and kNumber a null
        // status. Both have a cut-off date of 12/1 and an amount of 350.5, which the update window
        // shows as "350.50".
        for (const QString &number : {kNumber, kCancelled}) {
            // Every row names PO-1 as its principal OR and CASHIER1 as its user, so PO-1 counts as
            // the receipt's own principal OR.
            Insert(QStringLiteral("BILLING..tbCashORMaster"),
                   {{"RefNum", number},
                    {"CutOffDate", QDate(2026, 12, 1)},
                    {"Amount", 350.5},
                    {"UserID", "CASHIER1"},
                    {"IDNum", "5001B"},
                    {"Hospnum", "H0004"},
                    {"PaymentFrom", "MENDOZA, JOSE"},
                    {"PrincipalOR", "PO-1"},
                    {"Batch", "1"},
                    {"Status", number == kCancelled ? QVariant(QStringLiteral("C")) : QVariant()}});
        }
        // PO-1 is the receipts' own principal OR, dated 12/1, the receipts' cut-off date.
        Insert(QStringLiteral("BILLING..tbCashPrincipalOR"), {{"PrincipalOR", "PO-1"},
                                                              {"ReportDate", QDate(2026, 12, 1)},
                                                              {"RemitDate", QDate(2026, 12, 2)},
                                                              {"UserID", "CASHIER1"}});
        // PO-2 is CASHIER1's, with a report date of 12/5. Choosing it moves the receipt's
        // collection date to 12/5/2026.
        Insert(QStringLiteral("BILLING..tbCashPrincipalOR"), {{"PrincipalOR", "PO-2"},
                                                              {"ReportDate", QDate(2026, 12, 5)},
                                                              {"RemitDate", QDate(2026, 12, 7)},
                                                              {"UserID", "CASHIER1"}});
        // PO-3 belongs to SUPERV1 and has no remit date. The update window refuses it because it
        // is another cashier's.
        Insert(QStringLiteral("BILLING..tbCashPrincipalOR"),
               {{"PrincipalOR", "PO-3"}, {"ReportDate", QDate(2026, 12, 5)}, {"UserID", "SUPERV1"}});
        // The slip both item lines point to through ChargeSlip "CS-1".
        Insert(QStringLiteral("BILLING..tbCashChargeSlips"), {{"RefNum", kNumber},
                                                              {"Reference", "CS-1"},
                                                              {"TransCode", "LB"},
                                                              {"Amount", 350.5},
                                                              {"NetAmount", 350.5},
                                                              {"GroupCode", "A"},
                                                              {"IDNum", "5001B"},
                                                              {"UserID", "CASHIER1"}});
        // Two items of the slip: the first of a revenue code on file, the second of one that is not.
        Insert(QStringLiteral("BILLING..tbCashTrans"), {{"TransID", 1},
                                                        {"RefNum", kNumber},
                                                        {"RevenueID", "LB"},
                                                        {"ItemID", "CBC"},
                                                        {"Amount", 150.5},
                                                        {"NetAmount", 150.5},
                                                        {"Quantity", 1},
                                                        {"UserID", "CASHIER1"},
                                                        {"IDNum", "5001B"},
                                                        {"Hospnum", "H0004"},
                                                        {"ChargeSlip", "CS-1"},
                                                        {"ExamName", "COMPLETE BLOOD COUNT"},
                                                        {"WTax", ""}});
        // TransID 2: 2 of FBS for 200, under the revenue code that is not on file. The built
        // command sends its amount as '-200' and its quantity as '2'.
        Insert(QStringLiteral("BILLING..tbCashTrans"), {{"TransID", 2},
                                                        {"RefNum", kNumber},
                                                        {"RevenueID", "XX"},
                                                        {"ItemID", "FBS"},
                                                        {"Amount", 200},
                                                        {"NetAmount", 200},
                                                        {"Quantity", 2},
                                                        {"UserID", "CASHIER1"},
                                                        {"IDNum", "5001B"},
                                                        {"Hospnum", "H0004"},
                                                        {"ChargeSlip", "CS-1"},
                                                        {"ExamName", "FASTING BLOOD SUGAR"},
                                                        {"WTax", ""}});
    }

    // Counts the rows written as reversals. An adjustment writes one per line it gives back, so 0
    // means nothing was written and 2 means both lines of kNumber.
    int Reversals()
    {
        return Scalar(QStringLiteral("select count(*) from BILLING..tbCashTrans where IsReversal = 1")).toInt();
    }
};

using LineAdjustment = ReceiptMaintenanceFixture;

TEST_F(LineAdjustment, SendsTheTwentyThreeValuesOfEachLine)
{
    // The lines come back with CBC first, so lines[0] is TransID 1 and lines[1] is TransID 2, as
    // the expected texts below assume.
    const QList<DetailLine> lines = LoadDetailLines(*Db(), kNumber);
    ASSERT_EQ(lines.size(), 2);
    // A copy of the first line whose VAT is made empty. Its expected text is the first case's,
    // ending in the same 0.
    DetailLine nullVat = lines[0];
    nullVat.VTax.clear();
    // Dated with the moment of the adjustment: its collection date with the time of day.
    const QDateTime date(QDate(2026, 12, 3), QTime(14, 5, 9, 250));
    // Each case pairs a line with the debit/credit mark looked up for its revenue code and the
    // exact text expected. Amounts go in negated: 150.5 as '-150.5' and 200 as '-200'.
    struct Case
    {
        const char *note;
        DetailLine line;
        QString drcr;
        QString expected;
    } cases[] = {
        // The number is trimmed in value 2 only; the date is month first; the amount is the shortest plain form.
        {"a line of a revenue code on file", lines[0], RevenueDrCr(*Db(), QStringLiteral("LB")),
         QStringLiteral(
             "billing..sp_Cash_CancelORDetail_Detailed 'LB', 'OR0093100', '5001B', 'H0004', '-150.5', "
             "'CASHIER1', 'C', 'LB', '', '', '', '12/03/2026 14:05:09.250', 'CBC','', '','A','', '1', 'CS-1', '1', '', "
             "'', 0")},
        // A code not on file gives the empty mark, never the one of the line before.
        {"a line of a revenue code not on file", lines[1], RevenueDrCr(*Db(), QStringLiteral("XX")),
         QStringLiteral(
             "billing..sp_Cash_CancelORDetail_Detailed 'XX', 'OR0093100', '5001B', 'H0004', '-200', "
             "'CASHIER1', '', 'LB', '', '', '', '12/03/2026 14:05:09.250', 'FBS','', '','A','', '2', 'CS-1', '2', '', "
             "'', 0")},
        {"a null VAT goes in as 0", nullVat, QStringLiteral("C"),
         QStringLiteral(
             "billing..sp_Cash_CancelORDetail_Detailed 'LB', 'OR0093100', '5001B', 'H0004', '-150.5', "
             "'CASHIER1', 'C', 'LB', '', '', '', '12/03/2026 14:05:09.250', 'CBC','', '','A','', '1', 'CS-1', '1', '', "
             "'', 0")},
    };
    for (const Case &c : cases) {
        // Every case gets the same padded number, user and moment, so the cases differ only in the
        // line and its mark.
        EXPECT_EQ(BuildCancelORDetailDetailedCommand(c.line, QStringLiteral(" OR0093100 "), QStringLiteral("CASHIER1"),
                                                     c.drcr, date),
                  c.expected)
            << c.note;
    }
}

// Opens and shows a fresh cancellation window for each test. The QPointer lets a test see whether
// the window deleted itself when it closed.
class DetailedCancellationWindow : public ReceiptMaintenanceFixture
{
protected:
    void SetUp() override
    {
        ReceiptMaintenanceFixture::SetUp();
        window = new frmORDetailedCancellation;
        window->show();
    }
    void TearDown() override
    {
        // If the window already deleted itself, data() is null and the delete does nothing.
        delete window.data();
        ReceiptMaintenanceFixture::TearDown();
    }

    // Both widgets are found by object name on the shown window.
    QTreeWidget *List() { return window->findChild<QTreeWidget *>(QStringLiteral("grdDetails")); }
    QPushButton *Button() { return window->findChild<QPushButton *>(QStringLiteral("cmdCancel")); }

    // Types the number and runs the box's validate handler as if the focus were leaving. Returns
    // true when the handler lets the focus go, that is, when it left cancel false.
    bool Load(const QString &number)
    {
        window->findChild<QLineEdit *>(QStringLiteral("txtORNumber"))->setText(number);
        bool cancel = false;
        window->txtORNumber_Validate(cancel);
        return !cancel;
    }

    QPointer<frmORDetailedCancellation> window;
};

TEST_F(DetailedCancellationWindow, RefusesAnEmptyOrCancelledNumberAndKeepsTheListShown)
{
    {
        ui::MessageScript messages;
        // An empty number is refused with this message and keeps the focus in the box.
        messages.Expect(QStringLiteral("Please enter OR #"));
        EXPECT_FALSE(Load(QString()));
    }
    // The open receipt lists both item lines, enables the list and fills in the payor from its
    // master row.
    ASSERT_TRUE(Load(kNumber));
    ASSERT_EQ(List()->topLevelItemCount(), 2);
    EXPECT_TRUE(List()->isEnabled());
    EXPECT_EQ(window->findChild<QLineEdit *>(QStringLiteral("txtReceivedFrom"))->text(),
              QStringLiteral("MENDOZA, JOSE"));
    {
        ui::MessageScript messages;
        // The cancelled receipt shares kNumber's payor and lines but is refused by its status.
        messages.Expect(kCancelled + QStringLiteral(" is already cancelled."));
        EXPECT_TRUE(Load(kCancelled)); // the focus may leave the box
    }
    // The earlier list stays, disabled, and "Select All" still ticks it.
    EXPECT_EQ(List()->topLevelItemCount(), 2);
    // A refused receipt disables both the list and the adjust button.
    EXPECT_FALSE(List()->isEnabled());
    EXPECT_FALSE(Button()->isEnabled());
    window->findChild<QCheckBox *>(QStringLiteral("chkSelectAll"))->setChecked(true);
    window->chkSelectAll_Click();
    EXPECT_EQ(List()->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(List()->topLevelItem(1)->checkState(0), Qt::Checked);
}

TEST_F(DetailedCancellationWindow, AdjustsTheTickedLinesOnItsOwnConnectionAndCloses)
{
    // Kept so the end of the test can show the shared connection was left as it was.
    const db::ConnectionPtr shared = WorkstationState::Instance().DBConnection;
    ASSERT_TRUE(Load(kNumber));
    // Each click on a header flips the order: descending, ascending, descending.
    window->grdDetails_ColumnClick(2);
    window->grdDetails_ColumnClick(2);
    EXPECT_EQ(List()->topLevelItem(0)->text(2), QStringLiteral("CBC"));
    window->grdDetails_ColumnClick(2);
    ASSERT_EQ(List()->topLevelItem(0)->text(2), QStringLiteral("FBS"));
    List()->topLevelItem(0)->setCheckState(0, Qt::Checked);

    // Records every statement sent, so the test can count the adjustment commands.
    SqlTrace trace;
    ASSERT_TRUE(trace.Start());
    {
        ui::MessageScript messages;
        // The confirmation is answered OK. Any other answer would leave nothing to trace.
        messages.Expect(QStringLiteral("Are you sure you want to adjust these item(s)?")).Answer(ui::vbOK);
        messages.Expect(QStringLiteral("OR has been Adjusted."));
        window->cmdCancel_Click();
    }
    SqlTrace::Stop();
    // Exactly one command for one ticked line, and it names FBS. Sorting did not change which line
    // the tick belongs to.
    const QStringList adjustments = trace.Lines().filter(QStringLiteral("sp_Cash_CancelORDetail_Detailed"));
    ASSERT_EQ(adjustments.size(), 1);
    EXPECT_TRUE(adjustments[0].contains(QStringLiteral("'FBS'"))) << qPrintable(adjustments[0]);
    // The single reversal row points back to TransID 2 with its amount negated.
    EXPECT_EQ(Rows(QStringLiteral("select ReversedID, Amount from BILLING..tbCashTrans where IsReversal = 1")),
              QStringList{QStringLiteral("2|-200")});
    // The shared connection is the one it was: the window worked on a connection of its own.
    EXPECT_EQ(WorkstationState::Instance().DBConnection, shared);
    // After a success the window closes. It may also have deleted itself, which the QPointer shows
    // as null.
    EXPECT_TRUE(window.isNull() || !window->isVisible());
}

// "OR has been Adjusted." follows only lines given back: with no line ticked the window says so, asks nothing and
// writes nothing.
TEST_F(DetailedCancellationWindow, NothingTickedIsNotReportedAdjusted)
{
    ASSERT_TRUE(Load(kNumber));
    {
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Please tick the item(s) to adjust."));
        window->cmdCancel_Click();
        // The refusal carries the window's own title.
        EXPECT_EQ(messages.Prompts().value(0).title, QStringLiteral("OR Detailed Cancellation"));
    }
    // Nothing was written, and the window stays open with the button usable for a second try.
    EXPECT_EQ(Reversals(), 0);
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(Button()->isEnabled());
}

// Both lines are ticked, then the save is run with the first, second, third and later statement
// failing in turn.
TEST_F(DetailedCancellationWindow, AFailureAtAnyStatementWritesNothingAndKeepsTheWindow)
{
    ASSERT_TRUE(Load(kNumber));
    window->findChild<QCheckBox *>(QStringLiteral("chkSelectAll"))->setChecked(true);
    window->chkSelectAll_Click();
    for (int n = 1;; ++n) {
        // Makes the n-th text sent fail. The loop ends once a run sends fewer than n texts,
        // meaning the failure never fired and the adjustment went through.
        db::testing::FailNthText(n);
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Are you sure you want to adjust these item(s)?")).Answer(ui::vbOK);
        // Answers the next prompt whatever its text, since a failed run shows the error and the
        // last run shows the success message.
        messages.Answer(ui::vbOK); // the failure's message, or the success's
        window->cmdCancel_Click();
        const int sent = db::testing::TextsSent();
        // Disarmed before the checks, so the test's own queries are never the ones made to fail.
        db::testing::Disarm();
        if (sent < n)
            break;
        // A run that failed at any statement must leave no reversal and keep the window open with
        // its button enabled.
        EXPECT_EQ(Reversals(), 0) << "failed at text " << n;
        ASSERT_FALSE(window.isNull());
        EXPECT_TRUE(window->isVisible()) << "failed at text " << n;
        EXPECT_TRUE(Button()->isEnabled()) << "failed at text " << n;
    }
    // Only the last, unfailed run wrote, giving one reversal for each of the two lines.
    EXPECT_EQ(Reversals(), 2);
}

// "OR has been Adjusted." only for lines written: its lines adjusted meanwhile from another window, or the receipt
// cancelled since it was loaded, is refused with a message that says which, and the window stays.
TEST_F(DetailedCancellationWindow, AReceiptChangedSinceItWasLoadedIsNotReportedAdjusted)
{
    // Ticks every line through the window's own "Select All" handler.
    const auto tickAll = [](frmORDetailedCancellation &w) {
        w.findChild<QCheckBox *>(QStringLiteral("chkSelectAll"))->setChecked(true);
        w.chkSelectAll_Click();
    };
    ASSERT_TRUE(Load(kNumber));
    tickAll(*window);
    // A second window on the same receipt. It loads and adjusts both lines first, while the first
    // window still holds its older listing.
    frmORDetailedCancellation other;
    other.findChild<QLineEdit *>(QStringLiteral("txtORNumber"))->setText(kNumber);
    bool cancel = false;
    other.txtORNumber_Validate(cancel);
    tickAll(other);
    {
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Are you sure you want to adjust these item(s)?")).Answer(ui::vbOK);
        messages.Expect(QStringLiteral("OR has been Adjusted."));
        other.cmdCancel_Click();
    }
    // The other window's adjustment wrote both reversals.
    ASSERT_EQ(Reversals(), 2);
    // First no further change, so the first window meets lines already given back. Then the
    // receipt is also cancelled, which brings the cancelled message instead.
    const std::pair<const char *, QString> changes[] = {
        {"", QStringLiteral("The items of ") + kNumber +
                 QStringLiteral(" have changed since they were listed. Please enter the OR # again.")},
        {"update BILLING..tbCashORMaster set Status = 'C' where RefNum = 'OR0093100'",
         kNumber + QStringLiteral(" is already cancelled.")},
    };
    for (const auto &[change, refusal] : changes) {
        SCOPED_TRACE(change);
        // The empty change sends nothing.
        if (*change)
            Exec(QLatin1String(change));
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Are you sure you want to adjust these item(s)?")).Answer(ui::vbOK);
        messages.Expect(refusal);
        window->cmdCancel_Click();
        // Prompt 1 follows the confirmation at prompt 0. It is the refusal and carries the
        // window's title.
        EXPECT_EQ(messages.Prompts().value(1).title, QStringLiteral("OR Detailed Cancellation"));
        // Still the other window's two reversals: the refused attempt wrote none.
        EXPECT_EQ(Reversals(), 2);
        ASSERT_FALSE(window.isNull());
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(Button()->isEnabled());
    }
}

// What changed at another workstation since the lines were listed refuses the adjustment with its own message,
// and nothing is written: the receipt gone or cancelled, a line's amount or quantity changed.
TEST_F(LineAdjustment, AReceiptOrLineChangedSinceItWasListedIsRefusedWithItsOwnMessage)
{
    const QString linesChanged = QStringLiteral("The items of ") + kNumber +
                                 QStringLiteral(" have changed since they were listed. Please enter the OR # again.");
    const struct
    {
        const char *name;
        const char *change;
        const char *undo;
        QString message;
        QString title;
    } cases[] = {
        // The receipt is checked again as the window checks it when loading: one gone is refused as cancelled.
        {"no longer on file", "update BILLING..tbCashORMaster set RefNum = 'OR0093199' where RefNum = 'OR0093100'",
         "update BILLING..tbCashORMaster set RefNum = 'OR0093100' where RefNum = 'OR0093199'",
         kNumber + QStringLiteral(" is already cancelled."), QStringLiteral("OR Detailed Cancellation")},
        {"cancelled", "update BILLING..tbCashORMaster set Status = 'C' where RefNum = 'OR0093100'",
         "update BILLING..tbCashORMaster set Status = NULL where RefNum = 'OR0093100'",
         kNumber + QStringLiteral(" is already cancelled."), QStringLiteral("OR Detailed Cancellation")},
        // A temporary receipt applied to an OR, or posted as one: its money is the OR's, and goes back on its roads.
        {"applied or posted", "update BILLING..tbCashORMaster set Status = 'P' where RefNum = 'OR0093100'",
         "update BILLING..tbCashORMaster set Status = NULL where RefNum = 'OR0093100'",
         kNumber + QStringLiteral(" is already cancelled."), QStringLiteral("OR Detailed Cancellation")},
        {"amount changed", "update BILLING..tbCashTrans set NetAmount = 180 where TransID = 2",
         "update BILLING..tbCashTrans set NetAmount = 200 where TransID = 2", linesChanged,
         QStringLiteral("OR Detailed Cancellation")},
        {"quantity changed", "update BILLING..tbCashTrans set Quantity = 1 where TransID = 2",
         "update BILLING..tbCashTrans set Quantity = 2 where TransID = 2", linesChanged,
         QStringLiteral("OR Detailed Cancellation")},
    };
    // Loaded once, before any change, so each case compares this listing with what the database
    // holds after the change.
    const QList<DetailLine> lines = LoadDetailLines(*Db(), kNumber);
    ASSERT_EQ(lines.size(), 2);
    // A connection of its own for the writes. The shared connection is passed beside it to
    // AdjustReceiptLines.
    db::ConnectionPtr window = OpenAdjustmentConnection();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Exec(QLatin1String(c.change));
        // Left as is if nothing is thrown, so a case that should have been refused fails on the
        // message compare.
        QString message = QStringLiteral("(adjusted)");
        QString title;
        // A refusal comes as a PostingRefused that carries the message and title the window would
        // show.
        try {
            AdjustReceiptLines(*window, SharedConnection(), kNumber, lines, QStringLiteral("OR Detailed Cancellation"));
        } catch (const PostingRefused &refused) {
            message = refused.Message;
            title = refused.Title;
        }
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(Reversals(), 0);
        // Each change is undone so the next case starts from the receipt as listed.
        Exec(QLatin1String(c.undo));
    }
    // The window refuses the applied or posted receipt when its number is typed, as it refuses a cancelled one.
    Exec(QStringLiteral("update BILLING..tbCashORMaster set Status = 'P' where RefNum = 'OR0093100'"));
    // The same Status 'P' is refused when checked before listing, matching the refusal above.
    EXPECT_FALSE(ReceiptMayBeAdjusted(SharedConnection(), kNumber));
    Exec(QStringLiteral("update BILLING..tbCashORMaster set Status = NULL where RefNum = 'OR0093100'"));
    ASSERT_TRUE(ReceiptMayBeAdjusted(SharedConnection(), kNumber));
    // With every change undone, the same stale-free listing adjusts both lines. The refused
    // attempts left nothing that stops it.
    AdjustReceiptLines(*window, SharedConnection(), kNumber, lines, QStringLiteral("OR Detailed Cancellation"));
    EXPECT_EQ(Reversals(), 2);
}

// Two adjustments of the same listing race: one here and one by the peer named by CANCEL_PEER.
// Each works from the lines it listed.
TEST_F(LineAdjustment, TwoWorkstationsAdjustTheLinesOnce)
{
    const QList<DetailLine> lines = LoadDetailLines(*Db(), kNumber);
    db::ConnectionPtr window = OpenAdjustmentConnection();
    // The peer gets the folder, "lines", the cashier and the number. The local lambda returns an
    // empty string when it succeeds.
    const PeerRace race = RaceWithPeer(
        QStringLiteral(CANCEL_PEER), {Folder(), QStringLiteral("lines"), QStringLiteral("CASHIER1"), kNumber}, [&] {
            AdjustReceiptLines(*window, SharedConnection(), kNumber, lines, QStringLiteral("OR Detailed Cancellation"));
            return QString();
        });
    // One side must succeed and the other must be refused as changed since listing. The two
    // outcomes are printed if not.
    EXPECT_TRUE(race.OneDoneOneRefused(QStringLiteral("The items of ") + kNumber +
                                       QStringLiteral(" have changed since they were listed. Please enter the OR # "
                                                      "again.")))
        << qPrintable(race.Here) << " / " << qPrintable(race.There);
    // Two reversals, one per line, so the lines were given back only once.
    EXPECT_EQ(Reversals(), 2);
}

class ReceiptUpdateWindow : public ReceiptMaintenanceFixture
{
protected:
    // Creates a receipt update window for each test. The unique_ptr deletes it after TearDown.
    void SetUp() override
    {
        ReceiptMaintenanceFixture::SetUp();
        window = std::make_unique<frmReceiptUpdate>();
        window->show();
    }

    QLineEdit *Box(const char *name) { return window->findChild<QLineEdit *>(QLatin1String(name)); }

    // Types into the named box and runs its validate handler. Any name other than the first two
    // goes to the batch box's handler. Returns true when the handler lets the focus leave.
    bool LeaveWith(const char *name, const QString &text)
    {
        Box(name)->setText(text);
        bool cancel = false;
        const QString box = QLatin1String(name);
        if (box == QLatin1String("txtRefNum"))
            window->txtRefNum_Validate(cancel);
        else if (box == QLatin1String("txtNewPrincipalOR"))
            window->txtNewPrincipalOR_Validate(cancel);
        else
            window->txtNewBatch_Validate(cancel);
        return !cancel;
    }

    std::unique_ptr<frmReceiptUpdate> window;
};

TEST_F(ReceiptUpdateWindow, MovesTheReceiptToThePrincipalORsDateWithALogRow)
{
    // A number typed without its prefix is completed to the receipt's full number and loads the
    // receipt's amount.
    ASSERT_TRUE(LeaveWith("txtRefNum", QStringLiteral("0093100")));
    EXPECT_EQ(Box("txtRefNum")->text(), kNumber);
    EXPECT_EQ(Box("txtAmount")->text(), QStringLiteral("350.50"));
    // The receipt's own principal OR needs no query; another cashier's is refused.
    {
        SqlTrace trace;
        ASSERT_TRUE(trace.Start());
        // The receipt's own principal OR, given with a trailing space, is accepted without any
        // statement being sent.
        EXPECT_TRUE(LeaveWith("txtNewPrincipalOR", QStringLiteral("PO-1 ")));
        SqlTrace::Stop();
        EXPECT_TRUE(trace.Lines().isEmpty());
    }
    {
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("The Principal OR entered is already assigned to Samuel O. Dizon."));
        // Refused, and the focus stays: PO-3 is SUPERV1's, not the receipt's cashier's.
        EXPECT_FALSE(LeaveWith("txtNewPrincipalOR", QStringLiteral("PO-3")));
    }
    ASSERT_TRUE(LeaveWith("txtNewPrincipalOR", QStringLiteral("PO-2")));
    // PO-2's report date becomes the new collection date, month first and without leading zeros.
    EXPECT_EQ(Box("txtNewCollectionDate")->text(), QStringLiteral("12/5/2026"));
    Box("txtRemarks")->setText(QStringLiteral("moved to Saturday's report"));

    SqlTrace trace;
    ASSERT_TRUE(trace.Start());
    {
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Receipt information has already been updated."));
        window->cmdSave_Click();
    }
    SqlTrace::Stop();
    // The update is sent with the number and the unpadded new date, in quotes.
    EXPECT_TRUE(trace.Lines().contains(QStringLiteral("BILLING..spCash_UpdateORMaster 'OR0093100','12/5/2026'")));
    EXPECT_EQ(Rows(QStringLiteral("select convert(varchar(10), CutOffDate, 101) from BILLING..tbCashORMaster where "
                                  "RefNum = 'OR0093100'")),
              QStringList{QStringLiteral("12/05/2026")});
    // One log row keeps the old and new cut-off dates. The remark's apostrophe is stored as a
    // backquote.
    EXPECT_EQ(Rows(QStringLiteral("select Refnum, UserID, convert(varchar(10), OrigDate, 101), convert(varchar(10), "
                                  "NewDate, 101), Remarks from BILLING..tbCashUpdateORLogs")),
              QStringList{QStringLiteral("OR0093100|CASHIER1|12/01/2026|12/05/2026|moved to Saturday`s report")});
    // After the save the number box is cleared while the remarks stay as typed.
    EXPECT_TRUE(Box("txtRefNum")->text().isEmpty());
    EXPECT_EQ(Box("txtRemarks")->text(), QStringLiteral("moved to Saturday's report"));
}

// Each case fails exactly one of the window's checks, in the order the window makes them, and
// expects that check's message.
TEST_F(ReceiptUpdateWindow, RefusesInOrderWithTheirMessages)
{
    struct Case
    {
        const char *number;
        const char *reason;
        const char *client;
        const char *message;
    } cases[] = {
        {"OR0093100", "", "", "Please input reason for update before proceeding!"},
        {"OR0093101", "wrong day", "", "You cannot update receipt that is already been revoked!"},
        // The access code's dialog closed with Esc: nobody accepted.
        {"OR0093100", "wrong day", "HUZ", "You are not allowed to use this option. Please contact MIS Department!"},
    };
    for (const Case &c : cases) {
        // The client code is set before each case. Only "HUZ" brings up the access-code dialog.
        WorkstationState::Instance().SiteSettings.ClientCode = QLatin1String(c.client);
        Box("txtRefNum")->setText(QLatin1String(c.number));
        Box("txtNewCollectionDate")->setText(QStringLiteral("12/5/2026"));
        Box("txtRemarks")->setText(QLatin1String(c.reason));
        ui::ModalScript modals;
        if (c.client == std::string_view("HUZ"))
            modals.On(QStringLiteral("frmTransaction_UserValidation"), [](QDialog &dialog) { dialog.reject(); });
        ui::MessageScript messages;
        messages.Expect(QLatin1String(c.message));
        window->cmdSave_Click();
    }
    // None of the refused saves wrote a log row.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from BILLING..tbCashUpdateORLogs")).toInt(), 0);
}

TEST_F(ReceiptUpdateWindow, AFailedUpdateOrLogWritesNeither)
{
    ReceiptUpdate update{kNumber,
                         QStringLiteral("CASHIER1"),
                         QStringLiteral("12/14/2026"),
                         QStringLiteral("12/1/2026"),
                         QStringLiteral("12/5/2026"),
                         QStringLiteral("r")};
    // Failing the first or the second text must throw a DbError.
    for (int n = 1; n <= 2; ++n) {
        db::testing::FailNthText(n);
        EXPECT_THROW(SaveReceiptUpdate(*Db(), update), db::DbError);
        db::testing::Disarm();
    }
    // A date the server cannot read is refused with both commands undone.
    update.NewDate = QStringLiteral("13/45/2026");
    EXPECT_THROW(SaveReceiptUpdate(*Db(), update), db::DbError);
    // The cut-off date is still the original 12/01 and no log row exists, so neither the update
    // nor the log stayed.
    EXPECT_EQ(Rows(QStringLiteral("select convert(varchar(10), CutOffDate, 101) from BILLING..tbCashORMaster where "
                                  "RefNum = 'OR0093100'")),
              QStringList{QStringLiteral("12/01/2026")});
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from BILLING..tbCashUpdateORLogs")).toInt(), 0);

    // The window shows the database's message and keeps the receipt.
    ASSERT_TRUE(LeaveWith("txtRefNum", kNumber));
    Box("txtNewCollectionDate")->setText(QStringLiteral("13/45/2026"));
    Box("txtRemarks")->setText(QStringLiteral("r"));
    {
        ui::MessageScript messages;
        // Answers the database's error, whatever its text.
        messages.Answer(ui::vbOK);
        window->cmdSave_Click();
    }
    // The window keeps the receipt after the failure instead of clearing it as a success does.
    EXPECT_EQ(Box("txtRefNum")->text(), kNumber);
}

// The receipt check and the save, each text failed in turn: the failure is shown and the window keeps what was typed;
// the update is written only when the window says so (the audit line after it may still fail).
TEST_F(ReceiptUpdateWindow, ItsCheckAndSaveShowEachFailingText)
{
    // The row snapshot handed to each run is built from the fixture's own Rows query.
    const auto everyRow = [this] { return EveryRow([this](const QString &sql) { return Rows(sql); }); };
    QList<bool> passed;
    // Each run records whether the number's check let the focus go. Every failed run must refuse,
    // and only the last, unfailed run passes.
    const auto checks = FailEachTextInTurn([&] { passed << LeaveWith("txtRefNum", kNumber); }, everyRow);
    ExpectEachFailureShown(checks, 2);
    for (int i = 0; i + 1 < passed.size(); ++i)
        EXPECT_FALSE(passed[i]) << "text " << i + 1;
    EXPECT_TRUE(passed.last());

    // Before each run the third lambda loads the receipt again, picks PO-2 and types a reason, so
    // every save starts from the same window.
    const auto saves = FailEachTextInTurn([&] { window->cmdSave_Click(); }, everyRow,
                                          [&] {
                                              ASSERT_TRUE(LeaveWith("txtRefNum", kNumber));
                                              ASSERT_TRUE(LeaveWith("txtNewPrincipalOR", QStringLiteral("PO-2")));
                                              Box("txtRemarks")->setText(QStringLiteral("moved"));
                                          });
    ExpectEachFailureShown(saves, 4, false);
    // In each run, the database changing must match the window saying the receipt was updated. A
    // failure after the update still counts as written once the message has been shown.
    for (const FailedTextRun &run : saves) {
        bool told = false;
        for (const ui::Prompt &prompt : run.Prompts)
            told = told || prompt.prompt == QLatin1String("Receipt information has already been updated.");
        EXPECT_EQ(run.Written, told) << "text " << run.Failed;
    }
}

} // namespace
