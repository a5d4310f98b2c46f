/*
 * Runs the modal report window. Show loads the viewer from CurrentReport, maximizes the dialog and
 * blocks in ShowModal until it ends. The done override releases CurrentReport on every ending,
 * whether accepted or rejected.
 */
#include "printing/frmReportViewervbModal.h"

#include "main/WorkstationState.h"
#include "platform/reports/ReportViewer.h"
#include "platform/ui/ShowModal.h"
#include "printing/modReportRunner.h"
#include "printing/modReportViewers.h"

#include <QMenuBar>
#include <QVBoxLayout>

frmReportViewervbModal::frmReportViewervbModal(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmReportViewervbModal"));
    setWindowTitle(QStringLiteral("Form1"));
    // Adds the minimize and maximize buttons that a dialog lacks by default.
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);

    CRViewer1 = new reports::ReportViewer(this);
    CRViewer1->setObjectName(QStringLiteral("CRViewer1"));

    // clang-format off
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(CreateOptionsMenu(this, true));
    layout->addWidget(CRViewer1);
    // clang-format on
}

frmReportViewervbModal::~frmReportViewervbModal() = default;

void frmReportViewervbModal::Show()
{
    Form_Load();
    // The maximized state is set before ShowModal, so the dialog first appears at full size.
    setWindowState(windowState() | Qt::WindowMaximized);
    ui::ShowModal(this);
}

std::shared_ptr<reports::Report> frmReportViewervbModal::ShownReport() const
{
    return CRViewer1->ReportSource();
}

void frmReportViewervbModal::Form_Load()
{
    LoadReportViewer(*CRViewer1, WorkstationState::Instance().CurrentReport, m_showGroupTree, m_directPrint);
}

void frmReportViewervbModal::done(int result)
{
    // Every QDialog ending (accept, reject, or the close box through reject) passes through done,
    // so CurrentReport is released in this one place.
    WorkstationState::Instance().CurrentReport.reset();
    QDialog::done(result);
}
