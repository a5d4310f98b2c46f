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
    QRect Rect;      // Text, Box
    QPoint From, To; // Line
    QString Text;    // Text: its lines, separated by "\n"
    FontSpec Font;
    Qt::Alignment Align = Qt::AlignLeft;
    int LineWidth = 20; // Line, Box
    // Text: what the spreadsheet export writes for it (a number stays a number, anything else is its text,
    // unwrapped) and the field's format pattern; whether it belongs to the page header or footer.
    QVariant Value;
    QString Format;
    bool PageBand = false;
    bool PageFooter = false; // of the page footer (which is a page band too)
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

struct RenderedReport
{
    PageSetup Setup;
    QList<Page> Pages;
    QList<GroupNode> Groups;
    // The column headings of the spreadsheet export: the texts of the first page header printed.
    QList<PageItem> Headings;
};

} // namespace reports
