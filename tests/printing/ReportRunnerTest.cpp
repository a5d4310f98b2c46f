/*
 * Tests the functions that open, log on, export, print and show reports, using a template written
 * in SetUp. Each test opens it through OpenReportWithParameters or OpenReport, which make it the
 * report Current() returns. The tests then check its parameter values and table locations, the
 * audit remark, the Excel export prompt and Printed. ShowReport and PrintReportCopies release the
 * current report once it has printed or its viewer has closed, leaving Current() null.
 */
#include "PrintingTest.h"
#include "common/Find.h"

#include "hospital/clsCurrentUser.h"
#include "main/frmMainCashier.h"
#include "platform/reports/ReportError.h"
#include "platform/reports/ReportViewer.h"
#include "platform/text/Format.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"
#include "printing/frmReportViewer.h"
#include "printing/frmReportViewervbModal.h"

#include <QDate>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// A report with one table, four parameters of different types, and a sub-report on another database with a
// date parameter; it prints its text parameter.
const char *const ParameterTemplate = R"XML(<?xml version="1.0" encoding="UTF-8"?>
<Report>
  <Tables><Table name="Dump" location="BILLING.dbo.tbCashDumpOR"/></Tables>
  <Parameters>
    <Parameter name="Label" type="string"/>
    <Parameter name="When" type="date"/>
    <Parameter name="Stamp" type="datetime"/>
    <Parameter name="Amount" type="number"/>
  </Parameters>
  <Query>SELECT COUNT(*) AS Lines FROM {Dump} WHERE userid = {?Label}</Query>
  <Detail height="240"><Field x="0" y="0" width="6000" height="240" value="'Report ' &amp; {?Label}"/></Detail>
  <Subreports>
    <Subreport name="Stock">
      <Report>
        <Tables><Table name="Items" location="INVENTORY.dbo.tbStock"/></Tables>
        <Parameters>
          <Parameter name="When" type="date"/>
          <Parameter name="Note" type="string"/>
        </Parameters>
      </Report>
    </Subreport>
  </Subreports>
</Report>
)XML";

class ReportRunner : public PrintingTest
{
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        // Every test opens this one file; the template needs no changes between tests.
        path = WriteTemplate(QStringLiteral("Parameters.rpt"), QString::fromLatin1(ParameterTemplate));
    }

    QVariantList Values(const reports::Report &report) const { return ValuesOf(report); }

    // Reads C001's log-in remark, which the tests expect to start as "LogIn (CASHIER):".
    QString AuditLine()
    {
        return Scalar(QStringLiteral("SELECT Remarks FROM BILLING..tbBilling_UserLogin WHERE EmployeeID = 'C001'"));
    }

    QString path;
};

// Values fill fields by position: missing values stay null and extra values are dropped. A date
// given to the datetime field becomes a QDateTime with no time, and the integer 5 given to the
// number field becomes 5.0.
TEST_F(ReportRunner, GivesTheValuesByPositionAsFarAsBothTheValuesAndTheFieldsReach)
{
    const QVariant none;
    const QString a = QStringLiteral("A");
    const QDate date(2026, 12, 13);
    struct Case
    {
        const char *what;
        QVariantList values;
        QVariantList expected;
    };
    const QList<Case> cases = {
        {"no values (upper bound -1)", {}, {none, none, none, none}},
        {"fewer values than fields", {a, date}, {a, date, none, none}},
        {"more values than fields",
         {a, date, date, 5, QStringLiteral("extra"), 7},
         {a, date, QDateTime(date, QTime()), 5.0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case opens the report anew, so Current() only holds that case's values.
        OpenReportWithParameters(QStringLiteral("Billing"), path, c.values);
        EXPECT_EQ(Values(*Current()), c.expected);
    }
}

TEST_F(ReportRunner, ConvertsTextToDatesForDateFieldsOnly)
{
    const QString text = QStringLiteral("12/13/2026");
    // Date text is parsed only for the date and datetime fields; "2:30 PM" is read on a 12-hour
    // clock as 14:30.
    OpenReportWithParameters(QStringLiteral("Billing"), path, {text, text, QStringLiteral("12/13/2026 2:30 PM")});
    const QVariantList values = Values(*Current());
    EXPECT_EQ(values[0], QVariant(text)) << "a text field keeps the text";
    EXPECT_EQ(values[1], QVariant(QDate(2026, 12, 13)));
    EXPECT_EQ(values[2].toDateTime(), QDateTime(QDate(2026, 12, 13), QTime(14, 30)));

    // The sub-report gets its values unchanged: its text field keeps a date's text as text.
    SetSubreportParameters(QStringLiteral("Stock"), {text, text});
    // Field 1 of "Stock" is its text field "Note", so the date text stays text there.
    EXPECT_EQ(Values(Current()->OpenSubreport(QStringLiteral("Stock"))).value(1), QVariant(text));

    // A text that is no date stops the opening where it occurs: the new report is current, half set up.
    const auto before = Current();
    EXPECT_THROW(OpenReportWithParameters(QStringLiteral("Billing"), path, {text, QStringLiteral("tomorrow")}),
                 reports::ReportError);
    EXPECT_NE(Current(), before);
}

// Opening for "Inventory" moves the main table from BILLING to Inventory with the current user's
// server and log-on. Sub-report tables go to Billing whatever database is named. A standalone
// table's location keeps only its table part, now under BILLING.
TEST_F(ReportRunner, MovesTablesToTheDatabaseAndSubreportTablesToBillingWithTheUsersLogOn)
{
    WorkstationState &ws = WorkstationState::Instance();
    OpenReportWithParameters(QStringLiteral("Inventory"), path, {});
    EXPECT_EQ(Current()->ReportTitle(), QStringLiteral("Norvane Demo Hospital"));
    EXPECT_EQ(Current()->ReportComments(), QStringLiteral("100 Demo Avenue, Sample City"));
    const reports::Table &table = Current()->Tables().first();
    EXPECT_EQ(table.Location(), QStringLiteral("Inventory.dbo.tbCashDumpOR"));
    EXPECT_EQ(table.ConnectionInfo().DatabaseName, QStringLiteral("Inventory"));
    EXPECT_EQ(table.ConnectionInfo().ServerName, ws.CurrentUser->ServerName());
    EXPECT_EQ(table.ConnectionInfo().UserID, QStringLiteral("cashier1"));

    SetSubreportParameters(QStringLiteral("Stock"), {});
    const reports::Table &items = Current()->OpenSubreport(QStringLiteral("Stock")).Tables().first();
    EXPECT_EQ(items.Location(), QStringLiteral("Billing.dbo.tbStock"));
    EXPECT_EQ(items.ConnectionInfo().DatabaseName, QStringLiteral("Billing"));

    reports::Table own(QStringLiteral("Own"), QStringLiteral("PATIENT_DATA..tbMaster"));
    LogOnReportTable(own);
    EXPECT_EQ(own.Location(), QStringLiteral("BILLING..tbMaster"));
    EXPECT_EQ(own.ConnectionInfo().DatabaseName, QStringLiteral("BILLING"));
}

// The order matters. OpenReportWithParameters leaves the remark as it was, and OpenReport then
// appends "Open Report: <path>;".
TEST_F(ReportRunner, OpenReportWritesTheAuditRemarkAndTheReceiptRoadDoesNot)
{
    OpenReportWithParameters(QStringLiteral("Billing"), path, {});
    EXPECT_EQ(AuditLine(), QStringLiteral("LogIn (CASHIER):"));
    OpenReport(QStringLiteral("Billing"), path, {});
    EXPECT_EQ(AuditLine(), QStringLiteral("LogIn (CASHIER):Open Report: ") + path + QStringLiteral(";"));
}

// The export writes to the current folder, so the test moves into a temporary one and comes back
// at the end. The file name carries today's date as MMddyyyy.
TEST_F(ReportRunner, OffersTheExcelExportOnlyToWunolAndGanpAndOnlyFromOpenReport)
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    const QString file = QStringLiteral("Cashier Report ") +
                         text::Format(QDate::currentDate(), QStringLiteral("MMddyyyy")) + QStringLiteral(".xls");
    WorkstationState &ws = WorkstationState::Instance();
    {
        // A script with no expected boxes fails on any box, which covers DEMO and the WUNOL
        // receipt road.
        ui::MessageScript messages; // no box may show: DEMO, and the receipt road for WUNOL
        OpenReport(QStringLiteral("Billing"), path, {});
        ws.SiteSettings.ClientCode = QStringLiteral("WUNOL");
        OpenReportWithParameters(QStringLiteral("Billing"), path, {});
    }
    for (const char *client : {"WUNOL", "GANP"}) {
        SCOPED_TRACE(client);
        ws.SiteSettings.ClientCode = QString::fromLatin1(client);
        ui::MessageScript messages;
        // Answering No writes nothing.
        messages.Expect(QStringLiteral("Do you wish to export the report?")).Answer(ui::vbNo);
        OpenReport(QStringLiteral("Billing"), path, {});
        EXPECT_FALSE(QFile::exists(file));
        // Yes twice: the same day's exports write the same file.
        for (int i = 0; i < 2; ++i) {
            messages.Expect(QStringLiteral("Do you wish to export the report?")).Answer(ui::vbYes);
            messages.Expect(QStringLiteral("Report was successfully exported to ") + file);
            OpenReport(QStringLiteral("Billing"), path, {QStringLiteral("A")});
            EXPECT_TRUE(QFile::exists(file));
        }
        // Prompt 0 is the question answered No, prompt 1 the first Yes, and prompt 2 the success
        // notice that follows it.
        EXPECT_EQ(messages.Prompts()[0].title, QStringLiteral("Export Report to Disk"));
        EXPECT_EQ(messages.Prompts()[2].title, QStringLiteral("Information"));
        EXPECT_EQ(messages.Prompts()[2].icon, ui::vbInformation);
        EXPECT_EQ(ws.LastExportFile, file);
        // Removed so the next client's No check starts without the file.
        QFile::remove(file);
    }
    QDir::setCurrent(previous);
}

TEST_F(ReportRunner, DirectPrintAndCopiesPrintWithoutAWindowAndReleaseTheReport)
{
    OpenReportWithParameters(QStringLiteral("Billing"), path, {QStringLiteral("A")});
    // With these flags the report prints once without a window, prints its value "A", and is
    // released.
    ShowReport(false, QStringLiteral("Receipt Viewing"), true, true);
    ASSERT_EQ(Printed.size(), 1);
    EXPECT_EQ(Printed[0].Values.value(0).toString(), QStringLiteral("A"));
    EXPECT_EQ(Current(), nullptr);

    OpenReport(QStringLiteral("Billing"), path, {});
    // A count of 0 prints nothing and a count of 3 adds three prints, and each call releases the
    // report.
    PrintReportCopies(true, 0);
    EXPECT_EQ(Printed.size(), 1) << "0 copies print nothing";
    EXPECT_EQ(Current(), nullptr);

    OpenReport(QStringLiteral("Billing"), path, {});
    PrintReportCopies(true, 3);
    EXPECT_EQ(Printed.size(), 4);
    EXPECT_EQ(Current(), nullptr);
}

TEST_F(ReportRunner, ModalViewerHoldsTheCallerAndReleasesTheReportWhenClosed)
{
    OpenReport(QStringLiteral("Billing"), path, {QStringLiteral("A")});
    ui::ModalScript modals;
    // The script runs while the modal viewer holds the caller, so the report is still current
    // inside it; closing returns control to ShowReport.
    modals.On<frmReportViewervbModal>([&](frmReportViewervbModal &viewer) {
        EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Credit Memo"));
        EXPECT_EQ(viewer.ShownReport(), Current());
        auto *control = Find<reports::ReportViewer>(viewer, QStringLiteral("CRViewer1"));
        EXPECT_TRUE(control->IsViewing());
        EXPECT_TRUE(control->IsGroupTreeVisible());
        viewer.close();
    });
    ShowReport(true, QStringLiteral("Credit Memo"), false, true);
    EXPECT_EQ(modals.Shown(), QStringList{QStringLiteral("frmReportViewervbModal")});
    EXPECT_EQ(Current(), nullptr);
}

TEST_F(ReportRunner, ChildViewersOpenMaximizedInTheMainWindowAndEachKeepsItsReport)
{
    frmMainCashier main;
    main.show();
    OpenReport(QStringLiteral("Billing"), path, {QStringLiteral("A")});
    // Non-modal viewers open as sub-windows of the main window's MDI area, one per call.
    ShowReport(false, QStringLiteral("Daily Collection Report"), false, false);
    const auto first = Current();
    OpenReport(QStringLiteral("Billing"), path, {QStringLiteral("B")});
    ShowReport(false, QStringLiteral("Cash Register"), false, false);

    const QList<QMdiSubWindow *> windows = main.mdiArea()->subWindowList();
    ASSERT_EQ(windows.size(), 2);
    EXPECT_EQ(windows[0]->windowTitle(), QStringLiteral("Daily Collection Report"));
    // Either window may hold the maximized state.
    EXPECT_TRUE(windows[0]->isMaximized() || windows[1]->isMaximized());
    auto *older = qobject_cast<frmReportViewer *>(windows[0]->widget());
    auto *newer = qobject_cast<frmReportViewer *>(windows[1]->widget());
    ASSERT_TRUE(older && newer);
    EXPECT_EQ(older->ShownReport(), first);
    EXPECT_EQ(newer->ShownReport(), Current());

    // Closing the newer viewer releases the current report, but the older viewer still holds its
    // own.
    windows[1]->close();
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(older->ShownReport(), first) << "the other viewer keeps its report";
}

} // namespace
