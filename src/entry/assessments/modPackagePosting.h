#pragma once

#include <QString>
#include <QtGlobal>

struct ReceiptPosting;

// The posting of a receipt line that pays a package: a line loaded from a cash assessment whose PackageCode is
// set (SlipMark "*"). Posts the line at `row` of the receipt's lines under `receiptNumber` inside the save's
// transaction on the posting's connection:
//   - the line's discount as a payment row (spCash_SavePayment_Discount) with its "D" print line;
//   - for every item of the package (item rows whose SlipRef is the line's Reference): a communication
//     row, a payment row (when its gross is not 0), its department's master row, a stock-card row (an item at a
//     location), at client PILOR the package tag of its stock card, and the paid mark of its assessment item;
//   - the package's print line (the line's description and gross).
// Without a line discount the items' own discounts are ignored. The other windows differ by their
// PackagePostingPolicy: the sequence-mode window posts a payment row for the whole package first (not at client
// PILOR) and records the current user, read as each payment row is built, where the standard window records the
// start-up log-in; the manual-OR and temporary-receipt windows post the whole package's row at every client,
// record the current user and leave out the PILOR tag; the temporary receipt sends no withholding tax, and the
// manual-OR window chooses the department by the line's SourceID and prints the last item's quantity. After every
// guarded command a non-empty error list raises its first error (db::DbError); it shows no message.
void PostPackageLine(ReceiptPosting &posting, qint16 row, const QString &receiptNumber);
