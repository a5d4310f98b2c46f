#include "TotalsTest.h"

#include "entry/totals/modTotals.h"
#include "main/WorkstationState.h"

#include <QComboBox>
#include <QLineEdit>

namespace L = ReceiptLineCol;
namespace I = ReceiptLineItemCol;

namespace {

struct WithholdingCase
{
    const char *note;
    EntryWindowKind kind;
    const char *paymentCode;
    const char *client;
    qint16 wtDeductions;
    const char *lineTransCode; // column 2, read by the total as it stands
    const char *boxTransCode;  // txtTransCode, read trimmed by the line
    const char *net;
    const char *total;
};

// One line of 1,000.00 with 100.00 withholding tax and no discount.
const WithholdingCase kWithholding[] = {
    {"company payment deducts it", EntryWindowKind::Standard, "CO", "", 0, "HB", "HB", "900.00", "900.00"},
    {"cash does not", EntryWindowKind::Standard, "CA", "", 0, "LB", "LB", "1,000.00", "1,000.00"},
    {"the site switch deducts it always", EntryWindowKind::Standard, "CA", "", 1, "LB", "LB", "900.00", "900.00"},
    {"the switch is the standard window's", EntryWindowKind::SequenceMode, "CA", "", 1, "LB", "LB", "1,000.00",
     "1,000.00"},
    {"FOTB, CR: both", EntryWindowKind::Standard, "CO", "FOTB", 0, "CR", " CR ", "900.00", "900.00"},
    {"FOTB, 28 in the sequence-mode window", EntryWindowKind::SequenceMode, "CO", "FOTB", 0, "28", "28", "900.00",
     "900.00"},
    // A company line's code is CP: FOTB's line deducts by the company rule what its total deducts.
    {"FOTB, another code: the company rule, for the line as for the total", EntryWindowKind::Standard, "CO", "FOTB", 0,
     "CP", "CP", "900.00", "900.00"},
    {"FOTB untrimmed cell: the total's rule by payment code", EntryWindowKind::Standard, "CA", "FOTB", 0, "CR ", "CR",
     "900.00", "1,000.00"},
    {"manual window: company payments", EntryWindowKind::Manual, "COMPANY", "", 1, "HB", "HB", "900.00", "900.00"},
    {"manual window: FOTB has no rule", EntryWindowKind::Manual, "CASH", "FOTB", 0, "CR", "CR", "1,000.00", "1,000.00"},
    {"temporary receipt: never", EntryWindowKind::Temporary, "COMPANY", "", 1, "HB", "HB", "1,000.00", "1,000.00"},
    // A receipt of one amount totals the amount typed as the payment, whatever the switch.
    {"a lump sum whose lines are not separated", EntryWindowKind::Standard, "LUMP SUM", "", 1, "CP", "CP", "1,000.00",
     "1,000.00"},
    {"a deposit", EntryWindowKind::Standard, "DEPOSIT", "", 1, "DE", "DE", "1,000.00", "1,000.00"},
    {"a partial payment", EntryWindowKind::Standard, "PARTIAL PAYMENT", "", 1, "PA", "PA", "1,000.00", "1,000.00"},
};

} // namespace

TEST_F(TotalsTest, ComputeTotalsDeductsWithholdingTaxByEachWindowsRules)
{
    for (const WithholdingCase &c : kWithholding) {
        SCOPED_TRACE(c.note);
        Site().ClientCode = QString::fromUtf8(c.client);
        Site().ActivateCashierWTDeductions = c.wtDeductions;
        auto window = Open(c.kind, QString::fromUtf8(c.paymentCode));
        window->txtTransCode->setText(QString::fromUtf8(c.boxTransCode));
        SetLine(*window, 1,
                {{L::Reference, "REF1"},
                 {L::TransCode, QString::fromUtf8(c.lineTransCode)},
                 {L::GrossAmount, "1,000.00"},
                 {L::WTax, "100"}});
        totals::ComputeTotals(*window, 1);
        EXPECT_EQ(LineCell(*window, 1, L::NetAmount), QString::fromUtf8(c.net));
        EXPECT_EQ(window->txtNetAmount->text(), QString::fromUtf8(c.net));
        EXPECT_EQ(window->txtTotalAmount->text(), QString::fromUtf8(c.total));
    }
}

TEST_F(TotalsTest, ComputeTotalsSkipsRowsWithoutAReferenceOrAmountAndCountsTextAsZero)
{
    auto window = Open(EntryWindowKind::Standard, "CO");
    SetLine(*window, 1, {{L::NetAmount, "kept"}});
    window->txtNetAmount->setText("sub");
    totals::ComputeTotals(*window, 1);
    EXPECT_EQ(window->txtTotalAmount->text(), "0.00");
    EXPECT_EQ(LineCell(*window, 1, L::NetAmount), "sub"); // the box's Change, not the computation
    EXPECT_EQ(window->txtNetAmount->text(), "sub");

    SetLine(*window, 2, {{L::Reference, "R2"}, {L::GrossAmount, "abc"}, {L::DiscAmount, "x"}, {L::WTax, "?"}});
    SetLine(*window, 3, {{L::Reference, "R3"}, {L::GrossAmount, "10.125"}});
    window->Engine().CurrentLine = 2;
    totals::ComputeTotals(*window, 2);
    EXPECT_EQ(LineCell(*window, 2, L::NetAmount), "0.00");
    EXPECT_EQ(window->txtTotalAmount->text(), "10.12"); // half to even on Currency
    SetLine(*window, 3, {{L::GrossAmount, "10.135"}});
    totals::ComputeTotals(*window, 2);
    EXPECT_EQ(window->txtTotalAmount->text(), "10.14");
}

// A line typed without a charge slip has no reference but its amount: the save posts it, so the totals count it.
TEST_F(TotalsTest, ALineTypedWithoutAChargeSlipCountsInEveryWindow)
{
    for (EntryWindowKind kind : {EntryWindowKind::Manual, EntryWindowKind::Standard, EntryWindowKind::Temporary}) {
        SCOPED_TRACE(int(kind));
        auto window = Open(kind, "CA");
        SetLine(*window, 1, {{L::TransCode, "LB"}, {L::GrossAmount, "150.00"}, {L::DiscAmount, "0"}});
        SetLine(*window, 2, {{L::Reference, "CS2"}, {L::GrossAmount, "50.00"}});
        totals::ComputeTotals(*window, 1);
        EXPECT_EQ(LineCell(*window, 1, L::NetAmount), "150.00");
        EXPECT_EQ(window->txtTotalAmount->text(), "200.00");
    }
}

// The exemption lowers the standard window's line and what the payor owes with it: the total is what the lines'
// nets come to, each line deducting the exemption it was computed with.
TEST_F(TotalsTest, VatExemptionLowersTheStandardLineAndTheTotal)
{
    Site().ActivateBIRVatExemptMeds = 1;
    for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::SequenceMode}) {
        auto window = Open(kind, "CA");
        window->Engine().LoadedSlip.VatDeduction = 10.714;
        window->txtChargeSlip->setText("PH0001");
        ShowTypeQuietly(*window, "PW-PWD DISCOUNT");
        SetLine(*window, 1, {{L::Reference, "PH0001"}, {L::GrossAmount, "500.00"}, {L::DiscAmount, "100.00"}});
        totals::ComputeTotals(*window, 1);
        const bool standard = kind == EntryWindowKind::Standard;
        EXPECT_EQ(window->txtNetAmount->text(), standard ? "389.29" : "400.00");
        EXPECT_EQ(window->txtTotalAmount->text(), standard ? "389.29" : "400.00");

        // A second line computed without the exemption; the first keeps its own.
        window->txtChargeSlip->setText("AS0002");
        SetLine(*window, 2, {{L::Reference, "AS0002"}, {L::GrossAmount, "50.00"}});
        window->Engine().CurrentLine = 2;
        totals::ComputeTotals(*window, 2);
        EXPECT_EQ(LineCell(*window, 2, L::NetAmount), "50.00");
        EXPECT_EQ(window->txtTotalAmount->text(), standard ? "439.29" : "450.00");
        // The first line computed again without it: nothing is deducted any more.
        window->Engine().CurrentLine = 1;
        totals::ComputeTotals(*window, 1);
        EXPECT_EQ(LineCell(*window, 1, L::NetAmount), "400.00");
        EXPECT_EQ(window->txtTotalAmount->text(), "450.00");
    }
}

TEST_F(TotalsTest, LoyaltyAmountsFollowTheFlagsOfTheLineOrItsItems)
{
    Site().isLoyaltyCard = true;
    auto window = Open(EntryWindowKind::Standard, "CA");
    SetLine(*window, 1, {{L::SlipMark, "*"}, {L::Reference, "CS1"}, {L::GrossAmount, "600.00"}});
    AddItem(*window,
            {{I::SlipRef, "CS1"}, {I::GrossAmount, "100.00"}, {I::Discount, "10"}, {I::WithLoyaltyPoints, "Y"}});
    AddItem(*window, {{I::SlipRef, "CS1"},
                      {I::GrossAmount, "200.00"},
                      {I::Discount, "0"},
                      {I::WithLoyaltyPoints, "Y"},
                      {I::WithLoyaltyPointsDr, "Y"}});
    AddItem(*window, {{I::SlipRef, "CS1"}, {I::GrossAmount, "300.00"}, {I::WithLoyaltyPoints, "y"}});
    AddItem(*window, {{I::SlipRef, "CS2"}, {I::GrossAmount, "999.00"}, {I::WithLoyaltyPoints, "Y"}});
    totals::ComputeTotals(*window, 1);
    EXPECT_EQ(LineCell(*window, 1, L::LoyaltyAmount), "290.00");
    EXPECT_EQ(LineCell(*window, 1, L::LoyaltyAmountDr), "200.00");

    // A manual line by its own flags; the manual-OR window keeps them in columns 25 to 28.
    SetLine(*window, 2,
            {{L::Reference, "M1"}, {L::GrossAmount, "500.00"}, {L::DiscAmount, "100.00"}, {L::WithLoyaltyPoints, "Y"}});
    totals::ComputeTotals(*window, 2);
    EXPECT_EQ(LineCell(*window, 2, L::LoyaltyAmount), "400.00");
    EXPECT_EQ(LineCell(*window, 2, L::LoyaltyAmountDr), "0.00");
    text::Currency other;
    totals::SumFlaggedNetAmounts(*window, 2, "px", other);
    EXPECT_EQ(other, text::Currency());

    auto manual = Open(EntryWindowKind::Manual, "CASH");
    SetLine(*manual, 1,
            {{L::Reference, "M1"}, {L::GrossAmount, "500.00"}, {ManualReceiptLineCol::WithLoyaltyPointsDr, "Y"}});
    totals::ComputeTotals(*manual, 1);
    EXPECT_EQ(LineCell(*manual, 1, ManualReceiptLineCol::LoyaltyAmount), "0.00");
    EXPECT_EQ(LineCell(*manual, 1, ManualReceiptLineCol::LoyaltyAmountDr), "500.00");

    Site().isLoyaltyCard = false;
    SetLine(*window, 1, {{L::LoyaltyAmount, "untouched"}});
    totals::ComputeTotals(*window, 1);
    EXPECT_EQ(LineCell(*window, 1, L::LoyaltyAmount), "untouched");
}

// The payor pays the items' gross less their discounts, without withholding tax: the Sub Total of the entry agrees,
// and the receipt's one line takes the total as its net, which the receipt records.
TEST_F(TotalsTest, RegisteredCashPayerNetsTheBoxesAndTotalsTheItemRows)
{
    auto window = Open(EntryWindowKind::Standard, "CA");
    window->Engine().RegisteredCashPayer = true;
    SetLine(*window, 1, {{L::Reference, "CASH"}, {L::GrossAmount, "1.00"}, {L::NetAmount, "line"}});
    AddItem(*window, {{I::GrossAmount, "300.00"}, {I::Discount, "30.00"}});
    AddItem(*window, {{I::GrossAmount, "200.00"}});
    window->txtGrossAmount->setText("200.00");
    window->txtTotalDiscount->setText("20");
    window->txtWTax->setText("10");
    totals::ComputeTotals(*window, 2);
    EXPECT_EQ(window->txtNetAmount->text(), "180.00");
    EXPECT_EQ(window->txtTotalAmount->text(), "470.00"); // no withholding tax in the total
    EXPECT_EQ(LineCell(*window, 1, L::NetAmount), "470.00");
}

TEST_F(TotalsTest, SubTotalChangeCopiesIntoTheCurrentLine)
{
    auto standard = Open(EntryWindowKind::Standard, "CA");
    SetLine(*standard, 1, {{L::Reference, "R"}});
    standard->txtNetAmount->setText("12.00");
    EXPECT_EQ(LineCell(*standard, 1, L::NetAmount), "12.00");
    standard->Engine().RegisteredCashPayer = true;
    standard->txtNetAmount->setText("13.00");
    EXPECT_EQ(LineCell(*standard, 1, L::NetAmount), "12.00");

    auto temporary = Open(EntryWindowKind::Temporary, "CASH");
    SetLine(*temporary, 1, {{L::Reference, "R"}});
    temporary->txtNetAmount->setText("14.00");
    EXPECT_EQ(LineCell(*temporary, 1, L::NetAmount), "14.00");
}

TEST_F(TotalsTest, VatExemptAmountReadsTheLeadingNumberOfEveryItem)
{
    auto window = Open(EntryWindowKind::SequenceMode, "CA");
    AddItem(*window, {{I::SlipRef, "A"}, {I::VatExempt, "1,234.50"}});
    AddItem(*window, {{I::SlipRef, "B"}, {I::VatExempt, " 2.25"}});
    AddItem(*window, {{I::SlipRef, "B"}, {I::VatExempt, "n/a"}});
    EXPECT_DOUBLE_EQ(totals::GetVatExemptAmount(*window), 3.25);
    auto manual = Open(EntryWindowKind::Manual, "CASH");
    AddItem(*manual, {{I::VatExempt, "5"}});
    EXPECT_DOUBLE_EQ(totals::GetVatExemptAmount(*manual), 0);
}
