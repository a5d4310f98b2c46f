// The hospital-bill and pay-mode queries, and a doctor's default withholding rate, against the stand-in.

#include "fixtures/MainHospitalTest.h"

#include "main/Module2.h"
#include "main/clsMain.h"
#include "platform/db/sqlite/StandinBackend.h"

namespace {

class HospitalBillQueries : public MainHospitalTest
{
protected:
    // The base fixture's set-up runs first, ahead of the inserts below that go through its Execute
    // and Insert.
    void SetUp() override
    {
        MainHospitalTest::SetUp();
        // In-patient 1001 with hospital charges and professional fees, in-patient 1002 with a professional fee
        // only, in-patient 1003 and out-patient 5001B without charges.
        Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum) VALUES ('1001', 'H0001')"));
        Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum) VALUES ('1002', 'H0002')"));
        Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum) VALUES ('1003', 'H0003')"));
        Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbOutpatient (IDNum, HospNum) VALUES ('5001B', 'H0004')"));
        // With these rows, 1001 totals 3000 + 250.5 + 5000 = 8250.5, and 3000 + 250.5 = 3250.5
        // without its MD charge. 1002's only row is MD, so its amount without professional fees is
        // null. The first test expects exactly these figures.
        AddCharge("1001", "RB", 3000);
        AddCharge("1001", "LB", 250.5);
        AddCharge("1001", "MD", 5000);
        AddCharge("1002", "MD", 2500);
    }

    // Writes one daily-bill row from a column-to-value map. The amount goes in as a double, so
    // 250.5 keeps its fraction.
    void AddCharge(const char *idNum, const char *revenue, double amount)
    {
        Insert(QStringLiteral("BILLING..tbBillDailyBill"), {{QStringLiteral("IDNum"), QLatin1String(idNum)},
                                                            {QStringLiteral("RevenueID"), QLatin1String(revenue)},
                                                            {QStringLiteral("Amount"), amount}});
    }

    // Defines a procedure in the BILLING database from the given source, whose "-- parameters:"
    // line declares its arguments and defaults. A test uses it to put its own body behind the
    // procedure a query calls.
    void InstallProcedure(const QString &name, const QString &source)
    {
        db::standin::InstallProcedure(*Db(), QStringLiteral("BILLING"), name, false, source);
    }

    // Every query under test runs on the one shared clsMain, never on a fresh instance.
    const clsMain &Main() { return clsMain::Shared(); }
};

} // namespace

// Shows how each bill query turns its result into text. A number comes back unformatted, a null
// sum becomes "0", a missing row becomes an empty string, and an apostrophe in the ID needs no
// special handling.
TEST_F(HospitalBillQueries, BillsGiveTheirTotalZeroForNullAndEmptyWithoutARow)
{
    struct
    {
        const char *idNum;
        const char *bill;
        const char *billOnly;
        const char *note;
    } cases[] = {
        {"1001", "8250.5", "3250.5", "the plain number text, no amount formatting"},
        {"1002", "2500", "0", "professional fees only: a null bill-only amount gives 0"},
        {"1003", "0", "0", "no charge at all: null gives 0"},
        {"5001B", "0", "0", "an out-patient"},
        {"9999", "", "", "no row: empty"},
        {"10'01", "", "", "a typed apostrophe is looked up as typed"},
    };
    // Each ID goes through all four bill methods. The three bill-only variants must agree, so one
    // expected column serves them all.
    for (const auto &c : cases) {
        const QString idNum = QLatin1String(c.idNum);
        // H0001 is passed for every ID, yet the expected totals follow each ID's own charges. 1002
        // still gives 2500.
        EXPECT_EQ(Main().GetPatientHospitalBill(idNum, QStringLiteral("H0001")), QLatin1String(c.bill)) << c.note;
        EXPECT_EQ(Main().GetPatientHospitalBillOnly(idNum), QLatin1String(c.billOnly)) << c.note;
        EXPECT_EQ(Main().GetPatientHospBillOnly(idNum), QLatin1String(c.billOnly)) << c.note;
        EXPECT_EQ(Main().GetPatientHospBillOnlyMultiple(idNum, QStringLiteral("C001")), QLatin1String(c.billOnly))
            << c.note;
    }
}

// Client code "TLW" routes the bill to spCash_ComputeHospitalBill_TLW. The match is exact, so
// "tlw", another code or an empty one all go to the common procedure.
TEST_F(HospitalBillQueries, ClientTLWHasABillProcedureOfItsOwn)
{
    // Procedures that answer with the arguments they were given show which one ran and with what.
    InstallProcedure(QStringLiteral("spCash_ComputeHospitalBill"),
                     QStringLiteral("-- parameters: @IDNum varchar(10), @AccountNum varchar(20)\n"
                                    "SELECT 'common ' || @IDNum || '/' || @AccountNum AS \"Total Hospital Bill\";\n"));
    InstallProcedure(QStringLiteral("spCash_ComputeHospitalBill_TLW"),
                     QStringLiteral("-- parameters: @IDNum varchar(10), @AccountNum varchar(20)\n"
                                    "SELECT 'TLW ' || @IDNum || '/' || @AccountNum AS \"Total Hospital Bill\";\n"));
    struct
    {
        const char *client;
        const char *bill;
    } cases[] = {
        {"TLW", "TLW 1001/O'HARA CO."},
        {"tlw", "common 1001/O'HARA CO."},
        {"DEMO", "common 1001/O'HARA CO."},
        {"", "common 1001/O'HARA CO."},
    };
    // The client code is a setting of the one WorkstationState and lasts across iterations. Each
    // case sets it again before its call.
    for (const auto &c : cases) {
        WorkstationState::Instance().SiteSettings.ClientCode = QLatin1String(c.client);
        // The apostrophe in "O'HARA CO." reaches the procedure intact and comes back in the
        // result.
        EXPECT_EQ(Main().GetPatientHospitalBill(QStringLiteral("1001"), QStringLiteral("O'HARA CO.")),
                  QLatin1String(c.bill))
            << c.client;
    }
}

// The default 'none' for @AccountNum shows what each call sends. GetPatientHospBillOnly passes no
// account number, while the Multiple variant passes C001.
TEST_F(HospitalBillQueries, BillOnlyMultipleSendsTheAccountNumber)
{
    InstallProcedure(QStringLiteral("spCash_ComputeHospitalBillOnly"),
                     QStringLiteral("-- parameters: @IDNum varchar(10), @AccountNum varchar(20) = 'none'\n"
                                    "SELECT @IDNum || '/' || @AccountNum AS \"Total Hospital Bill\";\n"));
    EXPECT_EQ(Main().GetPatientHospBillOnly(QStringLiteral("1001")), QStringLiteral("1001/none"));
    EXPECT_EQ(Main().GetPatientHospBillOnlyMultiple(QStringLiteral("1001"), QStringLiteral("C001")),
              QStringLiteral("1001/C001"));
}

// A null PaymentType and a receipt not on file both give an empty text.
TEST_F(HospitalBillQueries, PayModeOfAReceipt)
{
    Execute(QStringLiteral("INSERT INTO BILLING..tbCashORMaster (RefNum, PaymentType) VALUES ('OR0000001A', 'C')"));
    Execute(QStringLiteral("INSERT INTO BILLING..tbCashORMaster (RefNum, PaymentType) VALUES ('OR0000002A', NULL)"));
    EXPECT_EQ(Main().GetPayMentMode(QStringLiteral("OR0000001A")), QStringLiteral("C"));
    EXPECT_EQ(Main().GetPayMentMode(QStringLiteral("OR0000002A")), QString()) << "a null pay mode";
    EXPECT_EQ(Main().GetPayMentMode(QStringLiteral("OR0000009A")), QString()) << "no receipt";
}

// spCash_GetPayMode reads a table that does not exist. GetPayMentMode lets the resulting
// db::DbError through instead of returning an empty text.
TEST_F(HospitalBillQueries, ADatabaseErrorReachesTheCaller)
{
    InstallProcedure(
        QStringLiteral("spCash_GetPayMode"),
        QStringLiteral("-- parameters: @RefNum varchar(20)\nSELECT CashType FROM BILLING.tbNoSuchTable;\n"));
    EXPECT_THROW(Main().GetPayMentMode(QStringLiteral("OR0000001A")), db::DbError);
}

// The rate is rounded to a whole number, and an empty text stands for 0. So 12.5 becomes 13, and
// 0, null and 0.4 (which rounds to 0) all give "". No upper limit applies, since 105 is kept.
TEST_F(HospitalBillQueries, DoctorsDefaultWithholdingRateAsAWholeNumber)
{
    Execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, Withheld) VALUES ('D001', 12.5)"));
    Execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, Withheld) VALUES ('D002', 10)"));
    Execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, Withheld) VALUES ('D003', 0)"));
    Execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, Withheld) VALUES ('D004', NULL)"));
    Execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, Withheld) VALUES ('D005', 0.4)"));
    Execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, Withheld) VALUES ('D006', 105)"));
    struct
    {
        const char *doctor;
        const char *rate;
        const char *note;
    } cases[] = {
        {"D001", "13", "rounded half away from zero"},
        {"D002", "10", ""},
        {"D003", "", "a rate of 0"},
        {"D004", "", "a null rate"},
        {"D005", "", "a rate that rounds to 0"},
        {"D006", "105", ""},
        {"D009", "", "not on file"},
        {"D0'1", "", "a typed apostrophe is looked up as typed"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GetDoctorDefaultWithheld(QLatin1String(c.doctor)), QLatin1String(c.rate))
            << c.doctor << " " << c.note;

    // Unlike GetPayMentMode, a failure inside spCash_GetDoctorsDefaultWithheld is swallowed here
    // and gives an empty rate.
    InstallProcedure(QStringLiteral("spCash_GetDoctorsDefaultWithheld"),
                     QStringLiteral("-- parameters: @DoctorCode varchar(10)\n"
                                    "SELECT Withheld FROM BUILD_FILE.tbNoSuchTable;\n"));
    EXPECT_EQ(GetDoctorDefaultWithheld(QStringLiteral("D001")), QString()) << "a database error gives no rate";
}
