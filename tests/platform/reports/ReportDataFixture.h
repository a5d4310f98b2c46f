#pragma once

#include "ReportTestSupport.h"

#include "platform/db/Connection.h"
#include "platform/reports/ConnectionProvider.h"
#include "platform/reports/RenderedReport.h"
#include "platform/reports/Report.h"

// A tiny database for reports: an SQLite file reached through the ODBC backend (the SQLite ODBC driver passes
// the text through, so the query runs as the engine writes it), with the databases BILLING and INVENTORY
// attached. BILLING holds a receipt's lines and payments; INVENTORY holds a table of the same name with other
// rows, to show where a relocated table reads. The connection provider hands this one connection and records
// the log-ons it is asked for.
class ReportData : public ::testing::Test
{
protected:
    void SetUp() override
    {
        connection = db::Connection::Open(QStringLiteral("Driver=") + SqliteDriver() + QStringLiteral(";Database=") +
                                              dir.filePath(QStringLiteral("main.db")),
                                          QString());
        for (const char *database : {"BILLING", "INVENTORY"}) {
            connection->Execute(QStringLiteral("ATTACH DATABASE '%1' AS %2")
                                    .arg(dir.filePath(QString::fromUtf8(database) + QStringLiteral(".db")),
                                         QString::fromUtf8(database)));
            connection->Execute(
                QStringLiteral("CREATE TABLE %1.tbReportLines (RefNum TEXT, Dept TEXT, Item TEXT, Amount REAL)")
                    .arg(QString::fromUtf8(database)));
        }
        connection->Execute(
            QStringLiteral("CREATE TABLE BILLING.tbReportPayments (RefNum TEXT, Mode TEXT, Paid REAL)"));
        connection->Execute(
            QStringLiteral("INSERT INTO BILLING.tbReportLines VALUES ('OR1', 'LAB', 'Urinalysis', 120.5), ('OR1', "
                           "'XRAY', 'Chest PA', 1000),"
                           " ('OR1', 'LAB', 'CBC', 250), ('OR2', 'LAB', 'Other', 5), ('O''B', 'ER', 'Suture', 75)"));
        connection->Execute(QStringLiteral("INSERT INTO BILLING.tbReportPayments VALUES ('OR1', 'CHECK', 370.5), "
                                           "('OR1', 'CASH', 1000), ('OR2', 'CASH', 5)"));
        connection->Execute(
            QStringLiteral("INSERT INTO INVENTORY.tbReportLines VALUES ('OR1', 'PHARMA', 'Paracetamol', 12.75)"));
        reports::SetConnectionProvider([this](const reports::LogOnInfo &logOn) {
            logOns.append(logOn);
            return connection;
        });
    }

    void TearDown() override { reports::SetConnectionProvider(nullptr); }

    // The SQLite ODBC driver of the machine's architecture, or its registered name.
    static QString SqliteDriver()
    {
        for (const char *arch : {"x86_64-linux-gnu", "aarch64-linux-gnu", "arm-linux-gnueabihf", "i386-linux-gnu"}) {
            const QString path = QStringLiteral("/usr/lib/%1/odbc/libsqlite3odbc.so").arg(QString::fromUtf8(arch));
            if (QFile::exists(path))
                return path;
        }
        return QStringLiteral("SQLite3");
    }

    QTemporaryDir dir;
    db::ConnectionPtr connection;
    QList<reports::LogOnInfo> logOns;
};

// A receipt-like report: title and date in the report header, column headings, lines grouped by department with
// subtotals and counts, a grand total and a payments sub-report in the report footer (with a caption beside it
// and a closing line below it), "Page n of m" at the bottom. The page element is the caller's, so a test can shorten
// the paper.
inline QString ReceiptTemplate(const QString &page = QString())
{
    return QStringLiteral(R"XML(<?xml version="1.0" encoding="UTF-8"?>
<Report font="Arial" size="10">
  %1
  <ReportTitle>Template title</ReportTitle>
  <Tables><Table name="Lines" location="BILLING.tbReportLines"/></Tables>
  <Parameters>
    <Parameter name="RefNum" type="string"/>
    <Parameter name="TransDate" type="date"/>
    <Parameter name="Total" type="currency"/>
  </Parameters>
  <Query>SELECT Dept, Item, Amount FROM {Lines} WHERE RefNum = {?RefNum} ORDER BY Item</Query>
  <ReportHeader height="480">
    <Field x="0" y="0" width="10800" height="240" value="ReportTitle" align="center"/>
    <Field x="0" y="240" width="2400" height="240" value="{?TransDate}" format="MM/dd/yyyy"/>
    <Field x="7200" y="240" width="2400" height="240" value="{?Total}" format="#,##0.00" align="right"/>
  </ReportHeader>
  <PageHeader height="240">
    <Text x="0" y="0" width="2400" height="240">Item</Text>
    <Text x="7200" y="0" width="2400" height="240" align="right">Amount</Text>
  </PageHeader>
  <Group key="{Dept}">
    <GroupHeader height="240"><Field x="0" y="0" width="2400" height="240" value="{Dept}" bold="true"/></GroupHeader>
    <GroupFooter height="240">
      <Text x="1440" y="0" width="1440" height="240">Subtotal</Text>
      <Field x="7200" y="0" width="2400" height="240" value="Sum({Amount})" format="#,##0.00" align="right"/>
      <Field x="9840" y="0" width="960" height="240" value="Count({Item})" align="right"/>
    </GroupFooter>
  </Group>
  <Detail height="240">
    <Field x="240" y="0" width="4800" height="240" value="{Item}"/>
    <Field x="7200" y="0" width="2400" height="240" value="{Amount}" format="#,##0.00" align="right"/>
  </Detail>
  <PageFooter height="240">
    <Field x="0" y="0" width="10800" height="240" align="right"
           value="&quot;Page &quot; &amp; PageNumber &amp; &quot; of &quot; &amp; TotalPageCount"/>
  </PageFooter>
  <ReportFooter height="720">
    <Text x="1440" y="0" width="1440" height="240" bold="true">Total</Text>
    <Field x="7200" y="0" width="2400" height="240" value="Sum({Amount})" format="#,##0.00" align="right"/>
    <Subreport name="Payments" x="1440" y="240" width="4800" height="240"/>
    <Text x="0" y="240" width="1440" height="240">Paid by</Text>
    <Text x="0" y="480" width="1440" height="240">Thank you</Text>
  </ReportFooter>
  <Subreports>
    <Subreport name="Payments">
      <Report>
        <Tables><Table name="Pay" location="BILLING.tbReportPayments"/></Tables>
        <Parameters><Parameter name="RefNum" type="string"/></Parameters>
        <Query>SELECT Mode, Paid FROM {Pay} WHERE RefNum = {?RefNum} ORDER BY Mode</Query>
        <Detail height="240">
          <Field x="0" y="0" width="1440" height="240" value="{Mode}"/>
          <Field x="1440" y="0" width="1440" height="240" value="{Paid}" format="0.00" align="right"/>
        </Detail>
      </Report>
    </Subreport>
  </Subreports>
</Report>)XML")
        .arg(page);
}

// Opens the receipt template for OR1 as the report runner would: descriptive texts set, tables logged on,
// parameters by position, the sub-report's by name.
inline std::shared_ptr<reports::Report> OpenReceipt(const QTemporaryDir &dir, const QString &page = QString())
{
    auto report =
        reports::Report::Open(WriteFile(dir, QStringLiteral("Reports_DEMO/Receipt.rpt"), ReceiptTemplate(page)));
    report->SetReportTitle(QStringLiteral("General Hospital"));
    for (reports::Table &table : report->Tables())
        table.LogOn(QStringLiteral("HOSPSRV"), QStringLiteral("BILLING"), QStringLiteral("cashier1"),
                    QStringLiteral("pw"));
    report->ParameterFields()[0].SetCurrentValue(QStringLiteral("OR1"));
    report->ParameterFields()[1].SetCurrentValue(QStringLiteral("3/15/2024"));
    report->ParameterFields()[2].SetCurrentValue(1370.5);
    reports::Report &payments = report->OpenSubreport(QStringLiteral("Payments"));
    payments.Tables()[0].LogOn(QStringLiteral("HOSPSRV"), QStringLiteral("Billing"), QStringLiteral("cashier1"),
                               QStringLiteral("pw"));
    payments.ParameterFields()[0].SetCurrentValue(QStringLiteral("OR1"));
    return report;
}

// The texts of a page, each with the top left corner of its box.
struct PlacedText
{
    QString Text;
    int X;
    int Y;
    bool operator==(const PlacedText &o) const { return Text == o.Text && X == o.X && Y == o.Y; }
};

inline QList<PlacedText> TextsOf(const reports::Page &page)
{
    QList<PlacedText> texts;
    for (const reports::PageItem &item : page.Items) {
        if (item.Kind == reports::PageItem::ItemKind::Text && !item.Text.isEmpty())
            texts.append({item.Text, item.Rect.left(), item.Rect.top()});
    }
    return texts;
}

inline void PrintTo(const PlacedText &t, std::ostream *os)
{
    *os << "\"" << t.Text.toStdString() << "\" at (" << t.X << ", " << t.Y << ")";
}
