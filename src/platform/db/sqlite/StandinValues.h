#pragma once

#include "platform/db/Recordset.h"

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <optional>

namespace db::standin {

// Values as the stand-in stores them, the way the server's types convert them.
//
// A datetime is stored as text in one canonical, sortable form, "yyyy-MM-dd HH:mm:ss.zzz" (local time), a bit
// as 0 or 1, money as a number rounded to 4 places, decimal(p,s) as a number rounded to s places, the integer
// types as integers. A money or decimal number is the double nearest to its exact decimal value: with up to 15
// significant digits that double names one decimal, so the sums and arithmetic of the stand-in's functions work
// on those decimals exactly (ExactDecimal) and give again the double nearest to the exact result. A value becomes its
// column's or parameter's type through ConvertToType, with the server's rules: "12/13/2026" into a datetime, "True"
// into a bit, "12.50" or "1,234.50" into money, an empty text into 0 (numbers, bit) or 1 January 1900 (datetime).

struct TypeSpec
{
    enum Kind { Text, Int, Bit, Money, Decimal, Float, DateTime, Binary, Other };
    Kind kind = Other;
    int length = -1;  // Text: the declared length; -1 for max or none
    int scale = 0;    // Decimal: places after the point
    QString declared; // as declared, e.g. "varchar(10)"

    bool IsText() const { return kind == Text; }
};

// Reads a declared type: varchar(10), char(1), nvarchar(max), int, smallint, bigint, tinyint, bit, money,
// smallmoney, decimal(18,2), numeric(10,4), float, real, datetime, smalldatetime, date, text, ...
TypeSpec ParseTypeSpec(QStringView declared);
FieldType FieldTypeOf(const TypeSpec &type);

// Dates.
constexpr int CanonicalDateTimeLength = 23;
bool IsCanonicalDateTime(QStringView text);
bool IsCanonicalDateTime(const char *utf8, int length);
QString CanonicalDateTime(const QDateTime &value);
QDateTime FromCanonicalDateTime(QStringView text);
// The parts of a date and time, as the server's datetime keeps them: no time zone.
struct DateParts
{
    int year = 1900, month = 1, day = 1, hour = 0, minute = 0, second = 0, msec = 0;
};
// A date or date and time in one of the forms the server reads: the canonical form, "yyyy-MM-dd[ HH:mm[:ss[.fff]]]",
// "yyyyMMdd", "M/d/yyyy[ h:mm[:ss][ AM|PM]]" (also "hh:mmAM"), "M/d/yy", "Mon d[,] yyyy[ h:mmAM]", a time alone
// (on 1 January 1900). Empty when the text is none of these.
std::optional<DateParts> ParseDateParts(QStringView text);
QString CanonicalDateTime(const DateParts &parts);
// The same as a local date and time, for recordsets.
std::optional<QDateTime> ParseDateTime(QStringView text);
// The same without a time zone (Qt::UTC), for date arithmetic: the server's datetime has no zone.
std::optional<QDateTime> ParseNaiveDateTime(QStringView text);
QDateTime FromCanonicalNaive(QStringView text);
QDateTime BaseDate(); // 1 January 1900, the server's day 0, without a time zone

// How a value is converted.
enum class Conversion {
    Column,    // stored in a column: too long a text is an error ("String or binary data would be truncated")
    Parameter, // passed to a procedure parameter: too long a text is cut to the declared length
    Cast,      // CAST or CONVERT: like a parameter
};

// The value (null, bool, qlonglong, double, QString, QDateTime) converted to the type, as the stand-in stores
// it: null stays null; Text gives QString, Int and Bit qlonglong, Money, Decimal and Float double, DateTime the
// canonical text. On a value the server would refuse, returns an invalid QVariant and sets *error to the
// server's message.
QVariant ConvertToType(const QVariant &value, const TypeSpec &type, Conversion conversion, QString *error);

// A number read from a text as the server reads it for a numeric type (blanks around it, a sign, a decimal
// point, for money also "," grouping and a leading "$"); empty when it is not a number.
std::optional<double> ParseNumber(QStringView text, bool allowMoneySigns);

// A decimal number held exactly: mantissa / 10^scale.
__extension__ typedef __int128 DecimalMantissa;
struct ExactDecimal
{
    DecimalMantissa mantissa = 0;
    int scale = 0; // 0 or more
};
// The decimal a double stands for: the shortest that reads back as the same double (0.1 for the double nearest
// 0.1). Empty for infinities and NaN.
std::optional<ExactDecimal> DecimalOfDouble(double value);
// A number written in decimals, as ParseNumber reads it, held exactly; empty when it is not such a number or has
// more digits than the mantissa holds (an exponent is read too).
std::optional<ExactDecimal> ParseDecimal(QStringView text, bool allowMoneySigns);
// The double nearest to the decimal.
double DecimalToDouble(const ExactDecimal &value);
// The decimal rounded to places, half away from zero, as the server stores a money or decimal(p,s) value.
ExactDecimal RoundDecimal(const ExactDecimal &value, int places);
// Exact sums, differences and products; empty when the result would not fit the mantissa. The quotient is
// exact where the division ends within 18 significant digits, else correct to that many.
std::optional<ExactDecimal> AddDecimals(const ExactDecimal &a, const ExactDecimal &b);
std::optional<ExactDecimal> MultiplyDecimals(const ExactDecimal &a, const ExactDecimal &b);
std::optional<ExactDecimal> DivideDecimals(const ExactDecimal &a, const ExactDecimal &b); // b not zero

// The value of a stored datetime or other stored value for a recordset field of the given type.
QVariant RecordsetValue(const QVariant &stored, FieldType type);

} // namespace db::standin
