/*
 * Gives each control its name and adds it to a form, with a caption as its buddy when there is
 * one, and centres windows on their screen's free area. CenterOnScreen first fits the window to
 * its layout, then moves it through MoveToScreenCenter.
 */
#include "platform/ui/FormRow.h"

#include <QFormLayout>
#include <QLabel>
#include <QScreen>
#include <QWidget>

namespace ui {

QLabel *AddCaptionedRow(QFormLayout *form, const QString &caption, QWidget *control, const QString &name,
                        const QString &captionName)
{
    control->setObjectName(name);
    if (caption.isEmpty()) {
        form->addRow(control);
        return nullptr;
    }
    auto *label = new QLabel(caption);
    label->setBuddy(control);
    if (!captionName.isEmpty())
        label->setObjectName(captionName);
    form->addRow(label, control);
    return label;
}

void CenterOnScreen(QWidget *window)
{
    window->adjustSize();
    MoveToScreenCenter(window);
}

void MoveToScreenCenter(QWidget *window)
{
    // A window that is on no screen yet is not moved.
    if (const QScreen *screen = window->screen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

} // namespace ui
