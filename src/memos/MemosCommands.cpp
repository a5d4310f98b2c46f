#include "memos/MemosCommands.h"

#include "main/MainHooks.h"
#include "memos/frmAdvanceDeposit.h"
#include "memos/frmCreditMemo.h"
#include "memos/frmRefundToOtherPatient.h"

void RegisterMemosWindows(MainHooks &hooks)
{
    hooks.RegisterCommand(QStringLiteral("mnuCreditMemo"), [](frmMainCashier &main) { ShowCreditMemo(main); });
    hooks.RegisterCommand(QStringLiteral("mnuCreditMemoDeposit"),
                          [](frmMainCashier &main) { ShowCreditMemoDeposit(main); });
    hooks.RegisterCommand(QStringLiteral("mnuAdvanceDeposit"), [](frmMainCashier &main) { ShowAdvanceDeposit(main); });
    // The main window keeps this item hidden.
    hooks.RegisterCommand(QStringLiteral("mnuRefundPatient"),
                          [](frmMainCashier &main) { ShowRefundToOtherPatient(main); });
}
