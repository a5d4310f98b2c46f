#include "memos/MemosCommands.h"

#include "main/MainHooks.h"
#include "memos/frmCreditMemo.h"

void RegisterMemosWindows(MainHooks &hooks)
{
    hooks.RegisterCommand(QStringLiteral("mnuCreditMemo"), [](frmMainCashier &main) { ShowCreditMemo(main); });
    hooks.RegisterCommand(QStringLiteral("mnuCreditMemoDeposit"),
                          [](frmMainCashier &main) { ShowCreditMemoDeposit(main); });
}
