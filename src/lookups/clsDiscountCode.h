#pragma once

#include <QString>

// The discount-code look-up: the discount types of the billing procedure spCash_SearchDiscountCodes, with the
// protocol of clsAccountCode and the search dialog "Discount Codes". No window of the workstation uses it yet.
class clsDiscountCode
{
public:
    // True when a row was found or chosen; the properties keep their values otherwise.
    bool Validate(const QString &code);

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
