// The returned-items grid: picks from the posted-line picker, the checks of a returned quantity and the
// proration, on the grid's cells alone.

#include "common/QStringPrinter.h"
#include "controls/ctlGrid.h"
#include "lookups/modPostedOR.h"
#include "memos/modCreditMemoGrid.h"
#include "platform/ui/GridModel.h"

#include <gtest/gtest.h>

using namespace creditgrid;

namespace {

// A grid of two lines; line 1 holds item MED1, received 10, with full amounts 1,000.00 / 100.00 / 900.00.
struct Lines
{
    // The grid the checks read and write in place; every expectation below reads its cells back
    // after the call.
    ui::GridModel grid;
    // The grid gets rows 0 to 2. Only row 1 is filled, so row 2 stays blank for the pick tests to
    // fill.
    Lines()
    {
        grid.SetCols(ColumnCount);
        grid.SetRows(3);
        // The pick tests move the current cell themselves, because ApplyPickedLine fills whichever
        // row is current.
        grid.SetCurrentCell(1, colQtyRet);
        grid.SetTextMatrix(1, colORNumber, QStringLiteral("OR1"));
        grid.SetTextMatrix(1, colItemID, QStringLiteral("MED1"));
        grid.SetTextMatrix(1, colQtyRec, QStringLiteral("10"));
        // The working and Orig columns both start at the full amounts. The Orig columns are what a
        // returned quantity is prorated from: 3 of 10 turns 1,000.00 into 300.00 and leaves the
        // Orig cell at 1,000.00.
        for (int col : {colAmount, colAmountOrig})
            grid.SetTextMatrix(1, col, QStringLiteral("1,000.00"));
        for (int col : {colDiscount, colDiscountOrig})
            grid.SetTextMatrix(1, col, QStringLiteral("100.00"));
        for (int col : {colNetAmount, colNetAmountOrig})
            grid.SetTextMatrix(1, col, QStringLiteral("900.00"));
    }
    // Reads row 1, the only filled row, in the given column.
    QString At(int col) const { return grid.TextMatrix(1, col); }
};

// A picker line of 4 items at 1,250.00 gross, 250.00 discount and 1,000.00 net, with a balance of
// 4. An empty item stands for a picker closed without a choice, which ApplyPickedLine answers with
// PickResult::Nothing.
PostedORLine Picked(const QString &item)
{
    PostedORLine line;
    line.RefNum = QStringLiteral("OR7");
    line.RevenueID = QStringLiteral("PH");
    line.ItemID = item;
    line.ItemDesc = QStringLiteral("PARACETAMOL");
    line.Quantity = 4;
    line.Amount = 1250;
    line.Discount = 250;
    line.NetAmt = 1000;
    line.Status = QStringLiteral("4");
    return line;
}

// One row of the table: the received quantity, the balance and the entered quantity go in; the
// message, the return-to-item flag, the quantity cell and the three amounts are expected back.
struct QuantityCase
{
    const char *name;
    const char *received;
    const char *status; // the returnable balance; "" none
    const char *entered;
    const char *message; // "" accepted
    bool backToItem;
    const char *quantity; // QTY. RET. afterwards
    const char *amount, *discount, *net;
};

// In overBalance, 5 entered against a balance of 4 is refused, and the cell is set back to 4 and
// prorated: 4 of 10 gives 400.00 / 40.00 / 360.00. In overReceived, 12 of 10 is cut to 10, so the
// full amounts stand.
const QuantityCase kQuantities[] = {
    {"valid", "10", "", "3", "", false, "3", "300.00", "30.00", "270.00"},
    {"validWithinBalance", "10", "4", "4", "", false, "4", "400.00", "40.00", "360.00"},
    // Halves round to the even number before the proration: 2.5 returned counts as 2.
    {"halfToEven", "10", "", "2.5", "", false, "2.5", "200.00", "20.00", "180.00"},
    {"zero", "10", "", "0", "INVALID ENTRY. ZERO QUANTITY IS NOT ALLOWED.", true, "0", "1,000.00", "100.00", "900.00"},
    {"allReturned", "10", "0", "1", "INVALID ENTRY. ALL ITEMS HAS BEEN RETURNED.", true, "1", "1,000.00", "100.00",
     "900.00"},
    // The two numbers are written plainly: 10 received less a balance of 4 is 6 returned before.
    {"overBalance", "10", "4", "5",
     "INVALID ENTRY. THERE ARE 6 PREVIOUSLY RETURNED ITEM(S). QUANTITY TO BE RETURNED SHOULD BE LESSER THAN EQUAL TO "
     "4.",
     false, "4", "400.00", "40.00", "360.00"},
    {"overReceived", "10", "", "12", "INVALID ENTRY. QUANTITY RETURNED IS GREATER THAN QUANTITY ISSUED.", false, "10",
     "1,000.00", "100.00", "900.00"},
    // A received quantity that rounds to 0 has nothing to prorate: no division by zero, the amounts stay.
    {"receivedRoundsToZero", "0.4", "", "0.3", "", false, "0.3", "1,000.00", "100.00", "900.00"},
};

class ReturnedQuantity : public ::testing::TestWithParam<QuantityCase>
{};

// Fills row 1 from the case, runs the check, then compares the returned message and flag with what
// the check wrote back into the row's cells.
TEST_P(ReturnedQuantity, IsCheckedAndProrated)
{
    const QuantityCase &c = GetParam();
    Lines lines;
    lines.grid.SetTextMatrix(1, colQtyRec, QString::fromLatin1(c.received));
    lines.grid.SetTextMatrix(1, colStatus, QString::fromLatin1(c.status));
    lines.grid.SetTextMatrix(1, colQtyRet, QString::fromLatin1(c.entered));
    // The check changes the grid itself: it caps the quantity and rewrites the amounts.
    const QuantityCheck check = CheckReturnedQuantity(lines.grid, 1);
    EXPECT_EQ(check.Message, QString::fromLatin1(c.message));
    EXPECT_EQ(check.BackToItem, c.backToItem);
    EXPECT_EQ(lines.At(colQtyRet), QString::fromLatin1(c.quantity));
    EXPECT_EQ(lines.At(colAmount), QString::fromLatin1(c.amount));
    EXPECT_EQ(lines.At(colDiscount), QString::fromLatin1(c.discount));
    EXPECT_EQ(lines.At(colNetAmount), QString::fromLatin1(c.net));
}

// Each instance is named after its case's name field, so a failure names the case.
INSTANTIATE_TEST_SUITE_P(Cases, ReturnedQuantity, ::testing::ValuesIn(kQuantities),
                         [](const auto &info) { return std::string(info.param.name); });

// A row with no item is skipped whole: 50 against 10 received is neither refused nor capped, and
// the amounts stay.
TEST(ReturnedQuantityRow, WithoutAnItemIsNotChecked)
{
    Lines lines;
    lines.grid.SetTextMatrix(1, colItemID, QString());
    lines.grid.SetTextMatrix(1, colQtyRet, QStringLiteral("50"));
    EXPECT_TRUE(CheckReturnedQuantity(lines.grid, 1).Message.isEmpty());
    EXPECT_EQ(lines.At(colQtyRet), QStringLiteral("50"));
    EXPECT_EQ(lines.At(colAmount), QStringLiteral("1,000.00"));
}

// When a row is both at zero and has nothing left to return, the zero-quantity message is the one
// given.
TEST(ReturnedQuantityRow, LeftAtZeroOrWithNothingLeftCannotBePosted)
{
    Lines lines;
    lines.grid.SetTextMatrix(1, colQtyRet, QStringLiteral("3"));
    EXPECT_TRUE(UnpostableRowMessage(lines.grid, 1).isEmpty());
    lines.grid.SetTextMatrix(1, colStatus, QStringLiteral("0"));
    EXPECT_EQ(UnpostableRowMessage(lines.grid, 1), QStringLiteral("INVALID ENTRY. ALL ITEMS HAS BEEN RETURNED."));
    lines.grid.SetTextMatrix(1, colQtyRet, QStringLiteral("0"));
    EXPECT_EQ(UnpostableRowMessage(lines.grid, 1), QStringLiteral("INVALID ENTRY. ZERO QUANTITY IS NOT ALLOWED."));
}

// Row 2 is current, so it is the row filled. Both QTY. REC. and QTY. RET. take the picked quantity
// of 4, and the amounts are written with thousands separators and two decimals.
TEST(PickedLine, FillsTheCurrentRowAndLeavesColumn28Empty)
{
    Lines lines;
    lines.grid.SetCurrentCell(2, colItemID);
    ASSERT_EQ(ApplyPickedLine(lines.grid, Picked(QStringLiteral("PARA"))), PickResult::Filled);
    auto at = [&](int col) { return lines.grid.TextMatrix(2, col); };
    EXPECT_EQ(at(colORNumber), QStringLiteral("OR7"));
    EXPECT_EQ(at(colItemID), QStringLiteral("PARA"));
    EXPECT_EQ(at(colQtyRec), QStringLiteral("4"));
    EXPECT_EQ(at(colQtyRet), QStringLiteral("4"));
    EXPECT_EQ(at(colAmount), QStringLiteral("1,250.00"));
    EXPECT_EQ(at(colNetAmountOrig), QStringLiteral("1,000.00"));
    EXPECT_EQ(at(colStatus), QStringLiteral("4"));
    EXPECT_EQ(at(colUnused28), QString());
}

// Row 1 already holds MED1, so picking MED1 into row 2 is refused and row 2 stays blank.
TEST(PickedLine, AlreadyInAnotherRowIsRefusedAndAClosedPickerChangesNothing)
{
    Lines lines;
    lines.grid.SetCurrentCell(2, colItemID);
    EXPECT_EQ(ApplyPickedLine(lines.grid, Picked(QStringLiteral("MED1"))), PickResult::Duplicate);
    EXPECT_EQ(lines.grid.TextMatrix(2, colItemID), QString());
    // An empty pick writes nothing, not even the OR number.
    EXPECT_EQ(ApplyPickedLine(lines.grid, Picked(QString())), PickResult::Nothing);
    EXPECT_EQ(lines.grid.TextMatrix(2, colORNumber), QString());
    // The row that holds the item may take it again.
    lines.grid.SetCurrentCell(1, colItemID);
    // Picking into the row that already holds the item is allowed, and it overwrites that row's OR
    // number with the picked line's.
    EXPECT_EQ(ApplyPickedLine(lines.grid, Picked(QStringLiteral("MED1"))), PickResult::Filled);
    EXPECT_EQ(lines.At(colORNumber), QStringLiteral("OR7"));
}

} // namespace
