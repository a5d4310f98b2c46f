#pragma once

#include <QString>

class frmReceiptEntry;

// The amount box txtGrossAmount of the two OR windows: the line's amount kept in step with the text, the
// amount's check as the focus leaves it, and a single-amount receipt's whole payment.
namespace lines {

// How the Item Amount box refuses a text that is not a valid amount.
inline const char *const InvalidAmountMessage = "Amount entered is not a valid number.";

void txtGrossAmount_Change(frmReceiptEntry &window);
void txtGrossAmount_GotFocus(frmReceiptEntry &window);
void txtGrossAmount_Validate(frmReceiptEntry &window, bool &cancel);
void txtGrossAmount_LostFocus(frmReceiptEntry &window);

// The amount's checks, as the four windows make them: a text that is not a number, and a number beyond what money
// holds, are no valid amount. A refusal shows its message, sets the cancel flag and gives false.
// A single-amount receipt's one amount ("Invalid entry for Total Payment.", "Total Payment must not be Zero or less
// than Zero."); a good one is written into the total, net amount and (emptied) change boxes.
bool CheckSingleAmount(frmReceiptEntry &window, bool &cancel);
// Any other line's amount: a valid number ("Amount entered is not a valid number.") ...
bool CheckAmountNumber(const QString &typed, bool &cancel);
// ... above zero ("Amount must not be equal or less than zero.").
bool CheckAmountAboveZero(double value, bool &cancel);

// A typed amount rounded to two decimals (as "0.00" formats it) when numeric, else its leading-number value.
double RoundedAmount(const QString &text);
// The amount of a credit line ("C") as a plain number, negated or not; any other line keeps the text.
QString CreditNegatedAmount(const QString &text, const QString &drCr);
QString CreditPlainAmount(const QString &text, const QString &drCr);

} // namespace lines
