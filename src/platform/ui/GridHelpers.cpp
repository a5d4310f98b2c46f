/*
 * Provides two helpers that work on a GridModel without a widget. One colours the current cell
 * from the application palette, and the other looks for a repeated trimmed value in a column.
 */
#include "platform/ui/GridHelpers.h"

#include "platform/text/Conversions.h"
#include "platform/ui/GridModel.h"

#include <QApplication>
#include <QPalette>

namespace ui {

void SetGridColors(GridModel &grid, bool highlight)
{
    if (grid.Rows() <= 0)
        return;
    const QPalette palette = QApplication::palette();
    grid.SetCellBackColor(grid.Row(), grid.Col(), palette.color(highlight ? QPalette::ToolTipBase : QPalette::Base));
    grid.SetCellForeColor(grid.Row(), grid.Col(), palette.color(QPalette::Text));
}

bool GridHasDuplicate(const GridModel &grid, int col, const QString &value, int firstRow)
{
    const QString wanted = text::Trim(value);
    const int current = grid.Row();
    // Skipping the current row means that a value being entered there does not count as a
    // duplicate of itself.
    for (int row = firstRow; row < grid.Rows(); ++row) {
        if (row != current && text::Trim(grid.TextMatrix(row, col)) == wanted)
            return true;
    }
    return false;
}

} // namespace ui
