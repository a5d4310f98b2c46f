#pragma once

class MainHooks;

// Puts the receipt-maintenance windows behind the main window's menu and tool bar.
void RegisterMaintenanceWindows(MainHooks &hooks);
