// The roads by which a cashier leaves a child window of the main window and comes back to it, under a window manager:
// a box left for another box by a click, on the way back from another window, runs its check as a box left within
// the window does; a box left by the menu and taken back by the title bar keeps what was typed in it and goes on
// from there; and a date's year typed half-way when the window is maximised, or the program minimised and restored,
// takes its rest where the caret was.

#include "e2e/Walk.h"

#include <QDate>

#include <functional>

using namespace e2e;

namespace {

class WindowRoads : public ShiftTest
{
protected:
    void YearTypedInTwoGoes(Workstation &station, const std::function<void(const QString &main)> &between);
};

// Payment Entry, Temporary Receipt Entry: the window opened, or brought to the front when it is open already. The
// window offers the next number of its series, and says so when the demo hospital holds that number already.
void ChooseTemporaryReceiptEntry(Workstation &station, const QString &main)
{
    ClickMenuItem(station, main, kPaymentEntryMenuX, kFileMenuY, false, 1);
    if (::testing::Test::HasFatalFailure())
        return;
    if (station.WaitForWindowShown(kMessageBox, kQuestionMs)) {
        station.Key(QStringLiteral("Return"));
        ASSERT_TRUE(station.WaitForWindowGone(kMessageBox, kWindowMs)) << qPrintable(station.Diagnose());
    }
}

// Logged in, Temporary Receipt Entry opened by the menu over OR Data Entry, and OR Data Entry brought to the front
// again by its title bar: Temporary Receipt Entry's title bar stands out at its right. Empty when a step failed.
QString OpenTemporaryReceiptBehindDataEntry(Workstation &station)
{
    const QString main = LogInToMain(station, QStringLiteral("CASHIER1"));
    if (::testing::Test::HasFailure())
        return QString();
    ChooseTemporaryReceiptEntry(station, main);
    if (::testing::Test::HasFatalFailure())
        return QString();
    station.Click(main, kDataEntryTitleX, kDataEntryTitleY);
    return main;
}

// The cash tendered's first digit typed, below the cash amount, when the cashier clicks Temporary Receipt Entry's title
// bar, then straight into OR Data Entry's Payor box: the Cash Tendered refuses to be left with less than the cash
// amount, as it does when the Payor box is clicked within the window, and keeps the keyboard and the digit. Nothing is
// saved while it refuses; the digits typed after the answer follow the first one.
TEST_F(WindowRoads, ABoxLeftByAClickBackFromAnotherWindowRunsItsCheck)
{
    Workstation &station = StartWorkstation(QStringLiteral("cashier1"), true);
    const QString main = OpenTemporaryReceiptBehindDataEntry(station);
    if (HasFailure())
        return;
    const QString assessment = QStringLiteral("AS0000102");
    // The cash assessment of 450.00.
    TenderedInTwoGoes(
        station, hospital, main, assessment, QStringLiteral("450"),
        [&] {
            station.Click(main, kTemporaryReceiptTitleX, kTemporaryReceiptTitleY);
            station.Click(main, kPayorX, kPayorY);
            // "Cash Tendered must not be lesser than the Cash Amount."
            WAIT_FOR(station, kMessageBox, kWindowMs);
            station.Key(QStringLiteral("Return"));
            ASSERT_TRUE(station.WaitForWindowGone(kMessageBox, kWindowMs)) << qPrintable(station.Diagnose());
            station.Focus(main);
            EXPECT_EQ(
                hospital.Value(
                    QStringLiteral("BILLING"),
                    QStringLiteral("SELECT count(*) FROM tbCashORMaster WHERE PaymentFor = '%1'").arg(assessment)),
                QStringLiteral("0"));
        },
        QStringLiteral("1050.00"));
    if (HasFatalFailure())
        return;
    ExitProgram(station);
}

// The cash tendered's first digit typed when the cashier brings Temporary Receipt Entry to the front by the menu, then
// takes OR Data Entry back by its title bar: the digits typed after it follow it, and the receipt saves the amount
// typed and the change owed on it.
TEST_F(WindowRoads, ACashTenderedLeftByTheMenuAndTakenBackByTheTitleBarIsSavedAsTyped)
{
    Workstation &station = StartWorkstation(QStringLiteral("cashier1"), true);
    const QString main = OpenTemporaryReceiptBehindDataEntry(station);
    if (HasFailure())
        return;
    // The cash assessment of 450.00.
    TenderedInTwoGoes(
        station, hospital, main, QStringLiteral("AS0000102"), QStringLiteral("450"),
        [&] {
            ChooseTemporaryReceiptEntry(station, main);
            if (::testing::Test::HasFatalFailure())
                return;
            station.Click(main, kDataEntryTitleX, kDataEntryTitleY);
        },
        QStringLiteral("1050.00"));
    if (HasFatalFailure())
        return;
    ExitProgram(station);
}

// A cheque's date typed up to the first two digits of its year in OR Data Entry (a cash assessment of 400.00 paid by
// cheque), the cashier doing something else (`between`, given the main window), and the year's last two digits typed
// afterwards: they complete it, and the receipt saves the date typed. The date lies in another year than today's, so
// that a year the box falls back to shows.
void WindowRoads::YearTypedInTwoGoes(Workstation &station, const std::function<void(const QString &main)> &between)
{
    const QString main = LogInToMain(station, QStringLiteral("CASHIER1"));
    if (::testing::Test::HasFailure())
        return;
    const QString assessment = QStringLiteral("AS0000101");
    TypeCashAssessment(station, main, assessment);
    if (::testing::Test::HasFatalFailure())
        return;
    const QDate dated(QDate::currentDate().year() - 1, 12, 11);
    ChequeDatedInTwoGoes(station, hospital, main, QStringLiteral("PaymentFor = '%1'").arg(assessment),
                         QStringLiteral("400"), QStringLiteral("CHK-1101"), dated, 6, [&] { between(main); });
    if (::testing::Test::HasFatalFailure())
        return;
    ExitProgram(station);
}

// The year typed half-way when the cashier maximises OR Data Entry with its own maximise button.
TEST_F(WindowRoads, AChequeYearTypedHalfWayBeforeTheWindowIsMaximisedIsSavedAsTyped)
{
    Workstation &station = StartWorkstation(QStringLiteral("cashier1"), true);
    YearTypedInTwoGoes(station,
                       [&](const QString &main) { station.Click(main, kDataEntryMaximiseX, kDataEntryMaximiseY); });
}

// The year typed half-way when the cashier minimises the program to look something up elsewhere and restores it from
// the task bar: the window system hides and shows the date box on the way.
TEST_F(WindowRoads, AChequeYearTypedHalfWayBeforeTheProgramIsMinimisedIsSavedAsTyped)
{
    Workstation &station = StartWorkstation(QStringLiteral("cashier1"), true);
    YearTypedInTwoGoes(station, [&](const QString &main) {
        ASSERT_TRUE(station.MinimiseAndRestore(main)) << qPrintable(station.Diagnose());
    });
}

} // namespace
