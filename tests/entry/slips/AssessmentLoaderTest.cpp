/*
 * Exercises slips::LoadCashAssessment, slips::ConfirmManualChargeSlip, slips::IsRevenueGroupD and
 * the slips slice's LoadSlipOrAssessment against rows inserted into BILLING..tbCashAssessment.
 * Each test checks the traced commands, the item grid grdPentry, the line grid grdSlips, the
 * LoadedSlipRecord and the discount widgets. AddItem builds one assessment row from fixed defaults
 * plus per-test overrides. SetUp seeds two revenue codes and one exam name for the loader's
 * item-name lookup to find. Most tests are tables of cases run in a loop, each setting the Site()
 * fields it needs and then opening a fresh window of one EntryWindowKind.
 */
#include "SlipsTest.h"

#include "entry/slips/modAssessmentLoader.h"
#include "platform/db/TestSeam.h"
#include "platform/ui/Failures.h"
#include "platform/ui/MessageScript.h"

#include <QComboBox>
#include <QLineEdit>

#include <map>
#include <string>

namespace I = ReceiptLineItemCol;
using slips::LoadCashAssessment;

namespace {

using Fields = std::map<QString, QVariant>;

// Returns the text of one grid row, cell by cell, in the order the column list gives, so an
// expectation names only the columns it checks.
QStringList AssessmentRow(frmReceiptEntry &window, int row, std::initializer_list<int> cols)
{
    QStringList cells;
    for (int col : cols)
        cells << window.Engine().grdPentry.TextMatrix(row, col);
    return cells;
}

// Collects one column of grdPentry from row 1 to the last row, skipping row 0, so a grid with one
// data row yields a one-element list.
QStringList Column(frmReceiptEntry &window, int col)
{
    QStringList cells;
    const ui::GridModel &items = window.Engine().grdPentry;
    for (int row = 1; row < items.Rows(); ++row)
        cells << items.TextMatrix(row, col);
    return cells;
}

} // namespace

// Each test starts from SlipsTest's setup plus the revenue codes, exam name and site values set in
// SetUp; m_assessID numbers the rows the test inserts.
class AssessmentLoaderTest : public SlipsTest
{
protected:
    // One assessed item of the assessment: a walk-in's laboratory item of 100.00 unless the fields say otherwise.
    void AddItem(const QString &refNum, const Fields &fields = {})
    {
        // Besides the item itself, the defaults give payor CASH a discount of 20 named SC-SENIOR
        // of type SC, a manual gross of 100 and manual discount of 12.5, filled card and VAT data,
        // loyalty flags Y and N, and no package.
        Fields row = {{"RefNum", refNum},
                      {"AssessID", QString::number(++m_assessID)},
                      {"IDNum", "CASH"},
                      {"HospNum", "H0001"},
                      {"PatientName", "REYES, CARLO"},
                      {"RevenueID", "LB"},
                      {"ItemID", "CBC"},
                      {"Description", "HEMATOLOGY"},
                      {"Quantity", 1},
                      {"Amount", 100},
                      {"AccountCode", "4101"},
                      {"DepartmentID", "LAB"},
                      {"CreditTrans", "N"},
                      {"RequestDocID", "D001"},
                      {"LocationID", ""},
                      {"Communication", true},
                      {"QFSProc", "Q1"},
                      {"CheckerID", "CHK01"},
                      {"AssessUserID", "LAB01"},
                      {"CardNum", "C-1"},
                      {"CardTypeID", "SC"},
                      {"CardDiscount", 10},
                      {"CashPrice", 95.5},
                      {"WithLoyaltyPoints", "Y"},
                      {"WithLoyaltyPointsDr", "N"},
                      {"VatExemptMeds", true},
                      {"VatExempt", 10.71},
                      {"VatDeduction", 1.5},
                      {"ManuGross", 100},
                      {"ManuDiscount", 12.5},
                      {"Discount", 20},
                      {"DiscountName", "SC-SENIOR"},
                      {"DiscountType", "SC"},
                      {"DiscountRate", 20},
                      {"PackageCode", ""},
                      {"PackageAmount", 0}};
        // Overrides replace defaults by key, and an empty QVariant stores a database Null, which
        // the Null tests rely on. A key absent from the defaults adds one more column to the
        // insert.
        for (const auto &[name, value] : fields)
            row[name] = value;
        // std::map keeps the pairs sorted by name, so the insert lists its columns alphabetically
        // rather than in the order written above.
        Insert("BILLING..tbCashAssessment", std::vector<std::pair<QString, QVariant>>(row.begin(), row.end()));
    }

    void SetUp() override
    {
        // The base setup runs first; the rows below are what the loader reads besides the
        // assessment itself.
        SlipsTest::SetUp();
        // LB is in group A and MD in group D, so the revenue group test expects MD to pass the
        // group D check and LB to fail it.
        Insert("BUILD_FILE..tbCoRevenueCode",
               {{"RevenueID", "LB"}, {"ItemName", "LABORATORY"}, {"DRCR", "D"}, {"RWith", "N"}, {"LGRP", "A"}});
        Insert("BUILD_FILE..tbCoRevenueCode",
               {{"RevenueID", "MD"}, {"ItemName", "PROFESSIONAL FEE"}, {"DRCR", "D"}, {"RWith", "N"}, {"LGRP", "D"}});
        // Only LB/CBC has an exam name, so a loaded CBC row shows CBC NAME while FBS or X rows
        // keep the assessment's own description.
        Insert("BILLING..tbBillExamListing", {{"RevenueID", "LB"}, {"ItemID", "CBC"}, {"Description", "CBC NAME"}});
        // With DEMO and isAllowedDefaultProcess False, the first test expects the plain
        // spCash_LoadAssessment procedure and no discount fields on the line.
        Site().ClientCode = "DEMO";
        Site().isAllowedDefaultProcess = "False";
    }

    // Incremented by every AddItem of a test and never reset within it, so the first inserted row
    // has AssessID 1, which the first test reads back in column AssessID.
    int m_assessID = 0;
};

TEST_F(AssessmentLoaderTest, LoadsTheHeaderAndEveryItemColumn)
{
    // Two items of AS1: the default CBC, and an FBS of quantity 3 located at LAB1 with
    // Communication off.
    AddItem("AS1");
    AddItem("AS1", {{"ItemID", "FBS"}, {"Quantity", 3}, {"LocationID", "LAB1"}, {"Communication", false}});
    auto window = Open(EntryWindowKind::Standard);

    // Typed with blanks and in lower case: trimmed in the command, upper case with the blanks in the record.
    EXPECT_TRUE(LoadCashAssessment(*window, " as1 "));
    // One load command, then one item-name lookup per row in insert order; the database error test
    // counts these as queries 1, 2 and 3.
    EXPECT_EQ(Trace(), QStringList({"BILLING..spCash_LoadAssessment 'as1'", "BILLING..spCash_ItemName 'LB','CBC'",
                                    "BILLING..spCash_ItemName 'LB','FBS'"}));

    // The columns are listed in the order of the expected strings below, so each entry pairs with
    // the value at the same position.
    const std::initializer_list<int> cols = {
        I::RowMark,     I::RevenueID,    I::ItemID,        I::Description,  I::Quantity,     I::UnitCost,
        I::GrossAmount, I::LGRP,         I::RWith,         I::AssessID,     I::DepartmentID, I::RequestDocID,
        I::HasLocation, I::LocationID,   I::Communication, I::Hospnum,      I::SlipRef,      I::AccountCode,
        I::DRCR,        I::IDNum,        I::AssessUserID,  I::QFSProc,      I::CheckerID,    I::CardNum,
        I::CardTypeID,  I::CardDiscount, I::CashPrice,     I::SlipDiscount, I::Discount};
    // Row 1 holds RowMark *, Description from the exam listing, 100.00 cost and gross, LGRP A and
    // RWith N from the revenue code, HasLocation 0 for the empty LocationID, SlipRef as typed,
    // DRCR D, CardDiscount and CashPrice as stored (10, 95.5), SlipDiscount 20.00 and an empty
    // Discount.
    EXPECT_EQ(AssessmentRow(*window, 1, cols),
              QStringList({"*",     "LB",   "CBC",   "CBC NAME", "1.00", "100.00", "100.00", "A",     "N", "1",
                           "LAB",   "D001", "0",     "",         "1",    "H0001",  " AS1 ",  "4101",  "D", "CASH",
                           "LAB01", "Q1",   "CHK01", "C-1",      "SC",   "10",     "95.5",   "20.00", ""}));
    // Worked example: Amount 100 over Quantity 3 gives UnitCost 100 / 3 = 33.33 while GrossAmount
    // stays 100.00; LAB1 sets HasLocation to 1, and Communication false shows 0.
    EXPECT_EQ(AssessmentRow(*window, 2,
                            {I::Description, I::Quantity, I::UnitCost, I::GrossAmount, I::HasLocation, I::LocationID,
                             I::Communication}),
              QStringList({"HEMATOLOGY", "3.00", "33.33", "100.00", "1", "LAB1", "0"}));
    // Row 0 plus the two loaded items.
    EXPECT_EQ(window->Engine().grdPentry.Rows(), 3);

    const clsReceiptEntry &entry = window->Engine();
    const LoadedSlipRecord &slip = entry.LoadedSlip;
    EXPECT_EQ(slip.Reference, " AS1 ");
    EXPECT_EQ(slip.PayorName, "REYES, CARLO");
    EXPECT_EQ(slip.Description, "HEMATOLOGY"); // the assessment's own descriptions, not the item names
    EXPECT_EQ(slip.AccountCode, "4101");
    EXPECT_EQ(slip.FromCharge, "");
    EXPECT_EQ(slip.IDNum, "CASH");
    EXPECT_EQ(slip.DepartmentID, "LAB");
    EXPECT_EQ(slip.CreditTrans, "N");
    EXPECT_EQ(entry.PatientHospnum, "H0001");
    EXPECT_EQ(slip.CheckerID, "CHK01");
    EXPECT_EQ(slip.AssessUserID, "LAB01");
    EXPECT_EQ(slip.CardNum, "C-1");
    EXPECT_EQ(slip.CardTypeID, "SC");
    EXPECT_EQ(slip.ItemID, "CBC");
    EXPECT_EQ(slip.HeaderDiscountName, "SC-SENIOR");
    EXPECT_EQ(slip.HeaderDiscountType, "SC");
    // Amount and ManuGross sum the rows, 100 + 100 = 200, and ManuDiscount sums 12.5 + 12.5 = 25.
    EXPECT_EQ(slip.Amount.toString(), "200");
    EXPECT_EQ(slip.ManuGross.toString(), "200");
    EXPECT_EQ(slip.ManuDiscount.toString(), "25");
    EXPECT_EQ(slip.VatDeduction, 0); // the switch is off
    EXPECT_EQ(slip.LoyaltyAmount.toString(), "0");
    // A laboratory item outside the default process: the line takes no discount fields.
    EXPECT_EQ(slip.Discount, 0);
    EXPECT_EQ(slip.DiscountName, "");
}

TEST_F(AssessmentLoaderTest, TheProcedureAndTheReferenceByWindowAndSite)
{
    AddItem("AS1");
    // Each case gives the window, the site's ClientCode and isAllowedDefaultProcess text, and the
    // first traced command. TLW, GANP and WUNOL get spCash_LoadAssessment_New whatever the switch;
    // DEMO gets it only for True or -1, not False or 0; lower-case tlw is not matched. The
    // standard and sequence-mode windows trim the reference.
    const struct
    {
        EntryWindowKind kind;
        const char *client;
        const char *allowed;
        const char *command;
    } cases[] = {
        {EntryWindowKind::Standard, "TLW", "False", "BILLING..spCash_LoadAssessment_New 'AS1'"},
        {EntryWindowKind::Standard, "GANP", "0", "BILLING..spCash_LoadAssessment_New 'AS1'"},
        {EntryWindowKind::Standard, "WUNOL", "", "BILLING..spCash_LoadAssessment_New 'AS1'"},
        {EntryWindowKind::Standard, "tlw", "False", "BILLING..spCash_LoadAssessment 'AS1'"}, // compared exactly
        {EntryWindowKind::Standard, "DEMO", "True", "BILLING..spCash_LoadAssessment_New 'AS1'"},
        {EntryWindowKind::Standard, "DEMO", "-1", "BILLING..spCash_LoadAssessment_New 'AS1'"},
        {EntryWindowKind::Standard, "DEMO", "0", "BILLING..spCash_LoadAssessment 'AS1'"},
        {EntryWindowKind::SequenceMode, "TLW", "False", "BILLING..spCash_LoadAssessment_New 'AS1'"},
        {EntryWindowKind::SequenceMode, "DEMO", "False", "BILLING..spCash_LoadAssessment 'AS1'"},
        // The older windows: always the first procedure, the reference as given.
        {EntryWindowKind::Manual, "GANP", "True", "BILLING..spCash_LoadAssessment ' AS1 '"},
        {EntryWindowKind::Temporary, "TLW", "1", "BILLING..spCash_LoadAssessment ' AS1 '"},
    };
    // The same AS1 row serves every case, and only the first traced command is compared, so the
    // item-name lookups that follow do not matter.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.client) + " " + c.allowed + " " + std::to_string(int(c.kind)));
        Site().ClientCode = Q(c.client);
        Site().isAllowedDefaultProcess = Q(c.allowed);
        // Each case opens its own window after the site fields are set.
        auto window = Open(c.kind);
        LoadCashAssessment(*window, " AS1 ");
        EXPECT_EQ(Trace().value(0), Q(c.command));
    }
}

TEST_F(AssessmentLoaderTest, NoRowsGivesFalseWithTheRecordResetAndTheGridsUntouched)
{
    // No AddItem here, so NOSUCH finds no rows for any window kind.
    for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::SequenceMode, EntryWindowKind::Manual,
                                 EntryWindowKind::Temporary}) {
        SCOPED_TRACE(int(kind));
        auto window = Open(kind);
        clsReceiptEntry &entry = window->Engine();
        LoadedSlipRecord &slip = entry.LoadedSlip;
        // Stale values in the record, the hospital number and grid row 1, so the test can tell
        // which of them the failed load resets.
        slip.Reference = slip.PayorName = slip.CheckerID = slip.CardTypeID = slip.HeaderDiscountType = "OLD";
        slip.CreditTrans = "Y";
        slip.Amount = slip.LoyaltyAmount = slip.ManuGross = text::Currency(5);
        slip.VatDeduction = 3;
        entry.PatientHospnum = "H9";
        entry.grdPentry.SetTextMatrix(1, I::RevenueID, "XR");
        // A script with no expectations; the Prompts check below then asserts that no message box
        // was shown.
        ui::MessageScript script;

        EXPECT_FALSE(LoadCashAssessment(*window, "NOSUCH"));
        EXPECT_TRUE(script.Prompts().isEmpty());
        // The grid keeps row 0 and the XR row unchanged, since an empty result writes nothing to
        // it.
        EXPECT_EQ(entry.grdPentry.Rows(), 2);
        EXPECT_EQ(ItemCell(*window, 1, I::RevenueID), "XR");
        EXPECT_EQ(slip.Reference, "");
        EXPECT_EQ(slip.PayorName, "");
        EXPECT_EQ(slip.CreditTrans, "N");
        EXPECT_EQ(slip.Amount, text::Currency());
        // What each window's reset leaves alone.
        const bool orWindow = entry.IsORWindow();
        EXPECT_EQ(slip.CheckerID, orWindow ? QString() : QStringLiteral("OLD"));
        EXPECT_EQ(slip.ManuGross, orWindow ? text::Currency() : text::Currency(5));
        EXPECT_EQ(slip.LoyaltyAmount, kind == EntryWindowKind::Temporary ? text::Currency(5) : text::Currency());
        EXPECT_EQ(slip.VatDeduction, kind == EntryWindowKind::Standard ? 0 : 3);
        // CardTypeID, HeaderDiscountType and PatientHospnum keep their stale values in every
        // window kind.
        EXPECT_EQ(slip.CardTypeID, "OLD");
        EXPECT_EQ(slip.HeaderDiscountType, "OLD");
        EXPECT_EQ(entry.PatientHospnum, "H9");
    }
}

TEST_F(AssessmentLoaderTest, NullsAndOddNumbersReadAsEmptyOrZero)
{
    // First row: Null quantity, AssessID, CreditTrans, card, manual and discount fields, an Amount
    // of 250 and pharmacy revenue PH.
    AddItem("AS1", {{"Quantity", QVariant()},
                    {"Amount", 250},
                    {"AssessID", QVariant()},
                    {"CreditTrans", QVariant()},
                    {"CardDiscount", QVariant()},
                    {"CashPrice", QVariant()},
                    {"ManuGross", QVariant()},
                    {"ManuDiscount", QVariant()},
                    {"Discount", QVariant()},
                    {"DiscountRate", QVariant()},
                    {"RevenueID", "PH"}});
    // Second row: Quantity 0 with Null Amount and Communication.
    AddItem("AS1", {{"Quantity", 0}, {"Amount", QVariant()}, {"Communication", QVariant()}});
    auto window = Open(EntryWindowKind::Standard);

    EXPECT_TRUE(LoadCashAssessment(*window, "AS1"));
    // A Null quantity reads as 1, so UnitCost = 250 / 1 = 250.00; Null AssessID, CardDiscount and
    // CashPrice show as empty text.
    EXPECT_EQ(AssessmentRow(*window, 1,
                            {I::Quantity, I::UnitCost, I::GrossAmount, I::AssessID, I::CardDiscount, I::CashPrice}),
              QStringList({"1.00", "250.00", "250.00", "", "", ""}));
    // Quantity 0 also shows 1.00; the Null Amount gives 0.00 for cost, gross and SlipDiscount, and
    // the Null Communication shows 0.
    EXPECT_EQ(AssessmentRow(*window, 2, {I::Quantity, I::UnitCost, I::GrossAmount, I::Communication, I::SlipDiscount}),
              QStringList({"1.00", "0.00", "0.00", "0", "0.00"}));
    const LoadedSlipRecord &slip = window->Engine().LoadedSlip;
    EXPECT_EQ(slip.CreditTrans, ""); // a Null flag is not "N"
    // Amount is 250 + 0 = 250; ManuGross is Null + 100 = 100, the Null counted as zero.
    EXPECT_EQ(slip.Amount.toString(), "250");
    EXPECT_EQ(slip.ManuGross.toString(), "100");

    // A pharmacy item last: its Null discount and rate read 0.
    AddItem("AS2", {{"RevenueID", "PH"}, {"Discount", QVariant()}, {"DiscountRate", QVariant()}});
    // The same window loads again. AS2's only row is PH, so the line takes its discount fields:
    // Null Discount and DiscountRate read 0, and the default DiscountName SC-SENIOR comes through.
    EXPECT_TRUE(LoadCashAssessment(*window, "AS2"));
    EXPECT_EQ(slip.Discount, 0);
    EXPECT_EQ(slip.DiscountRate, 0);
    EXPECT_EQ(slip.DiscountName, "SC-SENIOR");
}

TEST_F(AssessmentLoaderTest, TheLinesDescriptionJoinsTheItemsDescriptions)
{
    // Every row uses ItemID X, which has no exam name, so the descriptions reach the line as
    // stored.
    const struct
    {
        std::vector<QVariant> descriptions;
        const char *joined;
    } cases[] = {
        {{"A", "A", "B", "B"}, "A B B"},
        {{"A", QVariant(), "B", "B"}, "B"}, // a Null empties the text; the join starts again
        {{"A", "B", "A"}, "A B A"},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.joined);
        // A new reference per case, because the rows of earlier cases stay in the table.
        const QString ref = QStringLiteral("AS%1").arg(++n);
        for (const QVariant &description : c.descriptions)
            AddItem(ref, {{"Description", description}, {"ItemID", "X"}});
        auto window = Open(EntryWindowKind::Standard);
        ASSERT_TRUE(LoadCashAssessment(*window, ref));
        // Traced: A, A, B, B gives A B B, the second A dropped while the text was A, and the
        // second B kept once the text was A B. A, B, A keeps all three. The expected values match
        // appending each description unless the text built so far equals it.
        EXPECT_EQ(window->Engine().LoadedSlip.Description, Q(c.joined));
        // The older windows take the first row's description alone.
        auto manual = Open(EntryWindowKind::Manual);
        ASSERT_TRUE(LoadCashAssessment(*manual, ref));
        // The expected value is the first row's description alone, so later rows, Nulls included,
        // do not change it.
        EXPECT_EQ(manual->Engine().LoadedSlip.Description, c.descriptions.front().toString());
    }
}

TEST_F(AssessmentLoaderTest, ALoadReplacesTheItemsOfTheLinesReferenceAndKeepsOtherLines)
{
    AddItem("AS1");
    AddItem("AS1", {{"ItemID", "FBS"}});
    AddItem("AS2", {{"ItemID", "UA"}});
    auto window = Open(EntryWindowKind::Standard);
    clsReceiptEntry &entry = window->Engine();
    // An item of another line sits in row 1 and the grid's last row is filled: one row is added.
    entry.grdPentry.SetTextMatrix(1, I::RevenueID, "XR");
    entry.grdPentry.SetTextMatrix(1, I::SlipRef, "OTHER");

    ASSERT_TRUE(LoadCashAssessment(*window, "AS1"));
    EXPECT_EQ(Column(*window, I::SlipRef), QStringList({"OTHER", "AS1", "AS1"}));
    // The same reference again: its rows are replaced, not doubled.
    ASSERT_TRUE(LoadCashAssessment(*window, "AS1"));
    // A second load of the same reference leaves one copy of its rows.
    EXPECT_EQ(Column(*window, I::SlipRef), QStringList({"OTHER", "AS1", "AS1"}));
    // The line held AS1: loading AS2 on it drops AS1's rows.
    entry.grdSlips.SetTextMatrix(1, ReceiptLineCol::Reference, "AS1");
    ASSERT_TRUE(LoadCashAssessment(*window, "AS2"));
    EXPECT_EQ(Column(*window, I::SlipRef), QStringList({"OTHER", "AS2"}));
    // The OTHER row keeps RevenueID XR with an empty ItemID; only the new UA row has an item code.
    EXPECT_EQ(Column(*window, I::ItemID), QStringList({"", "UA"}));
}

TEST_F(AssessmentLoaderTest, TheWorkedExampleOfLoyaltyAndDiscounts)
{
    Site().isLoyaltyCard = true;
    // Row 1 earns loyalty but not the Dr sum; row 2 earns both.
    AddItem("AS1", {{"Amount", 100.03}, {"WithLoyaltyPoints", "Y"}, {"WithLoyaltyPointsDr", "N"}});
    AddItem("AS1", {{"Amount", 5000}, {"WithLoyaltyPoints", "Y"}, {"WithLoyaltyPointsDr", "Y"}});
    auto window = Open(EntryWindowKind::Standard);

    ASSERT_TRUE(LoadCashAssessment(*window, "AS1"));
    // Each item takes 20 percent: 100.03 × 0.2 = 20.006, shown as 20.01, and 5000 × 0.2 = 1000.00.
    // This window puts no upper bound on the amount.
    EXPECT_EQ(Column(*window, I::SlipDiscount), QStringList({"20.01", "1000.00"}));
    EXPECT_EQ(Column(*window, I::WithLoyaltyPoints), QStringList({"Y", "Y"}));
    EXPECT_EQ(Column(*window, I::WithLoyaltyPointsDr), QStringList({"N", "Y"}));
    const LoadedSlipRecord &slip = window->Engine().LoadedSlip;
    // Amount and LoyaltyAmount sum both rows, 100.03 + 5000 = 5100.03; LoyaltyAmountDr takes only
    // the row flagged Dr, 5000.
    EXPECT_EQ(slip.Amount, text::Currency(5100.03));
    EXPECT_EQ(slip.LoyaltyAmount, text::Currency(5100.03));
    EXPECT_EQ(slip.LoyaltyAmountDr, text::Currency(5000));
}

TEST_F(AssessmentLoaderTest, TheItemsDiscountByWindowSitePayorAndLocation)
{
    // Each case gives the payor name, item amount and location, then the expected SlipDiscount and
    // Discount cells and the Discount column width.
    const struct
    {
        EntryWindowKind kind;
        const char *client;
        const char *payor;
        double amount;
        const char *location;
        const char *slipDiscount;
        const char *discount;
        int width; // of column 8, hidden before the load
    } cases[] = {
        // Outside the default process: the standard window has no bound, the sequence-mode window 2500.
        {EntryWindowKind::Standard, "DEMO", "OP", 5000, "", "1000.00", "", 0},
        {EntryWindowKind::SequenceMode, "DEMO", "", 5000, "", "0.00", "", 0},
        {EntryWindowKind::SequenceMode, "DEMO", "", 5000, "LAB1", "1000.00", "", 0},
        {EntryWindowKind::SequenceMode, "DEMO", "", 2500, "", "500.00", "", 0},
        // The payor-name prefix: "PH" without regard to case in the standard window only.
        {EntryWindowKind::Standard, "TLW", "ph0001", 150.25, "", "12.500", "12.500", 900},
        {EntryWindowKind::Standard, "TLW", "OP1", 150.25, "", "12.500", "12.500", 900},
        {EntryWindowKind::Standard, "TLW", "CS1", 150.25, "", "12.500", "12.500", 900},
        {EntryWindowKind::SequenceMode, "TLW", "PH0001", 150.25, "", "12.50", "12.50", 900},
        {EntryWindowKind::SequenceMode, "TLW", "ph0001", 150.25, "LAB1", "30.05", "", 0},
        // No prefix ("op" is compared with case): the rate of a located item, nothing for another.
        {EntryWindowKind::Standard, "TLW", "op1", 150.25, "LAB1", "30.05", "", 0},
        {EntryWindowKind::Standard, "TLW", "op1", 150.25, "", "", "", 0},
        {EntryWindowKind::SequenceMode, "TLW", "REYES", 150.25, "", "", "", 0},
        // The older windows: one rule for every site and payor.
        {EntryWindowKind::Manual, "TLW", "PH0001", 2500, "", "500.00", "", 0},
        {EntryWindowKind::Manual, "DEMO", "", 2500.01, "", "0.00", "", 0},
        {EntryWindowKind::Temporary, "GANP", "", 10000, "LAB1", "2000.00", "", 0},
        {EntryWindowKind::Temporary, "DEMO", "OP", 2500.01, "", "0.00", "", 0},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.client) + " " + c.payor + " " + std::to_string(c.amount) + " " +
                     std::to_string(int(c.kind)));
        // A new reference per case; earlier rows remain in the table.
        const QString ref = QStringLiteral("AS%1").arg(++n);
        AddItem(ref, {{"Amount", c.amount}, {"LocationID", c.location}});
        Site().ClientCode = Q(c.client);
        auto window = Open(c.kind);
        // Set after Open and before the load; the prefix cases depend on this text.
        window->txtPatientName->setText(Q(c.payor));
        // The Discount column is hidden first, so the width check shows whether the load made it
        // visible.
        window->Engine().grdPentry.SetColWidth(I::Discount, 0);
        // Rate cases take 20 percent, for example 150.25 × 0.2 = 30.05 and 2500 × 0.2 = 500.00.
        // Bound cases above 2500 without a location get 0.00, as 5000 and 2500.01 show, while LAB1
        // lifts the bound for 5000 and 10000. The fixed 12.500 or 12.50 equals AddItem's default
        // ManuDiscount of 12.5; only those cases fill the Discount column and widen it to 900.
        ASSERT_TRUE(LoadCashAssessment(*window, ref));
        EXPECT_EQ(AssessmentRow(*window, 1, {I::SlipDiscount, I::Discount}),
                  QStringList({Q(c.slipDiscount), Q(c.discount)}));
        EXPECT_EQ(window->Engine().grdPentry.ColWidth(I::Discount), c.width);
    }
}

TEST_F(AssessmentLoaderTest, TheDiscountFieldsAreTheLastItemsByRevenueAndSite)
{
    // Each case inserts two rows, FIRST (discount 3, rate 5) and then LAST (discount 7, rate 20).
    // In DEMO's standard and sequence-mode windows a last LB row gives nothing, while a last CS or
    // PH row gives LAST's values. TLW takes LAST's values whatever the revenue. The manual window
    // takes them only for a last PH row. No case expects FIRST's values.
    const struct
    {
        EntryWindowKind kind;
        const char *client;
        const char *revenues[2];
        double discount;
        const char *name;
    } cases[] = {
        {EntryWindowKind::Standard, "DEMO", {"CS", "LB"}, 0, ""},
        {EntryWindowKind::Standard, "DEMO", {"LB", "CS"}, 7, "LAST"},
        {EntryWindowKind::Standard, "DEMO", {"LB", "PH"}, 7, "LAST"},
        {EntryWindowKind::Standard, "TLW", {"PH", "LB"}, 7, "LAST"}, // the default process: whatever the code
        {EntryWindowKind::SequenceMode, "DEMO", {"CS", "LB"}, 0, ""},
        {EntryWindowKind::SequenceMode, "DEMO", {"LB", "CS"}, 7, "LAST"},
        // The manual-OR window: pharmacy items only, whatever the site.
        {EntryWindowKind::Manual, "TLW", {"PH", "LB"}, 0, ""},
        {EntryWindowKind::Manual, "DEMO", {"LB", "PH"}, 7, "LAST"},
        {EntryWindowKind::Manual, "DEMO", {"LB", "CS"}, 0, ""},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.client) + " " + c.revenues[0] + c.revenues[1] + " " + std::to_string(int(c.kind)));
        const QString ref = QStringLiteral("AS%1").arg(++n);
        AddItem(ref, {{"RevenueID", c.revenues[0]}, {"Discount", 3}, {"DiscountName", "FIRST"}, {"DiscountRate", 5}});
        AddItem(ref, {{"RevenueID", c.revenues[1]}, {"Discount", 7}, {"DiscountName", "LAST"}, {"DiscountRate", 20}});
        Site().ClientCode = Q(c.client);
        auto window = Open(c.kind);
        ASSERT_TRUE(LoadCashAssessment(*window, ref));
        const LoadedSlipRecord &slip = window->Engine().LoadedSlip;
        EXPECT_EQ(slip.Discount, c.discount);
        EXPECT_EQ(slip.DiscountName, Q(c.name));
        // DiscountRate follows the same choice: 20 from LAST, or 0.
        EXPECT_EQ(slip.DiscountRate, c.discount == 0 ? 0 : 20);
    }

    // The temporary-receipt window keeps no discount fields; it takes the first row's item code.
    AddItem("TR1", {{"RevenueID", "PH"}, {"ItemID", "PH001"}, {"Discount", 7}});
    AddItem("TR1", {{"RevenueID", "PH"}, {"ItemID", "PH002"}});
    auto window = Open(EntryWindowKind::Temporary);
    LoadedSlipRecord &slip = window->Engine().LoadedSlip;
    // A marker the temporary window's load is expected to leave in place.
    slip.DiscountName = "KEPT";
    ASSERT_TRUE(LoadCashAssessment(*window, "TR1"));
    EXPECT_EQ(slip.DiscountName, "KEPT");
    EXPECT_EQ(slip.ItemID, "PH001");
    // ... which the manual-OR window does not set.
    auto manual = Open(EntryWindowKind::Manual);
    // Marked the same way: the manual window's load is expected to leave ItemID untouched.
    manual->Engine().LoadedSlip.ItemID = "KEPT";
    ASSERT_TRUE(LoadCashAssessment(*manual, "TR1"));
    EXPECT_EQ(manual->Engine().LoadedSlip.ItemID, "KEPT");
}

TEST_F(AssessmentLoaderTest, VatExemptDataAndVatDeductionBySiteSwitchAndWindow)
{
    AddItem("AS1", {{"VatExempt", 10.71}, {"VatDeduction", 1.5}, {"VatExemptMeds", true}});
    // Row 2 carries a lower-case y loyalty flag, which the loyalty sum ignores.
    AddItem("AS1", {{"VatExempt", 4}, {"VatDeduction", 2.25}, {"VatExemptMeds", false}, {"WithLoyaltyPoints", "y"}});
    Site().isLoyaltyCard = true;
    // Both VAT switches and the loyalty programme are on; per case only ClientCode and the window
    // vary.
    Site().ActivateBIRVatExemptMeds = 1;
    Site().ActivateCashierRegularVATDeduction = 1;
    // Column31 is grid column WithLoyaltyPoints. The standard window shows VatExemptMeds there as
    // True or False, the sequence-mode and manual windows show the loyalty flags, and the
    // temporary window shows nothing.
    const struct
    {
        EntryWindowKind kind;
        const char *client;
        QStringList vatExempt;
        QStringList column31;
        double deduction;
    } cases[] = {
        {EntryWindowKind::Standard, "ZERKU", {"0", "0"}, {"True", "False"}, 3.75},
        {EntryWindowKind::Standard, "DEMO", {"", ""}, {"True", "False"}, 3.75},
        {EntryWindowKind::SequenceMode, "ZERKU", {"10.71", "4"}, {"Y", "y"}, 0},
        {EntryWindowKind::Manual, "ZERKU", {"", ""}, {"Y", "y"}, 0},
        {EntryWindowKind::Temporary, "ZERKU", {"", ""}, {"", ""}, 0},
    };
    // The standard window's deduction sums both rows, 1.5 + 2.25 = 3.75. Its VatExempt column
    // shows 0 for ZERKU and stays empty for DEMO; only the sequence-mode window copies the stored
    // 10.71 and 4.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.client) + " " + std::to_string(int(c.kind)));
        Site().ClientCode = Q(c.client);
        auto window = Open(c.kind);
        ASSERT_TRUE(LoadCashAssessment(*window, "AS1"));
        EXPECT_EQ(Column(*window, I::VatExempt), c.vatExempt);
        EXPECT_EQ(Column(*window, I::WithLoyaltyPoints), c.column31);
        EXPECT_DOUBLE_EQ(window->Engine().LoadedSlip.VatDeduction, c.deduction);
        // The loyalty sums follow the flags, not column 31; a lower-case "y" earns nothing.
        const bool loyalty = c.kind != EntryWindowKind::Temporary;
        // The sum is 100 because only row 1 has the upper-case Y; the temporary window keeps no
        // loyalty sum.
        EXPECT_EQ(window->Engine().LoadedSlip.LoyaltyAmount, loyalty ? text::Currency(100) : text::Currency());
    }
}

TEST_F(AssessmentLoaderTest, APackageItemSetsTheLoyaltySumsAndLocksTheDiscountBoxes)
{
    Site().isLoyaltyCard = true;
    const Fields loyal = {{"WithLoyaltyPoints", "Y"}, {"WithLoyaltyPointsDr", "Y"}};
    // A package row: code EXEC01, package amount 1500, item amount 50, and AddItem's default
    // loyalty flags.
    const Fields package = {{"PackageCode", "EXEC01"}, {"PackageAmount", 1500}, {"Amount", 50}};
    // PK1 puts the package after two loyalty items, PK2 puts it before them, and PK3 has two
    // package rows, the last with a Null amount.
    AddItem("PK1", {{"Amount", 100}, {"WithLoyaltyPoints", "Y"}, {"WithLoyaltyPointsDr", "Y"}});
    AddItem("PK1", {{"Amount", 200}, {"WithLoyaltyPoints", "Y"}, {"WithLoyaltyPointsDr", "Y"}});
    AddItem("PK1", package);
    AddItem("PK2", package);
    AddItem("PK2", {{"Amount", 100}, {"WithLoyaltyPoints", "Y"}, {"WithLoyaltyPointsDr", "Y"}});
    AddItem("PK2", {{"Amount", 200}, {"WithLoyaltyPoints", "Y"}, {"WithLoyaltyPointsDr", "Y"}});
    AddItem("PK3", {{"PackageCode", "P"}, {"PackageAmount", 700}});
    AddItem("PK3", {{"PackageCode", "P"}, {"PackageAmount", QVariant()}});

    // PK1 gives 1500: the package amount replaces the 100 + 200 = 300 earned before it. PK2 gives
    // 1500 + 100 + 200 = 1800, because the items after the package add to it. PK3 ends on a Null
    // package amount, so 0. LoyaltyAmountDr is expected to match each time. The temporary window
    // sets neither sum and locks nothing.
    const struct
    {
        EntryWindowKind kind;
        const char *ref;
        double sum;
        bool locked;
    } cases[] = {
        {EntryWindowKind::Standard, "PK1", 1500, true},     {EntryWindowKind::Standard, "PK2", 1800, true},
        {EntryWindowKind::Standard, "PK3", 0, true}, // the last package's Null amount reads 0
        {EntryWindowKind::SequenceMode, "PK1", 1500, true}, {EntryWindowKind::Manual, "PK1", 1500, true},
        {EntryWindowKind::Manual, "PK2", 1800, true},       {EntryWindowKind::Temporary, "PK1", 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.ref) + " " + std::to_string(int(c.kind)));
        auto window = Open(c.kind);
        // All three boxes start enabled, so the test sees which ones the load disables.
        for (QWidget *box : {static_cast<QWidget *>(window->cboClass), static_cast<QWidget *>(window->txtPercent),
                             static_cast<QWidget *>(window->txtTotalDiscount)})
            box->setEnabled(true);
        ASSERT_TRUE(LoadCashAssessment(*window, Q(c.ref)));
        const LoadedSlipRecord &slip = window->Engine().LoadedSlip;
        EXPECT_EQ(slip.LoyaltyAmount, text::Currency(c.sum));
        EXPECT_EQ(slip.LoyaltyAmountDr, text::Currency(c.sum));
        EXPECT_EQ(window->txtTotalDiscount->isEnabled(), !c.locked);
        // The standard window's discount class decides the list and the percent box: its empty text enables them.
        const bool classOpen = c.kind == EntryWindowKind::Standard || !c.locked;
        EXPECT_EQ(window->cboClass->isEnabled(), classOpen);
        EXPECT_EQ(window->txtPercent->isEnabled(), classOpen);
    }

    // Without the programme nothing of this happens.
    Site().isLoyaltyCard = false;
    auto window = Open(EntryWindowKind::Manual);
    window->txtTotalDiscount->setEnabled(true);
    ASSERT_TRUE(LoadCashAssessment(*window, "PK1"));
    EXPECT_EQ(window->Engine().LoadedSlip.LoyaltyAmount, text::Currency());
    // With the programme off, the WithLoyaltyPoints column stays empty for all three PK1 rows, and
    // the total discount box stays enabled.
    EXPECT_EQ(Column(*window, I::WithLoyaltyPoints), QStringList({"", "", ""}));
    EXPECT_TRUE(window->txtTotalDiscount->isEnabled());
}

TEST_F(AssessmentLoaderTest, TheAssessmentsDiscountTypeIsShownOncePerItem)
{
    AddItem("AS1");
    AddItem("AS1", {{"ItemID", "FBS"}});
    // Each case gives the name handed to totals, the starting state of cboClass and txtPercent,
    // and the expected text and state. A found, listed SC-SENIOR is shown and both boxes are
    // disabled. An empty or unlisted name leaves the text empty; the standard window then enables
    // the boxes, while the sequence-mode window keeps their starting state. The manual case shows
    // nothing and keeps its start.
    const struct
    {
        EntryWindowKind kind;
        const char *found;
        bool startEnabled;
        const char *shown;
        bool enabled;
    } cases[] = {
        {EntryWindowKind::Standard, "", false, "", true},
        {EntryWindowKind::Standard, "SC-SENIOR", true, "SC-SENIOR", false},
        {EntryWindowKind::Standard, "NOT-LISTED", false, "", true}, // a text the list lacks leaves it as it is
        {EntryWindowKind::SequenceMode, "", false, "", false},
        {EntryWindowKind::SequenceMode, "", true, "", true},
        {EntryWindowKind::SequenceMode, "SC-SENIOR", true, "SC-SENIOR", false},
        {EntryWindowKind::Manual, "SC-SENIOR", true, "", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.found) + " " + std::to_string(int(c.kind)));
        // The call log is shared across cases, so it is cleared before each one.
        totals->calls.clear();
        totals->discountTypeName = Q(c.found);
        auto window = Open(c.kind);
        window->cboClass->clear();
        // The list holds only an empty entry and SC-SENIOR, so any other name cannot be selected.
        window->cboClass->addItems({"", "SC-SENIOR"});
        window->cboClass->setEnabled(c.startEnabled);
        window->txtPercent->setEnabled(c.startEnabled);
        ASSERT_TRUE(LoadCashAssessment(*window, "AS1"));
        EXPECT_EQ(window->cboClass->currentText(), Q(c.shown));
        EXPECT_EQ(window->cboClass->isEnabled(), c.enabled);
        EXPECT_EQ(window->txtPercent->isEnabled(), c.enabled);
        // OR windows ask once per item, twice here, each time with the assessment's discount type
        // SC; other windows do not ask.
        EXPECT_EQ(totals->calls.filter("GetDiscountTypeName").size(), window->Engine().IsORWindow() ? 2 : 0);
        if (window->Engine().IsORWindow()) {
            EXPECT_EQ(totals->calls.filter("GetDiscountTypeName").value(0), "GetDiscountTypeName SC");
        }
    }
}

TEST_F(AssessmentLoaderTest, ADatabaseErrorIsShownAndTheLoadsRowsRemoved)
{
    AddItem("AS1");
    AddItem("AS1", {{"ItemID", "FBS"}});
    const struct
    {
        // Failing counts traced queries: 1 is the load, and 2 and 3 are the item-name lookups for
        // CBC and FBS, in that order.
        int failing;
        QStringList revenues;
    } cases[] = {
        {1, {"XR"}},     // the assessment query: nothing was written
        {3, {"XR", ""}}, // the second item's name: the first item and the half-written second go
    };
    for (const auto &[failing, revenues] : cases) {
        SCOPED_TRACE(failing);
        auto window = Open(EntryWindowKind::Standard);
        // A row present before the load, which is expected to survive the failure.
        window->Engine().grdPentry.SetTextMatrix(1, I::RevenueID, "XR");
        ui::MessageScript script;
        // The failure's text is expected as a message, and the icon check below requires
        // vbCritical.
        script.Expect(ui::FailureText(db::testing::InjectedError()));
        // Arms a failure on the given query; Disarm follows the load, so the next case starts
        // unarmed.
        db::testing::FailNthText(failing);
        EXPECT_FALSE(LoadCashAssessment(*window, "AS1"));
        db::testing::Disarm();
        EXPECT_EQ(script.Prompts().value(0).icon, ui::vbCritical);
        // After query 3 fails, the rows the load added are gone but the grid keeps an empty row
        // after XR; every ItemID is empty.
        EXPECT_EQ(Column(*window, I::RevenueID), revenues);
        EXPECT_EQ(Column(*window, I::ItemID), QStringList(revenues.size(), QString()));
    }
}

TEST_F(AssessmentLoaderTest, AnAssessmentTypedInThePayorNameBoxBecomesTheLine)
{
    // This test calls the loader through the slice installed here instead of directly.
    EntryHooks::Instance().SetSlips(std::make_shared<clsSlipsSlice>());
    AddItem("AS1", {{"Amount", 250}});
    AddItem("AS1", {{"ItemID", "FBS"}, {"Amount", 150}});
    auto window = Open(EntryWindowKind::Standard);
    QString reference = "AS1";
    ui::MessageScript script;
    script.Answer(ui::vbYes); // the payee question, if asked
    // Typed in the name box, AS1 is loaded as an assessment: the line gets the reference, the slip
    // mark and the gross 250 + 150 = 400, and both items carry SlipRef AS1.
    EXPECT_TRUE(window->Slices().Slips->LoadSlipOrAssessment(*window, reference, "name"));
    EXPECT_EQ(LineCell(*window, 1, ReceiptLineCol::Reference), "AS1");
    EXPECT_EQ(LineCell(*window, 1, ReceiptLineCol::SlipMark), "*");
    EXPECT_EQ(LineCell(*window, 1, ReceiptLineCol::GrossAmount).toDouble(), 400);
    EXPECT_EQ(Column(*window, I::SlipRef), QStringList({"AS1", "AS1"}));
}

// ---- The manual charge slip and the revenue group ----------------------------------------------------------------

TEST_F(AssessmentLoaderTest, TheManualSlipQuestionByWindowAndAnswer)
{
    // Each case gives the window, the text typed in txtChargeSlip, the answer to the question, the
    // return value, the row expected to hold the reference, the grdSlips rows afterwards and
    // IsManualChargeSlip afterwards.
    const struct
    {
        EntryWindowKind kind;
        const char *typed;
        ui::MsgBoxResult answer;
        bool result;
        int lineRow; // the row that takes the reference; 0 none
        int rows;    // grdSlips rows after
        bool confirmed;
    } cases[] = {
        {EntryWindowKind::Standard, "MC0001", ui::vbYes, true, 3, 4, true},
        {EntryWindowKind::Standard, "CS0001", ui::vbYes, true, 1, 2, true},
        {EntryWindowKind::SequenceMode, "MC0001", ui::vbYes, true, 1, 2, true},
        {EntryWindowKind::Standard, "MC0001", ui::vbNo, false, 0, 4, false},
        {EntryWindowKind::SequenceMode, "CS0001", ui::vbNo, false, 0, 4, false},
        {EntryWindowKind::Manual, "CS0001", ui::vbYes, true, 3, 4, true},
        {EntryWindowKind::Temporary, "CS0001", ui::vbYes, true, 3, 4, true},
        {EntryWindowKind::Temporary, "CS0001", ui::vbNo, false, 0, 4, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + std::to_string(c.answer) + " " + std::to_string(int(c.kind)));
        auto window = Open(c.kind);
        clsReceiptEntry &entry = window->Engine();
        // The box's own change handling copies it into the current line: typed before the lines are set up.
        window->txtChargeSlip->setText(Q(c.typed));
        ui::GridModel &lines = entry.grdSlips;
        lines.SetRows(4);
        for (int row = 1; row <= 3; ++row) {
            lines.SetTextMatrix(row, ReceiptLineCol::Reference, QStringLiteral("REF%1").arg(row));
            for (int col : {ReceiptLineCol::SlipMark, ReceiptLineCol::CreditTrans, ReceiptLineCol::FromCharge,
                            ReceiptLineCol::IDNum})
                lines.SetTextMatrix(row, col, "X");
        }
        entry.CurrentLine = 3;
        // Totals filled and boxes disabled, so the test sees totals emptied when lines drop and
        // both boxes enabled after a Yes.
        window->txtTotalAmount->setText("999.00");
        window->txtTransCode->setEnabled(false);
        window->txtGrossAmount->setEnabled(false);
        // The older windows keep no answer: the flag stays as it was.
        entry.IsManualChargeSlip = true;

        ui::MessageScript script;
        // The question text is matched exactly, and the icon and title are checked below.
        script.Expect("Charge Slip not found on computer records. Is this a manual charge slip?").Answer(c.answer);
        EXPECT_EQ(slips::ConfirmManualChargeSlip(*window), c.result);
        EXPECT_EQ(script.Prompts().value(0).icon, ui::vbQuestion);
        EXPECT_EQ(script.Prompts().value(0).title, ui::ProgramTitle());
        EXPECT_EQ(entry.IsManualChargeSlip, c.confirmed);
        EXPECT_EQ(lines.Rows(), c.rows);
        EXPECT_EQ(window->txtTransCode->isEnabled(), c.result);
        EXPECT_EQ(window->txtGrossAmount->isEnabled(), c.result);
        // No row was written, so REF3 stays as it was.
        if (c.lineRow == 0) {
            EXPECT_EQ(LineCell(*window, 3, ReceiptLineCol::Reference), "REF3");
            continue;
        }
        EXPECT_EQ(entry.CurrentLine, c.lineRow);
        EXPECT_EQ(LineCell(*window, c.lineRow, ReceiptLineCol::Reference), Q(c.typed));
        // The written row has its mark, credit, charge and ID cells blanked.
        for (int col :
             {ReceiptLineCol::SlipMark, ReceiptLineCol::CreditTrans, ReceiptLineCol::FromCharge, ReceiptLineCol::IDNum})
            EXPECT_EQ(LineCell(*window, c.lineRow, col), "");
        if (c.lineRow == 3) {
            EXPECT_EQ(LineCell(*window, 2, ReceiptLineCol::Reference), "REF2");
        }
        // Dropping the lines empties the totals.
        EXPECT_EQ(window->txtTotalAmount->text(), Q(c.rows == 2 ? "" : "999.00"));
    }
}

TEST_F(AssessmentLoaderTest, TheRevenueGroupTestSendsTheCodeAsTyped)
{
    // Each case gives the code typed in txtTransCode, the expected answer and the one traced
    // command, or none. The code goes in untrimmed, with MD plus a blank still expected to pass.
    // Each apostrophe is doubled, so the typed text stays one string literal and matches no row.
    // The manual window runs no query and answers false.
    const struct
    {
        EntryWindowKind kind;
        const char *code;
        bool groupD;
        const char *command;
    } cases[] = {
        {EntryWindowKind::Standard, "MD", true,
         "select 1 from BUILD_FILE..tbcorevenuecode where revenueid = 'MD' and LGRP = 'D'"},
        {EntryWindowKind::SequenceMode, "LB", false,
         "select 1 from BUILD_FILE..tbcorevenuecode where revenueid = 'LB' and LGRP = 'D'"},
        {EntryWindowKind::Standard, "ZZ", false,
         "select 1 from BUILD_FILE..tbcorevenuecode where revenueid = 'ZZ' and LGRP = 'D'"},
        // Untrimmed; an apostrophe pasted in stays text.
        {EntryWindowKind::Standard, "MD ", true,
         "select 1 from BUILD_FILE..tbcorevenuecode where revenueid = 'MD ' and LGRP = 'D'"},
        {EntryWindowKind::Standard, "MD' OR '1'='1", false,
         "select 1 from BUILD_FILE..tbcorevenuecode where revenueid = 'MD'' OR ''1''=''1' and LGRP = 'D'"},
        {EntryWindowKind::Manual, "MD", false, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        auto window = Open(c.kind);
        window->txtTransCode->setText(Q(c.code));
        // Drops the commands traced while opening, so only the check's own query is compared.
        ClearTrace();
        EXPECT_EQ(slips::IsRevenueGroupD(*window), c.groupD);
        EXPECT_EQ(Trace(), c.command ? QStringList{Q(c.command)} : QStringList());
    }
}

// ---- The older windows through the reference check -------------------------------------------------------------

TEST_F(AssessmentLoaderTest, TheOlderWindowsLoadSlipsAndAssessmentsByTheirOwnRules)
{
    // The loads below go through the slice installed here.
    EntryHooks::Instance().SetSlips(std::make_shared<clsSlipsSlice>());
    Site().isLoyaltyCard = true;
    // Slip CS0001 and assessment AS1 hold the same two amounts, 3000 then 2500, so both paths can
    // be compared.
    AddSlip("CS0001", {{"CT", "CTH", 1, 3000, "", "Y", "Y"}, {"LB", "CBC", 1, 2500, "", "Y", "N"}});
    AddItem("AS1", {{"Amount", 3000}, {"Description", "FIRST"}});
    AddItem("AS1", {{"Amount", 2500}, {"ItemID", "FBS"}, {"Description", "SECOND"}});
    const struct
    {
        EntryWindowKind kind;
        const char *ref;
        QStringList slipDiscounts;
        QStringList loyaltyFlags;
        const char *loyaltyAmount;
        const char *description;
    } cases[] = {
        {EntryWindowKind::Manual, "CS0001", {"0.00", "500.00"}, {"Y", "Y"}, "5500", "LABORATORY"},
        {EntryWindowKind::Temporary, "CS0001", {"0.00", "500.00"}, {"", ""}, "0", "LABORATORY"},
        {EntryWindowKind::Manual, "AS1", {"0.00", "500.00"}, {"Y", "Y"}, "5500", "FIRST"},
        {EntryWindowKind::Temporary, "AS1", {"0.00", "500.00"}, {"", ""}, "0", "FIRST"},
        // The standard window, for contrast: 20 percent of every item, the descriptions joined.
        {EntryWindowKind::Standard, "AS1", {"600.00", "500.00"}, {"Y", "Y"}, "5500", "FIRST SECOND"},
    };
    // The older windows apply the 2500 bound: 3000 gets 0.00 and 2500 gets 2500 × 0.2 = 500.00,
    // while the standard window gives 600.00 and 500.00. The loyalty sum is 3000 + 2500 = 5500
    // except in the temporary window. The older windows take the first row's description, FIRST,
    // or LABORATORY for the slip.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.ref) + " " + std::to_string(int(c.kind)));
        auto window = Open(c.kind);
        QString reference = Q(c.ref);
        ui::MessageScript script;
        script.Answer(ui::vbYes); // the payee question, where it is asked
        ASSERT_TRUE(window->Slices().Slips->LoadSlipOrAssessment(*window, reference, "name"));
        EXPECT_EQ(LineCell(*window, 1, ReceiptLineCol::Reference), Q(c.ref));
        EXPECT_EQ(Column(*window, I::SlipDiscount), c.slipDiscounts);
        EXPECT_EQ(Column(*window, I::WithLoyaltyPoints), c.loyaltyFlags);
        const LoadedSlipRecord &slip = window->Engine().LoadedSlip;
        EXPECT_EQ(slip.LoyaltyAmount.toString(), Q(c.loyaltyAmount));
        EXPECT_EQ(slip.Description, Q(c.description));
        // Every case sums the same two items, 3000 + 2500 = 5500.
        EXPECT_EQ(slip.Amount.toString(), "5500");
    }
}
