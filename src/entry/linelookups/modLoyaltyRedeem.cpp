#include "entry/linelookups/modLoyaltyRedeem.h"

#include "entry/linelookups/modLineSums.h"
#include "entry/window/EntryControls.h"
#include "entry/window/clsReceiptEntry.h"
#include "entry/window/frmReceiptEntry.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/KeyEvents.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace linelookups {

namespace {

LoyaltyCardRedeemDialog &Dialog()
{
    static LoyaltyCardRedeemDialog dialog;
    return dialog;
}

} // namespace

void SetLoyaltyCardRedeemDialog(LoyaltyCardRedeemDialog dialog)
{
    Dialog() = std::move(dialog);
}

const LoyaltyCardRedeemDialog &LoyaltyCardRedeem()
{
    return Dialog();
}

bool RedeemLoyaltyPoints(frmReceiptEntry &window, const QString &code)
{
    clsReceiptEntry &entry = window.Engine();
    LoyaltyRedeemRequest request;
    request.LoyaltyCode = code;
    request.UsedPoints = SumSlipAmounts(window, code);
    request.Amount = text::Currency();
    request.ChargeSlip = SumLoyaltyColumn(window, code);
    request.CardNo = entry.ReceiptLoyaltyCard;
    const LoyaltyRedeemAnswer answer = Dialog() ? Dialog()(request) : LoyaltyRedeemAnswer();

    text::Currency points;
    if (answer.Accepted) {
        entry.ReceiptLoyaltyCard = answer.CardNo;
        points = answer.Amount;
    } else {
        entry.ReceiptLoyaltyCard.clear();
    }
    entry.LineLoyaltyCardNo.clear();

    if (points == text::Currency()) {
        entry::SetTextOf(window.txtChargeSlip, QString());
        entry::SetFocusTo(window.txtChargeSlip);
        return false;
    }
    if (code == QLatin1String("DL"))
        entry.LineLoyaltyCardNo = entry.ReceiptLoyaltyCard;
    entry::SetTextOf(window.txtTransCode, code);
    // The points as the regional format shows them (its decimals), read back and negated, as plain text.
    entry::SetTextOf(window.txtGrossAmount, text::CStr(-text::ToDouble(text::FormatNumber(points))));
    entry::SetTextOf(window.txtParticulars, QStringLiteral("REDEEMED POINTS (") + code + QStringLiteral("): ") +
                                                text::Format(points, QStringLiteral("#,##0")));
    entry::SelectFirst(window.cboClass);
    // The line is worth minus the points at once: its net and the receipt's total take it now, so that the payor is
    // asked for the total less the points, whichever box the cashier goes to next (the amount box, locked, is
    // never left through its own check, which refuses an amount below zero).
    window.Slices().Totals->ComputeTotals(window, entry.CurrentLine);
    for (QLineEdit *box : {window.txtGrossAmount, window.txtTotalDiscount}) {
        if (box)
            box->setReadOnly(true);
    }
    // The Tab goes after the event that called the redemption: leaving the reference box first, it then leaves
    // the box the focus went to, whose own check runs as for any Tab.
    QPointer<frmReceiptEntry> guard(&window);
    QTimer::singleShot(0, &window, [guard] {
        if (guard)
            ui::SendTab();
    });
    return true;
}

} // namespace linelookups
