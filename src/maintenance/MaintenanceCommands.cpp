#include "maintenance/MaintenanceCommands.h"

#include "hospital/clsCurrentUser.h"
#include "lookups/clsCashier.h"
#include "main/MainHooks.h"
#include "main/WorkstationState.h"
#include "main/frmMainCashier.h"
#include "maintenance/frmCardCancel.h"
#include "maintenance/frmORDetailedCancellation.h"
#include "maintenance/frmORDisplay.h"
#include "maintenance/frmReceiptAdjustment.h"
#include "maintenance/frmReceiptEntry.h"
#include "maintenance/frmReceiptInquiry.h"
#include "maintenance/frmReceiptUpdate.h"
#include "maintenance/frmReprintSlip.h"
#include "maintenance/frmTRPosting.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ShowModal.h"
#include "settings/frmPassword.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>

namespace {

// A command's audit line. One that cannot be written is shown and ends the command: its window does not open.
bool AppendCommandAuditLine(const QString &remark)
{
    return ui::Attempt(
        [&] { clsCashier::Instance().Update_LogFile(WorkstationState::Instance().CollectorID, remark); });
}

// The visible receipt-entry windows of those names unloaded before a command opens its own window. False when the
// cashier keeps one at its close question: none is closed and the command does not run.
bool MakeWayForCommand(const QStringList &windows)
{
    const MainHooks &hooks = MainHooks::Instance();
    QStringList visible;
    for (const QString &window : windows) {
        if (hooks.EntryWindowVisible && hooks.EntryWindowVisible(window))
            visible.append(window);
    }
    return visible.isEmpty() || !hooks.UnloadEntryWindows || hooks.UnloadEntryWindows(visible);
}

} // namespace

void RegisterMaintenanceWindows(MainHooks &hooks)
{
    // The cancellation commands.
    hooks.RegisterCommand(QStringLiteral("mnuCancel"), [](frmMainCashier &main) {
        if (ShowORCancellation(main))
            AppendCommandAuditLine(QStringLiteral("User Click Cancel/Adjust OR#;"));
    });
    // The tool bar's button and its drop-down entry: receipt entry makes way for the window and comes back.
    hooks.RegisterCommand(QStringLiteral("CANCEL"), [](frmMainCashier &main) {
        const QString entry = QStringLiteral("frmDataEntry");
        if (!MakeWayForCommand({entry}))
            return;
        MainHooks &hooks = MainHooks::Instance();
        ShowORCancellation(main);
        if (hooks.ShowEntryWindow)
            hooks.ShowEntryWindow(entry, main);
    });

    // The temporary-receipt posting and reprint commands.
    hooks.RegisterCommand(QStringLiteral("mnuTRPosting"), [](frmMainCashier &main) {
        if (!MakeWayForCommand({QStringLiteral("frmDataEntry"), QStringLiteral("frmTemporaryReceipt")}))
            return;
        MainHooks &entry = MainHooks::Instance();
        frmTRPosting window(&main);
        ui::ShowModal(&window);
        // After a posting the cashier goes on in the standard receipt-entry window.
        if (window.Posted() && entry.ShowEntryWindow)
            entry.ShowEntryWindow(QStringLiteral("frmDataEntry"), main);
    });
    hooks.RegisterCommand(QStringLiteral("mnuReprint"), [](frmMainCashier &main) {
        if (!AppendCommandAuditLine(QStringLiteral("Open Receipt Reprint;")))
            return;
        maintenance::frmReceiptEntry window(&main);
        window.Logo()->setVisible(true);
        ui::ShowModal(&window);
    });

    // The adjustment of chosen lines (the tool bar's drop-down entry) and the receipt's collection date.
    hooks.RegisterCommand(QStringLiteral("INDIVIDUALADJUSTMENT"), [](frmMainCashier &main) {
        static QPointer<frmORDetailedCancellation> open;
        const auto user = WorkstationState::Instance().CurrentUser;
        if (!user || !user->Have_Rights(QStringLiteral("S"))) {
            ui::MsgBox(QStringLiteral("Sorry you are not authorized to adjust/cancel Official Receipts!"));
            return;
        }
        if (open)
            delete open.data();
        frmPassword password(&main);
        ui::ShowModal(&password);
        if (!password.OKCharge) {
            ui::MsgBox(QStringLiteral("You are not allowed to perform Individual OR Adjustment."), ui::vbOKOnly,
                       QStringLiteral("MESSAGE"));
            return;
        }
        open = new frmORDetailedCancellation(&main);
        open->show();
        open->raise();
        open->activateWindow();
    });
    hooks.RegisterCommand(QStringLiteral("mnuAdjust"), [](frmMainCashier &main) {
        if (!AppendCommandAuditLine(QStringLiteral("Open Receipt Info Update;")))
            return;
        frmReceiptUpdate window(&main);
        ui::ShowModal(&window);
    });

    // The receipt inquiry (also the tool bar's "INQUIRY" key), the slip reprints and the card-transaction
    // cancellation; the last two items stay hidden in the menu.
    hooks.RegisterCommand(QStringLiteral("mnuReceiptInquiry"), [](frmMainCashier &main) {
        frmReceiptInquiry window(&main);
        ui::ShowModal(&window);
    });
    hooks.RegisterCommand(QStringLiteral("mnuReprinting"), [](frmMainCashier &main) {
        frmReprintSlip window(&main);
        window.ReportType = 1;
        window.NumberCaption()->setText(QStringLiteral("CM Number:"));
        ui::ShowModal(&window);
    });
    hooks.RegisterCommand(QStringLiteral("mnuReprintSlip"), [](frmMainCashier &main) {
        frmReprintSlip window(&main);
        ui::ShowModal(&window);
    });
    hooks.RegisterCommand(QStringLiteral("mnuCardTrans"), [](frmMainCashier &main) {
        frmCardCancel window(&main);
        ui::ShowModal(&window);
    });
    hooks.RegisterCommand(QStringLiteral("mnuItem"), [](frmMainCashier &main) {
        frmReceiptAdjustment window(&main);
        ui::ShowModal(&window);
    });
}
