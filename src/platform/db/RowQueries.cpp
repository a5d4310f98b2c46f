#include "platform/db/RowQueries.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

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
    const int count = row.EOF_() ? 0 : row.Value(0).toInt();
    row.Close();
    return count;
}

} // namespace db
