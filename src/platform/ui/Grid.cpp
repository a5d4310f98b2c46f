/*
 * Shows a GridModel in a table view, draws fixed cells as raised header sections through a private
 * delegate, and keeps the view's current index and the model's current cell in step. Column widths
 * are applied again whenever the model reports a format change, or a data change whose top-left
 * cell is in row 0. Model signals drive ShowCurrentCell and view selection changes drive
 * TakeCurrentCell. The m_syncing flag they share stops each one from echoing the other's update
 * back.
 */
#include "platform/ui/Grid.h"

#include "platform/ui/Twips.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace ui {

namespace {

// Draws the cells of fixed rows and columns as header sections, the others as ordinary cells.
class FixedCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Cells whose FixedRole is false paint normally. Fixed cells are drawn as a header control,
    // and a valid cell colour replaces the palette's button or button-text colour so that per-cell
    // colours still show on headers.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (!index.data(GridModel::FixedRole).toBool()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionHeader header;
        header.rect = option.rect;
        header.palette = option.palette;
        header.fontMetrics = option.fontMetrics;
        header.state = QStyle::State_Enabled | QStyle::State_Raised;
        header.text = index.data(Qt::DisplayRole).toString();
        header.textAlignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
        const QVariant back = index.data(Qt::BackgroundRole);
        if (back.isValid())
            header.palette.setBrush(QPalette::Button, back.value<QColor>());
        const QVariant fore = index.data(Qt::ForegroundRole);
        if (fore.isValid())
            header.palette.setBrush(QPalette::ButtonText, fore.value<QColor>());
        // The font is set inside save/restore so that a bold fixed cell does not change the font
        // of the cells painted after it.
        painter->save();
        const QVariant font = index.data(Qt::FontRole);
        if (font.isValid())
            painter->setFont(font.value<QFont>());
        const QWidget *widget = option.widget;
        // Without a widget there is no style to draw the header with, so the fixed cell is left
        // unpainted.
        QStyle *style = widget ? widget->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_Header, &header, painter, widget);
        painter->restore();
    }
};

} // namespace

Grid::Grid(QWidget *parent)
    : Grid(nullptr, parent)
{}

Grid::Grid(GridModel *model, QWidget *parent)
    : QTableView(parent)
    , m_model(model ? model : new GridModel(this))
{
    setModel(m_model);
    setItemDelegate(new FixedCellDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Each row is the font's line height plus 6 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);

    connect(m_model, &GridModel::ColumnFormatChanged, this, &Grid::ApplyColumnWidths);
    connect(m_model, &GridModel::dataChanged, this, [this](const QModelIndex &topLeft) {
        if (topLeft.row() == 0)
            ApplyColumnWidths(); // a default-width column follows its header text
    });
    connect(m_model, &GridModel::CurrentCellChanged, this, &Grid::ShowCurrentCell);
    // Inserting or removing rows or columns can clamp the model's current cell, so the view's
    // current index is realigned with the model's afterwards.
    connect(m_model, &GridModel::rowsInserted, this, &Grid::ShowCurrentCell);
    connect(m_model, &GridModel::rowsRemoved, this, &Grid::ShowCurrentCell);
    connect(m_model, &GridModel::columnsInserted, this, &Grid::ShowCurrentCell);
    connect(m_model, &GridModel::columnsRemoved, this, &Grid::ShowCurrentCell);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &Grid::TakeCurrentCell);
    // The signals above report only later changes, so the starting widths and current cell are
    // applied once here.
    ApplyColumnWidths();
    ShowCurrentCell();
}

// A column of width 0 is hidden, and giving it a width later shows it again, because
// setColumnHidden runs for every column on every call. A positive width such as 1440 becomes
// Twips(1440) pixels. A width of -1 with header text "Description" takes the larger of the default
// section size and the text's advance plus 8 pixels.
void Grid::ApplyColumnWidths()
{
    const int defaultWidth = horizontalHeader()->defaultSectionSize();
    for (int col = 0; col < m_model->Cols(); ++col) {
        const int twips = m_model->ColWidth(col);
        setColumnHidden(col, twips == 0);
        if (twips > 0) {
            setColumnWidth(col, Twips(twips));
        } else if (twips < 0) {
            // Row 0 is read only when it exists, because TextMatrix warns about a cell outside the
            // grid.
            const QString header = m_model->Rows() > 0 ? m_model->TextMatrix(0, col) : QString();
            setColumnWidth(col, qMax(defaultWidth, fontMetrics().horizontalAdvance(header) + 8));
        }
    }
}

void Grid::ShowCurrentCell()
{
    // Setting the view's index raises currentChanged, which would otherwise call SetCurrentCell
    // back into the model while it is already being followed.
    if (m_syncing)
        return;
    m_syncing = true;
    // On a grid with no rows or columns this index is invalid, and it replaces the view's current
    // cell and selection.
    const QModelIndex cell = m_model->index(m_model->Row(), m_model->Col());
    if (cell != currentIndex())
        selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
    m_syncing = false;
}

void Grid::TakeCurrentCell(const QModelIndex &current)
{
    // An invalid index, such as the view reports when it loses its current cell, leaves the
    // model's current cell as it is.
    if (m_syncing || !current.isValid())
        return;
    m_syncing = true;
    m_model->SetCurrentCell(current.row(), current.column());
    m_syncing = false;
}

} // namespace ui
