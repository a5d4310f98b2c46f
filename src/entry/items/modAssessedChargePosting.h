#pragma once

#include <QString>
#include <QtGlobal>

struct ReceiptPosting;

// The posting of a registered patient's assessed charge line: a line loaded from a cash assessment (SlipMark
// "*", no package, not from a charge slip) whose payer is not "CASH". Posts the line at `row` of the receipt's lines
// under `receiptNumber` inside the save's transaction on the posting's connection:
//   - the line's discount row with its "D" print line (FOTB's "FD" lines instead get an "FD" row per item);
//   - for each item of the line (item rows whose SlipRef is the line's Reference): the communication row,
//     the payment row (and FD row), the department master row, for an item at a location its stock card, a
//     package item's package stock card and a second department row, the paid mark and the item's print line;
//   - in the standard OR window, the line's withholding-tax row and row 1's VAT-exempt row.
// The window's kind chooses its differences (ItemPostingPolicy). After every guarded command the connection's
// first error is raised (db::DbError). In the standard OR window an item without a revenue, item or assessment
// code shows its message and ends the line with PostingStopped, on which the save rolls the receipt back.
void PostAssessedChargeLine(ReceiptPosting &posting, qint16 row, const QString &receiptNumber);
