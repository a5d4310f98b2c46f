#pragma once

#include "platform/db/Connection.h"
#include "platform/text/Currency.h"
#include "printing/modPrintBuffer.h"

#include <QList>
#include <QString>

// One distinct line of a receipt in the print buffer.
struct ReceiptPrintLine
{
    QString AccountCode;
    QString ChargeSlip;
    QString Description;
    text::Currency Amount; // merged lines add up here
    QString ReceiptNum;    // the line's receipt reference; a temporary receipt's begins with "PR"
    double Qty = 0;
    text::Currency Discount;
    QString DeptCode;
    text::Currency ManuDiscount;
    text::Currency CashPrice;
    text::Currency DiscPercent;
};

// The receipt printer. A caller creates one per receipt, sets Connect (the shared connection: the current
// user's earlier print-buffer rows are deleted at once), adds the receipt's lines with AddDetail while it posts
// them, calls SaveBuffer after its commit, sets the header properties and calls PrintReceipt, which chooses the
// receipt template, fills its parameters and sub-reports, and prints it at once (DirectPrint) or shows it in
// the modal viewer until the cashier closes it. The templates read the lines from the user's buffer rows.
//
// Header properties keep the last value given; texts start empty, numbers at 0, flags false. No operation
// catches database or report errors: they reach the caller (a receipt save has committed before it prints).
class clsReceiptPrinting
{
public:
    clsReceiptPrinting();

    // Keeps the connection and runs on it "delete from BILLING..tbCashDumpOR where userid = <the current user's
    // employee code>". The buffer's key is the current user's code, not UserID.
    void SetConnect(db::ConnectionPtr connection);
    // The payor's name, each apostrophe turned into a grave accent (receipt parameter 3).
    void SetPayor(const QString &payor);

    QString ReceiptNum; // OR or TR number: parameter 0, the look-ups, sub-report GetPayor
    QString ItemID;     // client T4VE: written in place of every line's account code
    QString Hospnum;
    QString PayMode; // principal OR only
    QString CheckNo;
    QString CheckDate; // principal OR only
    QString Bank;
    QString Cashier;
    QString UserID;   // the receipt's user: the buffer rows' user, parameter 12
    QString CashMode; // "*" when that mode has an amount, else ""
    QString CheckMode;
    QString CreditCardMode;
    bool DirectPrint = false;
    QString RoomID;
    QString Address; // looked up from the payor's account when empty
    double TotalAmount = 0;
    QString Company;
    QString DcrDate;
    double CashAmount = 0;
    double CheckAmount = 0;
    double CardAmount = 0;
    QString ApprovalNumber;
    QString Card;
    QString PaymentOf;
    QString Particulars;
    QString PrinterName; // kept; the print goes to the default printer
    QString CheckerID;
    QString AssessUserID;
    QString AssessNum;
    QString DiscountCode; // with RevenueID, PaymentType, ORType, isPharma and Reprint: the template
    QString RevenueID;
    QString PaymentType;
    QString ORType; // "MANUAL", "TR" or empty
    bool isPharma = false;
    bool Reprint = false;
    QString TransDate;
    double CashTendered = 0;
    double ChangeAmount = 0;
    // The receipt's own discount holder (receipt parameters 28 to 30; the ID also on every buffer row), as its
    // save took it or its master row holds it; empty for a receipt that has none.
    QString DiscountHolderTIN;
    QString DiscountHolderBusiness;
    QString DiscountHolderID;

    // Adds a line, or adds its amount to the first buffered line with the same account code, charge slip and
    // (unless the hospital's IsNotAllowORPrintDetailed is on) department; texts compare exactly. A new printer
    // holds one empty line at position 0, so that real lines start at position 1; no line is added into it.
    void AddDetail(const QString &strAccountCode, const QString &strChargeSlip, const QString &strDescription,
                   text::Currency curAmount, const QString &strReceiptNum, double dblQty, text::Currency curDiscount,
                   const QString &strDeptCode, text::Currency curManuDiscount, text::Currency curCashPrice,
                   text::Currency curDiscPercent);

    // Keeps a print-buffer row that a posting made whole (a company payment's withholding-tax row): SaveBuffer
    // writes it as it is, after the receipt's own lines. A receipt split into parts gets each part's rows with
    // that part's printer, so every part prints its own.
    void AddReadyRow(const DumpTableValues &row);
    const QList<DumpTableValues> &ReadyRows() const { return m_readyRows; }

    // Writes every buffered line of non-zero amount as one buffer row on the Connect connection, numbered by
    // its position, with the amount in words of the total of those lines and the ready rows and the mode marks as
    // they stand; then the ready rows, in the order they were added.
    // Under an in-patient payment code ("IN...") in the receipt-entry window, a line whose reference does not
    // begin with "PR" carries the loyalty amounts of the window's grid row of the same number.
    void SaveBuffer();

    // Chooses the template, fills its thirty parameters and its sub-reports and prints or shows the receipt.
    // A template missing from the report folder is reported to the cashier with the path and " does not
    // exists!" and nothing is printed.
    void PrintReceipt();

    // The template file name PrintReceipt chooses for the receipt's properties and the hospital's client and
    // switches.
    QString ReceiptTemplate() const;

    // Prints the principal OR ReceiptNum: BILLING..spCash_PrincipalOR gives the collection's amounts and
    // series, and OR_SERIES.rpt shows them, its parameters filled by name, in the modal window frmReport.
    void PrintPrincipal(const QString &strCollectionDate, const QString &strRemittanceDate);

    // The discount type of a receipt in Billing..tbcashcommunication; empty when none.
    QString GetDiscountType(const QString &strRefNum) const;
    // The street address of the company with that account number; empty when none.
    QString GetCAddress(const QString &sAddress) const;

private:
    db::ConnectionPtr m_connection;
    QString m_payor;
    QList<ReceiptPrintLine> m_lines;
    QList<DumpTableValues> m_readyRows;
};
