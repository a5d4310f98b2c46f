// The indexes of the stand-in hospital (hospitaldb/schema/<DATABASE>.sql) are those the hospital's server needs:
// hospitaldb/README.md names each of them as a line of T-SQL, CREATE [UNIQUE] INDEX <name> ON <DATABASE>.dbo.<table>
// (<columns>) [WHERE ...];, with the schema's own columns and filter, and names no index the schema lacks. A filter
// the server cannot say may be left out: the server's index then holds every row, and serves the same reads.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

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

} // namespace indexlist
} // namespace
