// The advance-deposit requests: the save with its refusals and deposit form, the search and load, the OR update
// and the revoke with their guards, the two report templates.

#include "fixtures/MainHospitalTest.h"
#include "fixtures/SqlTrace.h"
#include "main/WorkstationState.h"
#include "maintenance/PeerRace.h"
#include "memos/frmAdvanceDeposit.h"
#include "memos/modAdvanceDeposit.h"
#include "platform/db/Recordset.h"
#include "platform/reports/ConnectionProvider.h"
#include "platform/reports/RenderedReport.h"
#include "platform/reports/Report.h"
#include "platform/ui/Grid.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"
#include "printing/frmReportViewervbModal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Fixture for the advance-deposit window. It logs a cashier in, points reports at the demo
// templates and stores patient H0002 (ID 1002). It adds four requests: 41 pending for 3000 (1002),
// 42 paid with OR000790A (1002), 43 revoked (1003) and 44 pending for 500 (1004).
class AdvanceDeposit : public MainHospitalTest
{
protected:
    void SetUp() override
    {
        MainHospitalTest::SetUp();
        // When the login fails, setup stops here, so no patient or request rows exist and the test
        // body runs against an empty table.
        if (!LogInCashier(QString(), QDate(), QStringLiteral("12/13/2026 9:30:00 AM")))
            return;
        WorkstationState &ws = WorkstationState::Instance();
        // The report folder comes from a build-time macro joined to the demo subfolder; the save
        // and template tests open their .rpt files from there.
        ws.ReportFolder = QStringLiteral(NORVANE_REPORTS_FOLDER "/Reports_DEMO");
        // The template test looks for this hospital name in the rendered deposit form.
        ws.SiteSettings.HospitalName = QStringLiteral("DEMO HOSPITAL");
        ws.SiteSettings.HospitalAddress = QStringLiteral("MAIN ST.");
        InstallHospitalLookups();
        // This master row gives the ID search its name: with the first patient type, searching
        // 1002 fills "DELA CRUZ, JUAN", built as last name, comma, first name.
        Insert(QStringLiteral("PATIENT_DATA..tbMaster"),
               {{"HospNum", "H0002"}, {"LastName", "DELA CRUZ"}, {"FirstName", "JUAN"}, {"MiddleName", "REYES"}});
        Insert(QStringLiteral("PATIENT_DATA..tbPatient"), {{"IDNum", "1002"}, {"HospNum", "H0002"}});
        // The request numbers run 41 to 44, so the save test expects the next stored request to be
        // 45.
        Request("1002", "DELA CRUZ, JUAN", 3000, "", "41", 0, "");
        Request("1002", "DELA CRUZ, JUAN", 1000, "OR000790A", "42", 1, "");
        Request("1003", "O'HARA, ANA", 2000, "", "43", 0, "R");
        Request("1004", "DELA PAZ, ROSA", 500, "", "44", 0, "");
    }

    // Inserts one request dated 12/12/2026 10:00. Status is 0 for pending and 1 for paid; revoked
    // is "R" or empty. Tests that add requests must pass an unused request number.
    void Request(const char *id, const char *name, double amount, const char *orNumber, const char *number, int status,
                 const char *revoked)
    {
        Insert(QStringLiteral("BILLING..tbCashAdvanceDeposit"), {{"IDNum", id},
                                                                 {"PatientName", QString::fromUtf8(name)},
                                                                 {"Amount", amount},
                                                                 {"ORNumber", orNumber},
                                                                 {"TransDate", "12/12/2026 10:00:00"},
                                                                 {"PaymentType", "CASH"},
                                                                 {"RequestNum", number},
                                                                 {"Status", status},
                                                                 {"RequestStatus", revoked}});
    }

    // Returns the whole table, ordered by RequestNum, with a null RequestStatus shown as empty,
    // e.g. "1004|44|500||0|R". Tests compare snapshots of it to prove a refused action wrote
    // nothing.
    QStringList Requests()
    {
        return RowsOf(Query(QStringLiteral("select IDNum, RequestNum, Amount, ORNumber, Status, "
                                           "isnull(RequestStatus, '') from BILLING..tbCashAdvanceDeposit "
                                           "order by RequestNum")));
    }

    // Looks a control up by its object name. Qt returns null when no child has that name, and
    // callers dereference the result unchecked, so a renamed control fails by crashing.
    template <typename T>
    static T *Child(QWidget &window, const char *name)
    {
        return window.findChild<T *>(QString::fromLatin1(name));
    }
    static QLineEdit *Box(QWidget &window, const char *name) { return Child<QLineEdit>(window, name); }

    // The search of the window's status box run, then the row of the grid clicked.
    static void LoadListed(frmAdvanceDeposit &window, const char *search, int row)
    {
        Box(window, "txtSearchPatientList")->setText(QString::fromLatin1(search));
        // Searching first fills the grid; only then can a row be selected. Row 1 is the first data
        // row, because row 0 is the header.
        window.cmdSearchPatientList_Click();
        Child<ui::Grid>(window, "grdDetails")->SetRow(row);
        // The click copies the selected row into the window's boxes and enables the OR controls.
        // Update and revoke act on what this loaded.
        window.grdDetails_Click();
    }

    // Once started, the trace records the SQL the window sends. Tests clear it after loading, so
    // only the statements of the action under test remain.
    SqlTrace m_trace;
};

TEST_F(AdvanceDeposit, SaveRefusesMissingDataAnAmountNotAboveZeroAndATakenORNumber)
{
    struct Case
    {
        const char *name;
        const char *id;
        const char *amount;
        const char *orNumber;
        const char *message;
    };
    // Every case must be refused with a critical message and leave the table unchanged. In the
    // last case, the padded OR000790A is still found as request 42's number.
    const Case cases[] = {
        {"noPatient", " ", "100", "", "There are no data to save. Please check your entry before saving!"},
        {"noAmount", "1002", "  ", "", "There are no data to save. Please check your entry before saving!"},
        // The amount filter lets these through; none is an amount to store.
        {"plusAlone", "1002", "+", "", "There are no data to save. Please check your entry before saving!"},
        {"zero", "1002", "0.", "", "There are no data to save. Please check your entry before saving!"},
        // Amounts that money cannot hold.
        {"sixteenDigits", "1002", "1000000000000000", "",
         "There are no data to save. Please check your entry before saving!"},
        {"exponent", "1002", "1e20", "", "There are no data to save. Please check your entry before saving!"},
        {"negativeExponent", "1002", "-1e20", "", "There are no data to save. Please check your entry before saving!"},
        {"grouped", "1002", "1,000,000,000,000.00", "",
         "There are no data to save. Please check your entry before saving!"},
        {"takenOR", "1002", "100", " OR000790A ", "ORNumber is already exists.\r\nPlease use different ORNumber"},
    };
    // This snapshot is compared after all cases to prove that no refusal stored a row.
    const QStringList before = Requests();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh window, so no box or result carries over from the case before.
        frmAdvanceDeposit window;
        Box(window, "txtIDNum")->setText(QString::fromLatin1(c.id));
        Box(window, "txtAmount")->setText(QString::fromLatin1(c.amount));
        Box(window, "txtORNumber")->setText(QString::fromLatin1(c.orNumber));
        ui::MessageScript script;
        script.Expect(QString::fromLatin1(c.message));
        window.cmdSave_Click();
        // Rejected means the window was not accepted, which is the result left by every refused
        // save.
        EXPECT_EQ(window.result(), QDialog::Rejected);
        EXPECT_EQ(script.Prompts().value(0).icon, ui::vbCritical);
    }
    EXPECT_EQ(Requests(), before);
}

TEST_F(AdvanceDeposit, SaveStoresAPendingRequestAndShowsItsDepositForm)
{
    ASSERT_TRUE(m_trace.Start());
    frmAdvanceDeposit window;
    // Index 0 is the patient type whose search takes an ID number.
    Child<QComboBox>(window, "cboPatientType")->setCurrentIndex(0);
    Box(window, "txtSearch")->setText(QStringLiteral("1002"));
    window.cmdSearch_Click();
    EXPECT_EQ(Box(window, "txtPatientName")->text(), QStringLiteral("DELA CRUZ, JUAN"));
    // The leading plus is passed to the procedure exactly as typed and stored as 2500.5.
    Box(window, "txtAmount")->setText(QStringLiteral("+2500.5"));
    // The payment type is trimmed, and its quote is doubled in the statement, as the trace line
    // below shows.
    Box(window, "txtPaymentType")->setText(QStringLiteral(" O'NEIL CHECK "));
    m_trace.Clear();

    QVariantList shown;
    ui::MessageScript script;
    script.Expect(QStringLiteral("Data Successfully Saved!"));
    ui::ModalScript modals;
    // The deposit form opens modally. The handler records its file name and title and closes it;
    // without the close, cmdSave_Click would not return.
    modals.On(QStringLiteral("frmReportViewervbModal"), [&shown](QDialog &viewer) {
        auto &modal = static_cast<frmReportViewervbModal &>(viewer);
        shown << QFileInfo(modal.ShownReport()->FilePath()).fileName() << modal.windowTitle();
        viewer.close();
    });
    window.cmdSave_Click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(shown, (QVariantList{QStringLiteral("DepositForm.rpt"), QStringLiteral("Deposit Form")}));
    // No OR number typed: no look-up of it.
    EXPECT_EQ(m_trace.Lines().value(0), QStringLiteral("Billing..spCash_SaveAdvanceDeposit '1002', 'DELA CRUZ, "
                                                       "JUAN', '+2500.5', '',0, 'O''NEIL CHECK','CASHIER1'"));
    // The new request takes number 45, is pending (status 0), has no OR number and is not revoked.
    EXPECT_EQ(Requests().last(), QStringLiteral("1002|45|2500.5||0|"));
    EXPECT_EQ(Scalar(QStringLiteral("select PaymentType from BILLING..tbCashAdvanceDeposit where RequestNum = '45'"))
                  .toString(),
              QStringLiteral("O'NEIL CHECK"));
}

TEST_F(AdvanceDeposit, SearchListsTheRequestsOfTheStatusAndAClickLoadsOne)
{
    frmAdvanceDeposit window;
    ui::Grid &grid = *Child<ui::Grid>(window, "grdDetails");
    // Column 4 is hidden with width 0, and filling the grid keeps it hidden.
    EXPECT_EQ(grid.ColWidth(4), 0);
    // Pending requests matching "dela": the revoked one and the paid one are not listed.
    LoadListed(window, "dela", 1);
    // Three rows are the header plus 41 and 44. Request 42 is paid and 43 is revoked, so neither
    // is listed with the box unticked.
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("1002"));
    EXPECT_EQ(grid.TextMatrix(1, 7), QStringLiteral("41"));
    EXPECT_EQ(grid.TextMatrix(2, 7), QStringLiteral("44"));
    EXPECT_EQ(grid.ColWidth(4), 0);
    EXPECT_EQ(Box(window, "txtRequestNum")->text(), QStringLiteral("41"));
    EXPECT_EQ(Box(window, "txtAmount")->text(), QStringLiteral("3000"));
    // The date picker takes the request's TransDate of 12/12/2026. The time of day is dropped.
    EXPECT_EQ(Child<QDateEdit>(window, "dtpReportDate")->date(), QDate(2026, 12, 12));
    EXPECT_TRUE(Box(window, "txtORNumber")->isEnabled());
    EXPECT_TRUE(Child<QPushButton>(window, "cmdUpdateOR")->isEnabled());

    // The status box is read at the click: the pending row no longer matches once it is ticked.
    Child<QCheckBox>(window, "chkStatus")->setChecked(true);
    {
        ui::MessageScript script;
        script.Expect(QStringLiteral("No data found."));
        // The click searches again with the ticked status. Request 41 is pending, so it is no
        // longer found.
        window.grdDetails_Click();
    }
    // Nothing found: the search text is emptied and the grid keeps its rows.
    {
        ui::MessageScript script;
        script.Expect(QStringLiteral("No Patient Found."));
        // The quote in the text must reach the search without breaking it. The only O'HARA request
        // is revoked, so nothing is found.
        Box(window, "txtSearchPatientList")->setText(QStringLiteral("O'HARA"));
        window.cmdSearchPatientList_Click();
        EXPECT_EQ(script.Prompts().value(0).title, QStringLiteral("Message"));
    }
    EXPECT_EQ(Box(window, "txtSearchPatientList")->text(), QString());
    EXPECT_EQ(grid.Rows(), 3);
}

// The search lists the requests whose name holds the text anywhere, or whose ID number begins with it, whatever its
// case.
TEST_F(AdvanceDeposit, SearchFindsTheNamesThatHoldTheTextAndTheIDNumbersThatBeginWithIt)
{
    Request("2001", "CRUZ, PEDRO", 700, "", "45", 0, "");
    struct Case
    {
        const char *search;
        const char *status;
        QStringList requests;
    };
    // Names match anywhere in the text and IDs match only from the start: "00" is inside 1002 but
    // at no start, so nothing is found. The underscore in "D_LA P" matches any one character.
    // Results come in name order, so CRUZ, PEDRO comes before DELA CRUZ.
    const Case cases[] = {
        {"dela", "0", {"1002|41", "1004|44"}},
        {"DELA C", "0", {"1002|41"}},
        {"cruz", "0", {"2001|45", "1002|41"}},
        {"100", "0", {"1002|41", "1004|44"}},
        {"1002", "1", {"1002|42"}},
        {"D_LA P", "0", {"1004|44"}},
        {"JUAN", "0", {"1002|41"}},
        {"00", "0", {}},
        {"", "0", {"2001|45", "1002|41", "1004|44"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.search);
        QStringList listed;
        // Calls the search procedure directly with the text and status. From each row it keeps
        // field 0 (the ID) and field 6 (the request number).
        for (const QString &row : RowsOf(Query(QStringLiteral("Billing..spCash_SearchDepositPatient '%1', '%2'")
                                                   .arg(QString::fromLatin1(c.search), QString::fromLatin1(c.status)))))
            listed << row.section(QLatin1Char('|'), 0, 0) + QLatin1Char('|') + row.section(QLatin1Char('|'), 6, 6);
        EXPECT_EQ(listed, c.requests);
    }
}

TEST_F(AdvanceDeposit, ORUpdateRefusesANumberOfAnotherRequestAndMarksThisOnePaid)
{
    ASSERT_TRUE(m_trace.Start());
    struct Case
    {
        const char *name;
        const char *orNumber;
        const char *message;
    };
    // Spaces alone count as no number. OR000790A belongs to request 42, so it cannot go to request
    // 44.
    const Case refused[] = {
        {"empty", "  ", "There is no OR Number to be saved. Please check your entry before proceeding!"},
        {"anotherRequests", "OR000790A", "ORNumber is already exists.\r\nPlease use different ORNumber"},
    };
    for (const Case &c : refused) {
        SCOPED_TRACE(c.name);
        frmAdvanceDeposit window;
        // The search "1004" lists only request 44, so row 1 loads it.
        LoadListed(window, "1004", 1);
        Box(window, "txtORNumber")->setText(QString::fromLatin1(c.orNumber));
        ui::MessageScript script;
        script.Expect(QString::fromLatin1(c.message));
        window.cmdUpdateOR_Click();
        EXPECT_EQ(window.result(), QDialog::Rejected);
    }

    // The paid request given its own number again is not a duplicate of itself.
    frmAdvanceDeposit paid;
    // The status box must be ticked before the search, or paid request 42 is not listed.
    Child<QCheckBox>(paid, "chkStatus")->setChecked(true);
    LoadListed(paid, "1002", 1);
    EXPECT_EQ(Box(paid, "txtORNumber")->text(), QStringLiteral("OR000790A"));
    {
        ui::MessageScript script;
        script.Expect(QStringLiteral("OR Number Successfully Updated!"));
        // The duplicate check leaves out the request's own row, so giving request 42 OR000790A
        // again succeeds.
        paid.cmdUpdateOR_Click();
    }
    EXPECT_EQ(paid.result(), QDialog::Accepted);

    frmAdvanceDeposit window;
    LoadListed(window, "1004", 1);
    // The padding is trimmed, and the statements below carry OR000791A.
    Box(window, "txtORNumber")->setText(QStringLiteral(" OR000791A "));
    m_trace.Clear();
    ui::MessageScript script;
    script.Expect(QStringLiteral("OR Number Successfully Updated!"));
    window.cmdUpdateOR_Click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    // The statements run in a fixed order. First the request's status is re-read under UPDLOCK and
    // HOLDLOCK, then other holders of the number are checked under the same locks, and only then
    // is the number written with Status 1. The locks keep the rows read until the transaction
    // ends, which is what makes the two-workstation races below serialize.
    EXPECT_EQ(
        m_trace.Lines(),
        (QStringList{QStringLiteral("select Status, isnull(RequestStatus, '') as RequestStatus from "
                                    "Billing..tbCashAdvanceDeposit with (UPDLOCK, HOLDLOCK) where IDNum = '1004' and "
                                    "RequestNum = '44'"),
                     QStringLiteral("select * from billing..tbCashAdvanceDeposit with (UPDLOCK, HOLDLOCK) where "
                                    "ORNUmber = 'OR000791A' and not (IDNum = '1004' and RequestNum = '44')"),
                     QStringLiteral("Update Billing..tbCashAdvanceDeposit set ORNumber = 'OR000791A', Status = 1 "
                                    "where IDNum = '1004' and RequestNum = '44'")}));
    EXPECT_EQ(Requests().last(), QStringLiteral("1004|44|500|OR000791A|1|"));
}

TEST_F(AdvanceDeposit, RevokeTakesOnlyAnUnpaidRequestWithoutORNumber)
{
    {
        frmAdvanceDeposit window;
        ui::MessageScript script;
        script.Expect(QStringLiteral("There are no data to revoke. Please check your entry before saving!"));
        // A window with nothing loaded is refused before any statement runs.
        window.cmdRevoke_Click();
    }
    const QStringList before = Requests();
    frmAdvanceDeposit paid;
    Child<QCheckBox>(paid, "chkStatus")->setChecked(true);
    // With the box ticked, the "1002" search lists only request 42, the paid one with OR000790A.
    LoadListed(paid, "1002", 1);
    {
        ui::MessageScript script;
        script.Expect(QStringLiteral("You cannot revoke Deposit with OR Number!"));
        paid.cmdRevoke_Click();
    }
    // Emptying the box does not revoke a paid request: the statement's own guard refuses it.
    Box(paid, "txtORNumber")->clear();
    {
        ui::MessageScript script;
        script.Expect(QStringLiteral("You cannot revoke Deposit with OR Number!"));
        paid.cmdRevoke_Click();
    }
    EXPECT_EQ(paid.result(), QDialog::Rejected);
    // Neither refused revoke changed a row.
    EXPECT_EQ(Requests(), before);

    ASSERT_TRUE(m_trace.Start());
    frmAdvanceDeposit pending;
    LoadListed(pending, "1004", 1);
    m_trace.Clear();
    ui::MessageScript script;
    script.Expect(QStringLiteral("Deposit Successfully Revoked!"));
    pending.cmdRevoke_Click();
    EXPECT_EQ(pending.result(), QDialog::Accepted);
    // One guarded update does the revoke. It sets RequestStatus to 'R' only while the row still
    // has no OR number and Status 0.
    EXPECT_EQ(m_trace.Lines(),
              QStringList{QStringLiteral("Update Billing..tbCashAdvanceDeposit set RequestStatus = 'R' where IDNum = "
                                         "'1004' and RequestNum = '44' and isnull(ORNumber,'') = '' and Status = 0")});
    EXPECT_EQ(Requests().last(), QStringLiteral("1004|44|500||0|R"));
}

// Two cashiers on one pending request: one revokes it, and the other's window, loaded before, gives it no OR
// number and says that it is no longer listed.
TEST_F(AdvanceDeposit, ARequestRevokedInAnotherWindowIsGivenNoORNumber)
{
    frmAdvanceDeposit first;
    frmAdvanceDeposit second;
    // Both windows load request 44 before either acts, so the second still shows it as pending.
    LoadListed(first, "1004", 1);
    LoadListed(second, "1004", 1);
    {
        ui::MessageScript script;
        script.Expect(QStringLiteral("Deposit Successfully Revoked!"));
        first.cmdRevoke_Click();
    }
    const QStringList revoked = Requests();
    Box(second, "txtORNumber")->setText(QStringLiteral("OR000795A"));
    ui::MessageScript script;
    script.Expect(QStringLiteral("No data found."));
    // The update re-reads the request under its lock and finds it revoked. It refuses with "No
    // data found." and writes nothing.
    second.cmdUpdateOR_Click();
    EXPECT_EQ(second.result(), QDialog::Rejected);
    EXPECT_EQ(Requests(), revoked);
}

TEST_F(AdvanceDeposit, TwoWorkstationsEitherRevokeARequestOrNumberIt)
{
    // A peer process gets the data folder, the action "deposit-or", the cashier, request 1004/44
    // and OR000795A, while this process revokes the same request. The lambda returns an empty text
    // on success or the refusal message.
    const PeerRace race =
        RaceWithPeer(QStringLiteral(MEMO_PEER),
                     {Folder(), QStringLiteral("deposit-or"), QStringLiteral("CASHIER1"), QStringLiteral("1004"),
                      QStringLiteral("44"), QStringLiteral("OR000795A")},
                     [] {
                         return RevokeDepositRequest(SharedConnection(), QStringLiteral("1004"), QStringLiteral("44"))
                                    ? QString()
                                    : QStringLiteral("You cannot revoke Deposit with OR Number!");
                     });
    EXPECT_TRUE(race.OneDoneOneRefused(QStringLiteral("You cannot revoke Deposit with OR Number!"),
                                       QStringLiteral("No data found.")))
        << qPrintable(race.Here) << " / " << qPrintable(race.There);
    const QString request = Requests().last();
    // Whichever side won, the request ends either numbered and paid, or revoked without a number,
    // never both.
    EXPECT_TRUE(request == QLatin1String("1004|44|500|OR000795A|1|") || request == QLatin1String("1004|44|500||0|R"))
        << qPrintable(request);
}

// Two cashiers giving one OR number to two pending requests at once: the second waits for the first and then
// finds the number taken.
TEST_F(AdvanceDeposit, TwoWorkstationsGiveOneORNumberToOneRequestOnly)
{
    const QString taken = QStringLiteral("ORNumber is already exists.\r\nPlease use different ORNumber");
    const PeerRace race = RaceWithPeer(QStringLiteral(MEMO_PEER),
                                       {Folder(), QStringLiteral("deposit-or"), QStringLiteral("CASHIER1"),
                                        QStringLiteral("1004"), QStringLiteral("44"), QStringLiteral("OR000795A")},
                                       [&] {
                                           // This side gives OR000795A to request 41 while the
                                           // peer gives it to request 44. Only an Updated result
                                           // counts as success.
                                           const DepositUpdate update = UpdateDepositORNumber(
                                               SharedConnection(), QStringLiteral("OR000795A"), QStringLiteral("1002"),
                                               QStringLiteral("41"), false);
                                           return update == DepositUpdate::Updated ? QString() : taken;
                                       });
    EXPECT_TRUE(race.OneDoneOneRefused(taken)) << qPrintable(race.Here) << " / " << qPrintable(race.There);
    // Exactly one request holds the number after the race.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from BILLING..tbCashAdvanceDeposit where ORNumber = "
                                    "'OR000795A'"))
                  .toInt(),
              1);
}

TEST_F(AdvanceDeposit, TemplatesPrintTheFormAndTheRequestsOfTheRange)
{
    // Request 46 is moved to 12/14/2026, outside the one-day range printed below.
    Request("1005", "LATE, ONE", 700, "", "46", 0, "");
    Execute(QStringLiteral("update BILLING..tbCashAdvanceDeposit set TransDate = '12/14/2026 08:00:00' where "
                           "RequestNum = '46'"));
    // The reports read the test database through this provider. It is reset at the end so later
    // tests do not inherit it.
    reports::SetConnectionProvider([this](const reports::LogOnInfo &) { return Db(); });
    auto render = [](const DepositReport &source) {
        QString path = source.Path;
        // Backslashes in the template path are turned into slashes before the file is opened.
        const auto report = reports::Report::Open(path.replace(QLatin1Char('\\'), QLatin1Char('/')));
        // The template's parameter count must equal the source's values, which are then set in
        // order, one per parameter.
        EXPECT_EQ(report->ParameterFields().size(), source.Values.size());
        for (int i = 0; i < source.Values.size(); ++i)
            report->ParameterFields()[i].SetCurrentValue(source.Values[i]);
        QStringList texts;
        // All text items of all pages are joined with "|", so "|SANTOS, MARIA|" only matches a
        // whole item, which shows the name was trimmed.
        for (const reports::Page &page : report->Render().Pages)
            for (const reports::PageItem &item : page.Items)
                texts << item.Text;
        return texts.join(QLatin1Char('|'));
    };
    const QString form =
        render(DepositFormReport(QStringLiteral("+2500.5"), QStringLiteral(" SANTOS, MARIA "), QStringLiteral("CASH")));
    // The typed "+2500.5" prints as 2,500.50.
    EXPECT_TRUE(form.contains(QLatin1String("2,500.50"))) << qPrintable(form);
    EXPECT_TRUE(form.contains(QLatin1String("|SANTOS, MARIA|"))) << qPrintable(form);
    EXPECT_TRUE(form.contains(QLatin1String("DEMO HOSPITAL"))) << qPrintable(form);

    // The last day counts whole; the next day's request is left out.
    const QString list = render(DepositListReport(QDate(2026, 12, 12), QDate(2026, 12, 12)));
    // The printed list shows request 41, request 42's OR number and its 1,000.00 amount, and the
    // REVOKED and PAID labels.
    for (const char *shown : {"41", "OR000790A", "REVOKED", "PAID", "1,000.00"})
        EXPECT_TRUE(list.contains(QLatin1String(shown))) << shown << qPrintable(list);
    EXPECT_FALSE(list.contains(QLatin1String("LATE, ONE"))) << qPrintable(list);
    reports::SetConnectionProvider(nullptr);
}

} // namespace
