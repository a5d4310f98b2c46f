#pragma once

#include "platform/reports/RenderedReport.h"

#include <QFont>

class QPainter;
class QPagedPaintDevice;

namespace reports {

class PagedReport;

// The font of a template's font description, sized in twips (its pixel size is the point size x 20), so that a
// painter whose unit is the twip draws it at its size on any device.
QFont FontFor(const FontSpec &font);

// Lays out and paints every text of every report in this font family in place of its template's; an empty
// family (the default) gives back the template's own. Tests use it to lay receipts out in one known font
// whatever fonts the machine has.
void SetFontFamilyOverride(const QString &family);

// The width in twips of one line of text in that font, as QFontMetricsF measures it. Widths are kept, so a text
// measured again (an amount, a column's usual value) is not laid out again.
double TextAdvance(const FontSpec &font, const QString &text);

// Paints one page; the painter's unit must be the twip.
void PaintPage(QPainter &painter, const Page &page);

// Paints every page on a paged device (a PDF writer, a printer), one device page each, copies times over.
// The device's page size and margins are set to the report's paper with no device margins.
void PaintPages(QPagedPaintDevice &device, const RenderedReport &report, int copies = 1);
// The same for a report laid out as it is painted: each page is painted as it is laid out and not kept.
void PaintPages(QPagedPaintDevice &device, const PagedReport &report, int copies = 1);

// Prints the pages copies times without a dialog on the printer of that name, or on the default printer when
// the name is empty. Zero copies print nothing. Throws ReportError when the printer is not installed. With
// NORVANE_PRINT_TO_FOLDER set, the pages go to a new PDF file in that folder instead (see PagePainter.cpp).
void PrintPages(const RenderedReport &report, int copies, const QString &printerName);
void PrintPages(const PagedReport &report, int copies, const QString &printerName);

} // namespace reports
