#pragma once

#include "lookups/RevenueCodeLookup.h"

// The other-charges look-up of the receipt-entry windows: the revenue codes of the billing procedure
// spCash_SearchRevenueOtherCharges. Validate takes the typed text as a revenue code, else lets the cashier
// choose in the search dialog "Other Charges" (the receipt-entry windows pass the empty text, which lists them
// all), else says "Item does not exists.". A failed or cancelled look-up leaves the properties as they were.
class clsOtherCharges : public RevenueCodeLookup
{
public:
    // True when an other charge was found or chosen; the typed text is not changed.
    bool Validate(const QString &RevenueID);
};
