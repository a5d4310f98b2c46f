// The texts the assessment postings join themselves, and what the stand-in hospital's procedures make of them.

#include "AssessmentsTest.h"

#include "entry/assessments/AssessmentCommands.h"
#include "main/StoredProcs.h"

namespace {

// Each builder is called with fixed values and compared against the exact text it joins, so any
// change in quoting, spacing or number form shows here; the apostrophe in the payor name comes out
// doubled, and the sign-reserving form also puts a blank before the quantity 2 but none before
// -250.5.
TEST(AssessmentCommands, JoinEveryValueQuotedWithTheirNumberForms)
{
    CashAssessmentValues a;
    a.ReceiptNumber = QStringLiteral("OR0000201");
    a.PayorName = QStringLiteral("O'NEIL, ANA"); // quoted as typed, never ending its value
    a.ItemID = QStringLiteral("CBC");
    a.RevenueID = QStringLiteral("LB");
    a.Quantity = 2;
    a.Amount = -250.5;
    a.DepartmentID = QStringLiteral("LAB");
    a.EmployeeCode = QStringLiteral("E0042");
    a.IDNum = QStringLiteral("CASH");
    a.Hospnum = QStringLiteral("H0001");
    // The sign-reserving conversion: a blank before a number that is not negative.
    EXPECT_EQ(BuildCreateCashAssessmentCommand(a),
              QStringLiteral("Patient_Data..spPatient_data_Assessment 'OR0000201', 'O''NEIL, ANA', 'CBC', 'LB', ' 2', "
                             "'-250.5', 'LAB', 'E0042', 'CASH', 'H0001', '', ''"));
    // The lookup query separates its values with a bare comma, while the create command above uses
    // a comma and a blank; both forms are pinned.
    EXPECT_EQ(BuildLoadCashAssessmentIDQuery(QStringLiteral("OR0000201"), QStringLiteral("H0001"),
                                             QStringLiteral("CASH"), QStringLiteral("LB"), QStringLiteral("CBC")),
              QStringLiteral("BILLING..spCash_LoadCashAssessmentID 'OR0000201','H0001','CASH','LB','CBC'"));
    // The discount amount is given as the text "12.5" and joined as '12.50', so the builder
    // rewrites it with two decimals instead of passing it through.
    EXPECT_EQ(BuildSaveDiscountDetailsCommand(QStringLiteral("LAB"), QStringLiteral("SC"), QStringLiteral("OR1"),
                                              QStringLiteral("12.5"), QStringLiteral("CBC"), QStringLiteral("AS-1")),
              QStringLiteral("Billing..spCash_SaveDiscountDetails 'LAB','SC','OR1','12.50','CBC','AS-1'"));
    // kMarkAssessment is handed in as the procedure to call, followed by the AssessID and the
    // receipt number.
    EXPECT_EQ(BuildMarkAssessmentCommand(kMarkAssessment, QStringLiteral("7"), QStringLiteral("OR1")),
              QStringLiteral("Billing..spCash_MarkAssessment '7','OR1'"));
    EXPECT_EQ(BuildTagStockCardPackageCommand(QStringLiteral("PKG-1"), QStringLiteral("OR1"), QStringLiteral("NEB"),
                                              QStringLiteral("MS")),
              QStringLiteral("UPDATE INVENTORY..TBINVSTOCKCARD SET PACKAGEID = 'PKG-1' WHERE REFNUM ='OR1' AND "
                             "ITEMID = 'NEB' AND REVENUEID = 'MS'"));
}

TEST(AssessmentCommands, PharmacyCardRowWritesItsProductsBareAndTheNetWithTwoDecimals)
{
    PharmaCardStockCardValues v;
    v.CardNum = QStringLiteral("PC-77");
    v.ItemID = QStringLiteral("PH002");
    v.ReceiptNumber = QStringLiteral("OR1");
    v.Quantity = 3;
    v.CardTypeID = QStringLiteral("GOLD");
    // CashPrice holds a currency value and comes out as the last quoted value, '9.99', while the
    // three money values before the card percent go bare.
    v.CashPrice = text::Currency(9.99);
    v.CardPercent = 12.5;
    v.CardDiscountText = QStringLiteral("12.5");
    // Per unit 9.99 x 12.5% = 1.24875, written 1.25 and taken back: 3.75 for three; the net keeps the discount
    // as currency (1.2488) times three: 29.97 - 3.7464 = 26.2236, written 26.22.
    EXPECT_EQ(BuildPharmaCardStockCardCommand(v),
              QStringLiteral("Billing..spCash_SaveTotbPharmaCardStockcard 'PC-77', 'PH002', 'OR1', 3, 'GOLD', 29.97, "
                             "3.75, 26.22, '12.5', '', '', '9.99'"));
}

// Unlike the tests above, this fixture sends the built texts to the test hospital's procedures and
// reads back what they stored.
class AssessmentProcedures : public AssessmentsTest
{
protected:
    // Run executes the text and discards any result; Rows reads values back.
    void Run(const QString &sql) { Connection()->Execute(sql); }
};

// A cash assessment is created, its AssessID found by the lookup query, and it is then marked paid
// twice with two different receipts.
TEST_F(AssessmentProcedures, ANewAssessmentItemIsFoundMarkedPaidAndStaysMarkedOnce)
{
    Open();
    CashAssessmentValues a;
    a.ReceiptNumber = QStringLiteral("OR0000201");
    a.PayorName = QStringLiteral("REYES, ANA");
    a.ItemID = QStringLiteral("CBC");
    a.RevenueID = QStringLiteral("LB");
    a.Quantity = 1;
    a.Amount = 250;
    a.IDNum = QStringLiteral("1001");
    a.Hospnum = QStringLiteral("H0001");
    Run(BuildCreateCashAssessmentCommand(a)); // " 1" and " 250" into numeric parameters
    const QStringList id =
        Rows(BuildLoadCashAssessmentIDQuery(QStringLiteral("OR0000201"), QStringLiteral("H0001"),
                                            QStringLiteral("1001"), QStringLiteral("LB"), QStringLiteral("CBC")));
    // The lookup must find exactly one ID for the receipt, patient and item just created, or the
    // steps below would index past the list.
    ASSERT_EQ(id.size(), 1);
    EXPECT_FALSE(id[0].isEmpty());
    EXPECT_EQ(
        Rows(QStringLiteral("SELECT Quantity, Amount, PatientName FROM BILLING..tbCashAssessment WHERE AssessID = '") +
             id[0] + QStringLiteral("'")),
        QStringList{QStringLiteral("1|250|REYES, ANA")});
    EXPECT_EQ(Rows(QStringLiteral("BILLING..spCash_AssessStatus 'OR0000201'")),
              QStringList{QStringLiteral("250|250|0|0|0")});

    // The status row read before this mark, 250|250|0|0|0, must become 250|0|0|0|1 after it.
    Run(BuildMarkAssessmentCommand(kMarkAssessment, id[0], QStringLiteral("OR0000201")));
    // A second mark under another receipt must leave the first one in place, as the ORNumber check
    // below asserts.
    Run(BuildMarkAssessmentCommand(kMarkAssessment, id[0], QStringLiteral("OR0000999")));
    EXPECT_EQ(Rows(QStringLiteral("BILLING..spCash_AssessStatus 'OR0000201'")),
              QStringList{QStringLiteral("250|0|0|0|1")});
    EXPECT_EQ(Rows(QStringLiteral("SELECT ORNumber FROM BILLING..tbCashAssessment WHERE AssessID = '") + id[0] +
                   QStringLiteral("'")),
              QStringList{QStringLiteral("OR0000201")});
}

// Each department code is saved twice under the same AssessID, with the generic-saving switch on
// while the commands are built.
TEST_F(AssessmentProcedures, DepartmentMastersKeepOneRowPerItem)
{
    Open();
    Site().ActivateCashierGenericSaving = 1;
    for (const char *department : {"LB", "XR", "PA", "NU", "HS", "PT", "NE", "EL", "EY", "MM", "WC", "MI", "ZZ"}) {
        const QString command = GetDepartmentSaveCommand(QString::fromLatin1(department), QStringLiteral("17"));
        Run(command);
        Run(command);
    }
    // 13 rows with 13 distinct masters: repeating a save adds no row, and each of the 13 codes,
    // "ZZ" included, writes a master of its own.
    EXPECT_EQ(Rows(QStringLiteral("SELECT count(*), count(DISTINCT Master) FROM BILLING..tbCashDepartmentMaster "
                                  "WHERE AssessID = '17'")),
              QStringList{QStringLiteral("13|13")});
}

} // namespace
