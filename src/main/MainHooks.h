#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

class frmMainCashier;
class QWidget;

// The main window's calls into the subsystems built after it. The main window never includes their headers:
// each later folder offers a function that fills in its hooks and registers its commands, and the program's
// entry (src/app) calls those functions before the start-up. A hook or command that nobody filled in does
// nothing, so an item whose window does not exist yet is inert.
//
// Menu items run the command registered under their item name ("mnuReceiptInquiry"); tool-bar buttons and
// drop-down items run the one registered under their key in upper case ("ENTRY", "CANCEL", "DISCOUNT"), except
// the keys that stand for a menu item ("TEMPORARY" runs "mnuTemporaryReceipt"); the stand-by button runs
// "Command1". The main window's own items (Exit and the print, printer and dual-screen items) need no command.
class MainHooks
{
public:
    using Command = std::function<void(frmMainCashier &main)>;

    static MainHooks &Instance();
    // Empties every hook and command (tests start from here).
    static void Reset();

    // The receipt-series dialog of every log-in: loads the cashier's series, shows the dialog modally and gives
    // true when the cashier confirmed with Proceed, false on Cancel. A series that cannot be read reaches the
    // caller as the error (db::DbError or another std::exception), the dialog unopened: the start-up ends on it
    // as on any failure, a window's command shows it. Unset, the start-up goes on as if confirmed.
    std::function<bool()> ShowReceiptSeriesOptions;

    // Opens the standard receipt-entry window (frmDataEntry) modeless inside the main window: the start-up's
    // last visible step.
    Command ShowDataEntry;

    // The receipt-entry windows as the main window's commands show, test and unload them, by window name
    // ("frmDataEntry", "frmDataEntryNew", "frmManualOREntry", "frmTemporaryReceipt"). ShowEntryWindow loads the
    // window when it is not loaded, brings it to the front and shows it; EntryWindowVisible is true when it is
    // loaded and visible; UnloadEntryWindows unloads those of the windows that are loaded, after asking the
    // cashier of each that holds a receipt being typed, every one before any closes: false, with none closed,
    // when the cashier keeps one, and the command then does not run. Unset, no window is ever loaded.
    std::function<void(const QString &window, frmMainCashier &main)> ShowEntryWindow;
    std::function<bool(const QString &window)> EntryWindowVisible;
    std::function<bool(const QStringList &windows)> UnloadEntryWindows;

    // The customer display (frmTenderScreen), a window of its own: ShowTenderScreen shows it modeless;
    // TenderScreen gives it loaded but not shown (loading it restores its stored placement), for Remember
    // Settings. Either may be unset.
    std::function<void()> ShowTenderScreen;
    std::function<QWidget *()> TenderScreen;

    // Menu and tool-bar commands by name. A later registration under the same name replaces the earlier one.
    void RegisterCommand(const QString &name, Command command);
    bool HasCommand(const QString &name) const;
    // Runs the command registered under the name; false when there is none.
    bool RunCommand(const QString &name, frmMainCashier &main) const;

private:
    QHash<QString, Command> m_commands;
};
