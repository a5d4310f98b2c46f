#include "platform/db/sqlite/StandinBackend.h"

#include "platform/db/Connection.h"
#include "platform/db/sqlite/StandinErrorSource.h"
#include "platform/db/sqlite/StandinSchema.h"
#include "platform/db/sqlite/StandinServer.h"

namespace db::standin {

namespace {

// "key=value;key=value" with keys in any case. A value that holds ";" comes in braces ("{...}", "}}" for a "}") or
// in quotes ("..." or '...', the quote doubled inside); any other value runs to the next ";", blanks around it
// dropped.
QString ConnectionValue(const QString &connectionString, QLatin1String key)
{
    const qsizetype n = connectionString.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype equals = connectionString.indexOf(QLatin1Char('='), i);
        if (equals < 0)
            break;
        // A part without "=" before the key is passed over.
        QString name = connectionString.mid(i, equals - i);
        name = name.mid(name.lastIndexOf(QLatin1Char(';')) + 1).trimmed();
        qsizetype j = equals + 1;
        while (j < n && connectionString.at(j).isSpace())
            ++j;
        QString value;
        const QChar open = j < n ? connectionString.at(j) : QChar();
        if (open == QLatin1Char('{') || open == QLatin1Char('"') || open == QLatin1Char('\'')) {
            const QChar close = open == QLatin1Char('{') ? QLatin1Char('}') : open;
            for (++j; j < n; ++j) {
                if (connectionString.at(j) != close) {
                    value.append(connectionString.at(j));
                } else if (j + 1 < n && connectionString.at(j + 1) == close) {
                    value.append(close);
                    ++j;
                } else {
                    ++j;
                    break;
                }
            }
            const qsizetype semicolon = connectionString.indexOf(QLatin1Char(';'), j);
            i = semicolon < 0 ? n : semicolon + 1;
        } else {
            const qsizetype semicolon = connectionString.indexOf(QLatin1Char(';'), j);
            const qsizetype end = semicolon < 0 ? n : semicolon;
            value = connectionString.mid(j, end - j).trimmed();
            i = end + 1;
        }
        if (name.compare(key, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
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
            Close();
        } catch (const DbError &) {
            // The rollback of a connection going away has no one to report to.
        }
    }

    void Close() override
    {
        if (!m_server)
            return;
        std::shared_ptr<StandinServer> server = std::move(m_server);
        server->EndSession(m_session);
    }
    bool IsOpen() const override { return m_server != nullptr; }

    long Execute(const QString &sql, Recordset *rows) override { return Server().ExecuteText(m_session, sql, rows); }

    void BeginTrans() override { Server().Begin(m_session); }
    void CommitTrans() override { Server().Commit(m_session); }
    void RollbackTrans() override { Server().Rollback(m_session); }
    bool InTransaction() const override { return m_session.transaction != 0; }

    QString DefaultDatabase() const override { return m_session.defaultDatabase; }
    void SetDefaultDatabase(const QString &database) override
    {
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
    return ConnectionValue(connectionString, QLatin1String("Provider"))
               .compare(QLatin1String("Norvane.Standin"), Qt::CaseInsensitive) == 0;
}

QString StandinConnectionString(const QString &folder)
{
    // A folder that the plain form would cut or change goes in braces.
    const bool plain = !folder.contains(QLatin1Char(';')) && folder == folder.trimmed() &&
                       !folder.startsWith(QLatin1Char('{')) && !folder.startsWith(QLatin1Char('"')) &&
                       !folder.startsWith(QLatin1Char('\''));
    QString value = folder;
    if (!plain)
        value = QLatin1Char('{') + value.replace(QLatin1Char('}'), QLatin1String("}}")) + QLatin1Char('}');
    return QStringLiteral("Provider=Norvane.Standin;Data Source=") + value;
}

std::unique_ptr<Backend> CreateStandinBackend(const QString &connectionString)
{
    const QString folder = ConnectionValue(connectionString, QLatin1String("Data Source"));
    if (folder.isEmpty())
        throw DbError(DbError::ConnectionFailed, ErrorSource(),
                      QStringLiteral("The connection string names no Data Source folder: %1").arg(connectionString));
    return std::make_unique<StandinBackend>(StandinServer::ForFolder(folder));
}

void InstallProcedure(Connection &connection, const QString &database, const QString &name, bool isFunction,
                      const QString &source)
{
    auto *backend = dynamic_cast<StandinBackend *>(&connection.backend());
    if (!backend)
        throw DbError(DbError::ErrorsInCommand, ErrorSource(),
                      QStringLiteral("The connection is not on the stand-in."));
    backend->Server().InstallProcedure(database, name, isFunction, source);
}

} // namespace db::standin
