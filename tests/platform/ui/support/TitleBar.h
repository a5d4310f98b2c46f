#pragma once

// Where a child window's title-bar buttons are, for a test that clicks them as the cashier does.

#include <QMdiSubWindow>
#include <QPoint>
#include <QStyle>
#include <QStyleOptionTitleBar>

// The centre of a button of the frame's title bar (close, maximise, minimise, restore), in the frame's coordinates, as
// its style lays the title bar out in the frame's present state.
inline QPoint TitleBarButton(const QMdiSubWindow &frame, QStyle::SubControl button)
{
    QStyleOptionTitleBar option;
    option.initFrom(&frame);
    option.subControls = QStyle::SC_All;
    option.titleBarFlags = frame.windowFlags();
    option.titleBarState = int(frame.windowState());
    option.text = frame.windowTitle();
    option.rect = QRect(0, 0, frame.width(), frame.style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, &frame));
    return frame.style()->subControlRect(QStyle::CC_TitleBar, &option, button, &frame).center();
}
