#pragma once

#include <QApplication>

#include <functional>

namespace ui {

// The last resort under every handler: a failure that no handler caught is shown, and the program goes on.
//
// A handler that sends SQL handles its own failures where it happens, with its own message where the system gives
// one, rolling back what it began and keeping the window as it was. This net is only for what still escapes one:
// a db::DbError or any other std::exception that leaves an event handler is shown as ShowFailure shows it (the
// error's description, critical icon, the program's title, the pointer restored), and the window stays open with
// what was typed. It never replaces a handler's own handling.
//
// Where the net lies:
//   - under every handler the platform dispatches: the focus and key events (FocusEvents.h, KeyEvents.h), the
//     Change and Click handlers (ValueEvents.h) and a test's script of a modal window (ShowModal.h). A Validate
//     handler that failed keeps the focus in its control; a key handler that failed swallows its key;
//   - under the main window's menu items, tool-bar buttons and their keys, which run through RunHandler;
//   - under every event Qt delivers (Application::notify): what windows connect to Qt's signals themselves, their
//     event methods, timers.
//
// Only the outermost handler of a dispatch catches: a handler that runs inside another (a Change handler run by
// code that sets a text, a click made by code) lets its failure go on to the code that ran it, whose own handling
// (a save's rollback) comes first; the outer handler's net catches what that code lets through. Each event Qt
// delivers, and each showing of a modal window, starts a dispatch of its own.

// Runs one handler inside the net. True when it ended normally; false when it failed and the failure was shown.
// Inside another handler it only runs it, and its failure goes on to its caller.
bool RunHandler(const std::function<void()> &handler);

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
// nested loop stands in for the user (a modal window's script) and by Application::notify.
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
