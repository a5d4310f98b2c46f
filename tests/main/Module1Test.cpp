// The shared routines that need no database.

#include "main/Module1.h"
#include "platform/ui/GridModel.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QPalette>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SharedRoutines, ToDoubleReadsNumericTextsOnly)
{
    // Each text is read as a whole: "(5)" gives -5 and "1E3" gives 1000. Any text that is not
    // numeric as a whole gives 0.
    struct
    {
        const char *text;
        double value;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"12abc", 0},             // not numeric as a whole: 0, not the leading 12
        {"  1500.25  ", 1500.25}, // blanks around
        {"1,500.75", 1500.75},    // thousands separator
        {"-12.5", -12.5},
        {"(5)", -5},
        {"1E3", 1000},
        {".", 0},
        {"1 2", 0}, // a blank inside is not numeric
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ToDouble(QLatin1String(c.text)), c.value) << c.text;
        EXPECT_EQ(TrimToDouble(QLatin1String(c.text)), c.value) << c.text;
    }
}

TEST(SharedRoutines, IsOutpatientIDNumTellsTheTwoOutpatientForms)
{
    // Two forms count as outpatient: a text starting with a digit and ending in upper-case B, or
    // an upper-case T followed by a number. "1XB" shows the first form checks only the first
    // character.
    struct
    {
        const char *id;
        bool outpatient;
    } cases[] = {
        {"12345B", true},                     // digits ending in B
        {"1XB", true},                        // only the first character must be numeric
        {"T12345", true},                     // T followed by a number
        {"B12345", false}, {"12345b", false}, // letters compare exactly
        {"t12345", false}, {"T", false},      // the empty rest is not numeric
        {"T12A", false},   {"", false},       {"123456", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsOutpatientIDNum(QLatin1String(c.id)), c.outpatient) << c.id;
}

TEST(SharedRoutines, ReceiptTypeCodeOfTheLayoutList)
{
    // Layout index 0 is A and index 1 is B; any other index, negative ones too, gives the empty
    // text.
    EXPECT_EQ(ReceiptTypeCode(0), QStringLiteral("A"));
    EXPECT_EQ(ReceiptTypeCode(1), QStringLiteral("B"));
    EXPECT_EQ(ReceiptTypeCode(2), QString());
    EXPECT_EQ(ReceiptTypeCode(-1), QString());
}

TEST(SharedRoutines, UpperCaseKeyFiltersTypedKeys)
{
    struct
    {
        // Lower-case letters become upper case and the apostrophe becomes a grave accent. Every
        // other key, Backspace and Enter included, passes unchanged.
        int in, out;
    } cases[] = {
        {'a', 'A'},           {'z', 'Z'}, {'m', 'M'},
        {'\'', '`'}, // the apostrophe becomes the grave accent
        {'A', 'A'},           {'7', '7'}, {8, 8} /* Backspace */,
        {13, 13} /* Enter */, {'`', '`'}, {'{', '{'},
    };
    for (const auto &c : cases)
        EXPECT_EQ(UpperCaseKey(qint16(c.in)), c.out) << c.in;
}

TEST(SharedRoutines, HasLoyaltyCardForEveryHospitalNumber)
{
    // Gives true for the empty number just as for any other.
    EXPECT_TRUE(HasLoyaltyCard(QString()));
    EXPECT_TRUE(HasLoyaltyCard(QStringLiteral("000123")));
}

TEST(SharedRoutines, FileExistsFindsReportTemplatesByBackslashPaths)
{
    // QTemporaryDir removes the directory and its file when it goes out of scope.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.path() + QStringLiteral("/Daily.rpt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The file was created with a forward slash but is looked up with backslashes. Outside
    // Windows, toNativeSeparators leaves forward slashes, so FileExists must accept the backslash
    // path on every platform.
    EXPECT_TRUE(FileExists(QDir::toNativeSeparators(dir.path()) + QStringLiteral("\\Daily.rpt")));
    EXPECT_FALSE(FileExists(QDir::toNativeSeparators(dir.path()) + QStringLiteral("\\Monthly.rpt")));
}

namespace {

// A grid of texts with the given rows; row 0 is the header.
void FillGrid(ui::GridModel &grid, const QList<QStringList> &cells)
{
    // The row count equals the number of lists given and the column count is always 2; a shorter
    // list leaves its remaining cells unset.
    grid.SetRows(int(cells.size()));
    grid.SetCols(2);
    for (int row = 0; row < cells.size(); ++row)
        for (int col = 0; col < cells.at(row).size(); ++col)
            grid.SetTextMatrix(row, col, cells.at(row).at(col));
}

} // namespace

TEST(SharedRoutines, GridHasDuplicateSkipsTheCurrentRow)
{
    ui::GridModel grid;
    // Codes sit in column 1, with row 0 as the header. The blanks around MED001 and the lower-case
    // med003 feed the trimming and case checks.
    FillGrid(grid, {{"", "Code"}, {"", " MED001 "}, {"", "MED002"}, {"", "med003"}});
    grid.SetFixedCols(0);

    struct
    {
        int current;
        const char *value;
        int firstRow;
        bool duplicate;
        const char *note;
    } cases[] = {
        {2, "MED001", 1, true, "trimmed on both sides"},
        {1, "MED001", 1, false, "the current row is never its own duplicate"},
        {0, "MED003", 1, false, "case-sensitive"},
        {0, " med003 ", 1, true, "the given text is trimmed too"},
        {0, "MED001", 2, false, "rows before the first row are not scanned"},
        {0, "MED001", 9, false, "a first row beyond the last row"},
        {2, "Code", 0, true, "row 0 counts when the caller starts there"},
    };
    for (const auto &c : cases) {
        // GridHasDuplicate skips the current row, so the test asserts the row took before
        // checking.
        grid.SetRow(c.current);
        ASSERT_EQ(grid.Row(), c.current) << c.note;
        // Column 1 is scanned from firstRow to the last row, skipping the current row.
        EXPECT_EQ(GridHasDuplicate(grid, 1, QLatin1String(c.value), qint16(c.firstRow)), c.duplicate) << c.note;
    }

    ui::GridModel empty;
    empty.SetRows(0);
    // A grid without rows never reports a duplicate.
    EXPECT_FALSE(GridHasDuplicate(empty, 1, QStringLiteral("X"), 1));
}

TEST(SharedRoutines, SetGridColorsColoursTheCurrentCell)
{
    const QPalette palette = QApplication::palette();
    ui::GridModel grid;
    grid.SetRows(0);
    // Called on an empty grid to show it does nothing rather than fail.
    SetGridColors(grid, true); // a grid without rows is left alone

    grid.SetRows(3);
    grid.SetCols(3);
    grid.SetCurrentCell(2, 1);
    SetGridColors(grid, true);
    // With true, the current cell gets the tooltip base colour behind text-coloured text.
    EXPECT_EQ(grid.CellBackColor(2, 1), palette.color(QPalette::ToolTipBase));
    EXPECT_EQ(grid.CellForeColor(2, 1), palette.color(QPalette::Text));
    EXPECT_NE(grid.CellBackColor(1, 1), palette.color(QPalette::ToolTipBase)) << "only the current cell";
    SetGridColors(grid, false);
    // With false, the cell goes back to the base colour.
    EXPECT_EQ(grid.CellBackColor(2, 1), palette.color(QPalette::Base));
}
