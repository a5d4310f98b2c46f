// The posting of a registered patient's assessed charge line in the four windows: its rows in order, the
// windows' differences, the client and switch variants, the print lines, the items' codes and the rollback.

#include "ItemsTest.h"

#include "entry/assessments/modAssessmentPosting.h"
#include "entry/items/modAssessedChargePosting.h"
#include "main/WorkstationState.h"
#include "platform/db/DbError.h"
#include "platform/db/TestSeam.h"
#include "platform/ui/MessageScript.h"

#include <QLineEdit>

#include "main/StoredProcs.h"

#include <QRegularExpression>

#include <string>

namespace {

// The receipt number for every charge posting here.
const QString kReceipt = QStringLiteral("OR0000301");

// Fixture for PostAssessedChargeLine on a registered patient's line. Its Post defaults to row 1
// but can post another row of the grid.
class AssessedChargePosting : public ItemsTest
{
protected:
    using ItemsTest::Post;

    // A registered patient's radiology assessment with a senior citizen's discount of 100.
    void ChargeLine(const Cells &more = {})
    {
        // Gross 1000.00 less discount 100.00 gives net 900.00. The withholding tax of 50 yields a
        // tax row only in the standard window's expected commands.
        SetLine(1, {{L::SlipMark, "*"},
                    {L::Reference, "AS0000113"},
                    {L::Description, "RADIOLOGY"},
                    {L::GrossAmount, "1000.00"},
                    {L::NetAmount, "900.00"},
                    {L::DiscCode, "SC"},
                    {L::DiscAmount, "100.00"},
                    {L::AccountCode, "4102"},
                    {L::IDNum, "1001"},
                    {L::SourceID, "XR"},
                    {L::MSS, "SC-SENIOR CITIZEN"},
                    {L::WTax, "50"}});
        // The caller's cells go in after the defaults.
        SetLine(1, more);
    }

    // An item row of slip AS0000113 with request document D002, hospital number H0004 and
    // assessing user RAD01, which the communication rows carry.
    static Cells Item(const char *revenue, const char *item, const char *quantity, const char *amount,
                      const char *discount, const char *assessID, const Cells &more = {})
    {
        // The description is padded with spaces and holds apostrophes. The print lines show it
        // trimmed, with grave accents, e.g. " ITEM 'CXR' " prints as ITEM `CXR`.
        Cells cells{{I::RowMark, "*"},
                    {I::SlipRef, "AS0000113"},
                    {I::RevenueID, QString::fromLatin1(revenue)},
                    {I::ItemID, QString::fromLatin1(item)},
                    {I::Description, QStringLiteral(" ITEM '") + QString::fromLatin1(item) + QStringLiteral("' ")},
                    {I::Quantity, QString::fromLatin1(quantity)},
                    {I::GrossAmount, QString::fromLatin1(amount)},
                    {I::Discount, QString::fromLatin1(discount)},
                    {I::LGRP, "A"},
                    {I::AssessID, QString::fromLatin1(assessID)},
                    {I::RequestDocID, "D002"},
                    {I::HasLocation, "0"},
                    {I::Hospnum, "H0004"},
                    {I::AssessUserID, "RAD01"}};
        // Extra cells come after the defaults and take precedence, as item 31's location cells
        // show.
        cells.insert(cells.end(), more.begin(), more.end());
        return cells;
    }

    // Two items: a chest X-ray, and a located package item ("P" at the end of its code).
    void TwoItems()
    {
        // Item 30 nets 540 and item 31, with quantity 2 and a location, nets 360; the expected
        // commands below depend on these values.
        SetItems({Item("XR", "CXR", "1", "600.00", "60", "30"),
                  Item("CS", "KITP", "2", "400.00", "40", "31", {{I::HasLocation, "1"}, {I::LocationID, "21"}})});
    }

    // Row 1's VAT-exempt amount of 25, in the OR windows' grids (the others have no such column).
    void RowOneVatExempt(EntryWindowKind kind)
    {
        if (kind == EntryWindowKind::Standard || kind == EntryWindowKind::SequenceMode)
            SetLine(1, {{L::VatExempt, "25"}});
    }

    QStringList Post(qint16 row = 1)
    {
        // Posts the given grid row under kReceipt through the base Post overload and returns the
        // commands sent.
        return Commands([&] { Post(PostAssessedChargeLine, row, kReceipt); });
    }
};

// The commands of the fixture line in one window, by the window's differences: the user of the payment rows,
// value 17 of the line's discount row, values 9 and 27 of the item payment rows, and the standard window's
// withholding-tax and VAT-exempt rows.
QStringList ExpectedCommands(const char *user, const char *sourceID, const char *hospnum, const char *wtax,
                             bool taxRows)
{
    // The payment-row prefix shared by the templates below.
    const QString pay = QStringLiteral("billing..spCash_SavePayment_Discount 'DELA PAZ, PEDRO', '', '', ");
    // Fills the placeholders $U, $S, $H and $W in a by-value copy, e.g. '$U' becomes 'E0001' for
    // the standard window.
    auto row = [](QString text, const char *u, const char *src, const char *hosp, const char *tax) {
        return text.replace(QLatin1String("$U"), QLatin1String(u))
            .replace(QLatin1String("$S"), QLatin1String(src))
            .replace(QLatin1String("$H"), QLatin1String(hosp))
            .replace(QLatin1String("$W"), QLatin1String(tax));
    };
    // The tail of each item payment row. The line's discount row has its own tail with an empty
    // tax value.
    const QString tail = QStringLiteral("'C', '', '1001', 'N', 'N', '$W', 'ACCT-9', '','','','False'");
    // The rows in the order the posting sends them: the discount row, then for each item its
    // communication row, payment row, department and stock rows, and its paid mark.
    QStringList out{
        pay + "'-100', '$U', 'D', 'CHK-1', '', '', '4102', '01/05/2026', 'CASH', 'SC', '', 'I', 'OR0000301', '$S', "
              "'AS0000113',  0.00, '', 0.00, 'C', '', '1001', 'N', 'N', '', 'ACCT-9', '','','','False'",
        "BILLING..spCash_SaveToCommunication2 'XR', 'OR0000301', 'DELA PAZ, PEDRO', '600.00', '1.00', 'RAD01', 'CXR', "
        "'XR', 'D002', '30', 'H0004', 'SC', '540.00' ",
        pay +
            "'600', '$U', 'D', '', '', '$H', '', '01/05/2026', 'CASH', 'XR', 'CXR', 'I', 'OR0000301', '', "
            "'AS0000113',  1.00, 'SC', 540.00, " +
            tail,
        "BILLING..spCash_SaveRadioMaster '30'",
        "billing..spCash_MarkAssessment '30','OR0000301'",
        "BILLING..spCash_SaveToCommunication2 'CS', 'OR0000301', 'DELA PAZ, PEDRO', '400.00', '2.00', 'RAD01', "
        "'KITP', 'XR', 'D002', '31', 'H0004', 'SC', '360.00' ",
        pay +
            "'400', '$U', 'D', '', '', '$H', '', '01/05/2026', 'CASH', 'CS', 'KITP', 'I', 'OR0000301', '', "
            "'AS0000113',  2.00, 'SC', 360.00, " +
            tail,
        // The line's own department first; the located item's stock, package stock and second department row.
        "BILLING..spCash_SaveRadioMaster '31'",
        "Billing..spCash_GetStockCardRevenueID 'CS'",
        "BILLING..spCash_SaveToStockCard 'PH','','CASH','KITP','01/05/2026 08:30AM','PH','OR0000301','2','0','360',"
        "'E0042','','SC','D','','21','','OPD','','AS0000113','O','0','1','','0','1','0.00'",
        "BILLING..spCash_AddPackageToStockcard2 'KITP', 'CS', '', '1001', 'CS', 'OR0000301', 'RAD01', '4102', 'D', '', "
        "'21', '', 0, '', 0, '', '', 'OPD', '', 1, '1'",
        "BILLING..spCash_SaveRadioMaster '31'",
        "billing..spCash_MarkAssessment '31','OR0000301'",
    };
    // Only the standard window's case passes taxRows, although every case runs with the
    // withholding-tax switch on.
    if (taxRows) {
        // The tax row carries the last item's code and the account value of the discount row; the VAT-exempt
        // row the current user.
        out << pay + "'-50', '$U', 'D', 'CHK-1', '', '', '4102', '01/05/2026', 'CASH', 'WT', 'KITP', 'I', "
                     "'OR0000301', '', 'AS0000113',  0.00, '', 0.00, 'C', '', '1001', 'N', 'N', '', 'ACCT-9', '','',"
                     "'','False'"
            << "billing..spCash_SaveOPDTrans_Slip 'VE', 'OR0000301', '', '0', '', 'DELA PAZ, PEDRO', '-25', 'E0042', "
               "'1/5/2026', '4102', '0','AS0000113','C', '','N', 0, 0, 'False'";
    }
    // Placeholders are filled last, so the tax rows added above get them too.
    for (QString &text : out)
        text = row(text, user, sourceID, hospnum, wtax);
    return out;
}

// Each window posts the same rows apart from the user, SourceID, Hospnum and tax value, plus the
// standard window's extra rows. All windows but the temporary one itemise the print.
TEST_F(AssessedChargePosting, EachWindowPostsTheLineAndItsItemsInOrder)
{
    struct
    {
        EntryWindowKind kind;
        QStringList commands;
        QStringList printed;
    } cases[] = {
        {EntryWindowKind::Standard,
         ExpectedCommands("E0001", "XR", "H0004", "50", true),
         {"D|AS0000113|SENIOR CITIZEN|1|-100", "CXR|AS0000113|ITEM `CXR`|1|600", "KITP|AS0000113|ITEM `KITP`|2|400"}},
        {EntryWindowKind::SequenceMode,
         ExpectedCommands("E0042", "XR", "H0004", "50", false),
         {"D|AS0000113|SENIOR CITIZEN|1|-100", "CXR|AS0000113|ITEM `CXR`|1|600", "KITP|AS0000113|ITEM `KITP`|2|400"}},
        {EntryWindowKind::Manual,
         ExpectedCommands("E0042", "", "", "50", false),
         {"D|AS0000113|SENIOR CITIZEN|1|-100", "CXR|AS0000113|ITEM `CXR`|1|600", "KITP|AS0000113|ITEM `KITP`|2|400"}},
        // The temporary receipt never itemises: the items add up into one line of quantity 1.
        {EntryWindowKind::Temporary,
         ExpectedCommands("E0042", "", "", "", false),
         {"D|AS0000113|SENIOR CITIZEN|1|-100", "|AS0000113|RADIOLOGY|1|1000"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.kind));
        // The switch is on in every window, so only the window decides whether the tax rows
        // appear.
        Site().ActivateCashierWTDeductions = 1;
        Open(c.kind);
        // The check number appears only in the line's discount row and its tax row.
        Receipt().CheckNum = QStringLiteral("CHK-1");
        ChargeLine();
        // Only the OR windows' grids get a VAT-exempt amount, and only the standard window posts a
        // row for it.
        RowOneVatExempt(c.kind);
        TwoItems();
        EXPECT_EQ(Post(), c.commands);
        EXPECT_EQ(PrintedLines(), c.printed);
    }
}

// For client FOTB with an FD line, the fee discount posts per item, 60 and 40, in every window but
// the manual one. The manual window posts the line's single discount of 100 and prints it.
TEST_F(AssessedChargePosting, FotbFeeDiscountsGoByItemExceptInTheManualWindow)
{
    struct
    {
        EntryWindowKind kind;
        int lineRows, fdRows;
        const char *stockDiscounted;
    } cases[] = {
        {EntryWindowKind::Standard, 0, 2, "0"},
        {EntryWindowKind::SequenceMode, 0, 2, "0"},
        {EntryWindowKind::Manual, 1, 0, "1"},
        {EntryWindowKind::Temporary, 0, 2, "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.kind));
        Site().ClientCode = QStringLiteral("FOTB");
        Open(c.kind);
        ChargeLine({{L::DiscCode, "FD"}, {L::MSS, "FD-FEE DISCOUNT"}});
        TwoItems();
        const QStringList commands = Post();
        // Only the line's own discount row carries -100.
        const QStringList lineRows = commands.filter(QStringLiteral("'-100'"));
        // Per-item fee rows: -60 or -40, with FD and then the item's code.
        const QStringList fdRows =
            commands.filter(QRegularExpression(QStringLiteral("'-(60|40)', .*'FD', '(CXR|KITP)'")));
        EXPECT_EQ(lineRows.size(), c.lineRows);
        EXPECT_EQ(fdRows.size(), c.fdRows);
        // The FD rows carry an empty account value: such a line has no discount row.
        for (const QString &fd : fdRows)
            EXPECT_TRUE(fd.contains(QStringLiteral("'01/05/2026', 'CASH', 'FD'"))) << fd.toStdString();
        // Field 25 (zero-based) of the first stock-card row is '1' in the manual window and '0'
        // where the discount went by item.
        EXPECT_EQ(commands.filter(QStringLiteral("spCash_SaveToStockCard")).value(0).section(QLatin1Char(','), 25, 25),
                  QStringLiteral("'%1'").arg(QLatin1String(c.stockDiscounted)));
        // A fee discount print line appears only where the line's discount row was posted.
        EXPECT_EQ(PrintedLines().filter(QStringLiteral("FEE DISCOUNT")).size(), c.lineRows);
    }
}

// With generic saving on, the department row's procedure depends on the window and on the line's
// SourceID. The located item's second row is built by GetDepartmentSaveCommand.
TEST_F(AssessedChargePosting, TheDepartmentRowTakesTheRevenueCodeForTheWindowsStationCodes)
{
    // Generic saving gives every code a master, so each row names the code it was asked for.
    struct
    {
        const char *sourceID;
        const char *standard, *sequence, *older;
    } cases[] = {
        {"", "sp_Cash_SaveLabMaster", "sp_Cash_SaveLabMaster", "sp_Cash_SaveLabMaster"},
        {"IN", "sp_Cash_SaveLabMaster", "sp_Cash_SaveLabMaster", "sp_Cash_SaveLabMaster"},
        {"NS", "sp_Cash_SaveLabMaster", "sp_Cash_SaveLabMaster", "spCash_SaveGenericMaster"},
        {"PA", "sp_Cash_SaveLabMaster", "sp_Cash_SaveLabMaster", "sp_Cash_SavePulmoMaster"},
        {"OP", "sp_Cash_SaveLabMaster", "spCash_SaveGenericMaster", "spCash_SaveGenericMaster"},
        {"XR", "spCash_SaveRadioMaster", "spCash_SaveRadioMaster", "spCash_SaveRadioMaster"},
    };
    for (const auto &c : cases) {
        for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::SequenceMode, EntryWindowKind::Manual,
                                     EntryWindowKind::Temporary}) {
            SCOPED_TRACE(c.sourceID + std::string(" in ") + std::to_string(int(kind)));
            Site().ActivateCashierGenericSaving = 1;
            Open(kind);
            // Only the line's SourceID varies; the single item is a located lab item.
            ChargeLine({{L::SourceID, QString::fromLatin1(c.sourceID)}});
            SetItems({Item("LB", "CBC", "1", "100.00", "0", "7", {{I::HasLocation, "1"}})});
            // The standard and sequence-mode windows have their own columns; the manual and
            // temporary windows share the last one.
            const char *expected = kind == EntryWindowKind::Standard       ? c.standard
                                   : kind == EntryWindowKind::SequenceMode ? c.sequence
                                                                           : c.older;
            const QStringList masters = Post().filter(QStringLiteral("Master"));
            // Two master rows: the line's department row and the located item's second one.
            ASSERT_EQ(masters.size(), 2);
            EXPECT_TRUE(masters[0].contains(QLatin1String(expected))) << masters[0].toStdString();
            // The located item's second row: the line's SourceID itself, or the revenue code when it is empty.
            const QString second = GetDepartmentSaveCommand(
                *c.sourceID ? QString::fromLatin1(c.sourceID) : QStringLiteral("LB"), QStringLiteral("7"));
            // The second row must equal the builder's output exactly.
            EXPECT_EQ(masters[1], second);
        }
    }
}

// A missing department, item or assessment code stops the posting with a message, but only in the
// standard window. The other windows post the item with its empty code.
TEST_F(AssessedChargePosting, AMissingCodeStopsOnlyTheStandardWindowsLine)
{
    struct
    {
        const char *revenue, *item, *assessID, *message;
    } cases[] = {
        {"", "CXR", "7",
         "Department Code missing: Please reset the transaction and re-enter the assessment. Contact IT if this "
         "issue persist."},
        {"XR", "", "7", "Item Code missing: Please reset the transaction and re-enter the assessment."},
        {"XR", "CXR", "", "Assessment Code missing: Please reset the transaction and re-enter the assessment."},
        {"VE", "", "7", nullptr}, // a VAT-exempt item needs no item code
    };
    for (const auto &c : cases) {
        for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::SequenceMode, EntryWindowKind::Manual,
                                     EntryWindowKind::Temporary}) {
            SCOPED_TRACE(c.revenue + std::string("/") + c.item + "/" + c.assessID + " in " + std::to_string(int(kind)));
            Site().ActivateCashierWTDeductions = 1;
            Open(kind);
            ChargeLine();
            RowOneVatExempt(kind);
            // The faulty item sits between two good ones, so the tests can see where a stop cuts
            // the posting.
            SetItems({Item("XR", "CXR", "1", "600.00", "60", "30"),
                      Item(c.revenue, c.item, "1", "400.00", "40", c.assessID),
                      Item("XR", "SKL", "1", "100.00", "0", "32")});
            // Holds the message the standard window is expected to show before it stops.
            ui::MessageScript messages;
            if (c.message && kind == EntryWindowKind::Standard) {
                messages.Expect(QString::fromLatin1(c.message));
                // The stop arrives as PostingStopped, not a database error.
                EXPECT_THROW(Post(PostAssessedChargeLine, 1, kReceipt), PostingStopped);
                // The first item was posted before the stop; nothing after it, no tax or VAT-exempt row.
                EXPECT_EQ(Rows(QStringLiteral("SELECT RevenueID FROM BILLING..tbCashCommunication")),
                          QStringList{"XR"});
                // The tax and VAT-exempt rows, which would follow the items, were not written.
                EXPECT_EQ(Rows(QStringLiteral("SELECT count(*) FROM BILLING..tbCashOPDTransSlip")), QStringList{"0"});
            } else {
                // The older windows post the empty codes as they are, the paid mark included.
                const QStringList marks = Post().filter(QStringLiteral("spCash_MarkAssessment"));
                EXPECT_EQ(marks.size(), 3);
                EXPECT_EQ(
                    marks[1],
                    QStringLiteral("billing..spCash_MarkAssessment '%1','OR0000301'").arg(QLatin1String(c.assessID)));
            }
        }
    }
}

// With the BIR VAT-exempt medicines switch on, only the standard window appends each item's
// loyalty flag to its payment row. No window posts a VAT-exempt row.
TEST_F(AssessedChargePosting, VatExemptMedicinesTakeTheSecondBuilderOnlyInTheStandardWindow)
{
    for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::SequenceMode, EntryWindowKind::Manual,
                                 EntryWindowKind::Temporary}) {
        SCOPED_TRACE(int(kind));
        Site().ActivateBIRVatExemptMeds = 1;
        Open(kind);
        // A zero discount, so the three payment rows are the items' own.
        ChargeLine({{L::DiscAmount, "0"}});
        RowOneVatExempt(kind);
        // Column 31 counts False when it reads as neither a truth word nor a number.
        SetItems({Item("XR", "CXR", "1", "600.00", "0", "30", {{I::WithLoyaltyPoints, "True"}}),
                  Item("XR", "SKL", "1", "100.00", "0", "31", {{I::WithLoyaltyPoints, "maybe"}}),
                  Item("XR", "ABD", "1", "100.00", "0", "32", {{I::WithLoyaltyPoints, "1"}})});
        const QStringList payments = Post().filter(QStringLiteral("spCash_SavePayment_Discount"));
        QStringList flags;
        // Keeps everything from field 32 on: the fixed 'False' and, in the standard window, the
        // appended flag.
        for (const QString &payment : payments)
            flags << payment.section(QLatin1Char(','), 32);
        // "True" and "1" read as True and "maybe" reads as False.
        if (kind == EntryWindowKind::Standard)
            EXPECT_EQ(flags, (QStringList{"'False',True", "'False',False", "'False',True"}));
        else
            EXPECT_EQ(flags, (QStringList{"'False'", "'False'", "'False'"}));
        // No VAT-exempt row under the switch, whatever row 1 holds.
        EXPECT_EQ(Rows(QStringLiteral("SELECT count(*) FROM BILLING..tbCashOPDTransSlip")), QStringList{"0"});
    }
}

// Items print one by one while the grid has at most ten rows; 3 items plus 7 fillers is ten, plus
// 8 is eleven. A fee item of group F still prints on its own line under its own code.
TEST_F(AssessedChargePosting, ItemsPrintOneByOneOnlyWhileTheItemGridIsShort)
{
    for (int extra : {7, 8}) {
        SCOPED_TRACE(extra);
        Open();
        // No line discount, so no discount print line comes before the items.
        ChargeLine({{L::DiscAmount, "0"}});
        std::vector<Cells> items{Item("XR", "CXR", "0", "600.00", "0", "30"),
                                 Item("XR", "SKL", "", "100.00", "0", "31"),
                                 Item("LB", "GLU", "1", "50.00", "0", "33", {{I::LGRP, "F"}})};
        for (int i = 0; i < extra; ++i)
            items.push_back(Cells{{I::SlipRef, "OTHER"}});
        SetItems(items);
        // At eleven rows, the merged line shows 700, the X-ray items' 600 + 100, without the fee
        // item's 50.
        Post();
        // Quantity 0 or empty prints as 1; a fee item prints under its own account whatever the grid's size.
        if (extra == 7)
            EXPECT_EQ(PrintedLines(), (QStringList{"CXR|AS0000113|ITEM `CXR`|1|600", "SKL|AS0000113|ITEM `SKL`|1|100",
                                                   "8-84-900|LBGLU|ITEM `GLU`|1|50"}));
        else
            EXPECT_EQ(PrintedLines(), (QStringList{"|AS0000113|RADIOLOGY|1|700", "8-84-900|LBGLU|ITEM `GLU`|1|50"}));
        // The item-detail note follows the same cut-off.
        EXPECT_EQ(Notes().PrintItemDetail, extra == 7);
    }
}

// Cells that hold no number or are too short are treated as absent. No tax or VAT-exempt row is
// posted and the discount prints without a name, yet the save goes on.
TEST_F(AssessedChargePosting, UnreadableCellsCountAsNothingInsteadOfEndingTheSave)
{
    Site().ActivateCashierWTDeductions = 1;
    Open(EntryWindowKind::Standard, QStringLiteral("O'BRIEN, PAT"));
    // The apostrophe in the check number is doubled in the payment row, like the payor's.
    Receipt().CheckNum = QStringLiteral("CHK'1");
    // Row 1's VAT-exempt amount and the withholding tax are no numbers; the discount's name is too short.
    ChargeLine({{L::VatExempt, ""}, {L::WTax, "N/A"}, {L::MSS, "SC"}});
    SetItems({Item("XR", "CXR", "1", "600.00", "60", "30")});
    const QStringList commands = Post();
    EXPECT_EQ(commands.filter(QStringLiteral("'WT'")), QStringList());
    EXPECT_EQ(commands.filter(QStringLiteral("'VE'")), QStringList());
    // The apostrophes stay in their values and change nothing in the commands.
    EXPECT_TRUE(commands[0].startsWith(QStringLiteral(
        "billing..spCash_SavePayment_Discount 'O''BRIEN, PAT', '', '', '-100', 'E0001', 'D', 'CHK''1'")));
    // The communication table stores the payor with the apostrophe unchanged.
    EXPECT_EQ(Rows(QStringLiteral("SELECT PaymentFrom FROM BILLING..tbCashCommunication")),
              QStringList{"O'BRIEN, PAT"});
    EXPECT_EQ(PrintedLines().value(0), QStringLiteral("D|AS0000113||1|-100"));
}

// Row 1's VAT-exempt amount is posted for whichever line is posted, here rows 1 and 2, each under
// its own reference.
TEST_F(AssessedChargePosting, EveryLineGetsRowOnesVatExemptRow)
{
    Open();
    ChargeLine({{L::VatExempt, "25"}, {L::DiscAmount, "0"}});
    // A minimal second line with its own reference; it has no VatExempt cell of its own.
    SetLine(2, {{L::SlipMark, "*"}, {L::Reference, "AS0000114"}, {L::IDNum, "1001"}, {L::AccountCode, "4101"}});
    SetItems({Item("XR", "CXR", "1", "600.00", "0", "30")});
    QStringList ve = Post(1).filter(QStringLiteral("'VE'"));
    // Row 2 is posted after row 1 on the same open receipt.
    ve << Post(2).filter(QStringLiteral("'VE'"));
    ASSERT_EQ(ve.size(), 2);
    // Both rows carry the amount negated, -25, and the current user.
    EXPECT_TRUE(ve[0].contains(QStringLiteral("'-25', 'E0042'")));
    EXPECT_TRUE(ve[1].contains(QStringLiteral("'-25', 'E0042'")) && ve[1].contains(QStringLiteral("'AS0000114'")));
}

// A failure on the sixth text ends the posting with DbError. The rows already written stay until
// the rollback removes them.
TEST_F(AssessedChargePosting, AFailingCommandEndsTheLineAndTheRollbackTakesEverything)
{
    Open();
    ChargeLine();
    TwoItems();
    // The second item's communication row (text 6) fails: nothing after it is sent.
    db::testing::FailNthText(6);
    EXPECT_THROW(Post(PostAssessedChargeLine, 1, kReceipt), db::DbError);
    EXPECT_EQ(db::testing::TextsSent(), 6);
    db::testing::Disarm();
    // Only the first item's communication row was written before the failure.
    EXPECT_EQ(Rows(QStringLiteral("SELECT count(*) FROM BILLING..tbCashCommunication")), QStringList{"1"});
    // Rolling back removes that row and the payment rows written before it.
    RollBack();
    EXPECT_EQ(Rows(QStringLiteral("SELECT count(*) FROM BILLING..tbCashCommunication")), QStringList{"0"});
    EXPECT_EQ(Rows(QStringLiteral("SELECT count(*) FROM BILLING..tbCashPaymentDiscount")), QStringList{"0"});
}

} // namespace
