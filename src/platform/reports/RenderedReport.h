#pragma once

#include "platform/reports/ReportTemplate.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVariant>

// A report laid out on pages: what the viewer shows, the printer prints and every export writes. Positions are
// in twips from the top left corner of the paper.
namespace reports {

struct PageItem
{
    enum class ItemKind { Text, Line, Box };
    ItemKind Kind = ItemKind::Text;
    QRect Rect;                 // Text, Box
    QPoint From, To;            // Line
    QString Text;               // Text: its lines, separated by "\n"
    FontSpec Font;
    Qt::Alignment Align = Qt::AlignLeft;
    int LineWidth = 20;         // Line, Box
};

struct Page
{
    QList<PageItem> Items;
};

// A value of the report's groups, for the viewer's group tree: the group's printed value, the page (from 1)
// on which it begins, and the groups inside it.
struct GroupNode
{
    QString Text;
    int PageNumber = 1;
    QList<GroupNode> Children;
};

// One cell of the spreadsheet export: the left edge of its object (to put cells of the same edge in one column),
// the value (a number stays a number; anything else is its printed text) and the field's format pattern.
struct SheetCell
{
    int X = 0;
    QVariant Value;
    QString Format;
};

struct SheetRow
{
    QList<SheetCell> Cells;   // left to right
};

struct RenderedReport
{
    PageSetup Setup;
    QList<Page> Pages;
    QList<GroupNode> Groups;
    // Spreadsheet content: the page header's texts as headings, then one row per detail, group header and group
    // footer printed, in report order.
    SheetRow Headings;
    QList<SheetRow> Rows;
};

} // namespace reports
