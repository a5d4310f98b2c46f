/*
 * Builds the SQL texts that record a cash sale's stock movement: the inventory drug stock card,
 * the billing stock card, a package item's stock card and the OPD transaction slip. The drug and
 * billing rows share one layout: the stock-card revenue twice, the start-up ServerDate, a quantity
 * signed by the amount, and fixed markers such as "D", "OPD" and "O". QuotedList quotes every one
 * of those values, numbers included. Only the billing builder queries the database for its
 * revenue, through GetStockCardRevenueID on the current user's connection; the others map the code
 * locally with StockCardRevenue. The package and slip builders quote value by value and leave some
 * values bare.
 */
#include "main/StockCard.h"

#include "main/CommandValues.h"
#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"
#include "platform/text/Dates.h"
#include "platform/text/Format.h"

#include <QStringList>

#include <cmath>

namespace {

QString StockCardRevenue(const QString &revenueCode)
{
    // Exact match: "PH" and "PC" give "PH", while "pc", "LB" or an empty code give "CS".
    return revenueCode == QLatin1String("PH") || revenueCode == QLatin1String("PC") ? QStringLiteral("PH")
                                                                                    : QStringLiteral("CS");
}

// The server's date and time of the start-up, not the time of the sale.
QString StockCardDate()
{
    return text::Format(WorkstationState::Instance().ServerDate, QStringLiteral("mm/dd/yyyy hh:mmAM/PM"));
}

double SignedQuantity(double quantity, double amount)
{
    // The sign follows the amount alone. Quantity 3 with amount -150 gives -3, quantity -3 with
    // amount 150 gives 3, and an amount of 0 gives a positive quantity.
    return amount < 0 ? -std::fabs(quantity) : std::fabs(quantity);
}

QString Flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Each value quoted, separated by a comma alone.
QString QuotedList(const QStringList &values)
{
    QStringList quoted;
    quoted.reserve(values.size());
    for (const QString &value : values)
        quoted << db::SqlQuote(value);
    // There is no blank after the comma, and an empty value is still written as an empty quoted
    // text.
    return quoted.join(QLatin1Char(','));
}

} // namespace

QString GetStockCardRevenueID(const QString &revenueCode)
{
    db::Recordset rs =
        db::RequireConnection(CurrentUserConnection())
            .OpenRecordset(QStringLiteral("Billing..spCash_GetStockCardRevenueID ") + db::SqlQuote(revenueCode));
    // EOF_ is tested before the column is read, so an empty result gives "PH" without touching a
    // missing row.
    return rs.EOF_() ? QStringLiteral("PH") : rs.Text(QStringLiteral("RevenueID"));
}

QString BuildAppendDrugStockCardCommand(const DrugStockCardValues &v)
{
    // A local mapping with no database call, unlike the billing stock card.
    const QString revenue = StockCardRevenue(v.RevenueID);
    // 25 values. The revenue appears as values 1 and 6, value 2 is "CASH", and the employee code,
    // discount code and charge slip from v go in as values 11, 13 and 20.
    const QStringList values = {
        revenue,
        QStringLiteral("CASH"),
        v.IDNum,
        v.ItemID,
        StockCardDate(),
        revenue,
        v.RefNum,
        text::CStr(SignedQuantity(v.Quantity, v.Amount)),
        QStringLiteral("0"),
        text::CStr(v.Amount),
        v.EmployeeCode,
        QString(),
        v.DiscCode,
        QStringLiteral("D"),
        QString(),
        v.LocationID,
        QString(),
        QStringLiteral("OPD"),
        QString(),
        v.ChargeSlip,
        QStringLiteral("O"),
        QStringLiteral("0"),
        QStringLiteral("1"),
        QString(),
        QStringLiteral("0"),
    };
    return QStringLiteral("INVENTORY..Drug_AppendStockCard ") + QuotedList(values);
}

QString BuildSaveToStockCardCommand(const StockCardValues &v)
{
    // The only builder here that reads the database, so it needs the current user's connection,
    // and the look-up runs before any text is built.
    const QString revenue = GetStockCardRevenueID(v.RevenueID);
    // A case-sensitive prefix test. "CM0012" and "RV7" give "2" as value 23, while "cm0012" or an
    // OR number give "1".
    const bool memoOrVoucher = v.RefNum.startsWith(QLatin1String("RV")) || v.RefNum.startsWith(QLatin1String("CM"));
    // 27 values: the drug layout with an empty value 2, the current user's code as value 11
    // (v.EmployeeCode is not read), then the discount flag and the "0.00" discount amount.
    const QStringList values = {
        revenue,
        QString(),
        v.IDNum,
        v.ItemID,
        StockCardDate(),
        revenue,
        v.RefNum,
        text::CStr(SignedQuantity(v.Quantity, v.Amount)),
        QStringLiteral("0"),
        text::CStr(v.Amount),
        CurrentUserEmployeeCode(),
        QString(),
        v.DiscCode,
        QStringLiteral("D"),
        QString(),
        v.LocationID,
        QString(),
        QStringLiteral("OPD"),
        QString(),
        v.ChargeSlip,
        QStringLiteral("O"),
        QStringLiteral("0"),
        memoOrVoucher ? QStringLiteral("2") : QStringLiteral("1"),
        QString(),
        QStringLiteral("0"),
        Flag(v.WithDiscount),
        text::Format(v.DiscountAmount, QStringLiteral("0.00")),
    };
    return QStringLiteral("BILLING..spCash_SaveToStockCard ") + QuotedList(values);
}

QString BuildAddPackageToStockCardCommand(const PackageStockCardValues &v)
{
    const QString revenue = StockCardRevenue(v.RevenueID);
    // Quoted once and reused for each of the seven empty positions.
    const QString empty = db::SqlQuote(QString());
    // The item comes first, then the revenue twice. Values 13, 15 and 20 are bare, while even the
    // discount flag is quoted.
    const QStringList values = {
        db::SqlQuote(v.ItemID),
        db::SqlQuote(revenue),
        empty,
        db::SqlQuote(v.IDNum),
        db::SqlQuote(revenue),
        db::SqlQuote(v.ORNumber),
        db::SqlQuote(v.AssessUserID),
        db::SqlQuote(v.AccountCode),
        db::SqlQuote(QStringLiteral("D")),
        empty,
        db::SqlQuote(v.LocationID),
        empty,
        QStringLiteral("0"),
        empty,
        QStringLiteral("0"),
        empty,
        empty,
        db::SqlQuote(QStringLiteral("OPD")),
        empty,
        QStringLiteral("1"),
        db::SqlQuote(Flag(v.WithDiscount)),
    };
    return QStringLiteral("BILLING..spCash_AddPackageToStockcard2 ") + values.join(QStringLiteral(", "));
}

QString BuildSaveOPDTransSlipCommand(const OPDTransSlipValues &v)
{
    // 18 values. The payor name is quoted but not graved. Flag is a number sent quoted. The
    // debit-deposit mark is a quoted True or False, while the in-patient mark is a bare 1 or 0.
    const QStringList values = {
        db::SqlQuote(v.TransCode.toUpper()),
        db::SqlQuote(v.ORNumber),
        db::SqlQuote(v.ItemID),
        db::SqlQuote(text::CStr(v.Quantity)),
        db::SqlQuote(v.DrCr),
        db::SqlQuote(v.PayorName),
        db::SqlQuote(text::CStr(v.Amount)),
        db::SqlQuote(v.EmployeeCode),
        db::SqlQuote(text::CStr(v.CollectionDate)),
        db::SqlQuote(v.AccountCode),
        db::SqlQuote(QString::number(v.Flag)),
        db::SqlQuote(v.Reference),
        db::SqlQuote(v.PaymentKind),
        db::SqlQuote(v.DoctorWithTax),
        db::SqlQuote(v.DoctorOtherFlag),
        text::CStr(v.NetAmount),
        Flag(v.InPatient),
        db::SqlQuote(v.DebitDepositPayment ? QStringLiteral("True") : QStringLiteral("False")),
    };
    // Positions 11, 12 and 14 are the ones handed to JoinValues.
    return QStringLiteral("billing..spCash_SaveOPDTrans_Slip ") + JoinValues(values, {11, 12, 14});
}
