/*
 * Edits a grid through a floating line edit laid over the current cell, with a "..." browse button
 * beside it for browse columns. Rules per column (lock, browse, filter, blank) live in m_rules,
 * indexed by column and sized by SetCols and SetFormatString. EditorKeyPress filters each typed
 * key. Commit asks the host through ValidateEntry and writes the filtered text into the cell.
 * Enter or Tab commits, and Enter then moves on through MoveToNextColumn. Focus moves the control
 * makes itself set m_internalFocus, so its focus handlers ignore them.
 */
#include "controls/ctlGrid.h"

#include "platform/text/Conversions.h"
#include "platform/text/Dates.h"
#include "platform/text/Format.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>

#include <utility>

namespace {

// Converted to pixels when fixing the browse button's width; ShowEntry takes this width off the
// editor.
constexpr int BrowseButtonWidthTwips = 315;

// A number as the number filters read it: an optional sign, digits (grouped or not) and at most one point.
// A trailing sign ("12-") or an exponent is text, written as typed.
bool IsGridNumber(const QString &text)
{
    // Admits text such as "1,234.5", "-.5" or "+12"; a trailing sign or an exponent fails the
    // pattern.
    static const QRegularExpression layout(QStringLiteral("^\\s*[+-]?[0-9,]*\\.?[0-9]*\\s*$"));
    // The pattern alone would pass "", "." or "-", so at least one digit is also required before
    // text::IsNumeric gets the final say.
    return layout.match(text).hasMatch() && text.contains(QRegularExpression(QStringLiteral("[0-9]"))) &&
           text::IsNumeric(text);
}

QFont EditorFont()
{
    // ShowEntry keeps the bold weight but replaces this family and size with the grid's.
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    font.setBold(true);
    return font;
}

} // namespace

ctlGrid::ctlGrid(QWidget *parent)
    : QWidget(parent)
{
    grdGrid = ui::Named(new ui::Grid(this), QStringLiteral("grdGrid"));
    txtEntry = ui::Named(new QLineEdit(this), QStringLiteral("txtEntry"));
    cmdEntry = ui::Named(new QPushButton(QStringLiteral("..."), this), QStringLiteral("cmdEntry"));

    txtEntry->hide();
    txtEntry->setFrame(false);
    QPalette palette = txtEntry->palette();
    // The tooltip base colour sets the open editor apart from the cells under it.
    palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::ToolTipBase));
    txtEntry->setPalette(palette);
    txtEntry->setFont(EditorFont());
    cmdEntry->hide();
    cmdEntry->setFont(EditorFont());
    cmdEntry->setFixedWidth(ui::Twips(BrowseButtonWidthTwips));
    cmdEntry->setAutoDefault(false);
    ui::SetCausesValidation(cmdEntry, false);

    setFocusPolicy(Qt::NoFocus);
    // The control itself never takes focus; focus given to it goes to the grid.
    setFocusProxy(grdGrid);
    // Tab from the editor reaches the grid, whose FocusIn handling is where a Tab commits.
    QWidget::setTabOrder(txtEntry, grdGrid);
    QWidget::setTabOrder(grdGrid, cmdEntry);

    txtEntry->installEventFilter(this);
    grdGrid->installEventFilter(this);
    // The viewport is watched for mouse presses, so a click that follows a refused commit can be
    // swallowed.
    grdGrid->viewport()->installEventFilter(this);
    connect(grdGrid, &QAbstractItemView::clicked, this, [this] { GridClick(); });
    connect(cmdEntry, &QPushButton::clicked, this, &ctlGrid::cmdEntry_Click);
    // The editor is placed at fixed coordinates, so any scroll hides it rather than leaving it
    // over the wrong cell.
    connect(grdGrid->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { HideEntry(); });
    connect(grdGrid->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { HideEntry(); });
    // Focus changes across the whole application are followed so the editor can close when focus
    // goes to another control of this window.
    connect(qApp, &QApplication::focusChanged, this, &ctlGrid::FocusChanged);
}

ui::GridModel *ctlGrid::Model() const
{
    return grdGrid->Model();
}

// Opening the editor on the current cell.
void ctlGrid::ShowEntry(const QString &strShowText)
{
    bool cancel = false;
    Q_EMIT EnterCell(cancel);
    // A host that refuses the cell gets the editor hidden, and FocusEntry is not raised.
    if (cancel) {
        HideEntry();
        return;
    }
    // FocusEntry is raised before the lock test, so hosts hear it even on a locked column, where
    // the editor stays hidden.
    Q_EMIT FocusEntry();
    HideEntry();
    const ColumnRules *rules = RulesOf(grdGrid->Col());
    if (rules && rules->lock)
        return;

    const QModelIndex cell = Model()->index(grdGrid->Row(), grdGrid->Col());
    QFont font = txtEntry->font();
    const QFont cellFont = grdGrid->font();
    font.setFamily(cellFont.family());
    // The size is copied only when the grid's font has a point size; a pixel-sized font reports a
    // value that is not above 0.
    if (cellFont.pointSizeF() > 0)
        font.setPointSizeF(cellFont.pointSizeF());
    txtEntry->setFont(font);

    const QRect rect = grdGrid->visualRect(cell);
    // visualRect is in viewport coordinates; the editor is a child of this control, so the
    // rectangle is mapped into its coordinates.
    const QPoint topLeft = grdGrid->viewport()->mapTo(this, rect.topLeft());
    if (rules && rules->browse) {
        const int buttonWidth = cmdEntry->width();
        // The button takes its fixed width off the right end of the cell, and the editor fills the
        // rest.
        txtEntry->setGeometry(topLeft.x(), topLeft.y(), rect.width() - buttonWidth, rect.height());
        cmdEntry->setGeometry(topLeft.x() + txtEntry->width(), topLeft.y(), buttonWidth, rect.height());
        cmdEntry->show();
        cmdEntry->raise();
    } else {
        txtEntry->setGeometry(topLeft.x(), topLeft.y(), rect.width(), rect.height());
    }
    // Empty text shows the cell's own text, so the editor cannot be opened empty over a filled
    // cell.
    txtEntry->setText(strShowText.isEmpty() ? grdGrid->TextMatrix(cell.row(), cell.column()) : strShowText);
    txtEntry->show();
    txtEntry->raise();
    // The flag makes the editor's FocusIn branch in eventFilter skip its resets; the same resets
    // follow here.
    m_internalFocus = true;
    txtEntry->setFocus(Qt::OtherFocusReason);
    m_internalFocus = false;
    // -1 means no column set by SetNextColumn for the next move.
    m_nextColumn = -1;
    m_lastKey = 0;
    txtEntry->selectAll();
}

qint16 ctlGrid::Cols() const
{
    return qint16(grdGrid->Cols());
}

void ctlGrid::SetCols(qint16 cols)
{
    grdGrid->SetCols(cols);
    // The rules follow the column count: a negative count gives none, and shrinking drops the
    // rules of removed columns.
    m_rules.resize(qMax<int>(0, cols));
}

qint16 ctlGrid::GetColWidth(qint16 intCol) const
{
    const int width = grdGrid->ColWidth(intCol);
    // A negative stored width falls back to the column's actual pixel width, converted to twips.
    return qint16(width >= 0 ? width : ui::ToTwips(grdGrid->columnWidth(intCol)));
}

void ctlGrid::SetColWidth(qint16 intCol, qint16 intWidth)
{
    grdGrid->SetColWidth(intCol, intWidth);
}

QString ctlGrid::GetText(qint16 intRow, qint16 intCol) const
{
    return grdGrid->TextMatrix(intRow, intCol);
}

void ctlGrid::SetText(qint16 intRow, qint16 intCol, const QString &strText)
{
    grdGrid->SetTextMatrix(intRow, intCol, strText);
    // When the header cell (0,0) reads "#", column 0 holds row numbers, rewritten on every write
    // to the row.
    if (intRow > 0 && grdGrid->TextMatrix(0, 0) == QLatin1String("#"))
        grdGrid->SetTextMatrix(intRow, 0, QString::number(intRow));
}

qint16 ctlGrid::Row() const
{
    return qint16(grdGrid->Row());
}

void ctlGrid::SetRow(qint16 row)
{
    grdGrid->SetRow(row);
}

qint16 ctlGrid::Col() const
{
    return qint16(grdGrid->Col());
}

void ctlGrid::SetCol(qint16 col)
{
    grdGrid->SetCol(col);
}

QString ctlGrid::TextEntry() const
{
    return txtEntry->text();
}

void ctlGrid::SetTextEntry(const QString &text)
{
    txtEntry->setText(text);
}

bool ctlGrid::HasRules(qint16 col, const char *what) const
{
    // A column outside the rules is logged, and the setters below leave everything unchanged.
    if (col >= 0 && col < m_rules.size())
        return true;
    qWarning("ctlGrid::%s: column %d outside the rules of %d columns", what, int(col), int(m_rules.size()));
    return false;
}

const ctlGrid::ColumnRules *ctlGrid::RulesOf(int col) const
{
    // Null for a column with no rules; callers treat null as unlocked, no browse, no blank
    // validation and filter 0.
    return col >= 0 && col < m_rules.size() ? &m_rules[col] : nullptr;
}

void ctlGrid::SetColumnBrowse(qint16 intCol, bool blnBrowse)
{
    if (HasRules(intCol, "SetColumnBrowse"))
        m_rules[intCol].browse = blnBrowse;
}

void ctlGrid::SetColumnLock(qint16 intCol, bool blnLock)
{
    if (HasRules(intCol, "SetColumnLock"))
        m_rules[intCol].lock = blnLock;
}

void ctlGrid::SetColumnFilter(qint16 intCol, qint32 intFilter)
{
    if (HasRules(intCol, "SetColumnFilter"))
        m_rules[intCol].filter = intFilter;
}

void ctlGrid::ValidateBlank(qint16 intCol, bool blnAllow)
{
    if (HasRules(intCol, "ValidateBlank"))
        m_rules[intCol].blank = blnAllow;
}

qint16 ctlGrid::Rows() const
{
    return qint16(grdGrid->Rows());
}

void ctlGrid::SetRows(qint16 rows)
{
    grdGrid->SetRows(rows);
}

void ctlGrid::Refresh()
{
    grdGrid->viewport()->update();
}

qint32 ctlGrid::CellHeight() const
{
    return ui::ToTwips(grdGrid->rowHeight(grdGrid->Row()));
}

bool ctlGrid::RowIsVisible(qint16 Index) const
{
    const QRect rect = grdGrid->visualRect(Model()->index(Index, 0));
    // A row counts as visible when any part of it overlaps the viewport.
    return rect.isValid() && grdGrid->viewport()->rect().intersects(rect);
}

qint32 ctlGrid::ColPos(qint16 Index) const
{
    // The viewport's offset (the header and frame) is added, so the position is relative to the
    // grid widget rather than the viewport.
    return ui::ToTwips(grdGrid->viewport()->x() + grdGrid->columnViewportPosition(Index));
}

qint32 ctlGrid::RowPos(qint16 Index) const
{
    return ui::ToTwips(grdGrid->viewport()->y() + grdGrid->rowViewportPosition(Index));
}

QString ctlGrid::FormatString() const
{
    return grdGrid->FormatString();
}

void ctlGrid::SetFormatString(const QString &format)
{
    grdGrid->SetFormatString(format);
    // The rules only grow here, to cover columns the format string adds; they never shrink.
    if (m_rules.size() < grdGrid->Cols())
        m_rules.resize(grdGrid->Cols());
}

void ctlGrid::RemoveRow(qint16 intRow)
{
    HideEntry();
    // The last row is blanked instead of removed: with 5 rows, removing row 4 clears its data
    // columns and keeps column 0 and the count.
    if (grdGrid->Rows() == intRow + 1) {
        for (int col = 1; col < grdGrid->Cols(); ++col)
            grdGrid->SetTextMatrix(intRow, col, QString());
        return;
    }
    grdGrid->RemoveItem(intRow);
    // Removal shifts the rows up, so row numbers are rewritten from 1.
    if (grdGrid->TextMatrix(0, 0) == QLatin1String("#")) {
        for (int row = 1; row < grdGrid->Rows(); ++row)
            grdGrid->SetTextMatrix(row, 0, QString::number(row));
    }
}

bool ctlGrid::Enabled() const
{
    return grdGrid->isEnabled();
}

void ctlGrid::SetEnabled(bool enabled)
{
    grdGrid->setEnabled(enabled);
    txtEntry->setEnabled(enabled);
    cmdEntry->setEnabled(enabled);
}

void ctlGrid::SetNextColumn(qint16 Index)
{
    m_nextColumn = Index;
}

void ctlGrid::InsertRow(qint16 Index)
{
    HideEntry();
    grdGrid->SetRows(grdGrid->Rows() + 1);
    // Copies run from the bottom up so each row is copied before it is overwritten; column 0 is
    // not moved, so row numbers stay in place.
    for (int row = grdGrid->Rows() - 2; row >= Index; --row) {
        for (int col = 1; col < grdGrid->Cols(); ++col)
            grdGrid->SetTextMatrix(row + 1, col, grdGrid->TextMatrix(row, col));
    }
    for (int col = 1; col < grdGrid->Cols(); ++col)
        grdGrid->SetTextMatrix(Index, col, QString());
}

QString ctlGrid::FilteredCellText(qint32 filter, const QString &entry, bool *unchanged)
{
    if (unchanged)
        *unchanged = false;
    // Filters 2 and 3 write numbers through FormatNumber, and filter 4 writes dates as MM/dd/yyyy;
    // text that does not match, and any other filter, is written as typed.
    switch (filter) {
    case 2: return IsGridNumber(entry) ? text::FormatNumber(text::ToNumber(entry)) : entry;
    case 3:
        if (entry.isEmpty()) {
            // Only an empty entry under filter 3 is reported unchanged, so Commit leaves the
            // cell's old text in place; under filter 2 empty text is written.
            if (unchanged)
                *unchanged = true;
            return QString();
        }
        return IsGridNumber(entry) ? text::FormatNumber(text::ToNumber(entry)) : entry;
    case 4: return text::IsDate(entry) ? text::Format(text::CDate(entry).date(), QStringLiteral("MM/dd/yyyy")) : entry;
    default: return entry;
    }
}

bool ctlGrid::FilterAccepts(qint32 filter, const QString &editorText, QChar &ch)
{
    // Control characters and space pass every filter, so backspace and the like still edit.
    if (ch.unicode() <= 32)
        return true;
    const auto numeric = [&](QLatin1String accepted) {
        if (!QString(accepted).contains(ch))
            return false;
        // The whole text counts, selected or not.
        return ch != QLatin1Char('.') || !editorText.contains(QLatin1Char('.'));
    };
    switch (filter) {
    // The upper-cased character is given back through ch, and EditorKeyPress inserts it in place
    // of the key.
    case 1: ch = ch.toUpper(); return true;
    case 2: return numeric(QLatin1String("1234567890.+-"));
    // Same as filter 2 without '-', so no minus sign can be typed.
    case 3: return numeric(QLatin1String("1234567890.+"));
    case 4: return QStringLiteral("1234567890/").contains(ch);
    default: return true;
    }
}

void ctlGrid::HideEntry()
{
    if (txtEntry->hasFocus() || cmdEntry->hasFocus()) {
        // The focus goes back to the grid before hiding, so hiding does not pass it elsewhere; the
        // flag keeps GridFocusIn from committing.
        m_internalFocus = true;
        grdGrid->setFocus(Qt::OtherFocusReason);
        m_internalFocus = false;
    }
    txtEntry->hide();
    cmdEntry->hide();
}

void ctlGrid::GridClick()
{
    if (m_movePending) {
        // A move left pending by Enter goes to the next cell before the editor opens there.
        MoveToNextColumn();
        m_movePending = false;
    }
    ShowEntry(QString());
}

// Commit: the editor's text into the current cell.
bool ctlGrid::Commit()
{
    // The flag is consumed by the first Commit after it is set, and that Commit writes nothing.
    if (std::exchange(m_skipFirstCommit, false))
        return false;
    const ColumnRules *rules = RulesOf(grdGrid->Col());
    // The host is asked only when there is text or the column validates blanks; otherwise empty
    // text is written without asking.
    if (!txtEntry->text().isEmpty() || (rules && rules->blank)) {
        bool cancel = false;
        Q_EMIT ValidateEntry(cancel);
        if (cancel)
            return false;
    }
    // Read again because a ValidateEntry handler may have moved the current column or changed the
    // rules.
    rules = RulesOf(grdGrid->Col());
    bool unchanged = false;
    const QString cellText = FilteredCellText(rules ? rules->filter : 0, txtEntry->text(), &unchanged);
    if (!unchanged)
        SetText(Row(), Col(), cellText);
    txtEntry->clear();
    // The editor is cleared before AfterValidate, so handlers see the new cell text and an empty
    // editor.
    Q_EMIT AfterValidate();
    return true;
}

void ctlGrid::MoveToNextColumn()
{
    const int cols = grdGrid->Cols();
    // Wrapping lands on the first column that is not fixed.
    const int firstCol = grdGrid->FixedCols();
    const auto locked = [this](int col) {
        const ColumnRules *rules = RulesOf(col);
        return rules && rules->lock;
    };
    // A grid whose every data column is locked has nowhere to go (and would add rows for ever).
    bool anyOpen = false;
    for (int col = firstCol; col < cols; ++col)
        anyOpen = anyOpen || !locked(col);
    if (!anyOpen)
        return;

    // Starting one before the column set by SetNextColumn makes the first step land on it:
    // SetNextColumn(3) starts at 2 and steps to 3, unless 3 is locked.
    int col = m_nextColumn >= 0 ? m_nextColumn - 1 : grdGrid->Col();
    m_nextColumn = -1;
    int row = grdGrid->Row();
    for (;;) {
        do {
            if (col >= cols - 1) {
                // Stepping past the last column of the last row adds a row, so a move always has a
                // cell to reach.
                if (row >= grdGrid->Rows() - 1)
                    grdGrid->SetRows(grdGrid->Rows() + 1);
                ++row;
                col = firstCol;
            } else {
                ++col;
            }
        } while (locked(col));
        grdGrid->SetRow(row);
        grdGrid->SetCol(col);
        bool cancel = false;
        // A host that refuses the reached cell makes the loop step on to the next open one.
        Q_EMIT EnterCell(cancel);
        if (!cancel)
            return;
    }
}

void ctlGrid::cmdEntry_Click()
{
    // The host handles the browse first, then the editor reopens with the cell's text, which a
    // handler may have written.
    Q_EMIT Browse();
    ShowEntry(QString());
}

bool ctlGrid::EditorKeyPress(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        Q_EMIT KeyDownF1();
        // F1 is reported and still reaches the editor.
        return false;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Tab) {
        // Enter goes on as Tab: the focus moves to the grid part, which commits; after Enter the move follows
        // and the editor opens on the cell reached. Focus a handler has sent out of the control stays there.
        m_lastKey = event->key() == Qt::Key_Tab ? 9 : 13;
        // A refused commit swallows the key and leaves the editor open with its text.
        if (!Commit())
            return true;
        // A handler that moved the focus out of the control keeps it there; the move does not
        // happen.
        if (!isAncestorOf(QApplication::focusWidget()))
            return true;
        m_internalFocus = true;
        // The flag keeps GridFocusIn from committing a second time.
        grdGrid->setFocus(Qt::TabFocusReason);
        m_internalFocus = false;
        if (m_lastKey == 13) {
            m_movePending = true;
            GridClick();
        }
        return true;
    }
    const QString typed = event->text();
    // Keys with no text or several characters, such as arrows, go to the editor unfiltered.
    if (typed.size() != 1)
        return false;
    QChar ch = typed.at(0);
    m_lastKey = ch.unicode();
    const ColumnRules *rules = RulesOf(grdGrid->Col());
    const QChar original = ch;
    if (!FilterAccepts(rules ? rules->filter : 0, txtEntry->text(), ch))
        return true;
    // A changed character is inserted here and the original key swallowed, so the editor never
    // gets the unchanged one.
    if (ch != original) {
        txtEntry->insert(QString(ch));
        return true;
    }
    return false;
}

// The grid part got the focus: from the editor (a click on a cell, a Tab from outside the editor's own keys)
// it commits; the first focus and a pending move open the editor.
void ctlGrid::GridFocusIn()
{
    if (m_internalFocus)
        return;
    const QWidget *previous = m_previousFocus;
    if (previous == txtEntry) {
        if (!Commit()) {
            // When the refused focus came from a mouse press, the flag makes eventFilter swallow
            // that press on the viewport, so the current cell does not move.
            m_refusedClick = QApplication::mouseButtons() != Qt::NoButton;
            m_internalFocus = true;
            txtEntry->setFocus(Qt::OtherFocusReason);
            m_internalFocus = false;
            return;
        }
        if (!isAncestorOf(QApplication::focusWidget()))
            return;
        // Enter is remembered as a pending move; GridClick below carries it out.
        if (m_lastKey == 13)
            m_movePending = true;
    }
    if (std::exchange(m_firstFocusPending, false) || m_movePending)
        GridClick();
}

void ctlGrid::FocusChanged(QWidget *old, QWidget *now)
{
    // Cleared on every focus change, so the editor's FocusOut value is never read for a later
    // move.
    m_previousFocus = nullptr;
    QWidget *focus = QApplication::focusWidget();
    // Focus still inside the control needs nothing here.
    if (!focus || isAncestorOf(focus))
        return;
    // The keyboard gone to another window of the program (another child window, the main window's own controls), or
    // held for a moment by this child window's frame (a click on its title bar), comes back to the editor as the
    // cashier left it: the editor stays open on its cell with the text typed so far. Once it lands on another control
    // of this window, the editor closes, as when the cashier leaves the grid for it.
    const QWidget *window = ui::FocusWindow(this);
    if (focus == window || (ui::FocusWindow(focus) != window && focus->window() == this->window()))
        return;
    // Hidden directly rather than through HideEntry, which would pull the focus back into the
    // grid; nothing is committed.
    if ((old && isAncestorOf(old)) || (old && ui::FocusWindow(old) != window && txtEntry->isVisible())) {
        txtEntry->hide();
        cmdEntry->hide();
    }
}

bool ctlGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtEntry) {
        if (event->type() == QEvent::KeyPress)
            return EditorKeyPress(static_cast<QKeyEvent *>(event));
        if (event->type() == QEvent::FocusOut)
            m_previousFocus = txtEntry;
        // A window made active again gives the editor the keyboard back as it was: nothing is selected afresh.
        if (event->type() == QEvent::FocusIn && !m_internalFocus &&
            static_cast<QFocusEvent *>(event)->reason() != Qt::ActiveWindowFocusReason) {
            m_nextColumn = -1;
            m_lastKey = 0;
            txtEntry->selectAll();
        }
    } else if (watched == grdGrid) {
        if (event->type() == QEvent::FocusIn)
            GridFocusIn();
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            // Enter or a printable character on the grid opens the editor; the character is
            // swallowed, not typed, and the editor shows the cell's text selected.
            if (enter || (key->text().size() == 1 && key->text().at(0).unicode() >= 32)) {
                GridClick();
                return true;
            }
        }
    } else if (watched == grdGrid->viewport() && event->type() == QEvent::MouseButtonPress) {
        // One press is swallowed after each refused commit.
        if (std::exchange(m_refusedClick, false))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ctlGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The grid fills the control; the editor and button float above it at the current cell.
    grdGrid->setGeometry(0, 0, width(), height());
}
