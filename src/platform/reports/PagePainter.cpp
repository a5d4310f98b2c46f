#include "platform/reports/PagePainter.h"

#include "platform/reports/Renderer.h"
#include "platform/reports/ReportError.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>
#include <deque>
#include <functional>
#include <memory>

namespace reports {

namespace {

QString &FamilyOverride()
{
    static QString family;
    return family;
}

} // namespace

void SetFontFamilyOverride(const QString &family)
{
    FamilyOverride() = family;
}

QFont FontFor(const FontSpec &font)
{
    QFont f(FamilyOverride().isEmpty() ? font.Family : FamilyOverride());
    f.setPixelSize(std::max(1, int(std::lround(font.Size * 20.0))));
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    f.setUnderline(font.Underline);
    // Report texts are Latin: the font's own advances and kerning, without complex-script shaping.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

namespace {

struct MeasuredFont
{
    QFontMetricsF Metrics;
    QHash<QString, double> Widths;
};

MeasuredFont &Measured(const FontSpec &spec)
{
    thread_local QHash<QString, std::shared_ptr<MeasuredFont>> fonts;
    const QString key = (FamilyOverride().isEmpty() ? spec.Family : FamilyOverride()) + QLatin1Char('|') +
                        QString::number(spec.Size) + QLatin1Char(spec.Bold ? 'b' : '-') +
                        QLatin1Char(spec.Italic ? 'i' : '-') + QLatin1Char(spec.Underline ? 'u' : '-');
    std::shared_ptr<MeasuredFont> &font = fonts[key];
    if (!font)
        font = std::make_shared<MeasuredFont>(MeasuredFont{QFontMetricsF(FontFor(spec)), {}});
    return *font;
}

} // namespace

double TextAdvance(const FontSpec &font, const QString &text)
{
    MeasuredFont &measured = Measured(font);
    const auto found = measured.Widths.constFind(text);
    if (found != measured.Widths.cend())
        return *found;
    if (measured.Widths.size() >= 50000)
        measured.Widths.clear();
    const double width = measured.Metrics.horizontalAdvance(text);
    measured.Widths.insert(text, width);
    return width;
}

void PaintPage(QPainter &painter, const Page &page)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // Items of a page share a few fonts: each is made, with its metrics, once per page.
    struct Metrics
    {
        FontSpec Spec;
        QFont Font;
        QFontMetricsF Measure;
    };
    std::deque<Metrics> fonts; // stays where it is as it grows
    const auto metricsFor = [&](const FontSpec &spec) -> const Metrics & {
        for (const Metrics &m : fonts) {
            if (m.Spec.Family == spec.Family && m.Spec.Size == spec.Size && m.Spec.Bold == spec.Bold &&
                m.Spec.Italic == spec.Italic && m.Spec.Underline == spec.Underline)
                return m;
        }
        const QFont font = FontFor(spec);
        fonts.push_back({spec, font, QFontMetricsF(font)});
        return fonts.back();
    };
    const QFont *current = nullptr;
    for (const PageItem &item : page.Items) {
        switch (item.Kind) {
        case PageItem::ItemKind::Text: {
            if (item.Text.isEmpty())
                break;
            const Metrics &m = metricsFor(item.Font);
            if (current != &m.Font) {
                painter.setFont(m.Font);
                current = &m.Font;
            }
            painter.setPen(Qt::black);
            const bool oneLine = !item.Text.contains(QLatin1Char('\n'));
            // Text wider than its box is cut at the box, as on the printed form (the layout has already made
            // every number fit its box).
            bool wider = false;
            double advance = 0.0;
            if (oneLine) {
                advance = TextAdvance(item.Font, item.Text);
                wider = advance > item.Rect.width();
            } else {
                for (const QString &line : item.Text.split(QLatin1Char('\n')))
                    wider = wider || m.Measure.horizontalAdvance(line) > item.Rect.width();
            }
            const Qt::Alignment horizontal = item.Align & Qt::AlignHorizontal_Mask;
            if (oneLine && !wider &&
                (horizontal == Qt::AlignLeft || horizontal == Qt::AlignRight || horizontal == Qt::AlignHCenter)) {
                // One line that fits: drawn at its baseline, where the box would put it, without laying it out.
                double x = item.Rect.left();
                if (horizontal == Qt::AlignRight)
                    x = item.Rect.left() + item.Rect.width() - advance;
                else if (horizontal == Qt::AlignHCenter)
                    x = item.Rect.left() + (item.Rect.width() - advance) / 2.0;
                painter.drawText(QPointF(x, item.Rect.top() + m.Measure.ascent()), item.Text);
                break;
            }
            if (wider) {
                painter.save();
                painter.setClipRect(item.Rect);
            }
            painter.drawText(item.Rect, int(item.Align | Qt::AlignTop), item.Text);
            if (wider) {
                painter.restore();
                current = nullptr; // the restore took the font back
            }
            break;
        }
        case PageItem::ItemKind::Line:
            painter.setPen(QPen(Qt::black, std::max(1, item.LineWidth)));
            painter.drawLine(item.From, item.To);
            break;
        case PageItem::ItemKind::Box:
            painter.setPen(QPen(Qt::black, std::max(1, item.LineWidth)));
            painter.drawRect(item.Rect);
            break;
        }
    }
    painter.restore();
}

namespace {

// Paints the pages a source hands over, one device page each, copies times over. The source is called once per
// copy with the painting of one page.
void PaintEach(QPagedPaintDevice &device, const PageSetup &setup, int copies,
               const std::function<void(const std::function<void(const Page &)> &)> &pages)
{
    if (copies <= 0)
        return;
    // A page size is given upright; landscape paper is the upright size turned.
    const bool landscape = setup.Width > setup.Height;
    const QSizeF upright(std::min(setup.Width, setup.Height) / 1440.0, std::max(setup.Width, setup.Height) / 1440.0);
    const QPageSize size(upright, QPageSize::Inch, QString(), QPageSize::ExactMatch);
    device.setPageLayout(
        QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&device))
        throw ReportError(QStringLiteral("The report cannot be painted on the printer or file."));
    const double scaleX = device.logicalDpiX() / 1440.0;
    const double scaleY = device.logicalDpiY() / 1440.0;
    bool first = true;
    try {
        for (int copy = 0; copy < copies; ++copy) {
            pages([&](const Page &page) {
                if (!first)
                    device.newPage();
                first = false;
                painter.resetTransform();
                painter.scale(scaleX, scaleY);
                PaintPage(painter, page);
            });
        }
    } catch (...) {
        painter.end();
        throw;
    }
    painter.end();
}

QPrinterInfo InstalledPrinter(const QString &printerName)
{
    const QPrinterInfo info =
        printerName.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(printerName);
    if (info.isNull()) {
        throw ReportError(printerName.isEmpty() ? QStringLiteral("No printer is installed.")
                                                : QStringLiteral("The printer %1 is not installed.").arg(printerName));
    }
    return info;
}

// A workstation without a printer prints to PDF files: with NORVANE_PRINT_TO_FOLDER set, every print job is a new
// PDF file in that folder instead, named by the time, the process and the job, whatever printer was asked for.
// The file appears under its name only once it is whole.
bool PrintToFolder(int copies, const std::function<void(QPrinter &, int passes)> &paint)
{
    const QString folder = qEnvironmentVariable("NORVANE_PRINT_TO_FOLDER");
    if (folder.isEmpty())
        return false;
    static int job = 0;
    ++job;
    if (!QDir().mkpath(folder))
        throw ReportError(QStringLiteral("The print folder %1 cannot be made.").arg(folder));
    const QString name = QStringLiteral("%1-%2-%3.pdf")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")))
                             .arg(QCoreApplication::applicationPid())
                             .arg(job, 4, 10, QLatin1Char('0'));
    const QString path = QDir(folder).filePath(name);
    const QString partial = path + QStringLiteral(".part");
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(partial);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setFullPage(true);
        printer.setDocName(QStringLiteral("Norvane report"));
        paint(printer, copies);
    }
    if (!QFile::rename(partial, path))
        throw ReportError(QStringLiteral("The printed file %1 cannot be written.").arg(path));
    return true;
}

// Prints through a page painter copies times: once when the printer makes its copies itself, else once per copy.
void Print(const QString &printerName, int copies, const std::function<void(QPrinter &, int passes)> &paint)
{
    if (copies <= 0)
        return;
    if (PrintToFolder(copies, paint))
        return;
    QPrinter printer(InstalledPrinter(printerName), QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setDocName(QStringLiteral("Norvane report"));
    printer.setCopyCount(copies);
    paint(printer, printer.supportsMultipleCopies() ? 1 : copies);
}

} // namespace

void PaintPages(QPagedPaintDevice &device, const RenderedReport &report, int copies)
{
    if (report.Pages.isEmpty())
        return;
    PaintEach(device, report.Setup, copies, [&](const std::function<void(const Page &)> &paint) {
        for (const Page &page : report.Pages)
            paint(page);
    });
}

void PaintPages(QPagedPaintDevice &device, const PagedReport &report, int copies)
{
    PaintEach(device, report.Setup(), copies,
              [&](const std::function<void(const Page &)> &paint) { report.ForEachPage(paint); });
}

void PrintPages(const RenderedReport &report, int copies, const QString &printerName)
{
    Print(printerName, copies, [&](QPrinter &printer, int passes) { PaintPages(printer, report, passes); });
}

void PrintPages(const PagedReport &report, int copies, const QString &printerName)
{
    Print(printerName, copies, [&](QPrinter &printer, int passes) { PaintPages(printer, report, passes); });
}

} // namespace reports
