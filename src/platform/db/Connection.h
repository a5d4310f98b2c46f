#pragma once

#include "platform/db/DbError.h"
#include "platform/db/Parameter.h"
#include "platform/db/Recordset.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

namespace db {

class Backend;

// A connection to the hospital's databases. The connection string picks the backend:
//   "Provider=Norvane.Standin;Data Source=<folder>"  the embedded stand-in (one SQLite file per database)
//   anything else                                      an ODBC connection string, passed to the driver manager
// Further connections are opened on the same string (ConnectionString()).
//
// Every operation that fails puts its errors in Errors() and throws the first one as DbError. The error list
// holds the errors of the last command only; informational messages are not errors.
//
// With the environment variable NORVANE_SQL_TRACE naming a file, every text run through Execute or
// OpenRecordset is appended to that file as sent, followed by a line break; a Command's call is traced as its
// procedure name followed by its input values as literals.
class Connection : public std::enable_shared_from_this<Connection>
{
public:
    enum class State { Closed, Open };

    static std::shared_ptr<Connection> Open(const QString &connectionString,
                                            const QString &defaultDatabase = QStringLiteral("BILLING"),
                                            int connectionTimeoutSeconds = 15);
    ~Connection();

    QString ConnectionString() const;
    // True when the connection is to the embedded stand-in rather than the hospital's server.
    bool IsStandin() const;
    State GetState() const;
    bool IsOpen() const { return GetState() == State::Open; }
    void Close();

    // Runs a text; returns the rows it affected (-1 when the backend cannot tell). A text that returns rows
    // gives its rows in *rows when the caller asks for them.
    long Execute(const QString &sql, Recordset *rows = nullptr);
    // Runs a text that returns rows. A text that returns none gives a closed, empty recordset. The recordset
    // can write its rows back through this connection (Recordset::Update).
    Recordset OpenRecordset(const QString &sql);

    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    bool InTransaction() const;

    const QList<DbError> &Errors() const;
    void ClearErrors();

    QString DefaultDatabase() const;
    void SetDefaultDatabase(const QString &database);

    int CommandTimeout() const; // seconds; 0 waits for ever
    void SetCommandTimeout(int seconds);
    int ConnectionTimeout() const;
    void SetConnectionTimeout(int seconds);

    // Used by Command and Recordset: a procedure call with bound parameters, and one row of an updatable
    // recordset written back (insert when adding, else update by key or by the values first read).
    Recordset CallProcedure(const QString &name, QList<Parameter> &parameters, QVariant &returnValue);
    void WriteRow(Recordset::Data &data);

    Backend &backend() const;

private:
    Connection();
    void RequireOpen() const;
    template <typename F>
    auto Run(F &&f) -> decltype(f());

    QString m_connectionString;
    std::unique_ptr<Backend> m_backend;
    QList<DbError> m_errors;
    int m_commandTimeout = 30;
    int m_connectionTimeout = 15;
};

using ConnectionPtr = std::shared_ptr<Connection>;

// The connection itself; without one, the DbError an operation on a closed connection gives (ObjectClosed,
// "Operation is not allowed when the object is closed."), so an absent connection fails as a query would.
Connection &RequireConnection(const ConnectionPtr &connection);

// Appends a text to the trace file named by NORVANE_SQL_TRACE, when it is set.
void TraceSql(const QString &text);

// The value a "key=value;key=value" connection string gives key (compared without regard to case), nothing when it
// names no such key. A value that holds ";" comes in braces ("{...}", "}}" for a "}") and is given without them;
// any other runs to the next ";", blanks around it dropped. With quotes, a value may also come in quotes ('...' or
// "...", the quote doubled inside), as the stand-in's connection strings may give it; in ODBC's a quote is text.
std::optional<QString> ConnectionStringValue(const QString &connectionString, const QString &key, bool quotes = false);

} // namespace db
