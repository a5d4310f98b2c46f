#include "platform/db/Connection.h"

#include "platform/db/Backend.h"
#include "platform/db/LockWait.h"
#include "platform/db/SqlQuote.h"
#include "platform/db/TestSeam.h"
#include "platform/db/odbc/OdbcBackend.h"
#include "platform/db/sqlite/StandinBackend.h"

#include <QFile>
#include <QMutex>

namespace db {

namespace {

const QString Source = QStringLiteral("Norvane.Connection");

DbError ClosedError()
{
    // Given whenever the backend is absent or not open, and by RequireConnection for a null
    // pointer.
    return DbError(DbError::ObjectClosed, Source,
                   QStringLiteral("Operation is not allowed when the object is closed."));
}

} // namespace

void TraceSql(const QString &text)
{
    static QMutex mutex;
    static QString openPath;
    static QFile file;
    // The variable is read on every call, so setting, changing or clearing it takes effect at the
    // next text.
    if (qEnvironmentVariableIsEmpty("NORVANE_SQL_TRACE"))
        return;
    const QString path = qEnvironmentVariable("NORVANE_SQL_TRACE");
    QMutexLocker lock(&mutex);
    // Reopens when the variable names a different file from the last call, or when the last open
    // failed; a failed open leaves this text untraced and is tried again on the next call.
    if (path != openPath || !file.isOpen()) {
        file.close();
        file.setFileName(path);
        openPath = path;
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            return;
        // The texts may carry enciphered passwords and access codes: only the user who traces reads them.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    file.write(text.toUtf8());
    file.write("\n");
    // Flushed per text so that each text is in the file before the call returns.
    file.flush();
}

Connection::Connection() = default;

Connection::~Connection()
{
    try {
        // A DbError escaping a destructor would end the program, so it stops here.
        Close();
    } catch (const DbError &) {
        // A connection going away rolls back what it left open; nothing is left to report to.
    }
}

std::shared_ptr<Connection> Connection::Open(const QString &connectionString, const QString &defaultDatabase,
                                             int connectionTimeoutSeconds)
{
    // Built with new because the constructor is private, which std::make_shared cannot reach.
    std::shared_ptr<Connection> connection(new Connection());
    connection->m_connectionString = connectionString;
    connection->m_connectionTimeout = connectionTimeoutSeconds;
    if (standin::IsStandinConnectionString(connectionString))
        connection->m_backend = standin::CreateStandinBackend(connectionString);
    else
        connection->m_backend = CreateOdbcBackend(connectionString, connectionTimeoutSeconds);
    // The backend starts with the connection's command time-out, 30 seconds unless changed.
    connection->m_backend->SetCommandTimeout(connection->m_commandTimeout);
    // With an empty default database, the backend keeps whatever it chose itself.
    if (!defaultDatabase.isEmpty())
        connection->m_backend->SetDefaultDatabase(defaultDatabase);
    return connection;
}

Connection &RequireConnection(const ConnectionPtr &connection)
{
    if (!connection)
        throw ClosedError();
    return *connection;
}

bool Connection::IsStandin() const
{
    return standin::IsStandinConnectionString(m_connectionString);
}

QString Connection::ConnectionString() const
{
    return m_connectionString;
}

Connection::State Connection::GetState() const
{
    return m_backend && m_backend->IsOpen() ? State::Open : State::Closed;
}

void Connection::Close()
{
    // Closing a closed connection does nothing, so the destructor after an explicit Close is
    // harmless.
    if (m_backend && m_backend->IsOpen())
        m_backend->Close();
}

Backend &Connection::backend() const
{
    RequireOpen();
    return *m_backend;
}

void Connection::RequireOpen() const
{
    if (!m_backend || !m_backend->IsOpen())
        throw ClosedError();
}

template <typename F>
auto Connection::Run(F &&f) -> decltype(f())
{
    // Cleared first, so the list holds only this command's errors.
    m_errors.clear();
    // A wait for another workstation's lock that began during the text ends with it.
    const LockWaitScope wait;
    try {
        // Inside the try so that the ObjectClosed error is recorded in the list too.
        RequireOpen();
        return f();
    } catch (const DbError &error) {
        m_errors.append(error);
        throw;
    } catch (const std::exception &error) {
        // Any other exception from a backend is recorded and thrown as ErrorsInCommand, carrying
        // its what() text.
        const DbError wrapped(DbError::ErrorsInCommand, Source, QString::fromUtf8(error.what()));
        m_errors.append(wrapped);
        throw wrapped;
    }
}

long Connection::Execute(const QString &sql, Recordset *rows)
{
    // Traced before the open check, so a text sent on a closed connection still appears in the
    // trace.
    TraceSql(sql);
    return Run([&] {
        testing::BeforeText();
        const long affected = m_backend->Execute(sql, rows);
        if (rows) {
            // A backend may leave an Unfilled recordset without data; it then gets an empty,
            // closed one.
            if (!rows->m_data)
                *rows = Recordset();
            // A weak pointer, so the recordset does not keep the connection alive; Update fails
            // once it is gone.
            rows->m_data->connection = weak_from_this();
        }
        return affected;
    });
}

Recordset Connection::OpenRecordset(const QString &sql)
{
    // Starts with no data, so Execute can tell whether the backend filled it.
    Recordset rows{Recordset::Unfilled()};
    Execute(sql, &rows);
    return rows;
}

void Connection::BeginTrans()
{
    Run([&] { m_backend->BeginTrans(); });
}

void Connection::CommitTrans()
{
    Run([&] { m_backend->CommitTrans(); });
}

void Connection::RollbackTrans()
{
    Run([&] { m_backend->RollbackTrans(); });
}

bool Connection::InTransaction() const
{
    // Gives false on a closed connection instead of throwing.
    return m_backend && m_backend->IsOpen() && m_backend->InTransaction();
}

const QList<DbError> &Connection::Errors() const
{
    return m_errors;
}

void Connection::ClearErrors()
{
    m_errors.clear();
}

QString Connection::DefaultDatabase() const
{
    return m_backend ? m_backend->DefaultDatabase() : QString();
}

void Connection::SetDefaultDatabase(const QString &database)
{
    Run([&] { m_backend->SetDefaultDatabase(database); });
}

int Connection::CommandTimeout() const
{
    return m_commandTimeout;
}

void Connection::SetCommandTimeout(int seconds)
{
    m_commandTimeout = seconds;
    // A closed connection only keeps the value; the backend is given it while open, as Open does
    // at creation.
    if (m_backend && m_backend->IsOpen())
        m_backend->SetCommandTimeout(seconds);
}

int Connection::ConnectionTimeout() const
{
    return m_connectionTimeout;
}

void Connection::SetConnectionTimeout(int seconds)
{
    // Only recorded: the backend received its time-out when Open created it.
    m_connectionTimeout = seconds;
}

Recordset Connection::CallProcedure(const QString &name, QList<Parameter> &parameters, QVariant &returnValue)
{
    QString trace = name;
    bool first = true;
    // Return-value parameters are left out. Output parameters are shown by name, and InputOutput
    // ones by their value. For example, a null input followed by an output named "Id" or "@Id"
    // traces as "Proc NULL, @Id OUTPUT".
    for (const Parameter &parameter : parameters) {
        if (parameter.Direction == ParameterDirection::ReturnValue)
            continue;
        trace += first ? QStringLiteral(" ") : QStringLiteral(", ");
        first = false;
        if (parameter.Direction == ParameterDirection::Output)
            trace += QLatin1Char('@') + QString(parameter.Name).remove(QLatin1Char('@')) + QStringLiteral(" OUTPUT");
        else if (parameter.Value.isNull())
            trace += QStringLiteral("NULL");
        else
            trace += SqlQuote(Recordset::ValueText(parameter.Value));
    }
    TraceSql(trace);
    return Run([&] {
        testing::BeforeText();
        Recordset rows = m_backend->CallProcedure(name, parameters, returnValue);
        rows.data()->connection = weak_from_this();
        return rows;
    });
}

void Connection::WriteRow(Recordset::Data &data)
{
    Run([&] {
        testing::BeforeText();
        m_backend->WriteRow(data);
    });
}

std::optional<QString> ConnectionStringValue(const QString &connectionString, const QString &key, bool quotes)
{
    const qsizetype n = connectionString.size();
    qsizetype i = 0;
    while (i < n) {
        // Each round reads one pair. It takes the next "=", and the name is the text after the
        // last ";" before it.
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
        // Braces always open an enclosed value; quotes do so only when quotes is true.
        if (open == QLatin1Char('{') || (quotes && (open == QLatin1Char('"') || open == QLatin1Char('\'')))) {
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
            // Any text between the closing character and the next ";" is dropped.
            const qsizetype semicolon = connectionString.indexOf(QLatin1Char(';'), j);
            i = semicolon < 0 ? n : semicolon + 1;
        } else {
            const qsizetype semicolon = connectionString.indexOf(QLatin1Char(';'), j);
            const qsizetype end = semicolon < 0 ? n : semicolon;
            // For example, "Key = abc ;" gives "abc".
            value = connectionString.mid(j, end - j).trimmed();
            i = end + 1;
        }
        // The value is parsed before the name is compared, so that i moves past every pair; the
        // first pair whose name matches wins.
        if (name.compare(key, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

} // namespace db
