#pragma once

#include <QString>
#include <QStringList>

struct sqlite3;

namespace db::standin {

// The stand-in's database files: which there are, how one is created, how a schema script becomes tables
// that store values as the server's declared types do, and how procedures are kept in a file.

// BILLING, PATIENT_DATA, PASSWORD, BUILD_FILE, INVENTORY, STATION, ACCOUNTING, in the order they are attached.
const QStringList &DatabaseNames();
// The database's name as attached, for any case of it; empty when it is none of the seven.
QString CanonicalDatabaseName(const QString &name);
// "<folder>/<DATABASE>.sqlite".
QString DatabaseFilePath(const QString &folder, const QString &database);
// The names of the database files (BILLING.sqlite, ...) that folder holds; empty when it holds none.
QStringList HospitalFilesIn(const QString &folder);
// "<folder>/norvane-main.sqlite": the main database of the server's handle. It holds no table; a commit that
// spans several database files keeps its super-journal beside it ("norvane-main.sqlite-mj...") until the commit
// is done in every file.
QString MainFilePath(const QString &folder);
// The journal every database file keeps: a rollback journal, the only kind with which a commit over several
// files is done in all of them or in none.
constexpr const char *JournalMode = "delete";

// Opens a file with the stand-in's collation and functions registered. Throws DbError.
sqlite3 *OpenDatabaseFile(const QString &path);
// Attaches the seven database files of the hospital in folder to db under their names (the paths bound, whatever
// they hold). Throws DbError (ConnectionFailed).
void AttachDatabaseFiles(sqlite3 *db, const QString &folder);
void CloseDatabaseFile(sqlite3 *db);

// Replaces the file at path with an empty database (rollback journal) holding the procedure table.
void CreateEmptyDatabaseFile(const QString &path);

// Runs a script of SQLite statements in one schema ("main" or an attached name). Each CREATE TABLE gets the
// text collation on its text and datetime columns; afterwards every table of the schema gets its conversion
// triggers. origin names the script in errors. Throws DbError naming the failing statement.
void RunScript(sqlite3 *db, const QString &schema, const QString &script, const QString &origin);

// A CREATE TABLE statement with "COLLATE NORVANE" added to each text and datetime column that has none.
QString AddTextCollation(const QString &createTable);
// A column definition's type with its collation, for ALTER TABLE ... ADD.
QString ColumnTypeWithCollation(const QString &declaredType);

// (Re)creates the triggers that convert what is written into a table's typed columns as the server would
// (dates, bit, numbers) and refuse what it would refuse (a text longer than its column, a value that is not
// a number or a date).
void InstallConversionTriggers(sqlite3 *db, const QString &schema, const QString &table);
void InstallAllConversionTriggers(sqlite3 *db, const QString &schema);

// Stores a procedure or function source in the schema's procedure table, replacing one of the same name.
// The source is checked first (ParseProcedure); throws DbError.
void InstallProcedure(sqlite3 *db, const QString &schema, const QString &name, bool isFunction, const QString &source);

// Runs one statement without results; throws DbError naming it.
void ExecuteSql(sqlite3 *db, const QString &sql);

// The table that keeps the procedures and functions of a database file.
constexpr const char *ProcedureTable = "norvane_procedures";

} // namespace db::standin
