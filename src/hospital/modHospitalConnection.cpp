#include "hospital/modHospitalConnection.h"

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
    if (!configured.trimmed().isEmpty())
        return configured;
    return DemoHospitalConnectionString();
}

QString ConnectionStringValue(const QString &connectionString, const QStringList &keys)
{
    // "key=value;key={value;with;semicolons};..."
    QList<QPair<QString, QString>> pairs;
    int i = 0;
    const int n = connectionString.size();
    while (i < n) {
        const int equals = connectionString.indexOf(QLatin1Char('='), i);
        if (equals < 0)
            break;
        const QString key = connectionString.mid(i, equals - i).trimmed();
        int j = equals + 1;
        while (j < n && connectionString.at(j) == QLatin1Char(' '))
            ++j;
        QString value;
        if (j < n && connectionString.at(j) == QLatin1Char('{')) {
            const int close = connectionString.indexOf(QLatin1Char('}'), j + 1);
            const int end = close < 0 ? n : close;
            value = connectionString.mid(j + 1, end - j - 1);
            const int semicolon = connectionString.indexOf(QLatin1Char(';'), end);
            i = semicolon < 0 ? n : semicolon + 1;
        } else {
            const int semicolon = connectionString.indexOf(QLatin1Char(';'), j);
            const int end = semicolon < 0 ? n : semicolon;
            value = connectionString.mid(j, end - j).trimmed();
            i = end + 1;
        }
        pairs.append({key, value});
    }
    for (const QString &wanted : keys) {
        for (const auto &pair : pairs) {
            if (pair.first.compare(wanted, Qt::CaseInsensitive) == 0)
                return pair.second;
        }
    }
    return QString();
}
