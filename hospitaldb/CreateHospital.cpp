#include "hospitaldb/CreateHospital.h"

#include "platform/db/DbError.h"
#include "platform/db/sqlite/StandinSchema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace hospitaldb {

namespace {

// The source named in every DbError this file makes, including those it throws again from
// CreateDatabase.
const QString Source = QStringLiteral("Norvane.HospitalDb");

db::DbError Failure(const QString &message)
{
    return db::DbError(db::DbError::ErrorsInCommand, Source, message);
}

// The whole file as UTF-8 text; a file that cannot be opened throws instead of giving an empty
// script.
QString ReadText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(QStringLiteral("Cannot read %1").arg(path));
    return QString::fromUtf8(file.readAll());
}

// The entry of dir named name in any case; empty when there is none.
QString Entry(const QDir &dir, const QString &name)
{
    // The first entry in entryList's order that matches wins, so of two entries that differ only
    // in case, only one is used.
    for (const QString &entry : dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return {};
}

// The .sql files of one database under kind (procedures, functions), by name.
QStringList SqlFiles(const QDir &root, const QString &kind, const QString &database)
{
    // A missing kind folder or database folder gives no files, so that database simply gets
    // nothing of that kind.
    const QString kindFolder = Entry(root, kind);
    if (kindFolder.isEmpty())
        return {};
    const QString databaseFolder = Entry(QDir(kindFolder), database);
    if (databaseFolder.isEmpty())
        return {};
    QStringList files;
    const QDir dir(databaseFolder);
    // Sorted by name, so procedures and functions are installed in file-name order.
    for (const QString &entry : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        files.append(dir.filePath(entry));
    return files;
}

// The script named after the database under kind; for BILLING, schema/billing.sql would match as
// well as schema/BILLING.sql.
QString ScriptFile(const QDir &root, const QString &kind, const QString &database)
{
    const QString kindFolder = Entry(root, kind);
    if (kindFolder.isEmpty())
        return {};
    return Entry(QDir(kindFolder), database + QStringLiteral(".sql"));
}

void CreateDatabase(const QDir &root, const QString &folder, const QString &database, bool withDemo)
{
    using namespace db::standin;
    const QString path = DatabaseFilePath(folder, database);
    CreateEmptyDatabaseFile(path);
    sqlite3 *db = OpenDatabaseFile(path);
    try {
        // A file being made is made again when anything goes wrong: no need to wait for the disk.
        ExecuteSql(db, QStringLiteral("PRAGMA synchronous = OFF"));
        // Schema, procedures, functions and demo rows go into one transaction, committed only when
        // all of them succeed.
        ExecuteSql(db, QStringLiteral("BEGIN"));
        const QString schema = ScriptFile(root, QStringLiteral("schema"), database);
        if (!schema.isEmpty())
            RunScript(db, QStringLiteral("main"), ReadText(schema),
                      QStringLiteral("schema/") + QFileInfo(schema).fileName());
        // Procedures are installed after the schema, and the name is the file's name without its
        // extension: spSave.sql gives spSave. The final argument is false here and true for
        // functions.
        for (const QString &file : SqlFiles(root, QStringLiteral("procedures"), database))
            InstallProcedure(db, QStringLiteral("main"), QFileInfo(file).completeBaseName(), false, ReadText(file));
        for (const QString &file : SqlFiles(root, QStringLiteral("functions"), database))
            InstallProcedure(db, QStringLiteral("main"), QFileInfo(file).completeBaseName(), true, ReadText(file));
        // The demo rows come last, after the tables and procedures they may rely on exist.
        const QString demo = withDemo ? ScriptFile(root, QStringLiteral("demo"), database) : QString();
        if (!demo.isEmpty())
            RunScript(db, QStringLiteral("main"), ReadText(demo), QStringLiteral("demo/") + QFileInfo(demo).fileName());
        ExecuteSql(db, QStringLiteral("COMMIT"));
    } catch (const db::DbError &error) {
        CloseDatabaseFile(db);
        throw db::DbError(error.Number, Source, database + QStringLiteral(": ") + error.Description);
    }
    CloseDatabaseFile(db);
}

} // namespace

QString EmbeddedSourceFolder()
{
    return QStringLiteral(":/hospitaldb");
}

void CreateHospital(const QString &folder, bool withDemo)
{
    CreateHospitalFrom(EmbeddedSourceFolder(), folder, withDemo);
}

void CreateHospitalFrom(const QString &sourceFolder, const QString &folder, bool withDemo)
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        throw Failure(QStringLiteral("Cannot create the folder %1").arg(folder));
    const QDir root(sourceFolder);
    // The folder is made absolute once, so every database file is placed under the same path even
    // when a relative folder was given.
    for (const QString &database : db::standin::DatabaseNames())
        CreateDatabase(root, QDir(folder).absolutePath(), database, withDemo);
}

} // namespace hospitaldb
