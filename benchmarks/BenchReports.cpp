/*
 * Turns report templates into the query texts the benchmarks run, and reads those texts.
 * TemplateQueries walks a template and its sub-reports, depth first, and expands each query: table
 * references become their locations, and parameters are filled by name and then by type.
 * ReportsAPeriod walks the same tree looking for a date parameter of its own. ReadAll runs one
 * text on the shared connection and touches every field. Day gives every date its quoted form.
 */
#include "BenchReports.h"

#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/reports/ParameterField.h"
#include "platform/reports/QueryText.h"
#include "platform/reports/ReportTemplate.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace bench {

namespace {

std::shared_ptr<const reports::ReportTemplate> Template(const QString &file)
{
    // The path is the demo report folder fixed at build time, followed by the file name.
    return reports::ReadTemplate(QStringLiteral(NORVANE_BENCH_DEMO_REPORTS "/") + file);
}

bool IsDateParameter(const reports::ParameterDefinition &parameter)
{
    // A parameter counts as a date by its type or, failing that, by "Date" anywhere in its name,
    // in any case.
    return parameter.Type == reports::FieldValueType::Date || parameter.Type == reports::FieldValueType::DateTime ||
           parameter.Name.contains(QLatin1String("Date"), Qt::CaseInsensitive);
}

} // namespace

QString Day(const QDate &date)
{
    // For example, 15 June 2025 becomes 06/15/2025, quoted by SqlQuote.
    return db::SqlQuote(date.toString(QStringLiteral("MM/dd/yyyy")));
}

QStringList DailyRegisterSummary(const QDate &date)
{
    return {QStringLiteral("Billing..spCash_ReportDailyRegisterSummary ") + Day(date) + QStringLiteral(", ") +
            Day(date) + QStringLiteral(", '', ''")};
}

QStringList DailySummaryByShiftUser(const QDate &date)
{
    return {QStringLiteral("Billing..sp_Cash_DailySummary_ByShift_User ") + Day(date) + QStringLiteral(", ") +
            Day(date) + QStringLiteral(", ''")};
}

QStringList TemplateQueries(const QString &file, const QDate &date, const QString &collector)
{
    QStringList texts;
    // A std::function lets the lambda call itself for sub-reports, so a template's own query comes
    // before those of its sub-reports.
    std::function<void(const reports::ReportTemplate &)> add = [&](const reports::ReportTemplate &t) {
        if (!t.Query.isEmpty()) {
            texts << reports::ExpandQuery(t.Query, [&](const reports::QueryReference &ref) -> QString {
                // A reference that is no parameter names a table: the template's table of that
                // name (case ignored) gives its location, else the name stays as written.
                if (!ref.Parameter) {
                    for (const reports::TableDefinition &table : t.Tables)
                        if (table.Name.compare(ref.Name, Qt::CaseInsensitive) == 0)
                            return table.Location;
                    return ref.Name;
                }
                // ByCollectionDate contains "Date" but is a switch, so it is kept out of the date
                // rule here and set to 1 below.
                if (ref.Name.contains(QLatin1String("Date"), Qt::CaseInsensitive) &&
                    ref.Name.compare(QLatin1String("ByCollectionDate"), Qt::CaseInsensitive) != 0)
                    return Day(date);
                if (ref.Name.contains(QLatin1String("UserID"), Qt::CaseInsensitive) ||
                    ref.Name.compare(QLatin1String("Collector"), Qt::CaseInsensitive) == 0)
                    return db::SqlQuote(collector);
                if (ref.Name.compare(QLatin1String("ByCollectionDate"), Qt::CaseInsensitive) == 0)
                    return QStringLiteral("1");
                // Parameters the name rules missed are filled by type; any other type, or no
                // parameter of that name, falls through to an empty string.
                for (const reports::ParameterDefinition &parameter : t.Parameters) {
                    if (parameter.Name.compare(ref.Name, Qt::CaseInsensitive) != 0)
                        continue;
                    if (IsDateParameter(parameter))
                        return Day(date);
                    if (parameter.Type == reports::FieldValueType::Number ||
                        parameter.Type == reports::FieldValueType::Currency)
                        return QStringLiteral("0");
                }
                return QStringLiteral("''");
            });
        }
        for (const auto &sub : t.Subreports)
            add(*sub.Template);
    };
    add(*Template(file));
    return texts;
}

bool ReportsAPeriod(const QString &file)
{
    std::function<bool(const reports::ReportTemplate &)> period = [&](const reports::ReportTemplate &t) {
        // Sub-reports are checked first, so a sub-report with a period makes the whole template a
        // period report even when the template itself has no query.
        for (const auto &sub : t.Subreports) {
            if (period(*sub.Template))
                return true;
        }
        if (t.Query.isEmpty())
            return false;
        for (const reports::ParameterDefinition &parameter : t.Parameters) {
            // TransDate and DcrDate are skipped, so a receipt template's own dates never make it a
            // period report.
            if (parameter.Name.compare(QLatin1String("TransDate"), Qt::CaseInsensitive) == 0 ||
                parameter.Name.compare(QLatin1String("DcrDate"), Qt::CaseInsensitive) == 0)
                continue;
            if (IsDateParameter(parameter))
                return true;
        }
        return false;
    };
    return period(*Template(file));
}

int ReadAll(const QString &sql)
{
    db::Recordset rows = SharedConnection().OpenRecordset(sql);
    int count = 0;
    // Every field goes through DoNotOptimize so that no value read is skipped; the count returned
    // is rows, not fields.
    for (; !rows.EOF_(); rows.MoveNext()) {
        for (int field = 0; field < rows.FieldCount(); ++field)
            benchmark::DoNotOptimize(rows.Value(field));
        ++count;
    }
    rows.Close();
    return count;
}

} // namespace bench
