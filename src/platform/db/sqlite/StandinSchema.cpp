/*
 * Creates, opens and fills the SQLite files that stand in for the server's databases: one file per
 * name in DatabaseNames inside a folder, each attached under that name. OpenDatabaseFile opens a
 * file and registers the custom functions and collation on it. CreateEmptyDatabaseFile starts a
 * file afresh holding only the procedure table. RunScript executes a schema script one statement
 * at a time, giving the text and datetime columns of each CREATE TABLE the custom collation. It
 * then calls InstallAllConversionTriggers, which adds triggers that rewrite inserted or updated
 * values to their stored form through norvane_store. InstallProcedure validates a source with
 * ParseProcedure before storing it.
 */
#include "platform/db/sqlite/StandinSchema.h"

#include "platform/db/DbError.h"
#include "platform/db/sqlite/SqlTokenizer.h"
#include "platform/db/sqlite/StandinErrorSource.h"
#include "platform/db/sqlite/StandinFunctions.h"
#include "platform/db/sqlite/StandinProcedure.h"
#include "platform/db/sqlite/StandinValues.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace db::standin {

namespace {

// Pairs the handle's latest SQLite error text with the statement or description that failed.
DbError SqliteError(sqlite3 *db, const QString &what)
{
    return DbError(DbError::ErrorsInCommand, ErrorSource(),
                   QString::fromUtf8(sqlite3_errmsg(db)) + QStringLiteral(" in: ") + what);
}

} // namespace

const QStringList &DatabaseNames()
{
    // The fixed list of databases. Each name is both a file stem and an attach schema name, and
    // the list's order is the order in which files are listed and attached.
    static const QStringList names = {QStringLiteral("BILLING"),   QStringLiteral("PATIENT_DATA"),
                                      QStringLiteral("PASSWORD"),  QStringLiteral("BUILD_FILE"),
                                      QStringLiteral("INVENTORY"), QStringLiteral("STATION"),
                                      QStringLiteral("ACCOUNTING")};
    return names;
}

// Returns the list's upper-case spelling, e.g. "billing" gives "BILLING", or an empty string for
// any name not in the list.
QString CanonicalDatabaseName(const QString &name)
{
    for (const QString &database : DatabaseNames())
        if (database.compare(name, Qt::CaseInsensitive) == 0)
            return database;
    return {};
}

QString DatabaseFilePath(const QString &folder, const QString &database)
{
    return folder + QLatin1Char('/') + database + QStringLiteral(".sqlite");
}

// Returns file names rather than paths, such as "BILLING.sqlite", and only for files that exist.
QStringList HospitalFilesIn(const QString &folder)
{
    QStringList present;
    for (const QString &database : DatabaseNames()) {
        const QFileInfo file(DatabaseFilePath(folder, database));
        if (file.exists())
            present.append(file.fileName());
    }
    return present;
}

QString MainFilePath(const QString &folder)
{
    return folder + QStringLiteral("/norvane-main.sqlite");
}

// sqlite3_open_v2 can hand back a handle even when it fails. The message is read from that handle
// before it is closed and ConnectionFailed is thrown. On success, extended result codes and the
// custom functions are set up before the handle is returned, so every handle from here can run
// translated SQL.
sqlite3 *OpenDatabaseFile(const QString &path)
{
    sqlite3 *db = nullptr;
    const QByteArray file = path.toUtf8();
    if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        const DbError error(DbError::ConnectionFailed, ErrorSource(),
                            QStringLiteral("Cannot open %1: %2").arg(path, QString::fromUtf8(sqlite3_errmsg(db))));
        sqlite3_close_v2(db);
        throw error;
    }
    sqlite3_extended_result_codes(db, 1);
    RegisterFunctions(db);
    return db;
}

// The path is bound as ?1, while the schema name is placed in the text from the fixed list. The
// UTF-16 lengths are in bytes, hence size * 2. The first failing ATTACH throws, and files attached
// before it stay attached.
void AttachDatabaseFiles(sqlite3 *db, const QString &folder)
{
    for (const QString &database : DatabaseNames()) {
        const QString sql = QStringLiteral("ATTACH DATABASE ?1 AS ") + database;
        const QString path = DatabaseFilePath(folder, database);
        sqlite3_stmt *statement = nullptr;
        int rc = sqlite3_prepare16_v2(db, sql.utf16(), int(sql.size() * 2), &statement, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_bind_text16(statement, 1, path.utf16(), int(path.size() * 2), SQLITE_TRANSIENT);
            rc = sqlite3_step(statement);
        }
        sqlite3_finalize(statement);
        if (rc != SQLITE_DONE)
            throw DbError(DbError::ConnectionFailed, ErrorSource(),
                          QString::fromUtf8(sqlite3_errmsg(db)) + QStringLiteral(" in: ") + sql + QStringLiteral(" [") +
                              path + QLatin1Char(']'));
    }
}

void CloseDatabaseFile(sqlite3 *db)
{
    sqlite3_close_v2(db);
}

// sqlite3_exec runs each statement in sql in turn. The message exec returns is preferred over the
// handle's and is freed before the throw.
void ExecuteSql(sqlite3 *db, const QString &sql)
{
    char *message = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const QString text = message ? QString::fromUtf8(message) : QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_free(message);
        throw DbError(DbError::ErrorsInCommand, ErrorSource(), text + QStringLiteral(" in: ") + sql);
    }
}

void CreateEmptyDatabaseFile(const QString &path)
{
    // The file and its WAL, shared-memory and rollback-journal companions are removed, so the new
    // file starts with no leftover journal beside it.
    for (const QString &suffix :
         {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")})
        QFile::remove(path + suffix);
    sqlite3 *db = OpenDatabaseFile(path);
    try {
        ExecuteSql(db, QStringLiteral("PRAGMA journal_mode=") + QLatin1String(JournalMode));
        // Name is the primary key under NOCASE, so procedure names differing only in case share
        // one row, and InstallProcedure's INSERT OR REPLACE overwrites it.
        ExecuteSql(db, QStringLiteral("CREATE TABLE %1 (Name TEXT NOT NULL PRIMARY KEY COLLATE NOCASE, "
                                      "Kind TEXT NOT NULL, Source TEXT NOT NULL)")
                           .arg(QLatin1String(ProcedureTable)));
    } catch (...) {
        // The handle is closed on the failure path as well before the error propagates.
        CloseDatabaseFile(db);
        throw;
    }
    CloseDatabaseFile(db);
}

namespace {

// Only text and datetime columns receive the custom collation.
bool NeedsCollation(const TypeSpec &type)
{
    return type.kind == TypeSpec::Text || type.kind == TypeSpec::DateTime;
}

// Words that end a column's type in its definition; in "Name varchar(10) NOT NULL" the type stops
// at NOT.
bool IsConstraintWord(const QString &source, const SqlToken &token)
{
    static const char *const words[] = {"PRIMARY", "NOT",           "NULL",    "DEFAULT",    "UNIQUE",
                                        "CHECK",   "REFERENCES",    "COLLATE", "CONSTRAINT", "GENERATED",
                                        "AS",      "AUTOINCREMENT", "IDENTITY"};
    for (const char *word : words)
        if (token.IsWord(source, QLatin1String(word)))
            return true;
    return false;
}

} // namespace

// For example, "varchar(20)" gains " COLLATE " followed by CollationName, while "int" is returned
// unchanged.
QString ColumnTypeWithCollation(const QString &declaredType)
{
    if (NeedsCollation(ParseTypeSpec(declaredType)))
        return declaredType + QStringLiteral(" COLLATE ") + QLatin1String(CollationName);
    return declaredType;
}

// Walks the items of the first parenthesised group, split at top-level commas. Table constraints
// and items that already contain COLLATE are left as written. For every other item the type text
// is parsed, and a COLLATE clause is inserted right after its last token when the type is text or
// datetime. For example, "CREATE TABLE T (A varchar(5) NOT NULL, B int)" gets the clause between
// "varchar(5)" and NOT, and B is untouched. A statement with no "(" comes back unchanged.
QString AddTextCollation(const QString &statement)
{
    const std::vector<SqlToken> tokens = Tokenize(statement);
    // The column list is the first parenthesised group.
    size_t open = 0;
    while (open < tokens.size() && tokens[open].kind != SqlToken::LeftParen)
        ++open;
    if (open == tokens.size())
        return statement;
    std::vector<int> insertions;
    size_t i = open + 1;
    int depth = 0;
    while (i < tokens.size()) {
        // One item of the list: [i, end).
        size_t end = i;
        // depth restarts for each item; a comma inside "decimal(10,2)" or a CHECK(...) does not
        // split the item.
        depth = 0;
        while (end < tokens.size()) {
            const SqlToken &token = tokens[end];
            if (depth == 0 && (token.kind == SqlToken::Comma || token.kind == SqlToken::RightParen))
                break;
            if (token.kind == SqlToken::LeftParen)
                ++depth;
            else if (token.kind == SqlToken::RightParen)
                --depth;
            ++end;
        }
        if (end > i) {
            const SqlToken &first = tokens[i];
            const bool tableConstraint =
                first.IsWord(statement, QLatin1String("CONSTRAINT")) ||
                first.IsWord(statement, QLatin1String("PRIMARY")) || first.IsWord(statement, QLatin1String("UNIQUE")) ||
                first.IsWord(statement, QLatin1String("CHECK")) || first.IsWord(statement, QLatin1String("FOREIGN"));
            bool hasCollate = false;
            for (size_t k = i; k < end; ++k)
                if (tokens[k].IsWord(statement, QLatin1String("COLLATE")))
                    hasCollate = true;
            // end > i + 1 requires at least one token after the name, so a bare column name gets
            // no clause.
            if (!tableConstraint && !hasCollate && end > i + 1) {
                // The type runs from the token after the name to the first constraint word.
                size_t typeEnd = i + 1;
                int typeDepth = 0;
                while (typeEnd < end) {
                    const SqlToken &token = tokens[typeEnd];
                    if (typeDepth == 0 && token.kind == SqlToken::Word && IsConstraintWord(statement, token))
                        break;
                    if (token.kind == SqlToken::LeftParen)
                        ++typeDepth;
                    else if (token.kind == SqlToken::RightParen)
                        --typeDepth;
                    ++typeEnd;
                }
                if (typeEnd > i + 1) {
                    const SqlToken &last = tokens[typeEnd - 1];
                    const int from = tokens[i + 1].start;
                    const int to = last.start + last.length;
                    if (NeedsCollation(ParseTypeSpec(QStringView(statement).mid(from, to - from))))
                        insertions.push_back(to);
                }
            }
        }
        // A top-level ")" closes the column list; anything after it is not scanned.
        if (end >= tokens.size() || tokens[end].kind == SqlToken::RightParen)
            break;
        i = end + 1;
    }
    QString result = statement;
    // Inserting from the last offset backward leaves each earlier offset pointing at the same
    // character.
    for (auto it = insertions.rbegin(); it != insertions.rend(); ++it)
        result.insert(*it, QStringLiteral(" COLLATE ") + QLatin1String(CollationName));
    return result;
}

namespace {

bool StartsWithCreateTable(const QString &statement)
{
    // Accepts only "CREATE [TEMP|TEMPORARY] TABLE" at the very start; "CREATE VIEW" and "CREATE
    // INDEX" do not match.
    const std::vector<SqlToken> tokens = Tokenize(statement);
    size_t k = 0;
    if (k < tokens.size() && tokens[k].IsWord(statement, QLatin1String("CREATE")))
        ++k;
    else
        return false;
    if (k < tokens.size() &&
        (tokens[k].IsWord(statement, QLatin1String("TEMP")) || tokens[k].IsWord(statement, QLatin1String("TEMPORARY"))))
        ++k;
    return k < tokens.size() && tokens[k].IsWord(statement, QLatin1String("TABLE"));
}

// Owns a prepared statement; sqlite3_finalize on a null handle is a no-op, so an unprepared
// Statement is harmless to destroy.
struct Statement
{
    sqlite3_stmt *handle = nullptr;
    ~Statement() { sqlite3_finalize(handle); }
};

// Prepares the text as one statement, steps it to completion and discards any rows. Both prepare
// and step errors name origin and the statement text.
void RunOne(sqlite3 *db, const QString &text, const QString &origin)
{
    Statement statement;
    const QByteArray utf8 = text.toUtf8();
    if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &statement.handle, nullptr) != SQLITE_OK)
        throw DbError(DbError::ErrorsInCommand, ErrorSource(),
                      origin + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db)) + QStringLiteral(" in: ") +
                          text);
    // SQLite yields a null handle for text that is only whitespace or comments, so there is
    // nothing to run.
    if (!statement.handle)
        return;
    int rc;
    while ((rc = sqlite3_step(statement.handle)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        throw DbError(DbError::ErrorsInCommand, ErrorSource(),
                      origin + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db)) + QStringLiteral(" in: ") +
                          text);
}

} // namespace

// Uses sqlite3_prepare_v2's tail pointer to find where each statement ends. The probe is then
// finalized and the statement's text is run separately through RunOne, so a CREATE TABLE can be
// rewritten by AddTextCollation first. Statements run one at a time, in order, so each sees the
// tables earlier ones created. Triggers are installed only after the whole script has succeeded.
void RunScript(sqlite3 *db, const QString &schema, const QString &script, const QString &origin)
{
    const QByteArray utf8 = script.toUtf8();
    const char *tail = utf8.constData();
    const char *end = tail + utf8.size();
    while (tail < end) {
        sqlite3_stmt *probe = nullptr;
        const char *next = nullptr;
        // The reported text runs to the end of the failing statement when SQLite gave one,
        // otherwise to the end of the script, and is cut to 300 characters.
        if (sqlite3_prepare_v2(db, tail, int(end - tail), &probe, &next) != SQLITE_OK) {
            // A statement that cannot be prepared yet (its table is created by itself) is run as written, so that
            // the error names it.
            const QString text = QString::fromUtf8(tail, int((next && next > tail ? next : end) - tail)).trimmed();
            const QString message = QString::fromUtf8(sqlite3_errmsg(db));
            sqlite3_finalize(probe);
            throw DbError(DbError::ErrorsInCommand, ErrorSource(),
                          origin + QStringLiteral(": ") + message + QStringLiteral(" in: ") + text.left(300));
        }
        const QString text = QString::fromUtf8(tail, int(next - tail)).trimmed();
        sqlite3_finalize(probe);
        tail = next;
        // A null probe marks a stretch of only whitespace or comments, such as text after the last
        // ";".
        if (!probe)
            continue;
        RunOne(db, StartsWithCreateTable(text) ? AddTextCollation(text) : text, origin);
    }
    InstallAllConversionTriggers(db, schema);
}

namespace {

struct ColumnInfo
{
    QString name;
    TypeSpec type;
};

QList<ColumnInfo> Columns(sqlite3 *db, const QString &schema, const QString &table)
{
    QList<ColumnInfo> columns;
    Statement statement;
    const QByteArray sql = QStringLiteral("SELECT name, type FROM pragma_table_info(?1, ?2)").toUtf8();
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement.handle, nullptr) != SQLITE_OK)
        throw SqliteError(db, QString::fromUtf8(sql));
    const QByteArray tableName = table.toUtf8();
    const QByteArray schemaName = schema.toUtf8();
    sqlite3_bind_text(statement.handle, 1, tableName.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement.handle, 2, schemaName.constData(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(statement.handle) == SQLITE_ROW) {
        ColumnInfo column;
        column.name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement.handle, 0)));
        column.type =
            ParseTypeSpec(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement.handle, 1))));
        columns.append(column);
    }
    return columns;
}

// Gives the type text passed to norvane_store; an empty result means the column gets no
// conversion. A text type without a length therefore gets none. Decimal always uses precision 38
// with the column's scale, so "decimal(10,2)" becomes "decimal(38,2)".
QString SpecText(const TypeSpec &type)
{
    switch (type.kind) {
    case TypeSpec::Text: return type.length >= 0 ? QStringLiteral("varchar(%1)").arg(type.length) : QString();
    case TypeSpec::Int: return QStringLiteral("int");
    case TypeSpec::Bit: return QStringLiteral("bit");
    case TypeSpec::Money: return QStringLiteral("money");
    case TypeSpec::Decimal: return QStringLiteral("decimal(38,%1)").arg(type.scale);
    case TypeSpec::Float: return QStringLiteral("float");
    case TypeSpec::DateTime: return QStringLiteral("datetime");
    default: return QString();
    }
}

} // namespace

// Drops both triggers first, so repeated calls leave one pair per table. The WHEN clause fires
// only when some listed column's new value differs from its stored form. The body assigns only
// non-text columns. For a money column Amount, the test is NEW.Amount IS NOT
// norvane_store(NEW.Amount, 'money') COLLATE BINARY, and the body sets Amount =
// norvane_store(Amount, 'money').
void InstallConversionTriggers(sqlite3 *db, const QString &schema, const QString &table)
{
    const QString qualifiedSchema = QuoteSqliteName(schema);
    const QString insertName = QStringLiteral("norvane_ins_") + table;
    const QString updateName = QStringLiteral("norvane_upd_") + table;
    ExecuteSql(db, QStringLiteral("DROP TRIGGER IF EXISTS %1.%2").arg(qualifiedSchema, QuoteSqliteName(insertName)));
    ExecuteSql(db, QStringLiteral("DROP TRIGGER IF EXISTS %1.%2").arg(qualifiedSchema, QuoteSqliteName(updateName)));
    QStringList conditions;
    QStringList assignments;
    QStringList columnNames;
    for (const ColumnInfo &column : Columns(db, schema, table)) {
        const QString spec = SpecText(column.type);
        if (spec.isEmpty())
            continue;
        const QString name = QuoteSqliteName(column.name);
        const QString store = QStringLiteral("norvane_store(%1, '%2')").arg(name, spec);
        // Compared as stored: the column's own collation would find a date text equal to its canonical form.
        conditions.append(QStringLiteral("NEW.%1 IS NOT norvane_store(NEW.%1, '%2') COLLATE BINARY").arg(name, spec));
        // Text columns are part of the WHEN test and the UPDATE OF list but get no assignment.
        if (column.type.kind != TypeSpec::Text)
            assignments.append(name + QStringLiteral(" = ") + store);
        columnNames.append(name);
    }
    // A table with no column SpecText can name gets no triggers at all.
    if (conditions.isEmpty())
        return;
    // With only text columns the body is a bare "SELECT 1;", since a trigger body needs at least
    // one statement.
    const QString body = assignments.isEmpty()
                             ? QStringLiteral("SELECT 1;")
                             : QStringLiteral("UPDATE %1 SET %2 WHERE rowid = NEW.rowid;")
                                   .arg(QuoteSqliteName(table), assignments.join(QStringLiteral(", ")));
    const QString when = conditions.join(QStringLiteral(" OR "));
    ExecuteSql(db, QStringLiteral("CREATE TRIGGER %1.%2 AFTER INSERT ON %3 WHEN %4 BEGIN %5 END")
                       .arg(qualifiedSchema, QuoteSqliteName(insertName), QuoteSqliteName(table), when, body));
    // UPDATE OF lists only the converted columns, so an update touching none of them does not fire
    // this trigger.
    ExecuteSql(db, QStringLiteral("CREATE TRIGGER %1.%2 AFTER UPDATE OF %3 ON %4 WHEN %5 BEGIN %6 END")
                       .arg(qualifiedSchema, QuoteSqliteName(updateName), columnNames.join(QStringLiteral(", ")),
                            QuoteSqliteName(table), when, body));
}

void InstallAllConversionTriggers(sqlite3 *db, const QString &schema)
{
    // The listing statement is finalized at the end of this block, before any trigger is dropped
    // or created.
    QStringList tables;
    {
        Statement statement;
        // Ordinary tables only: a full-text index (a virtual table) and the tables that keep it hold no values
        // of the server's types.
        const QString sql =
            QStringLiteral("SELECT name FROM pragma_table_list WHERE schema = %1 COLLATE NOCASE AND type = 'table' "
                           "AND name NOT LIKE 'sqlite%' AND name <> '%2'")
                .arg(QuoteSqliteString(schema), QLatin1String(ProcedureTable));
        const QByteArray utf8 = sql.toUtf8();
        if (sqlite3_prepare_v2(db, utf8.constData(), -1, &statement.handle, nullptr) != SQLITE_OK)
            throw SqliteError(db, sql);
        while (sqlite3_step(statement.handle) == SQLITE_ROW)
            tables.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement.handle, 0))));
    }
    for (const QString &table : tables)
        InstallConversionTriggers(db, schema, table);
}

void InstallProcedure(sqlite3 *db, const QString &schema, const QString &name, bool isFunction, const QString &source)
{
    // Parsed only to check the source: a header or body error throws before anything is written,
    // and the parsed result is dropped.
    ParseProcedure(schema, name, isFunction, source);
    Statement statement;
    // INSERT OR REPLACE on the NOCASE primary key overwrites a procedure of the same name. Kind is
    // "F" for a function and "P" for a procedure.
    const QString sql = QStringLiteral("INSERT OR REPLACE INTO %1.%2 (Name, Kind, Source) VALUES (?1, ?2, ?3)")
                            .arg(QuoteSqliteName(schema), QLatin1String(ProcedureTable));
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(db, utf8.constData(), -1, &statement.handle, nullptr) != SQLITE_OK)
        throw SqliteError(db, sql);
    const QByteArray nameUtf8 = name.toUtf8();
    const QByteArray sourceUtf8 = source.toUtf8();
    sqlite3_bind_text(statement.handle, 1, nameUtf8.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement.handle, 2, isFunction ? "F" : "P", -1, SQLITE_STATIC);
    sqlite3_bind_text(statement.handle, 3, sourceUtf8.constData(), -1, SQLITE_TRANSIENT);
    // Statement's destructor finalizes the handle on this throw as well.
    if (sqlite3_step(statement.handle) != SQLITE_DONE)
        throw SqliteError(db, sql);
}

} // namespace db::standin
