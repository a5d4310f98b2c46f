#pragma once

#include <QString>
#include <QVariant>

namespace reports {

// The value type of a parameter field, numbered as the bought engine numbered them: the system tests for
// 10 (date) and 16 (date and time) to convert its values.
enum class FieldValueType : int {
    Number = 7,
    Currency = 8,
    Boolean = 9,
    Date = 10,
    Time = 11,
    String = 12,
    DateTime = 16,
};

// One parameter field of a report, as its template declares it. A field starts without a value; a field left
// without one enters the report's query as NULL and prints as the empty text.
class ParameterField
{
public:
    ParameterField(QString name, FieldValueType type);

    // The name as the template spells it (for example "ReceiptNum" or "@ReportDate").
    QString Name() const { return m_name; }
    FieldValueType ValueType() const { return m_type; }

    // Gives the field a value, converted to the field's type:
    //   Number, Currency  a number, or a text that reads as one ("1,234.50" allowed)
    //   Boolean           a Boolean, a number (0 is False), or the text True/False/1/0
    //   Date, DateTime,   a date, a date and time, or a text in the workstation's form (M/d/yyyy with an optional
    //   Time              time h:mm[:ss] with AM/PM or on the 24-hour clock) or yyyy-MM-dd
    //   String            any value, as its text
    // A null value clears the field. A value the field cannot take throws ReportError and leaves the field as
    // it was.
    void SetCurrentValue(const QVariant &value);
    QVariant CurrentValue() const { return m_value; }
    bool HasCurrentValue() const { return !m_value.isNull(); }
    void ClearCurrentValue() { m_value = QVariant(); }

private:
    QString m_name;
    FieldValueType m_type;
    QVariant m_value;
};

// Reads a value type from a template: a name (number, currency, boolean, date, time, string, datetime) or the
// engine's number. Returns false for anything else.
bool ParseFieldValueType(const QString &text, FieldValueType &type);

} // namespace reports
