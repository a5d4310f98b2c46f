// The second half of a shift's receipts and the maintenance of issued receipts, worked as a cashier works them:
// a manual OR, a temporary receipt and its posting, a reprint, a cancellation with the supervisor's access code and
// a credit memo for an item of a paid assessment. What each step saves is read back from the hospital's files and
// from the printed pages.

#include "common/QStringPrinter.h"
#include "e2e/Walk.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>

#include <utility>

using namespace e2e;

namespace {

using MaintenanceWalk = ShiftTest;

// Tool-bar buttons of the main window besides the shared ones (its coordinates on the 1600 x 1000 display).
constexpr int kManualEntryX = 293;
constexpr int kCancellationX = 478;
constexpr int kReprintX = 636;

// OR Data Entry's Card Amount (no key of its own), and the Export button of the receipt viewer ("Receipt Viewing",
// under its Options menu).
constexpr int kCardAmountX = 1394, kCardAmountY = 676;
constexpr int kReceiptViewerExportX = 357, kReceiptViewerExportY = 33;

// The reason box of the OR Cancellation window (it has no key of its own) and its Cancel OR button ("&Cancel OR"
// and "&Close" share their letter, so Alt+C only moves between them).
constexpr int kReasonX = 873, kReasonY = 674;
constexpr int kCancelORX = 1005, kCancelORY = 703;

// In the Credit Memo window, the OR Number option, the number box and the browse button of the first line's item
// (no keys of their own).
constexpr int kCreditMemoItemX = 311, kCreditMemoItemY = 161;
constexpr int kORModeX = 439, kORModeY = 365;
constexpr int kMemoNumberX = 775, kMemoNumberY = 407;
constexpr int kItemBrowseX = 707, kItemBrowseY = 526;

QString MaintenanceBilling(const DemoHospital &hospital, const QString &sql)
{
    return hospital.Value(QStringLiteral("BILLING"), sql);
}

// The printed file that has the text, as pdftotext reads it; empty when none has it within a save's time. The rows
// of a save are in the hospital before its print is written, so the print is waited for.
QString PrintedText(const Workstation &station, const QString &contains)
{
    const QDeadlineTimer deadline(kSaveMs);
    do {
        for (const QString &pdf : station.PrintedFiles()) {
            const QString text = Workstation::PdfText(pdf);
            if (text.contains(Workstation::OneSpace(contains)))
                return text;
        }
        QThread::msleep(200);
    } while (!deadline.hasExpired());
    return QString();
}

// A walk-in's receipt saved in OR Data Entry; gives its number.
QString SaveWalkInReceipt(Workstation &station, const DemoHospital &hospital, const QString &payor, const QString &slip)
{
    TypeWalkInReceipt(station, hospital, payor, slip, QStringLiteral("XR"), QStringLiteral("450"),
                      QStringLiteral("500"));
    const QString sql = QStringLiteral("SELECT RefNum FROM tbCashORMaster WHERE PaymentFrom = '%1'").arg(payor);
    if (!station.WaitForRows(QStringLiteral("BILLING"), sql, 1, kSaveMs))
        return QString();
    return MaintenanceBilling(hospital, sql);
}

// The tool bar's Reprint: the box starts with "OR", the cashier types the rest of the number, Enter and View; waits
// for the receipt viewer and gives it (empty when it did not show: the test failed).
QString ShowReprint(Workstation &station, const QString &main, const QString &refNum)
{
    station.Click(main, kReprintX, kToolBarY);
    QString error;
    if (station.WaitForWindow(QStringLiteral("^Select Receipt$"), kWindowMs, &error).isEmpty()) {
        ADD_FAILURE() << qPrintable(error);
        return QString();
    }
    station.Type(refNum.mid(2));
    station.Key(QStringLiteral("Return"));
    station.Key(QStringLiteral("alt+v"));
    const QString viewer = station.WaitForWindow(QStringLiteral("^Receipt Viewing$"), kSaveMs, &error);
    EXPECT_FALSE(viewer.isEmpty()) << qPrintable(error);
    return viewer;
}

// Escape closes the receipt viewer, and Escape again the Select Receipt window behind it.
void CloseReprint(Workstation &station)
{
    station.Key(QStringLiteral("Escape"));
    ASSERT_TRUE(station.WaitForWindowGone(QStringLiteral("^Receipt Viewing$"), kWindowMs))
        << qPrintable(station.Diagnose());
    WAIT_FOR(station, QStringLiteral("^Select Receipt$"), kWindowMs);
    station.Key(QStringLiteral("Escape"));
    ASSERT_TRUE(station.WaitForWindowGone(QStringLiteral("^Select Receipt$"), kWindowMs))
        << qPrintable(station.Diagnose());
}

// The manual OR: the number of the manual series, the line, the counter of the series and the printed receipt.
TEST_F(MaintenanceWalk, AManualReceiptIsSavedUnderTheManualSeriesAndPrinted)
{
    Workstation &station = StartWorkstation(QStringLiteral("cashier1"));
    LogIn(station, QStringLiteral("CASHIER1"));
    if (HasFatalFailure())
        return;
    OpenEntryWindow(station, kManualEntryX);
    if (HasFatalFailure())
        return;
    TypeLineAndSave(station, kManualReceipt, QStringLiteral("TAN, ROSA"), QStringLiteral("CS9401"),
                    QStringLiteral("XR"), QStringLiteral("300"), QStringLiteral("500"));
    if (HasFatalFailure())
        return;

    const QString newReceipt = QStringLiteral("FROM tbCashORMaster WHERE PaymentFrom = 'TAN, ROSA'");
    ASSERT_TRUE(
        station.WaitForRows(QStringLiteral("BILLING"), QStringLiteral("SELECT RefNum ") + newReceipt, 1, kSaveMs))
        << qPrintable(station.Diagnose());
    const QList<QStringList> master = hospital.Query(
        QStringLiteral("BILLING"), QStringLiteral("SELECT RefNum, Amount, CashAmount, Status, UserID ") + newReceipt);
    ASSERT_EQ(master.size(), 1);
    // The demo hospital holds OR00001M: the window passed over it.
    EXPECT_EQ(master[0][0], QStringLiteral("OR00002M"));
    EXPECT_DOUBLE_EQ(master[0][1].toDouble(), 300.0);
    EXPECT_DOUBLE_EQ(master[0][2].toDouble(), 300.0);
    EXPECT_EQ(master[0][3], QString());
    EXPECT_EQ(master[0][4], QStringLiteral("CASHIER1"));
    const QList<QStringList> lines = hospital.Query(
        QStringLiteral("BILLING"), QStringLiteral("SELECT Reference, TransCode, NetAmount FROM tbCashChargeSlips "
                                                  "WHERE RefNum = 'OR00002M'"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0], (QStringList{QStringLiteral("CS9401"), QStringLiteral("XR"), QStringLiteral("300")}));
    EXPECT_EQ(MaintenanceBilling(hospital, QStringLiteral("SELECT ManualORNumber FROM tbCashReceiptTerminal "
                                                          "WHERE TerminalID = 'CASHIER1'")),
              QStringLiteral("3"));

    const QString text = PrintedText(station, QStringLiteral("OR00002M"));
    ASSERT_FALSE(text.isEmpty()) << qPrintable(station.Diagnose());
    ExpectPrinted(text, {QStringLiteral("No. OR00002M"), QStringLiteral("Received from:       TAN, ROSA"),
                         QStringLiteral("TOTAL                    300.00"), QStringLiteral("Three Hundred Pesos Only"),
                         QStringLiteral("Cash Tendered: 500.00      Change: 200.00")});
    ExitProgram(station);
}

// A temporary receipt saved in its own window, then posted as an OR from the tool bar's TR Posting: the TR marked
// posted, its line reversed and recorded again under the OR, the OR counter advanced and the OR printed.
TEST_F(MaintenanceWalk, ATemporaryReceiptIsSavedThenPostedAsAnOfficialReceipt)
{
    Workstation &station = StartWorkstation(QStringLiteral("cashier1"));
    LogIn(station, QStringLiteral("CASHIER1"));
    if (HasFatalFailure())
        return;
    SaveTemporaryReceipt(station, QStringLiteral("LIM, ANA"), QStringLiteral("CS9301"), QStringLiteral("450"),
                         QStringLiteral("500"));
    if (HasFatalFailure())
        return;

    // The demo hospital holds PR0000001A: the window passed over it.
    const QString tr = QStringLiteral("PR0000002A");
    const QList<QStringList> saved = hospital.Query(
        QStringLiteral("BILLING"),
        QStringLiteral("SELECT RefNum, Amount, Status FROM tbCashORMaster WHERE PaymentFrom = 'LIM, ANA'"));
    ASSERT_EQ(saved.size(), 1) << qPrintable(station.Diagnose());
    EXPECT_EQ(saved[0], (QStringList{tr, QStringLiteral("450"), QString()}));
    EXPECT_EQ(MaintenanceBilling(hospital, QStringLiteral("SELECT PRNumber FROM tbCashReceiptTerminal "
                                                          "WHERE TerminalID = 'CASHIER1'")),
              QStringLiteral("3"));
    const QString orCounter = MaintenanceBilling(
        hospital, QStringLiteral("SELECT ORNumber FROM tbCashReceiptTerminal WHERE TerminalID = 'CASHIER1'"));

    // Typed without its prefix: the window puts "PR" in front.
    PostTemporaryReceipt(station, QStringLiteral("0000002A"));
    if (HasFatalFailure())
        return;

    // The OR takes the next number of the cashier's OR series, in seven digits.
    const QString posted = QStringLiteral("OR%1A").arg(orCounter.toInt(), 7, 10, QLatin1Char('0'));
    ASSERT_TRUE(station.WaitForRows(QStringLiteral("BILLING"),
                                    QStringLiteral("SELECT RefNum FROM tbCashORMaster WHERE RefNum = '%1'").arg(posted),
                                    1, kSaveMs))
        << qPrintable(station.Diagnose());
    EXPECT_EQ(
        MaintenanceBilling(hospital, QStringLiteral("SELECT Status FROM tbCashORMaster WHERE RefNum = '%1'").arg(tr)),
        QStringLiteral("P"));
    EXPECT_EQ(hospital.Query(QStringLiteral("BILLING"),
                             QStringLiteral("SELECT Amount, CashAmount, PaymentFrom FROM tbCashORMaster "
                                            "WHERE RefNum = '%1'")
                                 .arg(posted)),
              (QList<QStringList>{{QStringLiteral("450"), QStringLiteral("450"), QStringLiteral("LIM, ANA")}}));
    // The TR's line, its reversal, and the line under the OR.
    EXPECT_EQ(hospital.Query(QStringLiteral("BILLING"),
                             QStringLiteral("SELECT RefNum, Reference, NetAmount, coalesce(IsReversal, 0) "
                                            "FROM tbCashChargeSlips WHERE RefNum IN ('%1', '%2') "
                                            "ORDER BY RefNum DESC, NetAmount DESC")
                                 .arg(tr, posted)),
              (QList<QStringList>{
                  {tr, QStringLiteral("CS9301"), QStringLiteral("450"), QStringLiteral("0")},
                  {tr, QStringLiteral("CS9301"), QStringLiteral("-450"), QStringLiteral("1")},
                  {posted, QStringLiteral("CS9301"), QStringLiteral("450"), QStringLiteral("0")},
              }));
    EXPECT_EQ(MaintenanceBilling(hospital, QStringLiteral("SELECT ORNumber FROM tbCashReceiptTerminal "
                                                          "WHERE TerminalID = 'CASHIER1'"))
                  .toInt(),
              orCounter.toInt() + 1);

    const QString text = PrintedText(station, posted);
    ASSERT_FALSE(text.isEmpty()) << qPrintable(station.Diagnose());
    ExpectPrinted(text, {QString(QStringLiteral("No. ") + posted), QStringLiteral("Received from:        LIM, ANA"),
                         QStringLiteral("TOTAL                    450.00")});
    ExitProgram(station);
}

// A walk-in's receipt reprinted from the tool bar's Reprint: the number checked, the user's print buffer filled
// with the receipt, the receipt shown, the reprint in the audit line, the receipt itself unchanged.
TEST_F(MaintenanceWalk, AReceiptIsReprintedFromTheToolBar)
{
    Workstation &station = StartWorkstation(QStringLiteral("cashier1"));
    LogIn(station, QStringLiteral("CASHIER1"));
    if (HasFatalFailure())
        return;
    const QString reprinted =
        SaveWalkInReceipt(station, hospital, QStringLiteral("REYES, ANTON"), QStringLiteral("CS9501"));
    if (HasFatalFailure())
        return;
    ASSERT_FALSE(reprinted.isEmpty()) << qPrintable(station.Diagnose());

    QString error;
    const QString main = station.WaitForWindow(kMainWindow, kWindowMs, &error);
    ASSERT_FALSE(main.isEmpty()) << qPrintable(error);
    if (ShowReprint(station, main, reprinted).isEmpty())
        return;
    // The buffer of the user who reprints holds the receipt's line, which the viewer shows.
    EXPECT_EQ(
        hospital.Query(
            QStringLiteral("BILLING"),
            QStringLiteral("SELECT userid, ChargeSlip, Amount FROM tbCashDumpOR WHERE RefNum = '%1'").arg(reprinted)),
        (QList<QStringList>{{QStringLiteral("CASHIER1"), QStringLiteral("CS9501"), QStringLiteral("450")}}));
    CloseReprint(station);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(MaintenanceBilling(hospital, QStringLiteral("SELECT Remarks FROM tbBilling_UserLogin "
                                                            "WHERE EmployeeID = 'CASHIER1'"))
                    .contains(QStringLiteral("Reprinted OR#%1;").arg(reprinted)));
    EXPECT_EQ(MaintenanceBilling(
                  hospital, QStringLiteral("SELECT Status FROM tbCashORMaster WHERE RefNum = '%1'").arg(reprinted)),
              QString());
    ExitProgram(station);
}

// A receipt of 3,960.00 paid by cheque (2,000.00), card (1,500.00) and cash (460.00 of 500.00 tendered), with the
// discount holder's TIN and business style: the cashier clicks each box, and the keyboard stays where clicked. It
// stores the change given, 40.00, and its reprint prints what it stores, the business style among its lines.
TEST_F(MaintenanceWalk, AChequeAndCardReceiptIsReprintedWithTheChangeGiven)
{
    Workstation &station = StartWorkstation(QStringLiteral("cashier1"));
    LogIn(station, QStringLiteral("CASHIER1"));
    if (HasFatalFailure())
        return;
    const QString payor = QStringLiteral("CHEQUE, CARLA");
    QString main;
    TypeWalkInLine(station, hospital, payor, QStringLiteral("CS9601"), QStringLiteral("XR"), QStringLiteral("3960"),
                   &main);
    if (HasFatalFailure())
        return;
    ClickAndType(station, main, kCheckAmountX, kCheckAmountY, QStringLiteral("2000"));
    ClickAndType(station, main, kCardAmountX, kCardAmountY, QStringLiteral("1500"));
    PayCashAndSave(station, main, QStringLiteral("460"), QStringLiteral("500"), QString(),
                   QStringLiteral("123-456-789"), QStringLiteral("DRUGSTORE"));
    if (HasFatalFailure())
        return;
    const QString sql =
        QStringLiteral("SELECT RefNum, CashAmount, CheckAmount, CardAmount, CashTendered, ChangeAmount, "
                       "DiscountHolderBusiness FROM tbCashORMaster WHERE PaymentFrom = '%1'")
            .arg(payor);
    ASSERT_TRUE(station.WaitForRows(QStringLiteral("BILLING"), sql, 1, kSaveMs)) << qPrintable(station.Diagnose());
    const QStringList stored = hospital.Query(QStringLiteral("BILLING"), sql).value(0);
    const QString refNum = stored.value(0);
    EXPECT_EQ(stored.mid(1), (QStringList{QStringLiteral("460"), QStringLiteral("2000"), QStringLiteral("1500"),
                                          QStringLiteral("500"), QStringLiteral("40"), QStringLiteral("DRUGSTORE")}));

    const QString viewer = ShowReprint(station, main, refNum);
    if (viewer.isEmpty())
        return;
    QTemporaryDir exports;
    ASSERT_TRUE(exports.isValid());
    const QString pdf = exports.filePath(QStringLiteral("reprint.pdf"));
    ExportToPdf(station, viewer, kReceiptViewerExportX, kReceiptViewerExportY, pdf);
    if (HasFatalFailure())
        return;
    ExpectPrinted(Workstation::PdfText(pdf),
                  {QStringLiteral("*** REPRINT ***"), QString(QStringLiteral("No. ") + refNum),
                   QStringLiteral("Check 2,000.00"), QStringLiteral("Card 1,500.00"),
                   QStringLiteral("Cash Tendered: 500.00 Change: 40.00"),
                   QStringLiteral("TIN: 123-456-789 Business Style: DRUGSTORE")});
    station.Focus(viewer);
    CloseReprint(station);
    if (HasFatalFailure())
        return;
    ExitProgram(station);
}

// A walk-in's receipt cancelled from the tool bar's OR Cancellation with a reason and the supervisor's access
// code: the receipt marked cancelled, the cancellation and its reason recorded, its line reversed.
TEST_F(MaintenanceWalk, AReceiptIsCancelledWithTheSupervisorsAccessCode)
{
    Workstation &station = StartWorkstation(QStringLiteral("cashier1"));
    LogIn(station, QStringLiteral("CASHIER1"));
    if (HasFatalFailure())
        return;
    const QString cancelled =
        SaveWalkInReceipt(station, hospital, QStringLiteral("UY, BENITO"), QStringLiteral("CS9502"));
    if (HasFatalFailure())
        return;
    ASSERT_FALSE(cancelled.isEmpty()) << qPrintable(station.Diagnose());

    QString error;
    const QString main = station.WaitForWindow(kMainWindow, kWindowMs, &error);
    ASSERT_FALSE(main.isEmpty()) << qPrintable(error);
    station.Click(main, kCancellationX, kToolBarY);
    WAIT_FOR(station, QStringLiteral("^OR Cancellation$"), kWindowMs);
    station.Type(cancelled.mid(2));
    station.Key(QStringLiteral("Return"));
    station.Click(main, kReasonX, kReasonY);
    station.Type(QStringLiteral("WRONG PAYOR"));
    station.Click(main, kCancelORX, kCancelORY);
    WAIT_FOR(station, kMessageBox, kWindowMs);
    station.Key(QStringLiteral("alt+y"));
    WAIT_FOR(station, QStringLiteral("^Access Code Entry$"), kWindowMs);
    station.Type(QStringLiteral("SUPERV1"));
    station.Key(QStringLiteral("Tab"));
    station.Type(QStringLiteral("demo"));
    station.Key(QStringLiteral("Return"));
    WAIT_FOR(station, kMessageBox, kSaveMs);
    station.Key(QStringLiteral("Return"));
    ASSERT_TRUE(station.WaitForWindowGone(QStringLiteral("^OR Cancellation$"), kWindowMs))
        << qPrintable(station.Diagnose());

    const QList<QStringList> master = hospital.Query(
        QStringLiteral("BILLING"),
        QStringLiteral("SELECT Status, CancelDate IS NOT NULL FROM tbCashORMaster WHERE RefNum = '%1'").arg(cancelled));
    EXPECT_EQ(master, (QList<QStringList>{{QStringLiteral("C"), QStringLiteral("1")}}));
    EXPECT_EQ(
        hospital.Query(
            QStringLiteral("BILLING"),
            QStringLiteral("SELECT EmployeeID, Reason FROM tbCashCancelledOR WHERE Refnum = '%1'").arg(cancelled)),
        (QList<QStringList>{{QStringLiteral("CASHIER1"), QStringLiteral("WRONG PAYOR")}}));
    EXPECT_EQ(hospital.Query(QStringLiteral("BILLING"),
                             QStringLiteral("SELECT Reference, NetAmount, coalesce(IsReversal, 0) FROM "
                                            "tbCashChargeSlips WHERE RefNum = '%1' ORDER BY NetAmount DESC")
                                 .arg(cancelled)),
              (QList<QStringList>{{QStringLiteral("CS9502"), QStringLiteral("450"), QStringLiteral("0")},
                                  {QStringLiteral("CS9502"), QStringLiteral("-450"), QStringLiteral("1")}}));
    ExitProgram(station);
}

// A credit memo for one item of a paid cash assessment, from File, Credit Memo: the cashier on duty and the
// receipt, the item picked from the receipt's lines, Process All confirmed. The memo's line is recorded under the
// next refund-voucher number, which advances, the refund voucher is shown and the window closes.
TEST_F(MaintenanceWalk, ACreditMemoReturnsOneItemOfAPaidAssessment)
{
    Workstation &station = StartWorkstation(QStringLiteral("cashier1"));
    LogIn(station, QStringLiteral("CASHIER1"));
    if (HasFatalFailure())
        return;
    // The walk-in's assessment of the shift's receipts: a blood count and a blood sugar test, paid in cash.
    QString paid;
    PayCashAssessment(station, hospital, QStringLiteral("AS0000101"), QStringLiteral("400"), QStringLiteral("500"),
                      &paid);
    if (HasFatalFailure())
        return;
    ASSERT_FALSE(paid.isEmpty()) << qPrintable(station.Diagnose());
    // The save ends with the receipt printed; until then the program takes no command.
    const QDeadlineTimer printed(kSaveMs);
    while (station.PrintedFiles().isEmpty() && !printed.hasExpired())
        QThread::msleep(100);
    const QString voucher = MaintenanceBilling(hospital, QStringLiteral("SELECT RVNumber FROM tbAssessmentNum"));

    QString error;
    const QString main = station.WaitForWindow(kMainWindow, kWindowMs, &error);
    ASSERT_FALSE(main.isEmpty()) << qPrintable(error);
    // File, the seventh visible item (Credit Memo) opened with the keyboard, and its first item clicked.
    station.Click(main, kFileMenuX, kFileMenuY);
    for (int i = 0; i < 7; ++i)
        station.Key(QStringLiteral("Down"));
    station.Key(QStringLiteral("Right"));
    // A menu has no title to wait for: the submenu is given the time it takes to open.
    QThread::msleep(kMenuMs);
    station.Click(main, kCreditMemoItemX, kCreditMemoItemY);
    WAIT_FOR(station, QStringLiteral("^Credit Memo$"), kWindowMs);
    // Enter in the cashier's box finds the cashier and her shift.
    station.Type(QStringLiteral("CASHIER1"));
    station.Key(QStringLiteral("Return"));
    station.Click(main, kORModeX, kORModeY);
    ClickAndType(station, main, kMemoNumberX, kMemoNumberY, paid);
    // Enter in Received From moves to the first line's item.
    station.Key(QStringLiteral("Return"));
    station.Click(main, kItemBrowseX, kItemBrowseY);
    WAIT_FOR(station, QStringLiteral("^Posted Medicines$"), kWindowMs);
    // The first of the receipt's lines: the complete blood count.
    station.Key(QStringLiteral("alt+s"));
    ASSERT_TRUE(station.WaitForWindowGone(QStringLiteral("^Posted Medicines$"), kWindowMs))
        << qPrintable(station.Diagnose());
    WAIT_FOR(station, QStringLiteral("^Credit Memo$"), kWindowMs);
    station.Key(QStringLiteral("alt+p"));
    WAIT_FOR(station, kMessageBox, kWindowMs);
    station.Key(QStringLiteral("alt+y"));

    const QString memo = QStringLiteral("RV%1").arg(voucher);
    ASSERT_TRUE(station.WaitForRows(
        QStringLiteral("BILLING"),
        QStringLiteral("SELECT CMNumber FROM tbCashCreditMemo WHERE ORNumber = '%1'").arg(paid), 1, kSaveMs))
        << qPrintable(station.Diagnose());
    EXPECT_EQ(hospital.Query(QStringLiteral("BILLING"),
                             QStringLiteral("SELECT CMNumber, RevenueID, ItemID, Quantity, Amount, UserID "
                                            "FROM tbCashCreditMemo WHERE ORNumber = '%1'")
                                 .arg(paid)),
              (QList<QStringList>{{memo, QStringLiteral("LB"), QStringLiteral("CBC"), QStringLiteral("1.0"),
                                   QStringLiteral("250"), QStringLiteral("CASHIER1")}}));
    EXPECT_EQ(MaintenanceBilling(hospital, QStringLiteral("SELECT RVNumber FROM tbAssessmentNum")).toInt(),
              voucher.toInt() + 1);
    // "Credit Memo Advise has been processed.", then the refund voucher.
    WAIT_FOR(station, kMessageBox, kSaveMs);
    station.Key(QStringLiteral("Return"));
    WAIT_FOR(station, QStringLiteral("^Refund Voucher$"), kSaveMs);
    station.Key(QStringLiteral("Escape"));
    ASSERT_TRUE(station.WaitForWindowGone(QStringLiteral("^Refund Voucher$"), kWindowMs))
        << qPrintable(station.Diagnose());
    // The completed posting has closed the window.
    EXPECT_TRUE(station.WaitForWindowGone(QStringLiteral("^Credit Memo$"), kWindowMs))
        << qPrintable(station.Diagnose());
    ExitProgram(station);
}

} // namespace
