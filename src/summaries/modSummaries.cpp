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
    return text::Format(date, QStringLiteral("mm/dd/yyyy"));
}

QString EmployeeName()
{
    const WorkstationState &ws = WorkstationState::Instance();
    return ws.CurrentUser ? ws.CurrentUser->EmployeeName() : QString();
}

} // namespace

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
    for (reports::Table &table : report->Tables())
        LogOnReportTable(table);
    SetParametersByName(*report, values);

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
    OpenReport(QStringLiteral("Billing"),
               WorkstationState::Instance().ReportFolder + QLatin1Char('\\') + report.TemplateName, report.Values);
    for (const RunnerSubreport &sub : report.Subreports)
        SetSubreportParameters(sub.Name, sub.Values);
}

QString CreditCardDailyCommand(const QString &firstDate, const QString &lastDate, bool byCollectionDate,
                               const QString &cardCode)
{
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
    report.Values = {
        first,   ws.SiteSettings.HospitalName.toUpper(), ws.SiteSettings.HospitalAddress, QString(), last, flag,
        cardName};
    const QVariantList sub = {first, last, flag, cardName};
    report.Subreports = {{QStringLiteral("sum_creditcard"), sub}, {QStringLiteral("sum_percollector"), sub}};
    return report;
}

QString CreditCardExportPath(const QString &folder, const QString &templatePath, const QDateTime &moment)
{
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
    return options.EOF_() ? QVariant() : options.Value(QStringLiteral("CardReportDate"));
}

QString DocumentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}
