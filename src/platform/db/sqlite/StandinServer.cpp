// The stand-in server: the hospital's SQL Server as the workstation sees it, on SQLite.
//
// Files and names. A hospital is a folder with one SQLite file per database (BILLING.sqlite, ...). The server
// opens the folder's main file (MainFilePath, which holds no table) and attaches the seven files under their
// names, so that BILLING.tbX names a table of BILLING.sqlite and a text may join tables of several databases.
//
// One commit, all files. A receipt writes several files in one transaction, and it must be in all of them or in
// none, whenever the process dies and whichever write fails. SQLite gives that only with rollback journals on a
// main database that is a file: the commit then goes through a super-journal beside the main file, and a file
// whose commit did not finish is rolled back by whoever opens it next. (With write-ahead logs, or an in-memory
// main database, each file commits on its own.) So every file keeps a rollback journal, and a hospital made with
// write-ahead logs is switched when it is opened. The files are synced to the disk at each commit (synchronous
// NORMAL): files that are not, SQLite commits each on its own, without the super-journal. The syncs are most of
// the time a save takes.
//
// Texts. A text is first reduced to its shape (SqlTokenizer.h: the literals taken out), and the shape is
// translated once (TsqlTranslator.h) and kept; the SQLite statements it gives are prepared once and kept, and
// the literals are bound as parameters. A text seen again with other values is known by its literal skeleton
// (LiteralSkeleton), so a look-up typed again costs one scan, one hash look-up, binding and stepping. A value
// never becomes part of SQL text.
//
// Values. Text and datetime columns carry the NORVANE collation (case-blind, trailing blanks ignored, a date
// literal equal to the stored date); typed columns carry conversion triggers (StandinSchema.h) that store a
// value as the server would convert it. Recordsets get values by declared type (StandinValues.h).
//
// Transactions, within one process. All connections of the process on one folder share this server and its one
// handle: SQLite locks per file, so two handles of one process that both wrote BILLING would wait for each
// other, while on the server a second connection of the workstation writes at once. So:
// - BeginTrans only marks the connection's session. Its reads run as they come, each seeing the committed rows
//   (and the rows other open transactions of this process wrote, which the server would keep from it behind a
//   lock; the workstation does not read those).
// - The first write of a transaction (or a statement with an exclusive lock hint, WITH (TABLOCKX, HOLDLOCK))
//   starts BEGIN IMMEDIATE on the handle: from then on the handle holds the write lock of every file, until
//   the last open transaction of the process that has written ends.
// - While that SQLite transaction is open, every write of any connection runs inside it and is logged: the
//   statement and its values, with the transaction it belongs to (0 for a connection outside any transaction:
//   on the server that write is committed at once).
// - Commit of a transaction: its logged writes count as committed (transaction 0); when no other transaction of
//   the process has written, the handle commits and the log is emptied.
// - Rollback of a transaction: the handle returns to the start of its SQLite transaction (a savepoint, so the
//   write lock is kept) and replays from the log every write that is not the rolled-back transaction's, in
//   order; when no other transaction has written, the handle commits.
//   So a write on another connection during the transaction (the print buffer, the senior-citizen rows, a
//   counter) survives the rollback, as it does on the server, and another open transaction keeps its writes.
// - A procedure called outside any transaction runs its statements one by one as the server does (a failing
//   statement leaves the earlier ones written); when it has several writes they share one SQLite transaction,
//   for speed, committed whatever happens.
//
// Transactions between processes (two workstations on one folder). SQLite's file locks: a process writing
// holds the write lock of the files; another process that wants to write waits, through the busy handler, for
// the connection's command time-out (CommandTimeout) and then gets a DbError ("Query timeout expired"). Since
// a transaction's write lock is taken for all files at once (BEGIN IMMEDIATE), two workstations never wait for
// each other in a cycle. Readers of the other process see the last committed rows. A commit writes its files
// only once no other process is reading them, and readers wait while it does: both waits are the busy handler's,
// bounded by the same time-out.
//
// Procedures. A procedure's body is SQL (StandinProcedure.h) kept in the database file it belongs to (table
// norvane_procedures), or C++ registered with RegisterProcedure. Its parameters are bound, never spliced into its
// statements: each variable has a slot when the body is compiled, and each statement's @names are resolved to
// slots the first time it runs. A C++ body sees its variables by name. A scalar function of the hospital's
// files (Billing.dbo.fn_X(...)) runs through the SQL function norvane_fn on the same handle.

#include "platform/db/sqlite/StandinServer.h"

#include "platform/db/LockWait.h"
#include "platform/db/sqlite/SqlTokenizer.h"
#include "platform/db/sqlite/StandinErrorSource.h"
#include "platform/db/sqlite/StandinFunctions.h"
#include "platform/db/sqlite/StandinSchema.h"
#include "platform/db/sqlite/StandinValues.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QVarLengthArray>
#include <algorithm>
#include <chrono>
#include <iterator>
#include <optional>
#include <sqlite3.h>

namespace db::standin {

namespace {

constexpr int StatementCacheLimit = 2000;
constexpr int TranslationCacheLimit = 4000;

DbError Error(const QString &message)
{
    return DbError(DbError::ErrorsInCommand, ErrorSource(), message);
}

bool IsBusy(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// The unique index of an attached database on exactly these columns of the table: its name and how it came to
// be ("c" created as an index, "u" a UNIQUE constraint, "pk" the primary key); nothing when none is found.
std::optional<std::pair<QString, QString>> UniqueIndexOn(sqlite3 *db, const QString &table, const QString &columns)
{
    static const char sql[] =
        "SELECT il.name, il.origin FROM pragma_index_list(?1, ?2) AS il WHERE il.\"unique\" = 1 "
        "AND lower((SELECT group_concat(ii.name, ',') FROM pragma_index_info(il.name, ?2) AS ii)) "
        "= lower(?3)";
    for (const QString &schema : DatabaseNames()) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
            sqlite3_finalize(statement);
            return std::nullopt;
        }
        const QByteArray tableName = table.toUtf8();
        const QByteArray schemaName = schema.toUtf8();
        const QByteArray columnNames = columns.toUtf8();
        sqlite3_bind_text(statement, 1, tableName.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 2, schemaName.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 3, columnNames.constData(), -1, SQLITE_TRANSIENT);
        std::optional<std::pair<QString, QString>> found;
        if (sqlite3_step(statement) == SQLITE_ROW)
            found.emplace(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0))),
                          QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 1))));
        sqlite3_finalize(statement);
        if (found)
            return found;
    }
    return std::nullopt;
}

// A second row of one key, as the hospital's server reports it: 2627 for a primary key or UNIQUE constraint,
// 2601 for a unique index. SQLite names the table and the columns ("UNIQUE constraint failed: tbX.A, tbX.B");
// the key is looked up by them. Nothing when the code is no key violation.
std::optional<DbError> DuplicateKeyError(sqlite3 *db, int code)
{
    if (code != SQLITE_CONSTRAINT_PRIMARYKEY && code != SQLITE_CONSTRAINT_UNIQUE && code != SQLITE_CONSTRAINT_ROWID)
        return std::nullopt;
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    const qsizetype colon = message.indexOf(QLatin1Char(':'));
    QString table;
    QStringList columns;
    for (const QString &qualified : message.mid(colon + 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString name = qualified.trimmed();
        const qsizetype dot = name.indexOf(QLatin1Char('.'));
        table = name.left(dot);
        columns.append(name.mid(dot + 1));
    }
    const auto index =
        code == SQLITE_CONSTRAINT_UNIQUE ? UniqueIndexOn(db, table, columns.join(QLatin1Char(','))) : std::nullopt;
    const QString object = QStringLiteral("'dbo.") + table + QLatin1Char('\'');
    if (index && index->second == QLatin1String("c"))
        return DbError(DbError::DuplicateIndexKey, ErrorSource(),
                       QStringLiteral("Cannot insert duplicate key row in object ") + object +
                           QStringLiteral(" with unique index '") + index->first + QStringLiteral("'."));
    const bool primary = code != SQLITE_CONSTRAINT_UNIQUE || (index && index->second == QLatin1String("pk"));
    return DbError(DbError::DuplicateKey, ErrorSource(),
                   (primary ? QStringLiteral("Violation of PRIMARY KEY constraint 'PK_")
                            : QStringLiteral("Violation of UNIQUE KEY constraint 'UQ_")) +
                       table + QStringLiteral("'. Cannot insert duplicate key in object ") + object + QLatin1Char('.'));
}

// A failure of the files themselves under the number the server gives it; any other, the client's "errors in the
// command".
long FailureNumber(int code)
{
    switch (code & 0xff) {
    case SQLITE_FULL: return DbError::DiskFull;
    case SQLITE_READONLY: return DbError::ReadOnlyDatabase;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return DbError::DamagedPage;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN: return DbError::DiskError;
    default: return DbError::ErrorsInCommand;
    }
}

DbError SqliteError(sqlite3 *db, int code, const QString &origin, const QString &sql)
{
    // A wait for another workstation's lock that ran past the time-out: the words the server's client gives.
    if (IsBusy(code))
        return DbError(DbError::QueryTimeout, ErrorSource(), QStringLiteral("Query timeout expired"));
    if ((code & 0xff) == SQLITE_CONSTRAINT) {
        if (std::optional<DbError> duplicate = DuplicateKeyError(db, sqlite3_extended_errcode(db)))
            return *duplicate;
    }
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    QString where = origin;
    if (!sql.isEmpty() && sql != origin)
        where += QStringLiteral(" [stand-in: ") + sql + QLatin1Char(']');
    return DbError(FailureNumber(code), ErrorSource(), message + QStringLiteral(" in: ") + where);
}

void Bind(sqlite3_stmt *statement, int index, const QVariant &value)
{
    if (value.isNull() || !value.isValid()) {
        sqlite3_bind_null(statement, index);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool: sqlite3_bind_int(statement, index, value.toBool() ? 1 : 0); break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::UShort: sqlite3_bind_int64(statement, index, value.toLongLong()); break;
    case QMetaType::Double:
    case QMetaType::Float: sqlite3_bind_double(statement, index, value.toDouble()); break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        sqlite3_bind_blob(statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    case QMetaType::QDateTime: {
        const QString text = CanonicalDateTime(value.toDateTime());
        sqlite3_bind_text16(statement, index, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
        break;
    }
    case QMetaType::QDate: {
        const QString text = CanonicalDateTime(QDateTime(value.toDate(), QTime(0, 0)));
        sqlite3_bind_text16(statement, index, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
        break;
    }
    case QMetaType::QString: {
        const QString text = value.toString();
        sqlite3_bind_text16(statement, index, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
        break;
    }
    default: {
        const QString text = value.toString();
        sqlite3_bind_text16(statement, index, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
        break;
    }
    }
}

QVariant RawColumn(sqlite3_stmt *statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return qlonglong(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    case SQLITE_TEXT:
        return QString(reinterpret_cast<const QChar *>(sqlite3_column_text16(statement, column)),
                       sqlite3_column_bytes16(statement, column) / 2);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(statement, column)),
                          sqlite3_column_bytes(statement, column));
    default: return QVariant();
    }
}

QString Bare(const QString &name)
{
    return name.startsWith(QLatin1Char('@')) ? name.mid(1) : name;
}

QString ProcedureKey(const QString &database, const QString &name)
{
    return database.toUpper() + QLatin1Char('.') + name.toUpper();
}

QVariant ParameterValue(const QVariant &stored, FieldType type)
{
    if (stored.isNull())
        return QVariant();
    switch (type) {
    case FieldType::Text: return stored.toString();
    case FieldType::Integer: return stored.toInt();
    case FieldType::Double:
    case FieldType::Currency: return stored.toDouble();
    case FieldType::Boolean: return stored.toLongLong() != 0;
    case FieldType::DateTime: return RecordsetValue(stored, FieldType::DateTime);
    default: return stored;
    }
}

// The open servers by folder. The registry is made once and never destroyed: a connection kept by a static
// object may release its server during the process's exit, after every ordinary static is gone, and the
// server's destructor still looks itself up here.
struct ServerRegistry
{
    QMutex mutex;
    QHash<QString, std::weak_ptr<StandinServer>> servers;
};

ServerRegistry &OpenServers()
{
    static ServerRegistry *const registry = new ServerRegistry;
    return *registry;
}

QHash<QString, std::weak_ptr<StandinServer>> &Registry()
{
    return OpenServers().servers;
}

void FunctionTrampoline(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    auto *server = static_cast<StandinServer *>(sqlite3_user_data(context));
    if (argc < 1 || sqlite3_value_type(argv[0]) != SQLITE_TEXT) {
        sqlite3_result_error(context, "norvane_fn needs the function's name", -1);
        return;
    }
    const QString name = ValueOf(argv[0]).toString();
    std::vector<QVariant> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(ValueOf(argv[i]));
    try {
        SetResult(context, server->CallFunction(name, arguments));
    } catch (const DbError &error) {
        const QByteArray message = error.Description.toUtf8();
        sqlite3_result_error(context, message.constData(), int(message.size()));
    } catch (...) {
        // Nothing may unwind through SQLite.
        sqlite3_result_error(context, "the function failed", -1);
    }
}

} // namespace

// ---- Prepared statements ------------------------------------------------------------------------------------

struct StandinServer::Prepared
{
    sqlite3_stmt *statement = nullptr;
    bool readonly = true;
    bool described = false;
    QStringList names;
    QList<FieldType> declared;       // Unknown where the column is an expression
    std::vector<QString> parameters; // lower-case names of @parameters by index-1 (procedure bodies)

    ~Prepared() { sqlite3_finalize(statement); }
};

// A prepared statement for one run: the cached one, or a fresh one when the cached one is already running (a
// function's body called while its caller runs).
class StandinServer::Lease
{
public:
    Lease(StandinServer &server, const QString &sql, const QString &origin,
          TranslatedStatement::Prepared *slot = nullptr)
        : m_server(server)
    {
        m_prepared = slot ? server.Prepare(sql, origin, slot) : server.Prepare(sql, origin);
        if (!m_prepared) {
            m_owned = std::make_unique<Prepared>();
            Compile(sql, origin, m_owned.get());
            m_prepared = m_owned.get();
        } else if (sqlite3_stmt_busy(m_prepared->statement)) {
            m_owned = std::make_unique<Prepared>();
            Compile(sql, origin, m_owned.get());
            m_prepared = m_owned.get();
        }
    }
    Prepared *operator->() const { return m_prepared; }
    Prepared &operator*() const { return *m_prepared; }

    void Compile(const QString &sql, const QString &origin, Prepared *prepared)
    {
        const int rc =
            sqlite3_prepare16_v3(m_server.m_db, sql.utf16(), int(sql.size() * 2), 0, &prepared->statement, nullptr);
        if (rc != SQLITE_OK)
            throw SqliteError(m_server.m_db, rc, origin, sql);
        Describe(prepared);
    }

    static void Describe(Prepared *prepared)
    {
        sqlite3_stmt *statement = prepared->statement;
        prepared->readonly = statement ? sqlite3_stmt_readonly(statement) != 0 : true;
        if (!statement)
            return;
        const int count = sqlite3_bind_parameter_count(statement);
        prepared->parameters.resize(size_t(count));
        for (int i = 1; i <= count; ++i) {
            const char *name = sqlite3_bind_parameter_name(statement, i);
            if (name && (name[0] == '@' || name[0] == ':' || name[0] == '$'))
                prepared->parameters[size_t(i - 1)] = QString::fromUtf8(name + 1).toLower();
        }
    }

private:
    StandinServer &m_server;
    Prepared *m_prepared = nullptr;
    std::unique_ptr<Prepared> m_owned;
};

StandinServer::Prepared *StandinServer::Prepare(const QString &sql, const QString &origin)
{
    if (Prepared *prepared = m_statements.value(sql))
        return prepared;
    if (m_statements.size() >= StatementCacheLimit)
        ClearStatements();
    auto prepared = std::make_unique<Prepared>();
    const int rc = sqlite3_prepare16_v3(m_db, sql.utf16(), int(sql.size() * 2), SQLITE_PREPARE_PERSISTENT,
                                        &prepared->statement, nullptr);
    if (rc != SQLITE_OK)
        throw SqliteError(m_db, rc, origin, sql);
    Lease::Describe(prepared.get());
    Prepared *result = prepared.release();
    m_statements.insert(sql, result);
    return result;
}

StandinServer::Prepared *StandinServer::Prepare(const QString &sql, const QString &origin,
                                                TranslatedStatement::Prepared *slot)
{
    if (slot->statement && slot->generation == m_generation)
        return static_cast<Prepared *>(slot->statement);
    Prepared *prepared = Prepare(sql, origin);
    slot->statement = prepared;
    slot->generation = m_generation;
    return prepared;
}

void StandinServer::ClearStatements()
{
    ++m_generation;
    // A statement still running (a caller up the stack) is kept alive by leaving it out of the sweep.
    for (auto it = m_statements.begin(); it != m_statements.end();) {
        if (it.value()->statement && sqlite3_stmt_busy(it.value()->statement)) {
            ++it;
            continue;
        }
        delete it.value();
        it = m_statements.erase(it);
    }
}

// ---- Compiled procedures ----------------------------------------------------------------------------------

// One step of a procedure's body.
struct StandinServer::BodyStep
{
    enum Kind { Sql, Set, Declare, Return };
    Kind kind = Sql;
    QString variable; // Set, Declare: lower-case, without "@"
    int slot = -1;    // Set, Declare: the variable's slot (see Compiled)
    TypeSpec type;    // Declare
    QString sql;      // Sql; Set, Declare, Return: "SELECT <expression>" (empty for none)
    bool writes = false;
    TranslatedStatement::Prepared prepared;
    // The slot of each of the statement's parameters (-1: no such variable), found when it first runs.
    std::vector<int> bindings;
    bool bound = false;
};

// A procedure ready to run: its definition and its body's steps. Its variables have slots, numbered when it is
// compiled: the parameters in order, then the variables its body declares or sets.
struct StandinServer::Compiled
{
    using Step = BodyStep;
    std::shared_ptr<const ProcedureDefinition> definition;
    std::vector<Step> steps;
    int writeSteps = 0;
    std::vector<QString> variables; // lower-case names by slot

    int SlotOf(const QString &key) const
    {
        for (size_t k = 0; k < variables.size(); ++k)
            if (variables[k] == key)
                return int(k);
        return -1;
    }
    int AddVariable(const QString &key)
    {
        const int slot = SlotOf(key);
        if (slot >= 0)
            return slot;
        variables.push_back(key);
        return int(variables.size() - 1);
    }
};

// The variables of one run of a procedure, by slot. A body's own variable is undefined until its DECLARE or SET
// has run.
struct StandinServer::Frame
{
    struct Variable
    {
        QVariant value;
        bool defined = false;
    };
    std::vector<Variable> variables;

    explicit Frame(const Compiled &procedure)
        : variables(procedure.variables.size())
    {}
    void Set(int slot, QVariant value)
    {
        variables[size_t(slot)].value = std::move(value);
        variables[size_t(slot)].defined = true;
    }
    const QVariant &Value(int slot) const { return variables[size_t(slot)].value; }
};

// ---- Opening ------------------------------------------------------------------------------------------------

std::shared_ptr<StandinServer> StandinServer::ForFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.isDir())
        throw DbError(DbError::ConnectionFailed, ErrorSource(),
                      QStringLiteral("The stand-in hospital folder \"%1\" does not exist.").arg(folder));
    const QString canonical = info.canonicalFilePath();
    {
        QMutexLocker lock(&OpenServers().mutex);
        if (std::shared_ptr<StandinServer> server = Registry().value(canonical).lock())
            return server;
    }
    // Opened outside the lock: a server that fails to open unregisters itself as it goes.
    std::shared_ptr<StandinServer> server(new StandinServer(canonical));
    server->Open();
    QMutexLocker lock(&OpenServers().mutex);
    if (std::shared_ptr<StandinServer> existing = Registry().value(canonical).lock())
        return existing;
    Registry().insert(canonical, server);
    return server;
}

int StandinServer::OpenCount()
{
    QMutexLocker lock(&OpenServers().mutex);
    int open = 0;
    for (const std::weak_ptr<StandinServer> &server : std::as_const(Registry()))
        open += server.expired() ? 0 : 1;
    return open;
}

StandinServer::StandinServer(QString folder)
    : m_folder(std::move(folder))
{}

void StandinServer::Open()
{
    const QStringList present = HospitalFilesIn(m_folder);
    for (const QString &database : DatabaseNames()) {
        const QString file = QFileInfo(DatabaseFilePath(m_folder, database)).fileName();
        if (present.contains(file))
            continue;
        if (present.isEmpty())
            throw DbError(DbError::ConnectionFailed, ErrorSource(),
                          QStringLiteral("\"%1\" holds no stand-in hospital: %2 is missing. Create one with "
                                         "norvane-hospitaldb create <folder>.")
                              .arg(m_folder, file));
        // Creating a hospital here would replace what is left of this one: the message does not offer it.
        throw DbError(DbError::ConnectionFailed, ErrorSource(),
                      QStringLiteral("The stand-in hospital in \"%1\" is incomplete: %2 is missing. Put it back "
                                     "from a copy of the hospital.")
                          .arg(m_folder, file));
    }
    m_db = OpenDatabaseFile(MainFilePath(m_folder));
    sqlite3_busy_handler(m_db, &StandinServer::WaitForLock, this);
    sqlite3_create_function_v2(m_db, "norvane_fn", -1, SQLITE_UTF8, this, FunctionTrampoline, nullptr, nullptr,
                               nullptr);
    try {
        SetJournalMode(QStringLiteral("main"));
        AttachDatabaseFiles(m_db, m_folder);
        for (const QString &database : DatabaseNames()) {
            SetJournalMode(database);
            Exec(QStringLiteral("PRAGMA %1.synchronous = NORMAL").arg(database));
        }
    } catch (...) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw;
    }
}

StandinServer::~StandinServer()
{
    {
        QMutexLocker lock(&OpenServers().mutex);
        auto it = Registry().find(m_folder);
        if (it != Registry().end() && it.value().expired())
            Registry().erase(it);
    }
    for (Prepared *prepared : std::as_const(m_statements))
        delete prepared;
    m_statements.clear();
    if (m_db) {
        if (m_sqliteTransaction)
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(m_db);
    }
}

// A rollback journal for the file (see "One commit, all files"). Leaving a write-ahead log needs the file to
// itself: while another program holds it open in that mode, the hospital cannot be opened.
void StandinServer::SetJournalMode(const QString &database)
{
    const QString sql = QStringLiteral("PRAGMA %1.journal_mode = %2").arg(database, QLatin1String(JournalMode));
    sqlite3_stmt *statement = nullptr;
    int rc = sqlite3_prepare16_v2(m_db, sql.utf16(), int(sql.size() * 2), &statement, nullptr);
    QString mode;
    if (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW)
        mode = RawColumn(statement, 0).toString();
    if (rc != SQLITE_ROW) {
        const DbError error = SqliteError(m_db, rc, sql, sql);
        sqlite3_finalize(statement);
        throw error;
    }
    sqlite3_finalize(statement);
    if (mode.compare(QLatin1String(JournalMode), Qt::CaseInsensitive) != 0) {
        const QString path =
            database == QLatin1String("main") ? MainFilePath(m_folder) : DatabaseFilePath(m_folder, database);
        throw DbError(DbError::ConnectionFailed, ErrorSource(),
                      QStringLiteral("%1 of the stand-in hospital in \"%2\" keeps a %3 journal, which another "
                                     "program holding it open does not let go of.")
                          .arg(QFileInfo(path).fileName(), m_folder, mode));
    }
}

void StandinServer::Exec(const QString &sql)
{
    char *message = nullptr;
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    sqlite3_free(message);
    if (rc != SQLITE_OK)
        throw SqliteError(m_db, rc, sql, sql);
}

void StandinServer::SetTimeout(int seconds)
{
    m_timeout = seconds;
}

int StandinServer::WaitForLock(void *server, int attempt)
{
    auto *self = static_cast<StandinServer *>(server);
    const qint64 now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    if (attempt == 0) {
        self->m_waitStarted = now;
        LockWaitBegins();
    }
    // 0 waits for ever, as the server's command time-out does.
    const qint64 waited = now - self->m_waitStarted;
    if (self->m_timeout > 0 && waited >= qint64(self->m_timeout) * 1000)
        return 0;
    // Short naps at first, so that a lock held for a moment costs a moment; then a tenth of a second at most.
    static constexpr int naps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50};
    qint64 nap = attempt < int(std::size(naps)) ? naps[attempt] : 100;
    if (self->m_timeout > 0)
        nap = std::min(nap, qint64(self->m_timeout) * 1000 - waited);
    sqlite3_sleep(int(std::max<qint64>(nap, 1)));
    return 1;
}

void StandinServer::BeginImmediate(int timeoutSeconds)
{
    SetTimeout(timeoutSeconds);
    const int rc = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw SqliteError(m_db, rc, QStringLiteral("BEGIN TRANSACTION"), QString());
    // A rollback returns to this point without giving up the write lock (see Rollback).
    sqlite3_exec(m_db, "SAVEPOINT norvane_base", nullptr, nullptr, nullptr);
    m_sqliteTransaction = true;
}

// ---- Running statements -----------------------------------------------------------------------------------

long StandinServer::Run(Session &session, const QString &sql, const std::vector<QVariant> &values, bool lockHint,
                        Recordset::Data *rows, std::vector<QVariant> *firstRow, const QString &origin,
                        const QHash<QString, FieldType> *fieldTypes, TranslatedStatement::Prepared *slot)
{
    Lease prepared(*this, sql, origin, slot);
    return Step(session, *prepared, sql, values, lockHint, rows, firstRow, origin, fieldTypes);
}

long StandinServer::Step(Session &session, Prepared &prepared, const QString &sql, Values values, bool lockHint,
                         Recordset::Data *rows, std::vector<QVariant> *firstRow, const QString &origin,
                         const QHash<QString, FieldType> *fieldTypes)
{
    sqlite3_stmt *statement = prepared.statement;
    if (!statement)
        return -1;
    const bool writes = !prepared.readonly;
    if ((writes || lockHint) && session.transaction && !session.materialized) {
        if (!m_sqliteTransaction)
            BeginImmediate(session.timeoutSeconds);
        session.materialized = true;
        ++m_materialized;
    }
    SetTimeout(session.timeoutSeconds);

    // Every parameter is bound on each run (null past the values given), so nothing of an earlier run's
    // values is left to clear afterwards.
    const int parameterCount = sqlite3_bind_parameter_count(statement);
    for (int i = 1; i <= parameterCount; ++i) {
        if (size_t(i) <= values.size)
            Bind(statement, i, values[size_t(i - 1)]);
        else
            sqlite3_bind_null(statement, i);
    }

    const int columns = sqlite3_column_count(statement);
    if (rows && columns > 0 && !prepared.described) {
        prepared.names.clear();
        prepared.declared.clear();
        for (int c = 0; c < columns; ++c) {
            prepared.names.append(QString(reinterpret_cast<const QChar *>(sqlite3_column_name16(statement, c))));
            const char *declared = sqlite3_column_decltype(statement, c);
            prepared.declared.append(declared ? FieldTypeOf(ParseTypeSpec(QString::fromUtf8(declared)))
                                              : FieldType::Unknown);
        }
        prepared.described = true;
    }
    if (rows && columns > 0) {
        rows->names = prepared.names;
        rows->types = prepared.declared;
    }

    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (rows) {
            // Each cell is made in its place, in column order.
            QList<QVariant> row;
            row.reserve(columns);
            const FieldType *types = rows->types.constData();
            for (int c = 0; c < columns; ++c) {
                const FieldType type = types[c];
                const int storage = sqlite3_column_type(statement, c);
                if (storage == SQLITE_NULL) {
                    row.emplaceBack();
                } else if ((type == FieldType::Text || type == FieldType::DateTime) && storage == SQLITE_TEXT) {
                    // A date stays its canonical text until the recordset is read (Recordset::Value).
                    row.emplaceBack(QString(reinterpret_cast<const QChar *>(sqlite3_column_text16(statement, c)),
                                            sqlite3_column_bytes16(statement, c) / 2));
                } else if (type == FieldType::Unknown) {
                    row.emplaceBack(RawColumn(statement, c));
                } else if ((type == FieldType::Currency || type == FieldType::Double) && storage != SQLITE_TEXT) {
                    row.emplaceBack(sqlite3_column_double(statement, c));
                } else if (type == FieldType::Boolean && storage == SQLITE_INTEGER) {
                    row.emplaceBack(sqlite3_column_int64(statement, c) != 0);
                } else if (type == FieldType::Integer && storage == SQLITE_INTEGER) {
                    const qlonglong value = sqlite3_column_int64(statement, c);
                    row.emplaceBack(value >= INT_MIN && value <= INT_MAX ? QVariant(int(value)) : QVariant(value));
                } else {
                    row.emplaceBack(RecordsetValue(RawColumn(statement, c), type));
                }
            }
            rows->rows.append(std::move(row));
        } else if (firstRow && firstRow->empty()) {
            for (int c = 0; c < columns; ++c)
                firstRow->push_back(RawColumn(statement, c));
        }
    }
    if (rc != SQLITE_DONE) {
        const DbError error = SqliteError(m_db, rc, origin, sql);
        sqlite3_reset(statement);
        throw error;
    }
    const long changes = writes ? long(sqlite3_changes64(m_db)) : -1;
    sqlite3_reset(statement);

    if (rows && columns > 0) {
        // Columns that are expressions take their type from their values: a canonical datetime text is a date.
        for (int c = 0; c < columns; ++c) {
            if (rows->types.at(c) != FieldType::Unknown)
                continue;
            if (fieldTypes) {
                const auto hint = fieldTypes->constFind(rows->names.at(c).toLower());
                if (hint != fieldTypes->constEnd() && *hint != FieldType::Unknown) {
                    rows->types[c] = *hint;
                    for (QList<QVariant> &row : rows->rows)
                        if (*hint != FieldType::DateTime || !IsCanonicalDateTime(row.at(c).toString()))
                            row[c] = RecordsetValue(row.at(c), *hint);
                    continue;
                }
            }
            FieldType type = FieldType::Text;
            bool dates = false;
            for (const QList<QVariant> &row : std::as_const(rows->rows)) {
                const QVariant &value = row.at(c);
                if (value.isNull())
                    continue;
                switch (value.typeId()) {
                case QMetaType::LongLong: type = FieldType::Integer; break;
                case QMetaType::Double: type = FieldType::Double; break;
                case QMetaType::QByteArray: type = FieldType::Binary; break;
                default:
                    dates = IsCanonicalDateTime(value.toString());
                    type = dates ? FieldType::DateTime : FieldType::Text;
                    break;
                }
                break;
            }
            rows->types[c] = type;
            for (QList<QVariant> &row : rows->rows) {
                QVariant &value = row[c];
                if (value.isNull())
                    continue;
                if (type == FieldType::Integer && value.typeId() == QMetaType::LongLong)
                    value = RecordsetValue(value, FieldType::Integer);
            }
        }
    }

    if (writes && m_materialized > 0 && !m_replaying) {
        std::vector<QVariant> logged;
        logged.reserve(values.size);
        for (size_t i = 0; i < values.size; ++i)
            logged.push_back(values[i]);
        m_log.push_back({session.materialized ? session.transaction : 0, sql, std::move(logged)});
    }
    return changes;
}

// ---- Texts --------------------------------------------------------------------------------------------------

std::shared_ptr<const Translation> StandinServer::Translate(const QString &text, const QString &defaultDatabase,
                                                            std::vector<QVariant> *literals)
{
    // The keys are the default database, a separator and the skeleton or the shape.
    if (defaultDatabase != m_keyDatabase || m_keyPrefix.isEmpty()) {
        m_keyDatabase = defaultDatabase;
        m_keyPrefix = defaultDatabase + QLatin1Char('\x1f');
    }
    const QString &prefix = m_keyPrefix;
    // A text seen before with other values: its skeleton gives the translation without the shape's scan.
    const size_t given = literals->size();
    QString &skeleton = m_skeleton;
    if (!LiteralSkeleton(text, literals, prefix, &skeleton))
        skeleton.clear();
    if (!skeleton.isEmpty()) {
        const auto known = m_skeletons.constFind(skeleton);
        if (known != m_skeletons.constEnd() && *known)
            return *known;
    }
    const size_t skeletonLiterals = literals->size() - given;
    literals->resize(given);
    const QString skeletonKey = skeleton; // the room is the next text's once the translation is made

    const QString key = ShapeOf(text, literals, prefix);
    std::shared_ptr<const Translation> translation;
    const auto found = m_translations.constFind(key);
    if (found != m_translations.constEnd()) {
        translation = *found;
    } else {
        if (m_translations.size() >= TranslationCacheLimit)
            ClearTranslations();
        const QString shape = key.mid(prefix.size());
        translation = std::make_shared<const Translation>(TranslateTsql(shape, defaultDatabase, *this));
        m_translations.insert(key, translation);
    }
    if (!skeletonKey.isEmpty()) {
        if (m_skeletons.size() >= TranslationCacheLimit)
            m_skeletons.clear();
        // A text that keeps some of its literals in its shape (TOP 10, varchar(10)) goes through the shape each time.
        m_skeletons.insert(skeletonKey, literals->size() - given == skeletonLiterals ? translation : nullptr);
    }
    return translation;
}

void StandinServer::ClearTranslations()
{
    m_translations.clear();
    m_skeletons.clear();
}

long StandinServer::ExecuteText(Session &session, const QString &text, Recordset *rows)
{
    // Every wait of the text, from its first look at the files on, is bounded by the session's time-out.
    SetTimeout(session.timeoutSeconds);
    std::vector<QVariant> literals;
    std::shared_ptr<const Translation> translation;
    try {
        translation = Translate(text, session.defaultDatabase, &literals);
    } catch (const DbError &error) {
        throw DbError(error.Number, ErrorSource(), error.Description + QStringLiteral(" in: ") + text);
    }
    bool haveRows = false;
    const long affected = RunItems(session, translation->items, literals, rows, &haveRows, text);
    if (rows && !haveRows)
        *rows = Recordset();
    return affected;
}

long StandinServer::RunItems(Session &session, const std::vector<BatchItem> &items,
                             const std::vector<QVariant> &literals, Recordset *rows, bool *haveRows,
                             const QString &text)
{
    long affected = -1;
    for (const BatchItem &item : items) {
        switch (item.kind) {
        case BatchItem::Nothing: break;
        case BatchItem::Use: session.defaultDatabase = item.database; break;
        case BatchItem::Statement: {
            const bool wantRows = rows && !*haveRows;
            auto data = wantRows ? std::make_shared<Recordset::Data>() : nullptr;
            const long changes =
                Run(session, item.statement.sql, literals, item.statement.lockHint, wantRows ? data.get() : nullptr,
                    nullptr, text, &item.statement.fieldTypes, &item.statement.prepared);
            if (changes >= 0)
                affected = changes;
            if (data && !data->names.isEmpty()) {
                data->source = text;
                if (!item.statement.singleTable.isEmpty()) {
                    data->table = item.statement.singleTable;
                    TranslatedStatement::Prepared &slot = item.statement.prepared;
                    if (slot.keyGeneration != m_generation) {
                        slot.keyFields = KeyFields(item.statement.singleTable);
                        slot.keyGeneration = m_generation;
                    }
                    data->keyFields = slot.keyFields;
                }
                *rows = Recordset(data);
                *haveRows = true;
            }
            if (item.statement.schemaChange)
                SchemaChanged(item.statement.changedTable);
            break;
        }
        case BatchItem::If: {
            std::vector<QVariant> first;
            Run(session, item.statement.sql, literals, false, nullptr, &first, text, nullptr, &item.statement.prepared);
            const bool exists = !first.empty() && first.front().toLongLong() != 0;
            const long changes = RunItems(session, exists != item.negate ? item.thenItems : item.elseItems, literals,
                                          rows, haveRows, text);
            if (changes >= 0)
                affected = changes;
            break;
        }
        case BatchItem::Call: {
            std::shared_ptr<Compiled> procedure;
            if (item.call.procedure && item.call.generation == m_procedureGeneration) {
                procedure = std::static_pointer_cast<Compiled>(item.call.procedure);
            } else {
                procedure = FindProcedure(item.call.database, item.call.name, false);
                item.call.procedure = procedure;
                item.call.generation = m_procedureGeneration;
            }
            std::optional<Frame> frame;
            try {
                frame.emplace(BindArguments(*procedure, item.call, literals));
            } catch (const DbError &error) {
                throw DbError(error.Number, ErrorSource(), error.Description + QStringLiteral(" in: ") + text);
            }
            QVariant returnValue;
            Recordset result = RunProcedure(session, *procedure, *frame, returnValue);
            if (rows && !*haveRows && result.IsOpen() && result.FieldCount() > 0) {
                result.data()->source = text;
                *rows = result;
                *haveRows = true;
            }
            break;
        }
        }
    }
    return affected;
}

void StandinServer::SchemaChanged(const QString &qualifiedTable)
{
    if (!qualifiedTable.isEmpty()) {
        const QString database = qualifiedTable.section(QLatin1Char('.'), 0, 0);
        const QString table = qualifiedTable.section(QLatin1Char('.'), 1);
        InstallConversionTriggers(m_db, database, table);
    }
    ClearTranslations();
    m_columns.clear();
    m_keys.clear();
    ClearStatements();
}

TypeSpec StandinServer::ColumnType(const QString &qualifiedTable, const QString &column) const
{
    const QString key = qualifiedTable.toUpper();
    auto it = m_columns.find(key);
    if (it == m_columns.end()) {
        QHash<QString, TypeSpec> columns;
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(m_db, "SELECT name, type FROM pragma_table_info(?1, ?2)", -1, &statement, nullptr) ==
            SQLITE_OK) {
            const QByteArray table = qualifiedTable.section(QLatin1Char('.'), 1).toUtf8();
            const QByteArray database = qualifiedTable.section(QLatin1Char('.'), 0, 0).toUtf8();
            sqlite3_bind_text(statement, 1, table.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(statement, 2, database.constData(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(statement) == SQLITE_ROW)
                columns.insert(
                    QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0))).toLower(),
                    ParseTypeSpec(
                        QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 1)))));
        }
        sqlite3_finalize(statement);
        it = m_columns.insert(key, columns);
    }
    return it->value(column.toLower());
}

QStringList StandinServer::KeyFields(const QString &qualifiedTable)
{
    auto it = m_keys.find(qualifiedTable);
    if (it != m_keys.end())
        return *it;
    QStringList keys;
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(m_db, "SELECT name FROM pragma_table_info(?1, ?2) WHERE pk > 0 ORDER BY pk", -1, &statement,
                           nullptr) == SQLITE_OK) {
        const QByteArray table = qualifiedTable.section(QLatin1Char('.'), 1).toUtf8();
        const QByteArray database = qualifiedTable.section(QLatin1Char('.'), 0, 0).toUtf8();
        sqlite3_bind_text(statement, 1, table.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 2, database.constData(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(statement) == SQLITE_ROW)
            keys.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0))));
    }
    sqlite3_finalize(statement);
    m_keys.insert(qualifiedTable, keys);
    return keys;
}

// ---- Updatable recordsets -----------------------------------------------------------------------------------

void StandinServer::WriteRow(Session &session, Recordset::Data &data)
{
    if (data.table.isEmpty())
        throw Error(QStringLiteral("The recordset cannot be updated: its source is not a SELECT from one table (%1).")
                        .arg(data.source));
    if (data.editRow < 0 || data.editRow >= data.rows.size())
        return;
    const QList<QVariant> &row = data.rows.at(data.editRow);
    const QString database = data.table.section(QLatin1Char('.'), 0, 0);
    const QString target = database + QLatin1Char('.') + QuoteSqliteName(data.table.section(QLatin1Char('.'), 1));
    auto original = [&](int column) {
        return column < data.originalRow.size() ? data.originalRow.at(column) : QVariant();
    };
    auto changed = [&](int column) {
        const QVariant value = column < row.size() ? row.at(column) : QVariant();
        const QVariant before = original(column);
        return value.isNull() != before.isNull() || (!value.isNull() && value != before);
    };
    std::vector<QVariant> values;
    QString sql;
    if (data.adding) {
        QStringList columns;
        QStringList places;
        for (int c = 0; c < data.names.size(); ++c) {
            if (c >= row.size() || row.at(c).isNull())
                continue;
            columns.append(QuoteSqliteName(data.names.at(c)));
            values.push_back(row.at(c));
            places.append(QLatin1Char('?') + QString::number(values.size()));
        }
        sql = columns.isEmpty()
                  ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(target)
                  : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(target, columns.join(QStringLiteral(", ")), places.join(QStringLiteral(", ")));
    } else {
        QStringList assignments;
        for (int c = 0; c < data.names.size(); ++c) {
            if (!changed(c))
                continue;
            values.push_back(c < row.size() ? row.at(c) : QVariant());
            assignments.append(QuoteSqliteName(data.names.at(c)) + QStringLiteral(" = ?") +
                               QString::number(values.size()));
        }
        if (assignments.isEmpty())
            return;
        QStringList conditions;
        QList<int> keyColumns;
        for (const QString &key : data.keyFields) {
            const int column = int(data.names.indexOf(key));
            if (column < 0) {
                keyColumns.clear();
                break;
            }
            keyColumns.append(column);
        }
        if (keyColumns.isEmpty())
            for (int c = 0; c < data.names.size(); ++c)
                keyColumns.append(c);
        for (int column : std::as_const(keyColumns)) {
            values.push_back(original(column));
            conditions.append(QuoteSqliteName(data.names.at(column)) + QStringLiteral(" IS ?") +
                              QString::number(values.size()));
        }
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                  .arg(target, assignments.join(QStringLiteral(", ")), conditions.join(QStringLiteral(" AND ")));
    }
    const long changes = Run(session, sql, values, false, nullptr, nullptr, data.source);
    if (!data.adding && changes == 0)
        throw DbError(DbError::RowNotFound, ErrorSource(),
                      QStringLiteral("Row cannot be located for updating. Some values may have been changed since it "
                                     "was last read."));
}

// ---- Transactions -------------------------------------------------------------------------------------------

void StandinServer::Begin(Session &session)
{
    if (session.transaction)
        throw Error(QStringLiteral("The connection already has an open transaction."));
    session.transaction = ++m_nextTransaction;
    session.materialized = false;
}

quint64 StandinServer::EndTransaction(Session &session)
{
    if (!session.transaction)
        throw DbError(DbError::NoTransaction, ErrorSource(), QStringLiteral("No transaction is active."));
    const quint64 transaction = session.transaction;
    const bool materialized = session.materialized;
    session.transaction = 0;
    session.materialized = false;
    if (!materialized)
        return 0;
    --m_materialized;
    return transaction;
}

void StandinServer::Commit(Session &session)
{
    const quint64 transaction = EndTransaction(session);
    if (!transaction)
        return;
    for (LogEntry &entry : m_log)
        if (entry.transaction == transaction)
            entry.transaction = 0;
    if (m_materialized == 0) {
        m_log.clear();
        m_sqliteTransaction = false;
        const int rc = sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            const DbError error = SqliteError(m_db, rc, QStringLiteral("COMMIT TRANSACTION"), QString());
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw error;
        }
    }
}

void StandinServer::Rollback(Session &session)
{
    const quint64 transaction = EndTransaction(session);
    if (!transaction)
        return;
    std::vector<LogEntry> kept;
    for (LogEntry &entry : m_log)
        if (entry.transaction != transaction)
            kept.push_back(std::move(entry));
    m_log.clear();
    if (kept.empty() && m_materialized == 0) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        m_sqliteTransaction = false;
        return;
    }

    // Back to the start of the SQLite transaction, still holding the write lock, then write again what the
    // others wrote while the transaction was open.
    sqlite3_exec(m_db, "ROLLBACK TO norvane_base", nullptr, nullptr, nullptr);
    QStringList failures;
    m_replaying = true;
    Session replay;
    for (const LogEntry &entry : kept) {
        try {
            Run(replay, entry.sql, entry.values, false, nullptr, nullptr, entry.sql);
        } catch (const DbError &error) {
            failures.append(error.Description);
        }
    }
    m_replaying = false;
    if (m_materialized == 0) {
        m_sqliteTransaction = false;
        const int rc = sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            failures.append(QString::fromUtf8(sqlite3_errmsg(m_db)));
    } else {
        m_log = std::move(kept);
    }
    if (!failures.isEmpty())
        throw Error(QStringLiteral("After the rollback, writes of other connections could not be written again: ") +
                    failures.join(QStringLiteral("; ")));
}

void StandinServer::EndSession(Session &session)
{
    if (session.transaction)
        Rollback(session);
}

// ---- Procedures and functions -------------------------------------------------------------------------------

std::shared_ptr<StandinServer::Compiled> StandinServer::FindProcedure(const QString &database, const QString &name,
                                                                      bool function)
{
    const QString exact = database + QLatin1Char('.') + name;
    if (std::shared_ptr<Compiled> compiled = m_procedures.value(exact))
        return compiled;
    const QString key = ProcedureKey(database, name);
    if (std::shared_ptr<Compiled> compiled = m_procedures.value(key)) {
        m_procedures.insert(exact, compiled);
        return compiled;
    }
    std::shared_ptr<const ProcedureDefinition> definition = RegisteredProcedure(database, name);
    if (!definition) {
        sqlite3_stmt *statement = nullptr;
        const QString sql = QStringLiteral("SELECT Kind, Source, Name FROM %1.%2 WHERE Name = ?1")
                                .arg(database, QLatin1String(ProcedureTable));
        QString kind;
        QString source;
        QString storedName;
        int rc = sqlite3_prepare16_v2(m_db, sql.utf16(), -1, &statement, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_bind_text16(statement, 1, name.utf16(), int(name.size() * 2), SQLITE_TRANSIENT);
            rc = sqlite3_step(statement);
            if (rc == SQLITE_ROW) {
                kind = RawColumn(statement, 0).toString();
                source = RawColumn(statement, 1).toString();
                storedName = RawColumn(statement, 2).toString();
            }
        }
        sqlite3_finalize(statement);
        // Another workstation's lock that held the look-up off past the time-out ends the text as any wait does;
        // the procedure may well be there.
        if (IsBusy(rc))
            throw SqliteError(m_db, rc, sql, sql);
        if (source.isEmpty() && kind.isEmpty())
            throw Error(function ? QStringLiteral("Cannot find either column \"dbo\" or the user-defined function or "
                                                  "aggregate \"%1.dbo.%2\", or the name is ambiguous.")
                                       .arg(database, name)
                                 : QStringLiteral("Could not find stored procedure '%1..%2'.").arg(database, name));
        definition = std::make_shared<const ProcedureDefinition>(
            ParseProcedure(database, storedName, kind == QLatin1String("F"), source));
    }
    auto compiled = std::make_shared<Compiled>();
    compiled->definition = definition;
    for (const ProcedureParameter &parameter : definition->parameters)
        compiled->variables.push_back(parameter.key);
    for (const QString &statement : definition->statements) {
        Compiled::Step step;
        const QString trimmed = statement.trimmed();
        const std::vector<SqlToken> tokens = Tokenize(trimmed);
        auto expressionAfter = [&](size_t index) {
            return index < tokens.size() ? QStringLiteral("SELECT ") + trimmed.mid(tokens[index].start) : QString();
        };
        if (tokens.size() >= 3 && tokens[0].IsWord(trimmed, QLatin1String("SET")) &&
            tokens[1].kind == SqlToken::Variable && tokens[2].Text(trimmed) == QLatin1String("=")) {
            step.kind = Compiled::Step::Set;
            step.variable = tokens[1].Text(trimmed).mid(1).toString().toLower();
            step.sql = expressionAfter(3);
        } else if (tokens.size() >= 3 && tokens[0].IsWord(trimmed, QLatin1String("DECLARE")) &&
                   tokens[1].kind == SqlToken::Variable) {
            step.kind = Compiled::Step::Declare;
            step.variable = tokens[1].Text(trimmed).mid(1).toString().toLower();
            size_t k = 2;
            if (tokens[k].IsWord(trimmed, QLatin1String("AS")))
                ++k;
            const int typeStart = tokens[k].start;
            int typeEnd = typeStart;
            int depth = 0;
            while (k < tokens.size() && !(depth == 0 && tokens[k].Text(trimmed) == QLatin1String("="))) {
                if (tokens[k].kind == SqlToken::LeftParen)
                    ++depth;
                else if (tokens[k].kind == SqlToken::RightParen)
                    --depth;
                typeEnd = tokens[k].start + tokens[k].length;
                ++k;
            }
            step.type = ParseTypeSpec(QStringView(trimmed).mid(typeStart, typeEnd - typeStart));
            step.sql = k < tokens.size() ? expressionAfter(k + 1) : QString();
        } else if (!tokens.empty() && tokens[0].IsWord(trimmed, QLatin1String("RETURN"))) {
            step.kind = Compiled::Step::Return;
            step.sql = expressionAfter(1);
        } else {
            step.sql = trimmed;
            step.writes = !tokens.empty() && (tokens[0].IsWord(trimmed, QLatin1String("INSERT")) ||
                                              tokens[0].IsWord(trimmed, QLatin1String("UPDATE")) ||
                                              tokens[0].IsWord(trimmed, QLatin1String("DELETE")) ||
                                              tokens[0].IsWord(trimmed, QLatin1String("REPLACE")));
            if (step.writes)
                ++compiled->writeSteps;
        }
        if (step.kind == Compiled::Step::Set || step.kind == Compiled::Step::Declare)
            step.slot = compiled->AddVariable(step.variable);
        compiled->steps.push_back(step);
    }
    m_procedures.insert(key, compiled);
    m_procedures.insert(exact, compiled);
    return compiled;
}

StandinServer::Frame StandinServer::BindArguments(const Compiled &procedure, const ProcedureCallSpec &call,
                                                  const std::vector<QVariant> &literals)
{
    const ProcedureDefinition &definition = *procedure.definition;
    Frame frame(procedure);
    int position = 0;
    for (const ProcedureCallSpec::Argument &argument : call.arguments) {
        const ProcedureParameter *parameter = nullptr;
        if (!argument.name.isEmpty()) {
            parameter = definition.Parameter(argument.name);
            if (!parameter)
                throw Error(
                    QStringLiteral("@%1 is not a parameter for procedure %2.").arg(argument.name, definition.name));
        } else {
            if (position >= definition.parameters.size())
                throw Error(
                    QStringLiteral("Procedure or function %1 has too many arguments specified.").arg(definition.name));
            parameter = &definition.parameters.at(position++);
        }
        // The value as written: a literal of the text is read where it is.
        QVariant value;
        const QVariant *written = &value;
        switch (argument.kind) {
        case ProcedureCallSpec::Argument::Literal:
            if (size_t(argument.literal) < literals.size())
                written = &literals[size_t(argument.literal)];
            if (argument.negate) {
                value = written->typeId() == QMetaType::LongLong ? QVariant(-written->toLongLong())
                                                                 : QVariant(-written->toDouble());
                written = &value;
            }
            break;
        case ProcedureCallSpec::Argument::Word: value = argument.word; break;
        case ProcedureCallSpec::Argument::Null: break;
        case ProcedureCallSpec::Argument::Default:
            if (!parameter->hasDefault)
                throw Error(
                    QStringLiteral("Procedure or function '%1' expects parameter '@%2', which was not supplied.")
                        .arg(definition.name, parameter->name));
            value = parameter->defaultValue;
            break;
        }
        QString error;
        QVariant converted = ConvertToType(*written, parameter->type, Conversion::Parameter, &error);
        if (!error.isEmpty())
            throw Error(QStringLiteral("Error converting data type varchar to %1 (@%2 of %3): %4")
                            .arg(parameter->type.declared, parameter->name,
                                 definition.database + QStringLiteral("..") + definition.name, error));
        frame.Set(int(parameter - definition.parameters.constData()), std::move(converted));
    }
    for (qsizetype k = 0; k < definition.parameters.size(); ++k) {
        const ProcedureParameter &parameter = definition.parameters.at(k);
        if (frame.variables[size_t(k)].defined)
            continue;
        if (!parameter.hasDefault)
            throw Error(QStringLiteral("Procedure or function '%1' expects parameter '@%2', which was not supplied.")
                            .arg(definition.name, parameter.name));
        QString error;
        frame.Set(int(k), ConvertToType(parameter.defaultValue, parameter.type, Conversion::Parameter, &error));
    }
    return frame;
}

long StandinServer::RunBodyStatement(Session &session, const Compiled &procedure, BodyStep &step, const Frame &frame,
                                     Recordset *result, std::vector<QVariant> *firstRow, const QString &origin)
{
    Lease prepared(*this, step.sql, origin, &step.prepared);
    if (!step.bound) {
        // The statement's parameters are the same whichever time it is prepared.
        step.bindings.clear();
        for (const QString &name : prepared->parameters)
            step.bindings.push_back(procedure.SlotOf(name));
        step.bound = true;
    }
    QVarLengthArray<const QVariant *, 16> values;
    values.reserve(qsizetype(step.bindings.size()));
    for (size_t i = 0; i < step.bindings.size(); ++i) {
        const int slot = step.bindings[i];
        if (slot < 0 || !frame.variables[size_t(slot)].defined)
            throw Error(
                QStringLiteral("Must declare the scalar variable \"@%1\" in: %2").arg(prepared->parameters[i], origin));
        values.append(&frame.Value(slot));
    }
    std::shared_ptr<Recordset::Data> rows;
    if (result && prepared->statement && sqlite3_column_count(prepared->statement) > 0)
        rows = std::make_shared<Recordset::Data>();
    const long changes = Step(session, *prepared, step.sql, Values(values.constData(), size_t(values.size())), false,
                              rows.get(), firstRow, origin, nullptr);
    if (rows && !rows->names.isEmpty())
        *result = Recordset(std::move(rows));
    return changes;
}

// What a C++ body sees of its call.
class StandinServer::NativeCall : public ProcedureCall
{
public:
    NativeCall(StandinServer &server, Session &session, const ProcedureDefinition &definition,
               QHash<QString, QVariant> &variables, QVariant &returnValue)
        : m_server(server)
        , m_session(session)
        , m_definition(definition)
        , m_variables(variables)
        , m_returnValue(returnValue)
    {}

    QVariant Value(const QString &parameter) const override { return m_variables.value(Bare(parameter).toLower()); }
    void SetValue(const QString &parameter, const QVariant &value) override
    {
        const ProcedureParameter *declared = m_definition.Parameter(parameter);
        QString error;
        m_variables.insert(Bare(parameter).toLower(),
                           declared ? ConvertToType(value, declared->type, Conversion::Parameter, &error) : value);
    }
    void SetReturnValue(const QVariant &value) override { m_returnValue = value; }
    long Execute(const QString &sql) override
    {
        return m_server.Run(m_session, sql, Values(sql), false, nullptr, nullptr,
                            m_definition.name + QStringLiteral(": ") + sql);
    }
    Recordset Query(const QString &sql) override
    {
        auto data = std::make_shared<Recordset::Data>();
        m_server.Run(m_session, sql, Values(sql), false, data.get(), nullptr,
                     m_definition.name + QStringLiteral(": ") + sql);
        data->source = sql;
        return Recordset(data);
    }

private:
    std::vector<QVariant> Values(const QString &sql)
    {
        Lease prepared(m_server, sql, sql);
        std::vector<QVariant> values;
        for (const QString &name : prepared->parameters)
            values.push_back(m_variables.value(name));
        return values;
    }

    StandinServer &m_server;
    Session &m_session;
    const ProcedureDefinition &m_definition;
    QHash<QString, QVariant> &m_variables;
    QVariant &m_returnValue;
};

Recordset StandinServer::RunProcedure(Session &session, Compiled &procedure, Frame &frame, QVariant &returnValue)
{
    const ProcedureDefinition &definition = *procedure.definition;
    if (definition.native) {
        // A C++ body sees its variables by name; its parameters come back for the caller's output values.
        QHash<QString, QVariant> variables;
        for (qsizetype k = 0; k < definition.parameters.size(); ++k)
            variables.insert(definition.parameters.at(k).key, frame.Value(int(k)));
        NativeCall call(*this, session, definition, variables, returnValue);
        Recordset result = definition.native(call);
        for (qsizetype k = 0; k < definition.parameters.size(); ++k)
            frame.Set(int(k), variables.value(definition.parameters.at(k).key));
        return result;
    }
    const bool wrap = procedure.writeSteps > 1 && !m_sqliteTransaction && !session.transaction;
    if (wrap)
        BeginImmediate(session.timeoutSeconds);
    Recordset result;
    auto finish = [&] {
        if (wrap && m_sqliteTransaction && m_materialized == 0) {
            m_sqliteTransaction = false;
            sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
        }
    };
    try {
        const QString where = definition.database + QStringLiteral("..") + definition.name;
        auto scalar = [&](Compiled::Step &step) {
            std::vector<QVariant> first;
            RunBodyStatement(session, procedure, step, frame, nullptr, &first, where);
            return first.empty() ? QVariant() : first.front();
        };
        for (Compiled::Step &step : procedure.steps) {
            switch (step.kind) {
            case Compiled::Step::Sql: RunBodyStatement(session, procedure, step, frame, &result, nullptr, where); break;
            case Compiled::Step::Set: {
                const ProcedureParameter *parameter =
                    step.slot < definition.parameters.size() ? &definition.parameters.at(step.slot) : nullptr;
                QVariant value = scalar(step);
                if (parameter) {
                    QString error;
                    value = ConvertToType(value, parameter->type, Conversion::Parameter, &error);
                    if (!error.isEmpty())
                        throw Error(error + QStringLiteral(" (@") + step.variable + QStringLiteral(" in ") + where +
                                    QLatin1Char(')'));
                }
                frame.Set(step.slot, std::move(value));
                break;
            }
            case Compiled::Step::Declare: {
                QVariant value;
                if (!step.sql.isEmpty()) {
                    QString error;
                    value = ConvertToType(scalar(step), step.type, Conversion::Parameter, &error);
                }
                frame.Set(step.slot, std::move(value));
                break;
            }
            case Compiled::Step::Return:
                returnValue = step.sql.isEmpty() ? QVariant(0) : scalar(step);
                finish();
                return result;
            }
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
    if (!returnValue.isValid())
        returnValue = 0;
    return result;
}

Recordset StandinServer::CallProcedure(Session &session, const QString &name, QList<Parameter> &parameters,
                                       QVariant &returnValue)
{
    SetTimeout(session.timeoutSeconds);
    // The name as a text gives it: DB..proc, DB.dbo.proc or proc.
    std::vector<QVariant> none;
    const QString shape = ShapeOf(name, &none);
    const Translation call = TranslateTsql(shape, session.defaultDatabase, *this);
    if (call.items.size() != 1 || call.items.front().kind != BatchItem::Call ||
        !call.items.front().call.arguments.empty())
        throw Error(QStringLiteral("\"%1\" is not the name of a stored procedure.").arg(name));
    const ProcedureCallSpec &spec = call.items.front().call;
    std::shared_ptr<Compiled> procedure = FindProcedure(spec.database, spec.name, false);
    const ProcedureDefinition &definition = *procedure->definition;

    Frame frame(*procedure);
    int position = 0;
    for (const Parameter &parameter : std::as_const(parameters)) {
        if (parameter.Direction == ParameterDirection::ReturnValue)
            continue;
        const ProcedureParameter *declared = parameter.Name.isEmpty() ? nullptr : definition.Parameter(parameter.Name);
        if (!declared) {
            if (position >= definition.parameters.size())
                throw Error(
                    QStringLiteral("Procedure or function %1 has too many arguments specified.").arg(definition.name));
            declared = &definition.parameters.at(position);
        }
        ++position;
        QString error;
        const QVariant value = parameter.Direction == ParameterDirection::Output ? QVariant() : parameter.Value;
        QVariant converted = ConvertToType(value, declared->type, Conversion::Parameter, &error);
        if (!error.isEmpty())
            throw Error(QStringLiteral("Error converting the value of @%1 of %2: %3")
                            .arg(declared->name, definition.name, error));
        frame.Set(int(declared - definition.parameters.constData()), std::move(converted));
    }
    for (qsizetype k = 0; k < definition.parameters.size(); ++k) {
        const ProcedureParameter &declared = definition.parameters.at(k);
        if (frame.variables[size_t(k)].defined)
            continue;
        if (!declared.hasDefault)
            throw Error(QStringLiteral("Procedure or function '%1' expects parameter '@%2', which was not supplied.")
                            .arg(definition.name, declared.name));
        QString error;
        frame.Set(int(k), ConvertToType(declared.defaultValue, declared.type, Conversion::Parameter, &error));
    }

    Recordset rows = RunProcedure(session, *procedure, frame, returnValue);
    rows.data()->source = name;

    position = 0;
    for (Parameter &parameter : parameters) {
        if (parameter.Direction == ParameterDirection::ReturnValue)
            continue;
        const ProcedureParameter *declared = parameter.Name.isEmpty() ? nullptr : definition.Parameter(parameter.Name);
        if (!declared && position < definition.parameters.size())
            declared = &definition.parameters.at(position);
        ++position;
        if (declared && (parameter.Direction == ParameterDirection::Output ||
                         parameter.Direction == ParameterDirection::InputOutput))
            parameter.Value =
                ParameterValue(frame.Value(int(declared - definition.parameters.constData())), parameter.Type);
    }
    return rows;
}

QVariant StandinServer::CallFunction(const QString &qualifiedName, const std::vector<QVariant> &arguments)
{
    const QString database = qualifiedName.section(QLatin1Char('.'), 0, 0);
    const QString name = qualifiedName.section(QLatin1Char('.'), 1);
    std::shared_ptr<Compiled> function = FindProcedure(database, name, true);
    const ProcedureDefinition &definition = *function->definition;
    if (int(arguments.size()) != definition.parameters.size())
        throw Error(
            QStringLiteral("An insufficient number of arguments were supplied for the procedure or function %1.")
                .arg(qualifiedName));
    QHash<QString, QVariant> variables;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const ProcedureParameter &parameter = definition.parameters.at(int(i));
        QString error;
        const QVariant value = ConvertToType(arguments[i], parameter.type, Conversion::Parameter, &error);
        if (!error.isEmpty())
            throw Error(error + QStringLiteral(" (@") + parameter.name + QStringLiteral(" of ") + qualifiedName +
                        QLatin1Char(')'));
        variables.insert(parameter.name.toLower(), value);
    }
    if (function->steps.empty())
        return QVariant();
    const QString &sql = function->steps.front().sql;
    Lease prepared(*this, sql, qualifiedName + QStringLiteral(": ") + sql);
    std::vector<QVariant> values;
    for (const QString &parameter : prepared->parameters)
        values.push_back(variables.value(parameter));
    Session session;
    std::vector<QVariant> first;
    Run(session, sql, values, false, nullptr, &first, qualifiedName + QStringLiteral(": ") + sql);
    return first.empty() ? QVariant() : first.front();
}

void StandinServer::InstallProcedure(const QString &database, const QString &name, bool isFunction,
                                     const QString &source)
{
    const QString canonical = CanonicalDatabaseName(database);
    if (canonical.isEmpty())
        throw Error(QStringLiteral("Database '%1' does not exist.").arg(database));
    standin::InstallProcedure(m_db, canonical, name, isFunction, source);
    ++m_procedureGeneration;
    m_procedures.removeIf([&](const QHash<QString, std::shared_ptr<Compiled>>::iterator &it) {
        return it.key().compare(ProcedureKey(canonical, name), Qt::CaseInsensitive) == 0;
    });
}

} // namespace db::standin
