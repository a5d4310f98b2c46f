// The release of an adjusted receipt's number (spCash_AdjustORNumber) against the hospital's schema: every column of
// every database that holds a receipt's number is either moved aside with the receipt or named, with its reason, as
// left; every column moved is really moved, each row found by an index.

#include "fixtures/HospitalTest.h"
#include "fixtures/QueryPlans.h"
#include "platform/db/sqlite/StandinSchema.h"
#include "platform/db/sqlite/StandinServer.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>

#include <sqlite3.h>

namespace {

// The names a column holding a receipt's number goes by in the hospital's databases: the receipt's own number
// (RefNum, an OR's "OR..." or a TR's "PR..."), and the columns of other records that name a receipt (the OR that
// paid a charge or was credited, the TR an OR was posted from, the OR a TR was applied to, the over-deposit refund
// OR a receipt refers to, a collection's principal OR). Other reference columns (Reference, ChargeSlip, CMNumber,
// VoucherNo, TransNum, ...) name slips, admissions, memos, vouchers and card transactions, never a receipt.
const QStringList kReceiptNumberColumns{QStringLiteral("RefNum"),     QStringLiteral("ORNumber"),
                                        QStringLiteral("PRNumber"),   QStringLiteral("PaidORNumber"),
                                        QStringLiteral("AppliedOR"),  QStringLiteral("PORefNum"),
                                        QStringLiteral("PrincipalOR")};

const QString kNumber = QStringLiteral("OR0000777");

// "DATABASE.table.column", as the release's list names a column; compared without regard to case.
using ColumnKey = QString;

ColumnKey KeyOf(const QString &database, const QString &table, const QString &column)
{
    return (database + QLatin1Char('.') + table + QLatin1Char('.') + column).toUpper();
}

struct ReleaseList
{
    QMap<ColumnKey, QString> moved; // the column as the statement names it
    QMap<ColumnKey, QString> left;  // the reason
};

ReleaseList ReadReleaseList()
{
    QFile file(QStringLiteral(":/hospitaldb/procedures/BILLING/spCash_AdjustORNumber.sql"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QString source = QString::fromUtf8(file.readAll());
    ReleaseList list;
    static const QRegularExpression left(QStringLiteral("^-- left: (\\w+)\\.(\\w+)\\.(\\w+): (.*)$"),
                                         QRegularExpression::MultilineOption);
    for (auto it = left.globalMatch(source); it.hasNext();) {
        const auto m = it.next();
        list.left.insert(KeyOf(m.captured(1), m.captured(2), m.captured(3)), m.captured(4).trimmed());
    }
    QString statements;
    for (const QString &line : source.split(QLatin1Char('\n')))
        if (!line.trimmed().startsWith(QLatin1String("--")))
            statements += line + QLatin1Char('\n');
    static const QRegularExpression moved(
        QStringLiteral("UPDATE\\s+(\\w+)\\.(\\w+)\\s+SET\\s+(\\w+)\\s*=\\s*@Aside\\b"),
        QRegularExpression::CaseInsensitiveOption);
    for (auto it = moved.globalMatch(statements); it.hasNext();) {
        const auto m = it.next();
        list.moved.insert(KeyOf(m.captured(1), m.captured(2), m.captured(3)),
                          m.captured(1) + QLatin1Char('.') + m.captured(2) + QLatin1Char('.') + m.captured(3));
    }
    return list;
}

struct Column
{
    QString database, table, name, type;
    bool notNull = false;
    bool hasDefault = false;
};

class ReceiptNumberRelease : public HospitalTest
{
protected:
    // Rows made up table by table, which no road posts: the books have nothing to say of them.
    bool KeepsBooks() const override { return false; }

    sqlite3 *Handle()
    {
        Db();
        return db::standin::StandinServer::ForFolder(Folder())->Handle();
    }

    QList<QStringList> Raw(const QString &sql)
    {
        QList<QStringList> rows;
        sqlite3_stmt *statement = nullptr;
        const QByteArray text = sql.toUtf8();
        EXPECT_EQ(sqlite3_prepare_v2(Handle(), text.constData(), -1, &statement, nullptr), SQLITE_OK)
            << qPrintable(sql);
        while (statement && sqlite3_step(statement) == SQLITE_ROW) {
            QStringList row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i)
                row << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, i)));
            rows << row;
        }
        sqlite3_finalize(statement);
        return rows;
    }

    // Every column of every table of the hospital's databases.
    QMap<ColumnKey, Column> Schema()
    {
        QMap<ColumnKey, Column> columns;
        for (const QString &database : db::standin::DatabaseNames()) {
            for (const QStringList &table :
                 Raw(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                    "'sqlite%' AND name <> 'norvane_procedures'")
                         .arg(database))) {
                for (const QStringList &c :
                     Raw(QStringLiteral("PRAGMA %1.table_info('%2')").arg(database, table.value(0)))) {
                    Column column{database,
                                  table.value(0),
                                  c.value(1),
                                  c.value(2),
                                  c.value(3) == QLatin1String("1"),
                                  !c.value(4).isEmpty()};
                    columns.insert(KeyOf(database, column.table, column.name), column);
                }
            }
        }
        return columns;
    }
};

TEST_F(ReceiptNumberRelease, NamesEveryColumnThatHoldsAReceiptNumberAsMovedOrLeftWithItsReason)
{
    const ReleaseList list = ReadReleaseList();
    ASSERT_FALSE(list.moved.isEmpty());
    const QMap<ColumnKey, Column> schema = Schema();
    for (const Column &column : schema) {
        if (!kReceiptNumberColumns.contains(column.name, Qt::CaseInsensitive))
            continue;
        const ColumnKey key = KeyOf(column.database, column.table, column.name);
        EXPECT_TRUE(list.moved.contains(key) || list.left.contains(key))
            << qPrintable(key) << " holds receipt numbers and is neither moved aside nor named as left";
        EXPECT_FALSE(list.moved.contains(key) && list.left.contains(key)) << qPrintable(key) << " is moved and left";
    }
    for (auto it = list.left.cbegin(); it != list.left.cend(); ++it) {
        EXPECT_TRUE(schema.contains(it.key())) << qPrintable(it.key()) << " is named as left but is in no table";
        EXPECT_FALSE(it.value().isEmpty()) << qPrintable(it.key()) << " is left without a reason";
    }
    for (const ColumnKey &key : list.moved.keys())
        EXPECT_TRUE(schema.contains(key)) << qPrintable(key) << " is moved but is in no table";
}

// A row of each table under the number in each of its columns the release moves; a posted item of the receipt for
// the doctors' report row, which is found by its fee line.
TEST_F(ReceiptNumberRelease, MovesEveryListedColumnByItsIndex)
{
    const ReleaseList list = ReadReleaseList();
    const QMap<ColumnKey, Column> schema = Schema();
    QMap<QString, QList<Column>> tables; // "DATABASE.table" -> its columns
    for (const Column &column : schema)
        tables[column.database + QLatin1Char('.') + column.table].append(column);
    QStringList tablesMoved;
    for (const ColumnKey &key : list.moved.keys()) {
        const Column &column = schema.value(key);
        const QString table = column.database + QLatin1Char('.') + column.table;
        if (!tablesMoved.contains(table))
            tablesMoved << table;
    }
    for (const QString &table : std::as_const(tablesMoved)) {
        QStringList names, values;
        for (const Column &column : tables.value(table)) {
            QString value;
            if (list.moved.contains(KeyOf(column.database, column.table, column.name)))
                value = Literal(kNumber);
            else if (column.name.compare(QLatin1String("TransID"), Qt::CaseInsensitive) == 0)
                value = QStringLiteral("1"); // the doctors' report row of the receipt's posted item
            else if (column.notNull && !column.hasDefault)
                value = column.type.contains(QLatin1String("date"), Qt::CaseInsensitive)
                            ? QStringLiteral("'01/02/2024'")
                            : QStringLiteral("'1'");
            if (value.isEmpty())
                continue;
            names << column.name;
            values << value;
        }
        const QString database = table.section(QLatin1Char('.'), 0, 0);
        Exec(QStringLiteral("INSERT INTO %1..%2 (%3) VALUES (%4)")
                 .arg(database, table.section(QLatin1Char('.'), 1), names.join(QLatin1Char(',')),
                      values.join(QLatin1Char(','))));
    }

    const QString release = QStringLiteral("billing..spCash_AdjustORNumber ") + Literal(kNumber);
    QueryPlans plans(Folder());
    const QStringList scans = plans.FullScans({release});
    EXPECT_TRUE(scans.isEmpty()) << qPrintable(scans.join(QLatin1Char('\n')));
    Exec(release);
    for (auto it = list.moved.cbegin(); it != list.moved.cend(); ++it) {
        const QString &named = it.value();
        const QString from =
            named.section(QLatin1Char('.'), 0, 0) + QStringLiteral("..") + named.section(QLatin1Char('.'), 1, 1);
        const QString column = named.section(QLatin1Char('.'), 2);
        EXPECT_EQ(Rows(QStringLiteral("SELECT %1 FROM %2 WHERE %1 LIKE 'OR0000777%'").arg(column, from)),
                  QStringList{QStringLiteral("OR0000777-A1")})
            << qPrintable(named);
    }
}

} // namespace
