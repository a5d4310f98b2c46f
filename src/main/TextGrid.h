#pragma once

#include <QString>
#include <QtGlobal>

// The own grid control as the shared routines read it: its rows counted with the fixed rows, its current row
// and the text of a cell. The grid control of the entry windows implements it.
class TextGrid
{
public:
    virtual ~TextGrid() = default;
    virtual qint16 Rows() const = 0;
    virtual qint16 Row() const = 0;
    virtual QString GetText(qint16 row, qint16 col) const = 0;
};
