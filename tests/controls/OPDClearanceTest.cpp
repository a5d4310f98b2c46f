// The OPD clearance slip: the out-patient search, the grid, and the slip's template, values and viewer.

#include "ControlsTest.h"
#include "fixtures/FailEachText.h"

#include "controls/frmOPDClearance.h"
#include "controls/modOPDClearance.h"
#include "hospital/clsCurrentUser.h"
#include "main/MainHooks.h"
#include "main/frmMainCashier.h"
#include "platform/ui/ModalScript.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// One slip asked of the report runner.
struct SlipRun
{
    // Database, Path and Values come from OpenReport, and the other fields from ShowReport. Each
    // of those defaults is the opposite of what the first test expects, so a slip that is opened
    // but never shown fails those checks.
    QString Database;
    QString Path;
    QVariantList Values;
    bool GroupTree = true;
    QString Caption;
    bool DirectPrint = true;
    bool Modal = false;
};

// Fixture: it sets the report folder and hospital address that the slip uses and seeds two
// out-patients. It then swaps the slip runner's two steps for lambdas that record each run in Runs
// instead of opening a report.
class OPDClearance : public ControlsTest
{
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        // A fatal failure in the base set-up leaves no workstation to configure, so the rest is
        // skipped.
        if (HasFatalFailure())
            return;
        WorkstationState &ws = WorkstationState::Instance();
        ws.ReportFolder = QStringLiteral("C:\\Norvane\\Reports_DEMO");
        ws.SiteSettings.HospitalAddress = QStringLiteral("100 Demo Avenue");
        AddOutpatient(QStringLiteral("H0004"), QStringLiteral("5001B"), QStringLiteral("MENDOZA"),
                      QStringLiteral("JOSE"), QStringLiteral("01/06/2024"));
        AddOutpatient(QStringLiteral("H0005"), QStringLiteral("5002B"), QStringLiteral("VILLANUEVA"),
                      QStringLiteral("ROSA"), QStringLiteral("01/07/2024"));
        ClearanceSlipRunner &runner = OPDClearanceSlipRunner();
        // Returning true lets the run go on to ShowReport, which fills in the same entry.
        runner.OpenReport = [this](const QString &database, const QString &path, const QVariantList &values) {
            SlipRun run;
            run.Database = database;
            run.Path = path;
            run.Values = values;
            Runs.append(run);
            return true;
        };
        runner.ShowReport = [this](bool groupTree, const QString &caption, bool direct, bool modal) {
            // ShowReport fills in the run that its OpenReport appended, so it relies on OpenReport
            // having come first.
            Runs.last().GroupTree = groupTree;
            Runs.last().Caption = caption;
            Runs.last().DirectPrint = direct;
            Runs.last().Modal = modal;
        };
    }
    void TearDown() override
    {
        // Puts back a default runner, so no lambda capturing this fixture outlives it.
        OPDClearanceSlipRunner() = ClearanceSlipRunner();
        ControlsTest::TearDown();
    }

    void AddOutpatient(const QString &hospnum, const QString &idNum, const QString &last, const QString &first,
                       const QString &adm)
    {
        // The name goes into tbMaster and the visit into tbOutpatient, linked by the hospital
        // number.
        Insert(QStringLiteral("PATIENT_DATA..tbMaster"), {{QStringLiteral("HospNum"), hospnum},
                                                          {QStringLiteral("LastName"), last},
                                                          {QStringLiteral("FirstName"), first},
                                                          {QStringLiteral("MiddleName"), QString()}});
        Insert(
            QStringLiteral("PATIENT_DATA..tbOutpatient"),
            {{QStringLiteral("IDNum"), idNum}, {QStringLiteral("HospNum"), hospnum}, {QStringLiteral("AdmDate"), adm}});
    }

    static ui::Grid &Patients(QWidget &w) { return *w.findChild<ui::Grid *>(QStringLiteral("MSHFlexCash")); }
    static QLineEdit &SearchText(QWidget &w) { return *w.findChild<QLineEdit *>(QStringLiteral("txtCash")); }
    static void Click(QWidget &w, const char *name) { w.findChild<QPushButton *>(QString::fromLatin1(name))->click(); }

    // Shows the window through the tool bar's key, the script acting as the cashier.
    void Run(const std::function<void(QDialog &)> &user)
    {
        // The hooks are reset before registering, so only this window is known, and again
        // afterwards, so it does not stay registered.
        MainHooks::Reset();
        RegisterOPDClearanceWindow(MainHooks::Instance());
        frmMainCashier main;
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmOPDClearance"), [&user](QDialog &d) {
            // The window is activated before the script acts, so focus and typed keys reach its
            // boxes.
            Activate(d);
            user(d);
        });
        // The modal showing ends only when the script closes the window, here through cmdCancel.
        EXPECT_TRUE(MainHooks::Instance().RunCommand(QStringLiteral("OPDCLEARANCE"), main));
        MainHooks::Reset();
    }

    QList<SlipRun> Runs;
};

// At load, the window searches with empty text and lists both out-patients under a header row.
// Lower-case typing shows upper-cased, and Enter searches for it, leaving one patient. A
// double-click on that row runs one slip from BILLING, with the template in the report folder and
// the values checked below. The slip opens in the viewer, modal and without a group tree.
TEST_F(OPDClearance, ListsEveryOutpatientAtLoadAndShowsTheSlipOfTheChosenOne)
{
    ClearTrace();
    Run([this](QDialog &d) {
        ui::Grid &grid = Patients(d);
        EXPECT_EQ(grid.Rows(), 3);
        EXPECT_EQ(grid.Cols(), 5);
        EXPECT_EQ(grid.TextMatrix(0, 2), QStringLiteral("PATIENT NAME                  "));
        EXPECT_EQ(grid.ColWidth(0), 1);
        EXPECT_EQ(grid.ColWidth(3), 3000);
        EXPECT_TRUE(grid.isEnabled());
        EXPECT_EQ(TraceStartingWith(QStringLiteral("Billing..spCash_OPDClearancePatient")).value(0),
                  QStringLiteral("Billing..spCash_OPDClearancePatient ''"));

        // Typed text is upper-cased and sent so; Enter searches.
        SearchText(d).setFocus();
        QTest::keyClicks(&SearchText(d), QStringLiteral("mendoza"));
        EXPECT_EQ(SearchText(d).text(), QStringLiteral("MENDOZA"));
        QTest::keyClick(&SearchText(d), Qt::Key_Return);
        EXPECT_EQ(TraceStartingWith(QStringLiteral("Billing..spCash_OPDClearancePatient")).last(),
                  QStringLiteral("Billing..spCash_OPDClearancePatient 'MENDOZA'"));
        ASSERT_EQ(grid.Rows(), 2);
        EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("H0004"));
        EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("MENDOZA, JOSE "));
        EXPECT_EQ(grid.TextMatrix(1, 3), QStringLiteral("01/06/2024"));

        // Emitting doubleClicked stands for the cashier's double-click on row 1.
        Q_EMIT grid.doubleClicked(grid.model()->index(1, 2));
        ASSERT_EQ(Runs.size(), 1);
        EXPECT_TRUE(d.isVisible()) << "the window stays for further slips";
        Click(d, "cmdCancel");
    });
    ASSERT_EQ(Runs.size(), 1);
    const SlipRun &slip = Runs[0];
    EXPECT_EQ(slip.Database, QStringLiteral("BILLING"));
    EXPECT_EQ(slip.Path, QStringLiteral("C:\\Norvane\\Reports_DEMO\\OPDCashierClearanceSlip.rpt"));
    EXPECT_EQ(
        slip.Values,
        (QVariantList{QStringLiteral("MENDOZA, JOSE "), QStringLiteral("01/06/2024"), QStringLiteral("OPD"),
                      WorkstationState::Instance().CurrentUser->EmployeeName(), QStringLiteral("100 Demo Avenue")}));
    EXPECT_FALSE(slip.GroupTree);
    EXPECT_EQ(slip.Caption, QStringLiteral("Cashier's Clearance Slip"));
    EXPECT_FALSE(slip.DirectPrint) << "always the viewer, whatever the direct-print setting";
    EXPECT_TRUE(slip.Modal);
}

// The patients' search, failed at each text, at the window's opening and on Enter: shown, the window and the list as
// they were.
TEST_F(OPDClearance, AFailedSearchIsShownAndKeepsTheWindow)
{
    // Opens the window once with each text failing and cancels; every failure must be shown. In a
    // window that works, the same is then done for the Search button alone.
    const auto runs = FailEachTextInTurn([this] { Run([](QDialog &d) { Click(d, "cmdCancel"); }); });
    ExpectEachFailureShown(runs);
    Run([this](QDialog &d) {
        ui::Grid &grid = Patients(d);
        const int rows = grid.Rows();
        SearchText(d).setText(QStringLiteral("MENDOZA"));
        const auto searches = FailEachTextInTurn([&] { Click(d, "cmdSearch"); });
        ExpectEachFailureShown(searches);
        EXPECT_TRUE(d.isVisible());
        // One Search click yields two runs here.
        EXPECT_EQ(searches.size(), 2);
        EXPECT_NE(grid.Rows(), rows) << "the search that failed nothing lists its patient";
        Click(d, "cmdCancel");
    });
}

// Finding nobody leaves a header and one row, with the grid disabled, and OK gives no slip. A
// search that finds a patient enables the grid again, and OK then runs the slip of the row found.
TEST_F(OPDClearance, NoPatientDisablesTheGridAndGivesNoSlipUntilASearchFindsOne)
{
    Run([this](QDialog &d) {
        // The quote is sent doubled, as the trace check below reads.
        SearchText(d).setText(QStringLiteral("NOBODY'S"));
        Click(d, "cmdSearch");
        EXPECT_EQ(TraceStartingWith(QStringLiteral("Billing..spCash_OPDClearancePatient")).last(),
                  QStringLiteral("Billing..spCash_OPDClearancePatient 'NOBODY''S'"));
        ui::Grid &grid = Patients(d);
        EXPECT_EQ(grid.Rows(), 2);
        EXPECT_FALSE(grid.isEnabled());
        Click(d, "cmdOK");
        EXPECT_TRUE(Runs.isEmpty()) << "no slip without a patient";

        SearchText(d).setText(QStringLiteral("VILLA"));
        Click(d, "cmdSearch");
        EXPECT_TRUE(grid.isEnabled());
        Click(d, "cmdOK");
        EXPECT_EQ(Runs.size(), 1);
        Click(d, "cmdCancel");
    });
    ASSERT_EQ(Runs.size(), 1);
    EXPECT_EQ(Runs[0].Values.value(0).toString(), QStringLiteral("VILLANUEVA, ROSA "));
}

} // namespace
