// Loyalty points are a tender, walked on the demo hospital's cash assessment AS0000101 (a blood count of 250.00 and
// a blood sugar test of 150.00, both earning their amount in points to Maria Santos's card H0001, which holds 1,500):
// every road gives the receipt back by the money and the points it took, in every order. The points it redeemed go
// back first, to the card; only the rest is money, handed from the drawer or advised by a memo; the points its lines
// earned go back with them; and once every part went back, the card, the money and every summary of the day are
// where the receipt's cancellation leaves them.

#include "cards/LoyaltyCardDialogs.h"
#include "entry/linelookups/modLoyaltyRedeem.h"
#include "entry/save/SaveHooks.h"
#include "main/modLoyaltyPoints.h"
#include "memos/MoneyBackDay.h"
#include "platform/ui/ModalScript.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>

#include <ostream>
#include <vector>

namespace pointstender {
namespace {

using namespace moneyback;
using namespace receiptkinds;

// AS0000101 with 300 of its 400.00 paid by points of H0001: 100.00 in cash.
const ReceiptKind kRedeemed{"AS0000101, 300 points redeemed",
                            Kind::Standard,
                            "DEMO",
                            0,
                            0,
                            [](frmReceiptEntry &w) {
                                LoadedSlip(w, QStringLiteral("AS0000101"));
                                RedeemOnANewLine(w, "300");
                            },
                            "100.00",
                            "",
                            "",
                            ""};

enum class Road {
    Adjust,      // Individual Adjustment of the lines named, ticked at once
    Refund,      // the item refund of each line named
    Memo,        // one credit memo (Process All) of the lines named
    Cancel,      // OR Cancellation's Cancel OR
    AdjustWhole, // OR Cancellation's Adjust
};

const char *RoadName(Road road)
{
    switch (road) {
    case Road::Adjust: return "adjust";
    case Road::Refund: return "refund";
    case Road::Memo: return "memo";
    case Road::Cancel: return "cancel";
    case Road::AdjustWhole: return "adjust whole";
    }
    return "";
}

// One road walked: the lines it gives back (items "CBC", "FBS", or the redemption "VR"), the money it gives back
// (handed from the drawer, or advised by the memo), the card's balance after it, and the refusal it meets (empty
// when it goes through).
struct Step
{
    Road road;
    std::vector<const char *> lines;
    const char *money;
    const char *card;
    const char *refusal = "";
};

struct Order
{
    const char *name;
    const ReceiptKind *receipt;
    const char *cardAfterSave;
    std::vector<Step> steps;
    Tender tender = Tender::Cash;
};

void PrintTo(const Order &order, std::ostream *out)
{
    const char *tender = order.tender == Tender::Cheque ? " (cheque)" : order.tender == Tender::Card ? " (card)" : "";
    *out << order.receipt->name << ": " << order.name << tender;
}

const std::vector<Order> &Orders()
{
    static const std::vector<Order> orders{
        // ---- 300 points redeemed, 100.00 paid, 400 points earned: 1,500 - 300 + 400 ----
        // Whole, at once: 100.00 and the card squared.
        {"cancelled", &kRedeemed, "1,600.00", {{Road::Cancel, {}, "100.00", "1,500.00"}}},
        {"adjusted whole", &kRedeemed, "1,600.00", {{Road::AdjustWhole, {}, "100.00", "1,500.00"}}},
        {"both items adjusted", &kRedeemed, "1,600.00", {{Road::Adjust, {"CBC", "FBS"}, "100.00", "1,500.00"}}},
        {"both items credited", &kRedeemed, "1,600.00", {{Road::Memo, {"CBC", "FBS"}, "100.00", "1,500.00"}}},
        // In parts: the points go back first (250 with the blood count, which takes back its 250 earned), then the
        // last 50 points and 100.00 with the blood sugar test.
        {"adjusted item by item",
         &kRedeemed,
         "1,600.00",
         {{Road::Adjust, {"CBC"}, "0.00", "1,600.00"}, {Road::Adjust, {"FBS"}, "100.00", "1,500.00"}}},
        {"adjusted the other way round",
         &kRedeemed,
         "1,600.00",
         {{Road::Adjust, {"FBS"}, "0.00", "1,600.00"}, {Road::Adjust, {"CBC"}, "100.00", "1,500.00"}}},
        {"refunded item by item",
         &kRedeemed,
         "1,600.00",
         {{Road::Refund, {"CBC"}, "0.00", "1,600.00"}, {Road::Refund, {"FBS"}, "100.00", "1,500.00"}}},
        {"credited item by item",
         &kRedeemed,
         "1,600.00",
         {{Road::Memo, {"CBC"}, "0.00", "1,600.00"}, {Road::Memo, {"FBS"}, "100.00", "1,500.00"}}},
        {"adjusted, then credited",
         &kRedeemed,
         "1,600.00",
         {{Road::Adjust, {"CBC"}, "0.00", "1,600.00"}, {Road::Memo, {"FBS"}, "100.00", "1,500.00"}}},
        {"credited, then refunded",
         &kRedeemed,
         "1,600.00",
         {{Road::Memo, {"FBS"}, "0.00", "1,600.00"}, {Road::Refund, {"CBC"}, "100.00", "1,500.00"}}},
        {"refunded, then adjusted",
         &kRedeemed,
         "1,600.00",
         {{Road::Refund, {"CBC"}, "0.00", "1,600.00"}, {Road::Adjust, {"FBS"}, "100.00", "1,500.00"}}},
        // The redemption line is no good of its own: not given back alone, and no money for it; the items then go
        // back as ever.
        {"the redemption ticked alone",
         &kRedeemed,
         "1,600.00",
         {{Road::Adjust,
           {"VR"},
           "0.00",
           "1,600.00",
           "Redeemed points go back to the card with the items they paid for. Please tick the item(s) to adjust."},
          {Road::Adjust, {"CBC", "FBS"}, "100.00", "1,500.00"}}},
        // ---- 400.00 paid, 400 points earned: the points go back with the lines, by every road ----
        {"adjusted, then credited",
         &kAS0000101Earning,
         "1,900.00",
         {{Road::Adjust, {"CBC"}, "250.00", "1,650.00"}, {Road::Memo, {"FBS"}, "150.00", "1,500.00"}}},
        {"credited, then adjusted",
         &kAS0000101Earning,
         "1,900.00",
         {{Road::Memo, {"CBC"}, "250.00", "1,650.00"}, {Road::Adjust, {"FBS"}, "150.00", "1,500.00"}}},
        {"credited item by item",
         &kAS0000101Earning,
         "1,900.00",
         {{Road::Memo, {"CBC"}, "250.00", "1,650.00"}, {Road::Memo, {"FBS"}, "150.00", "1,500.00"}}},
        {"refunded item by item",
         &kAS0000101Earning,
         "1,900.00",
         {{Road::Refund, {"CBC"}, "250.00", "1,650.00"}, {Road::Refund, {"FBS"}, "150.00", "1,500.00"}}},
        {"cancelled", &kAS0000101Earning, "1,900.00", {{Road::Cancel, {}, "400.00", "1,500.00"}}},
        // ---- AS0000110: 300 points redeemed, 220.00 paid, 400 points earned by two of its three items ----
        // Each earning item takes back what it earned (the blood count 250, the blood sugar test 150) and the
        // urinalysis nothing, on every road and in every order: the card ends where it stood before the receipt.
        {"credited item by item",
         &kAS0000110Redeeming,
         "1,600.00",
         {{Road::Memo, {"CBC"}, "0.00", "1,600.00"},
          {Road::Memo, {"FBS"}, "100.00", "1,500.00"},
          {Road::Memo, {"UA"}, "120.00", "1,500.00"}}},
        {"adjusted item by item",
         &kAS0000110Redeeming,
         "1,600.00",
         {{Road::Adjust, {"CBC"}, "0.00", "1,600.00"},
          {Road::Adjust, {"FBS"}, "100.00", "1,500.00"},
          {Road::Adjust, {"UA"}, "120.00", "1,500.00"}}},
        {"refunded item by item",
         &kAS0000110Redeeming,
         "1,600.00",
         {{Road::Refund, {"CBC"}, "0.00", "1,600.00"},
          {Road::Refund, {"FBS"}, "100.00", "1,500.00"},
          {Road::Refund, {"UA"}, "120.00", "1,500.00"}}},
        {"cancelled", &kAS0000110Redeeming, "1,600.00", {{Road::Cancel, {}, "220.00", "1,500.00"}}},
        {"adjusted, refunded, then credited",
         &kAS0000110Redeeming,
         "1,600.00",
         {{Road::Adjust, {"CBC"}, "0.00", "1,600.00"},
          {Road::Refund, {"FBS"}, "100.00", "1,500.00"},
          {Road::Memo, {"UA"}, "120.00", "1,500.00"}}},
        // The urinalysis first: the points go back first (120 of them), and it takes back nothing it did not earn.
        {"the item that earned nothing first",
         &kAS0000110Redeeming,
         "1,600.00",
         {{Road::Memo, {"UA"}, "0.00", "1,720.00"},
          {Road::Adjust, {"CBC"}, "70.00", "1,650.00"},
          {Road::Refund, {"FBS"}, "150.00", "1,500.00"}}},
        // One give-back of an earning item and the one that earned nothing together.
        {"refunded, then the rest credited at once",
         &kAS0000110Redeeming,
         "1,600.00",
         {{Road::Refund, {"FBS"}, "0.00", "1,600.00"}, {Road::Memo, {"CBC", "UA"}, "220.00", "1,500.00"}}},
        {"adjusted together, then the rest adjusted",
         &kAS0000110Redeeming,
         "1,600.00",
         {{Road::Adjust, {"FBS", "UA"}, "0.00", "1,720.00"}, {Road::Adjust, {"CBC"}, "220.00", "1,500.00"}}},
        // ---- The money paid by cheque or card: the same, and the day gives it back in cash ----
        {"adjusted item by item",
         &kRedeemed,
         "1,600.00",
         {{Road::Adjust, {"CBC"}, "0.00", "1,600.00"}, {Road::Adjust, {"FBS"}, "100.00", "1,500.00"}},
         Tender::Cheque},
        {"credited, then refunded",
         &kRedeemed,
         "1,600.00",
         {{Road::Memo, {"FBS"}, "0.00", "1,600.00"}, {Road::Refund, {"CBC"}, "100.00", "1,500.00"}},
         Tender::Card},
        {"cancelled", &kRedeemed, "1,600.00", {{Road::Cancel, {}, "100.00", "1,500.00"}}, Tender::Cheque},
        {"adjusted, then credited",
         &kRedeemed,
         "1,600.00",
         {{Road::Adjust, {"FBS"}, "0.00", "1,600.00"}, {Road::Memo, {"CBC"}, "100.00", "1,500.00"}},
         Tender::Card},
    };
    return orders;
}

class PointsAreATender : public MoneyBackDay, public ::testing::WithParamInterface<Order>
{
protected:
    void SetUp() override
    {
        MoneyBackDay::SetUp();
        if (HasFatalFailure())
            return;
        RegisterLoyaltyCardDialogs(SaveHooks::Instance());
        // The laboratory tests of AS0000101 earn their points.
        Exec(QStringLiteral("update BILLING..tbCashAssessment set WithLoyaltyPoints = 'Y' where RefNum = "
                            "'AS0000101'"));
    }

    void TearDown() override
    {
        linelookups::SetLoyaltyCardRedeemDialog(nullptr);
        MoneyBackDay::TearDown();
    }

    // The card's balance, as the sum of its movements; the balance kept with them says the same.
    QString Card()
    {
        const QString sum = Scalar(QStringLiteral("select isnull(sum(Points), 0) from BILLING..CardTransaction where "
                                                  "CardNumber = 'H0001'"))
                                .toString();
        const QString kept = Scalar(QStringLiteral("select isnull(sum(Points), 0) from BILLING..tbLoyaltyCardBalance "
                                                   "where Book = 'VR' and CardNo = 'H0001'"))
                                 .toString();
        EXPECT_EQ(Currency::FromText(kept), Currency::FromText(sum)) << "the balance kept with the movements";
        return MoneyText(Currency::FromText(sum));
    }

    // The day's money of the receipt: what it took less what the day gave back of it.
    Currency DayMoney(const QString &number)
    {
        return Currency::FromText(Scalar(QStringLiteral("select isnull(sum(Collected), 0) from "
                                                        "BILLING..vwCashCollection where RefNum = ") +
                                         Literal(number))
                                      .toString());
    }

    // The step's road walked: the money it gave back (drawer or memo) and its refusal.
    Given Walk(const QString &number, const Step &step)
    {
        QStringList items;
        for (const char *line : step.lines)
            items << QString::fromLatin1(line);
        Given given;
        const Currency before = DayMoney(number);
        switch (step.road) {
        case Road::Adjust: {
            // The lines as the window lists them, or a redemption as an earlier listing showed it.
            QList<DetailLine> ticked;
            for (const DetailLine &line : LoadDetailLines(UserConnection(), number)) {
                const bool named =
                    items.contains(line.Value(DetailCol::ItemID)) || items.contains(line.Value(DetailCol::RevenueID));
                if (named)
                    ticked << line;
            }
            given.refusal = AdjustLines(UserConnection(), number, ticked);
            given.cash = before - DayMoney(number);
            break;
        }
        case Road::Refund:
            for (const QString &item : items) {
                const QString refused = RefundItem(UserConnection(), number, ItemOf(number, qPrintable(item)));
                if (given.refusal.isEmpty())
                    given.refusal = refused;
            }
            given.cash = before - DayMoney(number);
            break;
        case Road::Memo: {
            const Currency credited = Credited(number);
            // One memo of every line named: the first picked into the grid, each other into a row of its own.
            ui::GridModel grid;
            for (const QString &item : items) {
                if (item == items.first()) {
                    MemoWindowDriving::ReturnedLine(UserConnection(), grid, number, item, QStringLiteral("1"));
                    continue;
                }
                ui::GridModel one;
                MemoWindowDriving::ReturnedLine(UserConnection(), one, number, item, QStringLiteral("1"));
                const int row = grid.Rows();
                grid.SetRows(row + 1);
                for (int col = 0; col < one.Cols(); ++col)
                    grid.SetTextMatrix(row, col, one.TextMatrix(1, col));
            }
            given.refusal =
                Refusal([&] { PostCreditMemoAdvise(MemoWindowDriving::Posting(MemoVariant::MemoAll, grid)); });
            given.memo = Credited(number) - credited;
            break;
        }
        case Road::Cancel:
        case Road::AdjustWhole:
            given.refusal = CancelWhole(number, *ListForCancellation(number), nullptr, step.road == Road::AdjustWhole);
            given.cash = before - DayMoney(number);
            break;
        }
        return given;
    }
};

TEST_P(PointsAreATender, TheMoneyGoesBackUpToTheMoneyTakenAndThePointsToTheCardOnce)
{
    const Order &order = GetParam();
    ASSERT_EQ(Card(), QStringLiteral("1,500.00"));
    const QString number = SavePaidBy(*order.receipt, order.tender);
    ASSERT_FALSE(number.isEmpty());
    EXPECT_EQ(Card(), QString::fromLatin1(order.cardAfterSave));
    ExpectTheDay(order.tender);

    const Currency taken = m_taken;
    Currency returned;
    for (const Step &step : order.steps) {
        SCOPED_TRACE(RoadName(step.road));
        const Given given = Walk(number, step);
        returned += given.Total();
        EXPECT_LE(returned.toDouble(), taken.toDouble()) << "never more money than the receipt took";
        if ((step.road == Road::Cancel || step.road == Road::AdjustWhole) && given.refusal.isEmpty()) {
            // A receipt cancelled leaves the day whole: its cheque or card with it, the rest in cash.
            m_taken -= m_paidBy;
            m_back += given.cash - m_paidBy;
            m_paidBy = Currency();
        } else {
            m_back += given.cash;
        }
        m_memo += given.memo;
        ExpectTheDay(order.tender);
        EXPECT_EQ(given.refusal, QString::fromLatin1(step.refusal));
        EXPECT_EQ(MoneyText(given.Total()), QString::fromLatin1(step.money));
        EXPECT_EQ(Card(), QString::fromLatin1(step.card));
    }
    // Given back in all: the money the receipt took, never the points' share of it.
    EXPECT_EQ(MoneyText(returned), MoneyText(taken));
}

INSTANTIATE_TEST_SUITE_P(RoadsAndOrders, PointsAreATender, ::testing::ValuesIn(Orders()));

} // namespace
} // namespace pointstender
