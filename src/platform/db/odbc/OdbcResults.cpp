/*
 * Reads what an executed ODBC statement returned: the row counts of its statements, and the first
 * result set's column names, field types and rows. Read steps from result to result with
 * SQLMoreResults. For a result with columns, ReadResultSet describes each column, then fetches
 * every row and calls ReadValue once per cell in column order. ReadValue picks a reader by the
 * FieldType that FieldTypeOf gives the column's SQL type. Text and binary cells are read in pieces
 * until the value is whole, and fixed-size cells are read in one SQLGetData call.
 */
#include "platform/db/odbc/OdbcResults.h"

#include <QDateTime>

#include <algorithm>
#include <vector>

namespace db::odbc {

namespace {

// SQL Server's own type codes, reported by its drivers beside the standard ones.
constexpr SQLSMALLINT SqlSsVariant = -150;
constexpr SQLSMALLINT SqlSsXml = -152;
constexpr SQLSMALLINT SqlSsTime2 = -154;

// Covers the ODBC 3 and ODBC 2 codes for time and the driver's time2 code; these take the
// time-of-day branch in ReadValue.
bool IsTime(SQLSMALLINT sqlType)
{
    return sqlType == SQL_TYPE_TIME || sqlType == SQL_TIME || sqlType == SqlSsTime2;
}

// Text and binary data are read in pieces, so that long columns (text, nvarchar(max), image) come whole.
QVariant ReadText(SQLHSTMT stmt, SQLUSMALLINT column)
{
    // Each piece holds 2048 characters. bufferBytes is in bytes, because SQLGetData's length
    // arguments and its indicator are in bytes.
    std::vector<SQLWCHAR> buffer(2048);
    const SQLLEN bufferBytes = SQLLEN(buffer.size() * sizeof(SQLWCHAR));
    QString text;
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN rc = SQLGetData(stmt, column, SQL_C_WCHAR, buffer.data(), bufferBytes, &indicator);
        // SQL_NO_DATA means no piece is left, so the text gathered so far is the whole value.
        if (rc == SQL_NO_DATA)
            break;
        Check(rc, SQL_HANDLE_STMT, stmt, "SQLGetData");
        if (indicator == SQL_NULL_DATA)
            return QVariant();
        // A piece that did not fit fills the buffer but for the terminating null.
        const bool partial = indicator == SQL_NO_TOTAL || indicator >= bufferBytes;
        // With 4096 bytes of buffer and an indicator of 10000, the piece is 4094 bytes (2047
        // characters) and the loop asks again. An indicator of 100 takes 50 characters and ends
        // the loop.
        const SQLLEN bytes = partial ? bufferBytes - SQLLEN(sizeof(SQLWCHAR)) : indicator;
        text += FromWide(buffer.data(), bytes / SQLLEN(sizeof(SQLWCHAR)));
        if (!partial)
            break;
    }
    return text;
}

QVariant ReadBinary(SQLHSTMT stmt, SQLUSMALLINT column)
{
    std::vector<char> buffer(8192);
    const SQLLEN bufferBytes = SQLLEN(buffer.size());
    QByteArray bytes;
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN rc = SQLGetData(stmt, column, SQL_C_BINARY, buffer.data(), bufferBytes, &indicator);
        if (rc == SQL_NO_DATA)
            break;
        Check(rc, SQL_HANDLE_STMT, stmt, "SQLGetData");
        if (indicator == SQL_NULL_DATA)
            return QVariant();
        // Binary data has no terminator, so a piece that exactly fills the buffer (indicator equal
        // to bufferBytes) is the last one; only a larger total or SQL_NO_TOTAL asks for more.
        const bool partial = indicator == SQL_NO_TOTAL || indicator > bufferBytes;
        bytes.append(buffer.data(), partial ? bufferBytes : indicator);
        if (!partial)
            break;
    }
    return bytes;
}

// Reads one fixed-size C type into value, passing sizeof(T) as the buffer length. It returns false
// for a NULL cell, whose value the caller then discards.
template <typename T>
bool ReadFixed(SQLHSTMT stmt, SQLUSMALLINT column, SQLSMALLINT cType, T &value)
{
    SQLLEN indicator = 0;
    Check(SQLGetData(stmt, column, cType, &value, sizeof(T), &indicator), SQL_HANDLE_STMT, stmt, "SQLGetData");
    return indicator != SQL_NULL_DATA;
}

QVariant ReadValue(SQLHSTMT stmt, SQLUSMALLINT column, SQLSMALLINT sqlType)
{
    switch (FieldTypeOf(sqlType)) {
    case FieldType::Integer: {
        // Every integer width is read as 64 bits. Only a bigint column stays qlonglong; a smallint
        // 300 becomes QVariant(int 300).
        SQLBIGINT value = 0;
        if (!ReadFixed(stmt, column, SQL_C_SBIGINT, value))
            return QVariant();
        return sqlType == SQL_BIGINT ? QVariant(qlonglong(value)) : QVariant(int(value));
    }
    case FieldType::Double: {
        SQLDOUBLE value = 0;
        return ReadFixed(stmt, column, SQL_C_DOUBLE, value) ? QVariant(double(value)) : QVariant();
    }
    case FieldType::Currency: {
        // From the driver's decimal text, which is exact: the driver's own conversion to double and the
        // SQL_NUMERIC_STRUCT are handled differently from driver to driver.
        const QVariant text = ReadText(stmt, column);
        if (text.isNull())
            return QVariant();
        bool ok = false;
        // trimmed() strips any padding around the digits, and "12.5000" gives 12.5.
        const double value = text.toString().trimmed().toDouble(&ok);
        if (!ok)
            throw DbError(DbError::ErrorsInCommand, OwnSource(),
                          QStringLiteral("The driver returned \"%1\" for a decimal column.").arg(text.toString()));
        return value;
    }
    case FieldType::Boolean: {
        unsigned char value = 0;
        return ReadFixed(stmt, column, SQL_C_BIT, value) ? QVariant(value != 0) : QVariant();
    }
    case FieldType::DateTime:
        if (IsTime(sqlType)) {
            // A time of day alone sits on the date the system's platform gives it: 30 December 1899.
            SQL_TIME_STRUCT value = {};
            if (!ReadFixed(stmt, column, SQL_C_TYPE_TIME, value))
                return QVariant();
            return QDateTime(QDate(1899, 12, 30), QTime(value.hour, value.minute, value.second));
        } else {
            SQL_TIMESTAMP_STRUCT value = {};
            if (!ReadFixed(stmt, column, SQL_C_TYPE_TIMESTAMP, value))
                return QVariant();
            // fraction is in nanoseconds, and dividing by 1,000,000 keeps milliseconds: 123456789
            // becomes 123 ms.
            return QDateTime(QDate(value.year, value.month, value.day),
                             QTime(value.hour, value.minute, value.second, int(value.fraction / 1000000)));
        }
    case FieldType::Binary: return ReadBinary(stmt, column);
    case FieldType::Text:
    case FieldType::Unknown: break;
    }
    // Text and Unknown, which includes sql_variant and any unlisted code, are read as text.
    return ReadText(stmt, column);
}

void ReadResultSet(SQLHSTMT stmt, SQLSMALLINT columnCount, Recordset::Data &data)
{
    std::vector<SQLSMALLINT> sqlTypes;
    for (SQLUSMALLINT column = 1; column <= SQLUSMALLINT(columnCount); ++column) {
        // The name buffer starts at 256 characters. SQLDescribeColW reports the full name length,
        // and a longer name is described again into a buffer one larger than that length.
        std::vector<SQLWCHAR> name(256);
        SQLSMALLINT nameLength = 0;
        SQLSMALLINT sqlType = 0;
        SQLULEN size = 0;
        SQLSMALLINT digits = 0;
        SQLSMALLINT nullable = 0;
        auto describe = [&] {
            Check(SQLDescribeColW(stmt, column, name.data(), SQLSMALLINT(name.size()), &nameLength, &sqlType, &size,
                                  &digits, &nullable),
                  SQL_HANDLE_STMT, stmt, "SQLDescribeColW");
        };
        describe();
        // nameLength excludes the terminator, so a name of exactly 256 characters would have been
        // cut to 255; an equal length therefore counts as truncated too.
        if (nameLength >= SQLSMALLINT(name.size())) {
            name.resize(size_t(nameLength) + 1);
            describe();
        }
        data.names.append(FromWide(name.data(), nameLength));
        data.types.append(FieldTypeOf(sqlType));
        // sqlTypes keeps each column's exact SQL type, which ReadValue needs beyond the FieldType
        // (bigint versus int, time versus timestamp).
        sqlTypes.push_back(sqlType);
    }

    for (;;) {
        // Each row is fetched, then read cell by cell with SQLGetData before the next fetch.
        const SQLRETURN rc = SQLFetch(stmt);
        if (rc == SQL_NO_DATA)
            break;
        Check(rc, SQL_HANDLE_STMT, stmt, "SQLFetch");
        QList<QVariant> row;
        row.reserve(columnCount);
        for (SQLUSMALLINT column = 1; column <= SQLUSMALLINT(columnCount); ++column)
            row.append(ReadValue(stmt, column, sqlTypes[column - 1]));
        data.rows.append(row);
    }
}

} // namespace

// GUID and xml map to Text, decimal and numeric to Currency, and every date and time code, time2
// included, to DateTime. sql_variant and any code not listed map to Unknown, which ReadValue reads
// as text.
FieldType FieldTypeOf(SQLSMALLINT sqlType)
{
    switch (sqlType) {
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR:
    case SQL_WCHAR:
    case SQL_WVARCHAR:
    case SQL_WLONGVARCHAR:
    case SQL_GUID:
    case SqlSsXml: return FieldType::Text;
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT: return FieldType::Integer;
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE: return FieldType::Double;
    case SQL_DECIMAL:
    case SQL_NUMERIC: return FieldType::Currency;
    case SQL_BIT: return FieldType::Boolean;
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
    case SQL_TYPE_TIMESTAMP:
    case SQL_DATE:
    case SQL_TIME:
    case SQL_TIMESTAMP:
    case SqlSsTime2: return FieldType::DateTime;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY: return FieldType::Binary;
    case SqlSsVariant:
    default: return FieldType::Unknown;
    }
}

OdbcResults OdbcResults::Read(SQLHSTMT stmt, SQLRETURN rc, Recordset::Data *data)
{
    OdbcResults results;
    // affected starts at -1, meaning no count yet, and the first count lifts it to 0 before
    // adding. Counts of 3, 0 and 5 give affected 8 and firstAffected 3.
    auto count = [&results](long rows) {
        results.affected = std::max(results.affected, 0L) + rows;
        if (results.firstAffected < 0)
            results.firstAffected = rows;
    };
    for (;;) {
        if (rc == SQL_NO_DATA) {
            // A searched update or delete that touched no row.
            count(0);
        } else {
            SQLSMALLINT columns = 0;
            Check(SQLNumResultCols(stmt, &columns), SQL_HANDLE_STMT, stmt, "SQLNumResultCols");
            if (columns > 0) {
                // Only the first result set is read into data; later sets are left unfetched until
                // SQLMoreResults moves past them. gotResultSet is set even when data is null.
                if (!results.gotResultSet && data)
                    ReadResultSet(stmt, columns, *data);
                results.gotResultSet = true;
            } else {
                // SQLRowCount gives -1 when a statement has no count to report, and such results
                // are not counted.
                SQLLEN rows = -1;
                Check(SQLRowCount(stmt, &rows), SQL_HANDLE_STMT, stmt, "SQLRowCount");
                if (rows >= 0)
                    count(long(rows));
            }
        }
        // SQL_NO_DATA from SQLMoreResults ends the walk, and Check throws any failure, including
        // an error raised by a later statement in the text.
        rc = SQLMoreResults(stmt);
        if (rc == SQL_NO_DATA)
            break;
        Check(rc, SQL_HANDLE_STMT, stmt, "SQLMoreResults");
    }
    return results;
}

} // namespace db::odbc
