// Every menu item and tool-bar button that the main window leaves visible and enabled after the start-up on the
// demo hospital runs something: the main window's own handling or a command registered with its hooks. The two
// buttons that do nothing by design ("&Principal OR", "Varmina Data Entry") are the only exceptions. The
// start-up runs once per client whose rules show items that the demo client hides.

// The program's source, with its entry point renamed so that the test's own main runs.
#define main NorvaneProgramMain
#include "app/main.cpp"
#undef main

#include "common/Find.h"
#include "hospital/modHospitalConnection.h"
#include "hospitaldb/CreateHospital.h"
#include "main/modMainMenu.h"
#include "main/modSingleInstance.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"
#include "platform/db/sqlite/StandinBackend.h"
#include "platform/settings/MemoryStore.h"
#include "platform/settings/Settings.h"
#include "platform/ui/ModalScript.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Run by the main window itself, never through a registered command.
const QSet<QString> kOwnItems = {QStringLiteral("mnuFileExit"),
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
const QSet<QString> kInertButtons = {QStringLiteral("PRIN"), QStringLiteral("VARMINA")};

// True when the action and every menu that holds it are visible and enabled: what a cashier can reach.
bool Reachable(const QAction *action)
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

class MenuCommands : public ::testing::TestWithParam<const char *>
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
        // The start-up's dialogs are not what is looked at here: the series is taken as confirmed, and no receipt
        // window opens.
        MainHooks::Instance().ShowReceiptSeriesOptions = [] { return true; };
        MainHooks::Instance().ShowDataEntry = [](frmMainCashier &) {};
    }

    void TearDown() override
    {
        m_window.reset();
        ClearWorkstation();
        SetSingleInstanceLockFile(QString());
        m_store.reset();
    }

    frmMainCashier &StartUp()
    {
        m_window = std::make_unique<frmMainCashier>();
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmLogIn"), [](QDialog &dialog) {
            Find<QLineEdit>(dialog, QStringLiteral("txtUserID"))->setText(QStringLiteral("CASHIER1"));
            Find<QLineEdit>(dialog, QStringLiteral("txtPassword"))->setText(QStringLiteral("demo"));
            Find<QPushButton>(dialog, QStringLiteral("cmdOK"))->click();
        });
        EXPECT_TRUE(m_window->MDIForm_Load());
        return *m_window;
    }

private:
    QTemporaryDir m_hospital;
    std::unique_ptr<settings::ScopedTestStore> m_store;
    std::unique_ptr<frmMainCashier> m_window;
};

TEST_P(MenuCommands, EveryReachableItemAndButtonRunsSomething)
{
    frmMainCashier &window = StartUp();
    const MainMenu &menu = window.Menu();
    const MainHooks &hooks = MainHooks::Instance();

    QStringList silent; // reachable, and nothing runs
    int reachable = 0;
    const auto check = [&](const QString &label, const QString &command) {
        ++reachable;
        if (kOwnItems.contains(command) || hooks.HasCommand(command))
            return;
        silent << label;
    };

    for (const QAction *item : menu.Commands) {
        if (Reachable(item))
            check(item->objectName(), item->objectName());
    }
    for (const QAction *button : menu.Buttons) {
        const QString key = button->data().toString().toUpper();
        if (!Reachable(button) || kInertButtons.contains(key))
            continue;
        // A key that stands for a menu item runs that item.
        const QString item = MenuItemOfKey(key);
        check(QStringLiteral("button ") + button->text() + QStringLiteral(" (") + key + QLatin1Char(')'),
              item.isEmpty() ? key : item);
    }
    for (const QList<QAction *> &dropDown : menu.ButtonMenus) {
        for (const QAction *entry : dropDown) {
            QString key = entry->data().toString().toUpper();
            if (key == QLatin1String("CANCELOR"))
                key = QStringLiteral("CANCEL");
            if (entry->isVisible() && entry->isEnabled())
                check(QStringLiteral("drop-down ") + entry->text() + QStringLiteral(" (") + key + QLatin1Char(')'),
                      key);
        }
    }
    check(QStringLiteral("stand-by button"), QStringLiteral("Command1"));

    EXPECT_TRUE(silent.isEmpty()) << "reachable, and running nothing: "
                                  << qPrintable(silent.join(QStringLiteral(", ")));
    // The walk saw the menu: the start-up left most of it within reach.
    EXPECT_GT(reachable, 40);
}

// DEMO is the demo hospital's own client; the others show items that it hides (the cash register and petty cash,
// advance deposits, the departmental reports, the doctors' refund, the tabular and pharmacy reports).
INSTANTIATE_TEST_SUITE_P(Clients, MenuCommands,
                         ::testing::Values("DEMO", "SOKAN", "FAW", "KPV", "KEVRANOS", "PANRIK", "NERB", "TYRVEL"));

} // namespace
