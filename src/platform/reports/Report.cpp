/*
 * Builds a report from a template read whole, with its tables, parameter fields and a tree of
 * sub-reports, each holding a pointer to the report that owns it so empty descriptive texts can be
 * taken from it. Lookups by name trim the asked name and ignore case. Render lays every page out
 * at once through Renderer, while PDF export and printing go through PagedReport, which counts
 * pages first and lays them out as they are written. Export checks its options before any file is
 * opened.
 */
#include "platform/reports/Report.h"

#include "platform/reports/Exporters.h"
#include "platform/reports/PagePainter.h"
#include "platform/reports/Renderer.h"
#include "platform/reports/ReportError.h"

#include <QFileInfo>
#include <QSaveFile>

namespace reports {

std::shared_ptr<Report> Report::Open(const QString &path)
{
    return std::shared_ptr<Report>(new Report(ReadTemplate(path), nullptr));
}

// The title and comments initializers read m_template, so m_template must stay declared before
// m_title and m_comments.
Report::Report(std::shared_ptr<const ReportTemplate> reportTemplate, const Report *parent)
    : m_template(std::move(reportTemplate))
    , m_parent(parent)
    , m_title(m_template->ReportTitle)
    , m_comments(m_template->ReportComments)
{
    for (const TableDefinition &t : m_template->Tables)
        m_tables.append(Table(t.Name, t.Location));
    for (const ParameterDefinition &p : m_template->Parameters)
        m_parameters.append(ParameterField(p.Name, p.Type));
    for (const ReportTemplate::Subreport &s : m_template->Subreports)
        m_subreports.push_back(std::unique_ptr<Report>(new Report(s.Template, this)));
}

Report::~Report() = default;

QString Report::Name() const
{
    return m_template->Name;
}

QString Report::FilePath() const
{
    return m_template->FilePath;
}

ParameterField *Report::ParameterFieldByName(const QString &name)
{
    // Casting away const is sound here because this overload is only reached through a non-const
    // report.
    return const_cast<ParameterField *>(std::as_const(*this).ParameterFieldByName(name));
}

const ParameterField *Report::ParameterFieldByName(const QString &name) const
{
    for (const ParameterField &field : m_parameters) {
        // On duplicate names the first field in template order wins.
        if (field.Name().compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return &field;
    }
    return nullptr;
}

QStringList Report::SubreportNames() const
{
    QStringList names;
    for (const auto &s : m_subreports)
        names.append(s->Name());
    return names;
}

const Report *Report::Subreport(const QString &name) const
{
    for (const auto &s : m_subreports) {
        if (s->Name().compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return s.get();
    }
    return nullptr;
}

Report &Report::OpenSubreport(const QString &name)
{
    const Report *sub = Subreport(name);
    if (!sub)
        throw ReportError(QStringLiteral("The report %1 has no sub-report named \"%2\".").arg(Name(), name));
    // The sub-report is owned through a non-const pointer, and this method is non-const, so
    // handing it out as mutable is sound.
    return const_cast<Report &>(*sub);
}

QString Report::ReportTitle() const
{
    // A sub-report titled "" with a main report titled "Sales" gives "Sales"; setting a
    // sub-report's title back to empty makes it inherit again.
    return m_title.isEmpty() && m_parent ? m_parent->ReportTitle() : m_title;
}

QString Report::ReportComments() const
{
    return m_comments.isEmpty() && m_parent ? m_parent->ReportComments() : m_comments;
}

RenderedReport Report::Render() const
{
    return Renderer(*this).Run();
}

void Report::Export()
{
    const reports::ExportOptions options = m_exportOptions;
    if (options.DestinationType != ExportDestination::DiskFile)
        throw ReportError(QStringLiteral("Export destination %1 is not supported; only a disk file (1) is.")
                              .arg(options.DestinationType));
    if (options.DiskFileName.trimmed().isEmpty())
        throw ReportError(QStringLiteral("The export has no file name."));
    switch (options.FormatType) {
    case ExportFormat::RichText:
    case ExportFormat::Text:
    case ExportFormat::Excel50:
    case ExportFormat::Excel97:
    case ExportFormat::Pdf: break;
    default: throw ReportError(QStringLiteral("Export format %1 is not supported.").arg(options.FormatType));
    }

    // The file is written aside and put in place only when it is whole, so a failure leaves no file.
    QString path = options.DiskFileName;
    // Backslashes become slashes for QSaveFile; error messages still quote the name as given.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QSaveFile file(path);
    // Built only when thrown, so errorString reports the latest failure.
    const auto failed = [&] {
        return ReportError(
            QStringLiteral("Cannot write the export file %1: %2.").arg(options.DiskFileName, file.errorString()));
    };
    if (options.FormatType == ExportFormat::Pdf) {
        // Read and counted before the file is opened; then each page is written as it is laid out.
        const PagedReport paged(*this);
        if (!file.open(QIODevice::WriteOnly))
            throw failed();
        // An empty title falls back to the report's name.
        WritePdf(paged, ReportTitle().isEmpty() ? Name() : ReportTitle(), file);
        if (!file.commit())
            throw failed();
        return;
    }
    // The other formats need the whole layout in memory before any byte is written.
    const RenderedReport rendered = Render();
    QByteArray bytes;
    switch (options.FormatType) {
    case ExportFormat::RichText: bytes = WriteRtf(rendered); break;
    case ExportFormat::Text: bytes = WriteText(rendered, {options.TextPageBreaks, options.TextFixedColumns}); break;
    case ExportFormat::Excel50:
    case ExportFormat::Excel97: bytes = WriteXls(rendered, options.ExcelColumnHeadings); break;
    }
    // A short write counts as a failure, and throwing before commit discards the temporary file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw failed();
}

void Report::PrintOut(int copies, const QString &printerName)
{
    // Negative counts are treated like zero and return before any data is read.
    if (copies <= 0)
        return;
    PrintPages(PagedReport(*this), copies, printerName);
}

std::shared_ptr<Report> Application::OpenReport(const QString &path, int openMethod)
{
    // The report is always opened the same way.
    Q_UNUSED(openMethod);
    return Report::Open(path);
}

} // namespace reports
