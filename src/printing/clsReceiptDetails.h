#pragma once

#include "platform/text/Currency.h"

#include <QString>

// One line of an issued receipt, picked by the cashier: Validate counts the receipt's lines, shows them in the
// receipt-items search dialog (even a single line) and loads the chosen one from
// billing..spCash_SearchReceiptDetails. Texts are the empty text for a null, amounts and the quantity 0. A
// receipt without lines says "Item does not exists."; Cancel, or a line gone by the time it is read (the same
// message), gives False and leaves the properties as they were. Every property can also be assigned.
class clsReceiptDetails
{
public:
    QString LocationID;
    QString ReferenceCode;
    QString RequestDocID;

    // True when a line of the receipt was chosen and loaded.
    bool Validate(const QString &receiptNumber);

    QString AssessID;
    QString ChargeSlip;
    QString RevenueID;
    QString ItemID;
    QString ExamName; // the line's description
    text::Currency Amount;
    QString DiscountType;
    text::Currency DiscountAmount;
    text::Currency NetAmount;
    QString IDNum;
    float Quantity = 0;
    QString SourceID;
};
