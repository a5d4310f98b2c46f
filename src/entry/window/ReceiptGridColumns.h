#pragma once

#include "printing/ReceiptGrids.h"

// A window's own numbers of the receipt grid's columns (the names themselves are in printing/ReceiptGrids.h):
// a column a window lacks is NoColumn in its ReceiptLineColumns (LineColumnsOf).

enum class EntryWindowKind;

// A column that the window's grid does not have.
inline constexpr int NoColumn = -1;

// The ReceiptLine columns of one window. Columns 0 to 24 are the same in every window; the others are
// NoColumn where the window lacks them.
struct ReceiptLineColumns
{
    int Count;
    int CheckerID;
    int CardNum;
    int CardTypeID;
    int CardDiscount;
    int CardDiscountBase;
    int VatExempt;
    int LoyaltyAmount;
    int LoyaltyAmountDr;
    int WithLoyaltyPoints;
    int WithLoyaltyPointsDr;
    int Hospnum;
    int LoyaltyCardNo;
    int VatExemption = NoColumn; // the VAT exemption a line's net deducts (the OR windows' hidden column)
};

const ReceiptLineColumns &LineColumnsOf(EntryWindowKind kind);
