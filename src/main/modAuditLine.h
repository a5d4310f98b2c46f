#pragma once

#include <QString>

#include <exception>
#include <functional>

// The cashier's audit line as the main window and the settings windows write it: appends remarks to the
// employee's open log-in row (clsCashier::Update_LogFile of the look-ups, which these folders cannot call
// directly). The program wires it at start; tests wire the same. Every window of these folders writes through
// WriteCashierAuditLine.
using CashierAuditLine = std::function<void(const QString &employeeCode, const QString &remarks)>;
void SetCashierAuditLine(CashierAuditLine writer);

// True once a writer is wired.
bool CashierAuditLineWired();

// Appends the remarks under the employee's code through the wired writer. Without one this throws
// std::logic_error; a database error of the writer reaches the caller. While the line is held the remarks are
// kept, in order, instead.
void WriteCashierAuditLine(const QString &employeeCode, const QString &remarks);

// The start-up confirms the receipt series before it writes this run's log-in row: a remark written then would
// extend the previous log-in's row, or be lost. The start-up holds the line until its row exists:
// HoldCashierAuditLine keeps every remark from then on; ReleaseCashierAuditLine writes the kept remarks in order
// and lets later ones through; DropCashierAuditLine forgets them (a refused start-up writes no log-in row).
// A remark whose writing fails is handed to `failed` (to be shown) and the next one is written all the same: the
// log-in row already exists, so a lost remark must not end the start-up.
void HoldCashierAuditLine();
void ReleaseCashierAuditLine(const std::function<void(const std::exception &)> &failed);
void DropCashierAuditLine();
