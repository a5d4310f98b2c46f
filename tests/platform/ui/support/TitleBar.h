#pragma once

// Where a child window's title-bar buttons are, for a test that clicks them as the cashier does.

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPoint>
#include <QStyle>
#include <QStyleOptionComplex>
#include <QStyleOptionTitleBar>
#include <QTest>

#include <gtest/gtest.h>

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

// The pointer brought onto the frame at a point, as a cashier's pointer crosses the frame to it: the frame has left
// whatever move of the window its last click on the title bar readied, and knows which of its buttons is under it.
inline void PointTo(QMdiSubWindow &frame, QPoint at)
{
    for (int step = 0; step < 2; ++step) {
        QMouseEvent move(QEvent::MouseMove, at, frame.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&frame, &move);
    }
}

// The restore-down button that a maximised child window puts at the right end of the main window's menu bar, clicked.
inline void ClickRestoreDown(QMenuBar &menuBar)
{
    QWidget *buttons = menuBar.cornerWidget(Qt::TopRightCorner);
    ASSERT_NE(buttons, nullptr) << "no buttons of a maximised window in the menu bar";
    QStyleOptionComplex option;
    option.initFrom(buttons);
    option.subControls = QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
    const QPoint at =
        buttons->style()->subControlRect(QStyle::CC_MdiControls, &option, QStyle::SC_MdiNormalButton, buttons).center();
    QTest::mouseClick(buttons, Qt::LeftButton, {}, at);
}
