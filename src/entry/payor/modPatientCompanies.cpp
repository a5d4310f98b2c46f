/*
 * Builds the query that counts an ID number's company accounts and runs it on the current user's
 * connection.
 */
#include "entry/payor/modPatientCompanies.h"

#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"

namespace payor {

QString PatientCompanyCountQuery(const QString &idNumber)
{
    return QStringLiteral(
               "Select count(AccountNum) as CompanyCount from Billing..tbDelkMultipleCompany where IDNum = ") +
           db::SqlQuote(idNumber);
}

int PatientCompanyCount(const QString &idNumber)
{
    const db::ConnectionPtr connection = CurrentUserConnection();
    // Without a current user's connection the count is 0 and no query runs.
    if (!connection)
        return 0;
    db::Recordset rows = connection->OpenRecordset(PatientCompanyCountQuery(idNumber));
    // An empty result also counts as 0.
    if (rows.EOF_())
        return 0;
    // The value is read as a double and then converted with CInt.
    return text::CInt(rows.Value(QStringLiteral("CompanyCount")).toDouble());
}

} // namespace payor
