#pragma once

#include <QString>
#include <QtGlobal>

struct ReceiptPosting;

// The posting of a line the cashier typed in (SlipMark not "*"). Posts the line at `row` of the receipt's lines under
// `receiptNumber` inside the save's transaction on the posting's connection:
//   - the line's OPD transaction slip row (spCash_SaveOPDTrans_Slip) and its print line;
//   - with a withholding tax above 0 (OR windows): its payment row, under ActivateShowCompanyWT its print-buffer
//     row 99 for the current user, and its "WT" print line;
//   - with a discount: a "DI" slip row for a "DI" line, the discount's slip row and the "D" print line.
// The window's kind chooses its differences (ItemPostingPolicy). After every guarded command the connection's
// first error is raised (db::DbError).
void PostManualItemLine(ReceiptPosting &posting, qint16 row, const QString &receiptNumber);
