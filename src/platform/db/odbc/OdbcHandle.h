#pragma once

#include "platform/db/DbError.h"

#ifdef _WIN32
#include <windows.h>
#endif
#include <sql.h>
#include <sqlext.h>

#include <QString>

// What every part of the ODBC backend shares: handles, text through the wide-character API, and the driver's
// diagnostics turned into DbError.
namespace db::odbc {

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "the wide-character API must be UTF-16");

// The source of the errors the backend raises itself (the driver's errors carry their SQLSTATE instead).
QString OwnSource();

// A text as the wide-character API takes it (null-terminated, valid as long as the text).
SQLWCHAR *Wide(const QString &text);
QString FromWide(const SQLWCHAR *text, qsizetype length);

inline bool Succeeded(SQLRETURN rc)
{
    return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO;
}

// The diagnostics of a failed call as one DbError: the first record that is not a warning (SQLSTATE class 01;
// SQL Server sends a procedure's PRINT output ahead of the error that stopped it), or the first record when
// all are warnings. Number: the driver's native error; a time-out (HYT00, HYT01) is DbError::QueryTimeout; a
// record without a native number takes fallbackNumber. Source: the SQLSTATE. Description: the message as the
// driver wrote it.
DbError ErrorFrom(SQLSMALLINT handleType, SQLHANDLE handle, const char *call,
                  long fallbackNumber = DbError::ErrorsInCommand);

// Throws ErrorFrom for a call that failed. SQL_NO_DATA is not a failure: it reports a searched update that
// touched no row, or the end of the results.
void Check(SQLRETURN rc, SQLSMALLINT handleType, SQLHANDLE handle, const char *call,
           long fallbackNumber = DbError::ErrorsInCommand);

// An ODBC handle, freed with its owner.
class OdbcHandle
{
public:
    OdbcHandle() = default;
    OdbcHandle(SQLSMALLINT type, SQLHANDLE handle)
        : m_type(type)
        , m_handle(handle)
    {}
    OdbcHandle(OdbcHandle &&other) noexcept;
    OdbcHandle &operator=(OdbcHandle &&other) noexcept;
    OdbcHandle(const OdbcHandle &) = delete;
    OdbcHandle &operator=(const OdbcHandle &) = delete;
    ~OdbcHandle();

    SQLHANDLE get() const { return m_handle; }

private:
    SQLSMALLINT m_type = 0;
    SQLHANDLE m_handle = SQL_NULL_HANDLE;
};

} // namespace db::odbc
