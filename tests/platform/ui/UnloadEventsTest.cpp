#include "platform/ui/UnloadEvents.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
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
