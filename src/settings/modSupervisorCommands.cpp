/*
 * Registers four supervisor commands on the main window's hooks, each opening a window parented to
 * the main window. The user settings window is modeless. It is tracked through a QPointer held by
 * its command's closure, so repeated clicks reuse the visible window. The head-cashier command
 * writes an audit line before building its dialog, and both steps run under ui::Attempt. The
 * collector and stand-by commands build a dialog on the stack and show it modally.
 */
#include "settings/modSupervisorCommands.h"

#include "hospital/clsCurrentUser.h"
#include "main/MainHooks.h"
#include "main/WorkstationState.h"
#include "main/frmMainCashier.h"
#include "main/modAuditLine.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ShowModal.h"
#include "settings/frmCollectorEntry.h"
#include "settings/frmHeadCashier.h"
#include "settings/frmStandBy.h"
#include "settings/frmUserSettings.h"

#include <QPointer>

#include <memory>
#include <optional>

namespace {

void mnuUserSettings_Click(frmMainCashier &main, QPointer<frmUserSettings> &open)
{
    // Nobody signed on is refused in the same way as a user without the right.
    const auto &user = WorkstationState::Instance().CurrentUser;
    if (!user || !user->CheckUserSettings()) {
        ui::MsgBox(QStringLiteral("You are not authorized to edit USER SETTINGS."), ui::vbInformation,
                   QStringLiteral("Message"));
        return;
    }
    // A window closed by Cancel is hidden until its deletion: a new one replaces it.
    if (!open || !open->isVisible()) {
        open = new frmUserSettings(&main);
        open->setAttribute(Qt::WA_DeleteOnClose);
    }
    // The form type is set on every click, including on a window that is being reused.
    open->SetFormType(QStringLiteral("CASHIER"));
    if (open->isMinimized())
        open->showNormal();
    else
        open->show();
    open->raise();
    open->activateWindow();
}

// The audit line and the dialog's own load (the head cashier's name): a failure of either is shown and the
// dialog does not open.
void mnuHeadCashier_Click(frmMainCashier &main)
{
    // The optional stays empty if writing the audit line or constructing the dialog throws, which
    // is why the return on a failed attempt must come before it is dereferenced.
    std::optional<frmHeadCashier> dialog;
    if (!ui::Attempt([&] {
            WriteCashierAuditLine(WorkstationState::Instance().CollectorID,
                                  QStringLiteral("Open Update Head Cashier;"));
            dialog.emplace(&main);
        }))
        return;
    ui::ShowModal(&*dialog);
}

} // namespace

void RegisterSupervisorCommands(MainHooks &hooks)
{
    hooks.RegisterCommand(QStringLiteral("mnuUserSettings"),
                          [open = std::make_shared<QPointer<frmUserSettings>>()](frmMainCashier &main) {
                              mnuUserSettings_Click(main, *open);
                          });
    hooks.RegisterCommand(QStringLiteral("mnuCollector"), [](frmMainCashier &main) {
        frmCollectorEntry dialog(&main);
        ui::ShowModal(&dialog);
    });
    hooks.RegisterCommand(QStringLiteral("mnuHeadCashier"), &mnuHeadCashier_Click);
    hooks.RegisterCommand(QStringLiteral("Command1"), [](frmMainCashier &main) {
        frmStandBy dialog(&main);
        ui::ShowModal(&dialog);
    });
}
