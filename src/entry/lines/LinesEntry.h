#pragma once

#include "entry/window/EntryHooks.h"

// Manual lines of the receipt-entry windows: the slice that the other folders call, and the installer that
// attaches the handlers of the transaction-code, item-code, quantity and amount boxes and of their "..."
// buttons to each new window (the manual-OR and temporary-receipt windows take their own checks).
class clsLinesSlice : public LinesSlice
{
public:
    void txtTransCode_Change(frmReceiptEntry &window) override;
    void LockLineEntryForPayment(frmReceiptEntry &window) override;
};

// Attaches the line handlers to a window's controls.
void InstallLinesHandlers(frmReceiptEntry &window);

// Registers the slice and the installer with the entry window's hook table (the program's entry calls it).
void RegisterLinesEntry(EntryHooks &hooks);
