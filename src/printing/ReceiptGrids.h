#pragma once

// The columns of the three grids of a receipt-entry window, by name: the line grid (grdSlips), the detail grid
// (grdPentry) and the applied-TR grid (grdTR). The entry windows, the totals, the saves and the receipt printer
// read and write the grids' cells through these names, never by number. Cells hold text; amounts are the text
// of a Currency value, flags "Y" and "N".
//
// grdSlips holds one ReceiptLine per line of the receipt (row 0 the header). Its columns are numbered alike in
// the standard and sequence-mode windows; the manual-OR window keeps columns 0 to 24 and moves the loyalty
// columns to 25 to 30; the temporary-receipt window keeps only columns 0 to 24. grdPentry holds one
// ReceiptLineItem per item (row 0 the header, column 0 fixed), numbered alike in all four windows. grdTR holds
// one AppliedTR per applied temporary receipt, without a header row.
//
// The names convert to int, as the grid model takes them:
//     grid.TextMatrix(row, ReceiptLineCol::LoyaltyAmount)
//
// They live beside the printer because the printer reads the line grid and comes before the entry windows.

// ReceiptLine in the standard and sequence-mode windows (38 columns).
namespace ReceiptLineCol {
enum : int {
    SlipMark = 0,    // "*" for a line loaded from a charge slip or cash assessment
    Reference = 1,   // charge slip or assessment number, or the reference typed
    TransCode = 2,   // transaction code of a manual line
    Description = 3, // particulars
    NetAmount = 4,   // GrossAmount less DiscAmount
    GrossAmount = 5,
    DiscCode = 6, // first two characters of the discount type
    DiscPercent = 7,
    DiscAmount = 8,
    AccountCode = 9, // header "Ref. No."
    ItemID = 10,
    DrCr = 11, // "D", "C" for WT, CD and VE, or the revenue's account code
    GroupCode = 12,
    FromCharge = 13, // "Y" for a line loaded from a charge slip
    IDNum = 14,
    SourceID = 15,
    MSS = 16, // full discount name
    DefaultCode = 17,
    WithSubCode = 18,
    CreditTrans = 19, // "Y" or "N"
    OriginalSlip = 20,
    PackageCode = 21,
    DoctorWithTax = 22,
    DoctorOtherFlag = 23,
    WTax = 24,
    CheckerID = 25,
    CardNum = 26,
    CardTypeID = 27,
    CardDiscount = 28,
    CardDiscountBase = 29,
    VatExempt = 30,
    LoyaltyAmount = 31,
    LoyaltyAmountDr = 32,
    WithLoyaltyPoints = 33,
    WithLoyaltyPointsDr = 34,
    Hospnum = 35,
    LoyaltyCardNo = 36,
    VatExemption = 37, // hidden: the VAT exemption the line's net deducts (standard OR window), empty for none
    Count = 38
};
}

// ReceiptLine in the manual-OR window (32 columns): columns 0 to 24 as above, then the loyalty columns (no
// checker, card or VAT-exempt columns).
namespace ManualReceiptLineCol {
enum : int {
    LoyaltyAmount = ReceiptLineCol::WTax + 1,
    LoyaltyAmountDr = 26,
    WithLoyaltyPoints = 27,
    WithLoyaltyPointsDr = 28,
    Hospnum = 29,
    LoyaltyCardNo = 30,
    Unused = 31,
    Count = 32
};
static_assert(Count == LoyaltyAmount + 7, "the manual window's loyalty columns follow the shared ones");
} // namespace ManualReceiptLineCol

// ReceiptLine in the temporary-receipt window: columns 0 to 24 as above (WTax stays empty).
namespace TemporaryReceiptLineCol {
enum : int { Count = ReceiptLineCol::WTax + 1 };
}

// ReceiptLineItem, all four windows (34 columns, column 0 fixed).
namespace ReceiptLineItemCol {
enum : int {
    RowMark = 0,   // "*" on every filled item row
    RevenueID = 1, // header "Dept. Code"
    ItemID = 2,    // header "Item Code"
    Description = 3,
    Quantity = 4,
    UnitCost = 5,
    GrossAmount = 6, // header "Gross Amt"
    SlipDiscount = 7,
    Discount = 8,
    RefNo = 9, // header "Ref. No."
    LGRP = 10,
    RWith = 11,
    AssessID = 12,
    DepartmentID = 13,
    RequestDocID = 14,
    HasLocation = 15,
    LocationID = 16,
    Communication = 17,
    Hospnum = 18, // header "Hosp. No."
    SlipRef = 19, // Reference of the line that owns the item
    AccountCode = 20,
    DRCR = 21,
    IDNum = 22,
    AssessUserID = 23,
    QFSProc = 24,
    CheckerID = 25,
    CardNum = 26,
    CardTypeID = 27,
    CardDiscount = 28,
    CashPrice = 29,
    VatExempt = 30,
    WithLoyaltyPoints = 31,
    WithLoyaltyPointsDr = 32,
    Unused = 33,
    Count = 34
};
}

// AppliedTR: a temporary receipt applied to the OR; no header row.
namespace AppliedTRCol {
enum : int {
    RefNum = 0, // the PR number
    Amount = 1,
    Count = 2
};
}
