#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class QAbstractButton;
class QWidget;
class frmReceiptEntry;

// Small helpers on the controls of a receipt-entry window for the window's own handlers. A control that a window
// lacks (a null pointer) is left alone, as the windows' tables ask.
namespace entry {

// The text of a box, list, label, memo, button or frame; empty for a missing control.
QString TextOf(const QWidget *control);
QString TrimmedText(const QWidget *control);
// Writes the text of a box or memo (its Change handling runs when the text really changes), or the caption of a
// label or button.
void SetTextOf(QWidget *control, const QString &text);
void SetEnabled(QWidget *control, bool on);
// The text of a money box as a total, another box or a grid cell copies it while it is being typed: its text, or
// nothing while it holds a number no money box takes (ui::CopiedAmount), so that a text its box refuses shows
// nowhere else.
QString TypedAmountOf(const QWidget *box);
// A typed payment amount (the total, the card and cheque amounts): a number above 0, written back in the regional
// format, is its value; otherwise "Invalid entry for Total Payment." (not a number, or one beyond what money holds)
// or "Total Payment must not be Zero or less than Zero." is shown and nothing is given.
std::optional<double> CheckPaymentAmount(QWidget *box);
// The same check of a typed text, without writing it back.
std::optional<double> CheckPaymentText(const QString &typed);
// Sends the focus to the control (ui::MoveFocus): true when it went there, false when the control is missing or
// the cashier has just clicked another box while a handler of the box being left runs.
bool SetFocusTo(QWidget *control);
// Selects the whole text of a box.
void SelectAll(QWidget *control);
// The back colour of GetFocusColor for the flag (1 entering, 0 leaving); nothing when it gives none.
void SetFocusColour(frmReceiptEntry &window, QWidget *control, qint16 flag);
// Selects the first entry of a list (its Click runs when the choice changes).
void SelectFirst(QWidget *list);

// The payment code's text and its head (the first two characters).
QString PaymentCodeText(const frmReceiptEntry &window);
QString PaymentCodeHead(const frmReceiptEntry &window);

// The push buttons that Enter presses in a receipt-entry window (the "..." pickers, "Add", the manual-OR
// window's line commands); the window's other buttons take Enter as Tab.
void MarkPushButton(QAbstractButton *button);
bool IsPushButton(const QWidget *control);

} // namespace entry
