// The receipt command builders: their texts byte for byte, with the client and switch variants.

#include "fixtures/MainHospitalTest.h"

#include "main/Module1.h"

namespace {

class ReceiptCommands : public MainHospitalTest
{
protected:
    // Logs in E0099 and fills the session's receipt series. The commands take their shift,
    // principal OR, batch, user and collector's name from here.
    void SetUp() override
    {
        MainHospitalTest::SetUp();
        LogIn(QStringLiteral("E0099"));
        ReceiptSeriesRecord &series = WorkstationState::Instance().ReceiptSeries;
        series.CurrentShift = QStringLiteral("2");
        series.PrincipalORNumber = QStringLiteral("OR000100A");
        series.CurrentBatch = QStringLiteral("1");
        // The apostrophe shows that the collector's name goes into the terminal command with a
        // grave accent.
        series.CollectorName = QStringLiteral("Ma. D'Cruz");
        series.SessionReceiptType = QStringLiteral("A");
    }

    SiteSettingsRecord &Site() { return WorkstationState::Instance().SiteSettings; }

    // Every field reads differently from the others, so a value out of place shows in the
    // comparison. Change is negative, and the payor and particulars hold apostrophes.
    static ORMasterValues Master()
    {
        ORMasterValues v;
        v.ORNumber = QStringLiteral("OR000123A");
        v.CollectionDate = QStringLiteral("12/13/2026");
        v.Amount = 1500;
        v.CashAmount = 1000.5;
        v.CheckNumber = QStringLiteral("CHK-77");
        v.DraweeBank = QStringLiteral("BPI");
        v.CheckAmount = 499.5;
        v.EmployeeCode = QStringLiteral("E0042");
        v.IDNumber = QStringLiteral("123456");
        v.PayorName = QStringLiteral("Juan O'Brien");
        v.PatientType = QStringLiteral("I");
        v.PaymentType = QStringLiteral("H");
        v.Particulars = QStringLiteral("HOSPITAL BILL'S");
        v.Remarks = QStringLiteral("Room 12");
        v.TransCode = QStringLiteral("HB");
        v.CheckDate = QStringLiteral("12/10/2026");
        v.CashTendered = 1000.5;
        v.Change = -0.25;
        v.BankCode = QStringLiteral("BD");
        v.DiscountHolderTIN = QStringLiteral("123-456");
        v.DiscountHolderBusiness = QStringLiteral("Retail");
        v.DiscountHolderID = QStringLiteral("SC-9");
        v.ContactInfo = QStringLiteral("0917");
        v.Terms = QStringLiteral("30 days");
        v.DueDate = QStringLiteral("01/12/2027");
        return v;
    }
};

// Values 1 to 29 of the master command for Master(): no blank before the first value; a comma alone after
// values 15, 17 and 18; the log-in's shift, principal OR, batch and user as values 17 to 20; amounts in their
// plain text; the payor's name and particulars with grave accents.
const QString kMasterHead = QStringLiteral(
    "billing..spCash_SaveOR_Master'OR000123A', '12/13/2026', '1500', '1000.5', 'CHK-77', 'BPI', '499.5', '', '0', "
    "'E0042', '123456', '', 'Juan O`Brien', 'I', 'H','HOSPITAL BILL`S', '2','OR000100A','1', 'E0099', 'Room 12', "
    "'HB', '12/10/2026', '', '', '', '0', '1000.5', '-0.25'");

} // namespace

TEST_F(ReceiptCommands, MasterCommandVariesByClientAndTheAdditionalInformationSwitch)
{
    // Each case's tail follows the 29 head values and depends on the client code and the
    // additional-information switch.
    struct
    {
        const char *client;
        int addtnlInfo;
        QString tail;
        const char *note;
    } cases[] = {
        {"KPV", 0, QStringLiteral(", '0', '123-456', 'Retail', 'SC-9'"), "33 values, ending with the holder's ID"},
        {"KPV", 2, QStringLiteral(", '0', '123-456', 'Retail', 'SC-9'"), "only 1 switches the extra values on"},
        {"KPV", 1, QStringLiteral(", '0', '123-456', 'Retail', 'SC-9', '0917', '30 days', '01/12/2027'"),
         "36 values, ending with contact, terms and due date"},
        {"NERB", 1, QStringLiteral(", 'BD'"), "30 values, the bank code last, whatever the switch"},
        {"NERB", 0, QStringLiteral(", 'BD'"), "30 values"},
        {"nerb", 0, QStringLiteral(", '0', '123-456', 'Retail', 'SC-9'"), "the client code compares exactly"},
    };
    // Both settings are set on every pass, since the cases share the fixture's settings.
    for (const auto &c : cases) {
        Site().ClientCode = QLatin1String(c.client);
        Site().ActivateCashierAddtnlInfo = qint16(c.addtnlInfo);
        // The head has 29 values, so KPV's tail makes 33, or 36 with the switch at 1. NERB's
        // single bank code makes 30.
        EXPECT_EQ(BuildSaveORMasterCommand(Master()), kMasterHead + c.tail) << c.note;
    }

    ORMasterValues manual = Master();
    // Value 30 carries the receipt kind: with ReceiptKind 1 the KPV tail begins '1' where Master()
    // gives '0'.
    manual.ReceiptKind = 1;
    Site().ClientCode = QStringLiteral("KPV");
    Site().ActivateCashierAddtnlInfo = 0;
    EXPECT_TRUE(BuildSaveORMasterCommand(manual).endsWith(QStringLiteral(", '1', '123-456', 'Retail', 'SC-9'")));
}

TEST_F(ReceiptCommands, MasterCommandQuotesEveryOtherTextSafely)
{
    // Values that the command does not name for grave accents keep their apostrophes, doubled inside the quotes,
    // so the database stores them as typed.
    ORMasterValues v = Master();
    // The apostrophe in a remark is doubled inside the quotes.
    v.Remarks = QStringLiteral("Dr. Cruz's fee");
    // The ID number is doubled the same way, so the whole text stays one quoted value.
    v.IDNumber = QStringLiteral("1'; DROP TABLE x --");
    Site().ClientCode = QStringLiteral("KPV");
    const QString command = BuildSaveORMasterCommand(v);
    EXPECT_TRUE(command.contains(QStringLiteral(", 'Dr. Cruz''s fee', ")));
    EXPECT_TRUE(command.contains(QStringLiteral(", '1''; DROP TABLE x --', ")));
    // The payor name still carries its grave accent, whatever the quoting of the other fields.
    EXPECT_TRUE(command.contains(QStringLiteral("'Juan O`Brien'")));
}

TEST_F(ReceiptCommands, TerminalCommandCarriesTheLogInsSeries)
{
    UpdateReceiptValues v;
    v.ORFrom = 1;
    v.ORTo = 99999999;
    v.ORNumber = 124.5; // "0" rounds half away from zero
    v.Suffix = QStringLiteral("A");
    // The leading blanks of the PR and diagnostic numbers are sent as given.
    v.PRNumber = QStringLiteral(" 25");
    v.DiagnosticNumber = QStringLiteral(" 7");
    v.ManualORNumber = 300;
    v.ManualSuffix = QStringLiteral("M");
    v.ORNumberV = 55;
    v.SuffixV = QStringLiteral("V");
    v.Shift = QStringLiteral("2");
    // A comma alone after values 1 to 8 and 14; the row's key is the current user; the cashier's name with a
    // grave accent.
    EXPECT_EQ(BuildUpdateReceiptCommand(v),
              QStringLiteral("billing..spCash_UpdateReceipt3 'E0099','1','99999999','125','A','OR000100A','1',"
                             "'Ma. D`Cruz','A', ' 25', ' 7', '300', 'M', '55','V', '2'"));

    // The suffix's apostrophe is doubled, not turned into a grave accent as the collector's name
    // is.
    v.Suffix = QStringLiteral("O'K");
    // An empty shift is sent as an empty quoted text and stays the last value.
    v.Shift.clear();
    EXPECT_TRUE(BuildUpdateReceiptCommand(v).contains(QStringLiteral(",'O''K',")));
    EXPECT_TRUE(BuildUpdateReceiptCommand(v).endsWith(QStringLiteral(", ''")));
}

TEST_F(ReceiptCommands, LineCommandWritesAmountsBareWithTwoDecimals)
{
    ChargeSlipValues v;
    v.ORNumber = QStringLiteral("OR000123A");
    v.Reference = QStringLiteral("CS-001");
    v.TransCode = QStringLiteral("LAB");
    v.ItemID = QStringLiteral("CBC");
    // Currency amounts are written bare with two decimals, so 1500 becomes 1500.00.
    v.GrossAmount = text::Currency(1500);
    v.DiscCode = QStringLiteral("SC");
    // The percentage is written bare as a whole number, 20.
    v.DiscPercent = 20;
    v.DiscAmount = text::Currency(300);
    v.NetAmount = text::Currency(1200);
    v.AccountCode = QStringLiteral("4001");
    v.PrincipalORNumber = QStringLiteral("OR000100A");
    v.EmployeeCode = QStringLiteral("E0042");
    v.Particulars = QStringLiteral("CBC (Dr's order)");
    v.MSS = QStringLiteral("SENIOR CITIZEN");
    v.DrCr = QStringLiteral("C");
    v.GroupCode = QStringLiteral("G1");
    v.FromCharge = QStringLiteral("Y");
    v.IDNum = QStringLiteral("CASH");
    v.SourceID = QStringLiteral("LAB");
    // The three card values are written bare without fixed decimals: 12.5, 250 and 5. The command
    // ends with a blank after the last value.
    v.CardDiscountAmount = text::Currency(12.5);
    v.CardDiscountBase = text::Currency(250);
    v.CardDiscount = text::Currency(5);
    EXPECT_EQ(BuildSaveChargeSlipsCommand(v),
              QStringLiteral("BILLING..spCash_SaveChargeSlips4 'OR000123A', 'CS-001', 'LAB', 'CBC', 1500.00, 'SC', 20, "
                             "300.00, 1200.00, '4001', 'OR000100A', 'E0042', 'CBC (Dr`s order)', 'SENIOR CITIZEN', "
                             "'C', 'G1', 'Y', 'CASH', 'LAB', 12.5, 250, 5 "));

    v.GrossAmount = text::Currency::FromText(QStringLiteral("10.125")); // half away from zero: 10.13
    v.NetAmount = text::Currency::FromText(QStringLiteral("-0.004"));   // no "-0.00"
    v.ItemID = QStringLiteral("O'NEIL");
    // Empty particulars are sent as ''.
    v.Particulars.clear();
    const QString command = BuildSaveChargeSlipsCommand(v);
    // The item ID's apostrophe is doubled, and the rounded amounts sit bare between the quoted
    // texts.
    EXPECT_TRUE(command.contains(QStringLiteral(", 'O''NEIL', 10.13, 'SC', 20, 300.00, 0.00, ")));
    EXPECT_TRUE(command.contains(QStringLiteral("'E0042', '', 'SENIOR CITIZEN'")));
}

// A plain TEST with no fixture, since the card command needs no log-in, site setting or database.
TEST(CardMasterCommand, ElevenValuesWithGravesOnlyInPayorAndParticulars)
{
    CardMasterValues v;
    v.ORNumber = QStringLiteral("OR001520A");
    v.Card = QStringLiteral("Mc'Card");
    // The date is written as month, day and year with two-digit month and day, so 5 March 2026
    // becomes '03/05/2026'.
    v.CollectionDate = QDate(2026, 3, 5);
    v.CardAmount = 1234.5;
    v.EmployeeCode = QStringLiteral("E0099");
    v.IDNumber = QStringLiteral("12'34");
    v.PayorName = QStringLiteral("O'Neil, Ana");
    v.Particulars = QStringLiteral("Dr. D'Cruz's fee");
    v.EmployeeCode2 = QStringLiteral("E0100");
    // Card and ID number get doubled apostrophes, while payor and particulars get grave accents.
    // The amount is bare with two decimals, 1234.50, and the order number comes again as the last
    // value.
    EXPECT_EQ(BuildCardMasterCommand(v),
              QStringLiteral("BILLING..spCash_SaveCardMaster 'OR001520A', 'Mc''Card', '03/05/2026', 1234.50, "
                             "'E0099', '12''34', '', 'O`Neil, Ana', 'Dr. D`Cruz`s fee', 'E0100', 'OR001520A'"));
    // Half a cent rounds to 0.01 in the two-decimal amount.
    v.CardAmount = 0.005;
    EXPECT_TRUE(BuildCardMasterCommand(v).contains(QStringLiteral("'03/05/2026', 0.01, ")));
}
