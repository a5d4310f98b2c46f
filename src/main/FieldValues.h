#pragma once

#include <QString>
#include <QVariant>

namespace db {
class Recordset;
}

// A field's value put into a typed variable, converted as the old runtime converts it. What it cannot convert
// throws db::DbError with the runtime's error, which ends a load like a database error of its query:
//   a null                    94 "Invalid use of Null"
//   a value that is no number 13 "Type mismatch"   (numbers, Booleans and numeric texts are numbers)
//   a number beyond the type   6 "Overflow"

// A number as it is, a numeric text by its value ("1,500.00" is 1500).
double FieldNumber(const QVariant &value);

// A number is True when not 0; a text is "True" or "False" in any case, blanks around it ignored, or numeric.
bool FieldBoolean(const QVariant &value);

// A 16-bit whole number, halves rounded to even.
qint16 FieldInteger(const QVariant &value);

// The column's text; a null cannot be stored in a text variable.
QString FieldText(const db::Recordset &rs, const QString &column);
