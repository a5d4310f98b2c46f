// The hospital creator: the seven files, their schema, procedures, functions and demo rows, from a source
// folder laid out as hospitaldb/ is, and from the files built into the program.

#include "hospitaldb/CreateHospital.h"
#include "platform/db/Connection.h"
#include "platform/db/sqlite/StandinBackend.h"
#include "platform/db/sqlite/StandinProcedure.h"
#include "platform/db/sqlite/StandinSchema.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Makes the parent folders first, so a nested path such as procedures/BILLING/x.sql can be written
// into an empty temporary folder; a failed open fails the test, and the ASSERT returns from Write
// alone, not from its caller.
void Write(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

// Each test gets its own small source tree, laid out with schema, procedures, functions and demo
// folders, and its own empty target folder for the hospital files.
class CreateHospital : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both temporary folders must exist before anything is written or created.
        ASSERT_TRUE(m_source.isValid() && m_target.isValid());
        Write(
            Source(QStringLiteral("schema/BILLING.sql")),
            QStringLiteral("-- The cashier's shifts.\n"
                           "CREATE TABLE tbCashShift (ShiftNum varchar(10) NOT NULL PRIMARY KEY, BeginHour int NULL,\n"
                           "    StartDate datetime NULL);\n"
                           "CREATE INDEX ixShift ON tbCashShift (BeginHour);\n"));
        // The file name is in lower case, yet the function and demo files reach this table as
        // BUILD_FILE, so the tests depend on database names matching regardless of case.
        Write(Source(QStringLiteral("schema/build_file.sql")),
              QStringLiteral("CREATE TABLE tbCoDoctor (DoctorID varchar(10) NULL, WRate money NULL);\n"));
        // The parameters header declares the call's arguments; @BeginHour defaults to 6, which is
        // how the one-argument call later yields "2|6|12/13/2026".
        Write(Source(QStringLiteral("procedures/BILLING/spCash_AddShift.sql")),
              QStringLiteral("-- parameters: @ShiftNum varchar(10), @BeginHour int = 6\n"
                             "INSERT INTO BILLING.tbCashShift (ShiftNum, BeginHour, StartDate) VALUES (@ShiftNum, "
                             "@BeginHour, '12/13/2026');\n"
                             "SELECT ShiftNum, BeginHour, StartDate FROM BILLING.tbCashShift ORDER BY ShiftNum;\n"));
        // ifnull turns a doctor with no row into 0, the second value the function test expects.
        Write(Source(QStringLiteral("functions/BILLING/fn_GetWithHoldingTax.sql")),
              QStringLiteral(
                  "-- parameters: @DoctorID varchar(10)\n"
                  "SELECT ifnull((SELECT WRate FROM BUILD_FILE.tbCoDoctor WHERE DoctorID = @DoctorID), 0);\n"));
        // Demo rows are loaded only when the demo flag is true; BILLING's demo file fills
        // tbCashShift, and BUILD_FILE's fills tbCoDoctor.
        Write(
            Source(QStringLiteral("demo/BILLING.sql")),
            QStringLiteral(
                "INSERT INTO tbCashShift (ShiftNum, BeginHour, StartDate) VALUES ('1', 6, '01/05/2024 08:30:00');\n"));
        Write(Source(QStringLiteral("demo/BUILD_FILE.sql")),
              QStringLiteral("INSERT INTO tbCoDoctor VALUES ('D1', '0.10');\n"));
    }

    QString Source(const QString &path) const { return m_source.filePath(path); }
    QString Target() const { return m_target.path(); }

    db::ConnectionPtr Open() { return db::Connection::Open(db::standin::StandinConnectionString(Target())); }

    // Takes the recordset by value and walks it to the end, joining fields with '|' and rows with
    // ';'; a one-row count gives "0", and no rows give an empty string.
    static QString Rows(db::Recordset rows)
    {
        QStringList lines;
        for (; !rows.EOF_(); rows.MoveNext()) {
            QStringList fields;
            for (int i = 0; i < rows.FieldCount(); ++i)
                fields.append(rows.Text(i));
            lines.append(fields.join(QLatin1Char('|')));
        }
        return lines.join(QLatin1Char(';'));
    }

    QTemporaryDir m_source;
    QTemporaryDir m_target;
};

TEST_F(CreateHospital, MakesTheSevenFilesWithSchemaProceduresAndFunctions)
{
    // With the flag false no demo rows are loaded, so tbCashShift starts empty.
    hospitaldb::CreateHospitalFrom(m_source.path(), Target(), false);
    // Every database in DatabaseNames gets its file, including those that have no source file in
    // this tree.
    for (const QString &database : db::standin::DatabaseNames())
        EXPECT_TRUE(QFile::exists(db::standin::DatabaseFilePath(Target(), database))) << database.toStdString();
    db::ConnectionPtr db = Open();
    EXPECT_EQ(Rows(db->OpenRecordset(QStringLiteral("select count(*) from BILLING..tbCashShift"))),
              QStringLiteral("0"));
    // A procedure file round-trips through a call, its values converted as the column types say.
    EXPECT_EQ(Rows(db->OpenRecordset(QStringLiteral("BILLING..spCash_AddShift '2'"))),
              QStringLiteral("2|6|12/13/2026"));
    // The lookup with 'd2' finds 'D2', and the mixed-case Billing.dbo three-part name resolves;
    // 'none' matches no row and falls through ifnull to 0.
    db->Execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDoctor VALUES ('D2', '0.15')"));
    EXPECT_EQ(Rows(db->OpenRecordset(QStringLiteral("select Billing.dbo.fn_GetWithHoldingTax('d2'), "
                                                    "Billing.dbo.fn_GetWithHoldingTax('none')"))),
              QStringLiteral("0.15|0"));
}

// The demo datetime '01/05/2024 08:30:00' reads back as "1/5/2024 8:30:00 AM", and the money
// '0.10' reads back as "0.1".
TEST_F(CreateHospital, TheDemoFlagAddsTheDemoRows)
{
    hospitaldb::CreateHospitalFrom(m_source.path(), Target(), true);
    db::ConnectionPtr db = Open();
    EXPECT_EQ(Rows(db->OpenRecordset(QStringLiteral("select * from BILLING..tbCashShift"))),
              QStringLiteral("1|6|1/5/2024 8:30:00 AM"));
    EXPECT_EQ(Rows(db->OpenRecordset(QStringLiteral("select WRate from BUILD_FILE..tbCoDoctor"))),
              QStringLiteral("0.1"));
}

TEST_F(CreateHospital, CreatingAgainGivesAFreshHospital)
{
    // The inner block ends the connection's life before the second create runs on the same folder.
    hospitaldb::CreateHospitalFrom(m_source.path(), Target(), true);
    {
        db::ConnectionPtr db = Open();
        db->Execute(QStringLiteral("INSERT INTO BILLING..tbCashShift (ShiftNum) VALUES ('9')"));
    }
    // The second create has no demo flag, so both the demo row and the hand-written '9' must be
    // gone, leaving a count of 0.
    hospitaldb::CreateHospitalFrom(m_source.path(), Target(), false);
    db::ConnectionPtr db = Open();
    EXPECT_EQ(Rows(db->OpenRecordset(QStringLiteral("select count(*) from BILLING..tbCashShift"))),
              QStringLiteral("0"));
}

TEST_F(CreateHospital, AFaultInAFileNamesTheFileAndTheStatement)
{
    // The second statement puts 'six' into an int column; the error must name the file by its path
    // in the source tree and quote the failing text.
    Write(Source(QStringLiteral("demo/BILLING.sql")),
          QStringLiteral("INSERT INTO tbCashShift (ShiftNum, BeginHour) VALUES ('1', 6);\n"
                         "INSERT INTO tbCashShift (ShiftNum, BeginHour) VALUES ('2', 'six');\n"));
    try {
        hospitaldb::CreateHospitalFrom(m_source.path(), Target(), true);
        // This is reached only if the create did not throw.
        ADD_FAILURE() << "no error";
    } catch (const db::DbError &error) {
        EXPECT_TRUE(error.Description.contains(QLatin1String("demo/BILLING.sql"))) << error.Description.toStdString();
        EXPECT_TRUE(error.Description.contains(QLatin1String("'six'"))) << error.Description.toStdString();
    }
    // A parameter without its '@' is malformed. The call below passes false, so the bad demo file
    // is not read and the throw must come from this header.
    Write(Source(QStringLiteral("procedures/BILLING/spBroken.sql")),
          QStringLiteral("-- parameters: BeginHour int\nSELECT 1;\n"));
    EXPECT_THROW(hospitaldb::CreateHospitalFrom(m_source.path(), Target(), false), db::DbError);
}

// The files of hospitaldb/ as built into the program: they make a hospital, with demo rows, and every
// procedure and function in it can be read.
TEST(BuiltInHospital, BuildsWithItsDemoRowsAndReadableProcedures)
{
    QTemporaryDir target;
    // Builds from the files built into the program, with demo rows.
    hospitaldb::CreateHospital(target.path(), true);
    db::ConnectionPtr db = db::Connection::Open(db::standin::StandinConnectionString(target.path()));
    int procedures = 0;
    for (const QString &database : db::standin::DatabaseNames()) {
        // Each database keeps its procedures and functions in norvane_procedures, with Kind "F"
        // marking a function; every stored source must parse again.
        db::Recordset rows =
            db->OpenRecordset(QStringLiteral("select Name, Kind, Source from %1..norvane_procedures").arg(database));
        for (; !rows.EOF_(); rows.MoveNext(), ++procedures)
            EXPECT_NO_THROW(
                db::standin::ParseProcedure(database, rows.Text(0), rows.Text(1) == QLatin1String("F"), rows.Text(2)))
                << rows.Text(0).toStdString();
    }
    // Counts the .sql files under any procedures or functions folder of the built-in sources. The
    // count must equal the stored rows, so that each file ends up as exactly one row.
    QDirIterator files(hospitaldb::EmbeddedSourceFolder(), {QStringLiteral("*.sql")}, QDir::Files,
                       QDirIterator::Subdirectories);
    int procedureFiles = 0;
    // next() advances the iterator and returns the path, and filePath() then gives the same path
    // for the second test.
    while (files.hasNext())
        if (files.next().contains(QLatin1String("/procedures/")) ||
            files.filePath().contains(QLatin1String("/functions/")))
            ++procedureFiles;
    EXPECT_EQ(procedures, procedureFiles);
}

TEST(HospitalCommand, CreatesTheDemoHospitalAndRefusesWrongUse)
{
    QTemporaryDir target;
    const QString folder = target.filePath(QStringLiteral("demo"));
    QProcess command;
    // The target folder "demo" does not exist yet; create makes it.
    command.start(QStringLiteral(NORVANE_HOSPITALDB), {QStringLiteral("create"), QStringLiteral("--demo"), folder});
    ASSERT_TRUE(command.waitForFinished(60000));
    EXPECT_EQ(command.exitCode(), 0) << command.readAllStandardError().toStdString();
    EXPECT_TRUE(QFile::exists(db::standin::DatabaseFilePath(folder, QStringLiteral("ACCOUNTING"))));

    // An unknown command gives exit code 2, distinct from the 1 that a failed create or exec
    // gives.
    command.start(QStringLiteral(NORVANE_HOSPITALDB), {QStringLiteral("make"), folder});
    ASSERT_TRUE(command.waitForFinished(60000));
    EXPECT_EQ(command.exitCode(), 2);
}

} // namespace
