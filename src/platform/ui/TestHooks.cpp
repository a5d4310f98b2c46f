/*
 * Keeps one process-wide failure hook in a function-local static; it both makes the ui scripted
 * and receives every reported failure.
 */
#include "platform/ui/TestHooks.h"

#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"

#include <QGuiApplication>
#include <QtDebug>

namespace ui {

namespace {

FailureHook &Hook()
{
    static FailureHook hook;
    return hook;
}

} // namespace

bool IsScripted()
{
    if (Hook() || MessageScript::Current() || ModalScript::Current())
        return true;
    // With no hook or script alive, the offscreen platform alone still counts as scripted.
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

void SetFailureHook(FailureHook hook)
{
    Hook() = std::move(hook);
}

void ReportFailure(const QString &message)
{
    if (Hook())
        Hook()(message);
    else
        qWarning().noquote() << message;
}

} // namespace ui
