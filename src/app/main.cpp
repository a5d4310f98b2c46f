// The program's entry: checks that there is a screen to show windows on, then hands over to the main window.

#include "main/frmMainCashier.h"

#include <QApplication>
#include <QByteArray>
#include <cstdio>

namespace {

// Qt aborts with a terse message when it cannot reach a display; say plainly what is wrong instead.
bool DisplayAvailable()
{
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    if (!DisplayAvailable()) {
        std::fprintf(stderr,
                     "norvane: no display is available. Norvane is a desktop program: run it in a graphical "
                     "session (DISPLAY or WAYLAND_DISPLAY set), or under a virtual display such as xvfb-run.\n");
        return 2;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Norvane"));
    QApplication::setOrganizationName(QStringLiteral("Norvane"));

    frmMainCashier mainWindow;
    mainWindow.showMaximized();
    return app.exec();
}
