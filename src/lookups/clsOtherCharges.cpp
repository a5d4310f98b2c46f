/*
 * Builds spCash_SearchRevenueOtherCharges calls with mode '1' for the exact look-up and '2' for
 * the count, and passes them to LookupByProtocol. On success it copies the revenue code's five
 * columns into the private fields that the getters return.
 */
#include "lookups/clsOtherCharges.h"

#include "lookups/modLookup.h"
#include "platform/db/SqlQuote.h"

namespace {

QString OtherChargesCall(const QString &mode, const QString &text)
{
    // The mode is written inside literal quotes and the text goes through SqlQuote, so the
    // procedure receives both arguments as strings.
    return QStringLiteral("billing..spCash_SearchRevenueOtherCharges '") + mode + QStringLiteral("',") +
           db::SqlQuote(text);
}

} // namespace

bool clsOtherCharges::Validate(const QString &RevenueID)
{
    const LookupTexts texts{
        [](const QString &text) { return OtherChargesCall(QStringLiteral("1"), text); },
        [](const QString &text) { return OtherChargesCall(QStringLiteral("2"), text); },
        QStringLiteral("Other Charges"),
        QStringLiteral("billing..spCash_SearchRevenueOtherCharges '0','##'"),
    };
    std::optional<db::Recordset> row = LookupByProtocol(texts, RevenueID);
    if (!row)
        return false;
    m_revenueID = row->Text(QStringLiteral("RevenueID"));
    m_revenue = row->Text(QStringLiteral("Revenue"));
    m_withItems = row->Text(QStringLiteral("WithItems"));
    m_accountCode = row->Text(QStringLiteral("AccountCode"));
    m_groupCode = row->Text(QStringLiteral("GroupCode"));
    row->Close();
    return true;
}
