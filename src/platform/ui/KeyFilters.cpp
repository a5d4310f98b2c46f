/*
 * Upper-case filters for typed characters, and their installation as a box's KeyPress handler.
 */
#include "platform/ui/KeyFilters.h"

#include "platform/ui/KeyEvents.h"

#include <QChar>

namespace ui {

int UpperCaseKeyAscii(int keyAscii)
{
    // Zero, which is a swallowed key, and codes beyond one UTF-16 unit pass unchanged;
    // QChar::toUpper also covers accented letters.
    if (keyAscii <= 0 || keyAscii > 0xFFFF)
        return keyAscii;
    return QChar(char16_t(keyAscii)).toUpper().unicode();
}

qint16 UpperCaseKey(qint16 keyAscii)
{
    if (keyAscii >= 'a' && keyAscii <= 'z')
        return qint16(keyAscii - 'a' + 'A');
    if (keyAscii == '\'')
        return '`';
    return keyAscii;
}

void UseUpperCase(QWidget *box)
{
    OnKeyPress(box, [](int &keyAscii) { keyAscii = UpperCaseKeyAscii(keyAscii); });
}

void UseUpperCaseWithGrave(QWidget *box)
{
    OnKeyPress(box, [](int &keyAscii) {
        // Codes outside the qint16 range are left as typed rather than narrowed.
        if (keyAscii >= 0 && keyAscii <= 0x7FFF)
            keyAscii = UpperCaseKey(qint16(keyAscii));
    });
}

} // namespace ui
