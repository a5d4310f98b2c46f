#pragma once

#include <functional>

namespace db {

// A text that has to wait for a lock another workstation holds (the stand-in waits in its busy handler, up to
// the connection's command time-out) tells the observer when the wait begins and when the text is done, so that
// the windows can show the busy pointer meanwhile. The wait ends in the text's result or in the time-out's
// DbError (DbError::QueryTimeout, "Query timeout expired"), never in a hang.
//
// The observer is told once per text: true when its first wait begins, false when the text has finished
// (succeeded or failed). Only texts sent from the thread that set the observer are reported. Gives back the
// observer it replaces.
using LockWaitObserver = std::function<void(bool waiting)>;
LockWaitObserver SetLockWaitObserver(LockWaitObserver observer);

// Used by the backends: the text in hand has begun to wait for a lock.
void LockWaitBegins();

// Used by Connection around each text: tells the observer that a wait begun during it has ended.
class LockWaitScope
{
public:
    LockWaitScope();
    ~LockWaitScope();
    LockWaitScope(const LockWaitScope &) = delete;
    LockWaitScope &operator=(const LockWaitScope &) = delete;

private:
    bool m_outer;
};

} // namespace db
