/*
 * Turns the results of ODBC calls into DbError exceptions and owns ODBC handles. Check is the gate
 * a call's return code passes through: success, success with info and SQL_NO_DATA return quietly,
 * an invalid handle raises an error under OwnSource, and any other code asks ErrorFrom to read the
 * handle's diagnostic records. OdbcHandle frees its handle in the destructor of whichever object
 * holds it after moves. Wide and FromWide convert between QString and the UTF-16 wide-character
 * API.
 */
#include "platform/db/odbc/OdbcHandle.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace db::odbc {

QString OwnSource()
{
    return QStringLiteral("Norvane.Odbc");
}

SQLWCHAR *Wide(const QString &text)
{
    // The API takes non-const pointers for texts it only reads.
    return const_cast<SQLWCHAR *>(reinterpret_cast<const SQLWCHAR *>(text.utf16()));
}

QString FromWide(const SQLWCHAR *text, qsizetype length)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(text), length);
}

DbError ErrorFrom(SQLSMALLINT handleType, SQLHANDLE handle, const char *call, long fallbackNumber)
{
    struct Record
    {
        QString state;
        SQLINTEGER native = 0;
        QString message;
    };
    std::vector<Record> records;
    // Records are numbered from 1, and the loop reads them until SQLGetDiagRecW stops succeeding
    // (SQL_NO_DATA after the last). A null handle yields no records, so the fallback error is
    // returned.
    for (SQLSMALLINT i = 1; handle != SQL_NULL_HANDLE; ++i) {
        SQLWCHAR state[6] = {};
        SQLINTEGER native = 0;
        std::vector<SQLWCHAR> message(1024);
        SQLSMALLINT length = 0;
        SQLRETURN rc =
            SQLGetDiagRecW(handleType, handle, i, state, &native, message.data(), SQLSMALLINT(message.size()), &length);
        // A message that was cut short comes back with info and a length of at least the buffer's
        // size. The length counts characters without the terminator, so length + 1 holds the whole
        // message on the second call.
        if (rc == SQL_SUCCESS_WITH_INFO && length >= SQLSMALLINT(message.size())) {
            message.resize(size_t(length) + 1);
            rc = SQLGetDiagRecW(handleType, handle, i, state, &native, message.data(), SQLSMALLINT(message.size()),
                                &length);
        }
        if (!Succeeded(rc))
            break;
        // The clamp keeps FromWide inside the characters actually written if the driver still
        // reports more than fits.
        length = std::min<SQLSMALLINT>(length, SQLSMALLINT(message.size() - 1));
        // state holds five characters and a terminator, and only the five are kept.
        records.push_back({FromWide(state, 5), native, FromWide(message.data(), length)});
    }
    if (records.empty())
        return DbError(fallbackNumber, OwnSource(),
                       QStringLiteral("%1 failed without a diagnostic.").arg(QLatin1String(call)));

    // For records with the states 01000 and 42S02, the second is chosen.
    auto chosen = std::find_if(records.begin(), records.end(),
                               [](const Record &record) { return !record.state.startsWith(QLatin1String("01")); });
    if (chosen == records.end())
        chosen = records.begin();
    // A native number of 0 means the driver gave none, and fallbackNumber takes its place; a
    // native 208 is kept as 208.
    long number = chosen->native != 0 ? long(chosen->native) : fallbackNumber;
    if (chosen->state == QLatin1String("HYT00") || chosen->state == QLatin1String("HYT01"))
        number = DbError::QueryTimeout;
    return DbError(number, chosen->state, chosen->message);
}

void Check(SQLRETURN rc, SQLSMALLINT handleType, SQLHANDLE handle, const char *call, long fallbackNumber)
{
    if (Succeeded(rc) || rc == SQL_NO_DATA)
        return;
    if (rc == SQL_INVALID_HANDLE)
        throw DbError(fallbackNumber, OwnSource(),
                      QStringLiteral("%1 was given an invalid handle.").arg(QLatin1String(call)));
    throw ErrorFrom(handleType, handle, call, fallbackNumber);
}

// The moved-from object keeps its type but holds a null handle, so its destructor frees nothing.
OdbcHandle::OdbcHandle(OdbcHandle &&other) noexcept
    : m_type(other.m_type)
    , m_handle(std::exchange(other.m_handle, nullptr))
{}

// Swapping hands this object's old handle to other, and other's destructor then frees it.
OdbcHandle &OdbcHandle::operator=(OdbcHandle &&other) noexcept
{
    std::swap(m_type, other.m_type);
    std::swap(m_handle, other.m_handle);
    return *this;
}

OdbcHandle::~OdbcHandle()
{
    if (m_handle != SQL_NULL_HANDLE)
        SQLFreeHandle(m_type, m_handle);
}

} // namespace db::odbc
