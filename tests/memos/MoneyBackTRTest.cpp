// A temporary receipt's money pays once and goes back once. A walk-in's TR of 400.00 for the cash assessment
// AS0000101 applied through the "TR #" panel to an OR for AS0000103 of 1,800.00 (1,400.00 more in cash): every road
// that gives money back refuses the TR while its money pays the OR, and gives the OR's items back with it. Cancelling
// the OR whole gives back the OR's own money and frees the TR: it may be applied to another OR, or given back on its
// own roads. Whatever the order, the TR's money pays at most one OR, goes back at most once, and every summary of the
// day moves by exactly the cash handed back.

#include "entry/save/modNextORNumber.h"
#include "maintenance/modTRPosting.h"
#include "memos/MoneyBackDay.h"
#include "memos/MoneyBackTRKinds.h"

#include <ostream>

namespace {

using namespace moneyback;
using namespace receiptkinds;

const ReceiptKind kOtherOR{"another cash assessment paid with the temporary receipt",
                           Kind::Standard,
                           "DEMO",
                           0,
                           0,
                           [](frmReceiptEntry &w) {
                               LoadedSlip(w, QStringLiteral("AS0000102"));
                               ApplyTR(w);
                           },
                           "450.00",
                           "",
                           "",
                           "450.00 0.00 450.00"};

enum class Road { Cancellation, LineAdjustment, CreditMemo, ItemRefund };
constexpr Road kRoads[] = {Road::Cancellation, Road::LineAdjustment, Road::CreditMemo, Road::ItemRefund};

const char *RoadName(Road road)
{
    switch (road) {
    case Road::Cancellation: return "the whole cancellation";
    case Road::LineAdjustment: return "the line adjustment";
    case Road::CreditMemo: return "the credit memo";
    case Road::ItemRefund: return "the item refund";
    }
    return "";
}

class TemporaryReceipt : public MoneyBackDay
{
protected:
    void SetUp() override
    {
        MoneyBackDay::SetUp();
        if (HasFatalFailure())
            return;
        m_tr = SaveReceipt(TheTR());
        if (ApplyAtOnce())
            ApplyToTheOR();
    }

    virtual bool ApplyAtOnce() const { return true; }
    virtual const ReceiptKind &TheTR() const { return kTR; }

    // The OR saved with the TR applied.
    void ApplyToTheOR()
    {
        g_applied = m_tr;
        m_or = SaveReceipt(kOR);
        ASSERT_EQ(MoneyText(m_taken), QStringLiteral("1,800.00"));
        ASSERT_EQ(StateOf(m_tr), QStringLiteral("P|") + m_or);
    }

    // A new OR of the slip, in the standard window: the slip is refused as paid. The window, for what it shows then.
    std::unique_ptr<frmReceiptEntry> NewReceiptRefusedAsPaid(const QString &slip)
    {
        std::unique_ptr<frmReceiptEntry> window = OpenEntryWindow(Kind::Standard);
        ChoosePaymentCodeOnFirstLine(*window, QStringLiteral("CA"));
        ui::MessageScript messages;
        messages.Answer(ui::vbOK);
        Type(window->txtChargeSlip, slip);
        EXPECT_EQ(messages.Texts(),
                  QStringList{QStringLiteral("This slip is already marked as paid. Please type another slip.")});
        return window;
    }

    // The TR's status and the OR that applied it.
    QString StateOf(const QString &tr)
    {
        return Rows(QStringLiteral("SELECT isnull(Status, ''), isnull(AppliedOR, '') FROM BILLING..tbCashORMaster "
                                   "WHERE RefNum = ") +
                    Literal(tr))
            .value(0);
    }

    Given Give(Road road, const QString &number)
    {
        switch (road) {
        case Road::Cancellation: return CancelAll(number);
        case Road::LineAdjustment: return AdjustAll(number);
        case Road::CreditMemo: return CreditAll(number);
        case Road::ItemRefund: return RefundAll(number);
        }
        return {};
    }

    // How each road refuses the TR while an OR's money holds it: as its window refuses it when the number is typed.
    QString RefusalOfTheTR(Road road) const
    {
        return m_tr + (road == Road::CreditMemo ? QStringLiteral(" is already Posted.")
                                                : QStringLiteral(" is already cancelled."));
    }

    // Whatever any road still offers of any of the receipts; then everything the day took went back, once.
    void GiveBackWhatIsLeft(const QStringList &numbers)
    {
        for (Road road : kRoads) {
            for (const QString &number : numbers)
                Walk(RoadName(road), Give(road, number));
        }
        EXPECT_EQ(MoneyText(m_back + m_memo), MoneyText(m_taken)) << "the money taken went back whole";
    }

    // How a charge the TR paid is held: the receipt each of its items is marked paid by.
    QStringList HoldersOf(const QString &assessment)
    {
        return Rows(QStringLiteral("SELECT isnull(ORNumber, '') FROM BILLING..tbCashAssessment WHERE RefNum = ") +
                    Literal(assessment) + QStringLiteral(" ORDER BY AssessID"));
    }

    // The TR posted (TR Posting) as the next free OR: the outcome and the OR number it was given.
    trposting::Outcome PostTR(QString &number)
    {
        ui::GridModel lines;
        PrepareReceiptLinesGrid(lines);
        LoadReceiptLines(UserConnection(), m_tr, QStringLiteral("O"), lines);
        clsReceiptPrinting printer;
        number = trposting::NextFreeORNumber();
        return trposting::PostTemporaryReceipt(printer, m_tr, number, lines);
    }

    QString m_tr, m_or;
};

// ---- A TR applied, then every road on the TR and on the OR, in both orders ----------------------------------------

struct RoadOrder
{
    Road road;
    bool orFirst;
};

void PrintTo(const RoadOrder &c, std::ostream *out)
{
    *out << RoadName(c.road) << (c.orFirst ? ", on the OR first" : ", on the TR first");
}

class AppliedTRRoads : public TemporaryReceipt, public ::testing::WithParamInterface<RoadOrder>
{};

TEST_P(AppliedTRRoads, GiveTheTRsMoneyBackOnce)
{
    const RoadOrder &c = GetParam();
    // The OR's cancellation gives back its own money and frees the TR; every other road gives the OR's lines back,
    // the TR's money with them.
    const QString ownMoney = c.road == Road::Cancellation ? QStringLiteral("1,400.00") : QStringLiteral("1,800.00");
    if (!c.orFirst) {
        const Given onTR = Walk("the road on the TR", Give(c.road, m_tr));
        EXPECT_EQ(MoneyText(onTR.Total()), QStringLiteral("0.00"));
        EXPECT_EQ(onTR.refusal, RefusalOfTheTR(c.road));
        EXPECT_EQ(MoneyText(Walk("the road on the OR", Give(c.road, m_or)).Total()), ownMoney);
    } else {
        EXPECT_EQ(MoneyText(Walk("the road on the OR", Give(c.road, m_or)).Total()), ownMoney);
        const Given onTR = Walk("the road on the TR", Give(c.road, m_tr));
        if (c.road == Road::Cancellation) {
            EXPECT_EQ(MoneyText(onTR.Total()), QStringLiteral("400.00")) << "the TR freed, given back";
        } else {
            EXPECT_EQ(MoneyText(onTR.Total()), QStringLiteral("0.00"));
            EXPECT_EQ(onTR.refusal, RefusalOfTheTR(c.road));
        }
    }
    GiveBackWhatIsLeft({m_or, m_tr});
}

INSTANTIATE_TEST_SUITE_P(Roads, AppliedTRRoads,
                         ::testing::Values(RoadOrder{Road::Cancellation, false}, RoadOrder{Road::Cancellation, true},
                                           RoadOrder{Road::LineAdjustment, false},
                                           RoadOrder{Road::LineAdjustment, true}, RoadOrder{Road::CreditMemo, false},
                                           RoadOrder{Road::CreditMemo, true}, RoadOrder{Road::ItemRefund, false},
                                           RoadOrder{Road::ItemRefund, true}));

// ---- The TR listed on a road before an OR applied it, posted after --------------------------------------------------

class TRListedBeforeItWasApplied : public TemporaryReceipt
{
protected:
    bool ApplyAtOnce() const override { return false; }
};

// Each road reads the TR again under its lock when it posts: the money an OR took since the road listed the TR is
// refused with the road's own message, and nothing goes back.
TEST_F(TRListedBeforeItWasApplied, IsRefusedByEveryRoadWhenPosted)
{
    std::unique_ptr<frmORDetailedCancellation> adjustment = ListLines(m_tr);
    ASSERT_EQ(ListOf(*adjustment)->topLevelItemCount(), 2);
    const auto cancellation = ListForCancellation(m_tr);
    ui::GridModel memo;
    MemoWindowDriving::ReturnedLine(UserConnection(), memo, m_tr, QStringLiteral("CBC"), QStringLiteral("1"));
    ui::GridModel refund;
    ListRefundItem(
        UserConnection(), m_tr,
        Scalar(QStringLiteral("SELECT TransID FROM BILLING..tbCashTrans WHERE ItemID = 'FBS' AND RefNum = ") +
               Literal(m_tr))
            .toInt(),
        refund);
    ApplyToTheOR();
    ExpectTheDayMovedWithTheDrawer();

    const Said adjusted = AdjustRows(*adjustment, {0, 1});
    EXPECT_EQ(adjusted.messages.value(1), m_tr + QStringLiteral(" is already cancelled."));
    HandedBack(adjusted.given);
    EXPECT_EQ(CancelWhole(m_tr, *cancellation), m_tr + QStringLiteral(" is already cancelled."));
    EXPECT_EQ(Refusal([&] { PostCreditMemoAdvise(MemoWindowDriving::Posting(MemoVariant::MemoAll, memo)); }),
              m_tr + QStringLiteral(" is already Posted."));
    EXPECT_EQ(PostRefundItems(m_tr, refund), m_tr + QStringLiteral(" is already cancelled."));
    EXPECT_EQ(Rows(QStringLiteral("SELECT (SELECT count(*) FROM BILLING..tbCashTrans WHERE RefNum = ") + Literal(m_tr) +
                   QStringLiteral(" AND (IsReversal = 1 OR Refunded = 1 OR Quantity < 0)) + (SELECT count(*) FROM "
                                  "BILLING..tbCashCreditMemo WHERE ORNumber = ") +
                   Literal(m_tr) + QStringLiteral(")")),
              QStringList{QStringLiteral("0")})
        << "nothing of the TR went back";
    ExpectTheDayMovedWithTheDrawer();
}

// ---- An OR cancelled (or adjusted whole), then its TR applied on another OR or cancelled --------------------------

struct AfterTheOR
{
    bool adjustedWhole; // "&Adjust" of the cancellation window, else "&Cancel OR"
    bool appliedAgain;  // the TR applied on another OR, else cancelled
};

void PrintTo(const AfterTheOR &c, std::ostream *out)
{
    *out << (c.adjustedWhole ? "the OR adjusted whole" : "the OR cancelled")
         << (c.appliedAgain ? ", the TR applied on another OR" : ", the TR cancelled");
}

class TRFreedByTheOR : public TemporaryReceipt, public ::testing::WithParamInterface<AfterTheOR>
{};

TEST_P(TRFreedByTheOR, PaysOneOtherORAtMostOrGoesBackOnce)
{
    const AfterTheOR &c = GetParam();
    const Given cancelled = Walk("the OR cancelled", CancelAll(m_or, c.adjustedWhole));
    ASSERT_EQ(cancelled.refusal, QString());
    EXPECT_EQ(MoneyText(cancelled.cash), QStringLiteral("1,400.00"));
    EXPECT_EQ(StateOf(m_tr), QStringLiteral("|")) << "the TR open again, applied to no OR";
    QStringList receipts{m_tr};
    if (c.appliedAgain) {
        const QString other = SaveReceipt(kOtherOR);
        ExpectTheDayMovedWithTheDrawer();
        EXPECT_EQ(StateOf(m_tr), QStringLiteral("P|") + other);
        for (Road road : kRoads) {
            const Given onTR = Walk(RoadName(road), Give(road, m_tr));
            EXPECT_EQ(onTR.refusal, RefusalOfTheTR(road));
        }
        receipts.prepend(other);
    } else {
        EXPECT_EQ(MoneyText(Walk("the TR cancelled", CancelAll(m_tr)).cash), QStringLiteral("400.00"));
    }
    GiveBackWhatIsLeft(receipts);
}

INSTANTIATE_TEST_SUITE_P(Orders, TRFreedByTheOR,
                         ::testing::Values(AfterTheOR{false, true}, AfterTheOR{false, false}, AfterTheOR{true, true},
                                           AfterTheOR{true, false}));

// ---- The TR's charges, when the OR that applied it is cancelled ----------------------------------------------------

// The TR's assessment AS0000101 paid again, by another walk-in's OR.
const ReceiptKind kPaysAgain{"the temporary receipt's assessment paid again",
                             Kind::Standard,
                             "DEMO",
                             0,
                             0,
                             [](frmReceiptEntry &w) { LoadedSlip(w, QStringLiteral("AS0000101")); },
                             "400.00",
                             "",
                             "",
                             "400.00 0.00 400.00"};

class TRChargesFreed : public TemporaryReceipt, public ::testing::WithParamInterface<bool>
{
protected:
    bool ApplyAtOnce() const override { return false; }

    // The OR that applied the TR cancelled, or adjusted whole: the TR is freed.
    void FreeTheTR()
    {
        const Given cancelled = Walk("the OR cancelled", CancelAll(m_or, GetParam()));
        ASSERT_EQ(cancelled.refusal, QString());
        ASSERT_EQ(StateOf(m_tr), QStringLiteral("|"));
    }

    QString ChargesPaidBy(const QString &holder) const
    {
        return QStringLiteral("AS0000101 of ") + m_tr + QStringLiteral(" is already paid by ") + holder +
               QStringLiteral(". Cancel ") + m_tr + QStringLiteral(" to give its money back.");
    }
};

// Nobody paid AS0000101 while the OR held the TR's money: freed, the TR holds it again, so that no other receipt
// pays it, and TR Posting posts it with its items.
TEST_P(TRChargesFreed, HoldsItsChargesAgainWhenNobodyPaidThemSince)
{
    ApplyToTheOR();
    EXPECT_EQ(HoldersOf(QStringLiteral("AS0000101")), (QStringList{QString(), QString()})) << "released";
    FreeTheTR();
    EXPECT_EQ(HoldersOf(QStringLiteral("AS0000101")), (QStringList{m_tr, m_tr}));
    QString posted;
    EXPECT_EQ(PostTR(posted).Result, trposting::Outcome::Posted);
    EXPECT_EQ(HoldersOf(QStringLiteral("AS0000101")), (QStringList{posted, posted}));
    ExpectTheDayMovedWithTheDrawer();
}

// OR C paid AS0000101 while the OR held the TR's money: freed, the TR is neither applied to another OR (the "TR #"
// panel, and the save's re-read under its lock when the TR was listed before) nor posted (TR Posting's check and
// its re-read), each with words naming the charge and its receipt; it is given back whole, and AS0000101 stays OR
// C's.
TEST_P(TRChargesFreed, IsNeitherAppliedNorPostedWhenAnotherReceiptPaidThem)
{
    // A window lists the TR while it is open, before any OR applied it.
    std::unique_ptr<frmReceiptEntry> listing = OpenEntryWindow(Kind::Standard);
    LoadedSlip(*listing, QStringLiteral("AS0000102"));
    g_applied = m_tr;
    ApplyTR(*listing);
    ApplyToTheOR();
    const QString orC = SaveReceipt(kPaysAgain);
    FreeTheTR();
    EXPECT_EQ(HoldersOf(QStringLiteral("AS0000101")), (QStringList{orC, orC}));

    // The "TR #" panel of another OR.
    {
        std::unique_ptr<frmReceiptEntry> window = OpenEntryWindow(Kind::Standard);
        LoadedSlip(*window, QStringLiteral("AS0000102"));
        ui::MessageScript messages;
        messages.Answer(ui::vbOK);
        Type(window->txtSearch, m_tr);
        EXPECT_EQ(messages.Texts(), QStringList{ChargesPaidBy(orC)});
        EXPECT_EQ(window->Engine().grdTR.Rows(), 0);
        window->txtSearch->clear(); // the window closed without the number the panel kept
    }
    // The window that listed it before, saved now.
    {
        const QStringList before = Rows(QStringLiteral("SELECT RefNum FROM BILLING..tbCashORMaster"));
        QApplication::setActiveWindow(listing.get());
        listing->activateWindow();
        // The number it offered when it opened went to the OR that applied the TR.
        listing->txtRefNum->setText(GetNextFreeORNumber(WorkstationState::Instance(), false, false));
        Type(listing->txtCashAmount, QStringLiteral("450"));
        Type(listing->txtCashTendered, QStringLiteral("450"));
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmReceiptsInfo"),
                  [](QDialog &dialog) { dialog.findChild<QPushButton *>(QStringLiteral("cmdAccept"))->click(); });
        ui::MessageScript messages;
        messages.Answer(ui::vbOK);
        listing->cmdSave->click();
        EXPECT_EQ(messages.Texts(), QStringList{ChargesPaidBy(orC)});
        EXPECT_EQ(Rows(QStringLiteral("SELECT RefNum FROM BILLING..tbCashORMaster")), before) << "nothing saved";
    }
    // TR Posting: the check as the TR's number is typed, and the posting's re-read.
    EXPECT_EQ(trposting::ChargesRefusal(UserConnection(), m_tr, false), ChargesPaidBy(orC));
    QString posted;
    const trposting::Outcome outcome = PostTR(posted);
    EXPECT_EQ(outcome.Result, trposting::Outcome::ChargesPaid);
    EXPECT_EQ(trposting::RefusalMessage(outcome, m_tr, posted), ChargesPaidBy(orC));
    EXPECT_EQ(StateOf(m_tr), QStringLiteral("|")) << "the TR still open, applied to no OR";
    EXPECT_EQ(HoldersOf(QStringLiteral("AS0000101")), (QStringList{orC, orC}));

    EXPECT_EQ(MoneyText(Walk("the TR cancelled", CancelAll(m_tr)).cash), QStringLiteral("400.00"));
    EXPECT_EQ(HoldersOf(QStringLiteral("AS0000101")), (QStringList{orC, orC})) << "OR C keeps what it paid";
    GiveBackWhatIsLeft({orC});
}

// OR C paid AS0000101 while the OR held the TR's money, and gave it back after the TR was freed: AS0000101 is the
// TR's again. TR Posting posts the TR with its items, and the posted OR holds AS0000101 as it holds them, so that no
// other receipt takes it again.
TEST_P(TRChargesFreed, PostedHoldsTheChargesNobodyHolds)
{
    ApplyToTheOR();
    const QString orC = SaveReceipt(kPaysAgain);
    FreeTheTR();
    EXPECT_EQ(MoneyText(Walk("OR C cancelled", CancelAll(orC)).cash), QStringLiteral("400.00"));
    EXPECT_EQ(HoldersOf(QStringLiteral("AS0000101")), (QStringList{m_tr, m_tr})) << "the TR's again";
    EXPECT_EQ(trposting::ChargesRefusal(UserConnection(), m_tr, false), QString());
    QString posted;
    EXPECT_EQ(PostTR(posted).Result, trposting::Outcome::Posted);
    EXPECT_EQ(HoldersOf(QStringLiteral("AS0000101")), (QStringList{posted, posted}));

    // A new OR of AS0000101: the assessment is refused as paid.
    const std::unique_ptr<frmReceiptEntry> window = NewReceiptRefusedAsPaid(QStringLiteral("AS0000101"));
    EXPECT_EQ(window->txtTotalAmount->text(), QString()) << "nothing of it to pay";
    ExpectTheDayMovedWithTheDrawer();
}

// ---- The charges of a freed TR, when the receipt that paid them meanwhile gives them back ---------------------------

class ChargesGivenBackAfterTheTRWasFreed : public TemporaryReceipt, public ::testing::WithParamInterface<Road>
{
protected:
    bool ApplyAtOnce() const override { return false; }
};

// OR C paid AS0000101 while the OR held the TR's money; the OR cancelled frees the TR; then OR C gives AS0000101 back.
// A road that undoes OR C's payment of it (its cancellation, its lines adjusted, its items refunded) leaves the charge
// the TR's again, as it would be had nobody paid it meanwhile: TR Posting posts the TR with it and a new receipt is
// refused it. A credit memo takes the goods back and leaves the charge paid by OR C: TR Posting refuses the TR naming
// OR C, and the TR gives its money back.
TEST_P(ChargesGivenBackAfterTheTRWasFreed, AreTheTRsAgainUnlessCreditedAndTRPostingSaysWhy)
{
    const Road road = GetParam();
    ApplyToTheOR();
    const QString orC = SaveReceipt(kPaysAgain);
    ASSERT_EQ(Walk("the OR cancelled", CancelAll(m_or)).refusal, QString());
    ASSERT_EQ(HoldersOf(QStringLiteral("AS0000101")), (QStringList{orC, orC}));

    const Given back = Walk(RoadName(road), Give(road, orC));
    EXPECT_EQ(back.refusal, QString());
    EXPECT_EQ(MoneyText(back.Total()), QStringLiteral("400.00"));
    ExpectTheDayMovedWithTheDrawer();

    if (road == Road::CreditMemo) {
        EXPECT_EQ(HoldersOf(QStringLiteral("AS0000101")), (QStringList{orC, orC}));
        const QString paidByC = QStringLiteral("AS0000101 of ") + m_tr + QStringLiteral(" is already paid by ") + orC +
                                QStringLiteral(". Cancel ") + m_tr + QStringLiteral(" to give its money back.");
        EXPECT_EQ(trposting::ChargesRefusal(UserConnection(), m_tr, false), paidByC);
        QString posted;
        const trposting::Outcome outcome = PostTR(posted);
        EXPECT_EQ(outcome.Result, trposting::Outcome::ChargesPaid);
        EXPECT_EQ(trposting::RefusalMessage(outcome, m_tr, posted), paidByC);
        EXPECT_EQ(MoneyText(Walk("the TR cancelled", CancelAll(m_tr)).cash), QStringLiteral("400.00"));
        GiveBackWhatIsLeft({orC});
        return;
    }
    EXPECT_EQ(HoldersOf(QStringLiteral("AS0000101")), (QStringList{m_tr, m_tr})) << "the TR's again";
    // A new receipt of AS0000101: the assessment is refused as paid.
    NewReceiptRefusedAsPaid(QStringLiteral("AS0000101"));
    EXPECT_EQ(trposting::ChargesRefusal(UserConnection(), m_tr, false), QString());
    QString posted;
    EXPECT_EQ(PostTR(posted).Result, trposting::Outcome::Posted);
    EXPECT_EQ(HoldersOf(QStringLiteral("AS0000101")), (QStringList{posted, posted}));
    ExpectTheDayMovedWithTheDrawer();
    GiveBackWhatIsLeft({posted});
}

INSTANTIATE_TEST_SUITE_P(Roads, ChargesGivenBackAfterTheTRWasFreed, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road> &info) {
                             switch (info.param) {
                             case Road::Cancellation: return std::string("Cancelled");
                             case Road::LineAdjustment: return std::string("LinesAdjusted");
                             case Road::CreditMemo: return std::string("Credited");
                             case Road::ItemRefund: return std::string("ItemsRefunded");
                             }
                             return std::string();
                         });

INSTANTIATE_TEST_SUITE_P(CancelledOrAdjusted, TRChargesFreed, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "TheORAdjustedWhole" : "TheORCancelled");
                         });

// ---- A TR applied to a company payment that the save cuts into two receipts ----------------------------------------

// A walk-in's typed line on a temporary receipt, of 3,000.00 or of 1,000.00.
const ReceiptKind kTR3000{"a walk-in's typed line of 3,000.00 on a temporary receipt",
                          Kind::Temporary,
                          "DEMO",
                          0,
                          0,
                          [](frmReceiptEntry &w) {
                              TypedLine(w, QStringLiteral("XR"), QString());
                              Type(w.txtGrossAmount, QStringLiteral("3000"));
                          },
                          "3,000.00",
                          "",
                          "",
                          "3000.00 0.00 3000.00"};
const ReceiptKind kTR1000{"a walk-in's typed line of 1,000.00 on a temporary receipt",
                          Kind::Temporary,
                          "DEMO",
                          0,
                          0,
                          [](frmReceiptEntry &w) { TypedLine(w, QStringLiteral("XR"), QString()); },
                          "1,000.00",
                          "",
                          "",
                          "1000.00 0.00 1000.00"};

struct SplitPayment
{
    const ReceiptKind *tr;
    const char *cash, *cheque;
    double own[2];     // the money each receipt took of its own: its amount less the TR it applied
    double dayCash[2]; // the cash each counts on the day (the TR's money counts on the TR's own)
    double cheques[2]; // and its cheque
    bool lastFirst;    // the receipt of the last two lines given back first
};

void PrintTo(const SplitPayment &c, std::ostream *out)
{
    *out << "a TR of " << c.tr->taken << ", " << c.cash << " in cash and " << (*c.cheque ? c.cheque : "no")
         << " cheque, " << (c.lastFirst ? "the last receipt given back first" : "the first receipt given back first");
}

class CompanyPaymentWithTR : public TemporaryReceipt
{
protected:
    bool ApplyAtOnce() const override { return false; }

    // Company C003's payment of its twelve employees' bills (admissions 2001 to 2012, 1,000.00 each) with the TR
    // applied, paid by the cash and cheque given and saved, the save saying what is given (nothing when it saves):
    // the receipts it made, in their order.
    QStringList SaveCompanyPayment(const QString &cash, const QString &cheque, const QStringList &said = {})
    {
        std::unique_ptr<frmReceiptEntry> window = OpenEntryWindow(Kind::Standard);
        ChoosePaymentCodeOnFirstLine(*window, QStringLiteral("CO"));
        Type(window->txtIDNum, QStringLiteral("C003"));
        for (int admission = 2001; admission <= 2012; ++admission) {
            if (admission > 2001)
                window->cmdNext->click();
            Type(window->txtChargeSlip, QString::number(admission));
            Type(window->txtTransCode, QStringLiteral("HB"));
            Type(window->txtGrossAmount, QStringLiteral("1000"));
        }
        g_applied = m_tr;
        ApplyTR(*window);
        EXPECT_EQ(window->txtTotalAmount->text(), QStringLiteral("12,000.00"));
        Type(window->txtCashAmount, cash);
        if (!cheque.isEmpty())
            Type(window->txtCheckAmount, cheque);
        Type(window->txtCashTendered, cash);
        EXPECT_EQ(window->txtTotalPayment->text(), window->txtTotalAmount->text());

        const QStringList before = Rows(QStringLiteral("SELECT RefNum FROM BILLING..tbCashORMaster"));
        {
            ui::ModalScript modals;
            modals.On(QStringLiteral("frmReceiptsInfo"),
                      [](QDialog &dialog) { dialog.findChild<QPushButton *>(QStringLiteral("cmdAccept"))->click(); });
            if (said.isEmpty())
                modals.On(QStringLiteral("frmChange"), [](QDialog &dialog) { dialog.accept(); });
            ui::MessageScript messages;
            for (qsizetype i = 0; i < said.size(); ++i)
                messages.Answer(ui::vbOK);
            window->cmdSave->click();
            EXPECT_EQ(messages.Texts(), said);
        }
        QStringList made = Rows(QStringLiteral("SELECT RefNum FROM BILLING..tbCashORMaster ORDER BY RefNum"));
        for (const QString &each : before)
            made.removeAll(each);
        for (const QString &number : made)
            m_taken += Money(QStringLiteral("Amount - isnull((select sum(p.Amount) from BILLING..tbCashORMaster p "
                                            "where p.AppliedOR = m.RefNum), 0)"),
                             number);
        return made;
    }
};

class CompanySplitWithTR : public CompanyPaymentWithTR, public ::testing::WithParamInterface<SplitPayment>
{
protected:
    const ReceiptKind &TheTR() const override { return *GetParam().tr; }

    QString DayCash(const QString &number)
    {
        return MoneyText(Currency::FromText(
            Scalar(QStringLiteral("SELECT sum(Cash) FROM BILLING..vwCashCollection WHERE Receipts = 1 AND RefNum = ") +
                   Literal(number))
                .toString()));
    }

    // Every summary of the day holds the cash and the cheques of the receipts still standing.
    void ExpectTheDayHolds(double cash, double cheque)
    {
        daysummaries::ExpectFigures(daysummaries::ReadDay(UserConnection(), m_date, m_collector),
                                    daysummaries::Moved(m_before, {cash, cheque, 0, cash + cheque}));
    }
};

// The TR goes with the receipt that took its money, the first: no receipt counts as its own money what the other
// took, and giving back either receipt, in either order, gives back only what it took; the TR, freed with the first,
// gives back its own; every summary of the day holds the money of the receipts still standing at each step.
TEST_P(CompanySplitWithTR, EachReceiptGivesBackOnlyWhatItTook)
{
    const SplitPayment &c = GetParam();
    const double trMoney = text::ToDouble(QString::fromLatin1(c.tr->taken));
    const QStringList receipts = SaveCompanyPayment(QString::fromLatin1(c.cash), QString::fromLatin1(c.cheque));
    ASSERT_EQ(receipts.size(), 2);
    EXPECT_EQ(StateOf(m_tr), QStringLiteral("P|") + receipts[0]) << "applied to the receipt that took its money";
    double cash = trMoney + c.dayCash[0] + c.dayCash[1];
    double cheque = c.cheques[0] + c.cheques[1];
    ExpectTheDayHolds(cash, cheque);
    for (int i : {0, 1}) {
        SCOPED_TRACE(qPrintable(receipts[i]));
        EXPECT_EQ(DayCash(receipts[i]), MoneyText(Currency(c.dayCash[i])));
        EXPECT_EQ(MoneyText(Money(QStringLiteral("Amount - isnull((select sum(p.Amount) from BILLING..tbCashORMaster p "
                                                 "where p.AppliedOR = m.RefNum), 0)"),
                                  receipts[i])),
                  MoneyText(Currency(c.own[i])));
    }

    Currency back;
    const int first = c.lastFirst ? 1 : 0;
    for (int i : {first, 1 - first}) {
        SCOPED_TRACE(i == 0 ? "the first receipt cancelled" : "the last receipt cancelled");
        const Given given = CancelAll(receipts[i]);
        EXPECT_EQ(given.refusal, QString());
        EXPECT_EQ(MoneyText(given.cash), MoneyText(Currency(c.own[i])));
        back += given.cash;
        cash -= c.dayCash[i];
        cheque -= c.cheques[i];
        ExpectTheDayHolds(cash, cheque);
    }
    EXPECT_EQ(StateOf(m_tr), QStringLiteral("|")) << "freed with the receipt that applied it";
    const Given tr = CancelAll(m_tr);
    EXPECT_EQ(MoneyText(tr.cash), QString::fromLatin1(c.tr->taken));
    back += tr.cash;
    ExpectTheDayHolds(0, 0);
    EXPECT_EQ(MoneyText(back), MoneyText(m_taken)) << "the money taken went back whole, once";
}

INSTANTIATE_TEST_SUITE_P(
    Payments, CompanySplitWithTR,
    ::testing::Values(SplitPayment{&kTR3000, "12000", "", {7000, 2000}, {7000, 2000}, {0, 0}, true},
                      SplitPayment{&kTR3000, "12000", "", {7000, 2000}, {7000, 2000}, {0, 0}, false},
                      // The TR is the cash; the cheque pays the rest of the first receipt, and
                      // the last.
                      SplitPayment{&kTR1000, "1000", "11000", {9000, 2000}, {0, 0}, {9000, 2000}, true},
                      SplitPayment{&kTR1000, "1000", "11000", {9000, 2000}, {0, 0}, {9000, 2000}, false}));

// A TR of 11,000.00 goes whole with neither receipt (10,000.00 and 2,000.00): the save is refused, nothing is
// written, and the TR stays open.
const ReceiptKind kTR11000{"a walk-in's typed line of 11,000.00 on a temporary receipt",
                           Kind::Temporary,
                           "DEMO",
                           0,
                           0,
                           [](frmReceiptEntry &w) {
                               TypedLine(w, QStringLiteral("XR"), QString());
                               Type(w.txtGrossAmount, QStringLiteral("11000"));
                           },
                           "11,000.00",
                           "",
                           "",
                           "11000.00 0.00 11000.00"};

class TRMoreThanOneReceiptTakes : public CompanyPaymentWithTR
{
protected:
    const ReceiptKind &TheTR() const override { return kTR11000; }
};

TEST_F(TRMoreThanOneReceiptTakes, RefusesTheSplitSave)
{
    const QStringList made = SaveCompanyPayment(
        QStringLiteral("12000"), QString(),
        {m_tr + QStringLiteral(" of 11,000.00 cannot be applied whole to one receipt of this company "
                               "payment, which is cut into receipts of ten lines. Apply it to a "
                               "payment of fewer lines.")});
    EXPECT_EQ(made, QStringList());
    EXPECT_EQ(StateOf(m_tr), QStringLiteral("|"));
    ExpectTheDayMovedWithTheDrawer();
}

} // namespace
