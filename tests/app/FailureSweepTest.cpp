// Every window a cashier reaches from the main window's menu, tool bar or keys, opened while the database fails
// the 1st, the 2nd, ... text the command sends: the program goes on, the cashier is told, and nothing is written.
// Each command runs once as it is (what it sends, which modal windows it shows, which messages it gives), then
// once for each of its texts with that text failing. Every modal window is closed as soon as it shows, every box
// gets the answer that does the least, and whatever the command left open is closed before the next run.

// The program's source, with its entry point renamed so that the test's own main runs.
#define main NorvaneProgramMain
#include "app/main.cpp"
#undef main

#include "ProgramOnDemoHospital.h"
#include "main/modMainMenu.h"
#include "platform/db/TestSeam.h"
#include "platform/db/sqlite/StandinSchema.h"
#include "platform/db/sqlite/StandinServer.h"
#include "platform/ui/TestHooks.h"
#include "platform/ui/support/UiTestSupport.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QThread>
#include <QTimer>
#include <sqlite3.h>

namespace {

// The cashier's audit line and the log-in record: written on the shared connection, outside any save, by design.
const QString kAuditTable = QStringLiteral("BILLING.tbBilling_UserLogin");

// The rows of every table of the hospital, read through the stand-in's own handle (so a transaction left open
// shows its writes), each table's rows as one text.
QHash<QString, QString> Contents(sqlite3 *handle)
{
    QHash<QString, QString> contents;
    for (const QString &database : db::standin::DatabaseNames()) {
        QStringList tables;
        sqlite3_stmt *list = nullptr;
        const QByteArray listSql =
            QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table'").arg(database).toUtf8();
        if (sqlite3_prepare_v2(handle, listSql.constData(), -1, &list, nullptr) != SQLITE_OK)
            continue;
        while (sqlite3_step(list) == SQLITE_ROW)
            tables << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(list, 0)));
        sqlite3_finalize(list);
        for (const QString &table : std::as_const(tables)) {
            const QString name = database + QLatin1Char('.') + table;
            if (name.compare(kAuditTable, Qt::CaseInsensitive) == 0)
                continue;
            sqlite3_stmt *rows = nullptr;
            const QByteArray sql = QStringLiteral("SELECT * FROM %1.\"%2\"").arg(database, table).toUtf8();
            if (sqlite3_prepare_v2(handle, sql.constData(), -1, &rows, nullptr) != SQLITE_OK)
                continue;
            QString text;
            const int columns = sqlite3_column_count(rows);
            while (sqlite3_step(rows) == SQLITE_ROW) {
                for (int c = 0; c < columns; ++c) {
                    const auto *value = reinterpret_cast<const char *>(sqlite3_column_text(rows, c));
                    text += (value ? QString::fromUtf8(value) : QStringLiteral("<null>")) + QLatin1Char('|');
                }
                text += QLatin1Char('\n');
            }
            sqlite3_finalize(rows);
            contents.insert(name, text);
        }
    }
    return contents;
}

QStringList ChangedTables(const QHash<QString, QString> &before, const QHash<QString, QString> &after)
{
    QStringList changed;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (before.value(it.key()) != it.value())
            changed << it.key();
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            changed << it.key();
    }
    changed.sort();
    return changed;
}

// What one run of a command gave.
struct RunResult
{
    int sent = 0;         // texts sent (the failed one included)
    QStringList messages; // the message and input boxes shown
    QStringList modals;   // the modal windows shown, and those the run's script did not know
    QStringList changed;  // the tables whose rows changed
    bool transactionOpen = false;
};

class FailureSweep : public ProgramOnDemoHospital
{
protected:
    void SetUp() override
    {
        ProgramOnDemoHospital::SetUp();
        m_server = db::standin::StandinServer::ForFolder(HospitalFolder());
    }

    void TearDown() override
    {
        db::testing::Disarm();
        CloseWhatTheRunOpened();
        ProgramOnDemoHospital::TearDown();
        m_server.reset();
    }

    frmMainCashier &StartSweep()
    {
        frmMainCashier &window = StartUp();
        m_before = OpenWindows();
        return window;
    }

    // One run of the command with its nth text failing (none when n is 0). Every modal window the script knows
    // is closed as soon as it shows.
    RunResult RunCommand(QAction *action, int n, const QStringList &knownModals)
    {
        RunResult run;
        QStringList unscripted;
        ui::SetFailureHook([&unscripted](const QString &message) { unscripted << message; });
        const QHash<QString, QString> before = Contents(m_server->Handle());
        {
            ui::MessageScript messages;
            ui::ModalScript modals;
            for (const QString &name : knownModals) {
                modals.On(name, [](QDialog &dialog) {
                    dialog.reject();
                    if (dialog.isVisible())
                        dialog.done(QDialog::Rejected);
                });
            }
            db::testing::FailNthText(n);
            action->trigger();
            run.sent = db::testing::TextsSent();
            db::testing::Disarm();
            run.messages = messages.Texts();
            run.modals = modals.Shown();
        }
        run.transactionOpen = sqlite3_get_autocommit(m_server->Handle()) == 0;
        run.changed = ChangedTables(before, Contents(m_server->Handle()));
        CloseWhatTheRunOpened();
        InstallUiFailureHook();
        // The windows the script did not know: shown by name in the report "Unscripted modal window: <name>".
        static const QString unscriptedModal = QStringLiteral("Unscripted modal window: ");
        for (const QString &message : std::as_const(unscripted)) {
            if (message.startsWith(unscriptedModal))
                run.modals << message.mid(unscriptedModal.size());
        }
        return run;
    }

    // The clean run of a command, repeated until every modal window it shows is known to its script.
    RunResult CleanRun(QAction *action, QStringList *modals)
    {
        RunResult run;
        for (int attempt = 0; attempt < 4; ++attempt) {
            run = RunCommand(action, 0, *modals);
            bool learned = false;
            for (const QString &name : std::as_const(run.modals)) {
                // A window shown twice needs its handler twice.
                if (run.modals.count(name) > modals->count(name)) {
                    modals->append(name);
                    learned = true;
                }
            }
            if (!learned)
                break;
        }
        return run;
    }

    // Closes the windows a run left open (disarmed: their closing may use the database).
    void CloseWhatTheRunOpened() { CloseWindowsOpenedSince(m_before, Children::Frames); }
    QSet<QWidget *> OpenWindows() const { return ProgramOnDemoHospital::OpenWindows(Children::Frames); }

private:
    std::shared_ptr<db::standin::StandinServer> m_server;
    QSet<QWidget *> m_before;
};

TEST_P(FailureSweep, EveryCommandWithEachOfItsTextsFailingTellsTheCashierAndWritesNothing)
{
    frmMainCashier &window = StartSweep();
    const QList<Command> commands = ReachableCommands(window.Menu());
    ASSERT_GT(commands.size(), 30);

    int runs = 0;
    for (const Command &command : commands) {
        SCOPED_TRACE(command.name.toStdString());
        QStringList modals;
        const RunResult clean = CleanRun(command.action, &modals);
        // Writes are what a command does on purpose (a cancellation writes when it is confirmed, which the sweep
        // never does); opening a window writes nothing.
        EXPECT_TRUE(clean.changed.isEmpty()) << qPrintable(clean.changed.join(QStringLiteral(", ")));
        for (int n = 1; n <= clean.sent; ++n) {
            SCOPED_TRACE("text " + std::to_string(n) + " of " + std::to_string(clean.sent) + " failing");
            const RunResult failed = RunCommand(command.action, n, modals);
            // A command may take another road the second time (a number proposed the first time is taken by then)
            // and send fewer texts: nothing failed.
            if (failed.sent < n)
                continue;
            ++runs;
            QStringList news;
            for (const QString &message : failed.messages) {
                if (!clean.messages.contains(message))
                    news << message;
            }
            EXPECT_FALSE(news.isEmpty()) << "no message told of the failure; shown: "
                                         << qPrintable(failed.messages.join(QStringLiteral(" / ")));
            EXPECT_TRUE(failed.changed.isEmpty()) << qPrintable(failed.changed.join(QStringLiteral(", ")));
            EXPECT_FALSE(failed.transactionOpen);
        }
    }
    EXPECT_GT(runs, commands.size());
}

// DEMO is the demo hospital's own client; the others show items that it hides (the cash register and petty cash,
// advance deposits, the departmental reports, the doctors' refund, the tabular and pharmacy reports).
INSTANTIATE_TEST_SUITE_P(Clients, FailureSweep,
                         ::testing::Values("DEMO", "SOKAN", "FAW", "KPV", "KEVRANOS", "PANRIK", "NERB", "TYRVEL"));

// The net catches database errors and every other std::exception; anything else that a handler lets through
// reaches main, which ends the program with a word and the status 1 rather than an abort.
using ProgramEnd = FailureSweep;

TEST_P(ProgramEnd, WhatReachesMainEndsTheProgramWithAMessageAndStatusOne)
{
    ui::ModalScript modals;
    ui::MessageScript messages;
    ScriptLogIn(modals, messages);
    messages.Expect(QStringLiteral("An unexpected error ended the program."));
    // Thrown from the event loop once it runs (the start-up's splash already lets a few events through).
    QTimer thrower;
    QObject::connect(&thrower, &QTimer::timeout, [] {
        if (QThread::currentThread()->loopLevel() > 0)
            throw 42;
    });
    thrower.start(10);
    EXPECT_EQ(RunNorvane(), 1);
    EXPECT_EQ(messages.Prompts().last().icon, ui::vbCritical);
}

// The start-up as the program runs it, with the receipt series read under the failing-text seam from the series
// dialog's first text on (n <= 0 fails none and only counts) and the dialog, when it opens, cancelled by the
// cashier. Gives the program's status and, when nothing failed, the texts the series read sent before the dialog
// opened; the caller's message script answers every message box.
int StartUpWithTheSeriesReadFailing(int n, int &textsBeforeTheDialog)
{
    textsBeforeTheDialog = -1;
    ClearWorkstation();
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmLogIn"), [n](QDialog &dialog) {
        // The program's hooks are wired by now; the series is read once the log-in is through.
        MainHooks &hooks = MainHooks::Instance();
        hooks.ShowReceiptSeriesOptions = [n, show = hooks.ShowReceiptSeriesOptions] {
            db::testing::FailNthText(n);
            return show();
        };
        Find<QLineEdit>(dialog, QStringLiteral("txtUserID"))->setText(QStringLiteral("CASHIER1"));
        Find<QLineEdit>(dialog, QStringLiteral("txtPassword"))->setText(QStringLiteral("demo"));
        Find<QPushButton>(dialog, QStringLiteral("cmdOK"))->click();
    });
    // Only a read that fails nothing may open the dialog: an unscripted one fails the test.
    if (n <= 0) {
        modals.On(QStringLiteral("frmOptions"), [&textsBeforeTheDialog](QDialog &dialog) {
            textsBeforeTheDialog = db::testing::TextsSent();
            db::testing::Disarm();
            Find<QPushButton>(dialog, QStringLiteral("cmdOR(0)"))->click();
        });
    }
    const int status = RunNorvane();
    db::testing::Disarm();
    return status;
}

// A receipt series that cannot be read at the start-up, whichever of its texts fails: the failure is told and the
// program ends with the status 1, as whatever else ends it does. The cashier's Cancel in the series dialog (after
// its shift question) ends it with the status 0.
TEST_P(ProgramEnd, AFailedSeriesReadEndsWithStatusOneAndTheCashiersCancelWithZero)
{
    int texts = 0;
    {
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Please Double Check your Shifting Schedule. Are you sure it is correct?"))
            .Answer(ui::vbYes);
        EXPECT_EQ(StartUpWithTheSeriesReadFailing(0, texts), 0);
    }
    ASSERT_GT(texts, 0) << "the series dialog opened after reading the series";
    for (int n = 1; n <= texts; ++n) {
        SCOPED_TRACE(testing::Message() << "text " << n << " of " << texts << " failing");
        ui::MessageScript messages;
        messages.Answer(ui::vbOK);
        int unused = 0;
        EXPECT_EQ(StartUpWithTheSeriesReadFailing(n, unused), 1);
        ASSERT_EQ(messages.Prompts().size(), 1);
        EXPECT_TRUE(messages.Prompts()[0].prompt.contains(QLatin1String(db::testing::InjectedFailure)))
            << qPrintable(messages.Prompts()[0].prompt);
        EXPECT_EQ(messages.Prompts()[0].icon, ui::vbCritical);
    }
}

INSTANTIATE_TEST_SUITE_P(Demo, ProgramEnd, ::testing::Values("DEMO"));

} // namespace
