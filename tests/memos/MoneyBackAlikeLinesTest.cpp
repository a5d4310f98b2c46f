// Two windows on a receipt of two alike lines, each window listing them before the other gave anything back:
// company C003's payment of two lump-sum lines of 500.00 (separate lump-sum lines on). What every window reports as
// given back is what was written, never more than the money taken, and every collection summary of the day moves by
// exactly that. A row ticked is matched to the very record it listed: one given back since is refused, and two
// ticked rows need two records still open.

#include "memos/MoneyBackDay.h"

#include <ostream>

namespace {

using namespace moneyback;
using namespace receiptkinds;

// Company C003's lump sum of two separate lines of 500.00, both under its code CP.
const ReceiptKind kTwoAlikeLines{
    "two alike lump-sum lines",
    Kind::Standard,
    "DEMO",
    0,
    0,
    [](frmReceiptEntry &w) { SeparatedLumpSum(w, QStringLiteral("500"), QStringLiteral("500")); },
    "1,000.00",
    "",
    "",
    "500.00 0.00 500.00; 500.00 0.00 500.00"};

class AlikeLines : public MoneyBackDay
{
protected:
    void SetUp() override
    {
        MoneyBackDay::SetUp();
        if (HasFatalFailure())
            return;
        m_number = SaveReceipt(kTwoAlikeLines);
        ASSERT_EQ(MoneyText(m_taken), QStringLiteral("1,000.00"));
    }

    QString ChangedSinceListed() const
    {
        return QStringLiteral("The items of ") + m_number +
               QStringLiteral(" have changed since they were listed. Please enter the OR # again.");
    }

    QString m_number;
};

// The line adjustment in two windows: A ticks its rows and adjusts, then B, which listed the lines before A
// adjusted, ticks its rows and adjusts.
struct TwoWindows
{
    const char *name;
    QList<int> first, second;
    bool secondAdjusts; // else refused: the lines have changed since they were listed
};

void PrintTo(const TwoWindows &c, std::ostream *out)
{
    *out << c.name;
}

class AlikeLinesInTwoWindows : public AlikeLines, public ::testing::WithParamInterface<TwoWindows>
{};

TEST_P(AlikeLinesInTwoWindows, GiveBackWhatEachWindowSaysAndNoMore)
{
    const TwoWindows &c = GetParam();
    std::unique_ptr<frmORDetailedCancellation> a = ListLines(m_number);
    std::unique_ptr<frmORDetailedCancellation> b = ListLines(m_number);
    ASSERT_EQ(ListOf(*a)->topLevelItemCount(), 2);
    ASSERT_EQ(ListOf(*b)->topLevelItemCount(), 2);

    const Said first = AdjustRows(*a, c.first);
    EXPECT_EQ(first.messages.value(1), QStringLiteral("OR has been Adjusted."));
    HandedBack(first.given);
    const Said second = AdjustRows(*b, c.second);
    EXPECT_EQ(second.messages.value(1),
              c.secondAdjusts ? QStringLiteral("OR has been Adjusted.") : ChangedSinceListed());
    HandedBack(second.given);

    EXPECT_EQ(MoneyText(WrittenByAdjustments(m_number)), MoneyText(first.given + second.given))
        << "what the windows said went back";
    // The lines left are those no window gave back.
    std::unique_ptr<frmORDetailedCancellation> again = ListLines(m_number);
    EXPECT_EQ(ListOf(*again)->topLevelItemCount(), 2 - int(c.first.size()) - (c.secondAdjusts ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Orders, AlikeLinesInTwoWindows,
                         ::testing::Values(
                             // B ticks both rows: one of them went back through A.
                             TwoWindows{"B ticks both rows after A gave back row 1", {0}, {0, 1}, false},
                             // B ticks the very line A gave back: refused, not the other line reversed in its place.
                             TwoWindows{"B ticks row 1 after A gave it back", {0}, {0}, false},
                             // B ticks the line still open.
                             TwoWindows{"B ticks row 2 after A gave back row 1", {0}, {1}, true},
                             TwoWindows{"B ticks both rows after A gave back both", {0, 1}, {0, 1}, false}));

// The whole cancellation and the line adjustment on the receipt of alike lines, each listed before the other posted:
// whichever posts first, the other is refused with its own message.
TEST_F(AlikeLines, TheCancellationAndTheLineAdjustmentGiveTheLinesBackOnce)
{
    const auto listed = ListForCancellation(m_number);
    std::unique_ptr<frmORDetailedCancellation> adjustment = ListLines(m_number);

    const Said adjusted = AdjustRows(*adjustment, {0});
    ASSERT_EQ(adjusted.messages.value(1), QStringLiteral("OR has been Adjusted."));
    HandedBack(adjusted.given);
    Currency cancelled;
    EXPECT_EQ(CancelWhole(m_number, *listed, &cancelled), AlreadyReturnedMessage(m_number));
    HandedBack(cancelled);
    EXPECT_EQ(MoneyText(WrittenByAdjustments(m_number)), QStringLiteral("500.00"));
}

TEST_F(AlikeLines, TwoCancellationsCancelTheReceiptOnce)
{
    const auto first = ListForCancellation(m_number);
    const auto second = ListForCancellation(m_number);
    std::unique_ptr<frmORDetailedCancellation> adjustment = ListLines(m_number);
    Currency given;
    ASSERT_EQ(CancelWhole(m_number, *first, &given), QString());
    EXPECT_EQ(MoneyText(given), QStringLiteral("1,000.00"));
    HandedBack(given);
    given = Currency();
    EXPECT_EQ(CancelWhole(m_number, *second, &given), m_number + QStringLiteral(" is already cancelled."));
    HandedBack(given);
    // The adjustment listed the lines before the receipt was cancelled.
    const Said adjusted = AdjustRows(*adjustment, {0, 1});
    EXPECT_EQ(adjusted.messages.value(1), m_number + QStringLiteral(" is already cancelled."));
    HandedBack(adjusted.given);
    // Every line record reversed once, none twice.
    EXPECT_EQ(Rows(QStringLiteral("SELECT count(*), sum(NetAmount) FROM BILLING..tbCashChargeSlips WHERE RefNum = ") +
                   Literal(m_number) + QStringLiteral(" AND IsReversal = 1")),
              QStringList{QStringLiteral("2|-1000")});
}

// ---- The credit memo and the item refund on alike items --------------------------------------------------------

// A registered cash payer's receipt of two complete blood counts (250.00 each): one line of the memo, of two, and two
// items of the refund, each with its own assessment key.
const ReceiptKind kTwoAlikeItems{"two alike items",
                                 Kind::Standard,
                                 "DEMO",
                                 0,
                                 0,
                                 [](frmReceiptEntry &w) {
                                     RegisteredPayer(w, {QStringLiteral("CBC"), QStringLiteral("CBC")});
                                 },
                                 "500.00",
                                 "",
                                 "",
                                 "500.00 0.00 500.00"};

class AlikeItems : public MoneyBackDay
{
protected:
    void SetUp() override
    {
        MoneyBackDay::SetUp();
        if (HasFatalFailure())
            return;
        m_number = SaveReceipt(kTwoAlikeItems);
        ASSERT_EQ(MoneyText(m_taken), QStringLiteral("500.00"));
        m_items = Rows(QStringLiteral("SELECT TransID FROM BILLING..tbCashTrans WHERE RefNum = ") + Literal(m_number) +
                       QStringLiteral(" AND ItemID = 'CBC' ORDER BY TransID"));
        ASSERT_EQ(m_items.size(), 2);
    }

    QString m_number;
    QStringList m_items;
};

// Two memo windows listed the line of two blood counts; the first credits one. The second may credit the one left,
// never both.
TEST_F(AlikeItems, TwoMemoWindowsCreditTheLineOnce)
{
    ui::GridModel first, both, one;
    MemoWindowDriving::ReturnedLine(UserConnection(), first, m_number, QStringLiteral("CBC"), QStringLiteral("1"));
    MemoWindowDriving::ReturnedLine(UserConnection(), both, m_number, QStringLiteral("CBC"), QStringLiteral("2"));
    MemoWindowDriving::ReturnedLine(UserConnection(), one, m_number, QStringLiteral("CBC"), QStringLiteral("1"));
    const auto credit = [&](const ui::GridModel &grid) {
        return Refusal([&] { PostCreditMemoAdvise(MemoWindowDriving::Posting(MemoVariant::MemoAll, grid)); });
    };
    ASSERT_EQ(credit(first), QString());
    EXPECT_EQ(credit(both), QStringLiteral("INVALID ENTRY. THERE ARE 1 PREVIOUSLY RETURNED ITEM(S). QUANTITY TO BE "
                                           "RETURNED SHOULD BE LESSER THAN EQUAL TO 1."));
    EXPECT_EQ(MoneyText(Credited(m_number)), QStringLiteral("250.00"));
    EXPECT_EQ(credit(one), QString());
    EXPECT_EQ(MoneyText(Credited(m_number)), QStringLiteral("500.00"));
    // A memo pays back by its voucher: the drawer and the day's money are as they were.
    HandedBack(Currency());
}

// Two refund windows listed the two blood counts; the first refunds the first. The second may refund the other,
// never the first again, alone or with the other.
TEST_F(AlikeItems, TwoRefundWindowsRefundEachItemOnce)
{
    // The second window's lists, made before the first refunds: the first item, both, the other.
    ui::GridModel firstAgain, both, other;
    ListRefundItem(UserConnection(), m_number, m_items[0].toInt(), firstAgain);
    ListRefundItem(UserConnection(), m_number, m_items[0].toInt(), both);
    ListRefundItem(UserConnection(), m_number, m_items[1].toInt(), other);
    both.SetRows(3);
    for (int col = 0; col < both.Cols(); ++col)
        both.SetTextMatrix(2, col, other.TextMatrix(1, col));

    ASSERT_EQ(RefundItem(UserConnection(), m_number, m_items[0].toInt()), QString());
    HandedBack(Currency(250));
    const QString again = QStringLiteral("This item is already entered for refund. Please select another.");
    EXPECT_EQ(PostRefundItems(m_number, firstAgain), again);
    EXPECT_EQ(PostRefundItems(m_number, both), again);
    HandedBack(Currency());
    EXPECT_EQ(PostRefundItems(m_number, other), QString());
    HandedBack(Currency(250));
}

// ---- Two identical items, each a record of its own on every road ---------------------------------------------------

// A road that gives back one of the two blood counts: Individual Adjustment ticks the item (by its posted item's key),
// the item refund lists and refunds it (by its assessment key), a credit memo returns one blood count of the line.
enum class ItemRoad { Adjust, Refund, Memo };

// What a step is answered: it goes through, or the words of its refusal.
enum class ItemAnswer {
    GoesThrough,
    Adjusted,        // "The item CBC of <number> is already adjusted."
    Returned,        // "<number> is already processed as Credit Memo or Refunded."
    ListedForRefund, // the item refunded already: "This item is already entered for refund. ..."
    AllReturned,     // the memo: "INVALID ENTRY. ALL ITEMS HAS BEEN RETURNED."
};

struct Step
{
    ItemRoad road;
    int item; // 0 or 1, the items in the order posted; a memo names the line, not the item
    ItemAnswer answer;
};

struct EachGoesBack
{
    const char *name;
    QList<Step> steps;
};

void PrintTo(const EachGoesBack &c, std::ostream *out)
{
    *out << c.name;
}

class IdenticalItems : public AlikeItems, public ::testing::WithParamInterface<EachGoesBack>
{
protected:
    void SetUp() override
    {
        AlikeItems::SetUp();
        if (HasFatalFailure())
            return;
        // The lists a second window made before anything went back, for the attempts on an item given back since.
        m_staleWindow = ListLines(m_number);
        ASSERT_EQ(ListOf(*m_staleWindow)->topLevelItemCount(), 2);
        for (int item = 0; item < 2; ++item)
            ListRefundItem(UserConnection(), m_number, m_items[item].toInt(), m_staleRefund[item]);
    }

    // The row of the list that shows the posted item, or -1 when the list does not show it.
    static int RowOf(frmORDetailedCancellation &window, const QString &transID)
    {
        for (int row = 0; row < ListOf(window)->topLevelItemCount(); ++row)
            if (ListOf(window)->topLevelItem(row)->text(DetailCol::CashIDNum) == transID)
                return row;
        return -1;
    }

    QString Words(ItemAnswer answer) const
    {
        switch (answer) {
        case ItemAnswer::GoesThrough: return QString();
        case ItemAnswer::Adjusted:
            return QStringLiteral("The item CBC of ") + m_number + QStringLiteral(" is already adjusted.");
        case ItemAnswer::Returned: return AlreadyReturnedMessage(m_number);
        case ItemAnswer::ListedForRefund:
            return QStringLiteral("This item is already entered for refund. Please select another.");
        case ItemAnswer::AllReturned: return QStringLiteral("INVALID ENTRY. ALL ITEMS HAS BEEN RETURNED.");
        }
        return QString();
    }

    // The step taken; what it said (empty when it went through). An item Individual Adjustment no longer lists is
    // ticked in the window that listed it before.
    QString Take(const Step &step)
    {
        const QString transID = m_items[step.item];
        Given given;
        switch (step.road) {
        case ItemRoad::Adjust: {
            std::unique_ptr<frmORDetailedCancellation> window = ListLines(m_number);
            const int row = RowOf(*window, transID);
            const bool open = step.answer == ItemAnswer::GoesThrough;
            EXPECT_EQ(row >= 0, open) << "Individual Adjustment lists the item exactly while it is open";
            const Said said =
                row >= 0 ? AdjustRows(*window, {row}) : AdjustRows(*m_staleWindow, {RowOf(*m_staleWindow, transID)});
            given.cash = said.given;
            if (said.messages.value(1) != QLatin1String("OR has been Adjusted."))
                given.refusal = said.messages.value(1);
            break;
        }
        case ItemRoad::Refund:
            given.refusal = PostRefundItems(m_number, m_staleRefund[step.item]);
            if (given.refusal.isEmpty())
                given.cash = Currency(250);
            break;
        case ItemRoad::Memo: {
            const Currency before = Credited(m_number);
            ui::GridModel grid;
            MemoWindowDriving::ReturnedLine(UserConnection(), grid, m_number, QStringLiteral("CBC"),
                                            QStringLiteral("1"));
            given.refusal =
                Refusal([&] { PostCreditMemoAdvise(MemoWindowDriving::Posting(MemoVariant::MemoAll, grid)); });
            given.memo = Credited(m_number) - before;
            break;
        }
        }
        Walk("step", given);
        return given.refusal;
    }

    std::unique_ptr<frmORDetailedCancellation> m_staleWindow;
    ui::GridModel m_staleRefund[2];
};

// Each of the two goes back by any road, in any order, the other staying open; once both went back, every road
// refuses with words that say how the item went back. Never more than the 500.00 taken, the day's summaries with it.
TEST_P(IdenticalItems, EachGoesBackOnceAndTheOtherStaysOpen)
{
    const EachGoesBack &c = GetParam();
    int step = 0;
    for (const Step &s : c.steps) {
        SCOPED_TRACE(testing::Message() << "step " << ++step);
        EXPECT_EQ(Take(s), Words(s.answer));
    }
    EXPECT_EQ(MoneyText(m_back + m_memo), QStringLiteral("500.00")) << "both went back, each once";
    std::unique_ptr<frmORDetailedCancellation> window = ListLines(m_number);
    EXPECT_EQ(ListOf(*window)->topLevelItemCount(), 0) << "nothing left to adjust";
}

INSTANTIATE_TEST_SUITE_P(
    Orders, IdenticalItems,
    ::testing::Values(EachGoesBack{"adjust one, then the other",
                                   {{ItemRoad::Adjust, 0, ItemAnswer::GoesThrough},
                                    {ItemRoad::Adjust, 1, ItemAnswer::GoesThrough},
                                    {ItemRoad::Refund, 0, ItemAnswer::Adjusted},
                                    {ItemRoad::Memo, 0, ItemAnswer::AllReturned}}},
                      EachGoesBack{"adjust one, then refund the other",
                                   {{ItemRoad::Adjust, 0, ItemAnswer::GoesThrough},
                                    {ItemRoad::Refund, 1, ItemAnswer::GoesThrough},
                                    {ItemRoad::Refund, 0, ItemAnswer::Adjusted},
                                    {ItemRoad::Adjust, 1, ItemAnswer::Returned}}},
                      EachGoesBack{"adjust one, then credit the other",
                                   {{ItemRoad::Adjust, 1, ItemAnswer::GoesThrough},
                                    {ItemRoad::Memo, 0, ItemAnswer::GoesThrough},
                                    {ItemRoad::Refund, 0, ItemAnswer::Returned},
                                    {ItemRoad::Refund, 1, ItemAnswer::Adjusted},
                                    {ItemRoad::Memo, 0, ItemAnswer::AllReturned}}},
                      EachGoesBack{"refund one, then the other",
                                   {{ItemRoad::Refund, 0, ItemAnswer::GoesThrough},
                                    {ItemRoad::Refund, 1, ItemAnswer::GoesThrough},
                                    {ItemRoad::Refund, 0, ItemAnswer::ListedForRefund},
                                    {ItemRoad::Adjust, 1, ItemAnswer::Returned}}},
                      EachGoesBack{"refund one, then adjust the other",
                                   {{ItemRoad::Refund, 0, ItemAnswer::GoesThrough},
                                    {ItemRoad::Adjust, 1, ItemAnswer::GoesThrough},
                                    {ItemRoad::Refund, 1, ItemAnswer::Adjusted},
                                    {ItemRoad::Memo, 0, ItemAnswer::AllReturned}}},
                      // A memo names the line, not the item: it is taken off the first item still open.
                      EachGoesBack{"credit one, then adjust the other",
                                   {{ItemRoad::Memo, 0, ItemAnswer::GoesThrough},
                                    {ItemRoad::Adjust, 0, ItemAnswer::Returned},
                                    {ItemRoad::Adjust, 1, ItemAnswer::GoesThrough},
                                    {ItemRoad::Memo, 0, ItemAnswer::AllReturned}}},
                      EachGoesBack{"credit one, then refund the other",
                                   {{ItemRoad::Memo, 0, ItemAnswer::GoesThrough},
                                    {ItemRoad::Refund, 0, ItemAnswer::Returned},
                                    {ItemRoad::Refund, 1, ItemAnswer::GoesThrough},
                                    {ItemRoad::Adjust, 1, ItemAnswer::Returned}}}));

// ---- Two fees of one doctor on one receipt: each give-back names the fee it gives back ---------------------------

// D002's two fees, 300.00 and 500.00, on one assessment paid as one OR: a walk-in's (AS0000101, CASH) or a registered
// patient's (AS0000113, 5001B). Both are one line (MD, D002, the assessment's number), each fee an item of its own.
enum class FeeRoad { Refund, Memo, Adjust };

struct FeeCase
{
    const char *name;
    const char *assessment;
    FeeRoad road;       // the road that gives back the 500.00 fee
    bool alsoAdjust300; // then the 300.00 fee adjusted too
};

void PrintTo(const FeeCase &c, std::ostream *out)
{
    *out << c.name;
}

class TwoFeesOfOneDoctor : public MoneyBackDay, public ::testing::WithParamInterface<FeeCase>
{
protected:
    void SetUp() override
    {
        MoneyBackDay::SetUp();
        if (HasFatalFailure())
            return;
        const QString assessment = QString::fromLatin1(GetParam().assessment);
        const bool walkIn = assessment == QLatin1String("AS0000101");
        Exec(QStringLiteral("DELETE FROM BILLING..tbCashAssessment WHERE RefNum = ") + Literal(assessment));
        for (const auto &[id, amount] : {std::pair{"901", "300"}, std::pair{"902", "500"}}) {
            Exec(QStringLiteral("INSERT INTO BILLING..tbCashAssessment (RefNum, AssessID, IDNum, HospNum, PatientName, "
                                "RevenueID, ItemID, Quantity, Amount, Discount, DiscountType, TransDate, RecordStatus, "
                                "Description, AccountCode, CashPrice, ManuGross) VALUES (") +
                 Literal(assessment) + QStringLiteral(", '") + QLatin1String(id) + QStringLiteral("', ") +
                 (walkIn ? QStringLiteral("'CASH', '', 'DELA PAZ, PEDRO'")
                         : QStringLiteral("'5001B', 'H0004', 'MENDOZA, JOSE'")) +
                 QStringLiteral(", 'MD', 'D002', 1, ") + QLatin1String(amount) +
                 QStringLiteral(", 0, '', '01/08/2024 08:40:00', '', 'PROFESSIONAL FEE - DR. BAUTISTA', '2101', ") +
                 QLatin1String(amount) + QStringLiteral(", ") + QLatin1String(amount) + QStringLiteral(")"));
        }
        const ReceiptKind fees{"two fees of D002",
                               Kind::Standard,
                               "DEMO",
                               0,
                               0,
                               walkIn ? [](frmReceiptEntry &w) { LoadedSlip(w, QStringLiteral("AS0000101")); }
                                      : [](frmReceiptEntry &w) { LoadedSlip(w, QStringLiteral("AS0000113")); },
                               "800.00",
                               "",
                               "",
                               ""};
        m_number = SaveReceipt(fees);
        ASSERT_FALSE(m_number.isEmpty());
        const QStringList fees300and500 =
            Rows(QStringLiteral("SELECT TransID || ' ' || NetAmount FROM BILLING..tbCashTrans WHERE RefNum = ") +
                 Literal(m_number) + QStringLiteral(" AND RevenueID = 'MD' ORDER BY TransID"));
        ASSERT_EQ(fees300and500.size(), 2);
        ASSERT_TRUE(fees300and500[0].endsWith(QLatin1String(" 300")) &&
                    fees300and500[1].endsWith(QLatin1String(" 500")))
            << qPrintable(fees300and500.join(QLatin1Char(',')));
        m_fee300 = fees300and500[0].section(QLatin1Char(' '), 0, 0);
        m_fee500 = fees300and500[1].section(QLatin1Char(' '), 0, 0);
    }

    // The fee given back by the road, as its window posts it; what it said (empty when it went through).
    QString GiveBack(FeeRoad road, const QString &fee)
    {
        switch (road) {
        case FeeRoad::Refund: return RefundItem(UserConnection(), m_number, fee.toInt());
        case FeeRoad::Memo: {
            ui::GridModel grid;
            MemoWindowDriving::ReturnedLine(UserConnection(), grid, m_number, QStringLiteral("D002"),
                                            QStringLiteral("1"), fee);
            return Refusal([&] { PostCreditMemoAdvise(MemoWindowDriving::Posting(MemoVariant::MemoAll, grid)); });
        }
        case FeeRoad::Adjust: {
            std::unique_ptr<frmORDetailedCancellation> window = ListLines(m_number);
            for (int row = 0; row < ListOf(*window)->topLevelItemCount(); ++row) {
                if (ListOf(*window)->topLevelItem(row)->text(DetailCol::CashIDNum) == fee) {
                    const Said said = AdjustRows(*window, {row});
                    return said.messages.value(1) == QLatin1String("OR has been Adjusted.") ? QString()
                                                                                            : said.messages.value(1);
                }
            }
            return QStringLiteral("not listed");
        }
        }
        return QString();
    }

    // Every row written to give back part of the receipt, as "table: the fee it names", in a fixed order.
    QStringList GiveBackRows()
    {
        return Rows(
            QStringLiteral("SELECT Kind || ': ' || isnull(Named, '') FROM (SELECT 'reversal' AS Kind, ReversedID AS "
                           "Named FROM BILLING..tbCashTrans WHERE RefNum = ") +
            Literal(m_number) +
            QStringLiteral(" AND IsReversal = 1 UNION ALL SELECT 'refund cash row', LineTransID FROM "
                           "BILLING..tbCashTrans WHERE RefNum = ") +
            Literal(m_number) +
            QStringLiteral(" AND isnull(IsReversal, 0) = 0 AND Quantity < 0 UNION ALL SELECT 'refund payment line', "
                           "LineTransID FROM BILLING..tbCashPaymentDiscount WHERE RefNum = ") +
            Literal(RefundLineNumber(m_number)) +
            QStringLiteral(" AND Quantity < 0 UNION ALL SELECT 'memo line', LineTransID FROM BILLING..tbCashCreditMemo "
                           "WHERE ORNumber = ") +
            Literal(m_number) + QStringLiteral(") A ORDER BY 1"));
    }

    // What is left of a fee, as the line balance reads it: "left quantity, left amount".
    QString Left(const QString &fee)
    {
        const std::optional<ReceiptItemBalance> item =
            ItemBalanceOf(ReceiptLineBalances(UserConnection(), m_number), fee.toLongLong());
        if (!item)
            return QStringLiteral("no item");
        return QString::number(item->LeftQuantity()) + QStringLiteral(", ") + MoneyText(item->LeftAmount());
    }

    QString m_number, m_fee300, m_fee500;
};

// The 500.00 fee given back by each road writes rows naming that fee, and the line balance takes it off that fee
// alone: the 300.00 fee stays whole, or, adjusted too, goes back by its own reversal.
TEST_P(TwoFeesOfOneDoctor, TheGiveBackNamesTheFeeAndIsTakenOffItAlone)
{
    const FeeCase &c = GetParam();
    const bool walkIn = QLatin1String(c.assessment) == QLatin1String("AS0000101");
    ASSERT_EQ(GiveBack(c.road, m_fee500), QString());
    QString kind;
    switch (c.road) {
    case FeeRoad::Refund:
        kind = walkIn ? QStringLiteral("refund cash row") : QStringLiteral("refund payment line");
        break;
    case FeeRoad::Memo: kind = QStringLiteral("memo line"); break;
    case FeeRoad::Adjust: kind = QStringLiteral("reversal"); break;
    }
    QStringList named{kind + QStringLiteral(": ") + m_fee500};
    if (c.alsoAdjust300) {
        ASSERT_EQ(GiveBack(FeeRoad::Adjust, m_fee300), QString());
        named << QStringLiteral("reversal: ") + m_fee300;
        named.sort();
    }
    EXPECT_EQ(GiveBackRows(), named);
    EXPECT_EQ(Left(m_fee500), QStringLiteral("0, 0.00"));
    EXPECT_EQ(Left(m_fee300), c.alsoAdjust300 ? QStringLiteral("0, 0.00") : QStringLiteral("1, 300.00"));
    // The 300.00 fee, still whole, goes back by a memo of its own, which names it.
    if (!c.alsoAdjust300) {
        EXPECT_EQ(GiveBack(FeeRoad::Memo, m_fee300), QString());
        named << QStringLiteral("memo line: ") + m_fee300;
        named.sort();
        EXPECT_EQ(GiveBackRows(), named);
        EXPECT_EQ(Left(m_fee300), QStringLiteral("0, 0.00"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Roads, TwoFeesOfOneDoctor,
    ::testing::Values(
        FeeCase{"walk-in, the 500.00 fee refunded", "AS0000101", FeeRoad::Refund, false},
        FeeCase{"walk-in, the 500.00 fee credited", "AS0000101", FeeRoad::Memo, false},
        FeeCase{"walk-in, the 500.00 fee adjusted", "AS0000101", FeeRoad::Adjust, false},
        FeeCase{"walk-in, the 500.00 fee refunded, the 300.00 adjusted", "AS0000101", FeeRoad::Refund, true},
        FeeCase{"walk-in, the 500.00 fee credited, the 300.00 adjusted", "AS0000101", FeeRoad::Memo, true},
        FeeCase{"patient, the 500.00 fee refunded", "AS0000113", FeeRoad::Refund, false},
        FeeCase{"patient, the 500.00 fee credited", "AS0000113", FeeRoad::Memo, false},
        FeeCase{"patient, the 500.00 fee adjusted", "AS0000113", FeeRoad::Adjust, false},
        FeeCase{"patient, the 500.00 fee refunded, the 300.00 adjusted", "AS0000113", FeeRoad::Refund, true},
        FeeCase{"patient, the 500.00 fee credited, the 300.00 adjusted", "AS0000113", FeeRoad::Memo, true}));

} // namespace
