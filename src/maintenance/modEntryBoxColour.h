#pragma once

#include <QtGlobal>

class QLineEdit;
class QWidget;

// The back colour of an entry box of the maintenance windows, as receipt entry's GetFocusColor gives it: cyan
// while the box has the focus (state 1), the window background colour otherwise.
void ApplyFocusColour(QWidget *box, qint16 state);

// The box takes the focus colour as the focus enters it and gives it back as the focus leaves.
void FollowFocusColour(QWidget *box);

// A window's opening, after the window's own activation (which would select the whole text): the box takes the
// focus with the caret after its text, coloured as its focus stands.
void FocusAtEnd(QLineEdit *box);
