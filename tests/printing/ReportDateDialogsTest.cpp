// The report date dialogs of the daily reports: what each hands back after View, Cancel and the close box,
// their shift lists, their encoder box and their client variants.

#include "ReportPeriodsTest.h"
#include "fixtures/FailEachText.h"

#include "platform/ui/KeyEvents.h"
#include "platform/ui/MessageScript.h"
#include "printing/frmReportDate.h"
#include "printing/frmReportDateRangeShift.h"
#include "printing/frmReportDateShift.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QTimeEdit>
#include <gtest/gtest.h>

namespace {

using ReportDateDialogs = ReportPeriodsTest;

// Joins the six values the dialog hands back so one string compares them: date, end date, end
// time, collector, shift code and shift name.
QString Props(const frmReportDate &d)
{
    return QStringList{d.SelectedDate(), d.EndDate(), d.EndTime(), d.SelectedCollector(), d.Shift(), d.ShiftName()}
        .join(QLatin1Char('|'));
}

// The expected date 2024-03-31 and collector C001 come from the ReportPeriodsTest fixture's data.
TEST_F(ReportDateDialogs, ReportDateOpensOnTheServerDateAndTheLogInsEncoder)
{
    frmReportDate dialog;
    Run<frmReportDate>(dialog, [](frmReportDate &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral(" "));
        EXPECT_EQ(d.dtpReportDate->date(), QDate(2024, 3, 31));
        EXPECT_EQ(Find<QLineEdit>(d, QStringLiteral("txtCollectorID"))->text(), QStringLiteral("C001"));
        EXPECT_EQ(EncoderName(d), QStringLiteral("Log-in Collector"));
        // Opens on option 1, which leaves the shift list disabled while it still shows its first
        // entry.
        EXPECT_TRUE(d.optReportOption[1]->isChecked());
        EXPECT_FALSE(d.cmbShift->isEnabled());
        EXPECT_EQ(d.cmbShift->currentText(), QStringLiteral("AM Shift"));
        // End date, end time and Label2 start hidden for this client; a test below shows them for
        // another client.
        EXPECT_TRUE(d.dtpEndDate->isHidden());
        EXPECT_TRUE(d.dtpEndTime->isHidden());
        EXPECT_TRUE(d.Label2->isHidden());
        Cancel(d);
    });
}

TEST_F(ReportDateDialogs, ReportDateHandsBackItsChoiceAndCancelEmptiesTheDateOnly)
{
    frmReportDate dialog;
    // Per Encoder, end date and an afternoon end time.
    Run<frmReportDate>(dialog, [](frmReportDate &d) {
        d.dtpReportDate->setDate(QDate(2024, 1, 6));
        d.dtpEndDate->setDate(QDate(2024, 1, 7));
        d.dtpEndTime->setTime(QTime(15, 30));
        // The surrounding spaces are trimmed from what SelectedCollector returns.
        Find<QLineEdit>(d, QStringLiteral("txtCollectorID"))->setText(QStringLiteral("  S002 "));
        View(d);
    });
    // Dates come back as MM/dd/yyyy and this time as HH:mm. Option 1 leaves shift code and name
    // empty.
    EXPECT_EQ(Props(dialog), QStringLiteral("01/06/2024|01/07/2024|15:30|S002||"));

    // Per Shift covers every encoder; the picked shift and its name come back.
    Run<frmReportDate>(dialog, [](frmReportDate &d) {
        // Option 2 enables the shift list and disables the encoder box.
        d.optReportOption[2]->setChecked(true);
        EXPECT_TRUE(d.cmbShift->isEnabled());
        EXPECT_FALSE(Find<QLineEdit>(d, QStringLiteral("txtCollectorID"))->isEnabled());
        d.cmbShift->setCurrentIndex(2);
        View(d);
    });
    // The reopened dialog starts again on the fixture date. The end time left untouched reads
    // "23:59:59.99", and list index 2 returns code "3" with its name. The collector is empty under
    // option 2.
    EXPECT_EQ(Props(dialog), QStringLiteral("03/31/2024|03/31/2024|23:59:59.99||3|Night Shift"));

    // Cancel and the close box empty the date and keep the rest.
    Run<frmReportDate>(dialog, [](frmReportDate &d) { Cancel(d); });
    // Cancel empties only SelectedDate; every other value keeps the last View's choice.
    EXPECT_EQ(Props(dialog), QStringLiteral("|03/31/2024|23:59:59.99||3|Night Shift"));
    // View first fills the date again, so the close box is shown to empty it just as Cancel does.
    Run<frmReportDate>(dialog, [](frmReportDate &d) { View(d); });
    Run<frmReportDate>(dialog, [](frmReportDate &d) { CloseBox(d); });
    EXPECT_EQ(dialog.SelectedDate(), QString());

    // Per Encoder with an empty box and All Encoders both give no collector; noon is "12:00:00".
    Run<frmReportDate>(dialog, [](frmReportDate &d) {
        // Reopening puts option 1 back, so the shift picked two runs earlier no longer comes back.
        Find<QLineEdit>(d, QStringLiteral("txtCollectorID"))->clear();
        d.dtpEndTime->setTime(QTime(12, 0));
        View(d);
    });
    // Noon is expected as "12:00:00", with seconds, unlike the "15:30" above.
    EXPECT_EQ(Props(dialog), QStringLiteral("03/31/2024|03/31/2024|12:00:00|||"));
}

TEST_F(ReportDateDialogs, ReportDateShowsTheEndForPanrikAndTheOpenersChangesHold)
{
    // Under this client code the end date and end time are shown.
    SetClient(QStringLiteral("PANRIK"));
    frmReportDate dialog;
    Run<frmReportDate>(dialog, [](frmReportDate &d) {
        EXPECT_FALSE(d.dtpEndDate->isHidden());
        EXPECT_FALSE(d.dtpEndTime->isHidden());
        Cancel(d);
    });
    SetClient(QStringLiteral("DEMO"));
    // Load is called directly so the caller can hide or show controls before Run, and the showing
    // that follows must keep those changes.
    dialog.Load();
    dialog.optReportOption[2]->hide();
    dialog.cmbShift->hide();
    dialog.dtpEndDate->show();
    Run<frmReportDate>(dialog, [](frmReportDate &d) {
        EXPECT_TRUE(d.optReportOption[2]->isHidden());
        EXPECT_FALSE(d.dtpEndDate->isHidden());
        Cancel(d);
    });
    // The next showing starts afresh.
    Run<frmReportDate>(dialog, [](frmReportDate &d) {
        // A showing without a fresh Load puts the controls back to their defaults: option 2
        // visible and the end date hidden.
        EXPECT_FALSE(d.optReportOption[2]->isHidden());
        EXPECT_TRUE(d.dtpEndDate->isHidden());
        Cancel(d);
    });
}

TEST_F(ReportDateDialogs, ReportDateListsKPVsOvernightShiftTwice)
{
    // This client's shift table gives a four-entry list with the night shift split into two
    // entries.
    SetClient(QStringLiteral("KPV"));
    frmReportDate dialog;
    Run<frmReportDate>(dialog, [](frmReportDate &d) {
        EXPECT_EQ(Entries(d.cmbShift),
                  (QStringList{QStringLiteral("AM Shift"), QStringLiteral("PM Shift"),
                               QStringLiteral("Night Shift (PM)"), QStringLiteral("Night Shift (AM)")}));
        d.optReportOption[2]->setChecked(true);
        d.cmbShift->setCurrentIndex(3);
        View(d);
    });
    // Index 3 of that list returns shift code "A".
    EXPECT_EQ(dialog.Shift(), QStringLiteral("A"));
    EXPECT_EQ(dialog.ShiftName(), QStringLiteral("Night Shift (AM)"));
}

TEST_F(ReportDateDialogs, AnEmptyShiftTableGivesAnEmptyShift)
{
    // Emptying the shift table leaves the list empty. Viewing under option 2 then returns an empty
    // shift and name, while the date is still returned.
    Exec(QStringLiteral("DELETE FROM BILLING..tbCashShift"));
    frmReportDate dialog;
    Run<frmReportDate>(dialog, [](frmReportDate &d) {
        d.optReportOption[2]->setChecked(true);
        View(d);
    });
    EXPECT_EQ(dialog.Shift(), QString());
    EXPECT_EQ(dialog.ShiftName(), QString());
    EXPECT_EQ(dialog.SelectedDate(), QStringLiteral("03/31/2024"));
}

// The encoder box refuses a code that is not a collector and names one that is.
TEST_F(ReportDateDialogs, TheEncoderBoxChecksTheCodeWhenItIsLeft)
{
    frmReportDate dialog;
    Run<frmReportDate>(dialog, [](frmReportDate &d) {
        auto *box = Find<QLineEdit>(d, QStringLiteral("txtCollectorID"));
        box->setFocus();
        box->setText(QStringLiteral("S00"));
        EXPECT_EQ(EncoderName(d), QString()) << "typing empties the name";
        {
            ui::MessageScript messages;
            messages.Expect(QStringLiteral("Collector not found on file.")).Answer(ui::vbOK);
            // LeaveEncoderBox returns false for a code that is not on file. The message carries
            // the program title and icon 0.
            EXPECT_FALSE(LeaveEncoderBox(d, QStringLiteral("N003")));
            EXPECT_EQ(messages.Prompts().value(0).title, ui::ProgramTitle());
            EXPECT_EQ(messages.Prompts().value(0).icon, 0);
        }
        // A code on file is accepted and the encoder's name is filled in next to the box.
        EXPECT_TRUE(LeaveEncoderBox(d, QStringLiteral("S002")));
        EXPECT_EQ(EncoderName(d), QStringLiteral("Pedro Santos"));
        EXPECT_TRUE(LeaveEncoderBox(d, QString())) << "an empty box passes";
        // Enter moves on as Tab.
        box->setFocus();
        box->setText(QStringLiteral("C001"));
        // Return moves the focus on, and leaving this way runs the same lookup that fills the
        // name.
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_NE(QApplication::focusWidget(), box);
        EXPECT_EQ(EncoderName(d), QStringLiteral("Ana L. Reyes"));
        View(d);
    });
    EXPECT_EQ(dialog.SelectedCollector(), QStringLiteral("C001"));
}

// The encoder check, each text failed in turn: the failure is shown and the focus stays in the box with the code.
TEST_F(ReportDateDialogs, AFailedEncoderCheckIsShownAndKeepsTheFocus)
{
    frmReportDate dialog;
    Run<frmReportDate>(dialog, [](frmReportDate &d) {
        QList<bool> left;
        // FailEachTextInTurn reruns the leave once for each text, forcing that text to fail. The
        // result of every run is collected in left, and the call after it checks that each forced
        // failure was shown.
        const auto runs = FailEachTextInTurn([&] { left << LeaveEncoderBox(d, QStringLiteral("S002")); });
        ExpectEachFailureShown(runs, 2);
        // Every run but the last must fail the check; only the last run passes.
        for (int i = 0; i + 1 < left.size(); ++i)
            EXPECT_FALSE(left[i]) << "text " << i + 1;
        EXPECT_TRUE(left.last());
        // The code typed stays in the box through all the failed runs.
        EXPECT_EQ(Find<QLineEdit>(d, QStringLiteral("txtCollectorID"))->text(), QStringLiteral("S002"));
        View(d);
    });
}

// Esc does not close the dialogs without a Cancel key, and Enter in a box never views.
TEST_F(ReportDateDialogs, EscAndEnterDoNotCloseTheDialog)
{
    frmReportDate dialog;
    Run<frmReportDate>(dialog, [](frmReportDate &d) {
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        d.dtpReportDate->setFocus();
        // Return inside the date box must not trigger View, just as Escape above must not close
        // the dialog.
        QTest::keyClick(d.dtpReportDate, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        Cancel(d);
    });
}

// The range dialog hands back five values, with start and end date in place of date and end time.
QString Props(const frmReportDateRangeShift &d)
{
    return QStringList{d.StartDate(), d.EndDate(), d.SelectedCollector(), d.Shift(), d.ShiftName()}.join(
        QLatin1Char('|'));
}

TEST_F(ReportDateDialogs, DateRangeOpensOnTheCollectionDateWithTheEncoderBoxEnabled)
{
    frmReportDateRangeShift dialog;
    Run<frmReportDateRangeShift>(dialog, [](frmReportDateRangeShift &d) {
        // Both dates open on the fixture's collection date 2024-03-15, not the 2024-03-31 that
        // frmReportDate opens on.
        EXPECT_EQ(d.dtpReportDate[0]->date(), QDate(2024, 3, 15));
        EXPECT_EQ(d.dtpReportDate[1]->date(), QDate(2024, 3, 15));
        EXPECT_TRUE(d.optReportOption[0]->isChecked());
        EXPECT_TRUE(Find<QLineEdit>(d, QStringLiteral("txtCollectorID"))->isEnabled());
        EXPECT_FALSE(Find<QGroupBox>(d, QStringLiteral("Frame2"))->isVisible());
        // The shift list preselects the shift of the log-in.
        EXPECT_EQ(d.cmbShift->currentText(), QStringLiteral("PM Shift")) << "the log-in's shift";
        // All Encoders hands back no collector although the box holds one.
        d.dtpReportDate[0]->setDate(QDate(2024, 3, 1));
        View(d);
    });
    // With option 0 the collector comes back empty though the box holds C001, and shift and name
    // are empty too.
    EXPECT_EQ(Props(dialog), QStringLiteral("03/01/2024|03/15/2024|||"));

    Run<frmReportDateRangeShift>(dialog, [](frmReportDateRangeShift &d) {
        // Switching to option 1 and back shows that choosing option 0 disables the encoder box.
        d.optReportOption[1]->setChecked(true);
        d.optReportOption[0]->setChecked(true);
        EXPECT_FALSE(Find<QLineEdit>(d, QStringLiteral("txtCollectorID"))->isEnabled());
        d.optReportOption[1]->setChecked(true);
        // Even with optShift[1] checked, the expected shift code and name below are empty; the
        // trimmed collector comes back.
        d.optShift[1]->setChecked(true);
        Find<QLineEdit>(d, QStringLiteral("txtCollectorID"))->setText(QStringLiteral(" C001 "));
        View(d);
    });
    EXPECT_EQ(Props(dialog), QStringLiteral("03/15/2024|03/15/2024|C001||"));

    Run<frmReportDateRangeShift>(dialog, [](frmReportDateRangeShift &d) { Cancel(d); });
    // Cancel empties only StartDate; the rest keeps the previous View's values.
    EXPECT_EQ(Props(dialog), QStringLiteral("|03/15/2024|C001||"));
    Run<frmReportDateRangeShift>(dialog, [](frmReportDateRangeShift &d) { View(d); });
    Run<frmReportDateRangeShift>(dialog, [](frmReportDateRangeShift &d) { CloseBox(d); });
    EXPECT_EQ(dialog.StartDate(), QString());
}

TEST_F(ReportDateDialogs, DateRangeSelectsNoShiftWhenTheLogInsShiftIsNotListed)
{
    // Neither "7" nor "X" matches a shift in the three-entry list, so no entry is selected and the
    // index is -1.
    for (const char *shift : {"7", "X"}) {
        // WorkstationState is a shared instance, so each new dialog reads the CurrentShift set
        // here.
        WorkstationState::Instance().ReceiptSeries.CurrentShift = QString::fromLatin1(shift);
        frmReportDateRangeShift dialog;
        Run<frmReportDateRangeShift>(dialog, [](frmReportDateRangeShift &d) {
            EXPECT_EQ(d.cmbShift->currentIndex(), -1);
            EXPECT_EQ(d.cmbShift->count(), 3);
            Cancel(d);
        });
    }
}

// Eight values for the date-shift dialog: the three flags show as words when true and as empty
// text when false.
QString Props(const frmReportDateShift &d)
{
    return QStringList{d.SelectedDate(),
                       d.EndDate(),
                       d.SelectedCollector(),
                       d.Shift(),
                       d.ShiftName(),
                       d.Card() ? QStringLiteral("card") : QString(),
                       d.Detailed() ? QStringLiteral("detailed") : QString(),
                       d.withOD() ? QStringLiteral("OD") : QString()}
        .join(QLatin1Char('|'));
}

// Months, then the five weekly amounts with Week10 after Week4, then the five week labels Week5 to
// Week9.
QString Weeks(const frmReportDateShift &d)
{
    return QStringList{d.StartMonth(),
                       d.EndMonth(),
                       QString::number(d.Week1()),
                       QString::number(d.Week2()),
                       QString::number(d.Week3()),
                       QString::number(d.Week4()),
                       QString::number(d.Week10()),
                       d.Week5(),
                       d.Week6(),
                       d.Week7(),
                       d.Week8(),
                       d.Week9()}
        .join(QLatin1Char('|'));
}

TEST_F(ReportDateDialogs, DateShiftHandsBackItsChoiceAndTheOpeningFiguresOutsideTyrvel)
{
    frmReportDateShift dialog;
    Run<frmReportDateShift>(dialog, [](frmReportDateShift &d) {
        EXPECT_EQ(d.dtpReportDate->date(), QDate(2024, 3, 15));
        EXPECT_TRUE(d.optReportOption[1]->isChecked());
        EXPECT_TRUE(d.optShift[0]->isChecked());
        EXPECT_FALSE(d.cmbShift->isEnabled());
        EXPECT_TRUE(d.chkDetail->isVisible());
        EXPECT_EQ(d.chkDetail->text(), QStringLiteral("Detailed"));
        // The card box and frmMega start hidden for this client.
        EXPECT_TRUE(d.chkCard->isHidden());
        EXPECT_TRUE(d.frmMega->isHidden());
        View(d);
    });
    // All Shifts gives no shift although the list shows the first; the hidden end date is the collection date.
    EXPECT_EQ(Props(dialog), QStringLiteral("03/15/2024|03/15/2024|C001|||||"));
    // With nothing set, the months take the collection date, the amounts are 0 and the labels keep
    // their defaults.
    EXPECT_EQ(Weeks(dialog),
              QStringLiteral("03/15/2024|03/15/2024|0|0|0|0|0|1st Week|2nd Week|3rd Week|4th Week|5th Week"));

    // Load first, so the shown controls and the relabelled detail box carry into the showing
    // below.
    dialog.Load();
    dialog.Label2->show();
    dialog.dtpEndDate->show();
    dialog.chkWithOD->show();
    dialog.chkDetail->setText(QStringLiteral("SUMMARY"));
    Run<frmReportDateShift>(dialog, [](frmReportDateShift &d) {
        EXPECT_EQ(d.chkDetail->text(), QStringLiteral("SUMMARY"));
        d.dtpEndDate->setDate(QDate(2024, 3, 20));
        d.chkDetail->setChecked(true);
        d.chkWithOD->setChecked(true);
        // Option 0 empties the collector. optShift[1] with list index 1 returns code "2" and "PM
        // Shift".
        d.optReportOption[0]->setChecked(true);
        d.optShift[1]->setChecked(true);
        d.cmbShift->setCurrentIndex(1);
        View(d);
    });
    EXPECT_EQ(Props(dialog), QStringLiteral("03/15/2024|03/20/2024||2|PM Shift||detailed|OD"));

    Run<frmReportDateShift>(dialog, [](frmReportDateShift &d) { Cancel(d); });
    // Cancel empties only the date; the end date, shift and flags keep the previous View's values.
    EXPECT_EQ(Props(dialog), QStringLiteral("|03/20/2024||2|PM Shift||detailed|OD"));
    Run<frmReportDateShift>(dialog, [](frmReportDateShift &d) { View(d); });
    Run<frmReportDateShift>(dialog, [](frmReportDateShift &d) { CloseBox(d); });
    EXPECT_EQ(dialog.SelectedDate(), QString());
}

TEST_F(ReportDateDialogs, DateShiftTicksTheCardOptionForKPVOnly)
{
    // The card box stays hidden for both client codes; it is ticked, and the list holds four
    // entries, only for the first.
    for (const char *client : {"KPV", "DEMO"}) {
        SetClient(QString::fromLatin1(client));
        const bool kpv = QLatin1String(client) == QLatin1String("KPV");
        frmReportDateShift dialog;
        Run<frmReportDateShift>(dialog, [kpv](frmReportDateShift &d) {
            EXPECT_TRUE(d.chkCard->isHidden());
            EXPECT_EQ(d.chkCard->isChecked(), kpv);
            EXPECT_EQ(d.cmbShift->count(), kpv ? 4 : 3);
            View(d);
        });
        EXPECT_EQ(dialog.Card(), kpv) << client;
    }
}

TEST_F(ReportDateDialogs, DateShiftAsksTyrvelForTheMonthsAndWeeks)
{
    // This client code shows frmMega with its month and week boxes.
    SetClient(QStringLiteral("TYRVEL"));
    frmReportDateShift dialog;
    Run<frmReportDateShift>(dialog, [](frmReportDateShift &d) {
        EXPECT_FALSE(d.frmMega->isHidden());
        auto *first = Find<QLineEdit>(d, QStringLiteral("txtWeek(0)"));
        // Letters are dropped from the amounts; digits and the point go in.
        first->setFocus();
        first->clear();
        // Keys are typed one by one, so the filter drops the letters as they come.
        QTest::keyClicks(first, QStringLiteral("1a2.5x"));
        EXPECT_EQ(first->text(), QStringLiteral("12.5"));
        // An amount of a third decimal, or beyond what money holds, is refused by its box, which keeps the focus.
        for (const char *typed : {"12.505", "12345678901234567"}) {
            first->setText(QLatin1String(typed));
            ui::MessageScript messages;
            messages.Expect(QStringLiteral("Invalid entry for the weekly amount."));
            Find<QLineEdit>(d, QStringLiteral("txtWeek(1)"))->setFocus();
            EXPECT_EQ(QApplication::focusWidget(), first) << typed;
            EXPECT_EQ(messages.Prompts().size(), 1) << typed;
        }
        first->setText(QStringLiteral("12.5"));
        Find<QLineEdit>(d, QStringLiteral("txtWeek(1)"))->setText(QStringLiteral("1.2.3")); // its leading number
        Find<QLineEdit>(d, QStringLiteral("txtWeek(2)"))->setText(QString());               // 0
        // A lone point is expected to read 0, as the empty box above does.
        Find<QLineEdit>(d, QStringLiteral("txtWeek(3)"))->setText(QStringLiteral("."));
        Find<QLineEdit>(d, QStringLiteral("txtWeek(4)"))->setText(QStringLiteral("500"));
        // Replaces the default label of the last week.
        Find<QLineEdit>(d, QStringLiteral("txtWeek1(8)"))->setText(QStringLiteral("Last Week"));
        Find<QDateEdit>(d, QStringLiteral("dtpMonthStart"))->setDate(QDate(2024, 1, 1));
        View(d);
    });
    // "1.2.3" reads 1.2, and the end month keeps the collection date since only the start month
    // was changed.
    EXPECT_EQ(Weeks(dialog),
              QStringLiteral("01/01/2024|03/15/2024|12.5|1.2|0|0|500|1st Week|2nd Week|3rd Week|4th Week|Last Week"));
}

TEST_F(ReportDateDialogs, GertaVariantCancelsWithEscAndWithoutCheckingTheEncoder)
{
    SetClient(QStringLiteral("KPV"));
    frmReportDateShift_GERTA dialog;
    Run<frmReportDateShift_GERTA>(dialog, [](frmReportDateShift_GERTA &d) {
        EXPECT_EQ(Find<QPushButton>(d, QStringLiteral("cmdView"))->text(), QStringLiteral("&View Report"));
        // The variant has no detail box at all.
        EXPECT_EQ(d.findChild<QCheckBox *>(QStringLiteral("chkDetail")), nullptr);
        EXPECT_EQ(d.cmbShift->count(), 4);
        d.optShift[1]->setChecked(true);
        d.cmbShift->setCurrentIndex(2);
        View(d);
    });
    // Here optShift[1] with index 2 returns code "P", and Card stays false under the client code
    // that ticks it in the base dialog.
    EXPECT_EQ(dialog.Shift(), QStringLiteral("P"));
    EXPECT_FALSE(dialog.Card()) << "the variant never sets it";

    Run<frmReportDateShift_GERTA>(dialog, [](frmReportDateShift_GERTA &d) {
        auto *box = Find<QLineEdit>(d, QStringLiteral("txtCollectorID"));
        box->setFocus();
        box->setText(QStringLiteral("N003"));
        // A script with no expected message: cancelling with a code not on file must show nothing
        // here.
        ui::MessageScript none;
        QTest::mouseClick(Find<QPushButton>(d, QStringLiteral("cmdCancel")), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.SelectedDate(), QString());
    // Cancel empties the date but keeps the shift from the previous View.
    EXPECT_EQ(dialog.Shift(), QStringLiteral("P"));

    Run<frmReportDateShift_GERTA>(dialog, [](frmReportDateShift_GERTA &d) { View(d); });
    // Escape closes this variant as Cancel, emptying the date that the View just before had
    // filled.
    Run<frmReportDateShift_GERTA>(dialog, [](frmReportDateShift_GERTA &d) { QTest::keyClick(&d, Qt::Key_Escape); });
    EXPECT_EQ(dialog.SelectedDate(), QString());
}

// A click on Cancel leaves the encoder box, which checks it first: a code not on file keeps the dialog open.
TEST_F(ReportDateDialogs, CancelChecksTheEncoderBoxItLeaves)
{
    frmReportDateShift dialog;
    Run<frmReportDateShift>(dialog, [](frmReportDateShift &d) {
        auto *box = Find<QLineEdit>(d, QStringLiteral("txtCollectorID"));
        box->setFocus();
        box->setText(QStringLiteral("N003"));
        {
            ui::MessageScript messages;
            messages.Expect(QStringLiteral("Collector not found on file.")).Answer(ui::vbOK);
            // Clicking Cancel leaves the box and runs the check first, and the code is not on
            // file.
            QTest::mouseClick(Find<QPushButton>(d, QStringLiteral("cmdCancel")), Qt::LeftButton);
        }
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), box);
        box->clear();
        // With the box empty the check passes, and Cancel closes the dialog and empties the date.
        QTest::mouseClick(Find<QPushButton>(d, QStringLiteral("cmdCancel")), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.SelectedDate(), QString());
}

} // namespace
