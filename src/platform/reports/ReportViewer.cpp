/*
 * A widget that shows a report one page at a time, with page navigation, zoom, a tree of groups,
 * export and printing. SetReportSource only stores the Report; ViewReport builds a PagedReport,
 * which supplies the pages, the page setup and the group tree, and until then PageCount is 0 and
 * the page view is hidden. Every change of page, zoom, report or view size ends in UpdateView,
 * which refreshes the page label, enables the navigation actions and resizes the PageView.
 * PageView paints the zero-based m_page through PaintPage at the scale from Scale. Exporting
 * temporarily overrides the Report's own export options and restores them afterwards.
 */
#include "platform/reports/ReportViewer.h"

#include "platform/reports/PagePainter.h"
#include "platform/reports/Renderer.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportError.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/ShowModal.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace reports {

namespace {

// Resize adds this gap on every side of the paper, and Scale subtracts it from the viewport before
// fitting the page.
constexpr int PageGap = 12; // pixels of grey around the page

// The file types the export offers, each with its format.
struct ExportType
{
    // The filters are listed in the dialog in this order, and the index of the chosen filter
    // selects the format.
    const char *filter;
    int format;
};
const ExportType kExportTypes[] = {
    {"Portable Document Format (*.pdf)", ExportFormat::Pdf},
    {"Rich Text Format (*.rtf)", ExportFormat::RichText},
    {"Microsoft Excel (*.xls)", ExportFormat::Excel97},
    {"Text (*.txt)", ExportFormat::Text},
};

} // namespace

// Paints one page on white paper at the viewer's scale.
class ReportViewer::PageView : public QWidget
{
public:
    // The widget's grey window colour is what shows around the paper.
    explicit PageView(ReportViewer *viewer)
        : QWidget(viewer)
        , m_viewer(viewer)
    {
        setObjectName(QStringLiteral("pageView"));
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
        setPalette(p);
    }

    // The page setup in twips is multiplied by the scale in pixels per twip and rounded up. For
    // example, US Letter at 100% on a 96 dpi screen gives a scale of 96/1440, so 12240 × 15840
    // twips becomes 816 × 1056 pixels.
    QSize PaperSize() const
    {
        const PageSetup &setup = m_viewer->Setup();
        const double scale = m_viewer->Scale();
        return QSize(int(std::ceil(setup.Width * scale)), int(std::ceil(setup.Height * scale)));
    }

    void Resize() { resize(PaperSize() + QSize(2 * PageGap, 2 * PageGap)); }

protected:
    // Nothing is painted until a report is viewed. The shadow is filled 3 pixels down and to the
    // right before the white paper covers most of it. The translate and scale let PaintPage draw
    // in twips from the paper's corner.
    void paintEvent(QPaintEvent *) override
    {
        if (!m_viewer->IsViewing())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const QRect paper(QPoint(PageGap, PageGap), PaperSize());
        painter.fillRect(paper.translated(3, 3), QColor(0x40, 0x40, 0x40));
        painter.fillRect(paper, Qt::white);
        painter.translate(PageGap, PageGap);
        painter.scale(m_viewer->Scale(), m_viewer->Scale());
        PaintPage(painter, m_viewer->m_pages->PageAt(m_viewer->m_page));
    }

private:
    ReportViewer *m_viewer;
};

ReportViewer::ReportViewer(QWidget *parent)
    : QWidget(parent)
{
    // Controls.
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("tlbViewer"));
    m_actFirst = m_toolBar->addAction(QStringLiteral("|<"));
    m_actFirst->setObjectName(QStringLiteral("actFirstPage"));
    m_actFirst->setToolTip(QStringLiteral("First page"));
    m_actPrevious = m_toolBar->addAction(QStringLiteral("<"));
    m_actPrevious->setObjectName(QStringLiteral("actPreviousPage"));
    m_actPrevious->setToolTip(QStringLiteral("Previous page"));
    m_lblPage = new QLabel(m_toolBar);
    m_lblPage->setObjectName(QStringLiteral("lblPage"));
    m_lblPage->setMinimumWidth(90);
    m_lblPage->setAlignment(Qt::AlignCenter);
    m_toolBar->addWidget(m_lblPage);
    m_actNext = m_toolBar->addAction(QStringLiteral(">"));
    m_actNext->setObjectName(QStringLiteral("actNextPage"));
    m_actNext->setToolTip(QStringLiteral("Next page"));
    m_actLast = m_toolBar->addAction(QStringLiteral(">|"));
    m_actLast->setObjectName(QStringLiteral("actLastPage"));
    m_actLast->setToolTip(QStringLiteral("Last page"));
    m_toolBar->addSeparator();
    m_cboZoom = new QComboBox(m_toolBar);
    m_cboZoom->setObjectName(QStringLiteral("cboZoom"));
    // The two fit modes are stored as the ZoomPageWidth and ZoomWholePage values, and each other
    // item stores its percentage.
    m_cboZoom->addItem(QStringLiteral("Page Width"), ZoomPageWidth);
    m_cboZoom->addItem(QStringLiteral("Whole Page"), ZoomWholePage);
    for (int percent : {50, 75, 100, 150, 200})
        m_cboZoom->addItem(QStringLiteral("%1%").arg(percent), percent);
    m_toolBar->addWidget(m_cboZoom);
    m_toolBar->addSeparator();
    m_actExport = m_toolBar->addAction(QStringLiteral("Export"));
    m_actExport->setObjectName(QStringLiteral("actExport"));
    m_actExport->setToolTip(QStringLiteral("Export Report"));

    m_tvwGroupTree = new QTreeWidget(this);
    m_tvwGroupTree->setObjectName(QStringLiteral("tvwGroupTree"));
    m_tvwGroupTree->setHeaderHidden(true);
    m_pageView = new PageView(this);
    m_scrPage = new QScrollArea(this);
    m_scrPage->setObjectName(QStringLiteral("scrPage"));
    m_scrPage->setWidget(m_pageView);
    m_scrPage->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scrPage->setBackgroundRole(QPalette::Dark);
    // The page is sized for the view it shows in, and that view changes size on its own as well: when the
    // window's layout first settles after showing, when a scroll bar comes or goes, when the group tree opens.
    m_scrPage->viewport()->installEventFilter(this);

    // Layout.
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->addWidget(m_tvwGroupTree);
    m_splitter->addWidget(m_scrPage);
    // The scroll area takes all extra width, and the group tree keeps its size.
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({200, 800});
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_splitter, 1);

    // Events.
    connect(m_actFirst, &QAction::triggered, this, &ReportViewer::ShowFirstPage);
    connect(m_actPrevious, &QAction::triggered, this, &ReportViewer::ShowPreviousPage);
    connect(m_actNext, &QAction::triggered, this, &ReportViewer::ShowNextPage);
    connect(m_actLast, &QAction::triggered, this, &ReportViewer::ShowLastPage);
    connect(m_actExport, &QAction::triggered, this, [this] { ExportReport(); });
    // activated is emitted only for a choice made by the user, so Zoom's own setCurrentIndex does
    // not call Zoom again.
    connect(m_cboZoom, &QComboBox::activated, this, [this](int index) { Zoom(m_cboZoom->itemData(index).toInt()); });
    // Each tree item carries its one-based page number in Qt::UserRole, which AddGroups sets.
    connect(m_tvwGroupTree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { ShowNthPage(item->data(0, Qt::UserRole).toInt()); });

    // StrongFocus lets the widget take keyboard focus, so keyPressEvent receives the page keys.
    setFocusPolicy(Qt::StrongFocus);
    UpdateGroupTree();
    UpdateView();
}

ReportViewer::~ReportViewer() = default;

// Any pages of the previous report are dropped, and the new report is not shown until ViewReport
// is called.
void ReportViewer::SetReportSource(std::shared_ptr<Report> report)
{
    m_pages.reset();
    m_report = std::move(report);
    m_page = 0;
    FillGroupTree();
    UpdateView();
}

// The viewer is emptied and refreshed before PagedReport is built. If building it throws, the
// viewer stays empty rather than showing the old pages.
void ReportViewer::ViewReport()
{
    m_pages.reset();
    m_page = 0;
    FillGroupTree();
    UpdateView();
    if (!m_report)
        return;
    m_pages = std::make_unique<PagedReport>(*m_report);
    FillGroupTree();
    UpdateView();
}

// The pages already laid out for viewing are printed.
void ReportViewer::PrintReport(int copies, const QString &printerName)
{
    if (!IsViewing())
        throw ReportError(QStringLiteral("The viewer shows no report to print."));
    PrintPages(*m_pages, copies, printerName);
}

// Each filter comes from kExportTypes. If the selected filter is not found, indexOf gives -1,
// which is clamped to 0, so the first format is used.
void ReportViewer::ExportReport()
{
    QFileDialog dialog(this, QStringLiteral("Export Report"));
    dialog.setObjectName(QStringLiteral("dlgExport"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QStringList filters;
    for (const ExportType &type : kExportTypes)
        filters.append(QString::fromLatin1(type.filter));
    dialog.setNameFilters(filters);
    if (ui::ShowModal(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString fileName = dialog.selectedFiles().first();
    const qsizetype type = filters.indexOf(dialog.selectedNameFilter());
    ui::Attempt([&] { ExportReport(fileName, kExportTypes[std::max<qsizetype>(type, 0)].format); });
}

// Requires a viewed report, although the export itself is made by the Report and not from the
// viewer's pages.
void ReportViewer::ExportReport(const QString &fileName, int format)
{
    if (!IsViewing())
        throw ReportError(QStringLiteral("The viewer shows no report to export."));
    // The report's own export options are the caller's: they are left as they were.
    ExportOptions &options = m_report->ExportOptions();
    const ExportOptions kept = options;
    options.DestinationType = ExportDestination::DiskFile;
    options.FormatType = format;
    options.DiskFileName = fileName;
    try {
        m_report->Export();
    } catch (...) {
        // The options are restored on failure as well as on success.
        options = kept;
        throw;
    }
    options = kept;
}

void ReportViewer::SetEnableGroupTree(bool enable)
{
    m_groupTreeEnabled = enable;
    UpdateGroupTree();
}

void ReportViewer::SetDisplayGroupTree(bool display)
{
    m_groupTreeDisplayed = display;
    UpdateGroupTree();
}

// The tree shows only when it is both enabled and displayed.
bool ReportViewer::IsGroupTreeVisible() const
{
    return m_groupTreeEnabled && m_groupTreeDisplayed;
}

void ReportViewer::UpdateGroupTree()
{
    m_tvwGroupTree->setVisible(IsGroupTreeVisible());
}

// The tree is rebuilt from the pages, and stays empty when there are none.
void ReportViewer::FillGroupTree()
{
    m_tvwGroupTree->clear();
    if (m_pages)
        AddGroups(nullptr, m_pages->Groups());
}

void ReportViewer::AddGroups(QTreeWidgetItem *parent, const QList<GroupNode> &groups)
{
    for (const GroupNode &group : groups) {
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tvwGroupTree);
        item->setText(0, group.Text);
        item->setData(0, Qt::UserRole, group.PageNumber);
        AddGroups(item, group.Children);
    }
}

// The two fit modes pass through unchanged, and a percentage is clamped to 10–400, so 500 becomes
// 400. A level that is in the list selects its item.
void ReportViewer::Zoom(int level)
{
    if (level != ZoomPageWidth && level != ZoomWholePage)
        level = std::clamp(level, 10, 400);
    m_zoom = level;
    const int index = m_cboZoom->findData(level);
    if (index >= 0)
        m_cboZoom->setCurrentIndex(index);
    else
        m_cboZoom->setEditText(QStringLiteral("%1%").arg(level));
    UpdateView();
}

int ReportViewer::PageCount() const
{
    return m_pages ? m_pages->PageCount() : 0;
}

// The static default gives Scale and PaperSize a valid page size before any report is viewed.
const PageSetup &ReportViewer::Setup() const
{
    static const PageSetup none;
    return m_pages ? m_pages->Setup() : none;
}

// Returns pixels per twip. "Page Width" fits the page width into the viewport less its gaps, and
// "Whole Page" takes the smaller of the width and height fits. A percentage scales the real size
// at the screen's logical DPI, at 1440 twips per inch. For example, a viewport 840 pixels wide
// gives 816 / 12240 ≈ 0.067 at page width. The max(1, …) keeps the scale positive when the
// viewport is smaller than the gaps.
double ReportViewer::Scale() const
{
    const PageSetup &setup = Setup();
    const QSize view = m_scrPage->viewport()->size() - QSize(2 * PageGap, 2 * PageGap);
    const double fitWidth = std::max(1, view.width()) / double(setup.Width);
    switch (m_zoom) {
    case ZoomPageWidth: return fitWidth;
    case ZoomWholePage: return std::min(fitWidth, std::max(1, view.height()) / double(setup.Height));
    default: return m_zoom / 100.0 * logicalDpiX() / 1440.0;
    }
}

void ReportViewer::ShowFirstPage()
{
    ShowNthPage(1);
}

// ShowNthPage clamps the page number, so Previous on the first page stays there.
void ReportViewer::ShowPreviousPage()
{
    ShowNthPage(CurrentPageNumber() - 1);
}

void ReportViewer::ShowNextPage()
{
    ShowNthPage(CurrentPageNumber() + 1);
}

void ReportViewer::ShowLastPage()
{
    ShowNthPage(PageCount());
}

// Takes a one-based page number and does nothing when there are no pages. An out-of-range number
// is clamped, for example 0 to page 1. A new page is shown from its top.
void ReportViewer::ShowNthPage(int pageNumber)
{
    if (PageCount() == 0)
        return;
    m_page = std::clamp(pageNumber, 1, PageCount()) - 1;
    m_scrPage->verticalScrollBar()->setValue(0);
    UpdateView();
}

// m_page is zero-based, so the label shows, for example, "3 of 10" for m_page 2. With no pages,
// the label is blank, all four actions are disabled and the page view is hidden.
void ReportViewer::UpdateView()
{
    const int count = PageCount();
    m_lblPage->setText(count == 0 ? QString() : QStringLiteral("%1 of %2").arg(m_page + 1).arg(count));
    m_actFirst->setEnabled(m_page > 0);
    m_actPrevious->setEnabled(m_page > 0);
    m_actNext->setEnabled(m_page + 1 < count);
    m_actLast->setEnabled(m_page + 1 < count);
    m_pageView->setVisible(count > 0);
    if (count > 0)
        m_pageView->Resize();
    m_pageView->update();
}

void ReportViewer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    UpdateView();
}

bool ReportViewer::eventFilter(QObject *watched, QEvent *event)
{
    // Not while the page itself is being resized: a scroll bar that comes and goes with the page's size would
    // resize the view again from inside.
    if (watched == m_scrPage->viewport() && event->type() == QEvent::Resize && !m_resizingPage) {
        // The flag is set around UpdateView so that a viewport resize caused by resizing the page
        // does not call UpdateView again.
        m_resizingPage = true;
        UpdateView();
        m_resizingPage = false;
    }
    return QWidget::eventFilter(watched, event);
}

void ReportViewer::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_PageDown: ShowNextPage(); return;
    case Qt::Key_PageUp: ShowPreviousPage(); return;
    // Home and End turn pages only with Ctrl. Without it, and for every other key, the event goes
    // to QWidget.
    case Qt::Key_Home:
        if (event->modifiers() & Qt::ControlModifier) {
            ShowFirstPage();
            return;
        }
        break;
    case Qt::Key_End:
        if (event->modifiers() & Qt::ControlModifier) {
            ShowLastPage();
            return;
        }
        break;
    default: break;
    }
    QWidget::keyPressEvent(event);
}

} // namespace reports
