#pragma once

#include <QString>

namespace ui {
class GridModel;
}

// What the receipt printer reads of a receipt-entry window: the payment code chosen in it and its line grid.
// The standard and the sequence-mode receipt-entry windows implement it and register themselves while they are
// open; the printer reads the window that the hospital's sequence switch names (ActivateCashierSeqORNumber 1:
// the sequence-mode window, else the standard one), whichever window is saving.
class ReceiptEntrySource
{
public:
    virtual ~ReceiptEntrySource() = default;

    // The text of cboPaymentCode; its first two characters "IN" mark an in-patient bill.
    virtual QString PaymentCode() const = 0;
    // grdSlips: row n is the receipt's n-th line (row 0 the header), its columns named by ReceiptLineCol
    // (ReceiptGrids.h); the printer reads LoyaltyAmount and LoyaltyAmountDr, amounts as text, an empty cell
    // meaning 0.
    virtual const ui::GridModel &LineGrid() const = 0;
};

enum class ReceiptEntryWindowKind { Standard, SequenceMode }; // frmDataEntry, frmDataEntryNew

// A window registers itself when it loads and passes nullptr when it unloads.
void RegisterReceiptEntryWindow(ReceiptEntryWindowKind kind, ReceiptEntrySource *window);
// The registered window of that kind; nullptr when it is not open.
ReceiptEntrySource *ReceiptEntryWindow(ReceiptEntryWindowKind kind);
