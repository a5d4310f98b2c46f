#include "platform/db/Transaction.h"

namespace db {

Transaction::Transaction(Connection &connection)
    : m_connection(connection)
    , m_owns(!connection.InTransaction())
{
    if (m_owns)
        m_connection.BeginTrans();
}

Transaction::Transaction(const ConnectionPtr &connection)
    : Transaction(RequireConnection(connection))
{}

Transaction::~Transaction()
{
    if (!m_owns || m_committed)
        return;
    try {
        if (m_connection.InTransaction())
            m_connection.RollbackTrans();
    } catch (...) {
        // A failed rollback leaves nothing more to do here; the caller's own error is the one to report.
    }
}

void Transaction::Commit()
{
    if (m_owns)
        m_connection.CommitTrans();
    m_committed = true;
}

} // namespace db
