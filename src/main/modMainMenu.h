#pragma once

#include <QHash>
#include <QList>
#include <QString>

class QAction;
class QMainWindow;
class QToolBar;

// The main window's menu bar and tool bar as the window's design has them, before the start-up's rules show,
// hide, enable and disable items. Built from tables in the .cpp, in menu order.
//
// Every menu item, submenu and separator has the documented name as the objectName of its QAction (for a
// submenu, of the QMenu and of its menu action); names the documents do not give are our own in the same
// style. Tool-bar buttons and drop-down items carry their key as objectName and as data().
struct MainMenu
{
    // Items, submenus and separators by name: a submenu by its menu action, so that showing, hiding, enabling
    // and disabling work alike for every entry.
    QHash<QString, QAction *> Items;
    // The menu entries that run a command when chosen (not submenus or separators), in menu order.
    QList<QAction *> Commands;

    QToolBar *tlbCashier = nullptr;
    // Buttons 1 to 13 at indexes 0 to 12.
    QList<QAction *> Buttons;
    // The drop-down items of buttons 6 and 9, by button number; item 1 at index 0.
    QHash<int, QList<QAction *>> ButtonMenus;
    // The stand-by button at the right end of the tool bar.
    QAction *Command1 = nullptr;
};

// Builds the menu bar and the tool bar into the window. The caller connects the actions.
MainMenu BuildMainMenu(QMainWindow &window);

// The tool-bar key that stands for a menu item ("TEMPORARY" runs what "Temporary Receipt Entry" runs), by the
// key in upper case; empty for a key with a command of its own.
QString MenuItemOfKey(const QString &upperCaseKey);
