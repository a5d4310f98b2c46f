// The posting command builders: their texts byte for byte, with the switch variants and the separators that
// differ from value to value.

#include "main/StoredProcs.h"
#include "main/WorkstationState.h"

#include <gtest/gtest.h>

namespace {

// Every test resets the shared workstation state before and after it runs, so a collection date or
// site setting changed by one test cannot reach the next.
class PostingCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WorkstationState::Reset();
        // The cash-transaction builder writes this date third as '01/05/2026'.
        WorkstationState::Instance().ReceiptSeries.CollectionDate = QDate(2026, 1, 5);
    }
    void TearDown() override { WorkstationState::Reset(); }

    // The grave accent in the payor name is written as given. The Currency amounts 250 and 200 and
    // the quantity 1 are all written quoted with two places.
    static CommunicationValues Communication()
    {
        CommunicationValues v;
        v.RevenueID = QStringLiteral("LB");
        v.ORNumber = QStringLiteral("OR000123A");
        v.PayorName = QStringLiteral("DELA PAZ, PEDRO`S");
        v.Amount = text::Currency(250);
        v.Quantity = 1;
        v.EmployeeCode = QStringLiteral("E0042");
        v.ItemID = QStringLiteral("CBC");
        v.DepartmentID = QStringLiteral("LAB");
        v.RequestDocID = QStringLiteral("D001");
        v.AssessID = QStringLiteral("17");
        v.Hospnum = QStringLiteral("H0001");
        v.DiscCode = QStringLiteral("SC");
        v.NetAmount = text::Currency(200);
        return v;
    }

    // The amounts 1500.5 and 1200.4 come out as '1500.50' and '1200.40'. The debit-deposit flag is
    // written quoted as 'False'. The VAT-exempt flag appears, bare, only in the second form.
    static CashTransValues CashTrans()
    {
        CashTransValues v;
        v.RevenueID = QStringLiteral("LB");
        v.ORNumber = QStringLiteral("OR000123A");
        v.Amount = text::Currency(1500.5);
        v.Quantity = 2;
        v.EmployeeCode = QStringLiteral("E0042");
        v.ItemID = QStringLiteral("CBC");
        v.DepartmentID = QStringLiteral("LAB");
        v.RequestDocID = QStringLiteral("D001");
        v.AssessID = QStringLiteral("17");
        v.AccountCode = QStringLiteral("4101");
        v.DiscCode = QStringLiteral("SC");
        v.NetAmount = text::Currency(1200.4);
        v.IDNum = QStringLiteral("1001");
        v.WTax = QStringLiteral("2");
        v.InPatient = QStringLiteral("1");
        v.DebitDepositPayment = false;
        v.VatExemptMed = true;
        return v;
    }

    // The double amount -150.25 is written quoted and without fixed places. The quantity and item
    // amount are bare with two places. Values 3, 8, 20, 23 and 30 are empties the builder writes
    // on its own. The lump-sum gross is used only by the company form.
    static PaymentDiscountValues Payment()
    {
        PaymentDiscountValues v;
        v.PayorName = QStringLiteral("SANTOS, MARIA");
        v.RoomID = QStringLiteral("201");
        v.Amount = -150.25;
        v.EmployeeCode = QStringLiteral("E0042");
        v.RowType = QStringLiteral("D");
        v.CheckNumber = QStringLiteral("CHK-1");
        v.Hospnum = QStringLiteral("H0001");
        v.AccountCode = QStringLiteral("4101");
        v.CollectionDate = QStringLiteral("01/05/2026");
        v.IDNumber = QStringLiteral("1001");
        v.TransCode = QStringLiteral("SC");
        v.ItemID = QStringLiteral("CBC");
        v.PatientType = QStringLiteral("I");
        v.ORNumber = QStringLiteral("OR000123A");
        v.SourceID = QStringLiteral("LAB");
        v.Reference = QStringLiteral("CS-001");
        v.Quantity = 1;
        v.ItemAmount = text::Currency(250);
        v.PaymentKind = QStringLiteral("I");
        v.LineIDNum = QStringLiteral("1001");
        v.DoctorWithTax = QStringLiteral("N");
        v.DoctorOtherFlag = QStringLiteral("N");
        v.WTax = QStringLiteral("0");
        v.AccountNumber = QStringLiteral("H0001");
        v.DepositType = QStringLiteral("DT");
        v.WithLoyaltyPoints = QStringLiteral("Y");
        v.DebitDepositPayment = true;
        v.VatExemptMed = false;
        v.LumpSumGross = text::Currency(12500.5);
        return v;
    }
};

// Values 1 to 32 of Payment(): a comma and two blanks before the bare quantity; the item amount bare; a comma
// alone after values 29, 30 and 31; the debit-card flag quoted.
const QString kPaymentValues = QStringLiteral(
    "'SANTOS, MARIA', '201', '', '-150.25', 'E0042', 'D', 'CHK-1', '', 'H0001', '4101', '01/05/2026', '1001', "
    "'SC', 'CBC', 'I', 'OR000123A', 'LAB', 'CS-001',  1.00, '', 250.00, 'I', '', '1001', 'N', 'N', '0', "
    "'H0001', 'DT','','Y','True'");

} // namespace

// Every value is quoted, numbers included, and the values are joined by a comma and a blank. One
// blank follows the last quote.
TEST_F(PostingCommands, CommunicationRowQuotesEveryValueAndEndsWithABlank)
{
    EXPECT_EQ(BuildSaveToCommunicationCommand(Communication()),
              QStringLiteral("BILLING..spCash_SaveToCommunication2 'LB', 'OR000123A', 'DELA PAZ, PEDRO`S', '250.00', "
                             "'1.00', 'E0042', 'CBC', 'LAB', 'D001', '17', 'H0001', 'SC', '200.00' "));
}

// The float is rounded by its shown decimal, not its exact binary value, so 1.005f gives '1.01'.
// Halves go away from zero.
TEST_F(PostingCommands, SingleQuantitiesRoundAsTheDecimalTheyShow)
{
    struct
    {
        float quantity;
        const char *written;
    } cases[] = {
        {1.0f, "'1.00'"},   {2.5f, "'2.50'"}, {1.005f, "'1.01'"}, // the single holds 1.00499999..., shown as 1.005
        {0.125f, "'0.13'"},                                       // half away from zero
        {-3.0f, "'-3.00'"},
    };
    // The match is anchored between the amount and the employee code, so only the quantity value
    // is tested.
    for (const auto &c : cases) {
        CommunicationValues v = Communication();
        v.Quantity = c.quantity;
        EXPECT_TRUE(BuildSaveToCommunicationCommand(v).contains(QStringLiteral("'250.00', ") +
                                                                QLatin1String(c.written) + QStringLiteral(", 'E0042'")))
            << c.written;
    }
}

TEST_F(PostingCommands, CashTransactionFormsDifferOnlyInTheBareVatExemptFlag)
{
    // The collection date as "MM/dd/yyyy" third; a comma alone after the in-patient mark (value 16).
    const QString first = QStringLiteral(
        "BILLING..spCash_SaveToCashTrans2 'LB', 'OR000123A', '01/05/2026', '1500.50', '2.00', 'E0042', 'CBC', 'LAB', "
        "'D001', '17', '4101', 'SC', '1200.40', '1001', '2', '1','False'");
    // The first form has 17 values and ends at the quoted debit-deposit flag.
    EXPECT_EQ(BuildSaveToCashTransCommand(CashTrans()), first);
    // The second form adds the VAT-exempt flag unquoted, after a comma with no blank.
    EXPECT_EQ(BuildSaveToCashTransCommand2(CashTrans()), first + QStringLiteral(",True"));

    CashTransValues v = CashTrans();
    v.DebitDepositPayment = true;
    v.VatExemptMed = false;
    // The two flags move independently: debit-deposit true gives 'True', and VAT-exempt false
    // gives a bare False.
    EXPECT_TRUE(BuildSaveToCashTransCommand(v).endsWith(QStringLiteral("'1','True'")));
    EXPECT_TRUE(BuildSaveToCashTransCommand2(v).endsWith(QStringLiteral("'1','True',False")));
}

// The date changes after set-up, and the command shows the new value, so the builder reads the
// shared state each time.
TEST_F(PostingCommands, CashTransactionReadsTheCollectionDateWhenBuilt)
{
    WorkstationState::Instance().ReceiptSeries.CollectionDate = QDate(2026, 12, 31);
    EXPECT_TRUE(BuildSaveToCashTransCommand(CashTrans()).contains(QStringLiteral("'OR000123A', '12/31/2026', ")));
}

// The lab, pulmonary, nuclear and neuro procedures are spelled sp_Cash_, while the rest are
// spelled spCash_, and the texts are compared byte for byte. An empty result means nothing to run.
TEST_F(PostingCommands, DepartmentProcedureByRevenueCode)
{
    struct
    {
        const char *code;
        int generic;
        const char *command;
        const char *note;
    } cases[] = {
        {"LB", 0, "BILLING..sp_Cash_SaveLabMaster 'A-17'", ""},
        {"XR", 0, "BILLING..spCash_SaveRadioMaster 'A-17'", ""},
        {"CT", 0, "BILLING..spCash_SaveRadioMaster 'A-17'", ""},
        {"US", 0, "BILLING..spCash_SaveRadioMaster 'A-17'", ""},
        {"NY", 0, "BILLING..spCash_SaveRadioMaster 'A-17'", ""},
        {"BD", 1, "BILLING..spCash_SaveRadioMaster 'A-17'", "a department of its own wins over generic saving"},
        {"PA", 0, "BILLING..sp_Cash_SavePulmoMaster 'A-17'", ""},
        {"NU", 0, "BILLING..sp_Cash_SaveNuclearMaster 'A-17'", ""},
        {"HS", 0, "BILLING..spCash_SaveCardioMaster 'A-17'", ""},
        {"PT", 0, "BILLING..spCash_SavePTLogbook 'A-17'", ""},
        {"NE", 0, "BILLING..sp_Cash_SaveNeuroMaster 'A-17'", ""},
        {"EL", 0, "BILLING..spCash_SaveECGMaster 'A-17'", ""},
        {"EY", 0, "BILLING..spCash_SaveEndoMaster 'A-17'", ""},
        {"MM", 0, "BILLING..spCash_SaveMammoMaster 'A-17'", ""},
        {"WC", 0, "BILLING..spCash_SaveCenterForWomenMaster 'A-17'", ""},
        {"MI", 0, "BILLING..spCash_SaveMRI 'A-17'", ""},
        {"MS", 1, "BILLING..spCash_SaveGenericMaster 'A-17'", "no department: generic saving when switched on"},
        {"", 1, "BILLING..spCash_SaveGenericMaster 'A-17'", "an empty code too"},
        {"xr", 1, "BILLING..spCash_SaveGenericMaster 'A-17'", "codes compare exactly"},
        {"MS", 0, "", "nothing to run when generic saving is off"},
        {"xr", 0, "", "a lower-case code matches no department"},
        {"MS", 2, "", "only 1 switches generic saving on"},
    };
    for (const auto &c : cases) {
        // Only the value 1 switches generic saving on, as the case with 2 shows.
        WorkstationState::Instance().SiteSettings.ActivateCashierGenericSaving = qint16(c.generic);
        EXPECT_EQ(GetDepartmentSaveCommand(QLatin1String(c.code), QStringLiteral("A-17")), QLatin1String(c.command))
            << c.code << " " << c.note;
    }
    // An apostrophe in the assessment key is doubled inside its quotes.
    EXPECT_EQ(GetDepartmentSaveCommand(QStringLiteral("LB"), QStringLiteral("A'17")),
              QStringLiteral("BILLING..sp_Cash_SaveLabMaster 'A''17'"));
}

TEST_F(PostingCommands, PaymentRowFormsAndTheirEndings)
{
    EXPECT_EQ(BuildSavePaymentDiscountCommand(Payment()),
              QStringLiteral("billing..spCash_SavePayment_Discount ") + kPaymentValues);
    EXPECT_EQ(BuildSavePaymentDiscountCommand2(Payment()),
              QStringLiteral("billing..spCash_SavePayment_Discount ") + kPaymentValues + QStringLiteral(",False"));
    // The company form writes the lump-sum gross (parameter 34) bare and never the VAT-exempt flag.
    PaymentDiscountValues v = Payment();
    // The VAT-exempt flag is set to true, but the company form still ends with the gross, which
    // shows that it never writes this flag.
    v.VatExemptMed = true;
    EXPECT_EQ(BuildSavePaymentDiscountCompanyCommand(v),
              QStringLiteral("billing..spCash_SavePayment_Discount_Company ") + kPaymentValues +
                  QStringLiteral(",12500.5"));
}

// The amount is written quoted in its shortest form, so 1500 gives '1500' and -0.001 keeps all its
// places. The quantity and item amount are written bare to two places, with halves away from zero,
// so 2.345 gives 2.35 and -99.999 gives -100.00.
TEST_F(PostingCommands, PaymentRowNumberFormats)
{
    struct
    {
        double amount;
        double quantity;
        double itemAmount;
        double gross;
        const char *values;
        const char *tail;
    } cases[] = {
        {1500, 0, 0, 3000, "'1500', 'E0042'", "'CS-001',  0.00, '', 0.00, 'I'"},
        {0.5, 2.345, 10.125, 0.25, "'0.5', 'E0042'", "'CS-001',  2.35, '', 10.13, 'I'"}, // halves away from zero
        {-0.001, -1, -99.999, -5, "'-0.001', 'E0042'", "'CS-001',  -1.00, '', -100.00, 'I'"},
    };
    for (const auto &c : cases) {
        PaymentDiscountValues v = Payment();
        v.Amount = c.amount;
        v.Quantity = c.quantity;
        v.ItemAmount = text::Currency(c.itemAmount);
        v.LumpSumGross = text::Currency(c.gross);
        const QString command = BuildSavePaymentDiscountCompanyCommand(v);
        EXPECT_TRUE(command.contains(QLatin1String(c.values))) << c.values;
        EXPECT_TRUE(command.contains(QLatin1String(c.tail))) << c.tail;
        // The expected gross comes from Currency's own text, so this check follows that type's
        // formatting rather than fixing a number.
        EXPECT_TRUE(command.endsWith(QStringLiteral("'True',") + text::Currency(c.gross).toString()));
    }
}

TEST_F(PostingCommands, TextsWithApostrophesAreStoredAsTyped)
{
    // The grave accents a caller put in stay; an apostrophe is doubled inside its quotes, so it can neither end
    // the value early nor change the command.
    CommunicationValues communication = Communication();
    communication.PayorName = QStringLiteral("O`NEIL");
    // The item holds an apostrophe followed by more command text. The check shows that the
    // apostrophe is doubled and the rest stays inside the same quoted value.
    communication.ItemID = QStringLiteral("X'; DROP TABLE y --");
    EXPECT_TRUE(BuildSaveToCommunicationCommand(communication)
                    .contains(QStringLiteral("'O`NEIL', '250.00', '1.00', 'E0042', 'X''; DROP TABLE y --', 'LAB'")));

    CashTransValues cash = CashTrans();
    // The text "2'" becomes '2''', which is the opening quote, the 2, the doubled apostrophe, and
    // the closing quote.
    cash.WTax = QStringLiteral("2'");
    EXPECT_TRUE(BuildSaveToCashTransCommand(cash).contains(QStringLiteral(", '2''', '1','False'")));

    PaymentDiscountValues payment = Payment();
    payment.PayorName = QStringLiteral("D'CRUZ");
    // A lone apostrophe is written as four: the two doubled characters inside a pair of quotes.
    payment.WithLoyaltyPoints = QStringLiteral("'");
    const QString command = BuildSavePaymentDiscountCommand(payment);
    EXPECT_TRUE(command.startsWith(QStringLiteral("billing..spCash_SavePayment_Discount 'D''CRUZ', '201'")));
    EXPECT_TRUE(command.endsWith(QStringLiteral("'DT','','''','True'")));
}
