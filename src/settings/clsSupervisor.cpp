/*
 * Runs the collector check and the head-cashier update on the workstation's shared connection.
 * Each call fetches that connection anew through Shared, which throws std::logic_error before any
 * SQL is built when the connection is not open.
 */
#include "settings/clsSupervisor.h"

#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"

#include <stdexcept>

namespace supervisor {

namespace {

db::ConnectionPtr Shared()
{
    db::ConnectionPtr connection = WorkstationState::Instance().DBConnection;
    if (!connection)
        throw std::logic_error("The shared connection is not open.");
    return connection;
}

} // namespace

bool CollectorOnFile(const QString &employeeCode)
{
    // Only whether a first row exists matters; none of the recordset's columns are read.
    return !Shared()
                ->OpenRecordset(QStringLiteral("BILLING..spCash_CollectorValidate ") + db::SqlQuote(employeeCode))
                .EOF_();
}

void UpdateHeadCashier(const QString &headCashierID)
{
    Shared()->Execute(QStringLiteral("update BILLING..tbCashOptions set HeadCashierID = ") +
                      db::SqlQuote(headCashierID));
}

} // namespace supervisor
