/*
 * Checks how the receipt printer picks its template and fills it. A table of client, payment and
 * switch combinations is run through ReceiptTemplate. The ReceiptPrinting fixture builds a
 * three-line receipt on the shared connection and prints it, either directly, so PrintingTest
 * records the template, copies, thirty values and sub-report values, or into a viewer that a
 * ModalScript handler answers and closes. Other tests seed billing tables, run the database
 * procedures that fill the print buffer for reprints and posted temporary receipts, compare
 * amounts in words with the program's own, sum a principal OR's batches, and render each demo
 * receipt template with all its sub-reports.
 */
#include "PrintingTest.h"
#include "common/Find.h"

#include "platform/reports/ReportViewer.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"
#include "printing/ORStyles.h"
#include "printing/clsReceiptPrinting.h"
#include "printing/frmReport.h"
#include "printing/frmReportViewervbModal.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

using text::Currency;

// One receipt's properties and the hospital's client and switches, and the template the printer must choose.
struct TemplateCase
{
    // Client code written to the site settings before the row's printer is built; the rows use KPV
    // and DEMO, whose decision lists differ.
    const char *client;
    const char *paymentType;
    const char *revenue;
    const char *discount;
    const char *orType;
    bool isPharma;
    bool reprint;
    // Goes into isSepORVAT for the row.
    bool separateVat;
    // Goes into ActivateORVersion2 as 1 or 0.
    bool version2;
    // Compared as an exact string, case included, so "ORCash.RPT" and "ORCash.rpt" in two rows are
    // different expectations.
    const char *expected;
};

// Several rows set inputs that the branch they reach ignores: the fifth KPV row sets ORType TR and
// the VAT switch and still expects ORReprintVer2.rpt, which shows reprint with version 2 decides
// before either is read.
const TemplateCase TemplateCases[] = {
    // KPV: the company receipt wins over everything, then pharmacy revenue by discount, then reprint, then kind.
    {"KPV", "CP", "PH", "CF", "", true, true, false, false, "ORCompany.rpt"},
    {"KPV", "", "PH", "CF", "", false, false, false, false, "ORSCDiscount.rpt"},
    {"KPV", "", "PH", "D2", "", false, false, false, false, "ORCash.RPT"},
    {"KPV", "", "PH", "SD", "", false, false, false, false, "ORPharma.rpt"},
    {"KPV", "", "", "", "TR", true, true, true, true, "ORReprintVer2.rpt"}, // ORType and the VAT switch play no part
    {"KPV", "", "", "", "", false, false, false, true, "ORVer2.rpt"},
    {"KPV", "", "", "CF", "", true, false, false, false, "ORSCDiscount.rpt"},
    {"KPV", "", "", "MA", "", true, false, false, false, "ORCash.rpt"},
    {"KPV", "", "", "", "", true, false, false, false, "ORPharmaReprint.rpt"},
    // Other clients: manual and temporary receipts first (no reprint form), then the separate VAT series.
    {"DEMO", "V", "PH", "CF", "MANUAL", true, true, true, true, "ManualOR.rpt"},
    {"DEMO", "", "", "", "TR", false, true, false, true, "TR.rpt"},
    {"DEMO", "VARMINA", "", "", "", false, true, true, true, "OR_Varmina.rpt"},
    {"DEMO", "V", "", "", "", false, false, true, true, "OR_VAT.RPT"},
    {"DEMO", "V", "", "", "", false, false, false, false, "OR.rpt"},     // VAT series off: the ordinary OR
    {"DEMO", "V", "", "", "OTHER", false, false, true, false, "OR.rpt"}, // another OR type skips the VAT rules
    {"DEMO", "", "", "", "", false, true, false, false, "ORReprint.rpt"},
    {"DEMO", "", "", "", "", false, true, false, true, "ORReprintVer2.rpt"},
    {"DEMO", "", "PH", "CF", "", true, false, false, true, "ORVer2.rpt"}, // pharmacy data plays no part
};

TEST_F(PrintingTest, ReceiptTemplateFollowsTheClientsDecisionList)
{
    SiteSettingsRecord &site = WorkstationState::Instance().SiteSettings;
    // Each row writes all three site fields it uses, so an earlier row's client or switches never
    // carry into the next one through the shared WorkstationState.
    for (const TemplateCase &c : TemplateCases) {
        site.ClientCode = QString::fromLatin1(c.client);
        site.isSepORVAT = c.separateVat;
        site.ActivateORVersion2 = c.version2 ? 1 : 0;
        // A fresh printer per row, so properties set for an earlier row cannot leak into this
        // row's choice.
        clsReceiptPrinting printer;
        printer.PaymentType = QString::fromLatin1(c.paymentType);
        printer.RevenueID = QString::fromLatin1(c.revenue);
        printer.DiscountCode = QString::fromLatin1(c.discount);
        printer.ORType = QString::fromLatin1(c.orType);
        printer.isPharma = c.isPharma;
        printer.Reprint = c.reprint;
        // One test covers every row, so the streamed client and codes name the row that failed.
        EXPECT_EQ(printer.ReceiptTemplate(), QString::fromLatin1(c.expected))
            << c.client << " " << c.paymentType << "/" << c.revenue << "/" << c.discount << "/" << c.orType;
    }
}

class ReceiptPrinting : public PrintingTest
{
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        // The printer works through the workstation's connection, the same one Execute uses, so
        // rows a test inserts are visible to it.
        printer.SetConnect(WorkstationState::Instance().DBConnection);
        printer.UserID = QString::fromLatin1(Cashier);
    }

    // A receipt of three lines, saved to the buffer, with a header as a save sets it.
    void FillReceipt()
    {
        // Amounts 350 + 1200 + 75.50 make the 1625.50 that FillReceipt sets as the total; the
        // quantity of 10 on the third line does not enter that sum.
        printer.AddDetail(QStringLiteral("4010"), QStringLiteral("CS-1001"), QStringLiteral("Complete Blood Count"),
                          Currency::FromText(QStringLiteral("350")), QStringLiteral("OR000101A"), 1, {},
                          QStringLiteral("LB"), {}, {}, {});
        printer.AddDetail(QStringLiteral("4020"), QStringLiteral("CS-1002"), QStringLiteral("Chest X-Ray PA View"),
                          Currency::FromText(QStringLiteral("1200")), QStringLiteral("OR000101A"), 1, {},
                          QStringLiteral("XR"), {}, {}, {});
        printer.AddDetail(QStringLiteral("4030"), QStringLiteral("CS-1003"), QStringLiteral("Paracetamol 500mg tablet"),
                          Currency::FromText(QStringLiteral("75.50")), QStringLiteral("OR000101A"), 10, {},
                          QStringLiteral("PH"), {}, {}, {});
        // Lines and CashMode go in before SaveBuffer; the header fields set after the save still
        // reach the print, as the values checked in the tests show.
        printer.CashMode = QStringLiteral("*");
        printer.SaveBuffer();
        printer.ReceiptNum = QStringLiteral("OR000101A");
        printer.SetPayor(QStringLiteral("SANTOS, MARIA L."));
        printer.Hospnum = QStringLiteral("H0001");
        printer.RoomID = QStringLiteral("201");
        printer.Address = QStringLiteral("12 Mabini Street, Sample City");
        printer.PaymentOf = QStringLiteral("Out-patient charges");
        printer.TotalAmount = 1625.50;
        printer.CashAmount = 1625.50;
        // 2000 tendered against 1625.50 leaves the 374.50 change set next.
        printer.CashTendered = 2000;
        printer.ChangeAmount = 374.50;
        printer.Cashier = QStringLiteral("ANA L. REYES");
        printer.TransDate = QStringLiteral("12/13/2026");
    }

    clsReceiptPrinting printer;
};

TEST_F(ReceiptPrinting, DirectPrintPassesTheThirtyValuesAndTheSubreportsAndReleasesTheReport)
{
    printer.DiscountHolderTIN = QStringLiteral("123-456");
    printer.DiscountHolderBusiness = QStringLiteral("RETAIL");
    printer.DiscountHolderID = QStringLiteral("SC-9");
    // The discount type in value 25 comes from this row, found by the receipt number FillReceipt
    // sets; the holder's TIN and ID come from the printer's own fields.
    Execute(
        QStringLiteral("INSERT INTO BILLING..tbCashCommunication (RefNum, DiscountType) VALUES ('OR000101A', 'SC')"));
    FillReceipt();
    // Direct printing goes to the print function PrintingTest installs, so the report is recorded
    // and no viewer opens.
    printer.DirectPrint = true;
    printer.PrintReceipt();

    ASSERT_EQ(Printed.size(), 1);
    const PrintedReport &receipt = Printed[0];
    // DEMO, no reprint and no VAT series give OR.rpt; the path is compared with a forward slash
    // although DemoReportFolder joins it with a backslash.
    EXPECT_TRUE(receipt.File.endsWith(QLatin1String("Reports_DEMO/OR.rpt"))) << qPrintable(receipt.File);
    EXPECT_EQ(receipt.Copies, 1);
    ASSERT_EQ(receipt.Values.size(), 30);
    EXPECT_EQ(receipt.Values[0].toString(), QStringLiteral("OR000101A"));
    EXPECT_EQ(receipt.Values[3].toString(), QStringLiteral("SANTOS, MARIA L."));
    EXPECT_EQ(receipt.Values[5].toDouble(), 1625.50);
    EXPECT_EQ(receipt.Values[12].toString(), QStringLiteral("C001"));
    EXPECT_EQ(receipt.Values[21].toString(), QStringLiteral("12/13/2026"));
    EXPECT_EQ(receipt.Values[25].toString(), QStringLiteral("SC"));
    EXPECT_EQ(receipt.Values[26].toString(), QStringLiteral("123-456"));
    EXPECT_EQ(receipt.Values[28].toString(), QStringLiteral("SC-9"));
    // Empty because no tbCashORMaster row exists for OR000101A, so there is no account to pass.
    EXPECT_EQ(receipt.Values[29].toString(), QString());
    // Payment summary in its eight values; the lines of the current user; the switched sub-reports stay unset.
    EXPECT_EQ(receipt.Subreports.value(QStringLiteral("PaymentSummary")).value(0).toDouble(), 1625.50);
    // Particulars gets the logged-in code C001 as its only value.
    EXPECT_EQ(receipt.Subreports.value(QStringLiteral("Particulars")), QVariantList{QStringLiteral("C001")});
    EXPECT_FALSE(receipt.Subreports.value(QStringLiteral("GetPayor")).value(0).isValid());
    // After a direct print the runner's current report is released.
    EXPECT_EQ(Current(), nullptr);
}

TEST_F(ReceiptPrinting, SwitchedSubreportsGetTheirValues)
{
    SiteSettingsRecord &site = WorkstationState::Instance().SiteSettings;
    site.ActivateBIRVatExemptMeds = 1;
    site.ActivateCashierGuarantorPayor = 1;
    site.ActivateCashierUserNameSubreport = 1;
    FillReceipt();
    // Set after FillReceipt, so only the printer's UserID differs from the logged-in C001.
    printer.UserID = QStringLiteral("C777"); // a reprint: the user who issued the receipt
    printer.DirectPrint = true;
    printer.PrintReceipt();
    ASSERT_EQ(Printed.size(), 1);
    // BIRParticulars still gets C001 while GetEmployeeName gets C777: the first follows the
    // logged-in code, the second the printer's UserID.
    EXPECT_EQ(Printed[0].Subreports.value(QStringLiteral("BIRParticulars")), QVariantList{QStringLiteral("C001")});
    EXPECT_EQ(Printed[0].Subreports.value(QStringLiteral("GetPayor")), QVariantList{QStringLiteral("OR000101A")});
    EXPECT_EQ(Printed[0].Subreports.value(QStringLiteral("GetEmployeeName")), QVariantList{QStringLiteral("C777")});
}

// For this client the printer reads the receipt's master row: its IDNum leads to the company row,
// whose HouseStreet becomes value 4, and its TransDate overrides the date passed.
TEST_F(ReceiptPrinting, ClientsOfTheORMasterReadTakeItsDateAndTheCompanysAddress)
{
    Execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoCompany (AccountNum, Company, HouseStreet, ZipCode) "
                           "VALUES ('ACME-1', 'ACME TRADING', '5 Industrial Road', '1000')"));
    Execute(QStringLiteral("INSERT INTO BUILD_FILE..tbcoAddress (ZipCode, Town) VALUES ('1000', 'Sample City')"));
    Execute(QStringLiteral("INSERT INTO BILLING..tbCashORMaster (RefNum, TransDate, IDNum) "
                           "VALUES ('OR000101A', '12/10/2026', 'ACME-1')"));
    WorkstationState::Instance().SiteSettings.ClientCode = QStringLiteral("WUNOL");
    WorkstationState::Instance().ReportFolder = DemoReportFolder();
    FillReceipt();
    // Cleared so value 4 can only come from the company row and not from FillReceipt's address.
    printer.Address.clear();
    printer.DirectPrint = true;
    printer.PrintReceipt();
    ASSERT_EQ(Printed.size(), 1);
    EXPECT_EQ(Printed[0].Values[4].toString(), QStringLiteral("5 Industrial Road"));
    // The master row's 12/10/2026 wins over the 12/13/2026 FillReceipt passed.
    EXPECT_EQ(Printed[0].Values[21].toString(), QStringLiteral("12/10/2026"));
    EXPECT_EQ(Printed[0].Values[29].toString(), QStringLiteral("ACME-1"));

    // A receipt without its master row keeps its own date and has no account.
    clsReceiptPrinting other;
    // OR999 has no master row, so the lookup finds nothing: the passed date stays and the address
    // and account stay empty.
    other.ReceiptNum = QStringLiteral("OR999");
    other.TransDate = QStringLiteral("12/13/2026");
    other.DirectPrint = true;
    other.PrintReceipt();
    ASSERT_EQ(Printed.size(), 2);
    EXPECT_EQ(Printed[1].Values[21].toString(), QStringLiteral("12/13/2026"));
    EXPECT_EQ(Printed[1].Values[4].toString(), QString());
}

TEST_F(ReceiptPrinting, AMissingTemplateIsReportedAndNothingPrints)
{
    // The test's own folder is empty, so OR.rpt cannot be found there.
    WorkstationState::Instance().ReportFolder = TestReportFolder();
    FillReceipt();
    printer.DirectPrint = true;
    ui::MessageScript messages;
    // The expected text joins the folder and the file with a backslash, as the printer builds the
    // path.
    messages.Expect(TestReportFolder() + QStringLiteral("\\OR.rpt does not exists!"));
    printer.PrintReceipt();
    EXPECT_TRUE(Printed.isEmpty());
    // One critical prompt, and no print call, as the empty Printed list shows.
    ASSERT_EQ(messages.Prompts().size(), 1);
    EXPECT_EQ(messages.Prompts()[0].icon, ui::vbCritical);
}

// The receipt of three lines, shown in the receipt viewer and written to PDF and plain text from it: what the
// payor takes home holds the OR number, the payor, every line and the amount in words.
TEST_F(ReceiptPrinting, ShowsAThreeLineReceiptThatHoldsEverythingThePayorNeeds)
{
    FillReceipt();
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("receipt.pdf"));
    const QString txt = out.filePath(QStringLiteral("receipt.txt"));
    // The handler runs while PrintReceipt shows the viewer modally, so both exports are written
    // before PrintReceipt returns.
    ui::ModalScript modals;
    modals.On<frmReportViewervbModal>([&](frmReportViewervbModal &viewer) {
        EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Receipt Viewing"));
        std::shared_ptr<reports::Report> report = viewer.ShownReport();
        ASSERT_TRUE(report);
        // Both files come from the same shown report: each pass rewrites the export options and
        // Export writes the format set at that moment.
        for (const auto &[file, format] :
             {std::pair{pdf, reports::ExportFormat::Pdf}, std::pair{txt, reports::ExportFormat::Text}}) {
            report->ExportOptions().FormatType = format;
            report->ExportOptions().DiskFileName = file;
            report->Export();
        }
        // NORVANE_RECEIPT_SCREENSHOT names a PNG to keep a picture of the viewer (run under a real display).
        const QString shot = qEnvironmentVariable("NORVANE_RECEIPT_SCREENSHOT");
        if (!shot.isEmpty()) {
            // Size and page-width zoom are set, and pending events processed, before the grab so
            // the picture shows the laid-out page.
            viewer.resize(1000, 1150);
            Find<reports::ReportViewer>(viewer, QStringLiteral("CRViewer1"))
                ->Zoom(reports::ReportViewer::ZoomPageWidth);
            QApplication::processEvents();
            viewer.grab().save(shot);
        }
        // Closing ends the modal viewer and lets PrintReceipt return.
        viewer.close();
    });
    printer.PrintReceipt();
    EXPECT_EQ(Current(), nullptr) << "closing the viewer releases the report";

    QFile file(txt);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // 1625.50 in words: the pesos part one thousand six hundred twenty-five, the 50 after the
    // point as fifty centavos.
    const QString words = QStringLiteral("One Thousand Six Hundred Twenty-five Pesos And Fifty Centavos");
    for (const QString &expected :
         {QStringLiteral("Norvane Demo Hospital"), QStringLiteral("OFFICIAL RECEIPT"), QStringLiteral("OR000101A"),
          QStringLiteral("SANTOS, MARIA L."), QStringLiteral("Complete Blood Count"), QStringLiteral("1,200.00"),
          QStringLiteral("Paracetamol 500mg tablet"), QStringLiteral("75.50"), QStringLiteral("1,625.50"),
          QStringLiteral("ANA L. REYES")})
        EXPECT_TRUE(text.contains(expected)) << qPrintable(expected) << "\n" << qPrintable(text);
    // Simplified so line breaks and padding in the text export do not split the phrase.
    EXPECT_TRUE(text.simplified().contains(words)) << qPrintable(text);

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The text export checks above have already run; only the PDF's text is skipped.
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: the PDF's text is not checked";
    QProcess process;
    process.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(process.waitForFinished(30000));
    // The PDF's fonts join "fi" into one glyph; its text reads the same once normalized.
    const QString pdfText =
        QString::fromUtf8(process.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
    for (const QString &expected :
         {QStringLiteral("OR000101A"), QStringLiteral("SANTOS, MARIA L."), QStringLiteral("Complete Blood Count"),
          QStringLiteral("Chest X-Ray PA View"), QStringLiteral("Paracetamol 500mg tablet")})
        EXPECT_TRUE(pdfText.contains(expected)) << qPrintable(expected) << "\n" << qPrintable(pdfText);
    EXPECT_TRUE(pdfText.simplified().contains(words)) << qPrintable(pdfText);
}

// A printed receipt shows the date it was issued (its master row's; the date passed, else the day it prints, for a
// receipt not yet on file), and a temporary receipt printed through the OR templates is titled as one.
TEST_F(ReceiptPrinting, AReceiptShowsTheDayItWasIssuedAndATemporaryOneIsTitledAsSuch)
{
    // Master rows carry a time of day; the receipt is expected to show only the date.
    Execute(
        QStringLiteral("INSERT INTO BILLING..tbCashORMaster (RefNum, TransDate, Amount) VALUES "
                       "('OR000101A', '12/10/2026 09:30:00', 1625.5), ('PR0000101', '12/11/2026 10:00:00', 1625.5)"));
    FillReceipt();
    // Expected date for a receipt with neither a master row nor a passed date, in the same
    // MM/dd/yyyy form.
    const QString today = QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"));
    struct Case
    {
        const char *number, *passed;
        bool reprint;
        QString title, date;
        bool notice;
    } cases[] = {
        {"OR000101A", "", false, QStringLiteral("OFFICIAL RECEIPT"), QStringLiteral("Date: 12/10/2026"), false},
        {"PR0000101", "", false, QStringLiteral("TEMPORARY RECEIPT"), QStringLiteral("Date: 12/11/2026"), true},
        {"PR0000101", "", true, QStringLiteral("TEMPORARY RECEIPT"), QStringLiteral("Date: 12/11/2026"), true},
        {"OR000102A", "12/12/2026", false, QStringLiteral("OFFICIAL RECEIPT"), QStringLiteral("Date: 12/12/2026"),
         false},
        {"OR000103A", "", false, QStringLiteral("OFFICIAL RECEIPT"), QStringLiteral("Date: ") + today, false},
    };
    // One printer is reused; only the number, the passed date and the reprint flag change, and
    // each case shows the viewer once and collects the text of every rendered item.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        printer.ReceiptNum = QString::fromLatin1(c.number);
        printer.TransDate = QString::fromLatin1(c.passed);
        printer.Reprint = c.reprint;
        QStringList texts;
        ui::ModalScript modals;
        modals.On<frmReportViewervbModal>([&](frmReportViewervbModal &viewer) {
            for (const reports::Page &page : viewer.ShownReport()->Render().Pages)
                for (const reports::PageItem &item : page.Items)
                    texts << item.Text;
            viewer.close();
        });
        printer.PrintReceipt();
        EXPECT_TRUE(texts.contains(c.title)) << qPrintable(texts.join(u'|'));
        // The official title appears exactly when the notice does not, so the temporary receipt
        // shows its own title in place of it, reprinted or not.
        EXPECT_EQ(texts.contains(QStringLiteral("OFFICIAL RECEIPT")), !c.notice);
        EXPECT_EQ(texts.join(u'|').contains(QLatin1String("This is not an official receipt.")), c.notice);
        EXPECT_TRUE(texts.contains(c.date)) << qPrintable(texts.join(u'|'));
    }
}

// The stand-in's procedures that prepare a reprint or a posted temporary receipt fill the print buffer as the
// receipt printer does: every row carries the amount in words of the rows' total.
TEST_F(ReceiptPrinting, ReprintedAndPostedReceiptsCarryTheirAmountInWords)
{
    Execute(QStringLiteral("INSERT INTO BILLING..tbCashORMaster (RefNum, TransDate, Amount, CashAmount) VALUES "
                           "('OR000201A', '12/10/2026', 1625.5, 1625.5)"));
    // Three lines summing 350 + 1200 + 75.5 = 1625.5, matching the master's amount.
    Execute(QStringLiteral(
        "INSERT INTO BILLING..tbCashTrans (TransID, RefNum, RevenueID, ItemID, ExamName, Quantity, Amount, NetAmount) "
        "VALUES (1, 'OR000201A', 'LB', 'CBC', 'Complete Blood Count', 1, 350, 350), "
        "(2, 'OR000201A', 'XR', 'CXR', 'Chest X-Ray PA View', 1, 1200, 1200), "
        "(3, 'OR000201A', 'PH', 'PCM', 'Paracetamol 500mg tablet', 10, 75.5, 75.5)"));
    const QString words = QStringLiteral("One Thousand Six Hundred Twenty-five Pesos And Fifty Centavos");
    // Checked first, so a failure in the loop below points at the procedures rather than at the
    // wording.
    ASSERT_EQ(AmountInWords(Currency::FromText(QStringLiteral("1625.50"))), words);
    for (const char *procedure : {"Billing..spCash_SaveChargeSlipReprinting 'OR000201A', 'C001'",
                                  "Billing..spCash_SaveChargeSlipReprinting_Ver2 'OR000201A', 'C001'"}) {
        SCOPED_TRACE(procedure);
        // The buffer is emptied before each procedure so the count covers only that run.
        Execute(QStringLiteral("DELETE FROM BILLING..tbCashDumpOR"));
        Execute(QString::fromLatin1(procedure));
        db::Recordset rows =
            Query(QStringLiteral("SELECT AmountInWords FROM BILLING..tbCashDumpOR WHERE userid = 'C001'"));
        int count = 0;
        for (; !rows.EOF_(); rows.MoveNext(), ++count)
            EXPECT_EQ(rows.Text(QStringLiteral("AmountInWords")), words);
        // One buffer row per tbCashTrans line of the receipt, each carrying the words of the whole
        // total.
        EXPECT_EQ(count, 3);
    }
    // The words of amounts the printer words: singular forms, groups of zeros, a carry of half a centavo.
    for (const char *amount : {"1", "0.01", "21.05", "1001", "2000000005", "0.995", "1234567.89"}) {
        SCOPED_TRACE(amount);
        db::Recordset word =
            Query(QStringLiteral("SELECT Billing.dbo.fn_AmountInWords(%1) AS Words").arg(QString::fromLatin1(amount)));
        // Each amount is worded by the database function and by the program, and the two must
        // agree exactly.
        EXPECT_EQ(word.Text(QStringLiteral("Words")), AmountInWords(Currency::FromText(QString::fromLatin1(amount))));
    }
}

// A line record without items prints what the receipt saved for it: its department slip's description, else the
// particulars saved with the line, else the receipt's own particulars; its transaction code only when none exists.
// The same for a reprint (either version) and for a temporary receipt posted to an OR.
TEST_F(ReceiptPrinting, ReprintedAndPostedLinesPrintTheParticularsTheReceiptSaved)
{
    WaiveBooksRule(books::Rule::ChargeHeldOnce,
                   "the posted temporary receipt is written open beside its OR, to be printed");
    // Only CS-3 has a department slip header, so only its description can override the line's
    // particulars.
    Execute(QStringLiteral("INSERT INTO BILLING..tbBillChargeSlipHeader (ChargeSlip, Description) VALUES "
                           "('CS-3', 'ULTRASOUND WHOLE ABDOMEN')"));
    // The posted OR's master as the posting copies it from the temporary receipt's.
    for (const char *receipt : {"OR000301A", "PR0000301", "OR000302A"})
        Execute(QStringLiteral("INSERT INTO BILLING..tbCashORMaster (RefNum, Amount, CashAmount, Particulars) VALUES "
                               "('%1', 1900, 1900, 'RADIOLOGY AND LABORATORY')")
                    .arg(QLatin1String(receipt)));
    // CS-1 carries its own particulars, CS-2 has NULL particulars and prints the receipt's, and
    // CS-3 says ULTRASOUND but prints its slip's ULTRASOUND WHOLE ABDOMEN.
    for (const char *receipt : {"OR000301A", "PR0000301"}) {
        Execute(
            QStringLiteral("INSERT INTO BILLING..tbCashChargeSlips (RefNum, Reference, TransCode, Amount, NetAmount, "
                           "Particulars, MSS) VALUES "
                           "('%1', 'CS-1', 'XR', 500, 500, 'CHEST X-RAY PA VIEW', ''), "
                           "('%1', 'CS-2', 'LB', 400, 400, NULL, NULL), "        // the receipt's particulars
                           "('%1', 'CS-3', 'US', 1000, 1000, 'ULTRASOUND', '')") // the department slip's description
                .arg(QLatin1String(receipt)));
    }
    // The posting procedure takes the temporary receipt, the OR it is posted to and the user, and
    // fills the buffer for that user like the two reprint procedures.
    for (const char *procedure : {"Billing..spCash_SaveChargeSlipReprinting 'OR000301A', 'C001'",
                                  "Billing..spCash_SaveChargeSlipReprinting_Ver2 'OR000301A', 'C001'",
                                  "Billing..spCash_SaveChargeSlipPRtoOR 'PR0000301', 'OR000302A', 'C001'"}) {
        SCOPED_TRACE(procedure);
        Execute(QStringLiteral("DELETE FROM BILLING..tbCashDumpOR"));
        Execute(QString::fromLatin1(procedure));
        QStringList printed;
        for (db::Recordset rows = Query(QStringLiteral("SELECT ChargeSlip, Description FROM BILLING..tbCashDumpOR "
                                                       "WHERE userid = 'C001' ORDER BY LineNum"));
             !rows.EOF_(); rows.MoveNext())
            printed << rows.Text(QStringLiteral("ChargeSlip")) + QLatin1Char(' ') +
                           rows.Text(QStringLiteral("Description"));
        // Order follows LineNum, so the procedures must keep the lines in their charge slip order.
        EXPECT_EQ(printed, (QStringList{QStringLiteral("CS-1 CHEST X-RAY PA VIEW"),
                                        QStringLiteral("CS-2 RADIOLOGY AND LABORATORY"),
                                        QStringLiteral("CS-3 ULTRASOUND WHOLE ABDOMEN")}));
    }
}

TEST_F(ReceiptPrinting, PrincipalORSumsTheCollectionAndFillsTheTemplateByName)
{
    Execute(QStringLiteral("INSERT INTO BILLING..tbCashPrincipalOR (PrincipalOR, UserID) VALUES ('P0001', 'C001')"));
    // OR000104A has status C and is left out: cash 1000 + 300 = 1300, check 500.25, total 1800.25;
    // the row with an empty batch is counted in batch 1 with OR000101A, giving 1500.25 over two
    // receipts.
    Execute(QStringLiteral(
        "INSERT INTO BILLING..tbCashORMaster (RefNum, Amount, CashAmount, CheckAmount, PrincipalOR, Batch, Status) "
        "VALUES "
        "('OR000101A', 1000, 1000, 0, 'P0001', '1', NULL), ('OR000102A', 500.25, 0, 500.25, 'P0001', '', NULL), "
        "('OR000103A', 300, 300, 0, 'P0001', '2', NULL), ('OR000104A', 999, 999, 0, 'P0001', '1', 'C')"));
    printer.ReceiptNum = QStringLiteral("P0001");
    printer.Cashier = QStringLiteral("ANA L. REYES");
    ui::ModalScript modals;
    QVariantMap values;
    // The principal OR opens in frmReport, not the receipt viewer; values are keyed by upper-cased
    // name so the checks match whatever case the template uses.
    modals.On<frmReport>([&](frmReport &window) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Receipt Viewing"));
        const auto report = window.crvReport()->ReportSource();
        ASSERT_TRUE(report);
        EXPECT_TRUE(window.crvReport()->IsViewing());
        for (const reports::ParameterField &field : report->ParameterFields())
            values.insert(field.Name().toUpper(), field.CurrentValue());
        window.close();
    });
    // The second date is the one expected as the remittance date.
    printer.PrintPrincipal(QStringLiteral("12/13/2026"), QStringLiteral("12/14/2026"));

    EXPECT_EQ(values.value(QStringLiteral("RECEIPTNUM")).toString(), QStringLiteral("P0001"));
    // The payor printed is the cashier's name set on the printer.
    EXPECT_EQ(values.value(QStringLiteral("PAYOR")).toString(), QStringLiteral("ANA L. REYES"));
    EXPECT_EQ(values.value(QStringLiteral("CASHAMOUNT")).toDouble(), 1300);
    EXPECT_EQ(values.value(QStringLiteral("CHECKAMOUNT")).toDouble(), 500.25);
    EXPECT_EQ(values.value(QStringLiteral("BATCHSERIES1")).toString(), QStringLiteral("OR000101A - OR000102A"));
    EXPECT_EQ(values.value(QStringLiteral("BATCHAMOUNT1")).toDouble(), 1500.25);
    EXPECT_EQ(values.value(QStringLiteral("BATCHCOUNT1")).toInt(), 2);
    EXPECT_EQ(values.value(QStringLiteral("BATCHSERIES2")).toString(), QStringLiteral("OR000103A - OR000103A"));
    // Words of the 1800.25 total, cash and check together.
    EXPECT_EQ(values.value(QStringLiteral("AMOUNTINWORDS")).toString(),
              QStringLiteral("One Thousand Eight Hundred Pesos And Twenty-five Centavos"));
    EXPECT_EQ(values.value(QStringLiteral("REMITTANCEDATE")).toString(), QStringLiteral("12/14/2026"));
}

} // namespace

namespace {

// Every receipt template of the demo client opens, takes the printer's thirty values and all its sub-reports,
// and lays out a receipt from the buffer.
TEST_F(ReceiptPrinting, EveryDemoReceiptTemplateRendersWithAllItsSubreports)
{
    FillReceipt();
    SiteSettingsRecord &site = WorkstationState::Instance().SiteSettings;
    // All three switches on so every sub-report below is present in each template.
    site.ActivateBIRVatExemptMeds = 1;
    site.ActivateCashierGuarantorPayor = 1;
    site.ActivateCashierUserNameSubreport = 1;
    for (const char *name : {"OR.rpt", "ORVer2.rpt", "ORReprint.rpt", "ORReprintVer2.rpt", "ManualOR.rpt", "TR.rpt",
                             "OR_Varmina.rpt", "OR_VAT.RPT"}) {
        SCOPED_TRACE(name);
        QVariantList values;
        // Positions 5, 17, 20 and 22 to 24 take a number and the rest text; position 5 carries the
        // total, as the direct print test shows.
        for (int i = 0; i < 30; ++i)
            values.append(i == 5 || i == 17 || i == 20 || (i >= 22 && i <= 24) ? QVariant(1.5)
                                                                               : QVariant(QStringLiteral("x")));
        // Opens the template with the thirty values and leaves it as the current report that
        // Render reads below.
        OpenReportWithParameters(QStringLiteral("Billing"),
                                 DemoReportFolder() + QStringLiteral("\\") + QString::fromLatin1(name), values);
        // Eight values, as many as the printer passes to PaymentSummary.
        SetSubreportParameters(QStringLiteral("PaymentSummary"),
                               {1.0, 2.0, QStringLiteral("C1"), 3.0, QStringLiteral("VISA"), QStringLiteral("A1"), 0.0,
                                QStringLiteral("BANK")});
        for (const char *sub : {"Particulars", "BIRParticulars", "GetEmployeeName"})
            SetSubreportParameters(QString::fromLatin1(sub), {QStringLiteral("C001")});
        SetSubreportParameters(QStringLiteral("GetPayor"), {QStringLiteral("OR000101A")});
        const reports::RenderedReport pages = Current()->Render();
        // A three-line receipt must fit on one page in each template.
        EXPECT_EQ(pages.Pages.size(), 1);
    }
}

// "In payment of:" names what was paid and then the particulars, once: a reprint, which passes the particulars
// as both, does not print them twice.
TEST_F(ReceiptPrinting, EveryReceiptTemplateNamesThePaymentAndItsParticularsOnce)
{
    FillReceipt();
    const struct
    {
        const char *paymentOf, *particulars, *printed;
    } cases[] = {
        {"CS9001", "X-RAY CS9001", "In payment of: CS9001  X-RAY CS9001"},
        {"CS9001", "CS9001", "In payment of: CS9001"},
        {"", "X-RAY CS9001", "X-RAY CS9001"},
        {"CS9001", "", "In payment of: CS9001"},
    };
    for (const char *name : {"OR.rpt", "ORVer2.rpt", "ORReprint.rpt", "ORReprintVer2.rpt", "ManualOR.rpt", "TR.rpt",
                             "OR_Varmina.rpt", "OR_VAT.RPT"}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(name) + " " + c.paymentOf + " / " + c.particulars);
            QVariantList values;
            for (int i = 0; i < 30; ++i)
                values.append(i == 5 || i == 17 || i == 20 || (i >= 22 && i <= 24) ? QVariant(1.5) : QVariant());
            // Position 9 holds what was paid and position 14 the particulars; the second case
            // passes the same text as both, as a reprint does.
            values[9] = QString::fromLatin1(c.paymentOf);
            values[14] = QString::fromLatin1(c.particulars);
            OpenReportWithParameters(QStringLiteral("Billing"),
                                     DemoReportFolder() + QStringLiteral("\\") + QString::fromLatin1(name), values);
            QStringList texts;
            for (const reports::Page &page : Current()->Render().Pages)
                for (const reports::PageItem &item : page.Items)
                    texts << item.Text;
            // Compared with whole rendered items, so the caption, what was paid and the
            // particulars must come out as one text, with the two spaces between them.
            EXPECT_TRUE(texts.contains(QString::fromLatin1(c.printed))) << qPrintable(texts.join(u'|'));
        }
    }
}

} // namespace
