/*
 * Runs two stored procedures that list company accounts and turns each returned row into a
 * CompanyAccountRow. Both go through one reader, which differs only in whether it reads the Class
 * column.
 */
#include "controls/modCompanyAccounts.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"

namespace {

// RequireConnection is applied before the recordset opens. The loop walks to EOF and closes the
// recordset after the last row. With withClass false, Class stays empty.
QList<CompanyAccountRow> ReadRows(const db::ConnectionPtr &connection, const QString &command, bool withClass)
{
    QList<CompanyAccountRow> rows;
    db::Recordset rs = db::RequireConnection(connection).OpenRecordset(command);
    for (; !rs.EOF_(); rs.MoveNext()) {
        CompanyAccountRow row;
        row.AccountNum = rs.Text(QStringLiteral("AccountNum"));
        row.Company = rs.Text(QStringLiteral("Company"));
        if (withClass)
            row.Class = rs.Text(QStringLiteral("Class"));
        rows.append(row);
    }
    rs.Close();
    return rows;
}

} // namespace

QString BuildViewCompanyCommand(const QString &companyName)
{
    // The name goes through SqlQuote rather than being appended raw.
    return QStringLiteral("Billing..Cash_ViewCompany ") + db::SqlQuote(companyName);
}

QList<CompanyAccountRow> ViewCompany(const db::ConnectionPtr &connection, const QString &companyName)
{
    return ReadRows(connection, BuildViewCompanyCommand(companyName), true);
}

QString BuildLoadPatientMultipleAccountCommand(const QString &admissionNum)
{
    return QStringLiteral("Billing..Cashier_LoadPatientMultipleAccount ") + db::SqlQuote(admissionNum);
}

QList<CompanyAccountRow> LoadPatientMultipleAccount(const db::ConnectionPtr &connection, const QString &admissionNum)
{
    return ReadRows(connection, BuildLoadPatientMultipleAccountCommand(admissionNum), false);
}
