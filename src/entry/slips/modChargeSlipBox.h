#pragma once

#include <QString>

class frmReceiptEntry;

// The charge-slip box txtChargeSlip of the receipt-entry windows and its "..." button.
namespace slips {

void txtChargeSlip_GotFocus(frmReceiptEntry &window);
void txtChargeSlip_KeyDown(frmReceiptEntry &window, int &keyCode, int shift);
// The two OR windows: letters and digits only, upper-cased.
void txtChargeSlip_KeyPress(frmReceiptEntry &window, int &keyAscii);
void txtChargeSlip_Validate(frmReceiptEntry &window, bool &cancel);
void txtChargeSlip_Change(frmReceiptEntry &window);
void txtChargeSlip_LostFocus(frmReceiptEntry &window);
void cmdChargeSlip_Click(frmReceiptEntry &window);

// Where the site keeps a separate VAT receipt series, a cash payment of a pharmacy slip ("PH"), or of a charge
// slip ("CS") where the site switches those (the standard window only), takes the VAT receipt: optVat is
// selected. Never selects optNonVat. `chargeSlip` is the text of txtChargeSlip.
void SelectVatReceiptForSlip(frmReceiptEntry &window, const QString &chargeSlip);

// The line look-up of the box's reference. Until the line look-ups are installed in the window, the reference
// goes straight to the slip check (LoadSlipOrAssessment) and the result is True: the box never holds the focus.
bool LookupChargeSlip(frmReceiptEntry &window);

} // namespace slips
