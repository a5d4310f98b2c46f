#pragma once

#include <QApplication>
#include <QString>

#include <functional>

namespace ui {

// The one failure path: how a handler runs, how a failure that stops it is shown, and where the focus stays.
// Every window, whatever its folder, writes its handlers this way; none writes its own
// `catch (const db::DbError &e) { MsgBox(e.Description ...) }`.
//
// 1. Register the handler with the platform (FocusEvents.h, KeyEvents.h, ValueEvents.h, UnloadEvents.h; a menu
//    item or tool-bar button of the main window runs through RunHandler). The platform runs it inside the net: a
//    db::DbError or any other std::exception that leaves it is shown (ShowFailure, Failures.h: plain words for a
//    database error with its own words as the box's detail, critical icon, the pointer restored; a Refusal with its
//    own message, icon and title), and the window stays open with what was typed. What a failure undoes:
//      - a Validate handler that failed refuses, as one that cancels does: the focus stays in its control, and
//        the click or access key that was leaving it does not go through;
//      - a KeyDown or KeyPress handler that failed swallows its key;
//      - a QueryUnload handler that failed keeps the window;
//      - a LostFocus handler that failed ends the focus change's handlers there (no GotFocus follows).
//    A handler that has nothing to do after a failure needs no code for it: it lets the failure go.
//
//        ui::OnValidate(txtORNumber, [this](bool &cancel) { txtORNumber_Validate(cancel); });
//
//        void frmX::txtORNumber_Validate(bool &cancel)
//        {
//            cancel = !CheckNumber(txtORNumber->text());   // a read that fails is shown and keeps the focus here
//        }
//
// 2. Where the handler goes on after a failed step (a list left empty, a default kept), or must stop without
//    what follows the step, run the step through Attempt: its failure is shown here, under the window's title,
//    and Attempt answers false. The handler then keeps its window and what was typed as they are.
//
//        if (!ui::Attempt([&] { patients = LoadOPDClearancePatients(txtCash->text()); }, windowTitle()))
//            return;
//
//    CheckPasses does the same for a check that answers yes or no; a failure counts as no.
//
// 3. Where the handler does more when a step fails (rolls a transaction back by hand, gives the system's own
//    message, puts back a value, enables a button again), it catches the failure itself, does that, and shows
//    what it does not answer itself through ShowFailure:
//
//        } catch (const std::exception &error) {
//            cmdProcess->setEnabled(true);
//            ui::ShowFailure(error);
//            return;
//        }
//
// 4. A refusal (a posting refused by a check made again in its transaction, a number another workstation
//    took first) is thrown as a Refusal (Failures.h) carrying the system's message, icon and title: whoever
//    shows it, a handler's Attempt or the net, shows it as the system words it.
//
// Nesting. Only the outermost handler of a dispatch catches: a Change or Click that code raises inside another
// handler or an Attempt (a box written while a check runs, an option chosen by the save) lets its failure go on to
// that code, whose own handling (a save's rollback) comes first; the cashier's action ends at the first failure
// and it is shown once. Everything else starts a dispatch of its own and handles its failure itself: each event
// Qt delivers (Application::notify: key events, a window's close, what windows connect to Qt's signals, their
// event methods, timers), each focus change (its Validate, LostFocus and GotFocus, also when code moved the
// focus), and each showing of a modal window. One count of running handlers decides this for every path.
//
// The net is a last resort: it never replaces a handler's own handling of what the system gives a message for.

// Runs one handler inside the net. True when it ended normally; false when it failed and the failure was shown.
// Inside another handler it only runs it, and its failure goes on to its caller.
bool RunHandler(const std::function<void()> &handler);

// Runs a step of a handler whose failure is handled where it happens: shown (ShowFailure, under `title`; empty:
// the program's title), and false is returned so that the handler stops or goes on as it chooses. It catches also
// inside another handler. While it runs it counts as a handler: a Change or Click raised by the step passes its
// failure to it. True when the step ran to its end.
bool Attempt(const std::function<void()> &step, const QString &title = QString());

// The same for a check that answers yes or no (a look-up that finds a code): true when it ran and answered yes;
// a failure is shown as above and counts as no.
bool CheckPasses(const std::function<bool()> &check, const QString &title = QString());

// The program's application object (the program's main and the tests' main both use it): every event it
// delivers is a dispatch of its own, inside the net. It also shows the busy pointer while a database text waits
// for a lock that another workstation holds.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);
    ~Application() override;

    bool notify(QObject *receiver, QEvent *event) override;
};

// A dispatch of its own for as long as it lives: the handlers run meanwhile are outermost again. Used where a
// nested loop stands in for the user (a modal window's script), for a focus change and by Application::notify.
class NewDispatch
{
public:
    NewDispatch();
    ~NewDispatch();
    NewDispatch(const NewDispatch &) = delete;
    NewDispatch &operator=(const NewDispatch &) = delete;

private:
    int m_saved;
};

} // namespace ui
