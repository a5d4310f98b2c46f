/*
 * Answers the supervisor and access-code checks, either by whether a row exists or from the name
 * columns of the first row. The typed secret is enciphered first so that it is compared in its
 * stored form. Required turns a missing connection into std::logic_error before any query runs.
 * GetPassword and CheckUserAccess read on the current user's connection; HasSupervisorRights reads
 * on the shared one.
 */
#include "settings/clsUserValidation.h"

#include "main/WorkstationState.h"
#include "main/modEncryption.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"

#include <stdexcept>

namespace uservalidation {

namespace {

db::ConnectionPtr Required(db::ConnectionPtr connection)
{
    if (!connection)
        throw std::logic_error("The check needs a logged-in workstation.");
    return connection;
}

} // namespace

QString Encipher(const QString &text)
{
    return EncryptDecrypt(QStringLiteral("E"), CipherKey(), text);
}

bool GetPassword(const QString &strEmployeeID, const QString &strPassword)
{
    const QString sql =
        QStringLiteral("Select EmployeeId, Password ") + QStringLiteral("from password..tbpasswordmain ") +
        QStringLiteral("where departmentid in ('47','00') ") +
        QStringLiteral("and Right_Code1 = 'A' and Right_Code2 = 'S' ") + QStringLiteral("and Employeeid = ") +
        db::SqlQuote(strEmployeeID) + QStringLiteral(" and Password = ") + db::SqlQuote(Encipher(strPassword));
    return !Required(CurrentUserConnection())->OpenRecordset(sql).EOF_();
}

std::optional<QString> CheckUserAccess(const QString &userID, const QString &accessCode)
{
    db::Recordset rs = Required(CurrentUserConnection())
                           ->OpenRecordset(QStringLiteral("Billing..spCash_CheckUserAccess ") + db::SqlQuote(userID) +
                                           QLatin1Char(',') + db::SqlQuote(Encipher(accessCode)));
    if (rs.EOF_())
        return std::nullopt;
    // Built as "Last, First Middle"; an empty middle name leaves a trailing space after the first
    // name.
    return rs.Text(QStringLiteral("LastName")) + QStringLiteral(", ") + rs.Text(QStringLiteral("FirstName")) +
           QLatin1Char(' ') + rs.Text(QStringLiteral("MiddleName"));
}

bool HasSupervisorRights(const QString &userID)
{
    const QString sql = QStringLiteral("Select SupervisorRights") +
                        QStringLiteral(" from Billing..tbFinancialUserSettings ") + QStringLiteral(" where UserID = ") +
                        db::SqlQuote(userID) + QStringLiteral(" and FormType = '1' and SupervisorRights = '1'");
    return !Required(WorkstationState::Instance().DBConnection)->OpenRecordset(sql).EOF_();
}

} // namespace uservalidation
