#pragma once

#include "platform/db/Parameter.h"
#include "platform/db/odbc/OdbcHandle.h"

#include <QVariant>

#include <vector>

namespace db::odbc {

// One bound parameter and the buffer the driver reads its value from and writes an output value to. Its buffer
// must stay where it is from Bind to the end of the execution.
//
// Types: Text as nvarchar (nvarchar(max) beyond 4000 characters), Integer as int (bigint beyond 32 bits),
// Double as float, Currency as decimal(19,4) sent as text rounded to 4 places (a double handed to the driver
// for a decimal is truncated to its scale: 10.13 would be stored as 10.1299), Boolean as bit, DateTime as
// datetime (milliseconds), Binary as varbinary (varbinary(max) beyond 8000 bytes).
struct OdbcBinding
{
    // Prepares the binding of a value; name only labels a value that cannot be converted to the type.
    static OdbcBinding Make(const QString &name, FieldType type, ParameterDirection direction, int size,
                            const QVariant &value);

    void Bind(SQLHSTMT stmt, SQLUSMALLINT number);
    bool IsOutput() const { return ioType != SQL_PARAM_INPUT; }
    // The value the driver left in the buffer of an output parameter.
    QVariant OutputValue() const;

    FieldType type = FieldType::Text;
    SQLSMALLINT ioType = SQL_PARAM_INPUT;
    SQLSMALLINT cType = SQL_C_WCHAR;
    SQLSMALLINT sqlType = SQL_WVARCHAR;
    SQLULEN columnSize = 0;
    SQLSMALLINT digits = 0;
    std::vector<char> buffer;
    SQLLEN indicator = SQL_NULL_DATA;
};

} // namespace db::odbc
