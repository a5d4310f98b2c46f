/*
 * Builds the protocol texts for billing..spCash_SearchAccountCodes. When LookupByProtocol returns
 * a row, it copies the payment columns into the members and closes the row.
 */
#include "lookups/clsAccountCode.h"

#include "lookups/modLookup.h"
#include "platform/db/SqlQuote.h"

namespace {

// The mode is inserted between apostrophes as given; only the text passes through SqlQuote.
QString AccountCodesCall(const QString &mode, const QString &text)
{
    return QStringLiteral("billing..spCash_SearchAccountCodes '") + mode + QStringLiteral("',") + db::SqlQuote(text);
}

} // namespace

bool clsAccountCode::Validate(const QString &code)
{
    const LookupTexts texts{
        [](const QString &text) { return AccountCodesCall(QStringLiteral("1"), text); },
        [](const QString &text) { return AccountCodesCall(QStringLiteral("2"), text); },
        QStringLiteral("Account Codes"),
        QStringLiteral("billing..spCash_SearchAccountCodes '0','##'"),
    };
    std::optional<db::Recordset> row = LookupByProtocol(texts, code);
    // No row, whether none was found or the dialog was cancelled, returns before any member is
    // written, so the earlier values stay.
    if (!row)
        return false;
    m_code = row->Text(QStringLiteral("PaymentID"));
    m_accountName = row->Text(QStringLiteral("PaymentDesc"));
    m_accountCode = row->Text(QStringLiteral("AccountCode"));
    m_revenueID = row->Text(QStringLiteral("RevenueID"));
    m_withSubCode = FieldFlag(*row, QStringLiteral("WithSubCode"));
    row->Close();
    return true;
}
