/*
 * Converts report values to texts and query literals, and orders them. DisplayText is the fallback
 * for FormatValue and for mixed kinds in CompareValues. IsDateValue and ToDateTime let dates,
 * date-times and times be handled as one kind. SqlLiteral picks its literal from the field's
 * declared type, not from the value. No state is kept between calls.
 */
#include "platform/reports/ValueText.h"

#include "platform/db/SqlQuote.h"
#include "platform/reports/ParameterField.h"
#include "platform/text/Conversions.h"
#include "platform/text/Dates.h"
#include "platform/text/Format.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace reports {

namespace {

// Brings the three date kinds to one QDateTime so they format and compare alike: a date becomes
// its midnight, a time is put on text::ZeroDate(), and anything else goes through QVariant's own
// conversion.
QDateTime ToDateTime(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::QDate: return value.toDate().startOfDay();
    case QMetaType::QTime: return QDateTime(text::ZeroDate(), value.toTime());
    default: return value.toDateTime();
    }
}

} // namespace

bool IsDateValue(const QVariant &value)
{
    // Times count as date values too, so a QTime takes the date branches of DisplayText,
    // FormatValue and CompareValues.
    const int id = value.metaType().id();
    return id == QMetaType::QDate || id == QMetaType::QDateTime || id == QMetaType::QTime;
}

QString DisplayText(const QVariant &value)
{
    if (value.isNull())
        return {};
    // Booleans are tested before numbers, so they print True/False whatever the number test would
    // make of them.
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (text::IsNumberVariant(value))
        return text::CStr(value.toDouble());
    if (IsDateValue(value))
        return text::CStr(ToDateTime(value));
    return value.toString();
}

QString FormatValue(const QVariant &value, const QString &pattern)
{
    if (pattern.isEmpty() || value.isNull() || value.metaType().id() == QMetaType::Bool)
        return DisplayText(value);
    if (text::IsNumberVariant(value))
        return text::Format(value.toDouble(), pattern);
    if (IsDateValue(value))
        return text::Format(ToDateTime(value), pattern);
    return text::Format(value.toString(), pattern);
}

QString SqlLiteral(const QVariant &value, FieldValueType type)
{
    if (value.isNull())
        return QStringLiteral("NULL");
    // The field's declared type, not the value's kind, chooses the branch; String, and any value
    // the switch does not name, falls through to a quoted text.
    switch (type) {
    case FieldValueType::Number:
    case FieldValueType::Currency: return text::CStr(value.toDouble());
    case FieldValueType::Boolean: return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case FieldValueType::Date: return db::SqlQuote(value.toDate().toString(QStringLiteral("MM/dd/yyyy")));
    case FieldValueType::DateTime:
        return db::SqlQuote(value.toDateTime().toString(QStringLiteral("MM/dd/yyyy HH:mm:ss")));
    case FieldValueType::Time: return db::SqlQuote(value.toTime().toString(QStringLiteral("HH:mm:ss")));
    case FieldValueType::String: break;
    }
    return db::SqlQuote(value.toString());
}

int CompareValues(const QVariant &a, const QVariant &b)
{
    // A null and 5 give -1, 5 and a null give 1, and two nulls give 0.
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    // Booleans join numbers, so true against 0.5 compares 1.0 with 0.5 and gives 1.
    const bool numA = text::IsNumberVariant(a) || a.metaType().id() == QMetaType::Bool;
    const bool numB = text::IsNumberVariant(b) || b.metaType().id() == QMetaType::Bool;
    if (numA && numB) {
        const double x = a.toDouble();
        const double y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (IsDateValue(a) && IsDateValue(b)) {
        const QDateTime x = ToDateTime(a);
        const QDateTime y = ToDateTime(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // As the server's collation compares: case-blind, trailing blanks ignored.
    auto trimmed = [](QStringView s) {
        // Only spaces are chopped, so "abc  " equals "ABC", but a trailing tab still counts.
        while (s.endsWith(QLatin1Char(' ')))
            s.chop(1);
        return s;
    };
    if (a.metaType().id() == QMetaType::QString && b.metaType().id() == QMetaType::QString) {
        // Texts as they are, without copies: the common case of group keys.
        const QString &x = *static_cast<const QString *>(a.constData());
        const QString &y = *static_cast<const QString *>(b.constData());
        return trimmed(x).compare(trimmed(y), Qt::CaseInsensitive);
    }
    // Mixed kinds meet here: true against the text "true" compares "True" with "true" case-blind
    // and gives 0.
    const QString x = DisplayText(a);
    const QString y = DisplayText(b);
    return trimmed(x).compare(trimmed(y), Qt::CaseInsensitive);
}

} // namespace reports
