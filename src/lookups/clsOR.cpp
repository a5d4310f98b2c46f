#include "lookups/clsOR.h"

#include "lookups/frmSearchVoucher.h"
#include "lookups/modLookup.h"
#include "main/Module1.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"

QString clsOR::BuildLookupQuery(int kind, const QString &text)
{
    return QStringLiteral("sp_Search_OR '") + QString::number(kind) + QStringLiteral("',") + db::SqlQuote(text);
}

void clsOR::TakeRow(const db::Recordset &row)
{
    ORNum = row.Text(QStringLiteral("RefNum"));
    Doctor = row.Text(QStringLiteral("DoctorName"));
    IDNum = row.Text(QStringLiteral("IDNum"));
    Amount = ToDouble(row.Text(QStringLiteral("Amount")));
    DoctorID = row.Text(QStringLiteral("DoctorID"));
    DateIssue = row.Text(QStringLiteral("TransDate"));
    WTaxYN = FieldFlag(row, QStringLiteral("WTaxYN"));
}

bool clsOR::Validate(const QString &Criteria)
{
    const LookupTexts texts{
        [](const QString &text) { return BuildLookupQuery(1, text); },
        [](const QString &text) { return BuildLookupQuery(2, text); },
        QString(),
        QStringLiteral("sp_Search_OR '0','##'"),
        LookupShape::ExactCountDialog,
        &frmSearchVoucher::Instance(),
    };
    std::optional<db::Recordset> row = LookupByProtocol(texts, Criteria);
    if (!row)
        return false;
    TakeRow(*row);
    row->Close();
    return true;
}

void clsOR::Search(const QString &VoucherID)
{
    db::Recordset rows = LookupConnection().OpenRecordset(BuildLookupQuery(1, VoucherID));
    Found = rows.RecordCount() > 0;
    if (Found) {
        rows.MoveFirst();
        TakeRow(rows);
    }
    rows.Close();
}
