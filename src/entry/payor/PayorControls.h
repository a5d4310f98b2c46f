#pragma once

#include <QString>

class QWidget;
class frmReceiptEntry;

// Small helpers on the controls of a receipt-entry window, shared by the payor handlers. A control that a
// window lacks (a null pointer, or no child of that name) is left alone, as the windows' tables ask.
namespace payor {

// The control of the window whose name (objectName) is given; null when the window has none.
QWidget *Control(frmReceiptEntry &window, const QString &name);

// The text of a box, list or label; empty for a missing control.
QString TextOf(const QWidget *control);
// Writes the text of a box (its Change handling runs when the text really changes) or the caption of a label.
void SetTextOf(QWidget *control, const QString &text);
void SetEnabled(QWidget *control, bool on);
// A text box's Locked: read-only while it keeps its enable state.
void SetLocked(QWidget *control, bool locked);
void SetFocusTo(QWidget *control);
// Selects the whole text of a box, or puts the caret after its last character.
void SelectAll(QWidget *control);
void CaretToEnd(QWidget *control);

// The focus colour (flag 1) or the leave colour (flag 0) of GetFocusColor, as the control's back colour.
void SetFocusColour(frmReceiptEntry &window, QWidget *control, qint16 flag);

// The first two characters of the payment-code list's text: the payment code's head.
QString PaymentCodeText(frmReceiptEntry &window);
QString PaymentCodeHead(frmReceiptEntry &window);

} // namespace payor
