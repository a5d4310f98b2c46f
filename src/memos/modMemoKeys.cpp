#include "memos/modMemoKeys.h"

#include "platform/ui/KeyEvents.h"

#include <QApplication>
#include <QLineEdit>

void InstallRefundKeyPreview(QWidget *window)
{
    ui::OnKeyPress(window, [](int &keyAscii) {
        if (!qobject_cast<QLineEdit *>(QApplication::focusWidget()))
            return;
        if (keyAscii == ui::vbKeyReturn) {
            ui::SendTab();
            return;
        }
        if (keyAscii == '\'') {
            keyAscii = 0;
            return;
        }
        if (keyAscii > 0 && keyAscii <= 0xFFFF)
            keyAscii = QChar(char16_t(keyAscii)).toUpper().unicode();
    });
}
