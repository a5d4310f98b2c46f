// Money goes back once on every kind of receipt (ReceiptKinds.h). Each kind is saved in its window on the demo
// hospital, then everything the roads that give money back offer of it is given back, in the orders that matter:
// every line the line adjustment lists adjusted at once; one line adjusted and the rest credited; everything
// credited, then adjusted; the items refunded; the receipt cancelled whole. After each road, whatever any road still
// offers is given back too. What went back is never more than the money taken and, at the end, exactly that money;
// and after each step every collection summary of the day has moved with the drawer: by the money taken, less what
// went back in cash (a credit memo pays back by its voucher, not from the drawer). Printed again after the roads of its
// order, the receipt is the receipt as it was issued.

#include "memos/MoneyBackDay.h"

#include <functional>
#include <ostream>
#include <tuple>

namespace {

using namespace receiptkinds;
using text::Currency;

// The orders in which the roads give a receipt's money back.
enum class Order { Adjusted, SomeAdjustedRestCredited, CreditedThenAdjusted, Refunded, Cancelled };

const char *OrderName(Order order)
{
    switch (order) {
    case Order::Adjusted: return "every listed line adjusted at once";
    case Order::SomeAdjustedRestCredited: return "one line adjusted, the rest credited";
    case Order::CreditedThenAdjusted: return "credited, then adjusted";
    case Order::Refunded: return "refunded";
    case Order::Cancelled: return "cancelled";
    }
    return "";
}

void PrintTo(Order order, std::ostream *out)
{
    *out << OrderName(order);
}

using Param = std::tuple<ReceiptKind, Order>;

class MoneyBackKinds : public moneyback::MoneyBackDay, public ::testing::WithParamInterface<Param>
{
protected:
    // The line adjustment of the lines Individual Adjustment lists, the first or all of them: what it lists it
    // adjusts.
    Given Adjust(bool firstOnly)
    {
        const Given given = AdjustAll(m_number, firstOnly);
        if (given.listed) {
            EXPECT_EQ(given.refusal, QString()) << "the adjustment of the lines it listed";
        }
        return given;
    }

    void Walk(const char *road, const std::function<Given()> &give) { MoneyBackDay::Walk(road, give()); }

    QString m_number;
};

TEST_P(MoneyBackKinds, GiveBackTheMoneyTakenOnce)
{
    const auto &[kind, order] = GetParam();
    m_number = SaveReceipt(kind);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(moneyback::MoneyText(m_taken), QString::fromLatin1(kind.taken));
    ASSERT_EQ(Rows(QStringLiteral("SELECT UserID FROM BILLING..tbCashORMaster WHERE RefNum = ") + Literal(m_number)),
              QStringList{m_collector});
    {
        SCOPED_TRACE("saved");
        ExpectTheDayMovedWithTheDrawer();
    }

    switch (order) {
    case Order::Adjusted: Walk("the line adjustment", [this] { return Adjust(false); }); break;
    case Order::SomeAdjustedRestCredited:
        Walk("the line adjustment of one line", [this] { return Adjust(true); });
        Walk("the credit memo", [this] { return CreditAll(m_number); });
        break;
    case Order::CreditedThenAdjusted:
        Walk("the credit memo", [this] { return CreditAll(m_number); });
        Walk("the line adjustment", [this] { return Adjust(false); });
        break;
    case Order::Refunded: Walk("the item refund", [this] { return RefundAll(m_number); }); break;
    case Order::Cancelled: Walk("the cancellation", [this] { return CancelAll(m_number); }); break;
    }
    // Printed again once money went back (a cancelled receipt is not reprinted), it is the receipt as issued.
    if (order != Order::Cancelled) {
        SCOPED_TRACE("the reprint");
        ExpectReprintedAsIssued(m_number, kind.reprinted);
    }
    // Whatever any road still offers.
    Walk("the line adjustment, again", [this] { return Adjust(false); });
    Walk("the credit memo, again", [this] { return CreditAll(m_number); });
    Walk("the item refund, again", [this] { return RefundAll(m_number); });
    Walk("the cancellation, again", [this] { return CancelAll(m_number); });
    EXPECT_EQ(moneyback::MoneyText(m_back + m_memo), moneyback::MoneyText(m_taken))
        << "the money taken went back whole";
}

#define MONEY_BACK_ORDER(suite, order)                                                                                 \
    INSTANTIATE_TEST_SUITE_P(suite, MoneyBackKinds,                                                                    \
                             ::testing::Combine(::testing::ValuesIn(ReceiptKinds()), ::testing::Values(order)))

MONEY_BACK_ORDER(Adjusted, Order::Adjusted);
MONEY_BACK_ORDER(SomeAdjustedRestCredited, Order::SomeAdjustedRestCredited);
MONEY_BACK_ORDER(CreditedThenAdjusted, Order::CreditedThenAdjusted);
MONEY_BACK_ORDER(Refunded, Order::Refunded);
MONEY_BACK_ORDER(Cancelled, Order::Cancelled);

} // namespace
