#include "maintenance/modEntryBoxColour.h"

#include "entry/linelookups/modEntryFields.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

void ApplyFocusColour(QWidget *box, qint16 state)
{
    if (!box)
        return;
    // A colour as the system writes it: &H00BBGGRR, or &H800000nn for a system colour (the window background).
    const quint32 bgr = quint32(linelookups::GetFocusColor(state).toInt());
    const QColor colour = (bgr & 0x80000000u)
                              ? QApplication::palette().color(QPalette::Active, QPalette::Base)
                              : QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour);
    box->setPalette(palette);
}
