#pragma once

#include <QString>

// The cashier look-up, which also carries the cashier's audit line.
//
// The audit line is a running text of remarks in the Remarks column of the employee's open log-in row of
// Billing..tbBilling_UserLogin (the row whose LogOutDate is null). Every caller passes the workstation's
// CollectorID and a remark that, as a rule, ends with ";".
class clsCashier
{
public:
    // The one instance the workstation writes its audit line through, created on first use.
    static clsCashier &Instance();

    // Appends strRemarks to the remarks of strEmployeeCode's open log-in row and writes them back through
    // Billing..sp_Billing_UpdateLogRemarks with the module "CASHIER", on the current user's connection as it
    // is at the call, outside any transaction. Without an open row the procedure is called with empty remarks
    // and the remark is lost. The remarks are stored exactly as given: both texts enter the commands through
    // the quoting routine, so an apostrophe in a remark (a report folder, a typed receipt number) is kept and
    // never breaks a later write. A database error reaches the caller as db::DbError.
    void Update_LogFile(const QString &strEmployeeCode, const QString &strRemarks);
};
