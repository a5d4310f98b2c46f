#pragma once

#include "entry/window/EntryHooks.h"

// The save transaction and OR numbering of the receipt-entry windows: the slice the windows and the Save
// command call.
class clsSaveSlice : public SaveSlice
{
public:
    QString GetNextFreeORNumber(frmReceiptEntry &window) override;
    // The save of every receipt-entry window, in the window's mode.
    qint16 SaveReceipt(frmReceiptEntry &window) override;
    bool IsORNumberUsedByBilling(frmReceiptEntry &window, const QString &number) override;
    bool HasPOCharge(frmReceiptEntry &window, const QString &idNumber) override;
    bool FindReceiptByPORefNum(frmReceiptEntry &window, const QString &number) override;
    bool FindReceiptByRefNum(frmReceiptEntry &window, const QString &number) override;
    void ExecuteReceiptPrint(frmReceiptEntry &window, const QString &firstText, const QString &secondText) override;
};

// Registers the slice with the entry window's hook table (the program's entry calls it).
void RegisterSaveEntry(EntryHooks &hooks);
