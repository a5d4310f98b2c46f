// The viewer widget: pages, navigation, zoom and the group tree.

#include "ReportDataFixture.h"
#include "common/Find.h"

#include "platform/reports/ReportError.h"
#include "platform/reports/ReportViewer.h"

#include <QAction>
#include <QLabel>
#include <QTreeWidget>

using namespace reports;

namespace {

const QString ShortPaper = QStringLiteral(R"(<Page height="2160" topMargin="240" bottomMargin="240"/>)");

TEST_F(ReportData, ViewerShowsTheReportItWasGivenAndTurnsItsPages)
{
    ReportViewer viewer;
    viewer.resize(800, 600);
    auto report = OpenReceipt(dir, ShortPaper);
    viewer.SetReportSource(report);
    viewer.ViewReport();
    report.reset(); // the caller lets go; the viewer keeps its report and pages
    ASSERT_EQ(viewer.PageCount(), 3);
    EXPECT_EQ(viewer.CurrentPageNumber(), 1);
    auto *label = Find<QLabel>(viewer, QStringLiteral("lblPage"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("1 of 3"));
    EXPECT_FALSE(Find<QAction>(viewer, QStringLiteral("actPreviousPage"))->isEnabled());

    Find<QAction>(viewer, QStringLiteral("actNextPage"))->trigger();
    EXPECT_EQ(viewer.CurrentPageNumber(), 2);
    viewer.ShowLastPage();
    EXPECT_EQ(label->text(), QStringLiteral("3 of 3"));
    EXPECT_FALSE(Find<QAction>(viewer, QStringLiteral("actNextPage"))->isEnabled());
    viewer.ShowNextPage();
    EXPECT_EQ(viewer.CurrentPageNumber(), 3) << "no page after the last";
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

TEST_F(ReportData, ViewerGroupTreeListsGroupsAndTurnsToTheirPage)
{
    ReportViewer viewer;
    viewer.resize(800, 600);
    viewer.show();
    viewer.SetReportSource(OpenReceipt(dir, ShortPaper));
    viewer.ViewReport();
    auto *tree = Find<QTreeWidget>(viewer, QStringLiteral("tvwGroupTree"));
    ASSERT_NE(tree, nullptr);
    EXPECT_FALSE(tree->isVisible()) << "hidden unless asked";
    viewer.SetDisplayGroupTree(true);
    EXPECT_FALSE(tree->isVisible()) << "shown only when also enabled";
    viewer.SetEnableGroupTree(true);
    EXPECT_TRUE(tree->isVisible());

    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("LAB"));
    EXPECT_EQ(tree->topLevelItem(1)->text(0), QStringLiteral("XRAY"));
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
    EXPECT_THROW(viewer.PrintReport(1, QStringLiteral("No Such Printer")), ReportError);
}

} // namespace
