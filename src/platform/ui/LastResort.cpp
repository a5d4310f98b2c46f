#include "platform/ui/LastResort.h"

#include "platform/db/LockWait.h"
#include "platform/ui/ControlEvents.h"
#include "platform/ui/Failures.h"

#include <QGuiApplication>
#include <QThread>

#include <exception>

namespace ui {

namespace {

// How many handlers and Attempts of the current dispatch are running: the outermost handler (depth 0 when it
// starts) catches. The one count of every failure path.
thread_local int handlerDepth = 0;

class Running
{
public:
    Running() { ++handlerDepth; }
    ~Running() { --handlerDepth; }
    Running(const Running &) = delete;
    Running &operator=(const Running &) = delete;
};

// Shows the failure that a handler let through; called once the handler's frames are gone.
void ShowEscaped(const std::exception_ptr &failure, const QString &title = QString())
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        ShowFailure(error, title);
    }
}

// Runs the handler counted as running; what fails is kept for the caller to show.
std::exception_ptr RunCounted(const std::function<void()> &handler)
{
    const Running running;
    try {
        handler();
    } catch (const std::exception &) {
        return std::current_exception();
    }
    return nullptr;
}

bool OnGuiThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

NewDispatch::NewDispatch()
    : m_saved(handlerDepth)
{
    handlerDepth = 0;
}

NewDispatch::~NewDispatch()
{
    handlerDepth = m_saved;
}

bool RunHandler(const std::function<void()> &handler)
{
    if (handlerDepth > 0 || !OnGuiThread()) {
        const Running running;
        handler();
        return true;
    }
    const std::exception_ptr failure = RunCounted(handler);
    if (!failure)
        return true;
    ShowEscaped(failure);
    return false;
}

bool Attempt(const std::function<void()> &step, const QString &title)
{
    const std::exception_ptr failure = RunCounted(step);
    if (!failure)
        return true;
    ShowEscaped(failure, title);
    return false;
}

bool CheckPasses(const std::function<bool()> &check, const QString &title)
{
    bool passed = false;
    return Attempt([&] { passed = check(); }, title) && passed;
}

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // The busy pointer while a text waits for another workstation's lock; the time-out's error ends it.
    db::SetLockWaitObserver([](bool waiting) {
        if (waiting)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QGuiApplication::restoreOverrideCursor();
    });
}

Application::~Application()
{
    db::SetLockWaitObserver({});
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    // Windows live on the program's one thread; other threads' events are theirs to handle.
    if (!OnGuiThread())
        return QApplication::notify(receiver, event);
    ControlEvents::InputBegins(event->type());
    // Each event is a dispatch of its own: Qt's code lies between it and whatever code sent it, and a failure must
    // not travel through that code.
    std::exception_ptr failure;
    {
        const NewDispatch dispatch;
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception &) {
            failure = std::current_exception();
        }
    }
    ShowEscaped(failure);
    return true;
}

} // namespace ui
