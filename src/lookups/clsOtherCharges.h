#pragma once

#include <QString>

// The other-charges look-up of the receipt-entry windows: the revenue codes of the billing procedure
// spCash_SearchRevenueOtherCharges. Validate takes the typed text as a revenue code, else lets the cashier
// choose in the search dialog "Other Charges" (the receipt-entry windows pass the empty text, which lists them
// all), else says "Item does not exists.". A failed or cancelled look-up leaves the properties as they were.
class clsOtherCharges
{
public:
    // True when an other charge was found or chosen; the typed text is not changed.
    bool Validate(const QString &RevenueID);

    QString RevenueID() const { return m_revenueID; }
    QString Revenue() const { return m_revenue; }
    QString WithItems() const { return m_withItems; }
    QString AccountCode() const { return m_accountCode; }
    QString GroupCode() const { return m_groupCode; }

private:
    QString m_revenueID;
    QString m_revenue;
    QString m_withItems;
    QString m_accountCode;
    QString m_groupCode;
};
