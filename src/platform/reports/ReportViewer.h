#pragma once

#include "platform/reports/RenderedReport.h"

#include <QWidget>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QScrollArea;
class QSplitter;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace reports {

class PagedReport;
class Report;

// The report viewer control: a tool bar (first, previous, next and last page, the page "n of m", the zoom, the
// export), an optional group tree on the left and the page on the right, scrolled when it is larger than the view.
// The viewer keeps the report it was given, and what it read when asked to view it, so it goes on showing that
// report whatever happens to the caller's reference. A page is laid out when it is first shown.
class ReportViewer : public QWidget
{
    Q_OBJECT

public:
    // Zoom levels that are not percentages.
    static constexpr int ZoomPageWidth = 1;
    static constexpr int ZoomWholePage = 2;

    explicit ReportViewer(QWidget *parent = nullptr);
    ~ReportViewer() override;

    void SetReportSource(std::shared_ptr<Report> report);
    std::shared_ptr<Report> ReportSource() const { return m_report; }

    // Reads the report's data, lays it out and shows its first page. Errors of the report (ReportError,
    // db::DbError) reach the caller; the viewer then shows nothing.
    void ViewReport();
    bool IsViewing() const { return m_pages != nullptr; }

    // Prints the pages shown, copies times, without a dialog (printer by name, or the default printer).
    // Throws ReportError when nothing is shown or the printer is not installed.
    void PrintReport(int copies = 1, const QString &printerName = {});

    // The tool bar's export, as the bought control's export button: the save dialog "Export Report" asks for a
    // file and its type (PDF, rich text, Excel, plain text), and the report shown is written to it. A cancelled
    // dialog writes nothing; a failed export says why in a message and leaves no file.
    void ExportReport();
    // Writes the report shown to the file in an export format of ExportFormat, without asking. Throws
    // ReportError when nothing is shown or the file cannot be written.
    void ExportReport(const QString &fileName, int format);

    // The group tree lists the report's group values, nested, and turns to a group's page when one is
    // clicked. It is shown when it is both enabled and displayed; both are off at first.
    void SetEnableGroupTree(bool enable);
    void SetDisplayGroupTree(bool display);
    bool IsGroupTreeVisible() const;

    // ZoomPageWidth fits the page's width to the view (the level at first), ZoomWholePage fits the whole page;
    // any other level from 10 to 400 is a percentage of the page's real size.
    void Zoom(int level);
    int ZoomLevel() const { return m_zoom; }

    void ShowFirstPage();
    void ShowPreviousPage();
    void ShowNextPage();
    void ShowLastPage();
    void ShowNthPage(int pageNumber); // from 1; out of range goes to the nearest page
    int CurrentPageNumber() const { return m_page + 1; }
    int PageCount() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class PageView;

    void FillGroupTree();
    void AddGroups(QTreeWidgetItem *parent, const QList<GroupNode> &groups);
    void UpdateView();
    void UpdateGroupTree();
    double Scale() const; // device pixels per twip
    const PageSetup &Setup() const;

    std::shared_ptr<Report> m_report;
    std::unique_ptr<PagedReport> m_pages; // declared after the report it lays out, so it goes first
    int m_page = 0;
    int m_zoom = ZoomPageWidth;
    bool m_resizingPage = false; // the view is being resized by the page it shows
    bool m_groupTreeEnabled = false;
    bool m_groupTreeDisplayed = false;

    QToolBar *m_toolBar = nullptr;
    QAction *m_actFirst = nullptr;
    QAction *m_actPrevious = nullptr;
    QAction *m_actNext = nullptr;
    QAction *m_actLast = nullptr;
    QAction *m_actExport = nullptr;
    QLabel *m_lblPage = nullptr;
    QComboBox *m_cboZoom = nullptr;
    QSplitter *m_splitter = nullptr;
    QTreeWidget *m_tvwGroupTree = nullptr;
    QScrollArea *m_scrPage = nullptr;
    PageView *m_pageView = nullptr;
};

} // namespace reports
