/*
 * Turns a parameter value held in a QVariant into the C buffer, indicator and SQL type that
 * SQLBindParameter takes, and turns the buffer back into a QVariant after execution. Make chooses
 * the C and SQL types from the FieldType and fills the buffer and indicator. Bind hands their
 * addresses to a statement, so the binding must stay where it is until the results have been read.
 * OutputValue then decodes the buffer by its cType.
 */
#include "platform/db/odbc/OdbcBinding.h"

#include <QByteArray>
#include <QDateTime>

#include <algorithm>
#include <cstring>
#include <limits>

namespace db::odbc {

namespace {

// Beyond these sizes SQL Server wants the long types (nvarchar(max), varbinary(max)) for a parameter.
constexpr qsizetype MaxShortText = 4000;
constexpr qsizetype MaxShortBinary = 8000;

// Output and ReturnValue both bind as SQL_PARAM_OUTPUT.
SQLSMALLINT IoType(ParameterDirection direction)
{
    switch (direction) {
    case ParameterDirection::Input: return SQL_PARAM_INPUT;
    case ParameterDirection::InputOutput: return SQL_PARAM_INPUT_OUTPUT;
    case ParameterDirection::Output:
    case ParameterDirection::ReturnValue: break;
    }
    return SQL_PARAM_OUTPUT;
}

template <typename T>
void Store(OdbcBinding &binding, const T &value, bool hasValue)
{
    // A null or output-only value still gets a buffer of the full size, so the driver has room to
    // write an output into it.
    binding.buffer.resize(sizeof(T));
    std::memcpy(binding.buffer.data(), &value, sizeof(T));
    binding.indicator = hasValue ? SQLLEN(sizeof(T)) : SQL_NULL_DATA;
}

// capacity: the characters an output value may need.
void StoreText(OdbcBinding &binding, const QString &text, bool hasValue, qsizetype capacity)
{
    // The capacity lets an output return more characters than the input held, and one zeroed extra
    // character leaves room for a terminator. "ab" with capacity 40 gives 41 characters (82 bytes)
    // and indicator 4.
    const qsizetype chars = std::max(capacity, text.size());
    binding.buffer.assign(size_t(chars + 1) * sizeof(SQLWCHAR), 0);
    std::memcpy(binding.buffer.data(), text.utf16(), size_t(text.size()) * sizeof(SQLWCHAR));
    binding.indicator = hasValue ? SQLLEN(text.size() * qsizetype(sizeof(SQLWCHAR))) : SQL_NULL_DATA;
}

DbError ConversionError(const QString &name, const QVariant &value, const char *what)
{
    // The value is quoted into the message as toString gives it, together with the parameter's
    // name.
    return DbError(
        DbError::ErrorsInCommand, OwnSource(),
        QStringLiteral("The value \"%1\" of %2 is not %3.").arg(value.toString(), name, QLatin1String(what)));
}

} // namespace

OdbcBinding OdbcBinding::Make(const QString &name, FieldType type, ParameterDirection direction, int size,
                              const QVariant &value)
{
    OdbcBinding binding;
    binding.type = type;
    binding.ioType = IoType(direction);
    const bool output = binding.IsOutput();
    // An output-only parameter never sends a value, so whatever value it was given is ignored and
    // the indicator starts as SQL_NULL_DATA.
    const bool hasValue = binding.ioType != SQL_PARAM_OUTPUT && !value.isNull();
    bool ok = true;

    switch (type) {
    case FieldType::Integer: {
        // A value that does not convert to a whole number is reported by name rather than being
        // sent as 0.
        const qlonglong number = hasValue ? value.toLongLong(&ok) : 0;
        if (!ok)
            throw ConversionError(name, value, "a whole number");
        // Values in the 32-bit range bind as int and larger ones as bigint: 3000000000 goes as
        // SQL_BIGINT. A null or output value is 0 and binds as int.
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
        const double number = hasValue ? value.toDouble(&ok) : 0.0;
        if (!ok)
            throw ConversionError(name, value, "a number");
        // Currency travels as decimal text with four decimals, so 12.5 is sent as "12.5000" and
        // the driver converts that text to decimal(19,4); a capacity of 40 leaves room for an
        // output value.
        binding.cType = SQL_C_WCHAR;
        binding.sqlType = SQL_DECIMAL;
        binding.columnSize = 19;
        binding.digits = 4;
        StoreText(binding, hasValue ? QString::number(number, 'f', 4) : QString(), hasValue, 40);
        break;
    }
    case FieldType::Boolean:
        binding.cType = SQL_C_BIT;
        binding.sqlType = SQL_BIT;
        binding.columnSize = 1;
        // A null boolean stores 0 with SQL_NULL_DATA as indicator.
        Store(binding, static_cast<unsigned char>(hasValue && value.toBool() ? 1 : 0), hasValue);
        break;
    case FieldType::DateTime: {
        const QDateTime when = hasValue ? value.toDateTime() : QDateTime();
        // Only a value that is present but does not convert is an error; a null date binds as
        // NULL.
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
            // ODBC holds the fraction in nanoseconds, so 250 ms becomes 250000000.
            ts.fraction = SQLUINTEGER(when.time().msec()) * 1000000u;
        }
        // Size 23 with 3 decimals is SQL Server's datetime: compared with a datetime column, it matches the
        // value read from it.
        binding.cType = SQL_C_TYPE_TIMESTAMP;
        binding.sqlType = SQL_TYPE_TIMESTAMP;
        binding.columnSize = 23;
        binding.digits = 3;
        Store(binding, ts, hasValue);
        break;
    }
    case FieldType::Binary: {
        const QByteArray bytes = hasValue ? value.toByteArray() : QByteArray();
        // An output binding reserves its Size in bytes, or 8000 when no size is given; every
        // buffer holds at least one byte. Above 8000 bytes the long binary type is declared.
        const qsizetype outputCapacity = output ? (size > 0 ? qsizetype(size) : MaxShortBinary) : 0;
        const qsizetype capacity = std::max<qsizetype>({bytes.size(), outputCapacity, 1});
        binding.cType = SQL_C_BINARY;
        binding.columnSize = SQLULEN(std::max<qsizetype>({bytes.size(), qsizetype(size), 1}));
        binding.sqlType = qsizetype(binding.columnSize) > MaxShortBinary ? SQL_LONGVARBINARY : SQL_VARBINARY;
        binding.buffer.assign(size_t(capacity), 0);
        std::memcpy(binding.buffer.data(), bytes.constData(), size_t(bytes.size()));
        binding.indicator = hasValue ? SQLLEN(bytes.size()) : SQL_NULL_DATA;
        break;
    }
    case FieldType::Text:
    case FieldType::Unknown: {
        const QString text = hasValue ? value.toString() : QString();
        // The declared size is the parameter's Size, else 4000 for an output, else 0. The column
        // size is the largest of that, the text length and 1, so a 5000-character input is sent as
        // SQL_WLONGVARCHAR.
        const qsizetype declared = size > 0 ? qsizetype(size) : (output ? MaxShortText : 0);
        const qsizetype columnSize = std::max<qsizetype>({text.size(), declared, 1});
        binding.cType = SQL_C_WCHAR;
        binding.columnSize = SQLULEN(columnSize);
        binding.sqlType = columnSize > MaxShortText ? SQL_WLONGVARCHAR : SQL_WVARCHAR;
        // Input-only text gets capacity 0, so its buffer holds just the text and a terminator.
        StoreText(binding, text, hasValue, output ? columnSize : 0);
        break;
    }
    }
    return binding;
}

void OdbcBinding::Bind(SQLHSTMT stmt, SQLUSMALLINT number)
{
    // The buffer length is in bytes. The driver keeps the addresses of the buffer and indicator
    // until the statement is done, so the buffer must not be resized and the binding must not move
    // in the meantime.
    Check(SQLBindParameter(stmt, number, ioType, cType, sqlType, columnSize, digits, buffer.data(),
                           SQLLEN(buffer.size()), &indicator),
          SQL_HANDLE_STMT, stmt, "SQLBindParameter");
}

QVariant OdbcBinding::OutputValue() const
{
    // A NULL returned by the driver, and an output that was never written, both give a null
    // QVariant.
    if (indicator == SQL_NULL_DATA)
        return QVariant();
    const char *data = buffer.data();
    switch (cType) {
    case SQL_C_SLONG: {
        SQLINTEGER value = 0;
        std::memcpy(&value, data, sizeof value);
        return int(value);
    }
    case SQL_C_SBIGINT: {
        SQLBIGINT value = 0;
        std::memcpy(&value, data, sizeof value);
        return qlonglong(value);
    }
    case SQL_C_DOUBLE: {
        SQLDOUBLE value = 0;
        std::memcpy(&value, data, sizeof value);
        return double(value);
    }
    // Any nonzero byte reads as true.
    case SQL_C_BIT: return data[0] != 0;
    case SQL_C_TYPE_TIMESTAMP: {
        SQL_TIMESTAMP_STRUCT value = {};
        std::memcpy(&value, data, sizeof value);
        // The fraction goes back from nanoseconds to milliseconds.
        return QDateTime(QDate(value.year, value.month, value.day),
                         QTime(value.hour, value.minute, value.second, int(value.fraction / 1000000)));
    }
    case SQL_C_BINARY: {
        // SQL_NO_TOTAL takes the whole buffer; otherwise the length is capped at the buffer,
        // because a longer value arrived truncated.
        const SQLLEN length =
            indicator == SQL_NO_TOTAL ? SQLLEN(buffer.size()) : std::min(indicator, SQLLEN(buffer.size()));
        return QByteArray(data, qsizetype(length));
    }
    default: break;
    }
    // Text, and the decimal text of Currency.
    const qsizetype capacity = qsizetype(buffer.size() / sizeof(SQLWCHAR)) - 1;
    const SQLWCHAR *chars = reinterpret_cast<const SQLWCHAR *>(data);
    qsizetype length = 0;
    // Without a total, the text ends at the first zero character.
    if (indicator == SQL_NO_TOTAL) {
        while (length < capacity && chars[length] != 0)
            ++length;
    } else {
        length = std::min<qsizetype>(indicator / qsizetype(sizeof(SQLWCHAR)), capacity);
    }
    const QString text = FromWide(chars, length);
    // The decimal text of a Currency value is parsed back to a double; text that is not a number
    // gives 0.
    if (type == FieldType::Currency)
        return text.trimmed().toDouble();
    return text;
}

} // namespace db::odbc
