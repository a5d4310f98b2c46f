#pragma once

#include <QString>

namespace db {
class Recordset;
}

// The look-up of a doctors' fee receipt by its number, through the procedure sp_Search_OR (in the default
// database of DBConnection, the billing database). Validate takes the typed text as a receipt number, else lets
// the cashier choose in the voucher search dialog (with an empty caption) when the procedure counts matches,
// else says "Item does not exists."; Search looks a number up silently. A failed or cancelled look-up leaves
// the properties as they were. Every property can be assigned by a caller.
class clsOR
{
public:
    bool WTaxYN = false; // withholding tax was entered on the receipt (null reads false)
    bool Found = false;  // set only by Search
    bool Active = false; // kept for the caller; the look-up never touches it
    double Amount = 0;   // null reads 0
    QString IDNum;
    QString Doctor; // DoctorName
    QString ORNum;  // RefNum
    QString DoctorID;
    QString DateIssue; // TransDate, as text

    // The procedure's list (kind 0) holds at most this many receipts of a beginning, the first by number: a longer
    // beginning narrows it.
    static constexpr int ListPage = 200;
    // The list's text, with "##" where the typed text goes (the search dialog tells its list by it).
    static QString ListQuery() { return QStringLiteral("sp_Search_OR '0','##'"); }

    // True when a receipt was found or chosen; the typed text is not changed.
    bool Validate(const QString &Criteria);
    void Search(const QString &VoucherID);

private:
    // "sp_Search_OR '<kind>','<text>'": kind 0 the dialog's list, 1 the receipt by number, 2 the count (RecCount).
    static QString BuildLookupQuery(int kind, const QString &text);
    void TakeRow(const db::Recordset &row);
};
