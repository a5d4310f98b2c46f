#include "platform/ui/UnloadEvents.h"
#include "platform/ui/support/TitleBar.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "common/QStringPrinter.h"

using namespace ui;

namespace {

// A child window of a multiple-document area, as the receipt-entry windows and the report viewer are, that keeps
// itself open while asked to.
class UnloadChildWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = new QWidget;
        (new QVBoxLayout(window))->addWidget(new QLineEdit);
        window->setAttribute(Qt::WA_DeleteOnClose);
        frame = area.addSubWindow(window);
        frame->setAttribute(Qt::WA_DeleteOnClose);
        area.show();
        frame->showMaximized();
        OnQueryUnload(window, [this](bool &cancel, int mode) {
            modes.append(mode);
            cancel = keepOpen;
        });
    }

    // Lets the frame and the window go when they were closed.
    void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QMdiArea area;
    QPointer<QWidget> window;
    QPointer<QMdiSubWindow> frame;
    QList<int> modes;
    bool keepOpen = false;
};

TEST_F(UnloadChildWindow, TheTitleBarAsksAndAHandlerThatCancelsKeepsWindowAndFrame)
{
    keepOpen = true;
    EXPECT_FALSE(frame->close()); // the frame's close box
    Settle();
    ASSERT_TRUE(frame && window);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(area.subWindowList().size(), 1);

    keepOpen = false;
    EXPECT_TRUE(frame->close());
    Settle();
    EXPECT_FALSE(window);
    EXPECT_FALSE(frame);
    EXPECT_EQ(modes, (QList<int>{vbFormControlMenu, vbFormControlMenu}));
}

// The centre of the frame's close box.
QPoint CloseBox(QMdiSubWindow &frame)
{
    return TitleBarButton(frame, QStyle::SC_TitleBarCloseButton);
}

void SendMouse(QWidget &widget, QEvent::Type type, QPoint at, Qt::MouseButton button)
{
    const QPointF global = widget.mapToGlobal(QPointF(at));
    QMouseEvent event(type, QPointF(at), QPointF(at), global, button,
                      type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::MouseButtons(Qt::NoButton),
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// The close box keeps answering after the close it asked about was refused. The question, a modal box, takes the
// pointer away from the frame, and a window manager may report that only once the box has gone; the cashier's next
// click on the close box, with the pointer not moved, must still reach it.
TEST_F(UnloadChildWindow, TheCloseBoxAnswersTheClickAfterARefusedClose)
{
    frame->showNormal();
    frame->resize(400, 300);
    const QPoint box = CloseBox(*frame);
    keepOpen = true;
    SendMouse(*frame, QEvent::MouseMove, box, Qt::NoButton); // the pointer comes to the box
    SendMouse(*frame, QEvent::MouseButtonPress, box, Qt::LeftButton);
    SendMouse(*frame, QEvent::MouseButtonRelease, box, Qt::LeftButton);
    ASSERT_EQ(modes, QList<int>{vbFormControlMenu}) << "the close box at " << box.x() << "," << box.y();

    QEvent leave(QEvent::Leave); // reported late, after the question has gone
    QApplication::sendEvent(frame, &leave);
    SendMouse(*frame, QEvent::MouseButtonPress, box, Qt::LeftButton);
    SendMouse(*frame, QEvent::MouseButtonRelease, box, Qt::LeftButton);
    EXPECT_EQ(modes, (QList<int>{vbFormControlMenu, vbFormControlMenu}));
    Settle();
    EXPECT_TRUE(frame && frame->isVisible());
}

TEST_F(UnloadChildWindow, CodeUnloadsTheWindowWithItsFrameAndSaysSo)
{
    EXPECT_TRUE(Unload(window));
    Settle();
    EXPECT_FALSE(window);
    EXPECT_FALSE(frame) << "no empty frame stays behind";
    EXPECT_TRUE(area.subWindowList().isEmpty());
    EXPECT_EQ(modes, QList<int>{vbFormCode});
}

TEST(UnloadWindow, ATopLevelWindowClosesItself)
{
    QWidget window;
    int mode = -1;
    OnQueryUnload(&window, [&mode](bool &, int unloadMode) { mode = unloadMode; });
    window.show();
    EXPECT_TRUE(Unload(&window));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(mode, vbFormCode);
    window.show();
    window.close();
    EXPECT_EQ(mode, vbFormControlMenu);
}

} // namespace
