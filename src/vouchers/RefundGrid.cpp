/*
 * Adds pictures to the grid's cells and reports its selection and mouse actions through its own
 * signals. Pictures are kept in a hash keyed by row and column and painted by a delegate that
 * wraps the grid's own delegate. They belong to positions, not to data, so a model reset drops
 * them all.
 */
#include "vouchers/RefundGrid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

// Draws a cell's picture stretched over the cell, after what the grid draws of it.
class PictureDelegate : public QStyledItemDelegate
{
public:
    PictureDelegate(RefundGrid *grid, QAbstractItemDelegate *base)
        : QStyledItemDelegate(grid)
        , m_grid(grid)
        , m_base(base)
    {}

    // The wrapped delegate draws text and selection first, so the picture lies on top, inset one
    // pixel on each side.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        m_base->paint(painter, option, index);
        const auto picture = m_grid->m_pictures.constFind({index.row(), index.column()});
        if (picture != m_grid->m_pictures.constEnd())
            painter->drawPixmap(option.rect.adjusted(1, 1, -1, -1), *picture);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return m_base->sizeHint(option, index);
    }

private:
    RefundGrid *m_grid;
    QAbstractItemDelegate *m_base;
};

RefundGrid::RefundGrid(QWidget *parent)
    : ui::Grid(parent)
{
    // itemDelegate() is read before it is replaced, so the wrapper keeps the grid's first delegate
    // for painting and sizing.
    setItemDelegate(new PictureDelegate(this, itemDelegate()));
    // The lists' columns are sized for the small type of the old grids.
    QFont small = font();
    small.setPointSizeF(8);
    setFont(small);
    // The row height follows the smaller font: its line height plus 6 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // A selection change and a move of the current row both emit SelChange, so one click may emit
    // it twice.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { Q_EMIT SelChange(); });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { Q_EMIT SelChange(); });
    // The keys are positions, so after a reset they would mark other rows.
    connect(Model(), &QAbstractItemModel::modelReset, this, [this] { m_pictures.clear(); });
}

int RefundGrid::RowSel() const
{
    const QModelIndex current = selectionModel()->currentIndex();
    // The current index follows the last click or Shift move; without one, the grid's Row() is
    // used.
    return current.isValid() ? current.row() : Row();
}

void RefundGrid::SetCellPicture(int row, int col, const QPixmap &picture)
{
    if (picture.isNull())
        m_pictures.remove({row, col});
    else
        m_pictures.insert({row, col}, picture);
    viewport()->update();
}

bool RefundGrid::HasCellPicture(int row, int col) const
{
    return m_pictures.contains({row, col});
}

void RefundGrid::ClearPictures()
{
    m_pictures.clear();
    viewport()->update();
}

void RefundGrid::SetForeColorSel(const QColor &color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::HighlightedText, color);
    setPalette(colours);
}

QColor RefundGrid::ForeColorSel() const
{
    return palette().color(QPalette::HighlightedText);
}

void RefundGrid::mousePressEvent(QMouseEvent *event)
{
    // MouseDown goes out for every button before the grid reacts; a right press skips the grid's
    // handling, so the selection stays as it was.
    Q_EMIT MouseDown(event->button(), event->globalPosition().toPoint());
    // The right button opens a pop-up menu on the selection as it stands.
    if (event->button() != Qt::RightButton)
        ui::Grid::mousePressEvent(event);
}

void RefundGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    ui::Grid::mouseDoubleClickEvent(event);
    // The grid handles the double click first, and only the left button emits DblClick.
    if (event->button() == Qt::LeftButton)
        Q_EMIT DblClick();
}
