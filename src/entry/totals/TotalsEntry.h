#pragma once

#include "entry/window/EntryHooks.h"

// Discounts, VAT, withholding tax and totals of the four receipt-entry windows: the slice that the other folders
// call, and the installer that attaches the handlers of the discount type, percent, typed discount, Sub Total
// and withholding-tax boxes to each new window.
class clsTotalsSlice : public TotalsSlice
{
public:
    void LoadDiscountTypes(frmReceiptEntry &window) override;
    void ComputeTotals(frmReceiptEntry &window, qint16 row) override;
    void SelectClassByCode(frmReceiptEntry &window, const QString &text) override;
    void EnterPerItemDiscount(frmReceiptEntry &window) override;
    bool IsVatRevenue(frmReceiptEntry &window, const QString &revenueCode) override;
    text::Currency ComputeLineDiscount(frmReceiptEntry &window, const QString &discCode, qint16 row) override;
    double GetVatExemptAmount(frmReceiptEntry &window) override;
    bool IsMDRPItem(frmReceiptEntry &window, const QString &revenueID, const QString &itemID) override;
    void PaintMDRPItems(frmReceiptEntry &window) override;
    QString GetDiscountTypeName(frmReceiptEntry &window, const QString &revenueCode) override;
    void AutoDiscount(frmReceiptEntry &window, const QString &strPercent) override;
};

// Attaches the handlers to the window's controls (a box the window lacks is skipped).
void InstallTotalsHandlers(frmReceiptEntry &window);

// Registers the slice and the installer with the entry window's hook table (the program's entry calls it).
void RegisterTotalsEntry(EntryHooks &hooks);
