/*
 * Stores the cells as a list of rows, each a list of Cell values sized to m_cols, with width and
 * alignment lists kept at the same length. Each change to the row or column count is wrapped in
 * the matching begin/end insert or remove calls so that attached views stay consistent. Shrinking
 * then clamps the fixed counts and the current cell. Cell setters check their arguments through
 * Contains, store the value and emit dataChanged for the roles they affect. CurrentCellChanged and
 * ColumnFormatChanged tell the Grid widget to move its selection or recompute its widths.
 */
#include "platform/ui/GridModel.h"

#include <QFont>
#include <QLocale>
#include <QtDebug>

namespace ui {

// SetCols runs before SetRows so that each new row is created with two cells. The fixed counts and
// the current cell are then set directly, without signals, because nothing can be connected yet.
GridModel::GridModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    SetCols(2);
    SetRows(2);
    m_fixedRows = 1;
    m_fixedCols = 1;
    m_row = 1;
    m_col = 1;
}

// The what argument names the caller in the warning. For example, reading (5, 0) on a 2-row grid
// logs "GridModel::TextMatrix: cell (5, 0) is outside a grid of 2 rows and 2 columns".
bool GridModel::Contains(int row, int col, const char *what) const
{
    if (row >= 0 && row < Rows() && col >= 0 && col < m_cols)
        return true;
    qWarning("GridModel::%s: cell (%d, %d) is outside a grid of %d rows and %d columns", what, row, col, Rows(),
             m_cols);
    return false;
}

void GridModel::CellChanged(int row, int col, const QList<int> &roles)
{
    const QModelIndex cell = index(row, col);
    Q_EMIT dataChanged(cell, cell, roles);
}

// With no roles given, views refresh everything, including FixedRole and flags, which depend on
// the fixed counts. An empty grid has no index to report.
void GridModel::AllCellsChanged()
{
    if (Rows() > 0 && m_cols > 0)
        Q_EMIT dataChanged(index(0, 0), index(Rows() - 1, m_cols - 1));
}

// If the current cell is (4, 1) and Rows drops to 3, the row becomes 2 and CurrentCellChanged
// fires once. An empty dimension clamps to 0.
void GridModel::KeepCurrentInside()
{
    const int row = qBound(0, m_row, qMax(0, Rows() - 1));
    const int col = qBound(0, m_col, qMax(0, m_cols - 1));
    if (row == m_row && col == m_col)
        return;
    m_row = row;
    m_col = col;
    Q_EMIT CurrentCellChanged(m_row, m_col);
}

void GridModel::SetRows(int rows)
{
    // A negative count acts as 0. Growing from 2 to 5 inserts rows 2 to 4, each with m_cols empty
    // cells.
    rows = qMax(0, rows);
    const int current = Rows();
    if (rows > current) {
        beginInsertRows(QModelIndex(), current, rows - 1);
        for (int r = current; r < rows; ++r)
            m_cells.append(QList<Cell>(m_cols));
        endInsertRows();
    } else if (rows < current) {
        beginRemoveRows(QModelIndex(), rows, current - 1);
        m_cells.resize(rows);
        endRemoveRows();
        // The fixed rows and the current cell are clamped only after endRemoveRows, so views
        // already see the smaller row count when these notifications arrive.
        if (m_fixedRows > rows) {
            m_fixedRows = rows;
            AllCellsChanged();
        }
        KeepCurrentInside();
    }
}

void GridModel::SetCols(int cols)
{
    cols = qMax(0, cols);
    // New columns get width -1 and general alignment. m_cols changes between the begin and end
    // calls because columnCount reads it and must report the old count at the begin call.
    if (cols > m_cols) {
        beginInsertColumns(QModelIndex(), m_cols, cols - 1);
        for (QList<Cell> &row : m_cells)
            row.resize(cols);
        m_colWidths.resize(cols, -1);
        m_colAlignments.resize(cols, flexAlignGeneral);
        m_cols = cols;
        endInsertColumns();
    } else if (cols < m_cols) {
        beginRemoveColumns(QModelIndex(), cols, m_cols - 1);
        for (QList<Cell> &row : m_cells)
            row.resize(cols);
        m_colWidths.resize(cols);
        m_colAlignments.resize(cols);
        m_cols = cols;
        endRemoveColumns();
        if (m_fixedCols > cols) {
            m_fixedCols = cols;
            AllCellsChanged();
        }
        KeepCurrentInside();
    } else {
        return;
    }
    // An unchanged count has already returned, so only a real change reaches this signal.
    Q_EMIT ColumnFormatChanged();
}

void GridModel::SetFixedRows(int fixedRows)
{
    // The value is clamped to the range 0 to Rows, so SetFixedRows(5) on a 3-row grid sets 3.
    fixedRows = qBound(0, fixedRows, Rows());
    if (fixedRows == m_fixedRows)
        return;
    m_fixedRows = fixedRows;
    AllCellsChanged();
}

void GridModel::SetFixedCols(int fixedCols)
{
    fixedCols = qBound(0, fixedCols, m_cols);
    if (fixedCols == m_fixedCols)
        return;
    m_fixedCols = fixedCols;
    AllCellsChanged();
}

QString GridModel::TextMatrix(int row, int col) const
{
    return Contains(row, col, "TextMatrix") ? m_cells[row][col].text : QString();
}

void GridModel::SetTextMatrix(int row, int col, const QString &text)
{
    // Writing the same text emits nothing. The alignment role is reported too, because general
    // alignment depends on whether the new text is a number.
    if (!Contains(row, col, "SetTextMatrix") || m_cells[row][col].text == text)
        return;
    m_cells[row][col].text = text;
    CellChanged(row, col, {Qt::DisplayRole, Qt::EditRole, Qt::TextAlignmentRole});
}

void GridModel::SetRow(int row)
{
    // Contains is given the current column clamped into range, so only the row decides whether the
    // call is accepted.
    if (!Contains(row, qBound(0, m_col, qMax(0, m_cols - 1)), "SetRow") || row == m_row)
        return;
    m_row = row;
    Q_EMIT CurrentCellChanged(m_row, m_col);
}

void GridModel::SetCol(int col)
{
    if (!Contains(qBound(0, m_row, qMax(0, Rows() - 1)), col, "SetCol") || col == m_col)
        return;
    m_col = col;
    Q_EMIT CurrentCellChanged(m_row, m_col);
}

// The Grid calls this when the user moves the selection. It changes both coordinates and emits a
// single CurrentCellChanged.
void GridModel::SetCurrentCell(int row, int col)
{
    if (!Contains(row, col, "SetCurrentCell") || (row == m_row && col == m_col))
        return;
    m_row = row;
    m_col = col;
    Q_EMIT CurrentCellChanged(m_row, m_col);
}

int GridModel::ColWidth(int col) const
{
    // An out-of-range read returns -1, the default width, and logs no warning.
    return col >= 0 && col < m_cols ? m_colWidths[col] : -1;
}

void GridModel::SetColWidth(int col, int twips)
{
    if (col < 0 || col >= m_cols) {
        qWarning("GridModel::SetColWidth: column %d is outside a grid of %d columns", col, m_cols);
        return;
    }
    // Any value below -1 is stored as -1, the default width.
    m_colWidths[col] = qMax(-1, twips);
    Q_EMIT ColumnFormatChanged();
}

int GridModel::ColAlignment(int col) const
{
    return col >= 0 && col < m_cols ? m_colAlignments[col] : flexAlignGeneral;
}

void GridModel::SetColAlignment(int col, int alignment)
{
    if (col < 0 || col >= m_cols) {
        qWarning("GridModel::SetColAlignment: column %d is outside a grid of %d columns", col, m_cols);
        return;
    }
    // The value is clamped to the range 0 to 9, so 12 becomes general alignment. Every row of the
    // column is reported, because each cell's alignment role changes.
    m_colAlignments[col] = qBound(int(flexAlignLeftTop), alignment, int(flexAlignGeneral));
    if (Rows() > 0)
        Q_EMIT dataChanged(index(0, col), index(Rows() - 1, col), {Qt::TextAlignmentRole});
    Q_EMIT ColumnFormatChanged();
}

// For example, "<Code|^Qty|>Price" on a 2-column grid raises Cols to 3, sets the columns to
// left-centre, centre-centre and right-centre, and writes Code, Qty and Price into row 0. Only the
// part before the first ";" is read.
void GridModel::SetFormatString(const QString &format)
{
    m_formatString = format;
    const QStringList texts = format.section(QLatin1Char(';'), 0, 0).split(QLatin1Char('|'));
    if (Cols() < texts.size())
        SetCols(int(texts.size()));
    if (Rows() == 0)
        SetRows(1);
    for (int col = 0; col < texts.size(); ++col) {
        QString text = texts[col];
        // An empty text has no sign and writes an empty header cell.
        const QChar sign = text.isEmpty() ? QChar() : text.front();
        if (sign == QLatin1Char('<') || sign == QLatin1Char('^') || sign == QLatin1Char('>')) {
            SetColAlignment(col, sign == QLatin1Char('<')   ? flexAlignLeftCenter
                                 : sign == QLatin1Char('^') ? flexAlignCenterCenter
                                                            : flexAlignRightCenter);
            text.remove(0, 1);
        }
        SetTextMatrix(0, col, text);
    }
}

void GridModel::AddItem(const QString &item, int index)
{
    // An index equal to Rows appends the row. For example, "A\tB" on a 3-column grid fills columns
    // 0 and 1 and leaves column 2 empty.
    if (index < 0 || index > Rows()) {
        qWarning("GridModel::AddItem: row %d is outside 0 to %d", index, Rows());
        return;
    }
    QList<Cell> row(m_cols);
    const QStringList texts = item.split(QLatin1Char('\t'));
    for (int col = 0; col < m_cols && col < texts.size(); ++col)
        row[col].text = texts[col];
    beginInsertRows(QModelIndex(), index, index);
    m_cells.insert(index, row);
    endInsertRows();
}

bool GridModel::RemoveItem(int index)
{
    if (index < 0 || index >= Rows()) {
        qWarning("GridModel::RemoveItem: row %d is outside a grid of %d rows", index, Rows());
        return false;
    }
    // For example, with 1 fixed row and 2 rows, row 1 is the only row that is not fixed, so it
    // stays.
    if (index < m_fixedRows || Rows() - m_fixedRows <= 1) {
        qWarning("GridModel::RemoveItem: row %d is fixed or the last row that is not fixed", index);
        return false;
    }
    beginRemoveRows(QModelIndex(), index, index);
    m_cells.removeAt(index);
    endRemoveRows();
    // The current cell is only clamped to the new row count. When a row above the current row is
    // removed, m_row keeps its number.
    KeepCurrentInside();
    return true;
}

void GridModel::Clear()
{
    for (QList<Cell> &row : m_cells) {
        for (Cell &cell : row)
            cell = Cell();
    }
    AllCellsChanged();
}

QColor GridModel::CellBackColor(int row, int col) const
{
    return Contains(row, col, "CellBackColor") ? m_cells[row][col].back : QColor();
}

void GridModel::SetCellBackColor(int row, int col, const QColor &color)
{
    if (!Contains(row, col, "SetCellBackColor"))
        return;
    m_cells[row][col].back = color;
    CellChanged(row, col, {Qt::BackgroundRole});
}

QColor GridModel::CellForeColor(int row, int col) const
{
    return Contains(row, col, "CellForeColor") ? m_cells[row][col].fore : QColor();
}

void GridModel::SetCellForeColor(int row, int col, const QColor &color)
{
    if (!Contains(row, col, "SetCellForeColor"))
        return;
    m_cells[row][col].fore = color;
    CellChanged(row, col, {Qt::ForegroundRole});
}

bool GridModel::CellFontBold(int row, int col) const
{
    return Contains(row, col, "CellFontBold") && m_cells[row][col].bold;
}

void GridModel::SetCellFontBold(int row, int col, bool bold)
{
    if (!Contains(row, col, "SetCellFontBold"))
        return;
    m_cells[row][col].bold = bold;
    CellChanged(row, col, {Qt::FontRole});
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Rows();
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_cols;
}

bool GridModel::IsNumber(const QString &text)
{
    bool ok = false;
    // The text is trimmed and parsed in the US English locale, so a point, not the system's
    // separator, marks the decimals.
    QLocale(QLocale::English, QLocale::UnitedStates).toDouble(text.trimmed(), &ok);
    return ok;
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    // An index from another model is rejected before m_cells is indexed with its row and column.
    if (!index.isValid() || index.model() != this)
        return {};
    const Cell &cell = m_cells[index.row()][index.column()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return cell.text;
    case Qt::TextAlignmentRole: {
        static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
        static const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
        const int alignment = m_colAlignments[index.column()];
        if (alignment == flexAlignGeneral)
            return int((IsNumber(cell.text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        // Values 0 to 8 give the horizontal part as value / 3 and the vertical part as value % 3.
        // For example, 7 gives right and centre.
        return int(horizontal[alignment / 3] | vertical[alignment % 3]);
    }
    case Qt::BackgroundRole: return cell.back.isValid() ? QVariant(cell.back) : QVariant();
    case Qt::ForegroundRole: return cell.fore.isValid() ? QVariant(cell.fore) : QVariant();
    case Qt::FontRole: {
        if (!cell.bold)
            return {};
        QFont font;
        font.setBold(true);
        return font;
    }
    // The grid's delegate reads this role to decide whether to paint the cell as a header.
    case FixedRole: return index.row() < m_fixedRows || index.column() < m_fixedCols;
    default: return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return Qt::NoItemFlags;
    // Fixed cells are headers: they cannot become the current cell by mouse or keys.
    if (index.row() < m_fixedRows || index.column() < m_fixedCols)
        return Qt::NoItemFlags;
    // Without ItemIsEditable, no view can edit a cell in place.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

} // namespace ui
