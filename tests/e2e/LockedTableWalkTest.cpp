// Another workstation holds a lock on one of the hospital's databases while the cashier works: a command that meets
// it waits up to the command time-out, says so in the time-out's message, and the program goes on; once the lock is
// let go, the same command works.
//
// The stand-in's files keep a write-ahead log, in which readers never wait: there only a command that writes meets
// another workstation's lock. A hospital whose files keep a rollback journal stops readers too while another
// workstation holds an exclusive lock, as the server's exclusive locks do; the checks that only read are walked on
// such files.

#include "common/QStringPrinter.h"
#include "e2e/Walk.h"

#include <QProcess>
#include <QThread>

using namespace e2e;

namespace {

using LockedTableWalk = ShiftTest;

// The command time-out (30 s), and the time it takes to show the message afterwards.
constexpr int kLockWaitMs = 60000 * kSlowdown;
// OR Data Entry's "TR #" box (in the main window, as the start-up opens OR Data Entry) and the encoder box of the
// report date dialog (centred on the display, in the dialog's own coordinates); neither has a key of its own.
constexpr int kTRNumberX = 756, kTRNumberY = 810;
constexpr int kEncoderX = 188, kEncoderY = 105;
// The report date dialog's caption is a single blank.
const QString kReportDate = QStringLiteral("^ $");

// The other workstation: the sqlite3 tool on one of the hospital's files, holding the lock its statement takes
// until it is let go.
class OtherWorkstationLock
{
public:
    OtherWorkstationLock(const QString &file, const char *lockStatement)
    {
        const QString sqlite = FindTool(QStringLiteral("sqlite3"));
        if (sqlite.isEmpty()) {
            m_error = QStringLiteral("the sqlite3 tool is not installed");
            return;
        }
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(sqlite, {file});
        if (!m_process.waitForStarted(kWindowMs)) {
            m_error = QStringLiteral("sqlite3 did not start");
            return;
        }
        // The program holds no lock while it is idle; a moment's wait covers one it holds for a text in hand.
        m_process.write(QByteArray(".timeout 10000\n") + lockStatement + ";\nSELECT 'holding';\n");
        while (!m_process.canReadLine() && m_process.waitForReadyRead(kWindowMs)) {
        }
        const QString answer = QString::fromLocal8Bit(m_process.readLine()).trimmed();
        if (answer != QLatin1String("holding"))
            m_error = QStringLiteral("the lock was not taken: ") + answer;
    }
    ~OtherWorkstationLock() { LetGo(); }
    OtherWorkstationLock(const OtherWorkstationLock &) = delete;
    OtherWorkstationLock &operator=(const OtherWorkstationLock &) = delete;

    // Empty once the lock is held.
    QString Error() const { return m_error; }

    bool LetGo()
    {
        if (m_process.state() == QProcess::NotRunning)
            return true;
        m_process.write("ROLLBACK;\n");
        m_process.closeWriteChannel();
        if (m_process.waitForFinished(kWindowMs))
            return true;
        m_process.kill();
        m_process.waitForFinished(kWindowMs);
        return false;
    }

private:
    QProcess m_process;
    QString m_error;
};

// Another workstation takes an exclusive lock on the file; the box that has the keyboard gets the text and is left
// with Tab: its check waits for the lock and ends in the time-out's message, answered with Enter. Then the lock is
// let go.
void LeaveTheBoxWhileLocked(Workstation &station, const QString &file, const QString &text)
{
    OtherWorkstationLock other(file, "BEGIN EXCLUSIVE");
    ASSERT_TRUE(other.Error().isEmpty()) << qPrintable(other.Error());
    station.Key(QStringLiteral("ctrl+a"));
    station.Type(text);
    station.Key(QStringLiteral("Tab"));
    WAIT_FOR(station, kMessageBox, kLockWaitMs);
    station.Key(QStringLiteral("Return"));
    ASSERT_TRUE(station.WaitForWindowGone(kMessageBox, kWindowMs)) << qPrintable(station.Diagnose());
    ASSERT_TRUE(other.LetGo());
}

// The log-in; the main window's id, empty (with the test failed) when it does not come.
QString LogInToMainWindow(Workstation &station)
{
    LogIn(station, QStringLiteral("CASHIER1"));
    if (::testing::Test::HasFatalFailure())
        return {};
    QString error;
    const QString main = station.WaitForWindow(kMainWindow, kWindowMs, &error);
    EXPECT_FALSE(main.isEmpty()) << qPrintable(error);
    return main;
}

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
    const QString main = LogInToMainWindow(station);
    if (main.isEmpty())
        return;

    // A write transaction open on the billing database, as a save in progress holds it.
    OtherWorkstationLock other(hospital.Folder() + QStringLiteral("/BILLING.sqlite"), "BEGIN IMMEDIATE");
    ASSERT_TRUE(other.Error().isEmpty()) << qPrintable(other.Error());

    // The command's audit line waits for the lock, then the time-out's message; its window does not open.
    ChooseReceiptInfoUpdate(station, main);
    WAIT_FOR(station, kMessageBox, kLockWaitMs);
    EXPECT_FALSE(station.WaitForWindowShown(QStringLiteral("^Receipt Maintenance$"), 0));
    station.Key(QStringLiteral("Return"));
    ASSERT_TRUE(station.WaitForWindowGone(kMessageBox, kWindowMs)) << qPrintable(station.Diagnose());
    ASSERT_TRUE(other.LetGo());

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

// OR Data Entry's "TR #" check and the report date dialog's encoder check only read. Each waits for an exclusive
// lock on the database it reads, shows the time-out's message and keeps the focus in its box with what was typed;
// once the lock is let go, leaving the box again checks it.
TEST_F(LockedTableWalk, AReadingCheckThatWaitsForAnExclusiveLockSaysSoAndWorksOnceItIsLetGo)
{
    const QString billing = hospital.Folder() + QStringLiteral("/BILLING.sqlite");
    const QString password = hospital.Folder() + QStringLiteral("/PASSWORD.sqlite");
    const QString sqlite = FindTool(QStringLiteral("sqlite3"));
    ASSERT_FALSE(sqlite.isEmpty()) << "the sqlite3 tool is not installed";
    for (const QString &file : {billing, password}) {
        int code = -1;
        const QString mode = RunTool(sqlite, {file, QStringLiteral("PRAGMA journal_mode=DELETE;")},
                                     QProcessEnvironment::systemEnvironment(), kWindowMs, &code);
        ASSERT_EQ(mode.trimmed(), QStringLiteral("delete")) << qPrintable(file);
    }

    Workstation &station = StartWorkstation(QStringLiteral("cashier"));
    const QString main = LogInToMainWindow(station);
    if (main.isEmpty())
        return;

    // The "TR #" box looks the receipt up on the billing database, which another workstation's save holds. The
    // box has the keyboard before the lock is taken, so that the OR Number box it comes from is checked unhindered.
    const QString lookUp = QStringLiteral("billing..sp_Cash_LoadORNumber 'PR0000901'");
    station.Click(main, kTRNumberX, kTRNumberY);
    ASSERT_FALSE(station.WaitForWindowShown(kMessageBox, kQuestionMs)) << qPrintable(station.Diagnose());
    LeaveTheBoxWhileLocked(station, billing, QStringLiteral("0000901"));
    if (HasFatalFailure())
        return;
    // The box kept PR0000901: leaving it again lists the receipt without a word, and typing it once more is
    // refused as already added.
    WAIT_FOR(station, kMainWindow, kWindowMs);
    station.Click(main, kTRNumberX, kTRNumberY);
    station.Key(QStringLiteral("Tab"));
    EXPECT_FALSE(station.WaitForWindowShown(kMessageBox, kQuestionMs)) << qPrintable(station.Diagnose());
    EXPECT_EQ(station.SqlTrace().count(lookUp), 2);
    station.Click(main, kTRNumberX, kTRNumberY);
    station.Key(QStringLiteral("ctrl+a"));
    station.Type(QStringLiteral("0000901"));
    station.Key(QStringLiteral("Tab"));
    WAIT_FOR(station, kMessageBox, kWindowMs); // PR # already added
    station.Key(QStringLiteral("Return"));
    ASSERT_TRUE(station.WaitForWindowGone(kMessageBox, kWindowMs)) << qPrintable(station.Diagnose());
    EXPECT_EQ(station.SqlTrace().count(lookUp), 3);

    // Reports, Daily Reports, List of Payments: the encoder's code is looked up among the users, whose file another
    // workstation holds.
    ChooseMenuItem(station, QStringLiteral("alt+p"), true, 5);
    if (HasFatalFailure())
        return;
    QString error;
    const QString dialog = station.WaitForWindow(kReportDate, kWindowMs, &error);
    ASSERT_FALSE(dialog.isEmpty()) << qPrintable(error);
    station.Click(dialog, kEncoderX, kEncoderY);
    LeaveTheBoxWhileLocked(station, password, QStringLiteral("CASHIER1"));
    if (HasFatalFailure())
        return;
    // Leaving the box again finds the encoder; View shows the report.
    WAIT_FOR(station, kReportDate, kWindowMs);
    station.Click(dialog, kEncoderX, kEncoderY);
    station.Key(QStringLiteral("Tab"));
    EXPECT_FALSE(station.WaitForWindowShown(kMessageBox, kQuestionMs)) << qPrintable(station.Diagnose());
    EXPECT_EQ(station.SqlTrace().count(QStringLiteral("BILLING..spCash_CollectorValidate 'CASHIER1'")), 2);
    station.Key(QStringLiteral("alt+v"));
    const QString viewer =
        station.WaitForWindow(QStringLiteral("^Norvane: .*\\[List of Payments\\]$"), kWindowMs, &error);
    ASSERT_FALSE(viewer.isEmpty()) << qPrintable(error);
    // No to the export the report offers.
    WAIT_FOR(station, QStringLiteral("^Export Report to Disk$"), kWindowMs);
    station.Key(QStringLiteral("alt+n"));
    ASSERT_TRUE(station.WaitForWindowGone(QStringLiteral("^Export Report to Disk$"), kWindowMs))
        << qPrintable(station.Diagnose());
    ExitProgram(station);
}

} // namespace
