// The stock-card and OPD-slip command builders: their texts byte for byte, the stock-card revenue, the signed
// quantity, the reference kind and the date of the start-up.

#include "fixtures/MainHospitalTest.h"

#include "main/StockCard.h"
#include "platform/db/sqlite/StandinBackend.h"

namespace {

class StockCardCommands : public MainHospitalTest
{
protected:
    void SetUp() override
    {
        MainHospitalTest::SetUp();
        // The billing stock-card builder writes the current user's code in place of the employee
        // code it is given, so E0099 appears where Card() says E0042; the drug builder keeps
        // E0042.
        LogIn(QStringLiteral("E0099"));
        // Every stock card reads this date when it is built and writes it as "12/13/2026 09:05PM",
        // with month and day padded to two digits, the hour on a 12-hour clock, and the seconds
        // dropped.
        WorkstationState::Instance().ServerDate = QStringLiteral("12/13/2026 9:05:00 PM");
        // Only MS and PH are on file. The lookup answers CS for MS and PH for PH, and any code not
        // on file falls back to PH.
        Execute(
            QStringLiteral("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName) VALUES ('MS', 'SUPPLIES')"));
        Execute(
            QStringLiteral("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName) VALUES ('PH', 'PHARMACY')"));
    }

    // The quantity is positive and the amount is negative, so the drug builder writes the quantity
    // as '-2'. The written quantity takes the sign of the amount, not its own.
    static DrugStockCardValues Drug()
    {
        DrugStockCardValues v;
        v.RevenueID = QStringLiteral("PH");
        v.ItemID = QStringLiteral("PARA500");
        v.RefNum = QStringLiteral("PR0000012");
        v.Quantity = 2;
        v.Amount = -150.5;
        v.EmployeeCode = QStringLiteral("E0042");
        v.LocationID = QStringLiteral("PHM");
        v.DiscCode = QStringLiteral("SC");
        v.IDNum = QStringLiteral("CASH");
        v.ChargeSlip = QStringLiteral("CS-001");
        return v;
    }

    // The revenue MS is looked up in the database, so the billing builder writes CS. The amount
    // 450 is positive, so the quantity stays '3'.
    static StockCardValues Card()
    {
        StockCardValues v;
        v.RevenueID = QStringLiteral("MS");
        v.ItemID = QStringLiteral("NEB");
        v.RefNum = QStringLiteral("OR000123A");
        v.Quantity = 3;
        v.Amount = 450;
        v.EmployeeCode = QStringLiteral("E0042");
        v.LocationID = QStringLiteral("NSD");
        v.DiscCode = QStringLiteral("SC");
        v.IDNum = QStringLiteral("CASH");
        v.WithDiscount = true;
        v.ChargeSlip = QStringLiteral("AS0000101");
        v.DiscountAmount = 90;
        return v;
    }

    // The code is lower case on purpose, because the slip writes it upper-cased. The net amount
    // and in-patient mark come out bare, and the debit-deposit flag comes out as 'False'.
    static OPDTransSlipValues Slip()
    {
        OPDTransSlipValues v;
        v.TransCode = QStringLiteral("ms");
        v.ORNumber = QStringLiteral("OR000123A");
        v.ItemID = QStringLiteral("NEB");
        v.Quantity = 1;
        v.DrCr = QStringLiteral("D");
        v.PayorName = QStringLiteral("DELA PAZ, PEDRO");
        v.Amount = 150.75;
        v.EmployeeCode = QStringLiteral("E0042");
        v.CollectionDate = QDate(2026, 1, 5);
        v.AccountCode = QStringLiteral("4106");
        v.Flag = 0;
        v.Reference = QStringLiteral("CS-001");
        v.PaymentKind = QStringLiteral("C");
        v.DoctorWithTax = QStringLiteral("Y");
        v.DoctorOtherFlag = QStringLiteral("N");
        v.NetAmount = 120.6;
        v.InPatient = true;
        v.DebitDepositPayment = false;
        return v;
    }
};

} // namespace

// Each code goes through the database procedure. The apostrophe case shows that the code is looked
// up as typed, without mangling, and still falls back to PH.
TEST_F(StockCardCommands, StockCardRevenueOfTheDatabase)
{
    struct
    {
        const char *code;
        const char *revenue;
        const char *note;
    } cases[] = {
        {"MS", "CS", "a revenue code on file"},
        {"PH", "PH", ""},
        {"ZZ", "PH", "not on file: the pharmacy's"},
        {"M'S", "PH", "a typed apostrophe is looked up as typed"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GetStockCardRevenueID(QLatin1String(c.code)), QLatin1String(c.revenue)) << c.note;

    // The procedure is replaced only after the loop, so the cases above use the seeded one. The
    // replacement answers a NULL revenue, which must come back as an empty QString.
    db::standin::InstallProcedure(*Db(), QStringLiteral("BILLING"), QStringLiteral("spCash_GetStockCardRevenueID"),
                                  false,
                                  QStringLiteral("-- parameters: @RevenueID varchar(10)\nSELECT NULL AS RevenueID;\n"));
    EXPECT_EQ(GetStockCardRevenueID(QStringLiteral("MS")), QString()) << "a null revenue reads as empty";
}

// Values are quoted and joined by a bare comma. The revenue appears in values 1 and 6, and the
// IDNum CASH in values 2 and 3. The constants '0', 'D', 'OPD', 'O' and '1' are written by the
// builder itself, not taken from Drug().
TEST_F(StockCardCommands, DrugStockCard)
{
    EXPECT_EQ(BuildAppendDrugStockCardCommand(Drug()),
              QStringLiteral("INVENTORY..Drug_AppendStockCard 'PH','CASH','CASH','PARA500','12/13/2026 09:05PM','PH',"
                             "'PR0000012','-2','0','-150.5','E0042','','SC','D','','PHM','','OPD','','CS-001','O','0',"
                             "'1','','0'"));
}

// From these cases, PH is written only for the exact codes PC and PH, and every other code,
// including lower-case pc and empty, gives CS. The quantity is written as its magnitude, negative
// when the amount is negative, so 2 with -150 gives '-2' and -2 with 0 gives '2'.
TEST_F(StockCardCommands, StockCardRevenueAndSignedQuantity)
{
    struct
    {
        const char *revenue;
        double quantity, amount;
        const char *head;
        const char *note;
    } cases[] = {
        {"PC", 2, -150, "'PH','CASH','CASH','PARA500','12/13/2026 09:05PM','PH','PR0000012','-2','0','-150',", ""},
        {"PH", -2, 150, "'PH','CASH','CASH','PARA500','12/13/2026 09:05PM','PH','PR0000012','2','0','150',", ""},
        {"pc", -2, 0, "'CS','CASH','CASH','PARA500','12/13/2026 09:05PM','CS','PR0000012','2','0','0',",
         "an amount of 0 gives a positive quantity; a lower-case code is CS"},
        {"MS", 1.5, -0.25, "'CS','CASH','CASH','PARA500','12/13/2026 09:05PM','CS','PR0000012','-1.5','0','-0.25',",
         ""},
        {"", 0, -5, "'CS','CASH','CASH','PARA500','12/13/2026 09:05PM','CS','PR0000012','0','0','-5',",
         "no negative zero"},
    };
    // Each case starts from Drug() and changes only the revenue, quantity and amount. The check
    // covers the text up to the amount, so later values do not matter here.
    for (const auto &c : cases) {
        DrugStockCardValues v = Drug();
        v.RevenueID = QLatin1String(c.revenue);
        v.Quantity = c.quantity;
        v.Amount = c.amount;
        EXPECT_TRUE(BuildAppendDrugStockCardCommand(v).startsWith(QStringLiteral("INVENTORY..Drug_AppendStockCard ") +
                                                                  QLatin1String(c.head)))
            << c.revenue << " " << c.note;
    }
}

TEST_F(StockCardCommands, BillingStockCardRecordsTheCurrentUser)
{
    // The revenue from the database, the current user in place of the given employee code, the discount mark
    // "1" and the discount amount "0.00".
    EXPECT_EQ(BuildSaveToStockCardCommand(Card()),
              QStringLiteral("BILLING..spCash_SaveToStockCard 'CS','','CASH','NEB','12/13/2026 09:05PM','CS',"
                             "'OR000123A','3','0','450','E0099','','SC','D','','NSD','','OPD','','AS0000101','O','0',"
                             "'1','','0','1','90.00'"));

    // Here ZZ is not on file and so reads as PH. The negative amount turns the quantity 3 into
    // '-3'. With the discount off, the mark becomes '0', and 12.345 is written to two places as
    // '12.35'.
    StockCardValues v = Card();
    v.RevenueID = QStringLiteral("ZZ");
    v.WithDiscount = false;
    v.DiscountAmount = 12.345;
    v.Amount = -450;
    const QString command = BuildSaveToStockCardCommand(v);
    EXPECT_TRUE(command.startsWith(QStringLiteral("BILLING..spCash_SaveToStockCard 'PH','','CASH','NEB',"
                                                  "'12/13/2026 09:05PM','PH','OR000123A','-3','0','-450',")));
    EXPECT_TRUE(command.endsWith(QStringLiteral(",'0','12.35'")));
}

// The reference kind is '2' only when the reference begins with upper-case CM or RV. Lower-case
// cm, an empty reference, and XCM1, where CM is not at the start, all give '1'.
TEST_F(StockCardCommands, BillingStockCardMarksCreditMemosAndRefundVouchers)
{
    struct
    {
        const char *reference;
        const char *kind;
    } cases[] = {
        {"CM000045", "2"}, {"RV000012", "2"}, {"OR000123A", "1"}, {"cm000045", "1"}, {"", "1"}, {"XCM1", "1"},
    };
    for (const auto &c : cases) {
        StockCardValues v = Card();
        v.RefNum = QLatin1String(c.reference);
        // The match covers the whole tail of Card(), so only the kind value can differ between
        // cases.
        EXPECT_TRUE(BuildSaveToStockCardCommand(v).endsWith(QStringLiteral(",'O','0','") + QLatin1String(c.kind) +
                                                            QStringLiteral("','','0','1','90.00'")))
            << c.reference;
    }
}

// The seconds are dropped, not rounded, so 12:07:59 PM becomes 12:07PM. A date with no time is
// written as midnight, "07/04/2026 12:00AM".
TEST_F(StockCardCommands, EveryStockCardCarriesTheDateOfTheStartUp)
{
    struct
    {
        const char *serverDate;
        const char *written;
    } cases[] = {
        {"1/5/2026 12:30:00 AM", "01/05/2026 12:30AM"},
        {"12/13/2026 12:07:59 PM", "12/13/2026 12:07PM"},
        {"7/4/2026", "07/04/2026 12:00AM"},
    };
    for (const auto &c : cases) {
        // The date is changed between builds, which shows that both builders read it at build time
        // rather than once.
        WorkstationState::Instance().ServerDate = QLatin1String(c.serverDate);
        // The surrounding ",'" and "'," make the check match a whole value, not a piece of one.
        const QString date = QStringLiteral(",'") + QLatin1String(c.written) + QStringLiteral("',");
        EXPECT_TRUE(BuildAppendDrugStockCardCommand(Drug()).contains(date)) << c.serverDate;
        EXPECT_TRUE(BuildSaveToStockCardCommand(Card()).contains(date)) << c.serverDate;
    }
}

// This builder separates values with a comma and a blank, and writes the revenue in values 2 and
// 5. PC maps to PH with no database lookup, unlike the billing stock card.
TEST_F(StockCardCommands, PackageStockCard)
{
    PackageStockCardValues v;
    v.ItemID = QStringLiteral("PKG01P");
    v.ORNumber = QStringLiteral("OR000123A");
    v.IDNum = QStringLiteral("5001B");
    v.RevenueID = QStringLiteral("PC");
    v.LocationID = QStringLiteral("PHM");
    v.AccountCode = QStringLiteral("4106");
    v.AssessUserID = QStringLiteral("E0042");
    v.WithDiscount = true;
    // Values 13, 15 and 20 bare; the revenue by the local rule, without the database.
    EXPECT_EQ(BuildAddPackageToStockCardCommand(v),
              QStringLiteral("BILLING..spCash_AddPackageToStockcard2 'PKG01P', 'PH', '', '5001B', 'PH', 'OR000123A', "
                             "'E0042', '4106', 'D', '', 'PHM', '', 0, '', 0, '', '', 'OPD', '', 1, '1'"));

    // Here lower-case ph gives CS, so the local rule compares case-sensitively. The apostrophe in
    // the item is doubled, and the discount mark is written last as '0'.
    v.RevenueID = QStringLiteral("ph");
    v.WithDiscount = false;
    v.ItemID = QStringLiteral("PKG'1");
    const QString command = BuildAddPackageToStockCardCommand(v);
    EXPECT_TRUE(command.startsWith(
        QStringLiteral("BILLING..spCash_AddPackageToStockcard2 'PKG''1', 'CS', '', '5001B', 'CS',")));
    EXPECT_TRUE(command.endsWith(QStringLiteral(", 1, '0'")));
}

TEST_F(StockCardCommands, OPDTransactionSlip)
{
    // The code in upper case; the short date; a comma alone after values 11, 12 and 14; the net amount and the
    // in-patient mark bare.
    EXPECT_EQ(BuildSaveOPDTransSlipCommand(Slip()),
              QStringLiteral("billing..spCash_SaveOPDTrans_Slip 'MS', 'OR000123A', 'NEB', '1', 'D', 'DELA PAZ, PEDRO', "
                             "'150.75', 'E0042', '1/5/2026', '4106', '0','CS-001','C', 'Y','N', 120.6, 1, 'False'"));

    // The payor's apostrophe is doubled inside its quotes. The negative quantity and flag stay
    // quoted, while the net amount -0.5 stays bare. The in-patient mark turns to 0 and the
    // debit-deposit flag to 'True'. A two-digit month and day need no padding in the short date.
    OPDTransSlipValues v = Slip();
    v.PayorName = QStringLiteral("O'NEIL, JOHN");
    v.Quantity = -2;
    v.Amount = 0;
    v.Flag = -1;
    v.NetAmount = -0.5;
    v.InPatient = false;
    v.DebitDepositPayment = true;
    v.CollectionDate = QDate(2026, 12, 13);
    EXPECT_EQ(BuildSaveOPDTransSlipCommand(v),
              QStringLiteral("billing..spCash_SaveOPDTrans_Slip 'MS', 'OR000123A', 'NEB', '-2', 'D', 'O''NEIL, JOHN', "
                             "'0', 'E0042', '12/13/2026', '4106', '-1','CS-001','C', 'Y','N', -0.5, 0, 'True'"));
}
