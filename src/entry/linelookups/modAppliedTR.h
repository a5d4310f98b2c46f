#pragma once

class frmReceiptEntry;

// The "TR #" panel of the OR and manual-OR windows: temporary receipts ("PR" numbers) applied to the receipt.
namespace linelookups {

// The check of txtSearch as the focus leaves it. An empty box ends the panel: grdTR is disabled and, when a PR
// is listed, the TR total becomes the cash amount. Otherwise the number ("PR" put in front when it does not begin
// so, case-sensitive) is looked up with "billing..sp_Cash_LoadORNumber" on the shared connection: not on file,
// cancelled ("C") or already posted ("P") keeps the cashier in the box with its message; one listed already says
// "PR # already added"; an open one is added to grdTR (its number and amount) and to txtTRAmount.
void txtSearch_Validate(frmReceiptEntry &window, bool &cancel);

} // namespace linelookups
