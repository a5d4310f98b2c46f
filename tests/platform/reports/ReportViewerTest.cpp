// The viewer widget: pages, navigation, zoom and the group tree.

#include "ReportDataFixture.h"
#include "common/Find.h"

#include "platform/reports/ExportOptions.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportError.h"
#include "platform/reports/ReportViewer.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace reports;

namespace {

// This is the render tests' short page, 2160 twips tall with 240-twip margins, which splits the
// receipt into three pages.
const QString ShortPaper = QStringLiteral(R"(<Page height="2160" topMargin="240" bottomMargin="240"/>)");

TEST_F(ReportData, ViewerShowsTheReportItWasGivenAndTurnsItsPages)
{
    ReportViewer viewer;
    viewer.resize(800, 600);
    auto report = OpenReceipt(dir, ShortPaper);
    // SetReportSource only hands the report over; ViewReport renders it, and the page count and
    // navigation work from those pages.
    viewer.SetReportSource(report);
    viewer.ViewReport();
    report.reset(); // the caller lets go; the viewer keeps its report and pages
    ASSERT_EQ(viewer.PageCount(), 3);
    EXPECT_EQ(viewer.CurrentPageNumber(), 1);
    auto *label = Find<QLabel>(viewer, QStringLiteral("lblPage"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("1 of 3"));
    // Previous is off on the first page and Next on the last, and the Show methods stop at the
    // ends instead of wrapping.
    EXPECT_FALSE(Find<QAction>(viewer, QStringLiteral("actPreviousPage"))->isEnabled());

    Find<QAction>(viewer, QStringLiteral("actNextPage"))->trigger();
    EXPECT_EQ(viewer.CurrentPageNumber(), 2);
    viewer.ShowLastPage();
    EXPECT_EQ(label->text(), QStringLiteral("3 of 3"));
    EXPECT_FALSE(Find<QAction>(viewer, QStringLiteral("actNextPage"))->isEnabled());
    viewer.ShowNextPage();
    EXPECT_EQ(viewer.CurrentPageNumber(), 3) << "no page after the last";
    // ShowNthPage(0) lands on page 1.
    viewer.ShowNthPage(0);
    EXPECT_EQ(viewer.CurrentPageNumber(), 1);
    ASSERT_NE(viewer.ReportSource(), nullptr);
    viewer.ViewReport(); // viewing again reads the report afresh
    EXPECT_EQ(viewer.PageCount(), 3);
}

TEST_F(ReportData, ViewerZoomFitsThePageWidthFirst)
{
    ReportViewer viewer;
    viewer.resize(800, 600);
    viewer.show();
    viewer.SetReportSource(OpenReceipt(dir));
    viewer.ViewReport();
    QWidget *page = Find<QWidget>(viewer, QStringLiteral("pageView"));
    ASSERT_NE(page, nullptr);
    // A freshly viewed report starts at page width. Whole page then shrinks it to fit both ways,
    // 200 enlarges it, and 1000 is held at 400.
    EXPECT_EQ(viewer.ZoomLevel(), ReportViewer::ZoomPageWidth);
    EXPECT_FALSE(viewer.grab().isNull()) << "the page paints";
    const int fitWidth = page->width();
    viewer.Zoom(ReportViewer::ZoomWholePage);
    EXPECT_LT(page->width(), fitWidth) << "a whole letter page in a wide view is narrower than the view";
    EXPECT_LT(page->height(), 600);
    viewer.Zoom(200);
    EXPECT_GT(page->width(), fitWidth);
    viewer.Zoom(1000);
    EXPECT_EQ(viewer.ZoomLevel(), 400);
}

// At page width the page follows the view whenever the view changes size: when the window around the viewer is
// enlarged (a viewer child window maximized) as when the viewer itself is.
TEST_F(ReportData, ViewerPageWidthFollowsTheView)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *viewer = new ReportViewer;
    layout->addWidget(viewer);
    // The report is viewed before the window shows, as the report runner does.
    viewer->SetReportSource(OpenReceipt(dir));
    viewer->ViewReport();
    window.resize(500, 400);
    window.show();
    // Resizes and layout reach the widgets through posted events, so they are sent before
    // measuring, and page and viewport may differ by up to two pixels.
    QCoreApplication::sendPostedEvents();
    QWidget *page = Find<QWidget>(*viewer, QStringLiteral("pageView"));
    QWidget *view = Find<QScrollArea>(*viewer, QStringLiteral("scrPage"))->viewport();
    EXPECT_NEAR(page->width(), view->width(), 2) << "at opening";
    // Enlarging and then shrinking checks that the page follows both ways.
    for (const QSize size : {QSize(1200, 900), QSize(700, 500)}) {
        window.resize(size);
        QCoreApplication::sendPostedEvents();
        EXPECT_NEAR(page->width(), view->width(), 2) << size.width();
    }
}

TEST_F(ReportData, ViewerGroupTreeListsGroupsAndTurnsToTheirPage)
{
    ReportViewer viewer;
    viewer.resize(800, 600);
    viewer.show();
    viewer.SetReportSource(OpenReceipt(dir, ShortPaper));
    viewer.ViewReport();
    auto *tree = Find<QTreeWidget>(viewer, QStringLiteral("tvwGroupTree"));
    ASSERT_NE(tree, nullptr);
    // The tree shows only when both SetDisplayGroupTree and SetEnableGroupTree are true, and
    // turning display off hides it again while it is still enabled.
    EXPECT_FALSE(tree->isVisible()) << "hidden unless asked";
    viewer.SetDisplayGroupTree(true);
    EXPECT_FALSE(tree->isVisible()) << "shown only when also enabled";
    viewer.SetEnableGroupTree(true);
    EXPECT_TRUE(tree->isVisible());

    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("LAB"));
    EXPECT_EQ(tree->topLevelItem(1)->text(0), QStringLiteral("XRAY"));
    // Clicking XRAY turns to page 2, the page the render test records for that group on this short
    // paper.
    Q_EMIT tree->itemClicked(tree->topLevelItem(1), 0);
    EXPECT_EQ(viewer.CurrentPageNumber(), 2);
    viewer.SetDisplayGroupTree(false);
    EXPECT_FALSE(tree->isVisible());
}

TEST_F(ReportData, ViewerPrintsOnlyWhatItShows)
{
    ReportViewer viewer;
    EXPECT_THROW(viewer.PrintReport(), ReportError) << "nothing shown yet";
    viewer.SetReportSource(OpenReceipt(dir));
    viewer.ViewReport();
    // A printer name the system does not know is refused, even with a report shown.
    EXPECT_THROW(viewer.PrintReport(1, QStringLiteral("No Such Printer")), ReportError);
}

// The tool bar's export writes the report shown in the type chosen in the save dialog, and leaves the report's
// own export options as its caller set them; a cancelled dialog writes nothing, a file that cannot be written is
// told and leaves nothing behind.
TEST_F(ReportData, ViewerExportsTheReportShownToTheFileAndTypeChosen)
{
    ReportViewer viewer;
    EXPECT_THROW(viewer.ExportReport(dir.filePath(QStringLiteral("none.pdf")), ExportFormat::Pdf), ReportError)
        << "nothing shown yet";
    auto report = OpenReceipt(dir);
    // The caller's own export settings are set here so the end can check that the tool bar's
    // exports leave them untouched.
    report->ExportOptions().FormatType = ExportFormat::Text;
    report->ExportOptions().DiskFileName = QStringLiteral("callers.txt");
    viewer.SetReportSource(report);
    viewer.ViewReport();

    const QString pdf = dir.filePath(QStringLiteral("shown.pdf"));
    const QString rtf = dir.filePath(QStringLiteral("shown.rtf"));
    const QString unwritable = dir.filePath(QStringLiteral("no-such-folder/shown.pdf"));
    // Each On queues an answer for the next dlgExport, used in order: PDF, RTF, cancel, then a
    // file in a folder that does not exist.
    ui::ModalScript modals;
    auto answer = [](const QString &file, const QString &type) {
        return [file, type](QDialog &dialog) {
            // Choosing the name filter picks the type, and the name goes into the dialog's own
            // file name box, found by its object name.
            auto &save = static_cast<QFileDialog &>(dialog);
            EXPECT_EQ(save.windowTitle(), QStringLiteral("Export Report"));
            save.selectNameFilter(type);
            // Typed in the file name box, as the cashier does.
            auto *name = save.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(file);
            dialog.accept();
        };
    };
    modals.On(QStringLiteral("dlgExport"), answer(pdf, QStringLiteral("Portable Document Format (*.pdf)")))
        .On(QStringLiteral("dlgExport"), answer(rtf, QStringLiteral("Rich Text Format (*.rtf)")))
        .On(QStringLiteral("dlgExport"), [](QDialog &dialog) { dialog.reject(); })
        .On(QStringLiteral("dlgExport"), answer(unwritable, QStringLiteral("Portable Document Format (*.pdf)")));
    ui::MessageScript messages;
    // Only the failed export raises a message box, and OK answers it.
    messages.Answer(ui::vbOK);
    auto *export_ = Find<QAction>(viewer, QStringLiteral("actExport"));
    ASSERT_NE(export_, nullptr);
    // Each trigger meets the next queued dialog answer.
    for (int i = 0; i < 4; ++i)
        export_->trigger();

    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The files are told apart by their opening bytes, the standard PDF and RTF signatures.
    EXPECT_TRUE(written.readAll().startsWith("%PDF-"));
    QFile richText(rtf);
    ASSERT_TRUE(richText.open(QIODevice::ReadOnly));
    EXPECT_TRUE(richText.readAll().startsWith("{\\rtf"));
    // The failed export leaves no file behind.
    EXPECT_FALSE(QFile::exists(unwritable));
    ASSERT_EQ(messages.Prompts().size(), 1) << "the failed export is told";
    EXPECT_EQ(report->ExportOptions().FormatType, ExportFormat::Text);
    EXPECT_EQ(report->ExportOptions().DiskFileName, QStringLiteral("callers.txt"));
}

} // namespace
