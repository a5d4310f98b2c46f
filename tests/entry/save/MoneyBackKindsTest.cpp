// Money goes back once on every kind of receipt (ReceiptKinds.h). Each kind is saved in its window on the demo
// hospital, then everything the roads that give money back offer of it is given back, in the orders that matter:
// every line the line adjustment lists adjusted at once; one line adjusted and the rest credited; everything
// credited, then adjusted; the items refunded; the receipt cancelled whole. After each road, whatever any road still
// offers is given back too. What went back is never more than the money taken and, at the end, exactly that money;
// and after each step every collection summary of the day has moved with the drawer: by the money taken, less what
// went back in cash (a credit memo pays back by its voucher, not from the drawer). Printed again after the roads of its
// order, the receipt is the receipt as it was issued.

#include "entry/save/ReceiptKinds.h"
#include "fixtures/DaySummaries.h"
#include "hospital/clsCurrentUser.h"
#include "main/modLockedReads.h"
#include "maintenance/modORDetailedCancellation.h"
#include "maintenance/modReceiptCancellation.h"
#include "maintenance/modReceiptDetails.h"
#include "memos/MemoWindowDriving.h"
#include "memos/MoneyBackRoads.h"
#include "memos/modCreditMemo.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"
#include "platform/text/Currency.h"
#include "platform/text/Format.h"

#include <QDate>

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

class MoneyBackKinds : public ReceiptKindTest, public ::testing::WithParamInterface<Param>
{
protected:
    // The money a road handed back: in cash from the drawer, or by a credit memo's voucher.
    struct Given
    {
        Currency cash;
        Currency memo;
        Currency Total() const { return cash + memo; }
    };

    db::Connection &UserConnection() { return db::RequireConnection(CurrentUserConnection()); }

    // The line adjustment: the lines Individual Adjustment lists, the first or all of them ticked and adjusted. It
    // hands back the amounts of the lines it adjusted.
    Given Adjust(bool firstOnly)
    {
        QList<DetailLine> lines = LoadAdjustableLines(UserConnection(), m_number);
        if (firstOnly && lines.size() > 1)
            lines = lines.mid(0, 1);
        Given given;
        if (lines.isEmpty())
            return given;
        db::ConnectionPtr window = OpenAdjustmentConnection();
        const QString refused = moneyback::Refusal([&] {
            AdjustReceiptLines(*window, UserConnection(), m_number, lines, QStringLiteral("OR Detailed Cancellation"));
        });
        EXPECT_EQ(refused, QString()) << "the adjustment of the lines it listed";
        if (refused.isEmpty()) {
            for (const DetailLine &line : lines)
                given.cash += Currency::FromText(line.Value(DetailCol::Amount));
        }
        return given;
    }

    // The credit memo: every line the memo's picker offers with something left to return, each credited whole by
    // a memo of its own. It hands back what its memo lines credit.
    Given Credit()
    {
        QList<std::pair<QString, QString>> offered; // item and the quantity left
        db::Recordset rows =
            UserConnection().OpenRecordset(QStringLiteral("Billing..spCash_ORDetailCredit ") + db::SqlQuote(m_number));
        for (; !rows.EOF_(); rows.MoveNext()) {
            if (text::ToDouble(rows.Text(QStringLiteral("Status"))) > 0)
                offered.append({rows.Text(QStringLiteral("ItemID")), rows.Text(QStringLiteral("Status"))});
        }
        rows.Close();
        Given given;
        for (const auto &[item, quantity] : offered) {
            const Currency before = Credited();
            ui::GridModel grid;
            MemoWindowDriving::ReturnedLine(UserConnection(), grid, m_number, item, quantity);
            moneyback::Refusal([&] { PostCreditMemoAdvise(MemoWindowDriving::Posting(MemoVariant::MemoAll, grid)); });
            given.memo += Credited() - before;
        }
        return given;
    }

    // The item refund: every item its window lists, each refunded by a refund of its own. It hands back the net of
    // each item it refunded.
    Given Refund()
    {
        QList<std::pair<int, Currency>> offered;
        db::Recordset rows =
            UserConnection().OpenRecordset(QStringLiteral("billing..spCash_SearchReceiptDetails '0', ") +
                                           db::SqlQuote(m_number) + QStringLiteral(", ''"));
        for (; !rows.EOF_(); rows.MoveNext())
            offered.append({rows.Value(QStringLiteral("TransID")).toInt(),
                            Currency::FromText(rows.Text(QStringLiteral("NetAmount")))});
        rows.Close();
        Given given;
        for (const auto &[transID, net] : offered) {
            if (moneyback::RefundItem(UserConnection(), m_number, transID).isEmpty())
                given.cash += net;
        }
        return given;
    }

    // The whole cancellation, refused when anything of the receipt went back. It hands back the receipt's amount.
    Given Cancel()
    {
        const Currency amount = Amount();
        ui::GridModel lines;
        PrepareReceiptLinesGrid(lines);
        LoadReceiptLines(UserConnection(), m_number, QStringLiteral("O"), lines);
        ReceiptCancellation cancellation;
        cancellation.Number = m_number;
        cancellation.Reason = QStringLiteral("RETURNED");
        cancellation.Lines = &lines;
        cancellation.Caption = QStringLiteral("OR Cancellation");
        Given given;
        if (moneyback::Refusal([&] { PostReceiptCancellation(cancellation); }).isEmpty())
            given.cash = amount;
        return given;
    }

    Currency Amount()
    {
        return Currency::FromText(
            Scalar(QStringLiteral("SELECT Amount FROM BILLING..tbCashORMaster WHERE RefNum = ") + Literal(m_number))
                .toString());
    }

    Currency Credited()
    {
        return Currency::FromText(Scalar(QStringLiteral("SELECT isnull(sum(Amount), 0) FROM BILLING..tbCashCreditMemo "
                                                        "WHERE ORNumber = ") +
                                         Literal(m_number))
                                      .toString());
    }

    // A road walked: what it handed back counted, never more in all than the money taken, and every summary of the
    // day moved with the drawer.
    void Walk(const char *road, const std::function<Given()> &give)
    {
        SCOPED_TRACE(road);
        const Given given = give();
        m_back.cash += given.cash;
        m_back.memo += given.memo;
        EXPECT_LE(m_back.Total(), m_taken) << "given back: " << qPrintable(Text(m_back.Total()));
        ExpectTheDayMovedWithTheDrawer();
    }

    void ExpectTheDayMovedWithTheDrawer()
    {
        const double drawer = (m_taken - m_back.cash).toDouble();
        daysummaries::ExpectFigures(daysummaries::ReadDay(UserConnection(), m_date, m_collector),
                                    daysummaries::Moved(m_before, {drawer, 0, 0, drawer}));
    }

    static QString Text(Currency amount) { return text::Format(amount, QStringLiteral("#,##0.00")); }

    QString m_number, m_date, m_collector;
    Currency m_taken;
    Given m_back;
    daysummaries::DayFigures m_before;
};

TEST_P(MoneyBackKinds, GiveBackTheMoneyTakenOnce)
{
    const auto &[kind, order] = GetParam();
    m_date = text::Format(QDate::currentDate(), QStringLiteral("MM/dd/yyyy"));
    // The cashier who logged in collects the day's receipts.
    m_collector = CurrentUserEmployeeCode();
    WorkstationState::Instance().LoginEmployeeCode = m_collector;
    m_before = daysummaries::ReadDay(UserConnection(), m_date, m_collector);
    Save(kind, m_number);
    if (HasFatalFailure())
        return;
    m_taken = Amount();
    ASSERT_EQ(Text(m_taken), QString::fromLatin1(kind.taken));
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
        Walk("the credit memo", [this] { return Credit(); });
        break;
    case Order::CreditedThenAdjusted:
        Walk("the credit memo", [this] { return Credit(); });
        Walk("the line adjustment", [this] { return Adjust(false); });
        break;
    case Order::Refunded: Walk("the item refund", [this] { return Refund(); }); break;
    case Order::Cancelled: Walk("the cancellation", [this] { return Cancel(); }); break;
    }
    // Printed again once money went back (a cancelled receipt is not reprinted), it is the receipt as issued.
    if (order != Order::Cancelled) {
        SCOPED_TRACE("the reprint");
        ExpectReprintedAsIssued(m_number, kind.reprinted);
    }
    // Whatever any road still offers.
    Walk("the line adjustment, again", [this] { return Adjust(false); });
    Walk("the credit memo, again", [this] { return Credit(); });
    Walk("the item refund, again", [this] { return Refund(); });
    Walk("the cancellation, again", [this] { return Cancel(); });
    EXPECT_EQ(Text(m_back.Total()), Text(m_taken)) << "the money taken went back whole";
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
