/*
 * Tests Grid, a table view over a GridModel reached through Model(), together with the Twips pixel
 * conversion. The fixture places a grid of three rows and four columns above a line edit, then
 * shows and activates the window so that clicks, focus and keys are delivered. The tests check
 * that the model's current cell and the view's current index follow each other. They also check
 * that column widths are given in twips with zero meaning hidden, and that Tab leaves the grid.
 */
#include "platform/ui/Grid.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "common/QStringPrinter.h"

using namespace ui;

namespace {

class GridWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(grdSlips);
        layout->addWidget(txtNext);
        grdSlips->SetCols(4);
        grdSlips->SetRows(3);
        window.resize(600, 300);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    QWidget window;
    // The layout reparents both controls to window, which deletes them.
    Grid *grdSlips = new Grid;
    QLineEdit *txtNext = new QLineEdit;
};

TEST_F(GridWindow, FollowsTheCurrentCellBothWays)
{
    grdSlips->SetRow(2);
    grdSlips->SetCol(3);
    EXPECT_EQ(grdSlips->currentIndex(), grdSlips->Model()->index(2, 3));

    const QModelIndex cell = grdSlips->Model()->index(1, 2);
    // A click on a body cell makes it the model's current row and column.
    QTest::mouseClick(grdSlips->viewport(), Qt::LeftButton, {}, grdSlips->visualRect(cell).center());
    EXPECT_EQ(grdSlips->Row(), 1);
    EXPECT_EQ(grdSlips->Col(), 2);

    // A fixed cell is a header: clicking it does not make it current.
    const QModelIndex header = grdSlips->Model()->index(0, 1);
    QTest::mouseClick(grdSlips->viewport(), Qt::LeftButton, {}, grdSlips->visualRect(header).center());
    // The row stays at the earlier click's row 1.
    EXPECT_EQ(grdSlips->Row(), 1);
}

TEST_F(GridWindow, SizesColumnsFromTwipsAndHidesWidthZero)
{
    grdSlips->SetColWidth(1, 1500);
    grdSlips->SetColWidth(2, 0);
    // At 96 dpi, 1500 twips is 1500 / 15 = 100 pixels.
    EXPECT_EQ(grdSlips->columnWidth(1), Twips(1500));
    EXPECT_TRUE(grdSlips->isColumnHidden(2));
    // ColWidth hands back the twips as set, not a value converted back from pixels.
    EXPECT_EQ(grdSlips->ColWidth(1), 1500);

    // Any width above zero shows the column again.
    grdSlips->SetColWidth(2, 1000);
    EXPECT_FALSE(grdSlips->isColumnHidden(2));
}

TEST_F(GridWindow, TabLeavesTheGridForTheNextControl)
{
    grdSlips->setFocus();
    // A table view's Tab would normally move to the next cell; here it moves focus on to txtNext.
    QTest::keyClick(grdSlips, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), txtNext);
}

TEST(Twips, ConvertsAtFifteenTwipsToAPixelAtNinetySixDpi)
{
    // Every expected pixel count below assumes 96 dpi, so the test stops on any other screen.
    ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96.0);
    EXPECT_EQ(Twips(15), 1);
    EXPECT_EQ(Twips(1440), 96);
    EXPECT_EQ(Twips(1000), 67); // 66.7 rounds to the nearest pixel
    // Negative values convert too: -300 / 15 = -20.
    EXPECT_EQ(Twips(-300), -20);
    EXPECT_EQ(Twips(0), 0);
    // Back to twips at 15 per pixel: 67 * 15 = 1005.
    EXPECT_EQ(ToTwips(67), 1005);
    // 9255 / 15 = 617 exactly, so the round trip loses nothing.
    EXPECT_EQ(ToTwips(Twips(9255)), 9255);
}

} // namespace
