// The posting of a typed-in item line in the four windows: its slip, withholding-tax and discount rows in
// order, the print lines and the tax's print-buffer row, the item value, the account kind and the rollback.

#include "ItemsTest.h"

#include "entry/items/modManualItemPosting.h"
#include "main/WorkstationState.h"
#include "platform/db/DbError.h"
#include "platform/db/TestSeam.h"

#include <QLineEdit>

#include <string>

namespace {

// Every posting in this file is made for this receipt number, and it appears in every expected
// command.
const QString kManualReceipt = QStringLiteral("OR0000302");

class ManualItemPosting : public ItemsTest
{
protected:
    using ItemsTest::Post;

    // A typed consultation line of 100 with a discount of 20 from the discount office ("DI") and a withholding
    // tax of 12.5.
    void TypedLine(const Cells &more = {})
    {
        // The net of 80 is the gross of 100 less the discount of 20. The tax of 12.5 is written as
        // -12.5 in the tax row.
        SetLine(1, {{L::SlipMark, ""},
                    {L::Reference, "MAN-1"},
                    {L::TransCode, "CONS"},
                    {L::Description, "CONSULTATION"},
                    {L::NetAmount, "80.00"},
                    {L::GrossAmount, "100.00"},
                    {L::DiscCode, "SC"},
                    {L::DiscAmount, "20.00"},
                    {L::AccountCode, "4201"},
                    {L::ItemID, "C01"},
                    {L::DrCr, "D"},
                    {L::GroupCode, "A"},
                    {L::SourceID, "DI"},
                    {L::MSS, "SC-SENIOR CITIZEN"},
                    {L::DoctorWithTax, "N"},
                    {L::DoctorOtherFlag, "N"},
                    {L::WTax, "12.5"}});
        // These cells are applied after the defaults, so a test changes only the columns it
        // passes.
        SetLine(1, more);
    }

    // The using declaration keeps the base Post overloads visible next to this one, which C++ name
    // hiding would otherwise hide. This overload posts one row and returns the command texts.
    QStringList Post(qint16 row = 1)
    {
        return Commands([&] { Post(PostManualItemLine, row, kManualReceipt); });
    }
};

TEST_F(ManualItemPosting, EachWindowPostsTheLineItsTaxAndItsDiscountInOrder)
{
    const QString slip = QStringLiteral("billing..spCash_SaveOPDTrans_Slip ");
    // %1 is the user. The tax row carries the tax negated, transaction code WT and the line's
    // reference MAN-1.
    const QString taxRow = QStringLiteral(
        "billing..spCash_SavePayment_Discount 'DELA PAZ, PEDRO', 'OPD', '', '-12.5', '%1', 'D', 'CHK-1', "
        "'', 'CASH', '', '01/05/2026', 'CASH', 'WT', '', 'O', 'OR0000302', '', '',  1.00, '', 0.00, "
        "'C', '', '', 'Y', 'N', '', 'MAN-1', '','','','False'");
    // Builds a slip command from its leading values, then the user and a date, then the trailing
    // values.
    auto slipRow = [&](const char *values, const char *user, const char *tail) -> QString {
        return slip + QString::fromLatin1(values) + QStringLiteral("'%1', '1/5/2026', ").arg(QLatin1String(user)) +
               QString::fromLatin1(tail);
    };
    // Each case gives a window, the commands in the order they are sent, and the lines printed.
    struct
    {
        EntryWindowKind kind;
        QStringList commands;
        QStringList printed;
    } cases[] = {
        {EntryWindowKind::Standard,
         {slipRow("'CONS', 'OR0000302', 'C01', '1', 'D', 'DELA PAZ, PEDRO', '80', ", "E0001",
                  "'4201', '0','MAN-1','C', 'N','N', 80, 0, 'False'"),
          taxRow.arg(QLatin1String("E0001")),
          slipRow("'DI', 'OR0000302', '', '1', 'D', 'DELA PAZ, PEDRO', '20', ", "E0001",
                  "'0', '0','MAN-1','C', 'Y','N', 0, 0, 'False'"),
          slipRow("'SC', 'OR0000302', '', '1', 'D', 'DELA PAZ, PEDRO', '-20', ", "E0001",
                  "'0', '0','MAN-1','C', '','N', 0, 0, 'False'")},
         // The tax once in the buffer: the site shows it as row 99, which the printer writes with the receipt's
         // lines, and the printer holds no line of it besides.
         {"|MAN-1|CONSULTATION|1|100", "D|MAN-1|SENIOR CITIZEN|1|-20", "|WT|WITHHOLDING TAX|1|-12.5"}},
        {EntryWindowKind::SequenceMode,
         {slipRow("'CONS', 'OR0000302', 'C01', '0', 'D', 'DELA PAZ, PEDRO', '80', ", "E0042",
                  "'4201', '0','MAN-1','C', 'N','N', 80, 0, 'False'"),
          taxRow.arg(QLatin1String("E0042")),
          slipRow("'DI', 'OR0000302', '', '0', 'D', 'DELA PAZ, PEDRO', '20', ", "E0042",
                  "'0', '0','MAN-1','C', 'Y','N', 0, 0, 'False'"),
          slipRow("'SC', 'OR0000302', '', '0', 'D', 'DELA PAZ, PEDRO', '-20', ", "E0042",
                  "'0', '0','MAN-1','C', '','N', 0, 0, 'False'")},
         {"|MAN-1|CONSULTATION|1|100", "D|MAN-1|SENIOR CITIZEN|1|-20", "|WT|WITHHOLDING TAX|1|-12.5"}},
        // The manual-OR window: no tax, no net amount on the slip, "Y" on the discount's row.
        {EntryWindowKind::Manual,
         {slipRow("'CONS', 'OR0000302', 'C01', '0', 'D', 'DELA PAZ, PEDRO', '80', ", "E0042",
                  "'4201', '0','MAN-1','C', 'N','N', 0, 0, 'False'"),
          slipRow("'DI', 'OR0000302', '', '0', 'D', 'DELA PAZ, PEDRO', '20', ", "E0042",
                  "'0', '0','MAN-1','C', 'Y','N', 0, 0, 'False'"),
          slipRow("'SC', 'OR0000302', '', '0', 'D', 'DELA PAZ, PEDRO', '-20', ", "E0042",
                  "'0', '0','MAN-1','C', 'Y','N', 0, 0, 'False'")},
         {"|MAN-1|CONSULTATION|1|100", "D|MAN-1|SENIOR CITIZEN|1|-20"}},
        {EntryWindowKind::Temporary,
         {slipRow("'CONS', 'OR0000302', 'C01', '0', 'D', 'DELA PAZ, PEDRO', '80', ", "E0042",
                  "'4201', '0','MAN-1','C', 'N','N', 80, 0, 'False'"),
          slipRow("'DI', 'OR0000302', '', '0', 'D', 'DELA PAZ, PEDRO', '20', ", "E0042",
                  "'0', '0','MAN-1','C', 'Y','N', 0, 0, 'False'"),
          slipRow("'SC', 'OR0000302', '', '0', 'D', 'DELA PAZ, PEDRO', '-20', ", "E0042",
                  "'0', '0','MAN-1','C', 'Y','N', 0, 0, 'False'")},
         {"|MAN-1|CONSULTATION|1|100", "D|MAN-1|SENIOR CITIZEN|1|-20"}},
    };
    // Every pass opens a new window with the buffer switch set to 1.
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.kind));
        Site().ActivateShowCompanyWT = 1;
        Open(c.kind);
        Receipt().CheckNum = QStringLiteral("CHK-1");
        Receipt().LineDrCr = QStringLiteral("D");
        TypedLine();
        // The comparison is ordered. The standard and sequence windows send the charge slip, the
        // tax, the DI row of 20 and the SC row of -20. The manual and temporary windows send no
        // tax row.
        EXPECT_EQ(Post(), c.commands);
        EXPECT_EQ(PrintedLines(), c.printed);
    }
}

TEST_F(ManualItemPosting, TheTaxRowFollowsTheWindowsAccountKindAndTheBufferSwitch)
{
    struct
    {
        // accountKind is the window's DrCr and wtax is the line's tax cell.
        const char *accountKind, *wtax;
        qint16 showCompanyWT;
        const char *transCode; // nullptr: no tax row
        bool bufferRow;
    } cases[] = {
        {"P", "12.5", 0, "'P', 'CHK-1', '', 'CASH', '', '01/05/2026', 'CASH', '66'", false},
        {"D", "12.5", 1, "'D', 'CHK-1', '', 'CASH', '', '01/05/2026', 'CASH', 'WT'", true},
        {"", "12.5", 2, "'', 'CHK-1', '', 'CASH', '', '01/05/2026', 'CASH', 'WT'", false},
        {"P", "0", 1, nullptr, false},
        {"P", "-5", 1, nullptr, false},
        {"P", "", 1, nullptr, false},
        {"P", "N/A", 1, nullptr, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.accountKind + std::string("/") + c.wtax);
        Site().ActivateShowCompanyWT = c.showCompanyWT;
        Open();
        Receipt().CheckNum = QStringLiteral("CHK-1");
        // The window's kind, left by the last code validated, not the line's own DrCr.
        Receipt().LineDrCr = QString::fromLatin1(c.accountKind);
        // The line's own DrCr is "C", which differs from every window kind in the table, so the
        // tax row can be seen following the window and not the line.
        TypedLine({{L::WTax, QString::fromLatin1(c.wtax)}, {L::DrCr, "C"}});
        const QStringList commands = Post();
        const QStringList taxRows = commands.filter(QStringLiteral("spCash_SavePayment_Discount"));
        // Kind P writes transaction code '66' with no buffer row. Kind D with the switch at 1
        // writes WT and the buffer row. A blank kind with the switch at 2 writes WT and prints it
        // as a receipt line. A tax of 0, a negative tax, an empty cell or text writes no tax row.
        if (c.transCode) {
            ASSERT_EQ(taxRows.size(), 1);
            EXPECT_TRUE(taxRows[0].contains(QLatin1String(c.transCode))) << taxRows[0].toStdString();
            // Printed once: row 99 where the site shows the tax so, else the receipt's line.
            EXPECT_EQ(PrintedLines().filter(QStringLiteral("WITHHOLDING TAX")),
                      QStringList{c.bufferRow ? QStringLiteral("|WT|WITHHOLDING TAX|1|-12.5")
                                              : QStringLiteral("WT|MAN-1|WITHHOLDING TAX|1|-12.5")});
        } else {
            EXPECT_EQ(taxRows, QStringList());
            EXPECT_EQ(PrintedLines().filter(QStringLiteral("WITHHOLDING")), QStringList());
        }
        // No case sends the BOLV dump command, even the one that fills the buffer row.
        EXPECT_EQ(commands.filter(QStringLiteral("spCash_SaveDumpTableBOLV")), QStringList());
        // The line's charge slip keeps its own "C".
        EXPECT_TRUE(commands[0].contains(QStringLiteral("'C01', '1', 'C',")));
    }
}

TEST_F(ManualItemPosting, TheItemValueFollowsTheWindowAndTheLoyaltyCard)
{
    // A fee line ("F") of a loyalty-card transaction with a fee discount: the item value shows in the charge
    // slip, the tax row's value 14 and the discount row's value 3.
    struct
    {
        EntryWindowKind kind;
        bool loyalty;
        const char *transCode;
        const char *chargeSlip, *taxItem, *discountItem;
    } cases[] = {
        {EntryWindowKind::Standard, false, "DL", "DL", "''", "''"},
        {EntryWindowKind::Standard, true, "DL", "DLLC-77", "'LC-77'", "'LC-77'"},
        {EntryWindowKind::Standard, true, "CONS", "CONSC01", "'C01'", "'C01'"},
        {EntryWindowKind::SequenceMode, true, "DL", "DLLC-77", "'LC-77'", "'LC-77'"},
        {EntryWindowKind::Manual, false, "DL", "DLC01", nullptr, "''"},
        {EntryWindowKind::Manual, true, "DL", "DLLC-77", nullptr, "''"},
        {EntryWindowKind::Temporary, true, "DL", "DLC01", nullptr, "'C01'"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(int(c.kind)) + (c.loyalty ? " loyalty " : " ") + c.transCode);
        Site().isLoyaltyCard = c.loyalty;
        Open(c.kind);
        // NoColumn where the window has no card column; otherwise the card number LC-77 is written
        // into it.
        const int cardColumn = LineColumnsOf(c.kind).LoyaltyCardNo;
        TypedLine({{L::TransCode, QString::fromLatin1(c.transCode)},
                   {L::GroupCode, "F"},
                   {L::SourceID, ""},
                   {L::DiscCode, "FD"},
                   {L::ItemID, " C01 "}});
        if (cardColumn != NoColumn)
            SetLine(1, {{cardColumn, "LC-77"}});
        // ItemID is set last, so it holds C01 whatever the earlier cells wrote.
        SetLine(1, {{L::ItemID, "C01"}});
        const QStringList commands = Post();
        // The line's own slip row always carries its ItemID.
        EXPECT_TRUE(commands[0].contains(QStringLiteral("'OR0000302', 'C01',"))) << commands[0].toStdString();
        const QStringList tax = commands.filter(QStringLiteral("spCash_SavePayment_Discount"));
        if (c.taxItem) {
            ASSERT_EQ(tax.size(), 1);
            // Splitting on ", " makes field 14 of the tax row its item value: LC-77 when the card
            // is used for DL, C01 for CONS, and empty without a card.
            EXPECT_EQ(tax[0].section(QStringLiteral(", "), 14, 14), QLatin1String(c.taxItem));
        } else {
            EXPECT_EQ(tax, QStringList());
        }
        // The discount row is the last command sent, and field 2 of it is its item value.
        EXPECT_EQ(commands.last().section(QStringLiteral(", "), 2, 2), QLatin1String(c.discountItem));
        // The printed reference is the transaction code followed by the item value. For example,
        // DL with card LC-77 prints "DLLC-77", and the manual window without a card prints
        // "DLC01".
        EXPECT_EQ(PrintedLines().value(0), QStringLiteral("|%1|CONSULTATION|1|100").arg(QLatin1String(c.chargeSlip)));
    }
}

TEST_F(ManualItemPosting, DiscountsOfEitherSignAndLinesWithoutOne)
{
    struct
    {
        const char *sourceID, *discount;
        QStringList amounts; // value 7 of each slip row
        QStringList printed;
    } cases[] = {
        {"", "0", {"'100'"}, {"|MAN-1|CONSULTATION|1|100"}},
        {"DI", "0", {"'100'"}, {"|MAN-1|CONSULTATION|1|100"}},
        {"", "20", {"'100'", "'-20'"}, {"|MAN-1|CONSULTATION|1|100", "D|MAN-1|SENIOR CITIZEN|1|-20"}},
        {"DI", "-20", {"'120'", "'-20'", "'20'"}, {"|MAN-1|CONSULTATION|1|100", "D|MAN-1|SENIOR CITIZEN|1|20"}},
    };
    // A zero discount writes only the line's row of 100. A discount with no source writes an SC
    // row of -20 and no DI row. DI with -20 writes 120, then -20, then 20, and the printed
    // discount reads 20.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sourceID + std::string("/") + c.discount);
        Open();
        TypedLine({{L::SourceID, QString::fromLatin1(c.sourceID)},
                   {L::DiscAmount, QString::fromLatin1(c.discount)},
                   {L::WTax, ""}});
        QStringList amounts;
        for (const QString &command : Post())
            amounts << command.section(QStringLiteral(", "), 7, 7);
        EXPECT_EQ(amounts, c.amounts);
        EXPECT_EQ(PrintedLines(), c.printed);
    }
}

TEST_F(ManualItemPosting, LinesOfOneReferenceMergeInPrintAndUnreadableCellsEndNothing)
{
    // The payor's apostrophe tests the quoting of the name.
    Open(EntryWindowKind::Standard, QStringLiteral("O'BRIEN, PAT"));
    // A net amount that is no number goes in as 0; a discount name shorter than its code prints no name.
    TypedLine({{L::NetAmount, "abc"}, {L::MSS, "SC"}, {L::WTax, ""}, {L::SourceID, ""}});
    SetLine(2, {{L::Reference, "MAN-1"},
                {L::TransCode, "XRAY"},
                {L::Description, "X-RAY"},
                {L::GrossAmount, "50"},
                {L::DiscAmount, "5"},
                {L::MSS, "SC-SENIOR CITIZEN"}});
    const QStringList first = Post(1);
    Post(2);
    // In the command text the apostrophe is doubled, which is how SQL quotes it.
    EXPECT_TRUE(first[0].contains(QStringLiteral("'O''BRIEN, PAT'")));
    // The net cell "abc" is read as 0 in the command's trailing amounts.
    EXPECT_TRUE(first[0].endsWith(QStringLiteral(", 0, 0, 'False'"))) << first[0].toStdString();
    // Both lines share MAN-1, so they print as one: 100+50 gives 150, and the discounts 20+5 give
    // -25. The short MSS "SC" prints an empty name.
    EXPECT_EQ(PrintedLines(), (QStringList{"|MAN-1|CONSULTATION|1|150", "D|MAN-1||1|-25"}));
    // The stored name keeps a single apostrophe, so the doubling was only quoting.
    EXPECT_EQ(Rows(QStringLiteral("SELECT PaymentFrom FROM BILLING..tbCashOPDTransSlip WHERE TransCode = 'CONS'")),
              QStringList{"O'BRIEN, PAT"});
}

TEST_F(ManualItemPosting, AFailingCommandEndsTheLineAndTheRollbackTakesTheBufferRowToo)
{
    Site().ActivateShowCompanyWT = 1;
    // Passes 2, 3 and 4 fail the tax row, the DI row and the SC row in turn.
    for (int failing : {2, 3, 4}) {
        SCOPED_TRACE(failing);
        Open();
        TypedLine();
        db::testing::FailNthText(failing);
        EXPECT_THROW(Post(PostManualItemLine, 1, kManualReceipt), db::DbError);
        // The sent count equals the failing one, so the throw stops the line before any later
        // statement is sent.
        EXPECT_EQ(db::testing::TextsSent(), failing);
        db::testing::Disarm();
        // After rollback the slip table, the discount table and the buffer's row 99 are all empty.
        RollBack();
        EXPECT_EQ(Rows(QStringLiteral("SELECT count(*) FROM BILLING..tbCashOPDTransSlip")), QStringList{"0"});
        EXPECT_EQ(Rows(QStringLiteral("SELECT count(*) FROM BILLING..tbCashPaymentDiscount")), QStringList{"0"});
        EXPECT_EQ(Rows(QStringLiteral("SELECT count(*) FROM BILLING..tbCashDumpOR WHERE LineNum = 99")),
                  QStringList{"0"});
    }
}

} // namespace
