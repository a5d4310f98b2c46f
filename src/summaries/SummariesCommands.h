#pragma once

class MainHooks;
class frmRegister;

// Puts the collection summaries behind the main window's menu, Reports, Daily Reports:
// "mnuDailyCashReportSummary" shows the daily summary modally (client YOK: its variant modeless);
// "mnuDailyCashCollection" the daily cash collection summary modeless; "mnuCreditCardReport" the credit-card
// report modally; "mnuCashRegisterSummary" asks the report date, collector and shift (frmReportDateShift) and
// shows the cash register of that key modeless. An open modeless window is brought forward unchanged, so the
// register's figures are always saved under the key they were loaded for.
void RegisterSummariesWindows(MainHooks &hooks);

// The open cash register; null when none is open.
frmRegister *RegisterWindow();
