// The four receipt-entry windows: grid layouts, Load on the stand-in hospital, the controls of each window, the
// hook table, and each window's own connection.

#include "controls/XPButton.h"
#include "entry/window/EntryHooks.h"
#include "entry/window/EntryWindows.h"
#include "entry/window/ReceiptToSave.h"
#include "entry/window/clsReceiptEntry.h"
#include "entry/window/frmReceiptEntry.h"
#include "entry/window/modReadReceipt.h"
#include "fixtures/EntryWindowFixture.h"
#include "fixtures/WorkstationTest.h"
#include "main/MainHooks.h"
#include "main/WorkstationState.h"
#include "main/frmMainCashier.h"
#include "printing/ReceiptEntrySource.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <memory>

namespace {

const EntryWindowKind kAllKinds[] = {EntryWindowKind::Standard, EntryWindowKind::SequenceMode, EntryWindowKind::Manual,
                                     EntryWindowKind::Temporary};

// Collects a combo box's item texts in list order, so a test can compare the whole list, including
// a leading empty item, in one check.
QStringList Items(const QComboBox *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

// Row 0 of a grid holds the captions, so reading it column by column gives the header row as the
// cashier sees it.
QStringList HeaderRow(const ui::GridModel &grid)
{
    QStringList headers;
    for (int col = 0; col < grid.Cols(); ++col)
        headers << grid.TextMatrix(0, col);
    return headers;
}

// A numbering slice that hands out numbers from a counter and records its calls.
class CountingSave : public SaveSlice
{
public:
    // Records the window kind of every call and ignores the receipt type. Each call pads the
    // pre-incremented counter to six digits, so the first call returns "OR000001" and the second
    // "OR000002". The counter lets tests tell how many times a window asked for a number.
    QString GetNextFreeORNumber(EntryWindowKind kind, entry::ReceiptType) override
    {
        kinds << kind;
        return QStringLiteral("OR%1").arg(++next, 6, 10, QLatin1Char('0'));
    }
    QList<EntryWindowKind> kinds;
    // Holds the count of numbers handed out so far; tests read it before and after an action to
    // see whether that action asked for a number.
    int next = 0;
};

// Clears both hook registries before and after every test, so a slice or installer one test
// registers never reaches windows built by the next. Teardown clears them in the reverse order of
// setup.
class ReceiptEntry : public WorkstationTest
{
protected:
    void SetUp() override
    {
        WorkstationTest::SetUp();
        MainHooks::Reset();
        EntryHooks::Reset();
    }
    void TearDown() override
    {
        EntryHooks::Reset();
        MainHooks::Reset();
        WorkstationTest::TearDown();
    }

    // Returns references into the workstation singleton, so a value set here before a window is
    // built is what that window's Load reads.
    SiteSettingsRecord &Site() { return WorkstationState::Instance().SiteSettings; }
    ReceiptSeriesRecord &Series() { return WorkstationState::Instance().ReceiptSeries; }

    // Adds one revenue code row. The VAT test counts vat 1 with cashieractive "Y" as an active VAT
    // code, and a row with "N" is left out.
    void AddRevenue(const QString &id, const QString &name, int vat, const QString &cashierActive)
    {
        Insert(QStringLiteral("BUILD_FILE..tbCoRevenueCode"), {{QStringLiteral("RevenueID"), id},
                                                               {QStringLiteral("ItemName"), name},
                                                               {QStringLiteral("vat"), vat},
                                                               {QStringLiteral("cashieractive"), cashierActive}});
    }
    // Pairs a discount type with the revenue it applies to, always at rate 20. Only the type
    // column matters to the discount list test.
    void AddDiscountRate(const QString &type, const QString &revenue)
    {
        Insert(QStringLiteral("BUILD_FILE..tbcoDiscountRates"), {{QStringLiteral("DiscountType"), type},
                                                                 {QStringLiteral("RevenueID"), revenue},
                                                                 {QStringLiteral("Rate"), 20}});
    }
};

// ---- Grid layouts ----------------------------------------------------------------------------------------

struct LayoutCase
{
    // Window whose engine is laid out in this case.
    EntryWindowKind kind;
    // Expected column count of grdSlips, which the engine's LineCols().Count must match.
    int lineCols;
    // Whether "*Checker" and "VAT-EXEMPT" appear in the line header, each at width 1000.
    bool checkerAndVatExemptHeaders;
    // Column of the loyalty amount, or NoColumn where the window has none.
    int loyaltyAmountCol;
    // Whether InitSlipsGrid alone puts CurrentLine back to 1.
    bool currentLineFromSlipsLayout;
};

class GridLayouts : public ReceiptEntry, public ::testing::WithParamInterface<LayoutCase>
{};

// Fills every grid and moves CurrentLine, then lays out again, to show that InitTable resets a
// receipt already in progress and not only a new engine.
TEST_P(GridLayouts, LeaveEachGridWithItsHeaderAndOneEmptyRowAtLineOne)
{
    const LayoutCase c = GetParam();
    clsReceiptEntry engine(c.kind, WorkstationState::Instance());
    engine.InitTable();
    // A receipt with lines, then laid out again.
    engine.grdSlips.SetRows(5);
    engine.grdSlips.SetTextMatrix(3, ReceiptLineCol::Reference, QStringLiteral("CS1"));
    engine.grdPentry.SetRows(4);
    engine.grdTR.AddItem(QStringLiteral("PR0000001\t100"));
    engine.CurrentLine = 4;
    // This second InitTable must bring grdSlips back to a header plus one empty row, whatever rows
    // and text it held before.
    engine.InitTable();

    EXPECT_EQ(engine.grdSlips.Rows(), 2);
    EXPECT_EQ(engine.grdSlips.Cols(), c.lineCols);
    EXPECT_EQ(engine.grdSlips.TextMatrix(1, ReceiptLineCol::Reference), QString());
    EXPECT_EQ(engine.grdPentry.Rows(), 2);
    EXPECT_EQ(engine.grdPentry.Cols(), 34);
    EXPECT_EQ(engine.grdPentry.FixedCols(), 1);
    EXPECT_EQ(engine.CurrentLine, 1);
    // grdTR still holds the row added above, because InitTable leaves that grid alone.
    EXPECT_EQ(engine.grdTR.Rows(), 1) << "only clearing the window empties the applied-TR grid";

    const QStringList headers = HeaderRow(engine.grdSlips);
    // The first 21 captions are the same in every window, and the columns after them differ by
    // kind. The captions starting with "*" are compared exactly as written.
    EXPECT_EQ(
        headers.mid(0, 21),
        (QStringList{
            "",       "Reference",  "Code",     "Description",  "Net",          "Amount",       "Disc. Code",
            "%",      "Disc. Amt.", "Ref. No.", "*ItemID",      "*DrCr",        "Group",        "*FromCharge",
            "*IDNum", "*SourceID",  "*MSS",     "*DefaultCode", "*WithSubCode", "*CreditTrans", "*OriginalSlip"}));
    EXPECT_EQ(headers.contains(QStringLiteral("*Checker")), c.checkerAndVatExemptHeaders);
    EXPECT_EQ(headers.contains(QStringLiteral("VAT-EXEMPT")), c.checkerAndVatExemptHeaders);
    EXPECT_EQ(engine.grdSlips.ColWidth(0), 250);
    EXPECT_EQ(engine.grdSlips.ColWidth(ReceiptLineCol::Description), 2000);
    // A width of 0 keeps DrCr and Group in the model while hiding them from the cashier.
    EXPECT_EQ(engine.grdSlips.ColWidth(ReceiptLineCol::DrCr), 0);
    EXPECT_EQ(engine.grdSlips.ColWidth(ReceiptLineCol::GroupCode), 0);
    EXPECT_EQ(engine.LineCols().Count, c.lineCols);
    EXPECT_EQ(engine.LineCols().LoyaltyAmount, c.loyaltyAmountCol);
    if (c.checkerAndVatExemptHeaders) {
        EXPECT_EQ(engine.grdSlips.ColWidth(ReceiptLineCol::CheckerID), 1000);
        EXPECT_EQ(engine.grdSlips.ColWidth(ReceiptLineCol::VatExempt), 1000);
    }

    // InitSlipsGrid alone: only the OR windows put CurrentLine back.
    engine.CurrentLine = 3;
    engine.InitSlipsGrid();
    // Standard and sequence-mode reset the line to 1 here, while the manual-OR and temporary
    // windows keep 3.
    EXPECT_EQ(engine.CurrentLine, c.currentLineFromSlipsLayout ? 1 : 3);
}

// Manual has 32 columns with loyalty at 25, and temporary has 25 columns with no loyalty column.
// Only the two OR windows carry the checker and VAT-exempt columns, which gives them 38.
INSTANTIATE_TEST_SUITE_P(PerWindow, GridLayouts,
                         ::testing::Values(LayoutCase{EntryWindowKind::Standard, 38, true, 31, true},
                                           LayoutCase{EntryWindowKind::SequenceMode, 38, true, 31, true},
                                           // The loyalty columns sit at 25 to 30 in the manual-OR window.
                                           LayoutCase{EntryWindowKind::Manual, 32, false, 25, false},
                                           LayoutCase{EntryWindowKind::Temporary, 25, false, NoColumn, false}));

// The Discount column of grdPentry shows in the two OR windows when the client code is one of
// three listed codes, or when isAllowedDefaultProcess is "True".
TEST_F(ReceiptEntry, DetailGridShowsTheDiscountColumnOnlyInTheORWindowsOfTheDefaultProcessClients)
{
    const struct
    {
        const char *client;
        const char *defaultProcess;
        EntryWindowKind kind;
        bool shown;
    } cases[] = {
        {"GANP", "", EntryWindowKind::Standard, true},
        {"WUNOL", "", EntryWindowKind::SequenceMode, true},
        {"TLW", "", EntryWindowKind::Standard, true},
        {"OTHER", "True", EntryWindowKind::Standard, true},
        {"OTHER", "", EntryWindowKind::Standard, false},
        // The manual-OR and temporary-receipt windows never set it.
        {"GANP", "True", EntryWindowKind::Manual, false},
        {"GANP", "True", EntryWindowKind::Temporary, false},
    };
    // Each case builds a fresh engine after changing the site settings, because the decision is
    // made while the table is laid out.
    for (const auto &c : cases) {
        Site().ClientCode = QString::fromLatin1(c.client);
        Site().isAllowedDefaultProcess = QString::fromLatin1(c.defaultProcess);
        clsReceiptEntry engine(c.kind, WorkstationState::Instance());
        engine.InitTable();
        EXPECT_EQ(engine.grdPentry.TextMatrix(0, ReceiptLineItemCol::Discount),
                  c.shown ? QStringLiteral("Discount") : QString())
            << c.client << " " << int(c.kind);
        // When hidden, the column keeps width -1 and an empty caption, and the grid keeps all 34
        // columns either way, so no column shifts position.
        EXPECT_EQ(engine.grdPentry.ColWidth(ReceiptLineItemCol::Discount), c.shown ? 900 : -1);
        EXPECT_EQ(engine.grdPentry.Cols(), 34);
    }
}

// With CashOptions.Discount set, five detail columns shrink from 1250 to 1000 and the description
// grows from 3250 to 3900. That is 1250 taken from the five and 650 given to the description.
TEST_F(ReceiptEntry, CashOptionDiscountNarrowsTheDetailColumnsAndWidensTheDescription)
{
    for (bool discount : {false, true}) {
        WorkstationState::Instance().CashOptions.Discount = discount;
        clsReceiptEntry engine(EntryWindowKind::Standard, WorkstationState::Instance());
        engine.InitTable();
        const ui::GridModel &items = engine.grdPentry;
        EXPECT_EQ(HeaderRow(items).mid(0, 7),
                  (QStringList{"", "Dept. Code", "Item Code", "Description", "Quantity", "Unit Cost", "Gross Amt"}));
        EXPECT_EQ(items.TextMatrix(0, ReceiptLineItemCol::RefNo), QStringLiteral("Ref. No."));
        EXPECT_EQ(items.TextMatrix(0, ReceiptLineItemCol::Hospnum), QStringLiteral("Hosp. No."));
        EXPECT_EQ(items.ColWidth(0), 300);
        for (int col : {1, 2, 4, 5, 6})
            EXPECT_EQ(items.ColWidth(col), discount ? 1000 : 1250) << col;
        EXPECT_EQ(items.ColWidth(3), discount ? 3900 : 3250);
        // Every column from RefNo through DRCR is hidden at width 0. SlipRef is the one exception
        // and keeps width -1.
        for (int col = ReceiptLineItemCol::RefNo; col <= ReceiptLineItemCol::DRCR; ++col) {
            if (col != ReceiptLineItemCol::SlipRef) {
                EXPECT_EQ(items.ColWidth(col), 0) << col;
            }
        }
        EXPECT_EQ(items.ColWidth(ReceiptLineItemCol::SlipRef), -1);
    }
}

// ---- Load ------------------------------------------------------------------------------------------------

// The captions the cashier reads, by window: the card frame, the cheque and card labels, the account-name and
// discount captions, and the item box's label (only the OR windows have the quantity box beside it).
TEST_F(ReceiptEntry, EachWindowCarriesItsCaptions)
{
    const struct
    {
        EntryWindowKind kind;
        const char *cardFrame;
        const char *itemLabel;
    } cases[] = {
        {EntryWindowKind::Standard, "Credit Card && Others", "Item Code/Qty"},
        {EntryWindowKind::SequenceMode, "Credit Card", "Item Code/Qty"},
        {EntryWindowKind::Manual, "Credit Card", "Item Code"},
        {EntryWindowKind::Temporary, "Credit Card", "Item Code"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.kind));
        auto window = MakeEntryWindow(c.kind);
        EXPECT_EQ(window->FraCreditCard->title(), QLatin1String(c.cardFrame));
        EXPECT_EQ(window->fraDiscounts->title(), QStringLiteral("Discounts Type"));
        QStringList labels;
        for (const QLabel *label : window->findChildren<QLabel *>())
            labels << label->text();
        // The leading spaces in " Card" and the other card captions are part of the label text and
        // have to match exactly.
        for (const char *caption : {"Check Amount", "Check No.", "Check Date", "Drawee Bank", " Card", " Card Amount",
                                    " Date", " Approval #", "Comp.", c.itemLabel})
            EXPECT_TRUE(labels.contains(QLatin1String(caption))) << caption;
        // The item label a window must not show: the OR windows pair the code with a quantity, and
        // the other two show the code alone.
        const char *other = QLatin1String(c.itemLabel) == QLatin1String("Item Code") ? "Item Code/Qty" : "Item Code";
        EXPECT_FALSE(labels.contains(QLatin1String(other))) << other;
    }
}

// The sequence-mode and manual windows differ from the standard list only in the first item. The
// temporary window has six codes, with deposit and partial payment joined into one.
TEST_F(ReceiptEntry, LoadFillsThePaymentCodesOfEachWindowInOrder)
{
    const QStringList standard{"CASH TRANS / WALK IN", "DEPOSIT",  "PARTIAL PAYMENT",
                               "INPATIENT-BILL",       "OPD-BILL", "COMPANY PAYMENT",
                               "LUMP SUM (COMPANY)"};
    QStringList sequence = standard;
    sequence[0] = QStringLiteral("CASH TRANS");
    const QStringList manual = sequence;
    const QStringList temporary{"CASH TRANS", "DEPOSIT/PARTIAL PAYMENT", "INPATIENT-BILL",
                                "OPD-BILL",   "COMPANY PAYMENT",         "LUMP SUM (COMPANY)"};
    const QString other = QStringLiteral("OTHER CHARGES PAYMENT");
    // Only the PANRIK client adds "OTHER CHARGES PAYMENT", and only in the two OR windows.
    for (const char *client : {"DEMO", "PANRIK"}) {
        Site().ClientCode = QString::fromLatin1(client);
        const bool panrik = Site().ClientCode == QLatin1String("PANRIK");
        const QList<QPair<EntryWindowKind, QStringList>> expected{
            {EntryWindowKind::Standard, panrik ? standard + QStringList{other} : standard},
            {EntryWindowKind::SequenceMode, panrik ? sequence + QStringList{other} : sequence},
            {EntryWindowKind::Manual, manual},
            {EntryWindowKind::Temporary, temporary}};
        for (const auto &window : expected) {
            auto form = MakeEntryWindow(window.first);
            EXPECT_EQ(Items(form->cboPaymentCode), window.second) << client << " " << int(window.first);
            // Load leaves the first payment code selected in every window.
            EXPECT_EQ(form->cboPaymentCode->currentIndex(), 0);
        }
    }
}

// Only revenue codes used as a DiscountType in the rates table are listed, as "ID-Name" after an
// empty item. LB is a rate's revenue, not a type, so it never appears. EM comes before SC.
TEST_F(ReceiptEntry, LoadListsTheDiscountTypesAfterAnEmptyItemInTheProceduresOrder)
{
    AddRevenue(QStringLiteral("SC"), QStringLiteral("SENIOR CITIZEN"), 0, QStringLiteral("Y"));
    AddRevenue(QStringLiteral("EM"), QStringLiteral("EMPLOYEE"), 0, QStringLiteral("Y"));
    AddRevenue(QStringLiteral("LB"), QStringLiteral("LABORATORY"), 0, QStringLiteral("Y"));
    AddDiscountRate(QStringLiteral("SC"), QStringLiteral("LB"));
    AddDiscountRate(QStringLiteral("EM"), QStringLiteral("LB"));
    for (EntryWindowKind kind : kAllKinds) {
        auto form = MakeEntryWindow(kind);
        EXPECT_EQ(Items(form->cboClass), (QStringList{"", "EM-EMPLOYEE", "SC-SENIOR CITIZEN"}));
        EXPECT_TRUE(form->cboClass->isEnabled());
    }
}

// Of four revenues, only MS and PH are both vat 1 and cashier-active. XR is VAT but inactive, and
// LB is not VAT.
TEST_F(ReceiptEntry, VatRevenueIDsHoldTheActiveVatCodesOnlyWhereTheSiteSeparatesVatReceipts)
{
    AddRevenue(QStringLiteral("MS"), QStringLiteral("MEDICAL SUPPLIES"), 1, QStringLiteral("Y"));
    AddRevenue(QStringLiteral("LB"), QStringLiteral("LABORATORY"), 0, QStringLiteral("Y"));
    AddRevenue(QStringLiteral("PH"), QStringLiteral("PHARMACY"), 1, QStringLiteral("Y"));
    AddRevenue(QStringLiteral("XR"), QStringLiteral("X-RAY"), 1, QStringLiteral("N"));

    // Without separate VAT receipts the list stays empty and the frame that would use it stays
    // hidden.
    Site().isSepORVAT = false;
    {
        frmDataEntry form;
        EXPECT_EQ(form.Engine().VatRevenueIDs, QString());
        EXPECT_TRUE(form.fraNV->isHidden());
    }
    Site().isSepORVAT = true;
    for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::SequenceMode}) {
        auto form = MakeEntryWindow(kind);
        const QStringList ids = form->Engine().VatRevenueIDs.split(QLatin1Char(','));
        // The IDs are compared as a set, because the test fixes their content and not their order.
        EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()), (QSet<QString>{"MS", "PH"}));
        // The list is joined by commas with no spaces, so a split on ',' gives the bare IDs.
        EXPECT_FALSE(form->Engine().VatRevenueIDs.contains(QLatin1Char(' ')));
        EXPECT_FALSE(form->fraNV->isHidden());
    }
    // The manual-OR and temporary-receipt windows keep no VAT list.
    EXPECT_EQ(MakeEntryWindow(EntryWindowKind::Manual)->Engine().VatRevenueIDs, QString());
}

// Load copies the log-in series into the header boxes. The dates show month first, zero-padded,
// with a four-digit year.
TEST_F(ReceiptEntry, LoadCopiesTheLogInIntoTheHeaderAndSelectsTheBatch)
{
    Series().CollectorName = QStringLiteral("ANA REYES");
    Series().PrincipalORNumber = QStringLiteral("P-100");
    Series().CollectionDate = QDate(2024, 3, 5);
    Series().RemittanceDate = QDate(2024, 3, 6);
    Series().CurrentShiftName = QStringLiteral("MORNING");
    const struct
    {
        const char *batch;
        bool first;
        // The batch left in the series after Load: anything other than "1", even empty, selects
        // batch 2 and is written back as "2".
        const char *after;
    } cases[] = {
        {"1", true, "1"}, {"2", false, "2"}, {"", false, "2"}, // any batch other than "1" is batch 2
    };
    for (EntryWindowKind kind : kAllKinds) {
        for (const auto &c : cases) {
            Series().CurrentBatch = QString::fromLatin1(c.batch);
            auto form = MakeEntryWindow(kind);
            EXPECT_EQ(form->txtCollector->text(), QStringLiteral("ANA REYES"));
            EXPECT_EQ(form->txtPrincipalOR->text(), QStringLiteral("P-100"));
            EXPECT_EQ(form->txtCollectionDate->text(), QStringLiteral("03/05/2024"));
            EXPECT_EQ(form->txtRemitDate->text(), QStringLiteral("03/06/2024"));
            EXPECT_EQ(form->txtShift->text(), QStringLiteral("MORNING"));
            EXPECT_EQ(form->optBatch1->isChecked(), c.first);
            EXPECT_EQ(form->optBatch2->isChecked(), !c.first);
            EXPECT_EQ(Series().CurrentBatch, QString::fromLatin1(c.after));
        }
    }
}

// The OR windows open on the Detail tab, index 1, and the others on Charge Slips. Load also sets
// the line to 1 and clears both flags in every window.
TEST_F(ReceiptEntry, LoadShowsTheDetailTabInTheORWindowsAndTheChargeSlipsElsewhere)
{
    for (EntryWindowKind kind : kAllKinds) {
        auto form = MakeEntryWindow(kind);
        const bool orWindow = form->Engine().IsORWindow();
        EXPECT_EQ(form->SSTab1->currentIndex(), orWindow ? 1 : 0);
        EXPECT_EQ(form->SSTab1->tabText(0), QStringLiteral("Charge Slips"));
        EXPECT_EQ(form->SSTab1->tabText(1), QStringLiteral("Detail"));
        EXPECT_EQ(form->Engine().CurrentLine, 1);
        EXPECT_FALSE(form->Engine().SkipPaymentCodeClick);
        EXPECT_FALSE(form->Engine().RegisteredCashPayer);
        if (orWindow) {
            // Only the OR windows have the quantity box. It starts at 1, and the status bar's
            // second panel carries the calculator key hint.
            EXPECT_EQ(form->txtQty->text(), QStringLiteral("1"));
            EXPECT_EQ(form->StatusPanel(1), QStringLiteral("[Alt + C] Calculator | "));
        }
    }
}

// Site switches persist through the blocks of this test. The KPV window still sees
// ActivateCashierPFDiscount and isVarminaOR set earlier, because only the other switches are
// reset.
TEST_F(ReceiptEntry, ClientAndSiteSwitchesSetWhatLoadAndActivateShow)
{
    Site().ClientCode = QStringLiteral("ZERKU");
    Site().ActivateCashierEditLine = 1;
    Site().ActivateCashierPFDiscount = 1;
    Site().ActivateCashierSeqORNumber = 1;
    Site().isVarminaOR = true;
    {
        frmDataEntry form;
        EXPECT_FALSE(form.txtQty->isHidden());
        EXPECT_TRUE(form.txtQty->isEnabled());
        EXPECT_FALSE(form.cmdEdit->isHidden());
        EXPECT_FALSE(form.cmdRemove->isHidden());
        EXPECT_FALSE(form.cmdRemoveDetail->isHidden());
        EXPECT_FALSE(form.chkIncludePF->isHidden());
        EXPECT_TRUE(form.chkIncludePF->isChecked());
        // In sequence mode the standard window hides its number and shows "[NEW]".
        EXPECT_TRUE(form.txtRefNum->isHidden());
        EXPECT_FALSE(form.lblvattrain->isHidden());
        EXPECT_FALSE(form.optVarmina->isHidden());
        // cboBank stays hidden under ZERKU even with every switch on.
        EXPECT_TRUE(form.cboBank->isHidden()) << "only NERB deposits to a bank";
    }
    {
        frmDataEntryNew form;
        EXPECT_FALSE(form.frmNewOR->isHidden());
    }

    // With the edit and sequence switches off, the quantity box and edit button hide and the OR
    // number shows again.
    Site().ClientCode = QStringLiteral("KPV");
    Site().ActivateCashierEditLine = 0;
    Site().ActivateCashierSeqORNumber = 0;
    {
        frmDataEntry form;
        EXPECT_TRUE(form.txtQty->isHidden());
        EXPECT_TRUE(form.cmdEdit->isHidden());
        EXPECT_FALSE(form.txtRefNum->isHidden());
        EXPECT_TRUE(form.lblvattrain->isHidden());
        // For this client the fourth key cap and Label22 are relabelled, unless isSepORVAT is set
        // (next block).
        EXPECT_EQ(form.XPButton4->Caption(), QStringLiteral("F11"));
        EXPECT_EQ(form.Label22->text(), QStringLiteral("Pharmacy Discount"));
    }
    // With separate VAT receipts the key legend is left as designed.
    Site().isSepORVAT = true;
    {
        frmDataEntry form;
        EXPECT_EQ(form.XPButton4->Caption(), QStringLiteral("F9"));
        EXPECT_EQ(form.Label22->text(), QStringLiteral("Switch OR Sequence"));
    }
}

// Only the date part of the server time is taken, so a time just before midnight still gives the
// same day, including a leap day.
TEST_F(ReceiptEntry, ActivateProposesTheServerDateForChequesAndCards)
{
    WorkstationState::Instance().ServerDate = QStringLiteral("2/29/2024 11:58:00 PM");
    for (EntryWindowKind kind : kAllKinds) {
        auto form = MakeEntryWindow(kind);
        EXPECT_EQ(form->dtpCheckDate->date(), QDate(2024, 2, 29));
        EXPECT_EQ(form->dtpCardDate->date(), QDate(2024, 2, 29));
    }
}

// ---- Controls per window ------------------------------------------------------------------------------------

TEST_F(ReceiptEntry, EachWindowCarriesItsOwnControlsByName)
{
    // Controls that only some windows have: standard, sequence-mode, manual-OR, temporary-receipt.
    const struct
    {
        // Object name looked up with findChild. A suffix such as "(2)" is part of the name.
        const char *name;
        // Whether each window has the control, in kAllKinds order: standard, sequence-mode,
        // manual-OR, temporary-receipt.
        bool has[4];
    } cases[] = {
        {"Frame4", {true, true, false, false}},        {"XPButton4", {true, true, false, false}},
        {"XPButton5(2)", {true, true, false, false}},  {"fraNV", {true, true, false, false}},
        {"txtQty", {true, true, false, false}},        {"cboBank", {true, true, false, false}},
        {"chkIncludePF", {true, false, false, false}}, {"frmPerItemDiscount", {true, true, false, false}},
        {"lblAccountNum", {true, true, false, true}},  {"lblWTVAT", {true, false, false, false}},
        {"lblvattrain", {true, false, false, false}},  {"txtVatEntry", {true, false, false, false}},
        {"frmNewOR", {false, true, false, false}},     {"Frame3", {true, true, true, false}},
        {"grdTR", {true, true, true, false}},          {"txtSearch", {true, true, true, false}},
        {"txtWTax", {true, true, true, false}},        {"txtRefNum", {true, true, true, true}},
        {"txtAccountCode", {true, true, true, true}},  {"grdSlips", {true, true, true, true}},
        {"grdPentry", {true, true, true, true}},       {"sbarMessage", {true, true, true, true}},
        {"cmdSave", {true, true, true, true}},         {"dtpCardDate", {true, true, true, true}},
    };
    // Position of the current window in kAllKinds, used to pick its column of has[]. It must
    // advance once per window.
    int index = 0;
    for (EntryWindowKind kind : kAllKinds) {
        auto form = MakeEntryWindow(kind);
        for (const auto &c : cases)
            EXPECT_EQ(form->findChild<QWidget *>(QString::fromLatin1(c.name)) != nullptr, c.has[index])
                << c.name << " in " << qPrintable(form->objectName());
        // Hidden at design and never shown: the account code, principal OR, remittance date and batch.
        for (QWidget *hidden :
             std::initializer_list<QWidget *>{form->txtAccountCode, form->cmdAccountCode, form->txtPrincipalOR,
                                              form->txtRemitDate, form->optBatch1, form->optSenior})
            EXPECT_TRUE(hidden->isHidden()) << qPrintable(hidden->objectName());
        // The total payment box is read-only input in every window.
        EXPECT_FALSE(form->txtTotalPayment->isEnabled());
        if (form->Engine().IsORWindow()) {
            // The key legend: own buttons with the key caps.
            QStringList caps;
            for (const char *name : {"XPButton1", "XPButton2", "XPButton3", "XPButton4", "XPButton5(0)", "XPButton5(1)",
                                     "XPButton5(2)", "XPButton6"}) {
                const XPButton *cap = form->findChild<XPButton *>(QString::fromLatin1(name));
                caps << (cap ? cap->Caption() : QStringLiteral("?"));
            }
            // Eight key caps in a fixed order. A missing button shows up as "?" in the list
            // instead of stopping the loop.
            EXPECT_EQ(caps, (QStringList{"F2", "F3", "F12", "F9", "F5", "F4", "F6", "F1"}));
        }
        ++index;
    }
}

// Caption, edit button text, total amount box state and number label, per window.
TEST_F(ReceiptEntry, WindowsHaveTheirCaptionsAndCommandButtons)
{
    const struct
    {
        EntryWindowKind kind;
        const char *caption;
        // The manual-OR window puts its accelerator on "E" instead of "d".
        const char *edit;
        // The total amount box is enabled only in the standard and manual-OR windows.
        bool amountEnabled;
        const char *numberLabel;
    } cases[] = {
        {EntryWindowKind::Standard, "OR Data Entry", "E&dit Line", true, "OR Number"},
        {EntryWindowKind::SequenceMode, "OR Data Entry", "E&dit Line", false, "OR Number"},
        {EntryWindowKind::Manual, "Manual OR Data Entry", "&Edit Line", true, "Manual OR #"},
        {EntryWindowKind::Temporary, "Temporary Receipt Entry", "E&dit Line", false, "PR Number"},
    };
    for (const auto &c : cases) {
        auto form = MakeEntryWindow(c.kind);
        EXPECT_EQ(form->windowTitle(), QString::fromLatin1(c.caption));
        EXPECT_EQ(form->cmdEdit->text(), QString::fromLatin1(c.edit));
        EXPECT_EQ(form->cmdNext->text(), QStringLiteral("&Next >>"));
        EXPECT_EQ(form->txtTotalAmount->isEnabled(), c.amountEnabled);
        EXPECT_EQ(form->lblAccountNum->text(), QStringLiteral("Acct  No."));
        QStringList labels;
        for (const QLabel *label : form->findChildren<QLabel *>())
            labels << label->text();
        // The number label must appear exactly once. The manual-OR and temporary windows must not
        // also carry an "OR Number" label.
        EXPECT_EQ(labels.count(QString::fromLatin1(c.numberLabel)), 1) << c.caption;
        if (c.kind == EntryWindowKind::Manual || c.kind == EntryWindowKind::Temporary) {
            EXPECT_FALSE(labels.contains(QStringLiteral("OR Number"))) << c.caption;
        }
    }
    // A manual-OR window built on its own keeps its account number box disabled.
    EXPECT_FALSE(frmManualOREntry().txtAccountNum->isEnabled());
}

// ---- Hook table ----------------------------------------------------------------------------------------------

TEST_F(ReceiptEntry, InstallersRunBeforeLoadSoTheListsFillingRaisesTheirClickUnderTheSkipFlag)
{
    // One entry per combo index change, holding whether SkipPaymentCodeClick was set when it
    // fired.
    QList<bool> skipAtClick;
    QStringList installedOn;
    // A registered installer runs on every window built, before Load, so a connection it makes is
    // in place when Load fills the payment codes.
    EntryHooks::Instance().RegisterInstaller(QStringLiteral("payor"), [&](frmReceiptEntry &window) {
        installedOn << window.objectName();
        EXPECT_EQ(window.cboPaymentCode->count(), 0) << "an installer runs before Load";
        QObject::connect(window.cboPaymentCode, &QComboBox::currentIndexChanged, &window,
                         [&skipAtClick, &window] { skipAtClick << window.Engine().SkipPaymentCodeClick; });
    });
    for (EntryWindowKind kind : kAllKinds)
        MakeEntryWindow(kind);
    // The installer ran once per window, and the order shows the object name of each window.
    EXPECT_EQ(installedOn, (QStringList{"frmDataEntry", "frmDataEntryNew", "frmManualOREntry", "frmTemporaryReceipt"}));
    // Exactly one change per window, and each while the skip flag was up. Filling the list raises
    // it once, and Load lowers the flag only afterwards.
    EXPECT_EQ(skipAtClick, (QList<bool>{true, true, true, true}));
}

// With no slices registered, every forward call returns its empty result: an empty number, a
// failed save, and false from each lookup.
TEST_F(ReceiptEntry, UnfilledForwardCallsDoNothing)
{
    frmDataEntry form;
    EXPECT_EQ(form.GetNextFreeORNumber(), QString());
    EXPECT_EQ(form.txtRefNum->text(), QString());
    ReceiptToSave receipt = ReadReceiptToSave(form);
    EXPECT_EQ(form.Slices().Save->SaveReceipt(receipt, form.Engine().EntryConnection, &form).Code, 1)
        << "nothing saved";
    QString number = QStringLiteral("CS1");
    // LoadSlipOrAssessment takes the number by reference, hence the local variable.
    EXPECT_FALSE(form.Slices().Slips->LoadSlipOrAssessment(form, number, QStringLiteral("name")));
    EXPECT_FALSE(form.Slices().LineLookups->LookupChargeSlip(form));
    EXPECT_FALSE(form.Slices().LineLookups->HasAssessmentToday(form, QStringLiteral("1001")));
    EXPECT_FALSE(form.Slices().LineLookups->LoadAdmissionDates(form, QStringLiteral("1001")));
    // Without a registered focus colour the window gets an invalid QColor.
    EXPECT_FALSE(form.FocusColor(1).isValid());
    // The test passes as long as this edit does not crash.
    form.txtTransCode->setText(QStringLiteral("HB")); // its Change reaches the null slice
}

// Trace with the counting slice. Standard Load takes 1, and its Activate finds the box filled. The
// typed 777 survives, but a box of spaces counts as empty and takes 2. Sequence-mode takes 3 on
// Load and 4 on Activate, showing 4, then 5 on the next Activate. The manual-OR and temporary
// windows ask once each.
TEST_F(ReceiptEntry, TheNumberBoxIsFilledOnLoadOnlyWhenEmptyAndTheSequenceWindowShowsItsNextEachTime)
{
    auto save = std::make_shared<CountingSave>();
    EntryHooks::Instance().SetSave(save);
    {
        frmDataEntry form;
        EXPECT_EQ(form.txtRefNum->text(), QStringLiteral("OR000001"));
        // Activate after Load finds the box filled; a number typed survives every activation.
        form.txtRefNum->setText(QStringLiteral("OR000777"));
        form.Form_Activate();
        EXPECT_EQ(form.txtRefNum->text(), QStringLiteral("OR000777"));
        form.txtRefNum->setText(QStringLiteral("   "));
        form.Form_Activate();
        EXPECT_EQ(form.txtRefNum->text(), QStringLiteral("OR000002"));
    }
    {
        // The number its save will take, on loading and again at every activation: other workstations move the
        // hospital-wide sequence on.
        frmDataEntryNew form;
        EXPECT_EQ(form.txtRefNum->text(), QStringLiteral("OR000004"));
        form.Form_Activate();
        EXPECT_EQ(form.txtRefNum->text(), QStringLiteral("OR000005"));
    }
    frmManualOREntry manual;
    frmTemporaryReceipt temporary;
    // Seven calls in all: two for standard, three for sequence-mode, and one each for the
    // manual-OR and temporary windows.
    EXPECT_EQ(save->kinds, (QList<EntryWindowKind>{EntryWindowKind::Standard, EntryWindowKind::Standard,
                                                   EntryWindowKind::SequenceMode, EntryWindowKind::SequenceMode,
                                                   EntryWindowKind::SequenceMode, EntryWindowKind::Manual,
                                                   EntryWindowKind::Temporary}));
}

// The slice answers with a text value, and the window turns it back into a QColor. Flag 1 is
// expected to give QColor(0, 255, 255).
TEST_F(ReceiptEntry, ARegisteredFocusColourIsTurnedBackIntoAColour)
{
    class Cyan : public LineLookupsSlice
    {
    public:
        QString GetFocusColor(frmReceiptEntry &, qint16 &flag) override
        {
            return flag == 1 ? QStringLiteral("16776960") : QStringLiteral("-2147483643");
        }
    };
    EntryHooks::Instance().SetLineLookups(std::make_shared<Cyan>());
    frmTemporaryReceipt form;
    EXPECT_EQ(form.FocusColor(1), QColor(0, 255, 255));
}

// ---- Connections, openers and the receipt printer -----------------------------------------------------------

TEST_F(ReceiptEntry, EachWindowOpensOnItsOwnConnectionAndReopeningLoadsAfresh)
{
    // Registers the openers with the main window's hooks, so its menu items and tool buttons can
    // open all four windows.
    RegisterDataEntryWindow(MainHooks::Instance());
    RegisterManualAndTemporaryWindows(MainHooks::Instance());
    frmMainCashier main;
    main.show();
    main.Item(QStringLiteral("mnuDataEntry"))->trigger();
    main.Item(QStringLiteral("mnuManualEntry"))->trigger();
    main.ToolButton(2)->trigger(); // "TR Entry" of the tool bar
    // Four different routes open the four windows: a menu, a second menu, a tool button and a
    // direct call.
    ShowEntryWindow(EntryWindowKind::SequenceMode, main);

    QSet<db::Connection *> connections;
    for (EntryWindowKind kind : kAllKinds) {
        frmReceiptEntry *window = EntryWindow(kind);
        ASSERT_NE(window, nullptr) << int(kind);
        EXPECT_TRUE(EntryWindowVisible(kind));
        const db::ConnectionPtr &own = window->Engine().EntryConnection;
        ASSERT_TRUE(own && own->IsOpen());
        // Each window's connection is its own, open and separate from the fixture's Db().
        EXPECT_NE(own, Db());
        connections.insert(own.get());
    }
    // Four distinct connection objects and four MDI children, one per window.
    EXPECT_EQ(connections.size(), 4);
    EXPECT_EQ(main.mdiArea()->subWindowList().size(), 4);

    frmReceiptEntry *manual = EntryWindow(EntryWindowKind::Manual);
    manual->txtPatientName->setText(QStringLiteral("DELA CRUZ, JUAN"));
    manual->Engine().CompanyClass = QStringLiteral("Q");
    const db::ConnectionPtr first = manual->Engine().EntryConnection;
    // Unloading clears the registry entry and closes that window's connection, before the window
    // is reopened from the tool bar.
    UnloadEntryWindow(EntryWindowKind::Manual);
    EXPECT_EQ(EntryWindow(EntryWindowKind::Manual), nullptr);
    EXPECT_FALSE(EntryWindowVisible(EntryWindowKind::Manual));
    EXPECT_FALSE(first->IsOpen());

    main.ToolButton(4)->trigger(); // "Manual Entry" of the tool bar
    frmReceiptEntry *again = EntryWindow(EntryWindowKind::Manual);
    ASSERT_NE(again, nullptr);
    // Reopening builds a new window: the typed name and the engine's company class are gone, and a
    // new connection is open.
    EXPECT_EQ(again->txtPatientName->text(), QString());
    EXPECT_EQ(again->Engine().CompanyClass, QString());
    EXPECT_TRUE(again->Engine().EntryConnection->IsOpen());
    EXPECT_NE(again->Engine().EntryConnection, first);
}

TEST_F(ReceiptEntry, TheMainWindowsCommandsShowTestAndUnloadEachWindowByName)
{
    // Hooks show, test and unload a window by its object name. An unknown name reports not
    // visible.
    RegisterDataEntryWindow(MainHooks::Instance());
    const MainHooks &hooks = MainHooks::Instance();
    frmMainCashier main;
    main.show();
    for (const char *name : {"frmDataEntry", "frmDataEntryNew", "frmManualOREntry", "frmTemporaryReceipt"}) {
        const QString window = QString::fromLatin1(name);
        EXPECT_FALSE(hooks.EntryWindowVisible(window)) << name;
        hooks.ShowEntryWindow(window, main);
        EXPECT_TRUE(hooks.EntryWindowVisible(window)) << name;
        hooks.UnloadEntryWindows({window});
        EXPECT_FALSE(hooks.EntryWindowVisible(window)) << name;
    }
    // Unloading a window that is not open has no effect and must not fail.
    hooks.UnloadEntryWindows({QStringLiteral("frmDataEntry")}); // not loaded: nothing to do
    EXPECT_FALSE(hooks.EntryWindowVisible(QStringLiteral("frmOther")));
}

// Only the two OR windows are registered with the receipt printer. The manual-OR window shown
// alongside has no receipt printer kind.
TEST_F(ReceiptEntry, TheTwoORWindowsRegisterWithTheReceiptPrinterWhileTheyAreLoaded)
{
    frmMainCashier main;
    frmReceiptEntry *standard = ShowEntryWindow(EntryWindowKind::Standard, main);
    frmReceiptEntry *sequence = ShowEntryWindow(EntryWindowKind::SequenceMode, main);
    ShowEntryWindow(EntryWindowKind::Manual, main);
    EXPECT_EQ(ReceiptEntryWindow(ReceiptEntryWindowKind::Standard), standard);
    EXPECT_EQ(ReceiptEntryWindow(ReceiptEntryWindowKind::SequenceMode), sequence);
    // The printer reads the current payment code, which is the first one after Load, and the
    // engine's grdSlips as the line grid.
    EXPECT_EQ(standard->PaymentCode(), QStringLiteral("CASH TRANS / WALK IN"));
    EXPECT_EQ(&standard->LineGrid(), &standard->Engine().grdSlips);

    // Unloading one window removes only its registration. Closing the MDI children unloads the
    // other and clears its registration too.
    UnloadEntryWindow(EntryWindowKind::Standard);
    EXPECT_EQ(ReceiptEntryWindow(ReceiptEntryWindowKind::Standard), nullptr);
    EXPECT_EQ(ReceiptEntryWindow(ReceiptEntryWindowKind::SequenceMode), sequence);
    main.mdiArea()->closeAllSubWindows();
    EXPECT_EQ(ReceiptEntryWindow(ReceiptEntryWindowKind::SequenceMode), nullptr);
}

} // namespace

namespace {

// Activate runs when a different child becomes the active one, not when the main window's
// activation comes and goes.
TEST_F(ReceiptEntry, ActivateRunsAgainWhenTheWindowBecomesTheActiveChildOnly)
{
    auto save = std::make_shared<CountingSave>();
    EntryHooks::Instance().SetSave(save);
    frmMainCashier main;
    main.show();
    frmReceiptEntry *standard = ShowEntryWindow(EntryWindowKind::Standard, main);
    ShowEntryWindow(EntryWindowKind::Temporary, main);
    // Count of numbers taken during both loads; each later Activate that finds the box empty adds
    // one.
    const int afterLoads = save->next;

    // Activate proposes a number when the box is empty: it shows whether it ran.
    standard->txtRefNum->clear();
    // The temporary window was shown last, so switching to the standard window's subwindow makes
    // it newly active and runs its Activate.
    main.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(standard->parentWidget()));
    EXPECT_EQ(save->next, afterLoads + 1);
    EXPECT_FALSE(standard->txtRefNum->text().isEmpty());

    // The main window losing and regaining the activation is no new activation of the child.
    standard->txtRefNum->clear();
    // A null activation followed by the same subwindow again must not count as a new activation,
    // so the counter stays where it was.
    Q_EMIT main.mdiArea()->subWindowActivated(nullptr);
    Q_EMIT main.mdiArea()->subWindowActivated(qobject_cast<QMdiSubWindow *>(standard->parentWidget()));
    EXPECT_EQ(save->next, afterLoads + 1);
}

} // namespace
