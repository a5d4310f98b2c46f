#pragma once

#include <QString>
#include <QVariant>

// The engine's conversions between values and texts: what a field prints, and how a typed value enters a query.
namespace reports {

enum class FieldValueType : int;

// The text a value prints without a pattern, the platform's standard conversion: empty for null; numbers in
// plain form (up to 15 significant digits); dates M/d/yyyy, with h:mm:ss AM/PM when the time is not midnight;
// Booleans True/False; texts as they are.
QString DisplayText(const QVariant &value);

// The value formatted with one of the system's format patterns (text::Format: "#,##0.00", "MM/dd/yyyy", ...).
// Numbers and dates take the pattern; a text is formatted as text::Format formats texts; Booleans and null
// print as DisplayText. An empty pattern gives DisplayText.
QString FormatValue(const QVariant &value, const QString &pattern);

// True when the value is a date or a date and time.
bool IsDateValue(const QVariant &value);

// The SQL literal of a parameter's value, typed as the field is: NULL for no value; numbers as plain numbers;
// Booleans 1/0; texts, dates ('MM/dd/yyyy', 'MM/dd/yyyy HH:mm:ss') and times ('HH:mm:ss') through db::SqlQuote.
QString SqlLiteral(const QVariant &value, FieldValueType type);

// Orders two values as a group or a comparison does: numbers by value, dates by time, Booleans as numbers,
// texts case-blind with trailing blanks ignored; null first. Mixed kinds compare by their display texts.
int CompareValues(const QVariant &a, const QVariant &b);

} // namespace reports
