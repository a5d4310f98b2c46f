#pragma once

#include "platform/db/Backend.h"

#include <memory>

namespace db {

// The production backend: the hospital's SQL Server through the ODBC driver manager (wide-character API).
// Texts go to the driver unchanged. Throws DbError built from the driver's diagnostics when it cannot connect.
//
// Contract of the backend it returns:
// - Errors: every failure is thrown as DbError with the driver's native error number (-1 when the driver gives
//   none), the SQLSTATE as Source and the driver's message text, unchanged, as Description. The first
//   diagnostic that is not a warning (SQLSTATE class 01) is the one thrown; warnings and informational
//   messages alone are never errors.
// - Execute runs the whole text, walking every result the server sends (row counts, result sets, later
//   errors). The recordset returned is the first result set that has columns; the rows affected are the row
//   counts of the text's statements added up, -1 when none reports one.
// - Field types and values: character and GUID types are Text (QString); tinyint/smallint/int are Integer
//   (int), bigint is Integer (qlonglong); real/float are Double (double); decimal/numeric/money are Currency,
//   held as a double converted from the driver's exact decimal text (exact for money amounts up to 11 integer
//   digits with 4 decimals); bit is Boolean (bool); date, time and datetime are DateTime (QDateTime in local
//   time, a time alone on 30 December 1899); binary types are Binary (QByteArray). NULL is a null QVariant.
// - Transactions switch autocommit off and end with SQLEndTran; one transaction at a time. Closing rolls an
//   open transaction back.
// - Default database is SQL_ATTR_CURRENT_CATALOG; command time-out is SQL_ATTR_QUERY_TIMEOUT of each statement.
// - CallProcedure sends "{? = call name(?, ...)}" with every parameter bound; output parameters and the return
//   value are read after all results are consumed. Currency parameters travel as decimal(19,4).
// - WriteRow writes one row with a parameterised INSERT or UPDATE of the recordset's table: only the fields
//   whose value changed; an update finds its row by the key fields, or else by the original values of all
//   fields, and fails when no row matches (the row was changed or deleted since it was read).
std::unique_ptr<Backend> CreateOdbcBackend(const QString &connectionString, int connectionTimeoutSeconds);

} // namespace db
