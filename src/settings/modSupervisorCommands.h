#pragma once

class MainHooks;

// Puts the supervisor tools behind the main window's hooks:
//   "mnuUserSettings"  the user settings window for the cashier module, modeless, one window brought to the
//                      front while it is open; refused with a message when the current user may not edit
//                      user settings (CheckUserSettings);
//   "mnuCollector"     the collector change, modal;
//   "mnuHeadCashier"   the audit line "Open Update Head Cashier;", then the head-cashier change, modal;
//   "Command1"         the stand-by lock, modal.
void RegisterSupervisorCommands(MainHooks &hooks);
