#pragma once

class frmReceiptEntry;

// The payor-name, particulars and account-code boxes of the receipt-entry windows: the payor name is
// required and, on a cash transaction, may be a slip or assessment number that is loaded as a line (F1 lists
// the pending assessments); the particulars and the hidden account code are kept in the current line.
namespace payor {

void txtPatientName_GotFocus(frmReceiptEntry &window);
void txtPatientName_KeyDown(frmReceiptEntry &window, int &keyCode, int shift);
void txtPatientName_Validate(frmReceiptEntry &window, bool &cancel);
void txtPatientName_LostFocus(frmReceiptEntry &window);

void txtParticulars_Change(frmReceiptEntry &window);
void txtParticulars_GotFocus(frmReceiptEntry &window);
void txtParticulars_KeyDown(frmReceiptEntry &window, int &keyCode, int shift);
void txtParticulars_KeyPress(frmReceiptEntry &window, int &keyAscii);
// Also called directly after a line's boxes were filled; the flag is neither read nor set.
void txtParticulars_Validate(frmReceiptEntry &window, bool &cancel);
void txtParticulars_LostFocus(frmReceiptEntry &window);

void txtAccountCode_Change(frmReceiptEntry &window);

} // namespace payor
