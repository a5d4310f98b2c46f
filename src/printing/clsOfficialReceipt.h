#pragma once

#include "platform/text/Currency.h"

#include <QString>
#include <QVariant>

// The record of one issued receipt: its row of BILLING..tbCashORMaster and the remittance date of its
// principal OR. RetrieveReceipt loads it on DBConnection; callers test ReceiptFound (a used number) or RefNum
// afterwards. Texts hold the column's text (a date in the workstation's date format), the empty text for a
// null; amounts are Currency, 0 for a null. Every property can also be assigned by the caller.
class clsOfficialReceipt
{
public:
    QString RemitDate; // of the principal OR's tbCashPrincipalOR row; empty without one
    bool ReceiptFound = false;
    QVariant ReceiptSummary; // whatever a caller keeps here; never touched by the record

    // Loads the receipt by its number. A number not on file empties every property (ReceiptFound false),
    // also after an earlier load. A database error reaches the caller as db::DbError.
    void RetrieveReceipt(const QString &receiptNumber);

    QString Batch;
    QString PrincipalOR;
    QString Shift;
    QString CancelDate;
    QString Status; // "C" marks a cancelled receipt
    QString PaymentFor;
    QString PaymentCode; // column PrintType
    QString PaymentType;
    QString PaymentFrom; // the payor's name
    QString Hospnum;
    QString IDNum;
    QString UserID; // employee code of the cashier who issued it
    text::Currency PMOAmount;
    QString PMO;
    text::Currency CheckAmount;
    QString Bank;
    QString CheckNum;
    text::Currency CashAmount;
    text::Currency Amount; // the receipt's total
    QString CutOffDate;    // the collection date it was reported under
    QString TransDate;
    QString RefNum; // the receipt number
    text::Currency CardAmount;
};
