/*
 * Tests GridModel, a Qt item model that keeps a grid control's interface. That interface covers
 * row and column counts, fixed header rows and columns, a current cell, per-cell text, colours and
 * bold, column widths and alignments, AddItem and RemoveItem, and a format string. The Grid3x4
 * fixture fills three rows of four cells and watches the model with QAbstractItemModelTester in
 * fatal mode. Any change whose signals disagree with the model's rows and columns therefore aborts
 * the test. Texts flattens a grid into one string per row, which most checks compare.
 */
#include "platform/ui/GridModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "common/QStringPrinter.h"

using namespace ui;

namespace {

// The texts of a grid, row by row, cells joined by "|".
QStringList Texts(const GridModel &grid)
{
    QStringList rows;
    for (int r = 0; r < grid.Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.Cols(); ++c)
            cells << grid.TextMatrix(r, c);
        rows << cells.join('|');
    }
    return rows;
}

// A grid laid out as the item grid is: a header row, a fixed column, then rows of items.
class Grid3x4 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        grid.SetCols(4);
        grid.SetRows(3);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                grid.SetTextMatrix(r, c, QStringLiteral("%1%2").arg(QChar('a' + r)).arg(c));
    }

    GridModel grid;
    // Declared after grid, so the tester is built on a grid that already exists and is destroyed
    // before it.
    QAbstractItemModelTester tester{&grid, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST(GridModel, StartsAsTheGridControlDoes)
{
    GridModel grid;
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Cols(), 2);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.ColWidth(0), -1);
    EXPECT_EQ(grid.ColAlignment(1), flexAlignGeneral);
    // Two rows of two empty cells, each joined into a single "|".
    EXPECT_EQ(Texts(grid), (QStringList{"|", "|"}));
}

TEST_F(Grid3x4, KeepsCellsWhenRowsAndColsGrowAndShrink)
{
    grid.SetRows(4);
    grid.SetCols(5);
    // The new fifth column and fourth row come in empty, so each row shows four separators and the
    // new row is all empty.
    EXPECT_EQ(Texts(grid), (QStringList{"a0|a1|a2|a3|", "b0|b1|b2|b3|", "c0|c1|c2|c3|", "||||"}));

    grid.SetRows(2);
    grid.SetCols(3);
    grid.SetCols(4); // a column dropped and added again comes back empty
    EXPECT_EQ(Texts(grid), (QStringList{"a0|a1|a2|", "b0|b1|b2|"}));
}

TEST_F(Grid3x4, AddItemSplitsTabsFromColumnZero)
{
    // With no position, AddItem appends the row at the end. Its tab-separated texts fill the
    // columns from column zero.
    grid.AddItem("d0\td1");                    // fewer texts: the rest stays empty
    grid.AddItem("");                          // an empty row, as receipt entry adds one
    grid.AddItem("x0\tx1\tx2\tx3\tx4\tx5", 1); // before row 1; texts past the last column are dropped
    // Tracing the three calls: the x row goes in at index 1 and pushes b and c down. The d row and
    // the empty row follow c, giving six rows.
    EXPECT_EQ(Texts(grid), (QStringList{"a0|a1|a2|a3", "x0|x1|x2|x3", "b0|b1|b2|b3", "c0|c1|c2|c3", "d0|d1||", "|||"}));

    // Position 7 lies past the six rows, so nothing is added.
    grid.AddItem("y", 7); // past the end: nothing
    EXPECT_EQ(grid.Rows(), 6);
}

TEST_F(Grid3x4, RemoveItemRemovesARowButNeverAFixedOneOrTheLastOneLeft)
{
    // A successful removal returns true; taking out row 1 leaves the header a and the last row c.
    EXPECT_TRUE(grid.RemoveItem(1));
    EXPECT_EQ(Texts(grid), (QStringList{"a0|a1|a2|a3", "c0|c1|c2|c3"}));

    EXPECT_FALSE(grid.RemoveItem(1)) << "the only row that is not fixed";
    EXPECT_FALSE(grid.RemoveItem(0)) << "the header";
    EXPECT_FALSE(grid.RemoveItem(2)) << "outside the grid";
    EXPECT_EQ(Texts(grid), (QStringList{"a0|a1|a2|a3", "c0|c1|c2|c3"}));
}

TEST(GridModel, AGridWithoutAHeaderGoesDownToNoRowsAndFillsFromRowZero)
{
    GridModel grid;
    QAbstractItemModelTester tester(&grid, QAbstractItemModelTester::FailureReportingMode::Fatal);
    grid.SetCols(1);
    // With no fixed column, column zero is an ordinary cell and takes the added text.
    grid.SetFixedCols(0);
    grid.SetRows(0); // lowers FixedRows with it
    EXPECT_EQ(grid.FixedRows(), 0);
    // With no rows the current row is reported as zero.
    EXPECT_EQ(grid.Row(), 0);

    grid.AddItem("PR0000001");
    grid.AddItem("PR0000002");
    EXPECT_EQ(Texts(grid), (QStringList{"PR0000001", "PR0000002"}));
    // With no header, row zero holds data and can be removed, which leaves PR0000002 as the only
    // row.
    EXPECT_TRUE(grid.RemoveItem(0));
    // No fixed rows or columns remain, so the row that moved up to index zero is not a header.
    EXPECT_FALSE(grid.data(grid.index(0, 0), GridModel::FixedRole).toBool());
}

TEST_F(Grid3x4, ClearEmptiesEveryCellButKeepsTheLayout)
{
    grid.SetColWidth(2, 1500);
    grid.SetColAlignment(3, flexAlignRightCenter);
    grid.SetCellBackColor(1, 1, Qt::white);
    grid.SetCellForeColor(1, 1, Qt::magenta);
    grid.SetCellFontBold(1, 1, true);

    // Clear wipes every cell's text, colours and bold, but keeps the row and column counts and
    // each column's width and alignment.
    grid.Clear();

    EXPECT_EQ(Texts(grid), (QStringList{"|||", "|||", "|||"}));
    // An invalid QColor means the cell has no colour of its own.
    EXPECT_FALSE(grid.CellBackColor(1, 1).isValid());
    EXPECT_FALSE(grid.CellForeColor(1, 1).isValid());
    EXPECT_FALSE(grid.CellFontBold(1, 1));
    EXPECT_EQ(grid.ColWidth(2), 1500);
    EXPECT_EQ(grid.ColAlignment(3), flexAlignRightCenter);
}

TEST_F(Grid3x4, TheCurrentCellStaysInsideAndReportsItsMoves)
{
    // The spy counts each CurrentCellChanged emission from here on.
    QSignalSpy moves(&grid, &GridModel::CurrentCellChanged);
    grid.SetRow(2);
    grid.SetCol(3);
    EXPECT_EQ(grid.Text(), "c3");
    grid.SetText("changed");
    EXPECT_EQ(grid.TextMatrix(2, 3), "changed");

    grid.SetRow(5); // outside: ignored
    EXPECT_EQ(grid.Row(), 2);
    // Shrinking pulls the current cell back inside: row 2 becomes 1 when only rows 0 and 1 are
    // left, and likewise column 3 becomes 1.
    grid.SetRows(2);
    grid.SetCols(2);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    // Four moves: SetRow(2), SetCol(3), and the two pulls from shrinking. The ignored SetRow(5)
    // and the SetText call emit nothing.
    EXPECT_EQ(moves.count(), 4);
}

TEST_F(Grid3x4, OutsideCellsReadEmptyAndIgnoreWrites)
{
    // Row 3 is one past the last row and column -1 is negative; both read as empty.
    EXPECT_EQ(grid.TextMatrix(3, 0), "");
    EXPECT_EQ(grid.TextMatrix(0, -1), "");
    // Column 4 is one past the last column.
    grid.SetTextMatrix(0, 4, "x");
    EXPECT_EQ(Texts(grid).first(), "a0|a1|a2|a3");
}

TEST_F(Grid3x4, FormatStringWritesHeadersAndAlignmentsAndOnlyAddsColumns)
{
    // "|" separates the columns. A leading "^", ">" or "<" sets centre, right or left alignment
    // and is left out of the header text. A column with no mark stays general. Five texts against
    // four columns adds a fifth.
    grid.SetFormatString("  |^RevenueID|>Debit|<Description|^Total");
    EXPECT_EQ(grid.Cols(), 5);
    EXPECT_EQ(Texts(grid).first(), "  |RevenueID|Debit|Description|Total");
    EXPECT_EQ(grid.ColAlignment(0), flexAlignGeneral);
    EXPECT_EQ(grid.ColAlignment(1), flexAlignCenterCenter);
    EXPECT_EQ(grid.ColAlignment(2), flexAlignRightCenter);
    EXPECT_EQ(grid.ColAlignment(3), flexAlignLeftCenter);
    // FormatString hands back the string exactly as it was set, marks included.
    EXPECT_EQ(grid.FormatString(), "  |^RevenueID|>Debit|<Description|^Total");

    grid.SetFormatString(" |<HOSP. #"); // fewer texts than columns: the others stay
    // A shorter format string never removes columns.
    EXPECT_EQ(grid.Cols(), 5);
    EXPECT_EQ(Texts(grid).first(), " |HOSP. #|Debit|Description|Total");
}

TEST_F(Grid3x4, ShowsFixedCellsAlignmentsAndCellLooksThroughItsRoles)
{
    grid.SetTextMatrix(1, 2, "1,500.00");
    grid.SetTextMatrix(1, 3, "ABC");
    grid.SetColAlignment(1, flexAlignCenterTop);
    grid.SetCellFontBold(0, 1, true);

    // Reads the alignment the view would use, through Qt::TextAlignmentRole.
    const auto alignment = [this](int r, int c) { return grid.data(grid.index(r, c), Qt::TextAlignmentRole).toInt(); };
    // Under general alignment, "1,500.00" is taken as a number and goes right, while "ABC" below
    // goes left.
    EXPECT_EQ(alignment(1, 2), int(Qt::AlignRight | Qt::AlignVCenter)) << "a number under the general setting";
    EXPECT_EQ(alignment(1, 3), int(Qt::AlignLeft | Qt::AlignVCenter));
    // An explicit centre-top setting maps to Qt's horizontal centre and top.
    EXPECT_EQ(alignment(1, 1), int(Qt::AlignHCenter | Qt::AlignTop));
    EXPECT_TRUE(grid.data(grid.index(0, 1), Qt::FontRole).value<QFont>().bold());
    // FixedRole is true for the header row and for the fixed column zero, and false for body
    // cells.
    EXPECT_TRUE(grid.data(grid.index(0, 2), GridModel::FixedRole).toBool());
    EXPECT_TRUE(grid.data(grid.index(2, 0), GridModel::FixedRole).toBool());
    EXPECT_FALSE(grid.data(grid.index(2, 1), GridModel::FixedRole).toBool());
    // Fixed cells return no item flags, so the view can neither select them nor make them current.
    EXPECT_EQ(grid.flags(grid.index(0, 1)), Qt::NoItemFlags);
    EXPECT_TRUE(grid.flags(grid.index(1, 1)) & Qt::ItemIsSelectable);

    grid.SetFixedRows(0);
    grid.SetFixedCols(0);
    EXPECT_FALSE(grid.data(grid.index(0, 0), GridModel::FixedRole).toBool());
    grid.SetFixedRows(9); // no more than the rows
    // Nine is clamped to the grid's three rows.
    EXPECT_EQ(grid.FixedRows(), 3);
}

} // namespace
