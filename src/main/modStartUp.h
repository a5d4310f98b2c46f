#pragma once

#include "platform/db/Connection.h"

#include <QString>

// The database work of the main window's start-up: the log-in record and the test of the hospital-wide OR
// sequence row. A database error reaches the caller as db::DbError.

// The text of the next log sequence: the table's highest LogSequence plus one, read on the current user's
// connection; empty when the table has none.
QString GetNextLogSequence();

// "Billing..SP_Billing_UserLogin '<sequence>','<employee>', '<log name>', '<date-time>', ''": the log-in
// record's command, each value quoted.
QString BuildUserLoginCommand(const QString &logSequence, const QString &employeeCode, const QString &logName,
                              const QString &loginDateTime);

// Writes the log-in record of the employee (BuildUserLoginCommand with GetNextLogSequence) on the connection.
void WriteUserLogin(const db::ConnectionPtr &connection, const QString &employeeCode, const QString &logName,
                    const QString &loginDateTime);

// True when billing..tbCashrefNumSequence has its row, read on the current user's connection.
bool CashierSequenceRowExists();

// The clearance slip's time: the server's present time plus one hour as "hh:mm:ss" (24-hour clock, across
// midnight too), read on the current user's connection; empty when the query gives no row.
QString GetClearanceTime();
