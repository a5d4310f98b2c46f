#pragma once

#include "platform/reports/ExportOptions.h"
#include "platform/reports/ParameterField.h"
#include "platform/reports/RenderedReport.h"
#include "platform/reports/ReportTemplate.h"
#include "platform/reports/Table.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace reports {

// A report opened from its template: its tables (to relocate and log on), its parameter fields (to fill in
// order or by name), its sub-reports, two descriptive texts, and what can be done with it: lay it out on
// pages, print it, export it. The report reads its data each time it is laid out, printed or exported, with
// the parameter values, table locations and log-ons it has at that moment.
//
// Errors: ReportError for the engine's own faults (see ReportError.h); db::DbError from the database while the
// data is read.
class Report
{
public:
    // Opens the template at path (folders separated by "\" or "/", each part matched without regard to case).
    // Throws ReportError when the file is missing or is not a readable template.
    static std::shared_ptr<Report> Open(const QString &path);
    ~Report();
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    QString Name() const;     // the template's name, or the sub-report's
    QString FilePath() const; // the template file as found
    const ReportTemplate &Template() const { return *m_template; }

    // The tables in the template's order.
    QList<Table> &Tables() { return m_tables; }
    const QList<Table> &Tables() const { return m_tables; }

    // The parameter fields in the template's order.
    QList<ParameterField> &ParameterFields() { return m_parameters; }
    const QList<ParameterField> &ParameterFields() const { return m_parameters; }
    // The field of that name, compared without regard to case; null when the report has none.
    ParameterField *ParameterFieldByName(const QString &name);
    const ParameterField *ParameterFieldByName(const QString &name) const;

    // Sub-reports by name (compared without regard to case). OpenSubreport throws ReportError when the report
    // has none of that name. A sub-report has its own tables and parameter fields; it is printed where the
    // report places it.
    QStringList SubreportNames() const;
    Report &OpenSubreport(const QString &name);
    const Report *Subreport(const QString &name) const;
    bool IsSubreport() const { return m_parent != nullptr; }

    // The two descriptive texts, printed by the special fields ReportTitle and ReportComments. They start with
    // the template's texts; a sub-report without texts of its own prints its main report's.
    QString ReportTitle() const;
    void SetReportTitle(const QString &title) { m_title = title; }
    QString ReportComments() const;
    void SetReportComments(const QString &comments) { m_comments = comments; }

    // Where and how Export writes.
    reports::ExportOptions &ExportOptions() { return m_exportOptions; }
    // Writes the report to the disk file of the export options, in their format, without asking anything.
    // Throws ReportError for a destination other than a disk file, an empty file name, an unknown format, or a
    // file that cannot be written; a failed export leaves no file behind.
    void Export();

    // Prints the report copies times without a dialog: on the printer of that name, or on the default printer
    // when the name is empty. Zero copies print nothing. Throws ReportError when the printer is not installed.
    void PrintOut(int copies = 1, const QString &printerName = {});

    // Reads the data and lays the report out on pages.
    RenderedReport Render() const;

private:
    Report(std::shared_ptr<const ReportTemplate> reportTemplate, const Report *parent);

    std::shared_ptr<const ReportTemplate> m_template;
    const Report *m_parent = nullptr;
    QList<Table> m_tables;
    QList<ParameterField> m_parameters;
    std::vector<std::unique_ptr<Report>> m_subreports;
    QString m_title;
    QString m_comments;
    reports::ExportOptions m_exportOptions;
};

// The engine's application object. It only opens reports; a report lives on after the application object
// that opened it is gone.
class Application
{
public:
    // The open method is accepted for the callers' sake and changes nothing: a template is read whole when it
    // is opened, so the file is never held open.
    std::shared_ptr<Report> OpenReport(const QString &path, int openMethod = 1);
};

} // namespace reports
