/*
 * Tests the discount entry of the receipt window: the percent box's check, the typed total
 * discount, the classification discount and the automatic discount. Each test opens a window with
 * a line of 1,000.00 and scripts the message boxes before calling the handler. It then compares
 * the cancel flag, the prompts shown, the line's cells and the total box. Putting "old" in the
 * total box beforehand shows whether the handler recomputed the totals at all.
 */
#include "TotalsTest.h"

#include "entry/totals/modDiscountEntry.h"
#include "main/WorkstationState.h"
#include "platform/text/Format.h"
#include "platform/ui/MessageScript.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace L = ReceiptLineCol;
namespace I = ReceiptLineItemCol;

namespace {

// Expected prompts in the "text|icon|title" form that Shown gives.
const QString kInvalid = QStringLiteral("Invalid entry.|64|Norvane");
const QString kOver100 = QStringLiteral("Discount must not be greater than 100 percent.|64|Norvane");

// `message` chooses the prompt: "invalid", "over", or empty when the percent is accepted.
struct PercentCase
{
    EntryWindowKind kind;
    const char *typed;
    const char *message; // empty: accepted
    const char *percent; // DiscPercent afterwards
    const char *discount;
    const char *total;
};

// A manual line of 1,000.00 with the discount 50.00 and the total 950.00 shown beforehand.
const PercentCase kPercents[] = {
    {EntryWindowKind::Standard, "", "", "", "50.00", "950.00"}, // the totals only
    {EntryWindowKind::Standard, "abc", "invalid", "abc", "50.00", "old"},
    {EntryWindowKind::Standard, "100.01", "over", "", "0.00", "old"},
    {EntryWindowKind::Standard, "100", "", "100", "1,000.00", "0.00"},
    {EntryWindowKind::SequenceMode, "12.50", "", "12.5", "125.00", "875.00"},
    {EntryWindowKind::Standard, "-5", "", "-5", "-50.00", "1,050.00"},
    {EntryWindowKind::Manual, "100.4", "", "100", "1,000.00", "0.00"},
    {EntryWindowKind::Temporary, "100.5", "", "100", "1,000.00", "0.00"}, // halves to even
    {EntryWindowKind::Manual, "12.5", "", "12", "120.00", "880.00"},
    {EntryWindowKind::Temporary, "101.5", "over", "", "0.00", "old"},
    {EntryWindowKind::Manual, "40000", "invalid", "40000", "50.00", "old"}, // beyond a 16-bit whole number
};

} // namespace

// Trace: in the sequence-mode window, 12.50 percent of 1,000.00 gives 125.00 and a total of
// 875.00. In the manual window, 12.5 is stored as 12 and gives 120.00 and 880.00.
TEST_F(TotalsTest, PercentBoxChecksThePercentAndComputesTheLine)
{
    for (const PercentCase &c : kPercents) {
        SCOPED_TRACE(c.typed);
        auto window = Open(c.kind, "CASH");
        SetLine(*window, 1, {{L::Reference, "M1"}, {L::GrossAmount, "1,000.00"}, {L::DiscAmount, "50.00"}});
        // Rows that still read "old" afterwards show that a refused percent leaves the totals
        // uncomputed.
        window->txtTotalAmount->setText("old");
        window->txtPercent->setText(QString::fromUtf8(c.typed));
        ui::MessageScript script;
        const QString message = QString::fromUtf8(c.message);
        // A prompt is answered only when one is expected.
        if (!message.isEmpty())
            script.Answer(ui::vbOK);
        bool cancel = false;
        totals::txtPercent_Validate(*window, cancel);
        EXPECT_EQ(cancel, !message.isEmpty());
        // Empty message: no prompt; "over" gives the percent prompt; anything else gives the
        // invalid-entry prompt.
        EXPECT_EQ(Shown(script), message.isEmpty()                  ? QStringList()
                                 : message == QLatin1String("over") ? QStringList{kOver100}
                                                                    : QStringList{kInvalid});
        EXPECT_EQ(LineCell(*window, 1, L::DiscPercent), QString::fromUtf8(c.percent));
        EXPECT_EQ(LineCell(*window, 1, L::DiscAmount), QString::fromUtf8(c.discount));
        EXPECT_EQ(window->txtTotalAmount->text(), QString::fromUtf8(c.total));
        // Only an accepted, non-empty percent mirrors the line's discount in the total discount
        // box.
        if (message.isEmpty() && *c.typed) {
            EXPECT_EQ(window->txtTotalDiscount->text(), QString::fromUtf8(c.discount));
        }
        // Concatenated, so a single check proves both boxes were emptied after a percent over 100.
        if (message == QLatin1String("over")) {
            EXPECT_EQ(window->txtPercent->text() + window->txtTotalDiscount->text(), "");
        }
    }
}

// Leaving the box with "12x" fires the check, which shows its prompt and keeps the focus in the
// percent box.
TEST_F(TotalsTest, RefusedPercentKeepsTheFocus)
{
    auto window = Open(EntryWindowKind::Standard, "CA");
    SetLine(*window, 1, {{L::Reference, "M1"}, {L::GrossAmount, "100.00"}});
    window->txtPercent->setEnabled(true);
    window->txtPercent->setFocus();
    // Focus changes arrive through the event loop, so each setFocus is followed by processEvents
    // before the next step.
    QApplication::processEvents();
    window->txtPercent->setText("12x");
    EXPECT_EQ(LineCell(*window, 1, L::DiscPercent), "12x"); // the Change copies while typing
    ui::MessageScript script;
    script.Expect("Invalid entry.");
    window->txtTotalDiscount->setEnabled(true);
    window->txtTotalDiscount->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), window->txtPercent);
}

// With a registered cash payer, the percent box's Change writes only while the current line is 1.
// That line takes EM as its discount code from the type shown.
TEST_F(TotalsTest, PercentChangeWritesOnlyTheRegisteredCashPayersFirstLine)
{
    auto window = Open(EntryWindowKind::Standard, "CA");
    ShowTypeQuietly(*window, "EM-EMPLOYEE DISCOUNT");
    window->Engine().RegisteredCashPayer = true;
    window->Engine().CurrentLine = 2;
    window->txtPercent->setText("15");
    EXPECT_EQ(LineCell(*window, 1, L::DiscPercent), "");
    window->Engine().CurrentLine = 1;
    window->txtPercent->setText("10");
    EXPECT_EQ(LineCell(*window, 1, L::DiscPercent), "10");
    EXPECT_EQ(LineCell(*window, 1, L::DiscCode), "EM");

    // The check of an item entry beyond the receipt's one line writes no line.
    window->Engine().CurrentLine = 3;
    window->txtPercent->setText("20");
    bool cancel = false;
    totals::txtPercent_Validate(*window, cancel);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(window->Engine().grdSlips.Rows(), 2);
}

// Trace: blank and spaces store 0.00; 1250 stores 1,250.00, and the total goes to -250.00 with no
// cap; -5 adds to it, giving 1,005.00; "abc" is refused, keeps 9.00 and leaves the total "old".
TEST_F(TotalsTest, TypedDiscountIsStoredAsTypedOrRefused)
{
    const struct
    {
        const char *typed;
        bool accepted;
        const char *stored;
        const char *total;
    } cases[] = {
        {"", true, "0.00", "1,000.00"},    {"   ", true, "0.00", "1,000.00"}, {"1250", true, "1,250.00", "-250.00"},
        {"-5", true, "-5.00", "1,005.00"}, {"abc", false, "9.00", "old"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        auto window = Open(EntryWindowKind::Standard, "CA");
        SetLine(*window, 1, {{L::Reference, "M1"}, {L::GrossAmount, "1,000.00"}, {L::DiscAmount, "9.00"}});
        window->txtTotalAmount->setText("old");
        window->txtTotalDiscount->setText(QString::fromUtf8(c.typed));
        ui::MessageScript script;
        if (!c.accepted)
            script.Answer(ui::vbOK);
        bool cancel = false;
        totals::txtTotalDiscount_Validate(*window, cancel);
        EXPECT_EQ(cancel, !c.accepted);
        EXPECT_EQ(Shown(script), c.accepted
                                     ? QStringList()
                                     : QStringList{"Invalid entry for discount. Please check your entry.|48|Norvane"});
        EXPECT_EQ(LineCell(*window, 1, L::DiscAmount), QString::fromUtf8(c.stored));
        EXPECT_EQ(window->txtTotalAmount->text(), QString::fromUtf8(c.total));
    }

    // Ignored: a line without a reference, a registered cash payer.
    auto window = Open(EntryWindowKind::Standard, "CA");
    window->txtTotalDiscount->setText("abc");
    EXPECT_TRUE(totals::ApplyTotalDiscountEntry(*window));
    SetLine(*window, 1, {{L::Reference, "M1"}});
    window->Engine().RegisteredCashPayer = true;
    EXPECT_TRUE(totals::ApplyTotalDiscountEntry(*window));
    EXPECT_EQ(LineCell(*window, 1, L::DiscAmount), "");
}

// Trace with 0.2 for procedures and 0.1 for supplies: the MD fee's 7 becomes 0.00, the CS supply
// gets 10% of 100, which is 10.00, and the LB procedure gets 20% of 1,000.00, which is 200.00. The
// LB2 item belongs to another slip and keeps 1.00.
TEST_F(TotalsTest, ClassificationDiscountsItemsByProceduresAndSupplies)
{
    Insert("BILLING..tbMSSClassification", {{"Type", "CF-SENIOR'S"}, {"Procedures2", 0.2}, {"Supplies2", 0.1}});
    auto window = Open(EntryWindowKind::Manual, "CASH");
    SetLine(*window, 1, {{L::SlipMark, "*"}, {L::Reference, "LB1"}});
    const int fee =
        AddItem(*window, {{I::SlipRef, "LB1"}, {I::RevenueID, "MD"}, {I::GrossAmount, "500"}, {I::Discount, "7"}});
    const int supply = AddItem(*window, {{I::SlipRef, "LB1"},
                                         {I::RevenueID, "CS"},
                                         {I::GrossAmount, "100.00"},
                                         {I::LocationID, "CSR"},
                                         {I::QFSProc, "Y"}});
    const int procedure =
        AddItem(*window, {{I::SlipRef, "LB1"}, {I::RevenueID, "LB"}, {I::GrossAmount, "1,000.00"}, {I::QFSProc, "Y"}});
    const int other =
        AddItem(*window, {{I::SlipRef, "LB2"}, {I::RevenueID, "LB"}, {I::GrossAmount, "10"}, {I::Discount, "1.00"}});
    // The returned sum is 10 + 200 = 210.
    EXPECT_EQ(totals::ApplyClassificationDiscount(*window, "CF-SENIOR'S", 1).toString(), "210");
    EXPECT_EQ(ItemCell(*window, fee, I::Discount), "0.00");
    EXPECT_EQ(ItemCell(*window, supply, I::Discount), "10.00");
    EXPECT_EQ(ItemCell(*window, procedure, I::Discount), "200.00");
    EXPECT_EQ(ItemCell(*window, other, I::Discount), "1.00");
    // The apostrophe in the type is doubled in the query text.
    EXPECT_EQ(Trace(), QStringList{"SELECT * FROM billing..tbMSSClassification where Type = 'CF-SENIOR''S'"});
    EXPECT_EQ(LineCell(*window, 1, L::DiscAmount), ""); // the caller writes it

    // No row: every item 0.00. A manual line: its percent of its amount.
    EXPECT_EQ(totals::ApplyClassificationDiscount(*window, "XX-NONE", 1).toString(), "0");
    // A type with no classification row sets every item of the slip to 0.00.
    EXPECT_EQ(ItemCell(*window, procedure, I::Discount), "0.00");
    SetLine(*window, 2, {{L::Reference, "M2"}, {L::GrossAmount, "1,000.00"}, {L::DiscPercent, "20"}});
    // An unmarked manual line takes its own percent: 20 percent of 1,000.00 is 200.
    EXPECT_EQ(totals::ApplyClassificationDiscount(*window, "XX-NONE", 2).toString(), "200");
}

// Trace from 7 percent and 70.00: 12.5 stores 12 and 120.00. 150 is refused as over 100 and clears
// the percent, leaving 0.00. "x" and an empty percent keep 7 and 70.00.
TEST_F(TotalsTest, AutoDiscountAppliesAWholePercentAndAlwaysRecomputes)
{
    const struct
    {
        const char *percent;
        const char *message;
        const char *stored;
        const char *discount;
    } cases[] = {
        {"12.5", "", "12", "120.00"},
        {"150", "Discount must not be greater than 100 percent.", "", "0.00"},
        {"x", "Invalid entry.", "7", "70.00"},
        {"", "", "7", "70.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.percent);
        auto window = Open(EntryWindowKind::Standard, "CA");
        SetLine(*window, 1,
                {{L::Reference, "M1"}, {L::GrossAmount, "1,000.00"}, {L::DiscPercent, "7"}, {L::DiscAmount, "70.00"}});
        ui::MessageScript script;
        if (*c.message)
            script.Expect(QString::fromUtf8(c.message));
        totals::AutoDiscount(*window, QString::fromUtf8(c.percent));
        EXPECT_EQ(LineCell(*window, 1, L::DiscPercent), QString::fromUtf8(c.stored));
        EXPECT_EQ(LineCell(*window, 1, L::DiscAmount), QString::fromUtf8(c.discount));
        // The totals are recomputed in every case, e.g. 1,000 - 120.00 gives 880.00.
        EXPECT_EQ(window->txtTotalAmount->text(),
                  text::FormatNumber(text::Currency(1000) - text::Currency::FromText(QString::fromUtf8(c.discount))));
    }
}
