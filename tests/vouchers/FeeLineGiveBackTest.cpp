// A give-back is deducted from the doctor's fee line it gave back, for what it gave back of it, and a fee line is paid
// while the money that paid it stands: receipts saved in their windows on the demo hospital and given back by the
// roads as their windows post them, the doctors' report uploaded for the bank before and after. Dr. Bautista (D002)
// has two fees on one assessment, 300.00 and 500.00, so that both lines share the assessment's number as their slip:
// on AS0000101 (a walk-in, whose item refund writes a cash row) and on AS0000113 (registered patient 5001B, whose
// item refund writes a payment row under the assessment's number).

#include "controls/frmPF.h"
#include "main/WorkstationState.h"
#include "main/modReceiptLineBalance.h"
#include "maintenance/modTRPosting.h"
#include "memos/MoneyBackDay.h"
#include "memos/MoneyBackTRKinds.h"
#include "platform/reports/QueryText.h"
#include "platform/reports/Report.h"
#include "platform/ui/ModalScript.h"
#include "printing/clsReceiptPrinting.h"
#include "vouchers/clsUnionBank.h"

#include <functional>
#include <ostream>
#include <tuple>

namespace {

using namespace moneyback;
using namespace receiptkinds;

const ReceiptKind kWalkIn{"a walk-in's assessment with two fees of D002",
                          Kind::Standard,
                          "DEMO",
                          0,
                          0,
                          [](frmReceiptEntry &w) { LoadedSlip(w, QStringLiteral("AS0000101")); },
                          "1,200.00",
                          "",
                          "",
                          "1200.00 0.00 1200.00"};
const ReceiptKind kRegistered{"a registered patient's assessment with two fees of D002",
                              Kind::Standard,
                              "DEMO",
                              0,
                              0,
                              [](frmReceiptEntry &w) { LoadedSlip(w, QStringLiteral("AS0000113")); },
                              "5,750.00",
                              "",
                              "",
                              "5750.00 0.00 5750.00"};

// The walk-in's assessment with the two fees on a temporary receipt, which kOR (MoneyBackTRKinds.h) applies.
const ReceiptKind kTRForTheFees{"the walk-in's assessment on a temporary receipt",
                                Kind::Temporary,
                                "DEMO",
                                0,
                                0,
                                [](frmReceiptEntry &w) { LoadedSlip(w, QStringLiteral("AS0000101")); },
                                "1,200.00",
                                "",
                                "",
                                "1200.00 0.00 1200.00"};

class FeeLineGiveBack : public MoneyBackDay
{
protected:
    void SetUp() override
    {
        MoneyBackDay::SetUp();
        if (HasFatalFailure())
            return;
        AddTheFees("AS0000101", "CASH", "", "DELA PAZ, PEDRO", 151);
        AddTheFees("AS0000113", "5001B", "H0004", "MENDOZA, JOSE", 153);
        Exec(QStringLiteral("DELETE FROM BILLING..tbDoctorsReportUB"));
    }

    // The two fees of D002 added to an assessment of the demo hospital, each an item of its own.
    void AddTheFees(const char *assessment, const char *idNum, const char *hospnum, const char *patient, int firstKey)
    {
        int key = firstKey;
        for (int fee : {300, 500}) {
            Insert(QStringLiteral("BILLING..tbCashAssessment"),
                   {{QStringLiteral("RefNum"), QString::fromLatin1(assessment)},
                    {QStringLiteral("AssessID"), QString::number(key++)},
                    {QStringLiteral("IDNum"), QString::fromLatin1(idNum)},
                    {QStringLiteral("HospNum"), QString::fromLatin1(hospnum)},
                    {QStringLiteral("PatientName"), QString::fromLatin1(patient)},
                    {QStringLiteral("RevenueID"), QStringLiteral("MD")},
                    {QStringLiteral("ItemID"), QStringLiteral("D002")},
                    {QStringLiteral("Quantity"), 1},
                    {QStringLiteral("Amount"), fee},
                    {QStringLiteral("Discount"), 0},
                    {QStringLiteral("DiscountType"), QString()},
                    {QStringLiteral("TransDate"), QStringLiteral("01/08/2024 08:40:00")},
                    {QStringLiteral("RecordStatus"), QString()},
                    {QStringLiteral("Description"), QStringLiteral("PROFESSIONAL FEE - DR. BAUTISTA")},
                    {QStringLiteral("CashPrice"), fee},
                    {QStringLiteral("ManuGross"), fee}});
        }
    }

    // Today's doctors' report uploaded for every encoder, "With Tax", under the next batch.
    void Upload()
    {
        const QString today = text::Format(QDate::currentDate(), QStringLiteral("MM/dd/yyyy"));
        clsUnionBank::UploadDoctorsReport({today, today, QString(), QStringLiteral("W"), QStringLiteral("2099"),
                                           QStringLiteral("12"), QString::number(++m_batch)},
                                          false);
    }

    // The receipt's fee line of D002 of that amount.
    int FeeLine(const QString &receipt, int fee)
    {
        return Scalar(QStringLiteral("SELECT TransID FROM BILLING..tbCashTrans WHERE RefNum = ") + Literal(receipt) +
                      QStringLiteral(" AND RevenueID = 'MD' AND ItemID = 'D002' AND isnull(IsReversal, 0) = 0 AND "
                                     "Amount = %1")
                          .arg(fee))
            .toInt();
    }

    // What the bank table pays the doctor for the fee line, every batch's payment less its deductions.
    double PaidFor(int transID)
    {
        return Scalar(QStringLiteral("SELECT isnull(sum(Amount), 0) FROM BILLING..tbDoctorsReportUB WHERE TransID = %1")
                          .arg(transID))
            .toDouble();
    }

    // What the bank table pays D002 in all.
    double PaidToTheDoctor()
    {
        return Scalar(QStringLiteral(
                          "SELECT isnull(sum(Amount), 0) FROM BILLING..tbDoctorsReportUB WHERE DoctorID = 'D002'"))
            .toDouble();
    }

    // The item refund of the receipt's fee line, as the refund window lists and posts it.
    void RefundTheFee(const QString &receipt, int fee)
    {
        ASSERT_EQ(RefundItem(UserConnection(), receipt, FeeLine(receipt, fee)), QString());
    }

    // The line adjustment of the receipt's fee line, ticked alone in Individual Adjustment.
    void AdjustTheFee(const QString &receipt, int fee)
    {
        QList<DetailLine> ticked;
        for (const DetailLine &line : LoadDetailLines(UserConnection(), receipt))
            if (line.Value(DetailCol::ItemID) == QLatin1String("D002") &&
                text::ToDouble(line.Value(DetailCol::Amount)) == fee)
                ticked << line;
        ASSERT_EQ(ticked.size(), 1);
        ASSERT_EQ(AdjustLines(UserConnection(), receipt, ticked), QString());
    }

    // D002's fee of 1,000.00 on the bill of admission 2001 (an employee of company C003), for the fee picker.
    void AddD002sFeeToTheBillOf2001()
    {
        Insert(QStringLiteral("BILLING..tbBillDailyBill"),
               {{QStringLiteral("RefNum"), QStringLiteral("MD0002001")},
                {QStringLiteral("IDNum"), QStringLiteral("2001")},
                {QStringLiteral("RevenueID"), QStringLiteral("MD")},
                {QStringLiteral("ItemID"), QStringLiteral("D002")},
                {QStringLiteral("Description"), QStringLiteral("PROFESSIONAL FEE")},
                {QStringLiteral("Quantity"), 1},
                {QStringLiteral("Amount"), 1000},
                {QStringLiteral("TransDate"), QStringLiteral("12/20/2023 10:00:00")}});
    }

    // The temporary receipt posted as the next free OR by TR Posting, its lines as the window lists them; the OR.
    QString PostAsOR(const QString &tr)
    {
        ui::GridModel lines;
        PrepareReceiptLinesGrid(lines);
        LoadReceiptLines(UserConnection(), tr, QStringLiteral("O"), lines);
        clsReceiptPrinting printer;
        const QString posted = trposting::NextFreeORNumber();
        EXPECT_EQ(trposting::PostTemporaryReceipt(printer, tr, posted, lines).Result, trposting::Outcome::Posted);
        return posted;
    }

    int m_batch = 0;
};

// When the doctors' report is uploaded around the give-back: before it only, after it only, or both.
enum class Uploads { Before, After, BeforeAndAfter };

void PrintTo(Uploads uploads, std::ostream *out)
{
    *out << (uploads == Uploads::Before ? "uploaded before" : uploads == Uploads::After ? "uploaded after" : "both");
}

class FeeLineGiveBackOrder : public FeeLineGiveBack, public ::testing::WithParamInterface<Uploads>
{
protected:
    // The give-back walked with the uploads around it; the last upload always comes after it.
    template <typename GiveBack>
    void Walk(const GiveBack &giveBack)
    {
        if (GetParam() != Uploads::After)
            Upload();
        giveBack();
        Upload();
    }
};

// The item refund of the walk-in's 500.00 fee (a cash row): the doctor keeps the 300.00 and nothing of the 500.00.
TEST_P(FeeLineGiveBackOrder, AWalkInsItemRefundIsDeductedFromItsOwnFeeLine)
{
    const QString receipt = SaveReceipt(kWalkIn);
    Walk([&] { RefundTheFee(receipt, 500); });
    EXPECT_DOUBLE_EQ(PaidFor(FeeLine(receipt, 300)), 300);
    EXPECT_DOUBLE_EQ(PaidFor(FeeLine(receipt, 500)), 0);
    EXPECT_DOUBLE_EQ(PaidToTheDoctor(), 300);
}

// The same with the 300.00 line adjusted as well: nothing is left to pay the doctor.
TEST_P(FeeLineGiveBackOrder, BothFeeLinesGivenBackOnTwoRoadsAreBothDeducted)
{
    const QString receipt = SaveReceipt(kWalkIn);
    const int three = FeeLine(receipt, 300);
    Walk([&] {
        RefundTheFee(receipt, 500);
        AdjustTheFee(receipt, 300);
    });
    EXPECT_DOUBLE_EQ(PaidFor(three), 0);
    EXPECT_DOUBLE_EQ(PaidFor(FeeLine(receipt, 500)), 0);
    EXPECT_DOUBLE_EQ(PaidToTheDoctor(), 0);
}

// The registered patient's item refund of the 500.00 fee (a payment row under the assessment's number, the slip both
// fees share): the 300.00 stays paid.
TEST_P(FeeLineGiveBackOrder, ARegisteredPatientsItemRefundIsDeductedFromItsOwnFeeLine)
{
    const QString receipt = SaveReceipt(kRegistered);
    Walk([&] { RefundTheFee(receipt, 500); });
    EXPECT_DOUBLE_EQ(PaidFor(FeeLine(receipt, 300)), 300);
    EXPECT_DOUBLE_EQ(PaidFor(FeeLine(receipt, 500)), 0);
    EXPECT_DOUBLE_EQ(PaidToTheDoctor(), 300);
}

// A credit memo of the first fee (300.00, one of the line's two items) takes back the 300.00 line alone.
TEST_P(FeeLineGiveBackOrder, ACreditMemoOfOneFeeIsDeductedFromThatFeeLineOnly)
{
    const QString receipt = SaveReceipt(kWalkIn);
    Walk([&] {
        ui::GridModel grid;
        MemoWindowDriving::ReturnedLine(UserConnection(), grid, receipt, QStringLiteral("D002"), QStringLiteral("1"));
        ASSERT_EQ(Refusal([&] { PostCreditMemoAdvise(MemoWindowDriving::Posting(MemoVariant::MemoAll, grid)); }),
                  QString());
    });
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT sum(Amount) FROM BILLING..tbCashCreditMemo WHERE ORNumber = ") + Literal(receipt))
            .toDouble(),
        300);
    EXPECT_DOUBLE_EQ(PaidFor(FeeLine(receipt, 300)), 0);
    EXPECT_DOUBLE_EQ(PaidFor(FeeLine(receipt, 500)), 500) << "the 500.00 fee was not credited";
    EXPECT_DOUBLE_EQ(PaidToTheDoctor(), 500);
}

// The TR that paid the two fees applied to another receipt (its charges released), and a new OR paying them again:
// the doctor is paid the 800.00 once, by the new OR's lines, whether the TR's fees were uploaded before it was
// applied or not.
TEST_P(FeeLineGiveBackOrder, AFeePaidByATRAppliedElsewhereIsPaidByTheReceiptThatPaysItAgain)
{
    const QString tr = SaveReceipt(kTRForTheFees);
    QString paidAgain;
    Walk([&] {
        g_applied = tr;
        SaveReceipt(kOR);
        ASSERT_EQ(Scalar(QStringLiteral("SELECT Status FROM BILLING..tbCashORMaster WHERE RefNum = ") + Literal(tr))
                      .toString(),
                  QStringLiteral("P"));
        paidAgain = SaveReceipt(kWalkIn);
    });
    EXPECT_DOUBLE_EQ(PaidFor(FeeLine(tr, 300)), 0);
    EXPECT_DOUBLE_EQ(PaidFor(FeeLine(tr, 500)), 0);
    EXPECT_DOUBLE_EQ(PaidFor(FeeLine(paidAgain, 300)), 300);
    EXPECT_DOUBLE_EQ(PaidFor(FeeLine(paidAgain, 500)), 500);
    EXPECT_DOUBLE_EQ(PaidToTheDoctor(), 800);
}

// The TR that paid the two fees posted as an OR by TR Posting: its lines go to the OR, which pays them, once.
TEST_P(FeeLineGiveBackOrder, AFeePaidByATRPostedAsAnORIsPaidOnceByTheOR)
{
    const QString tr = SaveReceipt(kTRForTheFees);
    QString posted;
    Walk([&] { posted = PostAsOR(tr); });
    EXPECT_DOUBLE_EQ(PaidFor(FeeLine(tr, 300)), 0);
    EXPECT_DOUBLE_EQ(PaidFor(FeeLine(tr, 500)), 0);
    EXPECT_DOUBLE_EQ(PaidFor(FeeLine(posted, 300)), 300);
    EXPECT_DOUBLE_EQ(PaidFor(FeeLine(posted, 500)), 500);
    EXPECT_DOUBLE_EQ(PaidToTheDoctor(), 800);
}

INSTANTIATE_TEST_SUITE_P(Uploads, FeeLineGiveBackOrder,
                         ::testing::Values(Uploads::Before, Uploads::After, Uploads::BeforeAndAfter));

// The TR that paid the two fees applied to another patient's OR after its fees were uploaded (deducted), then freed
// by that OR's cancellation or its "&Adjust": the TR's money stands for the fees again, and the next upload pays them
// back, once. Then the TR posted as an OR, or applied again: the fees are paid by the posted OR, or by nobody while
// the TR's money pays another receipt; never a third time. Uploads between every step.
enum class Freed { Cancelled, Adjusted };
enum class Then { Posted, AppliedAgain };

class FreedTR : public FeeLineGiveBack, public ::testing::WithParamInterface<std::tuple<Freed, Then>>
{};

TEST_P(FreedTR, IsPaidWhileItsMoneyStandsOnce)
{
    const auto [freed, then] = GetParam();
    const QString tr = SaveReceipt(kTRForTheFees);
    const int three = FeeLine(tr, 300);
    const int five = FeeLine(tr, 500);
    Upload();
    ASSERT_DOUBLE_EQ(PaidToTheDoctor(), 800);
    g_applied = tr;
    const QString applying = SaveReceipt(kOR);
    Upload();
    ASSERT_DOUBLE_EQ(PaidFor(three) + PaidFor(five), 0) << "deducted once the TR was applied";
    ASSERT_EQ(CancelReceipt(UserConnection(), applying, QStringLiteral("O"), freed == Freed::Adjusted), QString());
    ASSERT_EQ(
        Scalar(QStringLiteral("SELECT isnull(Status, '') FROM BILLING..tbCashORMaster WHERE RefNum = ") + Literal(tr))
            .toString(),
        QString())
        << "the TR is freed";
    EXPECT_EQ(BooksBroken(), QStringList()) << "freed, before the upload that pays its fees back";
    Upload();
    EXPECT_DOUBLE_EQ(PaidFor(three), 300) << "the TR's money stands again";
    EXPECT_DOUBLE_EQ(PaidFor(five), 500);
    Upload();
    EXPECT_DOUBLE_EQ(PaidToTheDoctor(), 800) << "paid back once";
    QString posted;
    if (then == Then::Posted) {
        posted = PostAsOR(tr);
    } else {
        g_applied = tr;
        SaveReceipt(kOR);
    }
    Upload();
    EXPECT_DOUBLE_EQ(PaidFor(three) + PaidFor(five), 0) << "the TR's money pays another receipt";
    EXPECT_DOUBLE_EQ(PaidToTheDoctor(), then == Then::Posted ? 800 : 0);
    if (then == Then::Posted) {
        EXPECT_DOUBLE_EQ(PaidFor(FeeLine(posted, 300)), 300);
        EXPECT_DOUBLE_EQ(PaidFor(FeeLine(posted, 500)), 500);
    }
    Upload();
    EXPECT_DOUBLE_EQ(PaidToTheDoctor(), then == Then::Posted ? 800 : 0) << "nothing more";
}

void PrintTo(const std::tuple<Freed, Then> &c, std::ostream *out)
{
    *out << (std::get<0>(c) == Freed::Cancelled ? "cancelled, " : "adjusted, ")
         << (std::get<1>(c) == Then::Posted ? "then posted" : "then applied again");
}

INSTANTIATE_TEST_SUITE_P(Roads, FreedTR,
                         ::testing::Combine(::testing::Values(Freed::Cancelled, Freed::Adjusted),
                                            ::testing::Values(Then::Posted, Then::AppliedAgain)));

// A give-back written before give-backs named their line (no LineTransID, as every refund and memo was written then)
// beside a keyed one of the other fee, uploads between: the old row meets its own line by what it carries (the
// assessment key; the item, quantity and amount), never the other line by position, and never takes the place of
// the keyed give-back. Each step: the fees the bank table pays for the 300.00 and the 500.00 line after it.
// The mixes: each road as its window posts it, the first written as the version before wrote it.
enum class Mix { OldRefundBesideKeyedAdjustment, OldMemoBesideKeyedRefund, OldRefundOfTheFirstBesideKeyedAdjustment };

void PrintTo(Mix mix, std::ostream *out)
{
    switch (mix) {
    case Mix::OldRefundBesideKeyedAdjustment:
        *out << "an old refund of the 500.00 beside a keyed adjustment of the 300.00";
        break;
    case Mix::OldMemoBesideKeyedRefund: *out << "an old memo of the 300.00 beside a keyed refund of the 500.00"; break;
    case Mix::OldRefundOfTheFirstBesideKeyedAdjustment:
        *out << "a registered patient's old refund of the first fee beside a keyed adjustment of the second";
        break;
    }
}

class OldGiveBackRow : public FeeLineGiveBack, public ::testing::WithParamInterface<Mix>
{
protected:
    // The give-back rows of the receipt as the version before wrote them: naming no line.
    void AsWrittenBefore(const QString &receipt)
    {
        Exec(QStringLiteral("UPDATE BILLING..tbCashTrans SET LineTransID = NULL WHERE RefNum = ") + Literal(receipt) +
             QStringLiteral(" AND isnull(IsReversal, 0) = 0 AND Quantity < 0"));
        Exec(QStringLiteral("UPDATE BILLING..tbCashPaymentDiscount SET LineTransID = NULL WHERE RefNum = ") +
             Literal(RefundLineNumber(receipt)));
        Exec(QStringLiteral("UPDATE BILLING..tbCashCreditMemo SET LineTransID = NULL WHERE ORNumber = ") +
             Literal(receipt));
    }

    // A credit memo of one of D002's fees: the first still open.
    void CreditOneFee(const QString &receipt)
    {
        ui::GridModel grid;
        MemoWindowDriving::ReturnedLine(UserConnection(), grid, receipt, QStringLiteral("D002"), QStringLiteral("1"));
        ASSERT_EQ(Refusal([&] { PostCreditMemoAdvise(MemoWindowDriving::Posting(MemoVariant::MemoAll, grid)); }),
                  QString());
    }
};

TEST_P(OldGiveBackRow, MeetsItsOwnLineBesideAKeyedGiveBackOfTheOther)
{
    struct Step
    {
        std::function<void(const QString &)> walk;
        bool old;
        double three, five; // what the bank table pays for the 300.00 and the 500.00 line after the step
    };
    const ReceiptKind *kind = &kWalkIn;
    QList<Step> steps;
    switch (GetParam()) {
    case Mix::OldRefundBesideKeyedAdjustment:
        steps = {{[this](const QString &r) { RefundTheFee(r, 500); }, true, 300, 0},
                 {[this](const QString &r) { AdjustTheFee(r, 300); }, false, 0, 0}};
        break;
    case Mix::OldMemoBesideKeyedRefund:
        steps = {{[this](const QString &r) { CreditOneFee(r); }, true, 0, 500},
                 {[this](const QString &r) { RefundTheFee(r, 500); }, false, 0, 0}};
        break;
    case Mix::OldRefundOfTheFirstBesideKeyedAdjustment:
        kind = &kRegistered;
        steps = {{[this](const QString &r) { RefundTheFee(r, 300); }, true, 0, 500},
                 {[this](const QString &r) { AdjustTheFee(r, 500); }, false, 0, 0}};
        break;
    }
    const QString receipt = SaveReceipt(*kind);
    const int three = FeeLine(receipt, 300);
    const int five = FeeLine(receipt, 500);
    Upload();
    ASSERT_DOUBLE_EQ(PaidFor(three) + PaidFor(five), 800);
    for (const Step &step : steps) {
        step.walk(receipt);
        if (HasFatalFailure())
            return;
        if (step.old)
            AsWrittenBefore(receipt);
        Upload();
        EXPECT_DOUBLE_EQ(PaidFor(three), step.three);
        EXPECT_DOUBLE_EQ(PaidFor(five), step.five);
    }
    Upload();
    EXPECT_DOUBLE_EQ(PaidFor(three) + PaidFor(five), 0) << "nothing more";
}

INSTANTIATE_TEST_SUITE_P(Mixes, OldGiveBackRow,
                         ::testing::Values(Mix::OldRefundBesideKeyedAdjustment, Mix::OldMemoBesideKeyedRefund,
                                           Mix::OldRefundOfTheFirstBesideKeyedAdjustment));

// The demo's laboratory slip CS0000601: two examinations and D002's reading fee (300.00, revenue group F), which the
// slip's payment records as a payment row of its own, not as a posted item.
const ReceiptKind kLaboratorySlip{"the laboratory slip with D002's reading fee",
                                  Kind::Standard,
                                  "DEMO",
                                  0,
                                  0,
                                  [](frmReceiptEntry &w) { LoadedSlip(w, QStringLiteral("CS0000601")); },
                                  "620.00",
                                  "",
                                  "",
                                  "620.00 0.00 620.00"};

// The roads that give a charge slip's money back: the whole cancellation, "&Adjust", and the slip's line adjusted
// alone (Individual Adjustment), each of which makes the slip payable again.
enum class SlipRoad { Cancelled, Adjusted, LineAdjusted };

void PrintTo(SlipRoad road, std::ostream *out)
{
    *out << (road == SlipRoad::Cancelled  ? "cancelled"
             : road == SlipRoad::Adjusted ? "adjusted"
                                          : "its line adjusted alone");
}

// A charge slip's professional fee collected by an OR is paid to the doctor once by the upload, and deducted once the
// receipt gives the slip's money back; the slip paid again by a new OR, the doctor is paid again, once, and the same
// road deducts it again. Uploads between the steps, the books check on.
class SlipFee : public FeeLineGiveBack, public ::testing::WithParamInterface<SlipRoad>
{};

TEST_P(SlipFee, IsPaidOnceForEachPaymentThatStands)
{
    for (int payment = 1; payment <= 2; ++payment) {
        SCOPED_TRACE(payment);
        const QString receipt = SaveReceipt(kLaboratorySlip);
        Upload();
        EXPECT_DOUBLE_EQ(PaidToTheDoctor(), 300);
        Upload();
        EXPECT_DOUBLE_EQ(PaidToTheDoctor(), 300) << "paid once";
        if (GetParam() == SlipRoad::LineAdjusted)
            ASSERT_EQ(AdjustLines(UserConnection(), receipt, LoadDetailLines(UserConnection(), receipt)), QString());
        else
            ASSERT_EQ(CancelReceipt(UserConnection(), receipt, QStringLiteral("O"), GetParam() == SlipRoad::Adjusted),
                      QString());
        Upload();
        EXPECT_DOUBLE_EQ(PaidToTheDoctor(), 0);
        Upload();
        EXPECT_DOUBLE_EQ(PaidToTheDoctor(), 0) << "deducted once";
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, SlipFee,
                         ::testing::Values(SlipRoad::Cancelled, SlipRoad::Adjusted, SlipRoad::LineAdjusted));

// The laboratory slip on a temporary receipt, alone or beside the chest X-ray of AS0000102.
const ReceiptKind kTRForTheSlip{"the laboratory slip on a temporary receipt",
                                Kind::Temporary,
                                "DEMO",
                                0,
                                0,
                                [](frmReceiptEntry &w) { LoadedSlip(w, QStringLiteral("CS0000601")); },
                                "700.00",
                                "",
                                "",
                                ""};
const ReceiptKind kTRForTheSlipAndAnXRay{"the laboratory slip and an X-ray on a temporary receipt",
                                         Kind::Temporary,
                                         "DEMO",
                                         0,
                                         0,
                                         [](frmReceiptEntry &w) {
                                             LoadedSlip(w, QStringLiteral("CS0000601"));
                                             w.cmdNext->click();
                                             ui::MessageScript messages;
                                             messages.Answer(ui::vbYes);
                                             Type(w.txtChargeSlip, QStringLiteral("AS0000102"));
                                         },
                                         "1,150.00",
                                         "",
                                         "",
                                         ""};

// A temporary receipt's slip fee follows it through TR Posting: posted before the day's upload or after it, alone or
// beside other charges, the doctor is paid the fee once while the posted OR stands, and nothing once it is cancelled.
enum class PostedWhen { BeforeTheUpload, AfterTheUpload };

class SlipFeeOfATR : public FeeLineGiveBack,
                     public ::testing::WithParamInterface<std::tuple<PostedWhen, const ReceiptKind *>>
{};

TEST_P(SlipFeeOfATR, IsPaidOnceWhileThePostedORStands)
{
    const auto [when, kind] = GetParam();
    const QString tr = SaveReceipt(*kind);
    if (when == PostedWhen::AfterTheUpload) {
        Upload();
        EXPECT_DOUBLE_EQ(PaidToTheDoctor(), 300);
    }
    const QString posted = PostAsOR(tr);
    for (int upload = 1; upload <= 2; ++upload) {
        Upload();
        EXPECT_DOUBLE_EQ(PaidToTheDoctor(), 300) << "upload " << upload << " after the posting";
    }
    ASSERT_EQ(CancelReceipt(UserConnection(), posted, QStringLiteral("O"), false), QString());
    for (int upload = 1; upload <= 2; ++upload) {
        Upload();
        EXPECT_DOUBLE_EQ(PaidToTheDoctor(), 0) << "upload " << upload << " after the posted OR's cancellation";
    }
}

void PrintTo(const std::tuple<PostedWhen, const ReceiptKind *> &c, std::ostream *out)
{
    *out << (std::get<0>(c) == PostedWhen::BeforeTheUpload ? "posted before the upload, " : "posted after it, ")
         << std::get<1>(c)->name;
}

INSTANTIATE_TEST_SUITE_P(Roads, SlipFeeOfATR,
                         ::testing::Combine(::testing::Values(PostedWhen::BeforeTheUpload, PostedWhen::AfterTheUpload),
                                            ::testing::Values(&kTRForTheSlip, &kTRForTheSlipAndAnXRay)));

// Company C003 pays D002's fee of 1,000.00 on admission 2001: Trans. Code MD, the fee picker's line accepted. The
// company posting writes the fee as two "FP" payment rows, its cash row and its receivable; neither is a department's
// slip fee, and the doctor is paid through his refund vouchers: the upload pays nothing of it, and no row without a
// doctor.
const ReceiptKind kCompanyFee{"company C003's payment of D002's fee on admission 2001",
                              Kind::Standard,
                              "DEMO",
                              0,
                              0,
                              [](frmReceiptEntry &w) {
                                  ChoosePaymentCodeOnFirstLine(w, QStringLiteral("CO"));
                                  Type(w.txtIDNum, QStringLiteral("C003"));
                                  Type(w.txtChargeSlip, QStringLiteral("2001"));
                                  ui::ModalScript modals;
                                  modals.On<frmPF>([](frmPF &dialog) {
                                      PFLine fee;
                                      fee.DeptCode = QStringLiteral("MD");
                                      fee.ItemCode = QStringLiteral("D002");
                                      fee.Description = QStringLiteral("PROFESSIONAL FEE - DR. BAUTISTA");
                                      fee.Amount = Currency(1000);
                                      fee.TaxWithheld = QStringLiteral("N");
                                      WorkstationState::Instance().PFLines = {fee};
                                      dialog.Valid = true;
                                      dialog.accept();
                                  });
                                  Type(w.txtTransCode, QStringLiteral("MD"));
                              },
                              "1,000.00",
                              "",
                              "",
                              ""};

TEST_F(FeeLineGiveBack, ACompanysPaymentOfADoctorsFeeIsNoSlipFee)
{
    AddD002sFeeToTheBillOf2001();
    const QString receipt = SaveReceipt(kCompanyFee);
    ASSERT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM BILLING..tbCashPaymentDiscount WHERE RefNum = ") +
                     Literal(receipt) + QStringLiteral(" AND TransCode = 'FP' AND ItemID = 'D002'"))
                  .toInt(),
              2)
        << "the cash row and its receivable";
    for (int upload = 1; upload <= 2; ++upload) {
        Upload();
        EXPECT_DOUBLE_EQ(PaidToTheDoctor(), 0);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM BILLING..tbDoctorsReportUB WHERE isnull(DoctorID, '') = "
                                        "'' OR PaymentID IS NOT NULL"))
                      .toInt(),
                  0);
    }
}

// What the bank window's View Report lists for today, by each template's own query (the detailed report's two
// sub-reports, the summary's one), "With Tax": the receipt and fee of each line, "|" between, in order.
QStringList ViewReportLines(db::Connection &connection)
{
    QStringList lines;
    const QString today = text::Format(QDate::currentDate(), QStringLiteral("MM/dd/yyyy"));
    const auto run = [&](const reports::Report &report, const QString &fields) {
        const QString sql = reports::ExpandQuery(report.Template().Query, [&](const reports::QueryReference &ref) {
            if (!ref.Parameter)
                return report.Tables().first().Location();
            if (ref.Name == QLatin1String("TaxFlag"))
                return db::SqlQuote(QStringLiteral("W"));
            if (ref.Name == QLatin1String("Encoder"))
                return db::SqlQuote(QString());
            return db::SqlQuote(today);
        });
        db::Recordset rows = connection.OpenRecordset(sql);
        while (!rows.EOF_()) {
            QStringList line;
            for (const QString &field : fields.split(QLatin1Char(',')))
                line << (field == QLatin1String("RefNum")
                             ? rows.Text(field)
                             : text::Format(rows.Value(field).toDouble(), QStringLiteral("0.00")));
            lines << line.join(QLatin1Char('|'));
            rows.MoveNext();
        }
    };
    const QString folder = WorkstationState::Instance().ReportFolder + QLatin1Char('\\');
    const std::shared_ptr<reports::Report> detailed =
        reports::Report::Open(folder + QStringLiteral("PerDoctorsReport_UB.rpt"));
    for (const char *sub : {"WithoutBankAccount", "WithBankAccount"})
        run(detailed->OpenSubreport(QString::fromLatin1(sub)), QStringLiteral("RefNum,Gross,Tax"));
    run(*reports::Report::Open(folder + QStringLiteral("PerDoctorsReport_UB_Summary.rpt")),
        QStringLiteral("Gross,Tax"));
    return lines;
}

// The report the bank window shows and the rows its upload sends read one definition of the period's fee lines: the
// walk-in's two fees, the laboratory slip's reading fee, and nothing of a company's payment of a doctor's fee.
TEST_F(FeeLineGiveBack, TheViewReportListsTheFeeLinesTheUploadPays)
{
    AddD002sFeeToTheBillOf2001();
    SaveReceipt(kCompanyFee);
    const QString walkIn = SaveReceipt(kWalkIn);
    const QString slip = SaveReceipt(kLaboratorySlip);
    const QStringList shown = ViewReportLines(UserConnection());
    Upload();
    QStringList sent;
    db::Recordset rows = UserConnection().OpenRecordset(
        QStringLiteral("SELECT RefNum, Amount FROM BILLING..tbDoctorsReportUB WHERE GivenBackBy = '' ORDER BY RefNum, "
                       "Amount"));
    for (; !rows.EOF_(); rows.MoveNext())
        sent << rows.Text(QStringLiteral("RefNum")) + QLatin1Char('|') +
                    text::Format(rows.Value(QStringLiteral("Amount")).toDouble(), QStringLiteral("0.00")) +
                    QStringLiteral("|0.00");
    EXPECT_EQ(shown.mid(0, 3), sent);
    EXPECT_EQ(shown.mid(3), QStringList({QStringLiteral("1100.00|0.00")})) << "the summary: D002's three fees";
    EXPECT_EQ(sent, QStringList({walkIn + QStringLiteral("|300.00|0.00"), walkIn + QStringLiteral("|500.00|0.00"),
                                 slip + QStringLiteral("|300.00|0.00")}));
}

// A freed TR whose charges another receipt paid meanwhile: TR PR pays AS0000101 (D002's 300.00 and 500.00), uploaded,
// applied on an OR; a walk-in's OR pays AS0000101 in cash; the applying OR cancelled frees the TR, its charges staying
// with the walk-in's OR. The doctor is paid the 800.00 once, by the OR that holds the charges; the walk-in's OR then
// gives the two fees back (cancelled whole, its fee lines adjusted, or its fees refunded item by item), the charges
// come back to the TR, and its fees are paid back to it, once. Uploads between every step, the books check on.
enum class HandedBack { Cancelled, LinesAdjusted, ItemsRefunded };

void PrintTo(HandedBack road, std::ostream *out)
{
    *out << (road == HandedBack::Cancelled       ? "the other OR cancelled"
             : road == HandedBack::LinesAdjusted ? "its fee lines adjusted"
                                                 : "its fees refunded");
}

class FreedTRWhoseChargesAnotherPaid : public FeeLineGiveBack, public ::testing::WithParamInterface<HandedBack>
{};

TEST_P(FreedTRWhoseChargesAnotherPaid, IsPaidBackOnlyTheFeesOfTheChargesItStillHolds)
{
    // The books are clean at every step of the road, the TR's lines standing at nothing while the other OR holds
    // their charges.
    const auto booksClean = [&](const char *step) { EXPECT_EQ(BooksBroken(), QStringList()) << step; };
    const QString tr = SaveReceipt(kTRForTheFees);
    const auto paidForTheTR = [&] { return PaidFor(FeeLine(tr, 300)) + PaidFor(FeeLine(tr, 500)); };
    Upload();
    ASSERT_DOUBLE_EQ(PaidToTheDoctor(), 800);
    booksClean("the TR's fees paid");
    g_applied = tr;
    const QString applying = SaveReceipt(kOR);
    booksClean("the TR applied");
    Upload();
    const QString paidAgain = SaveReceipt(kWalkIn);
    booksClean("its charges paid by another OR");
    Upload();
    ASSERT_DOUBLE_EQ(PaidToTheDoctor(), 800);
    ASSERT_EQ(CancelReceipt(UserConnection(), applying, QStringLiteral("O"), false), QString());
    booksClean("the TR freed");
    for (int upload = 1; upload <= 2; ++upload) {
        Upload();
        EXPECT_DOUBLE_EQ(paidForTheTR(), 0) << "the charges stay with " << paidAgain.toStdString();
        EXPECT_DOUBLE_EQ(PaidToTheDoctor(), 800);
        booksClean("uploaded after the freeing");
    }
    // The freeing is an hour old by now: the next upload finds the charges that come back by what gives them back,
    // not by the freeing.
    Exec(QStringLiteral(
             "UPDATE BILLING..tbCashORMaster SET CancelDate = dateadd(hour, -1, CancelDate) WHERE RefNum = ") +
         Literal(applying));
    booksClean("the freeing an hour old, the charges still with the other OR");
    switch (GetParam()) {
    case HandedBack::Cancelled:
        ASSERT_EQ(CancelReceipt(UserConnection(), paidAgain, QStringLiteral("O"), false), QString());
        break;
    case HandedBack::LinesAdjusted:
        for (int fee : {300, 500})
            AdjustTheFee(paidAgain, fee);
        break;
    case HandedBack::ItemsRefunded:
        for (int fee : {300, 500})
            RefundTheFee(paidAgain, fee);
        break;
    }
    if (HasFatalFailure())
        return;
    booksClean("the charges back with the TR");
    for (int upload = 1; upload <= 2; ++upload) {
        Upload();
        booksClean("uploaded after the charges came back");
        EXPECT_DOUBLE_EQ(PaidFor(FeeLine(tr, 300)), 300) << "the charges came back to the TR";
        EXPECT_DOUBLE_EQ(PaidFor(FeeLine(tr, 500)), 500);
        EXPECT_DOUBLE_EQ(PaidToTheDoctor(), 800);
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, FreedTRWhoseChargesAnotherPaid,
                         ::testing::Values(HandedBack::Cancelled, HandedBack::LinesAdjusted,
                                           HandedBack::ItemsRefunded));

// The first upload for every encoder after the cashier's own upload: no earlier upload is recorded for it, and it
// deducts what went back of the lines the cashier's batch paid (the 500.00 fee adjusted), once.
TEST_F(FeeLineGiveBack, TheFirstUploadForEveryEncoderDeductsWhatWentBackOfTheLinesEarlierBatchesPaid)
{
    const QString receipt = SaveReceipt(kWalkIn);
    const QString today = text::Format(QDate::currentDate(), QStringLiteral("MM/dd/yyyy"));
    clsUnionBank::UploadDoctorsReport({today, today, m_collector, QStringLiteral("W"), QStringLiteral("2099"),
                                       QStringLiteral("11"), QStringLiteral("1")},
                                      false);
    ASSERT_DOUBLE_EQ(PaidToTheDoctor(), 800);
    AdjustTheFee(receipt, 500);
    Upload();
    EXPECT_DOUBLE_EQ(PaidFor(FeeLine(receipt, 300)), 300);
    EXPECT_DOUBLE_EQ(PaidFor(FeeLine(receipt, 500)), 0);
    Upload();
    EXPECT_DOUBLE_EQ(PaidToTheDoctor(), 300) << "deducted once";
}

} // namespace
