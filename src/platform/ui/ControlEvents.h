#pragma once

#include "platform/ui/FocusEvents.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/UnloadEvents.h"

#include <QEvent>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <Qt>

#include <cstdint>

class QFocusEvent;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;
class QWindowStateChangeEvent;

namespace ui {

// The one application-wide dispatcher behind FocusEvents.h and KeyEvents.h: it keeps the handlers of every
// registered window and control, follows QApplication::focusChanged for the focus events and filters the
// application's events for the keys. Not for use outside this library.
class ControlEvents : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        ValidateHandler validate;
        std::function<void()> lostFocus;
        std::function<void()> gotFocus;
        KeyDownHandler keyDown;
        KeyPressHandler keyPress;
        QueryUnloadHandler queryUnload;
        bool enterAsTab = false;
        bool selectOnEntry = false;
        int causesValidation = -1; // -1 not set, 0 off, 1 on
    };

    static ControlEvents &Instance();

    // The hooks of a widget, made on first use.
    Hooks &HooksOf(QWidget *widget);
    const Hooks *FindHooks(const QWidget *widget) const;

    // The widget whose focus chain Tab follows: the window, or the MDI child window, that holds the widget.
    static QWidget *FocusRoot(QWidget *widget);

    // A box marked SelectOnEntry that has the focus gets its whole text selected (after a handler moved the focus
    // there), kept through the first click into it.
    void SelectIfMarked(QWidget *control);
    // A marked box whose text changed: when it has the focus and code wrote the text, the text is selected as on
    // entry.
    void SelectWritten(QLineEdit *box);
    // An event on its way to its receiver, before Qt acts on it (a press gives the focus before anything sees the
    // press): a key or a press of the cashier's starts afresh what the last refusal held.
    static void InputBegins(QEvent::Type type);
    // MoveFocus: true when the move is held back because the cashier has just clicked another control (FocusEvents.h).
    bool HoldsMove(QWidget *control);
    // ClickByKey: gives the control the focus as a click does; false when the control being left refused it.
    bool FocusAsClicked(QWidget *control);
    // Unload: closes the window's frame, its QueryUnload told that code closes it.
    bool UnloadByCode(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ControlEvents();

    // Marks a window as one whose focus changes raise nothing, for as long as it lives; a failure that goes on to the
    // code that moved the focus leaves the window as it was.
    class BusyRoot
    {
    public:
        BusyRoot(QSet<QWidget *> &roots, QWidget *root)
            : m_roots(roots)
            , m_root(root)
        {
            m_roots.insert(m_root);
        }
        ~BusyRoot() { m_roots.remove(m_root); }
        BusyRoot(const BusyRoot &) = delete;
        BusyRoot &operator=(const BusyRoot &) = delete;

    private:
        QSet<QWidget *> &m_roots;
        QWidget *m_root;
    };

    void FocusChanged(QWidget *old, QWidget *now);
    // The focus events of every window's keyboard (WindowKeyboard.cpp). Each window (a child window, a dialog, a
    // top-level window) keeps the control that holds its keyboard; every focus event is read against it.
    //
    // A control's focus is leaving it: true when the event is held back from it, the keyboard going to another window
    // or to the window's own frame (the control still holds its window's keyboard), or passing through while the
    // window changes its state.
    bool FocusLeaves(QWidget *control);
    // A control's focus is coming: true when the event is held back from it, the keyboard coming back to the control
    // that holds its window's keyboard (no move), or passing through while the window changes its state. The keyboard
    // coming into the window at another control leaves the holder: FocusChanged takes that as a move from it.
    bool FocusArrives(QWidget *control, const QFocusEvent *event);
    // A child window maximised, minimised or restored (by its buttons, its title bar, its system menu or code): Qt
    // hides and shows the window and moves the focus through its controls on the way, none of which is a move of the
    // cashier's. Acts on the change itself and puts the keyboard back in the control that holds it; false, leaving the
    // change to Qt, for anything else.
    bool ChangeState(QWidget *window, QWindowStateChangeEvent *event);
    // A spin box (a date) takes a part typed half-way as finished, and writes its value over it, when it is hidden or
    // shown and when its window goes to the back or comes to the front. None of these is a move of the cashier's when
    // the window system hides and shows the program (a minimise, the restore from the task bar), when a child window
    // hides and shows itself while it changes its state, or when the program or the window is made active or inactive:
    // true when the event is one of them, held back from the box (which is only repainted). A box the program hides or
    // shows, or one the cashier leaves for another box, finishes its part as always.
    bool KeepsTypedPart(QWidget *widget, const QEvent *event) const;
    // The control holding the window's keyboard, while it is still one of the window's own.
    QWidget *HolderOf(const QWidget *window) const;
    void SetHolder(QWidget *window, QWidget *control);
    // The windows whose state is changing and that hold the keyboard: true when the widget lies inside one of them.
    bool InsideHoldingWindow(const QWidget *widget) const;
    // A control is told that its window went to the back (its caret hidden, its text and selection kept), or that it
    // came to the front (its caret back where it was, nothing selected afresh), unless it knows already.
    void TellAway(QWidget *control);
    void TellBack(QWidget *control);
    // The telling of TellAway, for a control whatever it was told last: its caret hidden, its text, its selection and a
    // part of a date typed half-way left as they are.
    void HideCaret(QWidget *control);
    // Sends the control (and its style, as Qt does) a focus event of this kind and reason that is let through.
    void Tell(QWidget *control, QEvent::Type type, Qt::FocusReason reason);
    // Whether the control was told last that it has the keyboard, and its telling.
    void Believes(QWidget *control, bool hasKeyboard);
    // Only the control with the keyboard believes it has it (and shows a caret): any other is told it went to the back.
    // A window's frame holding the keyboard for its control (a title bar clicked, a minimised window) leaves the
    // control as it is.
    void OneCaret();
    // The program has opened a window or shown it again (a top-level window or an MDI child window); the window
    // system's restoring of a minimised window is not an opening.
    void Opened(QWidget *window);
    // The focus has landed in a control: the first landing in a window just opened or shown again puts a box of
    // parts (a date, a time) that Qt left as an earlier showing left it at its first part, selected.
    void Landed(QWidget *control);
    bool KeyPressed(QWidget *receiver, QKeyEvent *event);
    // The control has taken the focus and its GotFocus has run: a marked box selects its text, and the selection of a
    // box the cashier clicked is kept through the click.
    void Entered(QWidget *control, bool clicked);
    // The next click into the box keeps the selection the box has as it is pressed.
    void KeepThroughNextClick(QLineEdit *box);
    // Mouse presses and releases: the press of the first click into a box since the focus came (or since code wrote
    // its text) leaves its selection.
    void KeepSelectionThroughClick(QWidget *receiver, QEvent::Type type);
    // The registered widgets from the focus root inwards to the widget, the widget included.
    QList<QWidget *> RegisteredChain(QWidget *widget) const;
    bool EntersAsTab(QWidget *registered, QWidget *focused) const;
    // A press on a child window's frame: the frame learns where the pointer is first.
    static void ShowPointerToFrame(QWidget *receiver, const QMouseEvent *press);

    QHash<const QWidget *, Hooks> m_hooks;
    // Windows in which a Validate handler runs or focus is being put back: their focus changes raise nothing.
    QSet<QWidget *> m_busyRoots;
    // The widget refused by the last validation, whose click or access key must not go through.
    QPointer<QWidget> m_refused;
    // The move the last refusal undid by sending the focus back, what the refusing control held then, and where the
    // call stack stood in that focus change; kept until the cashier presses a key or the mouse, or the focus makes
    // another move. The same move made again from inside that focus change, the control holding the same, is
    // something taking the focus on every focus change: it is not asked again, so that a focus move chasing another
    // never recurses without end.
    struct SentBack
    {
        QPointer<QWidget> from;
        QPointer<QWidget> to;
        QString value;
        std::uintptr_t stack = 0;
    };
    SentBack m_sentBack;
    // The widget that received the focus last, and why: a mouse click, Tab, code.
    QPointer<QWidget> m_focusedIn;
    Qt::FocusReason m_focusInReason = Qt::OtherFocusReason;
    // While the control being left runs its Validate and LostFocus after a click: the control clicked, and the
    // move a handler asked for meanwhile (made only when the handler refuses).
    QPointer<QWidget> m_clicked;
    QPointer<QWidget> m_heldMove;
    // The box whose next click keeps its selection (a marked box the focus came into, or one a click has just given
    // the focus), the selection it had as the click's press came and whether that press has come: its release puts
    // that selection back, which the press replaced by the caret. A key typed into the box ends the keeping.
    struct KeptSelection
    {
        QPointer<QLineEdit> box;
        int start = 0;
        int length = 0;
        bool pressed = false;
    };
    KeptSelection m_kept;
    // For each window, the control that holds its keyboard; none while the keyboard moves between two of its controls.
    struct Held
    {
        QPointer<QWidget> window;
        QPointer<QWidget> control;
    };
    QList<Held> m_held;
    // The control the keyboard has just come back to (its focus change is no move), and the holder a control of its
    // window has just taken the keyboard from, coming from elsewhere (its focus change is a move from the holder).
    QPointer<QWidget> m_cameBack;
    QPointer<QWidget> m_leftHolder;
    // The controls told last that they have the keyboard.
    QList<QPointer<QWidget>> m_believing;
    // The child windows whose state is changing now, and those of them that hold the keyboard, whose controls are told
    // nothing of the focus passing through them meanwhile; the controls it passed through.
    QList<QPointer<QWidget>> m_changing;
    QList<QPointer<QWidget>> m_holding;
    QList<QPointer<QWidget>> m_passedThrough;
    // Windows the program opened or showed again in which the focus has not landed yet.
    QList<QPointer<QWidget>> m_opened;
    // Windows that code is closing.
    QSet<QWidget *> m_unloading;
    bool m_sendingKey = false;
    // While a focus event held back is given to its control late.
    bool m_telling = false;
};

} // namespace ui
