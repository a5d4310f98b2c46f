/*
 * Builds the plain modal report window: a ReportViewer filling a margin-less layout, with the
 * options menu kept hidden for its shortcut. Show maximizes the window and runs it modally.
 */
#include "printing/frmReport.h"

#include "platform/reports/ReportViewer.h"
#include "platform/ui/ShowModal.h"
#include "printing/modReportViewers.h"

#include <QMenuBar>
#include <QVBoxLayout>

frmReport::frmReport(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmReport"));
    setWindowTitle(QStringLiteral("Report"));
    // Adds minimize and maximize buttons to the dialog's title bar.
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);

    m_crvReport = new reports::ReportViewer(this);
    m_crvReport->setObjectName(QStringLiteral("crvReport"));

    // clang-format off
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The menu is hidden: it only carries Exit's Ctrl+X.
    QMenuBar *menu = CreateOptionsMenu(this, false);
    menu->hide();
    layout->addWidget(m_crvReport);
    // clang-format on
}

void frmReport::Show()
{
    // Maximized is added to the current state rather than replacing it.
    setWindowState(windowState() | Qt::WindowMaximized);
    ui::ShowModal(this);
}
