#include "lookups/clsOtherCharges.h"

bool clsOtherCharges::Validate(const QString &RevenueID)
{
    return ValidateThrough(QStringLiteral("billing..spCash_SearchRevenueOtherCharges"), QStringLiteral("Other Charges"),
                           RevenueID);
}
