/*
 * Computes a doctor's refund from one voucher row. The fee, the PHIC part and the hospital share
 * give the gross refund, from which VAT, withholding tax and capital stock are taken in turn. Each
 * result is kept in a member, and every call adds its net to RefundNetTotal.
 */
#include "vouchers/clsDoctorRefund.h"

#include "platform/db/Recordset.h"
#include "platform/text/Conversions.h"

namespace {

// A stored amount or rate; a null (or a text that is no number) counts 0, so one missing rate does not empty
// every amount of the voucher.
double FieldAmount(const db::Recordset &record, const char *field)
{
    const QVariant value = record.Value(QString::fromLatin1(field));
    if (value.isNull())
        return 0;
    if (text::IsNumberVariant(value))
        return value.toDouble();
    return text::ToDouble(value.toString());
}

} // namespace

void clsDoctorRefund::ComputeDoctorRefund(const db::Recordset &record, const QString &caseText)
{
    ProfFee = HospShare = GrossRefund = NetOfVat = VatAmount = WtaxAmount = NetOfTax = CapitalStockAmount = 0;

    const QVariant pf = record.Value(QStringLiteral("pf"));
    // A stored pf of zero with an ID number that is not numeric takes the fee from PFFee; a null
    // pf subtracts the discount instead.
    const bool noFee = !pf.isNull() && FieldAmount(record, "pf") == 0;
    if (noFee && !text::IsNumeric(record.Text(QStringLiteral("IDNum"))))
        ProfFee = FieldAmount(record, "PFFee");
    else
        ProfFee = FieldAmount(record, "pf") - FieldAmount(record, "pfdiscount");

    const double phic = FieldAmount(record, "PHICPF");
    if (caseText != QLatin1String("Private Case")) {
        // Example: fee 1000, PHIC 200, not a private case: the share is 800 × 0.2 = 160 and the
        // gross is 640.
        HospShare = (ProfFee - phic) * 0.2;
        GrossRefund = ProfFee - (phic + HospShare);
    } else {
        GrossRefund = ProfFee - phic;
    }

    const double vat = FieldAmount(record, "vat");
    // With vat 0.12, 640 / 1.12 gives 571.43 net of VAT and 68.57 VAT. WithHoldingTax 0.1 gives
    // 57.14 tax and 582.86 net of tax, taken from the gross. A capitalstock of 5 percent then
    // gives 29.14, leaving 553.71.
    NetOfVat = vat == 0 ? GrossRefund : GrossRefund / (1 + vat);
    VatAmount = GrossRefund - NetOfVat;
    WtaxAmount = FieldAmount(record, "WithHoldingTax") * NetOfVat;
    NetOfTax = GrossRefund - WtaxAmount;
    CapitalStockAmount = (FieldAmount(record, "capitalstock") / 100) * NetOfTax;
    RefundNetAmount = NetOfTax - CapitalStockAmount;
    // The total is not reset here, so it sums over calls.
    RefundNetTotal += RefundNetAmount;
}

QString clsDoctorRefund::CaseTextOf(const db::Recordset &record)
{
    const QString caseType = record.Text(QStringLiteral("CaseType"));
    // An empty stored case type counts as a private case, which skips the hospital share.
    return caseType.isEmpty() ? QStringLiteral("Private Case") : caseType;
}
