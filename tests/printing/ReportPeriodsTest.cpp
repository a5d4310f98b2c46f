// What the report dialogs share without a window: the shift lists per client, the collector check and the
// period texts.

#include "ReportPeriodsTest.h"

#include "printing/modReportPeriods.h"

#include <gtest/gtest.h>

namespace {

using ReportPeriods = ReportPeriodsTest;

// Joins each entry as "Name=Code" so a whole list compares in one EXPECT_EQ and a failure prints
// names and codes together; an empty input gives an empty list.
QStringList Listed(const QList<ShiftEntry> &shifts)
{
    QStringList listed;
    for (const ShiftEntry &shift : shifts)
        listed << shift.Name + QLatin1Char('=') + shift.Code;
    return listed;
}

// Only the exact client "KPV" with splitting asked for turns the overnight third shift into a PM
// half coded "P" and an AM half coded "A"; every other row keeps the three shifts with their
// numbers as codes.
TEST_F(ReportPeriods, ListsTheShiftsPerClientAndSplitsKPVsOvernightShifts)
{
    const QStringList plain{QStringLiteral("AM Shift=1"), QStringLiteral("PM Shift=2"),
                            QStringLiteral("Night Shift=3")};
    const QStringList split{QStringLiteral("AM Shift=1"), QStringLiteral("PM Shift=2"),
                            QStringLiteral("Night Shift (PM)=P"), QStringLiteral("Night Shift (AM)=A")};
    const struct
    {
        const char *client;
        bool split;
        QStringList expected;
    } cases[] = {
        {"DEMO", true, plain},
        {"KPV", true, split},
        {"KPV", false, plain}, // the date-range dialog never splits
        {"kpv", true, plain},  // the client code is compared exactly
    };
    for (const auto &c : cases) {
        // Names the client in any failure, since the rows share one loop.
        SCOPED_TRACE(c.client);
        EXPECT_EQ(Listed(LoadShifts(Shared(), QString::fromLatin1(c.client), ShiftListOptions{c.split, false})),
                  c.expected);
    }
}

// Starting from the fixture's three shifts, a fourth with equal begin and end hours is split like
// the night shift; with default options the KPV list is split.
TEST_F(ReportPeriods, TheShiftListGrowsWithTheTableAndMayBeEmpty)
{
    // A shift beginning and ending at the same hour counts as running past midnight.
    AddShift(QStringLiteral("4"), 0, 0, QStringLiteral("Graveyard"));
    EXPECT_EQ(Listed(LoadShifts(Shared(), QStringLiteral("KPV"), {})),
              (QStringList{QStringLiteral("AM Shift=1"), QStringLiteral("PM Shift=2"),
                           QStringLiteral("Night Shift (PM)=P"), QStringLiteral("Night Shift (AM)=A"),
                           QStringLiteral("Graveyard (PM)=P"), QStringLiteral("Graveyard (AM)=A")}));
    // Emptying the shift table shows LoadShifts returns an empty list when there are no rows.
    Exec(QStringLiteral("DELETE FROM BILLING..tbCashShift"));
    EXPECT_TRUE(LoadShifts(Shared(), QStringLiteral("KPV"), {}).isEmpty());
}

// Maps a shift number text onto a list of 3 entries. "1" gives 0 and "3" gives 2, and surrounding
// spaces are ignored (" 2 " gives 1). Out-of-range numbers, empty text, letters and decimals all
// give -1.
TEST_F(ReportPeriods, TheLogInsShiftIsItsEntryWhenThereIsOne)
{
    const struct
    {
        const char *shift;
        int expected;
    } cases[] = {
        {"1", 0}, {"3", 2}, {" 2 ", 1}, {"4", -1}, {"0", -1}, {"", -1}, {"A", -1}, {"1.5", -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CurrentShiftIndex(QString::fromLatin1(c.shift), 3), c.expected) << c.shift;
}

// Codes match without regard to case, so "c001" finds C001. Departments 47 and "00" qualify and
// department 12 does not. The quoted text is looked up as one literal code and finds nobody.
TEST_F(ReportPeriods, CollectorsAreUsersOfTheCashiersOrEveryDepartment)
{
    const struct
    {
        const char *code;
        bool onFile;
    } cases[] = {
        {"C001", true},
        {"c001", true},
        {"S002", true},
        {"N003", false},
        {"X999", false},
        {"", false},
        {"C001' OR '1'='1", false}, // typed text stays a value
    };
    for (const auto &c : cases)
        EXPECT_EQ(CollectorOnFile(QString::fromLatin1(c.code)), c.onFile) << c.code;
}

// Midnight as an end time means the end of the day, 23:59:59.99; noon keeps its seconds, while
// 15:30 and 00:05 are given as hours and minutes.
TEST_F(ReportPeriods, PeriodTexts)
{
    EXPECT_EQ(EndTimeText(QTime(0, 0)), QStringLiteral("23:59:59.99"));
    EXPECT_EQ(EndTimeText(QTime(12, 0)), QStringLiteral("12:00:00"));
    EXPECT_EQ(EndTimeText(QTime(15, 30)), QStringLiteral("15:30"));
    EXPECT_EQ(EndTimeText(QTime(0, 5)), QStringLiteral("00:05"));

    // The last day of March, June and September and the first of April sit on quarter boundaries,
    // so off-by-one month ranges show up here.
    const struct
    {
        int y, m, d, quarter;
    } quarters[] = {
        {2024, 3, 31, 1},
        {2024, 4, 1, 2},
        {2024, 9, 30, 3},
        {2024, 12, 31, 4},
    };
    for (const auto &q : quarters)
        EXPECT_EQ(QuarterOf(QDate(q.y, q.m, q.d)), q.quarter);
    // Quarter bounds come back as MM/dd/yyyy text built from a quarter number and a year text;
    // quarter 3 of 2024 runs from 07/01/2024 to 09/30/2024.
    EXPECT_EQ(QuarterStartDate(3, QStringLiteral("2024")), QStringLiteral("07/01/2024"));
    EXPECT_EQ(QuarterEndDate(3, QStringLiteral("2024")), QStringLiteral("09/30/2024"));
    EXPECT_EQ(QuarterEndDate(1, QStringLiteral("2023")), QStringLiteral("03/31/2023"));

    // Leap years count (February 2024 ends on the 29th, 2023 on the 28th), and a date already on
    // the last day stays as it is; MonthSelectedDate gives the month's first day as text.
    EXPECT_EQ(LastOfMonth(QDate(2024, 2, 10)), QDate(2024, 2, 29));
    EXPECT_EQ(LastOfMonth(QDate(2023, 2, 10)), QDate(2023, 2, 28));
    EXPECT_EQ(LastOfMonth(QDate(2024, 12, 31)), QDate(2024, 12, 31));
    EXPECT_EQ(MonthSelectedDate(QDate(2024, 2, 29)), QStringLiteral("02/01/2024"));

    // The server date is text with a 12-hour time; only its calendar day is kept, so 11:59:59 PM
    // still gives December 31.
    WorkstationState::Instance().ServerDate = QStringLiteral("12/31/2024 11:59:59 PM");
    EXPECT_EQ(ServerCalendarDate(), QDate(2024, 12, 31));
}

} // namespace
