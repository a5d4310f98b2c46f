/*
 * Colours an entry box by its focus state, using the colour value linelookups gives for that
 * state.
 */
#include "maintenance/modEntryBoxColour.h"

#include "entry/linelookups/modEntryFields.h"
#include "platform/ui/FocusEvents.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

void ApplyFocusColour(QWidget *box, qint16 state)
{
    if (!box)
        return;
    // A colour as the system writes it: &H00BBGGRR, or &H800000nn for a system colour (the window background).
    const quint32 bgr = quint32(linelookups::GetFocusColor(state).toInt());
    // For example, 0x0000FFFF gives red 255, green 255 and blue 0; any value with the top bit set
    // takes the application palette's active base colour instead.
    const QColor colour = (bgr & 0x80000000u)
                              ? QApplication::palette().color(QPalette::Active, QPalette::Base)
                              : QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour);
    box->setPalette(palette);
}

void FollowFocusColour(QWidget *box)
{
    // State 1 applies on gaining focus and state 0 on losing it.
    ui::OnGotFocus(box, [box] { ApplyFocusColour(box, 1); });
    ui::OnLostFocus(box, [box] { ApplyFocusColour(box, 0); });
}

void FocusAtEnd(QLineEdit *box)
{
    box->setFocus();
    box->deselect();
    box->setCursorPosition(int(box->text().size()));
    // The colour follows the real focus, since setFocus may not take effect while the window is
    // inactive.
    ApplyFocusColour(box, box->hasFocus() ? 1 : 0);
}
