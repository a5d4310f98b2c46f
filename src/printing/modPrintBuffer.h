#pragma once

#include "platform/text/Currency.h"

#include <QString>
#include <QtGlobal>

// The row command of the receipt print buffer (BILLING..tbCashDumpOR), shared by the receipt printer and by
// the postings that add a withholding-tax row to the same buffer.

// The nineteen values of one buffer row, in the command's order.
struct DumpTableValues
{
    QString UserID; // the buffer's key: the user whose receipt this is
    qint16 LineNumber = 0;
    QString AccountCode; // apostrophes become grave accents
    QString Description; // apostrophes become grave accents
    QString Quantity;    // already formatted "0.00" by the caller
    QString Amount;      // already formatted "0.00"
    QString ReceiptNum;  // the line's receipt reference; apostrophes become grave accents
    QString AmountInWords;
    QString CashMode; // "*" or ""
    QString CheckMode;
    QString CardMode;
    QString ChargeSlip;
    QString Discount; // already formatted "0.00"
    text::Currency ManualDiscount;
    text::Currency CashPrice;
    text::Currency DiscPercent;
    double LoyaltyAmount = 0;
    double LoyaltyAmountDr = 0;
    QString DiscountHolderID;
};

// "billing..spCash_SaveDumpTableBOLV '<user>', '<line>', '<account>', '<description>', '<qty>', '<amount>',
// '<reference>','<words>', '<cash>', '<check>', '<card>','<slip>','<discount>', 0, <manual>, <price>,
// <percent> , <loyalty>,<loyaltyDr>,'<holder ID>'": the texts quoted by db::SqlQuote, the numbers in their plain
// text ("12.5", "0"). Builds the text only; the caller runs it.
QString BuildSaveDumpTableCommand(const DumpTableValues &values);

// A text with each apostrophe replaced by a grave accent, as the receipt's names and references are stored.
QString GraveAccents(const QString &text);
