#pragma once

#include "entry/window/EntryHooks.h"

// Payor and account identification in the receipt-entry windows: the slice that the other folders call, and
// the installer that attaches the payor boxes' handlers (payment code, ID and account numbers, payor name,
// particulars, account code) to each new window.
class clsPayorSlice : public PayorSlice
{
public:
    void ResetLinesAndTotals(frmReceiptEntry &window) override;
    bool SelectPatientForSlip(frmReceiptEntry &window, const QString &kind) override;
    bool CountPatientCompanies(frmReceiptEntry &window) override;
    void txtParticulars_Validate(frmReceiptEntry &window, bool &cancel) override;
};

// Attaches the payor handlers to the window's controls.
void InstallPayorHandlers(frmReceiptEntry &window);

// Registers the slice and the installer with the entry window's hook table (the program's entry calls it).
void RegisterPayorEntry(EntryHooks &hooks);
