// The keyboard of each window: the control that holds it, and the focus events read against that control, whatever
// their reason or order. FocusEvents.h says the rule as the cashier meets it.

#include "platform/ui/ControlEvents.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QValidator>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <optional>

namespace ui {

namespace {

// The part of a control that shows its caret: a spin box's (a date's) own text box. A spin box told of the keyboard
// itself would take a part typed half-way as finished, or write its value over it.
QWidget *CaretPart(QWidget *control)
{
    if (qobject_cast<QAbstractSpinBox *>(control)) {
        if (auto *text = control->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly))
            return text;
    }
    return control;
}

} // namespace

QWidget *ControlEvents::HolderOf(const QWidget *window) const
{
    for (const Held &held : m_held) {
        if (held.window == window)
            return held.control && window->isAncestorOf(held.control) ? held.control.data() : nullptr;
    }
    return nullptr;
}

void ControlEvents::SetHolder(QWidget *window, QWidget *control)
{
    m_held.removeIf([window](const Held &held) { return !held.window || held.window == window; });
    if (control)
        m_held.append(Held{window, control});
}

bool ControlEvents::InsideHoldingWindow(const QWidget *widget) const
{
    return std::any_of(m_holding.cbegin(), m_holding.cend(), [widget](const QPointer<QWidget> &window) {
        return window && window != widget && window->isAncestorOf(widget);
    });
}

bool ControlEvents::KeepsTypedPart(QWidget *widget, const QEvent *event) const
{
    auto *box = qobject_cast<QAbstractSpinBox *>(widget);
    if (!box)
        return false;
    switch (event->type()) {
    case QEvent::ActivationChange: box->update(); return true;
    case QEvent::Show:
    case QEvent::Hide:
        return event->spontaneous() ||
               std::any_of(m_changing.cbegin(), m_changing.cend(),
                           [box](const QPointer<QWidget> &window) { return window && window->isAncestorOf(box); });
    default: return false;
    }
}

bool ControlEvents::FocusLeaves(QWidget *control)
{
    QWidget *window = FocusRoot(control);
    if (!window || window == control)
        return false;
    if (InsideHoldingWindow(control))
        return true;
    QWidget *now = QApplication::focusWidget();
    // A move to another control of the window: the window's keyboard is on its way there.
    if (now && now != control && now != window && FocusRoot(now) == window) {
        SetHolder(window, nullptr);
        return false;
    }
    // The keyboard goes to another window, by whatever road (a menu, which lends the control's keyboard to itself,
    // among them), or to this window's frame: the control holds its window's keyboard still. Going to another window,
    // it is told as a window going to the back tells it; the frame hands the keyboard back at once, or holds it while
    // the window is minimised, and the control is told nothing.
    SetHolder(window, control);
    if (now != window)
        TellAway(control);
    return true;
}

bool ControlEvents::FocusArrives(QWidget *control, const QFocusEvent *event)
{
    QWidget *window = FocusRoot(control);
    if (!window || window == control)
        return false;
    if (InsideHoldingWindow(control)) {
        if (!m_passedThrough.contains(control))
            m_passedThrough.append(control);
        return true;
    }
    QWidget *holder = HolderOf(window);
    if (!holder) {
        SetHolder(window, control);
        return false;
    }
    if (holder == control) {
        // Back by any road: no move. The control has the keyboard again as it left it; a click into it puts the caret
        // where the click lands, as in any box that has the keyboard.
        m_cameBack = control;
        m_focusedIn = control;
        m_focusInReason = Qt::ActiveWindowFocusReason;
        TellBack(control);
        return true;
    }
    // The keyboard comes into the window at another control: the holder loses it as within the window, before the
    // control is told, and FocusChanged takes the move from the holder. A window made active again at another control
    // than the holder is no such move: code put the keyboard there while the window was at the back (a check's
    // refusal sending it back to its box while its message box was closing), and the control holds it from now on.
    SetHolder(window, control);
    if (event->reason() == Qt::ActiveWindowFocusReason || !holder->isVisible() || !holder->isEnabled())
        return false;
    m_leftHolder = holder;
    Believes(holder, false);
    Tell(holder, QEvent::FocusOut, event->reason());
    return false;
}

bool ControlEvents::ChangeState(QWidget *window, QWindowStateChangeEvent *event)
{
    if (window->windowType() != Qt::SubWindow || event->isOverride() || m_changing.contains(window))
        return false;
    // The control that holds the window's keyboard, when the keyboard is in the window: in the control, or held for it
    // by the window's frame (a click on the title bar, a minimised window).
    QWidget *focus = QApplication::focusWidget();
    QPointer<QWidget> keeper;
    if (focus && focus != window && window->isAncestorOf(focus))
        keeper = focus;
    else if (focus == window)
        keeper = HolderOf(window);
    const QPointer<QWidget> guard(window);
    m_changing.append(window);
    // From here on no control of the window is told what the focus does on the way: Qt hides the window (the focus
    // going on to the next control), shows it again and hands the focus back; no handler of the cashier's moves runs.
    if (keeper)
        m_holding.append(window);
    {
        std::optional<BusyRoot> busy;
        if (keeper)
            busy.emplace(m_busyRoots, window);
        QCoreApplication::sendEvent(window, event);
        // A window restored down from maximised leaves the focus with the control after the one that had it.
        QWidget *now = QApplication::focusWidget();
        if (guard && keeper && now && now != keeper && now != window && window->isAncestorOf(now) &&
            keeper->isVisible() && keeper->isEnabled())
            keeper->setFocus(Qt::OtherFocusReason);
    }
    for (QList<QPointer<QWidget>> *windows : {&m_changing, &m_holding}) {
        windows->removeAll(guard);
        windows->removeAll(nullptr);
    }
    // A control the focus passed through was shown again while Qt counted it as having the keyboard, and so shows a
    // caret of its own: it is told that it has not got the keyboard, as a window going to the back tells its control,
    // which leaves its text and selection as they are.
    if (m_holding.isEmpty()) {
        for (const QPointer<QWidget> &control : std::exchange(m_passedThrough, {})) {
            if (control && control != QApplication::focusWidget() && control != keeper)
                HideCaret(control);
        }
    }
    if (keeper && guard) {
        QWidget *now = QApplication::focusWidget();
        if (now && now != keeper && now != window && window->isAncestorOf(now)) {
            // Another control of the window has the keyboard after all: both are told, in the order Qt tells them.
            Tell(keeper, QEvent::FocusOut, Qt::OtherFocusReason);
            Believes(keeper, false);
            SetHolder(window, now);
            Tell(now, QEvent::FocusIn, Qt::OtherFocusReason);
            Believes(now, true);
        } else {
            // The control has it, or the minimised window's frame holds it for the control, or it went on to another
            // window (the control is told so below).
            SetHolder(window, keeper);
        }
    }
    OneCaret();
    return true;
}

void ControlEvents::Believes(QWidget *control, bool hasKeyboard)
{
    m_believing.removeAll(nullptr);
    if (!hasKeyboard)
        m_believing.removeAll(control);
    else if (FocusRoot(control) != control && !m_believing.contains(control))
        m_believing.append(control);
}

void ControlEvents::TellAway(QWidget *control)
{
    if (!m_believing.contains(control))
        return;
    Believes(control, false);
    HideCaret(control);
}

void ControlEvents::HideCaret(QWidget *control)
{
    QWidget *part = CaretPart(control);
    // A spin box's text box checks what it holds as it loses the keyboard, and puts a part typed half-way right (a
    // month of one digit written as two): told without its check, it only hides its caret.
    auto *text = part != control ? qobject_cast<QLineEdit *>(part) : nullptr;
    const QPointer<const QValidator> validator = text ? text->validator() : nullptr;
    if (validator)
        text->setValidator(nullptr);
    Tell(part, QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    if (validator && text)
        text->setValidator(validator);
}

void ControlEvents::TellBack(QWidget *control)
{
    if (m_believing.contains(control))
        return;
    Believes(control, true);
    Tell(CaretPart(control), QEvent::FocusIn, Qt::ActiveWindowFocusReason);
}

void ControlEvents::OneCaret()
{
    if (!m_changing.isEmpty())
        return;
    QWidget *focus = QApplication::focusWidget();
    const QList<QPointer<QWidget>> believing = m_believing;
    for (const QPointer<QWidget> &control : believing) {
        if (control && control != focus && focus != FocusRoot(control))
            TellAway(control);
    }
    if (focus && FocusRoot(focus) != focus && !QApplication::activePopupWidget())
        TellBack(focus);
}

void ControlEvents::Tell(QWidget *control, QEvent::Type type, Qt::FocusReason reason)
{
    const QPointer<QWidget> told(control);
    QFocusEvent event(type, reason);
    const QScopedValueRollback<bool> telling(m_telling, true);
    QCoreApplication::sendEvent(control, &event);
    if (told)
        QCoreApplication::sendEvent(told->style(), &event);
}

void ControlEvents::Opened(QWidget *window)
{
    m_opened.removeAll(nullptr);
    if (!m_opened.contains(window))
        m_opened.append(window);
    // A window opened afresh is entered afresh: the control its keyboard lands in takes it as the first control.
    SetHolder(window, nullptr);
}

} // namespace ui
