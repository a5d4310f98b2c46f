/*
 * Checks whether any charge of a temporary receipt is already paid by another receipt and words
 * the refusal. It searches cash-assessment items reached through the receipt's transaction lines
 * first, then charge slips reached through its charge-slip records. Both searches share FirstHeld,
 * which reads the first row under the update lock when asked. Each query aliases its columns to
 * Charge and Holder, so that one row reader serves both tables.
 */
#include "main/modTRCharges.h"

#include "platform/db/Recordset.h"
#include "platform/db/RowQueries.h"
#include "platform/db/SqlQuote.h"

namespace {

// The first row of a read of the charges, under the update lock when asked.
std::optional<TRChargePaid> FirstHeld(db::Connection &connection, bool locked, const QString &columns,
                                      const QString &table, const QString &condition)
{
    // db::LockedRead takes the columns, table and condition separately, while the unlocked path
    // joins them into a plain select with the same where clause.
    db::Recordset rs = locked
                           ? db::LockedRead(connection, columns, table, condition)
                           : connection.OpenRecordset(QStringLiteral("select ") + columns + QStringLiteral(" from ") +
                                                      table + QStringLiteral(" where ") + condition);
    std::optional<TRChargePaid> held;
    if (!rs.EOF_())
        held = TRChargePaid{rs.Text(QStringLiteral("Charge")), rs.Text(QStringLiteral("Holder"))};
    rs.Close();
    return held;
}

} // namespace

std::optional<TRChargePaid> TRChargePaidByAnother(db::Connection &connection, const QString &tr, bool locked)
{
    const QString number = db::SqlQuote(tr);
    // Held by another: marked paid, and not by the temporary receipt itself.
    const QString byAnother = QStringLiteral(" not in ('', ") + number + QStringLiteral(")");
    if (std::optional<TRChargePaid> held = FirstHeld(
            connection, locked, QStringLiteral("RefNum as Charge, ORNumber as Holder"),
            QStringLiteral("BILLING..tbCashAssessment"),
            QStringLiteral("AssessID in (select t.AssessID from BILLING..tbCashTrans t where t.RefNum = ") + number +
                QStringLiteral(" and isnull(t.IsReversal, 0) = 0 and isnull(t.AssessID, '') <> '') and "
                               "isnull(ORNumber, '')") +
                byAnother))
        return held;
    // Reached only when no assessment item matched. Reversed charge-slip records are left out, as
    // reversed transaction lines were above.
    return FirstHeld(
        connection, locked, QStringLiteral("ChargeSlip as Charge, PaidORNumber as Holder"),
        QStringLiteral("BILLING..tbBillChargeSlipHeader"),
        QStringLiteral("ChargeSlip in (select c.Reference from BILLING..tbCashChargeSlips c where c.RefNum = ") +
            number + QStringLiteral(" and isnull(c.IsReversal, 0) = 0) and isnull(PaidORNumber, '')") + byAnother);
}

QString TRChargePaidMessage(const QString &tr, const TRChargePaid &paid)
{
    return paid.Charge + QStringLiteral(" of ") + tr + QStringLiteral(" is already paid by ") + paid.Receipt +
           QStringLiteral(". Cancel ") + tr + QStringLiteral(" to give its money back.");
}
