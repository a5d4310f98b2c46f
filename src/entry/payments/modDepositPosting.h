#pragma once

#include <QString>
#include <QtGlobal>

struct ReceiptPosting;

// The payment of a deposit, partial-payment or other-charges receipt line (payment codes "D...", "P...", "OT...").
//
// PostDepositLine writes one payment row of spCash_SavePayment_Discount for the line at `row` of the receipt's lines
// under `receiptNumber`, on the posting's connection inside the save's transaction, then adds one print
// line (account "3", "DEPOSIT" when txtTransCode is exactly "DE", else "PARTIAL PAYMENT"). The payor, the ID
// number, the transaction code and the cheque and account numbers come from the header boxes; the line gives
// its amount, account code and description. A deposit into a debit card (IsDebitCardDeposit) is posted for the
// ID "CASH"; DepositTypeCode goes in as it stands. A database error is raised (db::DbError) before the print
// line is added. The standard and sequence-mode saves refuse a blank transaction code before they call this.
// The manual-OR and temporary-receipt windows have no debit card and no deposit type (the trimmed ID always, no
// deposit type), and the temporary receipt prints every line under "DEPOSIT".
void PostDepositLine(ReceiptPosting &posting, qint16 row, const QString &receiptNumber);
