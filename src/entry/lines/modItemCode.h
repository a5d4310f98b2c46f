#pragma once

class frmReceiptEntry;

// The item-code box txtItemCode (with its "..." button cmdItemCode) and the quantity box txtQty of a manual
// line: the examination, item or doctor that the line pays for, looked up through the window's revenue
// look-up, with its rate put into the amount box.
//
// One item check serves every window; what differs per window is data (ItemCheckRulesOf): whether the window
// keeps the item's rate for a quantity, whether a registered cash payer's item row is written, and whether a
// doctor's withholding tax is read into txtWTax.
namespace lines {

struct ItemCheckRules
{
    bool keepsItemRate;       // ItemUnitPrice follows the rate (the OR windows, which have the quantity box)
    bool registeredCashPayer; // a registered cash payer's entry is item row CurrentLine of grdPentry
    bool enablesWTax;         // a doctor found opens txtWTax
    bool readsDoctorTax;      // ... and fills it from Billing.dbo.fn_GetWithHoldingTax (the manual-OR window)
};
ItemCheckRules ItemCheckRulesOf(const frmReceiptEntry &window);

// Puts the focus into txtItemCode when it is enabled, then sends Tab so that the box's check runs.
void cmdItemCode_Click(frmReceiptEntry &window);
void txtItemCode_GotFocus(frmReceiptEntry &window);
void txtItemCode_LostFocus(frmReceiptEntry &window);
// Resolves the typed code (a doctor while LineDrCr is "P", an examination of an ancillary revenue, an item
// of a revenue with items; for any other revenue the box is emptied) and records the box's text as the line's
// item, also after "Invalid Code".
void txtItemCode_Validate(frmReceiptEntry &window, bool &cancel);

void txtQty_GotFocus(frmReceiptEntry &window);
void txtQty_LostFocus(frmReceiptEntry &window);
// The amount becomes ItemUnitPrice times the quantity's leading number; a quantity not above 0, one whose amount
// money cannot hold, or an empty item box, keeps the focus without a message.
void txtQty_Validate(frmReceiptEntry &window, bool &cancel);

} // namespace lines
