#pragma once

class frmReceiptEntry;

// Around the transaction-code box of the two OR windows: the "..." button, the box's focus and Change
// handling, the registered cash payer's item row, the VAT or non-VAT receipt of a cash line, and the end of
// line entry.
namespace lines {

// Puts the focus into txtTransCode when it can take it, then sends Tab, so that the box's validation does the
// look-up.
void cmdTransactionCode_Click(frmReceiptEntry &window);
void txtTransCode_GotFocus(frmReceiptEntry &window);
void txtTransCode_LostFocus(frmReceiptEntry &window);
// Keeps TransCode of line CurrentLine equal to the box, unless the payer is a registered cash payer.
void txtTransCode_Change(frmReceiptEntry &window);

// A registered cash payer's entry as item row CurrentLine of grdPentry (the row must exist); nothing otherwise.
void AddManualDetailRow(frmReceiptEntry &window);
// Where the site keeps a VAT series apart: a cash line's transaction code chooses Vat or Non-Vat; the standard
// window then puts the next number of that series into txtRefNum.
void SelectVatOrNonVatReceipt(frmReceiptEntry &window);
// Disables the line boxes and sends the focus to the cash amount; every text stays.
void LockLineEntryForPayment(frmReceiptEntry &window);

} // namespace lines
