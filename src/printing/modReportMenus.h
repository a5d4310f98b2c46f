#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

class MainHooks;

// The report items of the main window's Reports menu. Every item runs one launch pattern: a period dialog shown
// modally, the cashier's choices read back, a template chosen, a positional list of values built, the report
// opened through the runner, its sub-reports given their values, the report shown in a viewer of the main
// window and, where the item says so, offered for export to disk. The items themselves are data (ReportRows):
// a dialog with its set-up and a function from the dialog's choices to the report to launch.

// What a period dialog handed back, as texts (the TYRVEL weekly amounts as numbers). Fields a dialog does not
// have stay empty.
struct PeriodChoice
{
    QString SelectedDate;
    QString StartDate;
    QString EndDate;
    QString EndTime;
    QString SelectedCollector;
    QString Shift;
    QString ShiftName;
    QString SelectedQuarter;
    bool Card = false;
    bool Detailed = false;
    bool withOD = false;
    QString StartMonth;
    QString EndMonth;
    double WeekAmounts[5] = {0, 0, 0, 0, 0}; // Week1 to Week4, Week10
    QString WeekCaptions[5];                 // Week5 to Week9
    // The four bounds of the OR-range dialog.
    QString StartORVat;
    QString EndORVat;
    QString StartORNonVat;
    QString EndORNonVat;
};

// The existence test a row makes before opening its template.
enum class TemplateTest {
    None,
    Critical, // "<path> does not exists!" with the critical icon under the program's title
    Message,  // the same words in an OK box without icon, titled "Message"
};

// The export a row offers right after its viewer opens.
enum class ExportKind {
    None,
    Text,  // the engine's plain text (format 8) with page breaks
    Excel, // Excel 97 (format 29)
};

// One report to run: everything after the dialog.
struct ReportLaunch
{
    QString Database = QStringLiteral("Billing");
    QString Template; // under the report folder, with its leading backslash
    TemplateTest Test = TemplateTest::None;
    QVariantList Values;
    QList<QPair<QString, QVariantList>> Subreports; // in the order they are given their values
    QString Caption;
    bool GroupTree = false;
    bool Hourglass = true;
    ExportKind Export = ExportKind::None;
    QString ExportBase; // a template text under the report folder; the file is named after it
};

// The period dialogs the rows show (each its one shared instance).
enum class PeriodDialogKind {
    ReportDateShift,
    ReportDate,
    ReportDateRangeShift,
    SelectDate,
    SelectDateRange,
    SelectQuarter,
    SelectYear,
    ReportRangeORShift,
};

// A report item: its menu control, its dialog, the changes it makes to the loaded dialog before showing it,
// and the report it launches from the choices (nothing: the item runs no report for these choices).
struct ReportRow
{
    QString Item;
    PeriodDialogKind Dialog;
    std::function<void()> SetUp;
    std::function<std::optional<ReportLaunch>(const PeriodChoice &)> Build;
};

// Every report item of the Reports menu that this module runs, in menu order, and the three shared launches.
const QList<ReportRow> &ReportRows();
ReportRow DailyCollectionBySeriesRow(const QString &series);
ReportRow DailyCollectionORRangeRow();
ReportRow BankInstructionRow();

// Runs a row: shows its dialog, stops on Cancel (no pointer, message, viewer or audit line), otherwise launches
// its report. An error of the runner or the engine is shown with its text (critical icon); the program runs on.
void RunReportRow(const ReportRow &row);

// The launch pattern after the dialog: hourglass, existence test, OpenReport, sub-reports, viewer, export.
// Errors of the runner and the engine reach the caller, with the pointer restored.
void LaunchReport(const ReportLaunch &launch);

void PrintDailyCollectionBySeries(const QString &series);
void PrintDailyCollectionORRange();
void PrintBankInstruction();

// The export file of a row: the export base under the report folder without its last four characters, the
// date as "MMddyyyy" and ".xls".
QString ReportExportFileName(const QString &exportBase, const QDate &today);

// The runner's steps as the launch pattern uses them; a test records them. Reset restores the runner's.
struct ReportLaunchSteps
{
    std::function<void(const QString &database, const QString &path, const QVariantList &values)> OpenReport;
    std::function<void(const QString &name, const QVariantList &values)> SetSubreportParameters;
    std::function<void(bool groupTree, const QString &caption, bool directPrint, bool modal)> ShowReport;
    // Exports the current report without prompting to the file in the format (8 with page breaks, or 29).
    std::function<void(const QString &file, int format)> ExportCurrentReport;
    static ReportLaunchSteps &Instance();
    static void Reset();
};

// Registers every row under its item name with the main window.
void RegisterReportMenus(MainHooks &hooks);
