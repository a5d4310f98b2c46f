// Receipts of the demo client as the payor takes them home: large amounts in full, long receipts over several
// pages that each name their receipt, and exports that carry everything the printed receipt carries. Laid out in
// DejaVu Sans, the font the project installs and that stands in for the templates' Arial on machines without it.

#include "PrintingTest.h"

#include "../platform/reports/XlsReader.h"
#include "platform/reports/PagePainter.h"
#include "platform/reports/ReportTemplate.h"
#include "platform/ui/ModalScript.h"
#include "printing/clsReceiptPrinting.h"
#include "printing/frmReportViewervbModal.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QProcess>
#include <QStandardPaths>

#include <functional>

namespace {

using text::Currency;

class ReceiptLayout : public PrintingTest
{
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")))
            << "DejaVu Sans is missing: scripts/setup installs it (fonts-dejavu-core)";
        reports::SetFontFamilyOverride(QStringLiteral("DejaVu Sans"));
        printer.SetConnect(WorkstationState::Instance().DBConnection);
        printer.UserID = QString::fromLatin1(Cashier);
        printer.ReceiptNum = QStringLiteral("OR000101A");
        printer.SetPayor(QStringLiteral("SANTOS, MARIA L."));
        printer.Hospnum = QStringLiteral("H0001");
        printer.Cashier = QStringLiteral("ANA L. REYES");
        printer.TransDate = QStringLiteral("12/13/2026");
    }

    void TearDown() override
    {
        reports::SetFontFamilyOverride(QString());
        PrintingTest::TearDown();
    }

    void AddLine(int n, const char *amount)
    {
        printer.AddDetail(QStringLiteral("40%1").arg(n, 2, 10, QLatin1Char('0')), QStringLiteral("CS-%1").arg(n),
                          QStringLiteral("Item %1").arg(n, 2, 10, QLatin1Char('0')),
                          Currency::FromText(QString::fromLatin1(amount)), QStringLiteral("OR000101A"), 1, {},
                          QStringLiteral("LB"), {}, {}, {});
    }

    // Prints the receipt into the receipt viewer and exports what it shows in the format to a file of the test.
    QString Export(int format, const QString &name)
    {
        const QString file = m_out.filePath(name);
        ui::ModalScript modals;
        modals.On<frmReportViewervbModal>([&](frmReportViewervbModal &viewer) {
            const std::shared_ptr<reports::Report> report = viewer.ShownReport();
            report->ExportOptions().FormatType = format;
            report->ExportOptions().DiskFileName = file;
            report->Export();
            viewer.close();
        });
        printer.PrintReceipt();
        return file;
    }

    // The text of the PDF's pages, one entry per page, as pdftotext reads it; empty without pdftotext.
    static QStringList PdfPages(const QString &pdf)
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            return {};
        QProcess process;
        process.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        process.waitForFinished(30000);
        QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast();
        return pages;
    }

    clsReceiptPrinting printer;

private:
    QTemporaryDir m_out;
};

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ForEachField(const reports::ReportTemplate &t, const std::function<void(const reports::ReportObject &)> &f)
{
    QList<const reports::Band *> bands = {&t.ReportHeader, &t.PageHeader, &t.Detail, &t.PageFooter, &t.ReportFooter};
    for (const reports::GroupDefinition &g : t.Groups)
        bands << &g.Header << &g.Footer;
    for (const reports::Band *band : bands) {
        for (const reports::ReportObject &o : band->Objects) {
            if (o.Kind == reports::ObjectKind::Field)
                f(o);
        }
    }
    for (const auto &sub : t.Subreports)
        ForEachField(*sub.Template, f);
}

// Every amount box of every demo template holds the largest amount a receipt prints, in the box's own font.
TEST_F(ReceiptLayout, EveryDemoAmountBoxHoldsNineHundredNinetyNineMillion)
{
    const QString folder = DemoReportFolder().replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.rpt")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty()) << qPrintable(folder);
    int boxes = 0;
    for (const QString &name : files) {
        ForEachField(*reports::ReadTemplate(folder + QLatin1Char('/') + name), [&](const reports::ReportObject &o) {
            if (!o.Format.contains(QLatin1String("0.00")) && !o.Value.Source().contains(QLatin1String("#,##0.00")))
                return;
            ++boxes;
            const double width =
                QFontMetricsF(reports::FontFor(o.Font)).horizontalAdvance(QStringLiteral("999,999,999.99"));
            EXPECT_LE(width, o.Rect.width()) << qPrintable(name) << ": " << qPrintable(o.Value.Source());
        });
    }
    EXPECT_GT(boxes, 10);
}

// The TOTAL of a receipt of twelve million pesos: printed in full, as the viewer's PDF shows.
TEST_F(ReceiptLayout, ALargeTotalPrintsInFull)
{
    AddLine(1, "12345677.90");
    printer.SaveBuffer();
    printer.TotalAmount = 12345677.90;
    printer.CashAmount = 12345677.90;
    const QStringList pages = PdfPages(Export(reports::ExportFormat::Pdf, QStringLiteral("large.pdf")));
    if (pages.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    ASSERT_EQ(pages.size(), 1);
    const QStringList lines = pages[0].split(QLatin1Char('\n'));
    const auto total =
        std::find_if(lines.begin(), lines.end(), [](const QString &l) { return l.contains(QLatin1String("TOTAL")); });
    ASSERT_NE(total, lines.end()) << qPrintable(pages[0]);
    EXPECT_TRUE(total->simplified().endsWith(QLatin1String("TOTAL 12,345,677.90"))) << qPrintable(*total);
    EXPECT_EQ(pages[0].count(QStringLiteral("12,345,677.90")), 4) << "line, total, cash and total payment\n"
                                                                  << qPrintable(pages[0]);
}

// A receipt of sixty lines with a long particulars text and many assessment numbers runs over several pages:
// every page names the receipt and its page, the lines' column headings head every page the lines run onto, and
// nothing is lost.
TEST_F(ReceiptLayout, ALongReceiptNamesItselfOnEveryPageAndLosesNothing)
{
    for (int n = 1; n <= 60; ++n)
        AddLine(n, "100");
    printer.SaveBuffer();
    printer.TotalAmount = 6000;
    printer.CashAmount = 6000;
    QStringList assessments;
    for (int n = 1; n <= 14; ++n)
        assessments.append(QStringLiteral("AS-2026-%1").arg(n, 5, 10, QLatin1Char('0')));
    printer.AssessNum = assessments.join(QStringLiteral(", "));
    QStringList words;
    for (int n = 1; n <= 700; ++n)
        words.append(QStringLiteral("p%1").arg(n));
    printer.Particulars = words.join(QLatin1Char(' '));

    const QString pdf = Export(reports::ExportFormat::Pdf, QStringLiteral("long.pdf"));
    // NORVANE_LONG_RECEIPT_PDF names a file to keep the receipt in, to look at it.
    if (!qEnvironmentVariableIsEmpty("NORVANE_LONG_RECEIPT_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("NORVANE_LONG_RECEIPT_PDF"));
    const QStringList pages = PdfPages(pdf);
    if (pages.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    ASSERT_GE(pages.size(), 3);
    QString all;
    for (int p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p + 1);
        EXPECT_TRUE(pages[p].simplified().contains(
            QStringLiteral("OR No. OR000101A Page %1 of %2").arg(p + 1).arg(pages.size())))
            << qPrintable(pages[p]);
        const qsizetype firstLine = pages[p].indexOf(QLatin1String("Item "));
        if (firstLine >= 0) {
            const qsizetype heading = pages[p].indexOf(QLatin1String("Reference"));
            EXPECT_TRUE(heading >= 0 && heading < firstLine) << "column headings above the lines\n"
                                                             << qPrintable(pages[p]);
        }
        all += pages[p] + QLatin1Char('\n');
    }
    for (int n = 1; n <= 60; ++n)
        EXPECT_TRUE(all.contains(QStringLiteral("Item %1").arg(n, 2, 10, QLatin1Char('0')))) << n;
    const QStringList printedWords = all.simplified().split(QLatin1Char(' '));
    for (const QString &word : {QStringLiteral("p1"), QStringLiteral("p350"), QStringLiteral("p700")})
        EXPECT_TRUE(printedWords.contains(word)) << qPrintable(word);
    // Each assessment number whole, the last one too.
    for (const QString &number : assessments)
        EXPECT_TRUE(all.contains(number)) << qPrintable(number);
    EXPECT_TRUE(all.contains(QStringLiteral("TOTAL")));
    EXPECT_TRUE(all.contains(QStringLiteral("6,000.00")));
}

// The spreadsheet export of a receipt carries its header, its lines (a sub-report), the total and the amount in
// words, numbers as numbers.
TEST_F(ReceiptLayout, TheSpreadsheetExportCarriesTheWholeReceipt)
{
    AddLine(1, "1200");
    AddLine(2, "75.50");
    printer.SaveBuffer();
    printer.TotalAmount = 1275.50;
    printer.CashAmount = 1275.50;
    const XlsContents xls = ReadXls(ReadAll(Export(reports::ExportFormat::Excel97, QStringLiteral("receipt.xls"))));
    ASSERT_TRUE(xls.Error.isEmpty()) << qPrintable(xls.Error);
    QStringList texts;
    QList<double> numbers;
    for (const QVariant &cell : xls.Cells) {
        if (cell.typeId() == QMetaType::Double)
            numbers.append(cell.toDouble());
        else
            texts.append(cell.toString());
    }
    for (const QString &expected : {QStringLiteral("OFFICIAL RECEIPT"), QStringLiteral("OR000101A"),
                                    QStringLiteral("SANTOS, MARIA L."), QStringLiteral("Item 01"),
                                    QStringLiteral("Item 02"), QStringLiteral("TOTAL"), QStringLiteral("ANA L. REYES")})
        EXPECT_TRUE(texts.contains(expected)) << qPrintable(expected) << "\n"
                                              << qPrintable(texts.join(QLatin1Char('|')));
    EXPECT_TRUE(texts.join(QLatin1Char('|')).contains(QStringLiteral("One Thousand Two Hundred Seventy-five Pesos")))
        << qPrintable(texts.join(QLatin1Char('|')));
    EXPECT_EQ(numbers.count(1200.0), 1);
    EXPECT_EQ(numbers.count(1275.5), 3) << "the total, the cash and the total payment";
}

// The plain-text export keeps captions and values apart.
TEST_F(ReceiptLayout, ThePlainTextExportKeepsCaptionsApartFromTheirValues)
{
    AddLine(1, "12345677.90");
    printer.SaveBuffer();
    printer.TotalAmount = 12345677.90;
    const QString text = QString::fromUtf8(ReadAll(Export(reports::ExportFormat::Text, QStringLiteral("receipt.txt"))));
    for (const QString &expected :
         {QStringLiteral("Received from: SANTOS, MARIA L."), QStringLiteral("Amount in words: Twelve Million"),
          QStringLiteral("TOTAL"), QStringLiteral("12,345,677.90")})
        EXPECT_TRUE(text.contains(expected)) << qPrintable(expected) << "\n" << qPrintable(text);
}

} // namespace
