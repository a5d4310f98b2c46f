// The cashier options row read at start-up.

#include "fixtures/MainHospitalTest.h"

#include "hospital/clsPondrel.h"
#include "main/modCashOptions.h"
#include "platform/db/DbError.h"

namespace {

class CashOptions : public MainHospitalTest
{
protected:
    // Logs in as E1 and installs a code lookup in search mode on the test connection before every
    // test; ReadsTheRowWithItsConversions later checks that the load leaves SearchMode set.
    void SetUp() override
    {
        MainHospitalTest::SetUp();
        LogIn(QStringLiteral("E1"));
        auto lookup = std::make_shared<clsPondrel>();
        lookup->SearchMode = true;
        lookup->Connection = Db();
        WorkstationState::Instance().CodeLookup = lookup;
        // Both styles are preset to Z so that a remaining Z shows the load left them alone, as it
        // does when there is no options row.
        Options().ItemizedReceiptStyle = QStringLiteral("Z");
        Options().PackageReceiptStyle = QStringLiteral("Z");
    }

    // Returns the shared workstation record by reference, so the presets made in SetUp and the
    // values LoadCashOptions writes land in the same object.
    CashOptionsRecord &Options() { return WorkstationState::Instance().CashOptions; }

    // An options row with every column the load reads, changed as given.
    void InsertRow(const std::vector<std::pair<QString, QVariant>> &changes = {})
    {
        // ReadingPercent 12 and TransNum 41 are chosen so that the expected 0.12 and 42 show the
        // load's conversions.
        std::vector<std::pair<QString, QVariant>> row = {{QStringLiteral("HeadCashierID"), QStringLiteral("HC1")},
                                                         {QStringLiteral("SaveReading"), QStringLiteral("Y")},
                                                         {QStringLiteral("ReadingRevenue"), QStringLiteral("MS")},
                                                         {QStringLiteral("ReadingItem"), QStringLiteral("OXY")},
                                                         {QStringLiteral("ReadingPercent"), 12},
                                                         {QStringLiteral("ShiftReports"), true},
                                                         {QStringLiteral("AcctgReports"), false},
                                                         {QStringLiteral("MaxReceiptEntries"), 15},
                                                         {QStringLiteral("CashReceiptStyle"), QStringLiteral("B")},
                                                         {QStringLiteral("PaymentReceiptStyle"), QStringLiteral("C")},
                                                         {QStringLiteral("ItemizedReceiptStyle"), QStringLiteral("D")},
                                                         {QStringLiteral("PackageReceiptStyle"), QStringLiteral("E")},
                                                         {QStringLiteral("RowLimit"), 8},
                                                         {QStringLiteral("IncludePF"), false},
                                                         {QStringLiteral("Discount"), false},
                                                         {QStringLiteral("ViewReceipt"), true},
                                                         {QStringLiteral("TransNum"), 41}};
        // Each change replaces the value of the column with the same name. A name not in the row
        // is ignored, and for a name given twice the later change wins.
        for (const auto &[column, value] : changes) {
            for (auto &entry : row) {
                if (entry.first == column)
                    entry.second = value;
            }
        }
        Insert(QStringLiteral("BILLING..tbCashOptions"), row);
    }
};

// Nothing is inserted, so the load finds no options row and every field shows its default:
// MaxReceiptEntries and RowLimit are 10, both plain styles are A, and NextTransNum is 1.
TEST_F(CashOptions, WithoutARowEveryDefaultHoldsAndTheItemizedAndPackageStylesAreLeft)
{
    LoadCashOptions();
    const CashOptionsRecord &o = Options();
    EXPECT_EQ(o.HeadCashierID, QString());
    EXPECT_FALSE(o.SaveReading);
    EXPECT_EQ(o.ReadingPercent, 0);
    EXPECT_EQ(o.MaxReceiptEntries, 10);
    EXPECT_EQ(o.RowLimit, 10);
    EXPECT_EQ(o.CashReceiptStyle, QStringLiteral("A"));
    EXPECT_EQ(o.PaymentReceiptStyle, QStringLiteral("A"));
    EXPECT_EQ(o.ItemizedReceiptStyle, QStringLiteral("Z"));
    EXPECT_EQ(o.PackageReceiptStyle, QStringLiteral("Z"));
    EXPECT_TRUE(o.IncludePF);
    EXPECT_TRUE(o.Discount);
    EXPECT_FALSE(o.ViewReceipt);
    EXPECT_EQ(o.NextTransNum, 1);
}

TEST_F(CashOptions, ReadsTheRowWithItsConversionsAndTheReadingItemsName)
{
    Insert(QStringLiteral("BILLING..tbBillExamListing"),
           {{QStringLiteral("RevenueID"), QStringLiteral("MS")},
            {QStringLiteral("ItemID"), QStringLiteral("OXY")},
            {QStringLiteral("Description"), QStringLiteral("OXYGEN PER HOUR")}});
    InsertRow();

    LoadCashOptions();
    const CashOptionsRecord &o = Options();
    EXPECT_EQ(o.HeadCashierID, QStringLiteral("HC1"));
    EXPECT_TRUE(o.SaveReading);
    EXPECT_EQ(o.ReadingRevenue, QStringLiteral("MS"));
    // OtherRevenue is the Description of the tbBillExamListing row whose RevenueID and ItemID
    // match the options row's ReadingRevenue MS and ReadingItem OXY.
    EXPECT_EQ(o.OtherRevenue, QStringLiteral("OXYGEN PER HOUR"));
    // The stored 12 is read as a fraction: 12 / 100 = 0.12.
    EXPECT_DOUBLE_EQ(o.ReadingPercent, 0.12);
    EXPECT_TRUE(o.ShiftReports);
    EXPECT_FALSE(o.AcctgReports);
    EXPECT_EQ(o.MaxReceiptEntries, 15);
    EXPECT_EQ(o.CashReceiptStyle, QStringLiteral("B"));
    EXPECT_EQ(o.PaymentReceiptStyle, QStringLiteral("C"));
    EXPECT_EQ(o.ItemizedReceiptStyle, QStringLiteral("D"));
    EXPECT_EQ(o.PackageReceiptStyle, QStringLiteral("E"));
    EXPECT_EQ(o.RowLimit, 8);
    EXPECT_FALSE(o.IncludePF);
    EXPECT_FALSE(o.Discount);
    EXPECT_TRUE(o.ViewReceipt);
    // NextTransNum is the stored TransNum plus one: 41 + 1 = 42.
    EXPECT_EQ(o.NextTransNum, 42);
    EXPECT_TRUE(WorkstationState::Instance().CodeLookup->SearchMode);
}

TEST_F(CashOptions, OnlyUpperCaseYTurnsTheReadingOnAndGuardedNullsReadEmpty)
{
    // The lower-case y checks that SaveReading compares case-sensitively; HeadCashierID and
    // TransNum are nulled to show that these columns are read with a null guard.
    InsertRow({{QStringLiteral("SaveReading"), QStringLiteral("y")},
               {QStringLiteral("HeadCashierID"), QVariant()},
               {QStringLiteral("TransNum"), QVariant()}});
    LoadCashOptions();
    EXPECT_FALSE(Options().SaveReading);
    EXPECT_EQ(Options().HeadCashierID, QString());
    // A null TransNum gives NextTransNum 1, the same as a load without a row.
    EXPECT_EQ(Options().NextTransNum, 1);
    EXPECT_EQ(Options().OtherRevenue, QString()); // the reading item is not on file
}

TEST_F(CashOptions, ANullInAnUnguardedColumnIsAnErrorOfTheStartUp)
{
    // RowLimit has no null guard, so its null raises Invalid use of Null out of LoadCashOptions
    // rather than falling back to 10.
    InsertRow({{QStringLiteral("RowLimit"), QVariant()}});
    try {
        LoadCashOptions();
        // FAIL ends the test only if the load returns normally; the error must escape as a
        // db::DbError to reach the catch.
        FAIL() << "no error";
    } catch (const db::DbError &error) {
        EXPECT_EQ(error.Description, QStringLiteral("Invalid use of Null"));
    }
}

} // namespace
