#include "lookups/clsCard.h"

#include "lookups/modLookup.h"
#include "platform/db/SqlQuote.h"

namespace {

// The cards whose name begins with the text: the percent sign is joined on by the server.
QString CardsByName(const QString &text)
{
    return QStringLiteral("Select Card, CardID from Build_File..tbCoCard where Card like ") + db::SqlQuote(text) +
           QStringLiteral(" + '%' ");
}

} // namespace

bool clsCard::Validate(const QString &strCode)
{
    const LookupTexts texts{
        [](const QString &code) -> QString {
            return QStringLiteral("Select Card, CardID from Build_File..tbCoCard where CardID = ") + db::SqlQuote(code);
        },
        CardsByName,
        QStringLiteral("CREDIT CARD"),
        // The dialog's list carries the typed text itself, in place of a placeholder.
        CardsByName(strCode),
        LookupShape::SearchThenDialog,
    };
    std::optional<db::Recordset> row = LookupByProtocol(texts, strCode);
    if (!row)
        return false;
    m_code = row->Text(QStringLiteral("CardID"));
    m_cardName = row->Text(QStringLiteral("Card"));
    row->Close();
    return true;
}
