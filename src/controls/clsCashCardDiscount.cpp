/*
 * Builds the billing procedure commands for a visit's pharmacy discount and runs them on the
 * connection passed through db::RequireConnection. Each Build method passes every argument through
 * db::SqlQuote, so the run methods only open a recordset or execute. Both read methods look at the
 * first row only and close the recordset after reading it.
 */
#include "controls/clsCashCardDiscount.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"

#include <QVariant>

QString clsCashCardDiscount::BuildCheckPatientCommand(const QString &idNum)
{
    return QStringLiteral("Billing..spCash_CheckPatient ") + db::SqlQuote(idNum);
}

std::optional<QString> clsCashCardDiscount::CheckPatient(const db::ConnectionPtr &connection, const QString &idNum)
{
    db::Recordset rs = db::RequireConnection(connection).OpenRecordset(BuildCheckPatientCommand(idNum));
    // An empty recordset is the only case that gives nothing; the recordset is then left as it is.
    if (rs.EOF_())
        return std::nullopt;
    const QString found = rs.Text(QStringLiteral("IDNum"));
    rs.Close();
    return found;
}

QString clsCashCardDiscount::BuildGetPharmaDiscountCommand(const QString &idNum)
{
    return QStringLiteral("Billing..spCash_GetPharmaDiscount ") + db::SqlQuote(idNum);
}

std::optional<double> clsCashCardDiscount::GetPharmaDiscount(const db::ConnectionPtr &connection, const QString &idNum)
{
    db::Recordset rs = db::RequireConnection(connection).OpenRecordset(BuildGetPharmaDiscountCommand(idNum));
    if (rs.EOF_())
        return std::nullopt;
    const QVariant amount = rs.Value(QStringLiteral("Amount"));
    rs.Close();
    // A null Amount becomes 0.0, so a visit with a row always gets a value and nullopt means only
    // that there was no row.
    return amount.isNull() ? 0.0 : amount.toDouble();
}

QString clsCashCardDiscount::BuildSaveCashCardDiscountCommand(const QString &idNum, const QString &amount,
                                                              const QString &employeeCode)
{
    return QStringLiteral("Billing..spCash_SaveCashCardDiscount ") + db::SqlQuote(idNum) + QStringLiteral(", ") +
           db::SqlQuote(amount) + QStringLiteral(", ") + db::SqlQuote(employeeCode);
}

void clsCashCardDiscount::SaveCashCardDiscount(const db::ConnectionPtr &connection, const QString &idNum,
                                               const QString &amount, const QString &employeeCode)
{
    // The amount goes to the procedure as the given text, quoted like the other two values;
    // nothing here converts it to a number.
    db::RequireConnection(connection).Execute(BuildSaveCashCardDiscountCommand(idNum, amount, employeeCode));
}
