#pragma once

#include "entry/window/EntryHooks.h"

class SaveHooks;

// Line look-ups of the four receipt-entry windows: the slice the windows call. It gives the tender total, the
// entry fields' back colour, the card and bank lists and the deduction of a removed item; its other calls are
// still the null slice's.
class clsLineLookupsSlice : public LineLookupsSlice
{
public:
    // The charge-slip look-up of the reference in txtChargeSlip. Until the look-up of doctors and professional
    // fees is here, the reference goes straight to the slip loader; the box never holds the focus.
    bool LookupChargeSlip(frmReceiptEntry &window) override;
    QString GetFocusColor(frmReceiptEntry &window, qint16 &flag) override;
    void LoadCards(frmReceiptEntry &window) override;
    void LoadBanks(frmReceiptEntry &window) override;
    void ComputeNetAmount(frmReceiptEntry &window) override;
    void DeductFromLine(frmReceiptEntry &window, const QString &reference, text::Currency gross,
                        text::Currency discount) override;
};

// Registers the slice with the entry window's hook table and the sum of the lines' discounts with the receipt
// save's hooks (the program's entry calls it).
void RegisterLineLookupsEntry(EntryHooks &hooks, SaveHooks &saveHooks);
