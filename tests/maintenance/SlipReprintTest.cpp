/*
 * Tests the reprints of credit memos and assessment slips through frmReprintSlip, and the
 * principal OR print from frmPrincipalOR. Viewer finds a shown frmReportViewer by its window
 * title, which is how each test reaches the report a reprint opened. Rendered flattens the
 * rendered pages into one string for text checks. TearDown removes the viewers left behind, since
 * the reprints show them without a modal script to close them.
 */
#include "maintenance/InquiryTest.h"

#include "common/Find.h"
#include "hospital/clsCurrentUser.h"
#include "main/MainHooks.h"
#include "main/frmMainCashier.h"
#include "maintenance/MaintenanceCommands.h"
#include "maintenance/frmPrincipalOR.h"
#include "maintenance/frmReprintSlip.h"
#include "platform/reports/ReportViewer.h"
#include "platform/ui/ModalScript.h"
#include "printing/frmReport.h"
#include "printing/frmReportViewer.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class SlipReprint : public InquiryTest
{
protected:
    void TearDown() override
    {
        // Viewers stay open after a reprint; deleteLater removes them once the event loop next
        // runs.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<frmReportViewer *>(widget))
                widget->deleteLater();
        }
        InquiryTest::TearDown();
    }

    // The viewer window shown under the caption.
    static frmReportViewer *Viewer(const QString &caption)
    {
        // A top-level window, or a child of the main window when there is one.
        for (QWidget *widget : QApplication::allWidgets()) {
            // Any widget is searched, top-level or not, and the first viewer whose title matches
            // is returned.
            auto *viewer = qobject_cast<frmReportViewer *>(widget);
            if (viewer && viewer->windowTitle() == caption)
                return viewer;
        }
        return nullptr;
    }

    static QString Rendered(const reports::Report &report)
    {
        QStringList texts;
        // Takes every item's text on every page in order, joined by '|' so that a test can look
        // for any shown value with contains.
        for (const reports::Page &page : report.Render().Pages)
            for (const reports::PageItem &item : page.Items)
                texts << item.Text;
        return texts.join(QLatin1Char('|'));
    }
};

TEST_F(SlipReprint, MemoAndAssessmentSlipOpenTheirTemplatesWithTheNumberAsTyped)
{
    // The memo row is inserted straight into the table, outside any posting, so the books rule on
    // receipt money is waived for it.
    WaiveBooksRule(books::Rule::ReceiptMoney, "the memo rows are written to be printed, not posted");
    Insert(QStringLiteral("BILLING..tbCashCreditMemo"), {{"LineID", 1},
                                                         {"RevenueID", "PH"},
                                                         {"CMNumber", "CM1234567"},
                                                         {"ItemID", "MED1"},
                                                         {"Quantity", 2},
                                                         {"Amount", 120},
                                                         {"ORNumber", "OR0094001"}});
    RegisterMaintenanceWindows(MainHooks::Instance());
    frmMainCashier main;
    // The reprints of assessment slips and the card and item windows are registered but stay hidden.
    for (const char *item : {"mnuReprintSlip", "mnuCardTrans", "mnuItem"}) {
        // Each command must be registered and have its menu item, yet that item is hidden.
        EXPECT_TRUE(MainHooks::Instance().HasCommand(QLatin1String(item))) << item;
        ASSERT_TRUE(main.Item(QLatin1String(item))) << item;
        EXPECT_FALSE(main.Item(QLatin1String(item))->isVisible()) << item;
    }
    // The assessment slip passes the current user's name as its third value.
    const QString employeeName = WorkstationState::Instance().CurrentUser->EmployeeName();

    const struct
    {
        const char *command;
        const char *caption;
        const char *typed;
        const char *number; // as the box takes it: at most 10 characters
        const char *file;
        const char *viewer;
        QVariantList values;
    } cases[] = {
        {"mnuReprinting",
         "CM Number:",
         "CM1234567",
         "CM1234567",
         "CreditMemo.rpt",
         "Credit Memo",
         {QStringLiteral("CM1234567"), 2, QStringLiteral("REPRINT")}},
        {"mnuReprintSlip",
         "Assessment #: ",
         "AS-94-LONGER",
         "AS-94-LONG",
         "AssessSlip.rpt",
         "Assessment Slip",
         {QStringLiteral("AS-94-LONG"), QStringLiteral("100 Demo Avenue, Sample City"), employeeName}},
        // Nothing is checked: an empty number is reprinted too.
        {"mnuReprintSlip",
         "Assessment #: ",
         "",
         "",
         "AssessSlip.rpt",
         "Assessment Slip",
         {QString(), QStringLiteral("100 Demo Avenue, Sample City"), employeeName}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        bool closedFirst = false;
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmReprintSlip"), [&](QDialog &window) {
            EXPECT_EQ(window.windowTitle(), QStringLiteral("Assessment Slip Reprinting"));
            // Both commands open the window under the same title; only this caption tells the memo
            // mode from the slip mode.
            EXPECT_EQ(Find<QLabel>(window, "Label3(0)")->text(), QLatin1String(c.caption));
            auto *box = Find<QLineEdit>(window, "txtRefNum");
            box->setFocus();
            // Typed key by key so the box's length limit applies: the 12 characters of
            // AS-94-LONGER are cut to the 10 of AS-94-LONG.
            QTest::keyClicks(box, QLatin1String(c.typed));
            EXPECT_EQ(box->text(), QLatin1String(c.number));
            // Records, as the window finishes, whether the viewer is still absent; the entry
            // window must close before the report opens.
            QObject::connect(&window, &QDialog::finished, &window,
                             [&closedFirst, &c] { closedFirst = !Viewer(QLatin1String(c.viewer)); });
            Find<QPushButton>(window, "cmdView")->click();
        });
        EXPECT_TRUE(MainHooks::Instance().RunCommand(QLatin1String(c.command), main));
        EXPECT_TRUE(closedFirst);
        frmReportViewer *viewer = Viewer(QLatin1String(c.viewer));
        ASSERT_TRUE(viewer);
        const auto report = viewer->ShownReport();
        ASSERT_TRUE(report);
        EXPECT_EQ(QFileInfo(report->FilePath()).fileName(), QLatin1String(c.file));
        // Only the report's leading values are compared, as many as the case lists.
        EXPECT_EQ(ValuesOf(*report).mid(0, c.values.size()), c.values);
        // Deleted so that the next case, which may use the same caption, cannot find this viewer.
        delete viewer;
    }
    // Opening the memo report is audited with its full path in the demo report folder.
    EXPECT_TRUE(
        AuditLine().contains(QLatin1String("Open Report: ") + DemoReportFolder() + QLatin1String("\\CreditMemo.rpt;")));
}

TEST_F(SlipReprint, MemoReprintCarriesTheHospitalsNameAndAddress)
{
    WaiveBooksRule(books::Rule::ReceiptMoney, "the memo rows are written to be printed, not posted");
    Insert(QStringLiteral("BILLING..tbCashCreditMemo"), {{"LineID", 1},
                                                         {"RevenueID", "PH"},
                                                         {"CMNumber", "CM57"},
                                                         {"ItemID", "MED1"},
                                                         {"Quantity", 2},
                                                         {"Amount", 1000},
                                                         {"ORNumber", "OR0094001"}});
    frmReprintSlip window;
    // ReportType 1 is the memo mode, as the Credit Memo viewer it opens shows.
    window.ReportType = 1;
    window.show();
    Find<QLineEdit>(window, "txtRefNum")->setText(QStringLiteral("CM57"));
    Find<QPushButton>(window, "cmdView")->click();
    frmReportViewer *viewer = Viewer(QStringLiteral("Credit Memo"));
    ASSERT_TRUE(viewer);
    const QString text = Rendered(*viewer->ShownReport());
    // The rendered memo shows the hospital's name and address, the memo number, and the 1000
    // amount with grouping and two decimals.
    for (const char *shown : {"Norvane Demo Hospital", "100 Demo Avenue, Sample City", "CM57", "1,000.00"})
        EXPECT_TRUE(text.contains(QLatin1String(shown))) << shown << "\n" << qPrintable(text);
}

TEST_F(SlipReprint, PrincipalORPrintsOnEnterUnderTheHeadCashierAndClosesOnEscape)
{
    Insert(QStringLiteral("BILLING..tbCashPrincipalOR"),
           {{"PrincipalOR", "P0094"}, {"ReportDate", QDate(2026, 12, 13)}, {"RemitDate", QDate(2026, 12, 14)}});
    WorkstationState &ws = WorkstationState::Instance();
    // The window proposes the workstation's principal OR number, and the print runs under the head
    // cashier set here.
    ws.ReceiptSeries.PrincipalORNumber = QStringLiteral("P0094");
    ws.CashOptions.HeadCashierID = QString::fromLatin1(Cashier);

    frmPrincipalOR window;
    window.show();
    QApplication::setActiveWindow(&window);
    auto *box = Find<QLineEdit>(window, "txtPrincipalOR");
    EXPECT_EQ(box->text(), QStringLiteral("P0094"));
    box->setFocus();

    QVariantMap values;
    ui::ModalScript modals;
    // Parameter names are upper-cased so they can be looked up whatever case the report uses.
    modals.On<frmReport>([&](frmReport &viewer) {
        for (const reports::ParameterField &field : viewer.crvReport()->ReportSource()->ParameterFields())
            values.insert(field.Name().toUpper(), field.CurrentValue());
        viewer.close();
    });
    // Enter prints without a button press; the two dates come from the principal OR row in
    // month/day/year form.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(values.value(QStringLiteral("RECEIPTNUM")), QStringLiteral("P0094"));
    EXPECT_EQ(values.value(QStringLiteral("CASHIER")).toString(), QStringLiteral("Ana L. Reyes"));
    EXPECT_EQ(values.value(QStringLiteral("PAYMODE")).toString(), QStringLiteral("CASH"));
    EXPECT_EQ(values.value(QStringLiteral("USERID")).toString(), QString::fromLatin1(Cashier));
    EXPECT_EQ(values.value(QStringLiteral("COLLECTIONDATE")).toString(), QStringLiteral("12/13/2026"));
    EXPECT_EQ(values.value(QStringLiteral("REMITTANCEDATE")), QStringLiteral("12/14/2026"));
    // The window stays open after printing; only Escape closes it.
    EXPECT_TRUE(window.isVisible());

    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

} // namespace
