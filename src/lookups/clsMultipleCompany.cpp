/*
 * Opens the company dialog at once through LookupByProtocol, using frmSearchCompany as the dialog.
 * The admission number is already built into the list text. It then reads the chosen account's row
 * from tbCoCompany.
 */
#include "lookups/clsMultipleCompany.h"

#include "lookups/frmSearchCompany.h"
#include "lookups/modLookup.h"
#include "platform/db/SqlQuote.h"

bool clsMultipleCompany::Validate(const QString &IDNum)
{
    LookupTexts texts{
        [](const QString &code) -> QString {
            return QStringLiteral("select * from BUILD_FILE..tbCoCompany where AccountNum = ") + db::SqlQuote(code);
        },
        {},
        QStringLiteral("Companies"),
        QStringLiteral("billing..spCash_SearchMultipleCompany ") + db::SqlQuote(IDNum),
        LookupShape::DialogAtOnce,
        &frmSearchCompany::Instance(),
    };
    std::optional<db::Recordset> row = LookupByProtocol(texts, IDNum);
    if (!row)
        return false;
    // No row holds the account number in this case, so it is read from the dialog's ResultCode
    // instead.
    if (row->RecordCount() == 0) {
        AccountNum = frmSearchCompany::Instance().ResultCode();
        Company = QStringLiteral("PERSONAL");
    } else {
        AccountNum = row->Text(QStringLiteral("AccountNum"));
        Company = row->Text(QStringLiteral("Company"));
    }
    row->Close();
    return true;
}
