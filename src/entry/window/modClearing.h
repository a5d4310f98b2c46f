#pragma once

class frmReceiptEntry;

// Emptying a receipt-entry window for what comes next. Each box is emptied as an edit would empty it, so that
// its Change or Click handling runs (and writes into the row CurrentLine of the grids).
namespace entry {

// The line-entry boxes, after the line advance has moved CurrentLine on.
void ClearLineEntry(frmReceiptEntry &window);
// The same, more narrowly, between the lines of the professional-fee entry (not in the manual-OR window).
void ClearLineFields(frmReceiptEntry &window);
// The whole receipt: payor, lines, grids, tender and applied temporary receipts. The caller raises
// SkipPaymentCodeClick around it and proposes the next number; ClearScreen sets no focus.
void ClearScreen(frmReceiptEntry &window);

} // namespace entry
