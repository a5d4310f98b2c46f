#include "TotalsTest.h"

#include "entry/totals/modItemDiscount.h"
#include "platform/text/Format.h"
#include "platform/ui/MessageScript.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <string>

namespace L = ReceiptLineCol;
namespace I = ReceiptLineItemCol;

// Line 1 is slip CS1 of 1,000.00 with two items; line 2 slip CS2 with one; the panel open on CS1's second item.
class ItemDiscount : public TotalsTest
{
protected:
    std::unique_ptr<frmReceiptEntry> Window(const QString &paymentCode = QStringLiteral("CA"))
    {
        auto window = Open(EntryWindowKind::Standard, paymentCode);
        SetLine(*window, 1, {{L::SlipMark, "*"}, {L::Reference, "CS1"}, {L::GrossAmount, "1,000.00"}, {L::WTax, "20"}});
        SetLine(*window, 2,
                {{L::SlipMark, "*"}, {L::Reference, "CS2"}, {L::GrossAmount, "500.00"}, {L::DiscAmount, "50.00"}});
        first = AddItem(*window, {{I::SlipRef, "CS1"}, {I::GrossAmount, "800.01"}, {I::Discount, "10.00"}});
        second = AddItem(*window, {{I::SlipRef, "CS1"}, {I::GrossAmount, "199.99"}, {I::Discount, "2.50"}});
        other = AddItem(*window, {{I::SlipRef, "CS2"}, {I::GrossAmount, "500.00"}, {I::Discount, "50.00"}});
        window->Engine().grdPentry.SetRow(second);
        window->frmPerItemDiscount->show();
        // A marker text, so a refusal can be seen to leave the total alone.
        window->txtTotalAmount->setText("old");
        return window;
    }
    int first = 0, second = 0, other = 0;
};

TEST_F(ItemDiscount, PercentGivesTheClickedItemItsDiscountAndTheLineTheSum)
{
    const struct
    {
        const char *typed;
        const char *itemDiscount;
        const char *percent;
        const char *lineDiscount;
    } cases[] = {
        {"12.5", "25.00", "12.5", "35"}, // 24.99875 shown with two decimals
        {"10.50", "21.00", "10.5", "31"},
        {"", "2.50", "", "12.5"}, // no item changes; the line's items are added up
        {"-10", "-20.00", "-10", "-10"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        auto window = Window();
        window->txtPerItemDiscount->setText(QString::fromUtf8(c.typed));
        ui::MessageScript script;
        script.Answer(ui::vbOK);
        totals::EnterPerItemDiscount(*window);
        EXPECT_EQ(Shown(script), QStringList{"Discount Computed!|64|Information!"});
        EXPECT_EQ(ItemCell(*window, second, I::Discount), QString::fromUtf8(c.itemDiscount));
        EXPECT_EQ(ItemCell(*window, first, I::Discount), "10.00");
        EXPECT_EQ(ItemCell(*window, other, I::Discount), "50.00");
        EXPECT_EQ(LineCell(*window, 1, L::DiscPercent), QString::fromUtf8(c.percent));
        EXPECT_EQ(LineCell(*window, 1, L::DiscAmount), QString::fromUtf8(c.lineDiscount));
        const text::Currency net = text::Currency(1000) - text::Currency::FromText(QString::fromUtf8(c.lineDiscount));
        EXPECT_EQ(window->txtNetAmount->text(), text::FormatNumber(net));
        EXPECT_EQ(window->txtTotalAmount->text(), text::FormatNumber(net + text::Currency(450)));
        EXPECT_TRUE(window->frmPerItemDiscount->isHidden());
        EXPECT_EQ(QApplication::focusWidget(), window->cmdNext);
    }
}

TEST_F(ItemDiscount, RefusalsLeaveItemsAndTotalsAlone)
{
    const struct
    {
        const char *typed;
        const char *message;
        const char *percent;
        const char *lineDiscount;
    } cases[] = {
        {"12x", "Invalid entry.|64|Norvane", "7", "70.00"},
        {"100.01", "Discount must not be greater than 100 percent.|64|Norvane", "", "0.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        auto window = Window();
        SetLine(*window, 1, {{L::DiscPercent, "7"}, {L::DiscAmount, "70.00"}});
        window->txtPerItemDiscount->setText(QString::fromUtf8(c.typed));
        ui::MessageScript script;
        script.Answer(ui::vbOK);
        totals::EnterPerItemDiscount(*window);
        EXPECT_EQ(Shown(script), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(LineCell(*window, 1, L::DiscPercent), QString::fromUtf8(c.percent));
        EXPECT_EQ(LineCell(*window, 1, L::DiscAmount), QString::fromUtf8(c.lineDiscount));
        EXPECT_EQ(ItemCell(*window, second, I::Discount), "2.50");
        EXPECT_EQ(window->txtTotalAmount->text(), "old");
        EXPECT_FALSE(window->frmPerItemDiscount->isHidden());
    }
}

TEST_F(ItemDiscount, AnItemOfAnotherLineOrAManualLineIsNotChanged)
{
    auto window = Window();
    window->Engine().grdPentry.SetRow(other);
    window->txtPerItemDiscount->setText("50");
    ui::MessageScript script;
    // One OK answer is queued for each of the two calls.
    script.Answer(ui::vbOK).Answer(ui::vbOK);
    totals::EnterPerItemDiscount(*window);
    EXPECT_EQ(ItemCell(*window, other, I::Discount), "50.00");
    EXPECT_EQ(LineCell(*window, 1, L::DiscAmount), "12.5");

    SetLine(*window, 1, {{L::SlipMark, ""}});
    window->Engine().grdPentry.SetRow(second);
    window->frmPerItemDiscount->show();
    totals::EnterPerItemDiscount(*window);
    EXPECT_EQ(ItemCell(*window, second, I::Discount), "2.50");
}

// The line's net and the total deduct what the receipt's totals deduct of it: its withholding tax under a company
// payment and wherever the standard window's switch deducts it, and the VAT exemption its net deducted.
TEST_F(ItemDiscount, WithholdingTaxCountsAsTheReceiptsTotalDeductsIt)
{
    const struct
    {
        const char *code;
        int wtDeductions;
        const char *vatExemption;
        const char *net;
    } cases[] = {
        {"CO", 0, "", "880.00"},
        {"CA", 0, "", "900.00"},
        {"CA", 1, "", "880.00"},
        {"CA", 0, "10.71", "889.29"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.code) + "/" + std::to_string(c.wtDeductions) + "/" + c.vatExemption);
        Site().ActivateCashierWTDeductions = c.wtDeductions;
        auto window = Window(QString::fromUtf8(c.code));
        SetLine(*window, 1, {{L::VatExemption, QString::fromUtf8(c.vatExemption)}});
        SetLine(*window, 2, {{L::Reference, ""}}); // adds nothing
        AddItem(*window, {{I::SlipRef, "CS1"}, {I::Discount, "87.50"}, {I::GrossAmount, ""}});
        // An empty percent changes no item, so only the sum and the deductions move the net.
        window->txtPerItemDiscount->setText("");
        ui::MessageScript script;
        script.Answer(ui::vbOK);
        totals::EnterPerItemDiscount(*window);
        EXPECT_EQ(window->txtNetAmount->text(), QString::fromUtf8(c.net));
        EXPECT_EQ(window->txtTotalAmount->text(), QString::fromUtf8(c.net));
    }
}
