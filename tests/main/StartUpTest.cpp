// The start-up through its seams (the log-in dialog scripted, the receipt-series dialog, the receipt-entry
// window and the customer display as hooks) and the shutdown's exit question.

#include "common/Find.h"
#include "fixtures/HospitalTest.h"
#include "hospital/clsCurrentUser.h"
#include "hospital/clsPondrel.h"
#include "hospital/clsSivarro.h"
#include "hospital/modHospitalConnection.h"
#include "main/MainHooks.h"
#include "main/WorkstationLifetime.h"
#include "main/WorkstationState.h"
#include "main/frmMainCashier.h"
#include "main/modAuditLine.h"
#include "main/modEncryption.h"
#include "main/modSingleInstance.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"
#include "platform/db/TestSeam.h"
#include "platform/db/sqlite/StandinServer.h"
#include "platform/settings/MemoryStore.h"
#include "platform/settings/Settings.h"
#include "platform/text/Dates.h"
#include "platform/ui/Failures.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cstdlib>
#include <memory>

namespace {

// The settings store, with every write recorded as the caller spelt it.
class RecordingStore : public settings::MemoryStore
{
public:
    struct Write
    {
        QString section;
        QString key;
        QString value;
    };

    // Records the write first and then hands it on, so that later reads through the store still
    // see the value; the recorded section and key keep the caller's spelling even though the store
    // itself ignores their case, which is what the shutdown cases compare.
    void SetValue(const QString &app, const QString &section, const QString &key, const QString &value) override
    {
        Writes.append({section, key, value});
        MemoryStore::SetValue(app, section, key, value);
    }

    // Every write in call order. SetUp clears it after its own connection-string write, so a test
    // sees only what the start-up or shutdown wrote.
    QList<Write> Writes;
};

// The application name these tests pass when they save or read settings.
const QString kApp = QStringLiteral("Norvane");

class StartUp : public HospitalTest
{
protected:
    // The recording store is put in place before the connection string is written, and its list is
    // cleared afterwards, so that setup write never counts. The lock file, the application version
    // and the SQL trace file are all pointed at per-test values, and TearDown undoes each of them.
    void SetUp() override
    {
        HospitalTest::SetUp();
        m_store = std::make_shared<RecordingStore>();
        m_scopedStore = std::make_unique<settings::ScopedTestStore>(m_store);
        settings::Write(ConnectionStringSetting, ConnectionString());
        m_store->Writes.clear();

        ClearWorkstation();
        // The lock file lives in this test's temporary folder, so each test starts with no copy of
        // the program holding it.
        SetSingleInstanceLockFile(m_lockFolder.filePath(QStringLiteral("Norvane.lock")));
        m_version = QCoreApplication::applicationVersion();
        // The caption checks expect this version, as in "ver.4.5.6".
        QCoreApplication::setApplicationVersion(QStringLiteral("4.5.6"));
        // A temporary file only gets its file name once it is opened, and that name is what the
        // trace variable below needs.
        ASSERT_TRUE(m_trace.open());
        qputenv("NORVANE_SQL_TRACE", m_trace.fileName().toLocal8Bit());

        // The receipt-series dialog, the receipt-entry window and the customer display become
        // counters. The series hook answers with SeriesConfirmed, so setting that to false plays a
        // Cancel.
        MainHooks &hooks = MainHooks::Instance();
        hooks.ShowReceiptSeriesOptions = [this] {
            ++SeriesDialogs;
            return SeriesConfirmed;
        };
        hooks.ShowDataEntry = [this](frmMainCashier &) { ++DataEntryWindows; };
        hooks.ShowTenderScreen = [this] { ++CustomerDisplays; };

        // The minimum rows the start-up reads: the hospital names, one cashier with rights "S" and
        // department 47, and that cashier's financial settings row.
        Insert(QStringLiteral("PATIENT_DATA..tbHospitalInfo"),
               {{QStringLiteral("Company"), QStringLiteral("St. Jude's Hospital")},
                {QStringLiteral("Address1"), QStringLiteral("1 Main Street")},
                {QStringLiteral("ClientName"), QStringLiteral("DEMO")},
                {QStringLiteral("isSepORVAT"), false},
                {QStringLiteral("isVarminaOR"), false},
                {QStringLiteral("isLoyaltyCard"), false},
                {QStringLiteral("isAllowedDefaultProcess"), QStringLiteral("False")}});
        Insert(QStringLiteral("BILLING..tbHospitalInfo"), {{QStringLiteral("Company"), QStringLiteral("St. Jude's")}});
        // The password is stored encrypted with the workstation's cipher key, so the default
        // "demo" in RunStartUp is accepted at the log-in.
        Insert(QStringLiteral("PASSWORD..tbPasswordMain"),
               {{QStringLiteral("EmployeeID"), QStringLiteral("CASHIER1")},
                {QStringLiteral("UserID"), QStringLiteral("CASHIER1")},
                {QStringLiteral("Password"), EncryptDecrypt(QStringLiteral("E"), CipherKey(), QStringLiteral("demo"))},
                {QStringLiteral("LastName"), QStringLiteral("REYES")},
                {QStringLiteral("FirstName"), QStringLiteral("CARLA")},
                {QStringLiteral("departmentid"), QStringLiteral("47")},
                {QStringLiteral("UserRights"), QStringLiteral("S")}});
        Insert(QStringLiteral("BILLING..tbFinancialUserSettings"),
               {{QStringLiteral("UserID"), QStringLiteral("CASHIER1")},
                {QStringLiteral("FormType"), QStringLiteral("1")},
                {QStringLiteral("ComputerizedOR"), true}});
    }

    // The window goes first, while the store, the lock file and the database it may still touch
    // are in place. The rest reverses SetUp.
    void TearDown() override
    {
        m_window.reset();
        ClearWorkstation();
        SetSingleInstanceLockFile(QString());
        QCoreApplication::setApplicationVersion(m_version);
        qunsetenv("NORVANE_SQL_TRACE");
        m_scopedStore.reset();
        HospitalTest::TearDown();
    }

    // The main window gone, as at the end of main().
    void DestroyWindow() { m_window.reset(); }

    // Built on first use. After DestroyWindow the next call builds a fresh window, which the
    // looping tests rely on for each pass.
    frmMainCashier &Window()
    {
        if (!m_window)
            m_window = std::make_unique<frmMainCashier>();
        return *m_window;
    }

    // The start-up with the log-in dialog answered by the user ID and password and OK.
    bool RunStartUp(const QString &userID = QStringLiteral("CASHIER1"),
                    const QString &password = QStringLiteral("demo"))
    {
        // The script is active only while this object lives, which covers the whole of
        // MDIForm_Load. Its handler fills both fields and clicks OK whenever the log-in dialog
        // opens.
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmLogIn"), [=](QDialog &dialog) {
            Find<QLineEdit>(dialog, QStringLiteral("txtUserID"))->setText(userID);
            Find<QLineEdit>(dialog, QStringLiteral("txtPassword"))->setText(password);
            Find<QPushButton>(dialog, QStringLiteral("cmdOK"))->click();
        });
        // True when the start-up reaches the main window, false when it ends the program.
        return Window().MDIForm_Load();
    }

    // Adds the billing switch column, as the start-up's migration would, and sets it in every row.
    void SetSwitch(const QString &column, const QString &value)
    {
        // The NOT EXISTS check lets this run whether or not the column is already there, for
        // example after the migration has added it, or twice in the same test.
        Exec(QStringLiteral("USE BILLING;IF NOT EXISTS(SELECT 1 FROM SYS.columns WHERE name = N'%1' AND OBJECT_ID = "
                            "OBJECT_ID(N'Billing..TbhospitalInfo')) BEGIN ALTER TABLE BILLING..tbHospitalInfo ADD %1 "
                            "varchar(10) NULL END")
                 .arg(column));
        // The value is quoted with SqlQuote and written to every row, so any one row the start-up
        // reads carries the switch.
        Exec(QStringLiteral("UPDATE BILLING..tbHospitalInfo SET %1 = %2").arg(column, db::SqlQuote(value)));
    }

    // The number of log-in records across all employees; zero shows that the start-up ended before
    // writing its record.
    int LogInRecords() { return Scalar(QStringLiteral("select count(*) from BILLING..tbBilling_UserLogin")).toInt(); }

    // Reads the whole trace file each time and keeps the lines that begin with the given text, in
    // order. A file that cannot be read gives an empty list.
    QStringList TracedCommands(const QString &start)
    {
        QFile file(m_trace.fileName());
        file.open(QIODevice::ReadOnly);
        QStringList found;
        for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            if (line.startsWith(start))
                found.append(line);
        }
        return found;
    }

    // Top-level windows still on the screen (the main window's children live inside it).
    static QStringList VisibleWindows()
    {
        // Object names of the visible top-level widgets only. A refused start-up must leave this
        // empty, and a successful one must leave only the main window.
        QStringList names;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible())
                names.append(widget->objectName());
        }
        return names;
    }

    std::shared_ptr<RecordingStore> m_store;
    // Calls to the receipt-series hook in this test.
    int SeriesDialogs = 0;
    // The series hook's answer; false stands for Cancel.
    bool SeriesConfirmed = true;
    int DataEntryWindows = 0;
    int CustomerDisplays = 0;

private:
    // While this lives, the settings functions use m_store. It is reset in TearDown before the
    // base fixture's own teardown.
    std::unique_ptr<settings::ScopedTestStore> m_scopedStore;
    std::unique_ptr<frmMainCashier> m_window;
    QTemporaryDir m_lockFolder;
    QTemporaryFile m_trace;
    // The application version from before SetUp, put back in TearDown.
    QString m_version;
};

// A lock held by another QLockFile plays the copy already running. The start-up must then stop at
// its one OK-only message, before the log-in, the series dialog, any log-in record or any settings
// write.
TEST_F(StartUp, ASecondCopyShowsOnlyItsMessageAndAsksAndWritesNothing)
{
    QLockFile running(SingleInstanceLockFile());
    // A timeout of 0 returns at once instead of waiting for the lock.
    ASSERT_TRUE(running.tryLock(0));

    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Application is already running")).Answer(ui::vbOK);
    // It has no handlers, so any modal dialog, the log-in included, would be unscripted.
    ui::ModalScript noLogIn; // a log-in dialog would be an unscripted modal window

    EXPECT_FALSE(Window().MDIForm_Load());
    EXPECT_EQ(messages.Prompts().value(0).title, QStringLiteral("Norvane"));
    EXPECT_EQ(messages.Prompts().value(0).buttons, int(ui::vbOKOnly));
    EXPECT_EQ(SeriesDialogs, 0);
    EXPECT_EQ(LogInRecords(), 0);
    EXPECT_TRUE(m_store->Writes.isEmpty());
    EXPECT_TRUE(VisibleWindows().isEmpty()) << qPrintable(VisibleWindows().join(QLatin1Char(',')));
}

// An empty cipher key in the settings would refuse every password as a wrong one: the start-up names the setting
// instead, before the log-in, and fails.
TEST_F(StartUp, AnEmptyCipherKeyIsNamedAtTheStartUpInsteadOfRefusingEveryPassword)
{
    // An explicitly stored empty value, not a missing setting.
    settings::SaveSetting(kApp, QStringLiteral("Cipher"), QStringLiteral("Key"), QString());
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("The cipher key of this workstation (setting Key of section Cipher) is empty, so "
                                   "no password can be checked. Please contact IT Department."));
    ui::ModalScript noLogIn; // a log-in dialog would be an unscripted modal window

    EXPECT_FALSE(Window().MDIForm_Load());
    // Besides returning false, the window reports that the start-up failed.
    EXPECT_TRUE(Window().StartUpFailed());
    EXPECT_EQ(messages.Prompts().value(0).icon, int(ui::vbCritical));
    EXPECT_EQ(LogInRecords(), 0);
    EXPECT_TRUE(VisibleWindows().isEmpty()) << qPrintable(VisibleWindows().join(QLatin1Char(',')));
}

TEST_F(StartUp, ALogInCancelledEndsTheProgramWithoutAMessageOrALogInRecord)
{
    // Cancel is the only button clicked; no user ID or password is entered.
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmLogIn"),
              [](QDialog &dialog) { Find<QPushButton>(dialog, QStringLiteral("cmdCancel"))->click(); });
    // No message is expected, so any message box would break the test.
    ui::MessageScript noMessages;

    EXPECT_FALSE(Window().MDIForm_Load());
    EXPECT_EQ(SeriesDialogs, 0);
    EXPECT_EQ(LogInRecords(), 0);
    EXPECT_TRUE(m_store->Writes.isEmpty());
    EXPECT_EQ(CustomerDisplays, 0);
    EXPECT_TRUE(VisibleWindows().isEmpty()) << qPrintable(VisibleWindows().join(QLatin1Char(',')));
}

TEST_F(StartUp, ARefusedPasswordThenCancelEndsTheProgramWithNoLogInRecord)
{
    ui::ModalScript modals;
    // Cancel is clicked after OK in the same handler, so the dialog has to stay open after the
    // refused password, with its message shown in between.
    modals.On(QStringLiteral("frmLogIn"), [](QDialog &dialog) {
        Find<QLineEdit>(dialog, QStringLiteral("txtUserID"))->setText(QStringLiteral("CASHIER1"));
        Find<QLineEdit>(dialog, QStringLiteral("txtPassword"))->setText(QStringLiteral("wrong"));
        Find<QPushButton>(dialog, QStringLiteral("cmdOK"))->click();
        Find<QPushButton>(dialog, QStringLiteral("cmdCancel"))->click();
    });
    ui::MessageScript messages;
    messages.Expect(clsCurrentUser::InvalidLogInMessage());

    EXPECT_FALSE(Window().MDIForm_Load());
    EXPECT_EQ(SeriesDialogs, 0);
    EXPECT_EQ(LogInRecords(), 0);
    EXPECT_TRUE(VisibleWindows().isEmpty()) << qPrintable(VisibleWindows().join(QLatin1Char(',')));
}

TEST_F(StartUp, CancelInTheReceiptSeriesDialogEndsTheProgramWithNoLogInRecord)
{
    // The dual-screen switch and Autoshow are on, so a start-up that went past the dialog would
    // open the customer display; the counts below show that it did not.
    SetSwitch(QStringLiteral("ActivateDualScreen"), QStringLiteral("1"));
    settings::SaveSetting(kApp, QStringLiteral("Settings"), QStringLiteral("Autoshow menu"), QStringLiteral("True"));
    // Clears the SaveSetting above, so only writes made by the start-up itself are counted.
    m_store->Writes.clear();
    SeriesConfirmed = false;

    EXPECT_FALSE(RunStartUp());
    EXPECT_EQ(SeriesDialogs, 1);
    EXPECT_EQ(LogInRecords(), 0);
    // The trace shows that the log-in procedure was never sent at all, not just that its row is
    // missing.
    EXPECT_TRUE(TracedCommands(QStringLiteral("Billing..SP_Billing_UserLogin")).isEmpty());
    EXPECT_EQ(DataEntryWindows, 0);
    EXPECT_EQ(CustomerDisplays, 0);
    EXPECT_TRUE(m_store->Writes.isEmpty());
    EXPECT_TRUE(VisibleWindows().isEmpty()) << qPrintable(VisibleWindows().join(QLatin1Char(',')));
    // The migration ran before the dialog, and its columns stay.
    EXPECT_TRUE(Query(QStringLiteral("select * from BILLING..tbHospitalInfo"))
                    .HasField(QStringLiteral("ActivateCashierDiscountDetails")));
}

// The receipt-series dialog is confirmed before the log-in record: what it writes to the audit line waits for
// this run's row, so that it neither extends the previous run's open row nor is lost; a start-up cancelled there
// writes nothing.
TEST_F(StartUp, TheSeriesDialogsRemarkIsWrittenOnceThisLogInsRowExists)
{
    // Both answers run in one test. Each pass ends by destroying the window and clearing the
    // workstation, so the confirmed pass starts without the cancelled pass's state.
    for (const bool confirmed : {false, true}) {
        SCOPED_TRACE(confirmed);
        // The trailing count tells when the remark reached the writer: 1 means this run's log-in
        // row already existed, 0 would mean it came before the row.
        QStringList written; // each remark with the number of log-in rows at the time
        // Replaces the audit-line writer so that what gets released is captured instead of written
        // to the table.
        SetCashierAuditLine([&](const QString &code, const QString &remarks) {
            written << code + QLatin1Char(' ') + remarks + QLatin1Char(' ') + QString::number(LogInRecords());
        });
        // The hook writes a remark while the dialog is up, that is before the log-in row exists.
        // On Cancel the held remark must be dropped, so the list stays empty.
        MainHooks::Instance().ShowReceiptSeriesOptions = [confirmed] {
            WriteCashierAuditLine(WorkstationState::Instance().CollectorID,
                                  QStringLiteral("Cashier login OR# NV: 9A, V: ;"));
            return confirmed;
        };
        EXPECT_EQ(RunStartUp(), confirmed);
        EXPECT_EQ(written,
                  confirmed ? QStringList{QStringLiteral("CASHIER1 Cashier login OR# NV: 9A, V: ; 1")} : QStringList());
        DestroyWindow();
        ClearWorkstation();
    }
    // An empty writer puts the default back for the tests that follow.
    SetCashierAuditLine({});
}

// A held remark whose text fails when it is released is shown with the failure's words; the start-up goes on past
// it (the caption, the receipt-entry window) and the other remarks are still written, in order.
TEST_F(StartUp, AHeldRemarkThatFailsIsShownAndTheStartUpAndTheOtherRemarksGoOn)
{
    // Each pass makes a different one of the three remarks fail. With failing = 1, "First;" is
    // written, "Second;" fails with the injected error and "Third;" is still written, leaving
    // Remarks as "First;Third;".
    const QStringList remarks{QStringLiteral("First;"), QStringLiteral("Second;"), QStringLiteral("Third;")};
    for (int failing = 0; failing < remarks.size(); ++failing) {
        SCOPED_TRACE(failing);
        // Each pass starts from an empty log table, so the single row read at the end is this
        // pass's row.
        Exec(QStringLiteral("DELETE FROM BILLING..tbBilling_UserLogin"));
        int released = 0;
        SetCashierAuditLine([&](const QString &code, const QString &remark) {
            // The counter counts the remarks released so far. On the chosen remark, the next text
            // sent to the database is made to fail.
            if (released++ == failing)
                db::testing::FailNthText(1);
            // Appends the remark to this employee's open row, the one with no log-out date,
            // keeping whatever Remarks already holds.
            db::RequireConnection(CurrentUserConnection())
                .Execute(QStringLiteral("UPDATE Billing..tbBilling_UserLogin SET Remarks = isnull(Remarks, '') + ") +
                         db::SqlQuote(remark) + QStringLiteral(" WHERE EmployeeID = ") + db::SqlQuote(code) +
                         QStringLiteral(" and LogOutDate is null"));
            db::testing::Disarm();
        });
        MainHooks::Instance().ShowReceiptSeriesOptions = [&remarks] {
            for (const QString &remark : remarks)
                WriteCashierAuditLine(WorkstationState::Instance().CollectorID, remark);
            return true;
        };
        int dataEntryWindows = 0;
        MainHooks::Instance().ShowDataEntry = [&dataEntryWindows](frmMainCashier &) { ++dataEntryWindows; };
        ui::MessageScript messages;
        // The failure is expected to be shown in the words ui::FailureText gives the injected
        // error, answered with OK.
        messages.Expect(ui::FailureText(db::testing::InjectedError())).Answer(ui::vbOK);

        EXPECT_TRUE(RunStartUp());
        EXPECT_EQ(messages.Prompts().value(0).icon, int(ui::vbCritical));
        // All three remarks reached the writer, the failing one included, so the failure stopped
        // none of the ones after it.
        EXPECT_EQ(released, remarks.size());
        QStringList kept = remarks;
        kept.removeAt(failing);
        EXPECT_EQ(Scalar(QStringLiteral("select Remarks from BILLING..tbBilling_UserLogin")).toString(),
                  kept.join(QString()));
        EXPECT_EQ(dataEntryWindows, 1);
        // The caption is set after the remarks, which shows that the start-up went on past the
        // failure.
        EXPECT_EQ(Window().windowTitle(), QStringLiteral("Norvane: St. Jude's Hospital ver.4.5.6"));
        DestroyWindow();
        ClearWorkstation();
    }
    SetCashierAuditLine({});
}

// A refused start-up ends the process as Exit does, with status 0: when main() returns, nothing process-wide
// still holds a connection to the stand-in, whose servers would otherwise be released while the statics are
// destroyed. Each case runs the start-up in a child process of its own and leaves it as main() does.
TEST_F(StartUp, ARefusedStartUpEndsTheProcessWithStatusZero)
{
    // The threadsafe style runs each child as a fresh run of the test binary, so the fixture's
    // setup runs again in the child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto refusedStartUpThenExit = [this](bool sequenceMessage) {
        {
            WorkstationLifetime workstation;
            ui::MessageScript messages;
            if (sequenceMessage)
                messages.Expect(QStringLiteral("Please contact IT Department. Cashier Sequence Number not set!"))
                    .Answer(ui::vbOK);
            const bool started = RunStartUp();
            DestroyWindow();
            if (started)
                std::exit(3);
        }
        // The test's own connection goes too: the program has none of its own. Then no server may be left
        // open for the statics' destruction to release.
        HospitalTest::TearDown();
        std::exit(db::standin::StandinServer::OpenCount() == 0 ? 0 : 4);
    };

    // Cancel in the receipt-series dialog.
    SeriesConfirmed = false;
    // Cancel in the receipt-series dialog.
    EXPECT_EXIT(refusedStartUpThenExit(false), ::testing::ExitedWithCode(0), "");

    // "Cashier Sequence Number not set!" after the dialog.
    SeriesConfirmed = true;
    // Sequence mode with no sequence row, so the start-up is refused after the dialog.
    SetSwitch(QStringLiteral("ActivateCashierSeqORNumber"), QStringLiteral("1"));
    EXPECT_EXIT(refusedStartUpThenExit(true), ::testing::ExitedWithCode(0), "");
}

// The first value is the table's highest log sequence plus one: an empty text between its apostrophes when the
// table has no row. Note the single "','" after it and "', '" after the others.
struct LogInRecordCase
{
    const char *name;
    // Otherwise another employee's row with this LogSequence is inserted first.
    int earlierSequence; // 0: the log table is empty
    // The text expected between the first pair of apostrophes, for example "42" after an earlier
    // row with sequence 41.
    const char *sequenceText;
};

// Prints only the case name, so the test output names the case instead of showing raw bytes.
void PrintTo(const LogInRecordCase &c, std::ostream *out)
{
    *out << c.name;
}

class LogInRecord : public StartUp, public ::testing::WithParamInterface<LogInRecordCase>
{};

TEST_P(LogInRecord, IsWrittenWithItsExactCommandText)
{
    const LogInRecordCase &c = GetParam();
    // The earlier row belongs to another employee, so the only open CASHIER1 row counted below is
    // the one this start-up writes.
    if (c.earlierSequence)
        Insert(QStringLiteral("BILLING..tbBilling_UserLogin"), {{QStringLiteral("LogSequence"), c.earlierSequence},
                                                                {QStringLiteral("EmployeeID"), QStringLiteral("OTHER")},
                                                                {QStringLiteral("Module"), QStringLiteral("CASHIER")}});

    ASSERT_TRUE(RunStartUp());

    const WorkstationState &ws = WorkstationState::Instance();
    EXPECT_EQ(ws.LoginLogName, QStringLiteral("LogIn (CASHIER):"));
    // LoginDateTime is text; parsed with CDate, it must lie within a minute of now.
    EXPECT_LE(qAbs(text::CDate(ws.LoginDateTime).secsTo(QDateTime::currentDateTime())), 60);
    // Exactly one call, with the workstation's own LoginDateTime text. For AfterAnEarlierLogIn the
    // line is: Billing..SP_Billing_UserLogin '42','CASHIER1', 'LogIn (CASHIER):',
    // '<LoginDateTime>', ''.
    EXPECT_EQ(TracedCommands(QStringLiteral("Billing..SP_Billing_UserLogin")),
              QStringList{QStringLiteral("Billing..SP_Billing_UserLogin '") + QString::fromLatin1(c.sequenceText) +
                          QStringLiteral("','CASHIER1', 'LogIn (CASHIER):', '") + ws.LoginDateTime +
                          QStringLiteral("', ''")});
    // One open row, one with no LogOutDate, for this cashier and log name.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from BILLING..tbBilling_UserLogin where EmployeeID = "
                                    "'CASHIER1' and LogName = 'LogIn (CASHIER):' and LogOutDate is null"))
                  .toInt(),
              1);
}

// Names each instance after its case's name field.
INSTANTIATE_TEST_SUITE_P(StartUp, LogInRecord,
                         ::testing::Values(LogInRecordCase{"EmptyLogTable", 0, ""},
                                           LogInRecordCase{"AfterAnEarlierLogIn", 41, "42"}),
                         [](const auto &info) { return std::string(info.param.name); });

// The full path of a successful start-up: the caption, the user rights, one series dialog, one
// receipt-entry window, no customer display, and the shared workstation state.
TEST_F(StartUp, ReachesTheMainWindowWithItsCaptionTheSharedConnectionAndTheFirstReceiptWindow)
{
    ASSERT_TRUE(RunStartUp());

    frmMainCashier &window = Window();
    EXPECT_FALSE(window.IsLoading());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Norvane: St. Jude's Hospital ver.4.5.6"));
    EXPECT_EQ(window.CurrentUserRights(), QStringLiteral("S"));
    EXPECT_EQ(SeriesDialogs, 1);
    EXPECT_EQ(DataEntryWindows, 1);
    EXPECT_EQ(CustomerDisplays, 0);
    EXPECT_EQ(VisibleWindows(), QStringList{QStringLiteral("frmMainCashier")});

    const WorkstationState &ws = WorkstationState::Instance();
    // The workstation and the logged-in user share one connection object, and it defaults to
    // BILLING.
    EXPECT_EQ(ws.DBConnection, ws.CurrentUser->SQLConnection());
    EXPECT_EQ(ws.DBConnection->DefaultDatabase().toUpper(), QStringLiteral("BILLING"));
    EXPECT_EQ(ws.CollectorID, QStringLiteral("CASHIER1"));
    EXPECT_EQ(ws.LoginEmployeeCode, QStringLiteral("CASHIER1"));
    EXPECT_TRUE(ws.ReportFolder.endsWith(QStringLiteral("Reports_DEMO")));
    EXPECT_FALSE(ws.ServerDate.isEmpty());
    EXPECT_EQ(ws.CashOptions.MaxReceiptEntries, 10);
    ASSERT_TRUE(ws.PatientLookup && ws.CodeLookup && ws.FileSystem);
    // The patient lookup is initialised with that same shared connection.
    EXPECT_EQ(ws.PatientLookup->InitConnection, ws.DBConnection);
    EXPECT_TRUE(ws.CodeLookup->SearchMode);

    // The rights letter "S" shows the collector items; the rights row enables Cash Transactions only.
    EXPECT_TRUE(window.Item(QStringLiteral("mnuCollector"))->isVisible());
    EXPECT_TRUE(window.Item(QStringLiteral("mnuDataEntry"))->isEnabled());
    EXPECT_FALSE(window.Item(QStringLiteral("mnuReports"))->isEnabled());
    EXPECT_FALSE(window.Item(QStringLiteral("mnuDualScreen"))->isVisible());
}

// With sequence mode on and no sequence row, the log-in record and the receipt-entry window
// already exist when the message ends the program. The window is left loading and hidden, and no
// settings are written.
TEST_F(StartUp, SequenceModeWithoutTheSequenceRowEndsTheProgramAfterTheLogInRecord)
{
    SetSwitch(QStringLiteral("ActivateCashierSeqORNumber"), QStringLiteral("1"));
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Please contact IT Department. Cashier Sequence Number not set!")).Answer(ui::vbOK);

    EXPECT_FALSE(RunStartUp());
    EXPECT_EQ(messages.Prompts().value(0).title, QStringLiteral("Norvane"));
    EXPECT_EQ(DataEntryWindows, 1);
    EXPECT_EQ(LogInRecords(), 1);
    EXPECT_TRUE(Window().IsLoading());
    EXPECT_TRUE(m_store->Writes.isEmpty());
    EXPECT_TRUE(VisibleWindows().isEmpty()) << qPrintable(VisibleWindows().join(QLatin1Char(',')));
}

TEST_F(StartUp, SequenceModeWithTheSequenceRowRunsOn)
{
    SetSwitch(QStringLiteral("ActivateCashierSeqORNumber"), QStringLiteral("1"));
    // One row, even with a null RefNum, is enough for the start-up to go on.
    Insert(QStringLiteral("BILLING..tbCashrefNumSequence"), {{QStringLiteral("RefNum"), QVariant()}});

    EXPECT_TRUE(RunStartUp());
    EXPECT_TRUE(Window().Item(QStringLiteral("mnuSeqNum"))->isVisible());
}

struct CustomerDisplayCase
{
    const char *name;
    // The value given to the ActivateDualScreen switch.
    const char *dualScreen;
    // The stored Autoshow menu value under Settings.
    const char *autoShow; // null: not stored
    bool checked;         // the Auto-Show check mark; its design state is checked
    // The number of times the customer-display hook is expected to be called.
    int displays;
};

void PrintTo(const CustomerDisplayCase &c, std::ostream *out)
{
    *out << c.name;
}

class CustomerDisplay : public StartUp, public ::testing::WithParamInterface<CustomerDisplayCase>
{};

TEST_P(CustomerDisplay, OpensOnlyWithTheDualScreenSwitchAndAutoShow)
{
    const CustomerDisplayCase &c = GetParam();
    SetSwitch(QStringLiteral("ActivateDualScreen"), QString::fromLatin1(c.dualScreen));
    if (c.autoShow)
        settings::SaveSetting(kApp, QStringLiteral("Settings"), QStringLiteral("Autoshow menu"),
                              QString::fromLatin1(c.autoShow));

    ASSERT_TRUE(RunStartUp());
    EXPECT_EQ(Window().Item(QStringLiteral("mnuDualAutoShow"))->isChecked(), c.checked);
    // The Dual Screen menu is visible exactly when the switch is "1".
    EXPECT_EQ(Window().Item(QStringLiteral("mnuDualScreen"))->isVisible(), QByteArray(c.dualScreen) == "1");
    EXPECT_EQ(CustomerDisplays, c.displays);
}

INSTANTIATE_TEST_SUITE_P(StartUp, CustomerDisplay,
                         ::testing::Values(
                             // Without the switch the setting is not read and the check mark keeps its design state.
                             CustomerDisplayCase{"SwitchOff", "0", "True", true, 0},
                             CustomerDisplayCase{"AutoShowTrue", "1", "True", true, 1},
                             CustomerDisplayCase{"AutoShowNotStored", "1", nullptr, false, 0},
                             CustomerDisplayCase{"AutoShowFalse", "1", "False", false, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

// The store ignores the case of section and key names; the printer text itself is compared exactly.
struct PrintSettingsCase
{
    // Each case stores up to two values under the given section and key spellings. The two checked
    // names are the menu items expected to carry a check mark, one chosen from Printing and one
    // from PrinterName.
    const char *name;
    const char *section;
    const char *printingKey;
    const char *printing; // null: not stored
    const char *printerKey;
    const char *printer; // null: not stored
    const char *checkedPrint;
    const char *checkedPrinter;
};

void PrintTo(const PrintSettingsCase &c, std::ostream *out)
{
    *out << c.name;
}

class PrintSettings : public StartUp, public ::testing::WithParamInterface<PrintSettingsCase>
{};

TEST_P(PrintSettings, SetTheCheckMarks)
{
    const PrintSettingsCase &c = GetParam();
    if (c.printing)
        settings::SaveSetting(kApp, QString::fromLatin1(c.section), QString::fromLatin1(c.printingKey),
                              QString::fromLatin1(c.printing));
    if (c.printer)
        settings::SaveSetting(kApp, QString::fromLatin1(c.section), QString::fromLatin1(c.printerKey),
                              QString::fromLatin1(c.printer));

    ASSERT_TRUE(RunStartUp());
    // The five print and printer items; all of them are checked below.
    const QStringList items = {QStringLiteral("mnuDirectPrint"), QStringLiteral("mnuViewBeforePrinting"),
                               QStringLiteral("mnuPrintEpsonLX300"), QStringLiteral("mnuPrintEpsonLQ580"),
                               QStringLiteral("mnuOtherPrinter")};
    for (const QString &item : items) {
        // An item is expected to be checked only if it is one of the case's two names, so each of
        // the other three must be unchecked.
        const bool expected = item == QLatin1String(c.checkedPrint) || item == QLatin1String(c.checkedPrinter);
        EXPECT_EQ(Window().Item(item)->isChecked(), expected) << qPrintable(item);
    }
}

// With an empty store the defaults are direct printing and "other printer". Printing "False"
// selects view-before-printing. A printer text in another case matches neither Epson item and
// falls back to "other printer".
INSTANTIATE_TEST_SUITE_P(
    StartUp, PrintSettings,
    ::testing::Values(PrintSettingsCase{"EmptyStore", "Settings", "Printing", nullptr, "PrinterName", nullptr,
                                        "mnuDirectPrint", "mnuOtherPrinter"},
                      PrintSettingsCase{"ViewBeforePrinting", "Settings", "Printing", "False", "PrinterName",
                                        "EpsonLX300+", "mnuViewBeforePrinting", "mnuPrintEpsonLX300"},
                      PrintSettingsCase{"NamesInOtherCase", "SETTINGS", "printing", "false", "printername",
                                        "EpsonLQ580+", "mnuViewBeforePrinting", "mnuPrintEpsonLQ580"},
                      PrintSettingsCase{"PrinterTextInOtherCase", "Settings", "Printing", "True", "PrinterName",
                                        "epsonlq580+", "mnuDirectPrint", "mnuOtherPrinter"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(StartUp, ADatabaseErrorEndsTheStartUpWithItsNumberAndDescription)
{
    // A null Company makes the start-up fail while it reads the hospital row, which happens before
    // the log-in record, as the zero count below shows.
    Exec(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET Company = NULL"));
    ui::MessageScript messages;
    // The message carries the error's number and description.
    messages.Expect(QStringLiteral("Error 94: Invalid use of Null")).Answer(ui::vbOK);

    EXPECT_FALSE(RunStartUp());
    EXPECT_EQ(messages.Prompts().value(0).icon, int(ui::vbCritical));
    EXPECT_EQ(LogInRecords(), 0);
    EXPECT_TRUE(VisibleWindows().isEmpty()) << qPrintable(VisibleWindows().join(QLatin1Char(',')));
}

using Shutdown = StartUp;

// A setting is changed first, so an exit that saved would have something to write; Cancel must
// leave it unsaved, with the window shown and the shared connection open.
TEST_F(Shutdown, CancelToTheExitQuestionKeepsTheProgramRunningWithItsSettingsUnsaved)
{
    ASSERT_TRUE(RunStartUp());
    Window().Item(QStringLiteral("mnuViewBeforePrinting"))->trigger();

    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Exit Cashier System??")).Answer(ui::vbCancel);
    Window().Item(QStringLiteral("mnuFileExit"))->trigger();

    const ui::Prompt question = messages.Prompts().value(0);
    EXPECT_EQ(question.title, QStringLiteral("Cashier System"));
    EXPECT_EQ(question.buttons, int(ui::vbOKCancel));
    EXPECT_EQ(question.icon, int(ui::vbQuestion));
    EXPECT_TRUE(Window().isVisible());
    EXPECT_TRUE(WorkstationState::Instance().DBConnection->IsOpen());
    EXPECT_TRUE(m_store->Writes.isEmpty());
}

// The printer goes back under the section spelt "SettingS": the same section, since names ignore case.
struct ExitCase
{
    // Item names the menu item triggered before the exit. Printing and printer are the values
    // expected to be written at the exit.
    const char *name;
    const char *item; // chosen before the exit; null: none
    const char *printing;
    const char *printer;
};

void PrintTo(const ExitCase &c, std::ostream *out)
{
    *out << c.name;
}

class ExitWithOk : public StartUp, public ::testing::WithParamInterface<ExitCase>
{};

TEST_P(ExitWithOk, ClosesTheSharedConnectionAndWritesBothPrintSettings)
{
    const ExitCase &c = GetParam();
    ASSERT_TRUE(RunStartUp());
    if (c.item)
        Window().Item(QString::fromLatin1(c.item))->trigger();
    // Kept here because after the exit the workstation no longer holds the connection, and the
    // test still needs to check that it was closed.
    const db::ConnectionPtr shared = WorkstationState::Instance().DBConnection;

    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Exit Cashier System??")).Answer(ui::vbOK);
    // Closing the window asks the same exit question as the File Exit item.
    Window().close();

    EXPECT_FALSE(Window().isVisible());
    EXPECT_FALSE(shared->IsOpen());
    EXPECT_FALSE(WorkstationState::Instance().PatientLookup);
    // Exactly two writes, in this order: Printing under "Settings", then PrinterName under
    // "SettingS".
    ASSERT_EQ(m_store->Writes.size(), 2);
    EXPECT_EQ(m_store->Writes[0].section, QStringLiteral("Settings"));
    EXPECT_EQ(m_store->Writes[0].key, QStringLiteral("Printing"));
    EXPECT_EQ(m_store->Writes[0].value, QString::fromLatin1(c.printing));
    EXPECT_EQ(m_store->Writes[1].section, QStringLiteral("SettingS"));
    EXPECT_EQ(m_store->Writes[1].key, QStringLiteral("PrinterName"));
    EXPECT_EQ(m_store->Writes[1].value, QString::fromLatin1(c.printer));
    // Reading back with lowercase names finds the value written under "SettingS", because the
    // store ignores the case of names.
    EXPECT_EQ(settings::GetSetting(kApp, QStringLiteral("settings"), QStringLiteral("printername")),
              QString::fromLatin1(c.printer));
}

// An empty store with no change still writes "True" and "False". Choosing View Before Printing
// writes "False" for Printing, and choosing the LQ580 item writes its printer name.
INSTANTIATE_TEST_SUITE_P(Shutdown, ExitWithOk,
                         ::testing::Values(ExitCase{"NothingChangedOnAnEmptyStore", nullptr, "True", "False"},
                                           ExitCase{"ViewBeforePrintingChosen", "mnuViewBeforePrinting", "False",
                                                    "False"},
                                           ExitCase{"APrinterChosen", "mnuPrintEpsonLQ580", "True", "EpsonLQ580+"}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
