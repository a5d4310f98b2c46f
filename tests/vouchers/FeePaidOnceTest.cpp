// A doctor's fee is paid once, less what went back to the patient. The bank upload over the demo hospital's fee
// receipts of 6 to 9 January 2024 (OR0000105 to OR0000109), after every order of upload and give-back on each road
// that gives a fee back (a credit memo, a line adjustment, a whole cancellation, an item refund); and the refund
// vouchers after every order of numbering, batching and recall. What went back of a fee line is the answer of the
// one routine (main/modReceiptLineBalance.h), read beside the bank table.

#include "fixtures/HospitalTest.h"
#include "lookups/clsRefundVoucher.h"
#include "main/WorkstationState.h"
#include "main/modReceiptLineBalance.h"
#include "maintenance/DemoWorkstationTest.h"
#include "maintenance/PeerRace.h"
#include "maintenance/modORDetailedCancellation.h"
#include "maintenance/modReceiptCancellation.h"
#include "maintenance/modReceiptDetails.h"
#include "memos/MemoWindowDriving.h"
#include "memos/MoneyBackRoads.h"
#include "platform/reports/RenderedReport.h"
#include "platform/reports/Report.h"
#include "platform/text/Format.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/MessageScript.h"
#include "vouchers/RefundColumns.h"
#include "vouchers/clsDoctorRefund.h"
#include "vouchers/clsRefundVouchers.h"
#include "vouchers/clsUnionBank.h"
#include "vouchers/frmRecallVoucherNo.h"
#include "vouchers/frmUnionBank.h"
#include "vouchers/modRefundPrinting.h"

#include <QApplication>
#include <QDateEdit>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <cmath>
#include <map>
#include <tuple>

namespace {

// The demo's fee lines (tbCashTrans): TransID, receipt, doctor, collected, tax withheld on the line.
struct FeeLine
{
    int transID;
    const char *receipt;
    const char *doctor;
    double collected;
    double tax;
};
constexpr FeeLine DemoFees[] = {
    {101, "OR0000105", "D001", 3000, 300}, {102, "OR0000106", "D002", 2500, 312.5}, {1, "OR903C", "D001", 3000, 300},
    {2, "OR903C", "D003", 5000, 0},        {103, "OR0000107", "D003", 5000, 0},     {104, "OR0000108", "D001", 1500, 0},
    {105, "OR0000109", "D002", 2000, 250}, {106, "OR0000109", "D003", 1000, 0},
};

class FeePaidOnce : public DemoWorkstationTest, protected MemoWindowDriving
{
protected:
    static QString Day(const QDate &date) { return date.toString(QStringLiteral("MM/dd/yyyy")); }
    static QDate Today() { return QDate::currentDate(); }

    // The doctors' report of the period uploaded under DV 2024, 01 and the batch, as the window uploads it.
    clsUnionBank::UploadResult Upload(const QDate &start, const QDate &end, const QString &batch)
    {
        clsUnionBank::ReportValues values{
            Day(start), Day(end), QString(), QStringLiteral("W"), QStringLiteral("2024"), QStringLiteral("01"), batch};
        return clsUnionBank::UploadDoctorsReport(values, false);
    }
    clsUnionBank::UploadResult UploadJanuary(const QString &batch)
    {
        return Upload(QDate(2024, 1, 6), QDate(2024, 1, 9), batch);
    }

    // The roads that give a fee back, as their windows post them; each gives its refusal, empty when posted.
    QString Credit(const QString &receipt, const QString &doctor)
    {
        ui::GridModel grid;
        ReturnedLine(*Db(), grid, receipt, doctor, QStringLiteral("1"));
        return moneyback::Refusal([&] { PostCreditMemoAdvise(Posting(MemoVariant::MemoAll, grid)); });
    }
    QString Adjust(const QString &receipt, const QString &doctor)
    {
        QList<DetailLine> ticked;
        for (const DetailLine &line : LoadDetailLines(*Db(), receipt))
            if (line.Value(DetailCol::ItemID) == doctor)
                ticked << line;
        return moneyback::AdjustLines(db::RequireConnection(CurrentUserConnection()), receipt, ticked);
    }
    QString Cancel(const QString &receipt) { return moneyback::CancelReceipt(*Db(), receipt, QStringLiteral("O")); }
    QString Refund(const QString &receipt, int transID) { return moneyback::RefundItem(*Db(), receipt, transID); }

    // What the bank table pays and withholds for a fee line over every batch (its receipt's rows of its doctor),
    // its payments (the rows that pay, the others deduct) and its rows.
    struct Ledger
    {
        double amount = 0;
        double tax = 0;
        double net = 0;
        int payments = 0;
        int rows = 0;
    };
    static const FeeLine &Fee(int transID)
    {
        for (const FeeLine &fee : DemoFees)
            if (fee.transID == transID)
                return fee;
        return DemoFees[0];
    }
    static QString OfTheLine(int transID)
    {
        return QStringLiteral("RefNum = '%1' AND DoctorID = '%2'")
            .arg(QString::fromLatin1(Fee(transID).receipt), QString::fromLatin1(Fee(transID).doctor));
    }
    Ledger LedgerOf(int transID)
    {
        Ledger ledger;
        db::Recordset rs =
            Query(QStringLiteral("SELECT Amount, WithheldTax, NetAmount FROM BILLING..tbDoctorsReportUB WHERE ") +
                  OfTheLine(transID));
        for (; !rs.EOF_(); rs.MoveNext()) {
            ledger.amount += rs.Value(0).toDouble();
            ledger.tax += rs.Value(1).toDouble();
            ledger.net += rs.Value(2).toDouble();
            ledger.payments += rs.Value(0).toDouble() > 0 ? 1 : 0;
            ++ledger.rows;
        }
        return ledger;
    }
    // What went back of the fee line to the patient, by the one routine.
    double ReturnedOf(const FeeLine &fee)
    {
        const std::optional<ReceiptLineBalance> line =
            LineBalanceOfItem(ReceiptLineBalances(*Db(), QString::fromLatin1(fee.receipt)), fee.transID);
        return line ? std::min(fee.collected, line->ReturnedAmount().toDouble()) : 0;
    }

    // Each fee line paid by one batch at most, each give-back deducted once, and what the bank table pays and
    // withholds never beyond what was collected less what went back; once every day that gave something back has
    // been uploaded (settled), exactly that.
    void ExpectEachFeePaidOnceLessWhatWentBack(bool settled, const std::string &note)
    {
        EXPECT_EQ(
            Scalar(QStringLiteral("SELECT count(*) FROM (SELECT TransID, GivenBackBy FROM BILLING..tbDoctorsReportUB "
                                  "WHERE TransID IS NOT NULL GROUP BY TransID, GivenBackBy HAVING count(*) > 1) A"))
                .toInt(),
            0)
            << note;
        for (const FeeLine &fee : DemoFees) {
            const Ledger ledger = LedgerOf(fee.transID);
            const double returned = ReturnedOf(fee);
            const std::string line = note + " line " + std::to_string(fee.transID);
            EXPECT_LE(ledger.payments, 1) << line;
            EXPECT_NEAR(ledger.net + ledger.tax, ledger.amount, 0.001) << line;
            EXPECT_GE(ledger.tax, -0.001) << line;
            EXPECT_LE(ledger.tax, fee.tax + 0.001) << line;
            EXPECT_GE(ledger.net, -0.001) << line;
            if (settled) {
                EXPECT_LE(ledger.amount + returned, fee.collected + 0.001) << line;
                EXPECT_NEAR(ledger.amount, fee.collected - returned, 0.001) << line;
                if (returned >= fee.collected) {
                    EXPECT_NEAR(ledger.tax, 0, 0.001) << line << ": its tax reversed too";
                }
            }
        }
    }

    void EmptyTheBankTable() { Exec(QStringLiteral("DELETE FROM BILLING..tbDoctorsReportUB")); }

    // "amount|tax|net" of a fee line's rows in one batch, in the order written.
    QStringList BatchRowsOf(const QString &batch, int transID)
    {
        QStringList rows;
        db::Recordset rs =
            Query(QStringLiteral(
                      "SELECT Amount, WithheldTax, NetAmount FROM BILLING..tbDoctorsReportUB WHERE Batch = '%1' AND ")
                      .arg(batch) +
                  OfTheLine(transID) + QStringLiteral(" ORDER BY rowid"));
        for (; !rs.EOF_(); rs.MoveNext())
            rows << QStringLiteral("%1|%2|%3")
                        .arg(rs.Value(0).toDouble())
                        .arg(rs.Value(1).toDouble())
                        .arg(rs.Value(2).toDouble());
        return rows;
    }
};

// ---- The bank upload -----------------------------------------------------------------------------------------

// The window uploads an overlapping period under another batch: the lines the first batch took are left out and
// the window says how many; the same period again under a batch of its own uploads nothing and says so, and keeps
// the window open; overwriting the same batch still replaces it.
TEST_F(FeePaidOnce, APeriodUploadedUnderAnotherBatchIsLeftOutAndTheWindowSaysHowMany)
{
    EmptyTheBankTable();
    // The window opened, the period and DV number typed, Upload clicked: true when the window stayed open.
    const auto upload = [](const QDate &start, const QDate &end, const char *batch) {
        auto *window = new frmUnionBank;
        window->setStrReport(QStringLiteral("1"));
        window->show();
        window->findChild<QDateEdit *>(QStringLiteral("dtpReportDate(0)"))->setDate(start);
        window->findChild<QDateEdit *>(QStringLiteral("dtpReportDate(1)"))->setDate(end);
        window->findChild<QLineEdit *>(QStringLiteral("txtYear"))->setText(QStringLiteral("2024"));
        window->findChild<QLineEdit *>(QStringLiteral("txtMonth"))->setText(QStringLiteral("01"));
        window->findChild<QLineEdit *>(QStringLiteral("txtBatch"))->setText(QString::fromLatin1(batch));
        window->findChild<QPushButton *>(QStringLiteral("cmdUpload"))->click();
        const bool open = window->isVisible();
        window->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return open;
    };
    const QString batch2 =
        QStringLiteral("SELECT RefNum FROM BILLING..tbDoctorsReportUB WHERE Batch = '2024012' ORDER BY RefNum");
    {
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Data Successfully Uploaded!"));
        EXPECT_FALSE(upload(QDate(2024, 1, 6), QDate(2024, 1, 7), "1"));
    }
    {
        // OR0000105, OR0000106 and OR903C's two are batch 1's; D003's fee on OR0000109 went back by the memo CM999.
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Data Successfully Uploaded!\r\n4 doctors' fee line(s) of the period were "
                                       "left out: another batch uploaded them before."));
        EXPECT_FALSE(upload(QDate(2024, 1, 6), QDate(2024, 1, 9), "2"));
    }
    EXPECT_EQ(Rows(batch2), QStringList({"OR0000107", "OR0000108", "OR0000109"}));
    {
        ui::MessageScript messages;
        messages.Expect(
            QStringLiteral("Nothing was uploaded: no doctors' fee from 01/06/2024 to 01/09/2024 is left to "
                           "pay or to deduct.\r\n7 doctors' fee line(s) of the period were left out: another "
                           "batch uploaded them before."));
        EXPECT_TRUE(upload(QDate(2024, 1, 6), QDate(2024, 1, 9), "3")) << "nothing uploaded: the window stays";
        EXPECT_EQ(messages.Prompts().value(0).title, QStringLiteral("MESSAGE"));
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM BILLING..tbDoctorsReportUB WHERE Batch = '2024013'")).toInt(),
              0);
    {
        ui::MessageScript messages;
        messages.Answer(ui::vbOK);
        messages.Expect(QStringLiteral("Data Successfully Uploaded!\r\n4 doctors' fee line(s) of the period were "
                                       "left out: another batch uploaded them before."));
        upload(QDate(2024, 1, 6), QDate(2024, 1, 9), "2");
        EXPECT_TRUE(messages.Prompts().value(0).prompt.startsWith(QStringLiteral("There is an existing Record")));
    }
    EXPECT_EQ(Rows(batch2), QStringList({"OR0000107", "OR0000108", "OR0000109"})) << "the same batch replaced";
    ExpectEachFeePaidOnceLessWhatWentBack(true, "after the uploads");
}

// A fee credited back before its upload is not paid: the demo's memo CM999 (D003 on OR0000109) and a memo made on
// OR0000108; a fee adjusted back is not paid either, nor is its tax shown withheld the wrong way round.
TEST_F(FeePaidOnce, AFeeCreditedOrAdjustedBackBeforeItsUploadIsNotPaid)
{
    EmptyTheBankTable();
    ASSERT_EQ(Credit(QStringLiteral("OR0000108"), QStringLiteral("D001")), QString());
    ASSERT_EQ(Adjust(QStringLiteral("OR0000105"), QStringLiteral("D001")), QString());
    const clsUnionBank::UploadResult result = UploadJanuary(QStringLiteral("1"));
    EXPECT_EQ(result.Paid, 5) << "OR0000106, OR903C's two, OR0000107 and D002's fee on OR0000109";
    EXPECT_EQ(result.Deducted, 0);
    for (int transID : {101, 104, 106})
        EXPECT_EQ(LedgerOf(transID).rows, 0) << transID;
    EXPECT_EQ(BatchRowsOf(QStringLiteral("2024011"), 102), QStringList({"2500|312.5|2187.5"}));
    ExpectEachFeePaidOnceLessWhatWentBack(true, "credited and adjusted before the upload");
}

// A fee given back after its upload is deducted, tax included, by the next upload that covers the day it went
// back: a cancellation, a line adjustment and a memo of today, deducted by today's upload, once.
TEST_F(FeePaidOnce, AFeeGivenBackAfterItsUploadIsDeductedByTheUploadOfTheDayItWentBack)
{
    EmptyTheBankTable();
    ASSERT_EQ(UploadJanuary(QStringLiteral("1")).Paid, 7);
    ASSERT_EQ(Cancel(QStringLiteral("OR0000106")), QString());
    ASSERT_EQ(Adjust(QStringLiteral("OR0000105"), QStringLiteral("D001")), QString());
    ASSERT_EQ(Credit(QStringLiteral("OR0000108"), QStringLiteral("D001")), QString());
    const clsUnionBank::UploadResult today = Upload(Today(), Today(), QStringLiteral("2"));
    EXPECT_EQ(today.Deducted, 3);
    EXPECT_EQ(BatchRowsOf(QStringLiteral("2024012"), 102), QStringList({"-2500|-312.5|-2187.5"}));
    EXPECT_EQ(BatchRowsOf(QStringLiteral("2024012"), 101), QStringList({"-3000|-300|-2700"}));
    EXPECT_EQ(BatchRowsOf(QStringLiteral("2024012"), 104), QStringList({"-1500|0|-1500"}));
    // The January period again and today again, under batches of their own: the lines are left out, and what
    // went back was deducted already.
    const clsUnionBank::UploadResult january = UploadJanuary(QStringLiteral("3"));
    EXPECT_EQ(january.Paid + january.Deducted, 0);
    EXPECT_EQ(january.AlreadyUploaded, 7);
    EXPECT_EQ(Upload(Today(), Today(), QStringLiteral("4")).Deducted, 0);
    ExpectEachFeePaidOnceLessWhatWentBack(true, "given back after the upload");
}

// The table: every road that gives a fee back, in every order with the uploads. Steps: G the give-back, J the
// January period uploaded under the next batch, T today's, A every day from 6 January to today, N the coming week's
// (no receipt of its own). Every order ends with an upload made after the give-back, after which each fee line is
// paid once at what was collected less what went back: a give-back made after its day's upload is deducted by the
// next upload, whatever period it covers.
enum class Road { CreditMemo, LineAdjustment, Cancellation, ItemRefund };

class GiveBackOrder : public FeePaidOnce, public ::testing::WithParamInterface<std::tuple<Road, const char *>>
{
protected:
    // The road's give-back of its fee line; the fee line.
    int GiveBack(Road road, QString &refusal)
    {
        switch (road) {
        case Road::CreditMemo: refusal = Credit(QStringLiteral("OR0000108"), QStringLiteral("D001")); return 104;
        case Road::LineAdjustment: refusal = Adjust(QStringLiteral("OR0000105"), QStringLiteral("D001")); return 101;
        case Road::Cancellation: refusal = Cancel(QStringLiteral("OR0000106")); return 102;
        case Road::ItemRefund: {
            // An item refund is made on the receipt's own collection day, and counts on it.
            WorkstationState &ws = WorkstationState::Instance();
            Exec(QStringLiteral(
                "UPDATE BILLING..tbCashORMaster SET CutOffDate = '01/08/2024' WHERE RefNum = 'OR0000107'"));
            ws.ReceiptSeries.CollectionDate = QDate(2024, 1, 8);
            refusal = Refund(QStringLiteral("OR0000107"), 103);
            ws.ReceiptSeries.CollectionDate = Today();
            return 103;
        }
        }
        return 0;
    }
};

TEST_P(GiveBackOrder, PaysEachFeeOnceLessWhatWentBack)
{
    const auto [road, order] = GetParam();
    EmptyTheBankTable();
    int batch = 0;
    int given = 0;
    for (const char *step = order; *step; ++step) {
        const QString key = QString::number(++batch);
        QString refusal;
        switch (*step) {
        case 'G': given = GiveBack(road, refusal); break;
        case 'J': UploadJanuary(key); break;
        case 'T': Upload(Today(), Today(), key); break;
        case 'A': Upload(QDate(2024, 1, 6), Today(), key); break;
        case 'N': Upload(Today().addDays(1), Today().addDays(7), key); break;
        }
        ASSERT_EQ(refusal, QString());
        ExpectEachFeePaidOnceLessWhatWentBack(false, std::string("step ") + *step);
    }
    ExpectEachFeePaidOnceLessWhatWentBack(true, "at the end");
    EXPECT_NEAR(LedgerOf(given).amount, 0, 0.001) << "the fee went back whole";
}

INSTANTIATE_TEST_SUITE_P(RoadsAndOrders, GiveBackOrder,
                         ::testing::Combine(::testing::Values(Road::CreditMemo, Road::LineAdjustment,
                                                              Road::Cancellation, Road::ItemRefund),
                                            ::testing::Values("GA", "GJA", "JGA", "JGTA", "JJGTA", "JGJTA", "JTGJA",
                                                              "GJJA", "JGAA", "JGN", "JTGN", "GJN", "JTGNN")));

// Two workstations upload the January period under two batches at once: each fee line is in one of them.
TEST_F(FeePaidOnce, TwoUploadsAtOnceNeverBothTakeALine)
{
    EmptyTheBankTable();
    const PeerRace race = RaceWithPeer(QStringLiteral(VOUCHER_PEER),
                                       {Folder(), QStringLiteral("upload"), QStringLiteral("01/06/2024"),
                                        QStringLiteral("01/09/2024"), QStringLiteral("2")},
                                       [&] {
                                           UploadJanuary(QStringLiteral("1"));
                                           return QString();
                                       });
    EXPECT_EQ(race.Here, QStringLiteral("done"));
    EXPECT_EQ(race.There, QStringLiteral("done"));
    for (int transID : {101, 102, 1, 2, 103, 104, 105})
        EXPECT_EQ(LedgerOf(transID).payments, 1) << transID;
    ExpectEachFeePaidOnceLessWhatWentBack(true, "two uploads at once");
}

// The January period uploaded again under its own batch, the overwrite agreed to: the refusal's message, or empty.
class FeeOverwrite : public FeePaidOnce
{
protected:
    QString OverwriteJanuary(const QString &batch)
    {
        clsUnionBank::ReportValues values{
            Day(QDate(2024, 1, 6)), Day(QDate(2024, 1, 9)), QString(), QStringLiteral("W"),
            QStringLiteral("2024"), QStringLiteral("01"),   batch};
        return Overwrite(values);
    }
    static QString Overwrite(const clsUnionBank::ReportValues &values)
    {
        try {
            clsUnionBank::UploadDoctorsReport(values, true);
        } catch (const clsUnionBank::BatchUploadedAfter &refused) {
            return refused.Message;
        }
        return QString();
    }
    QStringList BankTable()
    {
        return Rows(QStringLiteral("SELECT Batch || ' ' || TransID || ' ' || GivenBackBy || ' ' || Amount || ' ' || "
                                   "WithheldTax FROM BILLING..tbDoctorsReportUB ORDER BY Batch, TransID, GivenBackBy"));
    }
};

// The overwrite of the batch that paid a fee, once a later batch has deducted what went back of it, is refused
// naming the later batch, and the bank table stays as it was; made before the later batch, the overwrite replaces
// the batch and the later upload deducts. Either way each fee line nets to what was collected less what went back.
// The roads: a whole cancellation, a line adjustment, a credit memo.
class OverwriteOrder : public FeeOverwrite, public ::testing::WithParamInterface<std::tuple<Road, bool>>
{};

TEST_P(OverwriteOrder, IsRefusedNamingTheLaterBatchOrKeepsTheAccountsWhole)
{
    const auto [road, overwriteFirst] = GetParam();
    EmptyTheBankTable();
    ASSERT_EQ(UploadJanuary(QStringLiteral("1")).Paid, 7);
    QString refusal;
    int line = 0;
    switch (road) {
    case Road::Cancellation: refusal = Cancel(QStringLiteral("OR0000106")), line = 102; break;
    case Road::LineAdjustment: refusal = Adjust(QStringLiteral("OR0000105"), QStringLiteral("D001")), line = 101; break;
    default: refusal = Credit(QStringLiteral("OR0000108"), QStringLiteral("D001")), line = 104; break;
    }
    ASSERT_EQ(refusal, QString());
    if (overwriteFirst) {
        EXPECT_EQ(OverwriteJanuary(QStringLiteral("1")), QString());
        EXPECT_EQ(LedgerOf(line).rows, 0) << "went back whole before the batch was made again";
        EXPECT_EQ(Upload(Today(), Today(), QStringLiteral("2")).Deducted, 0);
    } else {
        EXPECT_EQ(Upload(Today(), Today(), QStringLiteral("2")).Deducted, 1);
        const QStringList before = BankTable();
        EXPECT_EQ(OverwriteJanuary(QStringLiteral("1")),
                  QStringLiteral("Batch 2024012 was uploaded after batch 2024011: batch 2024011 can no longer be "
                                 "overwritten."));
        EXPECT_EQ(BankTable(), before);
    }
    EXPECT_NEAR(LedgerOf(line).amount, 0, 0.001);
    ExpectEachFeePaidOnceLessWhatWentBack(true, "after the overwrite");
}

INSTANTIATE_TEST_SUITE_P(RoadsAndOrders, OverwriteOrder,
                         ::testing::Combine(::testing::Values(Road::Cancellation, Road::LineAdjustment,
                                                              Road::CreditMemo),
                                            ::testing::Bool()));

// A batch that deducted what went back of another batch's fees is not overwritten once a later batch was uploaded
// (its deductions would be lost for good); with no later batch it is, and its deductions are made again.
TEST_F(FeeOverwrite, ABatchThatDeductedOthersFeesIsOverwrittenOnlyWhileItIsTheLast)
{
    EmptyTheBankTable();
    ASSERT_EQ(UploadJanuary(QStringLiteral("1")).Paid, 7);
    ASSERT_EQ(Cancel(QStringLiteral("OR0000106")), QString());
    const auto overwriteToday = [&](const char *batch) {
        clsUnionBank::ReportValues values{Day(Today()),
                                          Day(Today()),
                                          QString(),
                                          QStringLiteral("W"),
                                          QStringLiteral("2024"),
                                          QStringLiteral("01"),
                                          QString::fromLatin1(batch)};
        return Overwrite(values);
    };
    ASSERT_EQ(Upload(Today(), Today(), QStringLiteral("2")).Deducted, 1);
    EXPECT_EQ(overwriteToday("2"), QString());
    EXPECT_EQ(BatchRowsOf(QStringLiteral("2024012"), 102), QStringList({"-2500|-312.5|-2187.5"}));
    ASSERT_EQ(Adjust(QStringLiteral("OR0000105"), QStringLiteral("D001")), QString());
    ASSERT_EQ(Upload(Today(), Today(), QStringLiteral("3")).Deducted, 1);
    EXPECT_EQ(overwriteToday("2"), QStringLiteral("Batch 2024013 was uploaded after batch 2024012: batch 2024012 can "
                                                  "no longer be overwritten."));
    EXPECT_EQ(BatchRowsOf(QStringLiteral("2024012"), 102), QStringList({"-2500|-312.5|-2187.5"}));
    ExpectEachFeePaidOnceLessWhatWentBack(true, "after the refused overwrite");
}

// The window refuses such an overwrite before asking, naming the later batch, and keeps its entries.
TEST_F(FeeOverwrite, TheWindowRefusesTheOverwriteBeforeAskingIt)
{
    EmptyTheBankTable();
    ASSERT_EQ(UploadJanuary(QStringLiteral("1")).Paid, 7);
    ASSERT_EQ(Cancel(QStringLiteral("OR0000106")), QString());
    ASSERT_EQ(Upload(Today(), Today(), QStringLiteral("2")).Deducted, 1);
    auto *window = new frmUnionBank;
    window->setStrReport(QStringLiteral("1"));
    window->show();
    window->findChild<QDateEdit *>(QStringLiteral("dtpReportDate(0)"))->setDate(QDate(2024, 1, 6));
    window->findChild<QDateEdit *>(QStringLiteral("dtpReportDate(1)"))->setDate(QDate(2024, 1, 9));
    window->findChild<QLineEdit *>(QStringLiteral("txtYear"))->setText(QStringLiteral("2024"));
    window->findChild<QLineEdit *>(QStringLiteral("txtMonth"))->setText(QStringLiteral("01"));
    window->findChild<QLineEdit *>(QStringLiteral("txtBatch"))->setText(QStringLiteral("1"));
    const QStringList before = BankTable();
    {
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Batch 2024012 was uploaded after batch 2024011: batch 2024011 can no longer "
                                       "be overwritten."));
        window->findChild<QPushButton *>(QStringLiteral("cmdUpload"))->click();
        EXPECT_EQ(messages.Prompts().size(), 1);
        EXPECT_EQ(messages.Prompts().value(0).title, QStringLiteral("MESSAGE"));
    }
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(BankTable(), before);
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// An overwrite the cashier agreed to that finds nothing payable empties the batch, and the window says that
// nothing was payable; the period's fees are then paid by the next batch that covers them.
TEST_F(FeeOverwrite, AnAgreedOverwriteWithNothingPayableEmptiesTheBatch)
{
    EmptyTheBankTable();
    ASSERT_EQ(UploadJanuary(QStringLiteral("1")).Paid, 7);
    auto *window = new frmUnionBank;
    window->setStrReport(QStringLiteral("1"));
    window->show();
    window->findChild<QDateEdit *>(QStringLiteral("dtpReportDate(0)"))->setDate(QDate(2024, 2, 1));
    window->findChild<QDateEdit *>(QStringLiteral("dtpReportDate(1)"))->setDate(QDate(2024, 2, 2));
    window->findChild<QLineEdit *>(QStringLiteral("txtYear"))->setText(QStringLiteral("2024"));
    window->findChild<QLineEdit *>(QStringLiteral("txtMonth"))->setText(QStringLiteral("01"));
    window->findChild<QLineEdit *>(QStringLiteral("txtBatch"))->setText(QStringLiteral("1"));
    {
        ui::MessageScript messages;
        messages.Answer(ui::vbOK);
        messages.Expect(QStringLiteral("Nothing was payable: batch 2024011 holds nothing now, for no doctors' fee "
                                       "from 02/01/2024 to 02/02/2024 is left to pay or to deduct."));
        window->findChild<QPushButton *>(QStringLiteral("cmdUpload"))->click();
        EXPECT_TRUE(messages.Prompts().value(0).prompt.startsWith(QStringLiteral("There is an existing Record")));
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM BILLING..tbDoctorsReportUB WHERE Batch = '2024011'")).toInt(),
              0);
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(UploadJanuary(QStringLiteral("2")).Paid, 7);
    ExpectEachFeePaidOnceLessWhatWentBack(true, "paid again by the next batch");
}

// A refund of one of a doctor's two fee lines on a receipt takes back that line only, refunded before its upload
// or after: OR0000107 pays Dr. Castillo 5,000.00 (slip PF0000303) and 2,000.00 (slip PF0000307), the 5,000.00 is
// refunded.
class RefundOrder : public FeePaidOnce, public ::testing::WithParamInterface<bool>
{};

TEST_P(RefundOrder, TakesBackTheRefundedFeeLineOnly)
{
    const bool refundFirst = GetParam();
    EmptyTheBankTable();
    Exec(QStringLiteral(
        "INSERT INTO BILLING..tbCashTrans (TransID, RefNum, RevenueID, TransDate, PaymentFrom, Amount, Quantity, "
        "UserID, ItemID, LocationID, RequestDocID, AccountCode, DiscountAmount, NetAmount, IDNum, Hospnum, WTax, "
        "InPatient, DebitCard, VatExempt, ChargeSlip, ExamName) VALUES (110, 'OR0000107', 'MD', '01/08/2024', "
        "'SANTOS, MARIA', 2000, 1, 'CASHIER1', 'D003', '', 'D003', '2101', 0, 2000, '1001', 'H0001', '', '1', 0, "
        "0, 'PF0000307', 'PROFESSIONAL FEE - DR. CASTILLO')"));
    Exec(QStringLiteral("UPDATE BILLING..tbCashORMaster SET Amount = 7000, CashAmount = 7000, "
                        "CutOffDate = '01/08/2024' WHERE RefNum = 'OR0000107'"));
    const auto refund = [&] {
        WorkstationState &ws = WorkstationState::Instance();
        ws.ReceiptSeries.CollectionDate = QDate(2024, 1, 8);
        const QString refused = Refund(QStringLiteral("OR0000107"), 103);
        ws.ReceiptSeries.CollectionDate = Today();
        return refused;
    };
    const auto paid = [&](int transID) {
        return Scalar(QStringLiteral("SELECT isnull(sum(Amount), 0) FROM BILLING..tbDoctorsReportUB WHERE "
                                     "TransID = %1")
                          .arg(transID))
            .toDouble();
    };
    if (refundFirst) {
        ASSERT_EQ(refund(), QString());
    }
    UploadJanuary(QStringLiteral("1"));
    if (!refundFirst) {
        EXPECT_DOUBLE_EQ(paid(103), 5000);
        EXPECT_DOUBLE_EQ(paid(110), 2000);
        ASSERT_EQ(refund(), QString());
        Upload(Today(), Today(), QStringLiteral("2"));
    }
    EXPECT_DOUBLE_EQ(paid(103), 0);
    EXPECT_DOUBLE_EQ(paid(110), 2000) << "nobody gave the 2,000.00 back";
}

INSTANTIATE_TEST_SUITE_P(BeforeAndAfterTheUpload, RefundOrder, ::testing::Bool());

// The mark "EXCLUDE WITHHOLDING TAX FOR THE ENTERED TRANSACTION" set in the bank window on a fee pays it without
// withholding in a "With Tax" upload; the other fees keep their tax.
TEST_F(FeePaidOnce, AFeeMarkedToExcludeWithholdingTaxIsPaidWithoutIt)
{
    EmptyTheBankTable();
    clsUnionBank::UpdateWTaxStatus(true, QStringLiteral("1001"), QStringLiteral("OR0000105"), QStringLiteral("D001"));
    UploadJanuary(QStringLiteral("1"));
    EXPECT_EQ(BatchRowsOf(QStringLiteral("2024011"), 101), QStringList({"3000|0|3000"}));
    EXPECT_EQ(BatchRowsOf(QStringLiteral("2024011"), 102), QStringList({"2500|312.5|2187.5"}));
    // Given back after: the deduction takes back what was paid, and no tax that was not withheld.
    ASSERT_EQ(Cancel(QStringLiteral("OR0000105")), QString());
    Upload(Today(), Today(), QStringLiteral("2"));
    EXPECT_EQ(BatchRowsOf(QStringLiteral("2024012"), 101), QStringList({"-3000|0|-3000"}));
}

// ---- The refund vouchers -------------------------------------------------------------------------------------

class VoucherPaidOnce : public FeePaidOnce
{
protected:
    // The voucher number the refund transaction carries now (empty when unnumbered).
    QString NumberOf(int transID)
    {
        return Scalar(QStringLiteral("SELECT isnull(VoucherNo, '') FROM BILLING..tbCashDoctorRefund WHERE TransID = %1")
                          .arg(transID))
            .toString();
    }
    // The voucher saved into a bank batch as the bank window saves it; the refusal's message, or empty.
    static QString Batch(const QString &voucher, const QString &dv)
    {
        QStringList row(clsUnionBank::VoucherColumnCount);
        row[clsUnionBank::VoucherNumCol] = voucher;
        try {
            clsUnionBank::SaveRefundVoucherBatch({row}, dv);
        } catch (const ui::Refusal &refused) {
            return refused.Message;
        }
        return QString();
    }
    // The transaction numbered again, as the refund window's Save numbers a tagged row.
    void Renumber(int transID)
    {
        db::Recordset rs = Query(QStringLiteral("SELECT TransDate, IDNum, ItemID FROM BILLING..tbCashDoctorRefund "
                                                "WHERE TransID = %1")
                                     .arg(transID));
        ui::GridModel list;
        list.SetCols(RefundColumnCount);
        list.SetRows(2);
        list.SetTextMatrix(1, TransDate, rs.Value(0).toDateTime().date().toString(QStringLiteral("MM/dd/yyyy")));
        list.SetTextMatrix(1, IDNum, rs.Text(1));
        list.SetTextMatrix(1, ItemID, rs.Text(2));
        list.SetTextMatrix(1, TagMark, QStringLiteral("*"));
        rs.Close();
        ASSERT_EQ(clsRefundVouchers::SaveRefundVoucherNumbers(*Db(), list, Day(Today())).Result,
                  clsRefundVouchers::SaveResult::Saved);
    }
    // Every batched voucher number is one a refund transaction carries: none was recalled out of its batch to be
    // paid again under another number.
    void ExpectEachRefundPaidOnce(const std::string &note)
    {
        EXPECT_EQ(
            Rows(QStringLiteral("SELECT VoucherNum FROM BILLING..tbRefundVoucher v WHERE NOT EXISTS (SELECT 1 FROM "
                                "BILLING..tbCashDoctorRefund r WHERE r.VoucherNo = v.VoucherNum)")),
            QStringList())
            << note;
    }
};

// A voucher in a bank batch is not recalled: the recall names it and its batch and recalls the others of the
// range; a range of batched vouchers only recalls nothing and the dialog stays open.
TEST_F(VoucherPaidOnce, TheRecallRefusesABatchedVoucherNamingItsBatchAndRecallsTheOthers)
{
    const auto recall = [](const char *first, const char *last, const QString &expected, bool closes) {
        frmRecallVoucherNo dialog(QString::fromLatin1(first));
        dialog.SetMode(QStringLiteral("Recall Voucher Number"), QStringLiteral("Recall"));
        dialog.findChild<QLineEdit *>(QStringLiteral("txtEndVoucherNo"))->setText(QString::fromLatin1(last));
        dialog.show();
        ui::MessageScript messages;
        messages.Expect(expected);
        dialog.findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
        EXPECT_EQ(messages.Prompts().value(0).title, QStringLiteral("Recall Voucher Number"));
        EXPECT_EQ(dialog.isVisible(), !closes) << first << " " << last;
    };
    recall("RF00000101", "RF00000101",
           QStringLiteral("Refund voucher RF00000101 is in bank batch 2024011 and cannot be recalled."), false);
    EXPECT_EQ(NumberOf(1), QStringLiteral("RF00000101"));
    recall("RF00000101", "RF00000102",
           QStringLiteral("Refund voucher RF00000101 is in bank batch 2024011 and cannot be recalled."), true);
    EXPECT_EQ(NumberOf(1), QStringLiteral("RF00000101"));
    EXPECT_EQ(NumberOf(2), QString());
    recall("RF00000150", "RF00000160",
           QStringLiteral("There is no refund voucher from RF00000150 to RF00000160 to recall."), false);
}

// A voucher listed for a batch and recalled before the batch is saved is not saved: its transaction could be
// numbered again and batched under its new number.
TEST_F(VoucherPaidOnce, AVoucherRecalledWhileListedIsNotSavedIntoTheBatch)
{
    auto *window = new frmUnionBank;
    window->setStrReport(QStringLiteral("1"));
    window->show();
    window->findChild<QTabWidget *>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    window->findChild<QLineEdit *>(QStringLiteral("txtVoucherNum"))->setText(QStringLiteral("RF00000102"));
    window->findChild<QPushButton *>(QStringLiteral("cmdVoucherID"))->click();
    window->findChild<QPushButton *>(QStringLiteral("cmdAdd"))->click();
    window->findChild<QLineEdit *>(QStringLiteral("txtRefundYear"))->setText(QStringLiteral("2024"));
    window->findChild<QLineEdit *>(QStringLiteral("txtRefundMonth"))->setText(QStringLiteral("02"));
    window->findChild<QLineEdit *>(QStringLiteral("txtRefundBatch"))->setText(QStringLiteral("1"));
    Exec(QStringLiteral("Billing..spCash_RecallVoucherNo 'RF00000102', 'RF00000102'"));
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("The entered Voucher RF00000102 is no longer on file!"));
    window->findChild<QPushButton *>(QStringLiteral("cmdSave"))->click();
    EXPECT_EQ(messages.Prompts().value(0).title, QStringLiteral("MESSAGE"));
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT count(*) FROM BILLING..tbRefundVoucher WHERE VoucherNum = 'RF00000102'")).toInt(),
        0);
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The table: numbering (N), batching the transaction's number (B), listing it for a batch (L) and saving that list
// later (S), recalling the vouchers (R), in every order: each refund transaction is paid by one batch at most.
class VoucherOrder : public VoucherPaidOnce, public ::testing::WithParamInterface<const char *>
{};

TEST_P(VoucherOrder, PaysEachRefundOnce)
{
    QString listed;
    int batch = 0;
    for (const char *step = GetParam(); *step; ++step) {
        const QString dv = QStringLiteral("202402") + QString::number(++batch);
        switch (*step) {
        case 'N':
            if (NumberOf(2).isEmpty())
                Renumber(2);
            break;
        case 'B': Batch(NumberOf(2), dv); break;
        case 'L': listed = NumberOf(2); break;
        case 'S': Batch(listed, dv); break;
        case 'R':
            moneyback::Refusal([&] {
                clsRefundVouchers::RecallVouchers(*Db(), QStringLiteral("RF00000101"), QStringLiteral("RF00000199"));
            });
            break;
        }
        ExpectEachRefundPaidOnce(std::string("step ") + *step);
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, VoucherOrder,
                         ::testing::Values("BR", "RNB", "BRNB", "LRS", "LRNS", "LRNSB", "RNBRNB", "BLRS"));

// A recall and the batch save of the same voucher at two workstations at once: the voucher is either recalled
// or batched.
TEST_F(VoucherPaidOnce, ARecallAndABatchSaveAtOnceNeverBothTakeTheVoucher)
{
    const PeerRace race = RaceWithPeer(
        QStringLiteral(VOUCHER_PEER),
        {Folder(), QStringLiteral("batch"), QStringLiteral("RF00000102"), QStringLiteral("2024021")}, [&] {
            clsRefundVouchers::RecallVouchers(*Db(), QStringLiteral("RF00000102"), QStringLiteral("RF00000102"));
            return QString();
        });
    const bool recalled = NumberOf(2).isEmpty();
    const bool batched =
        Scalar(QStringLiteral("SELECT count(*) FROM BILLING..tbRefundVoucher WHERE VoucherNum = 'RF00000102'"))
            .toInt() == 1;
    EXPECT_NE(recalled, batched) << qPrintable(race.Here) << " / " << qPrintable(race.There);
    ExpectEachRefundPaidOnce("at once");
}

// ---- One working of a voucher's amounts ----------------------------------------------------------------------

// The voucher window, the bank copy, the voucher look-up of the bank batch and the voucher forms work a voucher's
// amounts out alike, a voucher without a case type as a private case among them (RF00000104: 12,000 less PHIC
// 3,000, VAT 12 per cent, tax 15 per cent).
TEST_F(VoucherPaidOnce, EveryReaderOfAVouchersAmountsWorksThemOutAlike)
{
    WorkstationState::Instance().ReportFolder =
        QStringLiteral(NORVANE_PROGRAM_FOLDER) + QStringLiteral("\\Reports_DEMO");
    struct Case
    {
        const char *note;
        const QVariant caseType;
        const char *idNum;
        double pf, pfFee, phic, vat, wtax, capital;
    };
    const Case cases[] = {
        {"no case type: a private case", QVariant(), "1003", 12000, 0, 3000, 0.12, 0.15, 2},
        {"an empty case type", QStringLiteral(""), "1003", 12000, 0, 3000, 0.12, 0.15, 2},
        {"a house case", QStringLiteral("House Case"), "1001", 5000, 0, 1000, 0, 0.1, 0},
        {"the case in other letters takes the share", QStringLiteral("PRIVATE CASE"), "1001", 1000, 0, 0, 0, 0.1, 0},
        {"no fee for an ID with letters: PFFee", QStringLiteral("House Case"), "5001B", 0, 3500, 0, 0.12, 0.1, 5},
    };
    int id = 200;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.note);
        ++id;
        const QString voucher = QStringLiteral("RF%1").arg(id, 8, 10, QLatin1Char('0'));
        Insert(QStringLiteral("BILLING..tbCashDoctorRefund"),
               {{QStringLiteral("TransID"), id},
                {QStringLiteral("TransDate"), QStringLiteral("01/02/2024")},
                {QStringLiteral("IDNum"), QString::fromLatin1(c.idNum)},
                {QStringLiteral("ItemID"), QStringLiteral("D001")},
                {QStringLiteral("CaseType"), c.caseType},
                {QStringLiteral("pf"), c.pf},
                {QStringLiteral("pfdiscount"), 0},
                {QStringLiteral("PFFee"), c.pfFee},
                {QStringLiteral("PHICPF"), c.phic},
                {QStringLiteral("vat"), c.vat},
                {QStringLiteral("WithHoldingTax"), c.wtax},
                {QStringLiteral("capitalstock"), c.capital},
                {QStringLiteral("VoucherNo"), voucher},
                {QStringLiteral("VoucherDate"), QStringLiteral("01/03/2024")}});
        // The window's working (the processed-voucher list and the bank copy call it).
        clsDoctorRefund window;
        db::Recordset record =
            Query(QStringLiteral("SELECT * FROM BILLING..tbCashDoctorRefund WHERE TransID = %1").arg(id));
        window.ComputeDoctorRefund(record, clsDoctorRefund::CaseTextOf(record));
        // The database's, which the voucher forms and summaries print.
        db::Recordset view =
            Query(QStringLiteral("SELECT * FROM BILLING..vwCashDoctorRefundAmounts WHERE TransID = %1").arg(id));
        const std::map<const char *, double> amounts{{"ProfFee", window.ProfFee},
                                                     {"HospShare", window.HospShare},
                                                     {"GrossRefund", window.GrossRefund},
                                                     {"VatAmount", window.VatAmount},
                                                     {"NetOfVat", window.NetOfVat},
                                                     {"WtaxAmount", window.WtaxAmount},
                                                     {"NetOfTax", window.NetOfTax},
                                                     {"CapitalStockAmount", window.CapitalStockAmount},
                                                     {"RefundNetAmount", window.RefundNetAmount}};
        for (const auto &[column, amount] : amounts)
            EXPECT_DOUBLE_EQ(view.Value(QString::fromLatin1(column)).toDouble(), amount) << column;
        view.Close();
        // The voucher look-up of the bank batch: the gross refund and its tax, to two places.
        clsRefundVoucher lookup;
        ASSERT_TRUE(lookup.Validate(voucher));
        EXPECT_DOUBLE_EQ(lookup.RefundAmount, std::round(window.GrossRefund * 100) / 100);
        EXPECT_DOUBLE_EQ(lookup.WTaxAmount, std::round(window.WtaxAmount * 100) / 100);
        // The voucher form, of the template the window's Print takes for the case text's first letter.
        ShowRefundVoucherReport(voucher, voucher, QString(), clsDoctorRefund::CaseTextOf(record).left(1));
        QStringList printed;
        for (const reports::Page &page : WorkstationState::Instance().CurrentReport->Render().Pages)
            for (const reports::PageItem &item : page.Items)
                printed << item.Text;
        for (double amount : {window.HospShare, window.GrossRefund, window.WtaxAmount, window.RefundNetAmount})
            EXPECT_TRUE(printed.contains(text::Format(amount, QStringLiteral("#,##0.00"))))
                << amount << " in " << qPrintable(printed.join(QLatin1Char('|')));
    }
}

// The demo's RF00000104, stored without a case type: the batch's look-up pays it as the voucher window shows it.
TEST_F(VoucherPaidOnce, AVoucherWithoutACaseTypeIsLookedUpAsTheWindowShowsIt)
{
    clsRefundVoucher lookup;
    ASSERT_TRUE(lookup.Validate(QStringLiteral("RF00000104")));
    EXPECT_DOUBLE_EQ(lookup.RefundAmount, 9000);
    EXPECT_DOUBLE_EQ(lookup.WTaxAmount, 1205.36);
}

} // namespace
