// The assessed-line posting of the manual-OR and temporary-receipt windows.

#include "AssessmentsTest.h"

#include "entry/assessments/modAssessmentPosting.h"

namespace {

// The receipt number for every posting in this file; each expected command names it.
const QString kOlderReceipt = QStringLiteral("OR0000201");

// Fixture for PostAssessmentLine in the manual-OR and temporary windows. Its helpers fill grid row
// 1 and the item grid, and Post returns the text commands the posting sends, in order.
class OlderAssessmentPosting : public AssessmentsTest
{
protected:
    using AssessmentsTest::Post;

    // Fills row 1 as a walk-in cash assessment with a fee discount of 40 on a gross of 400, then
    // applies the caller's cells.
    void WalkInLine(const Cells &more = {})
    {
        SetLine(1, {{L::SlipMark, "*"},
                    {L::Reference, "AS0000101"},
                    {L::Description, "LABORATORY"},
                    {L::GrossAmount, "400.00"},
                    {L::DiscCode, "FD"},
                    {L::DiscAmount, "40.00"},
                    {L::AccountCode, "4101"},
                    {L::ItemID, "D002"},
                    {L::IDNum, "CASH"},
                    {L::MSS, "FD-FEE DISCOUNT"},
                    {L::WTax, "5"}});
        // Applied after the defaults so a test's cells replace them one by one, e.g. DiscAmount
        // "abc" in place of "40.00".
        SetLine(1, more);
    }

    // Builds one item-grid row tied to its slip by SlipRef. The description repeats the item code
    // and the department repeats the revenue code.
    static Cells Item(const char *slip, const char *revenue, const char *item, const char *quantity, const char *amount,
                      const char *discount, const char *assessID, const Cells &more = {})
    {
        Cells cells{{I::RowMark, "*"},
                    {I::SlipRef, QString::fromLatin1(slip)},
                    {I::RevenueID, QString::fromLatin1(revenue)},
                    {I::ItemID, QString::fromLatin1(item)},
                    {I::Description, QString::fromLatin1(item)},
                    {I::Quantity, QString::fromLatin1(quantity)},
                    {I::GrossAmount, QString::fromLatin1(amount)},
                    {I::Discount, QString::fromLatin1(discount)},
                    {I::LGRP, "A"},
                    {I::AssessID, QString::fromLatin1(assessID)},
                    {I::DepartmentID, QString::fromLatin1(revenue)},
                    {I::RequestDocID, "D001"},
                    {I::HasLocation, "0"},
                    {I::Hospnum, "H0001"},
                    {I::IDNum, "CASH"}};
        // Extra cells go after the defaults and take precedence, as item NEB's department "IN"
        // shows in the expected rows.
        cells.insert(cells.end(), more.begin(), more.end());
        return cells;
    }

    QStringList Post()
    {
        // Inside the lambda this calls the base Post overload that the using declaration makes
        // visible, not this one.
        return Commands([&] { Post(PostAssessmentLine, 1, kOlderReceipt); });
    }
};

// Both windows post the same rows apart from the discount row's item and flag values and the cash
// rows' tax and stock-mark values; their print lines differ.
TEST_F(OlderAssessmentPosting, EachWindowPostsItsOwnFormWithTheCurrentUser)
{
    struct
    {
        EntryWindowKind kind;
        const char *discountItem, *doctorWithTax; // values 3 and 14 of the discount row
        const char *wTax, *stockMark;             // values 14 and 15 of a stock item's cash row
        // The print lines expected after the posting, in order.
        QStringList printed;
    } cases[] = {
        // The manual-OR window itemises while the item grid is short, with each item's quantity.
        {EntryWindowKind::Manual,
         "",
         "",
         "5",
         "0",
         {"D|AS0000101|FEE DISCOUNT|1|-40", "NEB|AS0000101|NEB|2|150", "CBC|AS0000101|CBC|1|250", "|AS0000101||1|50"}},
        // The temporary receipt: the fee discount's item and "Y", no withholding tax, one merged line.
        {EntryWindowKind::Temporary,
         "D002",
         "Y",
         "",
         "",
         {"D|AS0000101|FEE DISCOUNT|1|-40", "|AS0000101|LABORATORY|1|450"}},
    };
    // Each case calls Open to start a fresh receipt, then sets the line and items again.
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.kind));
        // The apostrophe in the payor shows the quoting: it is doubled in the slip command and
        // becomes a grave accent in the communication rows.
        Open(c.kind, QStringLiteral("O'NEIL, ANA"));
        WalkInLine();
        // A stock item whose department "IN" stands for its revenue code (no master), an item without a
        // quantity, and a service of location 20 (revenue code "15", no stock card) of the laboratory.
        SetItems({Item("AS0000101", "CS", "NEB", "2", "150.00", "15", "2",
                       {{I::HasLocation, "1"}, {I::LocationID, "21"}, {I::DepartmentID, "IN"}}),
                  Item("AS0000101", "LB", "CBC", "", "250.00", "25", "1"),
                  Item("AS0000101", "LB", "", "1", "50.00", "0", "4", {{I::HasLocation, "1"}, {I::LocationID, "20"}})});
        // Shared prefixes of the two rows posted for each item; only the cash row carries the
        // window's tax and stock-mark values.
        const QString comm = QStringLiteral("BILLING..spCash_SaveToCommunication2 ");
        const QString cash = QStringLiteral("BILLING..spCash_SaveToCashTrans2 ");
        const QString w = QLatin1String(c.wTax);
        // The line's discount row comes first. Then, for each item: its communication and cash
        // rows, its stock-card or department rows, and its paid mark. Each net is the gross less
        // the item's discount, e.g. 150 less 15 gives 135.00, and 50 less 0 gives 50.00.
        EXPECT_EQ(
            Post(),
            (QStringList{
                QStringLiteral("billing..spCash_SaveOPDTrans_Slip 'FD', 'OR0000201', '") +
                    QLatin1String(c.discountItem) +
                    "', '0', 'D', 'O''NEIL, ANA', '-40', 'E0042', '1/5/2026', '4101', '0','AS0000101','C', '" +
                    QLatin1String(c.doctorWithTax) + "','N', 0, 0, 'False'",
                comm + "'CS', 'OR0000201', 'O`NEIL, ANA', '150.00', '2.00', 'E0042', 'NEB', 'IN', 'D001', '2', "
                       "'H0001', 'FD', '135.00' ",
                cash +
                    "'CS', 'OR0000201', '01/05/2026', '150.00', '2.00', 'E0042', 'NEB', 'IN', 'D001', '2', "
                    "'4101', 'FD', '135.00', 'CASH', '" +
                    w + "', '" + QLatin1String(c.stockMark) + "','False'",
                "Billing..spCash_GetStockCardRevenueID 'CS'",
                "BILLING..spCash_SaveToStockCard 'PH','','CASH','NEB','01/05/2026 08:30AM','PH','OR0000201','2','0',"
                "'135','E0042','','FD','D','','21','','OPD','','AS0000101','O','0','1','','0','0','15.00'",
                "billing..spCash_MarkAssessment '2','OR0000201'",
                comm + "'LB', 'OR0000201', 'O`NEIL, ANA', '250.00', '1.00', 'E0042', 'CBC', 'LB', 'D001', '1', "
                       "'H0001', 'FD', '225.00' ",
                cash +
                    "'LB', 'OR0000201', '01/05/2026', '250.00', '1.00', 'E0042', 'CBC', 'LB', 'D001', '1', "
                    "'4101', 'FD', '225.00', 'CASH', '" +
                    w + "', '','False'",
                "BILLING..sp_Cash_SaveLabMaster '1'",
                "billing..spCash_MarkAssessment '1','OR0000201'",
                comm + "'15', 'OR0000201', 'O`NEIL, ANA', '50.00', '1.00', 'E0042', '', 'LB', 'D001', '4', "
                       "'H0001', 'FD', '50.00' ",
                cash +
                    "'15', 'OR0000201', '01/05/2026', '50.00', '1.00', 'E0042', '', 'LB', 'D001', '4', "
                    "'4101', 'FD', '50.00', 'CASH', '" +
                    w + "', '','False'",
                "BILLING..sp_Cash_SaveLabMaster '4'",
                "billing..spCash_MarkAssessment '4','OR0000201'",
            }));
        // The temporary receipt's single line shows 450, the items' gross of 150 + 250 + 50, not
        // the line's 400.
        EXPECT_EQ(PrintedLines(), c.printed);
    }
}

// A discount that reads as no number counts as zero. No slip row is posted, and the item's own
// discount of 25 is ignored, so its net stays 250.00.
TEST_F(OlderAssessmentPosting, ADiscountOfZeroPostsNoDiscountAndIgnoresTheItemsDiscounts)
{
    Open(EntryWindowKind::Manual);
    WalkInLine({{L::DiscAmount, "abc"}});
    SetItems({Item("AS0000101", "LB", "CBC", "1", "250.00", "25", "1")});
    const QStringList commands = Post();
    EXPECT_TRUE(commands.filter(QStringLiteral("spCash_SaveOPDTrans_Slip")).isEmpty());
    // Without a discount row, command 0 is the item's communication row, whose last value is the
    // net.
    EXPECT_TRUE(commands.value(0).endsWith(QStringLiteral("'FD', '250.00' ")));
}

// Eleven item rows are too many for the manual window to itemise. It prints one line for the whole
// assessment and clears the item-detail note.
TEST_F(OlderAssessmentPosting, TheManualWindowStopsItemisingAtElevenItemRows)
{
    Open(EntryWindowKind::Manual);
    // No discount, so no discount print line comes before the total.
    WalkInLine({{L::DiscAmount, "0"}});
    std::vector<Cells> items{Item("AS0000101", "LB", "CBC", "1", "250.00", "0", "1"),
                             Item("AS0000101", "LB", "FBS", "1", "150.00", "0", "2")};
    // Nine filler rows of another slip bring the grid to eleven; they count toward the size though
    // they are not this line's items.
    while (items.size() < 11)
        items.push_back(Item("AS0000999", "XR", "CXR", "1", "450.00", "0", "9"));
    SetItems(items);
    Post();
    EXPECT_FALSE(Notes().PrintItemDetail);
    // The single line carries the line's gross of 400 with quantity 1.
    EXPECT_EQ(PrintedLines(), QStringList{QStringLiteral("|AS0000101|LABORATORY|1|400")});
}

} // namespace
