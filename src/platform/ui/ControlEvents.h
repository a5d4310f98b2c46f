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

    void FocusChanged(QWidget *old, QWidget *now);
    // The program has opened a window or shown it again (a top-level window or an MDI child window); the window
    // system's restoring of a minimised window is not an opening.
    void Opened(QWidget *window);
    // A child window maximised, minimised or restored (by its buttons, its title bar, its system menu or code): Qt
    // hides and shows the window and moves the focus through its controls on the way, none of which is a move of the
    // cashier's. Acts on the change itself and puts the keyboard back in the control that had it; false, leaving the
    // change to Qt, for anything else.
    bool ChangeState(QWidget *window, QWindowStateChangeEvent *event);
    // A focus event for a widget that the keyboard is only passing through or coming back to without having left it
    // (above, and a child window's frame handing the focus back): true when it is held back from the widget, which
    // then neither selects, deselects nor checks anything. A control held in the dark is told it lost the focus late,
    // when the keyboard goes on to another control.
    bool HoldsFocusEvent(QWidget *receiver, const QFocusEvent *event);
    // Tells the control that was not told it lost the focus, with this reason.
    void TellFocusLost(Qt::FocusReason reason);
    // A control of a child window loses the keyboard to another window of the program (another child window, the main
    // window's own controls): true when the focus event is held back from it and it is told instead as a window going
    // to the back tells it, which leaves its caret and selection as they are.
    bool LeavesForAnotherWindow(QWidget *control, const QFocusEvent *event);
    // Tells the control so, and keeps it as the control its window's keyboard comes back to.
    void LeftForAnotherWindow(QWidget *control);
    // The keyboard comes back to that control from another window, by whatever road (a title bar, a minimised bar, a
    // menu item, code), not by a click into it: true when the focus event is held back from it and it is told instead
    // as a window coming to the front tells it, which selects nothing and leaves the caret where it was.
    bool ComesBack(QWidget *control, const QFocusEvent *event);
    // Sends the control (and its style, as Qt does) a focus event of this kind and reason that is let through.
    void Tell(QWidget *control, QEvent::Type type, Qt::FocusReason reason);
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
    // The control the focus left for its window's own frame, which hands it back.
    QPointer<QWidget> m_parkedFrom;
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
    // The child windows whose state is changing now, and those of them that hold the keyboard, whose controls are told
    // nothing of the focus passing through them meanwhile.
    QList<QPointer<QWidget>> m_changing;
    QList<QPointer<QWidget>> m_holding;
    // The control that holds the keyboard of its child window without having been told that the focus left it for
    // the window's frame or went through other controls while the window changed its state.
    QPointer<QWidget> m_unaware;
    // The controls the focus passed through while their window changed its state, told nothing of it.
    QList<QPointer<QWidget>> m_passedThrough;
    // For each child window whose keyboard went to another window of the program, the control that had it, and the
    // control the keyboard has just come back to (its focus change is no move).
    QList<QPointer<QWidget>> m_away;
    QPointer<QWidget> m_cameBack;
    // Windows the program opened or showed again in which the focus has not landed yet.
    QList<QPointer<QWidget>> m_opened;
    // Windows that code is closing.
    QSet<QWidget *> m_unloading;
    bool m_sendingKey = false;
    // While a focus event held back is given to its control late.
    bool m_telling = false;
};

} // namespace ui
