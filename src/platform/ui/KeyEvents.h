#pragma once

#include <functional>

class QWidget;

namespace ui {

// The key events of the system's windows and controls, with the key passed by reference as the handler may
// change it: KeyDown gets the key code and the state of Shift, Ctrl and Alt; KeyPress gets the character.
//
// A handler registered on a window sees the keys of every control in it before the control does (the window's
// key preview); a handler on a control sees the keys typed while it, or a widget inside it, has the focus.
// For one key, every KeyDown handler runs, from the window inwards to the focused control; then, when the key
// gives a character, every KeyPress handler in the same order. Each handler sees the key as the one before left
// it:
//   - KeyDown: setting keyCode to 0 swallows the key (the control does not get it and no KeyPress follows).
//   - KeyPress: setting keyAscii to 0 swallows the character; setting another character makes the control
//     receive that one instead (typed letters put in upper case).
// Tab and Shift+Tab are not passed to handlers: they move the focus. Keys without a code below are not passed
// to KeyDown handlers. A key that has moved the focus away from its control (SendTab in a handler) goes no
// further: the remaining handlers of the same event still run, but no KeyPress follows a KeyDown that moved
// it, and the control never receives it, so an Enter sent on as Tab never presses a dialog's default button.
//
// In every window, Enter pressed on a push button that has the focus presses it (after the handlers), as Qt
// already does in dialogs.
//
//     ui::OnKeyPress(this, [this](int &keyAscii) { Form_KeyPress(keyAscii); });     // the window's preview
//     ui::OnKeyDown(dtpCardDate, [](int &keyCode, int) { if (keyCode == ui::vbKeyReturn) ui::SendTab(); });
//
// Registering again replaces the handler; an empty function removes it. Keys reach handlers only in the active
// window (see FocusEvents.h).

enum ShiftMask : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

enum KeyCode : int {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyMenu = 18,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKey0 = 48, // to vbKey0 + 9; letters are their upper-case character codes, 65 ('A') to 90 ('Z')
    vbKeyA = 65,
    vbKeyF1 = 112, // to vbKeyF1 + 11 (F12)
    vbKeyF2 = 113,
    vbKeyF3 = 114,
    vbKeyF4 = 115,
    vbKeyF5 = 116,
    vbKeyF6 = 117,
    vbKeyF7 = 118,
    vbKeyF8 = 119,
    vbKeyF9 = 120,
    vbKeyF10 = 121,
    vbKeyF11 = 122,
    vbKeyF12 = 123,
};

using KeyDownHandler = std::function<void(int &keyCode, int shift)>;
using KeyPressHandler = std::function<void(int &keyAscii)>;
void OnKeyDown(QWidget *target, KeyDownHandler handler);
void OnKeyPress(QWidget *target, KeyPressHandler handler);

// Enter sent on as Tab. On a window: Enter (Return or the keypad's Enter) typed in its edit boxes, masked
// edits, combo boxes, date pickers and spin boxes, check boxes and option buttons moves the focus to the next
// control as Tab would, validation included; other controls (grids, multi-line boxes) keep their Enter, and
// a push button is pressed by it. On a single control: the same for Enter typed in that control, whatever
// kind it is except a push button. It runs as part of the target's KeyPress handling, after the target's own
// KeyPress handler (and not when that handler has already moved the focus); the handlers further in still see
// the Enter (keyAscii 13).
void EnterAsTab(QWidget *target, bool on = true);

// Moves the focus from the focused control to the next one in the tab order of its window, as a Tab keystroke
// does (a date picker is left as a whole, not stepped through its fields). Validation runs as for Tab.
void SendTab();

} // namespace ui
