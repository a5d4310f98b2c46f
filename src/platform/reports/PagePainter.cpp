#include "platform/reports/PagePainter.h"

#include "platform/reports/ReportError.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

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
    return f;
}

void PaintPage(QPainter &painter, const Page &page)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    for (const PageItem &item : page.Items) {
        switch (item.Kind) {
        case PageItem::ItemKind::Text: {
            if (item.Text.isEmpty())
                break;
            const QFont font = FontFor(item.Font);
            painter.setFont(font);
            painter.setPen(Qt::black);
            // Text wider than its box is cut at the box, as on the printed form (the layout has already made
            // every number fit its box).
            const QFontMetricsF metrics(font);
            bool wider = false;
            for (const QString &line : item.Text.split(QLatin1Char('\n')))
                wider = wider || metrics.horizontalAdvance(line) > item.Rect.width();
            if (wider) {
                painter.save();
                painter.setClipRect(item.Rect);
            }
            painter.drawText(item.Rect, int(item.Align | Qt::AlignTop), item.Text);
            if (wider)
                painter.restore();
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

void PaintPages(QPagedPaintDevice &device, const RenderedReport &report, int copies)
{
    if (copies <= 0 || report.Pages.isEmpty())
        return;
    const PageSetup &setup = report.Setup;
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
    for (int copy = 0; copy < copies; ++copy) {
        for (const Page &page : report.Pages) {
            if (!first)
                device.newPage();
            first = false;
            painter.resetTransform();
            painter.scale(scaleX, scaleY);
            PaintPage(painter, page);
        }
    }
    painter.end();
}

namespace {

// A workstation without a printer prints to PDF files: with NORVANE_PRINT_TO_FOLDER set, every print job is a new
// PDF file in that folder instead, named by the time, the process and the job, whatever printer was asked for.
// The file appears under its name only once it is whole.
bool PrintToFolder(const RenderedReport &report, int copies)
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
        PaintPages(printer, report, copies);
    }
    if (!QFile::rename(partial, path))
        throw ReportError(QStringLiteral("The printed file %1 cannot be written.").arg(path));
    return true;
}

} // namespace

void PrintPages(const RenderedReport &report, int copies, const QString &printerName)
{
    if (copies <= 0)
        return;
    if (PrintToFolder(report, copies))
        return;
    const QPrinterInfo info =
        printerName.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(printerName);
    if (info.isNull()) {
        throw ReportError(printerName.isEmpty() ? QStringLiteral("No printer is installed.")
                                                : QStringLiteral("The printer %1 is not installed.").arg(printerName));
    }
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setDocName(QStringLiteral("Norvane report"));
    // Where the printer makes its copies itself, send the pages once; otherwise send them once per copy.
    printer.setCopyCount(copies);
    const int passes = printer.supportsMultipleCopies() ? 1 : copies;
    PaintPages(printer, report, passes);
}

} // namespace reports
