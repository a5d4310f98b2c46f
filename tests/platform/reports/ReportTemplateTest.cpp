// Opening templates: finding the file, reading its declarations, refusing faulty files, and the parameter
// fields' and tables' rules.

#include "ReportTestSupport.h"

#include "platform/reports/Report.h"
#include "platform/reports/ReportError.h"

#include <QDate>
#include <QDateTime>

using namespace reports;

namespace {

// The second table's location has an empty middle part. One parameter type is given by number, one
// parameter name starts with "@", and one sub-report is inline while the other names a file whose
// case differs from the file SetUp writes.
const QString Minimal = QStringLiteral(R"(<Report>
  <Tables>
    <Table name="Dump" location="BILLING.dbo.tbCashDumpOR"/>
    <Table name="Master" location="BILLING..tbCashORMaster"/>
  </Tables>
  <Parameters>
    <Parameter name="ReceiptNum" type="string"/>
    <Parameter name="TransDate" type="10"/>
    <Parameter name="@ReportEndDate" type="datetime"/>
    <Parameter name="Amount" type="currency"/>
    <Parameter name="Qty" type="number"/>
    <Parameter name="Reprint" type="boolean"/>
    <Parameter name="PrintedAt" type="time"/>
  </Parameters>
  <Subreports>
    <Subreport name="PaymentSummary"><Report><Parameters><Parameter name="CashAmount" type="8"/></Parameters></Report></Subreport>
    <Subreport name="Particulars" file="particulars.RPT"/>
  </Subreports>
</Report>)");

const QString Particulars =
    QStringLiteral(R"(<Report><Parameters><Parameter name="EmployeeCode" type="string"/></Parameters></Report>)");

// Each test gets a fresh temporary folder holding ORReceipt.rpt and Particulars.rpt under
// Reports_DEMO; path is the main template's path as written.
class ReportTemplate : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path = WriteFile(dir, QStringLiteral("Reports_DEMO/ORReceipt.rpt"), Minimal);
        WriteFile(dir, QStringLiteral("Reports_DEMO/Particulars.rpt"), Particulars);
    }

    QTemporaryDir dir;
    QString path;
};

TEST_F(ReportTemplate, IsFoundWithBackslashesAndAnyCase)
{
    // Folder, file and extension all differ in case from what SetUp wrote, and the separators are
    // backslashes.
    const QString asTheSystemWritesIt = dir.path() + QStringLiteral("\\reports_demo\\orreceipt.RPT");
    const auto report = Report::Open(asTheSystemWritesIt);
    // Canonical paths are compared, so the check holds whatever separators FilePath keeps. Name is
    // the base name of the file found, ORReceipt, not the lower-case one asked for.
    EXPECT_EQ(QFileInfo(report->FilePath()).canonicalFilePath(), QFileInfo(path).canonicalFilePath());
    EXPECT_EQ(report->Name(), QStringLiteral("ORReceipt"));
}

TEST_F(ReportTemplate, MissingFileIsAReportErrorNamingThePath)
{
    const QString missing = dir.path() + QStringLiteral("\\Reports_DEMO\\NoSuch.rpt");
    try {
        Report::Open(missing);
        FAIL() << "opened a missing template";
    } catch (const ReportError &e) {
        // The message must quote the path exactly as it was given, backslashes included.
        EXPECT_TRUE(e.Message().contains(missing)) << qPrintable(e.Message());
    }
    EXPECT_THROW(Application().OpenReport(dir.path() + QStringLiteral("/Reports_DEMO"), 1), ReportError)
        << "a folder is not a template";
}

// Each case rewrites the same bad.rpt, so each Open reads only that case's text. The message must
// hold both the case's fragment and the file's path.
TEST_F(ReportTemplate, FaultyFilesAreRefusedWithTheirLine)
{
    struct Case
    {
        const char *content;
        const char *expected; // part of the message
    } cases[] = {
        {"not xml at all", "line"},
        {"<Report><Detail height=\"240\"><Txt/></Detail></Report>", "unknown element <Txt>"},
        {"<Report><Detail hieght=\"240\"/></Report>", "no attribute \"hieght\""},
        {"<Report><Parameters><Parameter name=\"A\" type=\"decimal\"/></Parameters></Report>", "not a parameter type"},
        {"<Report><Detail height=\"240\"><Field x=\"0\" y=\"0\" width=\"9\" height=\"9\" "
         "value=\"{?Nope}\"/></Detail></Report>",
         "parameter Nope"},
        {"<Report><Detail height=\"240\"><Field x=\"0\" y=\"0\" width=\"9\" height=\"9\" value=\"1 "
         "+\"/></Detail></Report>",
         "Formula error"},
        {"<Report><Query>SELECT * FROM {Lines}</Query></Report>", "table Lines"},
        {"<Report><Tables><Table name=\"T\" location=\"BILLING.dbo.t; DROP TABLE x\"/></Tables></Report>",
         "not a table location"},
        {"<Report><Detail height=\"240\"><Subreport name=\"Gone\" x=\"0\" y=\"0\" width=\"9\" "
         "height=\"9\"/></Detail></Report>",
         "sub-report Gone"},
    };
    // The faults include malformed XML, unknown elements and attributes, and an unknown parameter
    // type. Others refer to an undeclared parameter, table or sub-report, end a formula after an
    // operator, or append a statement to a table location.
    for (const Case &c : cases) {
        const QString file = WriteFile(dir, QStringLiteral("bad.rpt"), QString::fromUtf8(c.content));
        try {
            Report::Open(file);
            // ADD_FAILURE, unlike FAIL, lets the loop go on to the remaining cases.
            ADD_FAILURE() << "accepted: " << c.content;
        } catch (const ReportError &e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.expected))) << qPrintable(e.Message());
            EXPECT_TRUE(e.Message().contains(file)) << qPrintable(e.Message());
        }
    }
}

TEST_F(ReportTemplate, ParameterFieldsKeepTheTemplatesOrderAndTypes)
{
    const auto report = Report::Open(path);
    QStringList names;
    QList<int> types;
    for (const ParameterField &field : report->ParameterFields()) {
        names << field.Name();
        types << int(field.ValueType());
        // Opening stores no value in any field.
        EXPECT_FALSE(field.HasCurrentValue());
    }
    EXPECT_EQ(names,
              (QStringList{"ReceiptNum", "TransDate", "@ReportEndDate", "Amount", "Qty", "Reprint", "PrintedAt"}));
    // Types pair with names by position: word types come out as codes (string 12, currency 8 and
    // so on), and the type declared as "10" stays 10.
    EXPECT_EQ(types, (QList<int>{12, 10, 16, 8, 7, 9, 11}));
    // By name, as the summary windows look them up: upper-cased, with the "@".
    ASSERT_NE(report->ParameterFieldByName(QStringLiteral("@REPORTENDDATE")), nullptr);
    EXPECT_EQ(report->ParameterFieldByName(QStringLiteral("@REPORTENDDATE"))->Name(), QStringLiteral("@ReportEndDate"));
    // An undeclared name gives a null pointer, not an error.
    EXPECT_EQ(report->ParameterFieldByName(QStringLiteral("Payor")), nullptr);
}

TEST_F(ReportTemplate, ParameterValuesAreConvertedToTheFieldsType)
{
    struct Case
    {
        const char *field;
        QVariant given;
        QVariant stored;
    } cases[] = {
        // A date in the workstation's form, given as text to a date field, arrives as a date.
        {"TransDate", QStringLiteral("3/15/2024"), QDate(2024, 3, 15)},
        {"TransDate", QStringLiteral("03/15/2024"), QDate(2024, 3, 15)},
        {"TransDate", QDateTime(QDate(2024, 3, 15), QTime(14, 30)), QDate(2024, 3, 15)},
        {"@ReportEndDate", QStringLiteral("03/15/2024 11:59:59 PM"), QDateTime(QDate(2024, 3, 15), QTime(23, 59, 59))},
        {"@ReportEndDate", QDate(2024, 3, 15), QDateTime(QDate(2024, 3, 15), QTime(0, 0))},
        {"PrintedAt", QStringLiteral("2:05 PM"), QTime(14, 5)},
        // The same text given to a text field stays text.
        {"ReceiptNum", QStringLiteral("03/15/2024"), QStringLiteral("03/15/2024")},
        {"ReceiptNum", 1500.5, QStringLiteral("1500.5")},
        {"Amount", QStringLiteral("1,234.50"), 1234.5},
        {"Amount", 12, 12.0},
        {"Qty", QStringLiteral(" 3 "), 3.0},
        {"Reprint", QStringLiteral("true"), true},
        {"Reprint", 0, false},
        {"Reprint", QStringLiteral("1"), true},
    };
    // One report serves every case; each case sets a value and then reads it straight back.
    auto report = Report::Open(path);
    for (const Case &c : cases) {
        ParameterField *field = report->ParameterFieldByName(QString::fromUtf8(c.field));
        ASSERT_NE(field, nullptr);
        // In the cases, a date-time given to a date field loses its time and a date given to a
        // date-time field gains midnight. 1500.5 given to a text field becomes "1500.5",
        // "1,234.50" loses its group separator, spaces are trimmed, and both "1" and 0 are read as
        // booleans.
        field->SetCurrentValue(c.given);
        EXPECT_EQ(field->CurrentValue(), c.stored) << c.field << " given " << qPrintable(c.given.toString());
    }
}

TEST_F(ReportTemplate, AValueTheFieldCannotTakeIsRefusedAndTheOldValueStays)
{
    // "2/30/2024" has the right form but is no real day, and "12abc" starts as a number but does
    // not end as one. 42 and a date are kinds of value their fields cannot take.
    struct Case
    {
        const char *field;
        QVariant given;
    } cases[] = {
        {"TransDate", QStringLiteral("not a date")},
        {"TransDate", QStringLiteral("2/30/2024")},
        {"@ReportEndDate", 42},
        {"Amount", QStringLiteral("12abc")},
        {"Qty", QDate(2024, 1, 1)},
        {"Reprint", QStringLiteral("maybe")},
    };
    auto report = Report::Open(path);
    for (const Case &c : cases) {
        ParameterField *field = report->ParameterFieldByName(QString::fromUtf8(c.field));
        ASSERT_NE(field, nullptr);
        // Clearing first means a refused value that was stored anyway would show as
        // HasCurrentValue.
        field->ClearCurrentValue();
        EXPECT_THROW(field->SetCurrentValue(c.given), ReportError) << c.field;
        EXPECT_FALSE(field->HasCurrentValue()) << c.field;
    }
    // After a refusal the earlier value stays, while a null QVariant clears the field instead of
    // being refused.
    ParameterField *date = report->ParameterFieldByName(QStringLiteral("TransDate"));
    date->SetCurrentValue(QDate(2024, 1, 2));
    EXPECT_THROW(date->SetCurrentValue(QStringLiteral("junk")), ReportError);
    EXPECT_EQ(date->CurrentValue(), QVariant(QDate(2024, 1, 2)));
    date->SetCurrentValue(QVariant());
    EXPECT_FALSE(date->HasCurrentValue()) << "a null value clears the field";
}

TEST_F(ReportTemplate, TablesAreRelocatedToTableNamesOnlyAndKeepTheirLogOn)
{
    auto report = Report::Open(path);
    ASSERT_EQ(report->Tables().size(), 2);
    // Tables come back in template order, and the reference lets SetLocation and LogOn below
    // change the report's own table.
    Table &dump = report->Tables()[0];
    EXPECT_EQ(dump.Name(), QStringLiteral("Dump"));
    EXPECT_EQ(dump.Location(), QStringLiteral("BILLING.dbo.tbCashDumpOR"));
    EXPECT_EQ(report->Tables()[1].Location(), QStringLiteral("BILLING..tbCashORMaster"));

    // The runner's rewrite: the database name, then the old location from its first dot on.
    const QString old = dump.Location();
    // With "BILLING.dbo.tbCashDumpOR" the first dot is at 7, so mid keeps ".dbo.tbCashDumpOR" and
    // only the database part changes.
    dump.SetLocation(QStringLiteral("Billing") + old.mid(old.indexOf(QLatin1Char('.'))));
    EXPECT_EQ(dump.Location(), QStringLiteral("Billing.dbo.tbCashDumpOR"));
    // Each refused location leaves the last good one in place. The cases are a statement after a
    // semicolon, a comment marker, an empty name, a five-part name, and a bracketed part broken by
    // a stray closing bracket.
    for (const char *bad :
         {"Billing.dbo.tbCashDumpOR; DELETE FROM x", "Billing.dbo.tb--", "", "a.b.c.d.e", "Billing.dbo.[tb]x]"}) {
        EXPECT_THROW(dump.SetLocation(QString::fromUtf8(bad)), ReportError) << bad;
        EXPECT_EQ(dump.Location(), QStringLiteral("Billing.dbo.tbCashDumpOR"));
    }
    // Bracketed parts may hold spaces and are stored as given, brackets included.
    dump.SetLocation(QStringLiteral("[Billing].[dbo].[tb Cash]"));
    EXPECT_EQ(dump.Location(), QStringLiteral("[Billing].[dbo].[tb Cash]"));

    // A table is not logged on until LogOn, and ConnectionInfo then returns each of the four
    // values as passed.
    EXPECT_FALSE(dump.IsLoggedOn());
    dump.LogOn(QStringLiteral("HOSPSRV"), QStringLiteral("Billing"), QStringLiteral("cashier1"),
               QStringLiteral("s3cret"));
    EXPECT_TRUE(dump.IsLoggedOn());
    EXPECT_EQ(dump.ConnectionInfo().ServerName, QStringLiteral("HOSPSRV"));
    EXPECT_EQ(dump.ConnectionInfo().DatabaseName, QStringLiteral("Billing"));
    EXPECT_EQ(dump.ConnectionInfo().UserID, QStringLiteral("cashier1"));
    EXPECT_EQ(dump.ConnectionInfo().Password, QStringLiteral("s3cret"));
}

TEST_F(ReportTemplate, SubreportsOpenByNameInlineOrFromTheirFile)
{
    auto report = Report::Open(path);
    // Names keep declaration order and case, while OpenSubreport finds "paymentsummary" regardless
    // of case.
    EXPECT_EQ(report->SubreportNames(), (QStringList{"PaymentSummary", "Particulars"}));
    Report &summary = report->OpenSubreport(QStringLiteral("paymentsummary"));
    EXPECT_TRUE(summary.IsSubreport());
    ASSERT_EQ(summary.ParameterFields().size(), 1);
    // The inline type "8" reads back as Currency, the same code the main report's currency
    // parameter gave.
    EXPECT_EQ(summary.ParameterFields()[0].ValueType(), FieldValueType::Currency);
    // The sub-report is declared with file "particulars.RPT" but SetUp wrote Particulars.rpt, so
    // the file is found regardless of case.
    Report &particulars = report->OpenSubreport(QStringLiteral("Particulars"));
    ASSERT_EQ(particulars.ParameterFields().size(), 1);
    EXPECT_EQ(particulars.ParameterFields()[0].Name(), QStringLiteral("EmployeeCode"));
    // A name missing from Subreports is refused instead of giving an empty report.
    EXPECT_THROW(report->OpenSubreport(QStringLiteral("GetPayor")), ReportError);
}

TEST_F(ReportTemplate, ASubreportWithoutTextsOfItsOwnPrintsItsMainReportsTexts)
{
    auto report = Report::Open(path);
    // The title is set on the main report before the sub-report opens. The sub-report, with no
    // title of its own, returns the main one, while a comment set on the sub-report takes
    // precedence.
    report->SetReportTitle(QStringLiteral("St. Luke's Hospital"));
    report->SetReportComments(QStringLiteral("1 Main St."));
    Report &summary = report->OpenSubreport(QStringLiteral("PaymentSummary"));
    EXPECT_EQ(summary.ReportTitle(), QStringLiteral("St. Luke's Hospital"));
    summary.SetReportComments(QStringLiteral("Own"));
    EXPECT_EQ(summary.ReportComments(), QStringLiteral("Own"));
}

} // namespace
