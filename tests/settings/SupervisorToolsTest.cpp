// The supervisor tools: user rights (search, load, the save text per tab, the menus of the logged-in user),
// the supervisor password, access-code and settings-password dialogs, the stand-by lock, and the collector
// and head-cashier changes.

#include "fixtures/FailEachText.h"
#include "fixtures/WorkstationTest.h"
#include "hospital/clsCurrentUser.h"
#include "lookups/clsCashier.h"
#include "main/MainHooks.h"
#include "main/ReceiptCommands.h"
#include "main/WorkstationState.h"
#include "main/frmMainCashier.h"
#include "main/modAuditLine.h"
#include "main/modEncryption.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"
#include "platform/ui/ShowModal.h"
#include "settings/clsUserSettings.h"
#include "settings/frmCollectorEntry.h"
#include "settings/frmHeadCashier.h"
#include "settings/frmPassword.h"
#include "settings/frmStandBy.h"
#include "settings/frmTransaction_UserValidation.h"
#include "settings/frmUserPassword.h"
#include "settings/frmUserSettings.h"
#include "settings/modSupervisorCommands.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace usersettings;

namespace {

// Enciphers with mode "E" and the program's cipher key, so the stored passwords can be compared
// with what the dialogs check; the tests pass plain text.
QString Enciphered(const QString &text)
{
    return EncryptDecrypt(QStringLiteral("E"), CipherKey(), text);
}

// Finds a child by its object name. A missing child is recorded as a non-fatal failure naming it,
// and null is returned. T defaults to QLineEdit because most look-ups here are text boxes.
template <typename T = QLineEdit>
T *Child(QWidget &window, const QString &name)
{
    T *child = window.findChild<T *>(name);
    EXPECT_NE(child, nullptr) << qPrintable(name);
    return child;
}

// Each test runs as SUP01, who is also the collector and login employee code. SUP01 has one login
// row with empty Remarks, and the cashier audit line goes through clsCashier::Update_LogFile, so
// Remarks() shows what each command appended.
class SupervisorTools : public WorkstationTest
{
protected:
    void SetUp() override
    {
        WorkstationTest::SetUp();
        LogIn(QStringLiteral("SUP01"), QString(),
              {{QStringLiteral("LastName"), QStringLiteral("DIZON")},
               {QStringLiteral("FirstName"), QStringLiteral("SAM")},
               {QStringLiteral("Right_Code1"), QStringLiteral("A")},
               {QStringLiteral("Right_Code2"), QStringLiteral("S")},
               {QStringLiteral("UserRights"), QStringLiteral("S")},
               {QStringLiteral("CheckUserSettings"), true}});
        // LogIn may assert; after a fatal failure the rest of the setup, which depends on the
        // logged-in state, is skipped.
        if (HasFatalFailure())
            return;
        WorkstationState &ws = WorkstationState::Instance();
        ws.CollectorID = QStringLiteral("SUP01");
        ws.LoginEmployeeCode = QStringLiteral("SUP01");
        Insert(QStringLiteral("BILLING..tbBilling_UserLogin"),
               {{QStringLiteral("LogSequence"), 1},
                {QStringLiteral("EmployeeID"), QStringLiteral("SUP01")},
                {QStringLiteral("LogName"), QStringLiteral("LogIn (CASHIER):")},
                {QStringLiteral("Remarks"), QString()},
                {QStringLiteral("Module"), QStringLiteral("CASHIER")}});
        // Without this hook the commands' audit lines would not reach tbBilling_UserLogin, and the
        // Remarks checks would read an empty text.
        SetCashierAuditLine(
            [](const QString &code, const QString &remarks) { clsCashier::Instance().Update_LogFile(code, remarks); });
    }

    void TearDown() override
    {
        // Cleared so that later tests do not write audit lines through this fixture's hook.
        SetCashierAuditLine({});
        WorkstationTest::TearDown();
    }

    // An employee with an enciphered password, as the hospital stores it.
    void AddUser(const QString &id, const QString &lastName, const QString &department, const QString &password,
                 const QString &right2 = QStringLiteral("U"))
    {
        // The main row carries the enciphered password, department and right codes that the
        // searches and verification dialogs filter on.
        Insert(QStringLiteral("PASSWORD..tbPasswordMain"), {{QStringLiteral("EmployeeID"), id},
                                                            {QStringLiteral("UserID"), id},
                                                            {QStringLiteral("Password"), Enciphered(password)},
                                                            {QStringLiteral("LastName"), lastName},
                                                            {QStringLiteral("FirstName"), QStringLiteral("ANA")},
                                                            {QStringLiteral("MiddleName"), QStringLiteral("CRUZ")},
                                                            {QStringLiteral("departmentid"), department},
                                                            {QStringLiteral("Right_Code1"), QStringLiteral("A")},
                                                            {QStringLiteral("Right_Code2"), right2},
                                                            {QStringLiteral("UserRights"), QString()}});
        // The master row repeats the names under the same EmployeeID.
        Insert(QStringLiteral("PASSWORD..tbPasswordMaster"), {{QStringLiteral("EmployeeID"), id},
                                                              {QStringLiteral("LastName"), lastName},
                                                              {QStringLiteral("FirstName"), QStringLiteral("ANA")},
                                                              {QStringLiteral("MiddleName"), QStringLiteral("CRUZ")}});
    }

    // Starts a settings row with FormType "1" (the form type that CashierTab + 1 gives in the save
    // text) and appends the given columns. Columns not given are left out of the insert, so a test
    // can leave a right null.
    void AddCashierRights(const QString &user, const std::vector<std::pair<QString, QVariant>> &rights)
    {
        std::vector<std::pair<QString, QVariant>> row = {{QStringLiteral("UserID"), user},
                                                         {QStringLiteral("FormType"), QStringLiteral("1")}};
        row.insert(row.end(), rights.begin(), rights.end());
        Insert(QStringLiteral("BILLING..tbFinancialUserSettings"), row);
    }

    QString Remarks()
    {
        // Reads the single login row inserted in SetUp; commands append their audit texts to it,
        // separated by ";".
        return Scalar(QStringLiteral("SELECT Remarks FROM BILLING..tbBilling_UserLogin WHERE EmployeeID = 'SUP01'"))
            .toString();
    }
};

// ---- the save text ------------------------------------------------------------------------------------------

struct SaveCase
{
    // The tab whose boxes are read.
    Tab tab;
    // The box indices the predicate reports as checked; a box that is not on the tab is never
    // asked about.
    QList<int> checked;
    // The whole command text expected: the 28 flags, the tab number in quotes, then the last 7
    // flags.
    const char *expected;
};

TEST_F(SupervisorTools, SaveTextFollowsTheCommandOrderPerTab)
{
    // Each value's position after the user ID is its flag number. For example, only box 7 gives a
    // 1 in position 2. For BillingTab, boxes 24 and 18 set positions 9 and 11, so the order
    // follows the command, not the box numbers.
    const SaveCase cases[] = {
        // Boxes 0..7 and 42..46 land on flags 17, 11, 18, 3, 19, 20, 21, 2 and 31..35; 29 and 30 stay 0.
        {CashierTab,
         {0, 1, 2, 3, 4, 5, 6, 7, 42, 43, 44, 45, 46},
         "BILLING..spBilling_SaveUserSettingsCash'U1',0,1,1,0,0,0,0,0,0,0,1,0,0,0,0,0,1,1,1,1,1,0,0,0,0,0,0,0,'1',0,0,"
         "1,1,1,1,1"},
        {CashierTab,
         {7},
         "BILLING..spBilling_SaveUserSettingsCash'U1',0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,'1',0,0,"
         "0,0,0,0,0"},
        // A box of another tab never reaches the save.
        {CashierTab,
         {10, 28},
         "BILLING..spBilling_SaveUserSettingsCash'U1',0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,'1',0,0,"
         "0,0,0,0,0"},
        {BillingTab,
         {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25},
         "BILLING..spBilling_SaveUserSettingsCash'U1',1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,'2',0,0,"
         "0,0,0,0,0"},
        {BillingTab,
         {24, 18},
         "BILLING..spBilling_SaveUserSettingsCash'U1',0,0,0,0,0,0,0,0,1,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,'2',0,0,"
         "0,0,0,0,0"},
        {DelkTab,
         {27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41},
         "BILLING..spBilling_SaveUserSettingsCash'U1',1,1,1,0,0,1,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,1,1,1,1,1,1,1,'3',0,0,"
         "0,0,0,0,0"},
        {DelkTab,
         {34, 35},
         "BILLING..spBilling_SaveUserSettingsCash'U1',0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,1,0,'3',0,0,"
         "0,0,0,0,0"},
    };
    for (const SaveCase &c : cases) {
        // The lambda answers, for each box FlagsOfTab asks about, whether the case lists it. Boxes
        // on other tabs are never asked about, which is why {10, 28} on CashierTab gives all
        // zeros.
        const Flags flags = FlagsOfTab(c.tab, [&](int box) { return c.checked.contains(box); });
        // The tab number is passed as c.tab + 1 in text, so CashierTab, BillingTab and DelkTab
        // give '1', '2' and '3' in the text.
        EXPECT_EQ(BuildSaveUserSettingsCommand(QStringLiteral("U1"), flags, QString::number(c.tab + 1)),
                  QString::fromLatin1(c.expected))
            << "tab " << c.tab;
    }
    // The user ID goes in through the quoting routine.
    EXPECT_TRUE(BuildSaveUserSettingsCommand(QStringLiteral("O'NEIL"), Flags{}, QStringLiteral("1"))
                    .startsWith(QStringLiteral("BILLING..spBilling_SaveUserSettingsCash'O''NEIL',0,")));
}

TEST_F(SupervisorTools, SavedFlagsReadBackIntoTheirColumns)
{
    // Every third flag (0, 3, 6, ...) is set, so saving any flag under a neighbouring column shows
    // up as a mismatch.
    Flags flags{};
    for (int i = 0; i < FlagCount; ++i)
        flags[i] = (i % 3 == 0) ? 1 : 0;
    SaveUserSettings(QStringLiteral("U1"), flags, QStringLiteral("2"));
    db::Recordset rs =
        Query(QStringLiteral("SELECT * FROM BILLING..tbFinancialUserSettings WHERE UserID = 'U1' AND FormType = '2'"));
    ASSERT_FALSE(rs.EOF_());
    for (int i = 0; i < FlagCount; ++i) {
        // A flag whose Column is null has no column of its own and is skipped.
        if (const char *column = RightFlags()[i].Column) {
            EXPECT_EQ(rs.Value(QString::fromLatin1(column)).toInt(), flags[i]) << column;
        }
    }
    // Saving again replaces the row.
    SaveUserSettings(QStringLiteral("U1"), Flags{}, QStringLiteral("2"));
    // Saving U1 with form type "2" a second time still leaves one row for U1, and its Verify
    // column reads 0.
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT count(*) FROM BILLING..tbFinancialUserSettings WHERE UserID = 'U1'")).toInt(), 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Verify FROM BILLING..tbFinancialUserSettings WHERE UserID = 'U1'")).toInt(),
              0);
}

// ---- the window -----------------------------------------------------------------------------------------------

class UserSettingsWindow : public SupervisorTools
{
protected:
    // Three users are added. C100 and C200 both have last names beginning with "BAUTISTA", for the
    // first-row search. B300's department keeps it out of a cashier search. The window is shown
    // and made active, so focus changes and key clicks reach its controls.
    void SetUp() override
    {
        SupervisorTools::SetUp();
        if (HasFatalFailure())
            return;
        AddUser(QStringLiteral("C100"), QStringLiteral("BAUTISTA"), QStringLiteral("47"), QStringLiteral("x"));
        AddUser(QStringLiteral("C200"), QStringLiteral("BAUTISTA-LIM"), QStringLiteral("00"), QStringLiteral("x"));
        AddUser(QStringLiteral("B300"), QStringLiteral("BARRO"), QStringLiteral("2"), QStringLiteral("x"));
        window = std::make_unique<frmUserSettings>();
        window->SetFormType(QStringLiteral("cashier"));
        window->show();
        QApplication::setActiveWindow(window.get());
    }

    void TearDown() override
    {
        window.reset();
        SupervisorTools::TearDown();
    }

    // The controls are named like indexed control arrays, e.g. "txtFileValue(0)"; these helpers
    // hide the index formatting.
    QLineEdit *Id() { return Child(*window, QStringLiteral("txtFileValue(0)")); }
    QLineEdit *Name() { return Child(*window, QStringLiteral("txtFileValue(1)")); }
    QCheckBox *Box(int i) { return Child<QCheckBox>(*window, QStringLiteral("chkCashier(%1)").arg(i)); }
    QPushButton *Button(int i) { return Child<QPushButton>(*window, QStringLiteral("optOptions(%1)").arg(i)); }

    // Focus is set first because the window searches when Return is pressed in the ID box.
    void Search(const QString &text)
    {
        Id()->setFocus();
        Id()->setText(text);
        QTest::keyClick(Id(), Qt::Key_Return);
    }

    // Owned by the fixture and reset in TearDown before the base teardown, so the window is gone
    // before the shared state it uses is torn down.
    std::unique_ptr<frmUserSettings> window;
};

TEST_F(UserSettingsWindow, SearchMessagesAndTheFirstRowWins)
{
    // Three expected prompts, consumed in order by the blank, B300 and o'neil searches.
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Please enter Employee ID or First Few Letters of Last Name to Search."));
    messages.Expect(QStringLiteral("Employee(s) not found."));
    messages.Expect(QStringLiteral("Employee(s) not found."));
    // Spaces alone count as an empty search and give the "Please enter" prompt.
    Search(QStringLiteral("   "));
    Search(QStringLiteral("B300")); // department 2 is not the cashiers'
    // A failed search clears the ID box.
    EXPECT_TRUE(Id()->text().isEmpty());
    Search(QStringLiteral("o'neil")); // quoted: looked up as typed, not an error
    // The empty-search prompt is titled "Information"; the "not found" prompt is titled "Message"
    // with a critical icon.
    EXPECT_EQ(messages.Prompts()[0].title, QStringLiteral("Information"));
    EXPECT_EQ(messages.Prompts()[1].title, QStringLiteral("Message"));
    EXPECT_EQ(messages.Prompts()[1].icon, ui::vbCritical);

    Search(QStringLiteral("baut")); // two last names begin so: the first row
    EXPECT_EQ(Id()->text(), QStringLiteral("C100"));
    EXPECT_EQ(Name()->text(), QStringLiteral("BAUTISTA, ANA CRUZ"));
    // Loading a user enables the rights boxes and OK, which is optOptions(2).
    EXPECT_TRUE(Box(0)->isEnabled());
    EXPECT_TRUE(Button(2)->isEnabled());
    Child<QPushButton>(*window, QStringLiteral("cmdHeld"))->click(); // "..." searches the box's text again
    EXPECT_EQ(Id()->text(), QStringLiteral("C100"));
}

TEST_F(UserSettingsWindow, LoadShowsOnlyTrueAndAUserWithoutARowClearsEveryBox)
{
    // From the checks below: Reports is box 7, Refund box 2, SupervisorRights box 46 and
    // AdjustReceipt box 45. Box 0's column is left null in this row.
    AddCashierRights(QStringLiteral("C100"), {{QStringLiteral("Reports"), 1},
                                              {QStringLiteral("Refund"), 0},
                                              {QStringLiteral("SupervisorRights"), 1},
                                              {QStringLiteral("AdjustReceipt"), 1}});
    Search(QStringLiteral("C100"));
    EXPECT_TRUE(Box(7)->isChecked());
    EXPECT_FALSE(Box(2)->isChecked()); // 0
    EXPECT_FALSE(Box(0)->isChecked()); // NULL
    EXPECT_TRUE(Box(46)->isChecked());
    EXPECT_TRUE(Box(45)->isChecked());
    EXPECT_FALSE(Box(8)->isChecked()); // "Check All" untouched

    // C200 has no settings row, so loading C200 unchecks every box left checked from C100.
    Search(QStringLiteral("C200"));
    for (int box : RightsBoxes(CashierTab))
        EXPECT_FALSE(Box(box)->isChecked()) << box;
}

TEST_F(UserSettingsWindow, CheckAllSwitchesTheTabAndTheSupervisorBoxOutsideIt)
{
    Search(QStringLiteral("C100"));
    // Box 8 is Check All: it checks every rights box on the cashier tab.
    Box(8)->setChecked(true);
    for (int box : RightsBoxes(CashierTab))
        EXPECT_TRUE(Box(box)->isChecked()) << box;
    // Box 10 is on another tab and is not touched.
    EXPECT_FALSE(Box(10)->isChecked());
    Box(8)->setChecked(false);
    // Unchecking Check All also clears box 46, which is outside the list RightsBoxes gives for the
    // tab.
    EXPECT_FALSE(Box(46)->isChecked());
}

TEST_F(UserSettingsWindow, OkSavesForTheSearchedUserAndResets)
{
    Search(QStringLiteral("C100"));
    Box(7)->setChecked(true);
    Box(46)->setChecked(true);
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Cashier Settings has been successfully saved."));
    // OK saves under the searched ID with FormType "1", shows the message, and resets the window.
    Button(2)->click();
    EXPECT_EQ(
        Scalar(QStringLiteral(
                   "SELECT Reports FROM BILLING..tbFinancialUserSettings WHERE UserID = 'C100' AND FormType = '1'"))
            .toInt(),
        1);
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT SupervisorRights FROM BILLING..tbFinancialUserSettings WHERE UserID = 'C100'"))
            .toInt(),
        1);
    // After a save the ID and name are emptied, the boxes are disabled and unchecked, and OK is
    // disabled until the next search.
    EXPECT_TRUE(Id()->text().isEmpty());
    EXPECT_TRUE(Name()->text().isEmpty());
    EXPECT_FALSE(Box(7)->isEnabled());
    EXPECT_FALSE(Box(7)->isChecked());
    EXPECT_FALSE(Button(2)->isEnabled());
}

TEST_F(UserSettingsWindow, EditingTheIdAfterASearchLetsGoOfTheUser)
{
    Search(QStringLiteral("C100"));
    Id()->setFocus();
    // Typing one more character after a search releases the loaded user, so the boxes and OK are
    // disabled.
    QTest::keyClicks(Id(), QStringLiteral("9"));
    EXPECT_FALSE(Box(7)->isEnabled());
    EXPECT_FALSE(Button(2)->isEnabled());
    Button(2)->click(); // disabled: nothing saved under "C1009"
    // The disabled OK wrote no row at all, under any user ID.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM BILLING..tbFinancialUserSettings")).toInt(), 0);
    Id()->clear();
    // Emptying the ID box also empties the name.
    EXPECT_TRUE(Name()->text().isEmpty());
}

TEST_F(UserSettingsWindow, AFailedSaveShowsTheErrorAndKeepsTheUser)
{
    Search(QStringLiteral("C100"));
    Box(7)->setChecked(true);
    // With the table dropped, the save fails.
    Exec(QStringLiteral("DROP TABLE BILLING..tbFinancialUserSettings"));
    ui::MessageScript messages;
    messages.Answer(ui::vbOK);
    Button(2)->click();
    // Exactly one prompt, titled "Warning!". The ID and the checked box are kept, so the user can
    // try again.
    ASSERT_EQ(messages.Prompts().size(), 1);
    EXPECT_EQ(messages.Prompts()[0].title, QStringLiteral("Warning!"));
    EXPECT_EQ(Id()->text(), QStringLiteral("C100"));
    EXPECT_TRUE(Box(7)->isChecked());
}

TEST_F(UserSettingsWindow, RightsThatCouldNotBeReadCannotBeSavedAsAllOff)
{
    AddCashierRights(QStringLiteral("C100"), {{QStringLiteral("Reports"), 1}});
    // Renaming the table makes the load fail without losing C100's row.
    Exec(QStringLiteral("ALTER TABLE BILLING..tbFinancialUserSettings RENAME TO tbFinancialUserSettingsGone"));
    ui::MessageScript messages;
    messages.Answer(ui::vbOK);
    Search(QStringLiteral("C100"));
    // One prompt for the failed load; the boxes and OK stay disabled rather than showing all
    // rights off.
    ASSERT_EQ(messages.Prompts().size(), 1);
    EXPECT_FALSE(Box(7)->isEnabled());
    EXPECT_FALSE(Button(2)->isEnabled()); // OK would save every right as off
    // With the table restored, clicking the still-disabled OK saves nothing, and C100's Reports
    // stays 1.
    Exec(QStringLiteral("ALTER TABLE BILLING..tbFinancialUserSettingsGone RENAME TO tbFinancialUserSettings"));
    Button(2)->click();
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT Reports FROM BILLING..tbFinancialUserSettings WHERE UserID = 'C100'")).toInt(),
        1);
}

TEST_F(UserSettingsWindow, AnotherFormTypeEnablesNoTabAndSearchesDepartmentSeven)
{
    AddUser(QStringLiteral("D700"), QStringLiteral("DELA"), QStringLiteral("7"), QStringLiteral("x"));
    // A form type other than the cashier one enables none of the three tabs.
    window->SetFormType(QStringLiteral("PAYROLL"));
    auto *tabs = Child<QTabWidget>(*window, QStringLiteral("tabSettings"));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(tabs->isTabEnabled(i));
    // The search finds D700, whose department is 7, but the boxes stay disabled because no tab is
    // enabled.
    Search(QStringLiteral("D700"));
    EXPECT_EQ(Id()->text(), QStringLiteral("D700"));
    EXPECT_FALSE(Box(0)->isEnabled());
    EXPECT_FALSE(Box(27)->isEnabled());
}

TEST_F(UserSettingsWindow, SavingTheLoggedInUserSwitchesTheMenusAtOnce)
{
    // Applying SUP01's rights for form type "1" with no settings row leaves the Clearance Slip
    // menu disabled.
    frmMainCashier main;
    QAction *clearance = main.Item(QStringLiteral("mnuClearanceSlip"));
    ASSERT_NE(clearance, nullptr);
    main.ApplyUserSettings(QStringLiteral("SUP01"), QStringLiteral("1"));
    EXPECT_FALSE(clearance->isEnabled());
    Search(QStringLiteral("SUP01"));
    Box(1)->setChecked(true); // Clearance Slip
    ui::MessageScript messages;
    messages.Answer(ui::vbOK);
    // Saving the logged-in user's own rights re-applies them to the open main window, so the menu
    // is enabled without a new log-in.
    Button(2)->click();
    EXPECT_TRUE(clearance->isEnabled());
}

// ---- the verification dialogs -------------------------------------------------------------------------------

TEST_F(SupervisorTools, SupervisorPasswordRefusesThenAcceptsAndEscapeLeavesItFalse)
{
    // Only S1 meets every check: the department, right code "S" and the password. S2 differs only
    // in department, and S3 only in its right code.
    AddUser(QStringLiteral("S1"), QStringLiteral("SUPER"), QStringLiteral("00"), QStringLiteral("Secret"),
            QStringLiteral("S"));
    AddUser(QStringLiteral("S2"), QStringLiteral("OTHER"), QStringLiteral("12"), QStringLiteral("Secret"),
            QStringLiteral("S"));
    AddUser(QStringLiteral("S3"), QStringLiteral("PLAIN"), QStringLiteral("47"), QStringLiteral("Secret"),
            QStringLiteral("U"));
    EXPECT_TRUE(frmPassword::GetPassword(QStringLiteral("S1"), QStringLiteral("Secret")));
    EXPECT_FALSE(frmPassword::GetPassword(QStringLiteral("S1"), QStringLiteral("secret"))); // case counts
    EXPECT_FALSE(frmPassword::GetPassword(QStringLiteral("S2"), QStringLiteral("Secret"))); // department
    EXPECT_FALSE(frmPassword::GetPassword(QStringLiteral("S3"), QStringLiteral("Secret"))); // right codes
    // A typed ID cannot widen the query to rows without the password.
    EXPECT_FALSE(frmPassword::GetPassword(QStringLiteral("x' or '1'='1' --"), QStringLiteral("nothing")));

    // The same dialog is shown twice. The two handlers below run for the first and the second
    // showing, in the order they are registered.
    frmPassword dialog;
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Password not valid!"));
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmPassword"), [&](QDialog &d) {
        QLineEdit *id = Child(d, QStringLiteral("txtUserID"));
        QLineEdit *password = Child(d, QStringLiteral("txtPassword"));
        // The dialog opens with the focus in the user ID box.
        EXPECT_EQ(QApplication::focusWidget(), id);
        // The ID is padded with spaces and is still accepted. VerifyID ends up "S1", so the ID is
        // trimmed.
        id->setText(QStringLiteral(" S1 "));
        QTest::keyClick(id, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), password);
        EXPECT_EQ(password->echoMode(), QLineEdit::Password);
        password->setText(QStringLiteral("wrong"));
        // A wrong password keeps the dialog open, with the focus and the typed text in the
        // password box.
        QTest::keyClick(password, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), password);
        EXPECT_EQ(password->text(), QStringLiteral("wrong"));
        // The padded " Secret " is accepted, so the password is trimmed here, unlike in the
        // settings password dialog below.
        password->setText(QStringLiteral(" Secret "));
        Child<QPushButton>(d, QStringLiteral("cmdEnter"))->click();
    });
    modals.On(QStringLiteral("frmPassword"), [&](QDialog &d) {
        EXPECT_FALSE(dialog.OKCharge); // a new showing starts afresh
        QTest::keyClick(Child(d, QStringLiteral("txtUserID")), Qt::Key_Escape);
    });
    ui::ShowModal(&dialog);
    // Accepted: OKCharge is set and the verified ID is kept.
    EXPECT_TRUE(dialog.OKCharge);
    EXPECT_EQ(dialog.VerifyID, QStringLiteral("S1"));
    ui::ShowModal(&dialog);
    // Escape on the second showing leaves OKCharge false and VerifyID empty.
    EXPECT_FALSE(dialog.OKCharge);
    EXPECT_TRUE(dialog.VerifyID.isEmpty());
}

TEST_F(SupervisorTools, AccessCodeNeedsTheCodeAndTheSupervisorRight)
{
    // Both users are in the same department with their own access codes; only A1 has the
    // supervisor right in its settings row.
    AddUser(QStringLiteral("A1"), QStringLiteral("SANTOS"), QStringLiteral("47"), QStringLiteral("Code1"));
    AddUser(QStringLiteral("A2"), QStringLiteral("LOPEZ"), QStringLiteral("47"), QStringLiteral("Code2"));
    AddCashierRights(QStringLiteral("A1"), {{QStringLiteral("SupervisorRights"), 1}});
    AddCashierRights(QStringLiteral("A2"), {{QStringLiteral("SupervisorRights"), 0}});
    WorkstationState &ws = WorkstationState::Instance();

    struct Case
    {
        const char *id;
        const char *code;
        bool valid;
    } cases[] = {
        {" A1 ", " Code1 ", true},
        {"A1", "code1", false}, // case counts
        {"A2", "Code2", false}, // right code, no supervisor right
        {"A1", "", false},
    };
    for (const Case &c : cases) {
        // A stale value is set before each showing; the dialog clears it on opening, as the check
        // inside the handler confirms.
        ws.ValidatedUserID = QStringLiteral("stale");
        ui::MessageScript messages;
        if (!c.valid)
            messages.Expect(QStringLiteral("You are not allowed to used this option. Please contact MIS Department!"));
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmTransaction_UserValidation"), [&](QDialog &d) {
            EXPECT_TRUE(ws.ValidatedUserID.isEmpty());
            QLineEdit *id = Child(d, QStringLiteral("txtUserID"));
            QLineEdit *code = Child(d, QStringLiteral("txtAccessCode"));
            id->setFocus();
            id->setText(QString::fromLatin1(c.id));
            QTest::keyClick(id, Qt::Key_Return);
            // Return in the ID box moves the focus to the access-code box.
            EXPECT_EQ(QApplication::focusWidget(), code);
            EXPECT_EQ(id->text(), QString::fromLatin1(c.id)); // the Enter did not reach the box
            code->setText(QString::fromLatin1(c.code));
            QTest::keyClick(code, Qt::Key_Return);
        });
        frmTransaction_UserValidation dialog;
        ui::ShowModal(&dialog);
        // The dialog closes whether the code is accepted or refused.
        EXPECT_FALSE(dialog.isVisible()) << c.id;
        // Only a valid ID and code set the validated user. The name reads "LAST, FIRST MIDDLE",
        // e.g. "SANTOS, ANA CRUZ".
        EXPECT_EQ(ws.ValidatedUserID, c.valid ? QStringLiteral("A1") : QString()) << c.id << " " << c.code;
        EXPECT_EQ(ws.ValidatedUserName, c.valid ? QStringLiteral("SANTOS, ANA CRUZ") : QString());
        if (!c.valid) {
            // A refusal's prompt is titled "Important!"; value(0) gives an empty prompt instead of
            // failing when none was shown.
            EXPECT_EQ(messages.Prompts().value(0).title, QStringLiteral("Important!"));
        }
    }
}

TEST_F(SupervisorTools, AccessCodeDialogRefusesApostrophesAndEscapeValidatesNobody)
{
    WorkstationState &ws = WorkstationState::Instance();
    ws.ValidatedUserID = QStringLiteral("stale");
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmTransaction_UserValidation"), [&](QDialog &d) {
        QLineEdit *id = Child(d, QStringLiteral("txtUserID"));
        QLineEdit *code = Child(d, QStringLiteral("txtAccessCode"));
        id->setFocus();
        // Typed key by key, the apostrophe is dropped and the rest is kept.
        QTest::keyClicks(id, QStringLiteral("A'1"));
        EXPECT_EQ(id->text(), QStringLiteral("A1"));
        code->setFocus();
        code->insert(QStringLiteral("x'y")); // as a paste: refused whole
        EXPECT_FALSE(code->text().contains(QLatin1Char('\'')));
        // Escape closes the dialog without validating anyone, and the stale value stays cleared.
        QTest::keyClick(code, Qt::Key_Escape);
    });
    frmTransaction_UserValidation dialog;
    ui::ShowModal(&dialog);
    EXPECT_TRUE(ws.ValidatedUserID.isEmpty());
}

TEST_F(SupervisorTools, SettingsPasswordIsComparedAsTypedAndOpensTheCashierSettings)
{
    // The stored password has spaces around it, so the comparison below shows whether the dialog
    // trims.
    WorkstationState::Instance().SiteSettings.ReceivablePassword = QStringLiteral(" Pass ");
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Invalid Password!"));
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmUserPassword"), [&](QDialog &d) {
        QLineEdit *password = Child(d, QStringLiteral("txtPassword"));
        EXPECT_EQ(password->echoMode(), QLineEdit::Password);
        // "Pass" without the spaces is refused: the box is emptied and the dialog stays open, so
        // the text is compared as typed.
        password->setText(QStringLiteral("Pass"));
        QTest::keyClick(password, Qt::Key_Return);
        EXPECT_TRUE(password->text().isEmpty());
        EXPECT_TRUE(d.isVisible());
        password->setText(QStringLiteral(" Pass "));
        QTest::keyClick(password, Qt::Key_Return);
    });
    // The correct password opens the user settings window with the form type "CASHIER".
    modals.On<frmUserSettings>([&](frmUserSettings &settings) {
        EXPECT_EQ(settings.FormType(), QStringLiteral("CASHIER"));
        settings.close();
    });
    frmUserPassword dialog;
    ui::ShowModal(&dialog);
    EXPECT_EQ(messages.Prompts()[0].title, QStringLiteral("Warning!"));
    // Shown in order: the password dialog, then the settings window.
    EXPECT_EQ(modals.Shown(), (QStringList{QStringLiteral("frmUserPassword"), QStringLiteral("frmUserSettings")}));
}

// ---- stand-by -------------------------------------------------------------------------------------------------

TEST_F(SupervisorTools, StandByStaysLockedUntilALogInAndKeepsTheStartUpState)
{
    // The user ID CASH2 differs from the employee ID C2, so the checks show which one the log-in
    // records.
    Insert(QStringLiteral("PASSWORD..tbPasswordMain"), {{QStringLiteral("EmployeeID"), QStringLiteral("C2")},
                                                        {QStringLiteral("UserID"), QStringLiteral("CASH2")},
                                                        {QStringLiteral("Password"), Enciphered(QStringLiteral("pw2"))},
                                                        {QStringLiteral("LastName"), QStringLiteral("LIM")},
                                                        {QStringLiteral("FirstName"), QStringLiteral("LEA")},
                                                        {QStringLiteral("departmentid"), QStringLiteral("47")},
                                                        {QStringLiteral("UserRights"), QString()}});
    WorkstationState &ws = WorkstationState::Instance();
    // Kept so the test can check that the unlock reuses the same connection and that a refused
    // log-in leaves the user unchanged.
    const db::ConnectionPtr shared = ws.DBConnection;
    const auto firstUser = ws.CurrentUser;

    // Fills in and submits the log-in dialog. If it is still open after a refusal, Cancel closes
    // it so control returns to the stand-by window.
    auto logIn = [](const QString &user, const QString &password) {
        return [=](QDialog &d) {
            Child(d, QStringLiteral("txtUserID"))->setText(user);
            Child(d, QStringLiteral("txtPassword"))->setText(password);
            Child<QPushButton>(d, QStringLiteral("cmdOK"))->click();
            if (d.isVisible())
                Child<QPushButton>(d, QStringLiteral("cmdCancel"))->click();
        };
    };
    ui::MessageScript messages;
    // Answers the refusal message of the wrong-password log-in.
    messages.Answer(ui::vbOK); // the log-in dialog's refusal
    ui::ModalScript modals;
    // Three unlock clicks: the first log-in is cancelled, the second refused, the third accepted.
    // Escape and close() leave the lock in place.
    modals.On(QStringLiteral("frmStandBy"), [&](QDialog &d) {
        auto *unlock = Child<QPushButton>(d, QStringLiteral("cmdOK"));
        QTest::keyClick(&d, Qt::Key_Escape);
        d.close();
        EXPECT_TRUE(d.isVisible()); // neither Esc nor closing unlocks
        unlock->click();            // cancelled
        EXPECT_TRUE(d.isVisible());
        unlock->click(); // refused
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(ws.CurrentUser, firstUser);
        unlock->click();
    });
    // The three log-in handlers run, in order, for the three unlock clicks.
    modals.On(QStringLiteral("frmLogIn"),
              [](QDialog &d) { Child<QPushButton>(d, QStringLiteral("cmdCancel"))->click(); });
    modals.On(QStringLiteral("frmLogIn"), logIn(QStringLiteral("CASH2"), QStringLiteral("wrong")));
    modals.On(QStringLiteral("frmLogIn"), logIn(QStringLiteral("CASH2"), QStringLiteral("pw2")));

    // The hooks are reset and the supervisor commands registered, so Command1 runs the stand-by.
    MainHooks::Reset();
    RegisterSupervisorCommands(MainHooks::Instance());
    frmMainCashier main;
    main.SetCurrentUserRights(QStringLiteral("S"));
    // Returns only after the stand-by window closes, which happens only on the accepted log-in.
    ASSERT_TRUE(MainHooks::Instance().RunCommand(QStringLiteral("Command1"), main));

    // The current user is now C2, but the connection, collector, login employee code and menu
    // rights are as they were at start-up.
    EXPECT_EQ(CurrentUserEmployeeCode(), QStringLiteral("C2"));
    EXPECT_EQ(ws.CurrentUser->EmployeeName(), QStringLiteral("LEA LIM"));
    EXPECT_EQ(ws.DBConnection, shared);
    EXPECT_TRUE(shared->IsOpen());
    EXPECT_EQ(ws.CollectorID, QStringLiteral("SUP01"));
    EXPECT_EQ(ws.LoginEmployeeCode, QStringLiteral("SUP01"));
    EXPECT_EQ(main.CurrentUserRights(), QStringLiteral("S"));
    // The unlock is on the cashier's audit line.
    EXPECT_EQ(Remarks(), QStringLiteral("Stand-by Unlocked by User:C2;"));
    // The series goes on in the cashier's terminal row, not in a new one of the user who unlocked.
    ws.ReceiptSeries.NextORNumber = 10;
    shared->Execute(BuildUpdateReceiptCommand(TerminalRowValues(ws.ReceiptSeries)));
    // After the update, only the SUP01 row exists, holding 10; no row was added for C2.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT group_concat(TerminalID || ':' || ORNumber) FROM "
                                    "BILLING..tbCashReceiptTerminal"))
                  .toString(),
              QStringLiteral("SUP01:10"));
}

// ---- collector and head cashier -------------------------------------------------------------------------------

TEST_F(SupervisorTools, CollectorChangeChecksTheCodeAndRerunsTheSeriesDialog)
{
    AddUser(QStringLiteral("C100"), QStringLiteral("BAUTISTA"), QStringLiteral("47"), QStringLiteral("x"));
    WorkstationState &ws = WorkstationState::Instance();
    ui::MessageScript messages;
    // One prompt each for the unknown "NOBODY'" and for the empty code.
    messages.Expect(QStringLiteral("Collector not found on file."));
    messages.Expect(QStringLiteral("Collector not found on file."));
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmCollectorEntry"), [&](QDialog &d) {
        QLineEdit *id = Child(d, QStringLiteral("txtCollectorID"));
        QLineEdit *name = Child(d, QStringLiteral("txtCollectorName"));
        auto *proceed = Child<QPushButton>(d, QStringLiteral("cmdProceed"));
        EXPECT_TRUE(proceed->isEnabled());
        id->setFocus();
        id->setText(QStringLiteral("NOBODY'"));
        QTest::keyClick(id, Qt::Key_Return); // Enter leaves the box: the check refuses and keeps the focus
        EXPECT_EQ(QApplication::focusWidget(), id);
        EXPECT_FALSE(proceed->isEnabled());
        id->setText(QString());
        // Enabled by hand so the click shows that Proceed runs the check itself: it refuses the
        // empty code and disables itself again.
        proceed->setEnabled(true);
        proceed->click(); // an empty code is checked again, not saved
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(proceed->isEnabled());
        id->setText(QStringLiteral("C100"));
        id->setFocus();
        QTest::keyClick(id, Qt::Key_Return);
        // A known code fills the name as first name, middle initial, last name, and enables
        // Proceed.
        EXPECT_EQ(name->text(), QStringLiteral("Ana C. Bautista"));
        EXPECT_TRUE(proceed->isEnabled());
        proceed->click();
    });
    MainHooks::Reset();
    RegisterSupervisorCommands(MainHooks::Instance());
    bool seriesShown = false;
    // The receipt-series dialog runs again (its Cancel keeps the new collector); it needs its own modal here.
    modals.On(QStringLiteral("frmOptions"), [&](QDialog &d) {
        seriesShown = true;
        d.reject();
    });
    frmMainCashier main;
    MainHooks::Instance().RunCommand(QStringLiteral("mnuCollector"), main);
    EXPECT_TRUE(seriesShown);
    // The series dialog's Cancel does not undo the change: the collector is now C100.
    EXPECT_EQ(ws.CollectorID, QStringLiteral("C100"));
}

TEST_F(SupervisorTools, HeadCashierShowsTheOneOnFileAndSavesWithAuditLines)
{
    AddUser(QStringLiteral("C100"), QStringLiteral("BAUTISTA"), QStringLiteral("47"), QStringLiteral("x"));
    // The head cashier is set both in the options table and in the workstation state, so the
    // dialog opens showing C100.
    Insert(QStringLiteral("BILLING..tbCashOptions"), {{QStringLiteral("HeadCashierID"), QStringLiteral("C100")}});
    WorkstationState &ws = WorkstationState::Instance();
    ws.CashOptions.HeadCashierID = QStringLiteral("C100");
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Head cashier has been updated."));
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmHeadCashier"), [&](QDialog &d) {
        EXPECT_EQ(Child(d, QStringLiteral("txtCollectorID"))->text(), QStringLiteral("C100"));
        EXPECT_EQ(Child(d, QStringLiteral("txtCollectorName"))->text(), QStringLiteral("Ana C. Bautista"));
        Child<QPushButton>(d, QStringLiteral("cmdProceed"))->click();
    });
    MainHooks::Reset();
    RegisterSupervisorCommands(MainHooks::Instance());
    frmMainCashier main;
    MainHooks::Instance().RunCommand(QStringLiteral("mnuHeadCashier"), main);
    // Two audit texts are appended, each ending in ";": one when the command opens, one for the
    // update.
    EXPECT_EQ(Remarks(), QStringLiteral("Open Update Head Cashier;Updated Cashier Head to User:C100;"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT HeadCashierID FROM BILLING..tbCashOptions")).toString(),
              QStringLiteral("C100"));
    EXPECT_EQ(messages.Prompts()[0].icon, ui::vbInformation);
}

// The command's audit line and the dialog's own load (the head cashier's name), each text failed in turn: shown, and
// the dialog does not open on what could not be read.
TEST_F(SupervisorTools, HeadCashierShowsEachFailingTextOfItsOpening)
{
    AddUser(QStringLiteral("C100"), QStringLiteral("BAUTISTA"), QStringLiteral("47"), QStringLiteral("x"));
    WorkstationState::Instance().CashOptions.HeadCashierID = QStringLiteral("C100");
    MainHooks::Reset();
    RegisterSupervisorCommands(MainHooks::Instance());
    frmMainCashier main;
    int opened = 0;
    // The run counts the dialog's openings. The lambda after {} empties Remarks, so each run
    // starts with the same audit text.
    const auto runs = FailEachTextInTurn(
        [&] {
            ui::ModalScript modals;
            modals.On(QStringLiteral("frmHeadCashier"), [&](QDialog &d) {
                ++opened;
                d.reject();
            });
            MainHooks::Instance().RunCommand(QStringLiteral("mnuHeadCashier"), main);
        },
        {}, [this] { Exec(QStringLiteral("UPDATE BILLING..tbBilling_UserLogin SET Remarks = ''")); });
    ExpectEachFailureShown(runs, 3);
    // Failing any one text stops the dialog from opening on data it could not read.
    EXPECT_EQ(opened, 1) << "only the run that failed nothing opens the dialog";
}

TEST_F(SupervisorTools, UserSettingsNeedsTheRightToEditThem)
{
    MainHooks::Reset();
    RegisterSupervisorCommands(MainHooks::Instance());
    frmMainCashier main;
    // This user's rights allow editing, so the settings window opens as a visible, non-modal child
    // of the main window.
    MainHooks::Instance().RunCommand(QStringLiteral("mnuUserSettings"), main);
    auto *first = main.findChild<frmUserSettings *>();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isModal());
    MainHooks::Instance().RunCommand(QStringLiteral("mnuUserSettings"), main);
    // A second run brings back the window that is already open rather than adding another.
    EXPECT_EQ(main.findChildren<frmUserSettings *>().size(), 1); // the open window is reused
    first->close();

    // N1 has no settings row and a plain password; the function below passes the password through
    // unchanged, so "pw" matches.
    Insert(QStringLiteral("PASSWORD..tbPasswordMain"), {{QStringLiteral("EmployeeID"), QStringLiteral("N1")},
                                                        {QStringLiteral("UserID"), QStringLiteral("N1")},
                                                        {QStringLiteral("Password"), QStringLiteral("pw")},
                                                        {QStringLiteral("departmentid"), QStringLiteral("47")}});
    auto user = std::make_shared<clsCurrentUser>([](const QString &p) { return p; });
    QString message;
    ASSERT_TRUE(user->LogIn(QStringLiteral("N1"), QStringLiteral("pw"), &message));
    WorkstationState::Instance().CurrentUser = user;
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("You are not authorized to edit USER SETTINGS."));
    // Without the right, the command only shows the refusal, titled "Message".
    MainHooks::Instance().RunCommand(QStringLiteral("mnuUserSettings"), main);
    EXPECT_EQ(messages.Prompts()[0].title, QStringLiteral("Message"));
}

} // namespace
