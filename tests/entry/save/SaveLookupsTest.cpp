// The save-time look-ups: each question answered against the stand-in, the texts as sent, and a typed
// apostrophe kept inside its value.

#include "entry/save/modSaveLookups.h"
#include "fixtures/WorkstationTest.h"

namespace {

class SaveLookups : public WorkstationTest
{
protected:
    void SetUp() override
    {
        WorkstationTest::SetUp();
        LogIn(QStringLiteral("C777"));
    }
};

// PatientHasCard is true only when the master row exists and its CardNumber is neither an empty
// string nor null. H2 has an empty string, H3 a null and H9 no row, so all three give false. The
// query text shows the test that folds both blanks into one: isnull(CardNumber,'') <> ''.
TEST_F(SaveLookups, PatientHasCardOnlyWithANonBlankCardNumber)
{
    Insert(QStringLiteral("PATIENT_DATA..tbMaster"), {{QStringLiteral("HospNum"), QStringLiteral("H1")},
                                                      {QStringLiteral("CardNumber"), QStringLiteral("4000-1")}});
    Insert(QStringLiteral("PATIENT_DATA..tbMaster"),
           {{QStringLiteral("HospNum"), QStringLiteral("H2")}, {QStringLiteral("CardNumber"), QString()}});
    Insert(QStringLiteral("PATIENT_DATA..tbMaster"),
           {{QStringLiteral("HospNum"), QStringLiteral("H3")}, {QStringLiteral("CardNumber"), QVariant()}});
    EXPECT_TRUE(PatientHasCard(QStringLiteral("H1")));
    EXPECT_FALSE(PatientHasCard(QStringLiteral("H2")));
    EXPECT_FALSE(PatientHasCard(QStringLiteral("H3")));
    EXPECT_FALSE(PatientHasCard(QStringLiteral("H9")));
    // The whole text, quotes and all, is matched as one HospNum value, so no row matches and the
    // answer is false.
    EXPECT_FALSE(PatientHasCard(QStringLiteral("x' or '1'='1")));
    EXPECT_EQ(PatientHasCardQuery(QStringLiteral("H1")),
              QStringLiteral("Select isnull(CardNumber,'') as CardNumber from Patient_data..tbmaster A where HospNum "
                             "= 'H1' and isnull(CardNumber,'') <> ''"));
}

// An OR number counts as used by billing when it is in either daily-bill table and no OR master
// row holds it. OR1 is in the in-patient table and OR2 in the out-patient one, so both are used.
// OR3 is in a bill table but also on a receipt, so it is not. OR4 is nowhere.
TEST_F(SaveLookups, BillingUseCountsOnlyWithoutAReceipt)
{
    Insert(QStringLiteral("BILLING..tbBillDailyBill"), {{QStringLiteral("RefNum"), QStringLiteral("OR1")}});
    Insert(QStringLiteral("BILLING..tbBillOPDailyOut"), {{QStringLiteral("RefNum"), QStringLiteral("OR2")}});
    Insert(QStringLiteral("BILLING..tbBillOPDailyOut"), {{QStringLiteral("RefNum"), QStringLiteral("OR3")}});
    Insert(QStringLiteral("BILLING..tbCashORMaster"), {{QStringLiteral("RefNum"), QStringLiteral("OR3")}});
    EXPECT_TRUE(IsORNumberUsedByBilling(QStringLiteral("OR1")));
    EXPECT_TRUE(IsORNumberUsedByBilling(QStringLiteral("OR2")));
    EXPECT_FALSE(IsORNumberUsedByBilling(QStringLiteral("OR3")));
    EXPECT_FALSE(IsORNumberUsedByBilling(QStringLiteral("OR4")));
    // The apostrophe stays inside the value, so "O'R1" is a different number from OR1 and matches
    // nothing.
    EXPECT_FALSE(IsORNumberUsedByBilling(QStringLiteral("O'R1")));
    // Each bill table is asked for at most one row (top 1) and the two are joined with UNION ALL.
    // The outer NOT IN then drops the number when tbCashORMaster already has it.
    EXPECT_EQ(IsORNumberUsedByBillingQuery(QStringLiteral("OR1")),
              QStringLiteral("Select RefNum from (Select top 1 Refnum  from Billing..tbBillDailyBill where RefNum = "
                             "'OR1' UNION ALL Select top 1 Refnum  from Billing..tbBillOPDailyOut where RefNum = "
                             "'OR1')z where Refnum not in (Select RefNum from Billing..tbCashORMaster where RefNum = "
                             "'OR1')"));
}

// The bill table read depends on whether the ID is all digits. "1234" reads tbBillDailyBill and
// "1234B" reads tbBillOPDailyOut. "555" has a PO row only in the out-patient table, but as an
// all-digit ID it is looked up in the in-patient table, so it is not found. "777" is found in the
// right table, but its RevenueID is MD, not PO.
TEST_F(SaveLookups, POChargeReadsTheInPatientBillForAnAllDigitID)
{
    Insert(QStringLiteral("BILLING..tbBillDailyBill"),
           {{QStringLiteral("IDNum"), QStringLiteral("1234")}, {QStringLiteral("RevenueID"), QStringLiteral("PO")}});
    Insert(QStringLiteral("BILLING..tbBillOPDailyOut"),
           {{QStringLiteral("IDNum"), QStringLiteral("1234B")}, {QStringLiteral("RevenueID"), QStringLiteral("PO")}});
    Insert(QStringLiteral("BILLING..tbBillOPDailyOut"),
           {{QStringLiteral("IDNum"), QStringLiteral("555")}, {QStringLiteral("RevenueID"), QStringLiteral("PO")}});
    Insert(QStringLiteral("BILLING..tbBillDailyBill"),
           {{QStringLiteral("IDNum"), QStringLiteral("777")}, {QStringLiteral("RevenueID"), QStringLiteral("MD")}});
    EXPECT_TRUE(HasPOCharge(QStringLiteral("1234")));
    EXPECT_TRUE(HasPOCharge(QStringLiteral("1234B")));
    EXPECT_FALSE(HasPOCharge(QStringLiteral("555"))); // an all-digit ID reads the in-patient bill only
    EXPECT_FALSE(HasPOCharge(QStringLiteral("777")));
    EXPECT_EQ(
        HasPOChargeQuery(QStringLiteral("1234B")),
        QStringLiteral("Select Top 1 * from Billing..tbBillOPDailyOut where IDNum = '1234B' and RevenueID = 'PO'"));
    EXPECT_EQ(HasPOChargeQuery(QStringLiteral("1234")),
              QStringLiteral("Select Top 1 * from Billing..tbBillDailyBill where IDNum = '1234' and RevenueID = 'PO'"));
}

// FindReceiptByRefNum matches RefNum whatever the Status, so the cancelled OR1 is still found.
// FindReceiptByPORefNum matches only the PORefNum column, so OR9 is found there and not by number,
// and OR1 the other way round.
TEST_F(SaveLookups, ReceiptsByNumberAndByRefundReference)
{
    Insert(QStringLiteral("BILLING..tbCashORMaster"), {{QStringLiteral("RefNum"), QStringLiteral("OR1")},
                                                       {QStringLiteral("Status"), QStringLiteral("C")},
                                                       {QStringLiteral("PORefNum"), QStringLiteral("OR9")}});
    EXPECT_TRUE(FindReceiptByRefNum(QStringLiteral("OR1"))); // cancelled, still on file
    EXPECT_FALSE(FindReceiptByRefNum(QStringLiteral("OR9")));
    // An empty number finds nothing, even though the test table holds receipts.
    EXPECT_FALSE(FindReceiptByRefNum(QString()));
    EXPECT_TRUE(FindReceiptByPORefNum(QStringLiteral("OR9")));
    EXPECT_FALSE(FindReceiptByPORefNum(QStringLiteral("OR1")));
    EXPECT_FALSE(FindReceiptByRefNum(QStringLiteral("OR1' or ''='")));
    // An apostrophe in the value is doubled inside the quoted literal: O'R is sent as 'O''R'.
    EXPECT_EQ(FindReceiptByRefNumQuery(QStringLiteral("O'R")),
              QStringLiteral("Select * from Billing..tbCashORMaster where RefNum = 'O''R'"));
    EXPECT_EQ(FindReceiptByPORefNumQuery(QStringLiteral("OR9")),
              QStringLiteral("Select * from Billing..tbCashORMaster where PORefNum = 'OR9'"));
}

} // namespace

namespace {

// GetPackageDescription gives the Package text of the PackageID. It gives an empty string when
// that column is null (P2) and when no row has the ID (P'9).
TEST_F(SaveLookups, PackageDescriptionByIDEmptyWithoutOne)
{
    Insert(QStringLiteral("BUILD_FILE..tbCoAdmPackage"),
           {{QStringLiteral("PackageID"), QStringLiteral("P1")},
            {QStringLiteral("Package"), QStringLiteral("Normal Delivery")}});
    Insert(QStringLiteral("BUILD_FILE..tbCoAdmPackage"),
           {{QStringLiteral("PackageID"), QStringLiteral("P2")}, {QStringLiteral("Package"), QVariant()}});
    EXPECT_EQ(GetPackageDescription(QStringLiteral("P1")), QStringLiteral("Normal Delivery"));
    EXPECT_EQ(GetPackageDescription(QStringLiteral("P2")), QString());
    EXPECT_EQ(GetPackageDescription(QStringLiteral("P'9")), QString());
    EXPECT_EQ(GetPackageDescriptionQuery(QStringLiteral("P1")),
              QStringLiteral("Select Package as Package  from BUILD_FILE..tbCoAdmPackage a  where PackageID = 'P1'"));
}

} // namespace
