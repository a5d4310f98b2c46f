// A temporary receipt's money pays once and goes back once. A walk-in's TR of 400.00 for the cash assessment
// AS0000101 applied through the "TR #" panel to an OR for AS0000103 of 1,800.00 (1,400.00 more in cash): every road
// that gives money back refuses the TR while its money pays the OR, and gives the OR's items back with it. Cancelling
// the OR whole gives back the OR's own money and frees the TR: it may be applied to another OR, or given back on its
// own roads. Whatever the order, the TR's money pays at most one OR, goes back at most once, and every summary of the
// day moves by exactly the cash handed back.

#include "memos/MoneyBackDay.h"

#include <ostream>

namespace {

using namespace moneyback;
using namespace receiptkinds;

// The temporary receipt the next OR entered applies ("TR #" panel).
QString g_applied;

// The temporary receipt listed in the "TR #" panel, the panel then left empty.
void ApplyTR(frmReceiptEntry &window)
{
    for (const QString &typed : {g_applied, QString()})
        Type(window.txtSearch, typed);
    EXPECT_EQ(window.Engine().grdTR.TextMatrix(0, AppliedTRCol::RefNum), g_applied);
}

const ReceiptKind kTR{"a walk-in's cash assessment on a temporary receipt",
                      Kind::Temporary,
                      "DEMO",
                      0,
                      0,
                      [](frmReceiptEntry &w) { LoadedSlip(w, QStringLiteral("AS0000101")); },
                      "400.00",
                      "",
                      "",
                      "400.00 0.00 400.00"};
const ReceiptKind kOR{"a cash assessment paid with the temporary receipt",
                      Kind::Standard,
                      "DEMO",
                      0,
                      0,
                      [](frmReceiptEntry &w) {
                          LoadedSlip(w, QStringLiteral("AS0000103"));
                          ApplyTR(w);
                      },
                      "1,800.00",
                      "",
                      "",
                      "1800.00 0.00 1800.00"};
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
        m_tr = SaveReceipt(kTR);
        if (ApplyAtOnce())
            ApplyToTheOR();
    }

    virtual bool ApplyAtOnce() const { return true; }

    // The OR saved with the TR applied.
    void ApplyToTheOR()
    {
        g_applied = m_tr;
        m_or = SaveReceipt(kOR);
        ASSERT_EQ(MoneyText(m_taken), QStringLiteral("1,800.00"));
        ASSERT_EQ(StateOf(m_tr), QStringLiteral("P|") + m_or);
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

} // namespace
