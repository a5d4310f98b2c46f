/*
 * Two database calls for handing a day's cash receipts to accounting: IsBatchOpen reads the status
 * of the day's CR batch from accounting..tbAcctgLink, and Process runs the billing stored
 * procedure for that day.
 */
#include "settings/clsAcctgPrepare.h"

#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Dates.h"
#include "platform/text/Format.h"

bool clsAcctgPrepare::IsBatchOpen(db::Connection &connection, const QDate &reportDate)
{
    db::Recordset rows =
        connection.OpenRecordset(QStringLiteral("select * from accounting..tbAcctgLink where BatchDate = ") +
                                 db::SqlQuote(text::CStr(reportDate)) + QStringLiteral(" and BatchType = 'CR'"));
    // Starts true so that a day with no CR batch counts as open; only the first row's Status
    // decides.
    bool open = true;
    if (rows.RecordCount() > 0) {
        rows.MoveFirst();
        open = rows.IsNull(QStringLiteral("Status"));
    }
    rows.Close();
    return open;
}

void clsAcctgPrepare::Process(db::Connection &connection, const QDate &reportDate)
{
    connection.Execute(QStringLiteral("Billing..spAcctg_CashReceipts ") +
                       db::SqlQuote(text::Format(reportDate, QStringLiteral("mm/dd/yyyy"))));
}
