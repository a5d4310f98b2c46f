/*
 * Collects the summaries' database calls and report inputs: queries on the user's connection or
 * the shared connection, named or positional parameter lists for the report templates, and opening
 * a template with its tables logged on. Named lists go to ShowCashierReport, which matches them to
 * the template's parameters by upper-cased name. RunnerReport values go by position through
 * OpenRunnerReport and SetSubreportParameters. Cash position and monthly receipts are read and
 * written through stored procedures on the shared connection.
 */
#include "summaries/modSummaries.h"

#include "hospital/clsCurrentUser.h"
#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportViewer.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "printing/frmReport.h"
#include "printing/modReportRunner.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString ReportDateText(const QDate &date)
{
    // Every date sent to a stored procedure or a report in this file goes through this one format.
    return text::Format(date, QStringLiteral("mm/dd/yyyy"));
}

QString EmployeeName()
{
    const WorkstationState &ws = WorkstationState::Instance();
    return ws.CurrentUser ? ws.CurrentUser->EmployeeName() : QString();
}

} // namespace

// Each template parameter's name is upper-cased and compared with the list's names exactly as
// written, so list names must already be upper case. The first match wins, and a parameter with no
// match keeps its current value. Example: a template parameter "Balance" takes the entry
// "BALANCE".
void SetParametersByName(reports::Report &report, const NamedValues &values)
{
    for (reports::ParameterField &field : report.ParameterFields()) {
        const QString name = field.Name().toUpper();
        for (const NamedValue &value : values) {
            if (value.Name == name) {
                field.SetCurrentValue(value.Value);
                break;
            }
        }
    }
}

void ShowCashierReport(const QString &templateName, const NamedValues &values, const QString &caption)
{
    std::shared_ptr<reports::Report> report;
    {
        reports::Application application;
        report =
            application.OpenReport(WorkstationState::Instance().ReportFolder + QLatin1Char('\\') + templateName, 1);
    }
    // Every table is logged on before the parameters are set and before the viewer receives the
    // report.
    for (reports::Table &table : report->Tables())
        LogOnReportTable(table);
    SetParametersByName(*report, values);

    // The viewer window is a local object and is destroyed when this function returns.
    frmReport window;
    window.crvReport()->SetReportSource(report);
    window.crvReport()->ViewReport();
    window.setWindowTitle(caption);
    window.Show();
}

double DailyInpatientAmount(const QDate &reportDate)
{
    db::Recordset rows = db::RequireConnection(CurrentUserConnection())
                             .OpenRecordset(QStringLiteral("Billing..sp_Cash_DailyInpatient ") +
                                            db::SqlQuote(ReportDateText(reportDate)));
    // Both a missing row and a null Amount give 0.
    if (rows.EOF_())
        return 0;
    return rows.IsNull(QStringLiteral("Amount")) ? 0 : rows.Value(QStringLiteral("Amount")).toDouble();
}

NamedValues DailySummaryValues(const DailySummaryInput &input)
{
    const WorkstationState &ws = WorkstationState::Instance();
    return {
        {QStringLiteral("@REPORTDATE"), ReportDateText(input.StartDate)},
        {QStringLiteral("CASHONHAND"), text::ToDouble(input.Balance)},
        {QStringLiteral("INPATIENT"), input.Inpatient},
        {QStringLiteral("DEPOSITS"), text::ToDouble(input.Deposit)},
        {QStringLiteral("ENCODER"), EmployeeName()},
        {QStringLiteral("HOSPITAL"), ws.SiteSettings.HospitalName},
        {QStringLiteral("ADDRESS"), ws.SiteSettings.HospitalAddress},
        {QStringLiteral("UNCOLLECTEDCC"), text::ToDouble(input.UncollectedCC)},
        {QStringLiteral("COLLECTEDCC"), text::ToDouble(input.CollectedCC)},
        {QStringLiteral("@REPORTENDDATE"), ReportDateText(input.EndDate)},
    };
}

NamedValues DailySummaryValuesYOK(const QDate &reportDate, const QString &balance, const QString &deposit)
{
    const WorkstationState &ws = WorkstationState::Instance();
    // The amounts are read as the other daily summaries read them (a grouped "1,234.50" is 1234.5).
    return {
        {QStringLiteral("@REPORTDATE"), ReportDateText(reportDate)},
        {QStringLiteral("HOSPITAL"), ws.SiteSettings.HospitalName},
        {QStringLiteral("ADDRESS"), ws.SiteSettings.HospitalAddress},
        {QStringLiteral("BALANCE"), text::ToDouble(balance)},
        {QStringLiteral("DEPOCIT"), text::ToDouble(deposit)},
        {QStringLiteral("@USERID"), CurrentUserEmployeeCode()},
    };
}

QString CashierReportCaption(const QDate &reportDate)
{
    return QStringLiteral("Cashier's Report (") + ReportDateText(reportDate) + QLatin1Char(')');
}

// Client code TAVIN, in any case, gets CashierReport.rpt with the balance and five subreports,
// including in-patient amounts and used receipts. Every other client gets the daily cash
// collection summary with AR and expenses. Values go by position, so their order must follow the
// template's parameters; the empty strings fill parameters that are passed blank.
RunnerReport DailyCollectionReport(const DailyCollectionInput &input)
{
    const WorkstationState &ws = WorkstationState::Instance();
    const QString date = ReportDateText(input.ReportDate);
    const QString &who = input.Collector;
    const QString none;
    RunnerReport report;
    if (input.ClientCode.compare(QLatin1String("TAVIN"), Qt::CaseInsensitive) == 0) {
        report.TemplateName = QStringLiteral("CashierReport.rpt");
        report.Values = {date, text::ToDouble(input.Balance), EmployeeName(), ws.SiteSettings.HospitalName,
                         ws.SiteSettings.HospitalAddress};
        report.Subreports = {
            {QStringLiteral("CHECKS"), {date, who, none, none}},
            {QStringLiteral("CREDIT CARD"), {date, who, none, none}},
            {QStringLiteral("CREDITMEMO"), {date, who, none}},
            {QStringLiteral("ARInpatient"), {date}},
            {QStringLiteral("rptUsedReceipt"), {date, who, none}},
        };
        return report;
    }
    report.TemplateName = QStringLiteral("DailyCashCollectionReportSummary.rpt");
    report.Values = {date,
                     who,
                     none,
                     text::ToDouble(input.Balance),
                     text::ToDouble(input.AR),
                     text::ToDouble(input.Expenses),
                     ws.SiteSettings.HospitalName,
                     ws.SiteSettings.HospitalAddress,
                     EmployeeName()};
    report.Subreports = {
        {QStringLiteral("CHECKS"), {date, who, none, none}},
        {QStringLiteral("CREDIT CARD"), {date, who, none, none}},
        {QStringLiteral("DEPOSIT"), {date, who, none}},
        {QStringLiteral("CREDITMEMO"), {date, who, none}},
    };
    return report;
}

void OpenRunnerReport(const RunnerReport &report)
{
    // The template path is the report folder, a backslash and the template name. Subreport values
    // are set after the main report is open, in list order.
    OpenReport(QStringLiteral("Billing"),
               WorkstationState::Instance().ReportFolder + QLatin1Char('\\') + report.TemplateName, report.Values);
    for (const RunnerSubreport &sub : report.Subreports)
        SetSubreportParameters(sub.Name, sub.Values);
}

QString CreditCardDailyCommand(const QString &firstDate, const QString &lastDate, bool byCollectionDate,
                               const QString &cardCode)
{
    // Arguments: the two dates quoted, the collection-date flag as a bare 1 or 0, and the quoted
    // card code.
    return QStringLiteral("BILLING..spCash_ReportCreditCard_Daily ") + db::SqlQuote(firstDate) + QStringLiteral(", ") +
           db::SqlQuote(lastDate) + QStringLiteral(", ") +
           (byCollectionDate ? QStringLiteral("1") : QStringLiteral("0")) + QStringLiteral(", ") +
           db::SqlQuote(cardCode);
}

RunnerReport CreditCardReport(const QDate &firstDate, const QDate &lastDate, bool byCollectionDate,
                              const QString &cardName)
{
    const WorkstationState &ws = WorkstationState::Instance();
    const QString first = ReportDateText(firstDate);
    const QString last = ReportDateText(lastDate);
    const int flag = byCollectionDate ? 1 : 0;
    RunnerReport report;
    report.TemplateName = QStringLiteral("ReportCreditCardTrans.rpt");
    // The hospital name is upper-cased, and the fourth value is always empty.
    report.Values = {
        first,   ws.SiteSettings.HospitalName.toUpper(), ws.SiteSettings.HospitalAddress, QString(), last, flag,
        cardName};
    // Both subreports receive the same dates, flag and card name.
    const QVariantList sub = {first, last, flag, cardName};
    report.Subreports = {{QStringLiteral("sum_creditcard"), sub}, {QStringLiteral("sum_percollector"), sub}};
    return report;
}

// Keeps the template's file name without its folder or extension, then adds a timestamp and
// ".xls". Example: "Card.rpt" exported at 14:05:09 gives "Card.<yyyy.MM.dd>.14.05.09.xls" in the
// folder. A name whose only dot comes first, such as ".rpt", is kept whole.
QString CreditCardExportPath(const QString &folder, const QString &templatePath, const QDateTime &moment)
{
    // Cutting at both separators handles backslash and forward-slash paths alike.
    QString base = templatePath.section(QLatin1Char('\\'), -1).section(QLatin1Char('/'), -1);
    const int dot = base.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        base.truncate(dot);
    const QString name =
        base + QLatin1Char('.') + moment.toString(QStringLiteral("yyyy.MM.dd.HH.mm.ss")) + QStringLiteral(".xls");
    return QDir::toNativeSeparators(QDir(folder).filePath(name));
}

QString CreditCardModeCommand(CreditCardMode mode, const QString &batch)
{
    switch (mode) {
    case CreditCardMode::Preview: return QStringLiteral("BILLING..spCash_ReportCreditCard_Preview");
    case CreditCardMode::Batch: return QStringLiteral("BILLING..spCash_ReportCreditCard_Batch ") + db::SqlQuote(batch);
    case CreditCardMode::Final: return QStringLiteral("BILLING..spCash_ReportCreditCard_Final");
    // Daily, and any value outside the enum, give an empty command.
    case CreditCardMode::Daily: break;
    }
    return QString();
}

void RunCreditCardCommand(const QString &command)
{
    SharedConnection().Execute(command);
}

QVariant LastCardReportDate()
{
    db::Recordset options = SharedConnection().OpenRecordset(QStringLiteral("select * from BILLING..tbCashOptions"));
    // Only the first row of the options table is read; an empty table gives a null QVariant.
    return options.EOF_() ? QVariant() : options.Value(QStringLiteral("CardReportDate"));
}

QString DocumentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

namespace {

text::Currency CurrencyField(const db::Recordset &rows, const QString &name)
{
    // A null field gives a default Currency; TextField likewise gives an empty string.
    return rows.IsNull(name) ? text::Currency() : text::Currency(rows.Value(name).toDouble());
}

QString TextField(const db::Recordset &rows, const QString &name)
{
    return rows.IsNull(name) ? QString() : rows.Value(name).toString();
}

QString Amount(text::Currency value)
{
    // Amounts go into commands unquoted, with two decimals.
    return text::Format(value, QStringLiteral("0.00"));
}

} // namespace

// Three lookups run in order. The first reads the forwarded balance with its receipt series. If
// that yields neither a receipt amount nor a series, a second procedure supplies them. The last
// reads any saved notes and cheque series and amount. Fields a lookup leaves unset keep their
// defaults. The first recordset is scoped so it is released before the next query opens.
CashPosition LoadCashPosition(const QString &reportDate)
{
    db::Connection &connection = SharedConnection();
    const QString date = db::SqlQuote(reportDate);
    CashPosition position;
    {
        db::Recordset rows = connection.OpenRecordset(QStringLiteral("BILLING..spCash_ForwardedBalance ") + date);
        if (!rows.EOF_()) {
            position.Balance = CurrencyField(rows, QStringLiteral("Balance"));
            position.ReceiptSeries = TextField(rows, QStringLiteral("ReceiptSeries"));
            position.ReceiptAmount = CurrencyField(rows, QStringLiteral("ReceiptAmount"));
        }
    }
    // A forwarded row with a zero receipt amount and an empty series also falls through to this
    // second lookup.
    if (position.ReceiptAmount == text::Currency() && position.ReceiptSeries.isEmpty()) {
        db::Recordset rows =
            connection.OpenRecordset(QStringLiteral("BILLING..spCash_CashPositionReceiptSeries ") + date);
        if (!rows.EOF_()) {
            position.ReceiptSeries = TextField(rows, QStringLiteral("ReceiptSeries"));
            position.ReceiptAmount = CurrencyField(rows, QStringLiteral("ReceiptAmount"));
        }
    }
    db::Recordset saved = connection.OpenRecordset(QStringLiteral("BILLING..spCash_LoadCashPosition ") + date);
    if (!saved.EOF_()) {
        position.ReceiptNotes = TextField(saved, QStringLiteral("ReceiptNotes"));
        position.CheckSeries = TextField(saved, QStringLiteral("CheckSeries"));
        // A saved position without a cheque amount counts 0, as the other amounts do.
        position.CheckAmount = CurrencyField(saved, QStringLiteral("CheckAmount"));
        position.Notes = TextField(saved, QStringLiteral("Notes"));
    }
    return position;
}

QString CashPositionSaveCommand(const QString &reportDate, const CashPosition &position, text::Currency netCash)
{
    const QChar comma(QLatin1Char(','));
    // Arguments, separated by commas with no spaces: date, balance, receipt series, receipt
    // amount, receipt notes, cheque series, cheque amount, notes and net cash. Texts are quoted;
    // amounts are written with two decimals.
    return QStringLiteral("BILLING..spCash_UpdatePosition ") + db::SqlQuote(reportDate) + comma +
           Amount(position.Balance) + comma + db::SqlQuote(position.ReceiptSeries) + comma +
           Amount(position.ReceiptAmount) + comma + db::SqlQuote(position.ReceiptNotes) + comma +
           db::SqlQuote(position.CheckSeries) + comma + Amount(position.CheckAmount) + comma +
           db::SqlQuote(position.Notes) + comma + Amount(netCash);
}

void SaveCashPosition(const QString &command)
{
    SharedConnection().Execute(command);
}

QString MonthlySelectedDate(const QDate &picked)
{
    return text::Format(picked, QStringLiteral("MM")) + QStringLiteral("/01/") +
           text::Format(picked, QStringLiteral("yyyy"));
}

QVariant ProposedMonthlyReceipts(const QString &selectedDate)
{
    db::Connection &connection = SharedConnection();
    // The first procedure prepares the month's receipts and the second reads them back, so both
    // must run in this order on the same shared connection. No row gives a null QVariant, and a
    // null field gives an empty string.
    connection.Execute(QStringLiteral("BILLING..spCash_ReportTotalMonthlyCollection_Receipts ") +
                       db::SqlQuote(selectedDate));
    db::Recordset rows = connection.OpenRecordset(QStringLiteral("BILLING..spCash_GetReceipts"));
    if (rows.EOF_())
        return QVariant();
    return TextField(rows, QStringLiteral("Receipts"));
}

RunnerReport TotalMonthlyCollectionReport(const QString &selectedDate, const QString &headCashier,
                                          const QString &receipts)
{
    const WorkstationState &ws = WorkstationState::Instance();
    RunnerReport report;
    report.TemplateName = QStringLiteral("ReportTotalMonthlyCollection.rpt");
    report.Values = {ws.SiteSettings.HospitalName.toUpper(), ws.SiteSettings.HospitalAddress, selectedDate, headCashier,
                     receipts.left(254)};
    return report;
}

QStringList ShiftEntries(const QString &clientCode)
{
    // For client KPV, in any case, a shift whose begin hour is not before its end hour is listed
    // twice, first "(PM)" and then "(AM)". That covers a shift crossing midnight or one with equal
    // hours. Other clients list each shift once. Example: a KPV shift from 22 to 6 named S gives
    // "S (PM)" and "S (AM)".
    const bool kpv = clientCode.compare(QLatin1String("KPV"), Qt::CaseInsensitive) == 0;
    QStringList entries;
    db::Recordset rows = db::RequireConnection(CurrentUserConnection())
                             .OpenRecordset(QStringLiteral("select * from billing..tbCashShift Order by ShiftNum"));
    for (; !rows.EOF_(); rows.MoveNext()) {
        const int begin = rows.Value(QStringLiteral("BeginHour")).toInt();
        const int end = rows.Value(QStringLiteral("EndHour")).toInt();
        const QString sched = TextField(rows, QStringLiteral("ShiftSched"));
        if (!kpv || begin < end) {
            entries << sched;
        } else {
            entries << sched + QStringLiteral(" (PM)");
            entries << sched + QStringLiteral(" (AM)");
        }
    }
    return entries;
}

double InpatientAmountByCollector(const QDate &start, const QDate &end, const QString &collector)
{
    // The period and the collector go to the procedure as quoted text, with an empty collector
    // passed as given. A missing row or a null Amount gives 0.
    db::Recordset rows =
        db::RequireConnection(CurrentUserConnection())
            .OpenRecordset(QStringLiteral("Billing..sp_Cash_DailySummary_ByShift_User ") +
                           db::SqlQuote(ReportDateText(start)) + QLatin1Char(',') + db::SqlQuote(ReportDateText(end)) +
                           QLatin1Char(',') + db::SqlQuote(collector));
    if (rows.EOF_())
        return 0;
    return rows.IsNull(QStringLiteral("Amount")) ? 0 : rows.Value(QStringLiteral("Amount")).toDouble();
}

NamedValues DailySummaryValuesGERTA(const DailySummaryInput &input)
{
    // Relies on DailySummaryValues putting @REPORTENDDATE last.
    NamedValues values = DailySummaryValues(input);
    values.removeLast(); // no end date: the period reaches only the in-patient query
    return values;
}
