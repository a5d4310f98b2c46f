#pragma once

#include <QString>

#include <memory>

namespace reports {
class Report;
}

// The doctors' report for the bank as the bank windows show it: the template of each kind, and the offer to
// write the report shown as the plain-text file the bank takes.

// The template's full path: ReportFolder, "\" and the file name.
QString BankTemplatePath(const QString &fileName);

// The template of View Report: "PerDoctorsReport_UB.rpt" for the detailed report ("1") with VAT,
// "PerDoctorsReport_UB_Summary.rpt" for the summary ("2") with VAT, "PerDoctorsReport_WO.rpt" otherwise.
QString DoctorsReportTemplate(const QString &strReport, bool includeVat);

// The text file of a report opened from the template: the template's path without its last four characters
// (".rpt"), today as "MMddyyyy" and ".txt".
QString BankTextFilePath(const QString &templatePath);

// Asks "Do you wish to export the report?" and on Yes writes the report as plain text (the engine's format 8)
// in fixed columns to BankTextFilePath without asking anything more. The file is written whole or not at all: a failed
// export leaves an earlier file of that name as it was and shows the error's description; a written one is announced
// with "Report was successfully exported to " and the path.
void OfferBankTextExport(const std::shared_ptr<reports::Report> &report, const QString &templatePath);

// Shows the report opened from the template (the runner's current report) in a viewer of the main window, not
// modally, without its group tree, under the caption; then offers the text export of that report. An error of
// the viewer is shown and nothing is offered.
void ShowBankReport(const std::shared_ptr<reports::Report> &report, const QString &templatePath,
                    const QString &caption);
