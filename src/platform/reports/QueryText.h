#pragma once

#include <QList>
#include <QString>
#include <functional>

// The substitutions in a template's query. Outside the query's quoted literals, "{Name}" stands for the
// current location of the report's table Name and "{?Name}" for the value of the parameter field Name as an SQL
// literal. Braces inside quoted literals ('...') are text.
namespace reports {

struct QueryReference
{
    bool Parameter = false;
    QString Name;
};

// The references of a query, in order. Throws ReportError on a "{" that is not closed.
QList<QueryReference> ScanQuery(const QString &query);

// The query with every reference replaced by what replace gives for it.
QString ExpandQuery(const QString &query, const std::function<QString(const QueryReference &)> &replace);

} // namespace reports
