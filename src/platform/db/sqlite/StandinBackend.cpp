/*
 * Adapts the embedded server to the Backend interface. Each StandinBackend shares a StandinServer
 * obtained for one folder and owns one Session, which carries the connection's transaction,
 * default database and timeout into every server call. Execution, transactions, procedure calls
 * and row writes all go through Server(), which throws ObjectClosed once Close has dropped the
 * server. The free functions recognise and build connection strings whose Provider key selects
 * this backend, create a backend from the Data Source folder, and install procedures through a
 * connection's backend.
 */
#include "platform/db/sqlite/StandinBackend.h"

#include "platform/db/Connection.h"
#include "platform/db/sqlite/StandinErrorSource.h"
#include "platform/db/sqlite/StandinSchema.h"
#include "platform/db/sqlite/StandinServer.h"

namespace db::standin {

namespace {

QString ConnectionValue(const QString &connectionString, const QString &key)
{
    // A key that is absent gives an empty string, so callers test isEmpty() instead of an
    // optional.
    return ConnectionStringValue(connectionString, key, true).value_or(QString());
}

class StandinBackend : public Backend
{
public:
    explicit StandinBackend(std::shared_ptr<StandinServer> server)
        : m_server(std::move(server))
    {}
    ~StandinBackend() override
    {
        try {
            // EndSession may throw DbError, and a destructor must not let it escape.
            Close();
        } catch (const DbError &) {
            // The rollback of a connection going away has no one to report to.
        }
    }

    void Close() override
    {
        if (!m_server)
            return;
        // m_server is moved out before EndSession runs, so IsOpen turns false and a second Close
        // returns at once, even when EndSession throws.
        std::shared_ptr<StandinServer> server = std::move(m_server);
        server->EndSession(m_session);
    }
    bool IsOpen() const override { return m_server != nullptr; }

    // Every call passes m_session, so the server applies this connection's own transaction,
    // default database and timeout.
    long Execute(const QString &sql, Recordset *rows) override { return Server().ExecuteText(m_session, sql, rows); }

    void BeginTrans() override { Server().Begin(m_session); }
    void CommitTrans() override { Server().Commit(m_session); }
    void RollbackTrans() override { Server().Rollback(m_session); }
    // A transaction value of 0 means none is open; the server keeps this field up to date in the
    // session.
    bool InTransaction() const override { return m_session.transaction != 0; }

    QString DefaultDatabase() const override { return m_session.defaultDatabase; }
    void SetDefaultDatabase(const QString &database) override
    {
        // An empty canonical name means no such database. The session stores the canonical
        // spelling, not the one that was given.
        const QString canonical = CanonicalDatabaseName(database);
        if (canonical.isEmpty())
            throw DbError(DbError::ErrorsInCommand, ErrorSource(),
                          QStringLiteral("Database '%1' does not exist. Make sure that the name is entered correctly.")
                              .arg(database));
        m_session.defaultDatabase = canonical;
    }
    void SetCommandTimeout(int seconds) override { m_session.timeoutSeconds = seconds; }

    Recordset CallProcedure(const QString &name, QList<Parameter> &parameters, QVariant &returnValue) override
    {
        return Server().CallProcedure(m_session, name, parameters, returnValue);
    }

    void WriteRow(Recordset::Data &data) override { Server().WriteRow(m_session, data); }

    // Kept public so that InstallProcedure can reach the server through a backend it has cast.
    StandinServer &Server() const
    {
        if (!m_server)
            throw DbError(DbError::ObjectClosed, ErrorSource(),
                          QStringLiteral("Operation is not allowed when the object is closed."));
        return *m_server;
    }

private:
    std::shared_ptr<StandinServer> m_server;
    StandinServer::Session m_session;
};

} // namespace

bool IsStandinConnectionString(const QString &connectionString)
{
    return ConnectionValue(connectionString, QStringLiteral("Provider"))
               .compare(QLatin1String("Norvane.Standin"), Qt::CaseInsensitive) == 0;
}

QString StandinConnectionString(const QString &folder)
{
    // A folder that the plain form would cut or change goes in braces.
    const bool plain = !folder.contains(QLatin1Char(';')) && folder == folder.trimmed() &&
                       !folder.startsWith(QLatin1Char('{')) && !folder.startsWith(QLatin1Char('"')) &&
                       !folder.startsWith(QLatin1Char('\''));
    QString value = folder;
    // The brace form doubles any '}' inside, as ConnectionStringValue reads it back; a folder
    // "C:\a;b" is written as "{C:\a;b}".
    if (!plain)
        value = QLatin1Char('{') + value.replace(QLatin1Char('}'), QLatin1String("}}")) + QLatin1Char('}');
    return QStringLiteral("Provider=Norvane.Standin;Data Source=") + value;
}

std::unique_ptr<Backend> CreateStandinBackend(const QString &connectionString)
{
    const QString folder = ConnectionValue(connectionString, QStringLiteral("Data Source"));
    if (folder.isEmpty())
        throw DbError(DbError::ConnectionFailed, ErrorSource(),
                      QStringLiteral("The connection string names no Data Source folder: %1").arg(connectionString));
    return std::make_unique<StandinBackend>(StandinServer::ForFolder(folder));
}

void InstallProcedure(Connection &connection, const QString &database, const QString &name, bool isFunction,
                      const QString &source)
{
    // Only a backend made by CreateStandinBackend passes this cast; any other backend is refused.
    auto *backend = dynamic_cast<StandinBackend *>(&connection.backend());
    if (!backend)
        throw DbError(DbError::ErrorsInCommand, ErrorSource(),
                      QStringLiteral("The connection is not on the stand-in."));
    backend->Server().InstallProcedure(database, name, isFunction, source);
}

} // namespace db::standin
