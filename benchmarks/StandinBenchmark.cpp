// The cost of the stand-in over SQLite itself, for what a cashier does most: a look-up at each keystroke and a
// posting per receipt line. Each runs through a Connection on the stand-in, then as the same translated
// statement prepared once on a raw SQLite handle with its values bound. The program ends with the ratios
// (goal: 1.2 or less), of the medians when run with repetitions, which a busy machine needs:
//
//   build/release/bin/norvane_benchmarks --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
//
// With NORVANE_BENCH_ITERATIONS=n each benchmark runs exactly n iterations, so that two runs under
// valgrind --tool=callgrind with different n give the instructions of one iteration by their difference.

#include "BenchmarkRun.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"
#include "platform/db/sqlite/StandinBackend.h"
#include "platform/db/sqlite/StandinFunctions.h"
#include "platform/db/sqlite/StandinSchema.h"
#include "platform/db/sqlite/StandinServer.h"
#include "platform/db/sqlite/StandinValues.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <sqlite3.h>

namespace {

// Lookups cycle through this many codes, and the hospital holds exactly these, so every lookup
// finds its row.
constexpr int RevenueCodes = 500;

// Wraps i into 0..499 and pads it to three digits: i = 1234 gives 234, so "R234"; i = 7 gives
// "R007".
QString Code(int i)
{
    return QStringLiteral("R%1").arg(i % RevenueCodes, 3, 10, QLatin1Char('0'));
}

// Six digits padded with zeros: i = 42 gives "OR000042A".
QString RefNum(int i)
{
    return QStringLiteral("OR%1A").arg(i, 6, 10, QLatin1Char('0'));
}

// Both sides of each benchmark make the values and the text; the raw side then binds the values.
QString LookupText(const QString &code)
{
    return QStringLiteral("select * from build_file..tbcorevenuecode where revenueid = ") + db::SqlQuote(code);
}

// A procedure call whose arguments all arrive as quoted text; the procedure's parameter list gives
// the types they are converted to.
QString PostingText(const QString &refNum, const QString &code)
{
    return QStringLiteral("BILLING..spBench_SaveToCashTrans ") + db::SqlQuote(refNum) +
           QStringLiteral(", '12/13/2026', 'LAB', ") + db::SqlQuote(code) +
           QStringLiteral(", '1', '150.00', '0.00', 'E1', 'Cash payment'");
}

const char *PostingBody =
    "INSERT INTO BILLING.tbBenchCashTrans (RefNum, TransDate, RevenueID, ItemID, Quantity, Amount, Discount, UserID, "
    "Remarks) "
    "VALUES (@RefNum, @TransDate, @RevenueID, @ItemID, @Quantity, @Amount, @Discount, @UserID, @Remarks)";

// One hospital for the whole run.
struct Hospital
{
    // Destroyed last of the members, after the destructor body and the connection, so both handles
    // are closed before the folder goes away.
    QTemporaryDir dir;
    db::ConnectionPtr connection;
    sqlite3 *raw = nullptr;

    Hospital()
    {
        // One empty file per database name, in the temporary folder; the tables come next through
        // the connection.
        for (const QString &database : db::standin::DatabaseNames())
            db::standin::CreateEmptyDatabaseFile(db::standin::DatabaseFilePath(dir.path(), database));
        connection = db::Connection::Open(db::standin::StandinConnectionString(dir.path()));
        connection->Execute(QStringLiteral(
            "CREATE TABLE BUILD_FILE..tbCoRevenueCode (RevenueID varchar(10) NOT NULL PRIMARY KEY, ItemName "
            "varchar(50) NULL, "
            "LocationID varchar(10) NULL, Vat bit NULL, CashierActive varchar(1) NULL, AccountCode varchar(20) NULL, "
            "DepartmentID varchar(10) NULL, Price money NULL, EffectiveDate datetime NULL)"));
        connection->Execute(QStringLiteral("CREATE TABLE BILLING..tbBenchCashTrans (RefNum varchar(20) NULL, TransDate "
                                           "datetime NULL, RevenueID varchar(10) NULL, "
                                           "ItemID varchar(20) NULL, Quantity int NULL, Amount money NULL, Discount "
                                           "money NULL, UserID varchar(10) NULL, "
                                           "Remarks varchar(100) NULL)"));
        // The 500 inserts share one transaction.
        connection->BeginTrans();
        for (int i = 0; i < RevenueCodes; ++i)
            connection->Execute(
                QStringLiteral("INSERT INTO BUILD_FILE..tbCoRevenueCode VALUES (%1, 'ITEM %2', 'L1', 1, 'Y', "
                               "'1-01-%2', '47', '125.50', '01/01/2026')")
                    .arg(db::SqlQuote(Code(i)))
                    .arg(i));
        connection->CommitTrans();
        // Installed as a procedure (false), with the parameter list as a comment line followed by
        // the body.
        db::standin::InstallProcedure(
            *connection, QStringLiteral("BILLING"), QStringLiteral("spBench_SaveToCashTrans"), false,
            QStringLiteral("-- parameters: @RefNum varchar(20), @TransDate datetime, @RevenueID varchar(10), "
                           "@ItemID varchar(20), @Quantity int, @Amount money, @Discount money, "
                           "@UserID varchar(10), @Remarks varchar(100)\n") +
                QLatin1String(PostingBody) + QStringLiteral(";\n"));

        // A second handle on the same files: an in-memory main database with the hospital's files
        // attached.
        raw = db::standin::OpenDatabaseFile(QStringLiteral(":memory:"));
        db::standin::AttachDatabaseFiles(raw, dir.path());
        // The synchronous setting is changed on the raw handle only, for each attached database.
        for (const QString &database : db::standin::DatabaseNames())
            db::standin::ExecuteSql(raw, QStringLiteral("PRAGMA %1.synchronous = NORMAL").arg(database));
    }
    ~Hospital() { db::standin::CloseDatabaseFile(raw); }
};

Hospital &TheHospital()
{
    return BenchmarkRun::Kept<Hospital>();
}

// The length is in bytes, two per UTF-16 unit. SQLITE_TRANSIENT makes SQLite copy the text, which
// is needed because callers pass temporaries such as QStringLiteral("LAB") that are gone before
// the statement is stepped.
void BindText(sqlite3_stmt *statement, int index, const QString &text)
{
    sqlite3_bind_text16(statement, index, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
}

void StandinLookup(benchmark::State &state)
{
    // All four benchmarks share this hospital, so posting rows from both posting benchmarks build
    // up in the same table.
    Hospital &hospital = TheHospital();
    int i = 0;
    for (auto _ : state) {
        const QString code = Code(i++);
        // A recordset is opened and dropped on each iteration; reading column 1 (ItemName) keeps
        // the result from being discarded.
        db::Recordset rows = hospital.connection->OpenRecordset(LookupText(code));
        benchmark::DoNotOptimize(rows.Value(1));
    }
}

// The same statement as the stand-in translates it, prepared once, the value bound, every column read.
void RawLookup(benchmark::State &state)
{
    Hospital &hospital = TheHospital();
    std::vector<QVariant> literals;
    auto server = db::standin::StandinServer::ForFolder(hospital.dir.path());
    // Only the first translated statement is used. Binding index 1 later relies on the quoted code
    // having become the statement's first parameter, with its value collected in literals.
    const QString sql =
        server->Translate(LookupText(Code(0)), QStringLiteral("BILLING"), &literals)->items.front().statement.sql;
    sqlite3_stmt *statement = nullptr;
    // Prepared once, outside the timed loop; the persistent flag tells SQLite the statement will
    // be reused many times.
    sqlite3_prepare16_v3(hospital.raw, sql.utf16(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    int i = 0;
    for (auto _ : state) {
        const QString code = Code(i++);
        const QString text = LookupText(code);
        benchmark::DoNotOptimize(text);
        BindText(statement, 1, code);
        // The primary key gives at most one row. Each column is read by its storage type, and text
        // becomes a QString; nulls and blobs fall to the default case.
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const int columns = sqlite3_column_count(statement);
            for (int c = 0; c < columns; ++c) {
                switch (sqlite3_column_type(statement, c)) {
                case SQLITE_INTEGER: benchmark::DoNotOptimize(sqlite3_column_int64(statement, c)); break;
                case SQLITE_FLOAT: benchmark::DoNotOptimize(sqlite3_column_double(statement, c)); break;
                case SQLITE_TEXT: {
                    QString value(reinterpret_cast<const QChar *>(sqlite3_column_text16(statement, c)),
                                  sqlite3_column_bytes16(statement, c) / 2);
                    benchmark::DoNotOptimize(value);
                    break;
                }
                default: break;
                }
            }
        }
        // Reset so the next iteration can bind a new code and step again; bindings are replaced by
        // the next BindText.
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
}

void StandinPosting(benchmark::State &state)
{
    Hospital &hospital = TheHospital();
    int i = 0;
    for (auto _ : state) {
        // RefNum and Code both use the same i before it is incremented, as RawPosting does with
        // its ++i at the end.
        const QString refNum = RefNum(i);
        const QString code = Code(i++);
        hospital.connection->Execute(PostingText(refNum, code));
    }
}

// The procedure's INSERT prepared once, its parameters bound with the values converted to their types.
void RawPosting(benchmark::State &state)
{
    Hospital &hospital = TheHospital();
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v3(hospital.raw, PostingBody, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    const QString date = db::standin::CanonicalDateTime(QDateTime(QDate(2026, 12, 13), QTime(0, 0)));
    int i = 0;
    for (auto _ : state) {
        const QString refNum = RefNum(i);
        const QString code = Code(i);
        const QString text = PostingText(refNum, code);
        benchmark::DoNotOptimize(text);
        // One bind per parameter in PostingBody's order. Quantity 1 goes in as an integer, Amount
        // 150.00 and Discount 0.00 as doubles, and the rest as text.
        BindText(statement, 1, refNum);
        BindText(statement, 2, date);
        BindText(statement, 3, QStringLiteral("LAB"));
        BindText(statement, 4, code);
        sqlite3_bind_int64(statement, 5, 1);
        sqlite3_bind_double(statement, 6, 150.0);
        sqlite3_bind_double(statement, 7, 0.0);
        BindText(statement, 8, QStringLiteral("E1"));
        BindText(statement, 9, QStringLiteral("Cash payment"));
        // One row inserted per iteration; each step runs in autocommit, since no transaction is
        // opened on the raw handle.
        sqlite3_step(statement);
        sqlite3_reset(statement);
        ++i;
    }
    sqlite3_finalize(statement);
}

// Keeps each run's time per iteration, to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // Prints as the console reporter does, then records each run's per-iteration real time.
    // Repetitions share one name, so only the last is kept, while aggregates such as
    // "RawLookup_median" are kept under their own names.
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    BenchmarkRun run;
    benchmark::Initialize(&argc, argv);
    // 0 when the variable is unset or not a number, which leaves the iteration count to the
    // library.
    const int iterations = qEnvironmentVariableIntValue("NORVANE_BENCH_ITERATIONS");
    for (auto [name, function] : {std::pair{"StandinLookup", &StandinLookup}, std::pair{"RawLookup", &RawLookup},
                                  std::pair{"StandinPosting", &StandinPosting}, std::pair{"RawPosting", &RawPosting}}) {
        benchmark::internal::Benchmark *registered = benchmark::RegisterBenchmark(name, function);
        if (iterations > 0)
            registered->Iterations(iterations);
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Prefers the median aggregate when repetitions produced one, and otherwise falls back to the
    // plain run; gives end() when the benchmark did not run.
    auto time = [&](const std::string &name) {
        auto it = reporter.times.find(name + "_median");
        return it != reporter.times.end() ? it : reporter.times.find(name);
    };
    for (const char *kind : {"Lookup", "Posting"}) {
        const auto standin = time(std::string("Standin") + kind);
        const auto raw = time(std::string("Raw") + kind);
        if (standin != reporter.times.end() && raw != reporter.times.end() && raw->second > 0)
            std::printf("%s: stand-in / raw SQLite = %.2f (goal 1.2 or less)\n", kind, standin->second / raw->second);
    }
    benchmark::Shutdown();
    return 0;
}
