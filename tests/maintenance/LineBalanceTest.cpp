// What is left of a receipt's lines, as every road on which money goes back reads it: each kind of return taken
// off the line it was made on, whatever number it was made under, and nothing left never below 0.

#include "fixtures/HospitalTest.h"
#include "main/modMoneyBack.h"
#include "main/modReceiptLineBalance.h"
#include "maintenance/modReceiptAdjustment.h"
#include "platform/db/Transaction.h"
#include "platform/ui/GridModel.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <tuple>

namespace {

// OR0000500 of two lines of slip CS-1: ten syringes (gross 300.00, net 250.00: what the patient paid) and a blood
// count with an assessment key (A1, 400.00); and two lines of item BAND without a key on slips CS-2 (3 for 30.00)
// and CS-3 (5 for 50.00).
class LineBalance : public HospitalTest
{
protected:
    void SetUp() override
    {
        HospitalTest::SetUp();
        Insert(QStringLiteral("BILLING..tbCashORMaster"), {{"RefNum", "OR0000500"}, {"Status", ""}});
        Item(1, "OR0000500", "MS", "SYR", "CS-1", "", 10, 300, 250);
        Item(2, "OR0000500", "LB", "CBC", "CS-1", "A1", 1, 400, 400);
        Item(3, "OR0000500", "MS", "BAND", "CS-2", "", 3, 30, 30);
        Item(4, "OR0000500", "MS", "BAND", "CS-3", "", 5, 50, 50);
    }

public:
    // What is left of OR0000500's items, each as "TransID: left quantity, left amount, open or returned".
    QStringList ItemsLeft(std::initializer_list<qint64> transIDs)
    {
        const QList<ReceiptLineBalance> lines = ReceiptLineBalances(*Db(), QStringLiteral("OR0000500"));
        QStringList items;
        for (qint64 transID : transIDs) {
            const std::optional<ReceiptItemBalance> item = ItemBalanceOf(lines, transID);
            EXPECT_TRUE(item) << transID;
            if (!item) {
                items << QString::number(transID) + QStringLiteral(": not listed");
                continue;
            }
            items << QString::number(transID) + QStringLiteral(": ") + QString::number(item->LeftQuantity()) +
                         QStringLiteral(", ") + item->LeftAmount().toString() + QStringLiteral(", ") +
                         (item->AnythingReturned() ? QStringLiteral("returned") : QStringLiteral("open"));
        }
        return items;
    }

    void Item(int id, const char *receipt, const char *revenue, const char *item, const char *slip,
              const char *assessID, double quantity, double amount, double net)
    {
        Insert(QStringLiteral("BILLING..tbCashTrans"), {{"TransID", id},
                                                        {"RefNum", receipt},
                                                        {"RevenueID", revenue},
                                                        {"ItemID", item},
                                                        {"ChargeSlip", slip},
                                                        {"AssessID", assessID},
                                                        {"Quantity", quantity},
                                                        {"Amount", amount},
                                                        {"NetAmount", net}});
    }
    void Memo(const char *receipt, const char *item, const char *slip, double quantity, double amount)
    {
        static int line = 0;
        Insert(QStringLiteral("BILLING..tbCashCreditMemo"), {{"LineID", ++line},
                                                             {"ORNumber", receipt},
                                                             {"RevenueID", QStringLiteral("MS")},
                                                             {"ItemID", item},
                                                             {"ChargeSlip", slip},
                                                             {"Quantity", quantity},
                                                             {"Amount", amount}});
    }

protected:
    // Each line of OR0000500 as "item slip: left quantity, left amount".
    QStringList Left()
    {
        QStringList lines;
        for (const ReceiptLineBalance &line : ReceiptLineBalances(*Db(), QStringLiteral("OR0000500")))
            lines << line.ItemID + QLatin1Char(' ') + line.ChargeSlip + QStringLiteral(": ") +
                         QString::number(line.LeftQuantity()) + QStringLiteral(", ") + line.LeftAmount().toString();
        return lines;
    }
};

TEST_F(LineBalance, EachReturnIsTakenOffItsLine)
{
    WaiveBooksRule(books::Rule::ReceiptMoney, "the receipt is written with its lines, not its money");
    const struct
    {
        const char *name;
        std::function<void(LineBalance &)> returns;
        QStringList left;
    } cases[] = {
        {"nothing returned: the net paid",
         [](LineBalance &) {},
         {"SYR CS-1: 10, 250", "CBC CS-1: 1, 400", "BAND CS-2: 3, 30", "BAND CS-3: 5, 50"}},
        {"a memo line, and one with the slip's blanks",
         [](LineBalance &t) {
             t.Memo("OR0000500", "SYR", "CS-1", 4, 100);
             t.Memo("OR0000500", "syr", "CS-1 ", 2, 50);
         },
         {"SYR CS-1: 4, 100", "CBC CS-1: 1, 400", "BAND CS-2: 3, 30", "BAND CS-3: 5, 50"}},
        {"more credited than paid: nothing left, never below 0",
         [](LineBalance &t) { t.Memo("OR0000500", "SYR", "CS-1", 12, 300); },
         {"SYR CS-1: 0, 0", "CBC CS-1: 1, 400", "BAND CS-2: 3, 30", "BAND CS-3: 5, 50"}},
        {"a keyed item revoked by its refund, with the refund's own row",
         [](LineBalance &t) {
             t.Item(5, "OR0000500", "LB", "CBC", "CS-1", "A1", -1, -400, -400);
             t.Exec(QStringLiteral("update BILLING..tbCashTrans set Refunded = 1 where AssessID = 'A1'"));
         },
         {"SYR CS-1: 10, 250", "CBC CS-1: 0, 0", "BAND CS-2: 3, 30", "BAND CS-3: 5, 50"}},
        {"refunds of an item without a key: off its lines in the order posted",
         [](LineBalance &t) { t.Item(5, "OR0000500", "MS", "BAND", "", "", -4, -40, -40); },
         {"SYR CS-1: 10, 250", "CBC CS-1: 1, 400", "BAND CS-2: 0, 0", "BAND CS-3: 4, 40"}},
        {"the refund's payment line under the AS number of another payor",
         [](LineBalance &t) {
             t.Exec(QStringLiteral("insert into BILLING..tbCashPaymentDiscount (PaymentID, RefNum, TransCode, ItemID, "
                                   "Quantity, Amount) values (1, 'AS0000500', 'MS', 'BAND', -2, -20)"));
         },
         {"SYR CS-1: 10, 250", "CBC CS-1: 1, 400", "BAND CS-2: 1, 10", "BAND CS-3: 5, 50"}},
        {"a line reversed by an adjustment",
         [](LineBalance &t) {
             t.Exec(QStringLiteral("insert into BILLING..tbCashTrans (TransID, RefNum, RevenueID, ItemID, ChargeSlip, "
                                   "Quantity, Amount, NetAmount, IsReversal, ReversedID) values (5, 'OR0000500', "
                                   "'MS', 'SYR', 'CS-1', -10, -300, -250, 1, 1)"));
         },
         {"SYR CS-1: 0, 0", "CBC CS-1: 1, 400", "BAND CS-2: 3, 30", "BAND CS-3: 5, 50"}},
        {"an OR posted from a TR: the TR's memo lines are the OR's",
         [](LineBalance &t) {
             t.Exec(QStringLiteral("update BILLING..tbCashORMaster set PRNumber = 'PR0000500' where RefNum = "
                                   "'OR0000500'"));
             t.Memo("PR0000500", "SYR", "CS-1", 3, 75);
             t.Memo("PR0000999", "SYR", "CS-1", 1, 25);
         },
         {"SYR CS-1: 7, 175", "CBC CS-1: 1, 400", "BAND CS-2: 3, 30", "BAND CS-3: 5, 50"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Exec(QStringLiteral("delete from BILLING..tbCashTrans where TransID > 4"));
        Exec(QStringLiteral("update BILLING..tbCashTrans set Refunded = NULL"));
        Exec(QStringLiteral("update BILLING..tbCashORMaster set PRNumber = NULL"));
        Exec(QStringLiteral("delete from BILLING..tbCashCreditMemo"));
        Exec(QStringLiteral("delete from BILLING..tbCashPaymentDiscount"));
        c.returns(*this);
        EXPECT_EQ(Left(), c.left);
        // Anything that went back keeps the receipt from being cancelled whole or posted from a TR.
        EXPECT_EQ(ReceiptHasReturns(*Db(), QStringLiteral("OR0000500")), c.left != cases[0].left);
    }
}

// A refund of an item without a key names no line of it: which of the item's lines went back is not known, so each
// of them counts as returned, and none is offered to be given back again (the line adjustment lists only lines
// with nothing returned). What is left of them is still the refund taken off in the order posted.
TEST_F(LineBalance, AKeylessRefundMarksEveryLineOfItsItemReturned)
{
    Item(5, "OR0000500", "MS", "BAND", "", "", -3, -30, -30); // three bandages back: CS-2's or CS-3's
    QStringList returned;
    for (const ReceiptLineBalance &line : ReceiptLineBalances(*Db(), QStringLiteral("OR0000500")))
        if (line.AnythingReturned())
            returned << line.ItemID + QLatin1Char(' ') + line.ChargeSlip;
    EXPECT_EQ(returned, (QStringList{QStringLiteral("BAND CS-2"), QStringLiteral("BAND CS-3")}));
    EXPECT_EQ(Left(), (QStringList{QStringLiteral("SYR CS-1: 10, 250"), QStringLiteral("CBC CS-1: 1, 400"),
                                   QStringLiteral("BAND CS-2: 0, 0"), QStringLiteral("BAND CS-3: 5, 50")}));
}

// Two identical blood counts of one slip (A1 and A2, 400.00 each) are one line of two items, each a record of its
// own: what names an item (its reversal, its revocation) bars that item alone; what names only the line (a memo line,
// the TR's item revoked before the posting) is taken off the first item still open.
TEST_F(LineBalance, EachOfTwoIdenticalItemsIsARecordOfItsOwn)
{
    Item(5, "OR0000500", "LB", "CBC", "CS-1", "A2", 1, 400, 400);
    const auto memo = [](LineBalance &t) {
        t.Exec(QStringLiteral("insert into BILLING..tbCashCreditMemo (LineID, ORNumber, RevenueID, ItemID, ChargeSlip, "
                              "Quantity, Amount) values (1, 'OR0000500', 'LB', 'CBC', 'CS-1', 1, 400)"));
    };
    const auto reverse = [](LineBalance &t, int item) {
        t.Exec(QStringLiteral("insert into BILLING..tbCashTrans (TransID, RefNum, RevenueID, ItemID, ChargeSlip, "
                              "Quantity, Amount, NetAmount, IsReversal, ReversedID) values (%1, 'OR0000500', 'LB', "
                              "'CBC', 'CS-1', -1, -400, -400, 1, %2)")
                   .arg(10 + item)
                   .arg(item));
    };
    const struct
    {
        const char *name;
        std::function<void(LineBalance &)> returns;
        QStringList items; // "TransID: left quantity, left amount, open or returned"
    } cases[] = {
        {"nothing returned", [](LineBalance &) {}, {"2: 1, 400, open", "5: 1, 400, open"}},
        {"the second adjusted", [&](LineBalance &t) { reverse(t, 5); }, {"2: 1, 400, open", "5: 0, 0, returned"}},
        {"the first refunded under its key",
         [](LineBalance &t) {
             t.Exec(QStringLiteral("update BILLING..tbCashTrans set Refunded = 1 where AssessID = 'A1'"));
         },
         {"2: 0, 0, returned", "5: 1, 400, open"}},
        {"a memo of one: the first", [&](LineBalance &t) { memo(t); }, {"2: 0, 0, returned", "5: 1, 400, open"}},
        {"the first adjusted, then a memo of one: the second",
         [&](LineBalance &t) {
             reverse(t, 2);
             memo(t);
         },
         {"2: 0, 0, returned", "5: 0, 0, returned"}},
        {"an OR posted from a TR whose first blood count was refunded",
         [&](LineBalance &t) {
             t.Exec(QStringLiteral("update BILLING..tbCashORMaster set PRNumber = 'PR0000500' where RefNum = "
                                   "'OR0000500'"));
             t.Item(6, "PR0000500", "LB", "CBC", "CS-1", "A1", 1, 400, 400);
             t.Exec(QStringLiteral("update BILLING..tbCashTrans set Refunded = 1 where TransID = 6"));
         },
         {"2: 0, 0, returned", "5: 1, 400, open"}},
        {"the same with the TR's second blood count: the OR's item of its key",
         [&](LineBalance &t) {
             t.Exec(QStringLiteral("update BILLING..tbCashORMaster set PRNumber = 'PR0000500' where RefNum = "
                                   "'OR0000500'"));
             t.Item(6, "PR0000500", "LB", "CBC", "CS-1", "A2", 1, 400, 400);
             t.Exec(QStringLiteral("update BILLING..tbCashTrans set Refunded = 1 where TransID = 6"));
         },
         {"2: 1, 400, open", "5: 0, 0, returned"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Exec(QStringLiteral("delete from BILLING..tbCashTrans where TransID > 5"));
        Exec(QStringLiteral("update BILLING..tbCashTrans set Refunded = NULL"));
        Exec(QStringLiteral("update BILLING..tbCashORMaster set PRNumber = NULL"));
        Exec(QStringLiteral("delete from BILLING..tbCashCreditMemo"));
        c.returns(*this);
        EXPECT_EQ(ItemsLeft({2, 5}), c.items);
    }
}

// Two fees of one doctor on one slip, 300.00 and 500.00, without keys: a memo line or a refund row written before
// the rows named their item is taken off the item whose quantity and amount it took, before position (a refund
// without a key still bars every keyless item of its doctor: which one it was is not known for sure).
TEST_F(LineBalance, ARowNamingNoItemIsTakenOffTheItemItsQuantityAndAmountMatch)
{
    WaiveBooksRule(books::Rule::ReceiptMoney, "the receipt is written with its lines, not its money");
    Item(5, "OR0000500", "MD", "D002", "CS-9", "", 1, 300, 300);
    Item(6, "OR0000500", "MD", "D002", "CS-9", "", 1, 500, 500);
    const struct
    {
        const char *name;
        const char *row;
        QStringList items; // "TransID: left quantity, left amount, open or returned"
    } cases[] = {
        {"a memo of the 500.00",
         "insert into BILLING..tbCashCreditMemo (LineID, ORNumber, RevenueID, ItemID, ChargeSlip, Quantity, Amount) "
         "values (1, 'OR0000500', 'MD', 'D002', 'CS-9', 1, 500)",
         {"5: 1, 300, open", "6: 0, 0, returned"}},
        {"a walk-in's refund of the 500.00",
         "insert into BILLING..tbCashTrans (TransID, RefNum, RevenueID, ItemID, ChargeSlip, Quantity, Amount, "
         "NetAmount) values (7, 'OR0000500', 'MD', 'D002', 'CS-9', -1, -500, -500)",
         {"5: 1, 300, returned", "6: 0, 0, returned"}},
        {"a refund of one whose amount matches neither: the first, by position",
         "insert into BILLING..tbCashTrans (TransID, RefNum, RevenueID, ItemID, ChargeSlip, Quantity, Amount, "
         "NetAmount) values (7, 'OR0000500', 'MD', 'D002', 'CS-9', -1, -450, -450)",
         {"5: 0, 0, returned", "6: 1, 500, returned"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Exec(QStringLiteral("delete from BILLING..tbCashTrans where TransID > 6"));
        Exec(QStringLiteral("delete from BILLING..tbCashCreditMemo"));
        Exec(QString::fromLatin1(c.row));
        EXPECT_EQ(ItemsLeft({5, 6}), c.items);
    }
}

// A row that names the posted item it gives back (a memo line, a refund's cash row or payment line, by LineTransID)
// is taken off exactly that item, whatever the line's order; a row that names none (written before the rows named
// their item, or naming an item of another receipt) falls back to the line's items in the order posted.
TEST_F(LineBalance, ARowThatNamesItsItemIsTakenOffThatItemAlone)
{
    WaiveBooksRule(books::Rule::ReceiptMoney, "the receipt is written with its lines, not its money");
    Item(5, "OR0000500", "LB", "CBC", "CS-1", "A2", 1, 400, 400);
    // Two bandages of slip CS-3 posted after the five: one line (MS, BAND, CS-3) of two keyless items.
    Item(6, "OR0000500", "MS", "BAND", "CS-3", "", 2, 20, 20);
    const auto memo = [](LineBalance &t, int lineID, const char *item, double quantity, double amount,
                         const char *named, const char *receipt = "OR0000500") {
        t.Exec(QStringLiteral("insert into BILLING..tbCashCreditMemo (LineID, ORNumber, RevenueID, ItemID, ChargeSlip, "
                              "Quantity, Amount, LineTransID) values (%1, '%2', '%3', '%4', '%5', %6, %7, %8)")
                   .arg(lineID)
                   .arg(QLatin1String(receipt))
                   .arg(QLatin1String(QByteArray(item) == "CBC" ? "LB" : "MS"))
                   .arg(QLatin1String(item))
                   .arg(QLatin1String(QByteArray(item) == "CBC" ? "CS-1" : "CS-3"))
                   .arg(quantity)
                   .arg(amount)
                   .arg(QLatin1String(named)));
    };
    const struct
    {
        const char *name;
        std::function<void(LineBalance &)> returns;
        QStringList items; // "TransID: left quantity, left amount, open or returned" of 2, 5 (CBC) and 4, 6 (BAND CS-3)
    } cases[] = {
        {"nothing returned",
         [](LineBalance &) {},
         {"2: 1, 400, open", "5: 1, 400, open", "4: 5, 50, open", "6: 2, 20, open"}},
        {"a memo line naming the second blood count",
         [&](LineBalance &t) { memo(t, 1, "CBC", 1, 400, "5"); },
         {"2: 1, 400, open", "5: 0, 0, returned", "4: 5, 50, open", "6: 2, 20, open"}},
        {"a memo line naming the second, written after one naming none: that one takes the first",
         [&](LineBalance &t) {
             memo(t, 1, "CBC", 1, 400, "NULL");
             memo(t, 2, "CBC", 1, 400, "5");
         },
         {"2: 0, 0, returned", "5: 0, 0, returned", "4: 5, 50, open", "6: 2, 20, open"}},
        {"a memo line naming the later bandages",
         [&](LineBalance &t) { memo(t, 1, "BAND", 2, 20, "6"); },
         {"2: 1, 400, open", "5: 1, 400, open", "4: 5, 50, open", "6: 0, 0, returned"}},
        {"a walk-in's refund cash row naming the later bandages",
         [](LineBalance &t) {
             t.Item(7, "OR0000500", "MS", "BAND", "CS-3", "", -1, -10, -10);
             t.Exec(QStringLiteral("update BILLING..tbCashTrans set LineTransID = 6 where TransID = 7"));
         },
         {"2: 1, 400, open", "5: 1, 400, open", "4: 5, 50, open", "6: 1, 10, returned"}},
        {"another payor's refund payment line naming the later bandages",
         [](LineBalance &t) {
             t.Exec(QStringLiteral("insert into BILLING..tbCashPaymentDiscount (PaymentID, RefNum, TransCode, ItemID, "
                                   "Quantity, Amount, NetAmount, LineTransID) values (1, 'AS0000500', 'MS', 'BAND', "
                                   "-2, -20, -20, 6)"));
         },
         {"2: 1, 400, open", "5: 1, 400, open", "4: 5, 50, open", "6: 0, 0, returned"}},
        {"the refund's own row naming a blood count its refund revoked: taken back once",
         [](LineBalance &t) {
             t.Exec(QStringLiteral("update BILLING..tbCashTrans set Refunded = 1 where TransID = 5"));
             t.Item(7, "OR0000500", "LB", "CBC", "CS-1", "A2", -1, -400, -400);
             t.Exec(QStringLiteral("update BILLING..tbCashTrans set LineTransID = 5 where TransID = 7"));
         },
         {"2: 1, 400, open", "5: 0, 0, returned", "4: 5, 50, open", "6: 2, 20, open"}},
        {"a memo line of the TR the OR was posted from, naming the TR's item: off the OR's first",
         [&](LineBalance &t) {
             t.Exec(QStringLiteral("update BILLING..tbCashORMaster set PRNumber = 'PR0000500' where RefNum = "
                                   "'OR0000500'"));
             memo(t, 1, "CBC", 1, 400, "99", "PR0000500");
         },
         {"2: 0, 0, returned", "5: 1, 400, open", "4: 5, 50, open", "6: 2, 20, open"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Exec(QStringLiteral("delete from BILLING..tbCashTrans where TransID > 6"));
        Exec(QStringLiteral("update BILLING..tbCashTrans set Refunded = NULL"));
        Exec(QStringLiteral("update BILLING..tbCashORMaster set PRNumber = NULL"));
        Exec(QStringLiteral("delete from BILLING..tbCashCreditMemo"));
        Exec(QStringLiteral("delete from BILLING..tbCashPaymentDiscount"));
        c.returns(*this);
        EXPECT_EQ(ItemsLeft({2, 5, 4, 6}), c.items);
    }
}

// The item refund of six bandages of slip CS-3, an item without an assessment key, takes them off the line's two
// items in the order posted (five, then one of the two): it writes a cash row per item, each naming its item, the
// figures shared so that they add up to the refund, and the balance and the memo's picker read each item's own.
TEST_F(LineBalance, AKeylessRefundOfTwoItemsWritesARowPerItemNamingIt)
{
    WaiveBooksRule(books::Rule::ReceiptMoney, "the receipt is written with its lines, not its money");
    Item(6, "OR0000500", "MS", "BAND", "CS-3", "", 2, 20, 20);
    ui::GridModel grid;
    adjustment::PrepareRefundGrid(grid);
    const QStringList row{"CS-3", "BANDAGE", "60.00", "0.00", "60.00", "", "MS", "BAND",
                          "",     "CASH",    "6",     "",     "",      "", ""};
    for (int col = 1; col < adjustment::RefundCol::Count; ++col)
        grid.SetTextMatrix(1, col, row[col - 1]);
    const adjustment::RefundPosting posting{QStringLiteral("OR0000500"), QStringLiteral("DELA PAZ, PEDRO"),
                                            QStringLiteral("C"), &grid};
    const adjustment::RefundItemParts parts =
        adjustment::RefundedItems(grid, ReceiptLineBalances(*Db(), QStringLiteral("OR0000500")));
    ASSERT_EQ(parts.value(1).size(), 2);
    // The cash rows and their naming, as the posting runs them (the slip's and the master's deductions left out).
    for (const QString &command : adjustment::RefundCommands(posting, text::Currency(), parts)) {
        if (command.contains(QLatin1String("spCash_SaveToCashTrans2")) || command.startsWith(QLatin1String("update")))
            Exec(command);
    }
    EXPECT_EQ(Rows(QStringLiteral("select Quantity || ' ' || Amount || ' ' || NetAmount || ' ' || LineTransID from "
                                  "BILLING..tbCashTrans where RefNum = 'OR0000500' and Quantity < 0 order by TransID")),
              (QStringList{QStringLiteral("-5.0 -50 -50 4"), QStringLiteral("-1.0 -10 -10 6")}));
    const QList<ReceiptLineBalance> lines = ReceiptLineBalances(*Db(), QStringLiteral("OR0000500"));
    EXPECT_EQ(ItemBalanceOf(lines, 4)->LeftQuantity(), 0);
    EXPECT_EQ(ItemBalanceOf(lines, 6)->LeftQuantity(), 1);
    EXPECT_EQ(ItemBalanceOf(lines, 6)->LeftAmount(), text::Currency(10));
    EXPECT_EQ(ItemBalanceOf(lines, 3)->LeftQuantity(), 3) << "the bandages of slip CS-2 stay whole";
    EXPECT_FALSE(ItemBalanceOf(lines, 3)->AnythingReturned());
    // The memo's picker offers what is left of each item.
    QStringList offered;
    db::Recordset picker = Query(QStringLiteral("Billing..spCash_ORDetailCredit 'OR0000500', 'BAND'"));
    for (; !picker.EOF_(); picker.MoveNext())
        offered << picker.Text(QStringLiteral("ChargeSlip")) + QLatin1Char(' ') +
                       picker.Text(QStringLiteral("CashIDNum")) + QStringLiteral(": ") +
                       picker.Text(QStringLiteral("Status"));
    picker.Close();
    EXPECT_EQ(offered,
              (QStringList{QStringLiteral("CS-2 3: 3"), QStringLiteral("CS-3 4: 0"), QStringLiteral("CS-3 6: 1")}));
}

// How a road shares what it gives back of a line among the line's items, one row per item: the item picked first,
// then the others in the order posted, each down to what it holds; the parts and their shares add up to the whole.
TEST(ItemParts, AGiveBackOfTwoItemsIsOneRowPerItemAddingUpToTheWhole)
{
    const auto items = [] {
        QList<ReceiptItemBalance> list;
        for (const auto &[id, quantity, paid] : {std::tuple{11, 2.0, 20.0}, std::tuple{12, 3.0, 30.0}}) {
            ReceiptItemBalance item;
            item.TransID = id;
            item.PaidQuantity = quantity;
            item.PaidAmount = text::Currency(paid);
            list << item;
        }
        return list;
    };
    const auto text = [](const QList<ItemPart> &parts) {
        QStringList out;
        for (const ItemPart &part : parts)
            out << QString::number(part.TransID) + QLatin1Char(' ') + QString::number(part.Quantity) +
                       QLatin1Char(' ') + part.Amount.toString();
        return out.join(QStringLiteral("; "));
    };
    QList<ReceiptItemBalance> list = items();
    EXPECT_EQ(text(TakeOffLineItems(list, 4, text::Currency(40))), QStringLiteral("11 2 20; 12 2 20"));
    EXPECT_EQ(text(TakeOffLineItems(list, 1, text::Currency(10))), QStringLiteral("12 1 10")) << "what is left";
    list = items();
    EXPECT_EQ(text(TakeOffLineItems(list, 1, text::Currency(10), 12)), QStringLiteral("12 1 10")) << "the one picked";
    list = items();
    EXPECT_EQ(text(TakeOffLineItems(list, 4, text::Currency(40), 12)), QStringLiteral("12 3 30; 11 1 10"));
    list = items();
    EXPECT_EQ(text(TakeOffLineItems(list, 6, text::Currency(70))), QStringLiteral("11 2 23.33; 12 4 46.67"))
        << "more than the items hold goes with the last part";
    QList<ReceiptItemBalance> none;
    EXPECT_EQ(text(TakeOffLineItems(none, 1, text::Currency(5))), QStringLiteral("0 1 5")) << "a line without items";
    const QList<ItemPart> parts{{11, 1, text::Currency(10)}, {12, 2, text::Currency(20)}};
    const QList<text::Currency> gross = ShareLikeParts(text::Currency(35), parts);
    EXPECT_EQ(gross, (QList<text::Currency>{text::Currency(11.67), text::Currency(23.33)}));
}

// Whether a receipt may give money back at all, as every road asks it under its lock: the first check that bars it,
// with the receipt's header read under the lock; and each road's wording of the bar thrown, or let pass.
TEST_F(LineBalance, MayGiveMoneyBackAnswersTheFirstBar)
{
    const struct
    {
        const char *number;
        const char *status;
        std::optional<MoneyBackBar> bar;
    } cases[] = {
        {"OR0000501", "", std::nullopt},
        {"OR0000502", "C", MoneyBackBar::Cancelled},
        // A temporary receipt whose money an OR took, applied or posted.
        {"PR0000503", "P", MoneyBackBar::TemporaryReceiptClosed},
        {"OR0000599", nullptr, MoneyBackBar::NotOnFile},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        if (c.status)
            Insert(QStringLiteral("BILLING..tbCashORMaster"), {{"RefNum", c.number}, {"Status", c.status}});
        db::Transaction transaction(*Db());
        const MoneyBackAnswer answer = MayGiveMoneyBack(*Db(), QLatin1String(c.number));
        EXPECT_EQ(answer.Bar, c.bar);
        EXPECT_EQ(answer.Receipt.has_value(), c.status != nullptr);
        const auto refused = [&](bool pass) {
            try {
                RequireMoneyBack(*Db(), QLatin1String(c.number), MoneyGoingBack::NoPayments(), QString(),
                                 [&](MoneyBackBar bar) -> std::optional<PostingRefused> {
                                     if (pass)
                                         return std::nullopt;
                                     return PostingRefused{QStringLiteral("refused %1").arg(int(bar)), 0};
                                 });
            } catch (const PostingRefused &refusal) {
                return refusal.Message;
            }
            return QString();
        };
        EXPECT_EQ(refused(false), c.bar ? QStringLiteral("refused %1").arg(int(*c.bar)) : QString());
        EXPECT_EQ(refused(true), QString()) << "a bar the road lets pass";
    }
}

} // namespace
