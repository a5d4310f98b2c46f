/*
 * Tests the patient lookups of the receipt window. LoadPatientOtherInfo fills the patient fields,
 * picks the account by payment code, and sets PatientAccountAccepted. Three small queries serve
 * the payor check. AddCompany, AddPatient and Insert seed rows, and Open builds a window of a
 * given kind and payment code. Trace returns the SQL text that was sent. MessageScript lists the
 * message boxes a call must show and answers them. ModalScript runs a callback on a dialog of the
 * given type when it opens. A refusal shows kRefused, puts the focus on the payment code and
 * empties the hospital bill box.
 */
#include "LineLookupsTest.h"

#include "controls/frmPatientsAccount.h"
#include "entry/linelookups/modPatientInfo.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace {

// The refusal shown when the payment code needs a personal account and the patient's is not one;
// three tests expect it. The \r\n is the message's line break.
const QString kRefused = QStringLiteral(
    "This type of Transaction is for PERSONAL payment only.\r\nPlease verify your entry for Patient's Account");

} // namespace

TEST_F(LineLookupsTest, APatientsOtherInformationFillsTheWindowFromTheCurrentUsersConnection)
{
    AddCompany(QStringLiteral("C001"), QStringLiteral("ACME"), QStringLiteral("C"));
    // AddPatient takes the ID, the hospital number, the account and, here, a credit limit of 250.
    AddPatient(QStringLiteral("10'01"), QStringLiteral("H0001"), QStringLiteral("C001"), 250);
    auto window = Open(EntryWindowKind::Standard, QStringLiteral("DE"));
    Script(*window);
    // The ID holds a quote on purpose: the trace shows it doubled inside the SQL literal.
    linelookups::LoadPatientOtherInfo(*window, QStringLiteral("10'01"));
    EXPECT_EQ(Trace(), QStringList{"Billing..spCash_GetOtherInfo '10''01'"});
    const clsReceiptEntry &entry = window->Engine();
    // Room and address are not passed to AddPatient above; only the hospital number and the
    // company's name come from the seeding shown.
    EXPECT_EQ(entry.PatientRoomID, QStringLiteral("201"));
    EXPECT_EQ(entry.PatientHospnum, QStringLiteral("H0001"));
    EXPECT_EQ(entry.PatientAddress, QStringLiteral("12 Mabini St."));
    EXPECT_EQ(entry.PatientCompany, QStringLiteral("ACME"));
    // A limit of 250 shows with two decimals. A limit of 0 shows OPEN, as the second patient below
    // proves.
    EXPECT_EQ(window->txtCreditLimit->text(), QStringLiteral("250.00"));
    EXPECT_EQ(window->txtAccountName->text(), QStringLiteral("ACME"));
    // DE, like CO in the next test, takes the company account C001.
    EXPECT_EQ(window->txtAccountNum->text(), QStringLiteral("C001")) << "a deposit takes the registered account";
    EXPECT_TRUE(entry.PatientAccountAccepted);

    AddPatient(QStringLiteral("1002"), QStringLiteral("H0002"), QStringLiteral("INDIVIDUAL"), 0);
    linelookups::LoadPatientOtherInfo(*window, QStringLiteral("1002"));
    EXPECT_EQ(window->txtCreditLimit->text(), QStringLiteral("OPEN"));

    // Nobody on file: nothing changes but the verdict, which is never an earlier patient's.
    linelookups::LoadPatientOtherInfo(*window, QStringLiteral("9999"));
    // An unknown ID resets only the verdict to false; the second patient's hospital number stays.
    EXPECT_FALSE(entry.PatientAccountAccepted);
    EXPECT_EQ(entry.PatientHospnum, QStringLiteral("H0002"));
}

TEST_F(LineLookupsTest, TheAccountIsChosenByThePaymentCodeAndABillNeedsAPersonalOne)
{
    AddCompany(QStringLiteral("C001"), QStringLiteral("ACME"), QStringLiteral("C"));
    AddPatient(QStringLiteral("1001"), QStringLiteral("H0001"), QStringLiteral("C001"));
    AddPatient(QStringLiteral("1002"), QStringLiteral("H0002"), QStringLiteral("INDIVIDUAL"));
    // The third argument is the account: a company code, INDIVIDUAL, or the patient's own hospital
    // number.
    AddPatient(QStringLiteral("1003"), QStringLiteral("H0003"), QStringLiteral("H0003"));
    struct Case
    {
        EntryWindowKind kind;
        const char *paymentCode;
        const char *client;
        const char *idNum;
        bool accepted;
        const char *account;
    } cases[] = {
        {EntryWindowKind::Standard, "CA", "", "1001", true, "H0001"},
        {EntryWindowKind::Standard, "IN", "", "1002", true, "INDIVIDUAL"},
        {EntryWindowKind::Standard, "OP", "", "1003", true, "H0003"},
        {EntryWindowKind::Standard, "OP", "", "1001", false, ""},
        {EntryWindowKind::Standard, "OP", "TYRVEL", "1001", true, "C001"},
        {EntryWindowKind::Temporary, "OP", "TYRVEL", "1001", false, ""}, // no exception in the TR window
        {EntryWindowKind::Standard, "CO", "", "1001", true, "C001"},
        {EntryWindowKind::Manual, "IN", "", "1001", false, "C001"}, // no check: the account, no verdict
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.paymentCode) + c.client + c.idNum + std::to_string(int(c.kind)));
        Site().ClientCode = QString::fromUtf8(c.client);
        auto window = Open(c.kind, QString::fromUtf8(c.paymentCode));
        Script(*window);
        // A number is seeded so a refusal can be seen to replace it; the SequenceMode test shows
        // that window keeps it instead.
        window->txtRefNum->setText(QStringLiteral("OR-KEPT"));
        ui::MessageScript messages;
        // Manual never refuses, so no message is expected there even though accepted is false.
        const bool refusal = !c.accepted && c.kind != EntryWindowKind::Manual;
        if (refusal)
            messages.Expect(kRefused).Answer(ui::vbOK);
        linelookups::LoadPatientOtherInfo(*window, QString::fromUtf8(c.idNum));
        EXPECT_EQ(window->Engine().PatientAccountAccepted, c.accepted);
        if (!refusal) {
            // After a refusal the account box is left unchecked.
            EXPECT_EQ(window->txtAccountNum->text(), QString::fromUtf8(c.account));
        }
        if (refusal) {
            EXPECT_EQ(messages.Prompts().at(0).title, QStringLiteral("Message Alert!"));
            EXPECT_EQ(messages.Prompts().at(0).icon, ui::vbExclamation);
            EXPECT_EQ(QApplication::focusWidget(), window->cboPaymentCode);
            EXPECT_EQ(window->txtTotalHospbill->text(), QString());
            EXPECT_NE(window->txtRefNum->text(), QStringLiteral("OR-KEPT")) << "the next free number";
        }
    }
}

TEST_F(LineLookupsTest, APatientWithSeveralAccountsChoosesOneWhichMustBePersonal)
{
    AddCompany(QStringLiteral("C001"), QStringLiteral("ACME"), QStringLiteral("C"));
    AddPatient(QStringLiteral("1001"), QStringLiteral("H0001"), QStringLiteral("C001"));
    // Several accounts make the lookup open frmPatientsAccount so the cashier can choose one.
    payor->severalCompanies = true;
    struct Case
    {
        const char *paymentCode;
        const char *chosen; // nullptr: the dialog closed without a choice
        bool accepted;
    } cases[] = {{"DE", "H0001", true}, {"IN", "INDIVIDUAL", true}, {"DE", "C001", false}, {"DE", nullptr, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.chosen ? c.chosen : "closed");
        auto window = Open(EntryWindowKind::Standard, QString::fromUtf8(c.paymentCode));
        Script(*window);
        // The box holds the ID padded with spaces, while the dialog must show it without them.
        window->txtIDNum->setText(QStringLiteral(" 1001 "));
        ui::ModalScript modals;
        const char *chosen = c.chosen;
        // The callback runs while the lookup shows the dialog. It checks the admission number,
        // then either sets the account and accepts, or rejects.
        modals.On<frmPatientsAccount>([chosen](frmPatientsAccount &dialog) {
            EXPECT_EQ(dialog.AdmissionNum(), QStringLiteral("1001"));
            if (chosen) {
                dialog.SetAccountNum(QString::fromUtf8(chosen));
                dialog.accept();
            } else {
                dialog.reject();
            }
        });
        ui::MessageScript messages;
        if (!c.accepted)
            messages.Expect(kRefused).Answer(ui::vbOK);
        linelookups::LoadPatientOtherInfo(*window, QStringLiteral("1001"));
        EXPECT_EQ(window->Engine().PatientAccountAccepted, c.accepted);
        if (c.accepted) {
            EXPECT_EQ(window->txtAccountNum->text(), QString::fromUtf8(c.chosen));
        }
    }
    // A cash payment never asks.
    auto window = Open(EntryWindowKind::Standard, QStringLiteral("CA"));
    Script(*window);
    linelookups::LoadPatientOtherInfo(*window, QStringLiteral("1001"));
    EXPECT_EQ(window->txtAccountNum->text(), QStringLiteral("H0001"));
}

TEST_F(LineLookupsTest, TheSequenceModeWindowTakesACompanyPaymentWithTheCompanysAddress)
{
    AddCompany(QStringLiteral("C001"), QStringLiteral("ACME"), QStringLiteral("C"));
    AddPatient(QStringLiteral("1001"), QStringLiteral("H0001"), QStringLiteral("C001"));
    // With this setting the address becomes the company's, 1 Plaza, not the patient address the
    // first test reads.
    Site().ActivateCompanyAddressToReceipt = 1;
    auto window = Open(EntryWindowKind::SequenceMode, QStringLiteral("CO"));
    Script(*window);
    // The company account is typed in the window before the lookup.
    window->txtAccountNum->setText(QStringLiteral("C001"));
    linelookups::LoadPatientOtherInfo(*window, QStringLiteral("1001"));
    EXPECT_TRUE(window->Engine().PatientAccountAccepted);
    EXPECT_EQ(window->Engine().PatientAddress, QStringLiteral("1 Plaza"));

    // Its refusal keeps the receipt number.
    auto bill = Open(EntryWindowKind::SequenceMode, QStringLiteral("IN"));
    Script(*bill);
    bill->txtRefNum->setText(QStringLiteral("OR-KEPT"));
    ui::MessageScript messages;
    messages.Expect(kRefused).Answer(ui::vbOK);
    linelookups::LoadPatientOtherInfo(*bill, QStringLiteral("1001"));
    // Unlike the Standard window, which moves on to the next free number, SequenceMode keeps the
    // typed receipt number after a refusal.
    EXPECT_EQ(bill->txtRefNum->text(), QStringLiteral("OR-KEPT"));
}

TEST_F(LineLookupsTest, TheThreeSmallLookUpsOfThePayorCheck)
{
    Insert(QStringLiteral("PATIENT_DATA..tbPatient"),
           {{QStringLiteral("IDNum"), QStringLiteral("1001")}, {QStringLiteral("BillingDate"), QDate(2024, 1, 4)}});
    Insert(QStringLiteral("PATIENT_DATA..tbPatient"), {{QStringLiteral("IDNum"), QStringLiteral("1002")}});
    // True only for a patient row that has a BillingDate. A row without one and a missing row both
    // give false.
    EXPECT_TRUE(linelookups::LoadAdmissionDates(QStringLiteral("1001")));
    EXPECT_FALSE(linelookups::LoadAdmissionDates(QStringLiteral("1002")));
    EXPECT_FALSE(linelookups::LoadAdmissionDates(QStringLiteral("9999")));

    const QDateTime now = QDateTime::currentDateTime();
    auto assessment = [&](const char *ref, const char *id, const QDateTime &when, const char *status) {
        Insert(QStringLiteral("BILLING..tbCashAssessment"),
               {{QStringLiteral("RefNum"), QString::fromUtf8(ref)},
                {QStringLiteral("IDNum"), QString::fromUtf8(id)},
                {QStringLiteral("RevenueID"), QStringLiteral("LB")},
                {QStringLiteral("TransDate"), when},
                {QStringLiteral("RecordStatus"), QString::fromUtf8(status)}});
    };
    // AS1 is yesterday's, AS2 is today's but has status R, and AS3 is today's with an empty
    // status; only the last counts.
    assessment("AS1", "1001", now.addDays(-1), "");
    assessment("AS2", "1001", now, "R");
    assessment("AS3", "1002", now, "");
    EXPECT_FALSE(linelookups::HasAssessmentToday(QStringLiteral("1001"))) << "yesterday's, and a revoked one";
    EXPECT_TRUE(linelookups::HasAssessmentToday(QStringLiteral("1002")));
    EXPECT_EQ(linelookups::GetAssessmentRevenue(QStringLiteral("AS1")), QStringLiteral("LB"));
    // An unknown reference gives an empty string, and its quote is doubled in the query.
    EXPECT_EQ(linelookups::GetAssessmentRevenue(QStringLiteral("AS'9")), QString());
    // An empty status is tested as LEN(ISNULL(...)) = 0, so NULL and empty both count. Today is
    // the range from this midnight up to, but not including, the next one.
    EXPECT_TRUE(Trace().contains(QStringLiteral(
        "Select * from Billing..tbCashAssessment where IDNum = '1002' and LEN(ISNULL(Recordstatus, '')) = 0 and "
        "TransDate >= dateadd(dd, datediff(dd, 0, getdate()), 0) and TransDate < dateadd(dd, datediff(dd, 0, "
        "getdate()) + 1, 0)")));
    EXPECT_TRUE(Trace().contains(QStringLiteral(
        "Select isnull(RevenueID,'') as RevenueID from Billing..tbCashAssessment where RefNum = 'AS''9'")));
}

// Today is asked as the range from this midnight to the next, so that the patient's assessments are found by their
// index; it takes the same moments as comparing the day's date text did.
TEST_F(LineLookupsTest, TheAssessmentOfTodayIsOneMadeFromMidnightToMidnight)
{
    const QDate today = QDate::currentDate();
    const struct
    {
        QDateTime when;
        bool today;
    } cases[] = {
        {QDateTime(today, QTime(0, 0)), true},
        {QDateTime(today, QTime(23, 59, 59, 997)), true},
        {QDateTime(today.addDays(-1), QTime(23, 59, 59, 997)), false},
        {QDateTime(today.addDays(1), QTime(0, 0)), false},
    };
    int n = 0;
    for (const auto &c : cases) {
        // Each case gets its own ID (T1 to T4), so one case's row cannot answer another's query.
        const QString id = QStringLiteral("T") + QString::number(++n);
        // The time is written with milliseconds so each case sits exactly on either side of
        // today's two midnights.
        Exec(QStringLiteral("INSERT INTO BILLING..tbCashAssessment (RefNum, IDNum, TransDate) VALUES ('AS', '") + id +
             QStringLiteral("', '") + c.when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) +
             QStringLiteral("')"));
        EXPECT_EQ(linelookups::HasAssessmentToday(id), c.today) << c.when.toString(Qt::ISODateWithMs).toStdString();
    }
}
