// Looking at a hospital's rows with the usual tools: norvane-hospitaldb exec prints a query's rows as a table, and
// the sqlite3 shell reads and writes the files with the stand-in's collation and functions loaded.

#include "hospitaldb/CreateHospital.h"
#include "platform/db/Connection.h"
#include "platform/db/sqlite/StandinBackend.h"
#include "platform/db/sqlite/StandinSchema.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An exitCode of -1 means the run did not finish in time, did not exit normally, or that the
// sqlite3 shell could not be found.
struct ToolRun
{
    int exitCode = -1;
    QString output;
    QString errors;
};

// Runs by default with the system environment and waits up to 60 s. On a timeout it returns at
// once with -1 and empty text; after a crash it still reads both streams.
ToolRun RunTool(const QString &program, const QStringList &arguments,
                const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ToolRun run;
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// A hospital with two receipts, one of them without a payor.
class HospitalTools : public ::testing::Test
{
protected:
    // All tests in the suite share one hospital built once, without demo rows; its two receipts
    // are inserted by a single Execute holding two statements.
    static void SetUpTestSuite()
    {
        // The folder lives on the heap so that it outlasts each test; TearDownTestSuite deletes
        // it.
        s_dir = new QTemporaryDir;
        hospitaldb::CreateHospital(Folder(), false);
        db::Connection::Open(db::standin::StandinConnectionString(Folder()))
            ->Execute(QStringLiteral("INSERT INTO BILLING..tbCashORMaster (RefNum, Amount, PaymentFrom, TransDate) "
                                     "VALUES ('OR0000001A', 450, 'CRUZ, JUAN', '12/13/2026'); "
                                     "INSERT INTO BILLING..tbCashORMaster (RefNum, Amount) VALUES ('OR0000002A', "
                                     "1250.5)"));
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }
    // The hospital sits in a subfolder that CreateHospital makes.
    static QString Folder() { return s_dir->filePath(QStringLiteral("hospital")); }

    static ToolRun Exec(const QString &text)
    {
        // The query text goes to the tool as one argument, after the folder.
        return RunTool(QStringLiteral(NORVANE_HOSPITALDB), {QStringLiteral("exec"), Folder(), text});
    }

    // The sqlite3 shell on BILLING.sqlite, with the extension loaded or not.
    static ToolRun Shell(const QString &text, bool withExtension)
    {
        // Looks for sqlite3 on PATH; if it is absent, the -1 and the reason let the caller's
        // ASSERT_NE stop the test with that message.
        const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
        if (shell.isEmpty())
            return {-1, QString(), QStringLiteral("sqlite3 is missing (scripts/setup installs it)")};
        QStringList arguments;
        // -cmd runs the .load before the SQL text given last.
        if (withExtension)
            arguments << QStringLiteral("-cmd") << QStringLiteral(".load ") + QStringLiteral(NORVANE_SQLITE_EXTENSION);
        arguments << db::standin::DatabaseFilePath(Folder(), QStringLiteral("BILLING")) << text;
        // A sanitised extension needs its runtime loaded first, and the system's shell was not built with it.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The runtime path is empty in a build without it, and then LD_PRELOAD is left alone.
        const QString runtime = QStringLiteral(NORVANE_ASAN_RUNTIME);
        if (withExtension && !runtime.isEmpty())
            environment.insert(QStringLiteral("LD_PRELOAD"), runtime);
        return RunTool(shell, arguments, environment);
    }

    static inline QTemporaryDir *s_dir = nullptr;
};

TEST_F(HospitalTools, ExecPrintsWhatATextReturnsOrChanges)
{
    struct Case
    {
        const char *text;
        const char *output;
    };
    const Case cases[] = {
        // Compared as the server compares: case-blind, trailing blanks ignored; numbers to the right, a null named.
        {"SELECT RefNum, PaymentFrom, Amount FROM BILLING..tbCashORMaster WHERE RefNum LIKE 'or%' ORDER BY RefNum",
         "RefNum     | PaymentFrom | Amount\n"
         "-----------+-------------+-------\n"
         "OR0000001A | CRUZ, JUAN  |    450\n"
         "OR0000002A | NULL        | 1250.5\n"
         "(2 rows)\n"},
        {"SELECT RefNum, TransDate FROM BILLING..tbCashORMaster WHERE TransDate = '2026-12-13'",
         "RefNum     | TransDate\n"
         "-----------+-----------\n"
         "OR0000001A | 12/13/2026\n"
         "(1 row)\n"},
        {"SELECT RefNum FROM BILLING..tbCashORMaster WHERE RefNum = 'OR9'", "RefNum\n"
                                                                            "------\n"
                                                                            "(0 rows)\n"},
        {"UPDATE BILLING..tbCashORMaster SET UserID = UserID WHERE RefNum = 'or0000002a'", "1 row(s) affected\n"},
    };
    for (const Case &c : cases) {
        const ToolRun run = Exec(QString::fromUtf8(c.text));
        EXPECT_EQ(run.exitCode, 0) << c.text << "\n" << run.errors.toStdString();
        EXPECT_EQ(run.output.toStdString(), c.output) << c.text;
    }
}

TEST_F(HospitalTools, ExecSaysWhyATextFails)
{
    const ToolRun run = Exec(QStringLiteral("SELECT Nothing FROM BILLING..tbNoSuchTable"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.output.isEmpty());
    EXPECT_TRUE(run.errors.startsWith(QStringLiteral("norvane-hospitaldb: "))) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("tbNoSuchTable"))) << run.errors.toStdString();
}

TEST_F(HospitalTools, TheSqliteShellComparesAndStoresAsTheStandinWithTheExtension)
{
    // Lower case and trailing blanks match 'OR0000001A' only under the NORVANE collation, which
    // the file's columns use.
    const QString find = QStringLiteral("SELECT RefNum FROM tbCashORMaster WHERE RefNum = 'or0000001a  ';");
    const ToolRun without = Shell(find, false);
    // Stops the test when the shell is missing or timed out, rather than misreading that as the
    // expected failure.
    ASSERT_NE(without.exitCode, -1) << without.errors.toStdString();
    EXPECT_NE(without.exitCode, 0);
    EXPECT_TRUE(without.errors.contains(QStringLiteral("no such collation sequence: NORVANE")))
        << without.errors.toStdString();

    const ToolRun with = Shell(find, true);
    EXPECT_EQ(with.exitCode, 0) << with.errors.toStdString();
    EXPECT_EQ(with.output, QStringLiteral("OR0000001A\n"));

    // A write goes through the tables' conversions: a typed date is stored as the server stores a datetime.
    const ToolRun write = Shell(QStringLiteral("UPDATE tbCashORMaster SET CutOffDate = '12/14/2026 5:30 PM' WHERE "
                                               "RefNum = 'OR0000002A'; SELECT CutOffDate FROM tbCashORMaster WHERE "
                                               "CutOffDate = '2026-12-14 17:30';"),
                                true);
    EXPECT_EQ(write.exitCode, 0) << write.errors.toStdString();
    EXPECT_EQ(write.output, QStringLiteral("2026-12-14 17:30:00.000\n"));
}

// create refuses a folder that holds a hospital, says how to replace it, and changes nothing; with --replace it
// makes the hospital afresh. A folder without one is made as asked.
TEST(HospitalCreation, CreateRefusesAFolderThatHoldsAHospitalAndNamesTheFlagThatReplacesIt)
{
    QTemporaryDir dir;
    // The blank in the folder name is why the suggested command quotes the folder.
    const QString folder = dir.filePath(QStringLiteral("my hospital"));
    const QString tool = QStringLiteral(NORVANE_HOSPITALDB);
    const ToolRun made = RunTool(tool, {QStringLiteral("create"), folder});
    ASSERT_EQ(made.exitCode, 0) << made.errors.toStdString();
    // The insert's result goes unchecked here; receipts() confirms it below.
    RunTool(tool, {QStringLiteral("exec"), folder,
                   QStringLiteral("INSERT INTO BILLING..tbCashORMaster (RefNum, Amount) VALUES ('OR0000001A', 450)")});
    const QString count = QStringLiteral("SELECT count(*) AS Receipts FROM BILLING..tbCashORMaster");
    // Takes the exec output's third line, the first row after the header and the dashes, and trims
    // it because numbers are aligned right.
    auto receipts = [&] { return RunTool(tool, {QStringLiteral("exec"), folder, count}).output.section('\n', 2, 2); };
    ASSERT_EQ(receipts().trimmed(), QStringLiteral("1"));

    // The refusal echoes --demo back in the command it suggests, placed after --replace.
    const ToolRun refused = RunTool(tool, {QStringLiteral("create"), QStringLiteral("--demo"), folder});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.errors, QStringLiteral("norvane-hospitaldb: ") + folder +
                                  QStringLiteral(" already holds a hospital; nothing was changed. To delete it and "
                                                 "create a new one in its place: norvane-hospitaldb create --replace "
                                                 "--demo '") +
                                  folder + QStringLiteral("'\n"));
    EXPECT_EQ(receipts().trimmed(), QStringLiteral("1"));

    const ToolRun replaced = RunTool(tool, {QStringLiteral("create"), QStringLiteral("--replace"), folder});
    EXPECT_EQ(replaced.exitCode, 0) << replaced.errors.toStdString();
    // --replace without --demo rebuilds the hospital with no receipts.
    EXPECT_EQ(receipts().trimmed(), QStringLiteral("0"));
}

} // namespace
