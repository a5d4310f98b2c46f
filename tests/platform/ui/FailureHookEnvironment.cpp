// This program's tests fail on any message box or modal window that no script answers.

#include "support/UiTestSupport.h"

namespace {

[[maybe_unused]] const auto *const hookEnvironment = ::testing::AddGlobalTestEnvironment(new UiFailureHookEnvironment);

} // namespace
