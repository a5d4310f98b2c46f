/*
 * Thin helpers over Connection::OpenRecordset: two read one fact from a query and close the
 * recordset before returning, and two build locked SELECT texts and hand the still-open recordset
 * to the caller, whose transaction keeps the locks.
 */
#include "platform/db/RowQueries.h"

#include "platform/db/Connection.h"

namespace db {

bool HasRow(Connection &connection, const QString &sql)
{
    Recordset rows = connection.OpenRecordset(sql);
    const bool found = !rows.EOF_();
    rows.Close();
    return found;
}

int CountOf(Connection &connection, const QString &sql)
{
    Recordset row = connection.OpenRecordset(sql);
    // An empty result counts as 0; otherwise the first field goes through QVariant::toInt, so a
    // value that is not a number also gives 0.
    const int count = row.EOF_() ? 0 : row.Value(0).toInt();
    row.Close();
    return count;
}

Recordset LockedRead(Connection &posting, const QString &columns, const QString &table, const QString &condition)
{
    QString sql = QStringLiteral("select ") + columns + QStringLiteral(" from ") + table +
                  QStringLiteral(" with (UPDLOCK, HOLDLOCK)");
    if (!condition.isEmpty())
        sql += QStringLiteral(" where ") + condition;
    return posting.OpenRecordset(sql);
}

Recordset ExclusiveTableRead(Connection &connection, const QString &columns, const QString &table)
{
    return connection.OpenRecordset(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + table +
                                    QStringLiteral(" WITH (TABLOCKX, HOLDLOCK)"));
}

} // namespace db
