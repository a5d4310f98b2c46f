#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Date conversions of the workstation's platform, with its regional settings fixed to US English: short date
// M/d/yyyy, time h:mm:ss AM/PM, month-first numeric dates.
namespace text {

// The date a bare time of day stands on (12/30/1899, day zero of the old runtime's dates).
QDate ZeroDate();

// Whether a text reads as a date or a time, and the date-time it reads as (invalid when it does not).
// A text is a date part, a time part, or both (either first), with blanks and commas between:
// - the date part is two or three numbers of 1 to 4 digits separated by "/" or "-" (blanks and commas also
//   separate), or a month name (full or its first three letters, any case; "Sept" too) with one or two such
//   numbers before, after or around it; a weekday name (full or three letters) may stand before it and is
//   ignored. "." is not a date separator: "1.5" is a number, not a date.
//   - three numbers: year first when the first has 3 or 4 digits or exceeds 31 ("2026-12-13"); otherwise
//     month/day/year, and day/month/year when that is the only valid reading ("13/12/2026" is December 13);
//   - two numbers: month/year when one of them has 3 or 4 digits or exceeds 31 (the first of that month,
//     "12/2026" or "2026/12"), else month/day and then day/month of the current year;
//   - a month name with two numbers: the one with 3 or 4 digits or above 31 is the year, otherwise the first
//     is the day ("December 13, 2026", "13-Dec-2026", "Dec 13 26"); with one number: a year gives the first
//     of the month, a day the current year;
//   - a year of one or two digits is in the classic window: 0 to 29 are 2000 to 2029, 30 to 99 are 1930 to
//     1999. Years run from 100 to 9999; an impossible day (2/30) is no date.
// - the time part is h:mm or h:mm:ss (hours 0 to 23, minutes and seconds 0 to 59), or an hour alone followed
//   by AM or PM; "AM", "PM", "A" or "P" (any case, blank optional) after it makes it a 12-hour time
//   (hours 0 to 12; 12 AM is midnight). Fractions of a second are not read.
// A date without a time is at midnight; a time without a date is on ZeroDate(). The result is in local time.
bool IsDate(const QString &text);
QDateTime CDate(const QString &text);

// The standard conversion of a date to text (the general date): the short date "M/d/yyyy", followed by a
// blank and the time "h:mm:ss AM/PM" when the time is not midnight; a time on ZeroDate() alone
// ("10:30:00 AM", and "12:00:00 AM" for day zero at midnight). Milliseconds are not shown. An invalid
// date-time gives the empty text.
QString CStr(const QDateTime &value);
QString CStr(const QDate &value);

} // namespace text
