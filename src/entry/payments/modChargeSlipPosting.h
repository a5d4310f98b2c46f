#pragma once

#include "platform/text/Currency.h"

#include <QList>
#include <QString>
#include <QtGlobal>

struct DiscountTotal;
struct ReceiptPosting;

// The payment of a charge slip loaded into a receipt line (SlipMark "*", no package, FromCharge "Y").
//
// PostChargeSlipLine posts the line at `row` of the receipt's lines under `receiptNumber`, inside the save's
// transaction on the posting's connection:
//   - one print line per item of the slip (item rows whose SlipRef is the line's Reference): a
//     professional fee (LGRP "F") under "8-84-900"; a hospital item under its own code while the whole item grid
//     holds at most 10 rows, else under an empty code with the line's description; and one for the discount;
//   - two discount rows of spCash_SavePayment_Discount when the line has a discount, then one total row per
//     non-zero payment total: "PY" (hospital items less the discount) and one "FP" per professional-fee code;
//   - the slip's paid mark (billing..spCash_MarkChargeSlip).
// After every command a non-empty error list raises its first error (db::DbError) and nothing more is sent;
// print lines already added stay in the printer. It shows no message and never commits or rolls back. The
// window's policy decides the user of the rows.
//
// The manual-OR and temporary-receipt windows do not check the error list after the paid mark. The
// temporary receipt never itemises hospital items (each slip prints them as one line), prints every item with
// the quantity 1 and leaves the withholding tax out of the rows.
void PostChargeSlipLine(ReceiptPosting &posting, qint16 row, const QString &receiptNumber);

// Adds the amount to the payment total of (transCode, itemCode), compared exactly, or appends that total after the
// others. The charge-slip posting leaves its totals in the save's notes.
void AccumulateDiscount(QList<DiscountTotal> &totals, const QString &transCode, const QString &itemCode,
                        text::Currency amount);
