#pragma once

#include "platform/db/Connection.h"
#include "platform/reports/Table.h"

#include <functional>

namespace reports {

// Where reports get their database connections. The application sets one provider for the process; when a
// report reads its data it asks the provider for a connection for the log-on of the tables its query reads.
// Against the stand-in the provider hands the shared connection; against the hospital's server it opens (or
// reuses) a connection with the user's server log-on. A provider may throw db::DbError (a refused log-on);
// the error reaches whoever asked the report for its pages.
using ConnectionProvider = std::function<db::ConnectionPtr(const LogOnInfo &logOn)>;

void SetConnectionProvider(ConnectionProvider provider);

// The connection for a log-on. Throws ReportError when no provider is set or it gives no connection.
db::ConnectionPtr ConnectionFor(const LogOnInfo &logOn);

} // namespace reports
