#pragma once

#include "platform/db/Recordset.h"
#include "platform/db/sqlite/StandinValues.h"

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

namespace db::standin {

// What a value is, as far as the translator can tell from a text: it decides whether "+" joins texts or adds
// numbers.
enum class ValueClass { Unknown, Text, Number, Date };

// What the translator asks of the databases' schema.
class SchemaInfo
{
public:
    virtual ~SchemaInfo() = default;
    // The declared type of a column of a table ("BILLING.tbX"); kind Other when the table or the column is not
    // known.
    virtual TypeSpec ColumnType(const QString &qualifiedTable, const QString &column) const = 0;
};

// One SQLite statement made from a T-SQL statement. Its parameters ?1, ?2, ... are the literals of the text it
// came from, in order (see ShapeOf).
struct TranslatedStatement
{
    QString sql;
    bool lockHint = false;     // WITH (TABLOCKX ...) and the like: the write lock is taken before it runs
    bool schemaChange = false; // CREATE, ALTER or DROP
    QString changedTable;      // "BILLING.tbX" of a CREATE or ALTER TABLE
    QString singleTable;       // "BILLING.tbX" when the statement is a SELECT from that one table
    // The server's type of result columns that SQLite sees as expressions, by lower-case name: isnull(bitColumn, 0)
    // is a bit, max(dateColumn) a datetime.
    QHash<QString, FieldType> fieldTypes;

    // The server keeps here the statement it prepared for sql, valid while its generation is the server's, and
    // the key of singleTable, valid while keyGeneration is.
    struct Prepared
    {
        void *statement = nullptr;
        quint64 generation = 0;
        QStringList keyFields;
        quint64 keyGeneration = 0;
    };
    mutable Prepared prepared;
};

// A call of a stored procedure: its values are literals of the text, bare words or NULL/DEFAULT.
struct ProcedureCallSpec
{
    struct Argument
    {
        enum Kind { Literal, Word, Null, Default };
        Kind kind = Literal;
        QString name;        // "@Name = value" form; empty by position
        int literal = -1;    // Literal: index into the text's literals
        bool negate = false; // Literal: written with a leading minus
        QString word;        // Word: the bare word (True, False, ...)
    };
    QString database; // as attached: BILLING, ...
    QString name;
    std::vector<Argument> arguments;

    // The server keeps here the procedure it found for the call, valid while generation is the server's.
    mutable std::shared_ptr<void> procedure;
    mutable quint64 generation = 0;
};

// One step of a text: a statement, USE, IF [NOT] EXISTS (...) with its branches, a procedure call, or a
// statement with nothing to do on the stand-in (SET NOCOUNT ON).
struct BatchItem
{
    enum Kind { Statement, Use, If, Call, Nothing };
    Kind kind = Nothing;
    TranslatedStatement statement;    // Statement; If: "SELECT EXISTS (...)"
    bool negate = false;              // If NOT EXISTS
    QString database;                 // Use
    ProcedureCallSpec call;           // Call
    std::vector<BatchItem> thenItems; // If
    std::vector<BatchItem> elseItems; // If
};

struct Translation
{
    std::vector<BatchItem> items;
};

// Translates the shape of a T-SQL text (ShapeOf) into what the stand-in runs. defaultDatabase is the
// connection's database, for unqualified names. Throws DbError for a text the stand-in cannot run, naming the
// construct.
//
// The rules, one per construct of the system's texts:
//   DB..name, DB.dbo.name      DB.name (the database attached under its name)
//   dbo.name, unqualified table names after FROM, JOIN, INTO, UPDATE, DELETE: the default database
//   [name], "name"             [name] (names with blanks keep them)
//   'text', N'text'            a bound parameter with the text collation: ?n COLLATE NORVANE
//   a + b                      texts: (a || b); otherwise norvane_add(a, b), which adds numbers and, when the
//                              translator cannot tell, joins texts
//   a - b, a * b, a / b        norvane_subtract, norvane_multiply, norvane_divide: exact on money and decimal values
//   isnull(a, b)               ifnull(a, b)
//   Left, Right, len, charindex, isnumeric, GetDate(), Host_Name()   the stand-in's functions
//   convert(type, x[, style]), cast(x AS type)                       norvane_convert('type', x[, style])
//   dateadd, datediff, datepart (part as a bare word), year, month, day   norvane_date... ('part', ...)
//   substring                  substr
//   TOP n, TOP (n)             LIMIT n at the end of its SELECT; inside a UNION each branch is wrapped
//   WITH (NOLOCK), (NOLOCK)    dropped; WITH (TABLOCKX, HOLDLOCK) and other locking hints: lockHint
//   DELETE name, INSERT name   DELETE FROM name, INSERT INTO name
//   DB.dbo.fn(...), dbo.fn(...)   norvane_fn('DB.fn', ...): a function of the hospital's files
//   USE DB                     Use
//   IF [NOT] EXISTS (SELECT ...) BEGIN ... END [ELSE ...]   If, with sys.columns and OBJECT_ID(N'DB..table')
//                              read from SQLite's table information
//   ALTER TABLE t ADD c type[, ...]   one ALTER TABLE ... ADD COLUMN per column, text columns collated
//   CREATE TABLE, CREATE INDEX, DROP TABLE   with the database placed as SQLite wants it
//   [EXEC] DB..proc values     Call (values quoted or bare, with or without a blank before the first)
Translation TranslateTsql(const QString &shape, const QString &defaultDatabase, const SchemaInfo &schema);

} // namespace db::standin
