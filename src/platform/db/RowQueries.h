#pragma once

#include "platform/db/Recordset.h"

#include <QString>

namespace db {

class Connection;

// Small reads that want one fact of a query's result, and the two locked reads that a posting makes inside its own
// transaction. The text is sent as given (its values already quoted by the caller); a database error reaches the
// caller as DbError.

// Whether the query gives at least one row.
bool HasRow(Connection &connection, const QString &sql);

// The first field of the query's first row as a whole number (a "select count(*) ..."); 0 when it gives no row.
int CountOf(Connection &connection, const QString &sql);

// "select <columns> from <table> with (UPDLOCK, HOLDLOCK) where <condition>" on the posting's connection, inside
// its transaction: the rows read stay update-locked to the end of the transaction, so that a second workstation
// posting on them waits there and then reads what the first wrote. An empty condition reads every row (a one-row
// counter). The condition's values must have entered it through the quoting routine.
Recordset LockedRead(Connection &posting, const QString &columns, const QString &table, const QString &condition);

// "SELECT <columns> FROM <table> WITH (TABLOCKX, HOLDLOCK)": the whole table locked exclusively to the end of the
// caller's transaction, for a counter that the caller then raises; no other workstation reads or raises it
// meanwhile.
Recordset ExclusiveTableRead(Connection &connection, const QString &columns, const QString &table);

} // namespace db
