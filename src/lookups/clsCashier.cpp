#include "lookups/clsCashier.h"

#include "lookups/modLookup.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"

clsCashier &clsCashier::Instance()
{
    static clsCashier instance;
    return instance;
}

void clsCashier::Update_LogFile(const QString &strEmployeeCode, const QString &strRemarks)
{
    db::Connection &connection = CurrentUserLookupConnection();

    db::Recordset rows = connection.OpenRecordset(
        QStringLiteral("Select Remarks From Billing..tbBilling_UserLogin Where EmployeeID = ") +
        db::SqlQuote(strEmployeeCode) + QStringLiteral(" and LogOutDate is null;"));
    QString remarks;
    if (rows.RecordCount() > 0) {
        rows.MoveFirst();
        remarks = rows.Text(QStringLiteral("Remarks")) + strRemarks;
    }
    rows.Close();

    connection.Execute(QStringLiteral("Billing..sp_Billing_UpdateLogRemarks ") + db::SqlQuote(strEmployeeCode) +
                        QStringLiteral(", ") + db::SqlQuote(remarks) + QStringLiteral(",'CASHIER'"));
}
