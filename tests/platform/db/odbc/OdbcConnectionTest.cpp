// The ODBC backend as the system uses it: through db::Connection and its recordsets, on Debian's SQLite ODBC
// driver.

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace db;

namespace {

// Each test gets its own QTemporaryDir, so billing.db does not exist yet when the connection opens
// it and every test starts from an empty database.
class OdbcConnectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The driver is named by the path of its shared library, not by a configured data source
        // name, so the test needs only that library to be installed.
        m_connectionString = QStringLiteral("Driver=/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so;Database=") +
                             m_dir.filePath(QStringLiteral("billing.db")) + QStringLiteral(";Timeout=2000");
    }

    QTemporaryDir m_dir;
    QString m_connectionString;
};

TEST_F(OdbcConnectionTest, WritesThroughAnUpdatableRecordsetAndReadsBack)
{
    ConnectionPtr connection = Connection::Open(m_connectionString);
    ASSERT_TRUE(connection->IsOpen());
    connection->Execute(QStringLiteral("CREATE TABLE tbCashPrincipalOR (PrincipalOR varchar(20) PRIMARY KEY, "
                                       "Payor nvarchar(60), Amount float, DateIssued datetime)"));

    // The payor holds a non-ASCII letter, a comma, a period and an apostrophe, so the read-back
    // check covers nvarchar text and quoting on the write.
    const QString payor = QStringLiteral("Dela Cruz, Ma. Niña O'Hara");
    Recordset rows =
        connection->OpenRecordset(QStringLiteral("select * from tbCashPrincipalOR where PrincipalOR = 'P-1'"));
    // The key is not stored yet, so the recordset opens at EOF; AddNew, then SetValue for each
    // column, then Update inserts the row.
    EXPECT_TRUE(rows.EOF_());
    rows.AddNew();
    rows.SetValue(QStringLiteral("PrincipalOR"), QStringLiteral("P-1"));
    rows.SetValue(QStringLiteral("Payor"), payor);
    rows.SetValue(QStringLiteral("Amount"), 1500.25);
    rows.SetValue(QStringLiteral("DateIssued"), QDateTime(QDate(2024, 5, 6), QTime(0, 0)));
    rows.Update();

    // The select runs again so that the values are read from the database and not from the buffer
    // of the recordset that wrote them.
    rows = connection->OpenRecordset(QStringLiteral("select * from tbCashPrincipalOR where PrincipalOR = 'P-1'"));
    ASSERT_EQ(rows.RecordCount(), 1);
    // The field is named in lower case here, so lookup by name must ignore case.
    EXPECT_EQ(rows.Text(QStringLiteral("payor")), payor);
    EXPECT_EQ(rows.Text(QStringLiteral("Amount")), QStringLiteral("1500.25"));
    // The date reads as month/day/year without leading zeros, and its midnight time is not shown.
    EXPECT_EQ(rows.Text(QStringLiteral("DateIssued")), QStringLiteral("5/6/2024"));

    // The reopened recordset stands on the stored row, so this Update changes that row in place,
    // and the integer 1600 is stored in the float column.
    rows.SetValue(QStringLiteral("Amount"), 1600);
    rows.Update();
    EXPECT_EQ(connection->OpenRecordset(QStringLiteral("select Amount from tbCashPrincipalOR")).Value(0).toDouble(),
              1600.0);
}

TEST_F(OdbcConnectionTest, ErrorsGoToTheErrorListAndRollbackUndoesTheSave)
{
    ConnectionPtr connection = Connection::Open(m_connectionString);
    connection->Execute(QStringLiteral("CREATE TABLE tbReceipt (ORNumber varchar(10))"));

    // Inside the transaction, the good insert is followed by one that names a missing table. That
    // statement throws DbError and leaves exactly one entry in Errors, whose Description names the
    // table.
    connection->BeginTrans();
    connection->Execute(QStringLiteral("INSERT INTO tbReceipt VALUES ('1001')"));
    EXPECT_THROW(connection->Execute(QStringLiteral("INSERT INTO tbMissing VALUES ('1001')")), DbError);
    ASSERT_EQ(connection->Errors().size(), 1);
    EXPECT_TRUE(connection->Errors().first().Description.contains(QStringLiteral("tbMissing")));
    connection->RollbackTrans();
    // RollbackTrans empties the error list, and the count of 0 below shows that the first insert
    // was undone as well.
    EXPECT_TRUE(connection->Errors().isEmpty());

    EXPECT_EQ(connection->OpenRecordset(QStringLiteral("SELECT count(*) FROM tbReceipt")).Value(0).toInt(), 0);
    // A driver library that does not exist makes Open throw DbError.
    EXPECT_THROW(Connection::Open(QStringLiteral("Driver=/nonexistent/libnothing.so;Database=x.db")), DbError);
}

} // namespace
