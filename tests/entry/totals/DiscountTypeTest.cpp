#include "TotalsTest.h"

#include "entry/totals/modDiscountType.h"
#include "main/WorkstationState.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/MessageScript.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace L = ReceiptLineCol;
namespace I = ReceiptLineItemCol;

// Discount types CF and EM with rates for laboratory (an out-patient rate for EM) and the general rates of
// central supply; the urinalysis is a special item; assessment A1 is a patient's, A2 a walk-in's.
class DiscountType : public TotalsTest
{
protected:
    void SetUp() override
    {
        TotalsTest::SetUp();
        // List entries are built from RevenueID, a hyphen and ItemName, which is why the tests
        // choose texts such as "EM-EMPLOYEE".
        Exec("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName) VALUES ('CF', 'SENIOR CITIZEN')");
        Exec("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName) VALUES ('EM', 'EMPLOYEE')");
        Exec("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName) VALUES ('SD', 'SENIOR DISCOUNT')");
        Insert("BUILD_FILE..tbcoDiscountRates",
               {{"DiscountType", "CF"}, {"RevenueID", "LB"}, {"Rate", 20}, {"SpecialRate", 20}});
        // EM on LB has three distinct rates, so each selection case can tell which column was
        // used: 10 regular, 5 special, 7.5 out-patient.
        Insert("BUILD_FILE..tbcoDiscountRates",
               {{"DiscountType", "EM"}, {"RevenueID", "LB"}, {"Rate", 10}, {"SpecialRate", 5}, {"OPRate", 7.5}});
        // EM on CS has no OPRate, so the central supply case can only propose the general rate of
        // 8.
        Insert("BUILD_FILE..tbcoDiscountRates",
               {{"DiscountType", "EM"}, {"RevenueID", "CS"}, {"Rate", 8}, {"SpecialRate", 8}});
        Insert("BUILD_FILE..tbcoDiscountRates",
               {{"DiscountType", "SD"}, {"RevenueID", "LB"}, {"Rate", 5}, {"SpecialRate", 5}});
        // CBC is not special and UA is, so a UA item draws SpecialRate (5 for EM) instead of the
        // regular or out-patient rate.
        Insert("BILLING..tbBillExamListing", {{"RevenueID", "LB"}, {"ItemID", "CBC"}, {"IsSpecial", 0}});
        Insert("BILLING..tbBillExamListing", {{"RevenueID", "LB"}, {"ItemID", "UA"}, {"IsSpecial", 1}});
        // A1 carries a patient ID number and A2 the ID CASH; with EM on LB the tests expect 10 for
        // A1 and 7.5 for A2.
        Insert("BILLING..tbCashAssessment", {{"RefNum", "A1"}, {"IDNum", "12345"}});
        Insert("BILLING..tbCashAssessment", {{"RefNum", "A2"}, {"IDNum", "CASH"}});
    }

    // A window whose type list is filled, with a slip line LB0001 on line 1 at CurrentLine.
    std::unique_ptr<frmReceiptEntry> Window(EntryWindowKind kind = EntryWindowKind::Standard)
    {
        auto window = Open(kind, "CA");
        totals::LoadDiscountTypes(*window);
        SetLine(*window, 1, {{L::SlipMark, "*"}, {L::Reference, "LB0001"}, {L::GrossAmount, "1,000.00"}});
        // Drops the queries made while opening and loading, so each test's Trace starts with the
        // selection it makes.
        ClearTrace();
        return window;
    }

    // findText gives -1 when no entry matches, and setCurrentIndex(-1) leaves the box with no
    // selection; passing "" picks the empty first entry.
    static void Choose(frmReceiptEntry &window, const QString &type)
    {
        window.cboClass->setCurrentIndex(window.cboClass->findText(type));
    }
};

TEST_F(DiscountType, ListHoldsAnEmptyEntryAndTheTypesWithoutAClick)
{
    auto window = Open(EntryWindowKind::Standard, "CA");
    // DiscCode is preset to "kept" and the box is disabled to show two things: loading fills the
    // list without the selection handling touching the line, and loading enables the box again.
    SetLine(*window, 1, {{L::Reference, "M1"}, {L::DiscCode, "kept"}});
    window->cboClass->setEnabled(false);
    totals::LoadDiscountTypes(*window);
    QStringList entries;
    for (int i = 0; i < window->cboClass->count(); ++i)
        entries << window->cboClass->itemText(i);
    // The empty entry comes first; the expected order EM, CF, SD is not the order in which the
    // fixture inserted the codes.
    EXPECT_EQ(entries, (QStringList{"", "EM-EMPLOYEE", "CF-SENIOR CITIZEN", "SD-SENIOR DISCOUNT"}));
    EXPECT_TRUE(window->cboClass->isEnabled());
    EXPECT_EQ(LineCell(*window, 1, L::DiscCode), "kept");
}

TEST_F(DiscountType, SelectionProposesTheRateAndComputesTheLine)
{
    const struct
    {
        const char *note;
        EntryWindowKind kind;
        const char *reference; // txtChargeSlip
        const char *revenue;
        const char *item;
        const char *percent;  // proposed
        const char *itemRate; // column 32 of the standard window
    } cases[] = {
        {"charge slip: the out-patient rate", EntryWindowKind::Standard, "LB0001", "LB", "CBC", "7.5", "7.5"},
        {"a patient's assessment: the regular rate", EntryWindowKind::Standard, "A1", "LB", "CBC", "10", "10"},
        {"a walk-in's assessment: the out-patient rate", EntryWindowKind::Standard, "A2", "LB", "CBC", "7.5", "7.5"},
        {"special item", EntryWindowKind::Standard, "LB0001", "LB", "UA", "5", "5"},
        {"central supply: the general rate", EntryWindowKind::Standard, "LB0001", "CS", "ANY", "8", "8"},
        {"central supply, sequence-mode window: none", EntryWindowKind::SequenceMode, "LB0001", "CS", "ANY", "3", ""},
        {"no rate row", EntryWindowKind::Standard, "LB0001", "XR", "CXR", "3", "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.note);
        auto window = Window(c.kind);
        // The reference typed here decides the rate: a charge slip or a walk-in's assessment (ID
        // CASH) takes OPRate 7.5, and a patient's assessment takes the regular 10.
        window->txtChargeSlip->setText(QString::fromUtf8(c.reference));
        // The typed 3 stays in the box in the cases where no rate applies, so those rows expect
        // "3" back.
        window->txtPercent->setText("3");
        const int item = AddItem(*window, {{I::SlipRef, "LB0001"},
                                           {I::RevenueID, QString::fromUtf8(c.revenue)},
                                           {I::ItemID, QString::fromUtf8(c.item)},
                                           {I::GrossAmount, "1,000.00"}});
        Choose(*window, "EM-EMPLOYEE");
        EXPECT_EQ(window->txtPercent->text(), QString::fromUtf8(c.percent));
        EXPECT_EQ(ItemCell(*window, item, I::WithLoyaltyPointsDr), QString::fromUtf8(c.itemRate));
        EXPECT_EQ(LineCell(*window, 1, L::DiscCode), "EM");
        EXPECT_EQ(LineCell(*window, 1, L::MSS), "EM-EMPLOYEE");
        EXPECT_EQ(LineCell(*window, 1, L::DiscPercent), QString::fromUtf8(c.percent));
        // The general path: the percent of the item's gross.
        const QString discount = text::FormatNumber(text::Currency(10 * text::ToDouble(QString::fromUtf8(c.percent))));
        EXPECT_EQ(LineCell(*window, 1, L::DiscAmount), discount);
        EXPECT_EQ(window->txtTotalDiscount->text(), discount);
        EXPECT_EQ(window->txtTotalAmount->text(),
                  text::FormatNumber(text::Currency(1000) - text::Currency::FromText(discount)));
    }
}

TEST_F(DiscountType, RateLookUpTextsOfTheTwoORWindows)
{
    auto standard = Window();
    // The apostrophe in the item ID checks that it is doubled inside the quoted literal; the
    // standard window's query unions the exam-listing join, for revenues other than CS, with a
    // plain rate row for CS and PH.
    AddItem(*standard, {{I::SlipRef, "LB0001"}, {I::RevenueID, "LB"}, {I::ItemID, "O'K"}});
    Choose(*standard, "EM-EMPLOYEE");
    EXPECT_EQ(Trace().first(),
              "Select Rate,SpecialRate,y.IsSpecial as IsSpecial,isnull(OPRate,0) as OPRate from "
              "Build_File..tbcoDiscountRates z left join Billing..tbBillExamlisting y on z.RevenueID = y.revenueid "
              "where z.DiscountType = 'EM' and  z.revenueid = 'LB' and y.ItemID = 'O''K' and 'LB' not in ('CS') "
              "UNION ALL Select Rate,SpecialRate,0 as IsSpecial,isnull(OPRate,0) as OPRate from "
              "Build_File..tbcoDiscountRates z where z.DiscountType = 'EM' and  z.revenueid = 'LB' and "
              "z.revenueID in ('CS','PH')");

    // The sequence-mode window runs the join alone, without the union, and then reads the
    // assessment named in txtChargeSlip.
    auto sequence = Window(EntryWindowKind::SequenceMode);
    AddItem(*sequence, {{I::SlipRef, "LB0001"}, {I::RevenueID, "LB"}, {I::ItemID, "CBC"}});
    sequence->txtChargeSlip->setText("A1");
    // Cleared after the setup steps so that the first two traced queries are those of the
    // selection.
    ClearTrace();
    Choose(*sequence, "EM-EMPLOYEE");
    EXPECT_EQ(Trace().mid(0, 2),
              (QStringList{"Select Rate,SpecialRate,y.IsSpecial as IsSpecial,isnull(OPRate,0) as OPRate from "
                           "Build_File..tbcoDiscountRates z left join Billing..tbBillExamlisting y on z.RevenueID = "
                           "y.revenueid where z.DiscountType = 'EM' and  z.revenueid = 'LB' and y.ItemID = 'CBC'",
                           "Select * from Billing..tbCashAssessment where RefNum = 'A1'"}));
}

TEST_F(DiscountType, LastItemWinsAndTLWSeniorDiscountIsTwenty)
{
    auto window = Window();
    AddItem(*window, {{I::SlipRef, "LB0001"}, {I::RevenueID, "LB"}, {I::ItemID, "UA"}});
    // The rate of the last item stays: the CBC item under a charge slip gives 7.5, not the 5 the
    // special UA item would give, even though the CBC item belongs to slip OTHER.
    AddItem(*window, {{I::SlipRef, "OTHER"}, {I::RevenueID, "LB"}, {I::ItemID, "CBC"}});
    Choose(*window, "EM-EMPLOYEE");
    EXPECT_EQ(window->txtPercent->text(), "7.5");

    // Under client code TLW, the SD type proposes 20 rather than its table rate of 5.
    Site().ClientCode = "TLW";
    Choose(*window, "SD-SENIOR DISCOUNT");
    EXPECT_EQ(window->txtPercent->text(), "20");
}

TEST_F(DiscountType, EmptyEntryClearsTheTypeAndRecomputesOnlyWithAPercent)
{
    auto window = Window(EntryWindowKind::SequenceMode);
    SetLine(*window, 1, {{L::SlipMark, ""}, {L::DiscAmount, "5.00"}});
    Choose(*window, "EM-EMPLOYEE");
    EXPECT_TRUE(window->txtTotalDiscount->isEnabled());
    EXPECT_EQ(LineCell(*window, 1, L::DiscAmount), "0.00"); // no percent: 0 of the amount
    EXPECT_TRUE(Trace().isEmpty());                         // no item rows, no look-up

    window->txtPercent->setText("");
    window->txtTotalDiscount->setText("5.00"); // applied again at the end of the selection
    SetLine(*window, 1, {{L::DiscAmount, "5.00"}});
    // Choosing the empty entry clears the line's code and MSS text and disables the total-discount
    // box; with no percent, the amount stays at the 5.00 typed into the total.
    Choose(*window, "");
    EXPECT_EQ(LineCell(*window, 1, L::DiscCode), "");
    EXPECT_EQ(LineCell(*window, 1, L::MSS), "");
    EXPECT_FALSE(window->txtTotalDiscount->isEnabled());
    EXPECT_EQ(LineCell(*window, 1, L::DiscAmount), "5.00");

    window->txtPercent->setText("10");
    Choose(*window, "EM-EMPLOYEE");
    Choose(*window, "");
    EXPECT_EQ(LineCell(*window, 1, L::DiscAmount), "100.00");
}

TEST_F(DiscountType, VatExemptResetWritesLineOne)
{
    Site().ActivateBIRVatExemptMeds = 1;
    auto window = Window();
    SetLine(*window, 3, {{L::Reference, "PH3"}, {L::VatExempt, "9.00"}});
    window->Engine().CurrentLine = 3;
    window->txtChargeSlip->setText("PH3");
    Choose(*window, "CF-SENIOR CITIZEN");
    EXPECT_EQ(LineCell(*window, 1, L::VatExempt), "0");
    EXPECT_EQ(LineCell(*window, 3, L::VatExempt), "9.00");
    Choose(*window, "EM-EMPLOYEE");
    EXPECT_EQ(LineCell(*window, 1, L::VatExempt), "0.00");
}

TEST_F(DiscountType, EnterEnablesTheBoxesAndSeniorsGetTwenty)
{
    auto window = Window();
    window->cboClass->setFocus();
    // Processing events lets the focus change take effect before the key press; the later call
    // lets the focus move made by the handler arrive.
    QApplication::processEvents();
    Choose(*window, "CF-SENIOR CITIZEN");
    int key = ui::vbKeyReturn;
    // Enter on a chosen type enables the percent and total-discount boxes and, for CF, proposes 20
    // and moves focus to the percent box; Enter on the empty entry disables both boxes.
    totals::cboClass_KeyPress(*window, key);
    EXPECT_EQ(window->txtPercent->text(), "20");
    EXPECT_TRUE(window->txtPercent->isEnabled());
    EXPECT_TRUE(window->txtTotalDiscount->isEnabled());
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), window->txtPercent);

    Choose(*window, "");
    totals::cboClass_KeyPress(*window, key);
    EXPECT_FALSE(window->txtPercent->isEnabled());
    EXPECT_FALSE(window->txtTotalDiscount->isEnabled());
}

TEST_F(DiscountType, SelectClassByCodeMatchesTwoLettersInTheORWindowsOnly)
{
    auto window = Window();
    totals::SelectClassByCode(*window, "CF-ANY NAME");
    EXPECT_EQ(window->cboClass->currentText(), "CF-SENIOR CITIZEN");
    totals::SelectClassByCode(*window, "ZZ");
    EXPECT_EQ(window->cboClass->currentText(), "CF-SENIOR CITIZEN");
    EXPECT_EQ(LineCell(*window, 1, L::MSS), "CF-SENIOR CITIZEN"); // its Click ran

    auto manual = Window(EntryWindowKind::Manual);
    // The manual window needs the whole entry text; a partial match falls back to index 0, the
    // empty entry.
    totals::SelectClassByCode(*manual, "CF-ANY NAME");
    EXPECT_EQ(manual->cboClass->currentIndex(), 0);
    totals::SelectClassByCode(*manual, "CF-SENIOR CITIZEN");
    EXPECT_EQ(manual->cboClass->currentText(), "CF-SENIOR CITIZEN");
}

TEST_F(DiscountType, ManualAndTemporaryWindowsGiveTheClassificationDiscount)
{
    // The classification row gives EM 0.25 for procedures and supplies. Manual and temporary
    // windows take the discount from it: 0.25 of the item's 400.00 is 100.00, leaving 1,000.00 −
    // 100.00 = 900.00.
    Insert("BILLING..tbMSSClassification", {{"Type", "EM-EMPLOYEE"}, {"Procedures2", 0.25}, {"Supplies2", 0.25}});
    for (EntryWindowKind kind : {EntryWindowKind::Manual, EntryWindowKind::Temporary}) {
        auto window = Window(kind);
        AddItem(*window, {{I::SlipRef, "LB0001"}, {I::RevenueID, "LB"}, {I::GrossAmount, "400.00"}});
        Choose(*window, "EM-EMPLOYEE");
        EXPECT_EQ(LineCell(*window, 1, L::DiscAmount), "100.00");
        EXPECT_EQ(LineCell(*window, 1, L::MSS), "EM-EMPLOYEE");
        EXPECT_EQ(window->txtTotalAmount->text(), "900.00");
        Choose(*window, "CF-SENIOR CITIZEN"); // no classification row
        // The temporary window still proposes CF's 20 percent while the manual one leaves the
        // percent empty, yet both compute 0.00 because the row is missing.
        EXPECT_EQ(window->txtPercent->text(), QString::fromUtf8(kind == EntryWindowKind::Temporary ? "20" : ""));
        EXPECT_EQ(LineCell(*window, 1, L::DiscAmount), "0.00");
    }
}

TEST_F(DiscountType, NamesAndIDNumbersAreLookedUp)
{
    auto window = Window();
    // The name comes back as code, hyphen and name, and is also kept in Engine().DiscountTypeName;
    // an unknown code gives an empty string, and the traced queries show the apostrophe doubled.
    EXPECT_EQ(totals::GetDiscountTypeName(*window, "EM"), "EM-EMPLOYEE");
    EXPECT_EQ(window->Engine().DiscountTypeName, "EM-EMPLOYEE");
    EXPECT_EQ(totals::GetDiscountTypeName(*window, "Q'"), "");
    // GetAssessmentIDNum returns the IDNum of the matching cash assessment, or an empty string
    // when no row matches.
    EXPECT_EQ(totals::GetAssessmentIDNum(*window, "A2"), "CASH");
    EXPECT_EQ(totals::GetAssessmentIDNum(*window, "NONE"), "");
    EXPECT_EQ(Trace(), (QStringList{"Select RevenueID + '-' + ItemName as DiscountType from "
                                    "BUILD_FILE..tbcorevenuecode where RevenueID = 'EM'",
                                    "Select RevenueID + '-' + ItemName as DiscountType from "
                                    "BUILD_FILE..tbcorevenuecode where RevenueID = 'Q'''",
                                    "Select * from Billing..tbCashAssessment where RefNum = 'A2'",
                                    "Select * from Billing..tbCashAssessment where RefNum = 'NONE'"}));
}
