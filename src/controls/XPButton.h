#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <functional>

class PropertyBag;
class QShortcut;
class QTimer;

// The system's own push button: a rounded, gradient face painted pixel by pixel into a persistent image, with
// looks for the normal, focused, hovered, pressed and disabled states, and the four corner pixels cut from its
// window shape. The caption is centred, wrapped at word boundaries and drawn with its "&" access key.
//
// Mouse, keyboard, focus and hover change the state and raise the nine events below (arguments by reference,
// as the button's hosts expect; the button does not read them back). A left click raises MouseDown, MouseUp,
// Click; another button MouseDown and MouseUp only, never with the pressed look. Space or Enter pressed on the
// button shows the pressed look; the release of the same key clicks. Left and Right move the focus to the next
// control, Up and Down to the previous one. Alt with the caption's access key clicks.
//
// The five properties are stored with the host's design through a PropertyBag (ReadProperties,
// WriteProperties; a new instance takes InitProperties).
class XPButton : public QWidget
{
    Q_OBJECT

public:
    // What the window holding the button gives it: its font, fore colour and the instance's name.
    struct Ambient
    {
        QFont Font;
        QColor ForeColor;
        QString DisplayName;
    };

    explicit XPButton(QWidget *parent = nullptr);

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    QFont Font() const { return font(); }
    void SetFont(const QFont &font);
    QString Caption() const { return m_caption; }
    void SetCaption(const QString &caption);
    QColor ForeColor() const { return m_foreColor; }
    void SetForeColor(const QColor &color);
    QColor ForeHover() const { return m_foreHover; }
    void SetForeHover(const QColor &color);

    // The access key of the caption, lower-cased; a null character when it has none.
    QChar AccessKey() const { return m_accessKey; }
    static QChar AccessKeyOf(const QString &caption);

    // Storage with the host's design.
    void InitProperties(const Ambient &ambient);
    void ReadProperties(const PropertyBag &bag, const Ambient &ambient);
    void WriteProperties(PropertyBag &bag, const Ambient &ambient) const;

    // Repaints the whole button from its state; ShowPressed 1 draws the pressed look when the last press was
    // with the left button.
    void Redraw(qint16 ShowPressed);
    // The persistent image the button shows, and its window shape.
    const QImage &Image() const { return m_image; }
    QRegion WindowRegion() const { return m_region; }

    bool IsHovered() const { return m_isHovered; }
    bool HasFocus() const { return m_hasFocus; }
    qint16 LastButton() const { return m_lastButton; }

    // Whether the mouse is over the button's own window: the window under the cursor is the button. Tests
    // replace the probe; an empty function restores the real one.
    using MouseOverProbe = std::function<bool(const XPButton &button)>;
    static void SetMouseOverProbe(MouseOverProbe probe);

    // The hover check: runs while the button is hovered (and when the mouse leaves it).
    void HoverTimer_Timer();

Q_SIGNALS:
    void Click();
    void MouseDown(qint16 &Button, qint16 &Shift, float &X, float &Y);
    void MouseMove(qint16 &Button, qint16 &Shift, float &X, float &Y);
    void MouseUp(qint16 &Button, qint16 &Shift, float &X, float &Y);
    void KeyPress(qint16 &KeyAscii);
    void KeyDown(qint16 &KeyCode, qint16 &Shift);
    void KeyUp(qint16 &KeyCode, qint16 &Shift);
    void MouseOver();
    void MouseOut();
    // A property changed, so that the host's design stores it.
    void PropertyChanged(const QString &name);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void PressHandling(qint16 button, qint16 shift, float x, float y);
    void ClickHandling();
    void AccessKeyPress();
    void SetAccessKey();
    bool IsMouseOver() const;
    void RefreshNow();

    void DrawFace();
    void DrawPressedState();
    void DrawDisabledState();
    void DrawFrame();
    void DrawFocusState();
    void DrawHoverState();
    void DrawCaption();
    void ClipCorners();
    void BeginImage();

    bool m_enabled = true;
    QString m_caption;
    QColor m_foreColor;
    QColor m_foreHover = QColor(0, 0, 0);
    QColor m_backColor;
    bool m_isHovered = false;
    bool m_hasFocus = false;
    qint16 m_lastButton = 0;
    qint16 m_lastKeyCode = 0;
    qint16 m_moveLatch = 0;
    bool m_afterDoubleClick = false;
    QChar m_accessKey;
    int m_width = 0;
    int m_height = 0;
    QImage m_image;
    QRegion m_region;
    QTimer *HoverTimer = nullptr;
    QShortcut *m_shortcut = nullptr;
};
