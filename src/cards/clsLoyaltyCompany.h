#pragma once

#include "platform/db/Connection.h"
#include "platform/text/Currency.h"

#include <QString>

#include <optional>

// Loyalty points for a patient under a company account: the patient's account information, the points the
// patient's bill earns, and the earning row written for the card.
namespace clsLoyaltyCompany {

struct AccountInfo
{
    QString Hospnum;
    QString bclass;
    QString Company;
    QString AccountNum;
};

// "Billing..spCash_GetOtherInfo '<id>'"; no value when the procedure gives no row.
std::optional<AccountInfo> LoadAccountInfo(db::Connection &connection, const QString &idNumber);

// Classes "R", "PN" and the empty class are not under a company account; any other class is (compared exactly,
// so "r" is a company class).
bool IsCompanyClass(const QString &bclass);

// "BILLING..sp_DELK_ComputeHospitalBill_Loyalty '<id>'": its Loyalty, no value when it gives no row.
std::optional<text::Currency> BillLoyalty(db::Connection &connection, const QString &idNumber);

// The amount box's text for the bill's points: the regional number format above 0, else "0.00".
QString PointsText(text::Currency loyalty);

// "spCash_Insert_CardTransaction '<hospnum>', '<admission>', '<employee>', <points>, '<admission>', '<card>'",
// the points the amount box's value formatted "0.00", unquoted. The connection's default database (BILLING)
// holds the procedure.
QString BuildInsertPointsCommand(const QString &hospnum, const QString &admission, const QString &employeeCode,
                                 const QString &amountBox, const QString &cardNo);

// Runs that command on the connection; a database error reaches the caller as db::DbError.
void SavePoints(db::Connection &connection, const QString &hospnum, const QString &admission,
                const QString &employeeCode, const QString &amountBox, const QString &cardNo);

} // namespace clsLoyaltyCompany
