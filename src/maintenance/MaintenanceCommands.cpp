#include "maintenance/MaintenanceCommands.h"

#include "main/MainHooks.h"

void RegisterMaintenanceWindows(MainHooks &hooks)
{
    // The cancellation commands.

    // The temporary-receipt posting and reprint commands.
    static_cast<void>(hooks);
}
