// The indexes of the stand-in hospital (hospitaldb/schema/<DATABASE>.sql) are those the hospital's server needs:
// hospitaldb/README.md names each of them as a line of T-SQL, CREATE [UNIQUE] INDEX <name> ON <DATABASE>.dbo.<table>
// (<columns>) [WHERE ...];, with the schema's own columns and filter, and names no index the schema lacks. A filter
// the server cannot say may be left out: the server's index then holds every row, and serves the same reads.
// A column that the schema adds to a hospital's table (ALTER TABLE ... ADD COLUMN) and that a server's index names
// is given to the server before that index, as ALTER TABLE <DATABASE>.dbo.<table> ADD <column> ...;, unless it is
// one of the hospital's own columns that the schema declares only where a later road first reads it.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <utility>

namespace {
namespace indexlist {

QString SourceRoot()
{
    const QString root = qEnvironmentVariable("NORVANE_SOURCE_DIR");
    return root.isEmpty() ? QStringLiteral(NORVANE_SOURCE_DIR) : root;
}

QString ReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// A statement with its blanks as one space, none inside the parentheses' edges and one after each comma.
QString Normalized(QString statement)
{
    statement = statement.simplified();
    statement.replace(QRegularExpression(QStringLiteral("\\s*,\\s*")), QStringLiteral(", "));
    statement.replace(QRegularExpression(QStringLiteral("\\(\\s+")), QStringLiteral("("));
    statement.replace(QRegularExpression(QStringLiteral("\\s+\\)")), QStringLiteral(")"));
    statement.replace(QRegularExpression(QStringLiteral("\\s+;")), QStringLiteral(";"));
    return statement;
}

// The indexes a schema file of the database creates, by name, each as the server's T-SQL creates it.
QMap<QString, QString> SchemaIndexes(const QString &database, QString schema)
{
    schema.remove(QRegularExpression(QStringLiteral("--[^\\n]*")));
    static const QRegularExpression index(
        QStringLiteral(
            "\\bCREATE\\s+(UNIQUE\\s+)?INDEX\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?(\\w+)\\s+ON\\s+(?:\\w+\\.)?(\\w+)\\s*"
            "(\\([^)]*\\))\\s*(WHERE\\s[^;]*)?;"),
        QRegularExpression::CaseInsensitiveOption);
    QMap<QString, QString> indexes;
    auto matches = index.globalMatch(schema);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        QString statement = QStringLiteral("CREATE ") +
                            (match.captured(1).isEmpty() ? QString() : QStringLiteral("UNIQUE ")) +
                            QStringLiteral("INDEX ") + match.captured(2) + QStringLiteral(" ON ") + database +
                            QStringLiteral(".dbo.") + match.captured(3) + QLatin1Char(' ') + match.captured(4);
        if (!match.captured(5).isEmpty())
            statement += QLatin1Char(' ') + match.captured(5);
        indexes.insert(match.captured(2), Normalized(statement + QLatin1Char(';')));
    }
    return indexes;
}

// The statement of an index without its filter: the server's plain index in place of the stand-in's filtered one.
QString WithoutFilter(const QString &statement)
{
    static const QRegularExpression filter(QStringLiteral("\\s+WHERE\\s[^;]*;$"));
    QString plain = statement;
    plain.replace(filter, QStringLiteral(";"));
    return plain;
}

// The CREATE INDEX lines of a text, by the index's name, as written.
QMap<QString, QString> NamedIndexes(const QString &text)
{
    static const QRegularExpression index(QStringLiteral("^\\s*(CREATE\\s+(?:UNIQUE\\s+)?INDEX\\s+(\\w+)\\s[^;\\n]*;)"),
                                          QRegularExpression::MultilineOption);
    QMap<QString, QString> indexes;
    auto matches = index.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        indexes.insert(match.captured(2), Normalized(match.captured(1)));
    }
    return indexes;
}

// The columns a schema file of the database adds to its tables, as "DATABASE.table.column" in lower case.
QSet<QString> SchemaAddedColumns(const QString &database, QString schema)
{
    schema.remove(QRegularExpression(QStringLiteral("--[^\\n]*")));
    static const QRegularExpression added(
        QStringLiteral("\\bALTER\\s+TABLE\\s+(?:\\w+\\.)?(\\w+)\\s+ADD\\s+COLUMN\\s+(\\w+)"),
        QRegularExpression::CaseInsensitiveOption);
    QSet<QString> columns;
    auto matches = added.globalMatch(schema);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        columns.insert(
            (database + QLatin1Char('.') + match.captured(1) + QLatin1Char('.') + match.captured(2)).toLower());
    }
    return columns;
}

// The hospital's own columns that the schema declares with ALTER TABLE only where a later road first reads them:
// the server has them, and the README gives no statement for them.
const QSet<QString> &HospitalsOwnColumns()
{
    static const QSet<QString> columns{
        QStringLiteral("billing.tbcashormaster.porefnum"),   // the PF OR an over-deposit refund names
        QStringLiteral("billing.tbbillopdailyout.ornumber"), // the receipt a memo row of the daily charges credits
        QStringLiteral("patient_data.tbmaster.cardnumber"),  // the patient's debit card
    };
    return columns;
}

// What is wrong in the README about the columns the schema adds (each "DATABASE.table.column" in lower case): an
// ALTER TABLE not in the server's form, a column given to the server that the schema does not add, and a column that
// a server's index names (in its key or its filter) given to the server after that index or not at all.
QStringList AddedColumnProblems(const QSet<QString> &schemaAdded, const QString &readme)
{
    static const QRegularExpression alter(QStringLiteral("^\\s*ALTER\\s+TABLE\\b[^\\n]*"),
                                          QRegularExpression::MultilineOption);
    static const QRegularExpression serverForm(QStringLiteral("^ALTER TABLE (\\w+)\\.dbo\\.(\\w+) ADD (\\w+) [^;]+;$"));
    static const QRegularExpression index(
        QStringLiteral("^\\s*CREATE\\s+(?:UNIQUE\\s+)?INDEX\\s+\\w+\\s+ON\\s+(\\w+)\\.dbo\\.(\\w+)\\s*([^;\\n]*);"),
        QRegularExpression::MultilineOption);
    QStringList problems;
    QMap<QString, qsizetype> givenAt; // a column given to the server, and where
    auto alters = alter.globalMatch(readme);
    while (alters.hasNext()) {
        const QRegularExpressionMatch statement = alters.next();
        const QString text = Normalized(statement.captured(0));
        const QRegularExpressionMatch form = serverForm.match(text);
        if (!form.hasMatch()) {
            problems << QStringLiteral("not the server's form: ") + text;
            continue;
        }
        const QString column =
            (form.captured(1) + QLatin1Char('.') + form.captured(2) + QLatin1Char('.') + form.captured(3)).toLower();
        if (!schemaAdded.contains(column))
            problems << QStringLiteral("the schema adds no such column: ") + text;
        if (!givenAt.contains(column))
            givenAt.insert(column, statement.capturedStart());
    }
    QStringList columns(schemaAdded.cbegin(), schemaAdded.cend());
    columns.sort();
    auto indexes = index.globalMatch(readme);
    while (indexes.hasNext()) {
        const QRegularExpressionMatch statement = indexes.next();
        const QString table =
            (statement.captured(1) + QLatin1Char('.') + statement.captured(2)).toLower() + QLatin1Char('.');
        for (const QString &column : std::as_const(columns)) {
            if (!column.startsWith(table) || HospitalsOwnColumns().contains(column))
                continue;
            const QRegularExpression named(QStringLiteral("\\b") + column.mid(table.size()) + QStringLiteral("\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
            if (!named.match(statement.captured(3)).hasMatch())
                continue;
            if (!givenAt.contains(column))
                problems << QStringLiteral("no ALTER TABLE for ") + column + QStringLiteral(" of: ") +
                                Normalized(statement.captured(0));
            else if (givenAt.value(column) > statement.capturedStart())
                problems << QStringLiteral("ALTER TABLE for ") + column + QStringLiteral(" after: ") +
                                Normalized(statement.captured(0));
        }
    }
    return problems;
}

TEST(IndexList, ReadsTheSchemasIndexesAsTheServersStatements)
{
    const QString schema = QStringLiteral("-- CREATE INDEX ixOld ON tbOld (A);\n"
                                          "CREATE TABLE tbX (A int, B int);\n"
                                          "CREATE INDEX ixXA ON tbX (A);\n"
                                          "CREATE UNIQUE INDEX ixXKey ON tbX (A,\n    B);\n"
                                          "CREATE INDEX ixXRev ON tbX (B) WHERE IsReversal = 1;\n"
                                          "CREATE INDEX IF NOT EXISTS ixXB ON tbX(B);\n");
    const QMap<QString, QString> expected{
        {QStringLiteral("ixXA"), QStringLiteral("CREATE INDEX ixXA ON STATION.dbo.tbX (A);")},
        {QStringLiteral("ixXKey"), QStringLiteral("CREATE UNIQUE INDEX ixXKey ON STATION.dbo.tbX (A, B);")},
        {QStringLiteral("ixXRev"), QStringLiteral("CREATE INDEX ixXRev ON STATION.dbo.tbX (B) WHERE IsReversal = 1;")},
        {QStringLiteral("ixXB"), QStringLiteral("CREATE INDEX ixXB ON STATION.dbo.tbX (B);")}};
    EXPECT_EQ(SchemaIndexes(QStringLiteral("STATION"), schema), expected);
    EXPECT_EQ(NamedIndexes(QStringLiteral("Text that names CREATE INDEX ixNo in a sentence;\n"
                                          "```sql\n"
                                          "-- A comment.\n"
                                          "CREATE INDEX ixXRev ON STATION.dbo.tbX (B)  WHERE IsReversal = 1;\n"
                                          "```\n")),
              (QMap<QString, QString>{{QStringLiteral("ixXRev"), expected.value(QStringLiteral("ixXRev"))}}));
    EXPECT_EQ(WithoutFilter(expected.value(QStringLiteral("ixXRev"))),
              QStringLiteral("CREATE INDEX ixXRev ON STATION.dbo.tbX (B);"));
}

TEST(IndexList, TellsEachColumnTheSchemaAddsThatAServersIndexNeedsBeforeTheIndex)
{
    const QSet<QString> added =
        SchemaAddedColumns(QStringLiteral("STATION"), QStringLiteral("CREATE TABLE tbX (A int);\n"
                                                                     "-- ALTER TABLE tbX ADD COLUMN Old int;\n"
                                                                     "ALTER TABLE tbX ADD COLUMN B int NULL;\n"
                                                                     "ALTER TABLE tbX ADD COLUMN C bit NULL;\n"
                                                                     "ALTER TABLE tbX ADD COLUMN D int NULL;\n"
                                                                     "ALTER TABLE tbX ADD COLUMN Bx int NULL;\n"));
    EXPECT_EQ(added, (QSet<QString>{"station.tbx.b", "station.tbx.c", "station.tbx.d", "station.tbx.bx"}));
    const QString readme = QStringLiteral("ALTER TABLE STATION.dbo.tbX ADD D int NULL;\n"
                                          "CREATE INDEX ixXD ON STATION.dbo.tbX (D);\n"
                                          "CREATE INDEX ixXA ON STATION.dbo.tbX (A);\n"
                                          "CREATE INDEX ixXB ON STATION.dbo.tbX (B) WHERE C = 1;\n"
                                          "ALTER TABLE STATION.dbo.tbX ADD B int NULL;\n"
                                          "ALTER TABLE STATION..tbX ADD Bx int NULL;\n"
                                          "ALTER TABLE STATION.dbo.tbX ADD E int NULL;\n");
    // D is given before its index and A is the table's own; Bx, which no index names, is given in the wrong form.
    EXPECT_EQ(
        AddedColumnProblems(added, readme),
        QStringList({"not the server's form: ALTER TABLE STATION..tbX ADD Bx int NULL;",
                     "the schema adds no such column: ALTER TABLE STATION.dbo.tbX ADD E int NULL;",
                     "ALTER TABLE for station.tbx.b after: CREATE INDEX ixXB ON STATION.dbo.tbX (B) WHERE C = 1;",
                     "no ALTER TABLE for station.tbx.c of: CREATE INDEX ixXB ON STATION.dbo.tbX (B) WHERE C = 1;"}));
}

TEST(IndexList, NamesEveryIndexOfTheSchema)
{
    const QDir hospitaldb(QDir(SourceRoot()).filePath(QStringLiteral("hospitaldb")));
    QMap<QString, QString> schema;
    const QDir schemaFolder(hospitaldb.filePath(QStringLiteral("schema")));
    for (const QFileInfo &file : schemaFolder.entryInfoList({QStringLiteral("*.sql")}, QDir::Files)) {
        const QMap<QString, QString> indexes =
            SchemaIndexes(file.completeBaseName().toUpper(), ReadFile(file.absoluteFilePath()));
        for (auto it = indexes.cbegin(); it != indexes.cend(); ++it)
            schema.insert(it.key(), it.value());
    }
    ASSERT_GT(schema.size(), 30) << "the schema's indexes are read";

    const QMap<QString, QString> named = NamedIndexes(ReadFile(hospitaldb.filePath(QStringLiteral("README.md"))));
    QStringList missing, different, unknown;
    for (auto it = schema.cbegin(); it != schema.cend(); ++it) {
        if (!named.contains(it.key()))
            missing << it.value();
        else if (named.value(it.key()) != it.value() && named.value(it.key()) != WithoutFilter(it.value()))
            different << named.value(it.key()) + QStringLiteral("\n    the schema's: ") + it.value();
    }
    for (auto it = named.cbegin(); it != named.cend(); ++it) {
        if (!schema.contains(it.key()))
            unknown << it.value();
    }
    EXPECT_TRUE(missing.isEmpty()) << "README names none of:\n" << qPrintable(missing.join(QLatin1Char('\n')));
    EXPECT_TRUE(different.isEmpty()) << "README names otherwise:\n" << qPrintable(different.join(QLatin1Char('\n')));
    EXPECT_TRUE(unknown.isEmpty()) << "no such index in the schema:\n" << qPrintable(unknown.join(QLatin1Char('\n')));
}

TEST(IndexList, GivesTheServerEachColumnTheSchemaAddsBeforeTheIndexThatNeedsIt)
{
    const QDir hospitaldb(QDir(SourceRoot()).filePath(QStringLiteral("hospitaldb")));
    QSet<QString> added;
    const QDir schemaFolder(hospitaldb.filePath(QStringLiteral("schema")));
    for (const QFileInfo &file : schemaFolder.entryInfoList({QStringLiteral("*.sql")}, QDir::Files))
        added.unite(SchemaAddedColumns(file.completeBaseName().toUpper(), ReadFile(file.absoluteFilePath())));
    ASSERT_TRUE(added.contains(QStringLiteral("billing.tbcashtrans.isreversal"))) << "the schema's columns are read";
    for (const QString &own : HospitalsOwnColumns())
        EXPECT_TRUE(added.contains(own)) << qPrintable(own) << " is no longer added by the schema";

    const QStringList problems = AddedColumnProblems(added, ReadFile(hospitaldb.filePath(QStringLiteral("README.md"))));
    EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(QLatin1Char('\n')));
}

} // namespace indexlist
} // namespace
