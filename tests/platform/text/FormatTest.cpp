/*
 * Checks text::Format against number, Currency, text and date patterns, and checks the default
 * form of text::FormatNumber. Numbers run through one parameterised test over three tables:
 * rounding, the patterns the system uses, and the rules of the pattern language. Dates run through
 * another test on the fixed Afternoon value, so every expected string traces from a known input.
 * Text is formatted as a number or a date when it reads as one, and is otherwise returned
 * untouched.
 */
#include "platform/text/Format.h"

#include "platform/text/Conversions.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using text::Currency;

struct NumberCase
{
    double value;
    const char *pattern;
    const char *expected;
};

// Prints the row as its value, written through text::CStr, followed by its pattern, so a failing
// row names itself.
void PrintTo(const NumberCase &c, std::ostream *os)
{
    *os << text::CStr(c.value).toStdString() << " by \"" << c.pattern << '"';
}

class FormatNumberPattern : public ::testing::TestWithParam<NumberCase>
{};

TEST_P(FormatNumberPattern, WritesTheNumberByThePattern)
{
    EXPECT_EQ(text::Format(GetParam().value, QString::fromLatin1(GetParam().pattern)),
              QLatin1String(GetParam().expected));
}

// Rounding is half away from zero on the decimal digits the value shows, not on its binary form:
// 1.005 is stored just under 1.005 yet gives 1.01. A result that rounds to zero loses its sign, as
// -0.001 gives 0.00. 999.995 carries into a fourth integer digit and so gains a group separator.
INSTANTIATE_TEST_SUITE_P(
    Rounding, FormatNumberPattern,
    ::testing::Values(NumberCase{2.345, "0.00", "2.35"}, // half away from zero
                      NumberCase{-2.345, "0.00", "-2.35"}, NumberCase{2.5, "0", "3"}, NumberCase{-2.5, "0", "-3"},
                      NumberCase{0.125, "0.00", "0.13"},
                      NumberCase{1.005, "0.00", "1.01"},      // binary 1.00499999...: rounds the digits the user sees
                      NumberCase{1.5 * 0.15, "0.00", "0.23"}, // binary 0.22499999999999998
                      NumberCase{12.344999, "0.00", "12.34"}, NumberCase{-0.001, "0.00", "0.00"}, // no "-0.00"
                      NumberCase{-0.4, "0", "0"}, NumberCase{0.0005, "0.000", "0.001"},
                      NumberCase{1234.5678, "0.000", "1234.568"},
                      NumberCase{999.995, "#,##0.00", "1,000.00"})); // the carry reaches the grouping

// A 0 placeholder always writes a digit and a # writes only a significant one, while integer
// digits beyond the placeholders are all shown: 1520 by 00000# gives 001520. Any comma turns on
// grouping by threes. With no 0 before the point, an integer part of zero writes nothing: 0 by
// #,###.00 is .00, and 0.4 by ### rounds to 0 and gives an empty string.
INSTANTIATE_TEST_SUITE_P(
    SystemPatterns, FormatNumberPattern,
    ::testing::Values(NumberCase{0, "0.00", "0.00"}, NumberCase{-1500, "0.00", "-1500.00"},
                      NumberCase{1234567.891, "0.00", "1234567.89"},
                      NumberCase{1e20, "0.00", "100000000000000000000.00"}, NumberCase{123, "00000", "00123"},
                      NumberCase{123456, "00000", "123456"}, // more digits than placeholders: all shown
                      NumberCase{123, "00000#", "000123"}, NumberCase{1520, "00000#", "001520"},
                      NumberCase{1234567, "00000#", "1234567"}, NumberCase{152, "0000#", "00152"},
                      NumberCase{12, "000000#", "0000012"}, NumberCase{5, "0000000", "0000005"},
                      NumberCase{1, "00000000", "00000001"}, NumberCase{1234567.891, "#,##0.00", "1,234,567.89"},
                      NumberCase{0, "#,##0.00", "0.00"}, NumberCase{0.5, "#,##0.00", "0.50"},
                      NumberCase{-1234.5, "#,##0.00", "-1,234.50"}, NumberCase{123, "#,##0.00", "123.00"},
                      NumberCase{1234.4, "#,##0", "1,234"}, NumberCase{0.4, "#,##0", "0"},
                      NumberCase{0, "#,###.00", ".00"}, // no "0" before the point: a zero shows no integer digit
                      NumberCase{0.5, "#,###.00", ".50"}, NumberCase{1234.5, "#,###.00", "1,234.50"},
                      NumberCase{1234.567, "#####0.00", "1234.57"}, NumberCase{0, "#####0.00", "0.00"},
                      NumberCase{1234567.5, "#####0.00", "1234567.50"}, NumberCase{0, "#####.00", ".00"},
                      NumberCase{12.5, "#####.00", "12.50"}, NumberCase{1234567.891, "###,###,##0.00", "1,234,567.89"},
                      NumberCase{1234567890.12, "###,###,##0.00", "1,234,567,890.12"},
                      NumberCase{0, "###,###,##0.00", "0.00"}, NumberCase{0, "#########0.00", "0.00"},
                      NumberCase{98765.4321, "#########0.00", "98765.43"}, NumberCase{10.5, "###", "11"},
                      NumberCase{0, "###", ""}, NumberCase{0.4, "###", ""},
                      NumberCase{0.995, "000000000000000.00", "000000000000001.00"},
                      NumberCase{12.345, "000000000000000.00", "000000000000012.35"}));

// A 0 makes every placeholder to its right write a digit, and a minus sign goes before leading
// literal text. Sections split by ; give the positive, negative and zero forms, with the negative
// form written without its own minus. An empty negative section falls back to the first section
// with a minus. Named patterns match regardless of case, and the general form writes 1e15 in E
// notation.
INSTANTIATE_TEST_SUITE_P(
    PatternLanguage, FormatNumberPattern,
    ::testing::Values(NumberCase{5, "0##", "005"},     // everything right of the first "0" is shown
                      NumberCase{5, "#.##", "5."},     // the point is always written
                      NumberCase{5.25, ".00", "5.25"}, // no integer placeholder: the digits stand before the point
                      NumberCase{1.5, "0.0#", "1.5"}, NumberCase{1.25, "0.0#", "1.25"},
                      NumberCase{12345678, "0000-0000", "1234-5678"}, NumberCase{0.25, "0%", "25%"},
                      NumberCase{5, "$#,##0.00", "$5.00"},
                      NumberCase{-5, "$0.00", "-$5.00"}, // the sign comes before literal text
                      NumberCase{5, "\"PHP \"0.00", "PHP 5.00"}, NumberCase{5, "\\#0", "#5"},
                      NumberCase{-5, "0.00;(0.00)", "(5.00)"}, NumberCase{5, "0.00;(0.00)", "5.00"},
                      NumberCase{0, "0.00;(0.00);\"Zero\"", "Zero"},
                      NumberCase{-5, "0.00;;\"Zero\"", "-5.00"}, // an empty negative section means the first one
                      NumberCase{1234, "", "1234"}, NumberCase{1234.5, "General Number", "1234.5"},
                      NumberCase{1e15, "general number", "1E+15"}, NumberCase{1234.5, "Standard", "1,234.50"},
                      NumberCase{1234.5, "Fixed", "1234.50"}));

// Currency is formatted from its fixed-point digits. 10.125 rounds up to 10.13, -0.005 rounds away
// from zero to -0.01, and -0.0049 gives an unsigned 0.00. The expected text for Max has 19
// significant digits, more than a double holds, so the digits must come from the fixed-point value
// itself. With two decimals, .5807 rounds down to .58.
TEST(FormatCurrency, FormatsTheExactFixedPointValue)
{
    EXPECT_EQ(text::Format(Currency(10.125), QStringLiteral("0.00")), QLatin1String("10.13"));
    EXPECT_EQ(text::Format(Currency(-0.005), QStringLiteral("0.00")), QLatin1String("-0.01"));
    EXPECT_EQ(text::Format(Currency(-0.0049), QStringLiteral("0.00")), QLatin1String("0.00"));
    EXPECT_EQ(text::Format(Currency(0), QStringLiteral("#,###.00")), QLatin1String(".00"));
    EXPECT_EQ(text::Format(Currency::Max(), QStringLiteral("#,##0.0000")), QLatin1String("922,337,203,685,477.5807"));
    EXPECT_EQ(text::Format(Currency::Max(), QStringLiteral("000000000000000.00")), QLatin1String("922337203685477.58"));
    EXPECT_EQ(text::Format(Currency::Min(), QStringLiteral("0.00")), QLatin1String("-922337203685477.58"));
    EXPECT_EQ(text::Format(Currency(1234.5), QString()), QLatin1String("1234.5"));
}

// The default form groups thousands and keeps two decimals, rounding half away from zero on the
// shown digits: 1234.565 gives 1,234.57, and -0.5 keeps its sign as -0.50.
TEST(FormatNumber, IsTheRegionalDefaultNumberFormat)
{
    EXPECT_EQ(text::FormatNumber(1500), QLatin1String("1,500.00"));
    EXPECT_EQ(text::FormatNumber(1234.565), QLatin1String("1,234.57"));
    EXPECT_EQ(text::FormatNumber(-0.5), QLatin1String("-0.50"));
    EXPECT_EQ(text::FormatNumber(0), QLatin1String("0.00"));
    EXPECT_EQ(text::FormatNumber(Currency(1234567.895)), QLatin1String("1,234,567.90"));
}

struct FormatTextCase
{
    const char *value;
    const char *pattern;
    const char *expected;
};

void PrintTo(const FormatTextCase &c, std::ostream *os)
{
    *os << '"' << c.value << "\" by \"" << c.pattern << '"';
}

class FormatText : public ::testing::TestWithParam<FormatTextCase>
{};

// Text that reads as a number is trimmed, loses its group commas and is formatted as a number,
// with parentheses read as a minus: (5) gives -5.00. Text that reads as a date takes a date
// pattern, whatever form the date was written in. Anything else, such as 12abc, comes back
// unchanged even under a number pattern.
TEST_P(FormatText, FormatsNumbersAndDatesAndLeavesOtherTextAlone)
{
    EXPECT_EQ(text::Format(QString::fromLatin1(GetParam().value), QString::fromLatin1(GetParam().pattern)),
              QLatin1String(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormatText,
    ::testing::Values(FormatTextCase{"", "0.00", ""}, FormatTextCase{"abc", "0.00", "abc"},
                      FormatTextCase{"12abc", "#,##0.00", "12abc"}, FormatTextCase{"1,500", "0.00", "1500.00"},
                      FormatTextCase{" 12.345 ", "0.00", "12.35"}, FormatTextCase{"5", "00000#", "000005"},
                      FormatTextCase{"(5)", "0.00", "-5.00"}, FormatTextCase{"12/13/2026", "MM/dd/yyyy", "12/13/2026"},
                      FormatTextCase{"1/5/2026", "mm/dd/yyyy", "01/05/2026"},
                      FormatTextCase{"December 13, 2026", "mm/dd/yyyy", "12/13/2026"},
                      FormatTextCase{"13-Dec-2026", "yyyy", "2026"}));

// Sunday, December 13, 2026, 14:05:09.
const QDateTime Afternoon(QDate(2026, 12, 13), QTime(14, 5, 9));

struct DateCase
{
    const char *pattern;
    const char *expected;
};

void PrintTo(const DateCase &c, std::ostream *os)
{
    *os << '"' << c.pattern << '"';
}

class FormatDate : public ::testing::TestWithParam<DateCase>
{};

TEST_P(FormatDate, WritesTheDateByThePattern)
{
    EXPECT_EQ(text::Format(Afternoon, QString::fromLatin1(GetParam().pattern)), QLatin1String(GetParam().expected));
}

// mm means minutes after an hour or before seconds, and month otherwise. hh and HH give a 24-hour
// clock unless AM/PM or ampm follows, which switches them to 12 hours: 14:05 becomes 02:05 PM.
INSTANTIATE_TEST_SUITE_P(
    SystemPatterns, FormatDate,
    ::testing::Values(DateCase{"MM/dd/yyyy", "12/13/2026"},
                      DateCase{"mm/dd/yyyy", "12/13/2026"}, // month: no hour before, no second after
                      DateCase{"mm/dd/yyyy hh:mmAM/PM",
                               "12/13/2026 02:05PM"}, // the second "mm" follows an hour: minutes
                      DateCase{"MMddyyyy", "12132026"}, DateCase{"MM", "12"}, DateCase{"yyyy", "2026"},
                      DateCase{"MMMM yyyy", "December 2026"}, DateCase{"MM/yyyy", "12/2026"},
                      DateCase{"HH:mm", "14:05"}, DateCase{"hh:mm:ss", "14:05:09"}, // 24-hour clock without AM/PM
                      DateCase{"yyyy.MM.dd.hh.mm.ss", "2026.12.13.14.05.09"}, DateCase{"hh:mm:ss AM/PM", "02:05:09 PM"},
                      DateCase{"HH:mm:ss ampm", "02:05:09 PM"}, DateCase{"dd/mm/yyyy", "13/12/2026"},
                      DateCase{"dddd", "Sunday"}, DateCase{"mmmm", "December"}, DateCase{"d", "13"}));

// Single-letter parts are numeric and unpadded. y is the day of the year: 334 days in the earlier
// months plus 13 gives 347. w counts Sunday as 1. ww counts weeks starting on Sunday, with January
// 1 in week 1. Thursday January 1 leaves Sunday January 4 to start week 2, and the 343 days from
// there to December 13 add 49 weeks, giving 51. An empty pattern gives the same form as c.
INSTANTIATE_TEST_SUITE_P(PatternLanguage, FormatDate,
                         ::testing::Values(DateCase{"m/d/yy", "12/13/26"}, DateCase{"mmm d", "Dec 13"},
                                           DateCase{"ddd", "Sun"}, DateCase{"h:nn am/pm", "2:05 pm"},
                                           DateCase{"h a/p", "2 p"},
                                           DateCase{"mm:ss", "05:09"}, // before seconds: minutes
                                           DateCase{"h m", "14 5"}, DateCase{"q", "4"}, DateCase{"y", "347"},
                                           DateCase{"w", "1"}, DateCase{"ww", "51"}, DateCase{"ttttt", "2:05:09 PM"},
                                           DateCase{"c", "12/13/2026 2:05:09 PM"}, DateCase{"ddddd", "12/13/2026"},
                                           DateCase{"dddddd", "Sunday, December 13, 2026"},
                                           DateCase{"\"Day\" d", "Day 13"}, DateCase{"\\d d", "d 13"},
                                           DateCase{"", "12/13/2026 2:05:09 PM"}));

// Under 12-hour parts, hour 0 reads as 12 AM and hour 12 as 12 PM, while hh alone keeps 00. A
// QDate formats as a date, and an invalid date or date-time gives an empty string.
TEST(FormatDate, TwelveHourClockAtMidnightAndNoon)
{
    const QDate day(2026, 1, 5);
    EXPECT_EQ(text::Format(QDateTime(day, QTime(0, 0)), QStringLiteral("HH:mm:ss ampm")), QLatin1String("12:00:00 AM"));
    EXPECT_EQ(text::Format(QDateTime(day, QTime(12, 0)), QStringLiteral("HH:mm:ss ampm")),
              QLatin1String("12:00:00 PM"));
    EXPECT_EQ(text::Format(QDateTime(day, QTime(0, 5)), QStringLiteral("hh:mm")), QLatin1String("00:05"));
    EXPECT_EQ(text::Format(day, QStringLiteral("MM/dd/yyyy")), QLatin1String("01/05/2026"));
    EXPECT_EQ(text::Format(day, QStringLiteral("m/d/yyyy")), QLatin1String("1/5/2026"));
    EXPECT_EQ(text::Format(QDate(), QStringLiteral("MM/dd/yyyy")), QString());
    EXPECT_EQ(text::Format(QDateTime(), QStringLiteral("MM/dd/yyyy")), QString());
}

} // namespace
