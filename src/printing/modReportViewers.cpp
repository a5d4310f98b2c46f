/*
 * Setup shared by the report viewer windows. LoadReportViewer hands a report to a viewer control
 * and then either prints it through PrintReportOut or displays it. CreateOptionsMenu builds the
 * window's Options menu, whose Exit item unloads the window.
 */
#include "printing/modReportViewers.h"

#include "platform/reports/ReportViewer.h"
#include "platform/ui/UnloadEvents.h"
#include "printing/modReportRunner.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

void LoadReportViewer(reports::ReportViewer &viewer, std::shared_ptr<reports::Report> report, bool showGroupTree,
                      bool directPrint)
{
    // The source is set before the zoom and group-tree settings so they apply to this report. A
    // null report is never printed: even with directPrint it falls through to ViewReport.
    viewer.SetReportSource(report);
    viewer.Zoom(reports::ReportViewer::ZoomPageWidth);
    viewer.SetEnableGroupTree(showGroupTree);
    viewer.SetDisplayGroupTree(showGroupTree);
    if (directPrint && report)
        PrintReportOut(*report, 1);
    else
        viewer.ViewReport();
}

QMenuBar *CreateOptionsMenu(QWidget *window, bool withDetailedItem)
{
    auto *menuBar = new QMenuBar(window);
    QMenu *mnuOptions = menuBar->addMenu(QStringLiteral("&Options"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    if (withDetailedItem) {
        QAction *mnuDetailed = mnuOptions->addAction(QStringLiteral("View OR in detailed format"));
        mnuDetailed->setObjectName(QStringLiteral("mnuDetailed"));
        mnuDetailed->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
        mnuDetailed->setEnabled(false);
    }
    QAction *mnuExit = mnuOptions->addAction(QStringLiteral("&Exit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    mnuExit->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    // Exit is also added to the window itself, with a window-and-children shortcut context, so
    // Ctrl+X works while focus is in any child widget, not only through the menu.
    mnuExit->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    window->addAction(mnuExit);
    // The window goes with its frame: a report shown inside the main window leaves no empty frame behind.
    QObject::connect(mnuExit, &QAction::triggered, window, [window] { ui::Unload(window); });
    return menuBar;
}
