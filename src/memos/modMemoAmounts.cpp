/*
 * Checks a typed refund or cash-advance amount, shows the refusal itself and returns false. The
 * order of the checks decides which message a bad text gets.
 */
#include "memos/modMemoAmounts.h"

#include "platform/text/Conversions.h"
#include "platform/ui/MsgBox.h"

bool MemoAmountAccepted(const QString &amount, bool emptyAccepted)
{
    if (amount.isEmpty() && emptyAccepted)
        return true;
    if (!text::IsMoneyAmount(amount)) {
        ui::MsgBox(QStringLiteral("Amount entered is not a valid number."), ui::vbExclamation);
        return false;
    }
    if (text::ToDouble(amount) <= 0) {
        ui::MsgBox(QStringLiteral("Amount must not be equal or less than zero."));
        return false;
    }
    return true;
}
