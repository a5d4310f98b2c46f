#pragma once

#include <QString>

namespace ui {

class GridModel;

// Colours the current cell of a grid that has rows: the tool-tip background when highlighted, the window
// background otherwise, and the window text colour as foreground. A grid without rows is left alone.
void SetGridColors(GridModel &grid, bool highlight);

// True when a row from firstRow to Rows() - 1, other than the grid's current row, holds the text in the column
// (both trimmed of blanks, compared case-sensitively).
bool GridHasDuplicate(const GridModel &grid, int col, const QString &value, int firstRow);

} // namespace ui
