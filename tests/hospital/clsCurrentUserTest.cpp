// The current-user component: its log-in dialog against the stand-in hospital, the user's data and rights.

#include "HospitalComponentsTest.h"
#include "common/Find.h"

#include "hospital/clsCurrentUser.h"
#include "hospital/modHospitalConnection.h"
#include "hospitaldb/CreateHospital.h"
#include "main/modEncryption.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A stand-in for the hospital's cipher: the tests only need a form that differs from the typed password.
QString FakeEncipher(const QString &password)
{
    // Reverses the password and puts an "X" in front, so "s3cret!" is stored as "X!terc3s" and
    // "ward" as "Xdraw". The component gets this function at construction and applies it to the
    // typed password before comparing, so a test passes only if the typed text is enciphered and
    // not compared as typed.
    QString reversed;
    for (auto it = password.crbegin(); it != password.crend(); ++it)
        reversed.append(*it);
    return QStringLiteral("X") + reversed;
}

// Fills both boxes and then clicks OK, so each call is one full log-in attempt. A dialog that
// stays open after a failure can be given another call inside the same handler.
void TypeLogIn(QDialog &dialog, const QString &userID, const QString &password)
{
    Find<QLineEdit>(dialog, QStringLiteral("txtUserID"))->setText(userID);
    Find<QLineEdit>(dialog, QStringLiteral("txtPassword"))->setText(password);
    Find<QPushButton>(dialog, QStringLiteral("cmdOK"))->click();
}

// Adds two users to the password table: E100 in department 47 with rights "SR" and
// CheckUserSettings 1, and E200 in department 12 with rights "S", no middle name and
// CheckUserSettings 0.
class CurrentUser : public HospitalComponentsTest
{
protected:
    void SetUp() override
    {
        HospitalComponentsTest::SetUp();
        Exec("INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, UserID, Password, LastName, FirstName, MiddleName, "
             "departmentid, Right_Code1, Right_Code2, UserRights, CheckUserSettings) VALUES "
             "('E100', 'mcruz', '" +
             FakeEncipher(QStringLiteral("s3cret!")) +
             "', 'CRUZ', 'MARIA', 'LUNA', '47', "
             "'A', 'U', 'SR', 1)");
        Exec("INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, UserID, Password, LastName, FirstName, MiddleName, "
             "departmentid, UserRights, CheckUserSettings) VALUES "
             "('E200', 'ward', '" +
             FakeEncipher(QStringLiteral("ward")) + "', 'SY', 'PAUL', NULL, '12', 'S', 0)");
    }

    // Every test user asks for department 47, which E100 matches. E200 is refused unless a test
    // changes the rows.
    clsCurrentUser NewUser()
    {
        clsCurrentUser user(FakeEncipher);
        user.PasswordDeptCode = QStringLiteral("47");
        return user;
    }
};

TEST_F(CurrentUser, LogsInThroughItsDialogToAnOpenConnectionOnBilling)
{
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmLogIn"),
              [](QDialog &dialog) { TypeLogIn(dialog, QStringLiteral("MCRUZ "), QStringLiteral("s3cret!")); });
    // ShowMain runs the log-in dialog, and the scripted handler answers it before ShowMain
    // returns. The asserts below therefore see the state after the dialog closed.
    clsCurrentUser user = NewUser();
    user.ShowMain();

    ASSERT_TRUE(user.Connected());
    ASSERT_TRUE(user.SQLConnection() && user.SQLConnection()->IsOpen());
    // Unqualified names are BILLING's: its settings row, not the patient database's.
    db::Recordset row = user.SQLConnection()->OpenRecordset(QStringLiteral("SELECT ClientName FROM tbHospitalInfo"));
    EXPECT_EQ(row.Text(QStringLiteral("ClientName")), QStringLiteral("BILLINGROW"));
    EXPECT_EQ(user.EmployeeCode(), QStringLiteral("E100"));
    EXPECT_EQ(user.UserID(), QStringLiteral("mcruz"));
    // The name is built as first name, middle initial with a period, then last name.
    EXPECT_EQ(user.EmployeeName(), QStringLiteral("MARIA L. CRUZ"));
    EXPECT_EQ(user.UserRights(), QStringLiteral("SR"));
    EXPECT_TRUE(user.CheckUserSettings());
    // The server log-on is read from the connection string the fixture wrote. That string names
    // the fixture's folder and has no password, so the password comes back as a null string.
    EXPECT_EQ(user.ServerName(), Folder());
    EXPECT_EQ(user.ServerPassword(), QString());
}

TEST_F(CurrentUser, RefusesAWrongPasswordInTheDialogWhichStaysOpen)
{
    ui::MessageScript messages;
    // Two refusals are expected, one for the wrong-case password and one for the unknown user. The
    // third attempt succeeds, so no message is queued for it.
    messages.Expect(QStringLiteral("Invalid User ID or Password!")).Answer(ui::vbOK);
    messages.Expect(QStringLiteral("Invalid User ID or Password!")).Answer(ui::vbOK);
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmLogIn"), [](QDialog &dialog) {
        TypeLogIn(dialog, QStringLiteral("mcruz"), QStringLiteral("S3CRET!")); // passwords are case-sensitive
        EXPECT_TRUE(dialog.isVisible());
        // After a refusal the focus goes back to the password box, ready for a new try.
        EXPECT_EQ(dialog.focusWidget(), Find<QLineEdit>(dialog, QStringLiteral("txtPassword")));
        TypeLogIn(dialog, QStringLiteral("nobody"), QStringLiteral("s3cret!"));
        EXPECT_TRUE(dialog.isVisible());
        TypeLogIn(dialog, QStringLiteral("mcruz"), QStringLiteral("s3cret!"));
    });
    clsCurrentUser user = NewUser();
    user.ShowMain();

    EXPECT_TRUE(user.Connected());
    // The refusal message carries the dialog's title.
    EXPECT_EQ(messages.Prompts().at(0).title, QStringLiteral("Log In"));
}

TEST_F(CurrentUser, CancelLeavesItNotConnected)
{
    ui::MessageScript messages;
    // Only the one failed attempt raises a message. Clicking Cancel ends the dialog without
    // another message.
    messages.Expect(QStringLiteral("Invalid User ID or Password!")).Answer(ui::vbOK);
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmLogIn"), [](QDialog &dialog) {
        TypeLogIn(dialog, QStringLiteral("mcruz"), QStringLiteral("wrong"));
        Find<QPushButton>(dialog, QStringLiteral("cmdCancel"))->click();
    });
    clsCurrentUser user = NewUser();
    user.ShowMain();

    EXPECT_FALSE(user.Connected());
    // A cancelled log-in leaves no connection object and no employee data behind.
    EXPECT_FALSE(user.SQLConnection());
    EXPECT_EQ(user.EmployeeCode(), QString());
}

TEST_F(CurrentUser, AServerItCannotReachIsReportedInTheDialog)
{
    // Points the settings at a data source that cannot be reached. The dialog must report the
    // failure and stay open rather than close.
    UseConnectionString(QStringLiteral("DSN=NorvaneNoSuchHospital;UID=x;PWD=y"));
    ui::MessageScript messages;
    // Answers any prompt with OK, so the test can count the prompts instead of naming each one.
    messages.Answer(ui::vbOK);
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmLogIn"), [](QDialog &dialog) {
        TypeLogIn(dialog, QStringLiteral("mcruz"), QStringLiteral("s3cret!"));
        EXPECT_TRUE(dialog.isVisible());
        Find<QPushButton>(dialog, QStringLiteral("cmdCancel"))->click();
    });
    clsCurrentUser user = NewUser();
    user.ShowMain();

    EXPECT_FALSE(user.Connected());
    ASSERT_EQ(messages.Prompts().size(), 1);
    EXPECT_TRUE(messages.Prompts().at(0).prompt.startsWith(
        QStringLiteral("Unable to connect to the hospital's database server.\n")));
}

TEST_F(CurrentUser, AcceptsOnlyUsersOfItsDepartmentOrOfEveryDepartment)
{
    // Department "00" lets E100 in even though NewUser asks for 47. E200's department 12 matches
    // neither, so it draws the one refusal.
    Exec("UPDATE PASSWORD..tbPasswordMain SET departmentid = '00' WHERE EmployeeID = 'E100'");
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Invalid User ID or Password!")).Answer(ui::vbOK);
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmLogIn"), [](QDialog &dialog) {
        TypeLogIn(dialog, QStringLiteral("ward"), QStringLiteral("ward"));     // department 12
        TypeLogIn(dialog, QStringLiteral("mcruz"), QStringLiteral("s3cret!")); // department 00
    });
    clsCurrentUser user = NewUser();
    user.ShowMain();
    EXPECT_EQ(user.EmployeeCode(), QStringLiteral("E100"));
}

TEST_F(CurrentUser, TypedApostrophesAreLookedUpAsTyped)
{
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Invalid User ID or Password!")).Answer(ui::vbOK);
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmLogIn"), [](QDialog &dialog) {
        // Both fields hold apostrophes and a comparison that is always true. They must be matched
        // as literal text, so one refusal is expected and no connection is made.
        TypeLogIn(dialog, QStringLiteral("x' OR '1'='1"), QStringLiteral("x' OR '1'='1"));
        Find<QPushButton>(dialog, QStringLiteral("cmdCancel"))->click();
    });
    clsCurrentUser user = NewUser();
    user.ShowMain();
    EXPECT_FALSE(user.Connected());
}

TEST_F(CurrentUser, NoFormOfThePasswordReachesTheCommandTrace)
{
    QTemporaryDir traceDir;
    const QString trace = traceDir.filePath(QStringLiteral("trace.sql"));
    // Names a trace file for the commands the component sends. The variable is cleared right after
    // ShowMain so that later tests do not trace.
    qputenv("NORVANE_SQL_TRACE", trace.toLocal8Bit());
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmLogIn"),
              [](QDialog &dialog) { TypeLogIn(dialog, QStringLiteral("mcruz"), QStringLiteral("s3cret!")); });
    clsCurrentUser user = NewUser();
    user.ShowMain();
    qunsetenv("NORVANE_SQL_TRACE");

    ASSERT_TRUE(user.Connected());
    QFile file(trace);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString traced = QString::fromUtf8(file.readAll());
    // The look-up did reach the trace, but neither the typed password nor its enciphered form
    // "X!terc3s" may appear in it.
    EXPECT_TRUE(traced.contains(QStringLiteral("tbPasswordMain")));
    EXPECT_FALSE(traced.contains(QStringLiteral("s3cret!")));
    EXPECT_FALSE(traced.contains(FakeEncipher(QStringLiteral("s3cret!"))));
}

TEST_F(CurrentUser, HaveRightsAsksForTheRightsLettersWithoutRegardToCase)
{
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmLogIn"),
              [](QDialog &dialog) { TypeLogIn(dialog, QStringLiteral("mcruz"), QStringLiteral("s3cret!")); });
    clsCurrentUser user = NewUser();
    user.ShowMain();
    ASSERT_EQ(user.UserRights(), QStringLiteral("SR"));

    const struct
    {
        const char *letter;
        bool expected;
    } cases[] = {
        {"S", true},  {"s", true}, {"R", true},
        {"X", false}, {"", false}, // an empty letter is no right, though every text "contains" it
    };
    for (const auto &c : cases)
        EXPECT_EQ(user.Have_Rights(QString::fromLatin1(c.letter)), c.expected) << c.letter;

    // A user who never logged in has empty rights, so no letter counts.
    clsCurrentUser nobody(FakeEncipher);
    EXPECT_FALSE(nobody.Have_Rights(QStringLiteral("S")));
}

TEST_F(CurrentUser, TheDemoCashierLogsInWithTheSystemsCipher)
{
    QTemporaryDir demo;
    // Builds a demo hospital in the temporary folder, and the next line points the connection
    // string at it. Its cashier's password is stored with the real cipher, so the test passes the
    // EncryptDecrypt lambda instead of FakeEncipher.
    hospitaldb::CreateHospital(demo.path(), true);
    UseConnectionString(QStringLiteral("Provider=Norvane.Standin;Data Source=") + demo.path());
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmLogIn"),
              [](QDialog &dialog) { TypeLogIn(dialog, QStringLiteral("CASHIER1"), QStringLiteral("demo")); });
    clsCurrentUser user(
        [](const QString &password) { return EncryptDecrypt(QStringLiteral("E"), CipherKey(), password); });
    user.PasswordDeptCode = QStringLiteral("47");
    user.ShowMain();

    EXPECT_TRUE(user.Connected());
    EXPECT_EQ(user.EmployeeName(), QStringLiteral("CARLA M. REYES"));
}

TEST(HospitalConnection, ReadsTheServerLogOnFromTheConnectionString)
{
    const QString odbc =
        QStringLiteral("Driver={ODBC Driver 17; SQL Server};Server = HOSP-DB01 ;UID=cashier;PWD={p;w=d}");
    // Keys match without regard to case, and any one of the listed alternatives is enough. Spaces
    // around the value are trimmed, as in " HOSP-DB01 ".
    EXPECT_EQ(ConnectionStringValue(odbc, {QStringLiteral("server"), QStringLiteral("Data Source")}),
              QStringLiteral("HOSP-DB01"));
    // A value in braces is taken whole, so the ";" and "=" inside "{p;w=d}" do not split it, and
    // the braces are removed.
    EXPECT_EQ(ConnectionStringValue(odbc, {QStringLiteral("PWD"), QStringLiteral("Password")}),
              QStringLiteral("p;w=d"));
    EXPECT_EQ(ConnectionStringValue(odbc, {QStringLiteral("Driver")}), QStringLiteral("ODBC Driver 17; SQL Server"));
    // A key that is absent gives a null string.
    EXPECT_EQ(
        ConnectionStringValue(QStringLiteral("Provider=Norvane.Standin;Data Source=/tmp/h"), {QStringLiteral("PWD")}),
        QString());
}

TEST(HospitalConnection, FallsBackToTheDemoHospital)
{
    settings::ScopedTestStore store;
    qputenv("NORVANE_DEMO_HOSPITAL", "/srv/demo-hospital");
    // With an empty settings store, the demo-hospital folder from the environment becomes the data
    // source.
    EXPECT_EQ(HospitalConnectionString(), QStringLiteral("Provider=Norvane.Standin;Data Source=/srv/demo-hospital"));
    // A folder whose name holds ";" is named whole.
    qputenv("NORVANE_DEMO_HOSPITAL", "/srv/demo;hospital");
    EXPECT_EQ(HospitalConnectionString(), QStringLiteral("Provider=Norvane.Standin;Data Source={/srv/demo;hospital}"));
    qputenv("NORVANE_DEMO_HOSPITAL", "/srv/demo-hospital");
    // A connection string saved in the settings wins over the demo folder.
    settings::SaveSetting(QStringLiteral("Norvane"), QStringLiteral("DATABASE"), QStringLiteral("connectionstring"),
                          QStringLiteral("DSN=Hospital"));
    EXPECT_EQ(HospitalConnectionString(), QStringLiteral("DSN=Hospital"));
    qunsetenv("NORVANE_DEMO_HOSPITAL");
}

} // namespace
