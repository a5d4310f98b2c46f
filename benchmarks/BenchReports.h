#pragma once

// The report templates as the benchmarks read them: a template's queries, its sub-reports' too, with the
// hospital's tables and the parameters as the period windows give them, each read to its last row.

#include <QDate>
#include <QString>
#include <QStringList>

namespace bench {

// The date as a date parameter enters a query ('MM/dd/yyyy').
QString Day(const QDate &date);

// The queries of the template (a file of the demo hospital's report folder) and of its sub-reports, for one day:
// every date parameter the day, the collector's the one given (empty: every collector), by collection date,
// numbers 0 and other texts empty.
QStringList TemplateQueries(const QString &file, const QDate &date, const QString &collector = QString());

// Whether the template reports a period: it or one of its sub-reports has a query and a date parameter of its own,
// which is no receipt's (the receipt templates' transaction and discharge dates).
bool ReportsAPeriod(const QString &file);

// The day's register summary and summary by shift and collector, every collector, as their windows send them.
QStringList DailyRegisterSummary(const QDate &date);
QStringList DailySummaryByShiftUser(const QDate &date);

// Every row of the text, every field read, on the shared connection; the rows read.
int ReadAll(const QString &sql);

} // namespace bench
