/*
 * Keeps one provider for the process in a function-local static and gets report connections from
 * it. A missing provider, or an empty connection from it, becomes a ReportError naming the
 * database.
 */
#include "platform/reports/ConnectionProvider.h"

#include "platform/reports/ReportError.h"

namespace reports {

namespace {

ConnectionProvider &Provider()
{
    static ConnectionProvider provider;
    return provider;
}

} // namespace

void SetConnectionProvider(ConnectionProvider provider)
{
    Provider() = std::move(provider);
}

db::ConnectionPtr ConnectionFor(const LogOnInfo &logOn)
{
    if (!Provider())
        throw ReportError(QStringLiteral("No database connection is set up for reports."));
    db::ConnectionPtr connection = Provider()(logOn);
    if (!connection)
        throw ReportError(
            QStringLiteral("No database connection for the report's tables on %1.")
                .arg(logOn.DatabaseName.isEmpty() ? QStringLiteral("the default database") : logOn.DatabaseName));
    return connection;
}

} // namespace reports
