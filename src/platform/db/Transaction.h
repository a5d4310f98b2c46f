#pragma once

#include "platform/db/Connection.h"

namespace db {

// The guard of every save that spans several writes: it begins a transaction on the connection, or joins the
// one already open there (then the transaction's owner commits or rolls back, and this guard does neither).
// Commit() ends the transaction it began; a guard left without Commit() (an error thrown, an early return)
// rolls back in its destructor, which never throws: the error that brought it there is the one the caller sees.
//
// A transaction belongs to its connection: writes made on another connection are not covered, so every write
// of one save goes through the guard's connection.
//
//     db::Transaction transaction(*connection);
//     connection->Execute(first);
//     connection->Execute(second);
//     transaction.Commit();
class Transaction
{
public:
    explicit Transaction(Connection &connection);
    explicit Transaction(const ConnectionPtr &connection);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // Commits what the guard began (a joined transaction is left to its owner). A commit that fails throws
    // DbError, and the destructor then rolls back.
    void Commit();

    // True when the guard began the transaction (false when it joined one).
    bool Owns() const { return m_owns; }

private:
    Connection &m_connection;
    bool m_owns;
    bool m_committed = false;
};

} // namespace db
