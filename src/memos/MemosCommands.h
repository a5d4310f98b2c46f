#pragma once

class MainHooks;

// Puts the credit-memo windows behind the main window's menu.
void RegisterMemosWindows(MainHooks &hooks);
