/*
 * Builds the sp_Search_OR calls and fills the receipt properties from a row through TakeRow.
 * Validate reaches TakeRow via TakeLookupRow with the voucher dialog, and Search reaches it via
 * TakeFirstRow. Validate's list text comes from ListQuery, so the dialog and callers share one
 * list form.
 */
#include "lookups/clsOR.h"

#include "lookups/frmSearchVoucher.h"
#include "lookups/modLookup.h"
#include "main/Module1.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"

QString clsOR::BuildLookupQuery(int kind, const QString &text)
{
    // The kind number is written inside literal quotes, so the procedure receives it as text, just
    // like the quoted search text.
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
        ListQuery(),
        LookupShape::ExactCountDialog,
        &frmSearchVoucher::Instance(),
    };
    // TakeRow runs only for the row the protocol settles on, so a miss or a cancel leaves every
    // property as it was.
    return TakeLookupRow(texts, Criteria, [this](const db::Recordset &row) { TakeRow(row); });
}

void clsOR::Search(const QString &VoucherID)
{
    // Found takes TakeFirstRow's result on every call, so a miss resets it while the other
    // properties keep the last receipt.
    Found = TakeFirstRow(BuildLookupQuery(1, VoucherID), [this](const db::Recordset &row) { TakeRow(row); });
}
