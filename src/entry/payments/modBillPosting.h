#pragma once

#include <QString>
#include <QtGlobal>

struct ReceiptPosting;

// The payment of a hospital bill: in-patient bill, out-patient bill or a company's lump sum (payment codes
// "I...", "O..." and "L...").
//
// PostBillPaymentLine posts the line at `row` of the receipt's lines under `receiptNumber` on the posting's connection
// inside the save's transaction: one payment row of spCash_SavePayment_Discount, then one print line ("2"/"HB",
// or for a professional fee "FP" account "8" and the line's reference). The ID number alone makes the line an
// in-patient's (a number) or an out-patient's. In the OR windows an empty transaction code posts "CP" under a
// lump sum, else "PY".
//
// The standard window: with ActivateCashierLumpsumDeductions on, the line posts its own amount and an
// in-patient line of a lump sum goes through spCash_SavePayment_Discount_Company with the receipt total; with
// it off, every lump-sum line posts the receipt total (txtTotalAmount rounded through "0.00").
// The sequence-mode window: no switch (a lump-sum line posts the receipt total, no company row); an
// out-patient line with a discount posts four rows (discount pair, then gross and net rows) and every line
// prints its amount less its discount.
// The manual-OR window: the line's own amount always, a blank code stays blank, no reference, loyalty flag or
// debit-card flag; an out-patient line with a discount posts the four rows of the sequence-mode window (the
// room on the discount's cash row too), the error list checked after the last only; a doctor's fee prints
// under "FP" and its item.
// The temporary-receipt window: one row of the line's own amount, the reference always, a blank code stays
// blank, no withholding tax, loyalty flag or debit-card flag.
// A database error is raised (db::DbError) and no print line is added.
void PostBillPaymentLine(ReceiptPosting &posting, qint16 row, const QString &receiptNumber);
