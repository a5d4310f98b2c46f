#pragma once

#include "platform/ui/Grid.h"

#include <QHash>
#include <QPixmap>
#include <QPoint>

class QColor;

// The lists of the doctors' refund window: the grid with whole rows selected (several with Shift or Ctrl), a
// picture per cell drawn stretched over the cell, the end of the selection (RowSel), the selected text's colour
// (ForeColorSel) and redrawing switched off while a list loads.
class RefundGrid : public ui::Grid
{
    Q_OBJECT

public:
    explicit RefundGrid(QWidget *parent = nullptr);

    // The row where the user's selection ends (the row clicked last, or reached with Shift); the current row
    // when nothing is selected.
    int RowSel() const;

    // A cell's picture; a null pixmap removes it.
    void SetCellPicture(int row, int col, const QPixmap &picture);
    bool HasCellPicture(int row, int col) const;
    // Drops every picture (a new load of the list).
    void ClearPictures();

    void SetForeColorSel(const QColor &color);
    QColor ForeColorSel() const;

    void SetRedraw(bool on) { setUpdatesEnabled(on); }

Q_SIGNALS:
    void MouseDown(Qt::MouseButton button, const QPoint &globalPos);
    void SelChange();
    void DblClick();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    friend class PictureDelegate;
    QHash<QPair<int, int>, QPixmap> m_pictures;
};
