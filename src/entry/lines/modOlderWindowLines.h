#pragma once

#include <QString>

class frmReceiptEntry;

// Line entry of the manual-OR window and of the temporary-receipt window: their own, older checks of the
// transaction code and the amount. Both take company codes under a company payment and revenue codes of the
// revenue listing otherwise, written into the line as the OR windows write them (WriteRevenueLine); their
// item check is the OR windows' (modItemCode), with their own rules.
namespace lines {

// Both windows: the Change of txtTransCode copies the box into TransCode of line CurrentLine at every change.
void OlderWindow_txtTransCode_Change(frmReceiptEntry &window);
// Both windows: the amount box only takes the focus colour back; the focus stays where the cashier sent it.
void OlderWindow_txtGrossAmount_LostFocus(frmReceiptEntry &window);

namespace manualor {

// Company payment: "HB" becomes "CP"; "MD" lets the cashier pick one of the patient's professional fees
// (clsAssess.ShowPFForm), which becomes the line; any other code is refused. Other payment codes: a revenue
// code of the revenue listing, marked for loyalty points (fn_RevenueForLoyaltyPoints) where cards are on.
void txtTransCode_Validate(frmReceiptEntry &window, bool &cancel);
// The line's amount follows the box: credit-negated on a cash receipt, as typed under loyalty cards.
void txtGrossAmount_Change(frmReceiptEntry &window);
// Partial payments, deposits and lump sums are the receipt's one amount; the other codes check a line's
// amount, at client SOKAN against the patient's hospital bill.
void txtGrossAmount_Validate(frmReceiptEntry &window, bool &cancel);

// The fee of a company payment's professional-fee pick, mode "2": reference, charge, revenue code, account.
QString ChosenFeeQuery(const QString &reference, const QString &resultCode, const QString &revenueCode,
                       const QString &accountNumber);

} // namespace manualor

namespace temporary {

// Company payment: "HB" or "CP" becomes "CP"; "MD" enters the patient's professional fees through the fee
// dialog (EnterProfessionalFees) and always ends cancelled; any other code is refused. Other payment codes: a
// revenue code of the revenue listing.
void txtTransCode_Validate(frmReceiptEntry &window, bool &cancel);
// The line's amount follows the box, credit-negated for cash and company payments.
void txtGrossAmount_Change(frmReceiptEntry &window);
// Deposits and lump sums are the receipt's one amount; the other codes check a line's amount.
void txtGrossAmount_Validate(frmReceiptEntry &window, bool &cancel);

} // namespace temporary

} // namespace lines
