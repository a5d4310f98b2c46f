#include "platform/ui/ControlEvents.h"

#include "platform/ui/LastResort.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <cstdint>
#include <utility>

#if defined(_MSC_VER)
#include <intrin.h>
#endif

namespace ui {

namespace {

// Reaches QWidget::focusNextPrevChild, which is protected: Tab from the code, through the same focus chain
// and rules as the Tab key.
struct FocusChain : QWidget
{
    static bool Next(QWidget *root) { return (root->*(&FocusChain::focusNextPrevChild))(true); }
};

// Where the call stack stands now: a call made from inside another stands deeper, at a lower address, on every
// platform the program runs on.
std::uintptr_t StackPosition()
{
#if defined(_MSC_VER)
    return reinterpret_cast<std::uintptr_t>(_AddressOfReturnAddress());
#else
    return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
#endif
}

// How much deeper than the focus change that refused a move the same move must come again to have been made from
// inside that change: more than the calls of a test or a handler that makes it again after the change ended differ
// by, less than a few focus changes nested in one another take.
constexpr std::uintptr_t kNestedFocusChange = 2048;

int KeyCodeOf(const QKeyEvent &event)
{
    const int key = event.key();
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return vbKeyF1 + (key - Qt::Key_F1);
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return key; // Qt's codes for digits and letters are their character codes, as the key codes are
    switch (key) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt: return vbKeyMenu;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    default: return 0;
    }
}

bool GoesToAnotherWindow(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta: return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return event.modifiers() & Qt::ControlModifier;
    default: return false;
    }
}

int ShiftOf(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? vbShiftMask : 0) | (modifiers & Qt::ControlModifier ? vbCtrlMask : 0) |
           (modifiers & Qt::AltModifier ? vbAltMask : 0);
}

int CharacterOf(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    // Delete types no character, though some platforms give its key event the text DEL.
    case Qt::Key_Delete: return 0;
    default: break;
    }
    const QString text = event.text();
    return text.size() == 1 ? text.at(0).unicode() : 0;
}

// The Qt key that types a character, for a character changed by a KeyPress handler.
int KeyOfCharacter(int character, int originalKey)
{
    switch (character) {
    case 13: return Qt::Key_Return;
    case 8: return Qt::Key_Backspace;
    case 27: return Qt::Key_Escape;
    default: break;
    }
    if (character >= 0x20 && character < 0x7f)
        return QChar(character).toUpper().unicode();
    return originalKey;
}

// What a control holds, as far as a check reads it.
QString ValueOf(const QWidget *control)
{
    if (const auto *box = qobject_cast<const QLineEdit *>(control))
        return box->text();
    if (const auto *list = qobject_cast<const QComboBox *>(control))
        return list->currentText();
    return {};
}

bool IsEditLike(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
            qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QCheckBox *>(w) ||
            qobject_cast<const QRadioButton *>(w))
            return true;
        if (w->isWindow())
            break;
    }
    return false;
}

// Holds the control the cashier clicked while the control being left runs its Validate and LostFocus, and puts
// back what an outer focus change held (a handler may move the focus by code inside one) when it ends.
class ClickedPhase
{
public:
    ClickedPhase(QPointer<QWidget> &clicked, QPointer<QWidget> &heldMove, QWidget *target)
        : m_clicked(clicked)
        , m_heldMove(heldMove)
        , m_outerClicked(clicked)
        , m_outerHeldMove(heldMove)
    {
        m_clicked = target;
        m_heldMove = nullptr;
    }
    ~ClickedPhase() { End(); }
    ClickedPhase(const ClickedPhase &) = delete;
    ClickedPhase &operator=(const ClickedPhase &) = delete;

    void End()
    {
        if (m_ended)
            return;
        m_ended = true;
        m_clicked = m_outerClicked;
        m_heldMove = m_outerHeldMove;
    }

private:
    QPointer<QWidget> &m_clicked;
    QPointer<QWidget> &m_heldMove;
    const QPointer<QWidget> m_outerClicked;
    const QPointer<QWidget> m_outerHeldMove;
    bool m_ended = false;
};

} // namespace

ControlEvents &ControlEvents::Instance()
{
    static QPointer<ControlEvents> instance;
    if (!instance)
        instance = new ControlEvents;
    return *instance;
}

namespace {

// Started with the application, not at the first registration: Enter on a push button works in every window,
// also before any window has registered a handler.
void StartWithTheApplication()
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        ControlEvents::Instance();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartWithTheApplication)

ControlEvents::ControlEvents()
    : QObject(qApp)
{
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &ControlEvents::FocusChanged);
}

ControlEvents::Hooks &ControlEvents::HooksOf(QWidget *widget)
{
    auto found = m_hooks.find(widget);
    if (found == m_hooks.end()) {
        found = m_hooks.insert(widget, Hooks());
        connect(widget, &QObject::destroyed, this, [this, widget] { m_hooks.remove(widget); });
    }
    return *found;
}

const ControlEvents::Hooks *ControlEvents::FindHooks(const QWidget *widget) const
{
    const auto found = m_hooks.constFind(widget);
    return found == m_hooks.cend() ? nullptr : &*found;
}

QWidget *ControlEvents::FocusRoot(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->isWindow() || w->windowType() == Qt::SubWindow)
            return w;
    }
    return nullptr;
}

QList<QWidget *> ControlEvents::RegisteredChain(QWidget *widget) const
{
    QList<QWidget *> chain;
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (m_hooks.contains(w))
            chain.prepend(w);
        if (w->isWindow() || w->windowType() == Qt::SubWindow)
            break;
    }
    return chain;
}

void ControlEvents::FocusChanged(QWidget *old, QWidget *now)
{
    Landed(now);
    const QPointer<QWidget> cameBack = std::exchange(m_cameBack, nullptr);
    const QPointer<QWidget> leftHolder = std::exchange(m_leftHolder, nullptr);
    OneCaret();
    // The keyboard has come back to the control that holds its window's keyboard: no move.
    if (!now || now == cameBack)
        return;
    QWidget *root = FocusRoot(now);
    // A window's frame holds the keyboard for its control (a click on its title bar, a caption or a greyed box, a
    // minimised window): no move either.
    if (!root || now == root)
        return;
    // The keyboard comes into the window from elsewhere (another window, the window's own frame) at another control
    // than the one that holds it: it leaves that one, as within the window. Handed on by the frame of a window that
    // holds none, it enters the control as from the frame; coming from another window, it enters the window afresh.
    if (leftHolder && FocusRoot(leftHolder) == root)
        old = leftHolder;
    else if (!old || FocusRoot(old) != root)
        return;
    if (m_busyRoots.contains(root))
        return;
    m_refused = nullptr;
    // The move that a refusal has just undone, made again from inside the focus change that undid it (something takes
    // the focus there on every focus change), before the cashier pressed anything and with the refusing control
    // holding what it held then: the check has answered. Asking it again and sending the focus back again would chase
    // that without end; the focus stays where it was taken, and the click that took it goes no further.
    const SentBack sentBack = std::exchange(m_sentBack, {});
    const bool again = sentBack.from == old && sentBack.to == now && ValueOf(old) == sentBack.value;
    if (again && StackPosition() + kNestedFocusChange < sentBack.stack) {
        m_refused = now;
        return;
    }
    // Where the first of these refusals stood: each time the move comes again from inside, it stands deeper.
    const std::uintptr_t refusedAt = again ? std::max(sentBack.stack, StackPosition()) : StackPosition();
    // The box whose next click keeps its selection is left, or another is entered in its window; a move in another
    // window leaves it as it is, for the cashier to come back to.
    if (!m_kept.box || FocusRoot(m_kept.box) == root)
        m_kept = {};
    // A focus change is a dispatch of its own, also when code inside another handler moved the focus: Qt's code
    // lies between, and a check that failed must keep the focus in its control rather than travel on.
    const NewDispatch dispatch;

    const QPointer<QWidget> from(old);
    const QPointer<QWidget> to(now);
    // The cashier clicked the control that takes the focus (not the window's own frame, its title bar): the
    // handlers of the one being left keep the focus there.
    const bool clicked = m_focusedIn == now && m_focusInReason == Qt::MouseFocusReason && now != root;
    ClickedPhase phase(m_clicked, m_heldMove, clicked ? now : nullptr);
    // The controls that focus leaves, innermost first, and those it enters.
    QList<QPointer<QWidget>> left;
    QList<QPointer<QWidget>> entered;
    for (QWidget *w = old; w; w = w->parentWidget()) {
        if (m_hooks.contains(w) && w != now && !w->isAncestorOf(now))
            left.append(w);
        if (w == root)
            break;
    }
    for (QWidget *w = now; w; w = w->parentWidget()) {
        if (m_hooks.contains(w) && w != old && !w->isAncestorOf(old))
            entered.append(w);
        if (w == root)
            break;
    }

    // A control that code hides or disables while it has the focus is not asked whether it may let it go.
    const bool forcedAway = !old->isVisible() || !old->isEnabled();
    if (!forcedAway && CausesValidation(now)) {
        for (const QPointer<QWidget> &control : std::as_const(left)) {
            const Hooks *hooks = control ? FindHooks(control) : nullptr;
            if (!hooks || !hooks->validate)
                continue;
            const ValidateHandler validate = hooks->validate; // the handler may register another
            bool cancel = false;
            const BusyRoot busy(m_busyRoots, root);
            // A handler that failed refuses, as one that cancels does: the focus stays in its control.
            if (!RunHandler([&] { validate(cancel); }))
                cancel = true;
            if (cancel) {
                // A handler that refused and sent the focus to another control of the window itself (a list
                // to choose again from) leaves it there; otherwise the focus goes back to the control.
                QWidget *current = QApplication::focusWidget();
                if (m_heldMove && FocusRoot(m_heldMove) == root) {
                    m_heldMove->setFocus(Qt::OtherFocusReason);
                    SelectIfMarked(m_heldMove);
                    current = m_heldMove;
                }
                const bool sentElsewhere =
                    current && current != to.data() && current != from.data() && FocusRoot(current) == root;
                if (!sentElsewhere) {
                    if (QWidget *back = from ? from.data() : control.data()) {
                        back->setFocus(Qt::OtherFocusReason);
                        if (QApplication::focusWidget() == back)
                            m_sentBack = {back, to, ValueOf(back), refusedAt};
                    }
                }
                m_refused = to;
                return;
            }
        }
    }

    for (const QPointer<QWidget> &control : std::as_const(left)) {
        const Hooks *hooks = control ? FindHooks(control) : nullptr;
        if (hooks && hooks->lostFocus) {
            const auto lostFocus = hooks->lostFocus;
            if (!RunHandler(lostFocus))
                return;
        }
    }
    // A LostFocus handler may have put the focus elsewhere; then the control it was going to does not get it.
    phase.End();
    if (!to || QApplication::focusWidget() != to)
        return;
    for (const QPointer<QWidget> &control : std::as_const(entered)) {
        const Hooks *hooks = control ? FindHooks(control) : nullptr;
        if (hooks && hooks->gotFocus) {
            const auto gotFocus = hooks->gotFocus;
            if (!RunHandler(gotFocus))
                return;
        }
    }
    Entered(to, clicked);
}

void ControlEvents::Landed(QWidget *control)
{
    if (m_opened.isEmpty() || !control)
        return;
    // The windows that hold the control, the MDI child window and the main window alike, have had their landing.
    bool opened = false;
    for (QWidget *w = control; w; w = w->parentWidget()) {
        opened = m_opened.removeAll(w) > 0 || opened;
        if (w->isWindow())
            break;
    }
    // Made active again, a window gives the focus back to the control that had it, and a date box that had the focus
    // in an earlier showing keeps its caret where that showing left it: digits typed at once would land in the wrong
    // part or be refused. A window opening afresh starts the box at its first part, selected, as a first showing
    // does, so that a date typed at once replaces the whole date. A click into the box keeps the caret it put there.
    auto *box = qobject_cast<QDateTimeEdit *>(control);
    if (!opened || !box || m_focusedIn != control || m_focusInReason != Qt::ActiveWindowFocusReason ||
        box->sectionCount() == 0)
        return;
    box->setCurrentSectionIndex(0);
    box->setSelectedSection(box->currentSection());
}

void ControlEvents::Entered(QWidget *control, bool clicked)
{
    auto *box = qobject_cast<QLineEdit *>(control);
    if (!box || QApplication::focusWidget() != box)
        return;
    SelectIfMarked(box);
    if (clicked && box->hasSelectedText())
        KeepThroughNextClick(box);
}

void ControlEvents::SelectIfMarked(QWidget *control)
{
    auto *box = qobject_cast<QLineEdit *>(control);
    const Hooks *hooks = box ? FindHooks(box) : nullptr;
    if (hooks && hooks->selectOnEntry && QApplication::focusWidget() == box) {
        box->selectAll();
        KeepThroughNextClick(box);
    }
}

void ControlEvents::SelectWritten(QLineEdit *box)
{
    // setText clears the box's modified flag, which typing, pasting and any other edit of the cashier set.
    if (!box->isModified())
        SelectIfMarked(box);
}

void ControlEvents::KeepThroughNextClick(QLineEdit *box)
{
    m_kept = {box, 0, 0, false};
}

void ControlEvents::KeepSelectionThroughClick(QWidget *receiver, QEvent::Type type)
{
    // Only a widget's own events count: the window's come before the focus is given.
    if (!m_kept.box || !receiver)
        return;
    if (type == QEvent::MouseButtonRelease) {
        if (m_kept.pressed && receiver == m_kept.box) {
            m_kept.box->setSelection(m_kept.start, m_kept.length);
            m_kept = {};
        }
        return;
    }
    // The first press into the box keeps what it has selected then; a box with nothing selected (the cashier typed)
    // takes the caret as usual. A press elsewhere that gives no control the focus leaves the box's turn to come.
    if (receiver != m_kept.box) {
        if (m_kept.pressed)
            m_kept = {};
        return;
    }
    if (type == QEvent::MouseButtonPress && !m_kept.pressed && m_kept.box->hasSelectedText())
        m_kept = {m_kept.box, m_kept.box->selectionStart(), int(m_kept.box->selectedText().size()), true};
    else
        m_kept = {};
}

void ControlEvents::InputBegins(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin: Instance().m_sentBack = {}; break;
    default: break;
    }
}

bool ControlEvents::HoldsMove(QWidget *control)
{
    if (!m_clicked || control == m_clicked || !m_clicked->isVisible() || !m_clicked->isEnabled() ||
        FocusRoot(control) != FocusRoot(m_clicked))
        return false;
    m_heldMove = control;
    return true;
}

bool ControlEvents::FocusAsClicked(QWidget *control)
{
    const QWidget *focus = QApplication::focusWidget();
    if (!focus || focus == control || control->focusPolicy() == Qt::NoFocus)
        return true;
    m_refused = nullptr;
    control->setFocus(Qt::MouseFocusReason);
    // No mouse press follows to take the refusal: it is taken here.
    return std::exchange(m_refused, nullptr) != control;
}

bool ControlEvents::UnloadByCode(QWidget *window)
{
    QWidget *frame = window;
    if (auto *subWindow = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        frame = subWindow;
    const QPointer<QWidget> guard(window);
    m_unloading.insert(window);
    const bool closed = frame->close();
    m_unloading.remove(window);
    return closed || !guard;
}

void ControlEvents::ShowPointerToFrame(QWidget *receiver, const QMouseEvent *press)
{
    // A child window's frame knows which title-bar button a click is on from the pointer's last move over it. A
    // modal box (the question of a refused close) takes the pointer away, and the window system may report that
    // only after the box has gone; a click that follows without a move would then reach no button, and the close
    // box would do nothing. The frame is shown the pointer where the click is, as a move there would.
    auto *frame = qobject_cast<QMdiSubWindow *>(receiver);
    if (!frame || !frame->parentWidget() || press->button() != Qt::LeftButton)
        return;
    QMouseEvent move(QEvent::MouseMove, press->position(), press->scenePosition(), press->globalPosition(),
                     Qt::NoButton, Qt::NoButton, press->modifiers(), press->pointingDevice());
    QCoreApplication::sendEvent(frame, &move);
}

bool ControlEvents::EntersAsTab(QWidget *registered, QWidget *focused) const
{
    return registered == focused || IsEditLike(focused);
}

bool ControlEvents::KeyPressed(QWidget *receiver, QKeyEvent *event)
{
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return false;
    QList<QPointer<QWidget>> chain;
    for (QWidget *w : RegisteredChain(receiver))
        chain.append(w);
    const QPointer<QWidget> target(receiver);
    const auto movedAway = [&target] { return !target || QApplication::focusWidget() != target; };

    int keyCode = chain.isEmpty() ? 0 : KeyCodeOf(*event);
    if (keyCode != 0) {
        const int shift = ShiftOf(event->modifiers());
        for (const QPointer<QWidget> &w : std::as_const(chain)) {
            const Hooks *hooks = w ? FindHooks(w) : nullptr;
            if (!hooks || !hooks->keyDown)
                continue;
            const KeyDownHandler keyDown = hooks->keyDown; // the handler may register another
            // A handler that failed swallows its key: nothing further runs on it.
            if (!RunHandler([&] { keyDown(keyCode, shift); }))
                return true;
            if (keyCode == 0)
                return true;
        }
        if (movedAway())
            return true;
    }

    const int typed = CharacterOf(*event);
    int keyAscii = typed;
    if (keyAscii != 0) {
        for (const QPointer<QWidget> &w : std::as_const(chain)) {
            const Hooks *hooks = w ? FindHooks(w) : nullptr;
            if (hooks && hooks->keyPress) {
                const KeyPressHandler keyPress = hooks->keyPress;
                if (!RunHandler([&] { keyPress(keyAscii); }))
                    return true;
                if (keyAscii == 0)
                    return true;
                hooks = w ? FindHooks(w) : nullptr;
            }
            if (hooks && hooks->enterAsTab && keyAscii == 13 && !movedAway() &&
                !qobject_cast<QPushButton *>(target.data()) && EntersAsTab(w, target))
                SendTab();
        }
    }

    if (movedAway())
        return true;
    if (keyAscii != typed) {
        QKeyEvent replacement(QEvent::KeyPress, KeyOfCharacter(keyAscii, event->key()), event->modifiers(),
                              QString(QChar(keyAscii)), event->isAutoRepeat(), event->count());
        m_sendingKey = true;
        QCoreApplication::sendEvent(target, &replacement);
        m_sendingKey = false;
        return true;
    }
    // Enter presses the push button that has the focus, in every window. A button in a dialog does that by
    // itself (auto-default); elsewhere Qt would ignore the key.
    auto *button = qobject_cast<QPushButton *>(target.data());
    if (keyAscii == 13 && button && !button->autoDefault()) {
        button->click();
        return true;
    }
    return false;
}

bool ControlEvents::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *receiver = qobject_cast<QWidget *>(watched);
        // Only the first delivery: a key the focused widget ignores travels on to its parents.
        if (m_sendingKey || !receiver || receiver != QApplication::focusWidget())
            return false;
        // A key typed into the box whose next click was to keep its selection: the cashier is at work in it. A key that
        // only goes to another window (Ctrl+Tab) or stands ready for another (Ctrl, Shift, Alt) is no work in it.
        if (receiver == m_kept.box && !GoesToAnotherWindow(*static_cast<QKeyEvent *>(event)))
            m_kept = {};
        return KeyPressed(receiver, static_cast<QKeyEvent *>(event));
    }
    case QEvent::FocusIn: {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || m_telling)
            return false;
        const auto *focusEvent = static_cast<QFocusEvent *>(event);
        if (FocusArrives(widget, focusEvent))
            return true;
        m_focusedIn = widget;
        m_focusInReason = focusEvent->reason();
        Believes(widget, true);
        return false;
    }
    case QEvent::FocusOut: {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || m_telling)
            return false;
        if (FocusLeaves(widget))
            return true;
        Believes(widget, false);
        return false;
    }
    case QEvent::WindowStateChange: {
        auto *window = qobject_cast<QWidget *>(watched);
        return window && ChangeState(window, static_cast<QWindowStateChangeEvent *>(event));
    }
    case QEvent::ActivationChange: {
        auto *widget = qobject_cast<QWidget *>(watched);
        return widget && KeepsTypedPart(widget, event);
    }
    case QEvent::Show:
    case QEvent::Hide: {
        // The window system's own showing and hiding (a minimise, the restore from the task bar) is no opening:
        // the window comes back as the cashier left it. Nor is a child window's hiding and showing itself while it
        // changes its state.
        auto *window = qobject_cast<QWidget *>(watched);
        if (window && KeepsTypedPart(window, event))
            return true;
        if (!window || event->spontaneous() || !(window->isWindow() || window->windowType() == Qt::SubWindow) ||
            m_changing.contains(window))
            return false;
        if (event->type() == QEvent::Show)
            Opened(window);
        else
            m_opened.removeAll(window);
        return false;
    }
    case QEvent::Close: {
        auto *window = qobject_cast<QWidget *>(watched);
        const Hooks *hooks = window ? FindHooks(window) : nullptr;
        if (!hooks || !hooks->queryUnload)
            return false;
        const QueryUnloadHandler queryUnload = hooks->queryUnload;
        const int mode = m_unloading.contains(window) ? vbFormCode : vbFormControlMenu;
        bool cancel = false;
        // A handler that failed keeps the window, as one that cancels does.
        if (!RunHandler([&] { queryUnload(cancel, mode); }))
            cancel = true;
        if (!cancel)
            return false;
        event->ignore();
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *receiver = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::MouseButtonPress)
            ShowPointerToFrame(receiver, static_cast<QMouseEvent *>(event));
        KeepSelectionThroughClick(receiver, event->type());
        // The click that moved the focus to a widget the validation refused does not reach it.
        const QPointer<QWidget> refused = std::exchange(m_refused, nullptr);
        return refused && receiver && (receiver == refused || refused->isAncestorOf(receiver));
    }
    case QEvent::MouseButtonRelease: {
        KeepSelectionThroughClick(qobject_cast<QWidget *>(watched), event->type());
        return false;
    }
    case QEvent::Shortcut: {
        // An access key clicks its button after giving it the focus; give the focus first, so that a refused
        // validation can stop the click.
        auto *button = qobject_cast<QAbstractButton *>(watched);
        QWidget *focus = QApplication::focusWidget();
        if (!button || !focus || button == focus || button->focusPolicy() == Qt::NoFocus || !button->isEnabled())
            return false;
        button->setFocus(Qt::ShortcutFocusReason);
        if (m_refused == button) {
            m_refused = nullptr;
            return true;
        }
        return false;
    }
    default: return false;
    }
}

// The public registration functions of FocusEvents.h and KeyEvents.h.

void OnValidate(QWidget *control, ValidateHandler handler)
{
    if (control)
        ControlEvents::Instance().HooksOf(control).validate = std::move(handler);
}

void OnLostFocus(QWidget *control, std::function<void()> handler)
{
    if (control)
        ControlEvents::Instance().HooksOf(control).lostFocus = std::move(handler);
}

void OnGotFocus(QWidget *control, std::function<void()> handler)
{
    if (control)
        ControlEvents::Instance().HooksOf(control).gotFocus = std::move(handler);
}

QWidget *FocusWindow(QWidget *widget)
{
    return ControlEvents::FocusRoot(widget);
}

bool MoveFocus(QWidget *control)
{
    ControlEvents &events = ControlEvents::Instance();
    if (!control || events.HoldsMove(control))
        return false;
    control->setFocus(Qt::OtherFocusReason);
    events.SelectIfMarked(control);
    return true;
}

bool ClickByKey(QAbstractButton *button)
{
    if (!button || !button->isEnabled() || !button->isVisibleTo(button->window()))
        return false;
    if (!ControlEvents::Instance().FocusAsClicked(button))
        return false;
    button->click();
    return true;
}

void OnQueryUnload(QWidget *window, QueryUnloadHandler handler)
{
    if (window)
        ControlEvents::Instance().HooksOf(window).queryUnload = std::move(handler);
}

bool Unload(QWidget *window)
{
    return window && ControlEvents::Instance().UnloadByCode(window);
}

void SelectOnEntry(QLineEdit *box)
{
    if (!box)
        return;
    ControlEvents &events = ControlEvents::Instance();
    bool &marked = events.HooksOf(box).selectOnEntry;
    if (marked)
        return;
    marked = true;
    QObject::connect(box, &QLineEdit::textChanged, &events, [&events, box] { events.SelectWritten(box); });
}

void SetCausesValidation(QWidget *control, bool causes)
{
    if (control)
        ControlEvents::Instance().HooksOf(control).causesValidation = causes ? 1 : 0;
}

bool CausesValidation(const QWidget *control)
{
    const ControlEvents &events = ControlEvents::Instance();
    for (const QWidget *w = control; w; w = w->parentWidget()) {
        const ControlEvents::Hooks *hooks = events.FindHooks(w);
        if (hooks && hooks->causesValidation >= 0)
            return hooks->causesValidation == 1;
        if (w->isWindow() || w->windowType() == Qt::SubWindow)
            break;
    }
    return true;
}

void OnKeyDown(QWidget *target, KeyDownHandler handler)
{
    if (target)
        ControlEvents::Instance().HooksOf(target).keyDown = std::move(handler);
}

void OnKeyPress(QWidget *target, KeyPressHandler handler)
{
    if (target)
        ControlEvents::Instance().HooksOf(target).keyPress = std::move(handler);
}

void EnterAsTab(QWidget *target, bool on)
{
    if (target)
        ControlEvents::Instance().HooksOf(target).enterAsTab = on;
}

void SendTab()
{
    QWidget *focus = QApplication::focusWidget();
    if (QWidget *root = ControlEvents::FocusRoot(focus))
        FocusChain::Next(root);
}

} // namespace ui
