#pragma once

#include "platform/reports/RenderedReport.h"

#include <functional>
#include <memory>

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
    // Every page, laid out at once.
    RenderedReport Run();

private:
    const Report &m_report;
};

// A report laid out as its pages are asked for. Made, it has read the data of the report and its sub-reports and
// counted the pages (the count pass lays out only what can move a page break), so the page count and the group
// tree are known before any page is laid out; parameter values and descriptive texts are those of that moment.
// Its pages are exactly those Renderer::Run lays out. The report must outlive it.
class PagedReport
{
public:
    explicit PagedReport(const Report &report);
    ~PagedReport();
    PagedReport(const PagedReport &) = delete;
    PagedReport &operator=(const PagedReport &) = delete;

    const PageSetup &Setup() const;
    int PageCount() const;
    const QList<GroupNode> &Groups() const;
    // Page index (from 0; out of range gives the nearest page), laid out on the first call and every page
    // before it with it; the pages laid out are kept.
    const Page &PageAt(int index);
    // The column headings of the spreadsheet export (see RenderedReport::Headings).
    const QList<PageItem> &Headings();
    // Lays every page out in order in a pass of its own and hands each to visit as it is done, keeping none.
    void ForEachPage(const std::function<void(const Page &)> &visit) const;

private:
    friend class Renderer;
    struct State;
    std::unique_ptr<State> d;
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
