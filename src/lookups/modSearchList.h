#pragma once

#include <QList>
#include <QString>

namespace db {
class Recordset;
}
namespace ui {
class GridModel;
}

// What the search dialogs share about their lists.

// The list text of a search dialog: the query with every "##" (exactly, case-sensitively) replaced by the
// search text. In every list text the "##" stands inside a quoted literal, so the search text goes in with its
// apostrophes doubled: whatever the cashier types is searched for as typed and never becomes part of the
// command.
QString SearchListText(const QString &query, const QString &criteria);

// Runs a search dialog's list text (SearchListText) on DBConnection and returns its rows. A database error
// reaches the caller as db::DbError.
db::Recordset OpenSearchList(const QString &query, const QString &criteria);

// One row of a list-view search (the card batches): its description as the list shows it (a date-time as a
// general date: the date, and the time when it has one) and its code.
struct SearchListRow
{
    QString Description;
    QString Code;
};

// Runs a list-view search's list text (SearchListText) on DBConnection and gives its rows, "Description" and
// "Code", as texts (null as the empty text).
QList<SearchListRow> SearchListRows(const QString &query, const QString &criteria);

// Puts a row set into a grid as the search dialogs show it: row 0 the header with the column names, column 0
// the fixed column, the row set's columns from column 1 on and one grid row per row, every value as its text
// (null as the empty text). The grid keeps one fixed row and one fixed column; an empty row set leaves the
// header row alone.
void BindRecordset(ui::GridModel &grid, db::Recordset &rows);

// Runs a search dialog's list text (SearchListText of the query and the search text) on the look-ups'
// connection and puts its rows into the grid (BindRecordset). A database error reaches the caller.
void FillSearchList(ui::GridModel &grid, const QString &query, const QString &criteria);

// The companies of a company search: its list text run on the look-ups' connection, each row's Company and
// Code columns as text, in the order the query gives them. A database error reaches the caller.
struct SearchCompanyRow
{
    QString Company;
    QString Code;
};
QList<SearchCompanyRow> SearchCompanies(const QString &query, const QString &criteria);
