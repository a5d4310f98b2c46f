#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace ui {
class Grid;
class GridModel;
} // namespace ui

// The system's own editable grid: a ui::Grid (grdGrid) with a line editor (txtEntry) laid over the current cell
// for typing and a "..." browse button (cmdEntry) beside it in the columns that offer a look-up. A host sets
// Cols first, then Rows, the header texts (SetText on row 0), the widths and the per-column rules; fills cells
// with SetText, reads them with GetText and handles the events. The control never touches the database and
// shows no message of its own.
//
// An entry runs through open, type, commit and, after Enter, move and open:
//   - the editor opens (ShowEntry) when the grid part is clicked, gets a key or Enter, gets the focus for the
//     first time or while a move is pending, and after the browse button raised Browse;
//   - it commits when focus moves from it to the grid part (Enter, Tab, a click on a cell): ValidateEntry, the
//     text written as the column's filter says, AfterValidate; after Enter the move to the next unlocked cell
//     (adding a row past the last one) and the editor opens there. The first commit after creation is refused
//     once, silently;
//   - focus leaving the control altogether, or the grid scrolling, hides the editor without writing its text
//     (TextEntry keeps it). For ui::OnValidate the control is one control: register the host's handler on it.
//
// Filters: 0 any text; 1 letters typed in upper case; 2 a signed number ("1234567890.+-"); 3 an unsigned
// number ("1234567890.+"), an empty entry leaving the cell unchanged; 4 a date ("1234567890/"). A number is
// written as "#,##0.00", a date as "MM/dd/yyyy"; any other text as typed. Column indexes of the rule methods
// lie between 0 and Cols - 1 (others are ignored with a warning).
class ctlGrid : public QWidget
{
    Q_OBJECT

public:
    explicit ctlGrid(QWidget *parent = nullptr);

    void ShowEntry(const QString &strShowText);
    qint16 Cols() const;
    void SetCols(qint16 cols);
    qint16 GetColWidth(qint16 intCol) const;
    void SetColWidth(qint16 intCol, qint16 intWidth);
    QString GetText(qint16 intRow, qint16 intCol) const;
    void SetText(qint16 intRow, qint16 intCol, const QString &strText);
    qint16 Row() const;
    void SetRow(qint16 row);
    qint16 Col() const;
    void SetCol(qint16 col);
    QString TextEntry() const;
    void SetTextEntry(const QString &text);
    void SetColumnBrowse(qint16 intCol, bool blnBrowse);
    void SetColumnLock(qint16 intCol, bool blnLock);
    void SetColumnFilter(qint16 intCol, qint32 intFilter);
    qint16 Rows() const;
    void SetRows(qint16 rows);
    void Refresh();
    qint32 CellHeight() const;
    bool RowIsVisible(qint16 Index) const;
    qint32 ColPos(qint16 Index) const;
    qint32 RowPos(qint16 Index) const;
    QString FormatString() const;
    void SetFormatString(const QString &format);
    void ValidateBlank(qint16 intCol, bool blnAllow);
    void RemoveRow(qint16 intRow);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    void SetNextColumn(qint16 Index);
    void InsertRow(qint16 Index);

    // The cells, for logic that reads the grid without the widget.
    ui::GridModel *Model() const;

    // The text a filter writes into a cell for an entry; `unchanged` is set when the cell keeps its text
    // (filter 3 with an empty entry).
    static QString FilteredCellText(qint32 filter, const QString &entry, bool *unchanged = nullptr);
    // Whether a typed character passes the filter given the editor's whole text; `ch` may be changed (filter 1
    // upper case).
    static bool FilterAccepts(qint32 filter, const QString &editorText, QChar &ch);

Q_SIGNALS:
    void ValidateEntry(bool &Cancel);
    void Browse();
    void AfterValidate();
    void FocusEntry();
    void KeyDownF1();
    void EnterCell(bool &Cancel);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct ColumnRules
    {
        bool lock = false;
        bool browse = false;
        bool blank = false;
        qint32 filter = 0;
    };

    bool HasRules(qint16 col, const char *what) const;
    const ColumnRules *RulesOf(int col) const;
    void HideEntry();
    void GridClick();
    // Returns false when the commit was refused (the editor keeps focus and text).
    bool Commit();
    void MoveToNextColumn();
    bool EditorKeyPress(QKeyEvent *event);
    void GridFocusIn();
    void FocusChanged(QWidget *old, QWidget *now);
    void cmdEntry_Click();

    ui::Grid *grdGrid = nullptr;
    QLineEdit *txtEntry = nullptr;
    QPushButton *cmdEntry = nullptr;

    QList<ColumnRules> m_rules;
    bool m_firstFocusPending = true;
    bool m_skipFirstCommit = true;
    int m_nextColumn = -1;
    bool m_movePending = false;
    int m_lastKey = 0;
    // A refused commit that a click on a cell caused: that click must not reach the grid.
    bool m_refusedClick = false;
    // The focus is being moved inside the control by the control itself.
    bool m_internalFocus = false;
    // The editor, when it has just lost the focus (to the grid part, whose focus-in reads it).
    QWidget *m_previousFocus = nullptr;
};
