// The report engine on a collection summary (benchmarks/reports/CollectionSummary.rpt: every receipt of the
// period listed, totals by tender for each collector, each day and the period, grouped by collection date and
// collector, "Page n of m"). Goals: the first page of a collection date of 2,000 receipts and of a month of
// 60,000 shown in the viewer within 1 s each (from the report's open to the first page painted), the month's PDF
// export within 10 s, at a peak resident memory of 300 MB or less. Beside the engine alone, the same day and month
// through the windows the cashier uses (BM_DailyCashSummaryWindow, BM_TotalMonthlyCollectionWindow: from "&Show"
// or "&View Report" to the first page painted in the viewer, on the demo templates; and the month's report as that
// window shows it, exported to PDF, BM_TotalMonthlyCollectionPdfExport):
//
//   build/release/bin/norvane_collection_benchmark --benchmark_repetitions=3
//   build/release/bin/norvane_collection_benchmark --peak-rss     (the month's PDF export alone, its peak RSS;
//                                                                  NORVANE_BENCH_PDF=<folder> keeps the PDF)
//
// The hospital is made once (the stand-in databases with a month of receipts stored as the receipt saves store
// them: OR masters by collection date, collector and shift with their tenders, the card payments, the deposit
// payment rows and the credit-memo lines) and kept in the folder NORVANE_BENCH_COLLECTION names, by default
// bench-hospital-collection next to the program; a later run reuses it.
//
// A day of many give-backs (GiveBackDay/<read>/receipts:<n>/busy:<0 or 1>): the day's money read on the benchmark
// hospitals of 100,000 and 1,000,000 receipts (BenchHospital.h, kept next to the program or in the folder
// NORVANE_BENCH_HOSPITALS names) for their day of many give-backs (busy:1: 200 receipts cancelled, adjusted or
// with a line adjusted by the program's own postings, over 700 reversal rows, most of one moment) and for the day
// before it (busy:0: 60 reversal rows, as every other day): the daily cash collection report summary's queries,
// the cashier's report's, the register summary and the summary by shift and collector, each read to its last row;
// and the books check's read of the day view's give-backs over every day (GiveBackDay/BooksCheck, receipts:0 on the
// demo hospital, made anew in a temporary folder, as the tests' books check reads it). Goal: the busy
// day within 1.5 times the quiet one, and the day report within 40 ms at 100,000 receipts:
//
//   build/release/bin/norvane_collection_benchmark --benchmark_filter=GiveBackDay --benchmark_repetitions=5

#include "BenchHospital.h"
#include "BenchReports.h"
#include "BenchmarkRun.h"
#include "hospital/clsCurrentUser.h"
#include "hospital/modHospitalConnection.h"
#include "hospitaldb/CreateHospital.h"
#include "main/WorkstationLifetime.h"
#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/db/sqlite/StandinBackend.h"
#include "platform/db/sqlite/StandinSchema.h"
#include "platform/reports/ConnectionProvider.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportViewer.h"
#include "platform/settings/Settings.h"
#include "printing/frmReportViewer.h"
#include "summaries/frmDailyCashSummary.h"
#include "summaries/frmTotalMonthlyCollection.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

namespace {

constexpr int Days = 30;
constexpr int ReceiptsPerDay = 2000;
constexpr int Collectors = 6;
const QDate FirstDay(2025, 6, 1);
const QDate BusyDay(2025, 6, 15);

QString HospitalFolder()
{
    const QString chosen = qEnvironmentVariable("NORVANE_BENCH_COLLECTION");
    return chosen.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/bench-hospital-collection")
                            : chosen;
}

QString TemplatePath()
{
    return QStringLiteral(NORVANE_BENCH_REPORTS "/CollectionSummary.rpt");
}

bool HospitalIsMade()
{
    return QFileInfo::exists(HospitalFolder() + QStringLiteral("/complete"));
}

// A month of receipts, 2,000 a day by six collectors (three receipts in turn each) in three shifts. Receipt i of the
// month: cheque when i % 10 is 3, card when it is 7 (with its card payment row), cash otherwise; every 25th a deposit
// of 100 applied (its deposit payment row), every 40th a credit-memo line of 100 on it, every 100th cancelled. Made
// aside and moved into place, so that a run stopped half-way leaves nothing to reuse.
void MakeHospital()
{
    if (HospitalIsMade())
        return;
    const QString folder = HospitalFolder();
    const QString building = folder + QStringLiteral(".building");
    QDir(building).removeRecursively();
    QDir().mkpath(building);
    hospitaldb::CreateHospital(building, false);

    sqlite3 *raw = db::standin::OpenDatabaseFile(QStringLiteral(":memory:"));
    db::standin::AttachDatabaseFiles(raw, building);
    const QString count = QString::number(Days * ReceiptsPerDay);
    const QString receipts =
        QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %1), "
            "r AS (SELECT i, 'OR' || substr('0000000' || (i + 1), -7) || 'B' AS RefNum, "
            "date('%2', '+' || (i / %3) || ' days') AS Day, "
            "100 + (i * 37) % 4900 AS Total, 'C' || substr('000' || (1 + (i / 3) % %4), -3) AS UserID FROM n) ")
            .arg(count, FirstDay.toString(Qt::ISODate), QString::number(ReceiptsPerDay), QString::number(Collectors));
    db::standin::ExecuteSql(raw, QStringLiteral("BEGIN"));
    db::standin::ExecuteSql(
        raw,
        receipts + QStringLiteral(
                       "INSERT INTO BILLING.tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, "
                       "CheckAmount, CardAmount, CheckNum, Bank, UserID, IDNum, PaymentFrom, PaymentFor, PrintType, "
                       "PaymentType, Status, Shift, ReceiptKind) "
                       "SELECT RefNum, Day || ' ' || printf('%02d:%02d:00.000', 7 + (i % 2000) / 200, (i * 7) % 60), "
                       "Day || ' 00:00:00.000', Total, "
                       "CASE WHEN i % 10 IN (3, 7) THEN 0 WHEN i % 25 = 0 THEN Total - 100 ELSE Total END, "
                       "CASE WHEN i % 10 = 3 THEN Total ELSE 0 END, CASE WHEN i % 10 = 7 THEN Total ELSE 0 END, "
                       "CASE WHEN i % 10 = 3 THEN printf('%06d', i) END, CASE WHEN i % 10 = 3 THEN 'PNB' END, "
                       "UserID, 'W-' || (i % 5000), 'PATIENT ' || (i % 5000), "
                       "CASE i % 4 WHEN 0 THEN 'LABORATORY' WHEN 1 THEN 'PHARMACY' WHEN 2 THEN 'RADIOLOGY' "
                       "ELSE 'HOSPITAL BILL' END, 'P', 'C', CASE WHEN i % 100 = 50 THEN 'C' END, "
                       "CAST(1 + (i % 2000) / 700 AS TEXT), 0 FROM r"));
    db::standin::ExecuteSql(
        raw, receipts + QStringLiteral("INSERT INTO BILLING.tbCashCardMaster (RefNum, Card, TransDate, Amount, UserID, "
                                       "IDNum, Reference, PaymentFrom, PaymentFor, EncoderID, ORNumber) "
                                       "SELECT RefNum, 'VISA', Day || ' 00:00:00.000', Total, UserID, "
                                       "'W-' || (i % 5000), printf('%06d', i), 'PATIENT ' || (i % 5000), "
                                       "'HOSPITAL BILL', UserID, RefNum FROM r WHERE i % 10 = 7"));
    db::standin::ExecuteSql(
        raw, receipts + QStringLiteral("INSERT INTO BILLING.tbCashPaymentDiscount (PaymentID, PaymentFrom, Amount, "
                                       "UserID, RowType, CollectionDate, IDNum, TransCode, RefNum, DepositType, "
                                       "NetAmount, TransDate) "
                                       "SELECT i + 1, 'PATIENT ' || (i % 5000), 100, UserID, 'C', "
                                       "Day || ' 00:00:00.000', 'W-' || (i % 5000), 'PP', RefNum, 'D', 100, "
                                       "Day || ' 00:00:00.000' FROM r WHERE i % 25 = 0"));
    db::standin::ExecuteSql(
        raw, receipts + QStringLiteral("INSERT INTO BILLING.tbCashCreditMemo (LineID, RevenueID, CMNumber, IDNum, "
                                       "Amount, UserID, DrCr, ReportDate, CollectionDate, Shift, ORNumber, Collector, "
                                       "GrossAmount, TransDate) "
                                       "SELECT i + 1, 'PH', printf('CM%07d', i), 'W-' || (i % 5000), 100, UserID, "
                                       "'C', Day || ' 00:00:00.000', Day || ' 00:00:00.000', '1', RefNum, UserID, "
                                       "100, Day || ' 00:00:00.000' FROM r WHERE i % 40 = 11"));
    db::standin::ExecuteSql(raw, QStringLiteral("COMMIT"));
    db::standin::CloseDatabaseFile(raw);

    QDir(folder).removeRecursively();
    QDir().rename(building, folder);
    QFile file(folder + QStringLiteral("/complete"));
    if (!file.open(QIODevice::WriteOnly))
        qWarning("cannot mark the hospital complete: %s", qPrintable(folder));
}

// The reports' connection to the hospital, for the run.
struct ReportConnection
{
    db::ConnectionPtr connection;
};

void UseHospital()
{
    ReportConnection &kept = BenchmarkRun::Kept<ReportConnection>();
    if (kept.connection)
        return;
    MakeHospital();
    kept.connection = db::Connection::Open(db::standin::StandinConnectionString(HospitalFolder()));
    reports::SetConnectionProvider([connection = kept.connection](const reports::LogOnInfo &) { return connection; });
}

std::shared_ptr<reports::Report> OpenSummary(const QDate &from, const QDate &to)
{
    std::shared_ptr<reports::Report> report = reports::Application().OpenReport(TemplatePath());
    report->ParameterFieldByName(QStringLiteral("FromDate"))->SetCurrentValue(from);
    report->ParameterFieldByName(QStringLiteral("ToDate"))->SetCurrentValue(to);
    report->ParameterFieldByName(QStringLiteral("Collector"))->SetCurrentValue(QString());
    return report;
}

// From the report's open to its first page painted in a viewer of a workstation's size.
void FirstPage(benchmark::State &state, const QDate &from, const QDate &to)
{
    UseHospital();
    int pages = 0;
    for (auto _ : state) {
        reports::ReportViewer viewer;
        viewer.resize(1000, 800);
        viewer.SetReportSource(OpenSummary(from, to));
        viewer.ViewReport();
        const QImage shown = viewer.grab().toImage();
        benchmark::DoNotOptimize(shown.constBits());
        pages = viewer.PageCount();
    }
    state.counters["pages"] = pages;
}

void BM_DayFirstPage(benchmark::State &state)
{
    FirstPage(state, BusyDay, BusyDay);
}

void BM_MonthFirstPage(benchmark::State &state)
{
    FirstPage(state, FirstDay, FirstDay.addDays(Days - 1));
}

QString ExportPdf(const QString &folder, const QDate &from, const QDate &to)
{
    std::shared_ptr<reports::Report> report = OpenSummary(from, to);
    reports::ExportOptions &options = report->ExportOptions();
    options.FormatType = reports::ExportFormat::Pdf;
    options.DiskFileName = folder + QStringLiteral("/summary.pdf");
    report->Export();
    return options.DiskFileName;
}

QString ExportMonth(const QString &folder)
{
    return ExportPdf(folder, FirstDay, FirstDay.addDays(Days - 1));
}

// The day's export: a small case, for profiling the export under valgrind.
void BM_DayPdfExport(benchmark::State &state)
{
    UseHospital();
    QTemporaryDir dir;
    for (auto _ : state)
        ExportPdf(dir.path(), BusyDay, BusyDay);
}

void BM_MonthPdfExport(benchmark::State &state)
{
    UseHospital();
    QTemporaryDir dir;
    qint64 size = 0;
    for (auto _ : state)
        size = QFileInfo(ExportMonth(dir.path())).size();
    state.counters["pdf_MB"] = double(size) / (1024 * 1024);
}

BENCHMARK(BM_DayFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DayPdfExport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthPdfExport)->Unit(benchmark::kMillisecond)->Iterations(1);

// The windows themselves on the demo templates, as the cashier reaches them: the daily cash collection summary of
// the busy day for every collector and the total monthly collection of the month, each from its button to the
// first page painted in the modeless viewer.
void UseWorkstation()
{
    UseHospital();
    WorkstationState &ws = WorkstationState::Instance();
    if (ws.DBConnection)
        return;
    // The cashier who runs them, logged in as at start-up (the hospital keeps the row).
    BenchmarkRun::Kept<settings::ScopedTestStore>();
    const QString connectionString = db::standin::StandinConnectionString(HospitalFolder());
    settings::Write(ConnectionStringSetting, connectionString);
    db::Connection::Open(connectionString)
        ->Execute(QStringLiteral("IF NOT EXISTS (SELECT 1 FROM PASSWORD..tbPasswordMain WHERE EmployeeID = 'BENCH') "
                                 "INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, UserID, Password, departmentid, "
                                 "FirstName, LastName) VALUES ('BENCH', 'bench', 'pw', '47', 'BENCH', 'CASHIER')"));
    auto user = std::make_shared<clsCurrentUser>([](const QString &password) { return password; });
    user->PasswordDeptCode = QStringLiteral("47");
    QString message;
    if (!user->LogIn(QStringLiteral("bench"), QStringLiteral("pw"), &message))
        qFatal("log-in failed: %s", qPrintable(message));
    ws.CurrentUser = user;
    ws.DBConnection = user->SQLConnection();
    ws.CashOptions.HeadCashierID = QStringLiteral("BENCH");
    ws.ReportFolder = QStringLiteral(NORVANE_BENCH_DEMO_REPORTS);
    ws.SiteSettings.ClientCode = QStringLiteral("DEMO");
    ws.SiteSettings.HospitalName = QStringLiteral("BENCH HOSPITAL");
    ws.ReceiptSeries.CollectionDate = BusyDay;
    ws.ServerDate = BusyDay.toString(QStringLiteral("M/d/yyyy")) + QStringLiteral(" 8:00:00 AM");
}

// Paints the first page of the viewer the button opened, then closes it.
int PaintShownViewer()
{
    QList<QPointer<frmReportViewer>> viewers;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *viewer = qobject_cast<frmReportViewer *>(widget))
            viewers << viewer;
    }
    int pages = 0;
    for (const QPointer<frmReportViewer> &viewer : viewers) {
        if (!viewer || !viewer->isVisible())
            continue;
        const QImage shown = viewer->grab().toImage();
        benchmark::DoNotOptimize(shown.constBits());
        if (auto *control = viewer->findChild<reports::ReportViewer *>())
            pages = control->PageCount();
        viewer->close();
        delete viewer;
    }
    return pages;
}

void BM_DailyCashSummaryWindow(benchmark::State &state)
{
    UseWorkstation();
    int pages = 0;
    for (auto _ : state) {
        auto *window = new frmDailyCashSummary;
        window->show();
        window->findChild<QRadioButton *>(QStringLiteral("optReportOption(0)"))->click();
        window->findChild<QPushButton *>(QStringLiteral("cmdReport(0)"))->click();
        pages = PaintShownViewer();
        delete window;
    }
    state.counters["pages"] = pages;
}

void BM_TotalMonthlyCollectionWindow(benchmark::State &state)
{
    UseWorkstation();
    int pages = 0;
    for (auto _ : state) {
        frmTotalMonthlyCollection window;
        window.show();
        window.findChild<QPushButton *>(QStringLiteral("cmdView"))->click();
        pages = PaintShownViewer();
    }
    state.counters["pages"] = pages;
}

// The month's report as the window opens it, exported to PDF from its viewer.
QString ExportMonthFromWindow(const QString &folder)
{
    UseWorkstation();
    frmTotalMonthlyCollection window;
    window.show();
    window.findChild<QPushButton *>(QStringLiteral("cmdView"))->click();
    std::shared_ptr<reports::Report> report;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *viewer = qobject_cast<frmReportViewer *>(widget)) {
            if (auto *control = viewer->findChild<reports::ReportViewer *>())
                report = control->ReportSource();
        }
    }
    PaintShownViewer();
    if (!report)
        qFatal("the month's report was not shown");
    reports::ExportOptions &options = report->ExportOptions();
    options.FormatType = reports::ExportFormat::Pdf;
    options.DiskFileName = folder + QStringLiteral("/month-window.pdf");
    report->Export();
    return options.DiskFileName;
}

void BM_TotalMonthlyCollectionPdfExport(benchmark::State &state)
{
    QTemporaryDir dir;
    qint64 size = 0;
    for (auto _ : state)
        size = QFileInfo(ExportMonthFromWindow(dir.path())).size();
    state.counters["pdf_MB"] = double(size) / (1024 * 1024);
}

BENCHMARK(BM_DailyCashSummaryWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TotalMonthlyCollectionWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TotalMonthlyCollectionPdfExport)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- A day of many give-backs -----------------------------------------------------------------------------------

// The reads of the day's money, each its texts for one day; one benchmark per read, hospital and day.
void GiveBackDayRead(benchmark::State &state, const std::function<QStringList(const QDate &)> &texts)
{
    const int receipts = static_cast<int>(state.range(0));
    bench::On(state);
    const QDate busy = bench::GiveBackDay(receipts);
    const QStringList sql = texts(state.range(1) ? busy : busy.addDays(-1));
    int rows = 0;
    for (auto _ : state) {
        const bool read = bench::Through(state, [&] {
            rows = 0;
            for (const QString &text : sql)
                rows += bench::ReadAll(text);
        });
        if (!read)
            break;
    }
    state.counters["rows"] = rows;
}

// The books check's read of the day view: every line adjustment of the hospital, by receipt.
void GiveBackDayBooksCheck(benchmark::State &state)
{
    bench::On(state);
    int rows = 0;
    for (auto _ : state) {
        const bool read = bench::Through(state, [&] {
            rows =
                bench::ReadAll(QStringLiteral("SELECT RefNum, sum(Collected) AS Given FROM BILLING..vwCashCollection "
                                              "WHERE Receipts = 0 GROUP BY RefNum"));
        });
        if (!read)
            break;
    }
    state.counters["rows"] = rows;
}

void RegisterGiveBackDay()
{
    using bench::Day;
    using bench::TemplateQueries;
    const struct
    {
        const char *name;
        std::function<QStringList(const QDate &)> texts;
    } reads[] = {
        {"DailyCashCollectionReportSummary.rpt",
         [](const QDate &d) { return TemplateQueries(QStringLiteral("DailyCashCollectionReportSummary.rpt"), d); }},
        {"CashierReport.rpt", [](const QDate &d) { return TemplateQueries(QStringLiteral("CashierReport.rpt"), d); }},
        {"DailyRegisterSummary", bench::DailyRegisterSummary},
        {"DailySummaryByShiftUser", bench::DailySummaryByShiftUser},
    };
    for (const auto &read : reads) {
        auto texts = read.texts;
        benchmark::RegisterBenchmark((std::string("GiveBackDay/") + read.name).c_str(),
                                     [texts](benchmark::State &state) { GiveBackDayRead(state, texts); })
            ->ArgNames({"receipts", "busy"})
            ->ArgsProduct({{100000, 1000000}, {0, 1}})
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    }
    benchmark::RegisterBenchmark("GiveBackDay/BooksCheck", GiveBackDayBooksCheck)
        ->ArgName("receipts")
        ->Arg(0)
        ->Arg(100000)
        ->Arg(1000000)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
}

// The month's export alone in this process, so that the peak resident memory is the export's.
int PeakRss()
{
    if (!HospitalIsMade()) {
        std::fprintf(stderr, "The hospital is not made yet: run the benchmark once without --peak-rss.\n");
        return 1;
    }
    UseHospital();
    QTemporaryDir dir;
    const QString kept = qEnvironmentVariable("NORVANE_BENCH_PDF"); // a folder to keep the PDF in, to look at
    ExportMonth(kept.isEmpty() ? dir.path() : kept);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak resident memory of the month's PDF export: %.1f MB\n", double(usage.ru_maxrss) / 1024.0);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // The run's objects end first, then what the workstation holds, then the application object.
    WorkstationLifetime workstation;
    BenchmarkRun run;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--peak-rss") == 0)
            return PeakRss();
    }
    RegisterGiveBackDay();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
