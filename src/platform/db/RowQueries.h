#pragma once

#include <QString>

namespace db {

class Connection;

// Small reads that want one fact of a query's result. The text is sent as given (its values already quoted by
// the caller); a database error reaches the caller as DbError.

// Whether the query gives at least one row.
bool HasRow(Connection &connection, const QString &sql);

// The first field of the query's first row as a whole number (a "select count(*) ..."); 0 when it gives no row.
int CountOf(Connection &connection, const QString &sql);

} // namespace db
