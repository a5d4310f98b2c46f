/*
 * Does the receipt-update window's database work. It normalises the typed number, tests whether a
 * receipt is cancelled, reads the server date and a principal OR row, and saves a changed
 * collection date together with its log row. The two save commands are built separately so that
 * SaveReceiptUpdate can run them in order inside one transaction.
 */
#include "maintenance/modReceiptUpdate.h"

#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/db/Transaction.h"
#include "platform/text/Conversions.h"
#include "platform/text/Dates.h"

#include <QDate>

using db::SqlQuote;

QString UpdateReceiptNumberOf(const QString &typed)
{
    // The prefix test is case-sensitive: "OR123" stays as it is, but "or123" becomes "ORor123".
    if (typed.startsWith(QLatin1String("OR")))
        return typed;
    return QStringLiteral("OR") + typed;
}

bool IsReceiptRevoked(db::Connection &connection, const QString &number)
{
    db::Recordset rows =
        connection.OpenRecordset(QStringLiteral("Select 1 from Billing..tbCashORmaster where Refnum = ") +
                                 SqlQuote(number) + QStringLiteral(" and Status = 'C'"));
    // Any returned row means cancelled, since the select only yields a constant for a matching
    // RefNum with status C.
    const bool revoked = !rows.EOF_();
    rows.Close();
    return revoked;
}

QString GetCurrentDate(db::Connection &userConnection)
{
    db::Recordset row =
        userConnection.OpenRecordset(QStringLiteral("Select GetDate() As CurDate from patient_Data..tbHospitalInfo"));
    // The fallback is the workstation's date through CStr, so its text form can differ from the
    // server's date-and-time text.
    const QString date = row.EOF_() ? text::CStr(QDate::currentDate()) : row.Text(QStringLiteral("CurDate"));
    row.Close();
    return date;
}

std::optional<PrincipalORRow> LoadPrincipalOR(db::Connection &connection, const QString &principalOR)
{
    db::Recordset row =
        connection.OpenRecordset(QStringLiteral("select * from BILLING..tbCashPrincipalOR where PrincipalOR = ") +
                                 SqlQuote(text::Trim(principalOR)));
    // The recordset is closed on this path as well, before nothing is returned.
    if (row.EOF_()) {
        row.Close();
        return std::nullopt;
    }
    PrincipalORRow found{row.Text(QStringLiteral("UserID")), row.Text(QStringLiteral("ReportDate")),
                         row.Text(QStringLiteral("RemitDate"))};
    row.Close();
    return found;
}

QString BuildUpdateORMasterCommand(const ReceiptUpdate &update)
{
    return QStringLiteral("BILLING..spCash_UpdateORMaster ") + SqlQuote(text::Trim(update.Number)) + QLatin1Char(',') +
           SqlQuote(update.NewDate);
}

QString BuildUpdateORLogCommand(const ReceiptUpdate &update)
{
    QString reason = update.Reason;
    // Only the reason is changed, and before quoting: "client's copy" is stored as "client`s
    // copy".
    reason.replace(QLatin1Char('\''), QLatin1Char('`'));
    return QStringLiteral("Insert into Billing..tbCashUpdateORLogs (Refnum,UserID,TransDate,OrigDate,NewDate,Remarks) "
                          "values (") +
           SqlQuote(text::Trim(update.Number)) + QLatin1Char(',') + SqlQuote(update.EmployeeCode) + QLatin1Char(',') +
           SqlQuote(update.CurrentDate) + QLatin1Char(',') + SqlQuote(update.OriginalDate) + QLatin1Char(',') +
           SqlQuote(update.NewDate) + QLatin1Char(',') + SqlQuote(reason) + QLatin1Char(')');
}

void SaveReceiptUpdate(db::Connection &connection, const ReceiptUpdate &update)
{
    // If either Execute throws, Commit is never reached and the transaction object ends
    // uncommitted, so the header's rule holds that neither write is kept.
    db::Transaction transaction(connection);
    connection.Execute(BuildUpdateORMasterCommand(update));
    connection.Execute(BuildUpdateORLogCommand(update));
    transaction.Commit();
}
