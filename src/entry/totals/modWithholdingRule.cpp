#include "entry/totals/modWithholdingRule.h"

#include "entry/window/clsReceiptEntry.h"
#include "main/WorkstationState.h"

namespace totals {

bool DeductsWithholding(EntryWindowKind kind, const SiteSettingsRecord &site, const QString &paymentCode,
                        const QString &transCode, bool registeredCashPayer)
{
    const bool orWindow = kind == EntryWindowKind::Standard || kind == EntryWindowKind::SequenceMode;
    if (kind == EntryWindowKind::Temporary || (orWindow && registeredCashPayer))
        return false;
    // A receipt of one amount (a lump sum whose lines are not separated, other charges, a partial payment, a
    // deposit) totals the amount typed as the payment: nothing is deducted from it.
    const bool singleAmount = (paymentCode.startsWith(QLatin1Char('L')) && !site.isAllowLumpsumSeparate) ||
                              paymentCode.startsWith(QLatin1String("OT")) || paymentCode.startsWith(QLatin1Char('P')) ||
                              paymentCode.startsWith(QLatin1Char('D'));
    if (singleAmount)
        return false;
    if (kind == EntryWindowKind::Standard && site.ActivateCashierWTDeductions == 1)
        return true;
    if (orWindow && site.ClientCode == QLatin1String("FOTB") &&
        (transCode == QLatin1String("CR") || transCode == QLatin1String("28")))
        return true;
    return paymentCode.startsWith(QLatin1String("CO"));
}

} // namespace totals
