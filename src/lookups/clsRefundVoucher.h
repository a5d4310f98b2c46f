#pragma once

#include <QString>

namespace db {
class Recordset;
}

// The look-up of a doctors' refund voucher by its number, through the procedure sp_Search_Voucher (in the
// default database of DBConnection, the billing database), which reads the numbered refund transactions.
// Validate takes the typed text as a voucher number, else lets the cashier choose in the voucher search dialog
// (with an empty caption) when the procedure counts matches, else says "Item does not exists."; Search looks a
// number up silently and sets Found. The class stores the amounts and rates the procedure gives and computes
// nothing. A failed or cancelled look-up leaves the properties as they were; a database error reaches the caller.
class clsRefundVoucher
{
public:
    bool Found = false;  // set only by Search
    bool Active = false; // kept for the caller; the look-up never touches it
    double VatRate = 0;
    double WTaxRate = 0;
    double WTaxAmount = 0;
    QString AccountNum;
    double RefundAmount = 0;
    QString IDNum;
    QString Doctor; // DoctorName
    QString VoucherNum;
    QString DoctorID;
    QString DateIssue; // IssuedDate, as text in the workstation's date format

    // True when a voucher was found or chosen; the typed text is not changed.
    bool Validate(const QString &Criteria);
    void Search(const QString &VoucherNo);

private:
    // "sp_Search_Voucher '<mode>','<text>'": mode 0 the dialog's list, 1 the voucher by number, 2 the count.
    static QString BuildLookupQuery(int mode, const QString &text);
    // True when the billing database's refund-voucher table holds a row of that number (on DBConnection). The
    // look-up keeps it for its callers; none calls it yet.
    static bool VoucherExists(const QString &voucherNum);
    void TakeRow(const db::Recordset &row);
};
