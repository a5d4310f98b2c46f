// The save of a 10-line company receipt in the OR window, as a cashier presses F2: the opening checks and the
// receipt-information dialog (scripted), the ten company lines posted by their routine, the charge-slip rows and
// share updates, the terminal row, the OR master, the commit and the print (a no-op). Goal: a median of 10 ms or
// less on a hospital of 1,000,000 receipts:
//
//   build/release/bin/norvane_save_benchmark --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
//
// The hospital is made once (the demo hospital with a million receipts and their lines, which takes a few
// minutes) and kept in the folder NORVANE_BENCH_HOSPITAL names, by default bench-hospital-1m next to the
// program; a later run reuses it.

#include "BenchmarkRun.h"
#include "WorkstationBenchmarkMain.h"
#include "entry/payments/PaymentsEntry.h"
#include "entry/save/SaveEntry.h"
#include "entry/save/SaveHooks.h"
#include "entry/window/EntryHooks.h"
#include "entry/window/frmDataEntry.h"
#include "entry/window/modSaveCommand.h"
#include "hospital/clsCurrentUser.h"
#include "hospital/modHospitalConnection.h"
#include "hospitaldb/CreateHospital.h"
#include "main/WorkstationLifetime.h"
#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/db/sqlite/StandinBackend.h"
#include "platform/db/sqlite/StandinSchema.h"
#include "platform/settings/Settings.h"
#include "platform/ui/ModalScript.h"
#include "printing/modReportRunner.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Receipts = 1000000;

QString HospitalFolder()
{
    const QString chosen = qEnvironmentVariable("NORVANE_BENCH_HOSPITAL");
    return chosen.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/bench-hospital-1m") : chosen;
}

// The demo hospital with a million receipts of one line each, and the cashier BENCH; made aside and moved into
// place, so that a run stopped half-way leaves nothing to reuse.
void MakeHospital(const QString &folder)
{
    const QString marker = folder + QStringLiteral("/complete");
    if (QFileInfo::exists(marker))
        return;
    const QString building = folder + QStringLiteral(".building");
    QDir(building).removeRecursively();
    QDir().mkpath(building);
    hospitaldb::CreateHospital(building, true);

    sqlite3 *raw = db::standin::OpenDatabaseFile(QStringLiteral(":memory:"));
    db::standin::AttachDatabaseFiles(raw, building);
    const QString count = QString::number(Receipts);
    db::standin::ExecuteSql(raw, QStringLiteral("BEGIN"));
    db::standin::ExecuteSql(
        raw,
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ") + count +
            QStringLiteral(") "
                           "INSERT INTO BILLING.tbCashORMaster (RefNum, TransDate, Amount, UserID, IDNum, PaymentFrom, "
                           "PaymentFor) SELECT printf('OR%07dH', i), '2025-06-01 00:00:00.000', 150, 'C001', "
                           "'W-' || (i % 5000), 'ANON', 'LABORATORY' FROM n"));
    db::standin::ExecuteSql(
        raw, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ") + count +
                 QStringLiteral(") "
                                "INSERT INTO BILLING.tbCashChargeSlips (RefNum, Reference, TransCode, ItemID, Amount) "
                                "SELECT printf('OR%07dH', i), 'CS' || i, 'LB', 'CBC', 150 FROM n"));
    db::standin::ExecuteSql(
        raw, QStringLiteral("INSERT INTO PASSWORD.tbPasswordMain (EmployeeID, UserID, Password, departmentid, "
                            "FirstName, LastName) VALUES ('BENCH', 'bench', 'pw', '47', 'BENCH', 'CASHIER')"));
    db::standin::ExecuteSql(raw, QStringLiteral("COMMIT"));
    db::standin::CloseDatabaseFile(raw);

    QDir(folder).removeRecursively();
    QDir().rename(building, folder);
    QFile file(marker);
    if (!file.open(QIODevice::WriteOnly))
        qWarning("cannot mark the hospital complete: %s", qPrintable(marker));
}

struct Workstation
{
    settings::ScopedTestStore store;
    std::unique_ptr<frmReceiptEntry> window;
    qint64 next = 0;
    QString suffix;

    Workstation()
    {
        const QString folder = HospitalFolder();
        MakeHospital(folder);
        LogInBenchCashier(folder);
        WorkstationState &ws = WorkstationState::Instance();
        ws.ReportFolder = QCoreApplication::applicationDirPath() + QStringLiteral("\\Reports_DEMO");
        ReceiptSeriesRecord &rs = ws.ReceiptSeries;
        rs.CollectionDate = QDate::currentDate();
        rs.ORRangeFrom = 1;
        rs.ORRangeTo = 9999999;
        // Each run its own suffix, so that its numbers are new on the kept hospital.
        suffix = QStringLiteral("B") + QString::number(QDateTime::currentSecsSinceEpoch() % 1000000);
        rs.ORSuffix = suffix;
        rs.NextORNumber = 1;
        SetReportPrintFunction([](reports::Report &, int) {});
        RegisterPaymentPostings(SaveHooks::Instance());
        RegisterSaveEntry(EntryHooks::Instance(), WorkstationState::Instance());
        window = std::make_unique<frmDataEntry>();
        window->cboPaymentCode->setCurrentIndex(window->cboPaymentCode->findText(QStringLiteral("COMPANY PAYMENT")));
    }

    // A company payment of ten lines under the next number.
    void Enter()
    {
        frmReceiptEntry &w = *window;
        const QString number = QStringLiteral("OR%1").arg(++next, 7, 10, QLatin1Char('0')) + suffix;
        w.txtRefNum->setText(number);
        w.txtPatientName->setText(QStringLiteral("ACME TRADING"));
        w.txtIDNum->setText(QStringLiteral("ACME-1"));
        for (QLineEdit *box : {w.txtTotalAmount, w.txtCashAmount, w.txtCashTendered})
            box->setText(QStringLiteral("1,500.00"));
        ui::GridModel &lines = w.Engine().grdSlips;
        lines.SetRows(11);
        for (int row = 1; row <= 10; ++row) {
            lines.SetTextMatrix(row, ReceiptLineCol::Reference, QStringLiteral("CS%1").arg(row));
            lines.SetTextMatrix(row, ReceiptLineCol::TransCode, QStringLiteral("CP"));
            lines.SetTextMatrix(row, ReceiptLineCol::Description, QStringLiteral("HOSPITAL BILL"));
            lines.SetTextMatrix(row, ReceiptLineCol::GrossAmount, QStringLiteral("150.00"));
            lines.SetTextMatrix(row, ReceiptLineCol::NetAmount, QStringLiteral("150.00"));
            lines.SetTextMatrix(row, ReceiptLineCol::ItemID, QStringLiteral("HB"));
        }
    }
};

void SaveTenLineReceipt(benchmark::State &state)
{
    Workstation &workstation = BenchmarkRun::Kept<Workstation>();
    for (auto _ : state) {
        state.PauseTiming();
        workstation.Enter();
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmReceiptsInfo"),
                  [](QDialog &dialog) { dialog.findChild<QPushButton *>(QStringLiteral("cmdAccept"))->click(); });
        state.ResumeTiming();
        const qint16 result = entry::SaveEnteredReceipt(*workstation.window).Code;
        if (result != 0) {
            state.SkipWithError(
                qPrintable(QStringLiteral("save failed: ") + workstation.window->Engine().LastSaveError));
            break;
        }
    }
}
BENCHMARK(SaveTenLineReceipt)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunWorkstationBenchmarks(argc, argv);
}
