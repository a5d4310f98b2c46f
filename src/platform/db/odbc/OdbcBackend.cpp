#include "platform/db/odbc/OdbcBackend.h"

namespace db {

std::unique_ptr<Backend> CreateOdbcBackend(const QString &, int)
{
    throw DbError(-1, QStringLiteral("ODBC"), QStringLiteral("The ODBC backend is not available in this build."));
}

} // namespace db
