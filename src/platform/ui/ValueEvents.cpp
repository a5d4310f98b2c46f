/*
 * Connects a signal of each control that fires for changes by code as well as by the user to a
 * lambda that owns the handler and runs it through RunHandler. The control is the connection's
 * context, so the connection ends with the control.
 */
#include "platform/ui/ValueEvents.h"

#include "platform/ui/LastResort.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace ui {

void OnChange(QLineEdit *box, std::function<void()> handler)
{
    QObject::connect(box, &QLineEdit::textChanged, box, [handler = std::move(handler)] { RunHandler(handler); });
}

void OnChange(QPlainTextEdit *box, std::function<void()> handler)
{
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [handler = std::move(handler)] { RunHandler(handler); });
}

void OnChange(QComboBox *box, std::function<void()> handler)
{
    QObject::connect(box, &QComboBox::editTextChanged, box, [handler = std::move(handler)] { RunHandler(handler); });
}

void OnChange(QDateTimeEdit *picker, std::function<void()> handler)
{
    QObject::connect(picker, &QDateTimeEdit::dateTimeChanged, picker,
                     [handler = std::move(handler)] { RunHandler(handler); });
}

void OnClick(QAbstractButton *button, std::function<void()> handler)
{
    // A checkable button listens to toggled rather than clicked, so setChecked from code runs the
    // handler too.
    if (!button->isCheckable()) {
        QObject::connect(button, &QAbstractButton::clicked, button,
                         [handler = std::move(handler)] { RunHandler(handler); });
    } else if (button->autoExclusive()) {
        // toggled fires on both buttons when the choice moves; only the newly checked one runs its
        // handler.
        QObject::connect(button, &QAbstractButton::toggled, button, [handler = std::move(handler)](bool checked) {
            if (checked)
                RunHandler(handler);
        });
    } else {
        QObject::connect(button, &QAbstractButton::toggled, button,
                         [handler = std::move(handler)] { RunHandler(handler); });
    }
}

void OnClick(QComboBox *list, std::function<void()> handler)
{
    // Fires for setCurrentIndex too; setting the index the list already has emits nothing.
    QObject::connect(list, &QComboBox::currentIndexChanged, list,
                     [handler = std::move(handler)] { RunHandler(handler); });
}

} // namespace ui
