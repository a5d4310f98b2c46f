#pragma once

#include <QtGlobal>

class QWidget;

// The back colour of an entry box of the maintenance windows, as receipt entry's GetFocusColor gives it: cyan
// while the box has the focus (state 1), the window background colour otherwise.
void ApplyFocusColour(QWidget *box, qint16 state);
