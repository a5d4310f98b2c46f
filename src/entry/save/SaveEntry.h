#pragma once

#include "entry/window/EntryHooks.h"

class WorkstationState;

// The save transaction and OR numbering of the receipt-entry windows: the slice the windows and the Save
// command call, for the workstation it is made for (its series, settings, users and shared connection).
class clsSaveSlice : public SaveSlice
{
public:
    explicit clsSaveSlice(WorkstationState &workstation);

    QString GetNextFreeORNumber(EntryWindowKind kind, entry::ReceiptType type) override;
    // The save of every receipt-entry window, in the receipt's window kind.
    ReceiptSaveResult SaveReceipt(const ReceiptToSave &receipt, const db::ConnectionPtr &connection,
                                  QWidget *owner) override;
    bool IsORNumberUsedByBilling(const QString &number) override;
    bool HasPOCharge(const QString &idNumber) override;
    bool FindReceiptByPORefNum(const QString &number) override;
    bool FindReceiptByRefNum(const QString &number) override;
    void ExecuteReceiptPrint(const ReceiptToSave &receipt, const QString &firstText,
                             const QString &secondText) override;

private:
    WorkstationState &m_workstation;
};

// Registers the slice of the workstation with the entry window's hook table (the program's entry calls it).
void RegisterSaveEntry(EntryHooks &hooks, WorkstationState &workstation);
