#pragma once

#include "platform/text/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace reports {
class Report;
}

// The values the collection summaries hand to their templates, and the roads by which they hand them: the
// daily summaries open their template themselves and set parameters by name, the other summaries go through
// the report runner with values by position. Widget-free, so that tests call it without a window.

// One parameter value by name: Name is upper case; Value keeps its own type (text or double).
struct NamedValue
{
    QString Name;
    QVariant Value;
};
using NamedValues = QList<NamedValue>;

// Gives each parameter field of the report the value of the first entry whose name equals the field's name
// upper-cased; a field no entry names gets no value.
void SetParametersByName(reports::Report &report, const NamedValues &values);

// Opens ReportFolder\templateName in an engine application object, logs every table on to BILLING, sets the
// parameters by name and shows the report in the modal frmReport under the caption; returns when the viewer
// has closed. A missing template or a refused value throws reports::ReportError, a database fault db::DbError.
void ShowCashierReport(const QString &templateName, const NamedValues &values, const QString &caption);

// The in-patient amount of the day: the first row's Amount of "Billing..sp_Cash_DailyInpatient 'mm/dd/yyyy'"
// on the current user's connection; 0 for no row or a null amount.
double DailyInpatientAmount(const QDate &reportDate);

// The cashier's report values of the daily summary, in the order the window matches them.
struct DailySummaryInput
{
    QDate StartDate;
    QDate EndDate;
    QString Balance, Deposit, UncollectedCC, CollectedCC; // the amount boxes' texts
    double Inpatient = 0;
};
NamedValues DailySummaryValues(const DailySummaryInput &input);

// The values of client YOK's variant (the daily report summary), in its order.
NamedValues DailySummaryValuesYOK(const QDate &reportDate, const QString &balance, const QString &deposit);

// "Cashier's Report (mm/dd/yyyy)".
QString CashierReportCaption(const QDate &reportDate);

// The daily cash collection summary through the runner: the main template's values by position, then each
// sub-report by name with its values, in the order they are set.
struct RunnerSubreport
{
    QString Name;
    QVariantList Values;
};
struct RunnerReport
{
    QString TemplateName; // file name inside ReportFolder
    QVariantList Values;
    QList<RunnerSubreport> Subreports;
};
struct DailyCollectionInput
{
    QDate ReportDate;
    QString Collector; // trimmed; empty for every encoder
    QString Balance, AR, Expenses;
    QString ClientCode;
};
RunnerReport DailyCollectionReport(const DailyCollectionInput &input);

// Opens the report through the runner (database "Billing") and sets its sub-reports in order.
void OpenRunnerReport(const RunnerReport &report);

// The credit-card report: the command of the daily mode ("Collection Date" gives 1, "Transaction Date" 0),
// the report with its two sub-reports, and the export file's path in the folder for a moment.
QString CreditCardDailyCommand(const QString &firstDate, const QString &lastDate, bool byCollectionDate,
                               const QString &cardCode);
RunnerReport CreditCardReport(const QDate &firstDate, const QDate &lastDate, bool byCollectionDate,
                              const QString &cardName);
QString CreditCardExportPath(const QString &folder, const QString &templatePath, const QDateTime &moment);
// The credit-card report's modes and the command each runs on the shared connection (the batch code for the
// reprint); RunCreditCardCommand runs it. The last final batch's moment (tbCashOptions.CardReportDate), null when
// there is none.
enum class CreditCardMode { Daily, Preview, Batch, Final };
QString CreditCardModeCommand(CreditCardMode mode, const QString &batch);
void RunCreditCardCommand(const QString &command);
QVariant LastCardReportDate();
// The user's documents folder, where the export goes.
QString DocumentsFolder();

// The cash position of a date, as the database proposes it and as it was saved before.
struct CashPosition
{
    text::Currency Balance;
    QString ReceiptSeries;
    text::Currency ReceiptAmount;
    QString ReceiptNotes;
    QString CheckSeries;
    text::Currency CheckAmount;
    QString Notes;
    text::Currency NetCash() const { return Balance + ReceiptAmount - CheckAmount; }
};
// Reads the position of reportDate on the shared connection: the forwarded balance with its receipts, the
// receipt series of the date when the balance's row names no receipts, and the saved notes and cheques. A null
// amount counts 0, a null text is empty.
CashPosition LoadCashPosition(const QString &reportDate);
// "BILLING..spCash_UpdatePosition " and the nine values: the texts quoted, the amounts "0.00".
QString CashPositionSaveCommand(const QString &reportDate, const CashPosition &position, text::Currency netCash);
void SaveCashPosition(const QString &command);

// The total monthly collection: the first day of the month as "MM/01/yyyy"; the month's receipts run for the
// month, then the proposed receipts text (null when the database proposes none); the report's five values.
QString MonthlySelectedDate(const QDate &picked);
QVariant ProposedMonthlyReceipts(const QString &selectedDate);
RunnerReport TotalMonthlyCollectionReport(const QString &selectedDate, const QString &headCashier,
                                          const QString &receipts);

// The daily summary by shift and encoder: the shift list's texts (client KPV splits a shift across midnight into
// its PM and AM parts), the in-patient amount of a period and collector, and the cashier's report values.
QStringList ShiftEntries(const QString &clientCode);
double InpatientAmountByCollector(const QDate &start, const QDate &end, const QString &collector);
NamedValues DailySummaryValuesGERTA(const DailySummaryInput &input);
