/*
 * Holds the main window's start-up queries. WriteUserLogin reads the next log sequence and passes
 * it straight into the quoted stored-procedure call, which it executes on the connection it is
 * given. The sequence-row test and the clearance time are read on the current user's connection.
 */
#include "main/modStartUp.h"

#include "main/WorkstationState.h"
#include "main/modSequenceCounter.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"

QString GetNextLogSequence()
{
    db::Recordset rs = db::RequireConnection(CurrentUserConnection())
                           .OpenRecordset(QStringLiteral(
                               "Select Max(logsequence) + 1  as LogSequence from Billing..tbBilling_UserLogin"));
    return rs.EOF_() ? QString() : rs.Text(QStringLiteral("LogSequence"));
}

QString BuildUserLoginCommand(const QString &logSequence, const QString &employeeCode, const QString &logName,
                              const QString &loginDateTime)
{
    // For example, sequence "12", employee "E1", log name "CASH1" and time "t" give
    // Billing..SP_Billing_UserLogin '12','E1', 'CASH1', 't', ''. There is no space after the first
    // comma and one after each of the others, and the last argument is always an empty string.
    return QStringLiteral("Billing..SP_Billing_UserLogin ") + db::SqlQuote(logSequence) + QLatin1Char(',') +
           db::SqlQuote(employeeCode) + QStringLiteral(", ") + db::SqlQuote(logName) + QStringLiteral(", ") +
           db::SqlQuote(loginDateTime) + QStringLiteral(", ''");
}

void WriteUserLogin(const db::ConnectionPtr &connection, const QString &employeeCode, const QString &logName,
                    const QString &loginDateTime)
{
    // The sequence is read on the current user's connection, even when the write goes to a
    // different connection.
    connection->Execute(BuildUserLoginCommand(GetNextLogSequence(), employeeCode, logName, loginDateTime));
}

bool CashierSequenceRowExists()
{
    return ReadSequenceRefnum(db::RequireConnection(CurrentUserConnection())).has_value();
}

QString GetClearanceTime()
{
    db::Recordset rs = CurrentUserConnection()->OpenRecordset(
        QStringLiteral("Select convert(varchar(10), dateadd(hh, 1, cast(getdate() as datetime)),108) as Time"));
    return rs.EOF_() ? QString() : rs.Text(QStringLiteral("Time"));
}
