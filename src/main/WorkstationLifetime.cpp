#include "main/WorkstationLifetime.h"

#include "main/MainHooks.h"
#include "main/WorkstationState.h"
#include "platform/reports/ConnectionProvider.h"

void ClearWorkstation()
{
    // The hooks first: a command may hold a window or an object of a later subsystem that reads the state.
    MainHooks::Reset();
    reports::SetConnectionProvider(nullptr);
    WorkstationState::Reset();
}

WorkstationLifetime::WorkstationLifetime() = default;

WorkstationLifetime::~WorkstationLifetime()
{
    ClearWorkstation();
}
