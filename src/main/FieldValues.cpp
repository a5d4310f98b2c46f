/*
 * Converts field values to typed values, turning each failure into a db::DbError that carries the
 * runtime's error number and the program name.
 */
#include "main/FieldValues.h"

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/settings/ProgramName.h"
#include "platform/text/Conversions.h"

#include <stdexcept>

namespace {

// Read once, at static initialization, and used as the source of every error.
const QString kRuntime = ProgramName();

[[noreturn]] void InvalidUseOfNull()
{
    throw db::DbError(94, kRuntime, QStringLiteral("Invalid use of Null"));
}

// A Boolean value counts as a number: it converts as one.
bool IsNumberValue(const QVariant &value)
{
    return value.metaType().id() == QMetaType::Bool || text::IsNumberVariant(value);
}

} // namespace

double FieldNumber(const QVariant &value)
{
    if (value.isNull())
        InvalidUseOfNull();
    if (IsNumberValue(value))
        return value.toDouble();
    bool ok = false;
    const double number = text::ToNumber(value.toString(), &ok);
    if (!ok)
        throw db::DbError(13, kRuntime, QStringLiteral("Type mismatch"));
    return number;
}

bool FieldBoolean(const QVariant &value)
{
    if (value.isNull())
        InvalidUseOfNull();
    // A text that is neither True nor False falls through to FieldNumber, so "2" is true and "abc"
    // throws Type mismatch.
    if (!IsNumberValue(value)) {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    return FieldNumber(value) != 0;
}

qint16 FieldInteger(const QVariant &value)
{
    const double number = FieldNumber(value);
    // CInt's overflow for a number beyond qint16, such as 40000, becomes the runtime's error 6.
    try {
        return text::CInt(number);
    } catch (const std::overflow_error &) {
        throw db::DbError(6, kRuntime, QStringLiteral("Overflow"));
    }
}

QString FieldText(const db::Recordset &rs, const QString &column)
{
    // Checked first, since Text would give the empty text for a null.
    if (rs.IsNull(column))
        InvalidUseOfNull();
    return rs.Text(column);
}
