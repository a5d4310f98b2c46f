#pragma once

#include "platform/reports/RenderedReport.h"

#include <QDateTime>

namespace reports {

class Report;

// Lays a report out on pages: reads its data (and its sub-reports' data) once, sorts the rows by the report's
// groups, and places the bands on pages: the report header at the top of the first page, then on every page
// the page header, the group headers, details and group footers that fit above the page footer, which stands
// at the bottom of the page; the report footer after the last group footer. A band taller than its template
// height (text that grows, sub-reports) may continue on the next page where a sub-report's bands end; a band or
// part taller than the room of a page is cut at the page's end (never through a line of text) and goes on at the
// top of the next page. A sub-report's page header (its column headings) heads it and every page it runs onto.
class Renderer
{
public:
    explicit Renderer(const Report &report);
    RenderedReport Run();

private:
    const Report &m_report;
    QDateTime m_printTime;
};

// The lines a text takes in a box of that width with that font: its own line breaks kept, words wrapped at
// blanks, a word longer than the width broken between characters.
QStringList WrapText(const QString &text, const FontSpec &font, int width);
// The height in twips of one line of that font.
int LineHeight(const FontSpec &font);

// A number's printed text made to fit a box of that width: in its font when it fits, else in a smaller size
// (by half points, down to half the font's size), else as "#" marks across the box, as a spreadsheet shows a
// number too wide for its column. A number is never cut.
struct NumberFit
{
    QString Text;
    FontSpec Font;
};
NumberFit FitNumber(const QString &text, const FontSpec &font, int width);

} // namespace reports
