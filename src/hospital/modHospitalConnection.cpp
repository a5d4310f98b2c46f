/*
 * Works out the connection string the workstation opens: a configured setting wins; otherwise it
 * uses the demo hospital's folder, taken from an environment variable or from the application data
 * folder.
 */
#include "hospital/modHospitalConnection.h"

#include "platform/db/Connection.h"
#include "platform/db/sqlite/StandinBackend.h"

#include <QStandardPaths>

QString DemoHospitalFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("NORVANE_DEMO_HOSPITAL");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/demo-hospital");
}

QString DemoHospitalConnectionString()
{
    return db::standin::StandinConnectionString(DemoHospitalFolder());
}

QString HospitalConnectionString()
{
    const QString configured = settings::Read(ConnectionStringSetting);
    // A setting of only blanks counts as unset, but a non-blank setting is returned as typed,
    // untrimmed.
    if (!configured.trimmed().isEmpty())
        return configured;
    return DemoHospitalConnectionString();
}

QString ConnectionStringValue(const QString &connectionString, const QStringList &keys)
{
    // Keys are tried in the given order, so an earlier key wins even when a later one is also
    // named.
    for (const QString &wanted : keys) {
        if (const std::optional<QString> value = db::ConnectionStringValue(connectionString, wanted))
            return *value;
    }
    return QString();
}
