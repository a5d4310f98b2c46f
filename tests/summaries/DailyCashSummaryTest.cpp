// The daily cash collection summary: the values by position of the template and of its sub-reports (the demo
// template and client TAVIN's), the collector look-up, and what the demo template lists.

#include "SummariesTest.h"
#include "main/MainHooks.h"
#include "printing/modReportRunner.h"
#include "summaries/SummariesCommands.h"
#include "summaries/frmDailyCashSummary.h"
#include "summaries/modSummaries.h"

#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

class DailyCashSummary : public SummariesTest
{
protected:
    // A missing sub-report yields the one-element list "<missing>", so a comparison fails with a
    // readable value and no null is dereferenced.
    static QVariantList SubValues(const reports::Report &report, const char *name)
    {
        const reports::Report *sub = report.Subreport(QString::fromLatin1(name));
        return sub ? Values(*sub) : QVariantList{QStringLiteral("<missing>")};
    }

    // Opens the window from the menu, as the cashier does.
    frmDailyCashSummary *OpenFromMenu(frmMainCashier &main)
    {
        // The windows are registered before the command so that "mnuDailyCashCollection" resolves;
        // the window is then found as a child of main and activated so that focus changes run its
        // checks.
        RegisterSummariesWindows(MainHooks::Instance());
        MainHooks::Instance().RunCommand(QStringLiteral("mnuDailyCashCollection"), main);
        auto *window = main.findChild<frmDailyCashSummary *>();
        if (window)
            Activate(*window);
        return window;
    }
};

// One collector typed with trailing spaces, with balance, A/R and expenses: the look-up gets the
// text as typed, while the report gets it trimmed along with the three amounts.
TEST_F(DailyCashSummary, OneCollectorTrimmedWithNineValuesAndFourSubreports)
{
    frmMainCashier main;
    main.show();
    frmDailyCashSummary *window = OpenFromMenu(main);
    ASSERT_TRUE(window);
    // A QPointer becomes null if the window is deleted, so the final check holds whether reporting
    // closes the window by hiding it or by deleting it.
    const QPointer<frmDailyCashSummary> guard(window);
    auto *code = Find<QLineEdit>(*window, QStringLiteral("txtCollectorID"));
    code->setFocus();
    // The employee row is added after the window opens and before the look-up, so leaving the code
    // box finds CASHIER2.
    Exec("INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, LastName, FirstName, departmentid) VALUES ('CASHIER2', "
         "'LIM', 'ANA', '47')");
    code->setText(QStringLiteral("CASHIER2  "));
    auto *balance = Find<QLineEdit>(*window, QStringLiteral("mskBalance"));
    balance->setFocus(); // leaving the code box looks it up
    // The grouping comma is accepted: "1,000.50" reaches the report as 1000.5.
    balance->setText(QStringLiteral("1,000.50"));
    Find<QLineEdit>(*window, QStringLiteral("mskAR"))->setText(QStringLiteral("200"));
    Find<QLineEdit>(*window, QStringLiteral("mskExpenses"))->setText(QStringLiteral("50"));
    Find<QPushButton>(*window, QStringLiteral("cmdReport(0)"))->click();

    EXPECT_EQ(TraceStartingWith(QStringLiteral("BILLING..spCash_CollectorValidate")),
              QStringList{QStringLiteral("BILLING..spCash_CollectorValidate 'CASHIER2  '")})
        << "looked up as typed";
    const auto report = WorkstationState::Instance().CurrentReport;
    ASSERT_TRUE(report);
    EXPECT_EQ(report->Name(), QStringLiteral("DailyCashCollectionReportSummary"));
    const QVariantList values = Values(*report);
    // Nine values by position: 0 the date, 1 the collector, 2 empty, 3 to 5 balance, A/R and
    // expenses, 6 and 7 the hospital name and city.
    ASSERT_EQ(values.size(), 9);
    EXPECT_EQ(values[0].toDate(), QDate(2024, 1, 7));
    EXPECT_EQ(values[1], QVariant(QStringLiteral("CASHIER2"))) << "sent trimmed";
    EXPECT_EQ(values[2], QVariant(QString()));
    EXPECT_EQ(values[3].toDouble(), 1000.5);
    EXPECT_EQ(values[4].toDouble(), 200);
    EXPECT_EQ(values[5].toDouble(), 50);
    EXPECT_EQ(values[6], QVariant(QStringLiteral("NORVANE TEST HOSPITAL")));
    EXPECT_EQ(values[7], QVariant(QStringLiteral("SAMPLE CITY")));
    // mid(1) skips each sub-report's first value; CHECKS and CREDIT CARD then take the collector
    // and two empty values, DEPOSIT and CREDITMEMO the collector and one.
    for (const char *name : {"CHECKS", "CREDIT CARD"})
        EXPECT_EQ(SubValues(*report, name).mid(1), (QVariantList{QStringLiteral("CASHIER2"), QString(), QString()}))
            << name;
    for (const char *name : {"DEPOSIT", "CREDITMEMO"})
        EXPECT_EQ(SubValues(*report, name).mid(1), (QVariantList{QStringLiteral("CASHIER2"), QString()})) << name;

    // The one collector's receipts of the day.
    const QStringList texts = RenderedTexts(*report);
    // The listing is narrowed to the chosen collector: OR0000005 appears and OR0000001 does not.
    EXPECT_TRUE(texts.contains(QStringLiteral("OR0000005")));
    EXPECT_FALSE(texts.contains(QStringLiteral("OR0000001")));

    const QList<QMdiSubWindow *> viewers = main.mdiArea()->subWindowList();
    ASSERT_EQ(viewers.size(), 1);
    EXPECT_EQ(viewers[0]->windowTitle(), QStringLiteral("Daily Collection Report"));
    // After the report, the window is either gone or hidden.
    EXPECT_TRUE(!guard || !guard->isVisible()) << "the window closes after the report";
}

// Option 0 disables the code box and option 1 enables it again with the typed code kept; reporting
// under option 0 sends an empty collector to the report and each of its four sub-reports.
TEST_F(DailyCashSummary, AllEncodersSendsNoCollectorAndTheReportCountsEveryReceiptNotCancelled)
{
    frmMainCashier main;
    main.show();
    frmDailyCashSummary *window = OpenFromMenu(main);
    ASSERT_TRUE(window);
    auto *code = Find<QLineEdit>(*window, QStringLiteral("txtCollectorID"));
    code->setText(QStringLiteral("CASHIER1"));
    Find<QRadioButton>(*window, QStringLiteral("optReportOption(0)"))->click();
    EXPECT_FALSE(code->isEnabled());
    Find<QRadioButton>(*window, QStringLiteral("optReportOption(1)"))->click();
    EXPECT_TRUE(code->isEnabled());
    EXPECT_EQ(code->text(), QStringLiteral("CASHIER1"));
    Find<QRadioButton>(*window, QStringLiteral("optReportOption(0)"))->click();
    Find<QPushButton>(*window, QStringLiteral("cmdReport(0)"))->click();

    const auto report = WorkstationState::Instance().CurrentReport;
    ASSERT_TRUE(report);
    EXPECT_EQ(Values(*report)[1], QVariant(QString()));
    for (const char *name : {"CHECKS", "CREDIT CARD", "DEPOSIT", "CREDITMEMO"})
        EXPECT_EQ(SubValues(*report, name)[1], QVariant(QString())) << name;
    const QStringList texts = RenderedTexts(*report);
    // Every receipt not cancelled is listed; OR0000004 is left out, and the totals shown cover the
    // whole day.
    for (const char *refNum : {"OR0000001", "OR0000002", "OR0000003", "OR0000005", "OR0000006M"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(refNum))) << refNum;
    EXPECT_FALSE(texts.contains(QStringLiteral("OR0000004"))) << "cancelled";
    EXPECT_TRUE(texts.contains(QStringLiteral("7,450.00"))) << "the day's total";
    EXPECT_TRUE(texts.contains(QStringLiteral("2,500.00"))) << "the cheques' total";
}

// An unknown collector shows the not-found message when the box loses focus, takes the focus back
// and leaves the name box empty.
TEST_F(DailyCashSummary, ACollectorNotOnFileKeepsTheFocus)
{
    frmDailyCashSummary window;
    Activate(window);
    auto *code = Find<QLineEdit>(window, QStringLiteral("txtCollectorID"));
    code->setFocus();
    code->setText(QStringLiteral("NOBODY"));
    ui::MessageScript messages;
    // The message is expected before the focus moves, because leaving the box is what raises it.
    messages.Expect(QStringLiteral("Collector not found on file."));
    Find<QLineEdit>(window, QStringLiteral("mskBalance"))->setFocus();
    EXPECT_TRUE(code->hasFocus());
    EXPECT_TRUE(Find<QLineEdit>(window, QStringLiteral("txtCollectorName"))->text().isEmpty());
}

// TAVIN's template is written into a temporary folder, and the report folder and client code are
// pointed at it, so the collection report is built for that client.
TEST_F(DailyCashSummary, TavinRunsTheCashiersReportWithFiveValuesAndItsOwnSubreports)
{
    // Client TAVIN's template, with just the parameters the window fills.
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("CashierReport.rpt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // sub builds one sub-report with count string parameters named P0 onwards; sub("CREDITMEMO",
    // 3) declares P0, P1 and P2.
    const auto sub = [](const char *name, int count) -> QByteArray {
        QByteArray xml = QByteArray("<Subreport name=\"");
        xml += name;
        xml += "\"><Report><Parameters>";
        for (int i = 0; i < count; ++i)
            xml += "<Parameter name=\"P" + QByteArray::number(i) + "\" type=\"string\"/>";
        xml += "</Parameters></Report></Subreport>";
        return xml;
    };
    // The main template declares six parameters; only five values are filled, so Extra stays null.
    QByteArray xml("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Report><Parameters>"
                   "<Parameter name=\"ReportDate\" type=\"date\"/><Parameter name=\"Balance\" type=\"number\"/>"
                   "<Parameter name=\"Encoder\" type=\"string\"/><Parameter name=\"Hospital\" type=\"string\"/>"
                   "<Parameter name=\"Address\" type=\"string\"/><Parameter name=\"Extra\" type=\"string\"/>"
                   "</Parameters><Subreports>");
    for (const auto &[name, count] :
         {std::pair{"CHECKS", 4}, {"CREDIT CARD", 4}, {"CREDITMEMO", 3}, {"ARInpatient", 2}, {"rptUsedReceipt", 3}})
        xml += sub(name, count);
    xml += "</Subreports></Report>";
    file.write(xml);
    file.close();
    WorkstationState &ws = WorkstationState::Instance();
    ws.ReportFolder = folder.path();
    ws.SiteSettings.ClientCode = QStringLiteral("TAVIN");

    DailyCollectionInput input;
    input.ReportDate = QDate(2024, 1, 7);
    input.Collector = QStringLiteral("CASHIER1");
    input.Balance = QStringLiteral("100");
    input.AR = QStringLiteral("200");
    input.ClientCode = ws.SiteSettings.ClientCode;
    // The input is built directly, without the window, and DailyCollectionReport picks the
    // template and values from its client code.
    OpenRunnerReport(DailyCollectionReport(input));
    const auto report = ws.CurrentReport;
    ASSERT_TRUE(report);
    const QVariantList values = Values(*report);
    // Value 1 is the balance 100 and values 3 and 4 the hospital and city; the A/R amount of 200
    // appears nowhere.
    ASSERT_EQ(values.size(), 6);
    EXPECT_EQ(values[1].toDouble(), 100);
    EXPECT_EQ(values[3], QVariant(QStringLiteral("NORVANE TEST HOSPITAL")));
    EXPECT_EQ(values[4], QVariant(QStringLiteral("SAMPLE CITY")));
    EXPECT_TRUE(values[5].isNull()) << "five values: the A/R amount is not sent";
    // ARInpatient gets only the date, its second parameter left null; rptUsedReceipt gets the
    // date, the collector and an empty value, and CHECKS and CREDITMEMO keep their declared sizes.
    EXPECT_EQ(SubValues(*report, "ARInpatient"), (QVariantList{QStringLiteral("01/07/2024"), QVariant()}))
        << "the date alone";
    EXPECT_EQ(SubValues(*report, "rptUsedReceipt"),
              (QVariantList{QStringLiteral("01/07/2024"), QStringLiteral("CASHIER1"), QString()}));
    EXPECT_EQ(SubValues(*report, "CHECKS").size(), 4);
    EXPECT_EQ(SubValues(*report, "CREDITMEMO").size(), 3);
}

} // namespace
