#pragma once

// What a test program needs so that the windows' message boxes and modal windows fail the running test when
// no script answers them. Call InstallUiFailureHook() once before the tests run (the shared test main is the
// place for it); until then a program can register UiFailureHookEnvironment itself.

#include "platform/ui/TestHooks.h"

#include <gtest/gtest.h>

inline void InstallUiFailureHook()
{
    ui::SetFailureHook([](const QString &message) { ADD_FAILURE() << message.toStdString(); });
}

class UiFailureHookEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { InstallUiFailureHook(); }
    void TearDown() override { ui::SetFailureHook({}); }
};
