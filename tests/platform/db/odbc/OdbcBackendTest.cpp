// The ODBC backend against Debian's SQLite ODBC driver: plain SQL through the same driver-manager calls that
// reach SQL Server in production.

#include "platform/db/odbc/OdbcBackend.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace db;

namespace {

// The tests need the SQLite ODBC driver library at this path; Connect and one of the
// connect-failure cases load it by path rather than through a DSN.
const QString SqliteDriver = QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so");

// Each test gets its own QTemporaryDir, so the database file starts absent and disappears with the
// fixture. Each Connect opens a further connection to that same file, which lets a test check what
// another connection sees.
class OdbcBackendTest : public ::testing::Test
{
protected:
    // A failed temporary directory stops the test before any connection string names a path inside
    // it.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // A short lock time-out, so that a test that left a lock fails fast instead of waiting.
    QString ConnectionString() const
    {
        // Database names hospital.db inside the test's own directory, so tests never share data.
        return QStringLiteral("Driver=") + SqliteDriver + QStringLiteral(";Database=") +
               m_dir.filePath(QStringLiteral("hospital.db")) + QStringLiteral(";Timeout=2000");
    }

    // Each call opens a new connection, owned by the returned pointer.
    std::unique_ptr<Backend> Connect() const { return CreateOdbcBackend(ConnectionString(), 5); }

    // Execute fills the recordset through its pointer; a statement without result columns leaves
    // it unopened, as ReportsTheRowsAffected checks.
    static Recordset Query(Backend &backend, const QString &sql)
    {
        Recordset rows;
        backend.Execute(sql, &rows);
        return rows;
    }

    // Reads field 0 of the row the recordset starts on, which is the only row of a count(*) or a
    // single-value select.
    static int Count(Backend &backend, const QString &sql) { return Query(backend, sql).Value(0).toInt(); }

    // The recordset of a table as a write starts from: its columns and rows as read.
    static std::shared_ptr<Recordset::Data> Updatable(Backend &backend, const QString &table)
    {
        // data() gives the recordset's shared state, which the helpers below edit directly; the
        // check confirms that the read noted its source table for the later WriteRow.
        auto data = Query(backend, QStringLiteral("SELECT * FROM ") + table).data();
        EXPECT_EQ(data->table, table);
        return data;
    }

    static void AddNew(Recordset::Data &data)
    {
        // A new row starts as one null per column; with adding set, WriteRow inserts it rather
        // than updating.
        data.rows.append(QList<QVariant>(data.names.size()));
        data.editRow = int(data.rows.size()) - 1;
        data.adding = true;
        // originalRow is the all-null row; in WritesANewRowWithEveryValueBound the Note column
        // left null keeps its DEFAULT, so an unchanged field of a new row is not written as NULL.
        data.originalRow = data.rows.last();
    }

    static void Edit(Recordset::Data &data, int row)
    {
        data.editRow = row;
        data.adding = false;
        // originalRow snapshots the row as read; the update matches the database row against it,
        // so a change made by another connection since the read makes the write fail with
        // RowNotFound.
        data.originalRow = data.rows.at(row);
    }

    static void Set(Recordset::Data &data, const QString &name, const QVariant &value)
    {
        // editRow must already point at a row, so AddNew or Edit has to come first.
        data.rows[data.editRow][data.names.indexOf(name)] = value;
    }

    QTemporaryDir m_dir;
};

TEST_F(OdbcBackendTest, ReadsEveryFieldTypeWithItsNameTypeAndValue)
{
    auto db = Connect();
    ASSERT_TRUE(db->IsOpen());
    // Each column type maps to one FieldType checked below: bigint to Integer holding a qlonglong,
    // date to DateTime at midnight, and blob to Binary.
    db->Execute(QStringLiteral("CREATE TABLE tbValues (Name nvarchar(50), Qty int, Big bigint, Rate float, "
                               "Paid bit, Stamp datetime, Day date, Raw blob)"),
                nullptr);
    db->Execute(QStringLiteral("INSERT INTO tbValues VALUES ('O''Brien', 3, 9000000000, 2.5, 1, "
                               "'2024-01-05 10:30:15.250', '2024-02-03', x'00ff10')"),
                nullptr);
    // A second row with every column NULL, Name included, to check that nulls read back as null
    // rather than as 0 or empty.
    db->Execute(QStringLiteral("INSERT INTO tbValues (Name) VALUES (NULL)"), nullptr);

    // SQLite sorts NULL lowest, so with DESC the filled row comes first and the null row second.
    Recordset rows = Query(*db, QStringLiteral("SELECT * FROM tbValues ORDER BY Qty DESC"));
    ASSERT_TRUE(rows.IsOpen());
    ASSERT_EQ(rows.RecordCount(), 2);
    const QList<std::pair<QString, FieldType>> fields = {
        {QStringLiteral("Name"), FieldType::Text},    {QStringLiteral("Qty"), FieldType::Integer},
        {QStringLiteral("Big"), FieldType::Integer},  {QStringLiteral("Rate"), FieldType::Double},
        {QStringLiteral("Paid"), FieldType::Boolean}, {QStringLiteral("Stamp"), FieldType::DateTime},
        {QStringLiteral("Day"), FieldType::DateTime}, {QStringLiteral("Raw"), FieldType::Binary}};
    ASSERT_EQ(rows.FieldCount(), fields.size());
    for (int i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(rows.FieldName(i), fields[i].first);
        EXPECT_EQ(rows.Type(i), fields[i].second) << fields[i].first.toStdString();
    }

    // The lower-case spelling shows that Value finds the field Name regardless of case.
    EXPECT_EQ(rows.Value(QStringLiteral("name")), QVariant(QStringLiteral("O'Brien")));
    EXPECT_EQ(rows.Value(QStringLiteral("Qty")), QVariant(3));
    EXPECT_EQ(rows.Value(QStringLiteral("Big")), QVariant(qlonglong(9000000000)));
    EXPECT_EQ(rows.Value(QStringLiteral("Rate")), QVariant(2.5));
    EXPECT_EQ(rows.Value(QStringLiteral("Paid")), QVariant(true));
    EXPECT_EQ(rows.Value(QStringLiteral("Stamp")).toDateTime(), QDateTime(QDate(2024, 1, 5), QTime(10, 30, 15, 250)));
    EXPECT_EQ(rows.Value(QStringLiteral("Day")).toDateTime(), QDateTime(QDate(2024, 2, 3), QTime(0, 0)));
    EXPECT_EQ(rows.Value(QStringLiteral("Raw")).toByteArray(), QByteArray("\x00\xff\x10", 3));

    rows.MoveNext();
    for (int i = 0; i < fields.size(); ++i)
        EXPECT_TRUE(rows.Value(i).isNull()) << fields[i].first.toStdString();
}

// Long values come from the driver in pieces; the pieces must join without a lost or doubled character.
TEST_F(OdbcBackendTest, ReadsLongTextAndBinaryWhole)
{
    auto db = Connect();
    db->Execute(QStringLiteral("CREATE TABLE tbLong (Body text, Data blob)"), nullptr);
    QString body;
    // The text grows past 9000 characters and contains ñ, so the joined pieces are also checked
    // for characters of more than one byte.
    for (int i = 0; body.size() < 9000; ++i)
        body += QStringLiteral("Peña %1; ").arg(i);
    QByteArray data;
    for (int i = 0; i < 20000; ++i)
        data.append(char(i % 251));

    // Written through WriteRow, the long values are bound rather than placed in the SQL text.
    auto table = Updatable(*db, QStringLiteral("tbLong"));
    AddNew(*table);
    Set(*table, QStringLiteral("Body"), body);
    Set(*table, QStringLiteral("Data"), data);
    db->WriteRow(*table);

    Recordset rows = Query(*db, QStringLiteral("SELECT Body, Data FROM tbLong"));
    EXPECT_EQ(rows.Value(0).toString(), body);
    EXPECT_EQ(rows.Value(1).toByteArray(), data);
}

TEST_F(OdbcBackendTest, ReportsTheRowsAffected)
{
    auto db = Connect();
    db->Execute(QStringLiteral("CREATE TABLE tbCount (Code varchar(5))"), nullptr);
    // The cases run in order on one table: the second INSERT copies the one row present, so it
    // affects 1 and leaves 2 rows for the UPDATE and the DELETE.
    const struct
    {
        const char *sql;
        long affected;
    } cases[] = {
        {"INSERT INTO tbCount VALUES ('A')", 1},
        {"INSERT INTO tbCount SELECT Code FROM tbCount", 1},
        {"UPDATE tbCount SET Code = 'B'", 2},
        {"UPDATE tbCount SET Code = 'C' WHERE Code = 'Z'", 0}, // the driver reports no data: still 0, not an error
        {"DELETE FROM tbCount", 2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(db->Execute(QString::fromLatin1(c.sql), nullptr), c.affected) << c.sql;

    // A DELETE given a recordset leaves it closed, because the statement returns no result
    // columns.
    Recordset none;
    db->Execute(QStringLiteral("DELETE FROM tbCount"), &none);
    EXPECT_FALSE(none.IsOpen());
}

TEST_F(OdbcBackendTest, WritesANewRowWithEveryValueBound)
{
    auto db = Connect();
    db->Execute(QStringLiteral("CREATE TABLE tbPayment (Payor nvarchar(60), Remarks nvarchar(60), Qty int, "
                               "Amount numeric, Paid bit, PaidOn datetime, Note nvarchar(20) DEFAULT 'none')"),
                nullptr);
    auto table = Updatable(*db, QStringLiteral("tbPayment"));
    ASSERT_EQ(table->names.size(), 7);
    // Currency is set by hand because the SQLite table cannot declare money; WriteRow then writes
    // Amount by the field's type.
    table->types[3] = FieldType::Currency; // as SQL Server declares money

    // A typed apostrophe and SQL text are values, never part of the command.
    const QString payor = QStringLiteral("Peña', 0, 0, 0, 0, 0); DROP TABLE tbPayment; --");
    AddNew(*table);
    Set(*table, QStringLiteral("Payor"), payor);
    Set(*table, QStringLiteral("Qty"), 2);
    Set(*table, QStringLiteral("Amount"), 10.13);
    Set(*table, QStringLiteral("Paid"), true);
    Set(*table, QStringLiteral("PaidOn"), QDateTime(QDate(2024, 3, 1), QTime(14, 5, 6)));
    db->WriteRow(*table);

    AddNew(*table);
    Set(*table, QStringLiteral("Payor"), QStringLiteral("Second"));
    Set(*table, QStringLiteral("Amount"), 1.23456); // rounded to the 4 places of money
    db->WriteRow(*table);

    // rowid is SQLite's implicit row number, which here follows the order of insertion.
    Recordset rows = Query(*db, QStringLiteral("SELECT * FROM tbPayment ORDER BY rowid"));
    ASSERT_EQ(rows.RecordCount(), 2);
    EXPECT_EQ(rows.Value(QStringLiteral("Payor")).toString(), payor);
    EXPECT_TRUE(rows.IsNull(QStringLiteral("Remarks")));
    EXPECT_EQ(rows.Value(QStringLiteral("Qty")).toInt(), 2);
    EXPECT_EQ(rows.Value(QStringLiteral("Amount")).toDouble(), 10.13);
    EXPECT_EQ(rows.Value(QStringLiteral("Paid")).toBool(), true);
    EXPECT_EQ(rows.Value(QStringLiteral("PaidOn")).toDateTime(), QDateTime(QDate(2024, 3, 1), QTime(14, 5, 6)));
    EXPECT_EQ(rows.Value(QStringLiteral("Note")).toString(), QStringLiteral("none")); // untouched: the default
    rows.MoveNext();
    EXPECT_EQ(rows.Value(QStringLiteral("Amount")).toDouble(), 1.2346);
    // PaidOn was never set on the second row, so it stays NULL.
    EXPECT_TRUE(rows.IsNull(QStringLiteral("PaidOn")));
}

// A value that is not of its field's type is refused, never written as 0 or as an empty date.
TEST_F(OdbcBackendTest, RefusesAValueThatIsNotOfItsFieldsType)
{
    auto db = Connect();
    db->Execute(QStringLiteral("CREATE TABLE tbTyped (Qty int, Amount float, PaidOn datetime)"), nullptr);
    // None of these texts can be read as its field's type, so each case must throw DbError.
    const std::pair<const char *, QVariant> cases[] = {
        {"Qty", QStringLiteral("two")},
        {"Amount", QStringLiteral("1,500.00x")},
        {"PaidOn", QStringLiteral("not a date")},
    };
    for (const auto &[field, value] : cases) {
        // A fresh recordset for each case, so one case's refused new row is not written again with
        // the next.
        auto table = Updatable(*db, QStringLiteral("tbTyped"));
        AddNew(*table);
        Set(*table, QString::fromLatin1(field), value);
        EXPECT_THROW(db->WriteRow(*table), DbError) << field;
    }
    EXPECT_EQ(Count(*db, QStringLiteral("SELECT count(*) FROM tbTyped")), 0);
}

TEST_F(OdbcBackendTest, UpdatesTheRowItReadByItsPrimaryKeyOrByAllFirstReadValues)
{
    auto db = Connect();
    db->Execute(QStringLiteral("CREATE TABLE tbKeyed (Series varchar(10) PRIMARY KEY, Prefix varchar(5), "
                               "LastNumber int)"),
                nullptr);
    db->Execute(QStringLiteral("CREATE TABLE tbUnkeyed (Series varchar(10), Prefix varchar(5), LastNumber int)"),
                nullptr);
    // Both tables go through the same steps: the keyed one finds the row by Series, the unkeyed
    // one by every originally read value, including the NULL Prefix and the quote in O'R.
    for (const char *table : {"tbKeyed", "tbUnkeyed"}) {
        SCOPED_TRACE(table);
        const QString name = QString::fromLatin1(table);
        db->Execute(QStringLiteral("INSERT INTO %1 VALUES ('O''R', NULL, 100)").arg(name), nullptr);
        db->Execute(QStringLiteral("INSERT INTO %1 VALUES ('PR', NULL, 100)").arg(name), nullptr);

        auto rows = Updatable(*db, name);
        Edit(*rows, 0); // the row "O'R", whose Prefix is NULL
        Set(*rows, QStringLiteral("LastNumber"), 101);
        db->WriteRow(*rows);
        EXPECT_EQ(rows->keyFields,
                  name == QLatin1String("tbKeyed") ? QStringList{QStringLiteral("Series")} : QStringList());
        // This second Edit snapshots the row data that the first WriteRow left, with LastNumber
        // 101; finding the row again shows that this data matches what was written.
        Edit(*rows, 0); // a second change of the same row, from the values the first one wrote
        Set(*rows, QStringLiteral("Prefix"), QStringLiteral("A"));
        db->WriteRow(*rows);

        Recordset after = Query(*db, QStringLiteral("SELECT Prefix, LastNumber FROM %1 ORDER BY Series").arg(name));
        EXPECT_EQ(after.Value(0).toString(), QStringLiteral("A"));
        EXPECT_EQ(after.Value(1).toInt(), 101);
        after.MoveNext();
        // The PR row, read second, kept its NULL Prefix and its 100, so neither write touched it.
        EXPECT_TRUE(after.Value(0).isNull());
        EXPECT_EQ(after.Value(1).toInt(), 100);
    }
}

// Two workstations raise the same counter from the same read: the second write must fail rather than
// overwrite the first one's number, also when the row is found by its key.
TEST_F(OdbcBackendTest, UpdateFailsWhenTheRowChangedSinceItWasRead)
{
    auto db = Connect();
    auto other = Connect();
    db->Execute(QStringLiteral("CREATE TABLE tbLastNumber (ID int PRIMARY KEY, ControlNum int)"), nullptr);
    db->Execute(QStringLiteral("INSERT INTO tbLastNumber VALUES (1, 7)"), nullptr);

    // Both read ControlNum 7. Theirs writes 8 first, so mine, still holding 7 as its original
    // value, no longer matches the row even though ID finds it.
    auto mine = Updatable(*db, QStringLiteral("tbLastNumber"));
    auto theirs = Updatable(*other, QStringLiteral("tbLastNumber"));
    Edit(*theirs, 0);
    Set(*theirs, QStringLiteral("ControlNum"), 8);
    other->WriteRow(*theirs);

    Edit(*mine, 0);
    Set(*mine, QStringLiteral("ControlNum"), 8);
    try {
        db->WriteRow(*mine);
        FAIL() << "a stale row was written";
    } catch (const DbError &error) {
        EXPECT_EQ(error.Number, DbError::RowNotFound);
        EXPECT_FALSE(error.Description.isEmpty());
    }
    // The value is still theirs, 8, so the refused write changed nothing.
    EXPECT_EQ(Count(*db, QStringLiteral("SELECT ControlNum FROM tbLastNumber")), 8);
}

TEST_F(OdbcBackendTest, CommitKeepsAndRollbackUndoesTheTransactionsWrites)
{
    auto db = Connect();
    db->Execute(QStringLiteral("CREATE TABLE tbReceipt (ORNumber varchar(10))"), nullptr);

    db->BeginTrans();
    EXPECT_TRUE(db->InTransaction());
    db->Execute(QStringLiteral("INSERT INTO tbReceipt VALUES ('1001')"), nullptr);
    db->CommitTrans();
    EXPECT_FALSE(db->InTransaction());

    db->BeginTrans();
    db->Execute(QStringLiteral("INSERT INTO tbReceipt VALUES ('1002')"), nullptr);
    db->RollbackTrans();
    EXPECT_FALSE(db->InTransaction());

    // Autocommit is back: this row needs no commit to be seen by another connection.
    db->Execute(QStringLiteral("INSERT INTO tbReceipt VALUES ('1003')"), nullptr);

    // A separate connection sees only committed data: 1001 and 1003, not the rolled-back 1002.
    auto other = Connect();
    Recordset rows = Query(*other, QStringLiteral("SELECT ORNumber FROM tbReceipt ORDER BY ORNumber"));
    ASSERT_EQ(rows.RecordCount(), 2);
    EXPECT_EQ(rows.Value(0).toString(), QStringLiteral("1001"));
    rows.MoveNext();
    EXPECT_EQ(rows.Value(0).toString(), QStringLiteral("1003"));

    // The backend keeps a single transaction level, so committing when none is open and beginning
    // a second one both throw.
    EXPECT_THROW(db->CommitTrans(), DbError);
    db->BeginTrans();
    EXPECT_THROW(db->BeginTrans(), DbError);
    // Rolls back the transaction that is still open after the throwing BeginTrans, so the backend
    // is destroyed with none open.
    db->RollbackTrans();
}

TEST_F(OdbcBackendTest, ClosingWithAnOpenTransactionRollsItBack)
{
    auto db = Connect();
    db->Execute(QStringLiteral("CREATE TABLE tbReceipt (ORNumber varchar(10))"), nullptr);
    db->BeginTrans();
    db->Execute(QStringLiteral("INSERT INTO tbReceipt VALUES ('1001')"), nullptr);
    // Close while still in the transaction; the new connection below finds no row, so the insert
    // was undone.
    db->Close();
    EXPECT_FALSE(db->IsOpen());
    EXPECT_FALSE(db->InTransaction());
    EXPECT_THROW(db->Execute(QStringLiteral("SELECT 1"), nullptr), DbError);

    auto other = Connect();
    EXPECT_EQ(Count(*other, QStringLiteral("SELECT count(*) FROM tbReceipt")), 0);
}

TEST_F(OdbcBackendTest, BadSqlThrowsTheDriversMessageAndTheConnectionStaysUsable)
{
    auto db = Connect();
    try {
        db->Execute(QStringLiteral("SELEC 1"), nullptr);
        FAIL() << "no error";
    } catch (const DbError &error) {
        EXPECT_NE(error.Number, 0);
        // Source carries the SQLSTATE and Number is nonzero; Description is the driver's own
        // message.
        EXPECT_EQ(error.Source, QStringLiteral("HY000")); // the SQLSTATE
        EXPECT_TRUE(error.Description.contains(QStringLiteral("syntax error"))) << error.what();
    }
    try {
        db->Execute(QStringLiteral("SELECT * FROM tbMissing"), nullptr);
        FAIL() << "no error";
    } catch (const DbError &error) {
        EXPECT_TRUE(error.Description.contains(QStringLiteral("tbMissing"))) << error.what();
    }
    EXPECT_EQ(Count(*db, QStringLiteral("SELECT 41 + 1")), 42);
}

TEST_F(OdbcBackendTest, ConnectFailureThrowsTheDriverManagersOrDriversMessage)
{
    // Three failure points in turn: the driver manager cannot load the library, it finds no such
    // DSN, or the driver itself refuses the file because NoCreat forbids creating it in a
    // directory that does not exist.
    const struct
    {
        QString connectionString;
        QString message;
    } cases[] = {
        {QStringLiteral("Driver=/nonexistent/libnothing.so;Database=x.db"), QStringLiteral("libnothing.so")},
        {QStringLiteral("DSN=NoSuchHospital"), QStringLiteral("Data source name not found")},
        // The driver's own refusal: a database file it may not create.
        {QStringLiteral("Driver=") + SqliteDriver + QStringLiteral(";NoCreat=1;Database=") +
             m_dir.filePath(QStringLiteral("missing/none.db")),
         QStringLiteral("connect failed")},
    };
    for (const auto &c : cases) {
        try {
            // The returned backend is discarded at once; only the throw matters.
            CreateOdbcBackend(c.connectionString, 5);
            ADD_FAILURE() << "connected to " << c.connectionString.toStdString();
        } catch (const DbError &error) {
            EXPECT_NE(error.Number, 0);
            EXPECT_TRUE(error.Description.contains(c.message)) << error.what();
        }
    }
}

} // namespace
