/*
 * Re-reads one receipt's header by its RefNum under the update lock in the posting's transaction,
 * giving its status, user and cut-off date, or nothing when no receipt has that number.
 */
#include "main/modLockedReads.h"

#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"

std::optional<LockedReceipt> LockReceipt(db::Connection &posting, const QString &number)
{
    db::Recordset row =
        db::LockedRead(posting, QStringLiteral("isnull(Status, '') as Status, UserID, CutOffDate"),
                       QStringLiteral("BILLING..tbCashORMaster"), QStringLiteral("RefNum = ") + db::SqlQuote(number));
    // No row means no receipt on file; the recordset is closed first on this path too.
    if (row.EOF_()) {
        row.Close();
        return std::nullopt;
    }
    LockedReceipt receipt{row.Text(QStringLiteral("Status")), row.Text(QStringLiteral("UserID")),
                          row.Value(QStringLiteral("CutOffDate"))};
    row.Close();
    return receipt;
}
