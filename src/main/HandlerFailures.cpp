/*
 * Runs handler steps and shows any std::exception they throw as a failure.
 */
#include "main/HandlerFailures.h"

#include "platform/ui/Failures.h"

#include <exception>

bool Attempt(const std::function<void()> &step, const QString &title)
{
    try {
        step();
        return true;
    } catch (const std::exception &error) {
        ui::ShowFailure(error, title);
        return false;
    }
}

bool CheckPasses(const std::function<bool()> &check, const QString &title)
{
    bool passed = false;
    // passed is read only when the step ran to its end.
    return Attempt([&] { passed = check(); }, title) && passed;
}
