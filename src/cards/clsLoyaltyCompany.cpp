/*
 * Reads a patient's account class and company, reads the loyalty points the hospital bill earns,
 * and writes the earning row; each read takes the first row of a stored procedure called with the
 * quoted ID.
 */
#include "cards/clsLoyaltyCompany.h"

#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"

#include <QVariant>

namespace clsLoyaltyCompany {

std::optional<AccountInfo> LoadAccountInfo(db::Connection &connection, const QString &idNumber)
{
    db::Recordset rs =
        connection.OpenRecordset(QStringLiteral("Billing..spCash_GetOtherInfo ") + db::SqlQuote(idNumber));
    // No row gives no value, so callers can tell an absent row from a row whose fields are empty.
    if (rs.EOF_())
        return std::nullopt;
    AccountInfo info;
    info.Hospnum = rs.Text(QStringLiteral("Hospnum"));
    info.bclass = rs.Text(QStringLiteral("bclass"));
    info.Company = rs.Text(QStringLiteral("Company"));
    info.AccountNum = rs.Text(QStringLiteral("AccountNum"));
    rs.Close();
    return info;
}

bool IsCompanyClass(const QString &bclass)
{
    // For example, "R", "PN" and "" give false, while "C" or "pn" give true.
    return bclass != QLatin1String("R") && !bclass.isEmpty() && bclass != QLatin1String("PN");
}

std::optional<text::Currency> BillLoyalty(db::Connection &connection, const QString &idNumber)
{
    db::Recordset rs = connection.OpenRecordset(QStringLiteral("BILLING..sp_DELK_ComputeHospitalBill_Loyalty ") +
                                                db::SqlQuote(idNumber));
    if (rs.EOF_())
        return std::nullopt;
    const QVariant loyalty = rs.Value(QStringLiteral("Loyalty"));
    rs.Close();
    // A row whose Loyalty is null yields zero points, unlike no row at all, which yields no value.
    return loyalty.isNull() ? text::Currency() : text::Currency(loyalty.toDouble());
}

QString PointsText(text::Currency loyalty)
{
    // Zero and negative points both show "0.00"; for example, -5 gives "0.00", while 1234.5 gives
    // the regional form of 1234.50.
    return loyalty > text::Currency() ? text::FormatNumber(loyalty) : QStringLiteral("0.00");
}

QString BuildInsertPointsCommand(const QString &hospnum, const QString &admission, const QString &employeeCode,
                                 const QString &amountBox, const QString &cardNo)
{
    const QString comma = QStringLiteral(", ");
    // The admission goes in twice, as the second and fifth arguments; the amount box text is
    // parsed and reformatted, so "12.5" goes in as 12.50 without quotes.
    return QStringLiteral("spCash_Insert_CardTransaction ") + db::SqlQuote(hospnum) + comma + db::SqlQuote(admission) +
           comma + db::SqlQuote(employeeCode) + comma +
           text::Format(text::ToDouble(amountBox), QStringLiteral("0.00")) + comma + db::SqlQuote(admission) + comma +
           db::SqlQuote(cardNo);
}

void SavePoints(db::Connection &connection, const QString &hospnum, const QString &admission,
                const QString &employeeCode, const QString &amountBox, const QString &cardNo)
{
    connection.Execute(BuildInsertPointsCommand(hospnum, admission, employeeCode, amountBox, cardNo));
}

} // namespace clsLoyaltyCompany
