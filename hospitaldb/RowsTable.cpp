/*
 * Lays the table out in two passes: the first collects every cell as text and widens each column
 * to its longest header or cell, and the second pads each line to those widths and joins the cells
 * with " | ".
 */
#include "hospitaldb/RowsTable.h"

#include "platform/db/Recordset.h"

#include <QList>
#include <QStringList>

#include <algorithm>

namespace hospitaldb {

namespace {

bool IsNumber(db::FieldType type)
{
    return type == db::FieldType::Integer || type == db::FieldType::Double || type == db::FieldType::Currency;
}

// CRLF is replaced before a lone LF, so "a\r\nb" becomes a single \n and not two.
QString Cell(const db::Recordset &rows, int field)
{
    if (rows.Value(field).isNull())
        return QStringLiteral("NULL");
    QString text = rows.Text(field);
    text.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return text;
}

} // namespace

QString RowsTable(db::Recordset &rows)
{
    const int fields = rows.FieldCount();
    QList<QStringList> lines;
    QStringList header;
    for (int field = 0; field < fields; ++field)
        header << rows.FieldName(field);
    QList<qsizetype> widths;
    for (const QString &name : header)
        widths << name.size();
    for (rows.MoveFirst(); !rows.EOF_(); rows.MoveNext()) {
        QStringList line;
        for (int field = 0; field < fields; ++field) {
            line << Cell(rows, field);
            widths[field] = std::max(widths[field], line.last().size());
        }
        lines << line;
    }

    auto layOut = [&](const QStringList &cells, bool alignNumbers) -> QString {
        QStringList padded;
        for (int field = 0; field < fields; ++field) {
            // Only data lines are aligned right, so the header stays left-aligned even above a
            // number column.
            const bool right = alignNumbers && IsNumber(rows.Type(field));
            padded << (right ? cells[field].rightJustified(widths[field]) : cells[field].leftJustified(widths[field]));
        }
        // No trailing blanks after the last column.
        QString text = padded.join(QLatin1String(" | "));
        // Left-justifying pads the last column too; trimming the line end removes that padding.
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        return text + QLatin1Char('\n');
    };
    QString table = layOut(header, false);
    QStringList rule;
    for (const qsizetype width : widths)
        rule << QString(width, QLatin1Char('-'));
    // The "-+-" joiner is as wide as " | ", so the rule's + marks sit under the separators.
    table += rule.join(QLatin1String("-+-")) + QLatin1Char('\n');
    for (const QStringList &line : lines)
        table += layOut(line, true);
    // One row gives "(1 row)"; none gives "(0 rows)".
    table += lines.size() == 1 ? QStringLiteral("(1 row)\n") : QStringLiteral("(%1 rows)\n").arg(lines.size());
    return table;
}

} // namespace hospitaldb
