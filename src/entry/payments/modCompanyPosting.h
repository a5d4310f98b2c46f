#pragma once

#include <QString>
#include <QtGlobal>

struct ReceiptPosting;

// The payment of a company receipt line (payment code "CO...").
//
// PostCompanyPaymentLine posts the line at `row` of the receipt's lines under `receiptNumber` on the posting's
// connection inside the save's transaction, as up to six payment rows of spCash_SavePayment_Discount in
// pairs (a cash row, then an account row of type "DS", "WT" or "AR" with the patient's hospital number and the
// line's reference): the discount pair when the discount is above 0, the withholding-tax pair when the tax is
// above 0, and the gross and receivable pair when the gross amount is above 0, followed then by one print
// line of the receivable amount. The receivable is the gross amount less discount and withholding tax, or the
// whole gross where ActivateShowCompanyWT is on; there the withholding tax also goes to the printed receipt as
// a "WITHHOLDING TAX" print-buffer row numbered 99, made between the two tax rows under the current user's code
// and handed to the save's receipt printer, which writes it after the receipt's own lines (so each part of a
// split company receipt prints its own tax). A database error is raised (db::DbError); nothing after it is
// done.
//
// The manual-OR window keeps a blank transaction code blank, always deducts the tax whatever the switch and
// never prints it as a row of its own, and checks the error list after the account rows only. The
// temporary-receipt window has no withholding tax: no tax pair, nothing deducted but the discount.
void PostCompanyPaymentLine(ReceiptPosting &posting, qint16 row, const QString &receiptNumber);
