/*
 * Builds the posting commands that write a receipt's lines into the billing records: cash
 * transactions, communication rows, department master rows, and payment and discount rows. Shared
 * helpers fix the formats: kAmount is the "0.00" pattern for money and quantities, Boolean gives
 * the True/False words, and SingleAmount rounds a float quantity through its seven-digit text. The
 * payment-discount value list and its separator are reused by three builders, and CashTransText by
 * two; each second form adds one bare value after the shared text. GetDepartmentSaveCommand picks
 * a procedure from a fixed table of revenue codes, and a site setting decides the generic
 * fallback.
 */
#include "main/StoredProcs.h"

#include "main/CommandValues.h"
#include "main/WorkstationState.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"

#include <QStringList>

namespace {

// One pattern for every money and quantity value, so each is written with exactly two decimals.
const QString kAmount = QStringLiteral("0.00");

QString Boolean(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// A single-precision number with "0.00". The single is taken at the seven significant digits it holds (the
// digits the system shows of it), so that a quantity of 1.005 rounds as the decimal 1.005 does.
QString SingleAmount(float value)
{
    // The float 1.005f holds slightly less than 1.005, so formatting its binary value could round
    // down. Its seven-digit text "1.005" is parsed back as a decimal before the "0.00" pattern
    // applies.
    return text::Format(text::ToNumber(QString::number(double(value), 'g', 7)), kAmount);
}

// Values 1 to 32 of the payment and discount row.
QStringList PaymentDiscountValueTexts(const PaymentDiscountValues &v)
{
    // 32 texts in the procedure's order. The quantity (19) and item amount (21) are bare, and the
    // amount (4) is quoted plain number text, so a discount row's minus sign stays inside the
    // quotes.
    return {
        db::SqlQuote(v.PayorName),
        db::SqlQuote(v.RoomID),
        db::SqlQuote(v.Value3),
        db::SqlQuote(text::CStr(v.Amount)),
        db::SqlQuote(v.EmployeeCode),
        db::SqlQuote(v.RowType),
        db::SqlQuote(v.CheckNumber),
        db::SqlQuote(v.DiscountMark),
        db::SqlQuote(v.Hospnum),
        db::SqlQuote(v.AccountCode),
        db::SqlQuote(v.CollectionDate),
        db::SqlQuote(v.IDNumber),
        db::SqlQuote(v.TransCode),
        db::SqlQuote(v.ItemID),
        db::SqlQuote(v.PatientType),
        db::SqlQuote(v.ORNumber),
        db::SqlQuote(v.SourceID),
        db::SqlQuote(v.Reference),
        text::Format(v.Quantity, kAmount),
        db::SqlQuote(v.Value20),
        text::Format(v.ItemAmount, kAmount),
        db::SqlQuote(v.PaymentKind),
        db::SqlQuote(v.Value23),
        db::SqlQuote(v.LineIDNum),
        db::SqlQuote(v.DoctorWithTax),
        db::SqlQuote(v.DoctorOtherFlag),
        db::SqlQuote(v.WTax),
        db::SqlQuote(v.AccountNumber),
        db::SqlQuote(v.DepositType),
        db::SqlQuote(v.Value30),
        db::SqlQuote(v.WithLoyaltyPoints),
        db::SqlQuote(Boolean(v.DebitDepositPayment)),
    };
}

// A comma and a blank, two blanks before the quantity (after value 18), a comma alone after values 29 to 32.
QString PaymentDiscountSeparator(int after)
{
    if (after == 18)
        return QStringLiteral(",  ");
    if (after >= 29)
        return QStringLiteral(",");
    return QStringLiteral(", ");
}

QString CashTransText(const CashTransValues &v)
{
    // 17 values. The collection date is third and comes from the log-in's series, not from v, so
    // every row of a log-in carries the same "MM/dd/yyyy" date.
    const QStringList values = {
        db::SqlQuote(v.RevenueID),
        db::SqlQuote(v.ORNumber),
        db::SqlQuote(
            text::Format(WorkstationState::Instance().ReceiptSeries.CollectionDate, QStringLiteral("MM/dd/yyyy"))),
        db::SqlQuote(text::Format(v.Amount, kAmount)),
        db::SqlQuote(SingleAmount(v.Quantity)),
        db::SqlQuote(v.EmployeeCode),
        db::SqlQuote(v.ItemID),
        db::SqlQuote(v.DepartmentID),
        db::SqlQuote(v.RequestDocID),
        db::SqlQuote(v.AssessID),
        db::SqlQuote(v.AccountCode),
        db::SqlQuote(v.DiscCode),
        db::SqlQuote(text::Format(v.NetAmount, kAmount)),
        db::SqlQuote(v.IDNum),
        db::SqlQuote(v.WTax),
        db::SqlQuote(v.InPatient),
        db::SqlQuote(Boolean(v.DebitDepositPayment)),
    };
    // Position 16, passed to JoinValues, is the value just before the quoted debit-card flag.
    return QStringLiteral("BILLING..spCash_SaveToCashTrans2 ") + JoinValues(values, {16});
}

} // namespace

QString BuildSaveToCommunicationCommand(const CommunicationValues &v)
{
    // 13 values. Unlike the cash transaction, the payor name stands third, the hospital number
    // replaces the account code, and no date is written.
    const QStringList values = {
        db::SqlQuote(v.RevenueID),
        db::SqlQuote(v.ORNumber),
        db::SqlQuote(v.PayorName),
        db::SqlQuote(text::Format(v.Amount, kAmount)),
        db::SqlQuote(SingleAmount(v.Quantity)),
        db::SqlQuote(v.EmployeeCode),
        db::SqlQuote(v.ItemID),
        db::SqlQuote(v.DepartmentID),
        db::SqlQuote(v.RequestDocID),
        db::SqlQuote(v.AssessID),
        db::SqlQuote(v.Hospnum),
        db::SqlQuote(v.DiscCode),
        db::SqlQuote(text::Format(v.NetAmount, kAmount)),
    };
    return QStringLiteral("BILLING..spCash_SaveToCommunication2 ") + JoinValues(values) + QLatin1Char(' ');
}

QString BuildSaveToCashTransCommand(const CashTransValues &values)
{
    return CashTransText(values);
}

QString BuildSaveToCashTransCommand2(const CashTransValues &values)
{
    // Appends the flag bare after a comma alone, for example "...,'False',True".
    return CashTransText(values) + QLatin1Char(',') + Boolean(values.VatExemptMed);
}

QString GetDepartmentSaveCommand(const QString &revenueCode, const QString &argument)
{
    // The department procedures by revenue code, in the order they are tested; codes compare exactly.
    static const struct
    {
        // Five slots per entry. A brace list with fewer codes leaves the remaining slots null,
        // which the lookup loop skips.
        const char *codes[5];
        const char *procedure;
    } departments[] = {
        {{"LB"}, "sp_Cash_SaveLabMaster"},           {{"XR", "CT", "US", "NY", "BD"}, "spCash_SaveRadioMaster"},
        {{"PA"}, "sp_Cash_SavePulmoMaster"},         {{"NU"}, "sp_Cash_SaveNuclearMaster"},
        {{"HS"}, "spCash_SaveCardioMaster"},         {{"PT"}, "spCash_SavePTLogbook"},
        {{"NE"}, "sp_Cash_SaveNeuroMaster"},         {{"EL"}, "spCash_SaveECGMaster"},
        {{"EY"}, "spCash_SaveEndoMaster"},           {{"MM"}, "spCash_SaveMammoMaster"},
        {{"WC"}, "spCash_SaveCenterForWomenMaster"}, {{"MI"}, "spCash_SaveMRI"},
    };
    // Stays empty until a code matches. The inner break leaves the code loop and the test below
    // leaves the table loop, so the first matching entry wins.
    QString procedure;
    for (const auto &department : departments) {
        for (const char *code : department.codes) {
            // An exact, case-sensitive match: "CT" finds the radiology procedure, while "ct" or an
            // empty code finds none.
            if (code && revenueCode == QLatin1String(code)) {
                procedure = QLatin1String(department.procedure);
                break;
            }
        }
        if (!procedure.isEmpty())
            break;
    }
    if (procedure.isEmpty()) {
        // Only the value 1 enables the generic procedure; any other value returns an empty text,
        // leaving nothing to run.
        if (WorkstationState::Instance().SiteSettings.ActivateCashierGenericSaving != 1)
            return {};
        procedure = QStringLiteral("spCash_SaveGenericMaster");
    }
    // For example, revenue "XR" with argument "A-1" gives "BILLING..spCash_SaveRadioMaster 'A-1'".
    return QStringLiteral("BILLING..") + procedure + QLatin1Char(' ') + db::SqlQuote(argument);
}

QString BuildSavePaymentDiscountCommand(const PaymentDiscountValues &values)
{
    // PaymentDiscountSeparator chooses each gap's separator from the position of the value before
    // it.
    return QStringLiteral("billing..spCash_SavePayment_Discount ") +
           JoinValues(PaymentDiscountValueTexts(values), PaymentDiscountSeparator);
}

QString BuildSavePaymentDiscountCommand2(const PaymentDiscountValues &values)
{
    // Value 33 is added bare after a comma alone.
    return BuildSavePaymentDiscountCommand(values) + QLatin1Char(',') + Boolean(values.VatExemptMed);
}

QString BuildSavePaymentDiscountCompanyCommand(const PaymentDiscountValues &values)
{
    // Here value 33 is the lump-sum gross, written bare as plain number text, in place of the VAT
    // flag.
    return QStringLiteral("billing..spCash_SavePayment_Discount_Company ") +
           JoinValues(PaymentDiscountValueTexts(values), PaymentDiscountSeparator) + QLatin1Char(',') +
           text::CStr(values.LumpSumGross);
}
