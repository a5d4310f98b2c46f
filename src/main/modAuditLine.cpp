/*
 * Keeps one process-wide audit line: the wired writer and an optional list of held remarks. A
 * write goes to the writer unless the list exists, in which case it is appended.
 */
#include "main/modAuditLine.h"

#include <QList>

#include <optional>
#include <stdexcept>
#include <utility>

namespace {

struct HeldRemark
{
    QString EmployeeCode;
    QString Remarks;
};

struct AuditLine
{
    CashierAuditLine Writer;
    std::optional<QList<HeldRemark>> Held; // set while the line is held
};

AuditLine &Line()
{
    static AuditLine line;
    return line;
}

} // namespace

void SetCashierAuditLine(CashierAuditLine writer)
{
    Line().Writer = std::move(writer);
}

bool CashierAuditLineWired()
{
    return bool(Line().Writer);
}

void WriteCashierAuditLine(const QString &employeeCode, const QString &remarks)
{
    AuditLine &line = Line();
    if (!line.Writer)
        throw std::logic_error("The cashier's audit line is not wired (SetCashierAuditLine).");
    if (line.Held) {
        line.Held->append({employeeCode, remarks});
        return;
    }
    line.Writer(employeeCode, remarks);
}

void HoldCashierAuditLine()
{
    // A second hold keeps the remarks already held rather than starting a new list.
    if (!Line().Held)
        Line().Held.emplace();
}

void ReleaseCashierAuditLine(const std::function<void(const std::exception &)> &failed)
{
    AuditLine &line = Line();
    if (!line.Held)
        return;
    // The list is taken out and the hold ended before the replay, so each replayed
    // WriteCashierAuditLine reaches the writer instead of landing back in the list.
    const QList<HeldRemark> held = std::exchange(line.Held, std::nullopt).value();
    for (const HeldRemark &remark : held) {
        try {
            WriteCashierAuditLine(remark.EmployeeCode, remark.Remarks);
        } catch (const std::exception &error) {
            failed(error);
        }
    }
}

void DropCashierAuditLine()
{
    Line().Held.reset();
}
