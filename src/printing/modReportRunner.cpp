#include "printing/modReportRunner.h"

#include "hospital/clsCurrentUser.h"
#include "lookups/clsCashier.h"
#include "main/WorkstationState.h"
#include "platform/reports/ConnectionProvider.h"
#include "platform/reports/ReportError.h"
#include "platform/text/Dates.h"
#include "platform/text/Format.h"
#include "platform/ui/MsgBox.h"
#include "printing/frmReportViewer.h"
#include "printing/frmReportViewervbModal.h"

#include <QDate>
#include <QHash>

#include <memory>

namespace {

// The runner's one current report, kept in the workstation state.
std::shared_ptr<reports::Report> &CurrentReport()
{
    return WorkstationState::Instance().CurrentReport;
}

ReportPrintFunction &PrintFunction()
{
    static ReportPrintFunction print;
    return print;
}

ReportShownFunction &ShownFunction()
{
    static ReportShownFunction watch;
    return watch;
}

// The connection a report table reads through. The stand-in is one embedded server that holds every database:
// the shared connection reads them all. Against the hospital's server a table is read on its own log-on: one
// connection per database, opened on the current user's connection string (which names the server, the user
// and the password the user logged on with) and kept in the workstation state until it is cleared.
db::ConnectionPtr ReportConnection(const reports::LogOnInfo &logOn)
{
    const WorkstationState &ws = WorkstationState::Instance();
    const db::ConnectionPtr user = CurrentUserConnection();
    const db::ConnectionPtr shared = ws.DBConnection ? ws.DBConnection : user;
    if (!shared)
        return {};
    if (shared->IsStandin())
        return shared;

    const QString connectionString = (user ? user : shared)->ConnectionString();
    const QString key = connectionString + QLatin1Char('\n') + logOn.DatabaseName.toUpper();
    db::ConnectionPtr &connection = WorkstationState::Instance().ReportConnections[key];
    if (!connection || !connection->IsOpen())
        connection = db::Connection::Open(connectionString, logOn.DatabaseName);
    return connection;
}

// The table's location in another database: the database name followed by the old location from its first
// dot on. A location without a dot is a bare table name, taken under the default owner.
void Relocate(reports::Table &table, const QString &database)
{
    const QString old = table.Location();
    const qsizetype dot = old.indexOf(QLatin1Char('.'));
    table.SetLocation(dot >= 0 ? QString(database + old.mid(dot)) : QString(database + QStringLiteral("..") + old));
    const auto &user = WorkstationState::Instance().CurrentUser;
    table.LogOn(user ? user->ServerName() : QString(), database, user ? user->UserID() : QString(),
                user ? user->ServerPassword() : QString());
}

void LogOnTables(reports::Report &report, const QString &database)
{
    for (reports::Table &table : report.Tables())
        Relocate(table, database);
}

bool IsDateField(const reports::ParameterField &field)
{
    return field.ValueType() == reports::FieldValueType::Date || field.ValueType() == reports::FieldValueType::DateTime;
}

// A value for a date field, as the platform's date conversion reads it: a date stays a date, a text that reads
// as one becomes that date, anything else is a type mismatch.
QVariant ToDate(const reports::ParameterField &field, const QVariant &value)
{
    const int type = value.metaType().id();
    if (value.isNull() || type == QMetaType::QDate || type == QMetaType::QDateTime)
        return value;
    if (type == QMetaType::QString) {
        const QDateTime date = text::CDate(value.toString());
        if (date.isValid())
            return date;
    }
    throw reports::ReportError(QStringLiteral("Type mismatch: \"%1\" is not a date (parameter field %2).")
                                   .arg(value.toString(), field.Name()));
}

// Element i to field i, for as many as both have.
void SetParameters(reports::Report &report, const QVariantList &values, bool convertDates)
{
    QList<reports::ParameterField> &fields = report.ParameterFields();
    const qsizetype count = std::min(fields.size(), values.size());
    for (qsizetype i = 0; i < count; ++i) {
        reports::ParameterField &field = fields[i];
        field.SetCurrentValue(convertDates && IsDateField(field) ? ToDate(field, values.at(i)) : values.at(i));
    }
}

void Open(const QString &strDatabase, const QString &strReportPath, const QVariantList &values)
{
    UseWorkstationReportConnections();
    reports::Application application;
    CurrentReport() = application.OpenReport(strReportPath, 1);
    const WorkstationState &ws = WorkstationState::Instance();
    CurrentReport()->SetReportTitle(ws.SiteSettings.HospitalName);
    CurrentReport()->SetReportComments(ws.SiteSettings.HospitalAddress);
    LogOnTables(*CurrentReport(), strDatabase);
    SetParameters(*CurrentReport(), values, true);
}

reports::Report &RequireCurrentReport()
{
    if (!CurrentReport())
        throw reports::ReportError(QStringLiteral("No report is open."));
    return *CurrentReport();
}

} // namespace

void UseWorkstationReportConnections()
{
    reports::SetConnectionProvider(ReportConnection);
}

void OpenReport(const QString &strDatabase, const QString &strReportPath, const QVariantList &values)
{
    Open(strDatabase, strReportPath, values);

    WorkstationState &ws = WorkstationState::Instance();
    const QString client = ws.SiteSettings.ClientCode;
    if (client == QLatin1String("WUNOL") || client == QLatin1String("GANP")) {
        if (ui::MsgBox(QStringLiteral("Do you wish to export the report?"), ui::vbYesNo + ui::vbQuestion,
                       QStringLiteral("Export Report to Disk")) == ui::vbYes) {
            ws.LastExportFile = QStringLiteral("Cashier Report ") +
                                text::Format(QDate::currentDate(), QStringLiteral("MMddyyyy")) + QStringLiteral(".xls");
            reports::ExportOptions &options = CurrentReport()->ExportOptions();
            options.DestinationType = reports::ExportDestination::DiskFile;
            options.FormatType = reports::ExportFormat::Excel97;
            options.DiskFileName = ws.LastExportFile;
            CurrentReport()->Export();
            ui::MsgBox(QStringLiteral("Report was successfully exported to ") + ws.LastExportFile, ui::vbInformation,
                       QStringLiteral("Information"));
        }
    }

    clsCashier::Instance().Update_LogFile(ws.CollectorID,
                                          QStringLiteral("Open Report: ") + strReportPath + QStringLiteral(";"));
}

void OpenReportWithParameters(const QString &strDatabase, const QString &strReportPath, const QVariantList &values)
{
    Open(strDatabase, strReportPath, values);
}

void SetSubreportParameters(const QString &strSubreportName, const QVariantList &values)
{
    UseWorkstationReportConnections();
    reports::Report &subreport = RequireCurrentReport().OpenSubreport(strSubreportName);
    LogOnTables(subreport, QStringLiteral("Billing"));
    SetParameters(subreport, values, false);
}

void ShowReport(bool blnShowGroupTree, const QString &strCaption, bool blnDirectPrint, bool blnModal)
{
    if (blnDirectPrint) {
        PrintReportOut(RequireCurrentReport(), 1);
        CurrentReport().reset();
        return;
    }
    if (const reports::Report &report = RequireCurrentReport(); ShownFunction())
        ShownFunction()(report);
    if (blnModal) {
        frmReportViewervbModal viewer;
        viewer.SetShowGroupTree(blnShowGroupTree);
        viewer.setWindowTitle(strCaption);
        viewer.SetDirectPrint(false);
        viewer.Show();
        return;
    }
    // Held until it is shown: a first page that cannot be read leaves no window behind.
    auto viewer = std::make_unique<frmReportViewer>();
    viewer->SetShowGroupTree(blnShowGroupTree);
    viewer->setWindowTitle(strCaption);
    viewer->SetDirectPrint(false);
    viewer->Show();
    viewer.release();
}

void PrintReportCopies(bool blnPrint, qint16 intCopies)
{
    Q_UNUSED(blnPrint);
    for (int copy = 1; copy <= intCopies; ++copy)
        PrintReportOut(RequireCurrentReport(), 1);
    CurrentReport().reset();
}

void LogOnReportTable(reports::Table &table)
{
    UseWorkstationReportConnections();
    Relocate(table, QStringLiteral("BILLING"));
}

void SetReportPrintFunction(ReportPrintFunction print)
{
    PrintFunction() = std::move(print);
}

ReportPrintFunction CurrentReportPrintFunction()
{
    return PrintFunction();
}

void SetReportShownFunction(ReportShownFunction watch)
{
    ShownFunction() = std::move(watch);
}

ReportShownFunction CurrentReportShownFunction()
{
    return ShownFunction();
}

void PrintReportOut(reports::Report &report, int copies)
{
    if (PrintFunction())
        PrintFunction()(report, copies);
    else
        report.PrintOut(copies);
}
