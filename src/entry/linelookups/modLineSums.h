#pragma once

#include "platform/text/Currency.h"

#include <QString>

class frmReceiptEntry;
struct ReceiptToSave;

// The sums over the lines of grdSlips (rows 1 to the last; row 0 is the header) and the deduction of a removed
// item from its line. A cell is read with ToDouble, so an empty or non-numeric cell counts as 0. Written once for
// the four receipt-entry windows: a column the window's grid lacks adds nothing.
namespace linelookups {

// The loyalty amounts of every line, the current one included: LoyaltyAmount for "VR" (the patient's card),
// LoyaltyAmountDr for any other code (the doctors' programme). The window's own loyalty columns are used (the
// manual-OR window keeps them further left); the temporary-receipt window has none and gives 0.
text::Currency SumLoyaltyColumn(frmReceiptEntry &window, const QString &code);

// The DiscAmount of every line but CurrentLine whose DiscCode equals the code exactly (case-sensitive): the
// points already used on the receipt.
text::Currency SumSlipAmounts(frmReceiptEntry &window, const QString &code);

// The DiscAmount of every line: the receipt's total discount.
text::Currency SumLineAmounts(frmReceiptEntry &window);
// The same of the receipt read at Save (the save's sum of the lines' discounts).
text::Currency SumLineAmounts(const ReceiptToSave &receipt);

// Takes a removed item's gross amount and discount off the first line (from row 1 down) whose Reference equals
// the reference exactly. Each old cell is read through "0.00" and its leading number (grouping dropped, a
// non-number 0); the new value is written as plain text ("1000", "80.5"). That line becomes CurrentLine and the
// totals slice recomputes it and the receipt's total. An empty reference, or one no line carries, changes
// nothing: CurrentLine stays and nothing is recomputed.
void DeductFromLine(frmReceiptEntry &window, const QString &reference, text::Currency amount, text::Currency discount);

} // namespace linelookups
