#pragma once

#include <functional>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QWidget;

// How the four receipt-entry windows register their event handlers, so that a failure never leaves one: every
// handler of the windows and of the folders that fill them in is registered here, never straight with platform/ui.
//
// A handler that fails (a database error: a locked table's time-out, a query the server refuses; a value that a type
// cannot hold) is stopped where it failed and the failure is shown in the one form the system uses where no message
// of its own is given (ui::ShowFailure: the error's description, critical icon, the program's title, the busy
// pointer taken down). The window and everything typed in it stay; a transaction the handler began has already been
// rolled back by its guard; the checks send reads only, so nothing is left half written. A Validate handler that
// fails keeps the focus in its box, as a refusal does, so the cashier tries again by leaving the box again; a key
// whose handler failed is swallowed.
//
// A Change or Click that code raises inside another handler of the windows (a box written while a check runs, an
// option chosen by the save) passes its failure on to the code that raised it, as any other failing call does: the
// cashier's action ends at the first failure and it is shown once, and a save's own error path rolls back what
// the save began. Focus and key events always handle their failure themselves.
//
//     entry::OnValidate(window.txtIDNum, [w](bool &cancel) { txtIDNum_Validate(*w, cancel); });
namespace entry {

void OnValidate(QWidget *control, std::function<void(bool &cancel)> handler);
void OnGotFocus(QWidget *control, std::function<void()> handler);
void OnLostFocus(QWidget *control, std::function<void()> handler);
void OnKeyDown(QWidget *control, std::function<void(int &keyCode, int shift)> handler);
void OnKeyPress(QWidget *control, std::function<void(int &keyAscii)> handler);
void OnChange(QLineEdit *box, std::function<void()> handler);
void OnClick(QAbstractButton *button, std::function<void()> handler);
void OnClick(QComboBox *list, std::function<void()> handler);

// Runs work whose failure is handled where it happens: shown as above, and the caller goes on. For the events of a
// window that no control raises (its Load and Activate, what a key leaves for later) and for a step of a handler
// whose failure must not end the handler (the card list of a clearing, the number proposed once a receipt is saved).
// A Change or Click that the work raises passes its failure to it. False when the work failed.
bool Attempt(const std::function<void()> &work);

} // namespace entry
