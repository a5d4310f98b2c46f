#pragma once

#include "platform/db/Backend.h"

#include <memory>

namespace db {

// The production backend: the hospital's SQL Server through the ODBC driver manager (wide-character API).
// Texts go to the driver unchanged. Throws DbError built from the driver's diagnostics when it cannot connect.
//
// Contract of the backend it returns:
// - Errors: every failure is thrown as DbError built from the driver's diagnostics: the native error number
//   (DbError::QueryTimeout for a time-out; ErrorsInCommand, or ConnectionFailed when connecting, for a
//   diagnostic without one), the SQLSTATE as Source and the driver's message, unchanged, as Description. The
//   first diagnostic that is not a warning (SQLSTATE class 01) is the one thrown; warnings and informational
//   messages alone are never errors.
// - Execute runs the whole text, walking every result the server sends (row counts, result sets, later
//   errors). The recordset returned is the first result set that has columns; the rows affected are the row
//   counts of the text's statements added up, -1 when none reports one. The recordset of a single-table
//   SELECT names its table, for WriteRow.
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
// - WriteRow writes one row with a parameterised INSERT or UPDATE of the recordset's table, with only the
//   fields whose value changed. An update finds its row by the table's primary key (keyFields, else the
//   driver's catalog) together with the first-read values of the fields it changes, or, without the whole key
//   in the recordset, by the first-read values of all fields; when no row matches (another user changed or
//   deleted it since it was read) it throws DbError::RowNotFound.
std::unique_ptr<Backend> CreateOdbcBackend(const QString &connectionString, int connectionTimeoutSeconds);

} // namespace db
