#include "lookups/clsDiscountCode.h"

#include "lookups/modLookup.h"
#include "platform/db/SqlQuote.h"

namespace {

QString DiscountCodesCall(const QString &mode, const QString &text)
{
    return QStringLiteral("billing..spCash_SearchDiscountCodes '") + mode + QStringLiteral("',") + db::SqlQuote(text);
}

} // namespace

bool clsDiscountCode::Validate(const QString &code)
{
    const LookupTexts texts{
        [](const QString &text) { return DiscountCodesCall(QStringLiteral("1"), text); },
        [](const QString &text) { return DiscountCodesCall(QStringLiteral("2"), text); },
        QStringLiteral("Discount Codes"),
        QStringLiteral("billing..spCash_SearchDiscountCodes '0','##'"),
    };
    std::optional<db::Recordset> row = LookupByProtocol(texts, code);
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
