/*
 * Builds the sp_Search_Voucher calls and shares TakeRow between two paths. Validate goes through
 * TakeLookupRow with the voucher dialog. Search goes through TakeFirstRow and sets Found from its
 * result. VoucherExists bypasses the procedure and checks the refund-voucher table directly with
 * db::HasRow.
 */
#include "lookups/clsRefundVoucher.h"

#include "lookups/frmSearchVoucher.h"
#include "lookups/modLookup.h"
#include "main/Module1.h"
#include "platform/db/RowQueries.h"
#include "platform/db/SqlQuote.h"

QString clsRefundVoucher::BuildLookupQuery(int mode, const QString &text)
{
    // The mode number is quoted as text like the search text, so mode 2 is sent as '2' ahead of
    // the quoted text.
    return QStringLiteral("sp_Search_Voucher '") + QString::number(mode) + QStringLiteral("',") + db::SqlQuote(text);
}

bool clsRefundVoucher::VoucherExists(const QString &voucherNum)
{
    // Only whether a row exists matters; none of its columns are read.
    return db::HasRow(LookupConnection(),
                      QStringLiteral("select * from Billing..tbBillRefundVoucher where VoucherNum = ") +
                          db::SqlQuote(voucherNum));
}

void clsRefundVoucher::TakeRow(const db::Recordset &row)
{
    VoucherNum = row.Text(QStringLiteral("VoucherNum"));
    Doctor = row.Text(QStringLiteral("DoctorName"));
    IDNum = row.Text(QStringLiteral("IDNum"));
    RefundAmount = ToDouble(row.Text(QStringLiteral("RefundAmount")));
    AccountNum = row.Text(QStringLiteral("AccountNum"));
    WTaxAmount = ToDouble(row.Text(QStringLiteral("WTaxAmount")));
    WTaxRate = ToDouble(row.Text(QStringLiteral("WTaxRate")));
    VatRate = ToDouble(row.Text(QStringLiteral("VatRate")));
    DoctorID = row.Text(QStringLiteral("DoctorID"));
    DateIssue = row.Text(QStringLiteral("IssuedDate"));
}

bool clsRefundVoucher::Validate(const QString &Criteria)
{
    const LookupTexts texts{
        [](const QString &text) { return BuildLookupQuery(1, text); },
        [](const QString &text) { return BuildLookupQuery(2, text); },
        QString(),
        QStringLiteral("sp_Search_Voucher '0','##'"),
        LookupShape::ExactCountDialog,
        &frmSearchVoucher::Instance(),
    };
    // TakeRow fills the fields only from the row the protocol returns, so a failed or cancelled
    // look-up assigns nothing.
    return TakeLookupRow(texts, Criteria, [this](const db::Recordset &row) { TakeRow(row); });
}

void clsRefundVoucher::Search(const QString &VoucherNo)
{
    // Found follows TakeFirstRow on each call, so a miss sets it false while the voucher fields
    // keep the previous voucher.
    Found = TakeFirstRow(BuildLookupQuery(1, VoucherNo), [this](const db::Recordset &row) { TakeRow(row); });
}
