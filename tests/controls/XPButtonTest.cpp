/*
 * Tests the owner-drawn XPButton pixel by pixel and event by event. Faces are read from the image
 * the button keeps, through Image(), after a Redraw or after a state change that repaints it.
 * Colours are compared as "r,g,b" strings so that a mismatch prints readable values. Hover never
 * comes from the real cursor: SetMouseOverProbe installs a function the fixture answers from its
 * `over` flag, and HoverTimer_Timer is called by hand to stand for the tick that notices the
 * cursor has left. The event tests log each signal with its button or key number and compare the
 * whole sequence, and the last tests cover the caption's access key and what a PropertyBag stores.
 */
#include "controls/XPButton.h"
#include "controls/PropertyBag.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "common/QStringPrinter.h"

namespace {

// Gives the pixel as "r,g,b", the same form as the other overload, so the two compare as strings.
QString Rgb(const QImage &image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

QString Rgb(int r, int g, int b)
{
    return QStringLiteral("%1,%2,%3").arg(r).arg(g).arg(b);
}

// Looks for an exact colour match at every pixel; it returns true at the first hit and false if no
// pixel has that colour.
bool HasPixel(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

// A window holding a box, the button and another box; the cursor is over the button while `over` says so.
class ButtonWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The probe is set before anything is shown, so every hover check in these tests reads
        // `over`.
        XPButton::SetMouseOverProbe([this](const XPButton &) { return over; });
        // The layout parents the three widgets to the window, which then deletes them.
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(txtBefore);
        layout->addWidget(button);
        layout->addWidget(txtAfter);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(11);
        // A fixed pixel size without antialiasing draws the caption in exact colours, which
        // HasPixel needs.
        font.setStyleStrategy(QFont::NoAntialias);
        button->SetFont(font);
        button->SetCaption(QStringLiteral("&Save"));
        button->setFixedSize(75, 40);
        QObject::connect(button, &XPButton::Click, [this] { log << QStringLiteral("Click"); });
        // Each handler logs the button or key argument, which is how the tests tell left from
        // right and which key was reported.
        QObject::connect(button, &XPButton::MouseDown, [this](qint16 &b, qint16 &, float &, float &) {
            log << QStringLiteral("MouseDown %1").arg(b);
        });
        QObject::connect(button, &XPButton::MouseUp,
                         [this](qint16 &b, qint16 &, float &, float &) { log << QStringLiteral("MouseUp %1").arg(b); });
        QObject::connect(button, &XPButton::MouseMove, [this](qint16 &b, qint16 &, float &, float &) {
            log << QStringLiteral("MouseMove %1").arg(b);
        });
        QObject::connect(button, &XPButton::KeyDown,
                         [this](qint16 &k, qint16 &) { log << QStringLiteral("KeyDown %1").arg(k); });
        QObject::connect(button, &XPButton::KeyUp,
                         [this](qint16 &k, qint16 &) { log << QStringLiteral("KeyUp %1").arg(k); });
        QObject::connect(button, &XPButton::MouseOver, [this] { log << QStringLiteral("MouseOver"); });
        QObject::connect(button, &XPButton::MouseOut, [this] { log << QStringLiteral("MouseOut"); });
        window.show();
        QApplication::setActiveWindow(&window);
        // Focus starts in the first box and the log is emptied, so nothing from set-up appears in
        // a test's log.
        txtBefore->setFocus();
        log.clear();
    }

    // The probe captures this fixture; clearing it keeps later tests from calling into a destroyed
    // one.
    void TearDown() override { XPButton::SetMouseOverProbe({}); }

    QWidget window;
    QLineEdit *txtBefore = new QLineEdit;
    XPButton *button = new XPButton;
    QLineEdit *txtAfter = new QLineEdit;
    QStringList log;
    // The probe's answer; false means the cursor is off the button.
    bool over = false;
};

// Checks three sizes, each without a caption: the frame colour at the top and right, the corner
// pixels, and the three rows above the bottom edge. It also checks the window region, which leaves
// out the two far corners but keeps (1,0).
TEST(XPButtonLook, NormalFaceAtSeveralSizes)
{
    for (const QSize size : {QSize(75, 23), QSize(60, 40), QSize(30, 5)}) {
        XPButton button;
        button.SetCaption(QString());
        button.resize(size);
        button.Redraw(0);
        const QImage &image = button.Image();
        const int W = size.width();
        const int H = size.height();
        ASSERT_EQ(image.size(), size);
        const QString at = QStringLiteral("%1x%2").arg(W).arg(H);
        EXPECT_EQ(Rgb(image, 5, 0), Rgb(0, 60, 116)) << at.toStdString() << " frame";
        EXPECT_EQ(Rgb(image, W - 1, H / 2), Rgb(0, 60, 116)) << at.toStdString() << " frame";
        EXPECT_EQ(Rgb(image, 0, 1), Rgb(122, 149, 168)) << at.toStdString() << " corner";
        EXPECT_EQ(Rgb(image, 1, 1), Rgb(37, 87, 131)) << at.toStdString() << " corner";
        EXPECT_EQ(Rgb(image, W - 2, H - 1), Rgb(122, 149, 168)) << at.toStdString() << " corner";
        const QColor back = QApplication::palette().color(QPalette::Base);
        // A height of 5 is below 6, so that face has no gradient, and row 2 holds a fixed line
        // colour instead.
        if (H >= 6) {
            EXPECT_EQ(image.pixelColor(5, 1), back) << at.toStdString() << " row 1 shows the back colour";
        } else {
            EXPECT_EQ(Rgb(image, 5, 2), Rgb(226, 223, 214)) << at.toStdString() << " no gradient, the fixed lines";
        }
        EXPECT_EQ(Rgb(image, 5, H - 2), Rgb(214, 208, 197)) << at.toStdString();
        EXPECT_EQ(Rgb(image, 5, H - 3), Rgb(226, 223, 214)) << at.toStdString();
        EXPECT_EQ(Rgb(image, 5, H - 4), Rgb(236, 235, 230)) << at.toStdString();
        EXPECT_FALSE(button.WindowRegion().contains(QPoint(0, 0)));
        EXPECT_FALSE(button.WindowRegion().contains(QPoint(W - 1, H - 1)));
        EXPECT_TRUE(button.WindowRegion().contains(QPoint(1, 0)));
    }
    // At 40x40, the gradient starts at row 3, and its last colour, reached at row 27, fills the
    // rows below it.
    XPButton tall;
    tall.SetCaption(QString());
    tall.resize(40, 40);
    tall.Redraw(0);
    EXPECT_EQ(Rgb(tall.Image(), 5, 3), Rgb(255, 255, 253)) << "the gradient's first row";
    EXPECT_EQ(Rgb(tall.Image(), 5, 26), Rgb(232, 232, 230));
    EXPECT_EQ(Rgb(tall.Image(), 5, 27), Rgb(231, 231, 229)) << "its last colour at its 25th row";
    EXPECT_EQ(Rgb(tall.Image(), 5, 35), Rgb(231, 231, 229)) << "and no further";
    // x 38 is W-2, so this reads the row's line rather than the frame; the expected channels are
    // worked from the gradient's last colour, 231,231,229.
    EXPECT_EQ(Rgb(tall.Image(), 38, 10), Rgb(231 + 24 - 7, 231 + 24 - 7, 229 + 24 - 7))
        << "the line's end point (W-1) is the frame's, the one before it the row's";
}

TEST_F(ButtonWindow, LooksOfTheStates)
{
    // A copy of the face before any state change, compared with the disabled face at the end.
    const QImage normal = button->Image();
    button->setFocus();
    EXPECT_EQ(Rgb(button->Image(), 5, 1), Rgb(206, 231, 251)) << "focus ring";
    EXPECT_EQ(Rgb(button->Image(), 2, 3), Rgb(186, 211, 246));
    EXPECT_EQ(Rgb(button->Image(), 5, 38), Rgb(97, 125, 229));

    over = true;
    // `over` is set first because the probe, not the move itself, decides hover.
    QTest::mouseMove(button, QPoint(10, 10));
    EXPECT_TRUE(button->IsHovered());
    EXPECT_EQ(Rgb(button->Image(), 5, 1), Rgb(255, 240, 207)) << "hover wins over focus";
    EXPECT_EQ(Rgb(button->Image(), 1, 2), Rgb(254, 223, 154));
    EXPECT_EQ(Rgb(button->Image(), 5, 38), Rgb(229, 151, 0));

    button->SetForeColor(QColor(255, 0, 0));
    button->SetForeHover(QColor(0, 0, 255));
    // Redraw repaints at once, so the caption's pixels show in the hover colour and none show in
    // the fore colour.
    button->Redraw(0);
    EXPECT_TRUE(HasPixel(button->Image(), QColor(0, 0, 255))) << "caption in the hover colour";
    EXPECT_FALSE(HasPixel(button->Image(), QColor(255, 0, 0)));

    // A left press while hovered gives the pressed face inside the frame, while the outer frame at
    // (5,0) keeps its normal colour.
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(Rgb(button->Image(), 5, 1), Rgb(209, 204, 192)) << "pressed";
    EXPECT_EQ(Rgb(button->Image(), 5, 3), Rgb(226, 225, 218));
    EXPECT_EQ(Rgb(button->Image(), 5, 7), Rgb(225, 224, 217));
    EXPECT_EQ(Rgb(button->Image(), 5, 0), Rgb(0, 60, 116));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(10, 10));

    QTest::mousePress(button, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(Rgb(button->Image(), 5, 1), Rgb(255, 240, 207)) << "a right press never looks pressed";
    QTest::mouseRelease(button, Qt::RightButton, {}, QPoint(10, 10));

    // Disabled: a greyer frame, no focus ring, the caption in its own colour, and no pixel of the
    // normal frame colour anywhere.
    button->SetEnabled(false);
    const QImage &disabled = button->Image();
    EXPECT_EQ(Rgb(disabled, 5, 0), Rgb(201, 199, 186));
    EXPECT_EQ(Rgb(disabled, 5, 1), Rgb(245, 244, 234)) << "no ring while disabled";
    EXPECT_EQ(Rgb(disabled, 1, 1), Rgb(216, 213, 199));
    EXPECT_EQ(Rgb(disabled, 2, 1), Rgb(234, 233, 222));
    EXPECT_FALSE(HasPixel(disabled, QColor(0, 60, 116)));
    EXPECT_TRUE(HasPixel(disabled, QColor(161, 161, 146))) << "the disabled caption";
    EXPECT_NE(normal, disabled);
}

// A left click logs button 1 down and up, then Click; a right click logs button 2 and no Click.
// Alt+S on the window clicks through the access key from "&Save". With focus on the button, Space
// logs key code 32, and Click comes between KeyDown and KeyUp.
TEST_F(ButtonWindow, MouseAndKeyEventSequences)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(log, (QStringList{"MouseDown 1", "MouseUp 1", "Click"}));

    log.clear();
    QTest::mouseClick(button, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(log, (QStringList{"MouseDown 2", "MouseUp 2"})) << "no Click for the right button";

    log.clear();
    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(log, QStringList{"Click"}) << "the access key clicks even after a right press";

    button->setFocus();
    log.clear();
    QTest::keyPress(button, Qt::Key_Space);
    QTest::keyRelease(button, Qt::Key_Space);
    EXPECT_EQ(log, (QStringList{"KeyDown 32", "Click", "KeyUp 32"}));

    log.clear();
    QTest::keyPress(button, Qt::Key_A);
    // A is pressed and Return released, so the released key was never pressed on the button, and
    // no Click follows.
    QTest::keyRelease(button, Qt::Key_Return);
    EXPECT_EQ(log, (QStringList{"KeyDown 65", "KeyUp 13"})) << "Enter went down elsewhere: no Click";

    log.clear();
    // Right moves focus to the next widget and Up to the one before; KeyDown is still logged for
    // Right.
    QTest::keyPress(button, Qt::Key_Right);
    EXPECT_TRUE(txtAfter->hasFocus());
    EXPECT_EQ(log, QStringList{"KeyDown 39"});
    button->setFocus();
    QTest::keyPress(button, Qt::Key_Up);
    EXPECT_TRUE(txtBefore->hasFocus());
}

TEST_F(ButtonWindow, HoverRaisesOverAndOutAndLimitsTheMoves)
{
    // Three moves over the button give three log entries, MouseOver among them, so not every move
    // raises MouseMove.
    over = true;
    QTest::mouseMove(button, QPoint(10, 10));
    QTest::mouseMove(button, QPoint(11, 10));
    QTest::mouseMove(button, QPoint(12, 10));
    EXPECT_EQ(log, (QStringList{"MouseOver", "MouseMove 0", "MouseMove 0"})) << "only two moves after entering";
    over = false;
    log.clear();
    // Called directly as the timer's tick: with `over` false, it raises MouseOut and ends the
    // hover.
    button->HoverTimer_Timer();
    EXPECT_EQ(log, QStringList{"MouseOut"});
    EXPECT_FALSE(button->IsHovered());
}

// Builds the mouse event by hand, so the test sets the event type, the changed button and the held
// buttons exactly, including a double-click event. The global position is mapped from the widget.
void Send(QWidget *widget, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), widget->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Press, release, double-click, release: the double-click counts as a second press, and its
// release gives MouseUp but no second Click.
TEST_F(ButtonWindow, DoubleClickPressesAgainWithoutASecondClick)
{
    const QPoint at(10, 10);
    Send(button, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Send(button, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    Send(button, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    Send(button, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(log, (QStringList{"MouseDown 1", "MouseUp 1", "Click", "MouseDown 1", "MouseUp 1"}));
}

// The first move gives MouseOver and MouseMove 0, and the left press gives MouseDown 1. Each move
// with the button held gives MouseMove 1, inside or outside, and the tick after leaving gives
// MouseOut.
TEST_F(ButtonWindow, DraggingOutAndBackWithTheLeftButtonHeld)
{
    over = true;
    Send(button, QEvent::MouseMove, QPoint(10, 10), Qt::NoButton, Qt::NoButton);
    Send(button, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    Send(button, QEvent::MouseMove, QPoint(12, 10), Qt::NoButton, Qt::LeftButton);
    over = false;
    Send(button, QEvent::MouseMove, QPoint(200, 10), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(button->Image().pixelColor(5, 1), QApplication::palette().color(QPalette::Base))
        << "outside: the unpressed look (the move inside with the button held left IsHovered False)";
    button->HoverTimer_Timer();
    Send(button, QEvent::MouseMove, QPoint(210, 10), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(log, (QStringList{"MouseOver", "MouseMove 0", "MouseDown 1", "MouseMove 1", "MouseMove 1", "MouseOut"}))
        << "after the leave, moves outside raise nothing";
    log.clear();
    // Back inside with the button still held: one move, no hover, yet the pressed face returns.
    over = true;
    Send(button, QEvent::MouseMove, QPoint(10, 10), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(log, QStringList{"MouseMove 1"});
    EXPECT_FALSE(button->IsHovered());
    EXPECT_EQ(Rgb(button->Image(), 5, 1), Rgb(209, 204, 192)) << "the pressed face again";
}

// The right click records 2 as the last button; once the button is disabled, a left click logs
// nothing and leaves it at 2.
TEST_F(ButtonWindow, DisabledButtonTakesNoPressAndFocusKeepsTheLastButton)
{
    QTest::mouseClick(button, Qt::RightButton, {}, QPoint(10, 10));
    button->SetEnabled(false);
    log.clear();
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(button->LastButton(), 2);
}

// Access keys come out lower-case, and "&&" stands for a literal ampersand that is skipped. As the
// cases read, one doubled pair before the key is skipped but two leave no key, and an ampersand
// with nothing after it gives none.
TEST(XPButtonAccessKey, FromTheCaption)
{
    const struct
    {
        const char *caption;
        char key;
        const char *note;
    } cases[] = {
        {"&Save", 's', ""},
        {"Save && Print", 0, "only a doubled pair"},
        {"A && B &Cut", 'c', "one doubled pair skipped"},
        {"A && B && &Dd", 0, "two doubled pairs before the key"},
        {"Save&", 0, "an ampersand at the end"},
        {"&", 0, "one character"},
        {"Close", 0, "no ampersand"},
    };
    for (const auto &c : cases) {
        const QChar key = XPButton::AccessKeyOf(QString::fromLatin1(c.caption));
        EXPECT_EQ(key, c.key ? QChar(QLatin1Char(c.key)) : QChar()) << c.caption << " " << c.note;
    }
    // Each SetCaption works the key out again from the new caption.
    XPButton button;
    button.SetCaption(QStringLiteral("&Close"));
    EXPECT_EQ(button.AccessKey(), QLatin1Char('c'));
    button.SetCaption(QStringLiteral("Close"));
    EXPECT_TRUE(button.AccessKey().isNull()) << "a caption without & clears the key";
}

// InitProperties gives the caption "Command1" and no access key. WriteProperties stores ForeColor
// even though it was set to black, the same as ForeHover, which it leaves out. On reading, names
// match regardless of case, and a missing ForeHover takes the fore colour just read. The key comes
// from the caption, and Enabled defaults to true.
TEST(XPButtonStorage, DefaultsAreNotWrittenAndReadBack)
{
    const XPButton::Ambient ambient{QFont(QStringLiteral("Tahoma"), 9), QColor(0, 0, 0), QStringLiteral("XPButton1")};
    XPButton button;
    button.InitProperties(ambient);
    EXPECT_EQ(button.Caption(), QStringLiteral("Command1"));
    EXPECT_TRUE(button.AccessKey().isNull());

    button.SetForeColor(QColor(0, 0, 0));
    button.SetForeHover(QColor(0, 0, 0));
    PropertyBag bag;
    button.WriteProperties(bag, ambient);
    EXPECT_EQ(bag.Names(), (QStringList{"Caption", "ForeColor"})) << "Enabled, Font and ForeHover at their defaults";

    PropertyBag stored;
    stored.WriteProperty(QStringLiteral("caption"), QStringLiteral("&Print"));
    stored.WriteProperty(QStringLiteral("FORECOLOR"), QColor(0, 0, 255));
    XPButton read;
    read.ReadProperties(stored, ambient);
    EXPECT_EQ(read.Caption(), QStringLiteral("&Print"));
    EXPECT_EQ(read.ForeHover(), QColor(0, 0, 255)) << "ForeHover defaults to the fore colour read";
    EXPECT_EQ(read.AccessKey(), QLatin1Char('p'));
    EXPECT_TRUE(read.Enabled());
}

} // namespace
