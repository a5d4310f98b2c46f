/*
 * Builds the SQL texts of the deposit-type look-up and runs them. Validate hands the exact, count
 * and list texts to LookupByProtocol and copies the row it gets back. Search runs the code query
 * directly on LookupConnection. Both fill Code and Description through TakeRow, so the two paths
 * read the same two columns.
 */
#include "lookups/clsDepositType.h"

#include "lookups/modLookup.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"

QString clsDepositType::BuildLookupQuery(int kind, const QString &text)
{
    switch (kind) {
    case 0:
        // Both columns are wrapped in isnull, so a null cell reads as empty text. The typed text
        // is escaped and placed inside the literal's own quotes with % after it, so "CA" lists
        // every description that begins with CA.
        return QStringLiteral("select isnull(Description,'') as Description, isnull(Code,'') as Code  from "
                              "Build_File..tbCoDepositType where Description like '") +
               db::SqlEscape(text) + QStringLiteral("%' order by Description");
    case 1: return QStringLiteral("select * from Build_File..tbCoDepositType where Code = ") + db::SqlQuote(text);
    case 2:
        return QStringLiteral("select Count(*) as RecCount from Build_File..tbCoDepositType where Description like '") +
               db::SqlEscape(text) + QStringLiteral("%'");
    case 3:
        // The extra condition keeps out rows whose code is empty or null, so Search with the empty
        // text finds nothing.
        return QStringLiteral("select isnull(Description,'') as Description, isnull(Code,'') as Code from "
                              "Build_File..tbCoDepositType where Code = ") +
               db::SqlQuote(text) + QStringLiteral(" and isnull(Code,'') <> ''");
    default: return QString();
    }
}

void clsDepositType::TakeRow(const db::Recordset &row)
{
    Code = row.Text(QStringLiteral("Code"));
    Description = row.Text(QStringLiteral("Description"));
}

bool clsDepositType::Validate(const QString &Criteria)
{
    // The exact and count texts are functions of the text the protocol passes in. The list text is
    // built once here, with "##" where the typed text goes.
    const LookupTexts texts{
        [](const QString &text) { return BuildLookupQuery(1, text); },
        [](const QString &text) { return BuildLookupQuery(2, text); },
        QStringLiteral("DEPOSIT TYPE"),
        BuildLookupQuery(0, QStringLiteral("##")),
    };
    std::optional<db::Recordset> row = LookupByProtocol(texts, Criteria);
    if (!row)
        return false;
    TakeRow(*row);
    row->Close();
    return true;
}

void clsDepositType::Search(const QString &Criteria)
{
    db::Recordset rows = LookupConnection().OpenRecordset(BuildLookupQuery(3, Criteria));
    Found = rows.RecordCount() > 0;
    if (Found) {
        rows.MoveFirst();
        TakeRow(rows);
    }
    rows.Close();
}
