#pragma once

#include <QString>

#include <optional>

class clsReceiptPrinting;

// What the TR posting and the receipt reprint read back about an issued receipt and its payor. Both read on the
// current user's connection; a database error reaches the caller as db::DbError.

// The payment data of a receipt, from "Billing..spCash_GetORInfo '<number>'": texts empty for a null, amounts 0.
struct ReceiptPaymentInfo
{
    QString PaymentFrom;
    double CashAmount = 0;
    double CheckAmount = 0;
    double CardAmount = 0;
    QString CheckNum;
    QString ApprovalNum;
    QString IDNum;
    QString Bank;
    QString TransDate;
    QString CardName;
};

// The first row of the receipt's payment data; nothing when the receipt has none.
std::optional<ReceiptPaymentInfo> LoadReceiptPaymentInfo(const QString &receiptNumber);

// The payor's other data, from "Billing..spCash_GetOtherInfo '<ID number>'".
struct ReceiptOtherInfo
{
    QString RoomID;
    QString Hospnum;
    QString Address;
    QString Company;
    QString DcrDate;
};

// The first row of the payor's other data; nothing when the ID number has none.
std::optional<ReceiptOtherInfo> LoadReceiptOtherInfo(const QString &idNumber);

// "*" when the amount is not 0, else empty: the printer's mode marks.
QString ModeMark(double amount);

// The printer's properties of an issued receipt's payment and payor, as a posting's print and a reprint set them:
// paid in cash, the mode marks, the check and card data, the amounts by mode, and the payor's address, company
// and report date.
void FillPrinterPayment(clsReceiptPrinting &printer, const ReceiptPaymentInfo &payment, const ReceiptOtherInfo &payor);
