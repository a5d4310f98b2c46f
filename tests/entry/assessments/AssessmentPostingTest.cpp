// The posting of an assessed line in the two OR windows: its rows in order, the client and switch variants, the
// print lines, the items' codes and the registered cash payer's new assessment; the sequence-mode window's older
// form beside the standard one.

#include "AssessmentsTest.h"

#include <QLineEdit>

#include <string>

#include "entry/assessments/AssessmentPostingPolicy.h"
#include "entry/assessments/modAssessmentPosting.h"
#include "main/WorkstationState.h"
#include "platform/db/DbError.h"
#include "platform/db/TestSeam.h"
#include "platform/ui/MessageScript.h"

namespace {

const QString kReceipt = QStringLiteral("OR0000201");
// The transaction-slip row of the walk-in's line: its head and its fixed tail.
const QString kSlipRow = QStringLiteral("billing..spCash_SaveOPDTrans_Slip ");
const QString kSlipTail = QStringLiteral("'1/5/2026', '4101', '0','AS0000101','C', '','N', 0, 0, 'False'");

class AssessmentPosting : public AssessmentsTest
{
protected:
    using AssessmentsTest::Post;

    // A walk-in's laboratory assessment with a senior citizen's discount of 40.
    void WalkInLine(const Cells &more = {})
    {
        SetLine(1, {{L::SlipMark, "*"},
                    {L::Reference, "AS0000101"},
                    {L::Description, "LABORATORY"},
                    {L::GrossAmount, "400.00"},
                    {L::NetAmount, "360.00"},
                    {L::DiscCode, "SC"},
                    {L::DiscAmount, "40.00"},
                    {L::AccountCode, "4101"},
                    {L::ItemID, "CBC"},
                    {L::IDNum, "CASH"},
                    {L::SourceID, "LB"},
                    {L::MSS, "SC-SENIOR CITIZEN"}});
        SetLine(1, more);
    }

    static Cells Item(const char *slip, const char *revenue, const char *item, const char *quantity, const char *amount,
                      const char *discount, const char *assessID, const Cells &more = {})
    {
        Cells cells{{I::RowMark, "*"},
                    {I::SlipRef, QString::fromLatin1(slip)},
                    {I::RevenueID, QString::fromLatin1(revenue)},
                    {I::ItemID, QString::fromLatin1(item)},
                    {I::Description, QStringLiteral(" ITEM '") + QString::fromLatin1(item) + QStringLiteral("' ")},
                    {I::Quantity, QString::fromLatin1(quantity)},
                    {I::GrossAmount, QString::fromLatin1(amount)},
                    {I::Discount, QString::fromLatin1(discount)},
                    {I::LGRP, "A"},
                    {I::AssessID, QString::fromLatin1(assessID)},
                    {I::DepartmentID, QString::fromLatin1(revenue)},
                    {I::RequestDocID, "D001"},
                    {I::HasLocation, "0"},
                    {I::Hospnum, "H0001"},
                    {I::IDNum, "CASH"}};
        cells.insert(cells.end(), more.begin(), more.end());
        return cells;
    }

    // A stock item with a pharmacy card; its department "ER" stands for its revenue code, which has no master of
    // its own.
    static Cells StockItemWithCard()
    {
        return Item("AS0000101", "CS", "NEB", "2.00", "150.00", "15", "2",
                    {{I::HasLocation, "1"},
                     {I::LocationID, "21"},
                     {I::DepartmentID, "ER"},
                     {I::CardNum, "PC-1"},
                     {I::CardTypeID, "GOLD"},
                     {I::CardDiscount, "10"}});
    }

    QStringList Post(qint16 row = 1)
    {
        return Commands([&] { Post(PostAssessmentLine, row, kReceipt); });
    }
};

// The OPD transaction-slip rows of a command list.
QStringList SlipRows(const QStringList &commands)
{
    return commands.filter(QStringLiteral("spCash_SaveOPDTrans_Slip"));
}

TEST_F(AssessmentPosting, WritesTheLineRowsAndEachOfItsItemsInOrder)
{
    Open();
    // Row 1's VAT-exempt amount makes a VE row for every line posted; the withholding tax its WT row.
    WalkInLine({{L::VatExempt, "12.00"}, {L::WTax, "5"}});
    Site().ActivateCashierWTDeductions = 1;
    SetItems({Item("AS0000101", "LB", "CBC", "1.00", "250.00", "25", "1"),
              Item("AS0000102", "XR", "CXR", "1.00", "450.00", "0", "3"), // another line's item
              StockItemWithCard()});
    EXPECT_EQ(
        Post(),
        (QStringList{
            kSlipRow + "'SC', 'OR0000201', '', '0', 'D', 'DELA PAZ, PEDRO', '-40', 'E0001', " + kSlipTail,
            // The VAT-exempt row records the current user and never the debit card or the in-patient mark.
            kSlipRow + "'VE', 'OR0000201', '', '0', '', 'DELA PAZ, PEDRO', '-12', 'E0042', " + kSlipTail,
            // An item without stock: the current user on its communication row, no in-patient mark or debit
            // card on its cash row.
            "BILLING..spCash_SaveToCommunication2 'LB', 'OR0000201', 'DELA PAZ, PEDRO', '250.00', '1.00', 'E0042', "
            "'CBC', 'LB', 'D001', '1', 'H0001', 'SC', '225.00' ",
            "BILLING..spCash_SaveToCashTrans2 'LB', 'OR0000201', '01/05/2026', '250.00', '1.00', 'E0001', 'CBC', 'LB', "
            "'D001', '1', '4101', 'SC', '225.00', 'CASH', '5', '','False'",
            "BILLING..sp_Cash_SaveLabMaster '1'",
            "Billing..spCash_MarkAssessment '1','OR0000201'",
            // The stock item: the log-in's user, the in-patient mark, both stock-card rows.
            "BILLING..spCash_SaveToCommunication2 'CS', 'OR0000201', 'DELA PAZ, PEDRO', '150.00', '2.00', 'E0001', "
            "'NEB', 'ER', 'D001', '2', 'H0001', 'SC', '135.00' ",
            "BILLING..spCash_SaveToCashTrans2 'CS', 'OR0000201', '01/05/2026', '150.00', '2.00', 'E0001', 'NEB', 'ER', "
            "'D001', '2', '4101', 'SC', '135.00', 'CASH', '5', '0','False'",
            "Billing..spCash_GetStockCardRevenueID 'CS'",
            "BILLING..spCash_SaveToStockCard 'PH','','CASH','NEB','01/05/2026 08:30AM','PH','OR0000201','2','0','135',"
            "'E0042','','SC','D','','21','','OPD','','AS0000101','O','0','1','','0','0','15.00'",
            "Billing..spCash_SaveTotbPharmaCardStockcard 'PC-1', 'NEB', 'OR0000201', 2, 'GOLD', 150, 15, 135.00, '10', "
            "'', '', '75'",
            "Billing..spCash_MarkAssessment '2','OR0000201'",
            kSlipRow + "'WT', 'OR0000201', 'WT', '0', 'D', 'DELA PAZ, PEDRO', '-5', 'E0001', " + kSlipTail,
        }));
    EXPECT_EQ(Notes().CardTypeID, QStringLiteral("GOLD"));
    // Three item rows in the grid: each item prints as a line of its own, under its code.
    EXPECT_EQ(PrintedLines(), (QStringList{QStringLiteral("D|AS0000101|SENIOR CITIZEN|1|-40"),
                                           QStringLiteral("CBC|AS0000101|ITEM `CBC`|1|250"),
                                           QStringLiteral("NEB|AS0000101|ITEM `NEB`|2|150")}));
}

TEST_F(AssessmentPosting, TheSequenceModeWindowPostsTheOlderFormWhateverTheSwitchesSay)
{
    // Every switch of the standard form on: the sequence-mode window reads none of them.
    Site().ActivateCashierPFDiscount = 1;
    Site().ActivateCashierDiscBreakdown = 1;
    Site().ActivateCashierDiscountDetails = 1;
    Site().ActivateCashierWTDeductions = 1;
    Site().ActivateBIRVatExemptMeds = 1;
    Open(EntryWindowKind::SequenceMode);
    WalkInLine({{L::VatExempt, "12.00"}, {L::WTax, "5"}});
    SetItems({Item("AS0000101", "LB", "CBC", "1.00", "250.00", "25", "1", {{I::WithLoyaltyPoints, "1"}}),
              StockItemWithCard()});
    // The line's discount row, no VAT-exempt row (not ZERKU), the short cash-transaction form, no fee-discount,
    // discount-detail or withholding-tax rows; the current user E0042 on every row.
    EXPECT_EQ(
        Post(),
        (QStringList{
            kSlipRow + "'SC', 'OR0000201', '', '0', 'D', 'DELA PAZ, PEDRO', '-40', 'E0042', " + kSlipTail,
            "BILLING..spCash_SaveToCommunication2 'LB', 'OR0000201', 'DELA PAZ, PEDRO', '250.00', '1.00', 'E0042', "
            "'CBC', 'LB', 'D001', '1', 'H0001', 'SC', '225.00' ",
            "BILLING..spCash_SaveToCashTrans2 'LB', 'OR0000201', '01/05/2026', '250.00', '1.00', 'E0042', 'CBC', 'LB', "
            "'D001', '1', '4101', 'SC', '225.00', 'CASH', '5', '','False'",
            "BILLING..sp_Cash_SaveLabMaster '1'",
            "Billing..spCash_MarkAssessment '1','OR0000201'",
            "BILLING..spCash_SaveToCommunication2 'CS', 'OR0000201', 'DELA PAZ, PEDRO', '150.00', '2.00', 'E0042', "
            "'NEB', 'ER', 'D001', '2', 'H0001', 'SC', '135.00' ",
            "BILLING..spCash_SaveToCashTrans2 'CS', 'OR0000201', '01/05/2026', '150.00', '2.00', 'E0042', 'NEB', 'ER', "
            "'D001', '2', '4101', 'SC', '135.00', 'CASH', '5', '0','False'",
            "Billing..spCash_GetStockCardRevenueID 'CS'",
            "BILLING..spCash_SaveToStockCard 'PH','','CASH','NEB','01/05/2026 08:30AM','PH','OR0000201','2','0','135',"
            "'E0042','','SC','D','','21','','OPD','','AS0000101','O','0','1','','0','0','15.00'",
            "Billing..spCash_SaveTotbPharmaCardStockcard 'PC-1', 'NEB', 'OR0000201', 2, 'GOLD', 150, 15, 135.00, '10', "
            "'', '', '75'",
            "Billing..spCash_MarkAssessment '2','OR0000201'",
        }));
    EXPECT_EQ(PrintedLines(), (QStringList{QStringLiteral("D|AS0000101|SENIOR CITIZEN|1|-40"),
                                           QStringLiteral("CBC|AS0000101|ITEM `CBC`|1|250"),
                                           QStringLiteral("NEB|AS0000101|ITEM `NEB`|2|150")}));
}

TEST_F(AssessmentPosting, TheVatExemptRowIsTheReceiptsOrTheLinesOwnByWindow)
{
    struct
    {
        EntryWindowKind kind;
        const char *client;
        int birVatExemptMeds;
        const char *ownVatExempt; // the posted line's (row 2); row 1 holds 12
        QStringList amounts;      // of the VE rows
    } cases[] = {
        {EntryWindowKind::Standard, "DEMO", 0, "7", {"-12"}},
        {EntryWindowKind::Standard, "DEMO", 1, "7", {}},
        {EntryWindowKind::SequenceMode, "DEMO", 0, "7", {}},
        {EntryWindowKind::SequenceMode, "ZERKU", 1, "7", {"-7"}},
        // A typed line has no VAT-exempt amount: no row, and the save goes on.
        {EntryWindowKind::SequenceMode, "ZERKU", 0, "", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(int(c.kind)) + c.client + std::to_string(c.birVatExemptMeds) + c.ownVatExempt);
        Site().ClientCode = QString::fromLatin1(c.client);
        Site().ActivateBIRVatExemptMeds = c.birVatExemptMeds;
        Open(c.kind, QStringLiteral("PEDRO")); // no comma: the test splits the values
        WalkInLine({{L::VatExempt, "12.00"}});
        SetLine(2, {{L::SlipMark, "*"},
                    {L::Reference, "AS0000102"},
                    {L::GrossAmount, "100.00"},
                    {L::DiscAmount, "0"},
                    {L::IDNum, "CASH"},
                    {L::VatExempt, QString::fromLatin1(c.ownVatExempt)}});
        SetItems({});
        QStringList amounts;
        for (const QString &row : SlipRows(Post(2))) {
            EXPECT_TRUE(row.startsWith(QStringLiteral("billing..spCash_SaveOPDTrans_Slip 'VE', ")));
            amounts << row.split(QStringLiteral(", "))[6].section(QLatin1Char('\''), 1, 1);
        }
        EXPECT_EQ(amounts, c.amounts);
    }
}

TEST_F(AssessmentPosting, TheDiscountRowsKeyFollowsTheClientAndTheLoadedAssessment)
{
    struct
    {
        const char *client, *loaded, *type, *key;
    } cases[] = {
        {"DEMO", "OP0000001", "5", "SC"},   {"TLW", "OP0000001", "5", "5"}, // TLW: out-patient assessments only
        {"TLW", "CS0000001", "5", "SC"},    {"WUNOL", "CS0000001", "7", "7"},
        {"WUNOL", "CS0000001", "0", "SC"},  {"TLW", "OP0000001", "", "SC"}, // empty or no number: the line's code
        {"WUNOL", "AS0000001", "X1", "SC"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.client + std::string(" ") + c.loaded + " " + c.type);
        Site().ClientCode = QString::fromLatin1(c.client);
        Open();
        Receipt().LoadedSlip.Reference = QString::fromLatin1(c.loaded);
        Receipt().LoadedSlip.HeaderDiscountType = QString::fromLatin1(c.type);
        WalkInLine();
        SetItems({});
        const QStringList rows = SlipRows(Post());
        ASSERT_EQ(rows.size(), 1);
        EXPECT_TRUE(rows[0].startsWith(QStringLiteral("billing..spCash_SaveOPDTrans_Slip '") + QLatin1String(c.key) +
                                       QStringLiteral("', 'OR0000201'")))
            << qPrintable(rows[0]);
    }
}

TEST_F(AssessmentPosting, TheDiscountPrintLineNamesTheDiscountByClientAndReference)
{
    struct
    {
        const char *client, *defaultProcess, *loaded, *name, *mss, *discCode, *printed;
    } cases[] = {
        {"DEMO", "", "CS0000001", "SENIOR 20%", "SC-SENIOR CITIZEN", "SC", "D|AS0000101|SENIOR CITIZEN|1|-40"},
        {"GANP", "", "CS0000001", "SENIOR 20%", "SC-SENIOR CITIZEN", "SC", "D|AS0000101|SENIOR 20%|1|-40"},
        {"TLW", "", "PH0000001", "", "SC-SENIOR CITIZEN", "SC", "D|AS0000101|SC-SENIOR CITIZEN|1|-40"},
        {"DEMO", "True", "OP0000001", "EMPLOYEE", "EM-EMPLOYEE", "EM", "D|AS0000101|EMPLOYEE|1|-40"},
        {"GANP", "", "AS0000001", "SENIOR 20%", "SC-SENIOR CITIZEN", "SC", "D|AS0000101|SENIOR CITIZEN|1|-40"},
        // A name too short for its code and hyphen prints no name rather than failing the save.
        {"DEMO", "", "AS0000001", "", "SC", "SC", "D|AS0000101||1|-40"},
        // A doctor's fee discount prints apart, under "FD" and the line's item.
        {"DEMO", "", "AS0000001", "", "FD-FEE DISCOUNT", "FD", "D|FDCBC|FEE DISCOUNT|1|-40"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.printed);
        Site().ClientCode = QString::fromLatin1(c.client);
        Site().isAllowedDefaultProcess = QString::fromLatin1(c.defaultProcess);
        Open();
        Receipt().LoadedSlip.Reference = QString::fromLatin1(c.loaded);
        Receipt().LoadedSlip.HeaderDiscountName = QString::fromLatin1(c.name);
        WalkInLine({{L::MSS, QString::fromLatin1(c.mss)}, {L::DiscCode, QString::fromLatin1(c.discCode)}});
        SetItems({});
        Post();
        EXPECT_EQ(PrintedLines(), QStringList{QString::fromLatin1(c.printed)});
    }
}

TEST_F(AssessmentPosting, FeeDiscountsGoByItemUnderTheProfessionalFeeSwitch)
{
    struct
    {
        const char *discount, *discCode;
        int breakdown;
        QStringList rows; // "code item amount" of each OPD slip row, in order
    } cases[] = {
        // A doctor's fee gets its own FD row; the others add up to one row after the last item.
        {"45", "SC", 0, {"FD D002 -20", "SC  -25"}},
        // With the breakdown every other item has its own row, and no summed row follows.
        {"45", "SC", 1, {"FD D002 -20", "SC CBC -25"}},
        // Without a discount code the doctor's fee is an item like any other.
        {"45", "", 0, {"  -45"}},
        // No line discount: no discount rows, whatever the items carry.
        {"0", "SC", 1, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.discount) + " " + c.discCode + " " + std::to_string(c.breakdown));
        Site().ActivateCashierPFDiscount = 1;
        Site().ActivateCashierDiscBreakdown = c.breakdown;
        Open(EntryWindowKind::Standard, QStringLiteral("PEDRO")); // no comma: the test splits the values
        WalkInLine({{L::DiscAmount, QString::fromLatin1(c.discount)}, {L::DiscCode, QString::fromLatin1(c.discCode)}});
        SetItems({Item("AS0000101", "MD", "D002", "1", "300.00", "20", "5", {{I::LGRP, "F"}}),
                  Item("AS0000101", "LB", "CBC", "1", "250.00", "25", "1")});
        QStringList rows;
        for (const QString &row : SlipRows(Post())) {
            const QStringList values = row.split(QStringLiteral(", "));
            rows << values[0].section(QLatin1Char('\''), 1, 1) + QLatin1Char(' ') +
                        values[2].section(QLatin1Char('\''), 1, 1) + QLatin1Char(' ') +
                        values[6].section(QLatin1Char('\''), 1, 1);
        }
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_F(AssessmentPosting, ItemsPrintOneByOneOnlyWhileTheWholeItemGridIsShort)
{
    struct
    {
        int itemRows;
        bool notDetailed;
        bool itemised;
        QStringList merged;
    } cases[] = {
        {10, false, true, {}},
        // Not itemised: the line's items of one department add up to one line under its description.
        {11, false, false, {"|AS0000101|LABORATORY|1|400"}},
        {2, true, false, {"|AS0000101|LABORATORY|1|400"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.itemRows);
        Site().IsNotAllowORPrintDetailed = c.notDetailed;
        Open();
        WalkInLine({{L::DiscAmount, "0"}});
        std::vector<Cells> items{Item("AS0000101", "LB", "CBC", "1", "250.00", "0", "1"),
                                 Item("AS0000101", "LB", "FBS", "1", "150.00", "0", "2")};
        while (int(items.size()) < c.itemRows)
            items.push_back(Item("AS0000999", "XR", "CXR", "1", "450.00", "0", "9")); // other lines' items
        SetItems(items);
        Post();
        EXPECT_EQ(Notes().PrintItemDetail, c.itemised);
        const QStringList itemised{QStringLiteral("CBC|AS0000101|ITEM `CBC`|1|250"),
                                   QStringLiteral("FBS|AS0000101|ITEM `FBS`|1|150")};
        EXPECT_EQ(PrintedLines(), c.itemised ? itemised : c.merged);
    }
}

TEST_F(AssessmentPosting, AnItemWithoutACodeStopsTheLineAfterItsMessage)
{
    struct
    {
        const char *revenue, *item, *assessID, *message;
    } cases[] = {
        {"", "CBC", "7",
         "Department Code missing: Please reset the transaction and re-enter the assessment. Contact "
         "IT if this issue persist."},
        {"LB", "", "7", "Item Code missing: Please reset the transaction and re-enter the assessment."},
        {"LB", "CBC", "", "Assessment Code missing: Please reset the transaction and re-enter the assessment."},
        {"VE", "", "7", nullptr}, // a VAT-exempt item needs no item code
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.revenue + std::string("/") + c.item + "/" + c.assessID);
        Site().ActivateCashierWTDeductions = 1;
        Open();
        WalkInLine({{L::WTax, "5"}});
        SetItems({Item("AS0000101", "LB", "FBS", "1", "150.00", "0", "2"),
                  Item("AS0000101", c.revenue, c.item, "1", "250.00", "0", c.assessID),
                  Item("AS0000101", "LB", "UA", "1", "80.00", "0", "3")});
        ui::MessageScript messages;
        if (c.message) {
            messages.Expect(QString::fromLatin1(c.message));
            EXPECT_THROW(Post(PostAssessmentLine, 1, kReceipt), PostingStopped);
            // The first item was posted before the stop; nothing after it, no withholding-tax row.
            EXPECT_EQ(Rows(QStringLiteral("SELECT ItemID FROM BILLING..tbCashTrans")), QStringList{"FBS"});
            EXPECT_EQ(Rows(QStringLiteral("SELECT count(*) FROM BILLING..tbCashOPDTransSlip WHERE TransCode = 'WT'")),
                      QStringList{"0"});
        } else {
            Post();
            EXPECT_EQ(Rows(QStringLiteral("SELECT ItemID FROM BILLING..tbCashTrans ORDER BY TransID")),
                      (QStringList{"FBS", "", "UA"}));
        }
    }
}

TEST_F(AssessmentPosting, UnreadableCellsReadAsZeroOrFalseInsteadOfEndingTheSave)
{
    Site().ActivateCashierWTDeductions = 1;
    Site().ActivateBIRVatExemptMeds = 1;
    Site().ClientCode = QStringLiteral("KPV");
    Open();
    // Row 1's VAT-exempt amount and the withholding tax are no numbers: no VE and no WT row.
    WalkInLine({{L::VatExempt, ""}, {L::WTax, "N/A"}});
    SetItems({Item("AS0000101", "CS", "NEB", "1", "150.00", "0", "2",
                   {{I::HasLocation, "1"}, {I::CardNum, "PC-1"}, {I::CashPrice, ""}, {I::WithLoyaltyPoints, "maybe"}}),
              Item("AS0000101", "PH", "PH002", "1", "90.00", "0", "8", {{I::WithLoyaltyPoints, "1"}}),
              Item("AS0000101", "PH", "PH003", "1", "60.00", "0", "9", {{I::WithLoyaltyPoints, "true"}})});
    const QStringList commands = Post();
    EXPECT_EQ(SlipRows(commands).size(), 1); // the discount row alone
    const QStringList cash = commands.filter(QStringLiteral("spCash_SaveToCashTrans2"));
    ASSERT_EQ(cash.size(), 3);
    // The truth value of column 31 goes bare at the end of the longer cash-transaction form.
    EXPECT_TRUE(cash[0].endsWith(QStringLiteral("'False',False")));
    EXPECT_TRUE(cash[1].endsWith(QStringLiteral("'False',True")));
    EXPECT_TRUE(cash[2].endsWith(QStringLiteral("'False',True")));
    // KPV's empty cash price is 0.
    EXPECT_TRUE(commands.filter(QStringLiteral("spCash_SaveTotbPharmaCardStockcard"))
                    .value(0)
                    .endsWith(QStringLiteral(", '0'")));

    // FOTB's "CO" stock items carry the line's net amount, read as 0 when it is empty.
    Site().ClientCode = QStringLiteral("FOTB");
    Site().ActivateBIRVatExemptMeds = 0;
    Open();
    WalkInLine({{L::DiscCode, "CO"}, {L::NetAmount, ""}});
    SetItems({Item("AS0000101", "CS", "NEB", "1", "150.00", "0", "2", {{I::HasLocation, "1"}})});
    EXPECT_TRUE(Post()
                    .filter(QStringLiteral("spCash_SaveToCommunication2"))
                    .value(0)
                    .endsWith(QStringLiteral("'CO', '0.00' ")));
}

TEST_F(AssessmentPosting, TheSequenceModeWindowPostsBlankCodesAndOutPatientItemsUnderTheirOwnDepartment)
{
    for (EntryWindowKind kind : {EntryWindowKind::SequenceMode, EntryWindowKind::Standard}) {
        SCOPED_TRACE(int(kind));
        Open(kind);
        WalkInLine({{L::DiscAmount, "0"}});
        SetItems({Item("AS0000101", "XR", "CXR", "1", "450.00", "0", "5", {{I::DepartmentID, "OP"}}),
                  Item("AS0000101", "", "", "1", "50.00", "0", "")});
        if (kind == EntryWindowKind::Standard) {
            // The standard window's department goes by the revenue code; the blank codes stop it.
            ui::MessageScript messages;
            messages.Expect(QStringLiteral("Department Code missing: Please reset the transaction and re-enter the "
                                           "assessment. Contact IT if this issue persist."));
            QStringList commands;
            EXPECT_THROW(commands = Post(), PostingStopped);
            EXPECT_EQ(Rows(QStringLiteral("SELECT Master, AssessID FROM BILLING..tbCashDepartmentMaster")),
                      QStringList{"RADIO|5"});
            continue;
        }
        // No message: the blank item is posted and marked with its blanks; "OP" has no master of its own.
        const QStringList commands = Post();
        EXPECT_TRUE(commands.filter(QStringLiteral("Master")).isEmpty());
        EXPECT_EQ(commands.filter(QStringLiteral("MarkAssessment")),
                  (QStringList{"Billing..spCash_MarkAssessment '5','OR0000201'",
                               "Billing..spCash_MarkAssessment '','OR0000201'"}));
        EXPECT_EQ(Rows(QStringLiteral("SELECT RevenueID, ItemID FROM BILLING..tbCashTrans ORDER BY TransID")),
                  (QStringList{"XR|CXR", "|"}));
    }
}

TEST_F(AssessmentPosting, AnEmptyItemCodeAtALocationIsAServiceOfThatLocation)
{
    Open();
    WalkInLine({{L::DiscAmount, "0"}});
    SetItems({Item("AS0000101", "LB", "", "1", "50.00", "0", "4", {{I::HasLocation, "1"}, {I::LocationID, "21"}}),
              Item("AS0000101", "LB", "", "1", "60.00", "0", "5", {{I::HasLocation, "1"}, {I::LocationID, "20"}})});
    Receipt().Items.SetTextMatrix(1, I::RevenueID, QStringLiteral("VE")); // passes the item-code check
    Receipt().Items.SetTextMatrix(2, I::RevenueID, QStringLiteral("VE"));
    const QStringList commands = Post();
    EXPECT_TRUE(commands.filter(QStringLiteral("StockCard")).isEmpty());
    const QStringList cash = commands.filter(QStringLiteral("spCash_SaveToCashTrans2"));
    ASSERT_EQ(cash.size(), 2);
    EXPECT_TRUE(cash[0].startsWith(QStringLiteral("BILLING..spCash_SaveToCashTrans2 'SC', ")));
    EXPECT_TRUE(cash[1].startsWith(QStringLiteral("BILLING..spCash_SaveToCashTrans2 '15', ")));
}

TEST_F(AssessmentPosting, AStockItemsDepartmentIsItsOwn)
{
    Open();
    WalkInLine({{L::DiscAmount, "0"}});
    // A stock item of the laboratory posted before any item without stock still writes the laboratory's master,
    // and one after an X-ray item never takes the X-ray's.
    SetItems(
        {Item("AS0000101", "CS", "TUBE", "1", "20.00", "0", "4", {{I::HasLocation, "1"}, {I::DepartmentID, "LB"}}),
         Item("AS0000101", "XR", "CXR", "1", "450.00", "0", "5"),
         Item("AS0000101", "CS", "GEL", "1", "30.00", "0", "6", {{I::HasLocation, "1"}, {I::DepartmentID, "NS"}})});
    EXPECT_EQ(Post().filter(QStringLiteral("Master")),
              (QStringList{"BILLING..sp_Cash_SaveLabMaster '4'", "BILLING..spCash_SaveRadioMaster '5'"}));
    EXPECT_EQ(StandardDepartmentKey(QStringLiteral("LB"), QStringLiteral("CS")), QStringLiteral("LB"));
    for (const char *station : {"", "IN", "KS", "NS", "NU", "IC", "ER", "DR", "OR", "PI", "CU", "RR", "OP"})
        EXPECT_EQ(StandardDepartmentKey(QString::fromLatin1(station), QStringLiteral("XR")), QStringLiteral("XR"));
    EXPECT_EQ(OlderWindowDepartmentKey(QStringLiteral("ER"), QStringLiteral("XR")), QStringLiteral("ER"));
    EXPECT_EQ(OlderWindowDepartmentKey(QStringLiteral("IN"), QStringLiteral("XR")), QStringLiteral("XR"));
    const AssessmentPostingPolicy &sequence = AssessmentPostingPolicyOf(EntryWindowKind::SequenceMode);
    EXPECT_EQ(sequence.DepartmentKey(QStringLiteral("OP"), QStringLiteral("XR")), QStringLiteral("OP"));
    EXPECT_EQ(sequence.DepartmentKey(QStringLiteral("RR"), QStringLiteral("XR")), QStringLiteral("XR"));
}

TEST_F(AssessmentPosting, OnlyTheRegisteredCashPayersManualLineCreatesAnAssessment)
{
    struct
    {
        EntryWindowKind kind;
        const char *numbers; // the new assessment's quantity and amount
    } cases[] = {
        {EntryWindowKind::Standard, "' 2', ' 250.5'"},
        {EntryWindowKind::SequenceMode, "'2', '250.5'"}, // plain number text
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.kind));
        Open(c.kind, QStringLiteral("O'NEIL, ANA"));
        Receipt().RegisteredCashPayer = true;
        Receipt().IDNum = QStringLiteral("1001");
        SetLine(
            1,
            {{L::Reference, "H0001"}, {L::Description, "O'NEIL, ANA"}, {L::GrossAmount, "250.50"}, {L::IDNum, "1001"}});
        SetItems({Item("H0001", "LB", "CBC", "2", "250.50", "0", ""), Item("H0001", "LB", "FBS", "1", "150", "0", "")});
        const QStringList commands = Post();
        ASSERT_GE(commands.size(), 3);
        EXPECT_EQ(commands[0], QStringLiteral("Patient_Data..spPatient_data_Assessment 'OR0000201', 'O''NEIL, ANA', "
                                              "'CBC', 'LB', ") +
                                   QLatin1String(c.numbers) +
                                   QStringLiteral(", 'LB', 'E0042', '1001', 'H0001', '', ''"));
        EXPECT_EQ(commands[1],
                  QStringLiteral("BILLING..spCash_LoadCashAssessmentID 'OR0000201','H0001','1001','LB','CBC'"));
        EXPECT_TRUE(commands[2].contains(QStringLiteral("'O`NEIL, ANA'")));
        // One new assessment per item, each posted and marked under its own AssessID.
        const QStringList created = Rows(QStringLiteral(
            "SELECT AssessID FROM BILLING..tbCashAssessment WHERE RefNum = 'OR0000201' ORDER BY ItemID"));
        ASSERT_EQ(created.size(), 2);
        EXPECT_NE(created[0], created[1]);
        EXPECT_EQ(commands.filter(QStringLiteral("MarkAssessment")),
                  (QStringList{QStringLiteral("Billing..spCash_MarkAssessment '") + created[0] + "','OR0000201'",
                               QStringLiteral("Billing..spCash_MarkAssessment '") + created[1] + "','OR0000201'"}));

        // A loaded assessment line never creates one, even while the payer is registered.
        Open(c.kind);
        Receipt().RegisteredCashPayer = true;
        WalkInLine({{L::DiscAmount, "0"}});
        SetItems({Item("AS0000101", "LB", "CBC", "1", "250.00", "0", "1")});
        EXPECT_TRUE(Post().filter(QStringLiteral("Patient_Data")).isEmpty());
    }
}

TEST_F(AssessmentPosting, AFailingGuardedCommandEndsTheLineAndRollsBackWithTheSave)
{
    Open();
    WalkInLine({{L::VatExempt, "12.00"}});
    SetItems({Item("AS0000101", "LB", "CBC", "1", "250.00", "25", "1"),
              Item("AS0000101", "LB", "FBS", "1", "150.00", "15", "2")});
    // The second item's communication row (text 7) fails: nothing after it is sent.
    db::testing::FailNthText(7);
    EXPECT_THROW(Post(PostAssessmentLine, 1, kReceipt), db::DbError);
    EXPECT_EQ(db::testing::TextsSent(), 7);
    db::testing::Disarm();
    EXPECT_EQ(Rows(QStringLiteral("SELECT ItemID FROM BILLING..tbCashTrans")), QStringList{"CBC"});
    RollBack();
    EXPECT_EQ(Rows(QStringLiteral("SELECT count(*) FROM BILLING..tbCashTrans")), QStringList{"0"});
    EXPECT_EQ(Rows(QStringLiteral("SELECT count(*) FROM BILLING..tbCashOPDTransSlip")), QStringList{"0"});
}

} // namespace
