/*
 * Process-wide atomics back the seam: FailNthText resets the count and arms it, BeforeText counts
 * each text while armed and throws when the count equals failAt, and Paused disarms for a scope
 * and puts the flag back.
 */
#include "platform/db/TestSeam.h"

#include "platform/db/DbError.h"

#include <atomic>

namespace db::testing {

namespace {

std::atomic<bool> armed{false};
std::atomic<int> failAt{0};
std::atomic<int> sent{0};

} // namespace

DbError InjectedError()
{
    return DbError(DbError::ErrorsInCommand, QStringLiteral("Norvane.TestSeam"), QLatin1String(InjectedFailure));
}

void FailNthText(int n)
{
    sent = 0;
    failAt = n;
    armed = true;
}

int TextsSent()
{
    return sent;
}

void Disarm()
{
    armed = false;
    failAt = 0;
}

Paused::Paused()
    : m_wasArmed(armed.exchange(false))
{}

Paused::~Paused()
{
    armed = m_wasArmed;
}

void BeforeText()
{
    if (!armed.load(std::memory_order_relaxed))
        return;
    const int number = ++sent;
    if (number == failAt)
        throw InjectedError();
}

} // namespace db::testing
