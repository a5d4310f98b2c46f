#pragma once

#include "platform/text/Currency.h"

#include <QString>
#include <QtGlobal>

class QVariant;

// Number conversions of the workstation's platform, with its regional settings fixed to US English
// ("." decimal point, "," grouping). Dates are in Dates.h, patterns in Format.h.
namespace text {

// The plain text of a number, the standard conversion of numbers to text: no grouping, decimals only as far
// as needed, no trailing zeros and no trailing ".", a "-" for a negative value, "0." before a fraction below 1
// ("0.5"). A double is written with up to 15 significant digits, rounded to nearest; it switches to the
// exponent form "<digits>E<sign><at least two digits>" exactly when the decimal exponent of the rounded value
// is 15 or more or below -4, the rule of printf's "%.15G":
//   1E15 -> "1E+15", 999999999999999 -> "999999999999999", 123456789012345678 -> "1.23456789012346E+17",
//   0.0001 -> "0.0001", 0.00001 -> "1E-05", 0.00012345 -> "0.00012345", -0 -> "0".
// Non-finite doubles give the old runtime's "1.#INF", "-1.#INF" and "-1.#IND" (they never come from a value
// the system computes). A Currency never uses the exponent form and shows up to four decimals.
QString CStr(double value);
QString CStr(Currency value);

// The sign-reserving conversion: the same digits, with a leading blank in place of the sign for a value that
// is not negative, and without the "0" before the point of a fraction below 1:
//   5 -> " 5", -5 -> "-5", 0 -> " 0", 0.5 -> " .5", -0.5 -> "-.5", 1E15 -> " 1E+15".
QString Str(double value);
QString Str(Currency value);

// The leading number of a text: blanks, tabs and line feeds anywhere in the text are skipped; then an
// optional "+" or "-", digits with at most one ".", and an optional exponent ("E" or "e", an optional sign,
// at least one digit) are read up to the first character that cannot continue the number. No number gives 0.
//   "  12.5abc" -> 12.5, "1,500.00" -> 1, "1 2 3" -> 123, "-.5" -> -0.5, "1e3" -> 1000, "1e" -> 1, "abc" -> 0.
// Grouping, "$", parentheses and the "&H"/"&O" prefixes are not read. A number beyond the double range
// throws std::overflow_error, as the old runtime raised an overflow.
double Val(const QString &text);

// True when the value holds a number of itself (a whole or a floating-point number), not a text that looks
// like one, nor a Boolean.
bool IsNumberVariant(const QVariant &value);

// The numeric test. A text is numeric when, after blanks and tabs at both ends, it is:
//   an optional prefix, at most one of "+", "-" or "(" together with at most one "$", in either order;
//   digits, where "," may follow any digit before the decimal point (its position is not checked:
//   "1,500.00", "1,5" and "1," are numeric), with at most one "."; at least one digit in all;
//   an optional exponent: "E" or "e", an optional sign, at least one digit;
//   an optional suffix: ")" closing the "(" (which is then required), or a trailing "+" or "-" when there
//   was no leading sign ("5-" is -5);
// and its value lies within the double range. Blanks inside, a lone sign, ".", "$", the empty text, a "D"
// exponent and hexadecimal forms are not numeric.
bool IsNumeric(const QString &text);

// The value of a numeric text, the conversion CDbl makes: the nearest double to its exact decimal value
// (so "0.1" is the double 0.1, "(1,500)" is -1500, "5-" is -5). A text that is not numeric gives 0 with
// *ok set to false.
double ToNumber(const QString &text, bool *ok = nullptr);

// A double to a 16-bit or 32-bit whole number, rounding halves to even (12.5 -> 12, 13.5 -> 14,
// -2.5 -> -2). A result outside the type's range, or a NaN or infinity, throws std::overflow_error.
qint16 CInt(double value);
qint32 CLng(double value);

// The text without leading and trailing blanks (the space character only; tabs and line breaks stay).
QString Trim(const QString &text);
// The text without leading blanks (the space character only), as Trim does at the start.
QString LTrim(const QString &text);

// The text without a leading prefix, compared exactly; the text as it is when it does not start with the prefix.
QString DropPrefix(const QString &text, const QString &prefix);

// The value of a numeric text (IsNumeric: blanks around, a sign, grouping, one decimal point, an exponent),
// else 0. The empty text is not numeric. The workstation's conversion of typed and stored texts to numbers.
double ToDouble(const QString &text);
// ToDouble of the text with leading and trailing blanks removed.
double TrimToDouble(const QString &text);

// The largest amount a typed box takes: the widest amount the receipts and reports print ("###,###,##0.00"), and
// small enough that a line's amount times its quantity and the receipt's totals stay within Currency's range.
inline constexpr double MaxTypedAmount = 999999999.99;

// Whether a typed text is a plain amount of money, the one rule of every money box: blanks around it, an optional
// sign, digits (grouped with "," after any digit before the point, as IsNumeric reads them), at most one "." and at
// most two decimals, and in magnitude at most MaxTypedAmount. What the box shows is then what is stored: no third
// decimal that rounding would drop, no exponent, "$", parentheses or trailing sign. A money box's check refuses any
// other text with the message it gives for an amount that is not valid:
//   "1,500.00", "-20", "12.5" and " 400.00 " are amounts; "400.004", "1e5", "$5", "(5)", "5-", "1000000000" and
//   "1,000,000,000,000.00" are not.
bool IsMoneyAmount(const QString &text);

// Whether a typed text is a number (IsNumeric) that no money box takes (not IsMoneyAmount): what the money boxes
// that read any other text as 0 still refuse. "1e5", "400.004" and "1e20" are; "1,500.00", "abc" and the empty
// text are not.
bool IsRefusedAmount(const QString &text);

// Whether a typed text is a number (IsNumeric) no larger in magnitude than MaxTypedAmount, however many decimals
// it has: the test of the boxes that take a rate or a percent rather than money.
bool IsTypedNumber(const QString &text);

} // namespace text
