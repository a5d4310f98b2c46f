#pragma once

#include "platform/text/Currency.h"

#include <QString>
#include <QtGlobal>

class frmReceiptEntry;
namespace totals {
class Line;
}

// The receipt's totals: the net of the current line, "Sub Total" (txtNetAmount) and "Total Amount Of Charges"
// (txtTotalAmount), recomputed after every change of a line's worth. Amounts are Currency; a cell or box that
// is not numeric counts 0; amounts are written in the regional number format (1,234.50).
namespace totals {

// Step A, the line in that row (every caller passes CurrentLine): its net amount into NetAmount and the Sub
// Total, with the loyalty amounts where the loyalty programme is on; a registered cash payer's entry is worked
// out from the line-entry boxes alone. In the standard OR window the VAT exemption of a pharmacy slip under a "PW"
// or "CF" type lowers the line's net, and the line keeps it (VatExemption). Step B: the total of every line,
// rounded to two decimals half to even, less the VAT exemption each line keeps, so that the payor pays what the
// lines' nets come to. Each line's net and the total deduct a line's withholding tax by one rule
// (DeductsWithholding). A registered cash payer's total is its items' gross less their discounts, without
// withholding tax (so is the Sub Total of the entry), and the receipt's one line takes it as its net.
void ComputeTotals(frmReceiptEntry &window, qint16 row);

// The withholding tax of the line that its net and the total deduct; transCode is the code the rule compares
// (the current line's trimmed box, or a line's cell as it stands).
text::Currency LineWithholding(frmReceiptEntry &window, const Line &line, const QString &transCode);
// The VAT exemption the line's net deducted when it was last computed (the standard window's lines keep it).
text::Currency LineVatExemption(frmReceiptEntry &window, const Line &line);
// A registered cash payer's entry in the boxes: its gross less its discount (the Sub Total).
text::Currency RegisteredEntryNet(frmReceiptEntry &window);
// A registered cash payer's receipt line (row 1, "CASH"): every item row's gross and discount written as its own, and
// their difference, rounded to two decimals, as its net; gives that net, the receipt's total.
text::Currency WriteRegisteredPayersLine(frmReceiptEntry &window);

// The part of the line that earns the patient's ("Px") or the doctor's ("Dr") loyalty points: the flagged
// item rows of a slip line, or the whole manual line when its own flag is "Y". Any other whose gives 0.
void SumFlaggedNetAmounts(frmReceiptEntry &window, qint16 row, const QString &whose, text::Currency &amount);

// The sum of the leading numbers of the item rows' VatExempt cells, every item row counted (OR windows; 0 in
// the others, which have no such method).
double GetVatExemptAmount(frmReceiptEntry &window);

// txtNetAmount's Change: the box's text into NetAmount of CurrentLine (the OR windows skip a registered cash
// payer).
void txtNetAmount_Change(frmReceiptEntry &window);

} // namespace totals
