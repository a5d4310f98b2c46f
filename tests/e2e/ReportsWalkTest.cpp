// The end of a cashier's day, worked as a cashier works it: receipts issued (walk-ins, a company payment split into
// two receipts, a temporary receipt posted as an OR, an OR paid by a temporary receipt of an earlier day), one
// cancelled with the supervisor's access code, a line of another adjusted, then the day's reports of the Reports
// menu shown and exported from their viewers to PDF, whose totals are read back; and the cash register, which only
// client SOKAN is offered, saved and shown.

#include "e2e/Walk.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocale>
#include <QThread>

using namespace e2e;

namespace {

// The main window's Reports menu while a child window is maximized (its window icon opens the menu bar).
constexpr int kMaximizedReportsMenuX = 185, kMaximizedReportsMenuY = 8;
// The summary windows' viewer is a window of its own with the viewer's tool bar, and its Export, at its top.
constexpr int kSummaryViewerExportX = 358, kSummaryViewerExportY = 13;
// Places in OR Cancellation (the window centred on the 1600 x 1000 display): the reason box and "&Cancel OR", whose
// key it shares with "&Close".
constexpr int kReportsReasonX = 416, kReportsReasonY = 385;
constexpr int kReportsCancelORX = 548, kReportsCancelORY = 413;
// The cash register's "Cash on Hand" box (the window at the top left corner of the display).
constexpr int kCashOnHandX = 705, kCashOnHandY = 287;
// OR Data Entry's "TR #" box, and the drop-down arrow of the tool bar's OR Cancellation (its second entry is
// Individual Adjustment), in the main window.
constexpr int kReportsTRNumberX = 756, kReportsTRNumberY = 810;
constexpr int kCancellationMenuX = 540, kCancellationMenuY = 46;

// The money format of the reports: 15,420.00.
QString Money(double amount)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(amount, 'f', 2);
}

// The first line of a printed text holding the words, simplified (runs of blanks made one).
QString LineOf(const QString &text, const QString &words)
{
    for (const QString &line : text.split(QLatin1Char('\n')))
        if (line.contains(words))
            return line.simplified();
    return {};
}

// The receipts of the collection date that are neither cancelled nor posted temporary receipts (a posted one counts
// as its OR): their count, total and cash, as the day's reports read them.
QStringList DayTotals(const DemoHospital &hospital, const QString &collectionDay)
{
    const QList<QStringList> rows =
        hospital.Query(QStringLiteral("BILLING"),
                       QStringLiteral("SELECT count(*), ifnull(sum(Amount), 0), ifnull(sum(CashAmount), 0) FROM "
                                      "tbCashORMaster WHERE ifnull(Status, '') NOT IN ('C', 'P') "
                                      "AND date(coalesce(CutOffDate, TransDate)) = '%1'")
                           .arg(collectionDay));
    return rows.isEmpty() ? QStringList() : rows.first();
}

// The Reports menu's Daily Reports: the item `downs` places below the first.
void ChooseDailyReport(Workstation &station, int downs)
{
    ChooseMenuItem(station, QStringLiteral("alt+p"), true, downs);
}

// Receipt Cancellation from the File menu: the OR number, the reason, "&Cancel OR", Yes to the question, the
// supervisor's access code and password, and OK to "OR has been CANCELLED.".
void CancelReceipt(Workstation &station, const QString &refNum, const QString &reason)
{
    // File: Debit Card Inquiry, Receipt Inquiry, Receipt Cancellation.
    ChooseMenuItem(station, QStringLiteral("alt+f"), false, 2);
    if (::testing::Test::HasFatalFailure())
        return;
    QString error;
    const QString window = station.WaitForWindow(QStringLiteral("^OR Cancellation$"), kWindowMs, &error);
    ASSERT_FALSE(window.isEmpty()) << qPrintable(error);
    station.Key(QStringLiteral("ctrl+a"));
    station.Type(refNum);
    station.Key(QStringLiteral("Tab"));
    ClickAndType(station, window, kReportsReasonX, kReportsReasonY, reason);
    station.Click(window, kReportsCancelORX, kReportsCancelORY);
    WAIT_FOR(station, kMessageBox, kWindowMs); // This will CANCEL the receipt. Do you want to proceed?
    station.Key(QStringLiteral("alt+y"));
    WAIT_FOR(station, QStringLiteral("^Access Code Entry$"), kWindowMs);
    station.Type(QStringLiteral("SUPERV1"));
    station.Key(QStringLiteral("Return"));
    station.Type(QStringLiteral("demo"));
    station.Key(QStringLiteral("Return"));
    ASSERT_TRUE(station.WaitForWindowGone(QStringLiteral("^Access Code Entry$"), kWindowMs))
        << qPrintable(station.Diagnose());
    WAIT_FOR(station, kMessageBox, kWindowMs); // OR has been CANCELLED.
    station.Key(QStringLiteral("Return"));
    ASSERT_TRUE(station.WaitForWindowGone(QStringLiteral("^OR Cancellation$"), kWindowMs))
        << qPrintable(station.Diagnose());
}

// True once the program has sent the text (its SQL trace), within the time of a window.
bool WaitForTrace(Workstation &station, const QString &text)
{
    const QDeadlineTimer deadline(kWindowMs);
    while (!station.SqlTrace().contains(text)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
    return true;
}

// A walk-in's receipt of one typed line on a paper charge slip, paid by a temporary receipt of the same amount: the
// line, the temporary receipt's number in the "TR #" box (Tab lists it), then its amount as the cash amount and
// the cash tendered, F2, Accept in Receipts Info and Enter to the change.
void PayWithTemporaryReceipt(Workstation &station, const QString &payor, const QString &slip, const QString &amount,
                             const QString &tr)
{
    QString error;
    const QString main = station.WaitForWindow(kMainWindow, kWindowMs, &error);
    ASSERT_FALSE(main.isEmpty()) << qPrintable(error);
    station.Click(main, kPayorX, kPayorY);
    station.Key(QStringLiteral("ctrl+a"));
    station.Type(payor);
    ClickAndType(station, main, kChargeSlipX, kChargeSlipY, slip);
    WAIT_FOR(station, kMessageBox, kWindowMs); // Charge Slip not found on computer records. Is this a manual ...?
    station.Key(QStringLiteral("alt+y"));
    station.Focus(main);
    ClickAndType(station, main, kTransCodeX, kTransCodeY, QStringLiteral("XR"));
    ClickAndType(station, main, kItemAmountX, kItemAmountY, amount);
    station.Click(main, kReportsTRNumberX, kReportsTRNumberY);
    station.Type(tr);
    station.Key(QStringLiteral("Tab"));
    ASSERT_TRUE(WaitForTrace(station, QStringLiteral("billing..sp_Cash_LoadORNumber 'PR%1'").arg(tr)))
        << qPrintable(station.Diagnose());
    ASSERT_FALSE(station.WaitForWindowShown(kMessageBox, kQuestionMs)) << qPrintable(station.Diagnose());
    PayCashAndSave(station, main, amount, amount);
}

// The tool bar's Individual Adjustment: the supervisor's password, the receipt's number, the first of its lines
// ticked, "&Adjust tagged items", OK to the question and to "OR has been Adjusted."; waits until the window is gone.
void AdjustFirstLine(Workstation &station, const QString &refNum)
{
    QString error;
    const QString main = station.WaitForWindow(kMainWindow, kWindowMs, &error);
    ASSERT_FALSE(main.isEmpty()) << qPrintable(error);
    const QString any = QStringLiteral(".*");
    const int windows = station.CountWindows(any);
    station.Click(main, kCancellationMenuX, kCancellationMenuY);
    ASSERT_TRUE(station.WaitForWindowCount(any, windows + 1, kWindowMs)) << qPrintable(station.Diagnose());
    QThread::msleep(300);
    station.Key(QStringLiteral("Down"));
    station.Key(QStringLiteral("Down"));
    station.Key(QStringLiteral("Return"));
    WAIT_FOR(station, QStringLiteral("^Password$"), kWindowMs);
    station.Type(QStringLiteral("SUPERV1"));
    station.Key(QStringLiteral("Return"));
    station.Type(QStringLiteral("demo"));
    station.Key(QStringLiteral("Return"));
    const QString window = station.WaitForWindow(QStringLiteral("^OR Detailed Cancellation$"), kWindowMs, &error);
    ASSERT_FALSE(window.isEmpty()) << qPrintable(error);
    // The number box has the keyboard; a receipt with lines gives it to the list, on its first line.
    station.Type(refNum);
    station.Key(QStringLiteral("Tab"));
    ASSERT_TRUE(WaitForTrace(station, QStringLiteral("billing..sp_Cash_OR_Detail '%1'").arg(refNum)))
        << qPrintable(station.Diagnose());
    ASSERT_FALSE(station.WaitForWindowShown(kMessageBox, kQuestionMs)) << qPrintable(station.Diagnose());
    station.Key(QStringLiteral("space"));
    station.Key(QStringLiteral("alt+a"));
    WAIT_FOR(station, QStringLiteral("^Cashier System$"), kWindowMs); // Are you sure you want to adjust these item(s)?
    station.Key(QStringLiteral("Return"));
    ASSERT_TRUE(station.WaitForWindowGone(QStringLiteral("^Cashier System$"), kWindowMs))
        << qPrintable(station.Diagnose());
    // "OR has been Adjusted.", titled as the window, then the window closes.
    ASSERT_TRUE(station.WaitForWindowCount(QStringLiteral("^OR Detailed Cancellation$"), 2, kSaveMs))
        << qPrintable(station.Diagnose());
    station.Key(QStringLiteral("Return"));
    ASSERT_TRUE(station.WaitForWindowGone(QStringLiteral("^OR Detailed Cancellation$"), kWindowMs))
        << qPrintable(station.Diagnose());
}

using DailyReports = ShiftTest;

// Three walk-in receipts of the day, one of them cancelled, a company payment of twelve bills split into two
// receipts (a line of the first adjusted), a temporary receipt posted as an OR, and a walk-in's OR paid by the demo's
// temporary receipt of three days before: the daily cash collection summary and the cashier's daily summary, each
// shown and exported to PDF from its viewer, total the money the day took less what it gave back: the split payment
// once, less the adjusted line's 1,000.00 given back in cash, the posted temporary receipt once (as its OR), the
// cancelled receipt not at all, and the OR paid by the earlier day's temporary receipt nothing (its money was taken
// on that day).
TEST_F(DailyReports, TheDaysReportsTotalTheMoneyTheDayTook)
{
    Workstation &station = StartWorkstation(QStringLiteral("reports"));
    LogIn(station, QStringLiteral("CASHIER1"));
    if (HasFatalFailure())
        return;
    const QString day = hospital.Value(QStringLiteral("BILLING"), QStringLiteral("SELECT date('now', 'localtime')"));
    const QStringList before = DayTotals(hospital, day);
    ASSERT_EQ(before.size(), 3);

    struct Receipt
    {
        const char *payor, *slip, *amount, *tendered;
    };
    const Receipt receipts[] = {{"REPORTS, ANNA", "CS9301", "450", "500"},
                                {"REPORTS, BEN", "CS9302", "300", "300"},
                                {"REPORTS, CARL", "CS9303", "125.50", "200"}};
    for (const Receipt &receipt : receipts) {
        TypeWalkInReceipt(station, hospital, QString::fromLatin1(receipt.payor), QString::fromLatin1(receipt.slip),
                          QStringLiteral("XR"), QString::fromLatin1(receipt.amount),
                          QString::fromLatin1(receipt.tendered));
        if (HasFatalFailure())
            return;
    }
    const QString ours = QStringLiteral("FROM tbCashORMaster WHERE PaymentFrom LIKE 'REPORTS, %'");
    ASSERT_TRUE(station.WaitForRows(QStringLiteral("BILLING"), QStringLiteral("SELECT RefNum ") + ours, 3, kSaveMs))
        << qPrintable(station.Diagnose());
    const QString cancelled =
        hospital.Value(QStringLiteral("BILLING"),
                       QStringLiteral("SELECT RefNum FROM tbCashORMaster WHERE PaymentFrom = 'REPORTS, BEN'"));

    // A company's twelve bills of 1,000.00, paid in cash: two receipts, of ten lines and of two.
    QString error;
    const QString entry = station.WaitForWindow(kMainWindow, kWindowMs, &error);
    ASSERT_FALSE(entry.isEmpty()) << qPrintable(error);
    PayCompanyBills(station, entry, QStringLiteral("C003"), 2001, 2012, QStringLiteral("1000"));
    PayCashAndSave(station, entry, QStringLiteral("12000"), QStringLiteral("12000"));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(station.WaitForRows(QStringLiteral("BILLING"),
                                    QStringLiteral("SELECT RefNum FROM tbCashORMaster WHERE IDNum = 'C003' AND "
                                                   "date(coalesce(CutOffDate, TransDate)) = '%1'")
                                        .arg(day),
                                    2, kSaveMs))
        << qPrintable(station.Diagnose());

    // A walk-in's temporary receipt of 300.00, then posted as the next OR.
    SaveTemporaryReceipt(station, QStringLiteral("REPORTS, DINA"), QStringLiteral("CS9304"), QStringLiteral("300"),
                         QStringLiteral("300"));
    if (HasFatalFailure())
        return;
    const QString tr =
        hospital.Value(QStringLiteral("BILLING"),
                       QStringLiteral("SELECT RefNum FROM tbCashORMaster WHERE PaymentFrom = 'REPORTS, DINA'"));
    ASSERT_TRUE(tr.startsWith(QLatin1String("PR"))) << qPrintable(tr);
    PostTemporaryReceipt(station, tr);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(station.WaitForRows(QStringLiteral("BILLING"),
                                    QStringLiteral("SELECT RefNum FROM tbCashORMaster WHERE PaymentFrom = "
                                                   "'REPORTS, DINA' AND RefNum LIKE 'OR%'"),
                                    1, kSaveMs))
        << qPrintable(station.Diagnose());

    // The demo's open temporary receipt of three days before (400.00 in cash) pays a walk-in's X-ray today.
    const QString earlierTR = QStringLiteral("PR0000905");
    PayWithTemporaryReceipt(station, QStringLiteral("REPORTS, EMMA"), QStringLiteral("CS9305"), QStringLiteral("400"),
                            QStringLiteral("0000905"));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(station.WaitForRows(QStringLiteral("BILLING"),
                                    QStringLiteral("SELECT RefNum FROM tbCashORMaster WHERE RefNum = '%1' AND "
                                                   "Status = 'P'")
                                        .arg(earlierTR),
                                    1, kSaveMs))
        << qPrintable(station.Diagnose());

    CancelReceipt(station, cancelled, QStringLiteral("PAYOR CHANGED HIS MIND"));
    if (HasFatalFailure())
        return;
    // The first line of the company's first receipt adjusted: its 1,000.00 goes back.
    const QString company = hospital.Value(
        QStringLiteral("BILLING"), QStringLiteral("SELECT min(RefNum) FROM tbCashORMaster WHERE IDNum = 'C003' AND "
                                                  "date(coalesce(CutOffDate, TransDate)) = '%1'")
                                       .arg(day));
    AdjustFirstLine(station, company);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(hospital.Value(QStringLiteral("BILLING"),
                             QStringLiteral("SELECT Status FROM tbCashORMaster WHERE RefNum = '%1'").arg(cancelled)),
              QStringLiteral("C"));
    // What the day took, from what the cashier was paid: two walk-ins, the company's bills, the temporary receipt
    // (the OR paid by the earlier day's temporary receipt took nothing), less the adjusted line given back in cash.
    const double taken = 450.0 + 125.50 + 12000.0 + 300.0 - 1000.0;
    const double expected = before[1].toDouble() + taken;
    const double expectedCash = before[2].toDouble() + taken;
    const int receiptsOfTheDay = before[0].toInt() + 2 + 2 + 1 + 1;

    QTemporaryDir exports;
    ASSERT_TRUE(exports.isValid());

    // Daily Reports, "Daily Cash Collection Report Summary": Show with the beginning balance as it stands; the
    // report opens in the menus' viewer.
    ChooseDailyReport(station, 1);
    if (HasFatalFailure())
        return;
    WAIT_FOR(station, QStringLiteral("^Daily Summary$"), kWindowMs);
    station.Key(QStringLiteral("alt+s"));
    const QString main =
        station.WaitForWindow(QStringLiteral("^Norvane: .*\\[Daily Collection Report\\]$"), kWindowMs, &error);
    ASSERT_FALSE(main.isEmpty()) << qPrintable(error);
    const QString collection = exports.filePath(QStringLiteral("collection.pdf"));
    ExportToPdf(station, main, kMenuViewerExportX, kMenuViewerExportY, collection);
    if (HasFatalFailure())
        return;
    const QString collectionText = Workstation::PdfText(collection);
    const QString dayTotal = LineOf(collectionText, QStringLiteral("DAY'S TOTAL"));
    EXPECT_EQ(dayTotal.section(QLatin1Char(' '), -1), Money(expected)) << qPrintable(collectionText);
    EXPECT_EQ(dayTotal.section(QLatin1Char(' '), -4, -4), Money(expectedCash)) << qPrintable(collectionText);
    EXPECT_FALSE(collectionText.contains(tr)) << "posted, it is its OR" << qPrintable(collectionText);
    EXPECT_TRUE(collectionText.contains(QStringLiteral("DAY'S TOTAL (%1 receipts)").arg(receiptsOfTheDay)))
        << qPrintable(collectionText);
    EXPECT_FALSE(collectionText.contains(cancelled)) << qPrintable(collectionText);
    EXPECT_FALSE(collectionText.contains(earlierTR)) << "its money counts on its own day" << qPrintable(collectionText);
    EXPECT_EQ(LineOf(collectionText, QStringLiteral("LINE ADJUSTMENT")).section(QLatin1Char(' '), -1),
              QStringLiteral("-1,000.00"))
        << qPrintable(collectionText);
    // The viewer's Options, Exit (Ctrl+X): its "&Print" shares its key with the menu bar's "Re&ports". The report
    // goes with its frame, and the main window's caption no longer names it: OR Data Entry is on the screen again.
    station.Focus(main);
    station.Key(QStringLiteral("ctrl+x"));
    ASSERT_TRUE(station.WaitForWindowGone(QStringLiteral("\\[Daily Collection Report\\]"), kWindowMs))
        << qPrintable(station.Diagnose());
    const QString dataEntry =
        station.WaitForWindow(QStringLiteral("^Norvane: .*\\[OR Data Entry\\]$"), kWindowMs, &error);
    ASSERT_FALSE(dataEntry.isEmpty()) << qPrintable(error);

    // Daily Reports, "Daily Cash Report Summary": Show opens the cashier's report in a viewer window of its own. The
    // keyboard is in OR Data Entry, whose "&Percent" takes Alt+P: the cashier clicks Reports.
    ClickMenuItem(station, dataEntry, kMaximizedReportsMenuX, kMaximizedReportsMenuY, true, 3);
    if (HasFatalFailure())
        return;
    WAIT_FOR(station, QStringLiteral("^Daily Summary$"), kWindowMs);
    station.Key(QStringLiteral("alt+s"));
    const QString viewer = station.WaitForWindow(QStringLiteral("^Cashier's Report \\("), kWindowMs, &error);
    ASSERT_FALSE(viewer.isEmpty()) << qPrintable(error);
    const QString cashier = exports.filePath(QStringLiteral("cashier.pdf"));
    ExportToPdf(station, viewer, kSummaryViewerExportX, kSummaryViewerExportY, cashier);
    if (HasFatalFailure())
        return;
    const QString cashierText = Workstation::PdfText(cashier);
    const QString collections = LineOf(cashierText, QStringLiteral("TOTAL COLLECTIONS"));
    EXPECT_EQ(collections.section(QLatin1Char(' '), -1), Money(expected)) << qPrintable(cashierText);
    EXPECT_EQ(collections.section(QLatin1Char(' '), -4, -4), Money(expectedCash)) << qPrintable(cashierText);
    EXPECT_FALSE(cashierText.contains(cancelled)) << qPrintable(cashierText);
    EXPECT_TRUE(LineOf(cashierText, QStringLiteral("(LINE ADJUSTMENT)")).startsWith(company))
        << qPrintable(cashierText);
    station.Focus(viewer);
    station.Key(QStringLiteral("ctrl+x"));
    WAIT_FOR(station, QStringLiteral("^Daily Summary$"), kWindowMs);
    station.Key(QStringLiteral("alt+x"));
    ASSERT_TRUE(station.WaitForWindowGone(QStringLiteral("^Daily Summary$"), kWindowMs))
        << qPrintable(station.Diagnose());
    ExitProgram(station);
}

using CashRegister = ShiftTest;

// Client SOKAN reaches the cash register from Daily Reports, "Cash Register Summary": the day's figures of the
// collector come from the receipts, the cashier types the cash on hand, Save & Print stores the register under its
// date, collector and shift and shows it in the menus' viewer.
TEST_F(CashRegister, ClientSokanSavesTheDaysRegisterAndShowsIt)
{
    int code = -1;
    RunTool(QStringLiteral(NORVANE_HOSPITALDB),
            {QStringLiteral("exec"), hospital.Folder(),
             QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET ClientName = 'SOKAN'")},
            QProcessEnvironment::systemEnvironment(), 30000, &code);
    ASSERT_EQ(code, 0);
    Workstation &station = StartWorkstation(QStringLiteral("sokan"));
    LogIn(station, QStringLiteral("CASHIER1"));
    if (HasFatalFailure())
        return;
    const QString day = hospital.Value(QStringLiteral("BILLING"), QStringLiteral("SELECT date('now', 'localtime')"));
    const QList<QStringList> collected = hospital.Query(
        QStringLiteral("BILLING"),
        QStringLiteral("SELECT sum(Amount), sum(CashAmount), min(CASE WHEN RefNum LIKE 'OR%' THEN RefNum END) || "
                       "' - ' || max(CASE WHEN RefNum LIKE 'OR%' THEN RefNum END) FROM tbCashORMaster "
                       "WHERE ifnull(Status, '') NOT IN ('C', 'P') AND ifnull(ReceiptKind, 0) <> 1 "
                       "AND UserID = 'CASHIER1' AND date(coalesce(CutOffDate, TransDate)) = '%1'")
            .arg(day));
    ASSERT_EQ(collected.size(), 1);
    ASSERT_GT(collected[0][0].toDouble(), 0.0) << "the demo's collector has receipts of the day";

    // Daily Reports for SOKAN: Daily Collection Report, Daily Cash Collection Report Summary, by OR Sequence,
    // Daily Cash Report Summary, By OR Range, List of Official Receipts, List of Payments, List of Deposits,
    // Daily Cash Report, Credit Card, Checks, Other Payments, Monthly Collection Summary Per Department, Cash
    // Register Detailed, Cash Register Summary.
    ChooseDailyReport(station, 14);
    if (HasFatalFailure())
        return;
    WAIT_FOR(station, QStringLiteral("^ $"), kWindowMs); // the report date with the collector, per encoder
    station.Key(QStringLiteral("alt+v"));
    QString error;
    const QString reg = station.WaitForWindow(QStringLiteral("^Daily Register$"), kWindowMs, &error);
    ASSERT_FALSE(reg.isEmpty()) << qPrintable(error);
    ClickAndType(station, reg, kCashOnHandX, kCashOnHandY, QStringLiteral("1500"));
    station.Key(QStringLiteral("alt+s"));
    WAIT_FOR(station, QStringLiteral("^Message$"), kWindowMs); // Data has been successfully saved.
    station.Key(QStringLiteral("Return"));

    const QList<QStringList> saved =
        hospital.Query(QStringLiteral("BILLING"),
                       QStringLiteral("SELECT PrintedAmt, CashAmt, PrintedReceipt, CashOnHand, UserCode FROM "
                                      "tbCashRegister WHERE UserID = 'CASHIER1' AND Shift <> '' AND "
                                      "date(ReportDate) = '%1'")
                           .arg(day));
    ASSERT_EQ(saved.size(), 1);
    EXPECT_DOUBLE_EQ(saved[0][0].toDouble(), collected[0][0].toDouble());
    EXPECT_DOUBLE_EQ(saved[0][1].toDouble(), collected[0][1].toDouble());
    EXPECT_EQ(saved[0][2], collected[0][2]);
    EXPECT_DOUBLE_EQ(saved[0][3].toDouble(), 1500.0);
    EXPECT_EQ(saved[0][4], QStringLiteral("CASHIER1"));

    const QString main =
        station.WaitForWindow(QStringLiteral("^Norvane: .*\\[Daily Cash Register Report\\]$"), kWindowMs, &error);
    ASSERT_FALSE(main.isEmpty()) << qPrintable(error);
    QTemporaryDir exports;
    ASSERT_TRUE(exports.isValid());
    const QString pdf = exports.filePath(QStringLiteral("register.pdf"));
    ExportToPdf(station, main, kMenuViewerExportX, kMenuViewerExportY, pdf);
    if (HasFatalFailure())
        return;
    ExpectPrinted(Workstation::PdfText(pdf),
                  {QStringLiteral("DAILY CASH REGISTER"), QString(QStringLiteral("Printed: ") + collected[0][2]),
                   Money(collected[0][0].toDouble()), Money(collected[0][1].toDouble()), QStringLiteral("1,500.00")});
    station.Focus(main);
    station.Key(QStringLiteral("ctrl+x"));
    ExitProgram(station);
}

} // namespace
