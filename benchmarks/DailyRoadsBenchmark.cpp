// The cashier's daily roads on hospitals of 100,000 and 1,000,000 receipts (the benchmark's argument), each
// through the code the window runs for it:
//   - TenSlipSave: a walk-in's receipt of ten departments' charge slips (two items each) saved at F2, the slips
//     loaded first with the clock stopped (SaveEnteredReceipt: the save's re-read of each slip under the lock,
//     its postings, the commit); ChargeSlipLoad: one such slip loaded into the window (LoadChargeSlip);
//   - the IN/OP bill (clsMain): an admission's total hospital bill, its bill complete and its bill only, and a
//     walk-in's total bill;
//   - PrincipalOR: a collector's principal OR of a day printed (PrintPrincipalOR, the report window closed);
//     ReceiptReprint: a receipt's lines prepared for its reprint (the print buffer emptied, then the preparation the
//     reprint sends); TwentyLineReprint: a receipt of twenty lines reprinted as the reprint window reprints it (its
//     reads, its lines prepared, the receipt shown, the viewer closed);
//   - the pickers and questions of the entry window: the pending assessments of a name (clsAssess, the list
//     closed), the pending-assessment question of an ID number, the fee picker's count and list of an
//     admission, the doctors' fee receipt by number (clsOR), the PO-charge check at F2 of an admission and of a
//     walk-in;
//   - DoctorsFeeReceiptSearch: the doctors' fee receipts whose number begins with a beginning that a tenth of the
//     hospital's receipts share ("OR05" at 1,000,000), listed as the search dialog lists them (the first page of
//     them, by number); DoctorsFeeReceiptCount: their count, as the look-up asks it before it opens the dialog;
//     DoctorsFeeReceiptSearchShort and DoctorsFeeReceiptCountShort: the same for "OR0", which every receipt shares;
//   - DoctorsReportUploadDay and DoctorsReportUploadMonth: the doctors' report for the bank uploaded as the bank
//     window uploads it (UploadDoctorsReport: its batch read under the lock, the procedure, the commit), for the day
//     of the middle of the hospital and for the thirty days up to it, all encoders, a day's writes after the upload
//     before it (the bank table and its uploads emptied again with the clock stopped); DoctorsReportUploadFirst:
//     the thirty days' upload for every encoder with no such upload recorded before it, on a bank table holding
//     every collector's earlier batch (his fees before the thirty days) and three of the six collectors' fees of
//     the thirty days uploaded encoder by encoder before it (counter bank_rows); DoctorsReportUploadDayFresh,
//     DoctorsReportUploadMonthFresh and DoctorsReportUploadFirstFresh: the same, each upload the first of a session
//     (the cashier logged in again with the clock stopped, on a stand-in server opened afresh), as the bank window's
//     upload is, paying for preparing the procedure's statements;
//   - Inquiry: a receipt number searched among the receipts of its collection day (SearchReceipts); InquiryPast:
//     among every receipt ("with past issuances");
//   - OverDepositRefundSave: a refund of 100 out of an admission's excess deposit saved (SaveOverDepositRefund: the
//     excess read again under the lock in the save's transaction);
//   - ORAdjustment: a fresh receipt adjusted (PostReceiptCancellation with the number released);
//   - LoyaltyBalance: an in-patient's card and a doctor's points, as the redemption dialog reads their balance and
//     as the save reads it again under the lock; LoyaltyBalanceLocked: the save's read under the lock alone (the
//     balance kept with the card's movements, read by its key); LoyaltyReturn: the points a fresh receipt earned and
//     redeemed given back (ReturnLoyaltyPoints, as a receipt given back whole does);
//   - PharmacyDiscount: an admission's pharmacy discount (InsertPharmaDiscount);
//   - CardBatchPreview: the card payments since the last batch (the credit-card preview command);
//   - ReportOfADay/<template>: each report template over a period (the doctors' fee reports among them: the
//     payments per doctor of the "Doctor's Copy" and "Per Doctor / Per Range" windows, PerDoctorsReport.rpt), its
//     queries and its sub-reports' read to the last row for one day of the middle of the hospital, all encoders.
// Goals: each road at 1,000,000 receipts within 50 ms (the ten-slip save within 100 ms, the month's bank upload
// and the first within 200 ms; the first of a session, the day's within 60 ms and the month's within 250 ms) and
// within 1.5 times its figure at 100,000:
//
//   build/release/bin/norvane_dailyroads_benchmark --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
//
// The hospitals are those of BenchHospital.h (made once, a few minutes for the million, then kept). A road that
// writes runs on what it needs made fresh each iteration with the clock stopped, so the hospital does not change
// between iterations but for what the road wrote.

#include "BenchHospital.h"
#include "BenchReports.h"
#include "BenchmarkRun.h"
#include "WorkstationBenchmarkMain.h"
#include "cards/clsLoyaltyPoints.h"
#include "entry/linelookups/modLineLookup.h"
#include "entry/linelookups/modPatientInfo.h"
#include "entry/save/SaveHooks.h"
#include "entry/save/modSaveLookups.h"
#include "entry/slips/modChargeSlipLoader.h"
#include "entry/slips/modSlipLine.h"
#include "entry/totals/modPharmaDiscount.h"
#include "entry/window/EntryHooks.h"
#include "entry/window/frmDataEntry.h"
#include "entry/window/modSaveCommand.h"
#include "entry/wiring/EntryWiring.h"
#include "hospital/modHospitalConnection.h"
#include "lookups/clsAssess.h"
#include "lookups/clsOR.h"
#include "lookups/modLookup.h"
#include "lookups/modSearchList.h"
#include "main/WorkstationLifetime.h"
#include "main/WorkstationState.h"
#include "main/clsMain.h"
#include "main/modLoyaltyPoints.h"
#include "maintenance/modReceiptCancellation.h"
#include "maintenance/modReceiptDetails.h"
#include "maintenance/modReceiptInquiry.h"
#include "maintenance/modReceiptReprint.h"
#include "maintenance/modSlipReprint.h"
#include "memos/modRefund.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowQueries.h"
#include "platform/db/SqlQuote.h"
#include "platform/db/Transaction.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"
#include "printing/clsReceiptPrinting.h"
#include "printing/modReportRunner.h"
#include "summaries/modSummaries.h"
#include "vouchers/clsUnionBank.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <utility>

namespace {

using bench::EachIteration;
using bench::EachRead;
using bench::Fail;
using bench::On;
using bench::Workstation;
using db::SqlQuote;

constexpr int SlipsPerReceipt = 10;

int Receipts(const benchmark::State &state)
{
    return static_cast<int>(state.range(0));
}

// The receipts the reads look at, in the middle of the hospital: an in-patient's, a walk-in's, one with a
// doctor's fee, an in-patient's with a doctor's fee and one that left an assessment pending.
int Inpatients(int receipts)
{
    const int i = bench::MiddleReceipt(receipts);
    return i - i % 3;
}
int Walkins(int receipts)
{
    return Inpatients(receipts) + 1;
}
int WithFee(int receipts)
{
    const int i = bench::MiddleReceipt(receipts);
    return i - i % 20 + 5;
}
int InpatientWithFee(int receipts)
{
    const int i = bench::MiddleReceipt(receipts);
    return i - i % 60 + 45;
}
int WithPendingAssessment(int receipts)
{
    const int i = bench::MiddleReceipt(receipts);
    return i - i % 100 + 13;
}

// The receipt-entry window of the standard OR, with the receipt entry's slices registered once.
struct EntryWindow
{
    std::unique_ptr<frmReceiptEntry> window;
    EntryWindow()
    {
        RegisterReceiptEntry(EntryHooks::Instance(), SaveHooks::Instance());
        SetReportPrintFunction([](reports::Report &, int) {});
    }
    // A window opened anew on the workstation's hospital.
    frmReceiptEntry &Fresh()
    {
        window.reset();
        window = std::make_unique<frmDataEntry>();
        return *window;
    }
};

// Unpaid charge slips of a walk-in, each of two items (400 and 100), as a department leaves them.
QStringList NewChargeSlips(Workstation &workstation, int count, const QString &idNum, const QString &name)
{
    QStringList slips;
    db::Connection &connection = SharedConnection();
    db::Transaction transaction(connection);
    for (int s = 0; s < count; ++s) {
        const QString slip = workstation.NextNumber("CX");
        connection.Execute(QStringLiteral("INSERT INTO BILLING..tbBillChargeSlipHeader (ChargeSlip, TransDate, IDNum, "
                                          "Name, Description, AccountCode, DepartmentID, Revoked, Expired) VALUES (") +
                           SqlQuote(slip) + QStringLiteral(", GetDate(), ") + SqlQuote(idNum) + QStringLiteral(", ") +
                           SqlQuote(name) + QStringLiteral(", 'X-RAY', '', 'XR', 0, 0)"));
        for (int line = 1; line <= 2; ++line)
            connection.Execute(QStringLiteral("INSERT INTO BILLING..tbBillChargeSlipDetail (ChargeSlip, LineNum, "
                                              "RevenueID, ItemID, Description, Quantity, Amount, DRCR, LGRP, "
                                              "DepartmentID) VALUES (") +
                               SqlQuote(slip) + QStringLiteral(", %1, 'XR', ").arg(line) +
                               (line == 1 ? QStringLiteral("'XR1', 'CHEST X-RAY', 1, 400")
                                          : QStringLiteral("'FILM', 'X-RAY FILM', 1, 100")) +
                               QStringLiteral(", 'C', 'X', 'XR')"));
        slips << slip;
    }
    transaction.Commit();
    return slips;
}

// The window with a walk-in's receipt of ten fresh charge slips, each loaded and its line completed as the
// charge-slip box does, under the next number.
void EnterTenSlips(Workstation &workstation, frmReceiptEntry &w, int receipts)
{
    const int payor = Walkins(receipts);
    const QString idNum = bench::PayorIDNumber(payor, receipts);
    const QString name = bench::PayorName(payor, receipts);
    const QStringList slips = NewChargeSlips(workstation, SlipsPerReceipt, idNum, name);
    clsReceiptEntry &entry = w.Engine();
    w.txtRefNum->setText(workstation.NextNumber("OR"));
    w.txtPatientName->setText(name);
    w.txtIDNum->setText(idNum);
    entry.grdSlips.SetRows(SlipsPerReceipt + 1);
    for (int row = 1; row <= SlipsPerReceipt; ++row) {
        entry.CurrentLine = row;
        if (slips::LoadChargeSlip(w, slips.at(row - 1)) != slips::SlipLoad::Loaded || !slips::AddSlipLine(w))
            throw PostingRefused{QStringLiteral("slip not loaded: ") + slips.at(row - 1), 0, QString()};
    }
    const QString total = QStringLiteral("%1.00").arg(500 * SlipsPerReceipt);
    for (QLineEdit *box : {w.txtTotalAmount, w.txtCashAmount, w.txtCashTendered})
        box->setText(total);
}

void TenSlipSave(benchmark::State &state)
{
    Workstation &workstation = On(state);
    frmReceiptEntry &window = BenchmarkRun::Kept<EntryWindow>().Fresh();
    for (auto _ : state) {
        state.PauseTiming();
        bool entered = bench::Through(state, [&] { EnterTenSlips(workstation, window, Receipts(state)); });
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmReceiptsInfo"),
                  [](QDialog &dialog) { dialog.findChild<QPushButton *>(QStringLiteral("cmdAccept"))->click(); });
        state.ResumeTiming();
        if (!entered)
            break;
        if (entry::SaveEnteredReceipt(window).Code != 0) {
            Fail(state, QStringLiteral("save failed: ") + window.Engine().LastSaveError);
            break;
        }
    }
}

void ChargeSlipLoad(benchmark::State &state)
{
    Workstation &workstation = On(state);
    frmReceiptEntry &window = BenchmarkRun::Kept<EntryWindow>().Fresh();
    const int payor = Walkins(Receipts(state));
    const QString idNum = bench::PayorIDNumber(payor, Receipts(state));
    const QString name = bench::PayorName(payor, Receipts(state));
    window.Engine().grdSlips.SetRows(2);
    window.Engine().CurrentLine = 1;
    EachIteration(
        state, [&] { return NewChargeSlips(workstation, 1, idNum, name).first(); },
        [&](const QString &slip) {
            if (slips::LoadChargeSlip(window, slip) != slips::SlipLoad::Loaded)
                throw PostingRefused{QStringLiteral("slip not loaded: ") + slip, 0, QString()};
        });
}

void OverDepositRefundSave(benchmark::State &state)
{
    Workstation &workstation = On(state);
    const int payor = Inpatients(Receipts(state));
    EachIteration(
        state, [&] { return workstation.NextNumber("RF"); },
        [&](const QString &number) {
            ::OverDepositRefund refund;
            refund.RefNum = number;
            refund.PaymentCode = QStringLiteral("IN PATIENT BILL");
            refund.IDNum = bench::PayorIDNumber(payor, Receipts(state));
            refund.PatientName = bench::PayorName(payor, Receipts(state));
            refund.GrossAmount = QStringLiteral("100.00");
            SaveOverDepositRefund(SharedConnection(), refund, QDate::currentDate());
        });
}

void TwentyLineReprint(benchmark::State &state)
{
    const QString &receipt = bench::KeptReceipt<struct TwentyLineReprintReceipt>(state, 20);
    const reprint::ReceiptCheck check = reprint::CheckReceipt(receipt);
    if (!check.Accepted) {
        Fail(state, check.Refusal);
        return;
    }
    EachRead(state, [&] {
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmReportViewervbModal"), [](QDialog &dialog) { dialog.reject(); });
        clsReceiptPrinting printer;
        reprint::ReprintValues kept;
        reprint::Reprint(printer, kept, receipt, check.Payor, true);
        if (db::CountOf(SharedConnection(),
                        QStringLiteral("select count(*) from BILLING..tbCashDumpOR where userid = ") +
                            SqlQuote(CurrentUserEmployeeCode())) != 20)
            throw PostingRefused{QStringLiteral("the reprint did not list twenty lines"), 0, QString()};
    });
}

void ORAdjustment(benchmark::State &state)
{
    Workstation &workstation = On(state);
    EachIteration(
        state, [&] { return workstation.NewReceipt("OR", 3, false); },
        [&](const QString &number) {
            db::Connection &connection = SharedConnection();
            const std::optional<ReceiptHeader> header = LoadReceiptHeader(connection, number);
            if (!header)
                throw PostingRefused{QStringLiteral("not on file"), 0, QString()};
            ui::GridModel grid;
            PrepareReceiptLinesGrid(grid);
            LoadReceiptLines(connection, number, PatientKindOf(header->IDNum), grid);
            ReceiptCancellation posting;
            posting.Number = number;
            posting.Reason = QStringLiteral("WRONG AMOUNT");
            posting.Lines = &grid;
            posting.Adjust = true;
            posting.Caption = QStringLiteral("OR Adjustment");
            PostReceiptCancellation(posting);
        });
}

// Runs the bank upload once an iteration, its batch deleted again with the clock stopped. Fresh: the cashier logged
// in again before each, with the clock stopped, on a stand-in server opened afresh (Workstation::LogInAfresh): the
// bank window uploads on the session's connection, so a cashier's upload is the first of the procedure on it, and
// pays for preparing its statements.
template <typename Road>
void Upload(benchmark::State &state, Workstation &workstation, bool fresh, Road road)
{
    for (auto _ : state) {
        if (fresh) {
            state.PauseTiming();
            const bool in = bench::Through(state, [&] { workstation.LogInAfresh(); });
            state.ResumeTiming();
            if (!in)
                break;
        }
        if (!bench::Through(state, road))
            break;
        state.PauseTiming();
        SharedConnection().Execute(QStringLiteral("delete from BILLING..tbDoctorsReportUB where Batch = '2099121'"));
        SharedConnection().Execute(
            QStringLiteral("delete from BILLING..tbDoctorsReportUBUpload where Batch = '2099121'"));
        state.ResumeTiming();
    }
}

// The doctors' report of the days up to the middle of the hospital uploaded under a batch of its own. The upload
// before it is recorded as made on the period's last day, a day's writes ago (about 2,000 receipts' items and
// payment rows, and a few memo lines), so that the upload reads what was written since as a daily upload does.
// Fresh: each upload the first of a session, as the bank window's is (Upload below).
void DoctorsReportUpload(benchmark::State &state, int days, bool fresh)
{
    Workstation &workstation = On(state);
    const QDate end = bench::DayOf(bench::MiddleReceipt(Receipts(state)));
    const clsUnionBank::ReportValues values{end.addDays(1 - days).toString(QStringLiteral("MM/dd/yyyy")),
                                            end.toString(QStringLiteral("MM/dd/yyyy")),
                                            QString(),
                                            QStringLiteral("W"),
                                            QStringLiteral("2099"),
                                            QStringLiteral("12"),
                                            QStringLiteral("1")};
    const auto empty = [] {
        SharedConnection().Execute(QStringLiteral("delete from BILLING..tbDoctorsReportUB"));
        SharedConnection().Execute(QStringLiteral("delete from BILLING..tbDoctorsReportUBUpload"));
    };
    empty();
    SharedConnection().Execute(
        QStringLiteral("insert into BILLING..tbDoctorsReportUBUpload (UploadID, Batch, Encoder, UploadDate, "
                       "LastTransID, LastLineID, LastPaymentID) select 1, 'BENCH', '', ") +
        SqlQuote(values.EndDate) +
        QStringLiteral(", isnull((select max(TransID) from BILLING..tbCashTrans), 0) - 6000, isnull((select "
                       "max(LineID) from BILLING..tbCashCreditMemo), 0) - 20, isnull((select max(PaymentID) from "
                       "BILLING..tbCashPaymentDiscount), 0) - 700"));
    clsUnionBank::UploadResult result;
    Upload(state, workstation, fresh, [&] { result = clsUnionBank::UploadDoctorsReport(values, false); });
    empty();
    if (result.Paid < 1)
        Fail(state, QStringLiteral("no doctor's fee uploaded"));
    state.counters["paid"] = result.Paid;
    state.counters["deducted"] = result.Deducted;
}

// The month's doctors' report uploaded for every encoder as the first such upload, on a bank table that holds the
// hospital's earlier batches: every collector's fees before the month paid by a batch of his own (recorded as
// uploaded a day's writes ago), and three of the six collectors' fees of the month uploaded encoder by encoder
// (three batches), all made with the clock stopped, so that no upload is recorded for every encoder. The upload
// pays the other three's and reads what went back since the collectors' last uploads; the bank table's rows are
// the counter bank_rows.
void FirstUploadForEveryEncoder(benchmark::State &state, bool fresh)
{
    Workstation &workstation = On(state);
    const QDate end = bench::DayOf(bench::MiddleReceipt(Receipts(state)));
    const auto values = [&](const QString &encoder, const QString &batch) {
        return clsUnionBank::ReportValues{end.addDays(-29).toString(QStringLiteral("MM/dd/yyyy")),
                                          end.toString(QStringLiteral("MM/dd/yyyy")),
                                          encoder,
                                          QStringLiteral("W"),
                                          QStringLiteral("2099"),
                                          QStringLiteral("12"),
                                          batch};
    };
    db::Connection &connection = SharedConnection();
    const auto empty = [] {
        SharedConnection().Execute(QStringLiteral("delete from BILLING..tbDoctorsReportUB"));
        SharedConnection().Execute(QStringLiteral("delete from BILLING..tbDoctorsReportUBUpload"));
    };
    empty();
    const QString monthStart = end.addDays(-29).toString(QStringLiteral("yyyy-MM-dd"));
    connection.Execute(
        QStringLiteral("insert into BILLING..tbDoctorsReportUB (Batch, TransID, GivenBackBy, DoctorID, DoctorName, "
                       "BankAccount, RefNum, TransDate, PatientName, Amount, WithheldTax, NetAmount, TaxType, "
                       "EmployeeID, UploadDate) select 'H' + o.UserID, t.TransID, '', t.ItemID, '', '', o.RefNum, "
                       "o.TransDate, o.PaymentFrom, isnull(t.NetAmount, t.Amount), 0, isnull(t.NetAmount, t.Amount), "
                       "'W', o.UserID, o.TransDate from BILLING..tbCashTrans t join BILLING..tbCashORMaster o on "
                       "o.RefNum = t.RefNum where t.RevenueID = 'MD' and isnull(t.IsReversal, 0) = 0 and t.Amount > 0 "
                       "and isnull(o.Status, '') not in ('C', 'P') and o.TransDate < ") +
        SqlQuote(monthStart));
    connection.Execute(
        QStringLiteral("insert into BILLING..tbDoctorsReportUBUpload (UploadID, Batch, Encoder, UploadDate, "
                       "LastTransID, LastLineID, LastPaymentID) select row_number() over (order by EmployeeID), 'H' + "
                       "EmployeeID, EmployeeID, ") +
        SqlQuote(monthStart) +
        QStringLiteral(", isnull((select max(TransID) from BILLING..tbCashTrans), 0) - 6000, isnull((select "
                       "max(LineID) from BILLING..tbCashCreditMemo), 0) - 20, isnull((select max(PaymentID) from "
                       "BILLING..tbCashPaymentDiscount), 0) - 700 from (select distinct EmployeeID from "
                       "BILLING..tbDoctorsReportUB) e"));
    int earlier = 0;
    for (int collector = 1; collector <= 3; ++collector)
        earlier += clsUnionBank::UploadDoctorsReport(
                       values(QStringLiteral("C00%1").arg(collector), QStringLiteral("E%1").arg(collector)), false)
                       .Paid;
    const qint64 bankRows = db::CountOf(connection, QStringLiteral("select count(*) from BILLING..tbDoctorsReportUB"));
    clsUnionBank::UploadResult result;
    Upload(state, workstation, fresh,
           [&] { result = clsUnionBank::UploadDoctorsReport(values(QString(), QStringLiteral("1")), false); });
    empty();
    if (result.Paid < 1 || earlier < 1)
        Fail(state, QStringLiteral("no doctor's fee uploaded: %1 by the encoders' batches, %2 by the first")
                        .arg(earlier)
                        .arg(result.Paid));
    state.counters["earlier"] = earlier;
    state.counters["bank_rows"] = double(bankRows);
    state.counters["paid"] = result.Paid;
    state.counters["deducted"] = result.Deducted;
}
void DoctorsReportUploadDay(benchmark::State &state)
{
    DoctorsReportUpload(state, 1, false);
}
void DoctorsReportUploadMonth(benchmark::State &state)
{
    DoctorsReportUpload(state, 30, false);
}
void DoctorsReportUploadFirst(benchmark::State &state)
{
    FirstUploadForEveryEncoder(state, false);
}
void DoctorsReportUploadDayFresh(benchmark::State &state)
{
    DoctorsReportUpload(state, 1, true);
}
void DoctorsReportUploadMonthFresh(benchmark::State &state)
{
    DoctorsReportUpload(state, 30, true);
}
void DoctorsReportUploadFirstFresh(benchmark::State &state)
{
    FirstUploadForEveryEncoder(state, true);
}

// The card of the in-patient of receipt i, and the doctor of its fee.
QString CardOf(int i, int receipts)
{
    return QStringLiteral("H%1").arg(bench::PayorIDNumber(i, receipts).toInt() - 1000000, 7, 10, QLatin1Char('0'));
}
QString DoctorOf(int i)
{
    return QStringLiteral("DR") + QString::number(1 + i % 40);
}

void LoyaltyReturn(benchmark::State &state)
{
    Workstation &workstation = On(state);
    const int n = Receipts(state);
    const int i = InpatientWithFee(n);
    EachIteration(
        state,
        [&] {
            const QString number = workstation.NewReceipt("OR", 3, false);
            db::Connection &connection = SharedConnection();
            connection.Execute(QStringLiteral("BILLING..spCash_Insert_CardTransaction 'H', '1', 'BENCH', 400.00, ") +
                               SqlQuote(number) + QStringLiteral(", ") + SqlQuote(CardOf(i, n)));
            connection.Execute(QStringLiteral("BILLING..spCash_Insert_CardTransaction_Deduct 'H', '1', 'BENCH', ") +
                               SqlQuote(number) + QStringLiteral(", ") + SqlQuote(CardOf(i, n)) +
                               QStringLiteral(", 100.00"));
            connection.Execute(QStringLiteral("BILLING..spDoctors_LoyaltyRedeem ") + SqlQuote(DoctorOf(i)) +
                               QStringLiteral(", '1', 'C', ") + SqlQuote(number) + QStringLiteral(", 'DL', 100.00, 0"));
            return number;
        },
        [&](const QString &number) {
            db::Connection &connection = SharedConnection();
            db::Transaction transaction(connection);
            ReturnLoyaltyPoints(connection, number, QStringLiteral("BENCH"));
            transaction.Commit();
        });
}

// The reads, each a road of its own: the road reads on the hospital of that many receipts.
struct Read
{
    const char *name;
    std::function<void(int receipts)> road;
};

QString IDOf(int i, int receipts)
{
    return bench::PayorIDNumber(i, receipts);
}

// The beginning of a receipt number that a tenth of the hospital's receipts share: "OR05" at 1,000,000 receipts
// (OR0500000Z to OR0599999Z), "OR005" at 100,000.
QString TenthsBeginning(int receipts)
{
    return bench::ReceiptNumber(bench::MiddleReceipt(receipts)).left(10 - QString::number(receipts / 10).size());
}

void RegisterReads()
{
    const Read reads[] = {
        {"InpatientBill",
         [](int n) {
             benchmark::DoNotOptimize(clsMain::Shared().GetPatientHospitalBill(IDOf(Inpatients(n), n), QString()));
         }},
        {"InpatientBillComplete",
         [](int n) { benchmark::DoNotOptimize(clsMain::Shared().GetPatientHospitalBillOnly(IDOf(Inpatients(n), n))); }},
        {"InpatientBillOnly",
         [](int n) { benchmark::DoNotOptimize(clsMain::Shared().GetPatientHospBillOnly(IDOf(Inpatients(n), n))); }},
        {"OutpatientBill",
         [](int n) {
             benchmark::DoNotOptimize(clsMain::Shared().GetPatientHospitalBill(IDOf(Walkins(n), n), QString()));
         }},
        {"PrincipalOR",
         [](int n) {
             clsReceiptPrinting printer;
             ui::ModalScript modals;
             modals.On(QStringLiteral("frmReport"), [](QDialog &dialog) { dialog.reject(); });
             slipreprint::PrintPrincipalOR(printer, bench::PrincipalORNumber(bench::MiddleReceipt(n)));
             if (modals.Shown().isEmpty())
                 throw PostingRefused{QStringLiteral("no principal OR shown"), 0, QString()};
         }},
        {"ReceiptReprint",
         [](int n) {
             db::Connection &connection = SharedConnection();
             connection.Execute(QStringLiteral("delete from BILLING..tbCashDumpOR where userid = 'BENCH'"));
             connection.Execute(reprint::BuildReprintPreparationCommand(bench::ReceiptNumber(bench::MiddleReceipt(n)),
                                                                        QStringLiteral("BENCH")));
             if (db::CountOf(connection,
                             QStringLiteral("select count(*) from BILLING..tbCashDumpOR where userid = 'BENCH'")) < 1)
                 throw PostingRefused{QStringLiteral("no line prepared for the reprint"), 0, QString()};
         }},
        {"AssessmentPicker",
         [](int n) {
             clsAssess picker;
             picker.PatientName = bench::PayorName(WithPendingAssessment(n), n);
             ui::ModalScript modals;
             modals.On(QStringLiteral("frmAssess"), [](QDialog &dialog) { dialog.reject(); });
             ui::MessageScript messages;
             picker.ShowForm();
             if (modals.Shown().isEmpty())
                 throw PostingRefused{QStringLiteral("no pending assessment listed"), 0, QString()};
         }},
        {"PendingAssessmentQuestion",
         [](int n) { benchmark::DoNotOptimize(linelookups::HasAssessmentToday(IDOf(Inpatients(n), n))); }},
        {"FeePicker",
         [](int n) {
             db::Recordset fees = SharedConnection().OpenRecordset(
                 linelookups::ProfessionalFeeQuery(IDOf(InpatientWithFee(n), n), QString()));
             const int count = fees.RecordCount();
             fees.Close();
             if (count < 1)
                 throw PostingRefused{QStringLiteral("no professional fee listed"), 0, QString()};
         }},
        {"DoctorsFeeReceipt",
         [](int n) {
             clsOR receipt;
             receipt.Search(bench::ReceiptNumber(WithFee(n)));
             if (!receipt.Found)
                 throw PostingRefused{QStringLiteral("doctors' fee receipt not found"), 0, QString()};
         }},
        {"DoctorsFeeReceiptSearch",
         [](int n) {
             ui::GridModel list;
             FillSearchList(list, QStringLiteral("sp_Search_OR '0','##'"), TenthsBeginning(n));
             if (list.Rows() < 2)
                 throw PostingRefused{QStringLiteral("no doctors' fee receipt listed"), 0, QString()};
         }},
        {"DoctorsFeeReceiptCount",
         [](int n) {
             db::Recordset count =
                 SharedConnection().OpenRecordset(QStringLiteral("sp_Search_OR '2',") + SqlQuote(TenthsBeginning(n)));
             const double found = FirstRowCount(count);
             count.Close();
             if (!(found > 0))
                 throw PostingRefused{QStringLiteral("no doctors' fee receipt counted"), 0, QString()};
         }},
        {"DoctorsFeeReceiptSearchShort",
         [](int) {
             ui::GridModel list;
             FillSearchList(list, QStringLiteral("sp_Search_OR '0','##'"), QStringLiteral("OR0"));
             if (list.Rows() < 2)
                 throw PostingRefused{QStringLiteral("no doctors' fee receipt listed"), 0, QString()};
         }},
        {"DoctorsFeeReceiptCountShort",
         [](int) {
             db::Recordset count = SharedConnection().OpenRecordset(QStringLiteral("sp_Search_OR '2','OR0'"));
             const double found = FirstRowCount(count);
             count.Close();
             if (!(found > 0))
                 throw PostingRefused{QStringLiteral("no doctors' fee receipt counted"), 0, QString()};
         }},
        {"POChargeCheck",
         [](int n) {
             benchmark::DoNotOptimize(HasPOCharge(IDOf(Inpatients(n), n)));
             benchmark::DoNotOptimize(HasPOCharge(IDOf(Walkins(n), n)));
         }},
        {"Inquiry",
         [](int n) {
             const int i = bench::MiddleReceipt(n);
             QDate &date = WorkstationState::Instance().ReceiptSeries.CollectionDate;
             const QDate today = date;
             date = bench::DayOf(i);
             const QList<inquiry::IssuedRow> rows =
                 inquiry::SearchReceipts(SharedConnection(), bench::ReceiptNumber(i), false);
             date = today;
             if (rows.size() != 1)
                 throw PostingRefused{QStringLiteral("receipts found: %1").arg(rows.size()), 0, QString()};
         }},
        {"InquiryPast",
         [](int n) {
             const QList<inquiry::IssuedRow> rows =
                 inquiry::SearchReceipts(SharedConnection(), bench::ReceiptNumber(bench::MiddleReceipt(n)), true);
             if (rows.size() != 1)
                 throw PostingRefused{QStringLiteral("receipts found: %1").arg(rows.size()), 0, QString()};
         }},
        {"PharmacyDiscount", [](int n) { totals::InsertPharmaDiscount(IDOf(Inpatients(n), n), QStringLiteral("SC")); }},
        {"LoyaltyBalance",
         [](int n) {
             const int i = InpatientWithFee(n);
             db::Connection &connection = SharedConnection();
             for (const auto &[kind, card] : {std::pair{clsLoyaltyPoints::Kind::Patient, CardOf(i, n)},
                                              std::pair{clsLoyaltyPoints::Kind::Doctor, DoctorOf(i)}}) {
                 db::Recordset sum = connection.OpenRecordset(clsLoyaltyPoints::BuildBalanceQuery(kind, card));
                 const bool some = !sum.EOF_() && sum.Value(QStringLiteral("Points")).toDouble() > 0;
                 sum.Close();
                 if (!some)
                     throw PostingRefused{QStringLiteral("no points on ") + card, 0, QString()};
             }
             db::Transaction transaction(connection);
             benchmark::DoNotOptimize(LockedLoyaltyBalance(connection, QStringLiteral("VR"), CardOf(i, n)));
             benchmark::DoNotOptimize(LockedLoyaltyBalance(connection, QStringLiteral("DL"), DoctorOf(i)));
         }},
        {"LoyaltyBalanceLocked",
         [](int n) {
             const int i = InpatientWithFee(n);
             db::Connection &connection = SharedConnection();
             db::Transaction transaction(connection);
             if (LockedLoyaltyBalance(connection, QStringLiteral("VR"), CardOf(i, n)) <= text::Currency() ||
                 LockedLoyaltyBalance(connection, QStringLiteral("DL"), DoctorOf(i)) <= text::Currency())
                 throw PostingRefused{QStringLiteral("no points kept"), 0, QString()};
         }},
        {"CardBatchPreview",
         [](int) { RunCreditCardCommand(CreditCardModeCommand(CreditCardMode::Preview, QString())); }},
    };
    for (const Read &read : reads) {
        auto road = read.road;
        benchmark::RegisterBenchmark(read.name,
                                     [road](benchmark::State &state) {
                                         On(state);
                                         EachRead(state, [&] { road(Receipts(state)); });
                                     })
            ->ArgName("receipts")
            ->Arg(100000)
            ->Arg(1000000)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    }
    // Each report template over a period, for the day of the receipt in the middle of the hospital.
    for (const QString &file :
         QDir(QStringLiteral(NORVANE_BENCH_DEMO_REPORTS)).entryList({QStringLiteral("*.rpt")}, QDir::Files)) {
        if (!bench::ReportsAPeriod(file))
            continue;
        benchmark::RegisterBenchmark(QString(QStringLiteral("ReportOfADay/") + file).toStdString().c_str(),
                                     [file](benchmark::State &state) {
                                         On(state);
                                         const QStringList texts = bench::TemplateQueries(
                                             file, bench::DayOf(bench::MiddleReceipt(Receipts(state))));
                                         int rows = 0;
                                         EachRead(state, [&] {
                                             rows = 0;
                                             for (const QString &text : texts)
                                                 rows += bench::ReadAll(text);
                                         });
                                         state.counters["rows"] = rows;
                                     })
            ->ArgName("receipts")
            ->Arg(100000)
            ->Arg(1000000)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    }
}

// Few iterations: before the reads had their indexes, a road took seconds at a million receipts.
BENCHMARK(TenSlipSave)->ArgName("receipts")->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ChargeSlipLoad)->ArgName("receipts")->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(OverDepositRefundSave)
    ->ArgName("receipts")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(ORAdjustment)->ArgName("receipts")->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(LoyaltyReturn)->ArgName("receipts")->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(DoctorsReportUploadDay)
    ->ArgName("receipts")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(DoctorsReportUploadMonth)
    ->ArgName("receipts")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(DoctorsReportUploadFirst)
    ->ArgName("receipts")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
// The same, each upload the first of a session (Upload).
BENCHMARK(DoctorsReportUploadDayFresh)
    ->ArgName("receipts")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(DoctorsReportUploadMonthFresh)
    ->ArgName("receipts")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(DoctorsReportUploadFirstFresh)
    ->ArgName("receipts")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(TwentyLineReprint)
    ->ArgName("receipts")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return RunWorkstationBenchmarks(argc, argv, [] {
        WorkstationState::Instance().ReportFolder = QStringLiteral(NORVANE_BENCH_DEMO_REPORTS);
        RegisterReads();
    });
}
