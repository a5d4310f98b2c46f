#pragma once

// The hospitals the benchmarks of the daily roads and of the roads on which money goes back run on: the demo
// hospital, made anew in a temporary folder at each run, and stand-in hospitals of a given number of receipts,
// made once and kept next to the program (or in the folder NORVANE_BENCH_HOSPITALS names) as
// bench-hospital-<receipts>. A kept hospital is reused while the stand-in's schema (procedures included) and the way
// this file fills a hospital stay as they were when it was made; otherwise it is made again (a million receipts take
// a few minutes). The cashier BENCH (user "bench", password "pw") works on each.
//
// What a hospital of n receipts holds, in proportion to n:
//   - the receipts: 2,000 a collection day from 1 January 2024, by six collectors in three shifts, each
//     collector's receipts of a day under one principal OR (tbCashPrincipalOR) in two batches; a third are
//     in-patients' (n / 60 admissions of 20 receipts each), the rest out-patients' (n / 30 registrations);
//     one hospital number (PATIENT_DATA..tbMaster) per admission and registration;
//   - each receipt's items in tbCashTrans (a laboratory test and a medicine paid for one assessment, an X-ray
//     paid for a department's charge slip; a doctor's fee on one in twenty) and its line records in
//     tbCashChargeSlips; the assessments' items in tbCashAssessment, with one receipt in a hundred leaving an
//     assessment pending; the charge slips' headers and two lines each (tbBillChargeSlipHeader,
//     tbBillChargeSlipDetail), paid by their receipt;
//   - the in-patients' daily bill (their laboratory tests, medicines and doctors' fees) and payment rows, the
//     out-patients' daily charges;
//   - what went back: adjusted, credited, refunded and cancelled receipts, the credit advises of the credited
//     medicines;
//   - the card payments (one receipt in ten, tbCashCardMaster; the last card batch closed the day before the
//     last collection day);
//   - one deposit receipt per admission, larger than its bill, and an over-deposit refund already made to one
//     admission in four;
//   - the loyalty points: each in-patient's receipt earns points to the patient's card (his hospital number), one
//     in sixty redeems some; each doctor's fee earns the doctor points, and one receipt in a hundred redeems some of
//     a doctor's;
//   - and one day of many give-backs (GiveBackDay, two days after the middle receipt's, outside the days the other
//     benchmarks read and upload): once the rows are in, the cashier BENCH cancels 100 of the day's walk-in receipts
//     whole, adjusts 40 ("&Adjust": cancelled, the number released) and adjusts one line of 60 more, through the
//     program's own postings. The cancellations date their reversal rows with the day alone: about 700 rows of one
//     moment, where the hospital's other days hold 60 reversal rows each.

#include "BenchmarkRun.h"

#include "platform/db/DbError.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Failures.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace bench {

constexpr int ReceiptsPerDay = 2000;
inline const QDate FirstDay(2024, 1, 1);

// The receipt (from 0) in the middle of a hospital of that many receipts, and its collection day.
inline int MiddleReceipt(int receipts)
{
    return receipts / 2 + 1000;
}
inline QDate DayOf(int receipt)
{
    return FirstDay.addDays(receipt / ReceiptsPerDay);
}

// The figures of receipt i as the hospital holds them: its number, its payor's ID number and name, its charge
// slip and its principal OR.
QString ReceiptNumber(int i);
QString PayorIDNumber(int i, int receipts);
QString PayorName(int i, int receipts);
QString ChargeSlipNumber(int i);
QString PrincipalORNumber(int i);

// The day of many give-backs of a hospital of that many receipts, and how many receipts it gives back by each road.
QDate GiveBackDay(int receipts);
constexpr int GiveBackDayCancelled = 100;
constexpr int GiveBackDayAdjusted = 40;
constexpr int GiveBackDayLineAdjusted = 60;

// The folder of the kept hospital of that many receipts, made when it is not there or out of date.
QString KeptHospital(int receipts);

// The demo hospital of this run, in a folder of its own, with the cashier BENCH.
struct DemoHospital
{
    QTemporaryDir folder;
    DemoHospital();
};

// The workstation of the cashier BENCH on one hospital at a time: 0 the demo hospital, else the kept hospital
// of that many receipts. Switching logs in again.
struct Workstation
{
    settings::ScopedTestStore store;
    int hospital = -1;
    QString suffix;
    qint64 next = 0;

    Workstation();
    void Use(int receipts);
    // The cashier logged in again on the hospital in use, as a new process of the workstation logs in: the
    // connections let go first, so that the stand-in server is opened afresh (no procedure compiled, no statement
    // prepared; the log-in's reads load the schema). Throws when something of the run still holds the hospital
    // open, which would keep what the server had prepared.
    void LogInAfresh();

    // The next number of the run's own series (new on a kept hospital): the prefix, seven digits, the suffix.
    QString NextNumber(const char *prefix);

    // A receipt of today by BENCH, saved as the receipt save saves it: `lines` lines, each its own charge slip
    // (S<nn> and the number's digits and suffix) with one item of two of a medicine (keyed by an assessment when
    // `keyed`).
    QString NewReceipt(const char *prefix, int lines, bool keyed);
};

// The run's workstation on the hospital the benchmark's first argument names (0 the demo hospital, else its
// number of receipts).
Workstation &On(benchmark::State &state);

void Fail(benchmark::State &state, const QString &what);

// A receipt of that many lines (Workstation::NewReceipt) made on the benchmark's hospital the first time it is asked
// for, then kept for the run: one per hospital and per Tag, the type that tells one benchmark's receipt from another's.
template <typename Tag>
const QString &KeptReceipt(benchmark::State &state, int lines)
{
    struct Receipts
    {
        QMap<qint64, QString> byHospital;
    };
    QString &receipt = BenchmarkRun::Kept<Receipts>().byHospital[state.range(0)];
    if (receipt.isEmpty())
        receipt = On(state).NewReceipt("OR", lines, false);
    return receipt;
}

// Runs the road, telling a refusal or an error as the benchmark's error; true when it went through.
template <typename Road>
bool Through(benchmark::State &state, Road road)
{
    try {
        road();
        return true;
    } catch (const ui::Refusal &refused) {
        Fail(state, QStringLiteral("refused: ") + refused.Message);
    } catch (const db::DbError &error) {
        Fail(state, QStringLiteral("database error: ") + error.Description);
    }
    return false;
}

// Runs the road once an iteration on what `prepare` makes for it (a fresh receipt) with the clock stopped; the run
// ends at the first refusal or error, told as the benchmark's error.
template <typename Prepare, typename Road>
void EachIteration(benchmark::State &state, Prepare prepare, Road road)
{
    for (auto _ : state) {
        state.PauseTiming();
        const auto made = prepare();
        state.ResumeTiming();
        if (!Through(state, [&] { road(made); }))
            break;
    }
}

// A road that only reads, run once an iteration.
template <typename Road>
void EachRead(benchmark::State &state, Road road)
{
    for (auto _ : state) {
        if (!Through(state, road))
            break;
    }
}

} // namespace bench
