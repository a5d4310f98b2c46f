/*
 * Converts between twips and pixels at the primary screen's logical DPI: 9255 twips at 96 dpi is
 * 9255 * 96 / 1440 = 617 pixels.
 */
#include "platform/ui/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace ui {

namespace {

double LogicalDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 0.0;
    // No screen or a non-positive DPI falls back to 96, fifteen twips a pixel.
    return dpi > 0.0 ? dpi : 96.0;
}

} // namespace

int Twips(int twips)
{
    return int(std::lround(twips * LogicalDpi() / 1440.0));
}

int ToTwips(int pixels)
{
    return int(std::lround(pixels * 1440.0 / LogicalDpi()));
}

} // namespace ui
