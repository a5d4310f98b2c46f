/*
 * Tests totals::ComputeLineDiscount and the look-ups it relies on. For a manual line, the discount
 * is its percent of its gross. For a slip line, the discount is built item by item: the code, the
 * window kind and the site switches choose between an eligibility path (percent of unit cost times
 * quantity for items not excluded from senior discount), a general path (percent of gross), fee
 * and VAT-deduction rules, and kept slip discounts. The SlipDiscount fixture seeds the
 * exam-listing and inventory flags that the exclusion look-ups read. Results are compared as
 * Currency text, and Trace shows which look-ups ran.
 */
#include "TotalsTest.h"

#include "entry/totals/modLineDiscount.h"
#include "main/WorkstationState.h"
#include "platform/ui/MessageScript.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <string>

namespace L = ReceiptLineCol;
namespace I = ReceiptLineItemCol;

namespace {

// Currency's own text drops trailing zeros, so results read "155" or "1.2012" rather than
// formatted amounts.
QString Text(const text::Currency &value)
{
    return value.toString();
}

} // namespace

TEST_F(TotalsTest, ManualLineDiscountIsItsPercentOfItsAmount)
{
    const struct
    {
        EntryWindowKind kind;
        const char *client;
        const char *defaultProcess;
        const char *percent;
        const char *result;
    } cases[] = {
        {EntryWindowKind::Standard, "", "", "12", "1.2"},
        {EntryWindowKind::Standard, "TLW", "", "12", "1.2012"}, // unrounded at these clients
        {EntryWindowKind::SequenceMode, "GANP", "", "12", "1.2012"},
        {EntryWindowKind::Standard, "", "True", "12", "1.2012"},
        {EntryWindowKind::Standard, "", "", "x", "0"},
        {EntryWindowKind::Manual, "TLW", "", "12.5", "1.2"}, // whole percent, halves to even; always rounded
        {EntryWindowKind::Temporary, "", "", "13.5", "1.4"},
        {EntryWindowKind::Manual, "", "", "99999", "0"}, // beyond 16 bits: no percent
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.client) + " " + c.percent);
        Site().ClientCode = QString::fromUtf8(c.client);
        Site().isAllowedDefaultProcess = QString::fromUtf8(c.defaultProcess);
        auto window = Open(c.kind, "CA");
        SetLine(*window, 1,
                {{L::Reference, "M1"}, {L::GrossAmount, "10.01"}, {L::DiscPercent, QString::fromUtf8(c.percent)}});
        // Worked example: 12 percent of 10.01 is 1.2012, rounded to 1.2 unless the client or
        // default-process setting keeps it unrounded. In the temporary window, 13.5 becomes 14,
        // and 14 percent of 10.01 = 1.4014 gives 1.4.
        EXPECT_EQ(Text(totals::ComputeLineDiscount(*window, "", 1)), QString::fromUtf8(c.result));
    }
}

// A slip line CS0001 of the standard window at 20 percent whose items the test adds.
class SlipDiscount : public TotalsTest
{
protected:
    void SetUp() override
    {
        TotalsTest::SetUp();
        // CBC is flagged for senior discount and CTH is not; PH1 has the MDRP flag, PH2 a fixed
        // price, and O'NE no senior flag, its apostrophe checking quoting.
        Insert("BILLING..tbBillExamListing", {{"RevenueID", "LB"}, {"ItemID", "CBC"}, {"Senior", 1}});
        Insert("BILLING..tbBillExamListing", {{"RevenueID", "CT"}, {"ItemID", "CTH"}, {"Senior", 0}});
        Insert("INVENTORY..tbInvmaster",
               {{"ItemID", "PH1"}, {"isSeniorDiscounted", 1}, {"isMDRP", 1}, {"fixedprice", 0}});
        Insert("INVENTORY..tbInvmaster",
               {{"ItemID", "PH2"}, {"isSeniorDiscounted", 1}, {"isMDRP", 0}, {"fixedprice", 5}});
        Insert("INVENTORY..tbInvmaster", {{"ItemID", "O'NE"}, {"isSeniorDiscounted", 0}});
    }

    std::unique_ptr<frmReceiptEntry> Slip(EntryWindowKind kind = EntryWindowKind::Standard,
                                          const QString &percent = "20")
    {
        auto window = Open(kind, "CA");
        SetLine(*window, 1, {{L::SlipMark, "*"}, {L::Reference, "CS0001"}, {L::DiscPercent, percent}});
        // The loaded slip is an LB slip, not a CS one, so items are looked up; the central supply
        // test switches it to CS0001.
        window->Engine().LoadedSlip.Reference = "LB0001";
        return window;
    }

    // Every item belongs to CS0001; the gross is left empty unless given, which matters on the
    // general path.
    int Item(frmReceiptEntry &window, const QString &revenue, const QString &item, const QString &cost,
             const QString &qty, const QString &slipDiscount, const QString &gross = QString())
    {
        return AddItem(window, {{I::SlipRef, "CS0001"},
                                {I::RevenueID, revenue},
                                {I::ItemID, item},
                                {I::UnitCost, cost},
                                {I::Quantity, qty},
                                {I::SlipDiscount, slipDiscount},
                                {I::GrossAmount, gross}});
    }
};

TEST_F(SlipDiscount, EligibilityKeepsTheSlipsDiscountAndRewritesIt)
{
    auto window = Slip();
    const int fresh = Item(*window, "LB", "CBC", "350", "2", "0");
    const int carried = Item(*window, "LB", "CBC", "100", "1", "15.00");
    const int excluded = Item(*window, "CT", "CTH", "1000", "1", "200.00");
    const int other = AddItem(*window, {{I::SlipRef, "CS0002"}, {I::RevenueID, "LB"}, {I::Discount, "9.99"}});

    // 20 percent of 350 × 2 is 140.00, written to both the item's discount and its slip discount.
    // The item already carrying 15.00 keeps it, the CT item flagged not senior gets 0.00, and
    // CS0002's item is untouched, giving 140 + 15 = 155.
    EXPECT_EQ(Text(totals::ComputeLineDiscount(*window, "CF", 1)), "155");
    EXPECT_EQ(ItemCell(*window, fresh, I::Discount), "140.00");
    EXPECT_EQ(ItemCell(*window, fresh, I::SlipDiscount), "140.00");
    EXPECT_EQ(ItemCell(*window, carried, I::Discount), "15.00");
    EXPECT_EQ(ItemCell(*window, excluded, I::Discount), "0.00");
    EXPECT_EQ(ItemCell(*window, other, I::Discount), "9.99");
    EXPECT_EQ(Trace().first(), "select isnull(Senior,0)Senior from Billing..tbbillexamlisting where revenueid = 'LB' "
                               "and itemid = 'CBC'");

    // At 10 percent the first item keeps its 140.00: it is now the slip's own discount.
    SetLine(*window, 1, {{L::DiscPercent, "10"}});
    EXPECT_EQ(Text(totals::ComputeLineDiscount(*window, "CF", 1)), "155");

    // The readers'-fee rule gives an excluded item its cost at the line's percent.
    Site().ActivateCashierPFDiscount = 1;
    window->chkIncludePF->setChecked(true);
    // At the current 10 percent, the excluded CT item now gets 10 percent of 1,000 = 100.00, so
    // the result becomes 155 + 100 = 255.
    EXPECT_EQ(Text(totals::ComputeLineDiscount(*window, "CF", 1)), "255");
    EXPECT_EQ(ItemCell(*window, excluded, I::Discount), "100.00");
}

TEST_F(SlipDiscount, CodesAreCaseSensitiveAndTheSequenceWindowLeavesPWOut)
{
    const struct
    {
        EntryWindowKind kind;
        const char *code;
        const char *result;
    } cases[] = {
        {EntryWindowKind::Standard, "PW", "140"}, // eligibility: R x cost x qty
        {EntryWindowKind::Standard, "sd", "40"},  // general: R x gross
        {EntryWindowKind::Standard, "", "40"},       {EntryWindowKind::SequenceMode, "SD", "140"},
        {EntryWindowKind::SequenceMode, "PW", "40"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        auto window = Slip(c.kind);
        // A gross of 200.00 beside a cost of 350 × 2 separates the paths. At 20 percent, the
        // eligibility path gives 140 and the general path gives 40, and only the eligibility path
        // writes the slip discount. The standard window treats PW as eligible and the lowercase
        // "sd" as general; the sequence-mode window treats SD as eligible and PW as general.
        const int item = Item(*window, "LB", "CBC", "350", "2", "0", "200.00");
        EXPECT_EQ(Text(totals::ComputeLineDiscount(*window, QString::fromUtf8(c.code), 1)),
                  QString::fromUtf8(c.result));
        EXPECT_EQ(ItemCell(*window, item, I::SlipDiscount),
                  QString::fromUtf8(std::string(c.result) == "40" ? "0" : "140.00"));
    }
}

TEST_F(SlipDiscount, CentralSupplySlipsKeepTheirDiscountWithoutALookUp)
{
    auto window = Slip();
    window->Engine().LoadedSlip.Reference = "CS0001";
    // With a CS slip loaded, the item keeps its slip discount of 12.345, returned as 12.34, and no
    // query runs.
    Item(*window, "CS", "O'NE", "100", "1", "12.345");
    EXPECT_EQ(Text(totals::ComputeLineDiscount(*window, "SD", 1)), "12.34");
    EXPECT_TRUE(Trace().isEmpty());

    // With the default process the item is looked up (the apostrophe quoted) and kept out.
    Site().isAllowedDefaultProcess = "1";
    EXPECT_EQ(Text(totals::ComputeLineDiscount(*window, "SD", 1)), "0");
    EXPECT_EQ(Trace(),
              QStringList{"Select isnull(isSeniorDiscounted,0) Senior,isnull(isMDRP,0) isMDRP,"
                          "isnull(fixedprice,0)fixedprice from Inventory..tbInvmaster where itemid = 'O''NE'"});
}

TEST_F(SlipDiscount, PharmacyExclusionFollowsTheMDRPSwitchAndClient)
{
    const struct
    {
        bool mdrpNoDiscount;
        const char *client;
        const char *item;
        bool excluded;
    } cases[] = {
        {false, "", "PH1", false},  {true, "", "PH1", true},      {true, "", "PH2", false},
        {true, "QAV", "PH2", true}, {true, "QAV", "NONE", false}, {false, "", "O'NE", true},
    };
    // PH1 is excluded only while the MDRP switch is on. PH2, not MDRP, is excluded under client
    // QAV but not without it. An item missing from the inventory is not excluded, and O'NE, not
    // senior-discounted, is excluded with the switch off.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.client) + c.item);
        Site().isAllowMDRPSeniorNoDiscount = c.mdrpNoDiscount;
        Site().ClientCode = QString::fromUtf8(c.client);
        auto window = Slip();
        EXPECT_EQ(totals::IsExcludedFromSeniorDiscount(*window, "PH", QString::fromUtf8(c.item)), c.excluded);
    }
}

TEST_F(SlipDiscount, ProfessionalFeesTakeTheReadersFeeRule)
{
    Site().ActivateCashierPFDiscount = 1;
    auto window = Slip();
    // A professional-fee item under the fee rule, with the include box clear, loses its carried
    // 50.00 for both codes; ticking the box gives it 20 percent of 500.00 = 100.
    const int fee = Item(*window, "MD", "D001", "500", "1", "50.00", "500.00");
    for (const char *code : {"CF", "EM"}) {
        SCOPED_TRACE(code);
        window->chkIncludePF->setChecked(false);
        EXPECT_EQ(Text(totals::ComputeLineDiscount(*window, QString::fromUtf8(code), 1)), "0");
        EXPECT_EQ(ItemCell(*window, fee, I::Discount), "0.00");
    }
    window->chkIncludePF->setChecked(true);
    EXPECT_EQ(Text(totals::ComputeLineDiscount(*window, "EM", 1)), "100");
}

TEST_F(SlipDiscount, VatDeductionComesWholeFromEveryItemByTheTypeShown)
{
    Site().ActivateCashierRegularVATDeduction = 1;
    Site().ActivateCashierPFDiscount = 1;
    auto window = Slip(EntryWindowKind::Standard, "20");
    window->chkIncludePF->setChecked(true);
    window->Engine().LoadedSlip.VatDeduction = 10.71;
    ShowTypeQuietly(*window, "PW-PWD DISCOUNT");
    const int first = Item(*window, "MD", "D001", "500.00", "1", "0", "500.00");
    Item(*window, "MD", "D002", "500.00", "1", "0", "500.00");
    // The slip's VAT deduction of 10.71 comes off each item whole before the percent: (500.00 −
    // 10.71) × 20 percent = 97.858, shown as 97.86, and two items give 195.72. The deduction is
    // echoed in txtVatEntry, and the total-discount box is disabled.
    EXPECT_EQ(Text(totals::ComputeLineDiscount(*window, "PW", 1)), "195.72");
    EXPECT_EQ(ItemCell(*window, first, I::Discount), "97.86");
    EXPECT_EQ(window->txtVatEntry->text(), "10.71");
    EXPECT_FALSE(window->txtTotalDiscount->isEnabled());

    // Another code takes the general path, still with the deduction of the type shown.
    auto general = Slip(EntryWindowKind::Standard, "10");
    general->Engine().LoadedSlip.VatDeduction = 10.71;
    general->txtChargeSlip->setText("PH0009");
    ShowTypeQuietly(*general, "PW-PWD DISCOUNT");
    Item(*general, "PH", "PH1", "500.00", "1", "0", "500.00");
    // On the general path at 10 percent, the same deduction gives (500.00 − 10.71) × 10 percent =
    // 48.929, or 48.93.
    EXPECT_EQ(Text(totals::ComputeLineDiscount(*general, "EM", 1)), "48.93");
}

TEST_F(SlipDiscount, ManualWindowTakesAPharmacyItemsAssessedDiscount)
{
    Insert("BILLING..tbCashAssessment", {{"RefNum", "PH0001"}, {"ItemID", "PH1"}, {"Discount", 12.5}});
    auto window = Slip(EntryWindowKind::Manual, "20");
    window->txtChargeSlip->setText("PH0001");
    Item(*window, "PH", "PH1", "100", "1", "0", "100.00");
    Item(*window, "MD", "D001", "100", "1", "0", "100.00");
    // The manual window reads the pharmacy item's discount of 12.5 from the cash assessment named
    // in txtChargeSlip, while the fee item adds nothing.
    EXPECT_EQ(Text(totals::ComputeLineDiscount(*window, "EM", 1)), "12.5");
    EXPECT_EQ(Trace(), QStringList{"Select Discount from billing..tbcashassessment where refnum = 'PH0001' and "
                                   "ItemID = 'PH1'"});
    // "CF": each item but the fee keeps its slip's discount.
    EXPECT_EQ(Text(totals::ComputeLineDiscount(*window, "CF", 1)), "0");
}

TEST_F(SlipDiscount, LookUpErrorsAreShownAndCountAsNoRow)
{
    auto window = Slip();
    Item(*window, "LB", "CBC", "350", "2", "0");
    Exec("DROP TABLE BILLING..tbBillExamListing");
    ui::MessageScript script;
    script.Answer(ui::vbOK);
    // The failed look-up is reported once with a critical icon and treated as no row, so the item
    // is not excluded and still gets 20 percent of 350 × 2 = 140.
    EXPECT_EQ(Text(totals::ComputeLineDiscount(*window, "SD", 1)), "140");
    ASSERT_EQ(script.Prompts().size(), 1);
    EXPECT_EQ(script.Prompts()[0].icon, ui::vbCritical);
}

TEST_F(SlipDiscount, MDRPItemsArePaintedAndVatRevenuesFound)
{
    Exec("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, isVAT) VALUES ('PH', 'PHARMACY', 1)");
    auto window = Slip();
    const int mdrp = Item(*window, "PH", "PH1", "1", "1", "0");
    const int plain = Item(*window, "PH", "PH2", "1", "1", "0");
    const int supply = Item(*window, "CS", "PH1", "1", "1", "0");
    // Only the PH item whose inventory row has the MDRP flag gets the checked colors and a bold
    // font; PH2 and the CS item with the same ID stay plain.
    totals::PaintMDRPItems(*window);
    const ui::GridModel &items = window->Engine().grdPentry;
    EXPECT_EQ(items.CellForeColor(mdrp, I::RevenueID), QColor(255, 0, 255));
    EXPECT_EQ(items.CellBackColor(mdrp, I::RevenueID), QColor(255, 255, 255));
    EXPECT_TRUE(items.CellFontBold(mdrp, I::RevenueID));
    EXPECT_FALSE(items.CellFontBold(plain, I::RevenueID));
    EXPECT_FALSE(items.CellFontBold(supply, I::RevenueID));

    ClearTrace();
    // IsVatRevenue is true for a revenue code whose row has isVAT set, as the traced query filters
    // on isVAT = 1.
    EXPECT_TRUE(totals::IsVatRevenue(*window, "PH"));
    EXPECT_FALSE(totals::IsVatRevenue(*window, "LB"));
    EXPECT_EQ(Trace().first(), "Select * from Build_file..tbcoRevenueCode where RevenueID = 'PH' and isVAT = 1");
}
