// The shared routines that look values up in the hospital's databases.

#include "fixtures/MainHospitalTest.h"

#include "main/Module1.h"
#include "main/Module2.h"
#include "main/WorkstationState.h"
#include "main/modCashOptions.h"
#include "main/modSequenceCounter.h"
#include "platform/db/Transaction.h"
#include "platform/ui/MessageScript.h"

namespace {

class SharedLookups : public MainHospitalTest
{
protected:
    // Inserts one employee. A null pointer becomes SQL NULL, and a text is quoted with each
    // apostrophe doubled, so names with apostrophes go in as typed.
    void AddEmployee(const char *code, const char *first, const char *middle, const char *last)
    {
        auto value = [](const char *text) {
            return text ? QStringLiteral("'%1'").arg(
                              QString::fromLatin1(text).replace(QLatin1Char('\''), QStringLiteral("''")))
                        : QStringLiteral("NULL");
        };
        Execute(QStringLiteral("INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, FirstName, MiddleName, LastName) "
                               "VALUES (%1, %2, %3, %4)")
                    .arg(value(code), value(first), value(middle), value(last)));
    }
};

} // namespace

TEST_F(SharedLookups, EmployeeNamesAndInitialsFromThePasswordDatabase)
{
    AddEmployee("E1", "maria clara", "luna", "DELA CRUZ");
    AddEmployee("E2", "PAUL", "", "sy");
    // NULL here stores SQL NULL as the middle name, unlike the empty text given for E2.
    AddEmployee("E3", "JOSE", NULL, "O'HARA");
    AddEmployee("E4", NULL, "b", NULL);

    // Each note is streamed into the failure message. Worked example: E1 gives proper case per
    // word and the middle initial with a point, while its initials keep the first letters as
    // stored: m, l and D.
    struct
    {
        const char *code, *name, *initials, *note;
    } cases[] = {
        {"E1", "Maria Clara L. Dela Cruz", "mlD", "proper case per word; initials as stored"},
        {"E2", "Paul Sy", "Ps", "an empty middle name gives no initial and no point"},
        {"E3", "Jose O'hara", "JO", "a null middle name too; the apostrophe does not start a word"},
        {"E4", " B. ", "b", "empty first and last names"},
        {"E9", "", "", "not on file"},
        {"E1' OR '1'='1", "", "", "a typed apostrophe is looked up as typed"},
    };
    for (const auto &c : cases) {
        // Both routines give the empty text for an employee not on file.
        EXPECT_EQ(GetEmployeeName(QLatin1String(c.code)), QLatin1String(c.name)) << c.note;
        EXPECT_EQ(GetEmployeeInitials(QLatin1String(c.code)), QLatin1String(c.initials)) << c.note;
    }
}

TEST_F(SharedLookups, RevenueLocationOfACode)
{
    // LB has a location, while XR's location is NULL.
    Execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, LocationID) VALUES ('LB', 'LAB1')"));
    Execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, LocationID) VALUES ('XR', NULL)"));
    EXPECT_EQ(GetRevenueLocationID(QStringLiteral("LB")), QStringLiteral("LAB1"));
    // A NULL location, an unknown code and a code containing an apostrophe all give an empty
    // QString.
    EXPECT_EQ(GetRevenueLocationID(QStringLiteral("XR")), QString());
    EXPECT_EQ(GetRevenueLocationID(QStringLiteral("ZZ")), QString());
    EXPECT_EQ(GetRevenueLocationID(QStringLiteral("L'B")), QString());
}

// The counter that the sequence-mode receipt numbers follow: nothing without the row, a null as 0; the locked read
// is the one a save takes its number under.
TEST_F(SharedLookups, TheORSequenceCounterOfTheSequenceRow)
{
    // With no sequence row yet, the read gives no value rather than 0.
    EXPECT_EQ(ReadSequenceRefnum(*Db()), std::nullopt);
    Execute(QStringLiteral("INSERT INTO BILLING..tbCashrefNumSequence (RefNum, Suffix) VALUES (NULL, 'A')"));
    // The row exists but RefNum is NULL, which reads as 0.
    EXPECT_EQ(ReadSequenceRefnum(*Db()), 0);
    Execute(QStringLiteral("UPDATE BILLING..tbCashrefNumSequence SET RefNum = 41"));
    // The locked read on the next line is taken inside this open transaction.
    db::Transaction transaction(*Db());
    // The second argument asks for the locked read, which sees the 41 set above.
    EXPECT_EQ(ReadSequenceRefnum(*Db(), true), 41);
}

TEST_F(SharedLookups, DischargeNoticesWithANoticeDateOnly)
{
    // HasDischargeNotice needs a current user, so the test logs one in.
    LogIn(QStringLiteral("E0042"));
    Execute(QStringLiteral(
        "INSERT INTO STATION..tbnursedischargenotice (IDNum, NoticeDate) VALUES ('1001', '12/13/2026')"));
    // An empty notice date counts as no notice, as do NULL and a patient not on file below.
    Execute(QStringLiteral("INSERT INTO STATION..tbnursedischargenotice (IDNum, NoticeDate) VALUES ('1002', '')"));
    Execute(QStringLiteral("INSERT INTO STATION..tbnursedischargenotice (IDNum, NoticeDate) VALUES ('1003', NULL)"));
    EXPECT_TRUE(HasDischargeNotice(QStringLiteral("1001")));
    EXPECT_FALSE(HasDischargeNotice(QStringLiteral("1002")));
    EXPECT_FALSE(HasDischargeNotice(QStringLiteral("1003")));
    EXPECT_FALSE(HasDischargeNotice(QStringLiteral("9999")));
}

TEST_F(SharedLookups, CompanyAccountIsConfirmedOrAskedFor)
{
    // The patient CS-100 is registered on account ACCT-01 of ACME TRADING.
    Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AccountNum) VALUES ('CS-100', 'H1', "
                           "'ACCT-01')"));
    Execute(
        QStringLiteral("INSERT INTO BUILD_FILE..tbCoCompany (AccountNum, Company) VALUES ('ACCT-01', 'ACME TRADING')"));
    {
        // A script with no expectations records any prompt, so the check below can prove none was
        // shown.
        ui::MessageScript none;
        // An unknown patient is not confirmed, and no question is asked.
        EXPECT_FALSE(ConfirmCompanyAccount(QStringLiteral("CS-999"), QStringLiteral("ACCT-01")))
            << "unknown: no question";
        // A matching account is confirmed without a question.
        EXPECT_TRUE(ConfirmCompanyAccount(QStringLiteral("CS-100"), QStringLiteral("ACCT-01")));
        EXPECT_TRUE(none.Prompts().isEmpty());
    }

    struct
    {
        const char *account;
        ui::MsgBoxResult answer;
        bool confirmed;
    } cases[] = {
        {"ACCT-02", ui::vbYes, true},
        {"ACCT-02", ui::vbNo, false},
        {"acct-01", ui::vbNo, false}, // differs only in case: asked all the same
    };
    for (const auto &c : cases) {
        // Each case gets a fresh script, so its prompt count covers this case only.
        ui::MessageScript script;
        script
            .Expect(QStringLiteral("Patient account is different from company payment. Do you wish to continue?\r\n"
                                   " (ACME TRADING)"))
            .Answer(c.answer);
        EXPECT_EQ(ConfirmCompanyAccount(QStringLiteral("CS-100"), QLatin1String(c.account)), c.confirmed) << c.account;
        // ASSERT stops the test here if the count is wrong, before front() reads from an empty
        // list.
        ASSERT_EQ(script.Prompts().size(), 1);
        const ui::Prompt &asked = script.Prompts().front();
        EXPECT_EQ(asked.title, QStringLiteral("Message"));
        EXPECT_EQ(asked.buttons, int(ui::vbYesNo));
        EXPECT_EQ(asked.icon, int(ui::vbQuestion));
        // The question offers yes and no, with the second button as the default.
        EXPECT_EQ(asked.defaultButton, int(ui::vbDefaultButton2));
    }
}

// Without a shared connection every routine that reads on it fails with the database error a closed
// connection gives, instead of dereferencing nothing; the doctor's rate, a default, is then offered empty.
TEST_F(SharedLookups, WithoutASharedConnectionTheReadsFailAsOnAClosedConnection)
{
    // Drops the shared connection, so every read below runs without one.
    WorkstationState::Instance().DBConnection.reset();
    EXPECT_THROW(GetEmployeeName(QStringLiteral("E1")), db::DbError);
    EXPECT_THROW(GetRevenueLocationID(QStringLiteral("LB")), db::DbError);
    EXPECT_THROW(LoadCashOptions(), db::DbError);
    EXPECT_THROW(SharedConnection(), db::DbError);
    // The default rate comes back empty instead of throwing.
    EXPECT_EQ(GetDoctorDefaultWithheld(QStringLiteral("D1")), QString());
    // Nor does a missing current user dereference nothing.
    EXPECT_THROW(HasDischargeNotice(QStringLiteral("P1")), db::DbError);
}
