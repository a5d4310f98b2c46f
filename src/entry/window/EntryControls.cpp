/*
 * Gives the entry windows one way to read and write any control's text, move focus, set colour and
 * read the payment code, by dispatching on the widget's concrete Qt class. The payment helpers at
 * the end check a typed Total Payment, show the message for a refusal and reformat an accepted
 * box.
 */
#include "entry/window/EntryControls.h"

#include "entry/window/frmReceiptEntry.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/MoneyBox.h"
#include "platform/ui/MsgBox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>

namespace entry {

namespace {
// Dynamic property name that MarkPushButton sets and IsPushButton reads; a widget never marked
// reads as false.
const char kPushButton[] = "norvanePushButton";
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
    // A null pointer or any other widget type reads as an empty string.
    return QString();
}

QString TrimmedText(const QWidget *control)
{
    return text::Trim(TextOf(control));
}

void SetTextOf(QWidget *control, const QString &text)
{
    // QLineEdit::setText also clears the selection and undo history and moves the cursor, so an
    // unchanged text is not written again; the plain-text memo is guarded the same way.
    if (auto *box = qobject_cast<QLineEdit *>(control)) {
        if (box->text() != text)
            box->setText(text);
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        label->setText(text);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(control)) {
        if (memo->toPlainText() != text)
            memo->setPlainText(text);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        // A combo box or group box matches no branch and is left as it was.
        button->setText(text);
    }
}

void SetEnabled(QWidget *control, bool on)
{
    if (control)
        control->setEnabled(on);
}

bool SetFocusTo(QWidget *control)
{
    return ui::MoveFocus(control);
}

void SelectAll(QWidget *control)
{
    if (auto *box = qobject_cast<QLineEdit *>(control))
        box->setSelection(0, int(box->text().size()));
}

void SetFocusColour(frmReceiptEntry &window, QWidget *control, qint16 flag)
{
    if (!control)
        return;
    const QColor colour = window.FocusColor(flag);
    // An invalid colour from FocusColor leaves the palette untouched, so a flag with no colour
    // changes nothing.
    if (!colour.isValid())
        return;
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, colour);
    control->setPalette(palette);
}

void SelectFirst(QWidget *list)
{
    if (auto *combo = qobject_cast<QComboBox *>(list); combo && combo->count() > 0)
        combo->setCurrentIndex(0);
}

QString PaymentCodeText(const frmReceiptEntry &window)
{
    return TextOf(window.cboPaymentCode);
}

QString PaymentCodeHead(const frmReceiptEntry &window)
{
    // Example: a code text "CO - Company" gives "CO", and a one-letter text gives just that
    // letter.
    return PaymentCodeText(window).left(2);
}

void MarkPushButton(QAbstractButton *button)
{
    if (button)
        button->setProperty(kPushButton, true);
}

bool IsPushButton(const QWidget *control)
{
    return control && control->property(kPushButton).toBool();
}

} // namespace entry

namespace entry {

QString TypedAmountOf(const QWidget *box)
{
    return ui::CopiedAmount(TextOf(box));
}

std::optional<double> CheckPaymentAmount(QWidget *box)
{
    const std::optional<double> value = CheckPaymentText(TextOf(box));
    // Only an accepted amount is reformatted, e.g. "1234.5" to "1,234.50"; a refused one stays as
    // typed.
    if (value)
        SetTextOf(box, text::FormatNumber(*value));
    return value;
}

std::optional<double> CheckPaymentText(const QString &typed)
{
    if (!text::IsMoneyAmount(typed)) {
        ui::MsgBox(QStringLiteral("Invalid entry for Total Payment."), ui::vbExclamation);
        return std::nullopt;
    }
    const double value = text::ToDouble(typed);
    // Zero and negative amounts are refused like a non-number, each with its own message and
    // nullopt.
    if (value <= 0) {
        ui::MsgBox(QStringLiteral("Total Payment must not be Zero or less than Zero."), ui::vbExclamation);
        return std::nullopt;
    }
    return value;
}

} // namespace entry
