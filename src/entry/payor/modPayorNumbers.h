#pragma once

class frmReceiptEntry;

// The ID-number and account-number boxes of the receipt-entry windows: their checks choose the payor through
// the pickers by payment code, ask about deposits, refuse a deposit on a billed account (standard window),
// warn of a pending cash assessment, register a cash payer by hospital number and write the hospital bill.
namespace payor {

void txtIDNum_Validate(frmReceiptEntry &window, bool &cancel);
void txtIDNum_GotFocus(frmReceiptEntry &window);
void txtIDNum_LostFocus(frmReceiptEntry &window);
void txtAccountNum_Validate(frmReceiptEntry &window, bool &cancel);
void txtAccountNum_GotFocus(frmReceiptEntry &window);
void txtAccountNum_LostFocus(frmReceiptEntry &window);

// Lays both entry grids out afresh (CurrentLine 1) and empties the totals and the loaded slip number, then
// fills the discount types again. The payor boxes, the bill, the tender and the applied receipts stay.
void ResetLinesAndTotals(frmReceiptEntry &window);

} // namespace payor
