// The daily summaries: the values they hand "CashierReport.rpt" and "DailyReportSummary.rpt" by parameter name,
// the warnings on empty amounts, and client HUZ's and YOK's differences.

#include "SummariesTest.h"
#include "hospital/clsCurrentUser.h"
#include "main/MainHooks.h"
#include "platform/reports/ReportViewer.h"
#include "summaries/SummariesCommands.h"
#include "summaries/frmDailyCashSummary.h"
#include "summaries/frmDailySummary.h"
#include "summaries/frmDailySummary_GERTA.h"
#include "summaries/frmDailySummary_YOK.h"
#include "summaries/modSummaries.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>
#include <vector>

namespace {

class DailySummary : public SummariesTest
{
protected:
    // Runs the window's "&Show" and gives the report the viewer was shown with and its caption.
    std::shared_ptr<reports::Report> Show(frmDailySummary &window, QString *caption = nullptr)
    {
        // shown stays null when no viewer opens; the viewer is closed inside the handler so the
        // click returns.
        std::shared_ptr<reports::Report> shown;
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmReport"), [&](QDialog &viewer) {
            shown = viewer.findChild<reports::ReportViewer *>()->ReportSource();
            if (caption)
                *caption = viewer.windowTitle();
            viewer.close();
        });
        Find<QPushButton>(window, QStringLiteral("cmdReport(0)"))->click();
        return shown;
    }

    // A name the template lacks gives a null QVariant, so a misspelt name fails the comparison and
    // is never dereferenced.
    static QVariant Param(const reports::Report &report, const char *name)
    {
        const reports::ParameterField *field = report.ParameterFieldByName(QString::fromLatin1(name));
        return field ? field->CurrentValue() : QVariant();
    }
};

TEST_F(DailySummary, HandsTheTypedAmountsAndTheInpatientCollectionsByName)
{
    // Patient 1001 and receipt OR0000007 of 1234.5, linked through IDNum, make the in-patient
    // collection that the Inpatient value must show.
    Exec("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, RoomID, AdmDate) VALUES ('1001', 'H1', '201', "
         "'01/05/2024')");
    AddReceipt("OR0000007", "CASHIER2", "2", 1234.5, 1234.5, 0, 0);
    Exec("UPDATE BILLING..tbCashORMaster SET IDNum = '1001' WHERE RefNum = 'OR0000007'");

    frmDailySummary window;
    Activate(window);
    // An end date before the start date is passed on unchanged as @ReportEndDate, 01/06/2024.
    Find<QDateEdit>(window, QStringLiteral("dtReportEndDate"))->setDate(QDate(2024, 1, 6)); // before the start
    // A cleared balance only warns: the report still shows, with CashOnHand 0.
    Find<QLineEdit>(window, QStringLiteral("mskBalance"))->clear();
    Find<QLineEdit>(window, QStringLiteral("mskDeposit"))->setText(QStringLiteral("2,500.75"));
    // A text that is no number is taken as 0 for UncollectedCC.
    Find<QLineEdit>(window, QStringLiteral("mskUncollectedCC"))->setText(QStringLiteral("abc"));
    Find<QLineEdit>(window, QStringLiteral("mskCollectedCC"))->setText(QStringLiteral("300"));
    // Typing in the encoder box has no effect: Encoder is the current user's employee name.
    Find<QLineEdit>(window, QStringLiteral("txtEncoder"))->setText(QStringLiteral("SOMEONE ELSE"));

    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Beginning balance has been left blank!"));
    QString caption;
    const auto report = Show(window, &caption);
    ASSERT_TRUE(report);
    // The warning has the caption "Daily Summary" and the exclamation icon.
    EXPECT_EQ(messages.Prompts()[0].title, QStringLiteral("Daily Summary"));
    EXPECT_EQ(messages.Prompts()[0].icon, ui::vbExclamation);
    EXPECT_EQ(caption, QStringLiteral("Cashier's Report (01/07/2024)"));
    EXPECT_EQ(Param(*report, "@ReportDate"), QVariant(QStringLiteral("01/07/2024")));
    EXPECT_EQ(Param(*report, "@ReportEndDate"), QVariant(QStringLiteral("01/06/2024")));
    EXPECT_EQ(Param(*report, "CashOnHand").toDouble(), 0);
    EXPECT_EQ(Param(*report, "Deposits").toDouble(), 2500.75);
    EXPECT_EQ(Param(*report, "UncollectedCC").toDouble(), 0);
    EXPECT_EQ(Param(*report, "CollectedCC").toDouble(), 300);
    EXPECT_EQ(Param(*report, "Inpatient").toDouble(), 1234.5) << "the start date's in-patient receipts";
    EXPECT_EQ(Param(*report, "Encoder").toString(), WorkstationState::Instance().CurrentUser->EmployeeName())
        << "the user, not the box";
    EXPECT_EQ(Param(*report, "Hospital").toString(), QStringLiteral("NORVANE TEST HOSPITAL"));
    // The in-patient amount comes from one call of the procedure with the start date, 01/07/2024.
    EXPECT_EQ(TraceStartingWith(QStringLiteral("Billing..sp_Cash_DailyInpatient")),
              QStringList{QStringLiteral("Billing..sp_Cash_DailyInpatient '01/07/2024'")});
    EXPECT_TRUE(window.isVisible()) << "the window stays for another report";
}

TEST_F(DailySummary, NamesAreMatchedUpperCasedAndAnEmptyDayGivesNoInpatientAmount)
{
    auto report = std::shared_ptr<reports::Report>(reports::Application().OpenReport(
        WorkstationState::Instance().ReportFolder + QStringLiteral("\\CashierReport.rpt")));
    DailySummaryInput input;
    input.StartDate = QDate(2024, 1, 7);
    input.EndDate = QDate(2024, 1, 7);
    input.Balance = QStringLiteral("10");
    // No in-patient receipts on 12/31/2023, so Inpatient is 0, and CASHONHAND finds the CashOnHand
    // parameter, so a balance of 10 reaches it.
    input.Inpatient = DailyInpatientAmount(QDate(2023, 12, 31));
    SetParametersByName(*report, DailySummaryValues(input));
    EXPECT_EQ(Param(*report, "Inpatient").toDouble(), 0);
    EXPECT_EQ(Param(*report, "CASHONHAND").toDouble(), 10);

    // The demo template lists the period's receipts not cancelled, with the totals by tender.
    const QStringList texts = RenderedTexts(*report);
    EXPECT_TRUE(texts.contains(QStringLiteral("OR0000006M")));
    EXPECT_FALSE(texts.contains(QStringLiteral("OR0000004")));
    EXPECT_TRUE(texts.contains(QStringLiteral("7,450.00"))) << "the day's total";
}

TEST_F(DailySummary, BothEmptyAmountsWarnInOrderAndHuzHidesTheDeposit)
{
    // For HUZ the deposit box is hidden and labels 3 and 4 are renamed; the box labelled Credit
    // Card is mskUncollectedCC.
    WorkstationState::Instance().SiteSettings.ClientCode = QStringLiteral("HUZ");
    frmDailySummary window;
    EXPECT_TRUE(Find<QLineEdit>(window, QStringLiteral("mskDeposit"))->isHidden());
    EXPECT_EQ(Find<QLabel>(window, QStringLiteral("lblBalance(3)"))->text(), QStringLiteral("Credit Card"));
    EXPECT_EQ(Find<QLabel>(window, QStringLiteral("lblBalance(4)"))->text(), QStringLiteral("Check Payments"));
    Find<QLineEdit>(window, QStringLiteral("mskUncollectedCC"))->setText(QStringLiteral("75"));
    const auto report = Show(window);
    ASSERT_TRUE(report);
    EXPECT_EQ(Param(*report, "Deposits").toDouble(), 0);
    EXPECT_EQ(Param(*report, "UncollectedCC").toDouble(), 75) << "the box labelled Credit Card";

    // With both boxes cleared, the balance warning comes before the deposit warning and the report
    // still shows.
    Find<QLineEdit>(window, QStringLiteral("mskBalance"))->clear();
    Find<QLineEdit>(window, QStringLiteral("mskDeposit"))->clear();
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Beginning balance has been left blank!"));
    messages.Expect(QStringLiteral("Deposit has been left blank!"));
    EXPECT_TRUE(Show(window));
}

TEST_F(DailySummary, AMissingTemplateIsShownWithItsErrorAndTheWindowStays)
{
    // A folder that does not exist makes the template fail to open: one critical message naming
    // CashierReport.rpt, and no viewer.
    WorkstationState::Instance().ReportFolder = QStringLiteral("/nonexistent");
    frmDailySummary window;
    ui::MessageScript messages;
    messages.Answer(ui::vbOK);
    Find<QPushButton>(window, QStringLiteral("cmdReport(0)"))->click();
    ASSERT_EQ(messages.Prompts().size(), 1);
    EXPECT_TRUE(messages.Prompts()[0].prompt.contains(QStringLiteral("CashierReport.rpt")));
    EXPECT_EQ(messages.Prompts()[0].icon, ui::vbCritical);
}

// YOK stops on an empty deposit; the empty ModalScript records any dialog shown, proving that no
// viewer opened.
TEST_F(DailySummary, YokRefusesAnEmptyAmountAndReadsGroupedAmountsWhole)
{
    frmDailySummary_YOK window;
    Find<QLineEdit>(window, QStringLiteral("mskDeposit"))->clear();
    {
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Deposit has been left blank!"));
        ui::ModalScript none; // no viewer may open
        Find<QPushButton>(window, QStringLiteral("cmdReport(0)"))->click();
        EXPECT_TRUE(none.Shown().isEmpty());
    }
    Find<QLineEdit>(window, QStringLiteral("mskBalance"))->setText(QStringLiteral("1,234.50"));
    Find<QLineEdit>(window, QStringLiteral("mskDeposit"))->setText(QStringLiteral("500"));
    QString caption;
    const auto report = Show(window, &caption);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->Name(), QStringLiteral("DailyReportSummary"));
    // The grouped "1,234.50" is read whole as 1234.5; "Depocit" is the parameter name the template
    // uses, and @UserID takes the current user's ID.
    EXPECT_EQ(Param(*report, "Balance").toDouble(), 1234.5);
    EXPECT_EQ(Param(*report, "Depocit").toDouble(), 500);
    EXPECT_EQ(Param(*report, "@UserID").toString(), QStringLiteral("CASHIER1"));
    EXPECT_EQ(caption, QStringLiteral("Cashier's Report (01/07/2024)"));
}

// The four daily summaries, each made afresh.
std::vector<std::function<std::unique_ptr<QDialog>()>> EveryDailySummary()
{
    // Factories rather than windows, so each test builds every summary afresh.
    return {
        [] { return std::make_unique<frmDailySummary>(); },
        [] { return std::make_unique<frmDailySummary_YOK>(); },
        [] { return std::make_unique<frmDailyCashSummary>(); },
        [] { return std::make_unique<frmDailySummary_GERTA>(); },
    };
}

// The beginning balance of every daily summary takes a plain amount that money holds: a sixteen-digit balance (cash on
// hand off in its last digits once held as a double) or a third decimal is refused by the box, which keeps the focus
// and so never reaches "&Show"; an amount or a text that is no number (taken as 0) goes through.
TEST_F(DailySummary, TheBeginningBalanceTakesOnlyAPlainAmount)
{
    for (const auto &make : EveryDailySummary()) {
        const std::unique_ptr<QDialog> window = make();
        SCOPED_TRACE(window->objectName().toStdString());
        Activate(*window);
        auto *balance = Find<QLineEdit>(*window, QStringLiteral("mskBalance"));
        auto *show = Find<QPushButton>(*window, QStringLiteral("cmdReport(0)"));
        // Refused: sixteen digits, a third decimal and an exponent; each raises one exclamation
        // message and keeps the focus in the box.
        for (const char *typed : {"1234567890123456", "1,000.005", "1e3"}) {
            balance->setFocus();
            balance->setText(QLatin1String(typed));
            ui::MessageScript messages;
            messages.Expect(QStringLiteral("Invalid entry for Beginning Balance."));
            show->setFocus();
            EXPECT_EQ(QApplication::focusWidget(), balance) << typed;
            ASSERT_EQ(messages.Prompts().size(), 1) << typed;
            EXPECT_EQ(messages.Prompts()[0].title, QStringLiteral("Daily Summary"));
            EXPECT_EQ(messages.Prompts()[0].icon, ui::vbExclamation);
        }
        // Accepted: a grouped two-decimal amount, and a text that is no number; the focus moves on
        // and no message appears.
        for (const char *typed : {"1,234.50", "abc"}) {
            balance->setFocus();
            balance->setText(QLatin1String(typed));
            ui::MessageScript none;
            show->setFocus();
            EXPECT_EQ(QApplication::focusWidget(), show) << typed;
            EXPECT_TRUE(none.Prompts().isEmpty()) << typed;
        }
    }
}

// The other typed amounts of the daily summaries are money boxes too, each refusing with its own caption.
TEST_F(DailySummary, EveryTypedAmountTakesOnlyAPlainAmount)
{
    // Box pairs a box's name with the message it raises; Window pairs a factory with its boxes.
    struct Box
    {
        const char *name, *message;
    };
    struct Window
    {
        std::function<std::unique_ptr<QDialog>()> make;
        std::vector<Box> boxes;
    };
    const Window windows[] = {
        {[] { return std::make_unique<frmDailySummary>(); },
         {{"mskDeposit", "Invalid entry for For Deposit."},
          {"mskUncollectedCC", "Invalid entry for Uncollected C.C."},
          {"mskCollectedCC", "Invalid entry for Collected C.C."}}},
        {[] { return std::make_unique<frmDailySummary_YOK>(); }, {{"mskDeposit", "Invalid entry for Deposit."}}},
        {[] { return std::make_unique<frmDailyCashSummary>(); },
         {{"mskAR", "Invalid entry for A/R Collections."}, {"mskExpenses", "Invalid entry for Expenses/Refund."}}},
        {[] { return std::make_unique<frmDailySummary_GERTA>(); },
         {{"mskDeposit", "Invalid entry for For Deposit."},
          {"mskUncollectedCC", "Invalid entry for Uncollected C.C."},
          {"mskCollectedCC", "Invalid entry for Collected C.C."}}},
    };
    for (const Window &w : windows) {
        const std::unique_ptr<QDialog> window = w.make();
        SCOPED_TRACE(window->objectName().toStdString());
        Activate(*window);
        auto *show = Find<QPushButton>(*window, QStringLiteral("cmdReport(0)"));
        for (const Box &b : w.boxes) {
            SCOPED_TRACE(b.name);
            auto *box = Find<QLineEdit>(*window, QLatin1String(b.name));
            box->setFocus();
            // "400.004" has a third decimal and is refused, while "400.00" below is accepted.
            box->setText(QStringLiteral("400.004"));
            {
                ui::MessageScript messages;
                messages.Expect(QLatin1String(b.message));
                show->setFocus();
                EXPECT_EQ(QApplication::focusWidget(), box);
            }
            box->setText(QStringLiteral("400.00"));
            ui::MessageScript none;
            show->setFocus();
            EXPECT_EQ(QApplication::focusWidget(), show);
            EXPECT_TRUE(none.Prompts().isEmpty());
        }
    }
}

// "&Show" pressed while a box holds an amount it refuses (the box never left, or left by a control that checks
// nothing) reports nothing: the box's own message, and the focus back in the box.
TEST_F(DailySummary, ShowRefusesAnAmountItsBoxWouldRefuse)
{
    for (const auto &make : EveryDailySummary()) {
        const std::unique_ptr<QDialog> window = make();
        SCOPED_TRACE(window->objectName().toStdString());
        Activate(*window);
        auto *balance = Find<QLineEdit>(*window, QStringLiteral("mskBalance"));
        balance->setText(QStringLiteral("1e3"));
        // The current report is cleared first, so finding it still empty proves that "&Show" made
        // no report.
        WorkstationState::Instance().CurrentReport.reset();
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Invalid entry for Beginning Balance."));
        // Clicking without leaving the box first, so the refusal comes from "&Show" itself.
        Find<QPushButton>(*window, QStringLiteral("cmdReport(0)"))->click();
        EXPECT_EQ(QApplication::focusWidget(), balance);
        EXPECT_FALSE(WorkstationState::Instance().CurrentReport);
    }
}

// Exit checks no box: a refused amount left typed does not keep the cashier in the window.
TEST_F(DailySummary, ExitLeavesWithARefusedAmountUnchecked)
{
    for (const auto &make : EveryDailySummary()) {
        const std::unique_ptr<QDialog> window = make();
        SCOPED_TRACE(window->objectName().toStdString());
        Activate(*window);
        auto *balance = Find<QLineEdit>(*window, QStringLiteral("mskBalance"));
        // cmdReport(1) is Exit; moving the focus onto it raises no message and leaves the refused
        // amount unchecked.
        auto *exit = Find<QPushButton>(*window, QStringLiteral("cmdReport(1)"));
        balance->setFocus();
        balance->setText(QStringLiteral("400.004"));
        ui::MessageScript none;
        exit->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), exit);
        EXPECT_TRUE(none.Prompts().isEmpty());
    }
}

// Without a client code, the menu shows frmDailySummary modally, and the script rejects it; for
// YOK it opens frmDailySummary_YOK as a visible, modeless child of main, closed at the end.
TEST_F(DailySummary, TheMenuShowsYoksVariantModelessAndTheOthersModally)
{
    frmMainCashier main;
    RegisterSummariesWindows(MainHooks::Instance());
    {
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmDailySummary"), [](QDialog &dialog) { dialog.reject(); });
        MainHooks::Instance().RunCommand(QStringLiteral("mnuDailyCashReportSummary"), main);
        EXPECT_EQ(modals.Shown(), QStringList{QStringLiteral("frmDailySummary")});
    }
    WorkstationState::Instance().SiteSettings.ClientCode = QStringLiteral("YOK");
    MainHooks::Instance().RunCommand(QStringLiteral("mnuDailyCashReportSummary"), main);
    auto *yok = main.findChild<frmDailySummary_YOK *>();
    ASSERT_TRUE(yok);
    EXPECT_TRUE(yok->isVisible());
    EXPECT_FALSE(yok->isModal());
    yok->close();
}

} // namespace
