#pragma once

#include <QString>

// The database work of the collector and head-cashier changes, on the workstation's shared connection. Typed
// codes enter the SQL through the quoting routine; a database error reaches the caller as db::DbError.
namespace supervisor {

// True when BILLING..spCash_CollectorValidate returns a row for the code (the employee may act as collector
// or cashier).
bool CollectorOnFile(const QString &employeeCode);

// Sets the hospital's head cashier on the cashier options' one row.
void UpdateHeadCashier(const QString &headCashierID);

} // namespace supervisor
