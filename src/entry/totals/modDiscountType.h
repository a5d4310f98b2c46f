#pragma once

#include <QString>

class frmReceiptEntry;

// The discount-type list cboClass: its filling, the selection of a type (Click, raised whenever the chosen
// entry changes, by the cashier or by code) and Enter. A type's text is "RevenueID-ItemName"; its first two
// characters are the discount code. The look-ups run on the shared connection, every value quoted.
namespace totals {

// Empties the list, adds the empty first entry and the discount types, and enables it. Filling raises no Click.
void LoadDiscountTypes(frmReceiptEntry &window);
// The OR windows choose the first entry whose first two characters are those of the text, the others the entry
// equal to the whole text; none leaves the choice as it is.
void SelectClassByCode(frmReceiptEntry &window, const QString &text);
// The entry text of the revenue code, also kept in the engine's DiscountTypeName; empty when there is none.
QString GetDiscountTypeName(frmReceiptEntry &window, const QString &revenueCode);
// The IDNum of the cash assessment with that reference; empty when there is none.
QString GetAssessmentIDNum(frmReceiptEntry &window, const QString &reference);

void cboClass_Click(frmReceiptEntry &window);
// Enter (13): the selection, then the Enter handling of the window's mode.
void cboClass_KeyPress(frmReceiptEntry &window, int &keyAscii);

} // namespace totals
