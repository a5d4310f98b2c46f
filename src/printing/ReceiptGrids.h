#pragma once

// The columns of the three grids of a receipt-entry window, by name: the line grid (grdSlips), the detail grid
// (grdPentry) and the applied-TR grid (grdTR). The entry windows, the totals, the saves and the receipt printer
// read and write the grids' cells through these names, never by number. Cells hold text; amounts are the text
// of a Currency value, flags "Y" and "N".
//
// Each grid's columns are an enum ending in its count; the names convert to int, as the grid model takes them:
//     grid.TextMatrix(row, ReceiptLineCol::LoyaltyAmount)
//
// They live beside the printer because the printer reads the line grid and comes before the entry windows.

// A receipt line (a row of grdSlips from row 1; row 0 is the header) of the standard and sequence-mode windows.
struct ReceiptLineCol
{
    enum : int {
        SlipMark, // "*" for a line loaded from a charge slip or cash assessment
        Reference,
        TransCode,
        Description,
        NetAmount,
        GrossAmount,
        DiscCode,
        DiscPercent,
        DiscAmount,
        AccountCode,
        ItemID,
        DrCr,
        GroupCode,
        FromCharge,
        IDNum,
        SourceID,
        MSS,
        DefaultCode,
        WithSubCode,
        CreditTrans,
        OriginalSlip,
        PackageCode,
        DoctorWithTax,
        DoctorOtherFlag,
        WTax,
        CheckerID,
        CardNum,
        CardTypeID,
        CardDiscount,
        CardDiscountBase,
        VatExempt,
        LoyaltyAmount,
        LoyaltyAmountDr,
        WithLoyaltyPoints,
        WithLoyaltyPointsDr,
        Hospnum,
        LoyaltyCardNo,
        Unused,
        Count
    };
};
static_assert(ReceiptLineCol::WTax == 24 && ReceiptLineCol::LoyaltyAmount == 31 && ReceiptLineCol::Count == 38);

// The line grid of the manual-OR window: columns SlipMark to WTax as above, then the loyalty columns (no
// checker, card or VAT-exempt columns).
struct ManualReceiptLineCol
{
    enum : int {
        LoyaltyAmount = ReceiptLineCol::WTax + 1,
        LoyaltyAmountDr,
        WithLoyaltyPoints,
        WithLoyaltyPointsDr,
        Hospnum,
        LoyaltyCardNo,
        Unused,
        Count
    };
};
static_assert(ManualReceiptLineCol::LoyaltyAmount == 25 && ManualReceiptLineCol::Count == 32);

// The line grid of the temporary-receipt window: columns SlipMark to WTax only (WTax stays empty).
struct TemporaryReceiptLineCol
{
    enum : int { Count = ReceiptLineCol::WTax + 1 };
};

// An item of a receipt line (a row of grdPentry from row 1; row 0 is the header, column 0 fixed), all windows.
struct ReceiptLineItemCol
{
    enum : int {
        RowMark,
        RevenueID,
        ItemID,
        Description,
        Quantity,
        UnitCost,
        GrossAmount,
        SlipDiscount,
        Discount,
        RefNo,
        LGRP,
        RWith,
        AssessID,
        DepartmentID,
        RequestDocID,
        HasLocation,
        LocationID,
        Communication,
        Hospnum,
        SlipRef, // the Reference of the line that owns the item
        AccountCode,
        DRCR,
        IDNum,
        AssessUserID,
        QFSProc,
        CheckerID,
        CardNum,
        CardTypeID,
        CardDiscount,
        CashPrice,
        VatExempt,
        WithLoyaltyPoints,
        WithLoyaltyPointsDr,
        Unused,
        Count
    };
};
static_assert(ReceiptLineItemCol::SlipRef == 19 && ReceiptLineItemCol::Count == 34);

// A temporary receipt applied to the OR (a row of grdTR; no header row, data from row 0).
struct AppliedTRCol
{
    enum : int { RefNum, Amount, Count };
};
