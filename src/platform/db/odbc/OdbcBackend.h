#pragma once

#include "platform/db/Backend.h"

#include <memory>

namespace db {

// The production backend: the hospital's SQL Server through the ODBC driver manager (wide-character API).
// Texts go to the driver unchanged. Throws DbError built from the driver's diagnostics when it cannot connect.
std::unique_ptr<Backend> CreateOdbcBackend(const QString &connectionString, int connectionTimeoutSeconds);

} // namespace db
