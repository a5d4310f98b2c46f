// The payment postings of the manual-OR and temporary-receipt windows: where they differ from the OR windows'.

#include "PaymentsTest.h"

#include "entry/payments/modBillPosting.h"
#include "entry/payments/modChargeSlipPosting.h"
#include "entry/payments/modCompanyPosting.h"
#include "entry/payments/modDepositPosting.h"
#include "main/WorkstationState.h"
#include "printing/clsReceiptPrinting.h"

namespace {

// Receipt numbers for the two windows. NumberOf returns the manual one only for Manual, so any
// other kind gets the temporary number.
const QString kManualNumber = QStringLiteral("OR00001M");
const QString kTemporaryNumber = QStringLiteral("PR0000001A");

QString NumberOf(EntryWindowKind kind)
{
    return kind == EntryWindowKind::Manual ? kManualNumber : kTemporaryNumber;
}

const char *NameOf(EntryWindowKind kind)
{
    return kind == EntryWindowKind::Manual ? "manual" : "temporary";
}

// Fixture shared by the window tests. Post picks the receipt number from the open receipt's kind,
// so each case posts under its own window's number.
class WindowPostings : public PaymentsTest
{
protected:
    void SetUp() override
    {
        PaymentsTest::SetUp();
        // Read by the OR windows only: these windows post alike whatever they hold.
        auto &site = WorkstationState::Instance().SiteSettings;
        // With both flags on, any difference from the OR windows below comes from the window kind,
        // not the site.
        site.ActivateShowCompanyWT = 1;
        site.ActivateCashierLumpsumDeductions = 1;
    }

    // Posts `row` with the given routine and returns the SQL issued.
    QStringList Post(const PostingRoutine &routine, qint16 row = 1)
    {
        return Commands([&] { PaymentsTest::Post(routine, row, NumberOf(Receipt().Kind)); });
    }
};

// ---- Deposits ------------------------------------------------------------------------------------------------

TEST_F(WindowPostings, ADepositPostsTheTypedIDWithoutDebitCardOrDepositType)
{
    Header header;
    header.PaymentCode = QStringLiteral("DEPOSIT");
    header.TransCode = QStringLiteral("DE");
    header.IDNum = QStringLiteral(" 1001 ");
    Open(EntryWindowKind::Manual, header);
    // Left over from the entry and the save's dialogs: neither window has a debit-card step or a deposit type.
    IsDebitCardDeposit = true;
    Receipt().DepositTypeCode = QStringLiteral("KD");
    SetLine(1, {{L::Description, "DEPOSIT - ROOM"}, {L::GrossAmount, "5000.5"}, {L::AccountCode, "3101"}});
    // The row carries user E0042 where the OR window's deposit row has E0001. It also has '1001'
    // with the blanks trimmed and an empty deposit type where the OR window puts KD.
    EXPECT_EQ(Post(PostDepositLine),
              QStringList{QStringLiteral(
                  "billing..spCash_SavePayment_Discount 'SANTOS, MARIA', '', '', '5000.5', 'E0042', 'C', 'CHK-7', '', "
                  "'', '3101', '01/05/2026', '1001', 'DE', '', 'I', 'OR00001M', '', '',  0.00, '', 0.00, 'D', '', "
                  "'1001', 'N', 'N', '', 'ACCT-9', '','','','False'")});
    EXPECT_EQ(PrintedLines(), QStringList{QStringLiteral("3|DEPOSIT|DEPOSIT - ROOM|1|5000.5")});
}

TEST_F(WindowPostings, ADepositPrintsByItsCodeInTheManualWindowAndAsDepositInTheTemporaryOne)
{
    // Each case gives the window, the typed code and ID, the expected row and the print text.
    struct
    {
        EntryWindowKind kind;
        const char *transCode;
        const char *idNum;
        const char *row; // IDNum|TransCode|PatientType|LineIDNum|DepositType
        const char *print;
    } cases[] = {
        {EntryWindowKind::Manual, "PP", "5001B", "5001B|PP|O|5001B|", "PARTIAL PAYMENT"},
        {EntryWindowKind::Manual, "", "1001", "1001||I|1001|", "PARTIAL PAYMENT"}, // a blank code is not refused
        {EntryWindowKind::Manual, "de", "1001", "1001|de|I|1001|", "PARTIAL PAYMENT"},
        {EntryWindowKind::Temporary, "PP", "5001B", "5001B|PP|O|5001B|", "DEPOSIT"},
        {EntryWindowKind::Temporary, "", "", "||O||", "DEPOSIT"},
        {EntryWindowKind::Temporary, "DE", "1001", "1001|DE|I|1001|", "DEPOSIT"},
    };
    // The manual window prints "PP", a blank code and lowercase "de" as PARTIAL PAYMENT, though
    // the header says DEPOSIT. The temporary window prints DEPOSIT for every code.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.kind)) + " '" + c.transCode + "'");
        Header header;
        header.PaymentCode = QStringLiteral("DEPOSIT");
        header.TransCode = QString::fromLatin1(c.transCode);
        header.IDNum = QString::fromLatin1(c.idNum);
        Open(c.kind, header);
        // Set in every case, yet no row shows the flag's CASH ID or the KD type.
        IsDebitCardDeposit = true;
        Receipt().DepositTypeCode = QStringLiteral("KD");
        SetLine(1, {{L::Description, "PARTIAL PAYMENT"}, {L::GrossAmount, "100"}});
        Post(PostDepositLine);
        EXPECT_EQ(Payments(QStringLiteral("IDNum, TransCode, PatientType, LineIDNum, DepositType")),
                  QStringList{QString::fromLatin1(c.row)});
        EXPECT_EQ(PrintedLines(), QStringList{QStringLiteral("3|") + QString::fromLatin1(c.print) +
                                              QStringLiteral("|PARTIAL PAYMENT|1|100")});
    }
}

// ---- Company payments ----------------------------------------------------------------------------------------

class WindowCompanyPostings : public WindowPostings
{
protected:
    // The same line as the OR company tests: 1000 gross, 50 discount, 20 tax, with `changes` laid
    // over it.
    void OpenWithLine(EntryWindowKind kind, const Cells &changes = {})
    {
        Header header;
        header.PaymentCode = QStringLiteral("COMPANY PAYMENT");
        header.IDNum = QStringLiteral("C001 ");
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

    // One company row of the manual window: a cash row when `mark` is empty, else an account row.
    static QString Row(const char *amount, const char *mark, const char *code, const char *discCode = "")
    {
        // The same text as the OR window's company row, but with user E0042 and receipt OR00001M.
        const bool cash = !*mark;
        return QStringLiteral("billing..spCash_SavePayment_Discount 'SANTOS, MARIA', '201', '', '%1', 'E0042', "
                              "'C', 'CHK-7', '%2', '%3', '', '01/05/2026', '%4', '%5', 'C001', '%6', 'OR00001M', "
                              "'', '',  1.00, '%7', 0.00, 'V', '', '5001', 'Y', 'N', '', 'C001 ', '','','','False'")
            .arg(QString::fromLatin1(amount), QString::fromLatin1(mark),
                 cash ? QStringLiteral("CASH") : QStringLiteral("H0001"),
                 cash ? QStringLiteral("CASH") : QStringLiteral("5001"), QString::fromLatin1(code),
                 cash ? QStringLiteral("O") : QStringLiteral("I"), QString::fromLatin1(discCode));
    }
};

TEST_F(WindowCompanyPostings, TheManualWindowAlwaysDeductsTheWithholdingTaxAndNeverPrintsItAsARow)
{
    // The site shows the company's withholding tax on its OR windows' receipts; the manual OR does not.
    OpenWithLine(EntryWindowKind::Manual);
    // The receivable of 930 is 1000 less the 50 discount and the 20 tax, though the site flag set
    // in SetUp is on. No tax row waits in the printer.
    EXPECT_EQ(Post(PostCompanyPaymentLine),
              (QStringList{Row("-50", "", "SC"), Row("50", "DS", "SC"), Row("-20", "", "WT"), Row("20", "WT", "WT"),
                           Row("1000", "", "CP", "SC"), Row("930", "AR", "CP", "SC")}));
    EXPECT_TRUE(Printer().ReadyRows().isEmpty());
    EXPECT_EQ(PrintedLines(), QStringList{QStringLiteral("5001|CPC001|ACME - JAN|1|930")});
}

TEST_F(WindowCompanyPostings, PostsEachWindowsPairsAndReceivable)
{
    struct
    {
        const char *name;
        EntryWindowKind kind;
        Cells changes;
        QStringList rows; // RowType|Amount|AccountType|TransCode
        const char *print;
    } cases[] = {
        {"manual: a blank code stays blank",
         EntryWindowKind::Manual,
         {{L::TransCode, ""}, {L::DiscAmount, "0"}, {L::WTax, ""}},
         {"C|1000||", "C|1000|AR|"},
         "5001|C001|ACME - JAN|1|1000"},
        {"manual: a doctor's fee, tax code 66",
         EntryWindowKind::Manual,
         {{L::TransCode, "FP"}, {L::DiscAmount, ""}},
         {"P|-20||66", "P|20|WT|66", "P|1000||FP", "P|980|AR|FP"},
         "5001|FPC001|ACME - JAN|1|980"},
        {"manual: a negative gross writes the discount and tax pairs only",
         EntryWindowKind::Manual,
         {{L::GrossAmount, "-100"}},
         {"C|-50||SC", "C|50|DS|SC", "C|-20||WT", "C|20|WT|WT"},
         nullptr},
        {"temporary: no withholding tax, the discount deducted",
         EntryWindowKind::Temporary,
         {},
         {"C|-50||SC", "C|50|DS|SC", "C|1000||CP", "C|950|AR|CP"},
         "5001|CPC001|ACME - JAN|1|950"},
        {"temporary: a blank code is CP",
         EntryWindowKind::Temporary,
         {{L::TransCode, ""}, {L::DiscAmount, "-5"}},
         {"C|1000||CP", "C|1000|AR|CP"},
         "5001|CPC001|ACME - JAN|1|1000"},
        {"temporary: a negative gross writes the discount pair only",
         EntryWindowKind::Temporary,
         {{L::GrossAmount, "-100"}},
         {"C|-50||SC", "C|50|DS|SC"},
         nullptr},
    };
    // The manual window keeps a blank code blank in the rows and the print line ("5001|C001"),
    // while the temporary window writes CP. A manual doctor's fee takes the tax off the
    // receivable: 1000 - 20 = 980. The temporary window writes no tax pair and takes off only the
    // discount: 1000 - 50 = 950. A negative gross drops the CP pair and the print line.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        OpenWithLine(c.kind, c.changes);
        Post(PostCompanyPaymentLine);
        EXPECT_EQ(Payments(QStringLiteral("RowType, Amount, AccountType, TransCode")), c.rows);
        // Neither window holds a tax row for the printer in any case.
        EXPECT_TRUE(Printer().ReadyRows().isEmpty());
        EXPECT_EQ(PrintedLines(), c.print ? QStringList{QString::fromLatin1(c.print)} : QStringList());
    }
}

// ---- Hospital bills ------------------------------------------------------------------------------------------

class WindowBillPostings : public WindowPostings
{
protected:
    void OpenWithLine(EntryWindowKind kind, const char *paymentCode, const char *idNum, const Cells &changes = {})
    {
        Header header;
        header.PaymentCode = QString::fromLatin1(paymentCode);
        header.IDNum = QString::fromLatin1(idNum);
        header.TotalAmount = QStringLiteral("5000"); // never read by these windows
        Open(kind, header);
        Receipt().PatientRoomID = QStringLiteral("OPD-2");
        Receipt().PatientHospnum = QStringLiteral("H0004");
        IsDebitCardDeposit = true; // not passed by these windows
        SetLine(1, {{L::Reference, "HB-5"},
                    {L::TransCode, "HB"},
                    {L::Description, "BILL"},
                    {L::GrossAmount, "1000"},
                    {L::DiscCode, "SC"},
                    {L::DiscAmount, "100"},
                    {L::AccountCode, "1301"},
                    {L::ItemID, "CBC"},
                    {L::DoctorWithTax, "Y"},
                    {L::DoctorOtherFlag, "X"},
                    {L::WTax, "5"}});
        SetLine(1, changes);
    }
};

TEST_F(WindowBillPostings, TheManualWindowPostsAnOutPatientsDiscountInFourRowsAndPrintsTheNet)
{
    OpenWithLine(EntryWindowKind::Manual, "LUMP SUM (COMPANY)", "5001B");
    const QString head = QStringLiteral("billing..spCash_SavePayment_Discount 'SANTOS, MARIA', ");
    const QString end = QStringLiteral(", 'ACCT-9', '','','','False'");
    // Four rows: the discount as -100 cash and 100 DS, then the 1000 line and its AR of 1000 - 100
    // = 900. Only the line's two rows carry the doctor flags and the tax of 5.
    EXPECT_EQ(Post(PostBillPaymentLine),
              (QStringList{
                  // The room on the discount's cash row too; a lump sum posts the line's own amount.
                  head +
                      "'OPD-2', '', '-100', 'E0042', 'C', 'CHK-7', '', 'CASH', '', '01/05/2026', 'CASH', 'SC', 'CBC', "
                      "'O', 'OR00001M', 'HB', '',  1.00, '', 0.00, 'O', '', '5001B', 'N', 'N', ''" +
                      end,
                  head +
                      "'OPD-2', '', '100', 'E0042', 'C', 'CHK-7', 'DS', 'H0004', '', '01/05/2026', '5001B', 'SC', "
                      "'CBC', 'O', 'OR00001M', 'HB', '',  1.00, '', 0.00, 'O', '', '5001B', 'N', 'N', ''" +
                      end,
                  head +
                      "'', '', '1000', 'E0042', 'C', 'CHK-7', '', 'CASH', '1301', '01/05/2026', 'CASH', 'HB', 'CBC', "
                      "'O', 'OR00001M', '', '',  0.00, '', 0.00, 'L', '', '5001B', 'Y', 'X', '5'" +
                      end,
                  head +
                      "'', '', '900', 'E0042', 'C', 'CHK-7', 'AR', '', '1301', '01/05/2026', '5001B', 'HB', 'CBC', "
                      "'O', 'OR00001M', '', '',  0.00, '', 0.00, 'L', '', '5001B', 'Y', 'X', '5'" +
                      end,
              }));
    // The printed amount is the net 900.
    EXPECT_EQ(PrintedLines(), QStringList{QStringLiteral("2|HB|BILL|1|900")});
}

TEST_F(WindowBillPostings, TheTemporaryReceiptPostsOneRowWithTheReferenceAndNoTax)
{
    OpenWithLine(EntryWindowKind::Temporary, "OPD-BILL", "5001B", {{L::TransCode, ""}});
    // One row: the code stays blank, the reference HB-5 appears, and the tax place is empty while
    // the doctor flags remain.
    EXPECT_EQ(Post(PostBillPaymentLine),
              QStringList{QStringLiteral(
                  "billing..spCash_SavePayment_Discount 'SANTOS, MARIA', '', '', '1000', 'E0042', 'C', 'CHK-7', '', "
                  "'', '1301', '01/05/2026', '5001B', '', 'CBC', 'O', 'PR0000001A', '', 'HB-5',  0.00, '', 0.00, 'O', "
                  "'', '5001B', 'Y', 'X', '', 'ACCT-9', '','','','False'")});
    // The print line still shows HB and the full 1000.
    EXPECT_EQ(PrintedLines(), QStringList{QStringLiteral("2|HB|BILL|1|1000")});
}

TEST_F(WindowBillPostings, PostsEachWindowsRowAndPrintLine)
{
    struct
    {
        const char *name;
        EntryWindowKind kind;
        const char *paymentCode;
        const char *idNum;
        Cells changes;
        const char *row; // RowType|Amount|AccountType|TransCode|PatientType|Reference|PaymentCode|ReceiptTotal
        const char *print;
    } cases[] = {
        {"manual: an in-patient's discount is not taken",
         EntryWindowKind::Manual,
         "INPATIENT-BILL",
         "1001",
         {},
         "C|1000||HB|I||I|",
         "2|HB|BILL|1|1000"},
        {"manual: an out-patient without a discount",
         EntryWindowKind::Manual,
         "OPD-BILL",
         "",
         {{L::DiscAmount, "0"}},
         "C|1000||HB|O||O|",
         "2|HB|BILL|1|1000"},
        {"manual: a blank code stays blank",
         EntryWindowKind::Manual,
         "INPATIENT-BILL",
         "1001",
         {{L::TransCode, ""}},
         "C|1000|||I||I|",
         "2|HB|BILL|1|1000"},
        {"manual: a doctor's fee prints FP and its item",
         EntryWindowKind::Manual,
         "INPATIENT-BILL",
         "1001",
         {{L::TransCode, "FP"}},
         "P|1000||FP|I||I|",
         "8|FPCBC|BILL|1|1000"},
        {"manual: an in-patient's lump sum, no company row",
         EntryWindowKind::Manual,
         "LUMP SUM (COMPANY)",
         "1001",
         {},
         "C|1000||HB|I||L|",
         "2|HB|BILL|1|1000"},
        {"temporary: an in-patient",
         EntryWindowKind::Temporary,
         "INPATIENT-BILL",
         "1001",
         {},
         "C|1000||HB|I|HB-5|I|",
         "2|HB|BILL|1|1000"},
        {"temporary: a doctor's fee prints its reference",
         EntryWindowKind::Temporary,
         "INPATIENT-BILL",
         "1001",
         {{L::TransCode, "FP"}},
         "P|1000||FP|I|HB-5|I|",
         "8|HB-5|BILL|1|1000"},
        {"temporary: an in-patient's lump sum, no company row",
         EntryWindowKind::Temporary,
         "LUMP SUM (COMPANY)",
         "1001",
         {},
         "C|1000||HB|I|HB-5|L|",
         "2|HB|BILL|1|1000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        OpenWithLine(c.kind, c.paymentCode, c.idNum, c.changes);
        const QStringList commands = Post(PostBillPaymentLine);
        // Exactly one command per case, so an in-patient's 100 discount and a lump sum add no
        // rows.
        ASSERT_EQ(commands.size(), 1);
        EXPECT_TRUE(commands.first().startsWith(QLatin1String("billing..spCash_SavePayment_Discount '")));
        EXPECT_EQ(Payments(QStringLiteral(
                      "RowType, Amount, AccountType, TransCode, PatientType, Reference, PaymentCode, ReceiptTotal")),
                  QStringList{QString::fromLatin1(c.row)});
        // A doctor's fee prints under 8: as FP plus the item in the manual window, and as the
        // reference in the temporary one.
        EXPECT_EQ(PrintedLines(), QStringList{QString::fromLatin1(c.print)});
    }
}

TEST_F(WindowBillPostings, TheManualWindowsBillLinesMeetInOnePrintLine)
{
    OpenWithLine(EntryWindowKind::Manual, "INPATIENT-BILL", "1001");
    SetLine(2, {{L::Reference, "HB-6"}, {L::TransCode, ""}, {L::Description, "OTHER"}, {L::GrossAmount, "250.5"}});
    Post(PostBillPaymentLine, 1);
    Post(PostBillPaymentLine, 2);
    EXPECT_EQ(PrintedLines(), QStringList{QStringLiteral("2|HB|BILL|1|1250.5")});
}

// ---- Charge slips --------------------------------------------------------------------------------------------

class WindowChargeSlipPostings : public WindowPostings
{
protected:
    void OpenWithSlip(EntryWindowKind kind, int hospitalItems)
    {
        Open(kind);
        SetLine(1, {{L::SlipMark, "*"},
                    {L::Reference, "CS-1"},
                    {L::Description, "LABORATORY"},
                    {L::GrossAmount, "1000"},
                    {L::DiscCode, "SC"},
                    {L::DiscAmount, "80"},
                    {L::AccountCode, "4101"},
                    {L::IDNum, "1001"},
                    {L::SourceID, "LAB"},
                    {L::MSS, "SC-SENIOR CITIZEN"},
                    {L::WTax, "5"},
                    {L::FromCharge, "Y"}});
        std::vector<Cells> items;
        for (int i = 1; i <= hospitalItems; ++i)
            items.push_back({{I::SlipRef, "CS-1"},
                             {I::RevenueID, "LB"},
                             {I::ItemID, QStringLiteral("T%1").arg(i)},
                             {I::Description, QStringLiteral("TEST %1").arg(i)},
                             {I::Quantity, "2"},
                             {I::GrossAmount, "100"},
                             {I::LGRP, "A"}});
        items.push_back({{I::SlipRef, "CS-1"},
                         {I::RevenueID, "MD"},
                         {I::ItemID, "D002"},
                         {I::Description, "READING"},
                         {I::Quantity, "3"},
                         {I::GrossAmount, "300"},
                         {I::LGRP, "F"}});
        SetItems(items);
    }
};

TEST_F(WindowChargeSlipPostings, TheTemporaryReceiptPrintsTheSlipAsOneLineOfQuantityOneAndNoTax)
{
    // Three items stay under the ten-row limit and twelve go past it. The temporary receipt prints
    // one slip line either way.
    for (int hospitalItems : {3, 12}) {
        SCOPED_TRACE(hospitalItems);
        OpenWithSlip(EntryWindowKind::Temporary, hospitalItems);
        const QStringList commands = Post(PostChargeSlipLine);
        EXPECT_EQ(commands.last(), QStringLiteral("billing..spCash_MarkChargeSlip 'CS-1','PR0000001A'"));
        // PY is the hospital items less the discount: 3 × 100 - 80 = 220, and 12 × 100 - 80 =
        // 1120. The tax column stays empty.
        EXPECT_EQ(Payments(QStringLiteral("UserID, RowType, Amount, TransCode, WTax")),
                  (QStringList{"E0042|D|-80|SC|", "E0042|D|80|SC|",
                               QStringLiteral("E0042|C|%1|PY|").arg(hospitalItems * 100 - 80), "E0042|P|300|FP|"}));
        // The slip line sums the hospital items at quantity 1. The doctor line also prints
        // quantity 1, though its item has 3.
        EXPECT_EQ(PrintedLines(), (QStringList{QStringLiteral("|CS-1|LABORATORY|1|%1").arg(hospitalItems * 100),
                                               "8-84-900|MDD002|READING|1|300", "D|CS-1|SENIOR CITIZEN|1|-80"}));
    }
}

TEST_F(WindowChargeSlipPostings, TheManualWindowPostsTheSlipAsTheOrWindowsDo)
{
    OpenWithSlip(EntryWindowKind::Manual, 2);
    const QStringList commands = Post(PostChargeSlipLine);
    // Four payment rows plus the mark command.
    ASSERT_EQ(commands.size(), 5);
    EXPECT_EQ(commands.last(), QStringLiteral("billing..spCash_MarkChargeSlip 'CS-1','OR00001M'"));
    // The manual window keeps the line's tax of 5 on every row. PY is 2 × 100 - 80 = 120.
    EXPECT_EQ(Payments(QStringLiteral("UserID, RowType, Amount, TransCode, WTax")),
              (QStringList{"E0042|D|-80|SC|5", "E0042|D|80|SC|5", "E0042|C|120|PY|5", "E0042|P|300|FP|5"}));
    // Under the limit, the items print one by one with their own quantities, 2 and 3.
    EXPECT_EQ(PrintedLines(), (QStringList{"T1|CS-1|TEST 1|2|100", "T2|CS-1|TEST 2|2|100",
                                           "8-84-900|MDD002|READING|3|300", "D|CS-1|SENIOR CITIZEN|1|-80"}));
}

} // namespace
