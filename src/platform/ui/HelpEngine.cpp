/*
 * Opens help files either through a viewer installed with SetHelpViewer or, when none is set, in
 * one shared text-browser window. WinHelp turns backslashes into slashes and returns a message
 * when the file is missing, otherwise an empty string.
 */
#include "platform/ui/HelpEngine.h"

#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

namespace ui {
namespace {

HelpViewer &Viewer()
{
    static HelpViewer viewer;
    return viewer;
}

// One help window for the run, reused by every call.
void ShowHelpWindow(QWidget *owner, const QString &file, const QString &anchor)
{
    // The QPointer becomes null when the window deletes itself on close, so the next call builds a
    // new one.
    static QPointer<QTextBrowser> window;
    if (!window) {
        window = new QTextBrowser;
        window->setObjectName(QStringLiteral("frmHelp"));
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(QStringLiteral("Help"));
        window->resize(720, 560);
        if (owner)
            window->move(owner->window()->geometry().center() - window->rect().center());
    }
    QUrl url = QUrl::fromLocalFile(file);
    url.setFragment(anchor);
    window->setSource(url);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

QString WinHelp(QWidget *owner, const QString &helpFile, unsigned command, const QString &key)
{
    Q_UNUSED(key);
    QString file = helpFile;
    file.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!QFileInfo(file).isFile())
        return QStringLiteral("Cannot find the help file ") + helpFile + QStringLiteral(".");
    // HELP_PARTIALKEY opens the index anchor and any other command opens the contents anchor.
    const QString anchor = command == HELP_PARTIALKEY ? QStringLiteral("index") : QStringLiteral("contents");
    if (Viewer())
        Viewer()(file, anchor);
    else
        ShowHelpWindow(owner, file, anchor);
    return {};
}

void SetHelpViewer(HelpViewer viewer)
{
    Viewer() = std::move(viewer);
}

} // namespace ui
