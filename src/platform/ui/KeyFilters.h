#pragma once

#include <QtGlobal>

class QWidget;

namespace ui {

// The named key-press filters of upper-case boxes. Each takes a typed key code and gives the code the box
// receives; control keys (Backspace, Enter, Escape) and the code 0 (a swallowed key) pass unchanged. A window
// installs one on a box instead of writing its own:
//
//     ui::UseUpperCase(txtSearchStr);
//
// Two rules, as the windows need them:
//   - UpperCaseKeyAscii: every letter becomes its upper-case letter (accented letters too); the code the search
//     boxes and the OR suffix box use.
//   - UpperCaseKey: "a" to "z" become "A" to "Z" and the apostrophe becomes the grave accent (39 to 96),
//     so that a typed name can go into a command that turns apostrophes away; every other code passes.
int UpperCaseKeyAscii(int keyAscii);
qint16 UpperCaseKey(qint16 keyAscii);

// Install the filter as the box's KeyPress handler (replacing any other; see KeyEvents.h).
void UseUpperCase(QWidget *box);
void UseUpperCaseWithGrave(QWidget *box);

} // namespace ui
