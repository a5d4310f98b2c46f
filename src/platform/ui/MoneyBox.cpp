/*
 * Marks line edits and grid columns as money entries by storing a message and title as dynamic Qt
 * properties, and checks their text with text::IsRefusedAmount. MoneyBoxesPass checks a whole
 * window: typable boxes first, then the data cells of marked columns, moving the focus to the
 * first refusal.
 */
#include "platform/ui/MoneyBox.h"

#include "platform/text/Conversions.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/Grid.h"
#include "platform/ui/MsgBox.h"

#include <QLineEdit>
#include <QVariant>
#include <QVariantMap>

#include <algorithm>

namespace ui {

namespace {

constexpr char kMessage[] = "norvaneMoneyBoxMessage";
constexpr char kTitle[] = "norvaneMoneyBoxTitle";
// A grid's marked columns: the column's number as text to its message and title.
constexpr char kColumns[] = "norvaneMoneyColumns";

bool Typable(const QLineEdit *box)
{
    // A box counts only when the user can type in it: visible within its window, enabled and not
    // read-only.
    return box->isVisibleTo(box->window()) && box->isEnabled() && !box->isReadOnly();
}

QStringList ColumnMark(const Grid *grid, int col)
{
    // An unmarked column yields an empty list, so its message and title come back empty.
    return grid ? grid->property(kColumns).toMap().value(QString::number(col)).toStringList() : QStringList();
}

// The first data cell of a marked column of the window's grids that holds a number no money box takes.
bool FindRefusedCell(const QWidget *window, Grid *&grid, int &row, int &col)
{
    for (Grid *candidate : window->findChildren<Grid *>()) {
        const QVariantMap columns = candidate->property(kColumns).toMap();
        if (columns.isEmpty() || !candidate->isVisibleTo(candidate->window()) || !candidate->isEnabled())
            continue;
        QList<int> marked;
        for (auto it = columns.cbegin(); it != columns.cend(); ++it)
            marked << it.key().toInt();
        // Map keys sort as text ("10" before "2"), so columns are sorted as numbers to scan each
        // row left to right.
        std::sort(marked.begin(), marked.end());
        for (int r = candidate->FixedRows(); r < candidate->Rows(); ++r) {
            for (int c : std::as_const(marked)) {
                // Marked columns beyond the grid's current column count are skipped.
                if (c < candidate->Cols() && text::IsRefusedAmount(candidate->TextMatrix(r, c))) {
                    grid = candidate;
                    row = r;
                    col = c;
                    return true;
                }
            }
        }
    }
    return false;
}

} // namespace

void MarkMoneyBox(QLineEdit *box, const QString &message, const QString &title)
{
    if (!box)
        return;
    box->setProperty(kMessage, message);
    box->setProperty(kTitle, title);
}

void MoneyBox(QLineEdit *box, const QString &message, const QString &title)
{
    if (!box)
        return;
    MarkMoneyBox(box, message, title);
    // Message and title are captured by value, so this check does not read the properties set
    // above.
    OnValidate(box, [box, message, title](bool &cancel) {
        if (!text::IsRefusedAmount(box->text()))
            return;
        MsgBox(message, vbExclamation, title);
        cancel = true;
    });
}

void MoneyColumn(Grid *grid, int col, const QString &message, const QString &title)
{
    if (!grid)
        return;
    QVariantMap columns = grid->property(kColumns).toMap();
    columns.insert(QString::number(col), QStringList{message, title});
    grid->setProperty(kColumns, columns);
}

QString MoneyColumnMessage(const Grid *grid, int col)
{
    return ColumnMark(grid, col).value(0);
}

QString MoneyColumnTitle(const Grid *grid, int col)
{
    return ColumnMark(grid, col).value(1);
}

QString MoneyBoxMessage(const QWidget *box)
{
    return box ? box->property(kMessage).toString() : QString();
}

QString MoneyBoxTitle(const QWidget *box)
{
    return box ? box->property(kTitle).toString() : QString();
}

QList<QLineEdit *> MoneyBoxesOf(const QWidget *window)
{
    QList<QLineEdit *> boxes;
    if (!window)
        return boxes;
    for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
        // An empty message counts as unmarked, so such a box is never found here.
        if (!MoneyBoxMessage(box).isEmpty())
            boxes.append(box);
    }
    return boxes;
}

QLineEdit *RefusedMoneyBox(const QWidget *window)
{
    for (QLineEdit *box : MoneyBoxesOf(window)) {
        if (Typable(box) && text::IsRefusedAmount(box->text()))
            return box;
    }
    return nullptr;
}

bool MoneyBoxesPass(QWidget *window)
{
    // Boxes come before grid cells, and each call shows only the first refusal.
    if (QLineEdit *refused = RefusedMoneyBox(window)) {
        MsgBox(MoneyBoxMessage(refused), vbExclamation, MoneyBoxTitle(refused));
        refused->setFocus();
        return false;
    }
    Grid *grid = nullptr;
    int row = 0;
    int col = 0;
    if (!window || !FindRefusedCell(window, grid, row, col))
        return true;
    MsgBox(MoneyColumnMessage(grid, col), vbExclamation, MoneyColumnTitle(grid, col));
    // Selects the refused cell before focusing the grid.
    grid->Model()->SetCurrentCell(row, col);
    grid->setFocus();
    return false;
}

QString CopiedAmount(const QString &typed)
{
    // A refused amount copies as empty text; any other text returns as typed.
    return text::IsRefusedAmount(typed) ? QString() : typed;
}

} // namespace ui
