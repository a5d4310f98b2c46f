/*
 * Tests slips::LoadChargeSlip against a seeded billing database, checking its SlipLoad result, the
 * traced SQL calls, each cell written to the receipt item grid and the LoadedSlip record kept on
 * the engine. Slips are added through the fixture's AddSlip with per-item revenue, item, quantity,
 * amount and location, and optionally revoked, expired and paid states. The tests cover a normal
 * load, refusal messages and their order, references that are off file, slip discounts by window
 * kind, loyalty totals, where loaded rows go in the grid, which earlier LoadedSlip fields are
 * cleared, and a failing query.
 */
#include "SlipsTest.h"

#include "entry/slips/modChargeSlipLoader.h"
#include "platform/ui/MessageScript.h"

#include <string>

namespace I = ReceiptLineItemCol;
using slips::LoadChargeSlip;
using slips::SlipLoad;

namespace {

// Reads one item-grid row in the given column order, so a whole row compares as a single list.
QStringList Row(frmReceiptEntry &window, int row, std::initializer_list<int> cols)
{
    QStringList cells;
    for (int col : cols)
        cells << window.Engine().grdPentry.TextMatrix(row, col);
    return cells;
}

} // namespace

TEST_F(SlipsTest, LoadsASlipsItemsWithTheirNamesAndAmounts)
{
    // Only CBC gets a name from the exam listing; the other items take the slip's description,
    // "LABORATORY".
    Insert("BILLING..tbBillExamListing", {{"RevenueID", "LB"}, {"ItemID", "CBC"}, {"Description", "COMPLETE BLOOD"}});
    AddSlip("CS0001",
            {{"LB", "CBC", QVariant(), 150, ""}, {"LB", "FBS", 3, 100, "LAB1"}, {"LB", "UA", 0, QVariant(), ""}});
    auto window = Open(EntryWindowKind::Standard);

    // The reference is passed in lower case, yet the load succeeds and the stored reference is
    // upper-cased.
    EXPECT_EQ(LoadChargeSlip(*window, "cs0001"), SlipLoad::Loaded);

    // The reference goes to the database as typed; the items' SlipRef and LoadedSlip hold it in upper case.
    EXPECT_EQ(Trace(), QStringList({"BILLING..spCash_ChargeStatus 'cs0001'", "BILLING..spCash_LoadChargeSlip 'cs0001'",
                                    "BILLING..spCash_ItemName 'LB','CBC'", "BILLING..spCash_ItemName 'LB','FBS'",
                                    "BILLING..spCash_ItemName 'LB','UA'"}));
    const std::initializer_list<int> cols = {
        I::RowMark,       I::RevenueID,        I::ItemID,       I::Description, I::Quantity,
        I::UnitCost,      I::GrossAmount,      I::SlipDiscount, I::LGRP,        I::RWith,
        I::AssessID,      I::DepartmentID,     I::RequestDocID, I::HasLocation, I::LocationID,
        I::Communication, I::Hospnum,          I::SlipRef,      I::AccountCode, I::DRCR,
        I::QFSProc,       I::WithLoyaltyPoints};
    // A null quantity becomes 1.00, and the 30.00 slip discount is 20% of the 150.00 gross.
    EXPECT_EQ(
        Row(*window, 1, cols),
        QStringList(
            {"*", "LB", "CBC", "COMPLETE BLOOD", "1.00",   "150.00", "150.00", "30.00", "A", "N", "", "LAB", "D002",
             "0", "",   "1",   "H0004",          "CS0001", "4101",   "C",      "Q",     ""}));
    // Unit cost is gross over quantity: 100 / 3 = 33.33; the item's location sets HasLocation to
    // 1.
    EXPECT_EQ(
        Row(*window, 2,
            {I::Description, I::Quantity, I::UnitCost, I::GrossAmount, I::SlipDiscount, I::HasLocation, I::LocationID}),
        QStringList({"LABORATORY", "3.00", "33.33", "100.00", "20.00", "1", "LAB1"}));
    // A zero quantity is written as 1.00 and a null amount as zeros.
    EXPECT_EQ(Row(*window, 3, {I::Quantity, I::UnitCost, I::GrossAmount, I::SlipDiscount}),
              QStringList({"1.00", "0.00", "0.00", "0.00"}));
    // Row 0 plus the three item rows.
    EXPECT_EQ(window->Engine().grdPentry.Rows(), 4);

    const LoadedSlipRecord &slip = window->Engine().LoadedSlip;
    EXPECT_EQ(slip.Reference, "CS0001");
    EXPECT_EQ(slip.PayorName, "MENDOZA, JOSE");
    EXPECT_EQ(slip.Description, "LABORATORY");
    EXPECT_EQ(slip.AccountCode, "4101");
    EXPECT_EQ(slip.IDNum, "5001B");
    EXPECT_EQ(slip.DepartmentID, "LAB");
    EXPECT_EQ(slip.FromCharge, "Y");
    EXPECT_EQ(slip.CreditTrans, "N");
    // The slip amount adds the item amounts, with the null one counting as zero: 150 + 100 = 250.
    EXPECT_EQ(slip.Amount.toString(), "250");
    EXPECT_EQ(slip.LoyaltyAmount.toString(), "0");
}

TEST_F(SlipsTest, RefusesARevokedExpiredOrPaidSlipWithItsMessage)
{
    // Revoked is checked before expired and expired before paid, so only the first state that
    // holds is reported; paid uses the information icon and the other two the exclamation icon.
    const struct
    {
        int revoked, expired;
        const char *paid;
        const char *message;
        int icon;
    } cases[] = {
        {1, 0, "", "This slip was revoked by the cost center. Please instruct the patient to secure a new slip.",
         ui::vbExclamation},
        {0, 1, "", "This slip is already expired. Please instruct the patient to secure a new slip.",
         ui::vbExclamation},
        {0, 0, "OR1", "This charge slip is already marked as paid. Please type another slip.", ui::vbInformation},
        {1, 1, "OR1", "This slip was revoked by the cost center. Please instruct the patient to secure a new slip.",
         ui::vbExclamation}, // only the first state that holds
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        // The numbers CS101 to CS104 give each case its own slip.
        const QString slipNo = QStringLiteral("CS10%1").arg(++n);
        AddSlip(slipNo, {{"LB", "CBC", 1, 150, ""}}, c.revoked, c.expired, Q(c.paid));
        auto window = Open(EntryWindowKind::Standard);
        // The seeded OLD values show that a refusal clears the earlier slip, resetting CreditTrans
        // to "N" and Amount to an empty Currency.
        LoadedSlipRecord &slip = window->Engine().LoadedSlip;
        slip.Reference = "OLD";
        slip.PayorName = "OLD PAYOR";
        slip.CreditTrans = "Y";
        slip.Amount = text::Currency(5);
        ui::MessageScript script;
        script.Expect(Q(c.message));
        EXPECT_EQ(LoadChargeSlip(*window, slipNo), SlipLoad::Refused);
        EXPECT_EQ(script.Prompts().value(0).icon, c.icon);
        EXPECT_EQ(slip.Reference, "");
        EXPECT_EQ(slip.PayorName, "");
        EXPECT_EQ(slip.CreditTrans, "N");
        EXPECT_EQ(slip.Amount, text::Currency());
        // The grid is left with its single blank item row.
        EXPECT_EQ(window->Engine().grdPentry.Rows(), 2);
        EXPECT_EQ(ItemCell(*window, 1, I::RevenueID), "");
    }
}

TEST_F(SlipsTest, ASlipOffFileOrWithoutItemsIsNotOnFile)
{
    // A slip with no items and a reference not on file both give NotOnFile, and the grid is left
    // as it was.
    AddSlip("CS0002", {});
    auto window = Open(EntryWindowKind::Standard);
    EXPECT_EQ(LoadChargeSlip(*window, "CS0002"), SlipLoad::NotOnFile);
    EXPECT_EQ(LoadChargeSlip(*window, "NOSUCH"), SlipLoad::NotOnFile);
    EXPECT_EQ(window->Engine().LoadedSlip.CreditTrans, "N");
    EXPECT_EQ(window->Engine().grdPentry.Rows(), 2);
}

TEST_F(SlipsTest, TheSlipDiscountOfLargeItemsDiffersByWindow)
{
    // The expected discounts are 20% of each amount, with 10.33 rounding to 2.07. Only the
    // standard window discounts the 3000 item without a location; the other windows give it 0.00
    // but still discount the 2500 item and the 3000 item that has a location.
    AddSlip("CS0003", {{"CT", "CTH", 1, 3000, ""},
                       {"CT", "CTH", 1, 2500, ""},
                       {"CT", "CTH", 1, 3000, "CT1"},
                       {"LB", "X", 1, 10.33, ""}});
    const struct
    {
        EntryWindowKind kind;
        const char *discounts[4];
    } cases[] = {
        {EntryWindowKind::Standard, {"600.00", "500.00", "600.00", "2.07"}},
        {EntryWindowKind::SequenceMode, {"0.00", "500.00", "600.00", "2.07"}},
        {EntryWindowKind::Manual, {"0.00", "500.00", "600.00", "2.07"}},
        {EntryWindowKind::Temporary, {"0.00", "500.00", "600.00", "2.07"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.kind));
        auto window = Open(c.kind);
        ASSERT_EQ(LoadChargeSlip(*window, "CS0003"), SlipLoad::Loaded);
        for (int row = 1; row <= 4; ++row)
            EXPECT_EQ(ItemCell(*window, row, I::SlipDiscount), Q(c.discounts[row - 1])) << row;
    }
}

TEST_F(SlipsTest, LoyaltyItemsAddUpWhereTheProgrammeRunsExceptInTemporaryReceipts)
{
    // The sixth field feeds LoyaltyAmount and the seventh LoyaltyAmountDr. Only the upper-case Y
    // counts, so the totals are 100 and 50; temporary receipts and a site without the programme
    // add nothing and leave the flag blank.
    AddSlip("CS0004", {{"LB", "CBC", 1, 100, "", "Y", "N"}, {"LB", "FBS", 1, 50, "", "y", "Y"}});
    const struct
    {
        bool programme;
        EntryWindowKind kind;
        const char *loyalty, *doctors, *flag;
    } cases[] = {
        {false, EntryWindowKind::Standard, "0", "0", ""},
        {true, EntryWindowKind::Standard, "100", "50", "Y"}, // a lower-case y earns nothing
        {true, EntryWindowKind::Manual, "100", "50", "Y"},
        {true, EntryWindowKind::Temporary, "0", "0", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.kind));
        Site().isLoyaltyCard = c.programme;
        auto window = Open(c.kind);
        ASSERT_EQ(LoadChargeSlip(*window, "CS0004"), SlipLoad::Loaded);
        EXPECT_EQ(window->Engine().LoadedSlip.LoyaltyAmount.toString(), Q(c.loyalty));
        EXPECT_EQ(window->Engine().LoadedSlip.LoyaltyAmountDr.toString(), Q(c.doctors));
        EXPECT_EQ(ItemCell(*window, 1, I::WithLoyaltyPoints), Q(c.flag));
    }
}

TEST_F(SlipsTest, ALoadAppendsAfterTheFilledRowsAndReplacesTheLinesFormerItems)
{
    AddSlip("CS0005", {{"LB", "CBC", 1, 100, ""}, {"LB", "FBS", 1, 50, ""}});
    AddSlip("CS0006", {{"XR", "CXR", 1, 450, ""}});
    auto window = Open(EntryWindowKind::Standard);
    ui::GridModel &items = window->Engine().grdPentry;
    // Another line's item, with a free row above it that a load must not fill or drop.
    items.SetRows(4);
    items.SetTextMatrix(2, I::RevenueID, "MS");
    items.SetTextMatrix(2, I::SlipRef, "OTHER");

    ASSERT_EQ(LoadChargeSlip(*window, "CS0005"), SlipLoad::Loaded);
    EXPECT_EQ(items.Rows(), 5);
    EXPECT_EQ(items.TextMatrix(2, I::SlipRef), "OTHER");
    EXPECT_EQ(items.TextMatrix(3, I::ItemID), "CBC");
    EXPECT_EQ(items.TextMatrix(4, I::ItemID), "FBS");

    // The same slip again replaces its own items.
    ASSERT_EQ(LoadChargeSlip(*window, "CS0005"), SlipLoad::Loaded);
    EXPECT_EQ(items.Rows(), 5);
    EXPECT_EQ(items.TextMatrix(3, I::ItemID), "CBC");

    // Another slip on the line that held CS0005 takes the first slip's items away.
    window->Engine().grdSlips.SetTextMatrix(1, ReceiptLineCol::Reference, "CS0005");
    ASSERT_EQ(LoadChargeSlip(*window, "CS0006"), SlipLoad::Loaded);
    QStringList refs;
    for (int row = 1; row < items.Rows(); ++row)
        refs << items.TextMatrix(row, I::SlipRef);
    EXPECT_EQ(refs, QStringList({"", "OTHER", "CS0006"}));
}

TEST_F(SlipsTest, ASlipCarriesNoEarlierAssessmentsDiscountCardOrChecker)
{
    AddSlip("CS0007", {{"LB", "CBC", 1, 100, ""}});
    auto window = Open(EntryWindowKind::Standard);
    LoadedSlipRecord &slip = window->Engine().LoadedSlip;
    // Each field seeded here, apart from AssessUserID, is expected to be reset by the load.
    slip.ItemID = "CBC";
    slip.CheckerID = "CHK";
    slip.CardNum = "1234";
    slip.CardTypeID = "GOLD";
    slip.CardDiscount = "10";
    slip.CardDiscountBase = text::Currency(100);
    slip.Discount = 12;
    slip.DiscountName = "SC-SENIOR";
    slip.DiscountRate = 20;
    slip.AssessUserID = "U1";
    ASSERT_EQ(LoadChargeSlip(*window, "CS0007"), SlipLoad::Loaded);
    EXPECT_EQ(slip.ItemID + slip.CheckerID + slip.CardNum + slip.CardTypeID + slip.CardDiscount + slip.DiscountName,
              "");
    EXPECT_EQ(slip.CardDiscountBase, text::Currency());
    EXPECT_EQ(slip.Discount, 0);
    EXPECT_EQ(slip.DiscountRate, 0);
    EXPECT_EQ(slip.AssessUserID, "U1"); // the save's field stays
}

TEST_F(SlipsTest, ADatabaseErrorIsShownAndTheSlipRefused)
{
    // Dropping the detail table makes the load's query fail; the loader shows one critical message
    // with some text and refuses the slip.
    Exec("DROP TABLE BILLING..tbBillChargeSlipDetail");
    auto window = Open(EntryWindowKind::Standard);
    ui::MessageScript script;
    script.Answer(ui::vbOK);
    EXPECT_EQ(LoadChargeSlip(*window, "CS0001"), SlipLoad::Refused);
    ASSERT_EQ(script.Prompts().size(), 1);
    EXPECT_EQ(script.Prompts()[0].icon, ui::vbCritical);
    EXPECT_FALSE(script.Prompts()[0].prompt.isEmpty());
}
