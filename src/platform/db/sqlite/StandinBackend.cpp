#include "platform/db/sqlite/StandinBackend.h"

namespace db::standin {

bool IsStandinConnectionString(const QString &connectionString)
{
    return connectionString.contains(QLatin1String("Norvane.Standin"), Qt::CaseInsensitive);
}

QString StandinConnectionString(const QString &folder)
{
    return QStringLiteral("Provider=Norvane.Standin;Data Source=") + folder;
}

std::unique_ptr<Backend> CreateStandinBackend(const QString &)
{
    throw DbError(DbError::ConnectionFailed, QStringLiteral("Norvane.Standin"), QStringLiteral("The stand-in is being built."));
}

void InstallProcedure(Connection &, const QString &, const QString &, bool, const QString &)
{
}

} // namespace db::standin
