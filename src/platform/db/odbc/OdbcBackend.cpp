#include "platform/db/odbc/OdbcBackend.h"

#ifdef _WIN32
#include <windows.h>
#endif
#include <sql.h>
#include <sqlext.h>

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace db {

namespace {

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "the wide-character API must be UTF-16");

// SQL Server's own type codes, reported by its drivers beside the standard ones.
constexpr SQLSMALLINT SqlSsVariant = -150;
constexpr SQLSMALLINT SqlSsXml = -152;
constexpr SQLSMALLINT SqlSsTime2 = -154;

// Beyond these sizes SQL Server wants the long types (nvarchar(max), varbinary(max)) for a parameter.
constexpr SQLULEN MaxShortText = 4000;
constexpr SQLULEN MaxShortBinary = 8000;
// An output text parameter declared without a size gets the longest short text.
constexpr int DefaultOutputTextSize = 4000;

// The error a write raises when its row is no longer as it was read: the number and text the system's
// database library gave for the same case.
constexpr long RowNotFoundNumber = -2147217864;

const QString &Source()
{
    static const QString source = QStringLiteral("ODBC");
    return source;
}

SQLWCHAR *Wide(const QString &text)
{
    return const_cast<SQLWCHAR *>(reinterpret_cast<const SQLWCHAR *>(text.utf16()));
}

QString FromWide(const SQLWCHAR *text, qsizetype length)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(text), length);
}

bool Succeeded(SQLRETURN rc)
{
    return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO;
}

// The diagnostics of a failed call become one DbError: the first record that is not a warning (class 01),
// since SQL Server sends a procedure's PRINT messages ahead of the error that stopped it.
DbError ErrorFrom(SQLSMALLINT handleType, SQLHANDLE handle, const char *call)
{
    struct Record
    {
        QString state;
        SQLINTEGER native = 0;
        QString message;
    };
    std::vector<Record> records;
    for (SQLSMALLINT i = 1; handle != SQL_NULL_HANDLE; ++i) {
        SQLWCHAR state[6] = {};
        SQLINTEGER native = 0;
        std::vector<SQLWCHAR> message(1024);
        SQLSMALLINT length = 0;
        SQLRETURN rc = SQLGetDiagRecW(handleType, handle, i, state, &native, message.data(),
                                      SQLSMALLINT(message.size()), &length);
        if (rc == SQL_SUCCESS_WITH_INFO && length >= SQLSMALLINT(message.size())) {
            message.resize(size_t(length) + 1);
            rc = SQLGetDiagRecW(handleType, handle, i, state, &native, message.data(),
                                SQLSMALLINT(message.size()), &length);
        }
        if (!Succeeded(rc))
            break;
        length = std::min<SQLSMALLINT>(length, SQLSMALLINT(message.size() - 1));
        records.push_back({FromWide(state, 5), native, FromWide(message.data(), length)});
    }
    if (records.empty())
        return DbError(-1, Source(), QStringLiteral("%1 failed without a diagnostic.").arg(QLatin1String(call)));

    const Record *chosen = &records.front();
    for (const Record &record : records) {
        if (!record.state.startsWith(QLatin1String("01"))) {
            chosen = &record;
            break;
        }
    }
    return DbError(chosen->native != 0 ? long(chosen->native) : -1, chosen->state, chosen->message);
}

// Throws the diagnostics of a call that failed. SQL_NO_DATA is not a failure: it is how a searched update that
// touches no row, or the end of the results, is reported.
void Check(SQLRETURN rc, SQLSMALLINT handleType, SQLHANDLE handle, const char *call)
{
    if (Succeeded(rc) || rc == SQL_NO_DATA)
        return;
    if (rc == SQL_INVALID_HANDLE)
        throw DbError(-1, Source(), QStringLiteral("%1 was given an invalid handle.").arg(QLatin1String(call)));
    throw ErrorFrom(handleType, handle, call);
}

// An ODBC handle, freed with its owner.
class Handle
{
public:
    Handle() = default;
    Handle(SQLSMALLINT type, SQLHANDLE handle) : m_type(type), m_handle(handle) {}
    Handle(Handle &&other) noexcept
        : m_type(other.m_type), m_handle(std::exchange(other.m_handle, nullptr)) {}
    Handle &operator=(Handle &&other) noexcept
    {
        std::swap(m_type, other.m_type);
        std::swap(m_handle, other.m_handle);
        return *this;
    }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    ~Handle()
    {
        if (m_handle != SQL_NULL_HANDLE)
            SQLFreeHandle(m_type, m_handle);
    }

    SQLHANDLE get() const { return m_handle; }
    SQLSMALLINT type() const { return m_type; }

private:
    SQLSMALLINT m_type = 0;
    SQLHANDLE m_handle = SQL_NULL_HANDLE;
};

// ---------------------------------------------------------------------------------------------------------
// Reading results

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
    case SqlSsXml:
        return FieldType::Text;
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
        return FieldType::Integer;
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return FieldType::Double;
    case SQL_DECIMAL:
    case SQL_NUMERIC:
        return FieldType::Currency;
    case SQL_BIT:
        return FieldType::Boolean;
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
    case SQL_TYPE_TIMESTAMP:
    case SQL_DATE:
    case SQL_TIME:
    case SQL_TIMESTAMP:
    case SqlSsTime2:
        return FieldType::DateTime;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return FieldType::Binary;
    case SqlSsVariant:
    default:
        return FieldType::Unknown;
    }
}

bool IsTime(SQLSMALLINT sqlType)
{
    return sqlType == SQL_TYPE_TIME || sqlType == SQL_TIME || sqlType == SqlSsTime2;
}

// The date the system's platform gives a time of day that has no date.
const QDate &ZeroDate()
{
    static const QDate date(1899, 12, 30);
    return date;
}

QDateTime ToDateTime(const SQL_TIMESTAMP_STRUCT &ts)
{
    return QDateTime(QDate(ts.year, ts.month, ts.day),
                     QTime(ts.hour, ts.minute, ts.second, int(ts.fraction / 1000000)));
}

// Text and binary data are read in pieces, so that long columns (text, nvarchar(max), image) come whole.
QVariant ReadText(SQLHSTMT stmt, SQLUSMALLINT column)
{
    std::vector<SQLWCHAR> buffer(2048);
    const SQLLEN bufferBytes = SQLLEN(buffer.size() * sizeof(SQLWCHAR));
    QString text;
    for (;;) {
        SQLLEN indicator = 0;
        SQLRETURN rc = SQLGetData(stmt, column, SQL_C_WCHAR, buffer.data(), bufferBytes, &indicator);
        if (rc == SQL_NO_DATA)
            break;
        Check(rc, SQL_HANDLE_STMT, stmt, "SQLGetData");
        if (indicator == SQL_NULL_DATA)
            return QVariant();
        const bool partial = indicator == SQL_NO_TOTAL || indicator >= bufferBytes;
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
        SQLRETURN rc = SQLGetData(stmt, column, SQL_C_BINARY, buffer.data(), bufferBytes, &indicator);
        if (rc == SQL_NO_DATA)
            break;
        Check(rc, SQL_HANDLE_STMT, stmt, "SQLGetData");
        if (indicator == SQL_NULL_DATA)
            return QVariant();
        const bool partial = indicator == SQL_NO_TOTAL || indicator > bufferBytes;
        bytes.append(buffer.data(), partial ? bufferBytes : indicator);
        if (!partial)
            break;
    }
    return bytes;
}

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
        SQLBIGINT value = 0;
        if (!ReadFixed(stmt, column, SQL_C_SBIGINT, value))
            return QVariant();
        if (sqlType == SQL_BIGINT)
            return QVariant(qlonglong(value));
        return QVariant(int(value));
    }
    case FieldType::Double: {
        SQLDOUBLE value = 0;
        return ReadFixed(stmt, column, SQL_C_DOUBLE, value) ? QVariant(double(value)) : QVariant();
    }
    case FieldType::Currency: {
        // The driver's decimal text is exact; converting it here avoids the driver's own double conversion
        // and the SQL_NUMERIC_STRUCT, whose handling differs between drivers.
        const QVariant text = ReadText(stmt, column);
        if (text.isNull())
            return QVariant();
        bool ok = false;
        const double value = text.toString().trimmed().toDouble(&ok);
        if (!ok)
            throw DbError(-1, Source(),
                          QStringLiteral("The driver returned \"%1\" for a decimal column.").arg(text.toString()));
        return value;
    }
    case FieldType::Boolean: {
        unsigned char value = 0;
        return ReadFixed(stmt, column, SQL_C_BIT, value) ? QVariant(value != 0) : QVariant();
    }
    case FieldType::DateTime:
        if (IsTime(sqlType)) {
            SQL_TIME_STRUCT value = {};
            if (!ReadFixed(stmt, column, SQL_C_TYPE_TIME, value))
                return QVariant();
            return QDateTime(ZeroDate(), QTime(value.hour, value.minute, value.second));
        } else {
            SQL_TIMESTAMP_STRUCT value = {};
            return ReadFixed(stmt, column, SQL_C_TYPE_TIMESTAMP, value) ? QVariant(ToDateTime(value)) : QVariant();
        }
    case FieldType::Binary:
        return ReadBinary(stmt, column);
    case FieldType::Text:
    case FieldType::Unknown:
        break;
    }
    return ReadText(stmt, column);
}

// Reads the statement's current result set, every row, into data.
void ReadResultSet(SQLHSTMT stmt, SQLSMALLINT columnCount, Recordset::Data &data)
{
    std::vector<SQLSMALLINT> sqlTypes;
    for (SQLUSMALLINT column = 1; column <= SQLUSMALLINT(columnCount); ++column) {
        std::vector<SQLWCHAR> name(256);
        SQLSMALLINT nameLength = 0;
        SQLSMALLINT sqlType = 0;
        SQLULEN size = 0;
        SQLSMALLINT digits = 0;
        SQLSMALLINT nullable = 0;
        Check(SQLDescribeColW(stmt, column, name.data(), SQLSMALLINT(name.size()), &nameLength, &sqlType, &size,
                              &digits, &nullable),
              SQL_HANDLE_STMT, stmt, "SQLDescribeColW");
        if (nameLength >= SQLSMALLINT(name.size())) {
            name.resize(size_t(nameLength) + 1);
            Check(SQLDescribeColW(stmt, column, name.data(), SQLSMALLINT(name.size()), &nameLength, &sqlType,
                                  &size, &digits, &nullable),
                  SQL_HANDLE_STMT, stmt, "SQLDescribeColW");
        }
        data.names.append(FromWide(name.data(), nameLength));
        data.types.append(FieldTypeOf(sqlType));
        sqlTypes.push_back(sqlType);
    }

    for (;;) {
        SQLRETURN rc = SQLFetch(stmt);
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

// What the results of one execution reported.
struct Results
{
    long affected = -1;      // the row counts added up; -1 when none was reported
    long firstAffected = -1; // the count of the first statement that reported one
    bool gotResultSet = false;
};

// Walks every result of an executed statement. The first result set with columns goes into data (when given);
// later ones are passed over, so that the whole text runs and an error in a later statement is thrown.
Results ConsumeResults(SQLHSTMT stmt, SQLRETURN rc, Recordset::Data *data)
{
    Results results;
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
                if (!results.gotResultSet && data)
                    ReadResultSet(stmt, columns, *data);
                results.gotResultSet = true;
            } else {
                SQLLEN rows = -1;
                Check(SQLRowCount(stmt, &rows), SQL_HANDLE_STMT, stmt, "SQLRowCount");
                if (rows >= 0)
                    count(long(rows));
            }
        }
        rc = SQLMoreResults(stmt);
        if (rc == SQL_NO_DATA)
            break;
        Check(rc, SQL_HANDLE_STMT, stmt, "SQLMoreResults");
    }
    return results;
}

Recordset MakeRecordset(std::shared_ptr<Recordset::Data> data, bool gotResultSet, const QString &source)
{
    data->source = source;
    if (!gotResultSet)
        data->open = false;
    return Recordset(std::move(data));
}

// ---------------------------------------------------------------------------------------------------------
// Bound parameters

// One bound parameter and the buffer the driver reads it from and writes it to. Its buffer must not move
// between SQLBindParameter and the end of the execution.
struct Binding
{
    FieldType type = FieldType::Text;
    SQLSMALLINT ioType = SQL_PARAM_INPUT;
    SQLSMALLINT cType = SQL_C_WCHAR;
    SQLSMALLINT sqlType = SQL_WVARCHAR;
    SQLULEN columnSize = 0;
    SQLSMALLINT digits = 0;
    std::vector<char> buffer;
    SQLLEN indicator = SQL_NULL_DATA;
};

SQLSMALLINT IoType(ParameterDirection direction)
{
    switch (direction) {
    case ParameterDirection::Input:
        return SQL_PARAM_INPUT;
    case ParameterDirection::InputOutput:
        return SQL_PARAM_INPUT_OUTPUT;
    case ParameterDirection::Output:
    case ParameterDirection::ReturnValue:
        break;
    }
    return SQL_PARAM_OUTPUT;
}

template <typename T>
void Store(Binding &binding, const T &value, bool hasValue)
{
    binding.buffer.resize(sizeof(T));
    std::memcpy(binding.buffer.data(), &value, sizeof(T));
    binding.indicator = hasValue ? SQLLEN(sizeof(T)) : SQL_NULL_DATA;
}

void StoreText(Binding &binding, const QString &text, bool hasValue, qsizetype capacity)
{
    const qsizetype chars = std::max(capacity, text.size());
    binding.buffer.assign(size_t(chars + 1) * sizeof(SQLWCHAR), 0);
    std::memcpy(binding.buffer.data(), text.utf16(), size_t(text.size()) * sizeof(SQLWCHAR));
    binding.indicator = hasValue ? SQLLEN(text.size() * qsizetype(sizeof(SQLWCHAR))) : SQL_NULL_DATA;
}

DbError ConversionError(const QString &name, const QVariant &value, const char *what)
{
    return DbError(-1, Source(),
                   QStringLiteral("The value \"%1\" of %2 is not %3.")
                       .arg(value.toString(), name, QLatin1String(what)));
}

// Prepares the binding of one value of the given type. name only labels conversion errors.
Binding MakeBinding(const QString &name, FieldType type, ParameterDirection direction, int size,
                    const QVariant &value)
{
    Binding binding;
    binding.type = type;
    binding.ioType = IoType(direction);
    const bool output = binding.ioType != SQL_PARAM_INPUT;
    const bool hasValue = binding.ioType != SQL_PARAM_OUTPUT && !value.isNull();
    bool ok = true;

    switch (type) {
    case FieldType::Integer: {
        const qlonglong number = hasValue ? value.toLongLong(&ok) : 0;
        if (!ok)
            throw ConversionError(name, value, "a whole number");
        if (number >= std::numeric_limits<SQLINTEGER>::min() && number <= std::numeric_limits<SQLINTEGER>::max()) {
            binding.cType = SQL_C_SLONG;
            binding.sqlType = SQL_INTEGER;
            Store(binding, SQLINTEGER(number), hasValue);
        } else {
            binding.cType = SQL_C_SBIGINT;
            binding.sqlType = SQL_BIGINT;
            Store(binding, SQLBIGINT(number), hasValue);
        }
        break;
    }
    case FieldType::Double: {
        const double number = hasValue ? value.toDouble(&ok) : 0.0;
        if (!ok)
            throw ConversionError(name, value, "a number");
        binding.cType = SQL_C_DOUBLE;
        binding.sqlType = SQL_DOUBLE;
        binding.columnSize = 15;
        Store(binding, SQLDOUBLE(number), hasValue);
        break;
    }
    case FieldType::Currency: {
        // As decimal text rounded to the 4 places of money: a double handed to the driver for a decimal
        // would be truncated to its scale (10.13 is stored as 10.1299...).
        const double number = hasValue ? value.toDouble(&ok) : 0.0;
        if (!ok)
            throw ConversionError(name, value, "a number");
        binding.cType = SQL_C_WCHAR;
        binding.sqlType = SQL_DECIMAL;
        binding.columnSize = 19;
        binding.digits = 4;
        StoreText(binding, hasValue ? QString::number(number, 'f', 4) : QString(), hasValue, 40);
        break;
    }
    case FieldType::Boolean: {
        binding.cType = SQL_C_BIT;
        binding.sqlType = SQL_BIT;
        binding.columnSize = 1;
        Store(binding, static_cast<unsigned char>(hasValue && value.toBool() ? 1 : 0), hasValue);
        break;
    }
    case FieldType::DateTime: {
        const QDateTime when = hasValue ? value.toDateTime() : QDateTime();
        if (hasValue && !when.isValid())
            throw ConversionError(name, value, "a date");
        SQL_TIMESTAMP_STRUCT ts = {};
        if (hasValue) {
            ts.year = SQLSMALLINT(when.date().year());
            ts.month = SQLUSMALLINT(when.date().month());
            ts.day = SQLUSMALLINT(when.date().day());
            ts.hour = SQLUSMALLINT(when.time().hour());
            ts.minute = SQLUSMALLINT(when.time().minute());
            ts.second = SQLUSMALLINT(when.time().second());
            ts.fraction = SQLUINTEGER(when.time().msec()) * 1000000u;
        }
        binding.cType = SQL_C_TYPE_TIMESTAMP;
        binding.sqlType = SQL_TYPE_TIMESTAMP;
        binding.columnSize = 23;
        binding.digits = 3;
        Store(binding, ts, hasValue);
        break;
    }
    case FieldType::Binary: {
        const QByteArray bytes = hasValue ? value.toByteArray() : QByteArray();
        const qsizetype capacity =
            std::max<qsizetype>({bytes.size(), output ? (size > 0 ? size : qsizetype(MaxShortBinary)) : 0, 1});
        binding.cType = SQL_C_BINARY;
        binding.columnSize = SQLULEN(std::max<qsizetype>({bytes.size(), size, 1}));
        binding.sqlType = binding.columnSize > MaxShortBinary ? SQL_LONGVARBINARY : SQL_VARBINARY;
        binding.buffer.assign(size_t(capacity), 0);
        std::memcpy(binding.buffer.data(), bytes.constData(), size_t(bytes.size()));
        binding.indicator = hasValue ? SQLLEN(bytes.size()) : SQL_NULL_DATA;
        break;
    }
    case FieldType::Text:
    case FieldType::Unknown: {
        const QString text = hasValue ? value.toString() : QString();
        const int declared = size > 0 ? size : (output ? DefaultOutputTextSize : 0);
        binding.cType = SQL_C_WCHAR;
        binding.columnSize = SQLULEN(std::max<qsizetype>({text.size(), qsizetype(declared), 1}));
        binding.sqlType = binding.columnSize > MaxShortText ? SQL_WLONGVARCHAR : SQL_WVARCHAR;
        StoreText(binding, text, hasValue, output ? qsizetype(binding.columnSize) : 0);
        break;
    }
    }
    return binding;
}

void Bind(SQLHSTMT stmt, SQLUSMALLINT number, Binding &binding)
{
    Check(SQLBindParameter(stmt, number, binding.ioType, binding.cType, binding.sqlType, binding.columnSize,
                           binding.digits, binding.buffer.data(), SQLLEN(binding.buffer.size()),
                           &binding.indicator),
          SQL_HANDLE_STMT, stmt, "SQLBindParameter");
}

// The value the driver left in an output parameter's buffer.
QVariant OutputValue(const Binding &binding)
{
    if (binding.indicator == SQL_NULL_DATA)
        return QVariant();
    const char *buffer = binding.buffer.data();
    switch (binding.cType) {
    case SQL_C_SLONG: {
        SQLINTEGER value = 0;
        std::memcpy(&value, buffer, sizeof value);
        return int(value);
    }
    case SQL_C_SBIGINT: {
        SQLBIGINT value = 0;
        std::memcpy(&value, buffer, sizeof value);
        return qlonglong(value);
    }
    case SQL_C_DOUBLE: {
        SQLDOUBLE value = 0;
        std::memcpy(&value, buffer, sizeof value);
        return double(value);
    }
    case SQL_C_BIT:
        return buffer[0] != 0;
    case SQL_C_TYPE_TIMESTAMP: {
        SQL_TIMESTAMP_STRUCT value = {};
        std::memcpy(&value, buffer, sizeof value);
        return ToDateTime(value);
    }
    case SQL_C_BINARY: {
        const SQLLEN length = binding.indicator == SQL_NO_TOTAL
                                  ? SQLLEN(binding.buffer.size())
                                  : std::min(binding.indicator, SQLLEN(binding.buffer.size()));
        return QByteArray(buffer, qsizetype(length));
    }
    default:
        break;
    }
    // Text, and decimal text for Currency.
    const qsizetype capacity = qsizetype(binding.buffer.size() / sizeof(SQLWCHAR)) - 1;
    const SQLWCHAR *chars = reinterpret_cast<const SQLWCHAR *>(buffer);
    qsizetype length = 0;
    if (binding.indicator == SQL_NO_TOTAL) {
        while (length < capacity && chars[length] != 0)
            ++length;
    } else {
        length = std::min<qsizetype>(binding.indicator / qsizetype(sizeof(SQLWCHAR)), capacity);
    }
    const QString text = FromWide(chars, length);
    if (binding.type == FieldType::Currency)
        return text.trimmed().toDouble();
    return text;
}

// A bracketed identifier, as both SQL Server and the stand-in read it.
QString QuoteName(const QString &name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char(']'), QLatin1String("]]"));
    return QLatin1Char('[') + quoted + QLatin1Char(']');
}

int IndexOf(const QStringList &names, const QString &name)
{
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// ---------------------------------------------------------------------------------------------------------

class OdbcBackend final : public Backend
{
public:
    OdbcBackend(const QString &connectionString, int connectionTimeoutSeconds);
    ~OdbcBackend() override;

    void Close() override;
    bool IsOpen() const override { return m_open; }

    long Execute(const QString &sql, Recordset *rows) override;

    void BeginTrans() override;
    void CommitTrans() override;
    void RollbackTrans() override;
    bool InTransaction() const override { return m_inTransaction; }

    QString DefaultDatabase() const override;
    void SetDefaultDatabase(const QString &database) override;
    void SetCommandTimeout(int seconds) override;

    Recordset CallProcedure(const QString &name, QList<Parameter> &parameters, QVariant &returnValue) override;
    void WriteRow(Recordset::Data &data) override;

private:
    SQLHDBC Dbc() const { return m_dbc.get(); }
    void RequireOpen() const;
    Handle NewStatement();
    Results ExecuteBound(const QString &sql, std::vector<Binding> &bindings, Recordset::Data *data);
    void EndTransaction(SQLSMALLINT completion);
    void SetAutocommit(bool on);

    Handle m_env;
    Handle m_dbc;
    bool m_open = false;
    bool m_inTransaction = false;
    int m_commandTimeout = 30;
    QString m_defaultDatabase;
};

OdbcBackend::OdbcBackend(const QString &connectionString, int connectionTimeoutSeconds)
{
    SQLHANDLE env = SQL_NULL_HANDLE;
    if (!Succeeded(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env)))
        throw DbError(-1, Source(), QStringLiteral("The ODBC driver manager could not be started."));
    m_env = Handle(SQL_HANDLE_ENV, env);
    Check(SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQLULEN(SQL_OV_ODBC3)), 0),
          SQL_HANDLE_ENV, env, "SQLSetEnvAttr");

    SQLHANDLE dbc = SQL_NULL_HANDLE;
    Check(SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc), SQL_HANDLE_ENV, env, "SQLAllocHandle");
    m_dbc = Handle(SQL_HANDLE_DBC, dbc);

    Check(SQLSetConnectAttrW(dbc, SQL_ATTR_LOGIN_TIMEOUT,
                             reinterpret_cast<SQLPOINTER>(SQLULEN(std::max(connectionTimeoutSeconds, 0))), 0),
          SQL_HANDLE_DBC, dbc, "SQLSetConnectAttrW");

    // The connection string may hold a password: it goes to the driver only, and the completed string the
    // driver could hand back is not asked for.
    const SQLRETURN rc = SQLDriverConnectW(dbc, nullptr, Wide(connectionString), SQLSMALLINT(connectionString.size()),
                                           nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
    Check(rc, SQL_HANDLE_DBC, dbc, "SQLDriverConnectW");
    m_open = true;
}

OdbcBackend::~OdbcBackend()
{
    Close();
}

void OdbcBackend::Close()
{
    if (!m_open)
        return;
    // A transaction still open when the connection closes is undone, never left to the driver's choice.
    if (m_inTransaction) {
        SQLEndTran(SQL_HANDLE_DBC, Dbc(), SQL_ROLLBACK);
        m_inTransaction = false;
    }
    SQLDisconnect(Dbc());
    m_open = false;
}

void OdbcBackend::RequireOpen() const
{
    if (!m_open)
        throw DbError(-1, Source(), QStringLiteral("The connection is closed."));
}

Handle OdbcBackend::NewStatement()
{
    RequireOpen();
    SQLHANDLE stmt = SQL_NULL_HANDLE;
    Check(SQLAllocHandle(SQL_HANDLE_STMT, Dbc(), &stmt), SQL_HANDLE_DBC, Dbc(), "SQLAllocHandle");
    Handle handle(SQL_HANDLE_STMT, stmt);
    Check(SQLSetStmtAttrW(stmt, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(SQLULEN(m_commandTimeout)), 0),
          SQL_HANDLE_STMT, stmt, "SQLSetStmtAttrW");
    return handle;
}

long OdbcBackend::Execute(const QString &sql, Recordset *rows)
{
    Handle stmt = NewStatement();
    // The text reaches the server as written: the driver does not rewrite ODBC escape sequences in it.
    // A driver that cannot switch this off scans as usual, which changes nothing in T-SQL.
    SQLSetStmtAttrW(stmt.get(), SQL_ATTR_NOSCAN, reinterpret_cast<SQLPOINTER>(SQLULEN(SQL_NOSCAN_ON)), 0);

    const SQLRETURN rc = SQLExecDirectW(stmt.get(), Wide(sql), SQLINTEGER(sql.size()));
    Check(rc, SQL_HANDLE_STMT, stmt.get(), "SQLExecDirectW");

    auto data = std::make_shared<Recordset::Data>();
    const Results results = ConsumeResults(stmt.get(), rc, rows ? data.get() : nullptr);
    if (rows)
        *rows = MakeRecordset(std::move(data), results.gotResultSet, sql);
    return results.affected;
}

Results OdbcBackend::ExecuteBound(const QString &sql, std::vector<Binding> &bindings, Recordset::Data *data)
{
    Handle stmt = NewStatement();
    for (size_t i = 0; i < bindings.size(); ++i)
        Bind(stmt.get(), SQLUSMALLINT(i + 1), bindings[i]);
    const SQLRETURN rc = SQLExecDirectW(stmt.get(), Wide(sql), SQLINTEGER(sql.size()));
    Check(rc, SQL_HANDLE_STMT, stmt.get(), "SQLExecDirectW");
    return ConsumeResults(stmt.get(), rc, data);
}

void OdbcBackend::SetAutocommit(bool on)
{
    const SQLULEN value = on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF;
    Check(SQLSetConnectAttrW(Dbc(), SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(value), 0), SQL_HANDLE_DBC,
          Dbc(), "SQLSetConnectAttrW");
}

void OdbcBackend::BeginTrans()
{
    RequireOpen();
    if (m_inTransaction)
        throw DbError(-1, Source(), QStringLiteral("A transaction is already open on this connection."));
    SetAutocommit(false);
    m_inTransaction = true;
}

void OdbcBackend::EndTransaction(SQLSMALLINT completion)
{
    RequireOpen();
    if (!m_inTransaction)
        throw DbError(-1, Source(), QStringLiteral("No transaction is open on this connection."));
    const SQLRETURN rc = SQLEndTran(SQL_HANDLE_DBC, Dbc(), completion);
    if (!Succeeded(rc)) {
        const DbError error = ErrorFrom(SQL_HANDLE_DBC, Dbc(), "SQLEndTran");
        // A failed commit leaves the transaction open for the caller to roll back; a failed rollback
        // leaves nothing a caller could still do with it.
        if (completion == SQL_COMMIT)
            throw error;
        m_inTransaction = false;
        SQLSetConnectAttrW(Dbc(), SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQLULEN(SQL_AUTOCOMMIT_ON)), 0);
        throw error;
    }
    m_inTransaction = false;
    SetAutocommit(true);
}

void OdbcBackend::CommitTrans()
{
    EndTransaction(SQL_COMMIT);
}

void OdbcBackend::RollbackTrans()
{
    EndTransaction(SQL_ROLLBACK);
}

QString OdbcBackend::DefaultDatabase() const
{
    if (!m_open)
        return m_defaultDatabase;
    // The server's own idea: a "USE" inside an executed text changes it too.
    std::vector<SQLWCHAR> buffer(256);
    SQLINTEGER length = 0;
    SQLRETURN rc = SQLGetConnectAttrW(Dbc(), SQL_ATTR_CURRENT_CATALOG, buffer.data(),
                                      SQLINTEGER(buffer.size() * sizeof(SQLWCHAR)), &length);
    if (rc == SQL_SUCCESS_WITH_INFO && length >= SQLINTEGER((buffer.size() - 1) * sizeof(SQLWCHAR))) {
        buffer.resize(size_t(length) / sizeof(SQLWCHAR) + 1);
        rc = SQLGetConnectAttrW(Dbc(), SQL_ATTR_CURRENT_CATALOG, buffer.data(),
                                SQLINTEGER(buffer.size() * sizeof(SQLWCHAR)), &length);
    }
    if (!Succeeded(rc) || length == SQL_NULL_DATA)
        return m_defaultDatabase;
    const qsizetype chars = std::min<qsizetype>(length / qsizetype(sizeof(SQLWCHAR)), qsizetype(buffer.size()) - 1);
    const QString catalog = FromWide(buffer.data(), chars);
    return catalog.isEmpty() ? m_defaultDatabase : catalog;
}

void OdbcBackend::SetDefaultDatabase(const QString &database)
{
    RequireOpen();
    Check(SQLSetConnectAttrW(Dbc(), SQL_ATTR_CURRENT_CATALOG, Wide(database), SQL_NTS), SQL_HANDLE_DBC, Dbc(),
          "SQLSetConnectAttrW");
    m_defaultDatabase = database;
}

void OdbcBackend::SetCommandTimeout(int seconds)
{
    m_commandTimeout = std::max(seconds, 0);
}

Recordset OdbcBackend::CallProcedure(const QString &name, QList<Parameter> &parameters, QVariant &returnValue)
{
    // Marker 1 is the return value; the others follow in the order of the list, which is the procedure's.
    std::vector<Binding> bindings;
    std::vector<qsizetype> positions; // index in parameters of each binding after the first, -1 for none
    bindings.reserve(size_t(parameters.size()) + 1);
    bindings.push_back(MakeBinding(QStringLiteral("RETURN_VALUE"), FieldType::Integer, ParameterDirection::ReturnValue,
                                   0, QVariant()));
    qsizetype returnParameter = -1;
    for (qsizetype i = 0; i < parameters.size(); ++i) {
        const Parameter &parameter = parameters.at(i);
        if (parameter.Direction == ParameterDirection::ReturnValue) {
            if (returnParameter < 0)
                returnParameter = i;
            continue;
        }
        bindings.push_back(MakeBinding(parameter.Name, parameter.Type, parameter.Direction, parameter.Size,
                                       parameter.Value));
        positions.push_back(i);
    }

    QString sql = QStringLiteral("{? = call ") + name;
    if (!positions.empty()) {
        QStringList markers;
        for (size_t i = 0; i < positions.size(); ++i)
            markers.append(QStringLiteral("?"));
        sql += QLatin1Char('(') + markers.join(QLatin1String(", ")) + QLatin1Char(')');
    }
    sql += QLatin1Char('}');

    auto data = std::make_shared<Recordset::Data>();
    const Results results = ExecuteBound(sql, bindings, data.get());

    returnValue = OutputValue(bindings.front());
    if (returnParameter >= 0)
        parameters[returnParameter].Value = returnValue;
    for (size_t i = 0; i < positions.size(); ++i) {
        const Binding &binding = bindings[i + 1];
        if (binding.ioType != SQL_PARAM_INPUT)
            parameters[positions[i]].Value = OutputValue(binding);
    }
    return MakeRecordset(std::move(data), results.gotResultSet, name);
}

void OdbcBackend::WriteRow(Recordset::Data &data)
{
    if (data.table.isEmpty())
        throw DbError(-1, Source(), QStringLiteral("The recordset has no table to write to."));
    if (data.editRow < 0 || data.editRow >= data.rows.size())
        throw DbError(-1, Source(), QStringLiteral("The recordset has no row being edited."));
    const QList<QVariant> &row = data.rows.at(data.editRow);
    auto original = [&](int column) {
        return column < data.originalRow.size() ? data.originalRow.at(column) : QVariant();
    };
    auto type = [&](int column) { return column < data.types.size() ? data.types.at(column) : FieldType::Text; };

    // Only the fields that changed are written, so that a column the row did not touch keeps its default
    // (identity columns, defaults) or its value on the server.
    QList<int> changed;
    for (int column = 0; column < data.names.size() && column < row.size(); ++column) {
        const QVariant &value = row.at(column);
        const QVariant before = original(column);
        if (value.isNull() != before.isNull() || (!value.isNull() && value != before))
            changed.append(column);
    }

    std::vector<Binding> bindings;
    bindings.reserve(size_t(data.names.size()) * 2);
    auto bind = [&](int column, const QVariant &value) {
        bindings.push_back(MakeBinding(data.names.at(column), type(column), ParameterDirection::Input, 0, value));
    };

    QString sql;
    if (data.adding) {
        QStringList columns;
        QStringList markers;
        for (int column : changed) {
            columns.append(QuoteName(data.names.at(column)));
            markers.append(QStringLiteral("?"));
            bind(column, row.at(column));
        }
        if (columns.isEmpty())
            sql = QStringLiteral("INSERT INTO ") + data.table + QStringLiteral(" DEFAULT VALUES");
        else
            sql = QStringLiteral("INSERT INTO ") + data.table + QStringLiteral(" (") +
                  columns.join(QLatin1String(", ")) + QStringLiteral(") VALUES (") +
                  markers.join(QLatin1String(", ")) + QLatin1Char(')');
    } else {
        if (changed.isEmpty())
            return;
        QStringList assignments;
        for (int column : changed) {
            assignments.append(QuoteName(data.names.at(column)) + QStringLiteral(" = ?"));
            bind(column, row.at(column));
        }
        QList<int> criteria;
        for (const QString &key : data.keyFields) {
            const int column = IndexOf(data.names, key);
            if (column < 0)
                throw DbError(-1, Source(),
                              QStringLiteral("The key field \"%1\" is not in the recordset.").arg(key));
            criteria.append(column);
        }
        if (criteria.isEmpty()) {
            for (int column = 0; column < data.names.size(); ++column)
                criteria.append(column);
        }
        QStringList conditions;
        for (int column : criteria) {
            const QVariant before = original(column);
            if (before.isNull()) {
                conditions.append(QuoteName(data.names.at(column)) + QStringLiteral(" IS NULL"));
            } else {
                conditions.append(QuoteName(data.names.at(column)) + QStringLiteral(" = ?"));
                bind(column, before);
            }
        }
        sql = QStringLiteral("UPDATE ") + data.table + QStringLiteral(" SET ") +
              assignments.join(QLatin1String(", ")) + QStringLiteral(" WHERE ") +
              conditions.join(QLatin1String(" AND "));
    }

    // The write's own count comes first; a trigger's statements may report theirs after it.
    const Results results = ExecuteBound(sql, bindings, nullptr);
    if (!data.adding && results.firstAffected == 0)
        throw DbError(RowNotFoundNumber, Source(),
                      QStringLiteral("Row cannot be located for updating. Some values may have been changed since "
                                     "it was last read."));
}

} // namespace

std::unique_ptr<Backend> CreateOdbcBackend(const QString &connectionString, int connectionTimeoutSeconds)
{
    return std::make_unique<OdbcBackend>(connectionString, connectionTimeoutSeconds);
}

} // namespace db
