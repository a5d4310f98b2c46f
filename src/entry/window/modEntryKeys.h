#pragma once

class frmReceiptEntry;

// The keyboard of the receipt-entry windows: the window's key preview (Enter sent on as Tab except on a push
// button, typed letters in capitals, the apostrophe refused), the function keys of the two OR windows (F2 save as a
// click on Save does, F3 calculator, F4 price inquiry, F5 company view, F9 receipt series, F11 pharmacy discount;
// Shift, Ctrl and Alt are not looked at) and the Enter handling of single boxes of the payment and applied-TR panels.
namespace entry {

void Form_KeyDown(frmReceiptEntry &window, int &keyCode, int shift);
void Form_KeyPress(frmReceiptEntry &window, int &keyAscii);
// F11: the pharmacy discount of the patient in txtIDNum, then the bill written again.
void PharmacyDiscount(frmReceiptEntry &window);

void InstallKeyHandlers(frmReceiptEntry &window);

} // namespace entry
