// The posting of a package line in the four receipt-entry windows.

#include "AssessmentsTest.h"

#include "entry/assessments/modPackagePosting.h"
#include "platform/db/DbError.h"
#include "platform/db/TestSeam.h"

namespace {

// The receipt number for every package posting here.
const QString kPackageReceipt = QStringLiteral("OR0000201");

// Fixture for PostPackageLine: row 1 holds a package line and the item grid holds its items. Post
// returns the text commands sent, in order.
class PackagePosting : public AssessmentsTest
{
protected:
    using AssessmentsTest::Post;

    // Fills row 1 with package PKG-1, a gross of 1,000.00 written with a thousands separator, and
    // a senior citizen discount of 100, then lays the caller's cells over it.
    void PackageLine(const Cells &more = {})
    {
        SetLine(1, {{L::SlipMark, "*"},
                    {L::Reference, "AS0000301"},
                    {L::Description, "EXECUTIVE CHECK-UP"},
                    {L::GrossAmount, "1,000.00"},
                    {L::DiscCode, "SC"},
                    {L::DiscAmount, "100.00"},
                    {L::AccountCode, "4101"},
                    {L::IDNum, "CASH"},
                    {L::SourceID, "XR"},
                    {L::MSS, "SC-SENIOR CITIZEN"},
                    {L::PackageCode, "PKG-1"},
                    {L::WTax, "5"}});
        SetLine(1, more);
    }

    // An item row of a package slip. It has no department cell, so the communication rows take the
    // line's SourceID, XR, in that place. It names NURSE1 as the assessing user, which the
    // communication rows also carry.
    static Cells Item(const char *slip, const char *revenue, const char *item, const char *quantity, const char *amount,
                      const char *discount, const char *assessID, const Cells &more = {})
    {
        Cells cells{{I::RowMark, "*"},
                    {I::SlipRef, QString::fromLatin1(slip)},
                    {I::RevenueID, QString::fromLatin1(revenue)},
                    {I::ItemID, QString::fromLatin1(item)},
                    {I::Description, QString::fromLatin1(item)},
                    {I::Quantity, QString::fromLatin1(quantity)},
                    {I::GrossAmount, QString::fromLatin1(amount)},
                    {I::Discount, QString::fromLatin1(discount)},
                    {I::LGRP, "A"},
                    {I::AssessID, QString::fromLatin1(assessID)},
                    {I::RequestDocID, "D001"},
                    {I::HasLocation, "0"},
                    {I::Hospnum, "H0001"},
                    {I::AssessUserID, "NURSE1"}};
        // Extra cells come after the defaults and take precedence.
        cells.insert(cells.end(), more.begin(), more.end());
        return cells;
    }

    QStringList Post()
    {
        // Posts row 1 as a package line under kPackageReceipt through the base Post overload.
        return Commands([&] { Post(PostPackageLine, 1, kPackageReceipt); });
    }
};

// The expected commands are assembled from shared pieces. The discount row comes first; then, for
// each item, its communication row, payment row, department or stock rows and paid mark. The
// non-standard windows send a row for the whole package before all of these.
TEST_F(PackagePosting, EachWindowPostsTheLineItsItemsAndThePackagePrintLine)
{
    struct
    {
        EntryWindowKind kind;
        const char *user;                // position 5 of every payment row
        const char *wTax;                // position 27
        const char *stockCardDepartment; // the stock item's master
        const char *printed;             // the package's print line
    } cases[] = {
        {EntryWindowKind::Standard, "E0001", "'5'", "", "|AS0000301|EXECUTIVE CHECK-UP|1|1000"},
        // The sequence-mode window: the package's own row first and the current user, else as the standard.
        {EntryWindowKind::SequenceMode, "E0042", "'5'", "", "|AS0000301|EXECUTIVE CHECK-UP|1|1000"},
        // The manual-OR window: the department by the line's SourceID, the last item's quantity printed.
        {EntryWindowKind::Manual, "E0042", "'5'", "BILLING..spCash_SaveRadioMaster '12'",
         "|AS0000301|EXECUTIVE CHECK-UP|2|1000"},
        // The temporary receipt carries no withholding tax.
        {EntryWindowKind::Temporary, "E0042", "''", "", "|AS0000301|EXECUTIVE CHECK-UP|1|1000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.kind));
        Open(c.kind, QStringLiteral("O'NEIL, ANA"));
        PackageLine();
        SetItems({Item("AS0000301", "XR", "CXR", "", "600.00", "60", "11"),
                  Item("AS0000301", "CS", "NEB", "2", "400.00", "40", "12",
                       {{I::HasLocation, "1"}, {I::LocationID, "21"}})});
        // Payment rows keep the payor's apostrophe, doubled as a quote escape.
        const QString pay = QStringLiteral("billing..spCash_SavePayment_Discount 'O''NEIL, ANA', '', '', ");
        // Splices the window's user in after the amount; the standard window uses the start-up
        // user E0001 and the others use the current user E0042.
        const QString user = QStringLiteral("', '") + QLatin1String(c.user) + QStringLiteral("', ");
        // The common end of every payment row, holding the window's withholding-tax value; the
        // temporary receipt sends an empty one.
        const QString tail = QStringLiteral("'PKG-1', 'CASH', 'N', 'N', ") + QLatin1String(c.wTax) +
                             QStringLiteral(", 'ACCT-9', '','','','False'");
        QStringList expected;
        if (c.kind != EntryWindowKind::Standard) // the whole line first, whatever its amounts
            expected << pay + "'1000" + user +
                            "'D', '', '', '', '', '01/05/2026', 'CASH', 'XR', '', 'O', 'OR0000201', '', 'AS0000301',  "
                            "1.00, 'SC', 0.00, 'C', " +
                            tail;
        // The discount row: the line's discount of 100 negated, under code SC and the line's
        // account 4101.
        expected << pay + "'-100" + user +
                        "'D', '', '', '', '4101', '01/05/2026', 'CASH', 'SC', '', 'O', 'OR0000201', '', 'AS0000301',  "
                        "0.00, '', 0.00, 'C', " +
                        tail;
        // The payor with a grave accent in the communication rows only; the quantity 1 for an empty one.
        expected << QStringLiteral("BILLING..spCash_SaveToCommunication2 'XR', 'OR0000201', 'O`NEIL, ANA', '600.00', "
                                   "'1.00', 'NURSE1', 'CXR', 'XR', 'D001', '11', 'H0001', 'SC', '540.00' ");
        // Item payment rows carry the gross, quantity, codes and net, e.g. 600 less 60 gives
        // 540.00. The empty quantity posts as 1.00.
        expected << pay + "'600" + user +
                        "'D', '', '', '', '', '01/05/2026', 'CASH', 'XR', 'CXR', 'O', 'OR0000201', '', 'AS0000301',  "
                        "1.00, 'SC', 540.00, 'C', " +
                        tail;
        // The unlocated X-ray item gets a department row and its paid mark, with no stock-card
        // rows.
        expected << QStringLiteral("BILLING..spCash_SaveRadioMaster '11'");
        expected << QStringLiteral("billing..spCash_MarkAssessment '11','OR0000201'");
        expected << QStringLiteral("BILLING..spCash_SaveToCommunication2 'CS', 'OR0000201', 'O`NEIL, ANA', '400.00', "
                                   "'2.00', 'NURSE1', 'NEB', 'XR', 'D001', '12', 'H0001', 'SC', '360.00' ");
        expected << pay + "'400" + user +
                        "'D', '', '', '', '', '01/05/2026', 'CASH', 'CS', 'NEB', 'O', 'OR0000201', '', 'AS0000301',  "
                        "2.00, 'SC', 360.00, 'C', " +
                        tail;
        // Only the manual window sends this extra department row for the located item, ahead of
        // its stock-card rows.
        if (*c.stockCardDepartment)
            expected << QString::fromLatin1(c.stockCardDepartment);
        expected << QStringLiteral("Billing..spCash_GetStockCardRevenueID 'CS'");
        // The located item's stock-card row under location 21, with its net of 360 and the
        // start-up's server date.
        expected << QStringLiteral("BILLING..spCash_SaveToStockCard 'PH','','CASH','NEB','01/05/2026 08:30AM','PH',"
                                   "'OR0000201','2','0','360','E0042','','SC','D','','21','','OPD','','AS0000301','O',"
                                   "'0','1','','0','1','0.00'");
        expected << QStringLiteral("billing..spCash_MarkAssessment '12','OR0000201'");
        // Commands are compared whole and in order, so any extra, missing or reordered row fails.
        EXPECT_EQ(Post(), expected);
        // Every window prints the discount line, named from the MSS text after "SC-", and then one
        // line for the whole package instead of its items.
        EXPECT_EQ(PrintedLines(),
                  (QStringList{QStringLiteral("D|AS0000301|SENIOR CITIZEN|1|-100"), QString::fromLatin1(c.printed)}));
    }
}

// Under client PILOR, the standard and sequence-mode windows tag every item's stock card with the
// package code. The manual and temporary windows send no such update.
TEST_F(PackagePosting, PilorTagsTheStockCardOfEveryItemInTheOrWindowsOnly)
{
    Site().ClientCode = QStringLiteral("PILOR");
    for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::SequenceMode, EntryWindowKind::Manual,
                                 EntryWindowKind::Temporary}) {
        SCOPED_TRACE(int(kind));
        Open(kind);
        PackageLine();
        SetItems({Item("AS0000301", "PH", "PH002", "1", "90.00", "0", "11", {{I::HasLocation, "1"}}),
                  Item("AS0000301", "XR", "CXR", "1", "600.00", "0", "12")});
        // Only the UPDATE statements are compared; the rest of the posting is covered by the first
        // test.
        const QStringList tags = Post().filter(QStringLiteral("UPDATE INVENTORY..TBINVSTOCKCARD"));
        if (kind == EntryWindowKind::Manual || kind == EntryWindowKind::Temporary) {
            EXPECT_TRUE(tags.isEmpty());
            continue;
        }
        // One update per item, keyed by receipt, item and revenue code, including the X-ray item
        // that has no location.
        EXPECT_EQ(tags, (QStringList{"UPDATE INVENTORY..TBINVSTOCKCARD SET PACKAGEID = 'PKG-1' WHERE REFNUM "
                                     "='OR0000201' AND ITEMID = 'PH002' AND REVENUEID = 'PH'",
                                     "UPDATE INVENTORY..TBINVSTOCKCARD SET PACKAGEID = 'PKG-1' WHERE REFNUM "
                                     "='OR0000201' AND ITEMID = 'CXR' AND REVENUEID = 'XR'"}));
        // The pharmacy item's stock card is tagged with its package.
        EXPECT_EQ(Rows(QStringLiteral("SELECT ITEMID, PACKAGEID FROM INVENTORY..tbInvStockCard")),
                  QStringList{"PH002|PKG-1"});
    }
}

// A zero discount drops the discount row and makes the posting ignore each item's own discount. A
// free item gets no payment row but still gets its paid mark.
TEST_F(PackagePosting, WithoutADiscountTheItemsDiscountsAreIgnored)
{
    Open();
    // A "DI" line without a discount and an MSS too short for its name; an item of gross 0.
    PackageLine({{L::DiscAmount, "0"}, {L::SourceID, "DI"}, {L::MSS, "SC"}});
    // The second item has a gross of 0.
    SetItems({Item("AS0000301", "XR", "CXR", "1", "600.00", "60", "11"),
              Item("AS0000301", "XR", "FREE", "1", "0", "0", "13")});
    const QStringList commands = Post();
    const QStringList payments = commands.filter(QStringLiteral("spCash_SavePayment_Discount"));
    ASSERT_EQ(payments.size(), 1); // no discount row, no row for the free item
    // The X-ray item's net is its full 600.00 because its discount of 60 is ignored.
    EXPECT_TRUE(payments[0].contains(QStringLiteral("1.00, 'SC', 600.00, ")));
    // Both items are marked paid, the free one included.
    EXPECT_EQ(commands.filter(QStringLiteral("MarkAssessment")).size(), 2);
    // Without a discount, the package line is the only print line.
    EXPECT_EQ(PrintedLines(), QStringList{QStringLiteral("|AS0000301|EXECUTIVE CHECK-UP|1|1000")});

    // With a discount, a "DI" line's discount row has "0" for its account; a three-letter MSS prints no name.
    Open();
    // The default gross and discount of 100 come back; only the source and MSS differ from the
    // defaults.
    PackageLine({{L::SourceID, "DI"}, {L::MSS, "SC-"}});
    // An empty item grid leaves the discount row as the first and only payment command.
    SetItems({});
    EXPECT_EQ(Post().value(0),
              QStringLiteral("billing..spCash_SavePayment_Discount 'DELA PAZ, PEDRO', '', '', '-100', 'E0001', 'D', "
                             "'', '', '', '0', '01/05/2026', 'CASH', 'SC', '', 'O', 'OR0000201', '', 'AS0000301',  "
                             "0.00, '', 0.00, 'C', 'PKG-1', 'CASH', 'N', 'N', '5', 'ACCT-9', '','','','False'"));
    // The discount print line keeps its place but has an empty name.
    EXPECT_EQ(PrintedLines(), (QStringList{QStringLiteral("D|AS0000301||1|-100"),
                                           QStringLiteral("|AS0000301|EXECUTIVE CHECK-UP|1|1000")}));
}

// At PILOR, the sequence-mode window sends the same commands as the standard one. Both runs are
// recorded and compared position by position.
TEST_F(PackagePosting, AtPilorTheSequenceModeWindowSendsTheStandardCommandsUnderTheCurrentUser)
{
    Site().ClientCode = QStringLiteral("PILOR");
    // The commands of each run, indexed like kinds.
    QStringList sent[2];
    const EntryWindowKind kinds[2] = {EntryWindowKind::Standard, EntryWindowKind::SequenceMode};
    for (int k = 0; k < 2; ++k) {
        Open(kinds[k]);
        PackageLine();
        SetItems({Item("AS0000301", "PH", "PH002", "1", "90.00", "9", "11", {{I::HasLocation, "1"}}),
                  Item("AS0000301", "XR", "CXR", "1", "600.00", "60", "12")});
        // Open in the next pass starts a fresh receipt, so the two runs do not share rows.
        sent[k] = Post();
    }
    // No package row: only value 5 of the payment rows (the log-in's E0001, the current user's E0042) differs.
    ASSERT_EQ(sent[1].size(), sent[0].size());
    // The discount row plus one row per item.
    EXPECT_EQ(sent[1].filter(QStringLiteral("SavePayment_Discount")).size(), 3);
    // Each command must match once the start-up user is swapped for the current one. The pattern
    // includes the surrounding quotes, so only the user value is replaced.
    for (int i = 0; i < sent[0].size(); ++i)
        EXPECT_EQ(sent[1][i],
                  QString(sent[0][i]).replace(QStringLiteral("', 'E0001', '"), QStringLiteral("', 'E0042', '")));
}

// In the sequence-mode window, the package row is the first text sent. Failing it raises DbError
// and stops the posting at once.
TEST_F(PackagePosting, AFailingPackageRowEndsTheLineAndLeavesNothing)
{
    Open(EntryWindowKind::SequenceMode);
    PackageLine();
    SetItems({Item("AS0000301", "XR", "CXR", "1", "600.00", "60", "11")});
    // Arms the test seam to fail the first text command sent.
    db::testing::FailNthText(1);
    EXPECT_THROW(Post(PostPackageLine, 1, kPackageReceipt), db::DbError);
    // Only the failing text was sent; no item or discount row followed it.
    EXPECT_EQ(db::testing::TextsSent(), 1);
    // Disarmed so the checking query below runs normally.
    db::testing::Disarm();
    // No payment-discount row was written and nothing was printed.
    EXPECT_EQ(Rows(QStringLiteral("SELECT count(*) FROM BILLING..tbCashPaymentDiscount")), QStringList{"0"});
    EXPECT_EQ(PrintedLines(), QStringList{});
}

} // namespace
