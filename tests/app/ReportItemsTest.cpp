// Every report item that the Reports menu shows a cashier of the demo hospital runs on the demo rows, for the
// demo client and for each client the README tells a user to switch to: its template is in the client's report
// folder (as the build puts it next to the program), it opens with its values, and its pages are laid out from
// the demo hospital's rows, every text fitting its box in the wider stand-in font. Each item is run as a cashier would:
// its dialog or window answered with what it proposes, the report shown in a viewer.

// The program's source, with its entry point renamed so that the test's own main runs.
#define main NorvaneProgramMain
#include "app/main.cpp"
#undef main

#include "ProgramOnDemoHospital.h"

#include "main/WorkstationState.h"
#include "platform/reports/PagePainter.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportViewer.h"
#include "platform/ui/TestHooks.h"
#include "platform/ui/support/UiTestSupport.h"
#include "printing/modReportMenus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTest>

namespace {

// What a report may say or ask on its way: the offers to export it (answered No), and the cash register's notice
// that it was saved before it is shown.
const QStringList kOnTheWay = {QStringLiteral("Do you wish to export the report?"),
                               QStringLiteral("Do you want to export the file?"),
                               QStringLiteral("Data has been successfully saved.")};

// The texts of the report shown that do not fit their boxes (cut, or an amount turned into "#" marks), as laid
// out in DejaVu Sans, the font that stands in for Arial where it is missing and is wider than Arial.
QStringList TextsThatDoNotFit(const reports::ReportViewer &viewer)
{
    QStringList cut;
    for (const reports::Page &page : viewer.ReportSource()->Render().Pages) {
        for (const reports::PageItem &item : page.Items) {
            if (item.Kind != reports::PageItem::ItemKind::Text)
                continue;
            for (const QString &line : item.Text.split(QLatin1Char('\n'))) {
                if (line.startsWith(QLatin1Char('#')) || reports::TextAdvance(item.Font, line) > item.Rect.width() + 1)
                    cut << QStringLiteral("a text does not fit its box: ") + line;
            }
        }
    }
    return cut;
}

// Whether the action stands in the Reports menu (at any depth).
bool UnderReports(const QAction *action)
{
    for (QObject *holder : action->associatedObjects()) {
        if (auto *menu = qobject_cast<QMenu *>(holder)) {
            if (menu->objectName() == QLatin1String("mnuReports") || UnderReports(menu->menuAction()))
                return true;
        }
    }
    return false;
}

QString PeriodDialogName(PeriodDialogKind kind)
{
    switch (kind) {
    case PeriodDialogKind::ReportDateShift: return QStringLiteral("frmReportDateShift");
    case PeriodDialogKind::ReportDate: return QStringLiteral("frmReportDate");
    case PeriodDialogKind::ReportDateRangeShift: return QStringLiteral("frmReportDateRangeShift");
    case PeriodDialogKind::SelectDate: return QStringLiteral("frmSelectDate");
    case PeriodDialogKind::SelectDateRange: return QStringLiteral("frmSelectDateRange");
    case PeriodDialogKind::SelectQuarter: return QStringLiteral("frmSelectQuarter");
    case PeriodDialogKind::SelectYear: return QStringLiteral("frmSelectYear");
    case PeriodDialogKind::ReportRangeORShift: return QStringLiteral("frmReportRangeORShift");
    }
    return {};
}

void Click(QWidget &window, const char *button)
{
    auto *control = window.findChild<QAbstractButton *>(QString::fromLatin1(button));
    ASSERT_NE(control, nullptr) << qPrintable(window.objectName()) << " " << button;
    control->click();
}

// How a cashier runs an item whose report does not come from a period dialog: the modal windows it shows, in
// order, each answered by the button that runs the report (the report windows that open their report
// themselves show it in a modal viewer), and what is done in the modeless window it opens.
struct Walk
{
    QList<QPair<QString, const char *>> Modals;
    QString Modeless;
    std::function<void(QWidget &)> RunModeless;
};

const QMap<QString, Walk> &Walks()
{
    static const QMap<QString, Walk> walks = {
        {QStringLiteral("mnuDailyORRange"), {{{QStringLiteral("frmReportRangeORShift"), "cmdView"}}, {}, {}}},
        {QStringLiteral("mnuDailyCollectionRangeOR"), {{{QStringLiteral("frmReportRangeORShift"), "cmdView"}}, {}, {}}},
        {QStringLiteral("mnuDailyCashReportSummary"),
         {{{QStringLiteral("frmDailySummary"), "cmdReport(0)"}, {QStringLiteral("frmReport"), nullptr}}, {}, {}}},
        {QStringLiteral("mnuCreditCardReport"), {{{QStringLiteral("frmCCReport"), "cmdView"}}, {}, {}}},
        {QStringLiteral("mnuByDoc"), {{{QStringLiteral("frmDoctorsCopy"), "cmdView"}}, {}, {}}},
        {QStringLiteral("mnuPerDoc"), {{{QStringLiteral("frmPerDoctorPerOR"), "cmdView"}}, {}, {}}},
        {QStringLiteral("mnuPO"), {{{QStringLiteral("frmSortedPerOR"), "cmdView"}}, {}, {}}},
        {QStringLiteral("mnuPOByDoctor"), {{{QStringLiteral("frmSortedPerOR"), "cmdView"}}, {}, {}}},
        {QStringLiteral("mnuDocVoucher"), {{{QStringLiteral("frmReportProfVoucher"), "cmdView"}}, {}, {}}},
        {QStringLiteral("mnuDailyCashCollection"),
         {{}, QStringLiteral("frmDailyCashSummary"), [](QWidget &w) { Click(w, "cmdReport(0)"); }}},
        {QStringLiteral("MnuDailyReportSummabyByORRange"),
         {{},
          QStringLiteral("frmReportByORRange"),
          [](QWidget &w) {
              Find<QLineEdit>(w, QStringLiteral("txtRange1"))->setText(QStringLiteral("OR95001"));
              Find<QLineEdit>(w, QStringLiteral("txtRange2"))->setText(QStringLiteral("OR95010"));
              Click(w, "cmdGenerate");
          }}},
        {QStringLiteral("mnuDoctorsUtilizationReport"),
         {{},
          QStringLiteral("frmDoctorsReport"),
          [](QWidget &w) {
              Find<QRadioButton>(w, QStringLiteral("optReportType(1)"))->click();
              Click(w, "cmdReport(0)");
          }}},
        {QStringLiteral("mnuCashRegisterSummary"),
         {{{QStringLiteral("frmReportDateShift"), "cmdView"}},
          QStringLiteral("frmRegister"),
          [](QWidget &w) { Click(w, "cmdSave"); }}},
    };
    return walks;
}

class ReportItems : public ProgramOnDemoHospital
{
protected:
    void SetUp() override
    {
        ProgramOnDemoHospital::SetUp();
        if (HasFatalFailure())
            return;
        StartUp();
        reports::SetFontFamilyOverride(QStringLiteral("DejaVu Sans"));
        // The templates where the build puts them for the program, in the client's folder.
        WorkstationState::Instance().ReportFolder =
            QDir::toNativeSeparators(QStringLiteral(NORVANE_PROGRAM_FOLDER "/Reports_") + GetParam());
    }

    void TearDown() override
    {
        InstallUiFailureHook();
        reports::SetFontFamilyOverride(QString());
        ProgramOnDemoHospital::TearDown();
    }

    // What a run may do besides a cashier's plain answers: type in a dialog before its button is pressed, and look at
    // each report shown in the main window.
    struct Extra
    {
        std::function<void(QDialog &)> BeforeButton;
        std::function<void(const reports::Report &)> Shown;
    };

    // The viewers that show a report laid out from its data; closes the report windows of the main window.
    int ViewersShowing(QStringList &problems, const Extra &extra)
    {
        int viewing = 0;
        for (QMdiSubWindow *sub : Window()->mdiArea()->subWindowList()) {
            auto *viewer = sub->findChild<reports::ReportViewer *>();
            if (!viewer)
                continue;
            if (viewer->IsViewing()) {
                ++viewing;
                if (extra.Shown)
                    extra.Shown(*viewer->ReportSource());
                problems << TextsThatDoNotFit(*viewer);
            } else
                problems << QStringLiteral("a report window shows nothing: ") + sub->windowTitle();
            sub->close();
        }
        return viewing;
    }

    // Runs the item as a cashier would; what went wrong, in words.
    QStringList Run(QAction &item, int &viewing, const Extra &extra = {})
    {
        QStringList problems;
        ui::SetFailureHook([&problems](const QString &message) {
            for (const QString &expected : kOnTheWay) {
                if (message.contains(expected))
                    return;
            }
            problems << message;
        });
        const QString name = item.objectName();
        const Walk walk = Walks().value(name);
        {
            ui::ModalScript modals;
            QList<QPair<QString, const char *>> steps = walk.Modals;
            if (steps.isEmpty() && walk.Modeless.isEmpty()) {
                for (const ReportRow &row : ReportRows()) {
                    if (row.Item == name)
                        steps.append({PeriodDialogName(row.Dialog), "cmdView"});
                }
            }
            for (const auto &step : steps) {
                const char *button = step.second;
                modals.On(step.first, [&viewing, &problems, &extra, button](QDialog &dialog) {
                    if (button) {
                        if (extra.BeforeButton)
                            extra.BeforeButton(dialog);
                        // The window that stays open for more reports is closed once its report is shown.
                        Click(dialog, button);
                        if (dialog.isVisible())
                            dialog.close();
                        return;
                    }
                    // A modal viewer: it shows its report, then the cashier closes it.
                    auto *viewer = dialog.findChild<reports::ReportViewer *>();
                    if (viewer && viewer->IsViewing()) {
                        ++viewing;
                        problems << TextsThatDoNotFit(*viewer);
                    } else
                        problems << QStringLiteral("the modal viewer shows nothing");
                    dialog.close();
                });
            }
            item.trigger();
            if (!walk.Modeless.isEmpty()) {
                QWidget *window = Window()->findChild<QWidget *>(walk.Modeless);
                if (!window) {
                    for (QWidget *top : QApplication::topLevelWidgets()) {
                        if (top->objectName() == walk.Modeless && top->isVisible())
                            window = top;
                    }
                }
                if (window)
                    walk.RunModeless(*window);
                else
                    problems << QStringLiteral("the window %1 did not open").arg(walk.Modeless);
            }
        }
        viewing += ViewersShowing(problems, extra);
        InstallUiFailureHook();
        return problems;
    }
};

TEST_P(ReportItems, EveryVisibleReportItemRunsOnTheDemoRows)
{
    QStringList run;
    for (QAction *item : Window()->Menu().Commands) {
        if (!Reachable(item) || !UnderReports(item))
            continue;
        SCOPED_TRACE(qPrintable(item->objectName()));
        run << item->objectName();
        int viewing = 0;
        const QStringList problems = Run(*item, viewing);
        EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(QStringLiteral("\n")));
        EXPECT_EQ(viewing, 1) << "a report shown";
    }
    // The walk saw the Reports menu, and the items every client shows among them.
    for (const char *item : {"mnuDailyCollectionAll", "mnuReportOutstandingTR", "mnuPostedTemporaryReceipts",
                             "MnuDailyReportSummabyByORRange", "mnuDailyCashCollection"})
        EXPECT_TRUE(run.contains(QString::fromLatin1(item))) << item << "\n" << qPrintable(run.join(u' '));
    if (QLatin1String(GetParam()) == QLatin1String("SOKAN")) {
        for (const char *item : {"mnuDoctorsUtilizationReport", "mnuReportsDeposits", "mnuCashRegisterSummary",
                                 "mnuScheduleofDiscounts", "mnuDailyOPDCashCollection"})
            EXPECT_TRUE(run.contains(QString::fromLatin1(item))) << item;
    }
}

INSTANTIATE_TEST_SUITE_P(Clients, ReportItems, ::testing::Values("DEMO", "SOKAN", "FAW"));

// A cashier who works from the keyboard types the report's date as its dialog opens, on every opening of the dialog
// kept from one report to the next.
class TypedReportDates : public ReportItems
{
protected:
    // Runs the item as a cashier would, the date typed at once as its dialog opens: whether the report shown was run
    // for that date (one of its values is the date).
    bool RunFor(const QString &item, const QDate &date)
    {
        QAction *action = nullptr;
        for (QAction *command : Window()->Menu().Commands) {
            if (command->objectName() == item)
                action = command;
        }
        if (!action)
            return false;
        bool runFor = false;
        int viewing = 0;
        const QStringList problems =
            Run(*action, viewing,
                {[&date](QDialog &) {
                     QTest::keyClicks(QApplication::focusWidget(), date.toString(QStringLiteral("MMddyyyy")));
                 },
                 [&date, &runFor](const reports::Report &report) {
                     for (const reports::ParameterField &field : report.ParameterFields()) {
                         const QVariant value = field.CurrentValue();
                         runFor = runFor || value.toDate() == date || value.toDateTime().date() == date ||
                                  value.toString() == date.toString(QStringLiteral("MM/dd/yyyy"));
                     }
                 }});
        EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(QStringLiteral("\n")));
        return runFor && viewing == 1;
    }
};

TEST_P(TypedReportDates, ADateTypedAsTheDialogOpensIsTheDateTheReportIsRunFor)
{
    // The items of the Reports menu that share each kept dialog: the first run three times, the next once after it.
    QMap<PeriodDialogKind, QStringList> items;
    for (const ReportRow &row : ReportRows()) {
        for (QAction *command : Window()->Menu().Commands) {
            if (command->objectName() == row.Item && Reachable(command) &&
                (row.Dialog == PeriodDialogKind::ReportDateShift || row.Dialog == PeriodDialogKind::ReportDate))
                items[row.Dialog] << row.Item;
        }
    }
    int daysBack = 0;
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        ASSERT_GE(it.value().size(), 2) << qPrintable(PeriodDialogName(it.key()));
        for (const QString &item : {it.value()[0], it.value()[0], it.value()[0], it.value()[1]}) {
            const QDate date = QDate::currentDate().addDays(-++daysBack);
            EXPECT_TRUE(RunFor(item, date)) << qPrintable(item) << " for " << qPrintable(date.toString());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Demo, TypedReportDates, ::testing::Values("DEMO"));

} // namespace
