#pragma once

class QDialog;

namespace ui {

// Shows a window modally and returns when it has closed, with its result (QDialog::Accepted or Rejected, or
// what the window passed to done()). Every modal window of the program opens through here.
//
// In the program this is the dialog's own modal loop (exec). In a test (IsScripted) the current ModalScript's
// handler for the window is run instead, synchronously: the dialog is shown and made the active window, the
// handler fills it and presses its button, and ShowModal returns once the handler is done. A window without a
// handler fails the test and is not shown (result Rejected); a handler that leaves its window open fails the
// test and the window is rejected.
int ShowModal(QDialog *dialog);

} // namespace ui
