/*
 * Finds the brace references in a report query in one left-to-right pass. Walk copies each
 * character, tracks whether it is inside an apostrophe-quoted literal, and reads each "{" outside
 * one up to the next "}" as a reference. ScanQuery collects the references and discards the text;
 * ExpandQuery keeps the text with each reference replaced.
 */
#include "platform/reports/QueryText.h"

#include "platform/reports/ReportError.h"

namespace reports {

namespace {

// Walks the query once, copying text and handing each reference to the visitor.
QString Walk(const QString &query, const std::function<QString(const QueryReference &)> &visit)
{
    QString out;
    out.reserve(query.size());
    bool inLiteral = false;
    for (int i = 0; i < query.size(); ++i) {
        const QChar c = query.at(i);
        if (c == QLatin1Char('\'')) {
            inLiteral = !inLiteral; // a doubled apostrophe toggles twice and stays inside
            out += c;
            continue;
        }
        if (inLiteral || c != QLatin1Char('{')) {
            out += c;
            continue;
        }
        // The reference ends at the first "}" after the brace, even one past an apostrophe, so
        // "{a'}" names a'.
        const int close = query.indexOf(QLatin1Char('}'), i + 1);
        if (close < 0)
            throw ReportError(QStringLiteral("The query has a \"{\" without its \"}\" at position %1.").arg(i + 1));
        QueryReference ref;
        ref.Name = query.mid(i + 1, close - i - 1).trimmed();
        if (ref.Name.startsWith(QLatin1Char('?'))) {
            ref.Parameter = true;
            // For example "{ ? Date }" gives the parameter Date, since the name is trimmed again
            // after the mark.
            ref.Name = ref.Name.mid(1).trimmed();
        }
        if (ref.Name.isEmpty())
            throw ReportError(QStringLiteral("The query has an empty reference at position %1.").arg(i + 1));
        out += visit(ref);
        // Setting i to the closing brace lets the loop's ++i resume just after it.
        i = close;
    }
    return out;
}

} // namespace

QList<QueryReference> ScanQuery(const QString &query)
{
    QList<QueryReference> refs;
    Walk(query, [&](const QueryReference &ref) {
        refs.append(ref);
        // The expanded text is thrown away, so each replacement is empty.
        return QString();
    });
    return refs;
}

QString ExpandQuery(const QString &query, const std::function<QString(const QueryReference &)> &replace)
{
    return Walk(query, replace);
}

} // namespace reports
