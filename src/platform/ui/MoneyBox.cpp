#include "platform/ui/MoneyBox.h"

#include "platform/text/Conversions.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/MsgBox.h"

#include <QLineEdit>

namespace ui {

void MoneyBox(QLineEdit *box, const QString &message, const QString &title)
{
    OnValidate(box, [box, message, title](bool &cancel) {
        if (!text::IsRefusedAmount(box->text()))
            return;
        MsgBox(message, vbExclamation, title);
        cancel = true;
    });
}

} // namespace ui
