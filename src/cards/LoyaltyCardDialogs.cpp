/*
 * Fills two hooks with functions that show a loyalty-card dialog modally: each copies the caller's
 * values into the dialog's public fields, shows it, then copies Accepted, CardNo and Amount back
 * into an answer struct.
 */
#include "cards/LoyaltyCardDialogs.h"

#include "cards/frmLoyaltyCard.h"
#include "cards/frmLoyaltyCardRedeem.h"
#include "entry/linelookups/modLoyaltyRedeem.h"
#include "entry/save/SaveHooks.h"
#include "platform/ui/ShowModal.h"

#include <QApplication>
#include <QPointer>

namespace {

// The dialog's one object, owned by the receipt window's top-level window; made again when that one is gone.
template <typename Dialog>
Dialog &Instance(QWidget *owner)
{
    // One static pointer per Dialog type: while the first object lives, the owner passed on a
    // later call is ignored, and the QPointer turns null when that object is deleted, for example
    // along with its parent.
    static QPointer<Dialog> dialog;
    if (!dialog)
        dialog = new Dialog(owner ? owner->window() : nullptr);
    return *dialog;
}

} // namespace

void RegisterLoyaltyCardDialogs(SaveHooks &save)
{
    save.LoyaltyCard = [](QWidget *owner, text::Currency amount) {
        frmLoyaltyCard &dialog = Instance<frmLoyaltyCard>(owner);
        dialog.Amount = amount;
        ui::ShowModal(&dialog);
        LoyaltyCardAnswer answer;
        answer.Accepted = dialog.Accepted;
        answer.CardNo = dialog.CardNo;
        answer.Amount = dialog.Amount;
        return answer;
    };
    linelookups::SetLoyaltyCardRedeemDialog([](const linelookups::LoyaltyRedeemRequest &request) {
        // The redemption request carries no owner, so the window active at the time of the call
        // becomes the parent.
        frmLoyaltyCardRedeem &dialog = Instance<frmLoyaltyCardRedeem>(QApplication::activeWindow());
        dialog.LoyaltyCode = request.LoyaltyCode;
        dialog.UsedPoints = request.UsedPoints;
        dialog.Amount = request.Amount;
        dialog.ChargeSlip = request.ChargeSlip;
        dialog.CardNo = request.CardNo;
        ui::ShowModal(&dialog);
        linelookups::LoyaltyRedeemAnswer answer;
        answer.Accepted = dialog.Accepted;
        answer.CardNo = dialog.CardNo;
        answer.Amount = dialog.Amount;
        return answer;
    });
}
