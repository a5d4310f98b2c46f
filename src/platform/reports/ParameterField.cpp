/*
 * Converts each value set on a report parameter to the parameter's declared type. A value that
 * cannot be read as that type raises a ReportError naming the field. Number and currency store a
 * double, boolean a bool, date types Qt date or time values, and string text. A null value clears
 * the field whatever its type. ParseFieldValueType reads a type from its name or from a numeric
 * code.
 */
#include "platform/reports/ParameterField.h"

#include "platform/reports/ReportError.h"
#include "platform/reports/ValueText.h"
#include "platform/text/Conversions.h"
#include "platform/text/Dates.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace reports {

namespace {

[[noreturn]] void Refuse(const QString &field, const QVariant &value, const QString &what)
{
    throw ReportError(QStringLiteral("The value \"%1\" is not %2: parameter field %3 cannot take it.")
                          .arg(DisplayText(value), what, field));
}

// A QDate is taken at the start of its day, and text is read by text::CDate. Every other type,
// numbers included, is refused as "a date".
QDateTime ReadDateTime(const QString &field, const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::QDate: return value.toDate().startOfDay();
    case QMetaType::QDateTime: return value.toDateTime();
    case QMetaType::QString: {
        const QDateTime read = text::CDate(value.toString());
        if (read.isValid())
            return read;
        break;
    }
    default: break;
    }
    Refuse(field, value, QStringLiteral("a date"));
}

} // namespace

ParameterField::ParameterField(QString name, FieldValueType type)
    : m_name(std::move(name))
    , m_type(type)
{}

void ParameterField::SetCurrentValue(const QVariant &value)
{
    if (value.isNull()) {
        m_value = QVariant();
        return;
    }
    const int id = value.metaType().id();
    switch (m_type) {
    case FieldValueType::Number:
    case FieldValueType::Currency: {
        // Numeric variants convert directly, True becomes -1, and text goes through
        // text::ToNumber. Any other type, such as a QDate, leaves ok false and is refused.
        if (text::IsNumberVariant(value)) {
            m_value = value.toDouble();
            return;
        }
        if (id == QMetaType::Bool) {
            m_value = value.toBool() ? -1.0 : 0.0; // the platform's True is -1
            return;
        }
        bool ok = false;
        const double number = id == QMetaType::QString ? text::ToNumber(value.toString(), &ok) : 0.0;
        if (!ok)
            Refuse(m_name, value, QStringLiteral("a number"));
        m_value = number;
        return;
    }
    case FieldValueType::Boolean: {
        // Any non-zero number is true: 2 gives true and 0 gives false.
        if (id == QMetaType::Bool || text::IsNumberVariant(value)) {
            m_value = value.toDouble() != 0.0;
            return;
        }
        const QString t = value.toString().trimmed();
        // Text is trimmed and compared case-blind, so " true " gives true. Numeric text is read as
        // a number, so "0" gives false.
        if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            m_value = true;
        else if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            m_value = false;
        else if (text::IsNumeric(t))
            m_value = text::ToNumber(t) != 0.0;
        else
            Refuse(m_name, value, QStringLiteral("True or False"));
        return;
    }
    case FieldValueType::Date: m_value = ReadDateTime(m_name, value).date(); return;
    case FieldValueType::DateTime: m_value = ReadDateTime(m_name, value); return;
    case FieldValueType::Time:
        // A QTime is kept as it is. Anything else goes through ReadDateTime, so a QDate gives
        // midnight.
        m_value = id == QMetaType::QTime ? value.toTime() : ReadDateTime(m_name, value).time();
        return;
    // Text is kept untrimmed; other types are stored as their display text.
    case FieldValueType::String: m_value = id == QMetaType::QString ? value.toString() : DisplayText(value); return;
    }
}

bool ParseFieldValueType(const QString &text, FieldValueType &type)
{
    static const struct
    {
        const char *name;
        FieldValueType type;
    } names[] = {
        {"number", FieldValueType::Number},     {"currency", FieldValueType::Currency},
        {"boolean", FieldValueType::Boolean},   {"date", FieldValueType::Date},
        {"time", FieldValueType::Time},         {"string", FieldValueType::String},
        {"datetime", FieldValueType::DateTime},
    };
    const QString t = text.trimmed();
    bool numeric = false;
    // A numeric text is matched against each type's integer value as well as its name. When
    // nothing matches, type is left as it was and false is returned.
    const int code = t.toInt(&numeric);
    for (const auto &n : names) {
        if ((numeric && code == int(n.type)) || t.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0) {
            type = n.type;
            return true;
        }
    }
    return false;
}

} // namespace reports
