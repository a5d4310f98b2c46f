#pragma once

#include "platform/text/Currency.h"

#include <QString>

#include <functional>

class frmReceiptEntry;

// Paying part of a receipt with loyalty points: the patient's card ("VR") or the doctors' programme ("DL").
namespace linelookups {

// What the redemption dialog (frmLoyaltyCardRedeem, of the card programmes) is given before it is shown ...
struct LoyaltyRedeemRequest
{
    QString LoyaltyCode;       // "VR" the patient's card, any other code the doctors' programme
    text::Currency UsedPoints; // points already used on the receipt
    text::Currency Amount;     // the points to apply it starts with
    text::Currency ChargeSlip; // the amount the points may pay
    QString CardNo;            // the receipt's card so far (the dialog keeps nothing of it)
};

// ... and what it gives back once closed: Accepted with the card typed and the points to apply, or not.
struct LoyaltyRedeemAnswer
{
    bool Accepted = false;
    QString CardNo;
    text::Currency Amount;
};

// The redemption dialog, shown modally. The card programmes fill it in; while it is unset no redemption is
// accepted (the answer is a rejection).
using LoyaltyCardRedeemDialog = std::function<LoyaltyRedeemAnswer(const LoyaltyRedeemRequest &request)>;
void SetLoyaltyCardRedeemDialog(LoyaltyCardRedeemDialog dialog);
const LoyaltyCardRedeemDialog &LoyaltyCardRedeem();

// Offers the receipt's loyalty amount to the dialog and, when points were accepted, fills the line being entered
// as a negative line of them: txtTransCode the code, txtGrossAmount minus the points, the particulars "REDEEMED
// POINTS (code): n", no discount type, the amount and discount boxes locked (the clearing of the line unlocks
// them) and a Tab queued to leave the box the cashier is in. An accepted card becomes ReceiptLoyaltyCard
// (emptied when the dialog is not accepted); LineLoyaltyCardNo is the card of a "DL" redemption that applied
// points, empty otherwise. Without points the reference box is emptied and gets the focus. True when the line
// was filled.
bool RedeemLoyaltyPoints(frmReceiptEntry &window, const QString &code);

} // namespace linelookups
