/*
 * Runs the save-time look-ups as text queries. Each yes/no look-up has two parts: a Query function
 * builds the statement, passing the value through db::SqlQuote, and a runner hands that statement
 * to AnyRow on the shared connection. AnyRow reports only whether any row came back. The package
 * description is the one look-up that reads a value, and it uses the current user's connection
 * instead.
 */
#include "entry/save/modSaveLookups.h"

#include "main/WorkstationState.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"

namespace {

// The row's content is never read, so each yes/no query only has to return some row when the
// answer is yes.
bool AnyRow(const QString &query)
{
    db::Recordset rows = SharedConnection().OpenRecordset(query);
    return rows.RecordCount() > 0;
}

} // namespace

QString PatientHasCardQuery(const QString &hospitalNumber)
{
    return QStringLiteral("Select isnull(CardNumber,'') as CardNumber from Patient_data..tbmaster A") +
           QStringLiteral(" where HospNum = ") + db::SqlQuote(hospitalNumber) +
           QStringLiteral(" and isnull(CardNumber,'') <> ''");
}

QString IsORNumberUsedByBillingQuery(const QString &orNumber)
{
    // Quoted once and spliced three times, so both daily-charge tables and the OR master exclusion
    // compare the same text.
    const QString number = db::SqlQuote(orNumber);
    // Each daily-charge table gives at most one row through top 1. The outer filter then drops the
    // number when the OR master already holds it, so a number on file as a receipt answers false
    // even when billing carries it.
    return QStringLiteral("Select RefNum from (Select top 1 Refnum  from Billing..tbBillDailyBill where RefNum = ") +
           number + QStringLiteral(" UNION ALL") +
           QStringLiteral(" Select top 1 Refnum  from Billing..tbBillOPDailyOut where RefNum = ") + number +
           QStringLiteral(")z") +
           QStringLiteral(" where Refnum not in (Select RefNum from Billing..tbCashORMaster where RefNum = ") + number +
           QStringLiteral(")");
}

QString HasPOChargeQuery(const QString &idNumber)
{
    // The table is picked by the ID's form. An ID that text::IsNumeric accepts reads the
    // in-patient daily bill; any other ID reads the out-patient daily charges.
    return QStringLiteral("Select Top 1 *") +
           (text::IsNumeric(idNumber) ? QStringLiteral(" from Billing..tbBillDailyBill")
                                      : QStringLiteral(" from Billing..tbBillOPDailyOut")) +
           QStringLiteral(" where IDNum = ") + db::SqlQuote(idNumber) + QStringLiteral(" and RevenueID = 'PO'");
}

QString FindReceiptByRefNumQuery(const QString &orNumber)
{
    return QStringLiteral("Select * from Billing..tbCashORMaster where RefNum = ") + db::SqlQuote(orNumber);
}

QString FindReceiptByPORefNumQuery(const QString &orNumber)
{
    return QStringLiteral("Select * from Billing..tbCashORMaster where PORefNum = ") + db::SqlQuote(orNumber);
}

bool PatientHasCard(const QString &hospitalNumber)
{
    return AnyRow(PatientHasCardQuery(hospitalNumber));
}

bool IsORNumberUsedByBilling(const QString &orNumber)
{
    return AnyRow(IsORNumberUsedByBillingQuery(orNumber));
}

bool HasPOCharge(const QString &idNumber)
{
    return AnyRow(HasPOChargeQuery(idNumber));
}

bool FindReceiptByRefNum(const QString &orNumber)
{
    return AnyRow(FindReceiptByRefNumQuery(orNumber));
}

bool FindReceiptByPORefNum(const QString &orNumber)
{
    return AnyRow(FindReceiptByPORefNumQuery(orNumber));
}

QString GetPackageDescriptionQuery(const QString &packageID)
{
    return QStringLiteral("Select Package as Package  from BUILD_FILE..tbCoAdmPackage a  where PackageID = ") +
           db::SqlQuote(packageID);
}

QString GetPackageDescription(const QString &packageID)
{
    db::ConnectionPtr connection = CurrentUserConnection();
    // RequireConnection is applied to the current user's connection, not the shared one the other
    // look-ups use.
    db::Recordset rows = db::RequireConnection(connection).OpenRecordset(GetPackageDescriptionQuery(packageID));
    // An empty result gives an empty text, the same as a package row whose name is null, which
    // toString turns into an empty QString.
    if (rows.RecordCount() <= 0)
        return {};
    return rows.Value(QStringLiteral("Package")).toString();
}
