#pragma once

#include "platform/text/Currency.h"

#include <QString>
#include <QtGlobal>

class frmReceiptEntry;

// The discount of one receipt line. A manual line's discount is its percent of its amount; a slip line's is the
// sum of its items' discounts, each written into its item row (the item rows whose SlipRef is the line's
// Reference). The codes "SD", "CF" and "PW" (compared case-sensitively, the sequence-mode window leaving "PW" out)
// take the eligibility path: the item keeps the slip's own discount unless it is kept out of the senior discounts,
// and the discount found is written back as the slip's discount. The VAT deduction follows the text of cboClass,
// the path follows the code. The look-ups run on the shared connection; a database error is shown and the item
// counts as found in no table.
namespace totals {

// The discount amount of line row (never written into grdSlips by this routine; the caller writes it). The
// standard window also shows the assessment's VAT deduction in txtVatEntry and disables txtTotalDiscount.
text::Currency ComputeLineDiscount(frmReceiptEntry &window, const QString &discCode, qint16 row);

// True when the item is kept out of the discounts of "SD", "CF" and "PW" (examination listing, or the inventory
// master for "CS" and "PH" items).
bool IsExcludedFromSeniorDiscount(frmReceiptEntry &window, const QString &revenueID, const QString &itemID);
// True for a "PH" item the inventory master marks MDRP.
bool IsMDRPItem(frmReceiptEntry &window, const QString &revenueID, const QString &itemID);
// True when the revenue master marks the revenue code as VAT.
bool IsVatRevenue(frmReceiptEntry &window, const QString &revenueID);
// Paints the RevenueID cell of every MDRP item of grdPentry: white, magenta, bold.
void PaintMDRPItems(frmReceiptEntry &window);

} // namespace totals
