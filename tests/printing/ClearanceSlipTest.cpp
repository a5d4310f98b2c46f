// The clearance slip: the time, the in-patient listing, the question, the clearance on a connection of its own,
// the audit lines in order, the slip's six values, and the tool bar's log-in of another signer.

#include "PrintingTest.h"

#include "hospital/clsCurrentUser.h"
#include "hospital/clsSivarro.h"
#include "main/MainHooks.h"
#include "main/frmMainCashier.h"
#include "main/modEncryption.h"
#include "main/modStartUp.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"
#include "printing/frmReportViewervbModal.h"
#include "printing/modClearanceSlip.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTime>

namespace {

// The confirmation the message scripts expect; answering Yes is what makes the code record the
// clearance.
const QString Question = QStringLiteral("Printing clearance slip will set the clearance date for this patient.");

// Adds to PrintingTest a patient lookup on the workstation's connection and one in-patient for the
// pick list to show.
class ClearanceSlip : public PrintingTest
{
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        // Stops if the base SetUp failed fatally, because the lookup and inserts below rely on the
        // state it prepares.
        if (HasFatalFailure())
            return;
        WorkstationState &ws = WorkstationState::Instance();
        ws.PatientLookup = std::make_shared<clsSivarro>();
        ws.PatientLookup->Initialize_Classes();
        // The lookup gets the workstation's own connection as its InitConnection.
        ws.PatientLookup->InitConnection = ws.DBConnection;
        Exec(QStringLiteral(
            "INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName) VALUES ('H1', 'SANTOS', 'MARIA')"));
        // Admission '1001' in room '201', linked to HospNum 'H1'; slip values 0 to 2 come from
        // these rows.
        Exec(QStringLiteral(
            "INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, RoomID) VALUES ('1001', 'H1', '201')"));
    }

    // Picks the listing's first row; checks that the viewer shows the slip and keeps its values.
    void ScriptSlip(ui::ModalScript &modals)
    {
        // Chooses the listing's first row and presses Select. A failed ASSERT_GE returns only from
        // this handler, not from the test.
        modals.On(QStringLiteral("frmPickList"), [](QDialog &dialog) {
            auto *grid = dialog.findChild<QTableWidget *>(QStringLiteral("grdList"));
            ASSERT_GE(grid->rowCount(), 1);
            grid->setCurrentCell(0, 0);
            dialog.findChild<QPushButton *>(QStringLiteral("cmdSelect"))->click();
        });
        // Copies the caption and values while the viewer is open, because the tests later expect
        // CurrentReport to be null once the viewer closes.
        modals.On<frmReportViewervbModal>([this](frmReportViewervbModal &viewer) {
            SlipCaption = viewer.windowTitle();
            SlipValues = ValuesOf(*WorkstationState::Instance().CurrentReport);
            viewer.close();
        });
    }

    // The audit remarks on C001's log-in row. Each step of the slip appends a phrase ending in
    // ';'.
    QString Remarks()
    {
        return HospitalTest::Scalar(
                   QStringLiteral("SELECT Remarks FROM BILLING..tbBilling_UserLogin WHERE EmployeeID = 'C001'"))
            .toString();
    }

    // Joined with a backslash, as the expected "Open Report: " audit line spells the path.
    QString SlipPath() const { return DemoReportFolder() + QStringLiteral("\\CashierClearanceSlip.rpt"); }

    QString SlipCaption;
    QVariantList SlipValues;
};

// Compares a time of day with now plus one hour, in seconds since midnight, allowing 120 seconds
// either way. It returns false for text that does not parse as HH:mm:ss.
bool CloseToAnHourAhead(const QString &time)
{
    const QTime shown = QTime::fromString(time, QStringLiteral("HH:mm:ss"));
    if (!shown.isValid())
        return false;
    const int expected = QTime::currentTime().addSecs(3600).msecsSinceStartOfDay() / 1000;
    const int difference = std::abs(shown.msecsSinceStartOfDay() / 1000 - expected);
    // Takes the shorter way round midnight. For example, expected 86370 and shown 30 differ by
    // 86340, and 86400 - 86340 = 60, which is within 120.
    return std::min(difference, 86400 - difference) <= 120;
}

// On Yes, the clearance is recorded under C001 with Flag '0', the clearance date is set, the audit
// lines appear in order, and the slip is shown.
TEST_F(ClearanceSlip, YesRecordsTheClearanceAndShowsTheSlip)
{
    ui::MessageScript messages;
    messages.Expect(Question).Answer(ui::vbYes);
    ui::ModalScript modals;
    ScriptSlip(modals);
    mnuClearanceSlip_Click();

    EXPECT_EQ(messages.Prompts()[0].title, QStringLiteral("Clerance verification"));
    EXPECT_EQ(HospitalTest::Scalar(
                  QStringLiteral(
                      "SELECT EmployeeID FROM BILLING..tbCashierDischargeList WHERE IDNum = '1001' AND Flag = '0'"))
                  .toString(),
              QStringLiteral("C001"));
    EXPECT_FALSE(
        HospitalTest::Scalar(QStringLiteral("SELECT ClearanceDate FROM PATIENT_DATA..tbPatient WHERE IDNum = '1001'"))
            .isNull());
    EXPECT_EQ(
        Remarks(),
        QStringLiteral("LogIn (CASHIER):User Click Clearance Slip;User Print Clearance Slip. # 1001;Open Report: ") +
            SlipPath() + QLatin1Char(';'));
    EXPECT_EQ(SlipCaption, QStringLiteral("Cashier's Clearance Slip"));
    // The six values are admission number, "last, first" name, room, signer, address, and a time
    // an hour ahead.
    ASSERT_EQ(SlipValues.size(), 6);
    EXPECT_EQ(SlipValues[0].toString(), QStringLiteral("1001"));
    EXPECT_EQ(SlipValues[1].toString(), QStringLiteral("SANTOS, MARIA"));
    EXPECT_EQ(SlipValues[2].toString(), QStringLiteral("201"));
    EXPECT_EQ(SlipValues[3].toString(), QStringLiteral("ANA L. REYES"));
    EXPECT_EQ(SlipValues[4].toString(), QStringLiteral("100 Demo Avenue, Sample City"));
    EXPECT_TRUE(CloseToAnHourAhead(SlipValues[5].toString())) << qPrintable(SlipValues[5].toString());
    // Closing the viewer resets the workstation's current report.
    EXPECT_EQ(WorkstationState::Instance().CurrentReport, nullptr);
}

TEST_F(ClearanceSlip, NoRecordsNothingAndStillShowsTheSlip)
{
    // With an empty first name, value 1 still keeps the comma and the space: "SANTOS, ".
    Exec(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET FirstName = '' WHERE HospNum = 'H1'"));
    ui::MessageScript messages;
    messages.Expect(Question).Answer(ui::vbNo);
    ui::ModalScript modals;
    ScriptSlip(modals);
    mnuClearanceSlip_Click();
    // No row is written at all, not just none for this patient.
    EXPECT_EQ(HospitalTest::Scalar(QStringLiteral("SELECT count(*) FROM BILLING..tbCashierDischargeList")).toInt(), 0);
    EXPECT_TRUE(
        HospitalTest::Scalar(QStringLiteral("SELECT ClearanceDate FROM PATIENT_DATA..tbPatient WHERE IDNum = '1001'"))
            .isNull());
    // The print line is missing, but the report is still opened and logged.
    EXPECT_EQ(Remarks(), QStringLiteral("LogIn (CASHIER):User Click Clearance Slip;Open Report: ") + SlipPath() +
                             QLatin1Char(';'));
    ASSERT_EQ(SlipValues.size(), 6);
    EXPECT_EQ(SlipValues[1].toString(), QStringLiteral("SANTOS, "));
}

TEST_F(ClearanceSlip, AnEmptyListingEndsWithItsMessage)
{
    Exec(QStringLiteral("DELETE FROM PATIENT_DATA..tbPatient"));
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("There are no in-patients found."));
    ui::ModalScript modals;
    // Cancels the pick list if one opens after the message.
    modals.On(QStringLiteral("frmPickList"),
              [](QDialog &dialog) { dialog.findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click(); });
    mnuClearanceSlip_Click();
    EXPECT_EQ(messages.Prompts()[0].title, QStringLiteral("Information"));
    // Only the click phrase is logged; no report is opened.
    EXPECT_EQ(Remarks(), QStringLiteral("LogIn (CASHIER):User Click Clearance Slip;"));
}

TEST_F(ClearanceSlip, AFailingClearanceRollsBackIsShownAndShowsNoSlip)
{
    // With the table gone, writing the clearance fails.
    Exec(QStringLiteral("DROP TABLE BILLING..tbCashierDischargeList"));
    ui::MessageScript messages;
    messages.Expect(Question).Answer(ui::vbYes);
    // Answers the second box, which shows the database's error.
    messages.Answer(ui::vbOK); // the database's error
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmPickList"), [](QDialog &dialog) {
        dialog.findChild<QTableWidget *>(QStringLiteral("grdList"))->setCurrentCell(0, 0);
        dialog.findChild<QPushButton *>(QStringLiteral("cmdSelect"))->click();
    });
    mnuClearanceSlip_Click();
    // Exactly two prompts: the question, then the critical error box.
    ASSERT_EQ(messages.Prompts().size(), 2);
    EXPECT_EQ(messages.Prompts()[1].icon, ui::vbCritical);
    // The clearance date stays null, so the patient update did not persist after the failure.
    EXPECT_TRUE(
        HospitalTest::Scalar(QStringLiteral("SELECT ClearanceDate FROM PATIENT_DATA..tbPatient WHERE IDNum = '1001'"))
            .isNull());
    EXPECT_EQ(Remarks(), QStringLiteral("LogIn (CASHIER):User Click Clearance Slip;"));
    EXPECT_EQ(WorkstationState::Instance().CurrentReport, nullptr);
}

TEST_F(ClearanceSlip, AdmissionNumberIsQuoted)
{
    // The doubled quote in the SQL literal stores the admission number 10'02.
    Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, RoomID) VALUES ('10''02', 'H1', '202')"));
    // Calls SaveCashierClearance directly with the raw apostrophe; the asserts check it is stored
    // unchanged and the date is set.
    SaveCashierClearance(QStringLiteral("10'02"), QStringLiteral("C001"));
    EXPECT_EQ(HospitalTest::Scalar(QStringLiteral("SELECT IDNum FROM BILLING..tbCashierDischargeList")).toString(),
              QStringLiteral("10'02"));
    EXPECT_FALSE(
        HospitalTest::Scalar(QStringLiteral("SELECT ClearanceDate FROM PATIENT_DATA..tbPatient WHERE IDNum = '10''02'"))
            .isNull());
}

TEST_F(ClearanceSlip, ToolBarLogInSignsAsAnotherUserAndKeepsTheCollector)
{
    // The second cashier's password is stored in the form EncryptDecrypt gives for "E" with
    // CipherKey(), so the log-in form can compare it.
    Insert(QStringLiteral("PASSWORD..tbPasswordMain"),
           {{QStringLiteral("EmployeeID"), QStringLiteral("C002")},
            {QStringLiteral("UserID"), QStringLiteral("cashier2")},
            {QStringLiteral("Password"), EncryptDecrypt(QStringLiteral("E"), CipherKey(), QStringLiteral("pw2"))},
            {QStringLiteral("LastName"), QStringLiteral("LIM")},
            {QStringLiteral("FirstName"), QStringLiteral("LEA")},
            {QStringLiteral("departmentid"), QStringLiteral("47")}});
    WorkstationState &ws = WorkstationState::Instance();
    const auto firstUser = ws.CurrentUser;
    // Starts from empty hooks so that only the clearance slip's commands answer the tool bar key.
    MainHooks::Reset();
    RegisterClearanceSlipCommands(MainHooks::Instance());
    frmMainCashier main;

    {
        // A cancelled log-in: nothing more, and the user stays.
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmLogIn"),
                  [](QDialog &d) { d.findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click(); });
        main.tlbCashier_ButtonClick(QStringLiteral("keyClearanceSlip"));
        EXPECT_EQ(ws.CurrentUser, firstUser);
        // After a cancelled log-in, only the log-in prefix is in the audit, not even the click
        // phrase.
        EXPECT_EQ(Remarks(), QStringLiteral("LogIn (CASHIER):"));
    }

    ui::MessageScript messages;
    messages.Expect(Question).Answer(ui::vbYes);
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmLogIn"), [&](QDialog &d) {
        // The log-in dialog must be owned by the main window.
        EXPECT_EQ(d.parentWidget(), &main);
        d.findChild<QLineEdit *>(QStringLiteral("txtUserID"))->setText(QStringLiteral("cashier2"));
        d.findChild<QLineEdit *>(QStringLiteral("txtPassword"))->setText(QStringLiteral("pw2"));
        d.findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
    });
    ScriptSlip(modals);
    main.tlbCashier_ButtonClick(QStringLiteral("keyClearanceSlip"));

    // The new user signs and records the clearance, and value 3 shows the new user's name as first
    // then last.
    EXPECT_EQ(CurrentUserEmployeeCode(), QStringLiteral("C002"));
    EXPECT_EQ(HospitalTest::Scalar(QStringLiteral("SELECT EmployeeID FROM BILLING..tbCashierDischargeList")).toString(),
              QStringLiteral("C002"));
    ASSERT_EQ(SlipValues.size(), 6);
    EXPECT_EQ(SlipValues[3].toString(), QStringLiteral("LEA LIM"));
    // The audit lines stay under the collector.
    EXPECT_TRUE(Remarks().contains(QStringLiteral("User Print Clearance Slip. # 1001;")));
    EXPECT_EQ(ws.CollectorID, QStringLiteral("C001"));
}

TEST_F(ClearanceSlip, ClearanceTimeIsAnHourAhead)
{
    // Checks GetClearanceTime directly, with the same one-hour and 120-second rule as the slip's
    // sixth value.
    EXPECT_TRUE(CloseToAnHourAhead(GetClearanceTime())) << qPrintable(GetClearanceTime());
}

} // namespace
