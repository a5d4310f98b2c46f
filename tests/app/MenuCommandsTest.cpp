// Every menu item and tool-bar button that the main window leaves visible and enabled after the start-up on the
// demo hospital runs something: the main window's own handling or a command registered with its hooks. The two
// buttons that do nothing by design ("&Principal OR", "Varmina Data Entry") are the only exceptions. The
// start-up runs once per client whose rules show items that the demo client hides.

#include "DemoStartUp.h"

#include <QSet>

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

class MenuCommands : public DemoStartUp
{};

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
