#pragma once

#include "entry/window/EntryControls.h"

#include <QString>

class QWidget;
class frmReceiptEntry;

// Small helpers on the controls of a receipt-entry window, shared by the payor handlers. A control that a
// window lacks (a null pointer, or no child of that name) is left alone, as the windows' tables ask.
namespace payor {

// The window's own control helpers (texts, enabling, focus, focus colour, payment code).
using entry::PaymentCodeHead;
using entry::PaymentCodeText;
using entry::SelectAll;
using entry::SetEnabled;
using entry::SetFocusColour;
using entry::SetFocusTo;
using entry::SetTextOf;
using entry::TextOf;

// The control of the window whose name (objectName) is given; null when the window has none.
QWidget *Control(frmReceiptEntry &window, const QString &name);

// A text box's Locked: read-only while it keeps its enable state.
void SetLocked(QWidget *control, bool locked);
// Puts the caret after the last character of a box.
void CaretToEnd(QWidget *control);

} // namespace payor
