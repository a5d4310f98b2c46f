#pragma once

#include <QString>

#include <functional>

// The cashier's audit line as this folder writes it: appends remarks to the employee's open log-in row
// (clsCashier::Update_LogFile of the look-ups, which this folder cannot call directly). The program wires it at
// start; tests wire the same. Every window of the folder writes through WriteCashierAuditLine.
using CashierAuditLine = std::function<void(const QString &employeeCode, const QString &remarks)>;
void SetCashierAuditLine(CashierAuditLine writer);

// True once a writer is wired.
bool CashierAuditLineWired();

// Appends the remarks under the employee's code through the wired writer. Without one this throws
// std::logic_error; a database error of the writer reaches the caller.
void WriteCashierAuditLine(const QString &employeeCode, const QString &remarks);
