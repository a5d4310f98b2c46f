#include "platform/reports/Renderer.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/reports/ConnectionProvider.h"
#include "platform/reports/PagePainter.h"
#include "platform/reports/QueryText.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportError.h"
#include "platform/reports/ValueText.h"
#include "platform/text/Conversions.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QHash>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <numeric>
#include <thread>
#include <tuple>

namespace reports {

QStringList WrapText(const QString &text, const FontSpec &font, int width)
{
    const QFontMetricsF metrics(FontFor(font));
    QStringList lines;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        const QStringList words = paragraph.split(QLatin1Char(' '));
        for (int i = 0; i < words.size(); ++i) {
            QString word = words.at(i);
            const QString candidate = line.isEmpty() && i == 0 ? word : line + QLatin1Char(' ') + word;
            if (metrics.horizontalAdvance(candidate) <= width || (line.isEmpty() && i == 0 && word.isEmpty())) {
                line = candidate;
                continue;
            }
            if (!line.isEmpty() || i > 0) {
                if (!line.isEmpty())
                    lines.append(line);
                line.clear();
            }
            // A word wider than the box is broken between characters.
            while (metrics.horizontalAdvance(word) > width && word.size() > 1) {
                int fit = 1;
                while (fit < word.size() && metrics.horizontalAdvance(word.left(fit + 1)) <= width)
                    ++fit;
                lines.append(word.left(fit));
                word = word.mid(fit);
            }
            line = word;
        }
        lines.append(line);
    }
    return lines;
}

int LineHeight(const FontSpec &font)
{
    return int(std::ceil(QFontMetricsF(FontFor(font)).lineSpacing()));
}

NumberFit FitNumber(const QString &text, const FontSpec &font, int width)
{
    NumberFit fit{text, font};
    if (TextAdvance(font, text) <= width)
        return fit;
    // Smaller by half points, down to half the size the template gives.
    for (double size = font.Size - 0.5; size >= font.Size / 2; size -= 0.5) {
        fit.Font.Size = size;
        if (TextAdvance(fit.Font, text) <= width)
            return fit;
    }
    // Too wide even then: the box is filled with "#" marks in the template's font, as a spreadsheet does.
    fit.Font = font;
    const QFontMetricsF metrics(FontFor(font));
    const double mark = metrics.horizontalAdvance(QLatin1Char('#'));
    fit.Text = QString(std::max(1, int(std::floor(width / std::max(1.0, mark)))), QLatin1Char('#'));
    return fit;
}

namespace {

// The rows a report prints, sorted by its groups.
struct DataSet
{
    QHash<QString, int> Index; // lower-case column name -> column
    QList<QList<QVariant>> Rows;
};

struct GroupRun
{
    QVariant Key;
    int Begin = 0;
    int End = 0;
    QList<GroupRun> Children;
};

// What one report (or sub-report) prints from: its rows in group order, its groups, and the values of its
// parameters and descriptive texts as they were when its data was read, so that pages laid out later print
// what the first page printed whatever the caller does to the report meanwhile.
struct Prepared
{
    DataSet Data;
    QList<GroupRun> Groups;
    QHash<QString, QVariant> Parameters; // lower-case name -> value; the first field of a name
    QString Title;
    QString Comments;
};

struct Strip
{
    int Height = 0;
    QList<PageItem> Items; // x from the band's left edge, y from the strip's top
    // A band of a sub-report: the sub-report's column headings, printed again above it when it starts a page.
    std::shared_ptr<const Strip> Heading;
    // The sub-report's column headings themselves: they go to a new page rather than end one alone.
    bool KeepWithNext = false;
};

Strip Blank(int height)
{
    Strip strip;
    strip.Height = height;
    return strip;
}

struct BandOutput
{
    QList<Strip> Strips;
};

void Translate(PageItem &item, int dx, int dy)
{
    item.Rect.translate(dx, dy);
    item.From += QPoint(dx, dy);
    item.To += QPoint(dx, dy);
}

bool IsEmpty(const Band &band)
{
    return band.Height <= 0 && band.Objects.isEmpty();
}

// What the expressions of one band read.
struct Environment
{
    const Report *Owner = nullptr;
    const DataSet *Data = nullptr;
    const Prepared *Values = nullptr; // parameters and descriptive texts
    QHash<QString, const Expression *> Formulas;
    int TotalPages = 0;
    QDateTime PrintTime;
    mutable int Depth = 0;
    // Summaries already computed, by formula part, kind and rows: a total printed on every row or page is
    // computed once.
    mutable std::map<std::tuple<const void *, int, int, int>, QVariant> Summaries;
};

class Scope : public ExpressionContext
{
public:
    Scope(const Environment &env, int row, int begin, int end, int page)
        : m_env(env)
        , m_row(row)
        , m_begin(begin)
        , m_end(end)
        , m_page(page)
    {}

    QVariant Field(const QString &name) const override
    {
        int column = m_env.Data->Index.value(name.toLower(), -1);
        if (column < 0 && name.contains(QLatin1Char('.')))
            column = m_env.Data->Index.value(name.mid(name.lastIndexOf(QLatin1Char('.')) + 1).toLower(), -1);
        if (column < 0)
            throw ReportError(
                QStringLiteral("The field {%1} is not in the data of report %2.").arg(name, m_env.Owner->Name()));
        if (m_row < 0 || m_row >= m_env.Data->Rows.size())
            return {};
        return m_env.Data->Rows.at(m_row).value(column);
    }

    QVariant Parameter(const QString &name) const override { return m_env.Values->Parameters.value(name.toLower()); }

    QVariant Formula(const QString &name) const override
    {
        const Expression *body = m_env.Formulas.value(name.toLower());
        if (!body)
            return {};
        if (m_env.Depth > 64)
            throw ReportError(
                QStringLiteral("The formula %1 of report %2 refers to itself.").arg(name, m_env.Owner->Name()));
        ++m_env.Depth;
        try {
            QVariant v = body->Evaluate(*this);
            --m_env.Depth;
            return v;
        } catch (...) {
            --m_env.Depth;
            throw;
        }
    }

    QVariant Special(SpecialField field) const override
    {
        switch (field) {
        case SpecialField::PageNumber: return m_page;
        case SpecialField::TotalPageCount: return m_env.TotalPages;
        case SpecialField::PrintDate: return m_env.PrintTime.date();
        case SpecialField::PrintTime: return m_env.PrintTime.time();
        case SpecialField::ReportTitle: return m_env.Values->Title;
        case SpecialField::ReportComments: return m_env.Values->Comments;
        case SpecialField::RecordNumber: return m_row + 1;
        }
        return {};
    }

    QVariant Summary(SummaryKind kind, const Expression &argument) const override
    {
        const auto key = std::make_tuple(argument.Identity(), int(kind), m_begin, m_end);
        const auto cached = m_env.Summaries.find(key);
        if (cached != m_env.Summaries.end())
            return cached->second;
        double sum = 0.0;
        int count = 0;
        for (int r = m_begin; r < m_end; ++r) {
            const QVariant v = argument.Evaluate(Scope(m_env, r, m_begin, m_end, m_page));
            if (v.isNull())
                continue;
            ++count;
            sum += v.metaType().id() == QMetaType::Bool ? (v.toBool() ? -1.0 : 0.0) : v.toDouble();
        }
        const QVariant result = kind == SummaryKind::Sum ? QVariant(sum) : QVariant(count);
        m_env.Summaries.emplace(key, result);
        return result;
    }

private:
    const Environment &m_env;
    int m_row;
    int m_begin;
    int m_end;
    int m_page;
};

DataSet Fetch(const Report &report)
{
    DataSet data;
    const QString query = report.Template().Query;
    if (query.isEmpty()) {
        data.Rows.append(QList<QVariant>()); // a report without data prints its detail once
        return data;
    }
    const Table *readTable = nullptr;
    const QString sql = ExpandQuery(query, [&](const QueryReference &ref) -> QString {
        if (ref.Parameter) {
            const ParameterField *field = report.ParameterFieldByName(ref.Name);
            if (!field)
                throw ReportError(
                    QStringLiteral("The query of report %1 names the parameter %2, which it does not have.")
                        .arg(report.Name(), ref.Name));
            return SqlLiteral(field->CurrentValue(), field->ValueType());
        }
        for (const Table &table : report.Tables()) {
            if (table.Name().compare(ref.Name, Qt::CaseInsensitive) == 0) {
                if (!readTable)
                    readTable = &table;
                return table.Location();
            }
        }
        throw ReportError(QStringLiteral("The query of report %1 names the table %2, which it does not have.")
                              .arg(report.Name(), ref.Name));
    });
    // The query reads with the log-on of the first table it names.
    if (!readTable && !report.Tables().isEmpty())
        readTable = &report.Tables().first();
    const db::ConnectionPtr connection = ConnectionFor(readTable ? readTable->ConnectionInfo() : LogOnInfo());
    db::Recordset rows = connection->OpenRecordset(sql);
    const int columns = rows.FieldCount();
    for (int c = 0; c < columns; ++c) {
        const QString key = rows.FieldName(c).toLower();
        if (!data.Index.contains(key))
            data.Index.insert(key, c);
    }
    if (rows.RecordCount() > 0)
        rows.MoveFirst();
    while (!rows.EOF_()) {
        QList<QVariant> row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row.append(rows.Value(c));
        data.Rows.append(row);
        rows.MoveNext();
    }
    return data;
}

// Sorts the rows by the group keys (stable, so rows keep the query's order within a group) and finds the runs.
void Group(const ReportTemplate &t, const Environment &env, Prepared &prepared)
{
    const int levels = int(t.Groups.size());
    if (levels == 0)
        return;
    DataSet &data = prepared.Data;
    QList<QList<QVariant>> keys(data.Rows.size());
    for (int r = 0; r < data.Rows.size(); ++r) {
        for (const GroupDefinition &g : t.Groups)
            keys[r].append(g.Key.Evaluate(Scope(env, r, 0, int(data.Rows.size()), 1)));
    }
    const auto before = [&](const QList<QVariant> &a, const QList<QVariant> &b) {
        for (int l = 0; l < levels; ++l) {
            const int c = CompareValues(a[l], b[l]);
            if (c != 0)
                return c < 0;
        }
        return false;
    };
    // Rows the query has already put in the groups' order (the usual case) stay as they are.
    QList<QList<QVariant>> sortedKeys;
    if (std::is_sorted(keys.cbegin(), keys.cend(), before)) {
        sortedKeys = std::move(keys);
    } else {
        QList<int> order(data.Rows.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return before(keys[a], keys[b]); });
        QList<QList<QVariant>> rows;
        rows.reserve(order.size());
        sortedKeys.reserve(order.size());
        for (int i : order) {
            rows.append(data.Rows[i]);
            sortedKeys.append(keys[i]);
        }
        data.Rows = rows;
    }

    std::function<QList<GroupRun>(int, int, int)> runs = [&](int level, int begin, int end) {
        QList<GroupRun> out;
        for (int r = begin; r < end;) {
            GroupRun run;
            run.Key = sortedKeys[r][level];
            run.Begin = r;
            while (r < end && CompareValues(sortedKeys[r][level], run.Key) == 0)
                ++r;
            run.End = r;
            if (level + 1 < levels)
                run.Children = runs(level + 1, run.Begin, run.End);
            out.append(run);
        }
        return out;
    };
    prepared.Groups = runs(0, 0, int(data.Rows.size()));
}

// A band instance handed to whoever places it: the band, its current row and the rows its summaries cover.
struct Instance
{
    const reports::Band *Section = nullptr;
    int Row = -1;
    int Begin = 0;
    int End = 0;
    const GroupRun *Starts = nullptr; // the group a group header begins
};

// Walks the body of a report in printing order: report header, groups with their details, report footer.
void Walk(const ReportTemplate &t, const Prepared &p, const std::function<void(const Instance &)> &emit)
{
    const int n = int(p.Data.Rows.size());
    emit({&t.ReportHeader, n > 0 ? 0 : -1, 0, n, nullptr});
    std::function<void(int, const QList<GroupRun> &)> groups = [&](int level, const QList<GroupRun> &runs) {
        for (const GroupRun &run : runs) {
            const GroupDefinition &g = t.Groups.at(level);
            emit({&g.Header, run.Begin, run.Begin, run.End, &run});
            if (level + 1 < t.Groups.size()) {
                groups(level + 1, run.Children);
            } else {
                for (int r = run.Begin; r < run.End; ++r)
                    emit({&t.Detail, r, 0, n, nullptr});
            }
            emit({&g.Footer, run.End - 1, run.Begin, run.End, nullptr});
        }
    };
    if (t.Groups.isEmpty()) {
        for (int r = 0; r < n; ++r)
            emit({&t.Detail, r, 0, n, nullptr});
    } else {
        groups(0, p.Groups);
    }
    emit({&t.ReportFooter, n - 1, 0, n, nullptr});
}

// Lays out the objects of one band instance. Text that grows pushes down the objects below it; a sub-report
// splits the band into the part above it, the sub-report's own strips and the part below it.
BandOutput RenderBand(const Band &band, const Scope &scope,
                      const std::function<QList<Strip>(const ReportObject &)> &subreport)
{
    struct Placed
    {
        const ReportObject *Object;
        PageItem Item;
        int Top;
        int Bottom;
        int Growth = 0;
        int Shift = 0;
    };
    BandOutput out;
    QList<Placed> placed;
    for (const ReportObject &o : band.Objects) {
        Placed p{&o, PageItem(), o.Rect.top(), o.Rect.bottom() + 1};
        p.Item.Rect = o.Rect;
        p.Item.Font = o.Font;
        p.Item.Align = o.Align;
        p.Item.LineWidth = o.LineWidth;
        switch (o.Kind) {
        case ObjectKind::Text:
        case ObjectKind::Field: {
            QVariant value = o.Kind == ObjectKind::Text ? QVariant(o.Text) : o.Value.Evaluate(scope);
            QString text = o.Kind == ObjectKind::Text ? o.Text : FormatValue(value, o.Format);
            const bool number = o.Kind == ObjectKind::Field && text::IsNumberVariant(value);
            p.Item.Value = number ? QVariant(value.toDouble()) : QVariant(text);
            p.Item.Format = o.Format;
            if (number) {
                // A number is never cut or wrapped: it is made to fit its box.
                const NumberFit fit = FitNumber(text, o.Font, o.Rect.width());
                text = fit.Text;
                p.Item.Font = fit.Font;
            } else if (o.CanGrow) {
                const QStringList lines = WrapText(text, o.Font, o.Rect.width());
                const int height = std::max(o.Rect.height(), int(lines.size()) * LineHeight(o.Font));
                p.Growth = height - o.Rect.height();
                p.Item.Rect.setHeight(height);
                text = lines.join(QLatin1Char('\n'));
            }
            p.Item.Text = text;
            break;
        }
        case ObjectKind::Line:
            p.Item.Kind = PageItem::ItemKind::Line;
            p.Item.From = o.From;
            p.Item.To = o.To;
            p.Top = std::min(o.From.y(), o.To.y());
            p.Bottom = std::max(o.From.y(), o.To.y()) + 1;
            break;
        case ObjectKind::Box: p.Item.Kind = PageItem::ItemKind::Box; break;
        case ObjectKind::Subreport: break;
        }
        placed.append(p);
    }

    // Objects below a grown one move down by its growth (and by what moved it).
    std::stable_sort(placed.begin(), placed.end(), [](const Placed &a, const Placed &b) { return a.Top < b.Top; });
    int extra = 0;
    for (int i = 0; i < placed.size(); ++i) {
        for (int j = 0; j < i; ++j) {
            if (placed[j].Bottom <= placed[i].Top)
                placed[i].Shift = std::max(placed[i].Shift, placed[j].Shift + placed[j].Growth);
        }
        extra = std::max(extra, placed[i].Shift + placed[i].Growth);
        Translate(placed[i].Item, 0, placed[i].Shift);
        placed[i].Top += placed[i].Shift;
    }
    const int height = band.Height + extra;

    // Cut the band at its sub-reports, top to bottom; a sub-report below another one's top starts below it.
    QList<Placed> rest;
    QList<const Placed *> subreports;
    for (const Placed &p : placed) {
        if (p.Object->Kind == ObjectKind::Subreport)
            subreports.append(&p);
        else
            rest.append(p);
    }
    int cursor = 0;
    for (const Placed *sub : subreports) {
        const int top = std::max(sub->Top, cursor);
        const int bottom = top + sub->Object->Rect.height();
        Strip above;
        above.Height = top - cursor;
        QList<Placed> beside;
        QList<Placed> below;
        for (const Placed &q : rest) {
            if (q.Top < top) {
                above.Items.append(q.Item);
                Translate(above.Items.last(), 0, -cursor);
            } else if (q.Top < bottom) {
                beside.append(q);
            } else {
                below.append(q);
            }
        }
        if (above.Height > 0 || !above.Items.isEmpty())
            out.Strips.append(above);
        QList<Strip> strips = subreport(*sub->Object);
        std::shared_ptr<const Strip> heading, movedHeading;
        for (Strip &s : strips) {
            for (PageItem &item : s.Items)
                Translate(item, sub->Object->Rect.left(), 0);
            if (s.Heading && s.Heading != heading) {
                heading = s.Heading;
                Strip moved = *heading;
                for (PageItem &item : moved.Items)
                    Translate(item, sub->Object->Rect.left(), 0);
                movedHeading = std::make_shared<const Strip>(moved);
            }
            if (s.Heading)
                s.Heading = movedHeading;
        }
        const int used =
            std::accumulate(strips.begin(), strips.end(), 0, [](int h, const Strip &s) { return h + s.Height; });
        if (used < sub->Object->Rect.height())
            strips.append(Blank(sub->Object->Rect.height() - used));
        // Objects beside the sub-report print with its first band.
        for (const Placed &q : beside) {
            strips.first().Items.append(q.Item);
            Translate(strips.first().Items.last(), 0, -top);
        }
        out.Strips.append(strips);
        rest = below;
        cursor = bottom;
    }
    Strip last = Blank(std::max(0, height - cursor));
    for (const Placed &q : rest) {
        last.Items.append(q.Item);
        Translate(last.Items.last(), 0, -cursor);
    }
    if (out.Strips.isEmpty() || last.Height > 0 || !last.Items.isEmpty())
        out.Strips.append(last);
    return out;
}

Strip Flatten(const QList<Strip> &strips)
{
    Strip all;
    for (const Strip &s : strips) {
        for (PageItem item : s.Items) {
            Translate(item, 0, all.Height);
            all.Items.append(item);
        }
        all.Height += s.Height;
    }
    return all;
}

int TextLines(const PageItem &item)
{
    return int(item.Text.count(QLatin1Char('\n'))) + 1;
}

// Cuts a strip taller than the room left on a page into the part that fits and the rest. The cut is moved up
// to the top of any line of text that it would cross, so that no line is printed half on each page; a line
// taller than the room itself is left whole to the rest. Boxes and lines crossing the cut are drawn in two parts.
std::pair<Strip, Strip> Cut(const Strip &strip, int room)
{
    int cut = room;
    for (bool moved = true; moved && cut > 0;) {
        moved = false;
        for (const PageItem &item : strip.Items) {
            if (item.Kind != PageItem::ItemKind::Text || item.Rect.top() >= cut ||
                item.Rect.top() + item.Rect.height() <= cut)
                continue;
            const int line = LineHeight(item.Font);
            const int k = (cut - item.Rect.top()) / line;
            if (k >= TextLines(item))
                continue; // below its last line, in the empty part of its box
            const int boundary = item.Rect.top() + k * line;
            if (boundary < cut) {
                cut = boundary;
                moved = true;
            }
        }
    }
    if (cut <= 0)
        cut = room;
    Strip head = Blank(cut);
    head.Heading = strip.Heading;
    Strip tail = Blank(strip.Height - cut);
    tail.Heading = strip.Heading;
    tail.KeepWithNext = strip.KeepWithNext;
    for (const PageItem &item : strip.Items) {
        const int top = item.Kind == PageItem::ItemKind::Line ? std::min(item.From.y(), item.To.y()) : item.Rect.top();
        const int bottom = item.Kind == PageItem::ItemKind::Line ? std::max(item.From.y(), item.To.y()) + 1
                                                                 : item.Rect.top() + item.Rect.height();
        if (bottom <= cut) {
            head.Items.append(item);
            continue;
        }
        if (top >= cut) {
            tail.Items.append(item);
            Translate(tail.Items.last(), 0, -cut);
            continue;
        }
        PageItem above = item;
        PageItem below = item;
        switch (item.Kind) {
        case PageItem::ItemKind::Text: {
            const QStringList lines = item.Text.split(QLatin1Char('\n'));
            const int k = std::clamp((cut - top) / LineHeight(item.Font), 0, int(lines.size()));
            above.Text = lines.mid(0, k).join(QLatin1Char('\n'));
            above.Rect.setBottom(cut - 1);
            below.Text = lines.mid(k).join(QLatin1Char('\n'));
            below.Rect = QRect(item.Rect.left(), 0, item.Rect.width(), bottom - cut);
            above.Value = QString(above.Text).replace(QLatin1Char('\n'), QLatin1Char(' '));
            below.Value = QString(below.Text).replace(QLatin1Char('\n'), QLatin1Char(' '));
            break;
        }
        case PageItem::ItemKind::Box:
            above.Rect.setBottom(cut - 1);
            below.Rect = QRect(item.Rect.left(), 0, item.Rect.width(), bottom - cut);
            break;
        case PageItem::ItemKind::Line: {
            // A line crossing the cut: its part above the cut here, the rest from the top of the next page.
            const QPoint a = item.From.y() <= item.To.y() ? item.From : item.To;
            const QPoint b = item.From.y() <= item.To.y() ? item.To : item.From;
            const int x = a.x() + int(std::lround(double(b.x() - a.x()) * (cut - a.y()) / std::max(1, b.y() - a.y())));
            above.From = a;
            above.To = QPoint(x, cut);
            below.From = QPoint(x, 0);
            below.To = QPoint(b.x(), b.y() - cut);
            break;
        }
        }
        if (item.Kind != PageItem::ItemKind::Text || !above.Text.isEmpty())
            head.Items.append(above);
        if (item.Kind != PageItem::ItemKind::Text || !below.Text.isEmpty())
            tail.Items.append(below);
    }
    return {head, tail};
}

// Whether a band's height is its template height whatever it prints: no text that grows, no sub-report.
bool HasFixedHeight(const Band &band)
{
    if (band.Height <= 0)
        return false;
    return std::none_of(band.Objects.begin(), band.Objects.end(), [](const ReportObject &o) {
        return o.Kind == ObjectKind::Subreport ||
               ((o.Kind == ObjectKind::Text || o.Kind == ObjectKind::Field) && o.CanGrow);
    });
}

// The band instances of a report's body in printing order.
std::vector<Instance> Instances(const ReportTemplate &t, const Prepared &p)
{
    std::vector<Instance> all;
    all.reserve(size_t(p.Data.Rows.size()) * 2 + 4);
    Walk(t, p, [&](const Instance &i) { all.push_back(i); });
    return all;
}

// One layout pass over the prepared data, a band instance at a time; the page count of the counting pass is the
// total page count. A counting pass only finds where pages break and where groups begin: a band of fixed
// height that fits where it stands is not laid out, and it keeps no page.
class Layout
{
public:
    Layout(const Report &report, const Prepared &main, const std::vector<Instance> &instances,
           std::function<const Prepared &(const Report &)> prepare, const QDateTime &printTime, int totalPages,
           bool counting)
        : m_report(report)
        , m_t(report.Template())
        , m_main(main)
        , m_instances(instances)
        , m_prepare(std::move(prepare))
        , m_env(MakeEnvironment(report, main, printTime, totalPages))
        , m_printTime(printTime)
        , m_totalPages(totalPages)
        , m_counting(counting)
    {
        m_result.Setup = m_t.Page;
    }

    static Environment MakeEnvironment(const Report &report, const Prepared &prepared, const QDateTime &printTime,
                                       int totalPages)
    {
        Environment env;
        env.Owner = &report;
        env.Data = &prepared.Data;
        env.Values = &prepared;
        env.TotalPages = totalPages;
        env.PrintTime = printTime;
        for (const FormulaDefinition &f : report.Template().Formulas)
            env.Formulas.insert(f.Name.toLower(), &f.Body);
        return env;
    }

    // Places the next band instance (the first call starts the first page, the last one ends the last page);
    // false once the report is laid out.
    bool Step()
    {
        if (m_finished)
            return false;
        if (!m_started) {
            m_started = true;
            StartPage(m_main.Data.Rows.isEmpty() ? -1 : 0, true);
            return true;
        }
        if (m_next < m_instances.size()) {
            Place(m_instances[m_next++]);
            return true;
        }
        FinishPage();
        for (const GroupRun &run : m_main.Groups)
            m_result.Groups.append(Node(run));
        m_finished = true;
        return false;
    }

    RenderedReport Run()
    {
        while (Step()) {
        }
        return std::move(m_result);
    }

    // The pages finished since the last call, handed over.
    QList<Page> TakePages()
    {
        QList<Page> pages;
        pages.swap(m_result.Pages);
        return pages;
    }

    int PagesFinished() const { return m_pagesFinished; }
    const QList<GroupNode> &Groups() const { return m_result.Groups; }
    const QList<PageItem> &Headings() const { return m_result.Headings; }

private:
    GroupNode Node(const GroupRun &run) const
    {
        GroupNode node{DisplayText(run.Key), m_groupPages.value(&run, m_pagesFinished), {}};
        for (const GroupRun &child : run.Children)
            node.Children.append(Node(child));
        return node;
    }

    int PageNumber() const { return m_pagesFinished + 1; }
    int BodyBottom() const { return m_t.Page.Height - m_t.Page.BottomMargin - m_t.PageFooter.Height; }

    QList<Strip> SubreportStrips(const ReportObject &object, int page)
    {
        const Report *sub = m_report.Subreport(object.SubreportName);
        if (!sub)
            return {};
        const Prepared &prepared = m_prepare(*sub);
        const Environment env = MakeEnvironment(*sub, prepared, m_printTime, m_totalPages);
        const auto noSubreports = [](const ReportObject &) { return QList<Strip>(); };
        QList<Strip> strips;
        // The sub-report's page header holds its column headings: printed above its first band and again at
        // the top of every page that it continues on.
        std::shared_ptr<const Strip> heading;
        const ReportTemplate &t = sub->Template();
        if (!IsEmpty(t.PageHeader)) {
            const int n = int(prepared.Data.Rows.size());
            Strip head = Flatten(RenderBand(t.PageHeader, Scope(env, n > 0 ? 0 : -1, 0, n, page), noSubreports).Strips);
            head.KeepWithNext = true;
            strips.append(head);
            heading = std::make_shared<const Strip>(head);
        }
        Walk(t, prepared, [&](const Instance &i) {
            if (IsEmpty(*i.Section))
                return;
            const Scope scope(env, i.Row, i.Begin, i.End, page);
            for (Strip &strip : RenderBand(*i.Section, scope, noSubreports).Strips) {
                strip.Heading = heading;
                strips.append(strip);
            }
        });
        return strips;
    }

    BandOutput Render(const Instance &i)
    {
        const int page = PageNumber();
        const Scope scope(m_env, i.Row, i.Begin, i.End, page);
        return RenderBand(*i.Section, scope, [&](const ReportObject &o) { return SubreportStrips(o, page); });
    }

    // Puts a strip at the current height. A group begins on the page of the first strip put after its header
    // was reached, unless that strip is the page footer of the page being finished (then on the next page).
    void PutStrip(const Strip &strip, bool footer = false)
    {
        if (!m_counting) {
            for (PageItem item : strip.Items) {
                Translate(item, m_t.Page.LeftMargin, m_y);
                m_page.Items.append(item);
            }
        }
        m_y += strip.Height;
        if (!footer && (strip.Height > 0 || !strip.Items.isEmpty())) {
            for (const GroupRun *run : m_pendingGroups)
                m_groupPages.insert(run, PageNumber());
            m_pendingGroups.clear();
        }
    }

    void StartPage(int row, bool first)
    {
        m_page = Page();
        m_y = m_t.Page.TopMargin;
        m_hasBody = false;
        const int pages = m_pagesFinished;
        if (first && !IsEmpty(m_t.ReportHeader)) {
            // The report header comes first on the first page, above the page header.
            const BandOutput header = Render({&m_t.ReportHeader, row, 0, int(m_main.Data.Rows.size()), nullptr});
            if (row >= 0)
                m_lastRow = row;
            for (qsizetype s = 0; s < header.Strips.size(); ++s)
                PutFlowing(header.Strips, s, row);
            m_hasBody = true;
            m_reportHeaderDone = true;
            if (m_pagesFinished != pages)
                return; // a report header longer than a page: the page it ends on has its page header already
        }
        if (!IsEmpty(m_t.PageHeader)) {
            if (m_counting && HasFixedHeight(m_t.PageHeader)) {
                PutStrip(Blank(m_t.PageHeader.Height));
                return;
            }
            Strip header = Flatten(Render({&m_t.PageHeader, row, 0, int(m_main.Data.Rows.size()), nullptr}).Strips);
            for (PageItem &item : header.Items) {
                item.PageBand = true;
                if (!m_headingsDone && item.Kind == PageItem::ItemKind::Text && !item.Text.isEmpty() &&
                    !text::IsNumberVariant(item.Value)) {
                    m_result.Headings.append(item);
                    Translate(m_result.Headings.last(), m_t.Page.LeftMargin, m_y);
                }
            }
            m_headingsDone = true;
            PutStrip(header);
        }
    }

    void FinishPage()
    {
        // The page footer stands at the bottom whatever its height: a counting pass has no need of it.
        if (!m_counting && !IsEmpty(m_t.PageFooter)) {
            Strip footer =
                Flatten(Render({&m_t.PageFooter, m_lastRow, 0, int(m_main.Data.Rows.size()), nullptr}).Strips);
            for (PageItem &item : footer.Items) {
                item.PageBand = true;
                item.PageFooter = true;
            }
            m_y = m_t.Page.Height - m_t.Page.BottomMargin - footer.Height;
            PutStrip(footer, true);
        }
        if (!m_counting)
            m_result.Pages.append(std::move(m_page));
        ++m_pagesFinished;
    }

    void NewPage(int row)
    {
        FinishPage();
        StartPage(row, false);
    }

    // Puts strip s of a band on the page. A strip that does not fit goes to a new page (with the column
    // headings of its sub-report above it); a strip taller than the room of a whole page is cut where the page
    // ends and goes on at the top of the next one, so that nothing runs off the page.
    void PutFlowing(const QList<Strip> &strips, qsizetype s, int row)
    {
        Strip strip = strips.at(s);
        const int next = strip.KeepWithNext && s + 1 < strips.size() ? strips.at(s + 1).Height : 0;
        if (m_hasBody && m_y + strip.Height + next > BodyBottom()) {
            NewPage(row);
            if (strip.Heading)
                PutStrip(*strip.Heading);
        }
        while (m_y + strip.Height > BodyBottom() && BodyBottom() - m_y > 0) {
            auto [head, tail] = Cut(strip, BodyBottom() - m_y);
            PutStrip(head);
            m_hasBody = true;
            NewPage(row);
            if (strip.Heading)
                PutStrip(*strip.Heading);
            strip = tail;
        }
        PutStrip(strip);
        m_hasBody = true;
    }

    void Place(const Instance &i)
    {
        if (i.Starts)
            m_pendingGroups.append(i.Starts);
        if (IsEmpty(*i.Section))
            return;
        if (i.Section == &m_t.ReportHeader && m_reportHeaderDone)
            return;
        if (m_counting && HasFixedHeight(*i.Section)) {
            // A band of its template height is one strip of that height: where pages break does not depend on
            // what it prints, unless it is taller than the room of a page and has to be cut between its lines.
            const int height = i.Section->Height;
            if (m_hasBody && m_y + height > BodyBottom())
                NewPage(i.Row);
            if (m_y + height <= BodyBottom()) {
                PutStrip(Blank(height));
                m_hasBody = true;
                if (i.Row >= 0)
                    m_lastRow = i.Row;
                return;
            }
        }
        BandOutput out = Render(i);
        const Strip &first = out.Strips.first();
        const int firstNeed = first.Height + (first.KeepWithNext && out.Strips.size() > 1 ? out.Strips[1].Height : 0);
        if (m_hasBody && m_y + firstNeed > BodyBottom()) {
            NewPage(i.Row);
            out = Render(i); // again, for the page number it now prints on
        }
        // From here the band prints: the footer of a page it runs off reads its row.
        if (i.Row >= 0)
            m_lastRow = i.Row;
        for (qsizetype s = 0; s < out.Strips.size(); ++s)
            PutFlowing(out.Strips, s, i.Row);
    }

    const Report &m_report;
    const ReportTemplate &m_t;
    const Prepared &m_main;
    const std::vector<Instance> &m_instances;
    std::function<const Prepared &(const Report &)> m_prepare;
    Environment m_env;
    QDateTime m_printTime;
    int m_totalPages;
    bool m_counting;

    size_t m_next = 0;
    bool m_started = false;
    bool m_finished = false;
    int m_pagesFinished = 0;
    RenderedReport m_result;
    Page m_page;
    int m_y = 0;
    bool m_hasBody = false;
    bool m_reportHeaderDone = false;
    bool m_headingsDone = false;
    int m_lastRow = -1;
    QList<const GroupRun *> m_pendingGroups;
    QHash<const GroupRun *, int> m_groupPages;
};

} // namespace

// The data of a report and its sub-reports, read once, and the counting pass over it.
struct PagedReport::State
{
    const Report &Main;
    QDateTime PrintTime;
    std::map<const Report *, Prepared> Cache;
    std::function<const Prepared &(const Report &)> Prepare;
    std::vector<Instance> Body;
    int PageCount = 0;
    QList<GroupNode> Groups;
    // The pages laid out on demand, from the first.
    std::unique_ptr<Layout> OnDemand;
    QList<Page> Kept;

    explicit State(const Report &report)
        : Main(report)
        , PrintTime(QDateTime::currentDateTime())
    {
        Prepare = [this](const Report &r) -> const Prepared & {
            auto found = Cache.find(&r);
            if (found != Cache.end())
                return found->second;
            Prepared &p = Cache[&r];
            for (const ParameterField &field : r.ParameterFields()) {
                const QString key = field.Name().toLower();
                if (!p.Parameters.contains(key))
                    p.Parameters.insert(key, field.CurrentValue());
            }
            p.Title = r.ReportTitle();
            p.Comments = r.ReportComments();
            try {
                p.Data = Fetch(r);
                const Environment env = Layout::MakeEnvironment(r, p, PrintTime, 0);
                Group(r.Template(), env, p);
            } catch (...) {
                Cache.erase(&r);
                throw;
            }
            return p;
        };
        const Prepared &main = Prepare(Main);
        Body = Instances(Main.Template(), main);
        // The counting pass, so that every page can print "page n of m" and the group tree knows its pages.
        Layout counting(Main, main, Body, Prepare, PrintTime, 0, true);
        while (counting.Step()) {
        }
        PageCount = counting.PagesFinished();
        Groups = counting.Groups();
    }

    // Reads the data of every sub-report the template places, where it has not been read yet.
    void PrepareSubreports()
    {
        const ReportTemplate &t = Main.Template();
        std::vector<const Band *> bands{&t.ReportHeader, &t.PageHeader, &t.Detail, &t.ReportFooter, &t.PageFooter};
        for (const GroupDefinition &g : t.Groups) {
            bands.push_back(&g.Header);
            bands.push_back(&g.Footer);
        }
        for (const Band *band : bands) {
            for (const ReportObject &object : band->Objects) {
                if (object.Kind != ObjectKind::Subreport)
                    continue;
                if (const Report *sub = Main.Subreport(object.SubreportName))
                    Prepare(*sub);
            }
        }
    }

    std::unique_ptr<Layout> NewLayout() const
    {
        return std::make_unique<Layout>(Main, Cache.at(&Main), Body, Prepare, PrintTime, PageCount, false);
    }
};

PagedReport::PagedReport(const Report &report)
    : d(std::make_unique<State>(report))
{}

PagedReport::~PagedReport() = default;

const PageSetup &PagedReport::Setup() const
{
    return d->Main.Template().Page;
}

int PagedReport::PageCount() const
{
    return d->PageCount;
}

const QList<GroupNode> &PagedReport::Groups() const
{
    return d->Groups;
}

const Page &PagedReport::PageAt(int index)
{
    index = std::clamp(index, 0, d->PageCount - 1);
    if (!d->OnDemand)
        d->OnDemand = d->NewLayout();
    while (d->Kept.size() <= index && d->OnDemand->Step())
        d->Kept.append(d->OnDemand->TakePages());
    d->Kept.append(d->OnDemand->TakePages());
    return d->Kept.at(std::min<qsizetype>(index, d->Kept.size() - 1));
}

const QList<PageItem> &PagedReport::Headings()
{
    PageAt(0);
    return d->OnDemand->Headings();
}

void PagedReport::ForEachPage(const std::function<void(const Page &)> &visit) const
{
    // The pages are laid out on a thread of their own while this one paints those already laid out, a few pages
    // ahead and no more. The sub-reports' data is read here first, so that only this thread reads the database.
    d->PrepareSubreports();
    const std::unique_ptr<Layout> layout = d->NewLayout();
    constexpr size_t Ahead = 8;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Page> ready;
    bool finished = false;
    bool abandoned = false;
    std::exception_ptr failure;
    std::thread laying([&] {
        try {
            for (bool more = true; more;) {
                more = layout->Step();
                QList<Page> pages = layout->TakePages();
                if (pages.isEmpty())
                    continue;
                std::unique_lock<std::mutex> lock(mutex);
                changed.wait(lock, [&] { return abandoned || ready.size() < Ahead; });
                if (abandoned)
                    return;
                for (Page &page : pages)
                    ready.push_back(std::move(page));
                changed.notify_all();
            }
        } catch (...) {
            const std::lock_guard<std::mutex> lock(mutex);
            failure = std::current_exception();
        }
        const std::lock_guard<std::mutex> lock(mutex);
        finished = true;
        changed.notify_all();
    });
    try {
        for (;;) {
            Page page;
            {
                std::unique_lock<std::mutex> lock(mutex);
                changed.wait(lock, [&] { return finished || !ready.empty(); });
                if (ready.empty())
                    break;
                page = std::move(ready.front());
                ready.pop_front();
                changed.notify_all();
            }
            visit(page);
        }
    } catch (...) {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            abandoned = true;
        }
        changed.notify_all();
        laying.join();
        throw;
    }
    laying.join();
    // A layout that failed part-way has handed over the pages before the failure, as a layout on this thread would.
    if (failure)
        std::rethrow_exception(failure);
}

Renderer::Renderer(const Report &report)
    : m_report(report)
{}

RenderedReport Renderer::Run()
{
    const PagedReport::State state(m_report);
    return state.NewLayout()->Run();
}

} // namespace reports
