#pragma once

// Which boxes show a caret though the keyboard is elsewhere, for a test that moves the keyboard between windows as the
// cashier does.

#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QList>
#include <QStringList>
#include <QStyleHints>
#include <QWidget>

// Keeps a caret from blinking while it lives: a box that shows one shows it at every look.
class SteadyCarets
{
public:
    SteadyCarets()
        : m_flashTime(QGuiApplication::styleHints()->cursorFlashTime())
    {
        QGuiApplication::styleHints()->setCursorFlashTime(0);
    }
    ~SteadyCarets() { QGuiApplication::styleHints()->setCursorFlashTime(m_flashTime); }
    SteadyCarets(const SteadyCarets &) = delete;
    SteadyCarets &operator=(const SteadyCarets &) = delete;

private:
    int m_flashTime;
};

// The boxes (a text box, the text part of a date or a list) under the windows that draw a caret while the keyboard is
// in another control: each such box believes it has the keyboard. A box is looked at, told it lost the keyboard as a
// window going to the back tells it (which leaves its text and selection as they are), and looked at again: a box that
// showed a caret shows none the second time. Carets are kept steady (SteadyCarets) from before the focus moves looked
// at.
inline QStringList StrayCarets(const QList<QWidget *> &windows)
{
    QStringList stray;
    const QWidget *focus = QApplication::focusWidget();
    for (QWidget *window : windows) {
        if (!window)
            continue;
        for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
            // The box with the keyboard, or the text part of the control that has it.
            if (!box->isVisible() || box == focus || (focus && box->parentWidget() == focus))
                continue;
            const QImage before = box->grab().toImage();
            QFocusEvent lost(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QCoreApplication::sendEvent(box, &lost);
            if (box->grab().toImage() != before) {
                // The text part of a date or a list goes by the control's name.
                const bool own = !box->objectName().isEmpty() && !box->objectName().startsWith(QLatin1String("qt_"));
                const QWidget *named = own ? box : box->parentWidget();
                stray << (named && !named->objectName().isEmpty()
                              ? named->objectName()
                              : QString::fromLatin1(box->metaObject()->className()));
            }
        }
    }
    return stray;
}
