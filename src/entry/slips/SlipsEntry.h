#pragma once

#include "entry/window/EntryHooks.h"

class SaveHooks;

// Charge slips and cash assessments in the receipt-entry windows: the slice that the other folders call, and
// the installer that attaches the charge-slip box's handlers to each new window.
class clsSlipsSlice : public SlipsSlice
{
public:
    bool LoadSlipOrAssessment(frmReceiptEntry &window, QString &number, const QString &mode) override;
    void SelectVatReceiptForSlip(frmReceiptEntry &window, const QString &chargeSlip) override;
    void RemoveSlipDetails(frmReceiptEntry &window, const QString &reference) override;
    bool IsRevenueGroupD(frmReceiptEntry &window) override;
    bool LoadCashAssessment(frmReceiptEntry &window, QString &reference) override;
    bool ConfirmManualChargeSlip(frmReceiptEntry &window) override;
};

// Attaches the charge-slip box's handlers to the window's controls.
void InstallSlipsHandlers(frmReceiptEntry &window);

// Registers the slice and the installer with the entry window's hook table, and the re-reads of a slip or
// assessment that a receipt pays with the receipt save's hooks (the program's entry calls it).
void RegisterSlipsEntry(EntryHooks &hooks, SaveHooks &saveHooks);
