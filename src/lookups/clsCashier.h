#pragma once

#include <QString>

namespace db {
class Recordset;
}

// The employee look-up in Password..tbPasswordMaster, which also carries the cashier's audit line.
//
// Validate takes the typed text as an EmployeeID, else as the beginning of a last name and lets the cashier
// choose in the search dialog "EMPLOYEES", else says "Item does not exists."; Search looks an EmployeeID up
// silently. A failed or cancelled look-up leaves the properties as they were.
//
// The audit line is a running text of remarks in the Remarks column of the employee's open log-in row of
// Billing..tbBilling_UserLogin (the row whose LogOutDate is null). Every caller passes the workstation's
// CollectorID and a remark that, as a rule, ends with ";".
class clsCashier
{
public:
    bool Found = false;  // set only by Search
    QString Description; // UserName: last name, ", ", first name, " ", middle name (null parts empty)
    QString Code;        // EmployeeID

    // True when an employee was found or chosen; the typed text is not changed.
    bool Validate(const QString &Criteria);
    // Looks the EmployeeID up without a dialog or a message.
    void Search(const QString &Criteria);

    // The one instance the workstation writes its audit line through, created on first use.
    static clsCashier &Instance();

    // Appends strRemarks to the remarks of strEmployeeCode's open log-in row and writes them back through
    // Billing..sp_Billing_UpdateLogRemarks with the module "CASHIER", on the current user's connection as it
    // is at the call, outside any transaction. Without an open row the procedure is called with empty remarks
    // and the remark is lost. The remarks are stored exactly as given: both texts enter the commands through
    // the quoting routine, so an apostrophe in a remark (a report folder, a typed receipt number) is kept and
    // never breaks a later write. A database error reaches the caller as db::DbError.
    void Update_LogFile(const QString &strEmployeeCode, const QString &strRemarks);

private:
    // The texts of the look-up: 0 the dialog's list, 1 the exact look-up by EmployeeID, 2 the count of last
    // names beginning with the text, 3 the look-up of Search; any other kind the empty text.
    static QString BuildLookupQuery(int kind, const QString &text);
    void TakeRow(const db::Recordset &row);
};
