/*
 * Keeps a window's size, position and state in the settings store under section WindowSize, keyed
 * by the window's caption plus a suffix, with sizes and positions kept in twips.
 * RestoreWindowPlacement reads each key through StoredNumber and StoredPixels, which turn missing,
 * non-numeric, infinite or oversized values into 0. A 0 then leaves that part of the window as it
 * is. SaveWinSettings writes the same keys back, converting pixels to twips.
 */
#include "main/modWindowPlacement.h"

#include "main/modWorkstationSettings.h"
#include "platform/settings/Settings.h"
#include "platform/text/Conversions.h"
#include "platform/ui/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <stdexcept>

namespace {

const QString kSection = QStringLiteral("WindowSize");

enum StoredState { StateNormal = 0, StateMinimised = 1, StateMaximised = 2 };

QString KeyOf(const QWidget *window, const char *suffix)
{
    return window->windowTitle() + QLatin1String(suffix);
}

// The stored number of a key, 0 when absent or not a number; a number beyond every window size is 0 too.
double StoredNumber(const QWidget *window, const char *suffix)
{
    try {
        // An overflow_error from text::Val and an infinite or NaN result both come back as 0, the
        // value that means "leave as is".
        const double value = text::Val(settings::GetSetting(SettingsAppName(), kSection, KeyOf(window, suffix)));
        return std::isfinite(value) ? value : 0;
    } catch (const std::overflow_error &) {
        return 0;
    }
}

int StoredPixels(const QWidget *window, const char *suffix)
{
    const double twips = StoredNumber(window, suffix);
    // Magnitudes above 1e8 twips are dropped, so the rounded value fits an int before ui::Twips
    // converts it to pixels.
    if (std::fabs(twips) > 1.0e8)
        return 0;
    return ui::Twips(int(std::lround(twips)));
}

void Store(const QWidget *window, const char *suffix, int value)
{
    settings::SaveSetting(SettingsAppName(), kSection, KeyOf(window, suffix), QString::number(value));
}

bool HasFixedSize(const QWidget *window)
{
    // A window whose minimum and maximum sizes agree cannot be resized, so its stored Width and
    // Height are skipped.
    return window->minimumSize() == window->maximumSize();
}

QSize ScreenSize(const QWidget *window)
{
    // Falls back to the primary screen, then to an empty size.
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

} // namespace

void CenterFormTop(QWidget *window)
{
    const QSize screen = ScreenSize(window);
    // With an empty screen size and a frame 800 pixels wide, x is (0 - 800) / 2 = -400.
    window->move((screen.width() - window->frameGeometry().width()) / 2, ui::Twips(150));
}

void RestoreWindowPlacement(QWidget *window)
{
    if (!HasFixedSize(window)) {
        const int width = StoredPixels(window, " Width");
        if (width > 0)
            window->resize(width, window->height());
        const int height = StoredPixels(window, " Height");
        if (height > 0)
            window->resize(window->width(), height);
    }

    const int left = StoredPixels(window, " Left");
    if (left != 0)
        window->move(left, window->pos().y());
    const int top = StoredPixels(window, " Top");
    if (top != 0)
        window->move(window->pos().x(), top);

    // A minimised window is restored maximised; a state the window cannot take (above 2) is passed over.
    const long state = std::lround(StoredNumber(window, " WinState"));
    if (state == StateMinimised || state == StateMaximised)
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

void SaveWinSettings(QWidget *window)
{
    Store(window, " Width", ui::ToTwips(window->width()));
    Store(window, " Height", ui::ToTwips(window->height()));
    Store(window, " Left", ui::ToTwips(window->pos().x()));
    Store(window, " Top", ui::ToTwips(window->pos().y()));
    if (window->windowState() & Qt::WindowMinimized)
        return;
    // Any state without the maximised flag, full screen included, is stored as 0 (normal).
    Store(window, " WinState", (window->windowState() & Qt::WindowMaximized) ? StateMaximised : StateNormal);
}
