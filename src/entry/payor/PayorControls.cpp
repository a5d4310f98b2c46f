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
    return window.findChild<QWidget *>(name);
}

QString TextOf(const QWidget *control)
{
    if (const auto *box = qobject_cast<const QLineEdit *>(control))
        return box->text();
    if (const auto *list = qobject_cast<const QComboBox *>(control))
        return list->currentText();
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(control))
        return memo->toPlainText();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *frame = qobject_cast<const QGroupBox *>(control))
        return frame->title();
    return QString();
}

void SetTextOf(QWidget *control, const QString &text)
{
    if (auto *box = qobject_cast<QLineEdit *>(control)) {
        if (box->text() != text)
            box->setText(text);
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        label->setText(text);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(control)) {
        if (memo->toPlainText() != text)
            memo->setPlainText(text);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        button->setText(text);
    }
}

void SetEnabled(QWidget *control, bool on)
{
    if (control)
        control->setEnabled(on);
}

void SetLocked(QWidget *control, bool locked)
{
    if (auto *box = qobject_cast<QLineEdit *>(control))
        box->setReadOnly(locked);
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
        memo->setReadOnly(locked);
}

void SetFocusTo(QWidget *control)
{
    if (control)
        control->setFocus(Qt::OtherFocusReason);
}

void SelectAll(QWidget *control)
{
    if (auto *box = qobject_cast<QLineEdit *>(control))
        box->setSelection(0, int(box->text().size()));
}

void CaretToEnd(QWidget *control)
{
    if (auto *box = qobject_cast<QLineEdit *>(control)) {
        box->deselect();
        box->setCursorPosition(int(box->text().size()));
    }
}

void SetFocusColour(frmReceiptEntry &window, QWidget *control, qint16 flag)
{
    if (!control)
        return;
    const QColor colour = window.FocusColor(flag);
    if (!colour.isValid())
        return;
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, colour);
    control->setPalette(palette);
}

QString PaymentCodeText(frmReceiptEntry &window)
{
    return TextOf(window.cboPaymentCode);
}

QString PaymentCodeHead(frmReceiptEntry &window)
{
    return PaymentCodeText(window).left(2);
}

} // namespace payor
