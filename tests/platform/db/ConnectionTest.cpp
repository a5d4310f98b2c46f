// The connection: opening, errors and the error list, the default database, and the trace of texts.

#include "StandinFixture.h"

#include "platform/db/SqlQuote.h"
#include "platform/db/sqlite/StandinBackend.h"
#include "platform/db/sqlite/StandinErrorSource.h"
#include "platform/db/sqlite/StandinSchema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

TEST_F(StandinTest, AFailingStatementGivesAnErrorNamingTheStatementAndTheReason)
{
    const QString text = QStringLiteral("select Nothing from BILLING..tbCashShift");
    try {
        // Exec reports a failed statement by throwing db::DbError; ADD_FAILURE below runs only if
        // nothing is thrown.
        Exec(text);
        ADD_FAILURE() << "no error";
    } catch (const db::DbError &error) {
        EXPECT_EQ(error.Number, db::DbError::ErrorsInCommand);
        // The description carries both the engine's reason and the statement text.
        EXPECT_TRUE(error.Description.contains(QLatin1String("no such column: Nothing")))
            << error.Description.toStdString();
        EXPECT_TRUE(error.Description.contains(text)) << error.Description.toStdString();
        // The connection's error list holds exactly the one error that was thrown.
        ASSERT_EQ(Db()->Errors().size(), 1);
        EXPECT_EQ(Db()->Errors().first().Description, error.Description);
    }
    // The list holds the errors of the last command only.
    Exec(QStringLiteral("select * from BILLING..tbCashShift"));
    // One successful command is enough to empty the list.
    EXPECT_TRUE(Db()->Errors().isEmpty());
}

TEST_F(StandinTest, ATextTheStandInCannotRunIsAnErrorNotACrash)
{
    for (const char *text : {"select * from NOSUCHDB..tbX", "select (1", "select 'open", "BEGIN TRAN", "DECLARE @x int",
                             "select @x", "EXEC"}) {
        // EXPECT_THROW is not fatal, so every text is tried even after one of them fails.
        EXPECT_THROW(Exec(QString::fromLatin1(text)), db::DbError) << text;
    }
}

TEST_F(StandinTest, UseChangesTheDefaultDatabase)
{
    // After USE, unqualified table names resolve in PATIENT_DATA, whose tbHospitalInfo holds DEMO.
    Exec(QStringLiteral("USE PATIENT_DATA"));
    EXPECT_EQ(Db()->DefaultDatabase(), QStringLiteral("PATIENT_DATA"));
    EXPECT_EQ(Rows(QStringLiteral("select ClientCode from tbHospitalInfo")), QStringLiteral("DEMO"));
    // The name is accepted in lower case; the same unqualified table then reads from BILLING.
    Db()->SetDefaultDatabase(QStringLiteral("billing"));
    EXPECT_EQ(Rows(QStringLiteral("select Company from tbHospitalInfo")), QStringLiteral("Billing Co"));
    // An unknown database name is refused with an error.
    EXPECT_THROW(Db()->SetDefaultDatabase(QStringLiteral("NOWHERE")), db::DbError);
}

// The start-up migration adds a settings column when it is missing; it runs at every start.
TEST_F(StandinTest, TheMigrationAddsAMissingColumnOnce)
{
    // The IF NOT EXISTS test over SYS.columns must skip the ALTER on a second run, where the
    // column already exists.
    const QString migration = QStringLiteral(
        "USE BILLING;IF NOT EXISTS(SELECT 1 FROM SYS.columns WHERE name = N'ActivateShowCompanyWT' AND OBJECT_ID = "
        "OBJECT_ID(N'Billing..TbhospitalInfo')) BEGIN ALTER TABLE BILLING..tbHospitalInfo ADD ActivateShowCompanyWT "
        "varchar(10) NULL END");
    Exec(migration);
    // Run twice, as at two starts; the second run must neither fail nor add the column again.
    Exec(migration);
    Exec(QStringLiteral("update BILLING..tbHospitalInfo set ActivateShowCompanyWT = '1'"));
    // The filter '1  ' matches the stored '1': the comparison ignores trailing blanks, as the
    // server's does.
    EXPECT_EQ(Rows(QStringLiteral(
                  "SELECT ISNULL(ActivateShowCompanyWT,0) AS ActivateShowCompanyWT FROM BILLING..TBHOSPITALINFO "
                  "where activateshowcompanywt = '1  '")),
              QStringLiteral("1"));
    // The new column has the server's length.
    EXPECT_THROW(Exec(QStringLiteral("update BILLING..tbHospitalInfo set ActivateShowCompanyWT = '12345678901'")),
                 db::DbError);
}

TEST_F(StandinTest, OpeningAFolderWithoutAHospitalIsAnError)
{
    QTemporaryDir empty;
    // Both an empty folder and one that does not exist fail with ConnectionFailed.
    for (const QString &folder : QStringList{empty.path(), empty.path() + QStringLiteral("/missing")}) {
        try {
            db::Connection::Open(db::standin::StandinConnectionString(folder));
            ADD_FAILURE() << folder.toStdString();
        } catch (const db::DbError &error) {
            EXPECT_EQ(error.Number, db::DbError::ConnectionFailed);
        }
    }
}

// A folder that has lost one of its files is named as it is; the message does not offer to create a hospital over
// what is left of it.
TEST_F(StandinTest, AnIncompleteHospitalIsNamedAsSuch)
{
    QTemporaryDir dir;
    // Every database file but STATION is copied from the fixture's hospital into a fresh folder.
    for (const QString &database : db::standin::DatabaseNames()) {
        if (database != QLatin1String("STATION")) {
            ASSERT_TRUE(QFile::copy(db::standin::DatabaseFilePath(Folder(), database),
                                    db::standin::DatabaseFilePath(dir.path(), database)));
        }
    }
    // The expected message is built from the canonical path, the same path the connection string
    // is built from.
    const QString folder = QFileInfo(dir.path()).canonicalFilePath();
    try {
        db::Connection::Open(db::standin::StandinConnectionString(folder));
        ADD_FAILURE() << "opened";
    } catch (const db::DbError &error) {
        EXPECT_EQ(error.Number, db::DbError::ConnectionFailed);
        EXPECT_EQ(error.Description, QStringLiteral("The stand-in hospital in \"") + folder +
                                         QStringLiteral("\" is incomplete: STATION.sqlite is missing. Put it back "
                                                        "from a copy of the hospital."));
    }
}

// A folder reaches SQLite whole, whatever its name holds: the hospital in "<dir>/a;b" is that one, never the one in
// "<dir>/a" that the name cut at its ";" would give.
TEST_F(StandinTest, AHospitalFolderIsOpenedWholeWhateverItsNameHolds)
{
    QTemporaryDir dir;
    // Each name holds something a connection string treats as special: ';', '=', braces, quotes,
    // outer spaces or a "%1".
    const QStringList names = {QStringLiteral("a"),     QStringLiteral("a;b"), QStringLiteral("a;Data Source=a"),
                               QStringLiteral(" a "),   QStringLiteral("{a}"), QStringLiteral("a}b;c"),
                               QStringLiteral("'a;b'"), QStringLiteral("\"a"), QStringLiteral("a=b"),
                               QStringLiteral("a'b%1")};
    // Each folder gets a full hospital whose Company is set to the folder's own name, passed
    // through SqlQuote.
    for (const QString &name : names) {
        const QString folder = dir.filePath(name);
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const QString &database : db::standin::DatabaseNames())
            ASSERT_TRUE(QFile::copy(db::standin::DatabaseFilePath(Folder(), database),
                                    db::standin::DatabaseFilePath(folder, database)));
        const QString connection = db::standin::StandinConnectionString(folder);
        EXPECT_TRUE(db::standin::IsStandinConnectionString(connection)) << qPrintable(connection);
        db::Connection::Open(connection)
            ->Execute(QStringLiteral("DELETE FROM BILLING..tbHospitalInfo; INSERT INTO "
                                     "BILLING..tbHospitalInfo (Company) VALUES (") +
                      db::SqlQuote(name) + QLatin1Char(')'));
    }
    // A second pass reopens each folder; a name cut at ";" would open "a" and read back "a"
    // instead of the name.
    for (const QString &name : names) {
        const db::ConnectionPtr connection =
            db::Connection::Open(db::standin::StandinConnectionString(dir.filePath(name)));
        EXPECT_EQ(Render(connection->OpenRecordset(QStringLiteral("select Company from BILLING..tbHospitalInfo"))),
                  name);
    }
}

TEST_F(StandinTest, AClosedConnectionRefusesCommands)
{
    db::ConnectionPtr connection = OpenConnection();
    EXPECT_TRUE(connection->IsOpen());
    connection->Close();
    // Close moves the connection to the Closed state, and any later command is refused with an
    // error.
    EXPECT_EQ(connection->GetState(), db::Connection::State::Closed);
    EXPECT_THROW(connection->Execute(QStringLiteral("select 1")), db::DbError);
}

TEST_F(StandinTest, AnAbsentConnectionFailsAsAClosedOneDoes)
{
    db::ConnectionPtr connection = OpenConnection();
    // For a non-null pointer, RequireConnection gives back the same object.
    EXPECT_EQ(&db::RequireConnection(connection), connection.get());
    connection->Close();
    // Stays 0 if the closed connection did not throw, so the comparison below then fails.
    long closedNumber = 0;
    QString closedDescription;
    try {
        connection->Execute(QStringLiteral("select 1"));
    } catch (const db::DbError &error) {
        closedNumber = error.Number;
        closedDescription = error.Description;
    }
    try {
        // A null pointer fails with ObjectClosed, with the same number and words as a command on a
        // closed connection.
        db::RequireConnection(db::ConnectionPtr());
        ADD_FAILURE() << "no error without a connection";
    } catch (const db::DbError &error) {
        EXPECT_EQ(error.Number, db::DbError::ObjectClosed);
        EXPECT_EQ(error.Number, closedNumber);
        EXPECT_EQ(error.Description, closedDescription);
    }
}

TEST_F(StandinTest, TheConnectionTellsWhetherItIsTheStandIn)
{
    EXPECT_TRUE(OpenConnection()->IsStandin());
}

TEST_F(StandinTest, EveryTextIsTracedAsSent)
{
    QTemporaryDir dir;
    const QString trace = dir.filePath(QStringLiteral("trace.sql"));
    // Tracing is switched on by this variable, naming the file the texts are written to.
    qputenv("NORVANE_SQL_TRACE", trace.toLocal8Bit());
    const QString first = QStringLiteral("select * from billing..tbCashShift where ShiftNum = '1'");
    const QString second = QStringLiteral("Billing..spNoSuchProcedure 'x'");
    Exec(first);
    // The failing text is written to the trace too, so it goes to the file before it runs.
    EXPECT_THROW(Exec(second), db::DbError);
    qunsetenv("NORVANE_SQL_TRACE");
    // Run after the variable is removed, this text must not appear in the file.
    Exec(QStringLiteral("select 'not traced'"));
    QFile file(trace);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // One line per text, in the order sent, each ending with '\n'.
    EXPECT_EQ(QString::fromUtf8(file.readAll()), first + QLatin1Char('\n') + second + QLatin1Char('\n'));
}

// A typed value enters the text through SqlQuote: an apostrophe is stored as typed and cannot end the literal.
TEST_F(StandinTest, QuotedValuesAreStoredAsTyped)
{
    // SqlQuote doubles each apostrophe and wraps the value in quotes; an empty string gives ''.
    EXPECT_EQ(db::SqlQuote(QStringLiteral("O'Brien")), QStringLiteral("'O''Brien'"));
    EXPECT_EQ(db::SqlQuote(QString()), QStringLiteral("''"));
    // SqlEscape doubles the apostrophes but adds no quotes, and leaves '%' as it is.
    EXPECT_EQ(db::SqlEscape(QStringLiteral("it's 100%")), QStringLiteral("it''s 100%"));
    // The values include a DELETE hidden in a literal and a non-ASCII letter; each must be found
    // again by the same quoted value.
    for (const QString &typed : {QStringLiteral("O'Brien"), QStringLiteral("x'; DELETE FROM BILLING..tbCashShift; --"),
                                 QStringLiteral("''"), QStringLiteral("Niño")}) {
        Exec(QStringLiteral("update BILLING..tbCashORMaster set PaymentFor = ") + db::SqlQuote(typed) +
             QStringLiteral(" where RefNum = 'OR3'"));
        EXPECT_EQ(Scalar(QStringLiteral("select PaymentFor from BILLING..tbCashORMaster where PaymentFor = ") +
                         db::SqlQuote(typed))
                      .toString(),
                  typed);
    }
    // Both shifts are still there, so the DELETE inside the quoted value never ran.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from BILLING..tbCashShift")).toInt(), 2);
}

// A second row of one key is refused with the number and words the hospital's server gives, whichever kind of
// key it meets, and the first row stays as it was.
TEST_F(StandinTest, ASecondRowOfOneKeyIsRefusedAsTheServerRefusesIt)
{
    // One column under a UNIQUE constraint and a unique index over two others, so that both kinds
    // of key are met.
    Exec(QStringLiteral("CREATE TABLE BILLING..tbKeyed (Code varchar(10) NOT NULL UNIQUE, Batch varchar(10) NULL, "
                        "Line int NULL)"));
    // The index spans two columns: neither Batch nor Line alone repeats, only the pair.
    Exec(QStringLiteral("CREATE UNIQUE INDEX ixKeyedLine ON BILLING..tbKeyed (Batch, Line)"));
    Exec(QStringLiteral("INSERT INTO BILLING..tbKeyed VALUES ('A', 'B1', 1)"));
    Exec(QStringLiteral("INSERT INTO BILLING..tbKeyed VALUES ('D', 'B2', 2)"));
    struct Case
    {
        const char *text;
        long number;
        const char *description;
    };
    const Case cases[] = {
        {"INSERT INTO BILLING..tbCashShift (ShiftNum, BeginHour) VALUES ('S1', 9)", 2627,
         "Violation of PRIMARY KEY constraint 'PK_tbCashShift'. Cannot insert duplicate key in object "
         "'dbo.tbCashShift'."},
        {"INSERT INTO BILLING..tbKeyed VALUES ('a ', 'B3', 3)", 2627,
         "Violation of UNIQUE KEY constraint 'UQ_tbKeyed'. Cannot insert duplicate key in object 'dbo.tbKeyed'."},
        {"UPDATE BILLING..tbKeyed SET Code = 'A' WHERE Code = 'D'", 2627,
         "Violation of UNIQUE KEY constraint 'UQ_tbKeyed'. Cannot insert duplicate key in object 'dbo.tbKeyed'."},
        {"INSERT INTO BILLING..tbKeyed VALUES ('C', 'B1', 1)", 2601,
         "Cannot insert duplicate key row in object 'dbo.tbKeyed' with unique index 'ixKeyedLine'."},
    };
    // Shift S1 with hour 8 is stored first, so the first case meets its primary key.
    Exec(QStringLiteral("INSERT INTO BILLING..tbCashShift (ShiftNum, BeginHour) VALUES ('S1', 8)"));
    // The cases meet the primary key, the UNIQUE column ('a ' equals 'A' without case and trailing
    // blanks), the same column through an UPDATE, and the two-column index.
    for (const Case &c : cases) {
        try {
            Exec(QString::fromLatin1(c.text));
            ADD_FAILURE() << c.text << ": no error";
        } catch (const db::DbError &error) {
            EXPECT_EQ(error.Number, c.number) << c.text;
            EXPECT_EQ(error.Description, QLatin1String(c.description)) << c.text;
            EXPECT_EQ(error.Source, db::standin::ErrorSource());
        }
    }
    // The refused insert left S1 with its first hour, 8, not 9.
    EXPECT_EQ(Rows(QStringLiteral("select ShiftNum, BeginHour from BILLING..tbCashShift where ShiftNum = 'S1'")),
              QStringLiteral("S1|8"));
    // Rows joins the fields with '|' and the rows with ';'.
    EXPECT_EQ(Rows(QStringLiteral("select Code, Batch, Line from BILLING..tbKeyed order by Code")),
              QStringLiteral("A|B1|1;D|B2|2"));
    // Any other refusal keeps the server's general number.
    try {
        // No Code given breaks its NOT NULL, which is not a key.
        Exec(QStringLiteral("INSERT INTO BILLING..tbKeyed (Batch) VALUES ('B4')"));
        ADD_FAILURE() << "a row without its code was stored";
    } catch (const db::DbError &error) {
        EXPECT_EQ(error.Number, db::DbError::ErrorsInCommand);
    }
}

} // namespace
