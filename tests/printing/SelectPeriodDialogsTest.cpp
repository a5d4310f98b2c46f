// The simple period dialogs: one date, a date range, a quarter, a month, a year, a month and a collector.

#include "ReportPeriodsTest.h"

#include "platform/ui/MessageScript.h"
#include "printing/frmSelectDate.h"
#include "printing/frmSelectDateRange.h"
#include "printing/frmSelectMonth.h"
#include "printing/frmSelectMonthCollector.h"
#include "printing/frmSelectQuarter.h"
#include "printing/frmSelectYear.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using SelectPeriodDialogs = ReportPeriodsTest;

// Each server date sits at a quarter's edge; for example, 3/31/2024 11:59:00 PM must still open on
// the 1st quarter and 4/1/2024 on the 2nd.
TEST_F(SelectPeriodDialogs, QuarterOpensOnTheServerDatesQuarter)
{
    const struct
    {
        const char *server;
        const char *quarter;
    } cases[] = {
        {"3/31/2024 11:59:00 PM", "1st"},
        {"4/1/2024", "2nd"},
        {"9/30/2024 8:00:00 AM", "3rd"},
        {"12/31/2024", "4th"},
    };
    for (const auto &c : cases) {
        // ServerDate is set before the dialog is built, since the quarter is chosen when it opens.
        WorkstationState::Instance().ServerDate = QString::fromLatin1(c.server);
        frmSelectQuarter dialog;
        Run<frmSelectQuarter>(dialog, [&c](frmSelectQuarter &d) {
            EXPECT_EQ(d.cboQuarter->currentText(), QString::fromLatin1(c.quarter)) << c.server;
            // Cancel closes the dialog so Run returns and the next case can start.
            Cancel(d);
        });
    }
}

TEST_F(SelectPeriodDialogs, QuarterGivesItsFirstAndLastDays)
{
    frmSelectQuarter dialog;
    Run<frmSelectQuarter>(dialog, [](frmSelectQuarter &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Select Quarter"));
        EXPECT_EQ(Find<QLabel>(d, QStringLiteral("Label1"))->text(), QStringLiteral("Report Quarter:"));
        EXPECT_EQ(d.dtpReportDate->displayFormat(), QStringLiteral("yyyy"));
        // Index 2 is the third entry, so SelectedQuarter gives "3" and the dates run from
        // 07/01/2024 to 09/30/2024.
        d.cboQuarter->setCurrentIndex(2);
        View(d);
    });
    EXPECT_EQ(dialog.SelectedQuarter(), QStringLiteral("3"));
    EXPECT_EQ(dialog.StartDate(), QStringLiteral("07/01/2024"));
    EXPECT_EQ(dialog.EndDate(), QStringLiteral("09/30/2024"));
    // Escape must clear all three values; the concatenation is empty only if each one is.
    Run<frmSelectQuarter>(dialog, [](frmSelectQuarter &d) { QTest::keyClick(&d, Qt::Key_Escape); });
    EXPECT_EQ(dialog.SelectedQuarter() + dialog.StartDate() + dialog.EndDate(), QString());
}

// Any day of February yields the month's first and last days: 1900 is divisible by 100 but not 400
// so it ends on the 28th, while 2000 is divisible by 400 and ends on the 29th.
TEST_F(SelectPeriodDialogs, MonthGivesItsFirstAndLastDaysLeapYearsIncluded)
{
    const struct
    {
        int year;
        const char *selected;
        const char *end;
    } cases[] = {
        {2024, "02/01/2024", "02/29/2024"},
        {2023, "02/01/2023", "02/28/2023"},
        {2000, "02/01/2000", "02/29/2000"},
        {1900, "02/01/1900", "02/28/1900"},
    };
    // One dialog is reused for every case, so each Run must replace the previous results.
    frmSelectMonth dialog;
    for (const auto &c : cases) {
        Run<frmSelectMonth>(dialog, [&c](frmSelectMonth &d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Select Month"));
            d.dtpReportDate->setDate(QDate(c.year, 2, 17));
            View(d);
        });
        EXPECT_EQ(dialog.SelectedDate(), QString::fromLatin1(c.selected));
        EXPECT_EQ(dialog.StartDate(), QString::fromLatin1(c.selected));
        EXPECT_EQ(dialog.EndDate(), QString::fromLatin1(c.end));
    }
    // Cancel empties the month only.
    Run<frmSelectMonth>(dialog, [](frmSelectMonth &d) { Cancel(d); });
    EXPECT_EQ(dialog.SelectedDate(), QString());
    // Cancel clears SelectedDate only; EndDate keeps 02/28/1900 from the last case run.
    EXPECT_EQ(dialog.EndDate(), QStringLiteral("02/28/1900"));
}

TEST_F(SelectPeriodDialogs, YearKeepsTheMonthCaptionsAndGivesTheWholeYear)
{
    frmSelectYear dialog;
    Run<frmSelectYear>(dialog, [](frmSelectYear &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Select Month"));
        EXPECT_EQ(Find<QLabel>(d, QStringLiteral("Label1"))->text(), QStringLiteral("Report Month:"));
        // The year dialog opens on 2024-03-31, and only the chosen date's year is handed back.
        EXPECT_EQ(d.dtpReportDate->date(), QDate(2024, 3, 31));
        d.dtpReportDate->setDate(QDate(2023, 6, 1));
        View(d);
    });
    EXPECT_EQ(dialog.SelectedDate(), QStringLiteral("2023"));
    EXPECT_EQ(dialog.StartDate(), QStringLiteral("01/01/2023"));
    EXPECT_EQ(dialog.EndDate(), QStringLiteral("12/31/2023"));
    // Closing with the window's close box clears every result, like a cancel.
    Run<frmSelectYear>(dialog, [](frmSelectYear &d) { CloseBox(d); });
    EXPECT_EQ(dialog.SelectedDate() + dialog.StartDate() + dialog.EndDate(), QString());
}

TEST_F(SelectPeriodDialogs, DateRestoresItsCaptionsAndViewsOnEnter)
{
    frmSelectDate dialog;
    // Captions set after Load stand for the next opening only; the second Run shows the defaults
    // again.
    dialog.Load();
    dialog.Label1->setText(QStringLiteral("Select Process Date"));
    dialog.ViewButton()->setText(QStringLiteral("Proceed"));
    Run<frmSelectDate>(dialog, [](frmSelectDate &d) {
        EXPECT_EQ(d.Label1->text(), QStringLiteral("Select Process Date"));
        EXPECT_EQ(d.ViewButton()->text(), QStringLiteral("Proceed"));
        d.dtpReportDate->setFocus();
        d.dtpReportDate->setDate(QDate(2024, 5, 2));
        // In this dialog Return in the date box views the report, unlike in the date range dialog.
        QTest::keyClick(d.dtpReportDate, Qt::Key_Return);
    });
    EXPECT_EQ(dialog.SelectedDate(), QStringLiteral("05/02/2024"));
    Run<frmSelectDate>(dialog, [](frmSelectDate &d) {
        EXPECT_EQ(d.Label1->text(), QStringLiteral("Report Date:"));
        EXPECT_EQ(d.ViewButton()->text(), QStringLiteral("&View Report"));
        // The reopened dialog starts from 2024-03-31 again, not from the date chosen last time.
        EXPECT_EQ(d.dtpReportDate->date(), QDate(2024, 3, 31));
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.SelectedDate(), QString());
}

TEST_F(SelectPeriodDialogs, DateRangeOpensOnTheCollectionDateAndKeepsAStartAfterTheEnd)
{
    frmSelectDateRange dialog;
    Run<frmSelectDateRange>(dialog, [](frmSelectDateRange &d) {
        EXPECT_EQ(d.dtpStartDate->date(), QDate(2024, 3, 15));
        EXPECT_EQ(d.dtpEndDate->date(), QDate(2024, 3, 15));
        d.dtpStartDate->setDate(QDate(2024, 4, 1));
        QTest::keyClick(d.dtpStartDate, Qt::Key_Return); // Enter does not view here
        EXPECT_TRUE(d.isVisible());
        View(d);
    });
    EXPECT_EQ(dialog.StartDate(), QStringLiteral("04/01/2024"));
    // No check orders the range: a start of 04/01 after an end of 03/15 is handed back as entered.
    EXPECT_EQ(dialog.EndDate(), QStringLiteral("03/15/2024"));
    Run<frmSelectDateRange>(dialog, [](frmSelectDateRange &d) { CloseBox(d); });
    EXPECT_EQ(dialog.StartDate(), QString());
}

TEST_F(SelectPeriodDialogs, MonthCollectorChecksTheCollectorEvenWhenEmpty)
{
    frmSelectMonthCollector dialog;
    Run<frmSelectMonthCollector>(dialog, [](frmSelectMonthCollector &d) {
        EXPECT_EQ(d.dtpReportDate->displayFormat(), QStringLiteral("MMMM yyyy"));
        // Until a collector is looked up, the name shows the logged-in collector.
        EXPECT_EQ(EncoderName(d), QStringLiteral("Log-in Collector"));
        auto *box = Find<QLineEdit>(d, QStringLiteral("txtCollectorID"));
        box->setFocus();
        box->setText(QStringLiteral("S00"));
        // The lookup happens only on leaving the box, so typing alone changes nothing.
        EXPECT_EQ(EncoderName(d), QStringLiteral("Log-in Collector")) << "typing leaves the name";
        {
            ui::MessageScript messages;
            // One message is expected for each refused leave: the empty ID and the unknown N003.
            messages.Expect(QStringLiteral("Collector not found on file.")).Answer(ui::vbOK);
            messages.Expect(QStringLiteral("Collector not found on file.")).Answer(ui::vbOK);
            EXPECT_FALSE(LeaveEncoderBox(d, QString()));
            EXPECT_FALSE(LeaveEncoderBox(d, QStringLiteral("N003")));
        }
        // A refused collector also clears the name shown.
        EXPECT_EQ(EncoderName(d), QString());
        // Trailing blanks are dropped before the lookup, so "S002  " is found.
        EXPECT_TRUE(LeaveEncoderBox(d, QStringLiteral("S002  ")));
        EXPECT_EQ(EncoderName(d), QStringLiteral("Pedro Santos"));
        Cancel(d);
    });
}

TEST_F(SelectPeriodDialogs, MonthCollectorHandsBackTheMonthAndTheCollector)
{
    frmSelectMonthCollector dialog;
    Run<frmSelectMonthCollector>(dialog, [](frmSelectMonthCollector &d) {
        d.dtpReportDate->setDate(QDate(2024, 2, 29));
        EXPECT_TRUE(LeaveEncoderBox(d, QStringLiteral("S002 ")));
        EXPECT_EQ(EncoderName(d), QStringLiteral("Pedro Santos"));
        View(d);
    });
    EXPECT_EQ(dialog.SelectedDate(), QStringLiteral("02/01/2024"));
    // The date comes back as the month's first day (2024-02-29 gives 02/01/2024) and the collector
    // without its trailing blank.
    EXPECT_EQ(dialog.SelectedCollector(), QStringLiteral("S002"));
    Run<frmSelectMonthCollector>(dialog, [](frmSelectMonthCollector &d) { QTest::keyClick(&d, Qt::Key_Escape); });
    EXPECT_EQ(dialog.SelectedDate(), QString());
    // Escape clears the date but leaves the collector from the previous run.
    EXPECT_EQ(dialog.SelectedCollector(), QStringLiteral("S002"));
}

} // namespace
