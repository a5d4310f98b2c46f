#pragma once

#include "entry/window/EntryHooks.h"

// Manual lines of the two OR windows: the slice that the other folders call, and the installer that attaches
// the handlers of the transaction-code and amount boxes and of the "..." button to each new OR window.
class clsLinesSlice : public LinesSlice
{
public:
    void txtTransCode_Change(frmReceiptEntry &window) override;
    void LockLineEntryForPayment(frmReceiptEntry &window) override;
};

// Attaches the line handlers to an OR window's controls; the manual-OR and temporary-receipt windows keep
// their own.
void InstallLinesHandlers(frmReceiptEntry &window);

// Registers the slice and the installer with the entry window's hook table (the program's entry calls it).
void RegisterLinesEntry(EntryHooks &hooks);
