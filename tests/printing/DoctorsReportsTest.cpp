// The doctors' fee report windows, the doctors' refund report dialogs and the doctors' utilization window:
// the templates, parameter lists, sub-reports and viewers they run, their properties, keys and refusals.

#include "ReportPeriodsTest.h"

#include "hospital/clsCurrentUser.h"
#include "hospital/clsPondrel.h"
#include "hospital/clsSivarro.h"
#include "main/MainHooks.h"
#include "main/frmMainCashier.h"
#include "platform/reports/ReportViewer.h"
#include "platform/ui/MessageScript.h"
#include "printing/frmDoctorsFeeReport.h"
#include "printing/frmDoctorsReport.h"
#include "printing/frmReportDateRefund.h"
#include "printing/frmReportRefundByVoucherNo.h"
#include "printing/frmReportViewer.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Fixture for the doctor report tests. It builds on ReportPeriodsTest, logs a cashier in, installs
// a code lookup and one doctor row, registers the doctor report windows on freshly reset
// MainHooks, and shows a frmMainCashier whose MDI area collects the report viewers. Tests script
// the modal windows, run a menu command, then inspect Current() (the report last run) and the
// viewer list.
class DoctorsReports : public ReportPeriodsTest
{
protected:
    void SetUp() override
    {
        ReportPeriodsTest::SetUp();
        // An ASSERT inside the base SetUp only returns from that function, so the fatal flag is
        // checked here before anything uses its database or state.
        if (HasFatalFailure())
            return;
        WorkstationState &ws = WorkstationState::Instance();
        // The cashier logs in again under a name in mixed case, which the doctor's copy upper-cases.
        Exec(QStringLiteral(
            "UPDATE PASSWORD..tbPasswordMain SET FirstName = 'Ana', LastName = 'Reyes' WHERE EmployeeID = 'C001'"));
        // The lambda hands each password back unchanged, so the plain "pw" given to LogIn is what
        // the user object works with.
        auto user = std::make_shared<clsCurrentUser>([](const QString &password) { return password; });
        // The department code is set on the user before LogIn is called.
        user->PasswordDeptCode = QStringLiteral("47");
        // ASSERT stops set-up if the log-in fails, because everything after it needs the user's
        // SQL connection.
        ASSERT_TRUE(user->LogIn(QStringLiteral("cashier1"), QStringLiteral("pw"), nullptr));
        ws.CurrentUser = user;
        // The workstation shares the user's connection, so the lookups and reports that follow
        // query the same database the rows below are inserted into.
        ws.DBConnection = user->SQLConnection();
        // The code lookup gets the hospital name and search mode, is initialized, and only then is
        // pointed at the shared connection and published as ws.CodeLookup.
        auto lookup = std::make_shared<clsPondrel>();
        lookup->CompanyName = ws.SiteSettings.HospitalName;
        lookup->SearchMode = true;
        lookup->Initialize_Classes();
        lookup->Connection = ws.DBConnection;
        ws.CodeLookup = lookup;
        // The one doctor the tests type as D001; the windows are expected to show it as "DR. last,
        // first" after the box is left.
        Insert(QStringLiteral("BUILD_FILE..tbCoDoctor"), {{QStringLiteral("DoctorID"), QStringLiteral("D001")},
                                                          {QStringLiteral("LastName"), QStringLiteral("AQUINO")},
                                                          {QStringLiteral("FirstName"), QStringLiteral("ROBERTO")}});
        // Hooks are reset before registering, so registrations from an earlier test cannot carry
        // over; TearDown resets them again.
        MainHooks::Reset();
        RegisterDoctorsFeeReportWindows(MainHooks::Instance());
        RegisterDoctorsReportWindow(MainHooks::Instance());
        // The main window is made after the hooks are registered; each RunCommand call is given
        // this window.
        m_main = std::make_unique<frmMainCashier>();
        m_main->show();
    }

    void TearDown() override
    {
        // Teardown runs in reverse of SetUp: the main window and its sub-windows go first, then
        // the hooks, then the base state.
        m_main.reset();
        MainHooks::Reset();
        ReportPeriodsTest::TearDown();
    }

    // The viewers of the main window: their captions, and whether the last one shows its group tree.
    QStringList ViewerCaptions() const
    {
        // subWindowList() returns the sub-windows in creation order by default, so the last
        // caption is the viewer opened most recently.
        QStringList captions;
        for (QMdiSubWindow *viewer : m_main->mdiArea()->subWindowList())
            captions << viewer->windowTitle();
        return captions;
    }
    bool LastViewerShowsGroupTree() const
    {
        // An empty list, or a last sub-window without a ReportViewer child named CRViewer1, both
        // give false.
        const QList<QMdiSubWindow *> viewers = m_main->mdiArea()->subWindowList();
        auto *control = viewers.isEmpty()
                            ? nullptr
                            : viewers.last()->findChild<reports::ReportViewer *>(QStringLiteral("CRViewer1"));
        return control && control->IsGroupTreeVisible();
    }

    // Date values are written month/day/year so they compare equal to the case strings; any other
    // value goes through toString, so a null variant becomes an empty string.
    static QStringList Texts(const QVariantList &values)
    {
        QStringList texts;
        for (const QVariant &value : values)
            texts << (value.typeId() == QMetaType::QDate ? value.toDate().toString(QStringLiteral("MM/dd/yyyy"))
                                                         : value.toString());
        return texts;
    }
    // Dereferences what Subreport returns, so it must only be called with a name the current
    // report has.
    static QStringList SubreportTexts(const QString &name) { return Texts(ValuesOf(*Current()->Subreport(name))); }

    // Owned here so TearDown can destroy the window before the hooks and base state are torn down.
    std::unique_ptr<frmMainCashier> m_main;
};

// One row of the fee-window table: how to open the window, what to set and click in it, and what
// the run must produce.
struct FeeCase
{
    const char *item; // the menu command
    const char *window;
    const char *client;
    // Written into SiteSettings.share2 before the run; the cases use 0, 1 and 50, and for mnuByDoc
    // any nonzero value expects DoctorsCopyReport.rpt.
    double share2;
    // Names the optReportOption button to click, so it must be 0, 1 or 2.
    int option;      // report option clicked: 0 all encoders, 1 per encoder, 2 per doctor
    bool withoutTax; // "Without Tax" clicked (where the criteria frame allows it)
    const char *template_;
    QStringList values;
    QStringList subreport; // the list each of the two sub-reports gets; empty: none
    // Whether the last viewer is expected to show its group tree; only the doctor's copy cases
    // expect it.
    bool groupTree;
    const char *caption;
};

// For each case the loop sets the client and share2, clears Current(), scripts the one modal
// window, runs the menu command, then checks the template file, the parameter list, both
// sub-report lists, the caption, the group tree and that no other modal window appeared.
TEST_F(DoctorsReports, FeeWindowsRunTheirTemplateWithTheirListsAndShowIt)
{
    // The current user's EmployeeName as stored, and upper-cased for the doctor's copy.
    const QString mixed = WorkstationState::Instance().CurrentUser->EmployeeName();
    const QString name = mixed.toUpper();
    // If the stored name were already upper case, the doctor's copy cases could not tell the
    // upper-cased name from the stored one.
    ASSERT_NE(mixed, name) << "the log-in's name must show the upper-casing";
    const QString hosp = QStringLiteral("Norvane Demo Hospital"), addr = QStringLiteral("100 Demo Avenue, Sample City");
    const QString s = QStringLiteral("01/05/2024"), e = QStringLiteral("01/09/2024");
    // Parameter lists run: start, end, collector ID, hospital name, address, user name, then for
    // the per-doctor templates the tax flag and the doctor ID. The collector ID is filled only
    // with option 1 and the doctor ID only with option 2. Sub-report lists put two empty values
    // before the flag. For example, the second case (DEMO, share2 1, option 1) expects C001 third
    // and the upper-cased name last.
    const FeeCase cases[] = {
        // share2 on: the doctor's copy with list 1 (the user's name upper-cased), whatever option and tax.
        {"mnuByDoc",
         "frmDoctorsCopy",
         "FOTB",
         50,
         2,
         false,
         "DoctorsCopyReport.rpt",
         {s, e, QString(), hosp, addr, name},
         {},
         true,
         "Doctor's Copy"},
        {"mnuByDoc",
         "frmDoctorsCopy",
         "DEMO",
         1,
         1,
         false,
         "DoctorsCopyReport.rpt",
         {s, e, QStringLiteral("C001"), hosp, addr, name},
         {},
         true,
         "Doctor's Copy"},
        // share2 off: the payments per doctor; the criteria frame is disabled, so always "W".
        {"mnuByDoc",
         "frmDoctorsCopy",
         "DEMO",
         0,
         1,
         true,
         "PerDoctorsReport.rpt",
         {s, e, QStringLiteral("C001"), hosp, addr, mixed, QStringLiteral("W"), QString()},
         {s, e, QStringLiteral("C001"), hosp, addr, mixed, QString(), QString(), QStringLiteral("W")},
         false,
         "List of Payments - Per Doctor"},
        // FOTB per doctor: "PerDoctors.rpt" with the doctor, the sub-reports with the doctor last.
        {"mnuByDoc",
         "frmDoctorsCopy",
         "FOTB",
         0,
         2,
         false,
         "PerDoctors.rpt",
         {s, e, QString(), hosp, addr, mixed, QStringLiteral("W"), QStringLiteral("D001")},
         {s, e, QString(), hosp, addr, mixed, QString(), QString(), QStringLiteral("W"), QStringLiteral("D001")},
         false,
         "List of Payments - Per Doctor"},
        // Per Doctor / Per Range ignores share2 and may go without tax.
        {"mnuPerDoc",
         "frmPerDoctorPerOR",
         "DEMO",
         50,
         0,
         true,
         "PerDoctorsReport.rpt",
         {s, e, QString(), hosp, addr, mixed, QStringLiteral("O"), QString()},
         {s, e, QString(), hosp, addr, mixed, QString(), QString(), QStringLiteral("O")},
         false,
         "List of Payments - Per Doctor"},
        {"mnuPerDoc",
         "frmPerDoctorPerOR",
         "FOTB",
         0,
         2,
         true,
         "PerDoctors.rpt",
         {s, e, QString(), hosp, addr, mixed, QStringLiteral("O"), QStringLiteral("D001")},
         {s, e, QString(), hosp, addr, mixed, QString(), QString(), QStringLiteral("O"), QStringLiteral("D001")},
         false,
         "List of Payments - Per Doctor"},
        // Sorted per OR: list 3 (the tax flag sixth), always "W", no sub-reports.
        {"mnuPO",
         "frmSortedPerOR",
         "FOTB",
         50,
         1,
         true,
         "PerORDoctorsReport.rpt",
         {s, e, QStringLiteral("C001"), hosp, addr, QStringLiteral("W")},
         {},
         false,
         "Per OR Doctor's Report"},
        {"mnuPOByDoctor",
         "frmSortedPerOR",
         "DEMO",
         0,
         0,
         false,
         "PerORDoctorsReport_ByDoctor.rpt",
         {s, e, QString(), hosp, addr, QStringLiteral("W")},
         {},
         false,
         "Per OR Doctor's Report"},
    };
    for (const FeeCase &c : cases) {
        // Labels every failure inside this iteration with its menu item, client and template.
        SCOPED_TRACE(std::string(c.item) + " " + c.client + " " + c.template_);
        SetClient(QString::fromLatin1(c.client));
        // share2 is workstation state that outlives the iteration, so each case writes its own
        // value.
        WorkstationState::Instance().SiteSettings.share2 = c.share2;
        // Cleared so a case that runs no report cannot pass on the previous case's report.
        Current().reset();
        // A fresh script per case, so Shown() at the end lists only this case's windows.
        ui::ModalScript modals;
        modals.On(QString::fromLatin1(c.window), [&c](QDialog &d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral(" ")); // an empty title bar, not the program's name
            auto *perDoctor = Find<QRadioButton>(d, QStringLiteral("optReportOption(2)"));
            // The per-doctor option is expected only for the FOTB client outside the sorted per-OR
            // window: FOTB with frmDoctorsCopy shows it, FOTB with frmSortedPerOR and every DEMO
            // case hide it.
            const bool fotbDoctor = QLatin1String(c.client) == QLatin1String("FOTB") &&
                                    QLatin1String(c.window) != QLatin1String("frmSortedPerOR");
            EXPECT_EQ(perDoctor->isVisible(), fotbDoctor);
            // Every window opens per encoder with the logged-in collector's ID and name filled,
            // the shift of the session selected and locked.
            EXPECT_TRUE(Find<QRadioButton>(d, QStringLiteral("optReportOption(1)"))->isChecked());
            EXPECT_EQ(Find<QLineEdit>(d, QStringLiteral("txtCollectorID"))->text(), QStringLiteral("C001"));
            EXPECT_EQ(Find<QLineEdit>(d, QStringLiteral("txtCollectorName"))->text(),
                      QStringLiteral("Log-in Collector"));
            EXPECT_EQ(Find<QDateEdit>(d, QStringLiteral("dtpReportDate(0)"))->date(), QDate(2024, 3, 15));
            // CurrentShift 2 sits at combo index 1, the combo being zero-based.
            EXPECT_EQ(Find<QComboBox>(d, QStringLiteral("cmbShift"))->currentIndex(), 1) << "CurrentShift 2";
            EXPECT_FALSE(Find<QComboBox>(d, QStringLiteral("cmbShift"))->isEnabled());
            // The period is set before the option is clicked.
            Find<QDateEdit>(d, QStringLiteral("dtpReportDate(0)"))->setDate(QDate(2024, 1, 5));
            Find<QDateEdit>(d, QStringLiteral("dtpReportDate(1)"))->setDate(QDate(2024, 1, 9));
            Find<QRadioButton>(d, QStringLiteral("optReportOption(%1)").arg(c.option))->click();
            if (c.option == 2) {
                auto *doctor = Find<QLineEdit>(d, QStringLiteral("txtDoctorID"));
                EXPECT_TRUE(doctor->isEnabled());
                doctor->setFocus();
                // Typing "d'001" yields D001: the box drops the apostrophe and upper-cases the
                // letter.
                QTest::keyClicks(doctor, QStringLiteral("d'001"));
                EXPECT_EQ(doctor->text(), QStringLiteral("D001")) << "the apostrophe dropped, the letter upper-cased";
                // Leaving the box by Tab triggers the doctor lookup that fills the name field.
                ui::SendTab();
                EXPECT_EQ(Find<QLineEdit>(d, QStringLiteral("txtDoctorName"))->text(),
                          QStringLiteral("DR. AQUINO, ROBERTO"));
            }
            // Clicked in every case whatever withoutTax says; QAbstractButton::click() does
            // nothing on a disabled button, and the expected flag is "O" only for
            // frmPerDoctorPerOR, "W" for the other two windows.
            Find<QRadioButton>(d, QStringLiteral("optOptions(1)"))->click();
            // View submits the dialog; what it produced is checked after RunCommand returns.
            View(d);
        });
        // ASSERT ends the loop on a failed command, since the checks below would only repeat the
        // failure.
        ASSERT_TRUE(MainHooks::Instance().RunCommand(QString::fromLatin1(c.item), *m_main));
        ASSERT_NE(Current(), nullptr);
        // The template is matched on its file name after either path separator, ignoring case, so
        // the folder setting and separator style do not matter.
        EXPECT_TRUE(
            Current()->FilePath().endsWith(QLatin1Char('/') + QString::fromLatin1(c.template_), Qt::CaseInsensitive) ||
            Current()->FilePath().endsWith(QLatin1Char('\\') + QString::fromLatin1(c.template_), Qt::CaseInsensitive))
            << qPrintable(Current()->FilePath());
        EXPECT_EQ(Texts(ValuesOf(*Current())), c.values);
        // An empty expected list means the report has no sub-reports; otherwise both named
        // sub-reports must get the same list.
        if (c.subreport.isEmpty()) {
            EXPECT_TRUE(Current()->SubreportNames().isEmpty());
        } else {
            EXPECT_EQ(SubreportTexts(QStringLiteral("WithoutBankAccount")), c.subreport);
            EXPECT_EQ(SubreportTexts(QStringLiteral("WithBankAccount")), c.subreport);
        }
        // value(size - 1) yields an empty string instead of failing when no viewer opened.
        EXPECT_EQ(ViewerCaptions().value(ViewerCaptions().size() - 1), QString::fromLatin1(c.caption));
        EXPECT_EQ(LastViewerShowsGroupTree(), c.groupTree);
        // Exactly one modal window, the expected one, was shown for the case.
        EXPECT_EQ(modals.Shown(), QStringList{QString::fromLatin1(c.window)});
    }
}

TEST_F(DoctorsReports, FeeWindowsRefuseAnUnknownEncoderOrDoctorAndCancelRunsNothing)
{
    // FOTB makes the per-doctor option visible in frmPerDoctorPerOR, so the doctor box can be
    // used.
    SetClient(QStringLiteral("FOTB"));
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmPerDoctorPerOR"), [](QDialog &d) {
        ui::MessageScript messages;
        // One prompt is expected for the unknown encoder and answered OK; the box then refuses to
        // be left and its name stays empty.
        messages.Expect(QStringLiteral("Collector not found on file.")).Answer(ui::vbOK);
        EXPECT_FALSE(LeaveEncoderBox(d, QStringLiteral("N003")));
        EXPECT_EQ(EncoderName(d), QString());
        // A known encoder is accepted and its name filled in.
        EXPECT_TRUE(LeaveEncoderBox(d, QStringLiteral("S002")));
        EXPECT_EQ(EncoderName(d), QStringLiteral("Pedro Santos"));
        // A doctor not found keeps the focus without a message (the pick list cancelled).
        Find<QRadioButton>(d, QStringLiteral("optReportOption(2)"))->click();
        auto *doctor = Find<QLineEdit>(d, QStringLiteral("txtDoctorID"));
        doctor->setFocus();
        doctor->setText(QStringLiteral("NOBODY"));
        ui::ModalScript picks;
        // The pick list offered for an unknown doctor is cancelled, which leaves the focus and
        // text in the doctor box.
        picks.On(QStringLiteral("frmPickList"), [](QDialog &list) { list.reject(); });
        ui::SendTab();
        EXPECT_EQ(QApplication::focusWidget(), doctor);
        EXPECT_EQ(doctor->text(), QStringLiteral("NOBODY"));
        // Only the collector message was prompted; the doctor refusal adds none.
        EXPECT_TRUE(messages.Prompts().size() == 1);
        doctor->clear();
        Cancel(d);
    });
    modals.On(QStringLiteral("frmSortedPerOR"), [](QDialog &d) {
        // Cancel of the per-OR window answers Esc and skips the encoder check.
        auto *box = Find<QLineEdit>(d, QStringLiteral("txtCollectorID"));
        box->setFocus();
        box->setText(QStringLiteral("N003"));
        // Escape with an unknown encoder still in the box closes the window like Cancel, without
        // the encoder check.
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    // Both commands are cancelled, so their return values are not checked; only the absence of any
    // report and viewer matters.
    MainHooks::Instance().RunCommand(QStringLiteral("mnuPerDoc"), *m_main);
    MainHooks::Instance().RunCommand(QStringLiteral("mnuPO"), *m_main);
    EXPECT_EQ(Current(), nullptr);
    EXPECT_TRUE(ViewerCaptions().isEmpty());
}

TEST_F(DoctorsReports, AMissingFeeTemplateIsReportedWithItsText)
{
    // The test folder lacks the template, so the run must fail with a message.
    WorkstationState::Instance().ReportFolder = TestReportFolder();
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmSortedPerOR"), [](QDialog &d) { View(d); });
    ui::MessageScript messages;
    // Answer without Expect answers whatever prompt appears, so the text can be checked
    // afterwards.
    messages.Answer(ui::vbOK);
    MainHooks::Instance().RunCommand(QStringLiteral("mnuPOByDoctor"), *m_main);
    ASSERT_EQ(messages.Prompts().size(), 1);
    // The prompt names the missing template, carries the critical icon, and no viewer opens.
    EXPECT_TRUE(messages.Prompts()[0].prompt.contains(QStringLiteral("PerORDoctorsReport_ByDoctor.rpt")));
    EXPECT_EQ(messages.Prompts()[0].icon, int(ui::vbCritical));
    EXPECT_TRUE(ViewerCaptions().isEmpty());
}

TEST_F(DoctorsReports, TheDemoTemplatesPrintTheFeesOfThePeriod)
{
    // Two fees of the encoder in the period (one with tax withheld), one of another encoder, one cancelled.
    auto receipt = [this](const char *ref, const char *date, const char *user, const char *status, const char *doctor,
                          double amount, const char *tax, int id) {
        Insert(QStringLiteral("BILLING..tbCashORMaster"),
               {{QStringLiteral("RefNum"), QString::fromLatin1(ref)},
                {QStringLiteral("TransDate"), QString::fromLatin1(date)},
                {QStringLiteral("Amount"), amount},
                {QStringLiteral("UserID"), QString::fromLatin1(user)},
                {QStringLiteral("PaymentFrom"), QStringLiteral("SANTOS, MARIA")},
                {QStringLiteral("Status"), QString::fromLatin1(status)}});
        Insert(QStringLiteral("BILLING..tbCashTrans"), {{QStringLiteral("TransID"), id},
                                                        {QStringLiteral("RefNum"), QString::fromLatin1(ref)},
                                                        {QStringLiteral("RevenueID"), QStringLiteral("MD")},
                                                        {QStringLiteral("ItemID"), QString::fromLatin1(doctor)},
                                                        {QStringLiteral("Amount"), amount},
                                                        {QStringLiteral("WTax"), QString::fromLatin1(tax)}});
    };
    // Worked totals for encoder C001 in the period: 3000 + 1500 = 4,500.00 gross, 300.00 withheld,
    // 4,500 - 300 = 4,200.00 net; the S002 receipt belongs to another encoder and the 9000 one is
    // cancelled.
    receipt("OR0000201", "01/06/2024 10:00:00", "C001", "", "D001", 3000, "300", 1);
    receipt("OR0000202", "01/07/2024 11:00:00", "C001", "", "D001", 1500, "", 2);
    receipt("OR0000203", "01/07/2024 12:00:00", "S002", "", "D001", 7000, "", 3);
    receipt("OR0000204", "01/07/2024 13:00:00", "C001", "C", "D001", 9000, "", 4);
    ui::ModalScript modals;
    // Only the period is changed; the window keeps its default per-encoder choice with the
    // logged-in collector.
    modals.On(QStringLiteral("frmSortedPerOR"), [](QDialog &d) {
        Find<QDateEdit>(d, QStringLiteral("dtpReportDate(0)"))->setDate(QDate(2024, 1, 5));
        Find<QDateEdit>(d, QStringLiteral("dtpReportDate(1)"))->setDate(QDate(2024, 1, 9));
        View(d);
    });
    MainHooks::Instance().RunCommand(QStringLiteral("mnuPO"), *m_main);
    ASSERT_NE(Current(), nullptr);
    QStringList texts;
    // Gathers the text items of every rendered page, whatever page they land on.
    for (const reports::Page &page : Current()->Render().Pages)
        for (const reports::PageItem &item : page.Items)
            if (item.Kind == reports::PageItem::ItemKind::Text)
                texts << item.Text;
    for (const char *shown : {"OR0000201", "OR0000202", "4,500.00", "300.00", "4,200.00"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(shown))) << shown;
    // The other encoder's receipt and the cancelled one must not be printed.
    for (const char *left : {"OR0000203", "OR0000204"})
        EXPECT_FALSE(texts.contains(QString::fromLatin1(left))) << left;
}

TEST_F(DoctorsReports, VoucherDialogHandsBackItsChoicesAndCancelOrTheCloseBoxEmptiesTheRange)
{
    // The end number provider fills both number boxes when the dialog opens; it is cleared at the
    // end so later tests do not see it.
    SetDoctorsRefundEndNumber([] { return QStringLiteral("RF00000042"); });
    frmReportRefundByVoucherNo dialog;
    // Joins start, end, case type, print mode and copies with bars so each run is checked in one
    // comparison.
    auto props = [&dialog] {
        return QStringLiteral("%1|%2|%3|%4|%5")
            .arg(dialog.StartNumber(), dialog.EndNumber(), dialog.CaseType(),
                 dialog.PrintDirect() ? QStringLiteral("direct") : QStringLiteral("viewer"))
            .arg(dialog.NoOfCopies());
    };
    Run<frmReportRefundByVoucherNo>(dialog, [](frmReportRefundByVoucherNo &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Print Doctors Refund Form"));
        EXPECT_EQ(Find<QLineEdit>(d, QStringLiteral("txtStartNumber"))->text(), QStringLiteral("RF00000042"));
        EXPECT_EQ(Find<QLineEdit>(d, QStringLiteral("txtEndNumber"))->text(), QStringLiteral("RF00000042"));
        EXPECT_TRUE(Find<QRadioButton>(d, QStringLiteral("OptionCase(0)"))->isChecked());
        EXPECT_FALSE(Find<QCheckBox>(d, QStringLiteral("chkDirectPrint"))->isChecked());
        EXPECT_FALSE(Find<QLineEdit>(d, QStringLiteral("txtNoOfCopies"))->isEnabled());
        Find<QLineEdit>(d, QStringLiteral("txtEndNumber"))->setText(QStringLiteral("RF00000045"));
        View(d);
    });
    // Start is the default, end the typed value, case P from OptionCase(0), the viewer, and copies
    // 4 though the copies box was disabled.
    EXPECT_EQ(props(), QStringLiteral("RF00000042|RF00000045|P|viewer|4"));

    // Direct printing: no copies (empty, "0", no leading number) keeps the dialog open; "2 copies" gives 2.
    Run<frmReportRefundByVoucherNo>(dialog, [](frmReportRefundByVoucherNo &d) {
        Find<QRadioButton>(d, QStringLiteral("OptionCase(1)"))->click();
        Find<QCheckBox>(d, QStringLiteral("chkDirectPrint"))->click();
        auto *copies = Find<QLineEdit>(d, QStringLiteral("txtNoOfCopies"));
        EXPECT_TRUE(copies->isEnabled());
        // Each of these counts leaves the dialog visible, so View refused it.
        for (const char *none : {"", "0", "x2"}) {
            copies->setText(QString::fromLatin1(none));
            View(d);
            EXPECT_TRUE(d.isVisible()) << none;
        }
        // The leading number of "2 copies" is taken, giving 2.
        copies->setText(QStringLiteral("2 copies"));
        View(d);
    });
    // The end number is back at the default because each showing refills both boxes; OptionCase(1)
    // gives case H.
    EXPECT_EQ(props(), QStringLiteral("RF00000042|RF00000042|H|direct|2"));

    // Cancel and the close box empty the numbers and the direct print; the case and copies stay.
    Run<frmReportRefundByVoucherNo>(dialog, [](frmReportRefundByVoucherNo &d) { Cancel(d); });
    EXPECT_EQ(props(), QStringLiteral("||H|viewer|2"));
    // A View run restores case P and copies 4, then the close box empties the numbers as Cancel
    // does.
    Run<frmReportRefundByVoucherNo>(dialog, [](frmReportRefundByVoucherNo &d) { View(d); });
    Run<frmReportRefundByVoucherNo>(dialog, [](frmReportRefundByVoucherNo &d) { CloseBox(d); });
    EXPECT_EQ(props(), QStringLiteral("||P|viewer|4"));
    SetDoctorsRefundEndNumber(nullptr);
}

TEST_F(DoctorsReports, RefundSummaryDialogsGiveTheirDatesCasesAndDoctor)
{
    frmReportDateRefundSummary summary;
    Run<frmReportDateRefundSummary>(summary, [](frmReportDateRefundSummary &d) {
        // The start date opens at the current date, not the workstation's collection date that the
        // range dialog uses.
        EXPECT_EQ(Find<QDateEdit>(d, QStringLiteral("dtpReportDate(0)"))->date(), QDate::currentDate())
            << "today, not the collection date";
        EXPECT_TRUE(Find<QRadioButton>(d, QStringLiteral("optReportOption(0)"))->isChecked());
        Find<QDateEdit>(d, QStringLiteral("dtpReportDate(0)"))->setDate(QDate(2024, 2, 1));
        // A start after the end is accepted; both dates come back as typed, in month/day/year
        // text.
        Find<QDateEdit>(d, QStringLiteral("dtpReportDate(1)"))->setDate(QDate(2024, 1, 31));
        View(d);
    });
    // Option 0 gives an empty case type, so the joined string ends with the bar.
    EXPECT_EQ(QString(summary.StartDate() + summary.EndDate() + QLatin1Char('|') + summary.CaseType()),
              QStringLiteral("02/01/202401/31/2024|"));
    const struct
    {
        int option;
        const char *caseType;
    } cases[] = {{1, "P"}, {2, "H"}};
    for (const auto &c : cases) {
        Run<frmReportDateRefundSummary>(summary, [&c](frmReportDateRefundSummary &d) {
            Find<QRadioButton>(d, QStringLiteral("optReportOption(%1)").arg(c.option))->click();
            View(d);
        });
        EXPECT_EQ(summary.CaseType(), QString::fromLatin1(c.caseType));
    }
    // The close box empties the dates but keeps the case type from the previous run.
    Run<frmReportDateRefundSummary>(summary, [](frmReportDateRefundSummary &d) { CloseBox(d); });
    EXPECT_EQ(summary.StartDate(), QString());
    EXPECT_EQ(summary.CaseType(), QStringLiteral("H"));

    frmReportDateRangeRefund range;
    Run<frmReportDateRangeRefund>(range, [](frmReportDateRangeRefund &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Print Doctors Refund Summary"));
        // Opens on the same session date the fee windows show, with case option 1 selected and the
        // doctor box disabled.
        EXPECT_EQ(Find<QDateEdit>(d, QStringLiteral("dtpReportDate(0)"))->date(), QDate(2024, 3, 15));
        EXPECT_TRUE(Find<QRadioButton>(d, QStringLiteral("optOptionCaseType(1)"))->isChecked());
        auto *doctor = Find<QLineEdit>(d, QStringLiteral("txtDoctorID"));
        EXPECT_FALSE(doctor->isEnabled());
        // Choosing a single doctor enables the box and moves the focus into it.
        Find<QRadioButton>(d, QStringLiteral("optOptionDoctors(1)"))->click();
        EXPECT_EQ(QApplication::focusWidget(), doctor);
        QTest::keyClicks(doctor, QStringLiteral("d'001"));
        ui::SendTab();
        EXPECT_EQ(Find<QLineEdit>(d, QStringLiteral("txtDoctorName"))->text(), QStringLiteral("DR. AQUINO, ROBERTO"));
        Find<QRadioButton>(d, QStringLiteral("optOptionCaseType(2)"))->click();
        View(d);
    });
    // In this dialog optOptionCaseType(2) gives P, while the default option 1 gives H.
    EXPECT_EQ(QStringList({range.SelectedStartDate(), range.SelectedEndDate(), range.SelectedDoctor(),
                           range.SelectedCaseType()}),
              QStringList({QStringLiteral("03/15/2024"), QStringLiteral("03/15/2024"), QStringLiteral("D001"),
                           QStringLiteral("P")}));
    // All Doctors gives no doctor though the box holds one; Cancel leaves an unknown doctor unchecked.
    Run<frmReportDateRangeRefund>(range, [](frmReportDateRangeRefund &d) {
        Find<QRadioButton>(d, QStringLiteral("optOptionDoctors(1)"))->click();
        Find<QLineEdit>(d, QStringLiteral("txtDoctorID"))->setText(QStringLiteral("D001"));
        Find<QRadioButton>(d, QStringLiteral("optOptionDoctors(0)"))->click();
        View(d);
    });
    // All Doctors gives an empty doctor, so only the default case H remains.
    EXPECT_EQ(QString(range.SelectedDoctor() + range.SelectedCaseType()), QStringLiteral("H"));
    Run<frmReportDateRangeRefund>(range, [](frmReportDateRangeRefund &d) {
        Find<QRadioButton>(d, QStringLiteral("optOptionDoctors(1)"))->click();
        Find<QLineEdit>(d, QStringLiteral("txtDoctorID"))->setText(QStringLiteral("NOBODY"));
        Cancel(d);
    });
    // Cancel empties the start date but keeps the end date, and the unknown doctor raises no
    // prompt.
    EXPECT_EQ(range.SelectedStartDate(), QString());
    EXPECT_EQ(range.SelectedEndDate(), QStringLiteral("03/15/2024"));
}

TEST_F(DoctorsReports, UtilizationWindowRunsTheTemplateOfItsChoicesAndStaysOpen)
{
    // The revenue search of the patient-listing component finds the laboratory.
    Insert(QStringLiteral("BUILD_FILE..tbCoRevenueCode"), {{QStringLiteral("RevenueID"), QStringLiteral("LB")},
                                                           {QStringLiteral("ItemName"), QStringLiteral("LABORATORY")}});
    // The patient-listing lookup shares the workstation connection and is published for the
    // window's revenue search.
    auto lookup = std::make_shared<clsSivarro>();
    lookup->InitConnection = WorkstationState::Instance().DBConnection;
    WorkstationState::Instance().PatientLookup = lookup;

    ASSERT_TRUE(MainHooks::Instance().RunCommand(QStringLiteral("mnuDoctorsUtilizationReport"), *m_main));
    // The window is a child of the main window, not modal, so it stays open between reports.
    auto *window = m_main->findChild<frmDoctorsReport *>();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Report Date"));
    EXPECT_EQ(Find<QLabel>(*window, QStringLiteral("lblReportName"))->text(),
              QStringLiteral("Doctors Utilization of Ancillary Services"));
    // Made active so the keys and focus changes sent below reach it.
    QApplication::setActiveWindow(window);

    // Per Section without a revenue centre is refused.
    {
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Please select revenue center code.")).Answer(ui::vbOK);
        // cmdReport(0) runs the report; Per Section with an empty revenue box is refused with an
        // information message and no report.
        Click(*window, "cmdReport(0)");
        EXPECT_EQ(messages.Prompts().value(0).title, QStringLiteral("Message"));
        EXPECT_EQ(messages.Prompts().value(0).icon, int(ui::vbInformation));
        EXPECT_EQ(Current(), nullptr);
    }
    auto *revenue = Find<QLineEdit>(*window, QStringLiteral("txtRevenue"));
    revenue->setFocus();
    QTest::keyClicks(revenue, QStringLiteral("LB"));
    // Return resolves the typed code and rewrites the box as code, " - " and name.
    QTest::keyClick(revenue, Qt::Key_Return);
    EXPECT_EQ(revenue->text(), QStringLiteral("LB - LABORATORY"));
    // The start date is set after the end date; both go to the report as they stand, in that
    // order.
    Find<QDateEdit>(*window, QStringLiteral("dtpRepDate"))->setDate(QDate(2024, 1, 9)); // after the end date
    Find<QDateEdit>(*window, QStringLiteral("dtpEndDate"))->setDate(QDate(2024, 1, 5));

    // Each row picks the report and patient options and gives the template, the section passed and
    // the code passed: type 0 gives code 1 or 3 by patient option, type 1 gives 2, type 2 with
    // patient 1 gives 4.
    const struct
    {
        int type;
        int patient;
        const char *template_;
        const char *section;
        const char *code;
    } cases[] = {
        {0, 0, "DoctorsUtilizationReport.rpt", "LB", "1"},
        {0, 1, "DoctorsUtilizationReport.rpt", "LB", "3"},
        {1, 0, "DoctorsUtilizationReportOverAll.rpt", "LB", "2"}, // the box's code goes along all the same
        {2, 1, "DoctorsUtilizationReportGroupDept.rpt", "LB", "4"},
    };
    for (const auto &c : cases) {
        Current().reset();
        Find<QRadioButton>(*window, QStringLiteral("optReportType(%1)").arg(c.type))->click();
        Find<QRadioButton>(*window, QStringLiteral("optPatientType(%1)").arg(c.patient))->click();
        // The revenue box is enabled only for report type 0, yet its code is passed for every
        // type.
        EXPECT_EQ(revenue->isEnabled(), c.type == 0);
        Click(*window, "cmdReport(0)");
        ASSERT_NE(Current(), nullptr) << c.template_;
        EXPECT_TRUE(Current()->FilePath().endsWith(QString::fromLatin1(c.template_), Qt::CaseInsensitive))
            << c.template_;
        // Parameters are start, end, the code before " - ", the option code, hospital name and
        // address.
        EXPECT_EQ(Texts(ValuesOf(*Current())), (QStringList{QStringLiteral("01/09/2024"), QStringLiteral("01/05/2024"),
                                                            QString::fromLatin1(c.section), QString::fromLatin1(c.code),
                                                            QStringLiteral("Norvane Demo Hospital"),
                                                            QStringLiteral("100 Demo Avenue, Sample City")}));
        EXPECT_EQ(ViewerCaptions().last(), QStringLiteral("Doctors Utilization of Ancillary Services"));
        EXPECT_FALSE(LastViewerShowsGroupTree());
        EXPECT_TRUE(window->isVisible());
    }
    // One character passes as it stands; the window is brought forward, not made again.
    Find<QRadioButton>(*window, QStringLiteral("optReportType(0)"))->click();
    // A single character has no " - " part, so it is passed unchanged.
    revenue->setText(QStringLiteral("X"));
    Click(*window, "cmdReport(0)");
    EXPECT_EQ(Texts(ValuesOf(*Current())).value(2), QStringLiteral("X"));
    // Running the command again brings the existing window forward: still one window, still
    // holding "X".
    MainHooks::Instance().RunCommand(QStringLiteral("mnuDoctorsUtilizationReport"), *m_main);
    EXPECT_EQ(m_main->findChildren<frmDoctorsReport *>().size(), 1);
    EXPECT_EQ(revenue->text(), QStringLiteral("X"));

    // A missing template is reported with its path; the window stays.
    WorkstationState::Instance().ReportFolder = TestReportFolder();
    Current().reset();
    ui::MessageScript messages;
    messages.Answer(ui::vbOK);
    Click(*window, "cmdReport(0)");
    ASSERT_EQ(messages.Prompts().size(), 1);
    // The path is joined with a backslash after the report folder, and the prompt ends with a
    // period.
    EXPECT_EQ(messages.Prompts()[0].prompt, QString(QStringLiteral("File does not exists ") + TestReportFolder() +
                                                    QStringLiteral("\\DoctorsUtilizationReport.rpt.")));
    EXPECT_EQ(messages.Prompts()[0].icon, int(ui::vbCritical));
    EXPECT_EQ(Current(), nullptr);
    EXPECT_TRUE(window->isVisible());
    // cmdReport(1) closes the window; deferred deletes are flushed so the count below sees it
    // gone.
    Click(*window, "cmdReport(1)");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_main->findChildren<frmDoctorsReport *>().isEmpty());
}

} // namespace
