/*
 * Builds SELECT statements with SQL Server's UPDLOCK and HOLDLOCK hints, so the rows read stay
 * locked against other updaters until the posting connection's transaction ends. LockReceipt reads
 * one receipt's status, user and cut-off date this way, and gives nullopt when no row matches.
 */
#include "settings/modLockedReads.h"

#include "platform/db/SqlQuote.h"

db::Recordset LockedRead(db::Connection &posting, const QString &columns, const QString &table,
                         const QString &condition)
{
    QString sql = QStringLiteral("select ") + columns + QStringLiteral(" from ") + table +
                  QStringLiteral(" with (UPDLOCK, HOLDLOCK)");
    // Columns, table and condition go into the SQL as given; an empty condition reads the whole
    // table.
    if (!condition.isEmpty())
        sql += QStringLiteral(" where ") + condition;
    return posting.OpenRecordset(sql);
}

std::optional<LockedReceipt> LockReceipt(db::Connection &posting, const QString &number)
{
    db::Recordset row =
        LockedRead(posting, QStringLiteral("isnull(Status, '') as Status, UserID, CutOffDate"),
                   QStringLiteral("BILLING..tbCashORMaster"), QStringLiteral("RefNum = ") + db::SqlQuote(number));
    if (row.EOF_()) {
        row.Close();
        return std::nullopt;
    }
    LockedReceipt receipt{row.Text(QStringLiteral("Status")), row.Text(QStringLiteral("UserID")),
                          row.Value(QStringLiteral("CutOffDate"))};
    row.Close();
    return receipt;
}
