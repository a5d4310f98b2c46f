// A cashier who minimises the program to look something up in another one, and restores it from the task bar, under a
// window manager: the program comes back as it was left, the keyboard where it was, a date box's caret in the part
// being typed; a window the program opens afterwards starts its date box at the first part as always. A receipt
// window maximised by its own title-bar button half-way through an amount keeps the amount as typed so far, and so does
// one the cashier leaves for another receipt window and takes back by the title bars.

#include "e2e/Walk.h"

#include <QDate>
#include <QTemporaryDir>

using namespace e2e;

namespace {

using RestoredProgram = ShiftTest;

// The period dialog that the Reports menu's daily reports open has no title of its own.
const QString kPeriodDialog = QStringLiteral("^ $");

// A cheque's date typed half-way (its month and day) when the cashier minimises the program, then restores it and
// types the year: the year goes into the year, and the receipt saves the date typed.
TEST_F(RestoredProgram, AChequeDateTypedHalfWayBeforeARestoreIsSavedAsTyped)
{
    Workstation &station = StartWorkstation(QStringLiteral("cashier1"), true);
    LogIn(station, QStringLiteral("CASHIER1"));
    if (HasFatalFailure())
        return;
    const QString payor = QStringLiteral("CHEQUE, DANTE");
    QString main;
    TypeWalkInLine(station, hospital, payor, QStringLiteral("CS9701"), QStringLiteral("XR"), QStringLiteral("450"),
                   &main);
    if (HasFatalFailure())
        return;
    // The month and the day typed, the year selected, when the program is minimised.
    ChequeDatedInTwoGoes(station, hospital, main, QStringLiteral("PaymentFrom = '%1'").arg(payor),
                         QStringLiteral("450"), QStringLiteral("CHK-0001"), QDate::currentDate().addDays(-2), 4,
                         [&] { ASSERT_TRUE(station.MinimiseAndRestore(main)) << qPrintable(station.Diagnose()); });
    if (HasFatalFailure())
        return;
    ExitProgram(station);
}

// The Daily Cash Report's period dialog, kept from one opening to the next: a date typed in it, Cancel, the program
// minimised and restored, and the dialog opened again: a date typed at once is the date the report is run from.
TEST_F(RestoredProgram, AKeptReportDialogOpenedAfterARestoreTakesADateTypedAtOnce)
{
    Workstation &station = StartWorkstation(QStringLiteral("cashier1"), true);
    const QString main = LogInToMain(station, QStringLiteral("CASHIER1"));
    if (HasFailure())
        return;
    const QDate today = QDate::currentDate();
    // Reports, Daily Reports, Daily Cash Report (the seventh item).
    const auto openDialog = [&] {
        ClickMenuItem(station, main, kReportsMenuX, kFileMenuY, true, 6);
        WAIT_FOR(station, kPeriodDialog, kWindowMs);
    };
    openDialog();
    if (HasFatalFailure())
        return;
    station.Type(today.addDays(-1).toString(QStringLiteral("MMddyyyy")));
    station.Key(QStringLiteral("alt+c"));
    ASSERT_TRUE(station.WaitForWindowGone(kPeriodDialog, kWindowMs)) << qPrintable(station.Diagnose());

    ASSERT_TRUE(station.MinimiseAndRestore(main)) << qPrintable(station.Diagnose());
    openDialog();
    if (HasFatalFailure())
        return;
    const QDate from = today.addDays(-3);
    station.Type(from.toString(QStringLiteral("MMddyyyy")));
    station.Key(QStringLiteral("alt+v"));
    QString error;
    const QString viewer =
        station.WaitForWindow(QStringLiteral("^Norvane: .*\\[Daily Cash Report\\]$"), kWindowMs, &error);
    ASSERT_FALSE(viewer.isEmpty()) << qPrintable(error);
    QTemporaryDir exports;
    ASSERT_TRUE(exports.isValid());
    const QString pdf = exports.filePath(QStringLiteral("daily-cash.pdf"));
    ExportToPdf(station, viewer, kMenuViewerExportX, kMenuViewerExportY, pdf);
    if (HasFatalFailure())
        return;
    const QString text = Workstation::PdfText(pdf);
    EXPECT_TRUE(text.contains(
        QStringLiteral("From %1 to %2")
            .arg(from.toString(QStringLiteral("MM/dd/yyyy")), today.toString(QStringLiteral("MM/dd/yyyy")))))
        << qPrintable(text);
    // The viewer's Options, Exit.
    station.Focus(viewer);
    station.Key(QStringLiteral("ctrl+x"));
    ASSERT_TRUE(station.WaitForWindowGone(QStringLiteral("\\[Daily Cash Report\\]"), kWindowMs))
        << qPrintable(station.Diagnose());
    ExitProgram(station);
}

// The cash tendered's first digit typed when the cashier maximises OR Data Entry with its own maximise button: the
// digits typed after it follow it, and the receipt saves the amount typed and the change owed on it.
TEST_F(RestoredProgram, ACashTenderedTypedHalfWayBeforeTheWindowIsMaximisedIsSavedAsTyped)
{
    Workstation &station = StartWorkstation(QStringLiteral("cashier1"), true);
    const QString main = LogInToMain(station, QStringLiteral("CASHIER1"));
    if (HasFailure())
        return;
    // The cash assessment of 400.00.
    TenderedInTwoGoes(
        station, hospital, main, QStringLiteral("AS0000101"), QStringLiteral("400"),
        [&] { station.Click(main, kDataEntryMaximiseX, kDataEntryMaximiseY); }, QStringLiteral("1100.00"));
    if (HasFatalFailure())
        return;
    ExitProgram(station);
}

// The cash tendered's first digit typed in OR Data Entry when the cashier clicks the title bar of Temporary Receipt
// Entry beside it, then OR Data Entry's own: the digits typed after it follow it, and the receipt saves the amount
// typed and the change owed on it.
TEST_F(RestoredProgram, ACashTenderedTypedHalfWayBeforeAnotherWindowIsLookedAtIsSavedAsTyped)
{
    Workstation &station = StartWorkstation(QStringLiteral("cashier1"), true);
    const QString main = LogInToMain(station, QStringLiteral("CASHIER1"));
    if (HasFailure())
        return;
    OpenEntryWindow(station, kTREntryX);
    if (HasFatalFailure())
        return;
    // OR Data Entry in front again, Temporary Receipt Entry's title bar standing out at its right.
    station.Click(main, kDataEntryTitleX, kDataEntryTitleY);
    // The cash assessment of 450.00.
    TenderedInTwoGoes(
        station, hospital, main, QStringLiteral("AS0000102"), QStringLiteral("450"),
        [&] {
            station.Click(main, kTemporaryReceiptTitleX, kTemporaryReceiptTitleY);
            station.Click(main, kDataEntryTitleX, kDataEntryTitleY);
        },
        QStringLiteral("1050.00"));
    if (HasFatalFailure())
        return;
    ExitProgram(station);
}

} // namespace
