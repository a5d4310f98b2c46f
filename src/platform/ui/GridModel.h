#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QString>

namespace ui {

// The alignment settings of a grid column, numbered as the system documents them.
enum GridAlignment : int {
    flexAlignLeftTop = 0,
    flexAlignLeftCenter = 1,
    flexAlignLeftBottom = 2,
    flexAlignCenterTop = 3,
    flexAlignCenterCenter = 4,
    flexAlignCenterBottom = 5,
    flexAlignRightTop = 6,
    flexAlignRightCenter = 7,
    flexAlignRightBottom = 8,
    flexAlignGeneral = 9, // text to the left, numbers to the right
};

// The cells of a grid, as the system keeps them: texts addressed by row and column, counted from 0; the first
// FixedRows rows (the header, row 0) and FixedCols columns are fixed. Logic reads and writes a grid through
// this model without any widget; ui::Grid shows it.
//
// A new model has 2 rows, 2 columns, 1 fixed row and 1 fixed column, and cell (1, 1) is the current cell.
// Setting Rows or Cols keeps the cells that remain and adds empty ones. The fixed counts never exceed the
// counts: lowering Rows below FixedRows lowers FixedRows with it (a grid without a header, whose Rows may be
// 0). Row and Col stay inside the grid (0 when it has no rows or columns).
//
// A row or column outside the grid is a mistake of the caller: reading gives an empty text, writing changes
// nothing, and both log a warning.
class GridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Data role: true for a cell of a fixed row or column.
    static constexpr int FixedRole = Qt::UserRole + 1;

    explicit GridModel(QObject *parent = nullptr);

    int Rows() const { return int(m_cells.size()); }
    void SetRows(int rows);
    int Cols() const { return m_cols; }
    void SetCols(int cols);
    int FixedRows() const { return m_fixedRows; }
    void SetFixedRows(int fixedRows);
    int FixedCols() const { return m_fixedCols; }
    void SetFixedCols(int fixedCols);

    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString &text);
    // The text of the current cell.
    QString Text() const { return TextMatrix(m_row, m_col); }
    void SetText(const QString &text) { SetTextMatrix(m_row, m_col, text); }

    // The current cell.
    int Row() const { return m_row; }
    void SetRow(int row);
    int Col() const { return m_col; }
    void SetCol(int col);
    void SetCurrentCell(int row, int col);

    // Column width in twips; -1 (the default) lets the grid choose, 0 hides the column.
    int ColWidth(int col) const;
    void SetColWidth(int col, int twips);
    int ColAlignment(int col) const;
    void SetColAlignment(int col, int alignment);

    // The header notation: column texts separated by "|", each optionally starting with "<" (left), "^" (centre)
    // or ">" (right). Raises Cols to the number of texts when it has fewer (a grid with more columns keeps
    // them), adds a row when the grid has none, writes the texts into row 0 and sets the alignment of each
    // column whose text has a sign. Row texts after a ";" are not supported.
    void SetFormatString(const QString &format);
    QString FormatString() const { return m_formatString; }

    // Adds a row whose cells, from column 0, take the tab-separated texts of item (texts beyond the last column
    // are dropped); at the end, or before row index (0 to Rows).
    void AddItem(const QString &item) { AddItem(item, Rows()); }
    void AddItem(const QString &item, int index);
    // Removes a row. As the grid has always done, a fixed row and the only row that is not fixed cannot be
    // removed: the call then changes nothing, logs a warning and returns false.
    bool RemoveItem(int index);
    // Empties every cell, fixed ones included, of its text and its colours and font; counts, widths and
    // alignments stay.
    void Clear();

    // The look of one cell; an invalid colour is the grid's own.
    QColor CellBackColor(int row, int col) const;
    void SetCellBackColor(int row, int col, const QColor &color);
    QColor CellForeColor(int row, int col) const;
    void SetCellForeColor(int row, int col, const QColor &color);
    bool CellFontBold(int row, int col) const;
    void SetCellFontBold(int row, int col, bool bold);

    // QAbstractItemModel: one item per cell, read-only; roles display and edit (the text), alignment, colours,
    // font and FixedRole.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

Q_SIGNALS:
    // Row or Col changed.
    void CurrentCellChanged(int row, int col);
    // A width or an alignment changed.
    void ColumnFormatChanged();

private:
    struct Cell
    {
        QString text;
        QColor back;
        QColor fore;
        bool bold = false;
    };

    bool Contains(int row, int col, const char *what) const;
    void CellChanged(int row, int col, const QList<int> &roles);
    void AllCellsChanged();
    void KeepCurrentInside();
    static bool IsNumber(const QString &text);

    QList<QList<Cell>> m_cells;
    int m_cols = 0;
    int m_fixedRows = 0;
    int m_fixedCols = 0;
    int m_row = 0;
    int m_col = 0;
    QList<int> m_colWidths;
    QList<int> m_colAlignments;
    QString m_formatString;
};

} // namespace ui
