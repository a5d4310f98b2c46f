/*
 * Checks AddSlipLine, which writes the slip held in Engine().LoadedSlip as row 1 of the grdSlips
 * line grid. If the typed payee differs from the slip's, it first asks whether to change it. It
 * then copies the line into the window's boxes and calls the totals slice. The window kind decides
 * which columns are written and which totals calls follow: SelectClassByCode, ComputeLineDiscount
 * twice, ComputeTotals and PaintMDRPItems in that order for the standard windows, fewer for the
 * others. RemoveSlipDetails is checked against the item grid grdPentry. The last test loads a
 * pharmacy slip through the real totals.
 */
#include "SlipsTest.h"

#include "entry/slips/modSlipLine.h"
#include "platform/ui/MessageScript.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace L = ReceiptLineCol;
namespace I = ReceiptLineItemCol;
using slips::AddSlipLine;
using slips::RemoveSlipDetails;

namespace {

// A loaded slip as the loaders leave it.
void Load(frmReceiptEntry &window)
{
    // Fills every field the line columns read, so each expected cell can be traced back. For
    // example, Amount 1234.5 becomes "1,234.50", and Description plus Reference become "LABORATORY
    // CS0001".
    LoadedSlipRecord &slip = window.Engine().LoadedSlip;
    slip.Reference = "CS0001";
    slip.PayorName = "MENDOZA, JOSE";
    slip.Description = "LABORATORY";
    slip.CreditTrans = "N";
    slip.Amount = text::Currency(1234.5);
    slip.AccountCode = "4101";
    slip.FromCharge = "Y";
    slip.IDNum = "5001B";
    slip.DepartmentID = "LAB";
    slip.PackageCode = "PK1";
    slip.CheckerID = "CHK";
    slip.CardNum = "1234";
    slip.CardTypeID = "GOLD";
    slip.CardDiscount = "10";
    slip.CardDiscountBase = text::Currency(12.5);
    slip.ItemID = "CBC";
    slip.LoyaltyAmount = text::Currency(12.5);
    slip.Discount = 2.5;
    slip.DiscountName = "SC-SENIOR CITIZEN";
    slip.DiscountRate = 20;
}

// Cells reads row 1 of grdSlips for each column. A column given as NoColumn reads as "-" instead
// of being looked up, which marks a column the window kind doesn't have.
QStringList Cells(frmReceiptEntry &window, std::initializer_list<int> cols)
{
    QStringList cells;
    for (int col : cols)
        cells << (col == NoColumn ? QStringLiteral("-") : window.Engine().grdSlips.TextMatrix(1, col));
    return cells;
}

} // namespace

// Typing "." or the slip's own name writes the line without asking. Another name asks
// Yes/No/Cancel. Yes takes the slip's name, No keeps the typed one and still writes the line, and
// Cancel writes nothing.
TEST_F(SlipsTest, TheLineIsWrittenFromTheLoadedSlipByThePayeeAnswer)
{
    const char *question = "Change Payee Name from [PEDRO] to [MENDOZA, JOSE]?";
    const struct
    {
        const char *typed;
        bool asks;
        ui::MsgBoxResult answer;
        const char *name;
        bool written;
    } cases[] = {
        {".", false, ui::vbOK, "MENDOZA, JOSE", true},     {"MENDOZA, JOSE", false, ui::vbOK, "MENDOZA, JOSE", true},
        {"PEDRO", true, ui::vbYes, "MENDOZA, JOSE", true}, {"PEDRO", true, ui::vbNo, "PEDRO", true},
        {"PEDRO", true, ui::vbCancel, "PEDRO", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + std::to_string(c.answer));
        totals->calls.clear();
        // The scripted line discount of 246.9 is what appears as the line's DiscAmount "246.90"
        // and in txtTotalDiscount.
        totals->discount = text::Currency(246.9);
        auto window = Open(EntryWindowKind::Standard);
        window->txtPatientName->setText(Q(c.typed));
        window->txtTotalDiscount->setEnabled(true);
        window->txtTransCode->setEnabled(true);
        Load(*window);
        ui::MessageScript script;
        if (c.asks)
            script.Expect(Q(question)).Answer(c.answer);
        EXPECT_EQ(AddSlipLine(*window), c.written);
        if (c.asks) {
            ASSERT_EQ(script.Prompts().size(), 1);
            EXPECT_EQ(script.Prompts()[0].buttons, ui::vbYesNoCancel);
            EXPECT_EQ(script.Prompts()[0].icon, ui::vbQuestion);
        }
        EXPECT_EQ(window->txtPatientName->text(), Q(c.name));
        if (!c.written) {
            EXPECT_EQ(LineCell(*window, 1, L::Reference), "");
            EXPECT_TRUE(window->txtTransCode->isEnabled());
            EXPECT_EQ(totals->calls, QStringList{"PaintMDRPItems"}); // the marking runs after Cancel too
            continue;
        }
        // The expected row shows DiscCode as "SC", DiscPercent from the rate 20, and the full
        // discount name in the MSS column.
        EXPECT_EQ(
            Cells(*window,
                  {L::SlipMark,    L::Reference,    L::TransCode,       L::Description, L::GrossAmount, L::DiscCode,
                   L::DiscPercent, L::DiscAmount,   L::AccountCode,     L::ItemID,      L::FromCharge,  L::IDNum,
                   L::SourceID,    L::MSS,          L::CreditTrans,     L::PackageCode, L::CheckerID,   L::CardNum,
                   L::CardTypeID,  L::CardDiscount, L::CardDiscountBase}),
            QStringList({"*",   "CS0001", "",    "LABORATORY CS0001", "1,234.50", "SC",  "20",  "246.90", "4101", "CBC",
                         "Y",   "5001B",  "LAB", "SC-SENIOR CITIZEN", "N",        "PK1", "CHK", "1234",   "GOLD", "10",
                         "12.5"}));
        EXPECT_EQ(LineCell(*window, 1, L::LoyaltyAmount), ""); // the programme is off
        EXPECT_EQ(window->txtParticulars->text(), "LABORATORY CS0001");
        EXPECT_EQ(window->txtGrossAmount->text(), "1,234.50");
        EXPECT_FALSE(window->txtGrossAmount->isEnabled());
        EXPECT_FALSE(window->txtTransCode->isEnabled());
        EXPECT_EQ(window->lblAdmission->text(), "Admission No.");
        EXPECT_EQ(window->txtIDNum->text(), "5001B");
        EXPECT_EQ(window->txtAccountCode->text(), "4101");
        EXPECT_EQ(window->txtPercent->text(), "20");
        EXPECT_EQ(window->txtTotalDiscount->text(), "246.90");
        // Only a Yes leaves the discount box disabled; No and the unasked cases keep the enabled
        // state set before.
        EXPECT_EQ(window->txtTotalDiscount->isEnabled(), c.answer != ui::vbYes);
        // The line discount is computed twice before the totals, and PaintMDRPItems comes last.
        EXPECT_EQ(totals->calls, QStringList({"SelectClassByCode SC-SENIOR CITIZEN", "ComputeLineDiscount SC 1",
                                              "ComputeLineDiscount SC 1", "ComputeTotals 1", "PaintMDRPItems"}));
    }
}

// With the loyalty programme on, each window kind writes a different set of columns and makes a
// different sequence of totals calls.
TEST_F(SlipsTest, TheWindowsWriteTheirOwnColumns)
{
    Site().isLoyaltyCard = true;
    const struct
    {
        EntryWindowKind kind;
        const char *department;
        // The Manual window has no checker column and leaves ItemID empty. The Temporary window
        // has neither loyalty column nor a discount code, and writes ItemID only for department
        // MD.
        QStringList cells; // DiscAmount, CheckerID, ItemID, the two loyalty columns, DiscCode
        // Only the Standard and SequenceMode windows end with PaintMDRPItems, and the Temporary
        // window makes ComputeTotals alone.
        QStringList calls;
    } cases[] = {
        {EntryWindowKind::Standard,
         "LAB",
         {"0.00", "CHK", "CBC", "12.50", "0.00", "SC"},
         {"SelectClassByCode SC-SENIOR CITIZEN", "ComputeLineDiscount SC 1", "ComputeLineDiscount SC 1",
          "ComputeTotals 1", "PaintMDRPItems"}},
        {EntryWindowKind::SequenceMode,
         "LAB",
         {"0.00", "CHK", "CBC", "12.50", "0.00", "SC"},
         {"SelectClassByCode SC-SENIOR CITIZEN", "ComputeLineDiscount SC 1", "ComputeLineDiscount SC 1",
          "ComputeTotals 1", "PaintMDRPItems"}},
        {EntryWindowKind::Manual,
         "LAB",
         {"0.00", "-", "", "12.50", "0.00", "SC"},
         {"SelectClassByCode SC-SENIOR CITIZEN", "ComputeLineDiscount SC 1", "ComputeLineDiscount SC 1",
          "ComputeTotals 1"}},
        {EntryWindowKind::Temporary, "LAB", {"0.00", "-", "", "-", "-", ""}, {"ComputeTotals 1"}},
        {EntryWindowKind::Temporary, "MD", {"0.00", "-", "CBC", "-", "-", ""}, {"ComputeTotals 1"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(int(c.kind)) + c.department);
        totals->calls.clear();
        auto window = Open(c.kind);
        window->txtPatientName->setText(".");
        Load(*window);
        window->Engine().LoadedSlip.DepartmentID = Q(c.department);
        ASSERT_TRUE(AddSlipLine(*window));
        const ReceiptLineColumns &cols = window->Engine().LineCols();
        EXPECT_EQ(Cells(*window, {L::DiscAmount, cols.CheckerID, L::ItemID, cols.LoyaltyAmount, cols.LoyaltyAmountDr,
                                  L::DiscCode}),
                  c.cells);
        EXPECT_EQ(totals->calls, c.calls);
    }
    // Before the line discount replaces it, the standard window's zero has three decimals.
    totals->calls.clear();
    auto window = Open(EntryWindowKind::Standard);
    window->txtPatientName->setText(".");
    Load(*window);
    ui::MessageScript none;
    // The cell is set to "X" first, so the value seen can only come from AddSlipLine.
    window->Engine().grdSlips.SetTextMatrix(1, L::DiscAmount, "X");
    struct Watch : ScriptedSlipTotals
    {
        QString seen;
        // The override records the DiscAmount cell at the first call only, then returns an empty
        // amount.
        text::Currency ComputeLineDiscount(frmReceiptEntry &w, const QString &, qint16) override
        {
            if (seen.isEmpty())
                seen = w.Engine().grdSlips.TextMatrix(1, L::DiscAmount);
            return {};
        }
    };
    auto watch = std::make_shared<Watch>();
    // Replaces the scripted totals slice for this window, so the Watch receives the
    // ComputeLineDiscount calls.
    window->Slices().Totals = watch;
    ASSERT_TRUE(AddSlipLine(*window));
    EXPECT_EQ(watch->seen, "0.000");
}

TEST_F(SlipsTest, ACreditSlipDescribesItsOriginalSlip)
{
    const struct
    {
        const char *credit;
        const char *description;
    } cases[] = {{"Y", "CBC A100"}, {"N", "CBC B200"}, {"y", "CBC B200"}};
    for (const auto &c : cases) {
        auto window = Open(EntryWindowKind::Standard);
        window->txtPatientName->setText(".");
        Load(*window);
        LoadedSlipRecord &slip = window->Engine().LoadedSlip;
        slip.Description = "CBC";
        slip.Reference = "B200";
        slip.OriginalSlip = "A100";
        slip.CreditTrans = Q(c.credit);
        ASSERT_TRUE(AddSlipLine(*window));
        EXPECT_EQ(LineCell(*window, 1, L::Description), Q(c.description));
        // The reference stays the slip's own, even when the description names the original.
        EXPECT_EQ(LineCell(*window, 1, L::Reference), "B200");
    }
}

TEST_F(SlipsTest, ClientRulesOfTheLineAmountAndVatExemption)
{
    // TYRVEL: an assessment of revenue ZY keeps its amount open to typing.
    Site().ClientCode = "TYRVEL";
    for (const char *revenue : {"ZY", "LB"}) {
        // The lookup is asked for the revenue of the loaded reference exactly once. Only ZY leaves
        // the gross amount enabled.
        lookups->revenue = Q(revenue);
        lookups->calls.clear();
        auto window = Open(EntryWindowKind::Standard);
        window->txtPatientName->setText(".");
        Load(*window);
        ASSERT_TRUE(AddSlipLine(*window));
        EXPECT_EQ(window->txtGrossAmount->isEnabled(), Q(revenue) == "ZY");
        EXPECT_EQ(lookups->calls, QStringList{"GetAssessmentRevenue CS0001"});
    }

    // ZERKU: the line's VAT-exempt amount is its own items' only.
    Site().ClientCode = "ZERKU";
    auto window = Open(EntryWindowKind::Standard);
    ui::GridModel &items = window->Engine().grdPentry;
    items.SetRows(4);
    // Row 1 belongs to CS0009 and is left out. The two CS0001 rows give 20 + 1,000.25 = 1,020.25,
    // and the separator in "1,000.25" is read as part of the number.
    for (const auto &[row, ref, exempt] :
         {std::tuple{1, "CS0009", "10.5"}, std::tuple{2, "CS0001", "20"}, std::tuple{3, "CS0001", "1,000.25"}}) {
        items.SetTextMatrix(row, I::RevenueID, "PH");
        items.SetTextMatrix(row, I::SlipRef, Q(ref));
        items.SetTextMatrix(row, I::VatExempt, Q(exempt));
    }
    window->txtPatientName->setText(".");
    Load(*window);
    ASSERT_TRUE(AddSlipLine(*window));
    EXPECT_EQ(LineCell(*window, 1, L::VatExempt), "1,020.25");
}

// RemoveSlipDetails drops the item rows whose SlipRef equals the reference and keeps the rest in
// order. It never leaves fewer than one data row; when that last row would go, it is emptied
// instead.
TEST_F(SlipsTest, RemovingASlipsDetailsKeepsTheOtherItemsAndOneRow)
{
    const struct
    {
        QStringList refs; // item rows 1..n by SlipRef
        const char *reference;
        QStringList left;
    } cases[] = {
        {{"A", "CS1", "B", "CS1", "C"}, "CS1", {"A", "B", "C"}},
        {{"A", "B", "CS1"}, "CS1", {"A", "B", ""}}, // the last row is emptied
        {{"CS1"}, "CS1", {""}},
        {{"CS1", "CS1", "CS1"}, "CS1", {""}},
        {{"A", "cs1"}, "CS1", {"A", "cs1"}}, // case-sensitive
        {{"A", ""}, "", {"A", ""}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.refs.join(',')));
        auto window = Open(EntryWindowKind::Standard);
        ui::GridModel &items = window->Engine().grdPentry;
        // One extra row, since row 0 of the grid is the header.
        items.SetRows(int(c.refs.size()) + 1);
        for (int row = 1; row <= c.refs.size(); ++row) {
            items.SetTextMatrix(row, I::SlipRef, c.refs[row - 1]);
            items.SetTextMatrix(row, I::ItemID, c.refs[row - 1] + "-item");
        }
        RemoveSlipDetails(*window, Q(c.reference));
        QStringList left;
        for (int row = 1; row < items.Rows(); ++row)
            left << items.TextMatrix(row, I::SlipRef);
        EXPECT_EQ(left, c.left);
        // When the last remaining row was emptied rather than kept, its ItemID must be cleared as
        // well, not just its SlipRef.
        if (c.left.last().isEmpty() && !c.refs.last().isEmpty()) {
            EXPECT_EQ(items.TextMatrix(items.Rows() - 1, I::ItemID), "");
        }
    }
}

// Loads a pharmacy slip with one MDRP item through the real totals. The MDRP item is marked and
// the cursor left on it, and the line totals are computed.
TEST_F(SlipsTest, TheRealTotalsMarkMDRPItemsAndComputeTheLine)
{
    Insert("INVENTORY..tbInvmaster", {{"ItemID", "PH002"}, {"isMDRP", 1}});
    Insert("INVENTORY..tbInvmaster", {{"ItemID", "PH001"}, {"isMDRP", 0}});
    AddSlip("PH0001", {{"PH", "PH001", 10, 45, ""}, {"PH", "PH002", 30, 270, ""}});
    Site().isAllowChargeSlip = true;
    RealTotals();
    auto window = Open(EntryWindowKind::Standard);
    window->txtPatientName->setText(".");
    window->txtChargeSlip->setText("PH0001");
    QString reference = "PH0001";
    // The load goes through the window's own slips slice.
    ASSERT_TRUE(window->Slices().Slips->LoadSlipOrAssessment(*window, reference, QString()));
    ui::GridModel &items = window->Engine().grdPentry;
    EXPECT_FALSE(items.CellFontBold(1, I::RevenueID));
    EXPECT_TRUE(items.CellFontBold(2, I::RevenueID));
    // Row 2 holds PH002, the MDRP item: bold, magenta on white, and selected at its RevenueID
    // cell.
    EXPECT_EQ(items.CellForeColor(2, I::RevenueID), QColor(255, 0, 255));
    EXPECT_EQ(items.CellBackColor(2, I::RevenueID), QColor(255, 255, 255));
    EXPECT_EQ(items.Row(), 2);
    EXPECT_EQ(items.Col(), I::RevenueID);
    // The gross is the two items' amounts, 45 + 270 = 315. The net is the same because no discount
    // applies.
    EXPECT_EQ(LineCell(*window, 1, L::GrossAmount), "315.00");
    EXPECT_EQ(LineCell(*window, 1, L::NetAmount), "315.00");
    EXPECT_EQ(window->txtTotalAmount->text(), "315.00");
}
