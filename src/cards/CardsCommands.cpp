/*
 * Registers five menu commands with the main window's hooks and the debit-card dialog with the
 * save hooks; each command receives the main window, which becomes the parent of the window it
 * opens.
 */
#include "cards/CardsCommands.h"

#include "cards/frmCard.h"
#include "cards/frmDebitCardInfo.h"
#include "cards/frmDebitCardInquiry.h"
#include "cards/frmLoyaltyCardCompany.h"
#include "cards/frmLoyaltyCardInquiry.h"
#include "cards/frmPettyCashEntry.h"
#include "entry/save/SaveHooks.h"
#include "main/MainHooks.h"
#include "main/frmMainCashier.h"
#include "platform/ui/ShowModal.h"

#include <QPointer>

#include <memory>

void RegisterCardsWindows(MainHooks &hooks)
{
    // The window pointer lives in a shared_ptr captured by the lambda, so every copy of the
    // command sees the same one; the QPointer turns null once the window is destroyed, and the
    // next call makes a new one.
    hooks.RegisterCommand(QStringLiteral("mnuPettyCashEntry"),
                          [open = std::make_shared<QPointer<frmPettyCashEntry>>()](frmMainCashier &main) {
                              if (!*open)
                                  *open = new frmPettyCashEntry(&main);
                              frmPettyCashEntry *window = *open;
                              // A minimized window needs showNormal to return to its normal size
                              // before it is raised.
                              if (window->isMinimized())
                                  window->showNormal();
                              else
                                  window->show();
                              window->raise();
                              window->activateWindow();
                          });
    hooks.RegisterCommand(QStringLiteral("mnuCard"), [](frmMainCashier &main) {
        // Built on the stack, so the window is destroyed when the modal showing returns.
        frmCard window(&main);
        ui::ShowModal(&window);
    });
    hooks.RegisterCommand(QStringLiteral("mnuDebitCardInquiry"),
                          [](frmMainCashier &) { frmDebitCardInquiry::Default().Show(); });
    RegisterDebitCardDialog(SaveHooks::Instance());
    hooks.RegisterCommand(QStringLiteral("CARD"), [](frmMainCashier &main) {
        frmLoyaltyCardInquiry window(&main);
        ui::ShowModal(&window);
    });
    hooks.RegisterCommand(QStringLiteral("mnuLoyaltyCompany"), [](frmMainCashier &main) {
        frmLoyaltyCardCompany window(&main);
        ui::ShowModal(&window);
    });
}
