/*
 * Ties each memo menu item's name to a handler that opens its window over the main window. Most
 * handlers go through a Show function in the window's own file. The over-deposit refund builds its
 * window right here and shows it modally. The cash advance goes through
 * frmCashAdvance::ShowWindow, which reuses one open window rather than making a new one.
 */
#include "memos/MemosCommands.h"

#include "main/MainHooks.h"
#include "main/frmMainCashier.h"
#include "memos/frmAdvanceDeposit.h"
#include "memos/frmCashAdvance.h"
#include "memos/frmCreditMemo.h"
#include "memos/frmRefund.h"
#include "memos/frmRefundToOtherPatient.h"
#include "platform/ui/ShowModal.h"

void RegisterMemosWindows(MainHooks &hooks)
{
    hooks.RegisterCommand(QStringLiteral("mnuCreditMemo"), [](frmMainCashier &main) { ShowCreditMemo(main); });
    hooks.RegisterCommand(QStringLiteral("mnuCreditMemoDeposit"),
                          [](frmMainCashier &main) { ShowCreditMemoDeposit(main); });
    // The refund window is a local of the handler, so it is destroyed as soon as the handler ends
    // after ui::ShowModal.
    hooks.RegisterCommand(QStringLiteral("mnuOverDepositRefund"), [](frmMainCashier &main) {
        frmRefund window(&main);
        ui::ShowModal(&window);
    });
    // Unlike the other handlers, this one does not wait on the window: ShowWindow shows it
    // modelessly and returns.
    hooks.RegisterCommand(QStringLiteral("mnuCA"), [](frmMainCashier &main) { frmCashAdvance::ShowWindow(&main); });
    hooks.RegisterCommand(QStringLiteral("mnuAdvanceDeposit"), [](frmMainCashier &main) { ShowAdvanceDeposit(main); });
    // The main window keeps this item hidden.
    hooks.RegisterCommand(QStringLiteral("mnuRefundPatient"),
                          [](frmMainCashier &main) { ShowRefundToOtherPatient(main); });
}
