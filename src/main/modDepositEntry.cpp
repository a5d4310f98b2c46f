#include "main/modDepositEntry.h"

#include "main/WorkstationState.h"
#include "platform/db/Command.h"
#include "platform/db/Transaction.h"

int RunDepositEntry()
{
    SharedConnection();
    const db::ConnectionPtr connection = WorkstationState::Instance().DBConnection;
    db::Transaction transaction(connection);
    db::Command command(connection, QStringLiteral("accounting..sp_dummy"));
    command.AddParameter(QStringLiteral("ErrorCode"), db::FieldType::Integer, db::ParameterDirection::ReturnValue, 0);
    command.Execute();
    const int errorCode = command.ReturnValue().toInt();
    transaction.Commit();
    return errorCode;
}
