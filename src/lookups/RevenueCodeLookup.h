#pragma once

#include <QString>

// What the revenue-code look-ups over a billing search procedure share (the discount codes, the other charges):
// the procedure's mode '1' finds a code, mode '2' counts the codes like a text and mode '0' lists them for the
// search dialog; the found row's revenue, its items flag, account and group codes.
class RevenueCodeLookup
{
public:
    QString RevenueID() const { return m_revenueID; }
    QString Revenue() const { return m_revenue; }
    QString WithItems() const { return m_withItems; }
    QString AccountCode() const { return m_accountCode; }
    QString GroupCode() const { return m_groupCode; }

protected:
    // The look-up protocol of clsAccountCode through the procedure (e.g. "billing..spCash_SearchDiscountCodes")
    // and the search dialog's caption. True when a row was found or chosen; the properties keep their values
    // otherwise.
    bool ValidateThrough(const QString &procedure, const QString &caption, const QString &code);

private:
    QString m_revenueID;
    QString m_revenue;
    QString m_withItems;
    QString m_accountCode;
    QString m_groupCode;
};
