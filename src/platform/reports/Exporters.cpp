#include "platform/reports/Exporters.h"

#include "platform/reports/PagePainter.h"
#include "platform/reports/ValueText.h"
#include "platform/reports/XlsWorkbook.h"
#include "platform/text/Conversions.h"

#include <QBuffer>
#include <QFileInfo>
#include <QMap>
#include <QPdfWriter>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace reports {

namespace {

constexpr int CharWidth = 120;  // twips: 12 characters to the inch
constexpr int CharHeight = 240; // twips: 6 lines to the inch

int Column(int x, const PageSetup &setup)
{
    return std::max(0, int(std::lround(double(x - setup.LeftMargin) / CharWidth)));
}

int Row(int y, const PageSetup &setup)
{
    return std::max(0, int(std::lround(double(y - setup.TopMargin) / CharHeight)));
}

void Write(QString &line, int at, const QString &text)
{
    if (line.size() < at + text.size())
        line += QString(at + text.size() - line.size(), QLatin1Char(' '));
    line.replace(at, text.size(), text);
}

QString Rstrip(QString s)
{
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

QString RtfEscape(const QString &text)
{
    QString out;
    for (QChar c : text) {
        const ushort u = c.unicode();
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
            out += QLatin1Char('\\') + QString(c);
        else if (c == QLatin1Char('\t'))
            out += QLatin1Char(' ');
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\line ");
        else if (u < 0x80)
            out += c;
        else
            out += QStringLiteral("\\u%1?").arg(qint16(u));
    }
    return out;
}

} // namespace

QByteArray WriteText(const RenderedReport &report, const TextLayout &layout)
{
    struct Placed
    {
        int At;
        QString Text;
    };
    QString out;
    for (int p = 0; p < report.Pages.size(); ++p) {
        // The texts and horizontal lines of the page, top to bottom. A file of fixed columns runs its pages on
        // as one: the page header heads its first page only, and no page has its footer.
        QList<const PageItem *> items;
        for (const PageItem &item : report.Pages[p].Items) {
            const bool text = item.Kind == PageItem::ItemKind::Text && !item.Text.isEmpty();
            const bool rule = item.Kind == PageItem::ItemKind::Line && item.From.y() == item.To.y();
            if (!text && !rule)
                continue;
            if (layout.FixedColumns && (item.PageFooter || (item.PageBand && p > 0)))
                continue;
            items.append(&item);
        }
        const auto top = [](const PageItem *item) {
            return item->Kind == PageItem::ItemKind::Line ? item->From.y() : item->Rect.top();
        };
        std::stable_sort(items.begin(), items.end(), [&](const PageItem *a, const PageItem *b) {
            return top(a) != top(b) ? top(a) < top(b) : a->Rect.left() < b->Rect.left();
        });

        // A line of the grid is the items whose tops lie within half a line of its first item's. The first line
        // stands where its top is on the page; each next one as many lines below the one before as the space
        // between their tops holds, and at least one, so that lines never merge nor drift from the page.
        QMap<int, QList<Placed>> placed;
        QMap<int, QList<const PageItem *>> rules;
        int row = -1;
        int lineTop = 0;
        for (const PageItem *item : items) {
            const int y = top(item);
            if (row < 0) {
                row = Row(y, report.Setup);
                lineTop = y;
            } else if (y - lineTop >= CharHeight / 2) {
                row += std::max(1, int(std::lround(double(y - lineTop) / CharHeight)));
                lineTop = y;
            }
            if (item->Kind == PageItem::ItemKind::Line) {
                rules[row].append(item);
                continue;
            }
            const int column = Column(item->Rect.left(), report.Setup);
            // The field's width in characters: up to the column of its right edge, so that side-by-side fields
            // never share a character.
            const int width = layout.FixedColumns
                                  ? std::max(1, Column(item->Rect.left() + item->Rect.width(), report.Setup) - column)
                                  : std::max(1, int(std::lround(double(item->Rect.width()) / CharWidth)));
            // A number is written in full, whatever its size on the page.
            const bool number = text::IsNumberVariant(item->Value);
            const QStringList lines =
                number ? QStringList{FormatValue(item->Value, item->Format)} : item->Text.split(QLatin1Char('\n'));
            for (int l = 0; l < lines.size(); ++l) {
                QString text = lines[l];
                if (layout.FixedColumns && !number && text.size() > width) {
                    // Cut to its field, as the page cuts it at its box.
                    if (item->Align & Qt::AlignRight)
                        text = text.right(width);
                    else if (item->Align & Qt::AlignHCenter)
                        text = text.mid((text.size() - width) / 2, width);
                    else
                        text = text.left(width);
                }
                int at = column;
                if (item->Align & Qt::AlignRight)
                    at = std::max(0, column + width - int(text.size()));
                else if (item->Align & Qt::AlignHCenter)
                    at = std::max(0, column + (width - int(text.size())) / 2);
                placed[row + l].append({at, text});
            }
        }
        QMap<int, QString> rows;
        for (auto it = placed.begin(); it != placed.end(); ++it) {
            QList<Placed> &line = it.value();
            std::stable_sort(line.begin(), line.end(), [](const Placed &a, const Placed &b) { return a.At < b.At; });
            QString &text = rows[it.key()];
            for (const Placed &part : line) {
                // Fixed columns: each text at its field. Otherwise texts that would touch or overlap on the grid
                // move right, so that each keeps its characters and a blank stands between neighbours.
                const int end = int(Rstrip(text).size());
                Write(text, layout.FixedColumns || end == 0 ? part.At : std::max(part.At, end + 1), part.Text);
            }
        }
        for (auto it = rules.cbegin(); it != rules.cend(); ++it) {
            if (!Rstrip(rows.value(it.key())).isEmpty())
                continue;
            for (const PageItem *item : it.value()) {
                const int from = Column(std::min(item->From.x(), item->To.x()), report.Setup);
                const int to = Column(std::max(item->From.x(), item->To.x()), report.Setup);
                if (to > from)
                    Write(rows[it.key()], from, QString(to - from, QLatin1Char('-')));
            }
        }
        if (p > 0 && layout.PageBreaks)
            out += QLatin1Char('\f');
        int first = -1;
        int last = -1;
        for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
            if (Rstrip(it.value()).isEmpty())
                continue;
            if (first < 0)
                first = it.key();
            last = it.key();
        }
        // Pages after the first of a file of fixed columns go on right after the one before.
        for (int r = layout.FixedColumns && p > 0 ? std::max(0, first) : 0; r <= last; ++r)
            out += Rstrip(rows.value(r)) + QStringLiteral("\r\n");
    }
    return out.toUtf8();
}

QByteArray WriteRtf(const RenderedReport &report)
{
    const PageSetup &setup = report.Setup;
    QStringList fonts;
    for (const Page &page : report.Pages) {
        for (const PageItem &item : page.Items) {
            if (item.Kind == PageItem::ItemKind::Text && !fonts.contains(item.Font.Family))
                fonts.append(item.Font.Family);
        }
    }
    if (fonts.isEmpty())
        fonts.append(QStringLiteral("Arial"));

    QString out = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\n{\\fonttbl");
    for (int i = 0; i < fonts.size(); ++i)
        out += QStringLiteral("{\\f%1\\fnil %2;}").arg(i).arg(RtfEscape(fonts[i]));
    out += QStringLiteral("}\n\\paperw%1\\paperh%2\\margl%3\\margr%4\\margt%5\\margb%6\n")
               .arg(setup.Width)
               .arg(setup.Height)
               .arg(setup.LeftMargin)
               .arg(setup.RightMargin)
               .arg(setup.TopMargin)
               .arg(setup.BottomMargin);

    for (int p = 0; p < report.Pages.size(); ++p) {
        if (p > 0)
            out += QStringLiteral("\\page\n");
        QList<PageItem> texts;
        for (const PageItem &item : report.Pages[p].Items) {
            if (item.Kind == PageItem::ItemKind::Text && !item.Text.isEmpty())
                texts.append(item);
        }
        std::stable_sort(texts.begin(), texts.end(), [](const PageItem &a, const PageItem &b) {
            return a.Rect.top() != b.Rect.top() ? a.Rect.top() < b.Rect.top() : a.Rect.left() < b.Rect.left();
        });
        int previousBottom = setup.TopMargin;
        for (int i = 0; i < texts.size();) {
            // A line: the texts whose tops lie within half a line of the first one's.
            const int top = texts[i].Rect.top();
            int j = i;
            int bottom = top;
            QList<PageItem> line;
            while (j < texts.size() && texts[j].Rect.top() - top < CharHeight / 2) {
                line.append(texts[j]);
                const int lines = int(texts[j].Text.count(QLatin1Char('\n'))) + 1;
                bottom = std::max(bottom, top + int(std::lround(texts[j].Font.Size * 20 * 1.2 * lines)));
                ++j;
            }
            std::stable_sort(line.begin(), line.end(),
                             [](const PageItem &a, const PageItem &b) { return a.Rect.left() < b.Rect.left(); });
            QString stops;
            QString body;
            int lastStop = 0;
            for (const PageItem &item : line) {
                int stop = item.Rect.left() - setup.LeftMargin;
                QString kind;
                if (item.Align & Qt::AlignRight) {
                    stop = item.Rect.right() + 1 - setup.LeftMargin;
                    kind = QStringLiteral("\\tqr");
                } else if (item.Align & Qt::AlignHCenter) {
                    stop = item.Rect.center().x() - setup.LeftMargin;
                    kind = QStringLiteral("\\tqc");
                }
                if (stop > lastStop) {
                    stops += kind + QStringLiteral("\\tx%1").arg(stop);
                    body += QStringLiteral("\\tab");
                    lastStop = stop;
                } else if (!body.isEmpty()) {
                    body += QStringLiteral(" ");
                }
                body += QStringLiteral("{\\f%1\\fs%2%3%4%5 %6}")
                            .arg(fonts.indexOf(item.Font.Family))
                            .arg(int(std::lround(item.Font.Size * 2)))
                            .arg(item.Font.Bold ? QStringLiteral("\\b") : QString())
                            .arg(item.Font.Italic ? QStringLiteral("\\i") : QString())
                            .arg(item.Font.Underline ? QStringLiteral("\\ul") : QString())
                            .arg(RtfEscape(item.Text));
            }
            const int space = std::max(0, top - previousBottom);
            out += QStringLiteral("\\pard\\plain\\sb%1%2%3\\par\n").arg(space).arg(stops, body);
            previousBottom = bottom;
            i = j;
        }
    }
    out += QStringLiteral("}\n");
    return out.toLatin1();
}

QByteArray WriteXls(const RenderedReport &report, bool columnHeadings)
{
    // The sheet's rows: the headings when asked for, then every printed line of the pages' bodies in page
    // order (the texts whose tops lie within half a line of the line's first), the page headers and footers
    // left out.
    QList<QList<const PageItem *>> rows;
    auto addLines = [&rows](QList<const PageItem *> items) {
        std::stable_sort(items.begin(), items.end(), [](const PageItem *a, const PageItem *b) {
            return a->Rect.top() != b->Rect.top() ? a->Rect.top() < b->Rect.top() : a->Rect.left() < b->Rect.left();
        });
        for (int i = 0; i < items.size();) {
            QList<const PageItem *> line;
            const int top = items[i]->Rect.top();
            while (i < items.size() && items[i]->Rect.top() - top < CharHeight / 2)
                line.append(items[i++]);
            rows.append(line);
        }
    };
    if (columnHeadings && !report.Headings.isEmpty()) {
        QList<const PageItem *> headings;
        for (const PageItem &item : report.Headings)
            headings.append(&item);
        rows.append(headings);
    }
    for (const Page &page : report.Pages) {
        QList<const PageItem *> body;
        for (const PageItem &item : page.Items) {
            if (item.Kind == PageItem::ItemKind::Text && !item.PageBand && !item.Text.isEmpty())
                body.append(&item);
        }
        addLines(body);
    }

    QList<int> edges;
    for (const auto &row : rows) {
        for (const PageItem *item : row) {
            if (!edges.contains(item->Rect.left()))
                edges.append(item->Rect.left());
        }
    }
    std::sort(edges.begin(), edges.end());

    XlsWorkbook book;
    for (int r = 0; r < rows.size(); ++r) {
        QMap<int, QString> texts; // by column: texts that share a left edge on one line are joined
        for (const PageItem *item : rows[r]) {
            const int column = int(edges.indexOf(item->Rect.left()));
            const QVariant value = item->Value.isValid() ? item->Value : QVariant(item->Text);
            if (text::IsNumberVariant(value) && !texts.contains(column)) {
                book.SetNumber(r, column, value.toDouble(), item->Format.contains(QLatin1String(".00")));
                texts.insert(column, FormatValue(value, item->Format));
                continue;
            }
            const QString text = value.toString();
            texts[column] = texts.contains(column) ? texts[column] + QLatin1Char(' ') + text : text;
            book.SetText(r, column, texts[column]);
        }
    }
    return book.Save(QStringLiteral("Sheet1"));
}

namespace {

template <typename Pages>
void PaintPdf(const Pages &report, const QString &title, QIODevice &device)
{
    QPdfWriter writer(&device);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Norvane"));
    writer.setResolution(1440);
    PaintPages(writer, report);
}

} // namespace

QByteArray WritePdf(const RenderedReport &report, const QString &title)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    PaintPdf(report, title, buffer);
    return buffer.data();
}

void WritePdf(const PagedReport &report, const QString &title, QIODevice &device)
{
    PaintPdf(report, title, device);
}

} // namespace reports
