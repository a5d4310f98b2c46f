#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace db::odbc {

// The one table a recordset's rows can be written back to: the table of a single-table
// "SELECT ... FROM <table> [alias] [WITH (hints)] [WHERE ...] [ORDER BY ...]".
struct UpdatableTable
{
    QString name;      // as the text names it: "BILLING..tbCashPrincipalOR", "[dbo].[tbX]"
    QStringList parts; // its parts without brackets or quotes, an omitted part empty: "BILLING", "", "tbCash..."

    QString Catalog() const { return parts.size() >= 3 ? parts.at(parts.size() - 3) : QString(); }
    QString Schema() const { return parts.size() >= 2 ? parts.at(parts.size() - 2) : QString(); }
    QString Table() const { return parts.isEmpty() ? QString() : parts.last(); }

    // None for a text that is not a SELECT from one table: joins, several tables, a union, a table-valued
    // function, several statements, a procedure call.
    static std::optional<UpdatableTable> FromSelect(const QString &sql);
    // The parts of a name as FromSelect gives it.
    static std::optional<UpdatableTable> FromName(const QString &name);
};

} // namespace db::odbc
