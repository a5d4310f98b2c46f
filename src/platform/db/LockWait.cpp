/*
 * Tracks, per thread, whether a text is running and whether it has begun to wait for a lock, and
 * reports each wait's start and end to one process-wide observer. Nested scopes share the
 * outermost scope's state, and only the outermost one ends the wait.
 */
#include "platform/db/LockWait.h"

#include <mutex>
#include <thread>
#include <utility>

namespace db {

namespace {

struct Observer
{
    std::mutex mutex;
    LockWaitObserver observer;
    std::thread::id thread;
};

Observer &TheObserver()
{
    static Observer observer;
    return observer;
}

// The text in hand on this thread: inside a scope, and whether it has begun to wait.
thread_local bool t_inText = false;
thread_local bool t_waiting = false;

void Tell(bool waiting)
{
    Observer &o = TheObserver();
    LockWaitObserver observer;
    {
        std::lock_guard<std::mutex> lock(o.mutex);
        // Calls from any thread other than the one that set the observer are dropped.
        if (!o.observer || o.thread != std::this_thread::get_id())
            return;
        observer = o.observer;
    }
    // Called outside the lock, so the observer can itself call SetLockWaitObserver without
    // deadlocking on the non-recursive mutex.
    observer(waiting);
}

} // namespace

LockWaitObserver SetLockWaitObserver(LockWaitObserver observer)
{
    Observer &o = TheObserver();
    std::lock_guard<std::mutex> lock(o.mutex);
    o.thread = std::this_thread::get_id();
    return std::exchange(o.observer, std::move(observer));
}

void LockWaitBegins()
{
    // Only the first wait in a text is told, and none outside a scope.
    if (t_waiting || !t_inText)
        return;
    t_waiting = true;
    Tell(true);
}

LockWaitScope::LockWaitScope()
    : m_outer(!t_inText)
{
    t_inText = true;
}

LockWaitScope::~LockWaitScope()
{
    if (!m_outer)
        return;
    t_inText = false;
    if (t_waiting) {
        t_waiting = false;
        Tell(false);
    }
}

} // namespace db
