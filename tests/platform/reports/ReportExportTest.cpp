// Exports to disk files (plain text, Excel 97, rich text, PDF), their failures, and printing.

#include "ReportDataFixture.h"
#include "XlsReader.h"

#include "platform/reports/PagePainter.h"
#include "platform/reports/ReportError.h"

#include <QDir>
#include <QPdfWriter>

using namespace reports;

namespace {

// A text line with texts at given columns.
QString Line(std::initializer_list<std::pair<int, const char *>> parts)
{
    QString line;
    for (const auto &[column, text] : parts) {
        if (line.size() < column)
            line += QString(column - line.size(), QLatin1Char(' '));
        line += QString::fromUtf8(text);
    }
    return line;
}

void Export(Report &report, int format, const QString &file)
{
    report.ExportOptions().DestinationType = ExportDestination::DiskFile;
    report.ExportOptions().FormatType = format;
    report.ExportOptions().DiskFileName = file;
    report.Export();
}

TEST_F(ReportData, PlainTextLaysThePageOnACharacterGrid)
{
    auto report = OpenReceipt(dir);
    const QString file = dir.filePath(QStringLiteral("Receipt.txt"));
    Export(*report, ExportFormat::Text, file);

    // 12 characters and 6 lines to the inch from the margins; right-aligned texts end at their box's edge.
    QStringList expected = {
        Line({{37, "General Hospital"}}),
        Line({{0, "03/15/2024"}, {72, "1,370.50"}}),
        Line({{0, "Item"}, {74, "Amount"}}),
        Line({{0, "LAB"}}),
        Line({{2, "CBC"}, {74, "250.00"}}),
        Line({{2, "Urinalysis"}, {74, "120.50"}}),
        Line({{12, "Subtotal"}, {74, "370.50"}, {89, "2"}}),
        Line({{0, "XRAY"}}),
        Line({{2, "Chest PA"}, {72, "1,000.00"}}),
        Line({{12, "Subtotal"}, {72, "1,000.00"}, {89, "1"}}),
        Line({{12, "Total"}, {72, "1,370.50"}}),
        Line({{0, "Paid by"}, {12, "CASH"}, {29, "1000.00"}}),
        Line({{12, "CHECK"}, {30, "370.50"}}),
        Line({{0, "Thank you"}}),
    };
    while (expected.size() < 59)
        expected << QString();
    expected << Line({{79, "Page 1 of 1"}});
    EXPECT_EQ(QString::fromUtf8(ReadAll(file)), expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

TEST_F(ReportData, PlainTextSeparatesPagesWithAFormFeedWhenAsked)
{
    auto report = OpenReceipt(dir, QStringLiteral(R"(<Page height="2160" topMargin="240" bottomMargin="240"/>)"));
    const QString file = dir.filePath(QStringLiteral("Receipt.txt"));
    Export(*report, ExportFormat::Text, file);
    EXPECT_EQ(ReadAll(file).count('\f'), 0);
    report->ExportOptions().TextPageBreaks = true;
    report->Export();
    const QList<QByteArray> pages = ReadAll(file).split('\f');
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[1].startsWith("Item")) << "each page starts with its page header";
    EXPECT_TRUE(pages[2].trimmed().endsWith("Page 3 of 3"));
}

// Lines of text that follow each other on the page follow each other in the file, wherever their bands put them
// off the grid (a heading 260 twips below a title, a total 60 twips into its band); with fixed columns every text
// keeps to its field, a long one cut to it, and the file ends with the report, without the page footer.
TEST_F(ReportData, PlainTextRowsFollowThePageAndFixedColumnsKeepEachField)
{
    auto report = Report::Open(WriteFile(dir, QStringLiteral("Fields.rpt"), QStringLiteral(R"XML(<?xml version="1.0"?>
<Report font="Arial" size="9">
  <Tables><Table name="Lines" location="BILLING.tbReportLines"/></Tables>
  <Query>SELECT Item, Amount FROM {Lines} WHERE RefNum = 'OR1' ORDER BY Item</Query>
  <ReportHeader height="620">
    <Text x="0" y="100" width="2400" height="240">Doctor's fees</Text>
    <Text x="0" y="360" width="1200" height="240">Item</Text>
    <Text x="1200" y="360" width="1200" height="240" align="right">Amount</Text>
  </ReportHeader>
  <Detail height="240">
    <Field x="0" y="0" width="1200" height="240" value="{Item}"/>
    <Field x="1200" y="0" width="1200" height="240" value="{Amount}" format="#,##0.00" align="right"/>
  </Detail>
  <PageFooter height="240"><Text x="0" y="0" width="2400" height="240">Page footer</Text></PageFooter>
  <ReportFooter height="300">
    <Text x="0" y="60" width="1200" height="240">Total</Text>
    <Field x="1200" y="60" width="1200" height="240" value="Sum({Amount})" format="#,##0.00" align="right"/>
  </ReportFooter>
</Report>)XML")));
    connection->Execute(
        QStringLiteral("INSERT INTO BILLING.tbReportLines VALUES ('OR1', 'LAB', 'Complete blood count', 80)"));
    const QString file = dir.filePath(QStringLiteral("Fields.txt"));
    Export(*report, ExportFormat::Text, file);
    const QStringList lines = QString::fromUtf8(ReadAll(file)).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(
        lines.mid(0, 8),
        QStringList({Line({{0, "Doctor's fees"}}), Line({{0, "Item"}, {14, "Amount"}}),
                     Line({{0, "CBC"}, {14, "250.00"}}), Line({{0, "Chest PA"}, {12, "1,000.00"}}),
                     Line({{0, "Complete blood count"}, {21, "80.00"}}), // moved right of its neighbour
                     Line({{0, "Urinalysis"}, {14, "120.50"}}), Line({{0, "Total"}, {12, "1,450.50"}}), QString()}));
    EXPECT_TRUE(lines.join(u'\n').contains(QLatin1String("Page footer")));

    report->ExportOptions().TextFixedColumns = true;
    report->Export();
    EXPECT_EQ(QString::fromUtf8(ReadAll(file)),
              QStringList({Line({{0, "Doctor's fees"}}), Line({{0, "Item"}, {14, "Amount"}}),
                           Line({{0, "CBC"}, {14, "250.00"}}), Line({{0, "Chest PA"}, {12, "1,000.00"}}),
                           Line({{0, "Complete b"}, {15, "80.00"}}), Line({{0, "Urinalysis"}, {14, "120.50"}}),
                           Line({{0, "Total"}, {12, "1,450.50"}}), QString()})
                  .join(QStringLiteral("\r\n")));
}

TEST_F(ReportData, ExcelIsACompoundFileWorkbookOfEveryPrintedLine)
{
    auto report = OpenReceipt(dir);
    const QString file = dir.filePath(QStringLiteral("Cashier Report 03152024.xls"));
    report->ExportOptions().ExcelColumnHeadings = true;
    Export(*report, ExportFormat::Excel97, file);

    const QByteArray bytes = ReadAll(file);
    ASSERT_TRUE(bytes.startsWith(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)));
    const XlsContents xls = ReadXls(bytes);
    ASSERT_TRUE(xls.Error.isEmpty()) << qPrintable(xls.Error);
    EXPECT_EQ(xls.StreamName, QStringLiteral("Workbook"));
    EXPECT_EQ(xls.SheetName, QStringLiteral("Sheet1"));

    // The headings, then each line of the page as printed: the report header, the groups, the grand total, the
    // payments sub-report (beside its caption) and the closing text; the page footer is left out. Columns follow
    // the objects' left edges on the page: 0 (headings, groups, captions), 240 (items), 1440 (subtotal captions,
    // payment modes), 2880 (payments), 7200 (amounts), 9840 (counts).
    using Cells = QMap<QPair<int, int>, QVariant>;
    const Cells expected = {
        {{0, 0}, "Item"},       {{0, 4}, "Amount"},   {{1, 0}, "General Hospital"},
        {{2, 0}, "03/15/2024"}, {{2, 4}, 1370.5},     {{3, 0}, "LAB"},
        {{4, 1}, "CBC"},        {{4, 4}, 250.0},      {{5, 1}, "Urinalysis"},
        {{5, 4}, 120.5},        {{6, 2}, "Subtotal"}, {{6, 4}, 370.5},
        {{6, 5}, 2.0},          {{7, 0}, "XRAY"},     {{8, 1}, "Chest PA"},
        {{8, 4}, 1000.0},       {{9, 2}, "Subtotal"}, {{9, 4}, 1000.0},
        {{9, 5}, 1.0},          {{10, 2}, "Total"},   {{10, 4}, 1370.5},
        {{11, 0}, "Paid by"},   {{11, 2}, "CASH"},    {{11, 3}, 1000.0},
        {{12, 2}, "CHECK"},     {{12, 3}, 370.5},     {{13, 0}, "Thank you"},
    };
    auto show = [](const Cells &cells) {
        QStringList out;
        for (auto it = cells.cbegin(); it != cells.cend(); ++it)
            out.append(
                QStringLiteral("(%1,%2) %3").arg(it.key().first).arg(it.key().second).arg(it.value().toString()));
        return out.join(QLatin1Char('\n'));
    };
    EXPECT_EQ(show(xls.Cells), show(expected));
    EXPECT_EQ(xls.DimensionRows, 14);
    EXPECT_EQ(xls.DimensionColumns, 6);
    // Amounts printed with two decimals keep that format in the sheet; counts are General.
    EXPECT_EQ(xls.XfFormats.value(xls.CellXf.value({4, 4})), 4);
    EXPECT_EQ(xls.XfFormats.value(xls.CellXf.value({6, 5})), 0);

    // The engine's Excel 5.0 number writes the same workbook.
    const QString excel5 = dir.filePath(QStringLiteral("excel5.xls"));
    Export(*report, ExportFormat::Excel50, excel5);
    EXPECT_EQ(show(ReadXls(ReadAll(excel5)).Cells), show(expected));
}

TEST_F(ReportData, RichTextKeepsTheLinesTextsAtTabStops)
{
    auto report = OpenReceipt(dir);
    const QString file = dir.filePath(QStringLiteral("Receipt.rtf"));
    Export(*report, ExportFormat::RichText, file);
    const QString rtf = QString::fromLatin1(ReadAll(file));
    EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf1"))) << qPrintable(rtf.left(40));
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\paperw12240\\paperh15840\\margl720\\margr720\\margt720\\margb720")));
    // The detail line: the item at its box's left edge, the amount on a right tab at its box's right edge.
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\tx240\\tqr\\tx9600\\tab{\\f0\\fs20 CBC}\\tab{\\f0\\fs20 250.00}\\par")))
        << qPrintable(rtf);
    EXPECT_TRUE(rtf.contains(QStringLiteral("{\\f0\\fs20\\b LAB}")));
    EXPECT_TRUE(rtf.trimmed().endsWith(QLatin1Char('}')));
}

TEST_F(ReportData, PdfHoldsOnePagePerPage)
{
    auto report = OpenReceipt(dir, QStringLiteral(R"(<Page height="2160" topMargin="240" bottomMargin="240"/>)"));
    const QString file = dir.filePath(QStringLiteral("Receipt.pdf"));
    Export(*report, ExportFormat::Pdf, file);
    const QByteArray pdf = ReadAll(file);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 3);
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 612.000000 108.000000]")) << "8.5 x 1.5 inches, wider than tall";
}

TEST_F(ReportData, AnExportThatCannotBeDoneLeavesNoFile)
{
    auto report = OpenReceipt(dir);
    const QString file = dir.filePath(QStringLiteral("out.xls"));
    struct Case
    {
        int destination;
        int format;
        QString name;
    } cases[] = {
        {ExportDestination::DiskFile, 99, file},                         // unknown format
        {2, ExportFormat::Excel97, file},                                // not a disk file
        {ExportDestination::DiskFile, ExportFormat::Excel97, QString()}, // no name
        {ExportDestination::DiskFile, ExportFormat::Excel97, dir.filePath(QStringLiteral("no/such/folder/out.xls"))},
    };
    for (const Case &c : cases) {
        report->ExportOptions().DestinationType = c.destination;
        report->ExportOptions().FormatType = c.format;
        report->ExportOptions().DiskFileName = c.name;
        EXPECT_THROW(report->Export(), ReportError) << c.format << " " << qPrintable(c.name);
        EXPECT_FALSE(QFile::exists(file));
    }
    // A report whose data cannot be read writes nothing either.
    report->Tables()[0].SetLocation(QStringLiteral("BILLING.tbMissing"));
    report->ExportOptions().DiskFileName = file;
    EXPECT_THROW(report->Export(), db::DbError);
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(ReportData, PrintingGoesToTheNamedPrinterOnlyWhenItExists)
{
    auto report = OpenReceipt(dir);
    EXPECT_NO_THROW(report->PrintOut(0, QStringLiteral("No Such Printer"))) << "zero copies print nothing";
    try {
        report->PrintOut(1, QStringLiteral("No Such Printer"));
        FAIL() << "printed on a printer that is not installed";
    } catch (const ReportError &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("No Such Printer"))) << qPrintable(e.Message());
    }
}

// With a print folder set, every print job is a new whole PDF file there, whatever printer was named; copies
// are pages of the one file.
TEST_F(ReportData, APrintFolderTakesEachPrintJobAsANewPdfFile)
{
    const QString folder = dir.filePath(QStringLiteral("printed"));
    qputenv("NORVANE_PRINT_TO_FOLDER", folder.toLocal8Bit());
    auto report = OpenReceipt(dir);
    EXPECT_NO_THROW(report->PrintOut(1, QStringLiteral("No Such Printer")));
    EXPECT_NO_THROW(report->PrintOut(2));
    EXPECT_NO_THROW(report->PrintOut(0));
    qunsetenv("NORVANE_PRINT_TO_FOLDER");

    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 2) << qPrintable(files.join(u' '));
    for (const QString &name : files)
        EXPECT_TRUE(name.endsWith(QLatin1String(".pdf"))) << qPrintable(name);
    const auto pages = [&](const QString &name) {
        const QByteArray pdf = ReadAll(QDir(folder).filePath(name));
        EXPECT_TRUE(pdf.startsWith("%PDF")) << qPrintable(name);
        return pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page ");
    };
    EXPECT_EQ(pages(files[1]), 2 * pages(files[0]));
}

TEST_F(ReportData, CopiesArePaintedOneAfterAnother)
{
    const RenderedReport r =
        OpenReceipt(dir, QStringLiteral(R"(<Page height="2160" topMargin="240" bottomMargin="240"/>)"))->Render();
    const QString file = dir.filePath(QStringLiteral("copies.pdf"));
    {
        QPdfWriter writer(file);
        PaintPages(writer, r, 2);
    }
    const QByteArray pdf = ReadAll(file);
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 6);
}

} // namespace
