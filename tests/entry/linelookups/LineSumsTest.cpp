/*
 * Tests the line sums and DeductFromLine across the receipt-entry window kinds. SumLineAmounts
 * adds the DiscAmount cell of every line. SumSlipAmounts adds it only for lines whose DiscCode
 * matches exactly and that are not the current line. SumLoyaltyColumn adds LoyaltyAmount for code
 * VR and LoyaltyAmountDr for any other code, and unreadable cells count 0. DeductFromLine takes an
 * item's gross and discount off the first line with that reference, makes that line current and
 * recomputes its net and the totals; cmdRemoveDetail_Click does this for the selected item, and
 * the tender fields follow the new total.
 */
#include "LineLookupsTest.h"

#include "entry/linelookups/modLineSums.h"
#include "entry/save/SaveHooks.h"
#include "entry/window/ReceiptToSave.h"
#include "entry/window/modLineCommands.h"
#include "entry/window/modReadReceipt.h"

#include <QLineEdit>

namespace L = ReceiptLineCol;
namespace I = ReceiptLineItemCol;

using text::Currency;

namespace {

// Expected values are written as text and parsed by Currency::FromText.
Currency Amount(const char *text)
{
    return Currency::FromText(QString::fromUtf8(text));
}

// The four window kinds the loops run over; SCOPED_TRACE prints a failing kind as its integer
// value.
const EntryWindowKind kAllKinds[] = {EntryWindowKind::Standard, EntryWindowKind::SequenceMode, EntryWindowKind::Manual,
                                     EntryWindowKind::Temporary};

} // namespace

TEST_F(LineLookupsTest, EverySumOfAGridHoldingOnlyTheEmptyNextLineIsZero)
{
    for (EntryWindowKind kind : kAllKinds) {
        SCOPED_TRACE(int(kind));
        auto window = Open(kind);
        // A fresh window holds row 0 and the empty next line, so two rows means no lines have been
        // entered.
        ASSERT_EQ(window->Engine().grdSlips.Rows(), 2);
        EXPECT_EQ(linelookups::SumLineAmounts(*window), Currency());
        EXPECT_EQ(linelookups::SumSlipAmounts(*window, QString()), Currency());
        EXPECT_EQ(linelookups::SumLoyaltyColumn(*window, QStringLiteral("VR")), Currency());
        EXPECT_EQ(linelookups::SumLoyaltyColumn(*window, QStringLiteral("DL")), Currency());
        EXPECT_TRUE(Trace().isEmpty()) << "the sums read the grid only";
    }
}

TEST_F(LineLookupsTest, TheSumsReadEachCellAsANumberAndCountTheRestAsZero)
{
    auto window = Open(EntryWindowKind::Standard);
    // Line 4 is the current line; "sc" is not "SC"; "abc" and the empty cells count 0.
    SetLine(*window, 1,
            {{L::Reference, "CS1"},
             {L::DiscCode, "SC"},
             {L::DiscAmount, "1,234.50"},
             {L::LoyaltyAmount, "10.25"},
             {L::LoyaltyAmountDr, "5"}});
    SetLine(*window, 2,
            {{L::Reference, "CS2"}, {L::DiscCode, "SC"}, {L::DiscAmount, "abc"}, {L::LoyaltyAmountDr, "x"}});
    SetLine(*window, 3,
            {{L::Reference, "CS3"},
             {L::DiscCode, "sc"},
             {L::DiscAmount, "100"},
             {L::LoyaltyAmount, "2.5"},
             {L::LoyaltyAmountDr, "1.125"}});
    SetLine(*window, 4, {{L::Reference, "VR"}, {L::DiscCode, "VR"}, {L::DiscAmount, "50"}, {L::LoyaltyAmount, "1"}});
    window->Engine().CurrentLine = 4;

    EXPECT_EQ(linelookups::SumLineAmounts(*window), Amount("1384.5")) << "every line, the current one too";
    EXPECT_EQ(linelookups::SumSlipAmounts(*window, QStringLiteral("SC")), Amount("1234.5"));
    EXPECT_EQ(linelookups::SumSlipAmounts(*window, QStringLiteral("VR")), Currency())
        << "the current line is left out even when its code matches";
    window->Engine().CurrentLine = 1;
    EXPECT_EQ(linelookups::SumSlipAmounts(*window, QStringLiteral("VR")), Amount("50"));
    EXPECT_EQ(linelookups::SumSlipAmounts(*window, QStringLiteral("SC")), Currency());

    EXPECT_EQ(linelookups::SumLoyaltyColumn(*window, QStringLiteral("VR")), Amount("13.75"));
    // Any code other than exactly "VR", lower case and empty included, adds LoyaltyAmountDr: 5 + 0
    // for "x" + 1.125 = 6.125.
    for (const char *code : {"DL", "", "vr", "MD"}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(linelookups::SumLoyaltyColumn(*window, QString::fromUtf8(code)), Amount("6.125"));
    }
}

TEST_F(LineLookupsTest, TheLoyaltySumReadsEachWindowsOwnColumns)
{
    struct Case
    {
        EntryWindowKind kind;
        const char *vr;
        const char *dl;
    };
    // The manual-OR window keeps its loyalty amounts in columns 25 and 26; the TR window has none.
    for (const Case &c : {Case{EntryWindowKind::SequenceMode, "7.5", "2"}, Case{EntryWindowKind::Manual, "7.5", "2"},
                          Case{EntryWindowKind::Temporary, "0", "0"}}) {
        SCOPED_TRACE(int(c.kind));
        auto window = Open(c.kind);
        // Columns are looked up per window because the kinds place the loyalty columns
        // differently, and NoColumn marks a kind that has none.
        const ReceiptLineColumns &columns = window->Engine().LineCols();
        for (int row = 1; row <= 2; ++row) {
            SetLine(*window, row, {{L::Reference, QStringLiteral("CS%1").arg(row)}});
            if (columns.LoyaltyAmount != NoColumn)
                SetLine(*window, row, {{columns.LoyaltyAmount, "3.75"}, {columns.LoyaltyAmountDr, "1"}});
        }
        // Two lines of 3.75 and 1 give 7.5 and 2, while the Temporary window, lacking the columns,
        // sums 0 for both codes.
        EXPECT_EQ(linelookups::SumLoyaltyColumn(*window, QStringLiteral("VR")), Amount(c.vr));
        EXPECT_EQ(linelookups::SumLoyaltyColumn(*window, QStringLiteral("DL")), Amount(c.dl));
    }
}

TEST_F(LineLookupsTest, TheSaveSumsTheLinesDiscountsThroughItsHook)
{
    auto window = Open(EntryWindowKind::Standard);
    SetLine(*window, 1, {{L::Reference, "CS1"}, {L::DiscAmount, "20.00"}});
    SetLine(*window, 2, {{L::Reference, "CS2"}, {L::DiscAmount, "1,000.25"}});
    // The hook is filled only because SetUp registered the line look-ups entry with the save
    // hooks.
    ASSERT_TRUE(SaveHooks::Instance().SumLineAmounts);
    // The save reads the window into a ReceiptToSave, and the hook sums its discounts: 20 +
    // 1000.25 = 1020.25.
    EXPECT_EQ(SaveHooks::Instance().SumLineAmounts(ReadReceiptToSave(*window)), Amount("1020.25"));
    SaveHooks::Reset();
    EXPECT_FALSE(SaveHooks::Instance().SumLineAmounts) << "unfilled, the save counts no discount";
}

// ---- DeductFromLine ---------------------------------------------------------------------------------------------

TEST_F(LineLookupsTest, DeductingAnItemRewritesItsLineAsPlainNumbersAndRecomputesTheTotals)
{
    for (EntryWindowKind kind : kAllKinds) {
        SCOPED_TRACE(int(kind));
        auto window = Open(kind);
        SetLine(*window, 1, {{L::Reference, "CS1"}, {L::GrossAmount, "500.00"}, {L::NetAmount, "500.00"}});
        SetLine(*window, 2,
                {{L::Reference, "CS2"},
                 {L::GrossAmount, "1,234.50"},
                 {L::DiscAmount, "100.00"},
                 {L::NetAmount, "1,134.50"}});
        window->Engine().CurrentLine = 1;

        // Deducting 234.50 gross and 20 discount from CS2 gives 1234.50 − 234.50 = 1000 and 100 −
        // 20 = 80, both written without separators or decimals.
        linelookups::DeductFromLine(*window, QStringLiteral("CS2"), Amount("234.50"), Amount("20"));

        EXPECT_EQ(LineCell(*window, 2, L::GrossAmount), QStringLiteral("1000"));
        EXPECT_EQ(LineCell(*window, 2, L::DiscAmount), QStringLiteral("80"));
        // The changed line becomes current, moving the current line from 1 to 2.
        EXPECT_EQ(window->Engine().CurrentLine, 2);
        // Net is recomputed as 1000 − 80 = 920.00, and the total becomes 500.00 + 920.00 =
        // 1,420.00.
        EXPECT_EQ(LineCell(*window, 2, L::NetAmount), QStringLiteral("920.00"));
        EXPECT_EQ(window->txtTotalAmount->text(), QStringLiteral("1,420.00"));
        EXPECT_EQ(LineCell(*window, 1, L::GrossAmount), QStringLiteral("500.00"));
    }
}

TEST_F(LineLookupsTest, DeductingChangesOnlyTheFirstLineOfTheReference)
{
    auto window = Open(EntryWindowKind::Standard);
    SetLine(*window, 1, {{L::Reference, "OTHER"}, {L::GrossAmount, "10"}});
    SetLine(*window, 2, {{L::Reference, "CS1"}, {L::GrossAmount, "300.75"}, {L::DiscAmount, "not a number"}});
    SetLine(*window, 3, {{L::Reference, "CS1"}, {L::GrossAmount, "300.75"}, {L::DiscAmount, "30"}});
    linelookups::DeductFromLine(*window, QStringLiteral("CS1"), Amount("0.25"), Amount("10"));
    EXPECT_EQ(LineCell(*window, 2, L::GrossAmount), QStringLiteral("300.5"));
    EXPECT_EQ(LineCell(*window, 2, L::DiscAmount), QStringLiteral("-10")) << "a non-number reads as 0";
    EXPECT_EQ(LineCell(*window, 3, L::GrossAmount), QStringLiteral("300.75"));
    EXPECT_EQ(LineCell(*window, 3, L::DiscAmount), QStringLiteral("30"));
    EXPECT_EQ(window->Engine().CurrentLine, 2);
}

TEST_F(LineLookupsTest, DeductingForNoLineChangesNothing)
{
    auto window = Open(EntryWindowKind::Standard);
    SetLine(*window, 1, {{L::Reference, "CS1"}, {L::GrossAmount, "100"}, {L::NetAmount, "stale"}});
    SetLine(*window, 2, {{L::Reference, "CS2"}, {L::GrossAmount, "200"}});
    window->Engine().CurrentLine = 2;
    window->txtTotalAmount->setText(QStringLiteral("untouched"));
    // References match exactly: "cs1" and "CS1 " are no line's.
    for (const char *reference : {"", "cs1", "CS1 ", "CS9"}) {
        SCOPED_TRACE(reference);
        // With no matching line, nothing is written: net stays "stale", and the total and the
        // current line are unchanged.
        linelookups::DeductFromLine(*window, QString::fromUtf8(reference), Amount("50"), Amount("5"));
        EXPECT_EQ(LineCell(*window, 1, L::GrossAmount), QStringLiteral("100"));
        EXPECT_EQ(LineCell(*window, 1, L::NetAmount), QStringLiteral("stale"));
        EXPECT_EQ(window->Engine().CurrentLine, 2);
        EXPECT_EQ(window->txtTotalAmount->text(), QStringLiteral("untouched"));
    }
}

TEST_F(LineLookupsTest, TheRemoveDetailCommandTakesTheItemOffItsLineAndTheTenderFollows)
{
    auto window = Open(EntryWindowKind::Standard);
    SetLine(
        *window, 1,
        {{L::Reference, "CS1"}, {L::GrossAmount, "1,234.50"}, {L::DiscAmount, "100.00"}, {L::NetAmount, "1,134.50"}});
    SetLine(*window, 2, {{L::Reference, "CS2"}, {L::GrossAmount, "66.00"}, {L::NetAmount, "66.00"}});
    window->Engine().CurrentLine = 2;
    ui::GridModel &items = window->Engine().grdPentry;
    items.SetRows(3);
    items.SetTextMatrix(1, I::SlipRef, QStringLiteral("CS1"));
    items.SetTextMatrix(1, I::GrossAmount, QStringLiteral("1,000.00"));
    items.SetTextMatrix(2, I::SlipRef, QStringLiteral("CS1"));
    items.SetTextMatrix(2, I::GrossAmount, QStringLiteral("234.50"));
    items.SetTextMatrix(2, I::Discount, QStringLiteral("20.00"));
    // Row 2 of the item grid is the selected item, so removal takes its 234.50 gross and 20.00
    // discount off line CS1.
    items.SetRow(2);
    window->txtCashAmount->setText(QStringLiteral("1,200.50"));
    window->txtCashTendered->setText(QStringLiteral("2,000.00"));

    entry::cmdRemoveDetail_Click(*window);

    EXPECT_EQ(LineCell(*window, 1, L::GrossAmount), QStringLiteral("1000"));
    EXPECT_EQ(LineCell(*window, 1, L::DiscAmount), QStringLiteral("80"));
    EXPECT_EQ(window->Engine().CurrentLine, 1);
    EXPECT_EQ(window->txtTotalAmount->text(), QStringLiteral("986.00"));
    EXPECT_EQ(window->txtCashAmount->text(), QStringLiteral("986.00"));
    EXPECT_EQ(window->txtTotalPayment->text(), QStringLiteral("986.00"));
}
