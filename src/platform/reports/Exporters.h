#pragma once

#include "platform/reports/RenderedReport.h"

#include <QByteArray>

class QIODevice;

// The export formats' writers. Each takes a laid-out report and gives the file's bytes.
namespace reports {

class PagedReport;

// Plain text: each page on a character grid of 120 x 240 twips (12 characters to the inch, 6 lines to the
// inch) measured from the page's margins. A text starts at its box's column (ends at its last column when
// right-aligned, is centred in it when centred); a horizontal line becomes dashes on a row that holds no text.
// The texts whose tops lie within half a line of each other share a row; each next row stands below the one
// before by the lines the space between them holds, at least one. Trailing blanks and trailing empty rows of a
// page are dropped; lines end with CR LF, in UTF-8.
struct TextLayout
{
    // A form feed begins every page after the first; otherwise the pages follow one another.
    bool PageBreaks = false;
    // A file of fixed columns: every text keeps to its field, cut to the field's width (a number is written in
    // full) and never moved; the pages run on as one, the page header on the first only, without page footers.
    // Otherwise a text that would touch or overlap the one before it moves right, a blank between them.
    bool FixedColumns = false;
};
QByteArray WriteText(const RenderedReport &report, const TextLayout &layout);

// Rich text: the report's paper and margins; every line of a page (the texts that share a top edge) is a
// paragraph whose texts sit at tab stops placed at their boxes (right-aligned and centred stops for right-aligned
// and centred texts), with the space above it kept; fonts, sizes, bold, italic and underline as in the report;
// a page break between pages. Lines and boxes are not written.
QByteArray WriteRtf(const RenderedReport &report);

// An Excel 97 workbook (BIFF8 in a compound file) with one sheet: with columnHeadings the page header's texts
// first, then one row per printed detail, group header and group footer. Cells whose objects share a left
// edge are in one column, columns in the order of their edges. Numbers stay numbers (amounts formatted
// "#,##0.00" where the report prints them with two decimals); everything else is the printed text. Throws
// ReportError when the rows exceed a sheet's 65,536 rows or 256 columns.
QByteArray WriteXls(const RenderedReport &report, bool columnHeadings);

// A PDF of the pages.
QByteArray WritePdf(const RenderedReport &report, const QString &title);
// The same written to a device as each page is laid out, keeping no page.
void WritePdf(const PagedReport &report, const QString &title, QIODevice &device);

} // namespace reports
