#pragma once

#include "platform/text/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// The old runtime's Format, with the regional settings fixed to US English.
namespace text {

// A number by a number pattern. The pattern has up to three sections separated by ";": the first for
// positive values (and for all values when it is alone), the second for negative values (written without
// their "-"; an empty second section means the first with a "-"), the third for zero (an empty one means the
// first). In a section:
// - "0" is a digit that is always shown, "#" a digit shown only where the number has one. The integer
//   placeholders are filled from the right; a number with more digits than placeholders shows all of them at
//   the leftmost one. Every placeholder to the right of the leftmost "0" shows its digit, so "0##" writes 5
//   as "005"; without a "0" a zero integer part shows no digit: Format(0, "###") is "" and
//   Format(0, "#,###.00") is ".00".
// - The first "." is the decimal point and is always written (Format(5, "#.##") is "5."). The fraction
//   placeholders are filled from the left; a "#" after the last "0" drops a trailing zero.
// - "," after a placeholder of the integer part groups the integer digits by thousands ("#,##0.00"); it is not
//   written in place. Scaling by a thousand with a trailing "," is not supported.
// - "%" multiplies the number by 100 and is written in place.
// - "\x" writes x, "text" between double quotes is written as is, any other character is written as is.
//   The scientific forms ("0.00E+00") are not supported.
// The value is rounded at the last decimal placeholder half away from zero (2.345 -> "2.35", -2.5 with "0"
// -> "-3"). A double is taken at its 15 significant digits first (the digits CStr shows), so that 1.005
// formats as "1.01" and 1.1 x 1.15 = 1.265 as "1.27": the rounding acts on the decimal number the user sees,
// not on the binary remainder. A Currency is exact. The "-" is written first, before any literal text, and is
// dropped when the rounded value shows as zero (-0.001 with "0.00" gives "0.00", not "-0.00").
// The named formats "General Number" (the plain text, CStr), "Fixed" ("0.00") and "Standard" ("#,##0.00") and
// the empty pattern (the plain text) are recognised, case-blind.
QString Format(double value, const QString &pattern);
QString Format(Currency value, const QString &pattern);

// A date by a date pattern. Letters are case-blind: d, dd (day), ddd, dddd (day name), ddddd (short date
// M/d/yyyy), dddddd (long date "dddd, MMMM d, yyyy"), w (weekday, Sunday 1), ww (week of the year, the week
// of January 1 being the first), m, mm (month; minutes when the nearest date-time part before it is an hour
// or the nearest after it a second: "mm/dd/yyyy" is month, day and year, "hh:mm" hours and minutes), mmm,
// mmmm (month name), q (quarter), y (day of the year), yy, yyyy (year), h, hh (hour), n, nn (minutes), s, ss
// (seconds), ttttt (time "h:mm:ss AM/PM"), c (the general date, as CStr), "AM/PM" and "am/pm" (written in
// the case of the pattern), "A/P" and "a/p", and "AMPM" ("AM" or "PM"). With any AM/PM part the hours run on
// the 12-hour clock, otherwise on the 24-hour clock. "/" and ":" are the date and time separators; "\x",
// quoted text and any other character are written as is. Names are English. The empty pattern gives the
// general date (CStr). An invalid date gives the empty text.
QString Format(const QDateTime &value, const QString &pattern);
QString Format(const QDate &value, const QString &pattern);

// A text: the empty text stays empty; a numeric text (IsNumeric) is formatted as its number (ToNumber); a text
// that reads as a date (IsDate) is formatted as that date; any other text is returned unchanged.
QString Format(const QString &value, const QString &pattern);

// The regional default number format, the system's "formatted as a number": two decimals, grouped
// thousands, a leading zero and a "-" for negative values (1,234.50, 0.50, -1,234.50); the same as
// Format(value, "#,##0.00").
QString FormatNumber(double value);
QString FormatNumber(Currency value);

} // namespace text
