/*
 * Hooks key presses on the window, changing them only while a QLineEdit has the focus. Setting
 * keyAscii to 0 drops the key.
 */
#include "memos/modMemoKeys.h"

#include "platform/ui/KeyEvents.h"
#include "platform/ui/KeyFilters.h"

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
        keyAscii = ui::UpperCaseKeyAscii(keyAscii);
    });
}
