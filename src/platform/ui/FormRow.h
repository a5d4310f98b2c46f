#pragma once

#include <QString>

class QFormLayout;
class QLabel;
class QWidget;

namespace ui {

// Laying a window out in code. A control gets its documented name as objectName, so that tests and people find
// it by that name (findChild<QLineEdit *>("txtORNumber")).

// Gives the widget its documented name and returns it, typed as it came:
//     cmdSave = ui::Named(new QPushButton("&Save"), "cmdSave");
template <typename Widget>
Widget *Named(Widget *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

// Adds a row of a caption and a control to a form layout, names the control, and returns it typed as it came.
// The caption's "&" marks its access key, which puts the focus in the control (the caption is the control's
// buddy). An empty caption gives the control the whole row. The caption itself, when it has a documented name,
// is named through the optional last argument (for example "lblORNumber").
//     txtORNumber = ui::AddRow(form, "&OR Number:", new QLineEdit, "txtORNumber");
QLabel *AddCaptionedRow(QFormLayout *form, const QString &caption, QWidget *control, const QString &name,
                        const QString &captionName = QString());

template <typename Control>
Control *AddRow(QFormLayout *form, const QString &caption, Control *control, const QString &name,
                const QString &captionName = QString())
{
    AddCaptionedRow(form, caption, control, name, captionName);
    return control;
}

// Sizes a laid-out window to its layout and places it in the middle of its screen's free area: the start-up
// position of the windows documented as centred on the screen. Called last in the constructor.
void CenterOnScreen(QWidget *window);
// Moves the window, at the size it has, to the centre of its screen.
void MoveToScreenCenter(QWidget *window);

} // namespace ui
