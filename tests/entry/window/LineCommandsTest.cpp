// The line commands on a receipt of three lines: Next, Edit Line, both Remove Line commands and Reset.

#include "EntryCommandTest.h"

#include "controls/frmTenderScreen.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

namespace L = ReceiptLineCol;
namespace I = ReceiptLineItemCol;

// Fixture that builds a receipt of three committed lines, for each line-command test to work on.
class LineCommands : public EntryCommandTest
{
protected:
    // Three lines typed and advanced with Next; the second a senior citizen's with a discount.
    std::unique_ptr<frmReceiptEntry> ThreeLines(EntryWindowKind kind = EntryWindowKind::Standard)
    {
        auto window = Open(kind);
        // The flag is raised around setCurrentIndex so choosing the first payment code skips its
        // click handling; it is cleared again so later changes run it.
        window->Engine().SkipPaymentCodeClick = true;
        window->cboPaymentCode->setCurrentIndex(0);
        window->Engine().SkipPaymentCodeClick = false;
        // Each line is reference, transaction code and gross amount; every line also gets 1.00
        // withholding tax.
        const char *lines[][3] = {{"CS1", "LB", "100"}, {"CS2", "XR", "200"}, {"CS3", "US", "300"}};
        for (const auto &line : lines) {
            window->txtChargeSlip->setText(Q(line[0]));
            window->txtTransCode->setText(Q(line[1]));
            window->txtGrossAmount->setText(Q(line[2]));
            window->txtWTax->setText("1.00");
            // Next commits each line and opens an empty one: three data rows, the header and the
            // new line make five rows, with CurrentLine at 4.
            window->cmdNext->click();
        }
        ui::GridModel &grid = window->Engine().grdSlips;
        grid.SetTextMatrix(2, L::DiscCode, "CF");
        grid.SetTextMatrix(2, L::DiscPercent, "20");
        grid.SetTextMatrix(2, L::DiscAmount, "40");
        grid.SetTextMatrix(2, L::MSS, "SC-SENIOR CITIZEN");
        return window;
    }
};

TEST_F(LineCommands, NextClosesEachLineAndOpensAnEmptyOne)
{
    auto window = ThreeLines();
    const ui::GridModel &grid = window->Engine().grdSlips;
    EXPECT_EQ(window->Engine().CurrentLine, 4);
    EXPECT_EQ(grid.Rows(), 5);
    EXPECT_EQ(grid.Row(), 4);
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(grid.TextMatrix(row, L::Reference), QStringLiteral("CS%1").arg(row));
    EXPECT_EQ(grid.TextMatrix(3, L::GrossAmount), "300");
    // Row 4 is the empty line Next opened after CS3, and the boxes are cleared for it.
    EXPECT_EQ(grid.TextMatrix(4, L::Reference), QString());
    EXPECT_EQ(window->txtChargeSlip->text(), QString());
    EXPECT_EQ(window->txtTransCode->text(), QString());
}

TEST_F(LineCommands, EditLineFillsTheBoxesFromTheChosenLineAndNextOpensTheFollowingOneIntact)
{
    auto window = ThreeLines();
    clsReceiptEntry &engine = window->Engine();
    ui::GridModel &grid = engine.grdSlips;
    grid.SetRow(2);
    // The withholding tax is typed before Edit to show Edit clears it for a non-company payment.
    window->txtWTax->setText("1.00");
    window->cmdEdit->click();

    EXPECT_EQ(engine.CurrentLine, 2);
    EXPECT_EQ(window->txtChargeSlip->text(), "CS2");
    EXPECT_EQ(window->txtTransCode->text(), "XR");
    EXPECT_EQ(window->txtGrossAmount->text(), "200");
    EXPECT_EQ(window->txtWTax->text(), QString()) << "only company payments keep the withholding tax";
    EXPECT_EQ(grid.TextMatrix(2, L::WTax), QString());
    EXPECT_TRUE(window->optSenior->isChecked());
    EXPECT_EQ(engine.DiscountClassCode, "CF");
    EXPECT_EQ(window->txtPercent->text(), "20");
    // The 40 stored in the grid comes back formatted as 40.00.
    EXPECT_EQ(window->txtTotalDiscount->text(), "40.00");
    // The last totals call selects the discount class by the line's MSS text.
    EXPECT_EQ(totals->calls.last(), "SelectClassByCode SC-SENIOR CITIZEN");

    // Next from the middle line: the grid's current row and CurrentLine both reach line 3, which is kept and
    // opened for editing.
    window->cmdNext->click();
    EXPECT_EQ(engine.CurrentLine, 3);
    EXPECT_EQ(grid.Rows(), 5) << "no row appended";
    EXPECT_EQ(grid.TextMatrix(3, L::Reference), "CS3");
    EXPECT_EQ(grid.TextMatrix(3, L::TransCode), "US");
    EXPECT_EQ(grid.TextMatrix(3, L::GrossAmount), "300");
    EXPECT_EQ(window->txtChargeSlip->text(), "CS3");
    EXPECT_EQ(window->txtGrossAmount->text(), "300");
    EXPECT_TRUE(window->optNone->isChecked());
}

TEST_F(LineCommands, EditLineChoosesTheDiscountOptionFromTheLine)
{
    const struct
    {
        const char *code;
        const char *amount;
        const char *option;
    } cases[] = {{"CF", "40", "optSenior"}, {"QF", "40", "optQFS"}, {"GD", "10", "optGeneral"}, {"", "", "optNone"}};
    auto window = ThreeLines();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        window->Engine().grdSlips.SetTextMatrix(1, L::DiscCode, Q(c.code));
        window->Engine().grdSlips.SetTextMatrix(1, L::DiscAmount, Q(c.amount));
        window->Engine().grdSlips.SetRow(1);
        window->cmdEdit->click();
        EXPECT_TRUE(window->findChild<QRadioButton *>(Q(c.option))->isChecked());
    }
}

TEST_F(LineCommands, RemoveLineTakesTheLineAndItsItemsOut)
{
    auto window = ThreeLines();
    clsReceiptEntry &engine = window->Engine();
    ui::GridModel &grid = engine.grdSlips;
    grid.SetRow(2);
    window->cmdRemove->click();
    // The slips mock records that the removed line's items were taken out by its reference.
    EXPECT_EQ(slips->calls, QStringList{"RemoveSlipDetails CS2"});
    EXPECT_EQ(grid.Rows(), 4);
    // Rows drop from 5 to 4 and CS3 moves up into row 2.
    EXPECT_EQ(grid.TextMatrix(2, L::Reference), "CS3");
    EXPECT_EQ(engine.CurrentLine, grid.Row());
    // CurrentLine follows the grid's current row, and totals are recomputed for that row.
    EXPECT_EQ(totals->calls.last(), QStringLiteral("ComputeTotals %1").arg(grid.Row()));
    EXPECT_EQ(QApplication::focusWidget(), window->txtChargeSlip);

    // The only line stays as an empty line.
    auto single = Open(EntryWindowKind::Standard);
    // The only line has a mark in column 0 and a reference; removing it keeps the row, clearing
    // only the data columns.
    single->Engine().grdSlips.SetTextMatrix(1, L::SlipMark, "*");
    single->Engine().grdSlips.SetTextMatrix(1, L::Reference, "CS9");
    single->cmdRemove->click();
    EXPECT_EQ(single->Engine().grdSlips.Rows(), 2);
    EXPECT_EQ(single->Engine().grdSlips.TextMatrix(1, L::SlipMark), "*") << "column 0 keeps what it holds";
    EXPECT_EQ(single->Engine().grdSlips.TextMatrix(1, L::Reference), QString());
}

TEST_F(LineCommands, RemoveLineOfAnItemDeductsItFromItsLineAndChecksTheCashAgain)
{
    auto window = ThreeLines();
    clsReceiptEntry &engine = window->Engine();
    ui::GridModel &items = engine.grdPentry;
    // A header row and two items, both of line CS1.
    items.SetRows(3);
    items.SetTextMatrix(1, I::SlipRef, "CS1");
    // 60.125 is expected to reach DeductFromLine rounded to 60.13, and the empty discount as 0.
    items.SetTextMatrix(1, I::GrossAmount, "60.125");
    items.SetTextMatrix(1, I::Discount, "");
    items.SetTextMatrix(2, I::SlipRef, "CS1");

    // Row 0 is the header, so Remove Line must do nothing and ask no lookup.
    items.SetRow(0);
    window->cmdRemoveDetail->click();
    EXPECT_EQ(items.Rows(), 3) << "the header row is no item";
    EXPECT_TRUE(lineLookups->calls.isEmpty());

    // Total 540.00 with 1000 tendered: the cash is brought down to 540.00, the change is 1000 -
    // 540 = 460.00, and the tab returns to the first page.
    window->txtTotalAmount->setText("540.00");
    window->txtCashAmount->setText("600.00");
    window->txtCashTendered->setText("1000");
    items.SetRow(1);
    window->cmdRemoveDetail->click();
    EXPECT_EQ(items.Rows(), 2);
    EXPECT_EQ(lineLookups->calls, QStringList{"DeductFromLine CS1 60.13 0"});
    EXPECT_EQ(window->txtCashAmount->text(), "540.00");
    EXPECT_EQ(window->txtCashTendered->text(), "1,000.00");
    EXPECT_EQ(window->txtChange->text(), "460.00");
    EXPECT_EQ(window->txtTotalPayment->text(), "540.00");
    EXPECT_EQ(window->SSTab1->currentIndex(), 0);

    // An item of no line leaves CurrentLine on a data row.
    engine.CurrentLine = 2;
    items.SetTextMatrix(1, I::SlipRef, "");
    items.SetRow(1);
    window->cmdRemoveDetail->click();
    EXPECT_EQ(items.Rows(), 2) << "the only item row stays, emptied";
    EXPECT_EQ(engine.CurrentLine, 2);
}

TEST_F(LineCommands, NextRefusesProfessionalFeeItemsWhereTheyBelongOnTemporaryReceipts)
{
    // With the check on, a line that holds an MD item under the general class is refused by Next.
    Site().IsAllowMDEntryValidate = true;
    auto window = ThreeLines();
    clsReceiptEntry &engine = window->Engine();
    engine.grdPentry.SetTextMatrix(1, I::RevenueID, "MD");
    window->cboClass->addItem("GD-GENERAL");
    window->cboClass->setCurrentIndex(window->cboClass->count() - 1);
    ui::MessageScript script;
    script.Expect("Cannot Proceed! Please use TR Entry for Professional Fee.");
    window->cmdNext->click();
    // CurrentLine stays 4 and rows stay 5, so the refused Next committed nothing.
    EXPECT_EQ(engine.CurrentLine, 4);
    EXPECT_EQ(engine.grdSlips.Rows(), 5);
    // GD, the part before the dash of "GD-GENERAL", is read from the list before the check refuses
    // the line.
    EXPECT_EQ(engine.DiscountClassCode, "GD") << "taken from the list before the check";
    EXPECT_EQ(script.Prompts().value(0).icon, ui::vbInformation);
}

TEST_F(LineCommands, ResetAsksBeforeItClearsAndProposesTheNextNumber)
{
    // Dual screen on, so Reset also clears the tender screen checked at the end.
    Site().ActivateDualScreen = 1;
    auto window = ThreeLines();
    clsReceiptEntry &engine = window->Engine();
    window->txtPatientName->setText("SANTOS, MARIA");
    engine.RegisteredCashPayer = true;
    engine.DiscountClassCode = "CF";

    {
        ui::MessageScript script;
        script
            .Expect("Do you want to ignore the data entry made on the screen? if YES, data entered will be cleared "
                    "and will not be saved. if NO, you may continue with this option.")
            .Answer(ui::vbNo);
        window->cmdReset->click();
        EXPECT_EQ(script.Prompts().value(0).buttons, ui::vbYesNo);
        EXPECT_EQ(script.Prompts().value(0).icon, ui::vbQuestion);
        // The default is the second button, No, so pressing Enter at the question keeps the entry.
        EXPECT_EQ(script.Prompts().value(0).defaultButton, ui::vbDefaultButton2);
    }
    EXPECT_EQ(engine.grdSlips.Rows(), 5) << "No keeps everything";

    ui::MessageScript script;
    // Yes this time, so Reset clears everything.
    script.Answer(ui::vbYes);
    save->calls.clear();
    window->cmdReset->click();
    EXPECT_EQ(engine.grdSlips.Rows(), 2);
    EXPECT_EQ(window->txtPatientName->text(), QString());
    EXPECT_EQ(window->txtRefNum->text(), "OR000900");
    EXPECT_EQ(QApplication::focusWidget(), window->cboPaymentCode);
    EXPECT_FALSE(engine.SkipPaymentCodeClick);
    // The registered-payer flag is cleared so the next walk-in's lines go to the line grid.
    EXPECT_FALSE(engine.RegisteredCashPayer) << "the next walk-in's lines go to the line grid";
    EXPECT_EQ(engine.DiscountClassCode, QString());
    EXPECT_EQ(totals->calls.last(), "LoadDiscountTypes");
    EXPECT_EQ(TenderScreen()->Amount(), "0.00");
    // The test deletes the tender screen itself once its amount is checked.
    delete TenderScreen();
}

} // namespace
