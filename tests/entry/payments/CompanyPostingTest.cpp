// Company payments: the discount, withholding-tax and receivable pairs, the print line and the withholding-tax
// row of the printed receipt.

#include "PaymentsTest.h"

#include "entry/payments/modCompanyPosting.h"
#include "main/WorkstationState.h"
#include "printing/clsReceiptPrinting.h"

namespace {

// Fixture for company-payment posting. SetUp fills `header` once, and OpenWithLine opens every
// case with it.
class CompanyPosting : public PaymentsTest
{
protected:
    void SetUp() override
    {
        PaymentsTest::SetUp();
        header.PaymentCode = QStringLiteral("COMPANY PAYMENT");
        header.IDNum = QStringLiteral("C001 "); // the account number as typed, blanks kept
    }

    void OpenWithLine(const Cells &changes = {}, EntryWindowKind kind = EntryWindowKind::Standard)
    {
        Open(kind, header);
        Receipt().PatientRoomID = QStringLiteral("201");
        Receipt().PatientHospnum = QStringLiteral("H0001");
        SetLine(1, {{L::Reference, "5001"},
                    {L::TransCode, "CP"},
                    {L::Description, "ACME - JAN"},
                    {L::GrossAmount, "1000"},
                    {L::DiscCode, "SC"},
                    {L::DiscAmount, "50"},
                    {L::ItemID, "C001"},
                    {L::WTax, "20"}});
        SetLine(1, changes);
    }

    using PaymentsTest::Post;
    // Posts the given row with PostCompanyPaymentLine under OR0000201 and returns the SQL it
    // issued.
    QStringList Post(qint16 row = 1)
    {
        return Commands([&] { Post(PostCompanyPaymentLine, row, QStringLiteral("OR0000201")); });
    }

    // The text of one of the six rows: a cash row when `mark` is empty, else an account row.
    static QString Row(const char *amount, const char *mark, const char *code, const char *discCode = "")
    {
        // A cash row puts "CASH" in both the hospital-number and reference places, with patient
        // type "O". An account row puts "H0001", "5001" and "I" there instead. `discCode` is
        // passed only for the CP pair.
        const bool cash = !*mark;
        return QStringLiteral("billing..spCash_SavePayment_Discount 'SANTOS, MARIA', '201', '', '%1', 'E0001', "
                              "'C', 'CHK-7', '%2', '%3', '', '01/05/2026', '%4', '%5', 'C001', '%6', 'OR0000201', "
                              "'', '',  1.00, '%7', 0.00, 'V', '', '5001', 'Y', 'N', '', 'C001 ', '','','','False'")
            .arg(QString::fromLatin1(amount), QString::fromLatin1(mark),
                 cash ? QStringLiteral("CASH") : QStringLiteral("H0001"),
                 cash ? QStringLiteral("CASH") : QStringLiteral("5001"), QString::fromLatin1(code),
                 cash ? QStringLiteral("O") : QStringLiteral("I"), QString::fromLatin1(discCode));
    }

    Header header;
};

TEST_F(CompanyPosting, WritesTheThreePairsAndPrintsTheReceivable)
{
    OpenWithLine();
    // The receivable of 930 is the 1000 gross less the 50 discount and the 20 tax. The print line
    // shows the same 930.
    EXPECT_EQ(Post(), (QStringList{Row("-50", "", "SC"), Row("50", "DS", "SC"), Row("-20", "", "WT"),
                                   Row("20", "WT", "WT"), Row("1000", "", "CP", "SC"), Row("930", "AR", "CP", "SC")}));
    EXPECT_TRUE(Printer().ReadyRows().isEmpty());
    EXPECT_EQ(PrintedLines(), QStringList{QStringLiteral("5001|CPC001|ACME - JAN|1|930")});
}

TEST_F(CompanyPosting, ShowsTheWithholdingTaxOnTheReceiptWhereTheSiteShowsIt)
{
    // With this site flag on, the receivable stays at the full 1000 and one tax row waits in the
    // printer.
    WorkstationState::Instance().SiteSettings.ActivateShowCompanyWT = 1;
    OpenWithLine();
    EXPECT_EQ(Post(), (QStringList{Row("-50", "", "SC"), Row("50", "DS", "SC"), Row("-20", "", "WT"),
                                   Row("20", "WT", "WT"), Row("1000", "", "CP", "SC"), Row("1000", "AR", "CP", "SC")}));

    // The row is held by the receipt printer, not written inside the save, and keyed by the current user while
    // the payment rows carry the start-up user.
    ASSERT_EQ(Printer().ReadyRows().size(), 1);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM BILLING..tbCashDumpOR"), QVariant(0));
    const QString taxRow = QStringLiteral("billing..spCash_SaveDumpTableBOLV 'E0042', '99', '', 'WITHHOLDING TAX', "
                                          "'1.00', '-20.00','OR0000201','', '', '', '','WT','0.00', 0, 0, 0, 0 , "
                                          "0,0,''");
    // SaveBuffer writes the held rows: first the payment's own line, keyed by reference 5001, then
    // the tax row.
    const QStringList written = Commands([this] { Printer().SaveBuffer(); });
    ASSERT_EQ(written.size(), 2);
    EXPECT_TRUE(written.first().startsWith(QLatin1String("billing..spCash_SaveDumpTableBOLV 'E0042', '1', '5001'")));
    EXPECT_EQ(written.last(), taxRow);
    // The buffer pairs the 1000 receipt line with a tax line of -20.
    EXPECT_EQ(BufferRows(), (QStringList{"5001|CPC001|ACME - JAN|1|1000", "|WT|WITHHOLDING TAX|1|-20"}));
}

TEST_F(CompanyPosting, WritesEachPairOnlyForAnAmountAboveZero)
{
    WorkstationState::Instance().SiteSettings.ActivateShowCompanyWT = 1;
    // Each case gives the payment rows in posting order, the one expected print line or none, and
    // the number of rows the printer holds.
    struct
    {
        const char *name;
        Cells changes;
        QStringList rows; // RowType|Amount|AccountType|TransCode|PatientType
        const char *print;
        int readyRows;
    } cases[] = {
        {"an empty code is CP",
         {{L::TransCode, ""}, {L::DiscAmount, "0"}, {L::WTax, ""}},
         {"C|1000||CP|O", "C|1000|AR|CP|I"},
         "5001|CPC001|ACME - JAN|1|1000",
         0},
        {"a code of blanks stays",
         {{L::TransCode, "  "}, {L::DiscAmount, "-5"}, {L::WTax, "-1"}},
         {"C|1000||  |O", "C|1000|AR|  |I"},
         "5001|  C001|ACME - JAN|1|1000",
         0},
        {"a doctor's fee: P and withholding code 66",
         {{L::TransCode, "FP"}, {L::DiscAmount, ""}},
         {"P|-20||66|O", "P|20|WT|66|I", "P|1000||FP|O", "P|1000|AR|FP|I"},
         "5001|FPC001|ACME - JAN|1|1000",
         1},
        {"a negative gross: the discount and tax pairs only",
         {{L::GrossAmount, "-100"}},
         {"C|-50||SC|O", "C|50|DS|SC|I", "C|-20||WT|O", "C|20|WT|WT|I"},
         nullptr,
         1},
        {"a reference with letters: O in every row",
         {{L::Reference, "ACME-1"}, {L::DiscAmount, "0"}, {L::WTax, "0"}},
         {"C|1000||CP|O", "C|1000|AR|CP|O"},
         "ACME-1|CPC001|ACME - JAN|1|1000",
         0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        OpenWithLine(c.changes);
        Post();
        EXPECT_EQ(Payments(QStringLiteral("RowType, Amount, AccountType, TransCode, PatientType")), c.rows);
        EXPECT_EQ(Printer().ReadyRows().size(), c.readyRows);
        QStringList printed = PrintedLines();
        // When a tax row is held, its line is among the printed ones. It is removed so that only
        // the payment's own line is compared.
        printed.removeAll(QStringLiteral("|WT|WITHHOLDING TAX|1|-20"));
        EXPECT_EQ(printed, c.print ? QStringList{QString::fromLatin1(c.print)} : QStringList());
    }
}

TEST_F(CompanyPosting, TwoLinesOfOneReferenceCodeAndItemPrintAsOne)
{
    OpenWithLine();
    SetLine(2, {{L::Reference, "5001"},
                {L::TransCode, "CP"},
                {L::Description, "ACME - FEB"},
                {L::GrossAmount, "500"},
                {L::ItemID, "C001"}});
    Post(1);
    Post(2);
    EXPECT_EQ(PrintedLines(), QStringList{QStringLiteral("5001|CPC001|ACME - JAN|1|1430")});
}

} // namespace
