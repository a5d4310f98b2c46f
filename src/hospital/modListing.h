#pragma once

#include "platform/db/Connection.h"

#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

// The search behind the listings of the code look-up and patient-listing components.
//
// A listing is one query over the hospital's tables. Criteria name one record when a row's code equals them,
// or when exactly one row's code or name begins with them; that record is taken without a window. Otherwise
// (no criteria, no row, several rows) the pick list opens, pre-searched with the criteria, and the user picks
// a row or cancels. Typed criteria enter the query only through db::SqlQuote / db::SqlEscape.
struct ListingField
{
    QString Expression; // the column or expression selected
    QString Name;       // its name in the row
    QString Header;     // the pick list's column header; empty: not shown
};

struct ListingDefinition
{
    QString Caption; // the pick list's caption
    QList<ListingField> Fields;
    QString From;                  // tables and joins, after FROM
    QString Filter;                // a condition every row meets (built by the component); may be empty
    QString CodeExpression;        // the code the criteria may equal
    QStringList SearchExpressions; // texts the criteria may begin (code, names)
    QString OrderBy;
};

// The record the criteria name or the user picks, by field name; nothing when none was found or chosen. The
// pick list belongs to the active window. A database error reaches the caller as db::DbError.
std::optional<QVariantMap> FindListingRecord(const db::ConnectionPtr &connection, const ListingDefinition &listing,
                                             const QString &criteria);

// The first record whose code equals the criteria (blanks around them removed), without a window; nothing
// when none does.
std::optional<QVariantMap> FindListingCode(const db::ConnectionPtr &connection, const ListingDefinition &listing,
                                           const QString &criteria);

// The rows a listing shows for the criteria (all rows, up to the list's limit, for empty criteria).
QList<QVariantMap> SearchListingRows(const db::ConnectionPtr &connection, const ListingDefinition &listing,
                                     const QString &criteria);

// A field of a record as text (null as empty, trailing blanks removed) and as a number (null as 0).
QString RecordText(const QVariantMap &record, const QString &name);
double RecordNumber(const QVariantMap &record, const QString &name);
