/*
 * Builds and runs the non-modal report window. The constructor lays out the command row, the
 * hidden More panel and the viewer. Show then loads the viewer from CurrentReport through
 * Form_Load before placing the window. Both print commands and both exports act on ShownReport,
 * the report the viewer was loaded with, while closeEvent clears CurrentReport when the window
 * closes. The window deletes itself when it closes, so an instance cannot be shown again after
 * that.
 */
#include "printing/frmReportViewer.h"

#include "main/WorkstationState.h"
#include "main/frmMainCashier.h"
#include "platform/reports/ReportViewer.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/ShowModal.h"
#include "platform/ui/UnloadEvents.h"
#include "printing/modReportRunner.h"
#include "printing/modReportViewers.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The main window's child-window area; none when no main window is open.
QMdiArea *MainWindowArea()
{
    // Only the first top-level frmMainCashier found is used; every other top-level widget is
    // skipped.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *main = qobject_cast<frmMainCashier *>(widget))
            return main->mdiArea();
    }
    // On this null, Show falls back to a maximized top-level window.
    return nullptr;
}

// Makes a flat 32-pixel icon button for the More panel. The icon is drawn from the parent's style,
// so the parent must not be null.
QToolButton *ImageButton(const QString &name, QStyle::StandardPixmap icon, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setIconSize(QSize(32, 32));
    button->setAutoRaise(true);
    return button;
}

} // namespace

frmReportViewer::frmReportViewer(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmReportViewer"));
    setWindowTitle(QStringLiteral("Form1"));
    // Closing deletes the window, so the pointers to its children are good only while it is open.
    setAttribute(Qt::WA_DeleteOnClose);

    CRViewer1 = new reports::ReportViewer(this);
    CRViewer1->setObjectName(QStringLiteral("CRViewer1"));
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdMore = new QPushButton(QStringLiteral("&More"), this);
    cmdMore->setObjectName(QStringLiteral("cmdMore"));
    pctMore = new QWidget(this);
    pctMore->setObjectName(QStringLiteral("pctMore"));
    pctMore->setAutoFillBackground(true);
    QPalette white = pctMore->palette();
    white.setColor(QPalette::Window, Qt::white);
    pctMore->setPalette(white);
    imgPrint = ImageButton(QStringLiteral("imgPrint"), QStyle::SP_FileIcon, pctMore);
    Label1 = new QLabel(QStringLiteral("Print report without closing the report window"), pctMore);
    Label1->setObjectName(QStringLiteral("Label1"));
    imgExcel = ImageButton(QStringLiteral("imgExcel"), QStyle::SP_FileDialogDetailedView, pctMore);
    Label2 = new QLabel(QStringLiteral("Export Report to Microsoft Excel Document"), pctMore);
    Label2->setObjectName(QStringLiteral("Label2"));
    imgRTF = ImageButton(QStringLiteral("imgRTF"), QStyle::SP_FileDialogContentsView, pctMore);
    Label3 = new QLabel(QStringLiteral("Export Report to Rich Text Format"), pctMore);
    Label3->setObjectName(QStringLiteral("Label3"));
    dlgOpen1 = new QFileDialog(this);
    dlgOpen1->setObjectName(QStringLiteral("dlgOpen1"));
    dlgOpen1->setAcceptMode(QFileDialog::AcceptSave);

    // clang-format off
    auto *layout = new QVBoxLayout(this);
    // With no margins or spacing, the viewer fills the window below the menu and the command row.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(CreateOptionsMenu(this, true));
    auto *commands = new QHBoxLayout;
    commands->setContentsMargins(4, 4, 4, 4);
    commands->addWidget(cmdPrint);
    commands->addWidget(cmdMore);
    commands->addStretch();
    layout->addLayout(commands);
    auto *more = new QGridLayout(pctMore);
    more->addWidget(imgPrint, 0, 0);
    more->addWidget(Label1, 0, 1);
    more->addWidget(imgExcel, 1, 0);
    more->addWidget(Label2, 1, 1);
    more->addWidget(imgRTF, 2, 0);
    more->addWidget(Label3, 2, 1);
    // Only the caption column stretches, so the icons keep their own width.
    more->setColumnStretch(1, 1);
    layout->addWidget(pctMore);
    // Stretch factor 1 gives the viewer all the height that the command row and the More panel
    // leave.
    layout->addWidget(CRViewer1, 1);
    // clang-format on
    pctMore->hide();

    connect(cmdPrint, &QPushButton::clicked, this, &frmReportViewer::cmdPrint_Click);
    connect(cmdMore, &QPushButton::clicked, this, &frmReportViewer::cmdMore_Click);
    connect(imgExcel, &QToolButton::clicked, this, &frmReportViewer::imgExcel_Click);
    connect(imgRTF, &QToolButton::clicked, this, &frmReportViewer::imgRTF_Click);
    connect(imgPrint, &QToolButton::clicked, this, &frmReportViewer::imgPrint_Click);
}

frmReportViewer::~frmReportViewer() = default;

void frmReportViewer::Show()
{
    // Form_Load runs before the window is shown, so the viewer takes whatever CurrentReport holds
    // at this moment.
    Form_Load();
    if (QMdiArea *area = MainWindowArea()) {
        QMdiSubWindow *window = area->addSubWindow(this);
        // The child-window frame is deleted on close, just like the window it holds.
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->showMaximized();
    } else {
        showMaximized();
    }
}

std::shared_ptr<reports::Report> frmReportViewer::ShownReport() const
{
    // This reads the viewer's own source rather than CurrentReport, which may have been released
    // or replaced since this window loaded.
    return CRViewer1->ReportSource();
}

void frmReportViewer::Form_Load()
{
    // m_showGroupTree and m_directPrint are read only here, so setting them after Show has no
    // effect.
    LoadReportViewer(*CRViewer1, WorkstationState::Instance().CurrentReport, m_showGroupTree, m_directPrint);
}

void frmReportViewer::closeEvent(QCloseEvent *event)
{
    // CurrentReport is reset unconditionally, even when it now holds a report that a later window
    // loaded.
    WorkstationState::Instance().CurrentReport.reset();
    QWidget::closeEvent(event);
}

void frmReportViewer::cmdPrint_Click()
{
    // The window closes only when the print attempt reports success; a failed print leaves it
    // open.
    if (PrintShownReport())
        ui::Unload(this);
}

void frmReportViewer::cmdMore_Click()
{
    // Toggles the panel: it is shown when hidden and hidden when shown.
    pctMore->setVisible(pctMore->isHidden());
}

void frmReportViewer::imgExcel_Click()
{
    // Each export button passes its file-type filter for the save dialog and the engine format to
    // ExportShownReport.
    ExportShownReport(QStringLiteral("Microsof Excel (*.xls)"), reports::ExportFormat::Excel97);
}

void frmReportViewer::imgRTF_Click()
{
    ExportShownReport(QStringLiteral("Rich Text Format (*.rtf)"), reports::ExportFormat::RichText);
}

void frmReportViewer::imgPrint_Click()
{
    // This is the same print as cmdPrint, but its result is ignored, so the window stays open
    // either way.
    PrintShownReport();
}

// A print that fails (no printer) says so and keeps the window open, so that the cashier can try again.
bool frmReportViewer::PrintShownReport()
{
    return ui::Attempt([this] {
        // With no report in the viewer, nothing is printed.
        if (ShownReport())
            PrintReportOut(*ShownReport(), 1);
    });
}

void frmReportViewer::ExportShownReport(const QString &filter, int format)
{
    // The report is taken before the dialog opens, but it is checked only after the cashier
    // answers. With no report, the dialog still appears and nothing is exported.
    const std::shared_ptr<reports::Report> report = ShownReport();
    dlgOpen1->setNameFilter(filter);
    // Clearing the selection keeps the previous export's file name from being offered again.
    dlgOpen1->selectFile(QString());
    if (ui::ShowModal(dlgOpen1) != QDialog::Accepted || !report)
        return;
    const QStringList files = dlgOpen1->selectedFiles();
    // An accepted dialog that yields no file name exports nothing.
    if (files.isEmpty() || files.first().isEmpty())
        return;
    // The engine leaves no file behind; the cashier is told, as for a failed print.
    ui::Attempt([&] {
        // These are the report's own export options, so the destination, format and file name stay
        // set on that report after the export.
        reports::ExportOptions &options = report->ExportOptions();
        options.DestinationType = reports::ExportDestination::DiskFile;
        options.FormatType = format;
        options.DiskFileName = files.first();
        report->Export();
    });
}
