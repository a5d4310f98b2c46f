// The roads on which money goes back, and the day's collection summaries, on a hospital of 1,000,000 receipts
// and on the demo hospital side by side (the last argument of each benchmark: 0 the demo hospital, else the big
// one's receipts). Each road runs as the cashier's window runs it, through the road's own public code: its reads of the
// receipt and its posting, inside the posting's own transaction, committed:
//   - LineBalances: what is left of each line of a 20-line receipt (main/modReceiptLineBalance.h);
//   - CreditMemo: the receipt's creditable lines (spCash_ORDetailCredit), one line picked, one of its two returned
//     and posted (PostCreditMemoItem);
//   - LineAdjustment: the adjustable lines listed and one adjusted (AdjustReceiptLines);
//   - ItemRefund: the receipt checked, one item picked and refunded (PostRefund);
//   - Cancellation: the receipt's header, lines and checks, and the whole receipt cancelled
//     (PostReceiptCancellation);
//   - TRPosting: a temporary receipt's header, lines and check, posted as an OR (PostTemporaryReceipt);
//   - DaySummary/<name>: each collection summary of one day, the report procedures and the templates' queries of
//     the day view vwCashCollection, read to the last row; MonthSummary: the month's collection (the receipts
//     used in it worked out, and the month template's query).
// A road that posts is run on a fresh receipt each iteration (saved, with the clock stopped, as the receipt
// saves save it), so the hospital does not change between iterations but for that receipt and what the road
// wrote of it. Goals: each road at 1,000,000 receipts within 50 ms and within twice its figure on the demo
// hospital; a day's summary within 100 ms:
//
//   build/release/bin/norvane_moneyback_benchmark --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
//
// The big hospital is the kept hospital of a million receipts of BenchHospital.h (made once in a few minutes, then
// reused); the demo hospital is made anew in a temporary folder at each run.

#include "BenchHospital.h"
#include "BenchReports.h"
#include "BenchmarkRun.h"
#include "WorkstationBenchmarkMain.h"
#include "hospital/clsCurrentUser.h"
#include "hospital/modHospitalConnection.h"
#include "main/ReceiptCommands.h"
#include "main/StoredProcs.h"
#include "main/WorkstationLifetime.h"
#include "main/WorkstationState.h"
#include "main/modLockedReads.h"
#include "main/modReceiptLineBalance.h"
#include "maintenance/modORDetailedCancellation.h"
#include "maintenance/modReceiptAdjustment.h"
#include "maintenance/modReceiptCancellation.h"
#include "maintenance/modReceiptDetails.h"
#include "maintenance/modTRPosting.h"
#include "memos/modCreditMemo.h"
#include "memos/modCreditMemoGrid.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/db/Transaction.h"
#include "platform/db/sqlite/StandinBackend.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Failures.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/ModalScript.h"
#include "printing/clsOfficialReceipt.h"
#include "printing/clsReceiptDetails.h"
#include "printing/clsReceiptPrinting.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <utility>

#include <functional>
#include <memory>

namespace {

using db::SqlQuote;

using bench::Day;
using bench::EachIteration;
using bench::Fail;
using bench::On;
using bench::ReadAll;
using bench::TemplateQueries;
using bench::Through;
using bench::Workstation;

constexpr int Receipts = 1000000;
// The days the summaries read: on the big hospital a day in the middle of its 500, on the demo hospital the day
// its demo receipts were taken.
const QDate BigDay(2024, 9, 16);
const QDate DemoDay(2024, 1, 7);

void LineBalances(benchmark::State &state)
{
    const QString &receipt = bench::KeptReceipt<struct LineBalancesReceipt>(state, 20);
    int lines = 0;
    for (auto _ : state)
        lines = static_cast<int>(ReceiptLineBalances(SharedConnection(), receipt).size());
    if (lines != 20)
        Fail(state, QStringLiteral("lines read: %1").arg(lines));
}

void CreditMemo(benchmark::State &state)
{
    using namespace creditgrid;
    Workstation &workstation = On(state);
    EachIteration(
        state, [&] { return workstation.NewReceipt("OR", 3, false); },
        [&](const QString &number) {
            db::Connection &connection = SharedConnection();
            if (!LoadReceiptStatus(connection, number) || !ReceiptNotCancelled(connection, number))
                throw PostingRefused{QStringLiteral("receipt not found"), 0, QString()};
            ui::GridModel grid;
            grid.SetCols(ColumnCount);
            grid.SetRows(2);
            db::Recordset lines = connection.OpenRecordset(QStringLiteral("Billing..spCash_ORDetailCredit ") +
                                                           SqlQuote(number) + QStringLiteral(", ''"));
            if (lines.EOF_())
                throw PostingRefused{QStringLiteral("no creditable line"), 0, QString()};
            FillRowFromAdvise(grid, 1, lines);
            lines.Close();
            grid.SetTextMatrix(1, colQtyRet, QStringLiteral("1"));
            ProrateRow(grid, 1);
            grid.SetCurrentCell(1, colItemID);
            CreditMemoPosting posting;
            posting.Variant = MemoVariant::MemoItem;
            posting.Lines = &grid;
            posting.Collector = QStringLiteral("BENCH");
            posting.ShiftCode = QStringLiteral("1");
            posting.ReceivedFrom = QStringLiteral("SANTOS, MARIA");
            posting.Caption = QStringLiteral("Credit Memo");
            benchmark::DoNotOptimize(PostCreditMemoItem(posting).Credited);
        });
}

void LineAdjustment(benchmark::State &state)
{
    Workstation &workstation = On(state);
    db::ConnectionPtr window = OpenAdjustmentConnection();
    EachIteration(
        state, [&] { return workstation.NewReceipt("OR", 3, false); },
        [&](const QString &number) {
            db::Connection &user = SharedConnection();
            if (!ReceiptMayBeAdjusted(user, number))
                throw PostingRefused{QStringLiteral("not adjustable"), 0, QString()};
            const QList<DetailLine> lines = LoadAdjustableLines(user, number);
            if (lines.isEmpty())
                throw PostingRefused{QStringLiteral("no adjustable line"), 0, QString()};
            AdjustReceiptLines(*window, user, number, {lines.first()}, QStringLiteral("OR Adjustment"));
        });
}

void ItemRefund(benchmark::State &state)
{
    Workstation &workstation = On(state);
    EachIteration(
        state, [&] { return workstation.NewReceipt("OR", 3, true); },
        [&](const QString &number) {
            clsOfficialReceipt receipt;
            const adjustment::ReceiptCheck check = adjustment::CheckRefundReceipt(receipt, number);
            if (check.Result != adjustment::ReceiptCheck::Accepted)
                throw PostingRefused{check.Message, 0, QString()};
            // The first line picked in the receipt-items dialog.
            clsReceiptDetails line;
            {
                ui::ModalScript modals;
                modals.On(QStringLiteral("frmReceiptDetails"), [](QDialog &dialog) {
                    dialog.findChild<ui::Grid *>(QStringLiteral("grdDispWindow"))->SetRow(1);
                    dialog.findChild<QPushButton *>(QStringLiteral("cmdSelect"))->click();
                });
                if (!line.Validate(number))
                    throw PostingRefused{QStringLiteral("no line picked"), 0, QString()};
            }
            const QString returned = adjustment::ItemReturnedRefusal(
                SharedConnection(), number, ReceiptLineBalances(SharedConnection(), number), line.RevenueID,
                line.ItemID, line.ChargeSlip, line.AssessID);
            if (!returned.isEmpty())
                throw PostingRefused{returned, 0, QString()};
            ui::GridModel grid;
            adjustment::PrepareRefundGrid(grid);
            adjustment::FillRefundRow(grid, 1, line);
            adjustment::RefundPosting posting;
            posting.Number = check.Number;
            posting.PaymentFrom = QStringLiteral("SANTOS, MARIA");
            posting.PayMode = check.PayMode;
            posting.Items = &grid;
            const QString refused = adjustment::PostRefund(posting);
            if (!refused.isEmpty())
                throw PostingRefused{refused, 0, QString()};
        });
}

// The receipt's header and its lines in the grid, as the cancellation and the TR posting load them.
void LoadReceipt(const QString &number, ui::GridModel &grid)
{
    db::Connection &connection = SharedConnection();
    const std::optional<ReceiptHeader> header = LoadReceiptHeader(connection, number);
    if (!header)
        throw PostingRefused{QStringLiteral("not on file"), 0, QString()};
    PrepareReceiptLinesGrid(grid);
    LoadReceiptLines(connection, number, PatientKindOf(header->IDNum), grid);
}

void Cancellation(benchmark::State &state)
{
    Workstation &workstation = On(state);
    EachIteration(
        state, [&] { return workstation.NewReceipt("OR", 3, false); },
        [&](const QString &number) {
            ui::GridModel grid;
            LoadReceipt(number, grid);
            db::Connection &connection = SharedConnection();
            if (IsCreditMemoOrRefunded(connection, number) || !NoCreditAdviseExists(connection, number) ||
                !LumpSumIsBalanced(connection, number))
                throw PostingRefused{QStringLiteral("not to be cancelled"), 0, QString()};
            ReceiptCancellation posting;
            posting.Number = number;
            posting.Reason = QStringLiteral("WRONG PATIENT");
            posting.Lines = &grid;
            posting.Caption = QStringLiteral("OR Cancellation");
            PostReceiptCancellation(posting);
        });
}

void TRPosting(benchmark::State &state)
{
    Workstation &workstation = On(state);
    EachIteration(
        state,
        [&] {
            const QString tr = workstation.NewReceipt("PR", 3, false);
            return std::make_pair(tr, workstation.NextNumber("OR"));
        },
        [&](const std::pair<QString, QString> &numbers) {
            const auto &[tr, official] = numbers;
            ui::GridModel grid;
            LoadReceipt(tr, grid);
            const QString returned = trposting::ReturnedRefusal(SharedConnection(), tr);
            if (!returned.isEmpty())
                throw PostingRefused{returned, 0, QString()};
            clsReceiptPrinting printer;
            const trposting::Outcome outcome = trposting::PostTemporaryReceipt(printer, tr, official, grid);
            if (outcome.Result != trposting::Outcome::Posted)
                throw PostingRefused{trposting::RefusalMessage(outcome, tr, official), 0, QString()};
        });
}

// ---- The summaries --------------------------------------------------------------------------------------------

QDate DayOf(const benchmark::State &state)
{
    return state.range(0) == 0 ? DemoDay : BigDay;
}

void Summary(benchmark::State &state, const std::function<QStringList(const QDate &)> &texts)
{
    On(state);
    const QStringList sql = texts(DayOf(state));
    int rows = 0;
    for (auto _ : state) {
        const bool ok = Through(state, [&] {
            rows = 0;
            for (const QString &text : sql)
                rows += ReadAll(text);
        });
        if (!ok)
            break;
    }
    state.counters["rows"] = rows;
}

void RegisterSummaries()
{
    const struct
    {
        const char *name;
        std::function<QStringList(const QDate &)> texts;
    } days[] = {
        {"DailyRegisterSummary", bench::DailyRegisterSummary},
        {"CashPositionReceiptSeries",
         [](const QDate &d) {
             return QStringList{QStringLiteral("Billing..spCash_CashPositionReceiptSeries ") + Day(d)};
         }},
        {"DailyInpatient",
         [](const QDate &d) { return QStringList{QStringLiteral("Billing..sp_Cash_DailyInpatient ") + Day(d)}; }},
        {"DailySummaryByShiftUser", bench::DailySummaryByShiftUser},
        {"CreditCardDaily",
         [](const QDate &d) {
             return QStringList{QStringLiteral("Billing..spCash_ReportCreditCard_Daily ") + Day(d) +
                                QStringLiteral(", ") + Day(d) + QStringLiteral(", 1, ''")};
         }},
        {"DailyCashCollectionReportSummary.rpt",
         [](const QDate &d) { return TemplateQueries(QStringLiteral("DailyCashCollectionReportSummary.rpt"), d); }},
        {"CashierReport.rpt", [](const QDate &d) { return TemplateQueries(QStringLiteral("CashierReport.rpt"), d); }},
        {"DailyReportSummary.rpt",
         [](const QDate &d) {
             // One collector's: the demo day's cashier, or the first of the big hospital's six.
             return TemplateQueries(QStringLiteral("DailyReportSummary.rpt"), d,
                                    d == DemoDay ? QStringLiteral("CASHIER1") : QStringLiteral("C001"));
         }},
        {"ReportCreditCardTrans.rpt",
         [](const QDate &d) { return TemplateQueries(QStringLiteral("ReportCreditCardTrans.rpt"), d); }},
    };
    for (const auto &day : days) {
        auto texts = day.texts;
        benchmark::RegisterBenchmark((std::string("DaySummary/") + day.name).c_str(),
                                     [texts](benchmark::State &state) { Summary(state, texts); })
            ->ArgName("receipts")
            ->Arg(0)
            ->Arg(Receipts)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    }
    // The month of the day, as the month's window reads it: the receipts used in the month worked out and read,
    // then the month's collection template read whole.
    benchmark::RegisterBenchmark("MonthSummary",
                                 [](benchmark::State &state) {
                                     Summary(state, [](const QDate &d) {
                                         const QDate first(d.year(), d.month(), 1);
                                         return QStringList{QStringLiteral("Billing..spCash_ReportTotalMonthly"
                                                                           "Collection_Receipts ") +
                                                                Day(first),
                                                            QStringLiteral("Billing..spCash_GetReceipts")} +
                                                TemplateQueries(QStringLiteral("ReportTotalMonthlyCollection.rpt"),
                                                                first);
                                     });
                                 })
        ->ArgName("receipts")
        ->Arg(0)
        ->Arg(Receipts)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(2);
}

// Few iterations: before the reads had their indexes, one road took seconds at a million receipts.
BENCHMARK(LineBalances)->ArgName("receipts")->Arg(0)->Arg(Receipts)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(CreditMemo)->ArgName("receipts")->Arg(0)->Arg(Receipts)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(LineAdjustment)->ArgName("receipts")->Arg(0)->Arg(Receipts)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ItemRefund)->ArgName("receipts")->Arg(0)->Arg(Receipts)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Cancellation)->ArgName("receipts")->Arg(0)->Arg(Receipts)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(TRPosting)->ArgName("receipts")->Arg(0)->Arg(Receipts)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return RunWorkstationBenchmarks(argc, argv, RegisterSummaries);
}
