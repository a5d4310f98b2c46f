// Hospital-bill payments: in-patient and out-patient bills and lump sums, in the standard and the sequence-mode
// window.

#include "PaymentsTest.h"

#include "entry/payments/modBillPosting.h"
#include "main/WorkstationState.h"

namespace {

class BillPosting : public PaymentsTest
{
protected:
    using PaymentsTest::Post;
    QStringList Post()
    {
        return Commands([this] { Post(PostBillPaymentLine, 1, QStringLiteral("OR0000201")); });
    }
};

TEST_F(BillPosting, WritesTheInPatientRowWithTheLinesReferenceAndTheDebitCardFlag)
{
    Header header;
    header.PaymentCode = QStringLiteral("INPATIENT-BILL");
    Open(EntryWindowKind::Standard, header);
    IsDebitCardDeposit = true; // passed on as it is; the ID number stays the patient's
    SetLine(1, {{L::Reference, "HB-1001"},
                {L::Description, "HOSPITAL BILL"},
                {L::GrossAmount, "12480"},
                {L::AccountCode, "1201"},
                {L::DoctorWithTax, "N"},
                {L::DoctorOtherFlag, "N"},
                {L::WithLoyaltyPoints, "Y"}});
    // Near the end, 'Y' is the line's loyalty flag and 'True' the debit-card flag; the ID 1001
    // stays in place of any card data.
    EXPECT_EQ(Post(), QStringList{QStringLiteral(
                          "billing..spCash_SavePayment_Discount 'SANTOS, MARIA', '', '', '12480', 'E0001', 'C', "
                          "'CHK-7', '', '', '1201', '01/05/2026', '1001', 'PY', '', 'I', 'OR0000201', '', 'HB-1001',  "
                          "0.00, '', 0.00, 'I', '', '1001', 'N', 'N', '', 'ACCT-9', '','','Y','True'")});
    // A printed line reads account|slip|description|quantity|amount.
    EXPECT_EQ(PrintedLines(), QStringList{QStringLiteral("2|HB|HOSPITAL BILL|1|12480")});
}

// The header total "1234.565" rounds to 1234.57. With the switch off, a lump sum posts that total
// as its amount. With it on, an in-patient posts the line's 100, keeps 1234.57 as the receipt
// total and uses the company procedure. The out-patient ID "5001B" gives type O and an empty
// reference. An FP code gives row type P and prints account 8 with the reference as slip.
TEST_F(BillPosting, ChoosesCodeAmountAndRowByTheIDThePaymentCodeAndTheLumpSumSwitch)
{
    struct
    {
        const char *name;
        const char *paymentCode;
        const char *idNum;
        qint16 lumpSumDeductions;
        const char *transCode;
        const char *row;   // RowType|Amount|TransCode|PatientType|Reference|ReceiptTotal
        const char *print; // account|slip|amount
    } cases[] = {
        {"lump sum, switch off: the receipt total, rounded", "LUMP SUM (COMPANY)", "1001", 0, "",
         "C|1234.57|CP|I|HB-1|", "2|HB|1234.57"},
        {"lump sum of an out-patient", "LUMP SUM (COMPANY)", "5001B", 0, "", "C|1234.57|CP|O||", "2|HB|1234.57"},
        {"lump sum, switch on: the company row", "LUMP SUM (COMPANY)", "1001", 1, "", "C|100|CP|I|HB-1|1234.57",
         "2|HB|100"},
        {"lump sum, switch on, out-patient: no company row", "LUMP SUM (COMPANY)", "5001B", 1, "", "C|100|CP|O||",
         "2|HB|100"},
        {"a doctor's fee", "INPATIENT-BILL", "1001", 0, "FP", "P|100|FP|I|HB-1|", "8|HB-1|100"},
        {"an out-patient bill without an ID", "OPD-BILL", "", 0, "", "C|100|PY|O||", "2|HB|100"},
        {"the ID alone decides", "OPD-BILL", "1001", 0, "", "C|100|PY|I|HB-1|", "2|HB|100"},
        {"a switch on outside a lump sum", "INPATIENT-BILL", "1001", 1, "", "C|100|PY|I|HB-1|", "2|HB|100"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WorkstationState::Instance().SiteSettings.ActivateCashierLumpsumDeductions = c.lumpSumDeductions;
        Header header;
        header.PaymentCode = QString::fromLatin1(c.paymentCode);
        header.IDNum = QString::fromLatin1(c.idNum);
        header.TotalAmount = QStringLiteral("1234.565");
        Open(EntryWindowKind::Standard, header);
        SetLine(1, {{L::Reference, "HB-1"},
                    {L::TransCode, QString::fromLatin1(c.transCode)},
                    {L::Description, "BILL"},
                    {L::GrossAmount, "100"}});
        const QStringList commands = Post();
        ASSERT_EQ(commands.size(), 1);
        // A case counts as company only when its expected row ends with the rounded total; only
        // those use the _Company procedure ending in 'False',1234.57.
        const bool company = QString::fromLatin1(c.row).endsWith(QLatin1String("|1234.57"));
        EXPECT_EQ(commands.first().startsWith(QLatin1String("billing..spCash_SavePayment_Discount_Company ")), company);
        if (company) {
            EXPECT_TRUE(commands.first().endsWith(QLatin1String("'False',1234.57")));
        }
        // Reads the named columns of every stored payment row, joined by '|'.
        EXPECT_EQ(Payments(QStringLiteral("RowType, Amount, TransCode, PatientType, Reference, ReceiptTotal")),
                  QStringList{QString::fromLatin1(c.row)});
        const QStringList print = QString::fromLatin1(c.print).split(QLatin1Char('|'));
        EXPECT_EQ(PrintedLines(),
                  QStringList{print[0] + QLatin1Char('|') + print[1] + QStringLiteral("|BILL|1|") + print[2]});
    }
}

// An out-patient discount of 40 on 200 posts four rows: -40 under SC, 40 marked DS with the room
// and hospital number, 200 under PY, and 160 marked AR. The receipt prints the net 160 = 200 - 40.
TEST_F(BillPosting, SequenceModePostsAnOutPatientsDiscountInFourRowsAndPrintsTheNet)
{
    WorkstationState::Instance().SiteSettings.ActivateCashierLumpsumDeductions = 1; // not read in this window
    Header header;
    header.PaymentCode = QStringLiteral("OPD-BILL");
    header.IDNum = QStringLiteral("5001B");
    Open(EntryWindowKind::SequenceMode, header);
    // Room and hospital number appear only in the DS row.
    Receipt().PatientRoomID = QStringLiteral("OPD-2");
    Receipt().PatientHospnum = QStringLiteral("H0004");
    SetLine(1, {{L::Reference, "HB-5"},
                {L::Description, "OPD BILL"},
                {L::GrossAmount, "200"},
                {L::DiscCode, "SC"},
                {L::DiscAmount, "40"},
                {L::AccountCode, "1301"},
                {L::ItemID, "CBC"},
                {L::DoctorWithTax, "Y"},
                {L::DoctorOtherFlag, "X"},
                {L::WTax, "5"},
                {L::WithLoyaltyPoints, "N"}});
    const QString head = QStringLiteral("billing..spCash_SavePayment_Discount 'SANTOS, MARIA', ");
    const QString end = QStringLiteral(", 'ACCT-9', '','','N','False'");
    EXPECT_EQ(Post(), (QStringList{
                          head +
                              "'', '', '-40', 'E0042', 'C', 'CHK-7', '', 'CASH', '', '01/05/2026', 'CASH', 'SC', "
                              "'CBC', 'O', 'OR0000201', 'PY', '',  1.00, '', 0.00, 'O', '', '5001B', 'N', 'N', ''" +
                              end,
                          head +
                              "'OPD-2', '', '40', 'E0042', 'C', 'CHK-7', 'DS', 'H0004', '', '01/05/2026', '5001B', "
                              "'SC', 'CBC', 'O', 'OR0000201', 'PY', '',  1.00, '', 0.00, 'O', '', '5001B', 'N', "
                              "'N', ''" +
                              end,
                          head +
                              "'', '', '200', 'E0042', 'C', 'CHK-7', '', 'CASH', '1301', '01/05/2026', 'CASH', "
                              "'PY', 'CBC', 'O', 'OR0000201', '', '',  0.00, '', 0.00, 'O', '', '5001B', 'Y', 'X', "
                              "'5'" +
                              end,
                          head +
                              "'', '', '160', 'E0042', 'C', 'CHK-7', 'AR', '', '1301', '01/05/2026', '5001B', "
                              "'PY', 'CBC', 'O', 'OR0000201', '', '',  0.00, '', 0.00, 'O', '', '5001B', 'Y', 'X', "
                              "'5'" +
                              end,
                      }));
    EXPECT_EQ(PrintedLines(), QStringList{QStringLiteral("2|HB|OPD BILL|1|160")});
}

// Every case here posts a single row on the plain procedure, even with the lump-sum switch on.
TEST_F(BillPosting, SequenceModePostsOneRowOtherwise)
{
    WorkstationState::Instance().SiteSettings.ActivateCashierLumpsumDeductions = 1;
    struct
    {
        const char *name;
        const char *paymentCode;
        const char *idNum;
        const char *discount;
        const char *row; // Amount|TransCode|PatientType|ReceiptTotal
        const char *print;
    } cases[] = {
        {"an in-patient's discount is not taken", "INPATIENT-BILL", "1001", "40", "200|PY|I|", "200"},
        {"an out-patient without a discount", "OPD-BILL", "5001B", "0", "200|PY|O|", "200"},
        {"a lump sum: the receipt total, never the company row", "LUMP SUM (COMPANY)", "1001", "0", "500|CP|I|", "500"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Header header;
        header.PaymentCode = QString::fromLatin1(c.paymentCode);
        header.IDNum = QString::fromLatin1(c.idNum);
        header.TotalAmount = QStringLiteral("500");
        Open(EntryWindowKind::SequenceMode, header);
        SetLine(1, {{L::Reference, "HB-1"},
                    {L::Description, "BILL"},
                    {L::GrossAmount, "200"},
                    {L::DiscAmount, QString::fromLatin1(c.discount)}});
        const QStringList commands = Post();
        ASSERT_EQ(commands.size(), 1);
        EXPECT_TRUE(commands.first().startsWith(QLatin1String("billing..spCash_SavePayment_Discount ")));
        EXPECT_EQ(Payments(QStringLiteral("Amount, TransCode, PatientType, ReceiptTotal")),
                  QStringList{QString::fromLatin1(c.row)});
        EXPECT_EQ(PrintedLines(), QStringList{QStringLiteral("2|HB|BILL|1|") + QString::fromLatin1(c.print)});
    }
}

} // namespace
