// Another workstation holds the billing database's write lock while the cashier works: a command that has to write
// waits for it up to the command time-out, says so in the time-out's message, and the program goes on; once the
// lock is let go, the same command works.

#include "common/QStringPrinter.h"
#include "e2e/Walk.h"

#include <QProcess>
#include <QThread>

using namespace e2e;

namespace {

using LockedTableWalk = ShiftTest;

// The command time-out (30 s), and the time it takes to show the message afterwards.
constexpr int kLockWaitMs = 60000;

// File, Receipt Info Update: the fourth item, chosen from the keyboard once the menu has opened.
void ChooseReceiptInfoUpdate(Workstation &station, const QString &main)
{
    station.Click(main, kFileMenuX, kFileMenuY);
    QThread::msleep(kMenuMs);
    for (int i = 0; i < 4; ++i)
        station.Key(QStringLiteral("Down"));
    station.Key(QStringLiteral("Return"));
}

TEST_F(LockedTableWalk, ACommandThatWaitsForAnotherWorkstationsLockSaysSoAndWorksOnceItIsLetGo)
{
    Workstation &station = StartWorkstation(QStringLiteral("cashier"));
    LogIn(station, QStringLiteral("CASHIER1"));
    if (HasFatalFailure())
        return;
    QString error;
    const QString main = station.WaitForWindow(kMainWindow, kWindowMs, &error);
    ASSERT_FALSE(main.isEmpty()) << qPrintable(error);

    // The other workstation: a write transaction open on the billing database, as a save in progress holds it.
    const QString sqlite = FindTool(QStringLiteral("sqlite3"));
    ASSERT_FALSE(sqlite.isEmpty()) << "the sqlite3 tool is not installed";
    QProcess other;
    other.setProcessChannelMode(QProcess::MergedChannels);
    other.start(sqlite, {hospital.Folder() + QStringLiteral("/BILLING.sqlite")});
    ASSERT_TRUE(other.waitForStarted(kWindowMs));
    other.write("BEGIN IMMEDIATE;\nSELECT 'holding';\n");
    while (!other.canReadLine() && other.waitForReadyRead(kWindowMs)) {
    }
    ASSERT_EQ(QString::fromLocal8Bit(other.readLine()).trimmed(), QStringLiteral("holding"));

    // The command's audit line waits for the lock, then the time-out's message; its window does not open.
    ChooseReceiptInfoUpdate(station, main);
    WAIT_FOR(station, kMessageBox, kLockWaitMs);
    EXPECT_FALSE(station.WaitForWindowShown(QStringLiteral("^Receipt Maintenance$"), 0));
    station.Key(QStringLiteral("Return"));
    ASSERT_TRUE(station.WaitForWindowGone(kMessageBox, kWindowMs)) << qPrintable(station.Diagnose());

    other.write("ROLLBACK;\n");
    other.closeWriteChannel();
    ASSERT_TRUE(other.waitForFinished(kWindowMs));

    // The same command, the lock let go: the window opens, and its audit line is written once.
    ChooseReceiptInfoUpdate(station, main);
    WAIT_FOR(station, QStringLiteral("^Receipt Maintenance$"), kWindowMs);
    EXPECT_EQ(hospital
                  .Value(QStringLiteral("BILLING"),
                         QStringLiteral("SELECT Remarks FROM tbBilling_UserLogin WHERE EmployeeID = 'CASHIER1' AND "
                                        "LogOutDate IS NULL"))
                  .count(QStringLiteral("Open Receipt Info Update;")),
              1);
    station.Key(QStringLiteral("Escape"));
    ASSERT_TRUE(station.WaitForWindowGone(QStringLiteral("^Receipt Maintenance$"), kWindowMs))
        << qPrintable(station.Diagnose());
    ExitProgram(station);
}

} // namespace
