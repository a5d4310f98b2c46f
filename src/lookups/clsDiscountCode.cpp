/*
 * Passes the discount-code procedure and its dialog caption to the shared RevenueCodeLookup
 * validation.
 */
#include "lookups/clsDiscountCode.h"

bool clsDiscountCode::Validate(const QString &code)
{
    return ValidateThrough(QStringLiteral("billing..spCash_SearchDiscountCodes"), QStringLiteral("Discount Codes"),
                           code);
}
