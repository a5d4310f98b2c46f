#pragma once

class frmReceiptEntry;

// The withholding-tax box txtWTax of the standard, sequence-mode and manual-OR windows.
namespace totals {

// How txtWTax refuses a text that is not a number (or one no money box takes).
inline const char *const InvalidWithholdingTaxMessage = "Invalid entry for withholding tax.";

// Change: the box's text, as it stands, into WTax of CurrentLine.
void txtWTax_Change(frmReceiptEntry &window);
// Validate: blanks pass; "Invalid entry for withholding tax." for a text that is not a number; on a doctor's line
// (the reference begins "MD") "Withholding tax must not be greater than 100!" above 100; "Withholding tax must not
// be greater than Gross Amount!" above the gross less the discount. An accepted value recomputes the totals under
// the window's own payment codes, and wherever the total deducts the line's tax (DeductsWithholding), a blank box
// too.
void txtWTax_Validate(frmReceiptEntry &window, bool &cancel);

} // namespace totals
