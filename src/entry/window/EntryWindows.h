#pragma once

#include "entry/window/clsReceiptEntry.h"

#include <QList>

class MainHooks;
class frmMainCashier;
class frmReceiptEntry;
class frmDataEntry;

// The four receipt-entry windows as the main window opens, shows and unloads them. Each is loaded at most once
// at a time, as a child window of the main window; unloading it (closing it, or UnloadEntryWindow) closes its
// connection, and the next opening loads a new window afresh.

// The loaded window of that kind; null when it is not loaded.
frmReceiptEntry *EntryWindow(EntryWindowKind kind);
// Loads the window into the main window when it is not loaded, then brings it to the front and shows it.
frmReceiptEntry *ShowEntryWindow(EntryWindowKind kind, frmMainCashier &main);
// True when the window is loaded and visible.
bool EntryWindowVisible(EntryWindowKind kind);
// Unloads the windows of those kinds that are loaded (their Unload runs). Each holding a receipt being typed asks
// the cashier first (frmReceiptEntry::ConfirmClose), every one before any closes: No at any keeps them all with
// their lines, and the result is false; the caller's command then goes no further. True when none of them is
// loaded afterwards.
bool UnloadEntryWindows(const QList<EntryWindowKind> &kinds);
// The same for one window.
bool UnloadEntryWindow(EntryWindowKind kind);

// F9 of the two OR windows, once the key's handling is over: the standard window is unloaded (what was entered
// is discarded once the cashier has said so), a visible temporary-receipt window too; the receipt-series dialog
// (MainHooks) is shown, and when the cashier confirms it the window of that kind is shown again (the standard
// window loads afresh, the sequence-mode window keeps what was entered). A window kept at the close question ends
// the steps there, with no window closed. Unset, the dialog counts as confirmed.
void SwitchReceiptSeries(EntryWindowKind kind);

// Update Cashier Settings: the audit line "Open Update Cashier Settings;", then F9's steps for the OR window of
// the current mode (the sequence-mode window when ActivateCashierSeqORNumber is 1, which also closes a visible
// standard window). The manual-OR window stays as it is.
void UpdateCashierSettings();

// The standard window (frmDataEntry), as the start-up and "Cash Transactions" know it.
frmDataEntry *DataEntryWindow();
void ShowDataEntry(frmMainCashier &main);

// Fills in the main window's hooks: the start-up's first receipt-entry window, "Cash Transactions"
// (mnuDataEntry), the tool bar's "ENTRY", and the show, visible and unload of the four windows by name.
void RegisterDataEntryWindow(MainHooks &hooks);
// "Manual Entry" (mnuManualEntry, tool bar "MANUALENTRY") and "Temporary Receipt Entry" (mnuTemporaryReceipt,
// tool bar "TEMPORARY"): each brings its window to the front and shows it.
void RegisterManualAndTemporaryWindows(MainHooks &hooks);
