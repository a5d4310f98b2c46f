#pragma once

#include <QString>

class frmReceiptEntry;

namespace slips {

// Completes the current line (row CurrentLine of grdSlips) from the window's LoadedSlip: settles the payor's
// name (asking whether to change it), writes the line's columns, fills the line boxes, selects the slip's
// discount type, has the line discount and the totals computed, and (the two OR windows) marks the MDRP
// pharmacy items of grdPentry. False, with nothing written, when the cashier cancels the payee question.
bool AddSlipLine(frmReceiptEntry &window);

// Removes from grdPentry the item rows whose SlipRef is the reference (exact, case-sensitive); the grid's last
// row, when it is one of them, is emptied instead, so the grid keeps at least one item row. An empty
// reference changes nothing.
void RemoveSlipDetails(frmReceiptEntry &window, const QString &reference);

// The VAT-exempt amount of a slip line: the sum of the item rows' VatExempt whose SlipRef is the reference.
double SlipVatExemptAmount(frmReceiptEntry &window, const QString &reference);

} // namespace slips
