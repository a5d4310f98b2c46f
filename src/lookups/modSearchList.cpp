/*
 * Builds the search dialogs' list texts and runs them on the look-up connection, giving rows as
 * plain values or as a grid. SearchListText is where the search text enters a query. BindRecordset
 * only fills the grid; the callers that open a row set close it.
 */
#include "lookups/modSearchList.h"

#include "lookups/modLookup.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Format.h"
#include "platform/ui/GridModel.h"

QString SearchListText(const QString &query, const QString &criteria)
{
    QString text = query;
    // With the query "... like '##%'" and the text O'Neil, the result holds 'O''Neil%'.
    text.replace(QStringLiteral("##"), db::SqlEscape(criteria), Qt::CaseSensitive);
    return text;
}

db::Recordset OpenSearchList(const QString &query, const QString &criteria)
{
    return LookupConnection().OpenRecordset(SearchListText(query, criteria));
}

QList<SearchListRow> SearchListRows(const QString &query, const QString &criteria)
{
    QList<SearchListRow> list;
    db::Recordset rows = OpenSearchList(query, criteria);
    const QString description = QStringLiteral("Description");
    for (; !rows.EOF_(); rows.MoveNext()) {
        const QVariant value = rows.Value(description);
        // Only a non-null date-time is formatted with the empty format, which is the general date;
        // anything else, null included, is the column's text.
        list.append({rows.Type(description) == db::FieldType::DateTime && !value.isNull()
                         ? text::Format(value.toDateTime(), QString())
                         : rows.Text(description),
                     rows.Text(QStringLiteral("Code"))});
    }
    rows.Close();
    return list;
}

void BindRecordset(ui::GridModel &grid, db::Recordset &rows)
{
    const int fields = rows.FieldCount();
    const int count = rows.RecordCount();
    // One header row goes above the data rows and one fixed column before the fields: 3 rows of 2
    // fields make a grid of 4 rows by 3 columns.
    grid.SetRows(1 + count);
    grid.SetCols(1 + fields);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.Clear();
    for (int field = 0; field < fields; ++field)
        grid.SetTextMatrix(0, field + 1, rows.FieldName(field));
    if (count == 0)
        return;
    int row = 1;
    // The row bound stops the copy at the RecordCount the grid was sized for, even if the row set
    // gives more rows.
    for (rows.MoveFirst(); !rows.EOF_() && row <= count; rows.MoveNext(), ++row) {
        for (int field = 0; field < fields; ++field)
            grid.SetTextMatrix(row, field + 1, rows.Text(field));
    }
}

void FillSearchList(ui::GridModel &grid, const QString &query, const QString &criteria)
{
    db::Recordset rows = LookupConnection().OpenRecordset(SearchListText(query, criteria));
    BindRecordset(grid, rows);
    rows.Close();
}

QList<SearchCompanyRow> SearchCompanies(const QString &query, const QString &criteria)
{
    db::Recordset rows = LookupConnection().OpenRecordset(SearchListText(query, criteria));
    QList<SearchCompanyRow> companies;
    for (rows.MoveFirst(); !rows.EOF_(); rows.MoveNext())
        companies.append({rows.Text(QStringLiteral("Company")), rows.Text(QStringLiteral("Code"))});
    rows.Close();
    return companies;
}
