/*
 * Builds and runs listing queries and drives the pick list. Query puts together one capped SELECT
 * from a ListingDefinition plus an optional condition, and copies each row into a map keyed by
 * field name. SearchListingRows adds a prefix condition and FindListingCode an exact-code one.
 * FindListingRecord tries both, and opens frmPickList only when neither gives exactly one row. Its
 * search callback refills the captured list shown, so the chosen index refers to the rows of the
 * last search.
 */
#include "hospital/modListing.h"

#include "hospital/frmPickList.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/Failures.h"
#include "platform/ui/ShowModal.h"

#include <QApplication>

namespace {

// The pick list shows at most this many rows; the user narrows a longer list by typing.
constexpr int MaxListRows = 1000;

QList<QVariantMap> Query(const db::ConnectionPtr &connection, const ListingDefinition &listing,
                         const QString &condition)
{
    QStringList columns;
    for (const ListingField &field : listing.Fields)
        columns << field.Expression + QStringLiteral(" AS ") + field.Name;
    QStringList conditions;
    if (!listing.Filter.isEmpty())
        conditions << QLatin1Char('(') + listing.Filter + QLatin1Char(')');
    if (!condition.isEmpty())
        conditions << QLatin1Char('(') + condition + QLatin1Char(')');

    // Example: Filter "Active=1" and condition "Code = 'A1'" give "SELECT TOP 1000 ... FROM ...
    // WHERE (Active=1) AND (Code = 'A1')". The parentheses keep the ORs of a prefix condition
    // inside their own group.
    QString sql = QStringLiteral("SELECT TOP %1 ").arg(MaxListRows) + columns.join(QStringLiteral(", ")) +
                  QStringLiteral(" FROM ") + listing.From;
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    if (!listing.OrderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + listing.OrderBy;

    QList<QVariantMap> result;
    db::Recordset rows = connection->OpenRecordset(sql);
    for (; !rows.EOF_(); rows.MoveNext()) {
        QVariantMap record;
        for (const ListingField &field : listing.Fields)
            record.insert(field.Name, rows.Value(field.Name));
        result.append(record);
    }
    rows.Close();
    return result;
}

QString PrefixCondition(const ListingDefinition &listing, const QString &criteria)
{
    QStringList alternatives;
    // For two search expressions and the criteria SMI, this gives "Code LIKE 'SMI%' OR Name LIKE
    // 'SMI%'". With no search expressions, the join is empty and Query adds no condition.
    const QString pattern = QLatin1Char('\'') + db::SqlEscape(criteria) + QStringLiteral("%'");
    for (const QString &expression : listing.SearchExpressions)
        alternatives << expression + QStringLiteral(" LIKE ") + pattern;
    return alternatives.join(QStringLiteral(" OR "));
}

} // namespace

QList<QVariantMap> SearchListingRows(const db::ConnectionPtr &connection, const ListingDefinition &listing,
                                     const QString &criteria)
{
    const QString text = criteria.trimmed();
    // Blank criteria drop the condition entirely, so every row up to the cap is returned.
    return Query(connection, listing, text.isEmpty() ? QString() : PrefixCondition(listing, text));
}

std::optional<QVariantMap> FindListingCode(const db::ConnectionPtr &connection, const ListingDefinition &listing,
                                           const QString &criteria)
{
    if (!connection)
        return std::nullopt;
    const QList<QVariantMap> rows =
        Query(connection, listing, listing.CodeExpression + QStringLiteral(" = ") + db::SqlQuote(criteria.trimmed()));
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

std::optional<QVariantMap> FindListingRecord(const db::ConnectionPtr &connection, const ListingDefinition &listing,
                                             const QString &criteria)
{
    if (!connection)
        return std::nullopt;

    const QString text = criteria.trimmed();
    if (!text.isEmpty()) {
        const QList<QVariantMap> exact =
            Query(connection, listing, listing.CodeExpression + QStringLiteral(" = ") + db::SqlQuote(text));
        // An exact code counts only when it is unique; a shared code falls through to the prefix
        // search. Blank criteria skip both queries and go straight to the list.
        if (exact.size() == 1)
            return exact.first();
        const QList<QVariantMap> candidates = SearchListingRows(connection, listing, text);
        if (candidates.size() == 1)
            return candidates.first();
    }

    QStringList headers;
    for (const ListingField &field : listing.Fields) {
        if (!field.Header.isEmpty())
            headers << field.Header;
    }
    QList<QVariantMap> shown;
    // This stays false while the constructor runs the first search, so an error there leaves
    // FindListingRecord. It becomes true once construction ends.
    bool opened = false;
    frmPickList list(
        listing.Caption, headers,
        [&](const QString &search) {
            // The first search runs while the list is made and its error reaches the caller; a later one runs
            // inside a key event, where an exception must not pass, so its error is shown instead.
            try {
                shown = SearchListingRows(connection, listing, search);
            } catch (const db::DbError &error) {
                if (!opened)
                    throw;
                ui::ShowFailure(error);
                shown.clear();
            }
            // Only fields with a header are kept, in field order, so each row's cells line up with
            // the headers built above.
            QList<QStringList> cells;
            for (const QVariantMap &record : shown) {
                QStringList row;
                for (const ListingField &field : listing.Fields) {
                    if (!field.Header.isEmpty())
                        row << RecordText(record, field.Name);
                }
                cells << row;
            }
            return cells;
        },
        criteria, QApplication::activeWindow());
    opened = true;
    if (ui::ShowModal(&list) != QDialog::Accepted)
        return std::nullopt;
    const int chosen = list.SelectedRow();
    // A later failed search clears shown, so the index is checked against the rows actually held.
    if (chosen < 0 || chosen >= shown.size())
        return std::nullopt;
    return shown.at(chosen);
}

QString RecordText(const QVariantMap &record, const QString &name)
{
    const QVariant value = record.value(name);
    if (value.isNull())
        return QString();
    QString text = value.toString();
    int end = text.size();
    // Only trailing spaces are removed; for example, " AB  " gives " AB", and tabs stay.
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

double RecordNumber(const QVariantMap &record, const QString &name)
{
    const QVariant value = record.value(name);
    return value.isNull() ? 0.0 : value.toDouble();
}
