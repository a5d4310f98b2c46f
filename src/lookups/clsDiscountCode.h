#pragma once

#include "lookups/RevenueCodeLookup.h"

// The discount-code look-up: the discount types of the billing procedure spCash_SearchDiscountCodes, with the
// protocol of clsAccountCode and the search dialog "Discount Codes". No window of the workstation uses it yet.
class clsDiscountCode : public RevenueCodeLookup
{
public:
    // True when a row was found or chosen; the properties keep their values otherwise.
    bool Validate(const QString &code);
};
