/*
 * Builds template names and paths for the bank's doctors' report, then shows a report and offers
 * its plain-text export. ShowBankReport shows the runner's current report, then hands the same
 * template path to OfferBankTextExport. That function derives the text file's name with
 * BankTextFilePath and exports the report object it was given. The caller must open the report
 * from templatePath before calling.
 */
#include "vouchers/modBankReports.h"

#include "main/WorkstationState.h"
#include "platform/reports/Report.h"
#include "platform/text/Format.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "printing/modReportRunner.h"

#include <QDate>

QString BankTemplatePath(const QString &fileName)
{
    // A backslash is always inserted, whether or not ReportFolder already ends with one.
    return WorkstationState::Instance().ReportFolder + QStringLiteral("\\") + fileName;
}

QString DoctorsReportTemplate(const QString &strReport, bool includeVat)
{
    // For example, "2" with VAT gives the summary template, while "1" without VAT, or any other
    // strReport value, falls through to the WO template.
    if (includeVat && strReport == QLatin1String("1"))
        return QStringLiteral("PerDoctorsReport_UB.rpt");
    if (includeVat && strReport == QLatin1String("2"))
        return QStringLiteral("PerDoctorsReport_UB_Summary.rpt");
    return QStringLiteral("PerDoctorsReport_WO.rpt");
}

QString BankTextFilePath(const QString &templatePath)
{
    // Example: "...\PerDoctorsReport_WO.rpt" becomes "...\PerDoctorsReport_WO", then today's
    // MMddyyyy, then ".txt". A second export on the same day targets the same name.
    return templatePath.left(templatePath.size() - 4) + text::Format(QDate::currentDate(), QStringLiteral("MMddyyyy")) +
           QStringLiteral(".txt");
}

void OfferBankTextExport(const std::shared_ptr<reports::Report> &report, const QString &templatePath)
{
    // Any answer other than Yes leaves without touching the report.
    if (ui::MsgBox(QStringLiteral("Do you wish to export the report?"), ui::vbYesNo,
                   QStringLiteral("Export Report to Disk")) != ui::vbYes)
        return;
    const QString path = BankTextFilePath(templatePath);
    // The options are a reference into the report, so these settings govern the Export call that
    // follows.
    reports::ExportOptions &options = report->ExportOptions();
    options.DiskFileName = path;
    options.DestinationType = reports::ExportDestination::DiskFile;
    options.FormatType = reports::ExportFormat::Text;
    // The engine's further option of this export: the bank reads each field at its place.
    options.TextFixedColumns = true;
    // On failure, Attempt shows the error under this caption and no success message follows.
    if (!ui::Attempt([&] { report->Export(); }, QStringLiteral("Export Report to Disk")))
        return;
    ui::MsgBox(QStringLiteral("Report was successfully exported to ") + path, ui::vbInformation,
               QStringLiteral("Information"));
}

void ShowBankReport(const std::shared_ptr<reports::Report> &report, const QString &templatePath, const QString &caption)
{
    // The export is offered only when showing the viewer succeeded.
    if (!ui::Attempt([&] { ShowReport(false, caption, false, false); }))
        return;
    OfferBankTextExport(report, templatePath);
}
