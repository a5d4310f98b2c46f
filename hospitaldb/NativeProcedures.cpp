#include "hospitaldb/NativeProcedures.h"

#include "platform/db/sqlite/StandinProcedure.h"

namespace hospitaldb {

void RegisterNativeProcedures()
{
    // Every procedure the workstation calls is, so far, written in SQL under procedures/. A procedure that SQL
    // cannot say is registered here with db::standin::RegisterProcedure(database, name, parameters, body).
}

} // namespace hospitaldb
