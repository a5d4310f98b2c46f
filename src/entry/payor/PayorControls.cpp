/*
 * Finds named controls of a receipt-entry window and applies read-only and caret changes, ignoring
 * controls of other widget types.
 */
#include "entry/payor/PayorControls.h"

#include "entry/window/frmReceiptEntry.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>

namespace payor {

QWidget *Control(frmReceiptEntry &window, const QString &name)
{
    // findChild searches all descendants, not only direct children, and returns the first one with
    // the name.
    return window.findChild<QWidget *>(name);
}

void SetLocked(QWidget *control, bool locked)
{
    // Widgets other than line edits and plain-text edits are left unchanged.
    if (auto *box = qobject_cast<QLineEdit *>(control))
        box->setReadOnly(locked);
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
        memo->setReadOnly(locked);
}

void CaretToEnd(QWidget *control)
{
    if (auto *box = qobject_cast<QLineEdit *>(control)) {
        // Clears any selection first so that no text stays highlighted after the caret move.
        box->deselect();
        box->setCursorPosition(int(box->text().size()));
    }
}

} // namespace payor
