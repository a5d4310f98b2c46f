#include "maintenance/MaintenanceCommands.h"

#include "lookups/clsCashier.h"
#include "main/MainHooks.h"
#include "main/WorkstationState.h"
#include "maintenance/frmORDisplay.h"

void RegisterMaintenanceWindows(MainHooks &hooks)
{
    // The cancellation commands.
    hooks.RegisterCommand(QStringLiteral("mnuCancel"), [](frmMainCashier &main) {
        ShowORCancellation(main);
        clsCashier::Instance().Update_LogFile(WorkstationState::Instance().CollectorID,
                                              QStringLiteral("User Click Cancel/Adjust OR#;"));
    });
    // The tool bar's button and its drop-down entry: receipt entry makes way for the window and comes back.
    hooks.RegisterCommand(QStringLiteral("CANCEL"), [](frmMainCashier &main) {
        MainHooks &hooks = MainHooks::Instance();
        const QString entry = QStringLiteral("frmDataEntry");
        if (hooks.EntryWindowVisible && hooks.EntryWindowVisible(entry) && hooks.UnloadEntryWindow)
            hooks.UnloadEntryWindow(entry);
        ShowORCancellation(main);
        if (hooks.ShowEntryWindow)
            hooks.ShowEntryWindow(entry, main);
    });

    // The temporary-receipt posting and reprint commands.
    static_cast<void>(hooks);
}
