#pragma once

// The program, wired as its main wires it, started on a demo hospital of the test's own by the demo cashier: the
// fixture of the tests that walk the main window's commands. Each test is run once per client code (the test's
// parameter), since the client decides which items the start-up leaves within reach.
//
// The test's source includes the program's source first, with its entry point renamed:
//     #define main NorvaneProgramMain
//     #include "app/main.cpp"
//     #undef main
//     #include "ProgramOnDemoHospital.h"

#include "common/Find.h"
#include "hospital/modHospitalConnection.h"
#include "hospitaldb/CreateHospital.h"
#include "main/MainHooks.h"
#include "main/WorkstationState.h"
#include "main/frmMainCashier.h"
#include "main/modMainMenu.h"
#include "main/modSingleInstance.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"
#include "platform/db/sqlite/StandinBackend.h"
#include "platform/settings/MemoryStore.h"
#include "platform/settings/Settings.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"
#include "platform/ui/TestHooks.h"
#include "platform/ui/support/UiTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// The items the main window runs itself, with no command registered for them: its settings, help, the
// calculator, the exit question, and the hidden deposit entry.
inline const QSet<QString> kOwnItems = {QStringLiteral("mnuFileExit"),
                                        QStringLiteral("mnuDirectPrint"),
                                        QStringLiteral("mnuViewBeforePrinting"),
                                        QStringLiteral("mnuPrintEpsonLX300"),
                                        QStringLiteral("mnuPrintEpsonLQ580"),
                                        QStringLiteral("mnuOtherPrinter"),
                                        QStringLiteral("mnuDualAutoShow"),
                                        QStringLiteral("mnuDualRemember"),
                                        QStringLiteral("mnuHelpContents"),
                                        QStringLiteral("mnuHelpSearchForHelpOn"),
                                        QStringLiteral("mnuHelpAbout"),
                                        QStringLiteral("mnuCalculator"),
                                        QStringLiteral("mnuRemit")};

// The tool-bar buttons that do nothing by design.
inline const QSet<QString> kInertButtons = {QStringLiteral("PRIN"), QStringLiteral("VARMINA")};

// True when the action and every menu that holds it are visible and enabled: what a cashier can reach.
inline bool Reachable(const QAction *action)
{
    if (!action->isVisible() || !action->isEnabled())
        return false;
    for (QObject *holder : action->associatedObjects()) {
        if (auto *menu = qobject_cast<QMenu *>(holder)) {
            if (!Reachable(menu->menuAction()))
                return false;
        }
    }
    return true;
}

// A command as the cashier reaches it: the action to trigger, named for the report.
struct Command
{
    QString name;
    QAction *action;
};

// Every command within reach once, by what it runs: a tool-bar key that stands for a menu item is that item.
inline QList<Command> ReachableCommands(const MainMenu &menu)
{
    QList<Command> commands;
    QSet<QString> seen;
    const auto add = [&](const QString &runs, const QString &name, QAction *action) {
        if (kOwnItems.contains(runs) || seen.contains(runs) || !Reachable(action))
            return;
        seen.insert(runs);
        commands.append({name, action});
    };
    for (QAction *item : menu.Commands)
        add(item->objectName(), item->objectName(), item);
    for (QAction *button : menu.Buttons) {
        const QString key = button->data().toString().toUpper();
        if (kInertButtons.contains(key))
            continue;
        const QString item = MenuItemOfKey(key);
        add(item.isEmpty() ? key : item, QStringLiteral("button ") + key, button);
    }
    for (const QList<QAction *> &dropDown : menu.ButtonMenus) {
        for (QAction *entry : dropDown) {
            QString key = entry->data().toString().toUpper();
            if (key == QLatin1String("CANCELOR"))
                key = QStringLiteral("CANCEL");
            add(key, QStringLiteral("drop-down ") + key, entry);
        }
    }
    add(QStringLiteral("Command1"), QStringLiteral("stand-by button"), menu.Command1);
    return commands;
}

class ProgramOnDemoHospital : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_hospital.isValid());
        hospitaldb::CreateHospital(m_hospital.path(), true);
        const QString connection = db::standin::StandinConnectionString(m_hospital.path());
        const db::ConnectionPtr db = db::Connection::Open(connection);
        db->Execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET ClientName = ") +
                    db::SqlQuote(QString::fromLatin1(GetParam())));
        db->Close();

        m_store = std::make_unique<settings::ScopedTestStore>(std::make_shared<settings::MemoryStore>());
        settings::Write(ConnectionStringSetting, connection);
        SetSingleInstanceLockFile(m_hospital.filePath(QStringLiteral("Norvane.lock")));
        ClearWorkstation();
        WireSubsystems(MainHooks::Instance());
    }

    void TearDown() override
    {
        m_window.reset();
        ClearWorkstation();
        SetSingleInstanceLockFile(QString());
        m_store.reset();
    }

    // The log-in as CASHIER1 and the receipt series confirmed: Proceed, Yes and Yes.
    static void ScriptLogIn(ui::ModalScript &modals, ui::MessageScript &messages)
    {
        modals.On(QStringLiteral("frmLogIn"), [](QDialog &dialog) {
            Find<QLineEdit>(dialog, QStringLiteral("txtUserID"))->setText(QStringLiteral("CASHIER1"));
            Find<QLineEdit>(dialog, QStringLiteral("txtPassword"))->setText(QStringLiteral("demo"));
            Find<QPushButton>(dialog, QStringLiteral("cmdOK"))->click();
        });
        modals.On(QStringLiteral("frmOptions"),
                  [](QDialog &dialog) { Find<QPushButton>(dialog, QStringLiteral("cmdOR(1)"))->click(); });
        messages.Answer(ui::vbYes).Answer(ui::vbYes);
    }

    // The start-up as the cashier goes through it; no receipt window is opened by it, so that every window a test
    // meets afterwards is one that a command opened.
    frmMainCashier &StartUp()
    {
        MainHooks &hooks = MainHooks::Instance();
        const auto showDataEntry = hooks.ShowDataEntry;
        hooks.ShowDataEntry = [](frmMainCashier &) {};
        m_window = std::make_unique<frmMainCashier>();
        {
            ui::ModalScript modals;
            ui::MessageScript messages;
            ScriptLogIn(modals, messages);
            EXPECT_TRUE(m_window->MDIForm_Load());
        }
        hooks.ShowDataEntry = showDataEntry;
        return *m_window;
    }

    QString HospitalFolder() const { return m_hospital.path(); }
    frmMainCashier *Window() const { return m_window.get(); }

    // How a child window of the main window counts among the open windows: as its frame, or as the form it holds
    // (whose name it has).
    enum class Children { Frames, Forms };

    // The visible windows of the program: the top-level ones and the main window's children.
    QSet<QWidget *> OpenWindows(Children children) const
    {
        QSet<QWidget *> open;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                open.insert(window);
        }
        if (Window()) {
            for (QMdiSubWindow *child : Window()->mdiArea()->subWindowList()) {
                if (!child->isVisible())
                    continue;
                if (children == Children::Frames)
                    open.insert(child);
                else if (child->widget())
                    open.insert(child->widget());
            }
        }
        return open;
    }

    // Runs the command and meets each window it opens: each modal window it shows, once shown and active, is given to
    // `onModal` (which may close it; it is rejected when left open), then each window the run leaves open (the main
    // window's children as `children` counts them) to `onOpen`; every window the run opened is closed. The modal
    // windows a run meets are learned from the runs before it (up to four), each message box answered with its first
    // button.
    void RunMeetingWindows(QAction *action, const std::function<void(QDialog &, const QString &name)> &onModal,
                           const std::function<void(QWidget *)> &onOpen, Children children)
    {
        const QSet<QWidget *> before = OpenWindows(children);
        QStringList modals;
        for (int attempt = 0; attempt < 4; ++attempt) {
            QStringList unscripted;
            ui::SetFailureHook([&unscripted](const QString &failure) { unscripted << failure; });
            {
                ui::MessageScript messages;
                ui::ModalScript script;
                for (const QString &name : std::as_const(modals)) {
                    script.On(name, [&onModal, name](QDialog &dialog) {
                        onModal(dialog, name);
                        if (dialog.isVisible())
                            dialog.reject();
                        if (dialog.isVisible())
                            dialog.done(QDialog::Rejected);
                    });
                }
                action->trigger();
                for (QWidget *window : OpenWindows(children)) {
                    if (!before.contains(window) && window != Window())
                        onOpen(window);
                }
            }
            CloseWindowsOpenedSince(before, children);
            InstallUiFailureHook();
            static const QString unscriptedModal = QStringLiteral("Unscripted modal window: ");
            bool learned = false;
            for (const QString &failure : std::as_const(unscripted)) {
                if (failure.startsWith(unscriptedModal)) {
                    modals << failure.mid(unscriptedModal.size());
                    learned = true;
                }
            }
            if (!learned)
                break;
        }
    }

    // Closes the windows opened since `before` (never the main window), answering every box their closing asks
    // with the answer that does the least; a failure their closing shows is let go.
    void CloseWindowsOpenedSince(const QSet<QWidget *> &before, Children children)
    {
        if (!Window())
            return;
        ui::SetFailureHook([](const QString &) {});
        {
            ui::MessageScript messages;
            for (QWidget *window : OpenWindows(children)) {
                if (!before.contains(window) && window != Window())
                    window->close();
            }
            for (QWidget *window : OpenWindows(children)) {
                if (!before.contains(window) && window != Window())
                    window->hide();
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        InstallUiFailureHook();
    }

private:
    QTemporaryDir m_hospital;
    std::unique_ptr<settings::ScopedTestStore> m_store;
    std::unique_ptr<frmMainCashier> m_window;
};
