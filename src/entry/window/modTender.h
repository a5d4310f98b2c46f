#pragma once

#include <QString>

class QLineEdit;
class frmReceiptEntry;

// The "Mode Of Payment" panel of a receipt-entry window: the cash amount and cash tendered proposed, the card,
// cheque and cash-tendered amounts checked as the cashier leaves them, the change computed and handed to the
// change window, the customer display of the standard window, the card rule of client KPV, and the focus
// colour of the panel's controls.
namespace entry {

void txtCashAmount_GotFocus(frmReceiptEntry &window);
void txtCashAmount_LostFocus(frmReceiptEntry &window);
// Recomputes the total payment. A text that is not a number counts as 0; a number that is no plain amount of money
// (a third decimal, an exponent, beyond what money holds) is refused with "Invalid entry for Total Payment.", as the
// cheque and card amounts refuse it; a negative cash amount
// (the cheque and card paying more than the total) with "Cash Amount must not be less than Zero.".
void txtCashAmount_Validate(frmReceiptEntry &window, bool &cancel);
// The first of the cash, cheque and card amounts that is below zero (null when none is), and the message that
// refuses it: "Cash Amount must not be less than Zero.", "Check ..." or "Card ...". With every mode at zero or
// more, the modes that equal the total never add up to more than it; only the cash tendered goes beyond.
QLineEdit *NegativeModeOfPayment(const frmReceiptEntry &window);
QString NegativeAmountMessage(const frmReceiptEntry &window, const QLineEdit *box);
// The first of the cash, cheque and card amounts and the cash tendered that holds a number no money box takes
// (text::IsRefusedAmount), and the message its box's check gives for it; null when there is none.
QLineEdit *RefusedModeOfPayment(const frmReceiptEntry &window);
QString RefusedAmountMessage(const frmReceiptEntry &window, const QLineEdit *box);
void txtCashTendered_GotFocus(frmReceiptEntry &window);
// Also run directly by Remove Line of the item grid.
void txtCashTendered_Validate(frmReceiptEntry &window, bool &cancel);
void txtCashTendered_LostFocus(frmReceiptEntry &window);
void txtCardAmount_Validate(frmReceiptEntry &window, bool &cancel);
void txtCheckAmount_Validate(frmReceiptEntry &window, bool &cancel);
// Client KPV: a card chosen puts the whole receipt on the card (leaving the list, or Enter in it).
void ApplyKPVCardRule(frmReceiptEntry &window);

// The customer display's three amounts as a new receipt starts: 0 in the regional number format.
void ZeroTenderScreen();

void InstallTenderHandlers(frmReceiptEntry &window);

} // namespace entry
