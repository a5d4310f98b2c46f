#include "platform/ui/FormRow.h"

#include <QFormLayout>
#include <QLabel>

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

} // namespace ui
