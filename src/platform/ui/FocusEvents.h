#pragma once

#include <functional>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace ui {

// The focus events of the system's controls: Validate (with its cancel flag), LostFocus and GotFocus, and the
// CausesValidation property. One application-wide mechanism raises them for every window; a window only
// registers its handlers, after creating its controls:
//
//     ui::OnValidate(txtORNumber, [this](bool &cancel) { txtORNumber_Validate(cancel); });
//     ui::SetCausesValidation(cmdCancel, false);
//
// A "control" may be a single widget or a compound one (a grid with its own editor): focus moving between
// widgets inside it is not leaving it.
//
// When focus moves from a control to another control of the same window (a dialog, a top-level window or an
// MDI child window), in this order:
//   1. Validate, when the control has a handler and the control receiving focus causes validation. A handler
//      that sets cancel keeps the focus in the control: focus goes back to it, nothing further runs, and a
//      mouse click or access key that moved the focus does not reach its target (a refused Save button is
//      not clicked). A handler that cancels and itself sends the focus to another control of the window (a
//      list to choose again from) leaves the focus there.
//   2. LostFocus of the control.
//   3. GotFocus of the control receiving focus.
// Focus moved by Tab, by a click, by an access key, by SendTab and by code (setFocus) all count; focus pushed
// away because code hid or disabled the control raises LostFocus and GotFocus but no Validate. Focus changes made by
// a Validate handler itself raise nothing.
//
// Each window (a child window of the main window's area, a dialog, a top-level window) keeps the control that holds
// its keyboard: the last control of the window the keyboard was in. Every focus event is read against it, whatever its
// reason or the order the events come in:
//   - The keyboard goes to another window by any road (a click on it or into one of its boxes, a menu, the tool bar,
//     Ctrl+Tab, a message box, a dialog, another program), to the window's own frame (a click on its title bar, its
//     border, a caption or a greyed box; a minimised window), or through other controls while the window is
//     maximised, minimised, restored or restored down (by its title-bar buttons, a double-click on its title bar, its
//     system menu, the buttons a maximised window puts at the right end of the main window's menu bar, or code): the
//     holder stays the holder. Nothing is asked or raised. It is told only as a window going to the back tells its
//     control, and keeps its text, its selection, its caret and a part of a date typed half-way, the year included.
//   - The keyboard comes back into the window at its holder, by any road (the title bar, the frame, the minimised
//     bar's restore, the menu item or tool-bar button that brings the window to the front, Ctrl+Tab, the task bar, a
//     click into the holder): no move. Nothing is selected or proposed afresh and the caret is where it was; a click
//     into the holder puts the caret where the click lands, as in any box that has the keyboard, and the rest of a
//     half-typed date, amount or text goes where it was going.
//   - The keyboard comes into the window at another control (a click into another box, an access key, code): a move
//     from the holder, exactly as within the window: the holder's Validate first (a refusal keeps or sends the
//     keyboard back to it, with its message), then its LostFocus, then the GotFocus of the control entered. A window
//     made active again at another control than its holder (code put the keyboard there while the window was at the
//     back) makes that control the holder, raising nothing.
//   - Only the holder of the active window shows a caret; within a window only its holder has had its GotFocus
//     without its LostFocus.
// A window that the program opens, or shows again for a new use, is entered afresh (below): the control its keyboard
// lands in holds it from then on.
//
// A move that a refusal has just undone, made again at once from inside that focus change by something that takes
// the focus on every focus change (the refusing control still holding what it held, and no key or press of the
// cashier's between), is not asked again: the refusal stands, the focus stays where it was taken and the click that
// took it goes no further. A refusal never turns into a chase without end; the same move made again afterwards, by
// the cashier or by code, is asked as any other.
//
// A click into a control puts the keyboard there. While the control the cashier clicked is taking the focus,
// the Validate and LostFocus handlers of the control being left may not send the focus on elsewhere (as they do
// when the cashier leaves by Tab or Enter): a handler moves the focus with MoveFocus, which then leaves it where
// the cashier clicked. A Validate handler that refuses still sends the focus where it asked (see 1. above).
//
// A window that the program opens, or shows again for a new use (a kept dialog opened from the menu, a hidden child
// window the program shows), and that puts the keyboard in a box of parts (a date, a time) puts the caret in the box's
// first part, selected, every time: a date typed at once replaces the whole date, also in a window kept from one
// showing to the next, where the box would otherwise keep the caret where the last showing left it. A window that the
// desktop hides and shows again is not opened: the program minimised and restored from the task bar, or a window made
// active again after another program's, leaves every box's caret and selection where the cashier left them, so that the
// rest of a date typed half-way goes where it was going.
//
// Registering again replaces the handler; an empty function removes it. Handlers go with their control.
// Focus only moves in the active window: tests show their window and make it active
// (QApplication::setActiveWindow) before they move the focus.

using ValidateHandler = std::function<void(bool &cancel)>;
void OnValidate(QWidget *control, ValidateHandler handler);
void OnLostFocus(QWidget *control, std::function<void()> handler);
void OnGotFocus(QWidget *control, std::function<void()> handler);

// The window whose keyboard a widget's focus belongs to: the child window of the main window's area that holds the
// widget, or else its top-level window (the frame of a child window is its own). Focus moving between two of these is
// focus going to another window (above).
QWidget *FocusWindow(QWidget *widget);

// A handler's move of the focus to a control of the window (code's setFocus). True when the focus went there;
// false, leaving the focus where it is, for a control that is missing or when the cashier has just clicked
// another control of the window and this is a handler of the control being left (above).
bool MoveFocus(QWidget *control);

// A key that stands for a click on a button (F2 for Save): the button takes the focus as a click gives it, so that
// the control being left is validated (and its LostFocus runs) first; when its Validate refuses, the focus stays
// there and the button is not clicked. A button that is disabled or hidden is not clicked. True when it was.
bool ClickByKey(QAbstractButton *button);

// Marks a box whose whole text is selected each time it takes the focus from another control of its window, by Tab,
// Enter, a click or a handler's move (MoveFocus, also one a Validate handler makes), once its GotFocus handler (which
// may write a proposal into it) has run: what the cashier types replaces the text. A focus put back in the box by a
// refused Validate selects nothing: what the cashier typed stays as typed.
//
// The first click into a marked box after the focus came into it (by Tab, Enter, code, or that click itself) keeps the
// selection the box has then: the press does not put the caret where it landed, so that a cashier who does not know
// where the keyboard stood still replaces the amount. A further click, or a click after the cashier typed in the box,
// places the caret as usual. The click that gives any box the focus keeps the selection its GotFocus handler made.
//
// Code that writes a text into a marked box that has the focus (setText, as a handler does after moving the focus
// there) selects it as entering the box does, and the next click keeps it; the cashier's own edits select nothing.
void SelectOnEntry(QLineEdit *box);

// Whether moving the focus to this control validates the control that loses it; on by default. A Cancel
// button has it off, so that it can be pressed while a box holds something invalid. A widget inside a compound
// control follows the nearest of itself and its ancestors that has it set.
void SetCausesValidation(QWidget *control, bool causes);
bool CausesValidation(const QWidget *control);

} // namespace ui
