// The start-up's reads of the two hospital settings rows, the switch-column migration and the server date.

#include "fixtures/MainHospitalTest.h"

#include "main/HospitalSettings.h"
#include "main/Module1.h"
#include "platform/db/DbError.h"
#include "platform/text/Dates.h"

#include <QFile>
#include <QTemporaryFile>

namespace {

// The billing row's switches in the order the migration adds them.
const char *const kSwitches[] = {"ActivateShowCompanyWT",
                                 "ActivateCashierMultipleDiscount",
                                 "ActivateCashierUserNameSubreport",
                                 "ActivateCashierSeqORNumber",
                                 "ActivateORVersion2",
                                 "ActivateCompanyAddressToReceipt",
                                 "ActivateBIRVatExemptMeds",
                                 "ActivateBIRPrintSequence",
                                 "ActivateCashierPFDiscount",
                                 "ActivateCMDeductionOff",
                                 "ActivateCashierGuarantorPayor",
                                 "ActivateCompanyExcessFix",
                                 "ActivateCMNet",
                                 "ActivateDualScreen",
                                 "ActivatePHICSOA",
                                 "ActivateRevenueMatch",
                                 "ActivateCashierEditLine",
                                 "ActivateCashierLumpsumDeductions",
                                 "ActivateCashierDailyCollectionDateRange",
                                 "ActivateCashierPHCAOnly",
                                 "ActivateCashierVersionSaving",
                                 "ActivateCashierDiscBreakdown",
                                 "ActivateCashierItemizedDisc",
                                 "ActivateCashierGenericSaving",
                                 "ActivateCashierCSVAT",
                                 "ActivateCashierRegularVATDeduction",
                                 "ActivateCashierWTDeductions",
                                 "ActivateCashierAddtnlInfo",
                                 "ActivateCashierDiscountDetails"};

// Collects the command texts sent while it lives.
class SqlTrace
{
public:
    // Opening the temporary file creates it and fixes its name, which QTemporaryFile leaves empty
    // until then. That name is then put in NORVANE_SQL_TRACE, where the command texts are recorded
    // while the variable is set.
    SqlTrace()
    {
        m_file.open();
        qputenv("NORVANE_SQL_TRACE", m_file.fileName().toLocal8Bit());
    }
    // Unsetting the variable on destruction stops the tracing, so commands sent after the trace's
    // scope ends are not recorded.
    ~SqlTrace() { qunsetenv("NORVANE_SQL_TRACE"); }

    // Reads the file through a second QFile by name and splits it at newlines, dropping empty
    // pieces so that a trailing newline adds no entry.
    QStringList Lines()
    {
        QFile file(m_file.fileName());
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QTemporaryFile m_file;
};

class HospitalSettings : public MainHospitalTest
{
protected:
    SiteSettingsRecord &Site() { return WorkstationState::Instance().SiteSettings; }

    // Values are pasted in as raw SQL literals, so texts must be quoted with their quotes doubled,
    // as in 'ST. LUKE''S'. The two-argument arg fills %1 and %2 in one pass.
    void InsertPatientRow(const QString &columns, const QString &values)
    {
        Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbHospitalInfo (%1) VALUES (%2)").arg(columns, values));
    }

    // A patient row with every unguarded column set, the rest as given.
    void InsertValidPatientRow(const QString &moreColumns = QString(), const QString &moreValues = QString())
    {
        // These six columns are read without a null guard;
        // ARowThatBreaksTheRequirementsEndsTheStartUp shows that a null in them ends the load.
        QString columns =
            QStringLiteral("Company, Address1, isSepORVAT, isVarminaOR, isLoyaltyCard, isAllowedDefaultProcess");
        QString values = QStringLiteral("'ST. LUKE''S', 'Quezon City', 0, 0, 0, 'False'");
        // Extra columns are appended only when given, and moreValues must list one value per
        // column in the same order.
        if (!moreColumns.isEmpty()) {
            columns += QStringLiteral(", ") + moreColumns;
            values += QStringLiteral(", ") + moreValues;
        }
        InsertPatientRow(columns, values);
    }
};

} // namespace

TEST_F(HospitalSettings, MigrationAddsEachMissingSwitchColumnWithTheServersOwnTest)
{
    LogIn(QStringLiteral("E0042"));
    // A billing row must exist for LoadBillingSwitches to read the added columns later.
    Execute(QStringLiteral("INSERT INTO BILLING..tbHospitalInfo (ClientName) VALUES ('KPV')"));
    // Presetting 1 lets the later read of 0 show that the new column's null overwrote the value.
    Site().ActivateDualScreen = 1;
    {
        // The trace lives only in this block, so the second UpdateBillingHospitalInfo call below
        // is not recorded.
        SqlTrace trace;
        UpdateBillingHospitalInfo();
        const QStringList sent = trace.Lines();
        // ASSERT stops the test here, so sent.at(i) below is never reached with too few lines.
        ASSERT_EQ(sent.size(), 29);
        for (int i = 0; i < 29; ++i) {
            const QString name = QLatin1String(kSwitches[i]);
            // Each command adds its column only when SYS.columns has no column of that name on the
            // table, which is why a second run changes nothing.
            EXPECT_EQ(sent.at(i),
                      QStringLiteral("USE BILLING;IF NOT EXISTS(SELECT 1 FROM SYS.columns WHERE name = N'") + name +
                          QStringLiteral("' AND OBJECT_ID = OBJECT_ID(N'Billing..TbhospitalInfo')) BEGIN "
                                         "ALTER TABLE BILLING..tbHospitalInfo ADD ") +
                          name + QStringLiteral(" varchar(10) NULL END"));
        }
    }
    UpdateBillingHospitalInfo(); // a table that has all 29 columns is left as it is

    LoadBillingSwitches();
    EXPECT_EQ(Site().ActivateDualScreen, 0) << "an added column holds null, which reads as 0";
    // The columns take texts of up to ten characters.
    Execute(QStringLiteral("UPDATE BILLING..tbHospitalInfo SET ActivateCashierDiscountDetails = '0000000001'"));
    LoadBillingSwitches();
    EXPECT_EQ(Site().ActivateCashierDiscountDetails, 1);
}

TEST_F(HospitalSettings, SwitchesReadAsWholeNumbersAndTheLastRowWins)
{
    LogIn(QStringLiteral("E0042"));
    // The migration runs first so that the switch columns exist for the updates below.
    UpdateBillingHospitalInfo();

    // Each stored text is paired with the integer it reads as: null gives 0, surrounding spaces
    // are trimmed, and '1.5' rounds to 2.
    struct
    {
        const char *stored;
        int value;
    } cases[] = {
        {"NULL", 0}, {"'1'", 1}, {"'0'", 0}, {"'2'", 2}, {"' 1 '", 1}, {"'1.5'", 2}, {"'-1'", -1},
    };
    Execute(QStringLiteral("INSERT INTO BILLING..tbHospitalInfo (ClientName) VALUES ('KPV')"));
    // The single row is updated and reloaded for each case, so each read sees only that case's
    // value.
    for (const auto &c : cases) {
        Execute(QStringLiteral("UPDATE BILLING..tbHospitalInfo SET ActivateCashierSeqORNumber = %1")
                    .arg(QLatin1String(c.stored)));
        LoadBillingSwitches();
        EXPECT_EQ(Site().ActivateCashierSeqORNumber, c.value) << c.stored;
    }

    Execute(QStringLiteral("UPDATE BILLING..tbHospitalInfo SET ActivateCashierSeqORNumber = '1', ActivateCMNet = '1'"));
    // The second row sets ActivateORVersion2 to 1 and leaves ActivateCMNet and
    // ActivateCashierSeqORNumber null, while the first row holds 1 in both. The reads below come
    // out 0, so the second row's values replace the first's.
    Execute(QStringLiteral("INSERT INTO BILLING..tbHospitalInfo (ClientName, ActivateORVersion2, ActivateCMNet) "
                           "VALUES ('KPV', '1', NULL)"));
    LoadBillingSwitches();
    EXPECT_EQ(Site().ActivateORVersion2, 1);
    EXPECT_EQ(Site().ActivateCMNet, 0) << "the second row's null, not the first row's 1";
    EXPECT_EQ(Site().ActivateCashierSeqORNumber, 0);

    // With no WHERE clause every row gets 'Y', which is not numeric text, so the load throws Type
    // mismatch instead of keeping a value.
    Execute(QStringLiteral("UPDATE BILLING..tbHospitalInfo SET ActivateDualScreen = 'Y'"));
    try {
        LoadBillingSwitches();
        ADD_FAILURE() << "a switch that is not a number ends the start-up";
    } catch (const db::DbError &error) {
        EXPECT_EQ(error.Description, QStringLiteral("Type mismatch"));
    }
}

TEST_F(HospitalSettings, WithoutBillingRowsEverySwitchKeepsItsValue)
{
    LogIn(QStringLiteral("E0042"));
    UpdateBillingHospitalInfo();
    Site().ActivateCashierAddtnlInfo = 1;
    // The table is migrated but empty, so the load has no row to copy from and the preset 1
    // survives.
    LoadBillingSwitches();
    EXPECT_EQ(Site().ActivateCashierAddtnlInfo, 1);
}

TEST_F(HospitalSettings, ReadsThePatientRowAndSetsTheCollector)
{
    LogIn(QStringLiteral("E0042"));
    // The first row sets every column the load reads, with 'True' as text for
    // isAllowedDefaultProcess; the second row holds different values that must not appear.
    InsertPatientRow(
        QStringLiteral("Company, Address1, MTSServerName, FinanceOfficer, Bookkeeper, Administrator, HeadCashier, "
                       "ReceivablePassword, ClientName, isSepORVAT, isVarminaOR, isLoyaltyCard, "
                       "isAllowedDefaultProcess, IsAllowMDEntryValidate, isAllowChargeSlip, IsNotAllowORPrintDetailed, "
                       "share2, IsAllowDebitCard, isAllowMDRPSeniorNoDiscount, IsAllowClinicSystemSetup, "
                       "isAllowPORefNum, isAllowCashierSuperVisorRights, isAllowLumpsumSeparate"),
        QStringLiteral("'ST. LUKE''S', 'Quezon City', 'MTS1', 'A. REYES', 'B. KEEPER', 'C. ADMIN', 'D. HEAD', 'rcv', "
                       "'KPV', 1, 0, 1, 'True', 1, 0, 1, 12.5, 1, 0, 1, 0, 1, 0"));
    InsertPatientRow(QStringLiteral("Company, Address1, ClientName, isSepORVAT, isVarminaOR, isLoyaltyCard, "
                                    "isAllowedDefaultProcess"),
                     QStringLiteral("'SECOND', 'X', 'NERB', 0, 1, 0, 'False'"));

    LoadHospitalInfo();
    // SetReportFolder builds its path from the ClientCode just loaded, here KPV, so it runs after
    // LoadHospitalInfo.
    SetReportFolder();

    const WorkstationState &ws = WorkstationState::Instance();
    const SiteSettingsRecord &site = ws.SiteSettings;
    EXPECT_EQ(site.HospitalName, QStringLiteral("ST. LUKE'S")) << "only the first row is read";
    EXPECT_EQ(site.HospitalAddress, QStringLiteral("Quezon City"));
    EXPECT_EQ(site.MTSServerName, QStringLiteral("MTS1"));
    EXPECT_EQ(site.FinanceOfficer, QStringLiteral("A. REYES"));
    EXPECT_EQ(site.ReceivablePassword, QStringLiteral("rcv"));
    EXPECT_EQ(site.ClientCode, QStringLiteral("KPV"));
    // CollectorID is the user logged in at the start of the test.
    EXPECT_EQ(ws.CollectorID, QStringLiteral("E0042"));
    EXPECT_TRUE(site.isSepORVAT);
    EXPECT_FALSE(site.isVarminaOR);
    EXPECT_TRUE(site.isLoyaltyCard);
    EXPECT_TRUE(site.DefaultProcessAllowed());
    EXPECT_TRUE(site.IsAllowMDEntryValidate);
    EXPECT_FALSE(site.isAllowChargeSlip);
    EXPECT_TRUE(site.IsNotAllowORPrintDetailed);
    EXPECT_EQ(site.share2, 12.5);
    EXPECT_TRUE(site.IsAllowDebitCard);
    EXPECT_FALSE(site.isAllowMDRPSeniorNoDiscount);
    EXPECT_TRUE(site.IsAllowClinicSystemSetup);
    EXPECT_FALSE(site.isAllowPORefNum);
    EXPECT_TRUE(site.isAllowCashierSuperVisorRights);
    EXPECT_FALSE(site.isAllowLumpsumSeparate);
    EXPECT_EQ(ws.ReportFolder, ProgramFolder() + QStringLiteral("\\Reports_KPV"));
}

TEST_F(HospitalSettings, GuardedColumnsReadNullAsEmptyFalseOrZero)
{
    LogIn(QStringLiteral("E0042"));
    InsertValidPatientRow();
    // Nonzero and non-empty presets let each expectation show that the load overwrote them with
    // the zero, false or empty value of the null.
    Site().share2 = 7;
    Site().IsAllowDebitCard = true;
    Site().ClientCode = QStringLiteral("OLD");

    LoadHospitalInfo();

    EXPECT_EQ(Site().share2, 0) << "the doctor's share is off";
    EXPECT_FALSE(Site().IsAllowDebitCard);
    EXPECT_EQ(Site().ClientCode, QString());
    EXPECT_EQ(Site().MTSServerName, QString());
    EXPECT_FALSE(Site().DefaultProcessAllowed());
}

TEST_F(HospitalSettings, WithoutAPatientRowTheNamesAreEmptyAndEverySwitchOff)
{
    LogIn(QStringLiteral("E0042"));
    // The preset shows that the load clears the name when no row is found.
    Site().HospitalName = QStringLiteral("OLD");

    LoadHospitalInfo();
    SetReportFolder();

    const WorkstationState &ws = WorkstationState::Instance();
    EXPECT_EQ(ws.SiteSettings.HospitalName, QString());
    EXPECT_EQ(ws.SiteSettings.ClientCode, QString());
    EXPECT_EQ(ws.CollectorID, QString()) << "the collector is set only with the row";
    EXPECT_FALSE(ws.SiteSettings.isSepORVAT);
    EXPECT_FALSE(ws.SiteSettings.DefaultProcessAllowed());
    // With an empty client code, the folder ends in the bare Reports_ suffix.
    EXPECT_TRUE(ws.ReportFolder.endsWith(QStringLiteral("\\Reports_")));
}

TEST_F(HospitalSettings, ARowThatBreaksTheRequirementsEndsTheStartUp)
{
    LogIn(QStringLiteral("E0042"));
    struct
    {
        const char *columns, *values, *error;
    } cases[] = {
        {"Company, Address1, isSepORVAT, isVarminaOR, isLoyaltyCard, isAllowedDefaultProcess",
         "NULL, 'X', 0, 0, 0, 'False'", "Invalid use of Null"},
        {"Company, Address1, isSepORVAT, isVarminaOR, isLoyaltyCard, isAllowedDefaultProcess",
         "'X', 'X', NULL, 0, 0, 'False'", "Invalid use of Null"},
        {"Company, Address1, isSepORVAT, isVarminaOR, isLoyaltyCard, isAllowedDefaultProcess",
         "'X', 'X', 0, 0, 0, NULL", "Invalid use of Null"},
        {"Company, Address1, isSepORVAT, isVarminaOR, isLoyaltyCard, isAllowedDefaultProcess",
         "'X', 'X', 0, 0, 0, 'Maybe'", "Type mismatch"},
    };
    for (const auto &c : cases) {
        // The table is emptied before each case so that the load reads only that case's row.
        Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbHospitalInfo"));
        InsertPatientRow(QLatin1String(c.columns), QLatin1String(c.values));
        try {
            LoadHospitalInfo();
            ADD_FAILURE() << c.values;
        } catch (const db::DbError &error) {
            // A null in Company, isSepORVAT or isAllowedDefaultProcess gives Invalid use of Null,
            // while the text 'Maybe', which is no Boolean, gives Type mismatch.
            EXPECT_EQ(error.Description, QLatin1String(c.error)) << c.values;
        }
    }
}

// DefaultProcessAllowed reads the stored text as a Boolean: True in any letter case or any nonzero
// number gives true, and the empty text gives false rather than an error.
TEST(SiteSettingsRecord, DefaultProcessAllowedIsTheBooleanValueOfTheText)
{
    struct
    {
        const char *text;
        bool allowed;
    } cases[] = {
        {"True", true}, {"TRUE", true}, {"False", false}, {"false", false},
        {"1", true},    {"-1", true},   {"0", false},     {"", false}, // what a missing settings row leaves
    };
    SiteSettingsRecord site;
    for (const auto &c : cases) {
        site.isAllowedDefaultProcess = QLatin1String(c.text);
        EXPECT_EQ(site.DefaultProcessAllowed(), c.allowed) << c.text;
    }
}

TEST_F(HospitalSettings, ServerDateIsTheServersDateTimeOrTodayWithoutARow)
{
    LogIn(QStringLiteral("E0042"));
    // Before any patient row is inserted, the server date falls back to the workstation's date,
    // written by text::CStr.
    LoadServerDate();
    EXPECT_EQ(WorkstationState::Instance().ServerDate, text::CStr(QDate::currentDate()));

    InsertValidPatientRow();
    LoadServerDate();
    const QString serverDate = WorkstationState::Instance().ServerDate;
    const QDateTime read = text::CDate(serverDate);
    ASSERT_TRUE(read.isValid()) << qPrintable(serverDate);
    // The server's date and time must lie within five seconds of the workstation clock at the time
    // of the check.
    EXPECT_LE(qAbs(read.secsTo(QDateTime::currentDateTime())), 5) << qPrintable(serverDate);
    // Converting back with CStr must give the same text, so the stored date uses the workstation's
    // own date-and-time format.
    EXPECT_EQ(text::CStr(read), serverDate) << "written as the workstation writes a date and time";
}
