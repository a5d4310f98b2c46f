#pragma once

#include <functional>

class QAbstractButton;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;

namespace ui {

// Change and Click handlers that run whenever the value changes, whether the user changed it or code did.
// The system relies on this: putting a text into a box runs the box's Change handling as typing would, and
// checking an option button from code runs its Click handling as a click would. Connect these, never the
// user-only signals (textEdited, clicked on a checkable button), so that no window forgets it.
//
//     ui::OnChange(txtGrossAmount, [this] { txtGrossAmount_Change(); });
//     ui::OnClick(optCash, [this] { optCash_Click(); });
//
// The handler runs synchronously, inside the setText or setChecked that changed the value. Setting the value
// it already has changes nothing and runs nothing. The connection goes with the control.

// A text box or masked edit: every change of its text (typing, setText, clear, paste).
void OnChange(QLineEdit *box, std::function<void()> handler);
// A multi-line text box: every change of its text.
void OnChange(QPlainTextEdit *box, std::function<void()> handler);
// The edit part of an editable combo box: every change of its text, by typing, by code, or by choosing an item.
void OnChange(QComboBox *box, std::function<void()> handler);
// A date picker: every change of its date or time.
void OnChange(QDateTimeEdit *picker, std::function<void()> handler);

// A button:
//   - a push button (not checkable): each press, by the user or by click() from code;
//   - an option button (checkable and auto-exclusive, as QRadioButton): each time it becomes the chosen one,
//     by a click, by the keyboard or by setChecked(true); not when another option takes its place;
//   - a check box (other checkable buttons): each time it is checked or unchecked, by the user or by code.
void OnClick(QAbstractButton *button, std::function<void()> handler);
// A list (combo box): each time another entry becomes the chosen one, by the user or by setCurrentIndex.
void OnClick(QComboBox *list, std::function<void()> handler);

} // namespace ui
