/*
 * Keeps the one process-wide workstation state in a function-local static, resets it by assigning
 * a fresh default-built value, and releases the objects holding connections. It also reads the
 * default-process setting as a Boolean and gives short ways to the current user's connection and
 * code and to the shared connection.
 */
#include "main/WorkstationState.h"

#include "hospital/clsCurrentUser.h"
#include "platform/text/Conversions.h"

WorkstationState &WorkstationState::Instance()
{
    static WorkstationState state;
    return state;
}

void WorkstationState::Reset()
{
    // Assigning a default-built state empties every member at once, shared pointers and the
    // report-connection hash included.
    Instance() = WorkstationState();
}

void WorkstationState::ReleaseConnections()
{
    CurrentReport.reset();
    ReportConnections.clear();
    PatientLookup.reset();
    CodeLookup.reset();
    DBConnection.reset();
    CurrentUser.reset();
}

bool SiteSettingsRecord::DefaultProcessAllowed() const
{
    // Examples: " true " reads True, "0" reads False through the number test, and "" reads False.
    const QString value = isAllowedDefaultProcess.trimmed();
    if (value.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text::IsNumeric(value))
        return text::ToNumber(value) != 0;
    return false;
}

db::ConnectionPtr CurrentUserConnection()
{
    const auto &user = WorkstationState::Instance().CurrentUser;
    return user ? user->SQLConnection() : db::ConnectionPtr();
}

QString CurrentUserEmployeeCode()
{
    const auto &user = WorkstationState::Instance().CurrentUser;
    return user ? user->EmployeeCode() : QString();
}

db::Connection &SharedConnection()
{
    return db::RequireConnection(WorkstationState::Instance().DBConnection);
}
