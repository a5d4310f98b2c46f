// The patient-listing component: in-patients, out-patients, employees and revenue codes.

#include "HospitalComponentsTest.h"
#include "common/Find.h"

#include "hospital/clsSivarro.h"
#include "platform/ui/ModalScript.h"

#include <QDialog>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Adds two patients, both with last name SANTOS. H1 has in-patient 1001 and out-patient 5001B, and
// H2 has in-patient 1002, already discharged and billed. It also adds employee E7 and two revenue
// codes, where LX has no DRCR value.
class PatientListing : public HospitalComponentsTest
{
protected:
    void SetUp() override
    {
        HospitalComponentsTest::SetUp();
        Exec("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('H1', 'SANTOS', "
             "'MARIA', 'LOPEZ')");
        Exec("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('H2', 'SANTOS', "
             "'PEDRO', NULL)");
        Exec("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, RoomID, AdmDate, DcrDate, BillingDate) "
             "VALUES ('1001', 'H1', '201', '01/05/2024 14:30:00', NULL, NULL)");
        Exec("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, RoomID, AdmDate, DcrDate, BillingDate) "
             "VALUES ('1002', 'H2', 'ICU', '12/28/2023 08:05:00', '01/04/2024 10:00:00', '01/04/2024')");
        Exec("INSERT INTO PATIENT_DATA..tbOutpatient (IDNum, HospNum, AdmDate) VALUES ('5001B', 'H1', '01/06/2024')");
        Exec("INSERT INTO PASSWORD..tbPasswordMaster (EmployeeID, LastName, FirstName, MiddleName) VALUES ('E7', "
             "'LIM', 'ANA', 'GO')");
        Exec("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, DRCR, GroupCode) VALUES ('LB', "
             "'LABORATORY', 'C', 'A')");
        Exec("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, DRCR, GroupCode) VALUES ('LX', 'LAB "
             "EXTRA', NULL, 'B')");
        listing.Initialize_Classes();
        // The listing reads through the fixture's database connection.
        listing.InitConnection = Db();
    }

    clsSivarro listing;
};

TEST_F(PatientListing, TakesThePatientTheCriteriaName)
{
    ui::ModalScript modals;
    // Kind 104 reads in-patients. Name fields come from the master row found through the hospital
    // number, so H2 gives the name for 1002.
    ASSERT_TRUE(listing.PatientListing(104, QStringLiteral("1002")));
    const clsSivarro::PatientData &patient = listing.Inpatient();
    EXPECT_EQ(patient.IDNumber, QStringLiteral("1002"));
    EXPECT_EQ(patient.HospitalNumber, QStringLiteral("H2"));
    EXPECT_EQ(patient.LastName, QStringLiteral("SANTOS"));
    EXPECT_EQ(patient.FirstName, QStringLiteral("PEDRO"));
    // The NULL middle name comes back as a null string.
    EXPECT_EQ(patient.MiddleName, QString());
    EXPECT_EQ(patient.RoomID, QStringLiteral("ICU"));
    // The stored admission "12/28/2023 08:05:00" is split into a MM/dd/yyyy date and a 12-hour
    // time, "08:05 AM". The discharge keeps only its date part.
    EXPECT_EQ(patient.AdmDate, QStringLiteral("12/28/2023"));
    EXPECT_EQ(patient.AdmTime, QStringLiteral("08:05 AM"));
    EXPECT_EQ(patient.DcrDate, QStringLiteral("01/04/2024"));
    EXPECT_EQ(patient.BillingDate, QStringLiteral("01/04/2024"));

    // Kind 105 reads out-patients, with the criteria first. "5001b" matches 5001B without regard
    // to case, and the name comes from master row H1.
    ASSERT_TRUE(listing.PatientListing(QStringLiteral("5001b"), 105));
    EXPECT_EQ(listing.Outpatient().IDNumber, QStringLiteral("5001B"));
    EXPECT_EQ(listing.Outpatient().FirstName, QStringLiteral("MARIA"));
    // Out-patients have no discharge date, so the field comes back empty.
    EXPECT_EQ(listing.Outpatient().DcrDate, QString());

    // Kind 106 reads employees, and "lim" matches the last name LIM.
    ASSERT_TRUE(listing.PatientListing(106, QStringLiteral("lim")));
    EXPECT_EQ(listing.Employee().IDNumber, QStringLiteral("E7"));
    EXPECT_EQ(listing.Employee().MiddleName, QStringLiteral("GO"));

    // Kind 101 goes through SearchListing. AccountCode is filled from the DRCR column, here "C".
    ASSERT_TRUE(listing.SearchListing(101, QStringLiteral("lb")));
    EXPECT_EQ(listing.Revenue().RevenueID, QStringLiteral("LB"));
    EXPECT_EQ(listing.Revenue().Revenue, QStringLiteral("LABORATORY"));
    EXPECT_EQ(listing.Revenue().AccountCode, QStringLiteral("C"));
    EXPECT_EQ(listing.Revenue().GroupCode, QStringLiteral("A"));
    EXPECT_TRUE(modals.Shown().isEmpty());
}

TEST_F(PatientListing, PicksAmongSeveralAndKeepsTheLastOnCancel)
{
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmPickList"), [](QDialog &dialog) {
        auto *grid = Find<QTableWidget>(dialog, QStringLiteral("grdList"));
        // "santos" matches both in-patients. They are listed with 1001 first, and row 1 picks
        // 1002.
        ASSERT_EQ(grid->rowCount(), 2);
        EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("1001"));
        grid->setCurrentCell(1, 0);
        Find<QPushButton>(dialog, QStringLiteral("cmdSelect"))->click();
    });
    modals.On(QStringLiteral("frmPickList"),
              [](QDialog &dialog) { Find<QPushButton>(dialog, QStringLiteral("cmdCancel"))->click(); });
    ASSERT_TRUE(listing.PatientListing(104, QStringLiteral("santos")));
    EXPECT_EQ(listing.Inpatient().IDNumber, QStringLiteral("1002"));

    // Empty criteria open the whole list. The second handler cancels it, so the look-up answers
    // false and 1002 stays as the in-patient record.
    EXPECT_FALSE(listing.PatientListing(104, QString())); // no criteria: the whole list, then Cancel
    EXPECT_EQ(listing.Inpatient().IDNumber, QStringLiteral("1002"));
    // Kind 107 answers false.
    EXPECT_FALSE(listing.PatientListing(107, QStringLiteral("1001")));
}

} // namespace
