#pragma once

#include <QString>

class frmReceiptEntry;

namespace slips {

// Loads the cash assessment with that reference into the window: its header into LoadedSlip (and, in the two OR
// windows, PatientHospnum), one grdPentry row per assessed item after the last filled item row, each tied to the
// line by SlipRef. The rows of the line's former reference and of the assessment itself are removed first, so
// loading a reference again replaces its items. True when the assessment has at least one row; False, without
// a message, when it has none (LoadedSlip then holds its reset values and the grids are untouched).
//
// The two OR windows read the assessment through BILLING..spCash_LoadAssessment_New at the sites of the default
// process (clients GANP, WUNOL, TLW or isAllowedDefaultProcess on), else BILLING..spCash_LoadAssessment, with the
// reference trimmed; they carry the card, checker, VAT and manual-amount data, join the items' descriptions into
// the line's, work out each item's discount by the site, the payor name's prefix and its location, and show the
// assessment's discount type in cboClass. The manual-OR and temporary-receipt windows always use
// spCash_LoadAssessment with the reference as given, take the first row's description and give 20 percent to an
// item with a location or of at most 2500; the manual-OR window keeps the loyalty and package amounts and the
// pharmacy items' discount fields, the temporary-receipt window the first row's item code.
//
// A database error is shown with its description; the item rows the load wrote are removed and the result is
// False. A Null or non-numeric value where a number is read counts 0; a Null text is the empty text.
bool LoadCashAssessment(frmReceiptEntry &window, const QString &reference);

// The question for a reference on file as neither a charge slip nor an assessment: on Yes the current line
// takes the reference in txtChargeSlip as a manual line (its slip mark, credit flag, charge flag and ID emptied)
// and the transaction-code and amount boxes are enabled. In the standard window a reference not beginning "MC",
// and in the sequence-mode window every reference, first drops the lines and totals entered before, so the slip
// becomes line 1. The two OR windows keep the answer in IsManualChargeSlip (False while asking and after No).
bool ConfirmManualChargeSlip(frmReceiptEntry &window);

// True when the revenue code in txtTransCode (sent as typed) is of revenue group "D". A database error is shown
// and gives False. The manual-OR and temporary-receipt windows have no such test: False.
bool IsRevenueGroupD(frmReceiptEntry &window);

} // namespace slips
