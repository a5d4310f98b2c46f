#pragma once

#include "platform/ui/TestHooks.h"
#include "support/UiTestSupport.h"

#include <QStringList>

// While it lives, the ui's failure reports are collected here instead of failing the test, so that a test can
// check that a mistake is reported.
class CapturedFailures
{
public:
    CapturedFailures()
    {
        ui::SetFailureHook([this](const QString &message) { messages.append(message); });
    }
    ~CapturedFailures() { InstallUiFailureHook(); }

    QStringList messages;
};
