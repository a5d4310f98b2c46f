/*
 * Keeps one process-wide writer in a function-local static that SetCashierAuditLine replaces
 * whole; writing checks that a writer is set before calling it.
 */
#include "settings/modAuditLine.h"

#include <stdexcept>

namespace {

CashierAuditLine &Writer()
{
    static CashierAuditLine writer;
    return writer;
}

} // namespace

void SetCashierAuditLine(CashierAuditLine writer)
{
    Writer() = std::move(writer);
}

bool CashierAuditLineWired()
{
    return bool(Writer());
}

void WriteCashierAuditLine(const QString &employeeCode, const QString &remarks)
{
    if (!Writer())
        throw std::logic_error("The cashier's audit line is not wired (SetCashierAuditLine).");
    Writer()(employeeCode, remarks);
}
