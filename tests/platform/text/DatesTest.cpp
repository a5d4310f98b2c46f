/*
 * Checks that text::CDate reads dates and times from text and that text::CStr writes them back.
 * Each ParseCase row pairs an input with the QDateTime that CDate must return. An invalid expected
 * value means the text must be refused. The single parameterised test also requires text::IsDate
 * to agree with that validity, so the two readers cannot disagree. Three tables feed it (dates,
 * dates with times, and non-dates), and separate tests cover the current-year default, the
 * general-date output form and reading CStr's output back.
 */
#include "platform/text/Dates.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct ParseCase
{
    const char *text;
    QDateTime expected; // invalid: not a date
};

// gtest uses this overload to name a failing row by its quoted input instead of printing the
// struct's bytes.
void PrintTo(const ParseCase &c, std::ostream *os)
{
    *os << '"' << c.text << '"';
}

// The time parts default to zero, so At(2026, 12, 13) is midnight, which is the value a date
// written without a time must read as.
QDateTime At(int y, int m, int d, int h = 0, int n = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, n, s));
}

// A time read without a date must carry text::ZeroDate(), not today's date.
QDateTime TimeOnly(int h, int n, int s = 0)
{
    return QDateTime(text::ZeroDate(), QTime(h, n, s));
}

class DateParsing : public ::testing::TestWithParam<ParseCase>
{};

// Both checks run for every row. A row whose expected value is invalid requires CDate to return an
// invalid QDateTime and IsDate to return false.
TEST_P(DateParsing, ReadsTheTextAsTheWorkstationWould)
{
    const QString text = QString::fromLatin1(GetParam().text);
    EXPECT_EQ(text::CDate(text), GetParam().expected);
    EXPECT_EQ(text::IsDate(text), GetParam().expected.isValid());
}

// Month/day is tried first, and day/month only when the first number cannot be a month: 13/12/2026
// is December 13, yet 5/1/2026 is May 1. A month and year without a day, as in 12/2026, gives the
// 1st.
INSTANTIATE_TEST_SUITE_P(
    Dates, DateParsing,
    ::testing::Values(ParseCase{"12/13/2026", At(2026, 12, 13)}, ParseCase{"1/5/2026", At(2026, 1, 5)},
                      ParseCase{" 01/05/2026 ", At(2026, 1, 5)}, ParseCase{"12-13-2026", At(2026, 12, 13)},
                      ParseCase{"2026-12-13", At(2026, 12, 13)}, ParseCase{"2026/12/13", At(2026, 12, 13)},
                      ParseCase{"13/12/2026", At(2026, 12, 13)}, // day/month only when month/day is impossible
                      ParseCase{"5/1/2026", At(2026, 5, 1)},     // month first whenever it can be
                      ParseCase{"12/13/26", At(2026, 12, 13)},
                      ParseCase{"1/1/29", At(2029, 1, 1)}, // two-digit years: 00-29 -> 20xx
                      ParseCase{"1/1/30", At(1930, 1, 1)}, //                   30-99 -> 19xx
                      ParseCase{"1/1/00", At(2000, 1, 1)}, ParseCase{"2/29/2024", At(2024, 2, 29)},
                      ParseCase{"12/2026", At(2026, 12, 1)}, ParseCase{"December 13, 2026", At(2026, 12, 13)},
                      ParseCase{"december 13 2026", At(2026, 12, 13)}, ParseCase{"Dec 13, 2026", At(2026, 12, 13)},
                      ParseCase{"13-Dec-2026", At(2026, 12, 13)}, ParseCase{"13 Dec 2026", At(2026, 12, 13)},
                      ParseCase{"2026 Dec 13", At(2026, 12, 13)}, ParseCase{"Dec 13 26", At(2026, 12, 13)},
                      ParseCase{"Sunday, December 13, 2026", At(2026, 12, 13)},
                      ParseCase{"Sept 1, 2026", At(2026, 9, 1)}, ParseCase{"Dec 2026", At(2026, 12, 1)}));

// 12 AM is hour 0 and 12 PM is hour 12. The time may stand before the date, and a time alone gives
// ZeroDate plus that time.
INSTANTIATE_TEST_SUITE_P(Times, DateParsing,
                         ::testing::Values(ParseCase{"12/13/2026 10:30", At(2026, 12, 13, 10, 30)},
                                           ParseCase{"12/13/2026 22:30:15", At(2026, 12, 13, 22, 30, 15)},
                                           ParseCase{"12/13/2026 10:30:15 PM", At(2026, 12, 13, 22, 30, 15)},
                                           ParseCase{"12/13/2026 2:05PM", At(2026, 12, 13, 14, 5)},
                                           ParseCase{"12/13/2026 12:00:00 AM", At(2026, 12, 13, 0, 0)},
                                           ParseCase{"12/13/2026 12:30 pm", At(2026, 12, 13, 12, 30)},
                                           ParseCase{"10:30 PM 12/13/2026", At(2026, 12, 13, 22, 30)},
                                           ParseCase{"December 13, 2026 9:00 AM", At(2026, 12, 13, 9, 0)},
                                           ParseCase{"14:05", TimeOnly(14, 5)},
                                           ParseCase{"2:05:09 PM", TimeOnly(14, 5, 9)},
                                           ParseCase{"3 PM", TimeOnly(15, 0)}, ParseCase{"9a", TimeOnly(9, 0)}));

// 2/29/2025 is refused only because 2025 is not a leap year; 2/29/2024 in the first table reads.
INSTANTIATE_TEST_SUITE_P(
    NotDates, DateParsing,
    ::testing::Values(ParseCase{"", {}}, ParseCase{"   ", {}}, ParseCase{"abc", {}}, ParseCase{"12", {}},
                      ParseCase{"1.5", {}}, ParseCase{"1,500.00", {}}, ParseCase{"121326", {}},
                      ParseCase{"2/29/2025", {}}, ParseCase{"13/13/2026", {}}, ParseCase{"12/32/2026", {}},
                      ParseCase{"0/12/2026", {}}, ParseCase{"12/13/12345", {}}, ParseCase{"12/13/2026/", {}},
                      ParseCase{"/12/13/2026", {}}, ParseCase{"12//13/2026", {}}, ParseCase{"December", {}},
                      ParseCase{"Dec Jan 5", {}}, ParseCase{"25:00", {}}, ParseCase{"13:00 PM", {}},
                      ParseCase{"10:60", {}}, ParseCase{"10:30:", {}}, ParseCase{"10:30:00:00", {}},
                      ParseCase{"12/13/2026 10:30:00.000", {}}, ParseCase{"12/13 10:30 2026", {}},
                      ParseCase{"12/13/2026 PM", {}}, ParseCase{"10:30 11:30", {}}));

TEST(DateParsing, DatesWithoutAYearTakeTheCurrentYear)
{
    // The expected year comes from the clock, so these checks follow the year in which the test
    // runs.
    const int year = QDate::currentDate().year();
    EXPECT_EQ(text::CDate(QStringLiteral("12/13")), At(year, 12, 13));
    EXPECT_EQ(text::CDate(QStringLiteral("13/12")), At(year, 12, 13));
    EXPECT_EQ(text::CDate(QStringLiteral("Dec 13")), At(year, 12, 13));
}

// The time is added only when it differs from 00:00:00, so one second past midnight already shows
// as 12:00:01 AM. Invalid values give an empty string.
TEST(GeneralDate, ShowsTheTimeOnlyWhenItIsNotMidnight)
{
    EXPECT_EQ(text::CStr(At(2026, 12, 13)), QLatin1String("12/13/2026"));
    EXPECT_EQ(text::CStr(At(2026, 12, 13, 14, 5, 9)), QLatin1String("12/13/2026 2:05:09 PM"));
    EXPECT_EQ(text::CStr(At(2026, 1, 5, 0, 0, 1)), QLatin1String("1/5/2026 12:00:01 AM"));
    EXPECT_EQ(text::CStr(At(2026, 1, 5, 12, 0, 0)), QLatin1String("1/5/2026 12:00:00 PM"));
    EXPECT_EQ(text::CStr(QDate(2026, 1, 5)), QLatin1String("1/5/2026"));
    EXPECT_EQ(text::CStr(TimeOnly(10, 30)), QLatin1String("10:30:00 AM"));
    EXPECT_EQ(text::CStr(TimeOnly(0, 0)), QLatin1String("12:00:00 AM"));
    EXPECT_EQ(text::CStr(QDateTime()), QString());
    EXPECT_EQ(text::CStr(QDate()), QString());
}

TEST(GeneralDate, ReadsBackAsTheSameDate)
{
    // The time-only case requires CDate to restore ZeroDate from text that holds no date.
    for (const QDateTime &value : {At(2026, 12, 13), At(1999, 2, 28, 23, 59, 59), TimeOnly(7, 8, 9)})
        EXPECT_EQ(text::CDate(text::CStr(value)), value);
}

} // namespace
