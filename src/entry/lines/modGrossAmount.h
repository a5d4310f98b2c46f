#pragma once

#include <QString>

class frmReceiptEntry;

// The amount box txtGrossAmount of the two OR windows: the line's amount kept in step with the text, the
// amount's check as the focus leaves it, and a single-amount receipt's whole payment.
namespace lines {

void txtGrossAmount_Change(frmReceiptEntry &window);
void txtGrossAmount_GotFocus(frmReceiptEntry &window);
void txtGrossAmount_Validate(frmReceiptEntry &window, bool &cancel);
void txtGrossAmount_LostFocus(frmReceiptEntry &window);

// A typed amount rounded to two decimals (as "0.00" formats it) when numeric, else its leading-number value.
double RoundedAmount(const QString &text);
// The amount of a credit line ("C") as a plain number, negated or not; any other line keeps the text.
QString CreditNegatedAmount(const QString &text, const QString &drCr);
QString CreditPlainAmount(const QString &text, const QString &drCr);

} // namespace lines
