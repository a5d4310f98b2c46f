#pragma once

class QPlainTextEdit;

namespace ui {

// A multi-line text box that holds at most maxLength characters, as a one-line box does with its maximum length:
// once the box is full, typed or pasted characters beyond the limit are not taken, and the text already in the
// box, the caret and the order of what was typed stay as they were. A text set by code longer than the limit is
// cut to its first maxLength characters.
//
//     ui::LimitLength(txtRemarks, 150);
void LimitLength(QPlainTextEdit *box, int maxLength);

} // namespace ui
