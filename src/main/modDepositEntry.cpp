/*
 * Runs a stored procedure inside a transaction on the shared connection and always ends by
 * throwing, so the transaction is never committed.
 */
#include "main/modDepositEntry.h"

#include "main/WorkstationState.h"
#include "platform/db/Command.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

namespace {

// The first application-defined error number (0x80040000 + 1), as a signed 32-bit number.
constexpr long kDepositEntryError = -2147221503;

} // namespace

void RunDepositEntry()
{
    // Called first so that the workstation's DBConnection is set up before it is read.
    SharedConnection();
    const db::ConnectionPtr connection = WorkstationState::Instance().DBConnection;
    db::Transaction transaction(connection);
    db::Command command(connection, QStringLiteral("accounting..sp_dummy"));
    command.AddParameter(QStringLiteral("ErrorCode"), db::FieldType::Integer, db::ParameterDirection::ReturnValue, 0);
    command.Execute();
    // The return value only goes into the error text; it does not change the outcome.
    const int errorCode = command.ReturnValue().toInt();
    // Leaving here rolls the transaction back.
    throw db::DbError(kDepositEntryError, QStringLiteral("Deposit Entry"),
                      QStringLiteral("Application-defined or object-defined error (return value %1).").arg(errorCode));
}
