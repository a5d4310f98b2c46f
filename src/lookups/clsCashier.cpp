/*
 * Builds the employee look-up texts and hands them to TakeLookupRow or TakeFirstRow; in both cases
 * TakeRow copies EmployeeID and UserName. Update_LogFile reads the open row's remarks on the
 * current user's connection, then rewrites them through a procedure.
 */
#include "lookups/clsCashier.h"

#include "lookups/modLookup.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"

namespace {

// Wrapping each part in isnull keeps one null part from nulling the whole name; for example, a
// null middle name gives "Last, First " with a trailing blank.
const QString EmployeeColumns =
    QStringLiteral("select isnull(LastName,'') + ', ' + isnull(FirstName,'') + ' ' + isnull(Middlename,'') as "
                   "UserName, isnull(EmployeeID,'') as EmployeeID");

} // namespace

QString clsCashier::BuildLookupQuery(int kind, const QString &text)
{
    switch (kind) {
    case 0:
        // The escaped text followed by % matches last names that begin with it. Validate passes
        // "##" here for the dialog's list.
        return EmployeeColumns + QStringLiteral(" from Password..tbPasswordMaster where LastName like '") +
               db::SqlEscape(text) + QStringLiteral("%' order by LastName");
    case 1:
    // Kinds 1 and 3 build the same exact EmployeeID query.
    case 3:
        return EmployeeColumns + QStringLiteral(" from Password..tbPasswordMaster where EmployeeID = ") +
               db::SqlQuote(text);
    case 2:
        return QStringLiteral("select Count(*) RecCount from Password..tbPasswordMaster where LastName like '") +
               db::SqlEscape(text) + QStringLiteral("%'");
    default: return QString();
    }
}

void clsCashier::TakeRow(const db::Recordset &row)
{
    Code = row.Text(QStringLiteral("EmployeeID"));
    Description = row.Text(QStringLiteral("UserName"));
}

bool clsCashier::Validate(const QString &Criteria)
{
    const LookupTexts texts{
        [](const QString &text) { return BuildLookupQuery(1, text); },
        [](const QString &text) { return BuildLookupQuery(2, text); },
        QStringLiteral("EMPLOYEES"),
        BuildLookupQuery(0, QStringLiteral("##")),
    };
    return TakeLookupRow(texts, Criteria, [this](const db::Recordset &row) { TakeRow(row); });
}

void clsCashier::Search(const QString &Criteria)
{
    // Found is overwritten on every call, including with false; Code and Description change only
    // through TakeRow.
    Found = TakeFirstRow(BuildLookupQuery(3, Criteria), [this](const db::Recordset &row) { TakeRow(row); });
}

clsCashier &clsCashier::Instance()
{
    static clsCashier instance;
    return instance;
}

void clsCashier::Update_LogFile(const QString &strEmployeeCode, const QString &strRemarks)
{
    db::Connection &connection = CurrentUserLookupConnection();

    // The employee's open row of this module only: the procedure below writes that row, and the open row of
    // another module (the billing clerks' log-in of the same employee) is not the cashier's audit line.
    db::Recordset rows = connection.OpenRecordset(
        QStringLiteral("Select Remarks From Billing..tbBilling_UserLogin Where EmployeeID = ") +
        db::SqlQuote(strEmployeeCode) + QStringLiteral(" and LogOutDate is null and Module = 'CASHIER';"));
    QString remarks;
    // Only the first open row's remarks are taken, and the new remark is appended with no
    // separator, e.g. "A;" then "B;" gives "A;B;".
    if (rows.RecordCount() > 0) {
        rows.MoveFirst();
        remarks = rows.Text(QStringLiteral("Remarks")) + strRemarks;
    }
    rows.Close();

    connection.Execute(QStringLiteral("Billing..sp_Billing_UpdateLogRemarks ") + db::SqlQuote(strEmployeeCode) +
                       QStringLiteral(", ") + db::SqlQuote(remarks) + QStringLiteral(",'CASHIER'"));
}
