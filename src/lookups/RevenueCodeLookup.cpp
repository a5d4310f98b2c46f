/*
 * Runs the look-up protocol through a procedure named by the caller, and copies the found row's
 * five columns into the members.
 */
#include "lookups/RevenueCodeLookup.h"

#include "lookups/modLookup.h"
#include "platform/db/SqlQuote.h"

bool RevenueCodeLookup::ValidateThrough(const QString &procedure, const QString &caption, const QString &code)
{
    // Each command is the procedure, then the mode in apostrophes, then a comma and the quoted
    // text. Mode 0 in the list text instead carries '##' as written.
    const auto call = [procedure](const QString &mode, const QString &text) -> QString {
        return procedure + QStringLiteral(" '") + mode + QStringLiteral("',") + db::SqlQuote(text);
    };
    const LookupTexts texts{
        [call](const QString &text) { return call(QStringLiteral("1"), text); },
        [call](const QString &text) { return call(QStringLiteral("2"), text); },
        caption,
        procedure + QStringLiteral(" '0','##'"),
    };
    return TakeLookupRow(texts, code, [this](const db::Recordset &row) {
        m_revenueID = row.Text(QStringLiteral("RevenueID"));
        m_revenue = row.Text(QStringLiteral("Revenue"));
        m_withItems = row.Text(QStringLiteral("WithItems"));
        m_accountCode = row.Text(QStringLiteral("AccountCode"));
        m_groupCode = row.Text(QStringLiteral("GroupCode"));
    });
}
