// Charge-slip payments: the print lines of a slip's items and discount, the discount rows, the payment totals
// and the paid mark.

#include "PaymentsTest.h"

#include "entry/payments/modChargeSlipPosting.h"

namespace {

class ChargeSlipPosting : public PaymentsTest
{
protected:
    // A slip line of in-patient 1001 with the discount given.
    void SlipLine(const char *discount, const char *mss = "SC-SENIOR CITIZEN", const char *source = "LAB")
    {
        SetLine(1, {{L::SlipMark, "*"},
                    {L::Reference, "CS-1"},
                    {L::Description, "LABORATORY"},
                    {L::GrossAmount, "1000"},
                    {L::DiscCode, "SC"},
                    {L::DiscAmount, QString::fromLatin1(discount)},
                    {L::AccountCode, "4101"},
                    {L::IDNum, "1001"},
                    {L::SourceID, QString::fromLatin1(source)},
                    {L::MSS, QString::fromLatin1(mss)},
                    {L::WTax, "0"},
                    {L::FromCharge, "Y"}});
    }

    // Builds one marked item-grid row, tied to its slip by `slip`. In these tests the LB items of
    // group "A" feed the PY total, and the MD items of group "F" feed one FP total per ItemID.
    static Cells Item(const char *slip, const char *revenue, const char *item, const char *description,
                      const char *quantity, const char *amount, const char *group)
    {
        return {{I::RowMark, "*"},
                {I::SlipRef, QString::fromLatin1(slip)},
                {I::RevenueID, QString::fromLatin1(revenue)},
                {I::ItemID, QString::fromLatin1(item)},
                {I::Description, QString::fromLatin1(description)},
                {I::Quantity, QString::fromLatin1(quantity)},
                {I::GrossAmount, QString::fromLatin1(amount)},
                {I::LGRP, QString::fromLatin1(group)}};
    }

    using PaymentsTest::Post;
    QStringList Post()
    {
        return Commands([this] { Post(PostChargeSlipLine, 1, QStringLiteral("OR0000201")); });
    }
};

TEST_F(ChargeSlipPosting, WritesDiscountRowsATotalPerCodeAndTheMarkAndPrintsEachItem)
{
    // This header row lets the final check read PaidORNumber back after the mark command runs.
    Exec("INSERT INTO BILLING..tbBillChargeSlipHeader (ChargeSlip, IDNum, Name) VALUES ('CS-1', '1001', 'SANTOS')");
    Header header;
    header.Payor = QStringLiteral("O'NEIL, ANA"); // quoted, never able to end its value
    Open(EntryWindowKind::Standard, header);
    // With a discount of 80, PY is the two CS-1 group-A items less the discount: 250 + 150 - 80 =
    // 320.
    SlipLine("80", "SC-SENIOR CITIZEN", "DI");
    // The CS-2 item appears in no total and no print line. The two D002 items add up to 300 + 200
    // = 500 under the first one's description.
    SetItems({
        Item("CS-1", "LB", "CBC", " BLOOD 'CBC' ", "1", "250", "A"),
        Item("CS-1", "LB", "FBS", "FBS", "0", "150", "A"),
        Item("CS-1", "MD", "D002", "READING", "1", "300", "F"),
        Item("CS-2", "XR", "CXR", "CHEST X-RAY", "1", "450", "A"), // another slip's item
        Item("CS-1", "MD", "D003", "SECOND READING", "1", "100", "F"),
        Item("CS-1", "MD", "D002", "READING 2", "1", "200", "F"),
    });

    // The parts shared by all five rows. The payor's quote is doubled inside the SQL literal.
    const QString head = QStringLiteral("billing..spCash_SavePayment_Discount 'O''NEIL, ANA', '', '', ");
    const QString tail = QStringLiteral(", 'OR0000201', 'DI', 'CS-1',  0.00, '', 0.00, 'C', '', ");
    const QString end = QStringLiteral("'N', 'N', '0', 'ACCT-9', '','','','False'");
    EXPECT_EQ(Post(),
              (QStringList{
                  // A "DI" source puts "0" in place of the account code of both discount rows; row 2 is always "O".
                  head + "'-80', 'E0001', 'D', 'CHK-7', '', '', '0', '01/05/2026', 'CASH', 'SC', '', 'I'" + tail +
                      "'1001', " + end,
                  head + "'80', 'E0001', 'D', 'CHK-7', '', '', '0', '01/05/2026', '1001', 'SC', '', 'O'" + tail +
                      "'', " + end,
                  // The hospital items less the discount, then each doctor in the order first met.
                  head + "'320', 'E0001', 'C', 'CHK-7', '', '', '4101', '01/05/2026', '1001', 'PY', '', 'I'" + tail +
                      "'1001', " + end,
                  head + "'500', 'E0001', 'P', 'CHK-7', '', '', '4101', '01/05/2026', '1001', 'FP', 'D002', 'I'" +
                      tail + "'1001', " + end,
                  head + "'100', 'E0001', 'P', 'CHK-7', '', '', '4101', '01/05/2026', '1001', 'FP', 'D003', 'I'" +
                      tail + "'1001', " + end,
                  QStringLiteral("billing..spCash_MarkChargeSlip 'CS-1','OR0000201'"),
              }));

    // The hospital items print one by one, each description trimmed and its quotes turned into
    // backquotes. The doctors follow, then the discount under the MSS text that comes after "SC-".
    EXPECT_EQ(PrintedLines(), (QStringList{
                                  "CBC|CS-1|BLOOD `CBC`|1|250",
                                  "FBS|CS-1|FBS|1|150",            // a quantity of 0 prints as 1
                                  "8-84-900|MDD002|READING|1|500", // merged: the first line's description
                                  "8-84-900|MDD003|SECOND READING|1|100",
                                  "D|CS-1|SENIOR CITIZEN|1|-80",
                              }));
    // Flattens each recorded total to Key1/Key2/Amount. PY has no second key, and each doctor
    // total carries its ItemID.
    QStringList totals;
    for (const DiscountTotal &total : Notes().DiscountTotals)
        totals << total.Key1 + QLatin1Char('/') + total.Key2 + QLatin1Char('/') + total.Amount.toString();
    EXPECT_EQ(totals, (QStringList{"PY//320", "FP/D002/500", "FP/D003/100"}));
    // The mark command stores the receipt number on the slip header inserted at the start.
    EXPECT_EQ(Connection()
                  ->OpenRecordset("SELECT PaidORNumber FROM BILLING..tbBillChargeSlipHeader WHERE ChargeSlip = 'CS-1'")
                  .Text(0),
              QStringLiteral("OR0000201"));
}

TEST_F(ChargeSlipPosting, WritesOnlyTheTotalsThatAreNotZero)
{
    // Every case follows PY = hospital items less the discount. For example, 200 - 300 = -100 is
    // still written, while 100 - 100 = 0 is not. "abc" counts as no discount, so PY stays at 100.
    // An empty rows list means only the mark command ran.
    struct
    {
        const char *name;
        const char *discount;
        std::vector<Cells> items;
        QStringList rows; // RowType|Amount|TransCode|ItemID
    } cases[] = {
        {"no items, a discount", "50", {}, {"D|-50|SC|", "D|50|SC|", "C|-50|PY|"}},
        {"no items, no discount", "0", {}, {}},
        {"doctors only: no PY row",
         "",
         {Item("CS-1", "MD", "D002", "A", "1", "100", "F"), Item("CS-1", "MD", "D003", "B", "1", "200", "F"),
          Item("CS-1", "MD", "D002", "C", "1", "50", "F")},
         {"P|150|FP|D002", "P|200|FP|D003"}},
        {"a discount above the items",
         "300",
         {Item("CS-1", "LB", "CBC", "A", "1", "200", "A")},
         {"D|-300|SC|", "D|300|SC|", "C|-100|PY|"}},
        {"a PY total of exactly 0",
         "100",
         {Item("CS-1", "LB", "CBC", "A", "1", "100", "A")},
         {"D|-100|SC|", "D|100|SC|"}},
        {"a discount that is no number", "abc", {Item("CS-1", "LB", "CBC", "A", "1", "100", "A")}, {"C|100|PY|"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        SlipLine(c.discount);
        SetItems(c.items);
        const QStringList commands = Post();
        EXPECT_EQ(Payments(QStringLiteral("RowType, Amount, TransCode, ItemID")), c.rows);
        // Each case ends with the mark command, so the count is one more than the payment rows,
        // even when no payment row is written.
        ASSERT_EQ(commands.size(), c.rows.size() + 1);
        EXPECT_TRUE(commands.last().startsWith(QLatin1String("billing..spCash_MarkChargeSlip")));
        // The PY total is recorded first in every case. This holds even when it is zero and no PY
        // row is written.
        ASSERT_FALSE(Notes().DiscountTotals.isEmpty());
        EXPECT_EQ(Notes().DiscountTotals.first().Key1, QStringLiteral("PY"));
        EXPECT_EQ(Notes().DiscountTotals.first().Key2, QString());
    }
}

TEST_F(ChargeSlipPosting, ItemisesHospitalItemsOnlyWhileTheItemGridHoldsTenRows)
{
    // Ten and eleven rows sit on either side of the limit. The padding items belong to CS-9, so
    // only the CS-1 items ever print.
    for (int rows : {10, 11}) {
        SCOPED_TRACE(rows);
        Open();
        SlipLine("0");
        // The count covers the items of every slip of the receipt.
        std::vector<Cells> items{Item("CS-1", "LB", "CBC", "BLOOD COUNT", "2", "250", "A"),
                                 Item("CS-1", "LB", "FBS", "SUGAR", "1", "150", "A")};
        while (int(items.size()) < rows)
            items.push_back(Item("CS-9", "XR", "CXR", "CHEST", "1", "450", "A"));
        SetItems(items);
        Post();
        // With 11 rows the single line sums 250 + 150 = 400 and takes quantity 2 from CBC.
        if (rows == 10) {
            EXPECT_EQ(PrintedLines(), (QStringList{"CBC|CS-1|BLOOD COUNT|2|250", "FBS|CS-1|SUGAR|1|150"}));
        } else {
            // One line under an empty code: the slip's description, the sum, the first item's quantity.
            EXPECT_EQ(PrintedLines(), (QStringList{"|CS-1|LABORATORY|2|400"}));
        }
    }
}

TEST_F(ChargeSlipPosting, PrintsQuantityOneForNoQuantityAndNoNameForAShortDiscountName)
{
    Open();
    // An MSS of just "SC" leaves nothing after the code, so the discount line prints an empty
    // name. An empty, a non-numeric and a zero quantity all print as 1.
    SlipLine("30", "SC");
    SetItems({Item("CS-1", "LB", "CBC", "A", "", "100", "A"), Item("CS-1", "LB", "FBS", "B", "x", "100", "A"),
              Item("CS-1", "LB", "UA", "C", "0", "100", "A")});
    Post();
    EXPECT_EQ(PrintedLines(),
              (QStringList{"CBC|CS-1|A|1|100", "FBS|CS-1|B|1|100", "UA|CS-1|C|1|100", "D|CS-1||1|-30"}));
}

} // namespace
