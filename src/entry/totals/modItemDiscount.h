#pragma once

#include <QtGlobal>

class frmReceiptEntry;

// The per-item discount of the two OR windows: a percent typed in the panel frmPerItemDiscount gives the item
// last clicked in grdPentry its own discount; the line's discount becomes the sum of its items' discounts.
namespace totals {

// Enter in txtPerItemDiscount. "Invalid entry." and "Discount must not be greater than 100 percent." refuse the
// percent and keep the panel open; otherwise the clicked item of the current line takes the percent, the line's
// DiscAmount the sum of its own items' discounts, the totals are recomputed, "Discount Computed!" is shown and
// the focus goes to cmdNext.
void EnterPerItemDiscount(frmReceiptEntry &window);
// The clicked item row's discount at the line's percent, when the line is a slip line and the row is its item.
void ComputeItemDiscount(frmReceiptEntry &window, qint16 row);
// The line's net and the receipt's total, withholding tax counted on company payments only.
void ComputeTotalsForItemDiscount(frmReceiptEntry &window, qint16 row);

} // namespace totals
