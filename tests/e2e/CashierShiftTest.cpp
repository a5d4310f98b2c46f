// The built program worked as a cashier works it, on a virtual display and a demo hospital made afresh: what a
// shift saves is read back from the hospital's files and from the printed pages.

#include "e2e/Driver.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <memory>

using namespace e2e;

namespace {

constexpr int kStartMs = 60000;   // the first window of a program starting on a loaded machine
constexpr int kWindowMs = 20000;  // any later window
constexpr int kSaveMs = 30000;    // a receipt saved and printed
constexpr int kQuestionMs = 5000; // a message box that leaving a box may or may not raise, on a slow machine

// A message box shows the program's title.
const QString kMessageBox = QStringLiteral("^Norvane$");

class CashierShift : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(hospital.Create(&error)) << qPrintable(error);
    }

    // A display of its own for each workstation, so that the keyboard of one never reaches the other.
    Workstation &StartWorkstation(const QString &name)
    {
        displays.push_back(std::make_unique<VirtualDisplay>());
        QString error;
        if (!displays.back()->Start(&error))
            throw std::runtime_error(error.toStdString());
        workstations.push_back(std::make_unique<Workstation>(*displays.back(), hospital, name));
        if (!workstations.back()->Start(&error))
            throw std::runtime_error(error.toStdString());
        return *workstations.back();
    }

    void TearDown() override
    {
        workstations.clear();
        displays.clear();
    }

    DemoHospital hospital;
    std::vector<std::unique_ptr<VirtualDisplay>> displays;
    std::vector<std::unique_ptr<Workstation>> workstations;
};

// Waits for the window or fails the test with what was on the screen.
#define WAIT_FOR(station, title, ms)                                                                                   \
    do {                                                                                                               \
        QString waitError;                                                                                             \
        ASSERT_FALSE((station).WaitForWindow((title), (ms), &waitError).isEmpty()) << qPrintable(waitError);           \
    } while (false)

} // namespace

namespace {

// The log-in and the receipt series as the cashier confirms them at the start of a shift: the user and password,
// Proceed (the last control of the series dialog, reached with Tab), Yes to the shift and to the series. Ends
// with the main window shown.
void LogIn(Workstation &station, const QString &user)
{
    WAIT_FOR(station, QStringLiteral("^Log In$"), kStartMs);
    station.Type(user);
    station.Key(QStringLiteral("Tab"));
    station.Type(QStringLiteral("demo"));
    station.Key(QStringLiteral("Return"));
    WAIT_FOR(station, QStringLiteral("^Cashier's Environment Setting$"), kWindowMs);
    for (int i = 0; i < 7; ++i)
        station.Key(QStringLiteral("Tab"));
    station.Key(QStringLiteral("space"));
    WAIT_FOR(station, QStringLiteral("^SHIFT$"), kWindowMs);
    station.Key(QStringLiteral("alt+y"));
    WAIT_FOR(station, QStringLiteral("^ORSERIES$"), kWindowMs);
    station.Key(QStringLiteral("alt+y"));
    WAIT_FOR(station, QStringLiteral("^Norvane: "), kWindowMs);
}

// F12 and OK to the exit question; the program ends with status 0.
void ExitProgram(Workstation &station)
{
    WAIT_FOR(station, QStringLiteral("^Norvane: "), kWindowMs);
    station.Key(QStringLiteral("F12"));
    WAIT_FOR(station, QStringLiteral("^Cashier System$"), kWindowMs);
    station.Key(QStringLiteral("Return"));
    int code = -1;
    ASSERT_TRUE(station.WaitForExit(kWindowMs, &code)) << qPrintable(station.Diagnose());
    EXPECT_EQ(code, 0) << qPrintable(station.Diagnose());
}

// Places in OR Data Entry as the start-up opens it on the 1600 x 1000 display (the main window covers it from the
// top left corner), and of the Receipts Info dialog over it. The boxes have no keys of their own: the cashier
// clicks them.
constexpr int kPayorX = 257, kPayorY = 185;
constexpr int kChargeSlipX = 97, kChargeSlipY = 226;
constexpr int kTransCodeX = 335, kTransCodeY = 226;
constexpr int kItemAmountX = 874, kItemAmountY = 266;
constexpr int kCashAmountX = 1226, kCashAmountY = 420;
constexpr int kCashTenderedX = 1382, kCashTenderedY = 420;
constexpr int kAcceptX = 881, kAcceptY = 600;

void ClickAndType(Workstation &station, const QString &window, int x, int y, const QString &text)
{
    station.Click(window, x, y);
    station.Key(QStringLiteral("ctrl+a"));
    station.Type(text);
    station.Key(QStringLiteral("Return"));
}

// A walk-in's cash receipt of one typed line on a paper charge slip: the payor, the slip's number (not on file:
// Yes, a manual charge slip), the line's transaction code and amount, the cash amount and the cash tendered, F2,
// Accept in Receipts Info, and Enter to the change. The payment code stays at CASH TRANS / WALK IN.
//
// Another workstation of the same series may have saved the number this one offers since the window showed it:
// leaving the OR Number box then says "... was already used." and keeps the keyboard there. The cashier answers
// it and types the series' next free number, read here from the hospital.
void TypeWalkInReceipt(Workstation &station, const DemoHospital &hospital, const QString &payor, const QString &slip,
                       const QString &transCode, const QString &amount, const QString &tendered)
{
    QString error;
    const QString main = station.WaitForWindow(QStringLiteral("^Norvane: "), kWindowMs, &error);
    ASSERT_FALSE(main.isEmpty()) << qPrintable(error);
    station.Click(main, kPayorX, kPayorY);
    if (station.WaitForWindowShown(kMessageBox, kQuestionMs)) {
        station.Key(QStringLiteral("Return"));
        ASSERT_TRUE(station.WaitForWindowGone(kMessageBox, kWindowMs)) << qPrintable(station.Diagnose());
        station.Focus(main);
        const QString last = hospital.Value(
            QStringLiteral("BILLING"),
            QStringLiteral(
                "SELECT max(RefNum) FROM tbCashORMaster WHERE RefNum GLOB 'OR[0-9][0-9][0-9][0-9][0-9][0-9]A'"));
        const QString next = QStringLiteral("OR%1A").arg(last.mid(2, 6).toInt() + 1, 6, 10, QLatin1Char('0'));
        station.Key(QStringLiteral("ctrl+a"));
        station.Type(next);
        station.Click(main, kPayorX, kPayorY);
        ASSERT_FALSE(station.WaitForWindowShown(kMessageBox, kQuestionMs)) << qPrintable(station.Diagnose());
    }
    station.Key(QStringLiteral("ctrl+a"));
    station.Type(payor);
    ClickAndType(station, main, kChargeSlipX, kChargeSlipY, slip);
    WAIT_FOR(station, kMessageBox, kWindowMs);
    station.Key(QStringLiteral("alt+y"));
    station.Focus(main);
    ClickAndType(station, main, kTransCodeX, kTransCodeY, transCode);
    ClickAndType(station, main, kItemAmountX, kItemAmountY, amount);
    ClickAndType(station, main, kCashAmountX, kCashAmountY, amount);
    ClickAndType(station, main, kCashTenderedX, kCashTenderedY, tendered);
    station.Key(QStringLiteral("F2"));
    WAIT_FOR(station, QStringLiteral("^Receipts Info$"), kSaveMs);
    station.Click(main, kAcceptX, kAcceptY);
    WAIT_FOR(station, QStringLiteral("^ $"), kSaveMs);
    station.Key(QStringLiteral("Return"));
    ASSERT_TRUE(station.WaitForWindowGone(QStringLiteral("^ $"), kWindowMs)) << qPrintable(station.Diagnose());
}

// The start of a shift and its end: the log-in, the series confirmed, the log-in record, the exit question
// answered, status 0.
TEST_F(CashierShift, TheCashierLogsInConfirmsTheSeriesAndExitsCleanly)
{
    Workstation &station = StartWorkstation(QStringLiteral("cashier1"));
    LogIn(station, QStringLiteral("CASHIER1"));
    if (HasFatalFailure())
        return;
    EXPECT_EQ(hospital.Value(QStringLiteral("BILLING"),
                             QStringLiteral("SELECT count(*) FROM tbBilling_UserLogin WHERE EmployeeID = 'CASHIER1'")),
              QStringLiteral("1"));
    ExitProgram(station);
}

// A walk-in pays a typed line in cash with change: the OR master and its lines as saved, the receipt printed
// with its number, payor and amounts.
TEST_F(CashierShift, AWalkInCashReceiptOfTypedLinesIsSavedAndPrinted)
{
    Workstation &station = StartWorkstation(QStringLiteral("cashier1"));
    LogIn(station, QStringLiteral("CASHIER1"));
    if (HasFatalFailure())
        return;
    const QString before =
        hospital.Value(QStringLiteral("BILLING"), QStringLiteral("SELECT count(*) FROM tbCashORMaster"));
    TypeWalkInReceipt(station, hospital, QStringLiteral("CRUZ, JUAN"), QStringLiteral("CS9001"), QStringLiteral("XR"),
                      QStringLiteral("450"), QStringLiteral("500"));
    if (HasFatalFailure())
        return;

    const QString newReceipt =
        QStringLiteral("FROM tbCashORMaster WHERE UserID = 'CASHIER1' AND PaymentFrom = 'CRUZ, JUAN'");
    ASSERT_TRUE(
        station.WaitForRows(QStringLiteral("BILLING"), QStringLiteral("SELECT RefNum ") + newReceipt, 1, kSaveMs))
        << qPrintable(station.Diagnose());
    const QList<QStringList> master = hospital.Query(
        QStringLiteral("BILLING"), QStringLiteral("SELECT RefNum, Amount, CashAmount, Status ") + newReceipt);
    ASSERT_EQ(master.size(), 1);
    const QString refNum = master[0][0];
    EXPECT_DOUBLE_EQ(master[0][1].toDouble(), 450.0);
    EXPECT_DOUBLE_EQ(master[0][2].toDouble(), 450.0);
    EXPECT_EQ(hospital.Value(QStringLiteral("BILLING"), QStringLiteral("SELECT count(*) FROM tbCashORMaster")).toInt(),
              before.toInt() + 1);
    const QList<QStringList> lines = hospital.Query(
        QStringLiteral("BILLING"),
        QStringLiteral("SELECT TransCode, Reference, Amount, NetAmount FROM tbCashChargeSlips WHERE RefNum = '%1'")
            .arg(refNum));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0][0], QStringLiteral("XR"));
    EXPECT_EQ(lines[0][1], QStringLiteral("CS9001"));
    EXPECT_DOUBLE_EQ(lines[0][2].toDouble(), 450.0);
    EXPECT_DOUBLE_EQ(lines[0][3].toDouble(), 450.0);

    // The workstation prints straight away on a fresh workstation: the receipt is the one printed file.
    const QStringList printed = station.PrintedFiles();
    ASSERT_EQ(printed.size(), 1) << qPrintable(station.Diagnose());
    const QString text = Workstation::PdfText(printed[0]);
    const QStringList receipt{
        QString(QStringLiteral("No. ") + refNum), QStringLiteral("Received from:       CRUZ, JUAN"),
        QStringLiteral("TOTAL                    450.00"), QStringLiteral("Four Hundred Fifty Pesos Only"),
        QStringLiteral("Cash Tendered: 500.00      Change: 50.00")};
    for (const QString &expected : receipt)
        EXPECT_TRUE(text.contains(expected)) << qPrintable(expected) << "\n" << qPrintable(text);
    ExitProgram(station);
}

// Two workstations issue receipts at once on the same hospital files: each saves all of its receipts, no OR
// number is taken twice, and both end cleanly. Disabled for now: in some runs the second workstation's typed payor
// and amount do not reach its boxes, so the walk, not the program, fails; it runs with
// --gtest_also_run_disabled_tests.
TEST_F(CashierShift, DISABLED_TwoWorkstationsIssuingReceiptsAtOnceLoseNoneAndShareNoNumber)
{
    Workstation &first = StartWorkstation(QStringLiteral("first"));
    Workstation &second = StartWorkstation(QStringLiteral("second"));
    LogIn(first, QStringLiteral("CASHIER1"));
    if (HasFatalFailure())
        return;
    LogIn(second, QStringLiteral("CASHIER1"));
    if (HasFatalFailure())
        return;
    const int before =
        hospital.Value(QStringLiteral("BILLING"), QStringLiteral("SELECT count(*) FROM tbCashORMaster")).toInt();
    constexpr int kEach = 2;
    for (int i = 0; i < kEach; ++i) {
        // Each display has its own keyboard: the two saves overlap.
        TypeWalkInReceipt(first, hospital, QStringLiteral("FIRST, PAYOR %1").arg(i), QStringLiteral("CS910%1").arg(i),
                          QStringLiteral("XR"), QStringLiteral("450"), QStringLiteral("500"));
        TypeWalkInReceipt(second, hospital, QStringLiteral("SECOND, PAYOR %1").arg(i), QStringLiteral("CS920%1").arg(i),
                          QStringLiteral("XR"), QStringLiteral("450"), QStringLiteral("500"));
        if (HasFatalFailure())
            return;
    }
    ASSERT_TRUE(first.WaitForRows(QStringLiteral("BILLING"),
                                  QStringLiteral("SELECT RefNum FROM tbCashORMaster WHERE PaymentFrom LIKE 'FIRST, %' "
                                                 "OR PaymentFrom LIKE 'SECOND, %'"),
                                  2 * kEach, kSaveMs))
        << qPrintable(first.Diagnose()) << qPrintable(second.Diagnose());
    EXPECT_EQ(hospital.Value(QStringLiteral("BILLING"), QStringLiteral("SELECT count(*) FROM tbCashORMaster")).toInt(),
              before + 2 * kEach);
    EXPECT_TRUE(hospital
                    .Query(QStringLiteral("BILLING"),
                           QStringLiteral("SELECT RefNum FROM tbCashORMaster GROUP BY upper(trim(RefNum)) "
                                          "HAVING count(*) > 1"))
                    .isEmpty());
    EXPECT_EQ(first.PrintedFiles().size() + second.PrintedFiles().size(), 2 * kEach);
    ExitProgram(first);
    ExitProgram(second);
}

} // namespace
