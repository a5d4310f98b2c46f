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

QByteArray WriteText(const RenderedReport &report, bool pageBreaks)
{
    struct Placed
    {
        int At;
        QString Text;
    };
    QString out;
    for (int p = 0; p < report.Pages.size(); ++p) {
        QMap<int, QList<Placed>> placed;
        QList<PageItem> texts;
        for (const PageItem &item : report.Pages[p].Items) {
            if (item.Kind == PageItem::ItemKind::Text && !item.Text.isEmpty())
                texts.append(item);
        }
        std::stable_sort(texts.begin(), texts.end(),
                         [](const PageItem &a, const PageItem &b) { return a.Rect.left() < b.Rect.left(); });
        for (const PageItem &item : texts) {
            const int column = Column(item.Rect.left(), report.Setup);
            const int width = std::max(1, int(std::lround(double(item.Rect.width()) / CharWidth)));
            // A number is written in full, whatever its size on the page.
            const QStringList lines = text::IsNumberVariant(item.Value)
                                          ? QStringList{FormatValue(item.Value, item.Format)}
                                          : item.Text.split(QLatin1Char('\n'));
            for (int l = 0; l < lines.size(); ++l) {
                const QString text = lines[l];
                int at = column;
                if (item.Align & Qt::AlignRight)
                    at = std::max(0, column + width - int(text.size()));
                else if (item.Align & Qt::AlignHCenter)
                    at = std::max(0, column + (width - int(text.size())) / 2);
                placed[Row(item.Rect.top(), report.Setup) + l].append({at, text});
            }
        }
        // Texts that would touch or overlap on the grid move right, so that each keeps its characters and a
        // blank stands between neighbours.
        QMap<int, QString> rows;
        for (auto it = placed.begin(); it != placed.end(); ++it) {
            QList<Placed> &line = it.value();
            std::stable_sort(line.begin(), line.end(), [](const Placed &a, const Placed &b) { return a.At < b.At; });
            QString &row = rows[it.key()];
            for (const Placed &text : line) {
                const int end = int(Rstrip(row).size());
                Write(row, end > 0 ? std::max(text.At, end + 1) : text.At, text.Text);
            }
        }
        for (const PageItem &item : report.Pages[p].Items) {
            if (item.Kind != PageItem::ItemKind::Line || item.From.y() != item.To.y())
                continue;
            const int row = Row(item.From.y(), report.Setup);
            if (!Rstrip(rows.value(row)).isEmpty())
                continue;
            const int from = Column(std::min(item.From.x(), item.To.x()), report.Setup);
            const int to = Column(std::max(item.From.x(), item.To.x()), report.Setup);
            if (to > from)
                Write(rows[row], from, QString(to - from, QLatin1Char('-')));
        }
        if (p > 0 && pageBreaks)
            out += QLatin1Char('\f');
        int last = -1;
        for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
            if (!Rstrip(it.value()).isEmpty())
                last = it.key();
        }
        for (int r = 0; r <= last; ++r)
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
