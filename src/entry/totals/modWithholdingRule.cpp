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
    if (kind == EntryWindowKind::Standard && site.ActivateCashierWTDeductions == 1)
        return true;
    if (orWindow && site.ClientCode == QLatin1String("FOTB") &&
        (transCode == QLatin1String("CR") || transCode == QLatin1String("28")))
        return true;
    return paymentCode.startsWith(QLatin1String("CO"));
}

} // namespace totals
