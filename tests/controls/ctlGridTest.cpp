/*
 * Exercises ctlGrid in two ways: table-driven calls to its static helpers FilteredCellText and
 * FilterAccepts, and a GridWindow fixture that shows a real window and drives the grid's editor
 * with simulated keys and clicks. The fixture logs each EnterCell, ValidateEntry, AfterValidate
 * and Browse signal, so a test can compare the exact order of events. A refuse flag lets
 * ValidateEntry cancel a commit. Most fixture tests first call UseUpFirstCommit, because a new
 * grid refuses its first commit once. The last test builds its own MDI area to check that a
 * half-typed cell survives leaving and re-entering a child window.
 */
#include "controls/ctlGrid.h"
#include "main/Module1.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/Grid.h"
#include "platform/ui/support/TitleBar.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

#include "common/QStringPrinter.h"

namespace {

// Each row gives a column filter, the text in the editor and the text the cell should get.
// unchanged marks where the filter keeps the cell's old text instead of writing a result. For
// example, filter 2 with "1234.5" yields "1,234.50", grouped with two decimals. An empty entry
// clears the cell under filter 2 but reports unchanged under filter 3.
TEST(ctlGridFilters, CellTextByFilter)
{
    const struct
    {
        int filter;
        const char *entry;
        const char *cell;
        bool unchanged;
        const char *note;
    } cases[] = {
        {0, "abc", "abc", false, ""},
        {1, "n", "n", false, "filter 1 changes letters while typing, not on commit"},
        {2, "12.5", "12.50", false, "two decimals"},
        {2, "1234.5", "1,234.50", false, "grouped"},
        {2, "1,234.5", "1,234.50", false, "a reopened cell's grouped text"},
        {2, "-5", "-5.00", false, ""},
        {2, "12-", "12-", false, "a trailing sign is no number here"},
        {2, "", "", false, "an empty entry clears the cell"},
        {3, "", "", true, "an empty entry leaves the cell unchanged"},
        {3, "+7", "7.00", false, ""},
        {3, "7.5.", "7.5.", false, "not a number: as typed"},
        {4, "1/5/2024", "01/05/2024", false, ""},
        {4, "13/45", "13/45", false, "no date: as typed"},
    };
    for (const auto &c : cases) {
        // Declared inside the loop, so each row starts from false and only FilteredCellText itself
        // can set it.
        bool unchanged = false;
        const QString cell = ctlGrid::FilteredCellText(c.filter, QString::fromLatin1(c.entry), &unchanged);
        // The note is streamed into the failure message, so a failing row names the case it
        // covers.
        EXPECT_EQ(cell, QString::fromLatin1(c.cell)) << c.filter << " " << c.entry << " " << c.note;
        EXPECT_EQ(unchanged, c.unchanged) << c.filter << " " << c.entry;
    }
}

// FilterAccepts gets the editor's whole text and the typed character. It returns whether the key
// passes and may rewrite the character in place. becomes is the character after the call and
// equals typed wherever nothing is rewritten.
TEST(ctlGridFilters, KeysByFilter)
{
    const struct
    {
        int filter;
        const char *text;
        char typed;
        bool accepted;
        char becomes;
        const char *note;
    } cases[] = {
        {0, "", 'x', true, 'x', ""},
        {1, "", 'n', true, 'N', "upper case"},
        {2, "", '.', true, '.', ""},
        {2, "12.5", '.', false, '.', "the whole text holds a dot, selected or not"},
        {2, "", '-', true, '-', ""},
        {2, "", 'a', false, 'a', ""},
        {2, "", ' ', true, ' ', "the space always passes"},
        {3, "", '-', false, '-', "unsigned"},
        {3, "", '+', true, '+', ""},
        {4, "", '/', true, '/', ""},
        {4, "", '.', false, '.', ""},
    };
    for (const auto &c : cases) {
        // A named variable rather than a temporary, because FilterAccepts may rewrite it and the
        // second check reads it back.
        QChar ch = QLatin1Char(c.typed);
        EXPECT_EQ(ctlGrid::FilterAccepts(c.filter, QString::fromLatin1(c.text), ch), c.accepted)
            << c.filter << " '" << c.typed << "' " << c.note;
        EXPECT_EQ(ch, QLatin1Char(c.becomes)) << c.filter << " '" << c.typed << "'";
    }
}

// A window with a box and a grid of four columns (column 2 locked, column 3 a number, column 4 browse).
class GridWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Row 0 and column 0 hold headers. The "#" in column 0 makes the grid number each
        // committed row. Column 1 is free text, 2 locked, 3 uses filter 2 and 4 has a browse
        // button.
        auto *layout = new QVBoxLayout(&window);
        // The box first: the window's first focus goes to it, not to the grid.
        layout->addWidget(txtNext);
        layout->addWidget(grid);
        grid->SetCols(5);
        grid->SetRows(3);
        grid->SetText(0, 0, QStringLiteral("#"));
        grid->SetText(0, 1, QStringLiteral("Code"));
        grid->SetColumnLock(2, true);
        grid->SetColumnFilter(3, 2);
        grid->SetColumnBrowse(4, true);
        // EnterCell reads Row and Col when it is emitted, so the log shows the cell being entered,
        // not the one left.
        QObject::connect(grid, &ctlGrid::EnterCell, [this](bool &) {
            log << QStringLiteral("EnterCell %1,%2").arg(grid->Row()).arg(grid->Col());
        });
        // refuse is read each time the signal fires, so a test can set it after SetUp to make
        // every commit fail.
        QObject::connect(grid, &ctlGrid::ValidateEntry, [this](bool &cancel) {
            log << QStringLiteral("ValidateEntry");
            cancel = refuse;
        });
        QObject::connect(grid, &ctlGrid::AfterValidate, [this] { log << QStringLiteral("AfterValidate"); });
        // Writes "PICKED" into the current cell, which the browse test then expects to find in the
        // reopened editor.
        QObject::connect(grid, &ctlGrid::Browse, [this] {
            log << QStringLiteral("Browse");
            grid->SetText(grid->Row(), grid->Col(), QStringLiteral("PICKED"));
        });
        window.resize(700, 300);
        window.show();
        // With the window active and the box focused, the grid's editor stays closed until a test
        // moves focus into the grid part.
        QApplication::setActiveWindow(&window);
        txtNext->setFocus();
    }

    // These lookups go by object name, so each returns null if ctlGrid names its children
    // differently.
    QLineEdit *Editor() const { return grid->findChild<QLineEdit *>(QStringLiteral("txtEntry")); }
    QPushButton *BrowseButton() const { return grid->findChild<QPushButton *>(QStringLiteral("cmdEntry")); }
    ui::Grid *GridPart() const { return grid->findChild<ui::Grid *>(QStringLiteral("grdGrid")); }

    // Opens the editor on a cell as a click there does.
    void ClickCell(int row, int col)
    {
        // Clicks the centre of the cell's visual rectangle in the viewport, so the cell must be
        // visible inside the 700 by 300 window.
        ui::Grid *part = GridPart();
        QTest::mouseClick(part->viewport(), Qt::LeftButton, {},
                          part->visualRect(part->Model()->index(row, col)).center());
    }

    // Makes the one refused first commit of a new grid.
    void UseUpFirstCommit()
    {
        // Focusing the grid part opens the editor on row 1, column 1. The Return is the refused
        // first commit, and clearing the log drops its EnterCell so each test sees only its own
        // events.
        grid->SetRow(1);
        grid->SetCol(1);
        GridPart()->setFocus();
        QTest::keyClick(Editor(), Qt::Key_Return);
        log.clear();
    }

    QWidget window;
    ctlGrid *grid = new ctlGrid;
    QLineEdit *txtNext = new QLineEdit;
    QStringList log;
    bool refuse = false;
};

TEST_F(GridWindow, TheFirstFocusOpensTheEditorAndTheFirstCommitIsRefusedOnce)
{
    // Setting row and column alone opens nothing; the editor appears once the grid part takes
    // focus.
    grid->SetRow(1);
    grid->SetCol(1);
    GridPart()->setFocus();
    ASSERT_TRUE(Editor()->isVisible());
    EXPECT_TRUE(Editor()->hasFocus());

    // The first Return keeps "A1" in the editor, writes nothing and raises no ValidateEntry. Only
    // the opening's EnterCell is in the log.
    QTest::keyClicks(Editor(), QStringLiteral("A1"));
    QTest::keyClick(Editor(), Qt::Key_Return);
    EXPECT_EQ(Editor()->text(), QStringLiteral("A1")) << "the first commit is refused, silently";
    EXPECT_EQ(grid->GetText(1, 1), QString());
    EXPECT_EQ(log, QStringList{QStringLiteral("EnterCell 1,1")});

    log.clear();
    QTest::keyClick(Editor(), Qt::Key_Return);
    EXPECT_EQ(grid->GetText(1, 1), QStringLiteral("A1"));
    EXPECT_EQ(grid->GetText(1, 0), QStringLiteral("1")) << "a \"#\" header numbers the row";
    // The move skips the locked column 2; the cell reached sees EnterCell from the move and from the opening.
    EXPECT_EQ(log, (QStringList{QStringLiteral("ValidateEntry"), QStringLiteral("AfterValidate"),
                                QStringLiteral("EnterCell 1,3"), QStringLiteral("EnterCell 1,3")}));
    // From column 1 the move passes the locked column 2 and lands on 3.
    EXPECT_EQ(grid->Col(), 3);
    EXPECT_TRUE(Editor()->hasFocus());
}

TEST_F(GridWindow, EnterPastTheLastCellAddsARowAndOpensItsFirstUnlockedColumn)
{
    UseUpFirstCommit();
    // Row 2 is the last of three rows and column 4 the last column, so the Return after committing
    // appends row 3. It opens there in column 1, the first column that is neither the row-number
    // column nor locked.
    grid->SetRow(2);
    grid->SetCol(4);
    // ShowEntry with a text opens the editor holding that text instead of the cell's.
    grid->ShowEntry(QStringLiteral("X"));
    QTest::keyClick(Editor(), Qt::Key_Return);
    EXPECT_EQ(grid->GetText(2, 4), QStringLiteral("X"));
    EXPECT_EQ(grid->Rows(), 4);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_TRUE(Editor()->isVisible());

    // A column set by SetNextColumn is where the next move goes.
    QTest::keyClicks(Editor(), QStringLiteral("B"));
    // Called after typing but before Return, so it replaces the move the Return would otherwise
    // make from column 1 to column 3.
    grid->SetNextColumn(4);
    QTest::keyClick(Editor(), Qt::Key_Return);
    EXPECT_EQ(grid->Col(), 4);
}

TEST_F(GridWindow, NumberColumnFiltersKeysAndFormats)
{
    UseUpFirstCommit();
    grid->SetText(1, 3, QStringLiteral("12.50"));
    grid->SetRow(1);
    grid->SetCol(3);
    // An empty argument opens the editor on the cell's own text, selected.
    grid->ShowEntry(QString());
    EXPECT_EQ(Editor()->selectedText(), QStringLiteral("12.50"));
    // The dot is refused because the full text already holds one, even though it is all selected.
    // The selection survives, so "1" of the next keys replaces "12.50".
    QTest::keyClicks(Editor(), QStringLiteral(".x"));
    EXPECT_EQ(Editor()->text(), QStringLiteral("12.50")) << "the dot and the letter are refused";
    QTest::keyClicks(Editor(), QStringLiteral("1234.5"));
    // Tab commits "1234.5", which filter 2 formats with grouping and two decimals.
    QTest::keyClick(Editor(), Qt::Key_Tab);
    EXPECT_EQ(grid->GetText(1, 3), QStringLiteral("1,234.50"));
    EXPECT_TRUE(GridPart()->hasFocus()) << "Tab commits without a move";
}

TEST_F(GridWindow, FilterOneTypesUpperCaseAndFilterThreeKeepsTheCellOnAnEmptyEntry)
{
    UseUpFirstCommit();
    grid->SetColumnFilter(1, 1);
    grid->SetColumnFilter(3, 3);
    grid->SetRow(1);
    grid->SetCol(1);
    grid->ShowEntry(QString());
    // Filter 1 upper-cases while typing, so the editor shows "N" before any commit.
    QTest::keyClicks(Editor(), QStringLiteral("n"));
    EXPECT_EQ(Editor()->text(), QStringLiteral("N"));

    grid->SetText(1, 3, QStringLiteral("5.00"));
    grid->SetCol(3);
    grid->ShowEntry(QString());
    // Empties the text ShowEntry loaded, so the Tab commits an empty entry, which filter 3 leaves
    // as unchanged.
    Editor()->clear();
    log.clear();
    QTest::keyClick(Editor(), Qt::Key_Tab);
    EXPECT_EQ(grid->GetText(1, 3), QStringLiteral("5.00"));
    EXPECT_EQ(log, QStringList{QStringLiteral("AfterValidate")}) << "no ValidateEntry for an empty entry";

    // After ValidateBlank marks column 3, an empty entry there raises ValidateEntry as well.
    grid->ValidateBlank(3, true);
    grid->ShowEntry(QString());
    Editor()->clear();
    log.clear();
    QTest::keyClick(Editor(), Qt::Key_Tab);
    EXPECT_EQ(log, (QStringList{QStringLiteral("ValidateEntry"), QStringLiteral("AfterValidate")}));
}

TEST_F(GridWindow, ARefusedEntryKeepsTheEditorOpen)
{
    UseUpFirstCommit();
    // Makes the ValidateEntry handler cancel, so the Return cannot commit.
    refuse = true;
    grid->SetRow(1);
    grid->SetCol(1);
    grid->ShowEntry(QStringLiteral("BAD"));
    QTest::keyClick(Editor(), Qt::Key_Return);
    EXPECT_TRUE(Editor()->hasFocus());
    EXPECT_EQ(Editor()->text(), QStringLiteral("BAD"));
    EXPECT_EQ(grid->GetText(1, 1), QString());
}

TEST_F(GridWindow, LeavingTheControlKeepsTheTypedTextOutOfTheCell)
{
    QString seen;
    // Hooks the host's check on leaving the control. The lambda records what TextEntry returns at
    // that moment.
    ui::OnValidate(grid, [&](bool &) { seen = grid->TextEntry(); });
    UseUpFirstCommit();
    // Focus starts outside the grid, so ClickCell enters it as a cashier coming from the box
    // would.
    txtNext->setFocus();
    grid->SetText(1, 1, QStringLiteral("OLD"));
    ClickCell(1, 1);
    ASSERT_TRUE(Editor()->hasFocus());
    QTest::keyClicks(Editor(), QStringLiteral("NEW"));
    // Leaving by the mouse runs the host's check with "NEW", but neither the check nor the leave
    // writes the cell. The editor closes and TextEntry still returns the typed text.
    QTest::mouseClick(txtNext, Qt::LeftButton);
    EXPECT_TRUE(txtNext->hasFocus());
    EXPECT_EQ(seen, QStringLiteral("NEW")) << "the host's leave check reads the editor";
    EXPECT_EQ(grid->GetText(1, 1), QStringLiteral("OLD"));
    EXPECT_FALSE(Editor()->isVisible());
    EXPECT_EQ(grid->TextEntry(), QStringLiteral("NEW"));
}

TEST_F(GridWindow, HostRefusingTheLeaveKeepsTheFocusInTheGrid)
{
    // A host check that always cancels; focus moved to the box afterwards must come back into the
    // grid with the editor still shown.
    ui::OnValidate(grid, [](bool &cancel) { cancel = true; });
    UseUpFirstCommit();
    ClickCell(1, 1);
    QTest::keyClicks(Editor(), QStringLiteral("Z"));
    txtNext->setFocus();
    EXPECT_TRUE(grid->isAncestorOf(QApplication::focusWidget()));
    EXPECT_TRUE(Editor()->isVisible());
}

TEST_F(GridWindow, ClickingACellCommitsAndOpensTheCellClicked)
{
    UseUpFirstCommit();
    ClickCell(1, 1);
    QTest::keyClicks(Editor(), QStringLiteral("Q"));
    // Clicking another cell commits the open editor's "Q" before opening the cell clicked.
    ClickCell(2, 3);
    EXPECT_EQ(grid->GetText(1, 1), QStringLiteral("Q"));
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Col(), 3);
    EXPECT_TRUE(Editor()->hasFocus());

    // A locked column never shows the editor: clicking it hides the open one.
    ClickCell(2, 2);
    EXPECT_FALSE(Editor()->isVisible());
}

TEST_F(GridWindow, BrowseReopensTheEditorWithTheCellAsTheHostLeftIt)
{
    UseUpFirstCommit();
    // Column 4 is the browse column, so opening the editor there also shows the button, placed
    // flush against the editor's right edge.
    grid->SetRow(1);
    grid->SetCol(4);
    grid->ShowEntry(QString());
    ASSERT_TRUE(BrowseButton()->isVisible());
    EXPECT_EQ(BrowseButton()->geometry().left(), Editor()->geometry().right() + 1);
    QTest::keyClicks(Editor(), QStringLiteral("TYPED"));
    log.clear();
    // The click raises Browse before anything else and no ValidateEntry. The editor reopens with
    // the handler's "PICKED", discarding "TYPED".
    QTest::mouseClick(BrowseButton(), Qt::LeftButton);
    EXPECT_EQ(log.first(), QStringLiteral("Browse"));
    EXPECT_FALSE(log.contains(QStringLiteral("ValidateEntry"))) << "the browse button commits nothing";
    EXPECT_EQ(Editor()->text(), QStringLiteral("PICKED"));
    EXPECT_TRUE(Editor()->hasFocus());
}

TEST_F(GridWindow, RowsRemovedAndInserted)
{
    grid->SetRows(5);
    // Fills rows 1 to 4 of column 1 with A, B, C and D ('A' + row - 1). Setting the text also
    // numbers each row in column 0.
    for (qint16 row = 1; row <= 4; ++row)
        grid->SetText(row, 1, QString(QChar('A' + row - 1)));
    EXPECT_EQ(grid->GetText(3, 0), QStringLiteral("3"));

    // Removing row 1 shifts B, C and D up and renumbers column 0, so row 3 still reads "3".
    grid->RemoveRow(1);
    ASSERT_EQ(grid->Rows(), 4);
    const QStringList afterRemove{grid->GetText(1, 1), grid->GetText(2, 1), grid->GetText(3, 1)};
    EXPECT_EQ(afterRemove, (QStringList{"B", "C", "D"}));
    EXPECT_EQ(grid->GetText(3, 0), QStringLiteral("3")) << "renumbered";

    // Inserting at row 1 adds an empty row and shifts the rest down without renumbering, so row 4
    // has no number.
    grid->InsertRow(1);
    ASSERT_EQ(grid->Rows(), 5);
    const QStringList afterInsert{grid->GetText(1, 1), grid->GetText(2, 1), grid->GetText(3, 1), grid->GetText(4, 1)};
    EXPECT_EQ(afterInsert, (QStringList{"", "B", "C", "D"}));
    EXPECT_EQ(grid->GetText(4, 0), QString()) << "InsertRow does not renumber";

    // With one data row left, RemoveRow clears that row instead of deleting it. Its row number
    // stays.
    grid->SetRows(2);
    grid->SetText(1, 1, QStringLiteral("ONLY"));
    grid->RemoveRow(1);
    EXPECT_EQ(grid->Rows(), 2) << "the last row is cleared, not removed";
    EXPECT_EQ(grid->GetText(1, 1), QString());
    EXPECT_EQ(grid->GetText(1, 0), QStringLiteral("1"));
}

TEST_F(GridWindow, SharedRoutinesReadTheGrid)
{
    grid->SetRows(4);
    grid->SetText(1, 1, QStringLiteral("D001"));
    // Row 2 holds D002 padded with spaces, and the second call still reports it as a duplicate.
    grid->SetText(2, 1, QStringLiteral(" D002 "));
    grid->SetRow(1);
    EXPECT_FALSE(GridHasDuplicate(*grid->Model(), 1, QStringLiteral("D001"), 1)) << "the current row does not count";
    EXPECT_TRUE(GridHasDuplicate(*grid->Model(), 1, QStringLiteral("D002"), 1));
    EXPECT_FALSE(GridHasDuplicate(*grid->Model(), 1, QStringLiteral("D002"), 3));
}

// A cashier half-way through a cell of a grid in a child window leaves it for another child window (by its title bar)
// or for another program, and comes back (by the child window's title bar, the program made active again), or clicks
// the child window's own title bar: the editor
// is still open on the cell with the text as typed, the caret where it was and nothing selected, and the rest typed
// goes on after it.
TEST(ctlGridInChildWindow, AHalfTypedCellIsKeptWhenTheCashierLeavesTheWindowAndComesBack)
{
    // Two child windows side by side, so a click 8 pixels below a frame's top lands on its title
    // bar, not in its contents.
    QMdiArea area;
    auto *grid = new ctlGrid;
    grid->SetCols(3);
    grid->SetRows(3);
    QMdiSubWindow *frame = area.addSubWindow(grid);
    QMdiSubWindow *other = area.addSubWindow(new QLineEdit);
    area.resize(900, 600);
    area.show();
    frame->setGeometry(0, 0, 400, 300);
    other->setGeometry(450, 0, 400, 300);
    QApplication::setActiveWindow(&area);
    auto *editor = grid->findChild<QLineEdit *>(QStringLiteral("txtEntry"));
    // Each road pairs a way away with a way back. The second road's away does nothing, so it
    // checks only a click on the frame's own title bar. The third deactivates the whole
    // application and then activates the area again.
    const struct
    {
        const char *road;
        std::function<void()> away, back;
    } roads[] = {
        {"another child window's title bar, then this one's",
         [other] { QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(other->width() / 2, 8)); },
         [frame] { QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(frame->width() / 2, 8)); }},
        {"this child window's own title bar", [] {},
         [frame] { QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(frame->width() / 2, 8)); }},
        {"another program, then this one", [] { QApplication::setActiveWindow(nullptr); },
         [&area] { QApplication::setActiveWindow(&area); }},
    };
    for (const auto &road : roads) {
        SCOPED_TRACE(road.road);
        // Each road starts by reactivating the grid's frame, so an earlier road's end state does
        // not carry over.
        area.setActiveSubWindow(frame);
        auto *part = grid->findChild<ui::Grid *>(QStringLiteral("grdGrid"));
        QTest::mouseClick(part->viewport(), Qt::LeftButton, {}, part->visualRect(part->Model()->index(1, 1)).center());
        ASSERT_TRUE(editor->isVisible());
        // Empties whatever a previous road left in the editor, so every road types "12" into an
        // empty cell.
        editor->clear();
        QTest::keyClicks(editor, QStringLiteral("12"));
        road.away();
        road.back();
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), editor);
        EXPECT_EQ(editor->text(), QStringLiteral("12"));
        EXPECT_FALSE(editor->hasSelectedText());
        EXPECT_EQ(editor->cursorPosition(), 2);
        // Typed to whatever holds focus, not to the editor directly, so the result also shows that
        // keys reach the editor after the return.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
        EXPECT_EQ(editor->text(), QStringLiteral("123"));
    }
}

} // namespace
