#pragma once

#include <QString>

class frmReceiptEntry;
enum class EntryWindowKind;

// The look-up of the reference typed (or picked with F1) for a new receipt line, written once for the four
// receipt-entry windows; what differs per window is the window's LineLookupRules.
namespace linelookups {

// What the look-up does differently in each window.
struct LineLookupRules
{
    bool emptyMessageFromLabel; // "Please enter the " + the label's caption, else "... charge slip to be paid."
    bool lockThroughLines;      // an empty reference ends line entry through the lines' LockLineEntryForPayment
    bool lockDisablesItemCode;  // the in-place locking disables txtItemCode too
    bool dotManualLine;         // "." becomes "." + the grid's Row, no duplicate test
    bool redeemAfterDiscounts;  // the redemption only when the lines carry no discount
    bool redeems;               // "DL"/"VR" redeem points (with isLoyaltyCard)
    bool doctorLine;            // "MD" with share2 starts a doctor's line from the doctor search
    bool doctorLineFull;        // ... with its tax mark and loyalty columns
    bool billRefusesAllButMD;   // a bill payment takes "MD" only, with the "Message Alert!" box
    bool billExtras;            // "HB" fills the client's total and the bill-only amount; the "CP" bill-only step
    bool excessFix;             // ActivateCompanyExcessFix chooses the bill-only amount by the account
    QString lumpSumHead;        // the payment code's head that makes "HB" a company line ("LU" or "L")
    bool feesByPicker;          // "MD" under a bill takes one fee from the fee picker instead of frmPF
};
LineLookupRules LineLookupRulesOf(EntryWindowKind kind);

// The fee search of the patient's professional fees ("billing..spCash_SearchProfCharges", listing "1").
QString ProfessionalFeeQuery(const QString &idNumber, const QString &accountNumber);

// Resolves the reference in txtChargeSlip for the line CurrentLine: True when the line may go on, False when the
// reference is refused (the focus stays in the box).
bool LookupChargeSlip(frmReceiptEntry &window);

} // namespace linelookups
