/*
 * Draws a custom push button into an off-screen image, which paintEvent only copies to the screen;
 * mouse, keyboard, focus and access-key input are handled here and passed on as signals. Every
 * state change calls Redraw, which picks a face (disabled, pressed, or normal with hover or focus
 * accents), then adds the frame, the caption and the clipped corners. m_lastButton, m_isHovered,
 * m_hasFocus and m_moveLatch are shared by the handlers; a mouse click fires only when the last
 * press was the left button. Hover is tracked by a timer and an optional probe that replaces the
 * widget-under-cursor test. Properties round-trip through a PropertyBag, with defaults taken from
 * an Ambient.
 */
#include "controls/XPButton.h"

#include "controls/PropertyBag.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QTimer>

#include <cmath>

namespace {

// One probe for every button, built on first use; while it is empty, IsMouseOver falls back to the
// widget under the cursor.
XPButton::MouseOverProbe &Probe()
{
    static XPButton::MouseOverProbe probe;
    return probe;
}

// The hover check runs while the button is hovered; the leave event runs it at once, so this interval only
// catches a window that opened over the button.
constexpr int HoverCheckMs = 50;

// One bit per button: left 1, right 2, middle 4. Any other button gives 0, which never counts as a
// left press.
qint16 ButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// The held buttons as the same bits combined, so left plus right gives 3.
qint16 ButtonsOf(Qt::MouseButtons buttons)
{
    return qint16((buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
                  (buttons & Qt::MiddleButton ? 4 : 0));
}

// Shift 1, Control 2, Alt 4, so Control+Alt gives 6.
qint16 ShiftOf(Qt::KeyboardModifiers modifiers)
{
    return qint16((modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
                  (modifiers & Qt::AltModifier ? 4 : 0));
}

// Digits and letters keep Qt's key value, and F1 to F12 count up from 112, so F3 gives 114. Each
// listed key gets a fixed code and every other key gets 0; the key handlers below test these
// codes.
qint16 KeyCodeOf(int key)
{
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return qint16(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return qint16(112 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    default: return 0;
    }
}

// Rounding of the caption rectangle: halves to even.
int RoundHalfEven(double value)
{
    // std::nearbyint follows the current rounding mode, round-to-nearest-even by default, so 2.5
    // gives 2 and 3.5 gives 4.
    return int(std::nearbyint(value));
}

// One painting step's drawing object: a pen of a width (1, 2 or 4) or a fill. A line leaves its end point
// unpainted; a wide pen is centred on the line.
class Surface
{
public:
    explicit Surface(QImage &image)
        : m_painter(&image)
    {}

    // Only horizontal and vertical lines are drawn; a slanted one draws nothing. Line(0,5,10,5)
    // fills x 0 to 9, Line(10,5,0,5) fills x 1 to 10, and at width 4 the row 5 becomes rows 3 to
    // 6.
    void Line(int x1, int y1, int x2, int y2, const QColor &color, int width = 1)
    {
        if (y1 == y2) {
            const int left = x2 > x1 ? x1 : x2 + 1;
            const int length = std::abs(x2 - x1);
            if (length > 0)
                m_painter.fillRect(left, y1 - width / 2, length, width, color);
        } else if (x1 == x2) {
            const int top = y2 > y1 ? y1 : y2 + 1;
            const int length = std::abs(y2 - y1);
            if (length > 0)
                m_painter.fillRect(x1 - width / 2, top, width, length, color);
        }
    }

    void Pixel(int x, int y, const QColor &color) { m_painter.fillRect(x, y, 1, 1, color); }
    void Fill(const QRect &rect, const QColor &color) { m_painter.fillRect(rect, color); }
    // Each end is passed one past the corner, so the unpainted end point still leaves every corner
    // pixel drawn.
    void Frame(const QRect &rect, const QColor &color)
    {
        Line(rect.left(), rect.top(), rect.right() + 1, rect.top(), color);
        Line(rect.left(), rect.bottom(), rect.right() + 1, rect.bottom(), color);
        Line(rect.left(), rect.top(), rect.left(), rect.bottom() + 1, color);
        Line(rect.right(), rect.top(), rect.right(), rect.bottom() + 1, color);
    }
    QPainter &Painter() { return m_painter; }

private:
    QPainter m_painter;
};

// A colour that steps after each row while its blue is at least the threshold.
struct SteppedColour
{
    int r, g, b;
    int dr, dg, db;
    int threshold;

    QColor Colour() const { return QColor(r, g, b); }
    // Once blue falls below the threshold the colour stops changing. In DrawFace, blue starts at
    // 253 with a step of -1 and a threshold of 230, so every row from the 25th on stays
    // (231,231,229).
    void Step()
    {
        if (b >= threshold) {
            r += dr;
            g += dg;
            b += db;
        }
    }
};

} // namespace

void XPButton::SetMouseOverProbe(MouseOverProbe probe)
{
    Probe() = std::move(probe);
}

XPButton::XPButton(QWidget *parent)
    : QWidget(parent)
{
    // paintEvent covers the whole widget with m_image, so Qt need not clear the background first.
    // Mouse tracking lets mouseMoveEvent see hovering with no button held.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    m_backColor = QApplication::palette().color(QPalette::Base);
    m_foreColor = QApplication::palette().color(QPalette::WindowText);
    HoverTimer = new QTimer(this);
    HoverTimer->setInterval(HoverCheckMs);
    connect(HoverTimer, &QTimer::timeout, this, &XPButton::HoverTimer_Timer);
    m_shortcut = new QShortcut(this);
    m_shortcut->setContext(Qt::WindowShortcut);
    // The shortcut stays off until a caption with an access key gives it a key.
    m_shortcut->setEnabled(false);
    connect(m_shortcut, &QShortcut::activated, this, &XPButton::AccessKeyPress);
    m_width = width();
    m_height = height();
}

// Properties.

void XPButton::SetEnabled(bool enabled)
{
    // m_enabled, not QWidget's flag, decides the drawn face and whether presses count.
    m_enabled = enabled;
    Q_EMIT PropertyChanged(QStringLiteral("Enabled"));
    setEnabled(enabled);
    Redraw(0);
}

void XPButton::SetFont(const QFont &font)
{
    setFont(font);
    Redraw(0);
    Q_EMIT PropertyChanged(QStringLiteral("Font"));
}

void XPButton::SetCaption(const QString &caption)
{
    m_caption = caption;
    Redraw(0);
    SetAccessKey();
    Q_EMIT PropertyChanged(QStringLiteral("Caption"));
}

void XPButton::SetForeColor(const QColor &color)
{
    m_foreColor = color;
    Redraw(0);
    Q_EMIT PropertyChanged(QStringLiteral("ForeColor"));
}

void XPButton::SetForeHover(const QColor &color)
{
    // No redraw here; the new colour shows at the next redraw while the button is hovered.
    m_foreHover = color;
    Q_EMIT PropertyChanged(QStringLiteral("ForeHover"));
}

QChar XPButton::AccessKeyOf(const QString &caption)
{
    // The key is the letter after the first single ampersand, lowercased. '&Save' gives 's'. 'A&&B
    // &Go' skips the doubled pair and gives 'g'. 'A&&B&&C' and a trailing '&' give none.
    if (caption.size() < 2)
        return {};
    const int p = caption.indexOf(QLatin1Char('&'));
    if (p < 0 || p == caption.size() - 1)
        return {};
    int c = p + 1;
    if (caption.at(c) == QLatin1Char('&')) {
        // Only one doubled ampersand before the key is skipped.
        const int next = caption.indexOf(QLatin1Char('&'), p + 2);
        if (next < 0 || next + 1 >= caption.size())
            return {};
        c = next + 1;
        if (caption.at(c) == QLatin1Char('&'))
            return {};
    }
    return caption.at(c).toLower();
}

void XPButton::SetAccessKey()
{
    m_accessKey = AccessKeyOf(m_caption);
    if (m_accessKey.isNull()) {
        m_shortcut->setEnabled(false);
        m_shortcut->setKey(QKeySequence());
        return;
    }
    // The key is uppercased and combined with Alt as a window-wide shortcut, so Alt+S anywhere in
    // the button's window runs AccessKeyPress for '&Save'.
    m_shortcut->setKey(QKeySequence(Qt::ALT | Qt::Key(m_accessKey.toUpper().unicode())));
    m_shortcut->setEnabled(true);
}

void XPButton::InitProperties(const Ambient &ambient)
{
    setFont(ambient.Font);
    // 'Command' followed by the display name from its ninth character on: 'XPButton3' gives
    // 'Command3'.
    m_caption = QStringLiteral("Command") + ambient.DisplayName.mid(8);
    m_enabled = true;
    setEnabled(true);
    Redraw(0);
}

void XPButton::ReadProperties(const PropertyBag &bag, const Ambient &ambient)
{
    // Enabled, Font and Caption fall back to the same defaults WriteProperties compares with, so a
    // value left out as a default reads back unchanged. ForeHover falls back to the fore colour
    // just read.
    m_enabled = bag.ReadProperty(QStringLiteral("Enabled"), true).toBool();
    setFont(bag.ReadProperty(QStringLiteral("Font"), ambient.Font).value<QFont>());
    m_caption = bag.ReadProperty(QStringLiteral("Caption"), ambient.DisplayName).toString();
    m_foreColor = bag.ReadProperty(QStringLiteral("ForeColor"), ambient.ForeColor).value<QColor>();
    m_foreHover = bag.ReadProperty(QStringLiteral("ForeHover"), m_foreColor).value<QColor>();
    setEnabled(m_enabled);
    // This must come after the caption is read, so the shortcut follows the restored caption.
    SetAccessKey();
    Redraw(0);
}

void XPButton::WriteProperties(PropertyBag &bag, const Ambient &ambient) const
{
    bag.WriteProperty(QStringLiteral("Enabled"), m_enabled, true);
    bag.WriteProperty(QStringLiteral("Font"), font(), ambient.Font);
    bag.WriteProperty(QStringLiteral("Caption"), m_caption, ambient.DisplayName);
    // No default is passed, so the fore colour is always stored.
    bag.WriteProperty(QStringLiteral("ForeColor"), m_foreColor);
    bag.WriteProperty(QStringLiteral("ForeHover"), m_foreHover, ambient.ForeColor);
}

// Input.

bool XPButton::IsMouseOver() const
{
    // A set probe decides on its own. Otherwise the topmost widget under the cursor must be this
    // button, so a window lying over it counts as not over.
    if (Probe())
        return Probe()(*this);
    return QApplication::widgetAt(QCursor::pos()) == this;
}

void XPButton::RefreshNow()
{
    // repaint paints at once, unlike the update in Redraw, so the current image shows before the
    // code that follows.
    repaint();
}

void XPButton::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_width = width();
    m_height = height();
    Redraw(0);
}

void XPButton::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    Redraw(0);
}

void XPButton::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    m_hasFocus = true;
    if (m_enabled) {
        // Resetting the last button to left lets a following keyboard or access-key click draw and
        // count as a left one.
        m_lastButton = 1;
        RefreshNow();
        Redraw(0);
    }
}

void XPButton::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    m_hasFocus = false;
    Redraw(0);
}

void XPButton::PressHandling(qint16 button, qint16 shift, float x, float y)
{
    // A disabled button ignores presses entirely and emits no MouseDown.
    if (!m_enabled)
        return;
    Q_EMIT MouseDown(button, shift, x, y);
    m_lastButton = button;
    RefreshNow();
    // What is already queued (a release, a tick) is handled before the pressed look.
    QCoreApplication::processEvents();
    // Redraw(1) shows the pressed face only when the last button is left, so a right or middle
    // press keeps the normal face.
    Redraw(1);
}

void XPButton::mousePressEvent(QMouseEvent *event)
{
    m_afterDoubleClick = false;
    const QPointF pos = event->position();
    PressHandling(ButtonOf(event->button()), ShiftOf(event->modifiers()), float(pos.x()), float(pos.y()));
}

void XPButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click: pressed again, but its release does not click.
    m_afterDoubleClick = true;
    // Qt sends press, release, double-click, release. Only a left double click repeats the press,
    // and the flag makes the final release skip the click, so a double click gives one Click.
    if (m_lastButton == 1)
        PressHandling(1, 0, 0, 0);
    event->accept();
}

void XPButton::mouseMoveEvent(QMouseEvent *event)
{
    qint16 button = ButtonsOf(event->buttons());
    qint16 shift = ShiftOf(event->modifiers());
    float x = float(event->position().x());
    float y = float(event->position().y());
    // Only with no button or just the left one held (codes 0 and 1). With the right or middle
    // button held, the hover logic is skipped but MouseMove is still emitted.
    if (button < 2) {
        if (!IsMouseOver()) {
            // Outside the button, a clear latch means nothing to undo. A set latch redraws the
            // normal face on each such move until HoverTimer_Timer clears it.
            if (m_moveLatch == 0)
                return;
            Redraw(0);
        } else {
            // Inside the button, a set latch means this state is already drawn, so repeated moves
            // do nothing.
            if (m_moveLatch == 1)
                return;
            m_moveLatch = 1;
            // Entering with no button starts the hover timer, draws the hover accents and emits
            // MouseOver once; the latch is cleared again afterwards.
            if (button == 0 && !m_isHovered) {
                HoverTimer->start();
                m_isHovered = true;
                m_moveLatch = 0;
                Redraw(0);
                Q_EMIT MouseOver();
            } else if (button == 1) {
                // The pressed face with the caption in the hover colour.
                m_isHovered = true;
                // m_isHovered is raised only around this call, so the caption takes the hover
                // colour while the timer and later moves still treat the button as not hovered.
                Redraw(1);
                m_isHovered = false;
            }
        }
    }
    Q_EMIT MouseMove(button, shift, x, y);
}

void XPButton::mouseReleaseEvent(QMouseEvent *event)
{
    qint16 button = ButtonOf(event->button());
    qint16 shift = ShiftOf(event->modifiers());
    float x = float(event->position().x());
    float y = float(event->position().y());
    Q_EMIT MouseUp(button, shift, x, y);
    Redraw(0);
    RefreshNow();
    // The flag is read and cleared in one step, so only the one release after a double click is
    // skipped. A release outside the rect gives MouseUp but no Click.
    const bool afterDoubleClick = std::exchange(m_afterDoubleClick, false);
    if (!afterDoubleClick && rect().contains(event->position().toPoint()))
        ClickHandling();
}

void XPButton::ClickHandling()
{
    // A right or middle press left its code in m_lastButton and is dropped here.
    if (m_lastButton != 1)
        return;
    Redraw(0);
    RefreshNow();
    Q_EMIT Click();
}

void XPButton::AccessKeyPress()
{
    // Counted as a left click whatever the last press was.
    m_lastButton = 1;
    ClickHandling();
}

void XPButton::keyPressEvent(QKeyEvent *event)
{
    qint16 keyCode = KeyCodeOf(event->key());
    qint16 shift = ShiftOf(event->modifiers());
    m_lastKeyCode = keyCode;
    // Space (32) and Enter (13) only show the pressed face here; their click comes on release.
    // Left and Right move the focus forward, Up and Down backward.
    if (keyCode == 32 || keyCode == 13)
        Redraw(1);
    else if (keyCode == 37 || keyCode == 39)
        focusNextPrevChild(true);
    else if (keyCode == 40 || keyCode == 38)
        focusNextPrevChild(false);
    Q_EMIT KeyDown(keyCode, shift);
    const QString text = event->text();
    // KeyPress carries the typed character's code, or 13 for Enter even when the event text is not
    // a single character.
    if (text.size() == 1 || keyCode == 13) {
        qint16 keyAscii = keyCode == 13 ? qint16(13) : qint16(text.at(0).unicode());
        Q_EMIT KeyPress(keyAscii);
    }
    event->accept();
}

void XPButton::keyReleaseEvent(QKeyEvent *event)
{
    // Auto-repeat releases are skipped, so holding Space gives one click on the final release.
    if (event->isAutoRepeat())
        return;
    qint16 keyCode = KeyCodeOf(event->key());
    qint16 shift = ShiftOf(event->modifiers());
    // A click needs the released key to be the one last pressed, so pressing Space and releasing
    // Enter does not click. This path emits Click itself, without ClickHandling's check of the
    // last button.
    if ((keyCode == 13 && m_lastKeyCode == 13) || (keyCode == 32 && m_lastKeyCode == 32)) {
        Redraw(0);
        m_lastButton = 1;
        RefreshNow();
        Q_EMIT Click();
    }
    Q_EMIT KeyUp(keyCode, shift);
    event->accept();
}

void XPButton::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // Only while hovered. With a probe that still reports the button as under the cursor, the
    // check returns and the timer keeps running.
    if (m_isHovered)
        HoverTimer_Timer();
}

void XPButton::HoverTimer_Timer()
{
    // Still over: the timer keeps running and the hover face stays. Otherwise hover and latch are
    // cleared and MouseOut is emitted once.
    if (IsMouseOver())
        return;
    HoverTimer->stop();
    m_isHovered = false;
    m_moveLatch = 0;
    Redraw(0);
    Q_EMIT MouseOut();
}

// Painting.

void XPButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Before the first Redraw the image is null and nothing is painted.
    if (!m_image.isNull())
        painter.drawImage(0, 0, m_image);
}

void XPButton::Redraw(qint16 ShowPressed)
{
    // A hidden window gets its resize event only when shown: the size is current here all the same.
    m_width = width();
    m_height = height();
    // Disabled comes before everything else. The pressed face needs both ShowPressed 1 and a left
    // last press. Otherwise hover accents take precedence over focus accents, never both.
    if (!m_enabled) {
        DrawDisabledState();
    } else if (ShowPressed == 1 && m_lastButton == 1) {
        DrawPressedState();
        DrawFrame();
    } else {
        DrawFace();
        if (m_isHovered)
            DrawHoverState();
        else if (m_hasFocus)
            DrawFocusState();
        DrawFrame();
    }
    DrawCaption();
    ClipCorners();
    // Only schedules paintEvent; callers that need the image on screen at once follow this with
    // RefreshNow.
    update();
}

void XPButton::BeginImage()
{
    // The image is reallocated only when its size changes, and a negative size is clamped to
    // empty. The fill wipes the previous state's drawing.
    if (m_image.size() != QSize(m_width, m_height))
        m_image = QImage(qMax(m_width, 0), qMax(m_height, 0), QImage::Format_RGB32);
    m_image.fill(m_backColor);
}

void XPButton::DrawFace()
{
    BeginImage();
    const int W = m_width;
    const int H = m_height;
    Surface surface(m_image);
    SteppedColour colour{255, 255, 253, -1, -1, -1, 230};
    // One-pixel rows from y 3 to H-3 darken by 1 per row until blue drops below 230, while rows 0
    // to 2 keep the back colour. The three lines drawn next overwrite rows H-4 to H-2.
    for (int y = 3; y <= H - 3; ++y) {
        surface.Line(0, y, W - 1, y, colour.Colour());
        colour.Step();
    }
    surface.Line(0, H - 2, W - 1, H - 2, QColor(214, 208, 197));
    surface.Line(0, H - 3, W - 1, H - 3, QColor(226, 223, 214));
    surface.Line(0, H - 4, W - 1, H - 4, QColor(236, 235, 230));
}

void XPButton::DrawPressedState()
{
    BeginImage();
    const int W = m_width;
    const int H = m_height;
    Surface surface(m_image);
    SteppedColour colour{226, 225, 218, -1, -1, -1, 218};
    // A width-4 line at y covers y-2 to y+1, so bands at y 3, 7, 11 and so on tile the rows from 1
    // down. Blue starts at 218 with a threshold of 218, so only the first band is lighter and the
    // rest are (225,224,217).
    for (int y = 3; y <= H - 2; y += 4) {
        surface.Line(0, y, W - 1, y, colour.Colour(), 4);
        colour.Step();
    }
    surface.Line(0, 1, W - 1, 1, QColor(209, 204, 192));
    surface.Line(0, 2, W - 1, 2, QColor(220, 216, 207));
    surface.Line(0, H - 3, W - 1, H - 3, QColor(234, 233, 227));
    surface.Line(0, H - 2, W - 1, H - 2, QColor(242, 241, 238));
}

void XPButton::DrawDisabledState()
{
    BeginImage();
    const int W = m_width;
    const int H = m_height;
    Surface surface(m_image);
    const QRect client(0, 0, W, H);
    // Fill, then frame, then two shades of pixels near each corner; the outermost corner pixels
    // are cut away later by ClipCorners.
    surface.Fill(client, QColor(245, 244, 234));
    surface.Frame(client, QColor(201, 199, 186));
    const QColor dark(216, 213, 199);
    const QColor light(234, 233, 222);
    surface.Pixel(0, 1, dark);
    surface.Pixel(1, 1, dark);
    surface.Pixel(1, 0, dark);
    surface.Pixel(1, 2, light);
    surface.Pixel(2, 1, light);
    surface.Pixel(W - 2, 0, dark);
    surface.Pixel(W - 2, 1, dark);
    surface.Pixel(W - 1, 1, dark);
    surface.Pixel(W - 3, 1, light);
    surface.Pixel(W - 2, 2, light);
    surface.Pixel(0, H - 2, dark);
    surface.Pixel(1, H - 2, dark);
    surface.Pixel(1, H - 1, dark);
    surface.Pixel(1, H - 3, light);
    surface.Pixel(2, H - 2, light);
    surface.Pixel(W - 1, H - 2, dark);
    surface.Pixel(W - 2, H - 2, dark);
    surface.Pixel(W - 2, H - 1, dark);
    surface.Pixel(W - 2, H - 3, light);
    surface.Pixel(W - 3, H - 2, light);
}

void XPButton::DrawFrame()
{
    // No BeginImage: this draws over the face already in the image, so it must run after a face
    // step.
    const int W = m_width;
    const int H = m_height;
    Surface surface(m_image);
    surface.Frame(QRect(0, 0, W, H), QColor(0, 60, 116));
    const QColor outer(122, 149, 168);
    const QColor inner(37, 87, 131);
    surface.Pixel(0, 1, outer);
    surface.Pixel(1, 1, inner);
    surface.Pixel(1, 0, outer);
    surface.Pixel(W - 2, 0, outer);
    surface.Pixel(W - 2, 1, inner);
    surface.Pixel(W - 1, 1, outer);
    surface.Pixel(0, H - 2, outer);
    surface.Pixel(1, H - 2, inner);
    surface.Pixel(1, H - 1, outer);
    surface.Pixel(W - 1, H - 2, outer);
    surface.Pixel(W - 2, H - 2, inner);
    surface.Pixel(W - 2, H - 1, outer);
}

void XPButton::DrawFocusState()
{
    const int W = m_width;
    const int H = m_height;
    Surface surface(m_image);
    surface.Line(2, 1, W - 2, 1, QColor(206, 231, 251));
    surface.Line(1, 2, W - 1, 2, QColor(188, 212, 246));
    SteppedColour colour{186, 211, 246, -4, -3, -1, 228};
    // Each width-2 vertical stroke fills x 1 to 2 (and W-3 to W-2) for one row. The colour falls
    // by (4,3,1) per row until blue drops below 228, and its last value also draws the H-3 line.
    for (int y = 3; y <= H - 4; ++y) {
        surface.Line(2, y, 2, y + 1, colour.Colour(), 2);
        surface.Line(W - 2, y, W - 2, y + 1, colour.Colour(), 2);
        colour.Step();
    }
    surface.Line(1, H - 3, W - 2, H - 3, colour.Colour());
    surface.Pixel(2, H - 2, QColor(77, 125, 193));
    surface.Line(3, H - 2, W - 3, H - 2, QColor(97, 125, 229));
    surface.Pixel(W - 3, H - 2, QColor(77, 125, 193));
}

void XPButton::DrawHoverState()
{
    const int W = m_width;
    const int H = m_height;
    Surface surface(m_image);
    surface.Line(2, 1, W - 2, 1, QColor(255, 240, 207));
    surface.Line(1, 2, W - 1, 2, QColor(253, 216, 137));
    SteppedColour outer{254, 223, 154, -1, -3, -7, 49};
    // Outer strokes at x 1 and W-2, one pixel wide; blue falls by 7 per row while it is at least
    // 49. The inner strokes at x 2 and W-3 fall by 8 while at least 57, and the inner's last
    // colour also draws the H-3 line.
    for (int y = 2; y <= H - 3; ++y) {
        surface.Line(1, y, 1, y + 1, outer.Colour());
        surface.Line(W - 2, y, W - 2, y + 1, outer.Colour());
        outer.Step();
    }
    SteppedColour inner{252, 210, 121, -1, -4, -8, 57};
    for (int y = 3; y <= H - 3; ++y) {
        surface.Line(2, y, 2, y + 1, inner.Colour());
        surface.Line(W - 3, y, W - 3, y + 1, inner.Colour());
        inner.Step();
    }
    surface.Line(3, H - 3, W - 1, H - 3, inner.Colour());
    surface.Line(2, H - 2, W - 2, H - 2, QColor(229, 151, 0));
}

void XPButton::DrawCaption()
{
    const int W = m_width;
    const int H = m_height;
    // A widget with no area has no image to draw on.
    if (W <= 0 || H <= 0)
        return;
    // Disabled grey takes precedence over the hover colour.
    QColor colour = m_foreColor;
    if (!m_enabled)
        colour = QColor(161, 161, 146);
    else if (m_isHovered)
        colour = m_foreHover;
    // TextShowMnemonic draws '&S' as an underlined S and '&&' as one ampersand, in line with
    // AccessKeyOf.
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
    QPainter painter(&m_image);
    painter.setFont(font());
    painter.setPen(colour);
    const int h = painter.boundingRect(QRect(0, 0, W, H), flags, m_caption).height();
    // The wrapped caption's height is centred. With H 23 and h 13, the rect runs 5 to 18. With H
    // 24 and h 13, 5.5 rounds to 6 and 18.5 to 18, so the 12-pixel rect clips the text's bottom
    // row.
    const int top = RoundHalfEven(H / 2.0 - h / 2.0);
    const int bottom = RoundHalfEven(H / 2.0 + h / 2.0);
    const QRect textRect(0, top, W, bottom - top);
    painter.setClipRect(textRect);
    painter.drawText(textRect, flags, m_caption);
}

void XPButton::ClipCorners()
{
    const int W = m_width;
    const int H = m_height;
    // The mask removes the four corner pixels so the parent shows through them; m_region keeps the
    // same region.
    QRegion region(0, 0, W, H);
    region -= QRegion(0, 0, 1, 1);
    region -= QRegion(0, H - 1, 1, 1);
    region -= QRegion(W - 1, 0, 1, 1);
    region -= QRegion(W - 1, H - 1, 1, 1);
    m_region = region;
    setMask(region);
}
