// The doctors' report for the bank: View Report's template and values, the uploaded batch and posted vouchers
// dialog, the bank's text file, and the upload under a DV number.

#include "BankTest.h"

#include "hospital/clsCurrentUser.h"
#include "vouchers/clsUnionBank.h"
#include "vouchers/frmDVNumber.h"
#include "vouchers/frmUnionBank.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <unistd.h>

namespace {

// Fixture for the bank report tests. It opens the bank window through a menu item, fills the three
// DV boxes, and reads the traced upload commands.
class BankReport : public BankTest
{
protected:
    // Triggers the menu item and returns the bank window it opened. A null window fails the test
    // without stopping it, so callers also assert on the result.
    frmUnionBank *OpenUnionBank(const char *item)
    {
        Trigger(item);
        frmUnionBank *window = UnionBankWindow();
        EXPECT_NE(window, nullptr);
        return window;
    }
    // Sets the DV number's year, month and batch texts exactly as given, including blanks and
    // empty texts.
    static void SetDV(QWidget *window, const char *year, const char *month, const char *batch)
    {
        Get<QLineEdit>(window, "txtYear")->setText(QString::fromLatin1(year));
        Get<QLineEdit>(window, "txtMonth")->setText(QString::fromLatin1(month));
        Get<QLineEdit>(window, "txtBatch")->setText(QString::fromLatin1(batch));
    }
    // The traced commands of the upload procedures, in the order they ran.
    QStringList Uploads() const { return TraceStartingWith(QStringLiteral("Billing..spCash_UpLoad")); }
};

TEST_F(BankReport, ViewReportOpensTheTemplateOfTheKindAndVatBoxWithItsValues)
{
    // For each menu item and VAT setting: the expected template, and whether the two sub-reports
    // get values.
    struct Case
    {
        const char *item;
        bool vat;
        const char *file;
        bool subreports;
    };
    const Case cases[] = {
        {"mnuUBDetail", true, "PerDoctorsReport_UB.rpt", true},
        {"mnuUBSummary", true, "PerDoctorsReport_UB_Summary.rpt", false},
        // Without VAT both kinds open the same template; only the detailed report fills its sub-reports.
        {"mnuUBDetail", false, "PerDoctorsReport_WO.rpt", true},
        {"mnuUBSummary", false, "PerDoctorsReport_WO.rpt", false},
    };
    // Each case opens a new bank window, since the previous one closed on View.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        frmUnionBank *window = OpenUnionBank(c.item);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Update Report Period"));
        // The end date is 01/31/2024, the DV year 2024, the month 01 and the batch empty. The
        // export question is answered No, so only the viewer is shown.
        Get<QCheckBox>(window, "chkVat")->setChecked(c.vat);
        Get<QDateEdit>(window, "dtpReportDate(1)")->setDate(QDate(2024, 1, 31));
        Get<QRadioButton>(window, "optOptions(1)")->setChecked(true);
        SetDV(window, "2024", "01", "");
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Do you wish to export the report?")).Answer(ui::vbNo);
        Get<QPushButton>(window, "cmdView")->click();
        // Runs the pending deleteLater calls so the closed window is really gone before
        // UnionBankWindow() is checked.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_EQ(UnionBankWindow(), nullptr) << "the window closes before the report shows";
        EXPECT_EQ(CurrentTemplate(), QString::fromLatin1(c.file));
        // "All Encoders" is chosen: the encoder box's code is not sent. An empty batch box sends an empty value.
        EXPECT_EQ(Values(Current().get()),
                  QStringList({"01/06/2024", "01/31/2024", "", "Norvane Demo Hospital", "1 Demo Street",
                               WorkstationState::Instance().CurrentUser->EmployeeName(), "O", "2024", "01", ""}));
        for (const char *sub : {"WithoutBankAccount", "WithBankAccount"}) {
            const reports::Report *subreport = Current()->Subreport(QString::fromLatin1(sub));
            const QStringList values = subreport ? Values(subreport) : QStringList();
            // The detailed report's sub-reports get the same first six values as the main report,
            // then two empty values, with the option code last.
            if (c.subreports)
                EXPECT_EQ(values, QStringList({"01/06/2024", "01/31/2024", "", "Norvane Demo Hospital", "1 Demo Street",
                                               WorkstationState::Instance().CurrentUser->EmployeeName(), "", "", "O"}))
                    << sub;
            else
                EXPECT_TRUE(values.isEmpty() || values.first().isEmpty()) << sub;
        }
        EXPECT_EQ(ViewerCaptions().last(), QStringLiteral("List of Payments - Per Doctor"));
    }
}

// The collector box's text loses its blanks before it is sent. The daily summary, by contrast,
// sends its collector ID as typed.
TEST_F(BankReport, PerEncoderSendsTheTrimmedCodeToTheUpload)
{
    frmUnionBank *window = OpenUnionBank("mnuUBDetail");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Get<QLineEdit>(window, "txtCollectorID")->isEnabled()) << "enabled until an option is clicked";
    Get<QRadioButton>(window, "optReportOption(1)")->setChecked(true);
    Get<QLineEdit>(window, "txtCollectorID")->setText(QStringLiteral(" CASHIER2 "));
    Get<QDateEdit>(window, "dtpReportDate(1)")->setDate(QDate(2024, 1, 31));
    // The batch key is the year, month and batch joined: 2024 + 02 + 7 gives 2024027.
    SetDV(window, "2024", "02", "7");
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Data Successfully Uploaded!"));
    Get<QPushButton>(window, "cmdUpload")->click();
    // The upload procedure gets the period, the trimmed code, tax type W, and the three DV parts,
    // each quoted.
    EXPECT_EQ(Uploads(), QStringList({"Billing..spCash_UpLoadDoctorsReport_UB '01/06/2024', '01/31/2024' , "
                                      "'CASHIER2','W', '2024', '02', '7'"}));
    // Only OR2 is the encoder's: its fee is stored under the batch key, with tax type W and no tax on it.
    EXPECT_EQ(BatchRows(QStringLiteral("2024027")), QStringLiteral("D002|OR2|2500|0|W"));
    // A successful upload closes the window. The deferred delete must run before the window's
    // absence can be seen.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(UnionBankWindow(), nullptr);
}

TEST_F(BankReport, AnUploadRefusesADVNumberThatCouldNameAnotherBatch)
{
    frmUnionBank *window = OpenUnionBank("mnuUBDetail");
    ASSERT_NE(window, nullptr);
    // Each DV number here is refused before any query. The cases are an empty part, a one-digit
    // month, a two-digit year, a month outside 01 to 12, a non-digit month, and a batch with a
    // trailing blank.
    const char *numbers[][3] = {
        {"", "01", "1"},
        {"2024", "", "1"},
        {"2024", "01", ""},
        {"2024", "1", "23"}, // would give 2024123, the key
                             // of month 12 and batch 3
        {"24", "01", "1"},
        {"2024", "13", "1"},
        {"2024", "00", "1"},
        {"2024", "0A", "1"},
        {"2024", "01", "1 "},
    };
    for (const auto &dv : numbers) {
        SCOPED_TRACE(std::string(dv[0]) + "/" + dv[1] + "/" + dv[2]);
        SetDV(window, dv[0], dv[1], dv[2]);
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Check values provided in DV Number(YEAR, MONTH, BATCH)!"));
        Get<QPushButton>(window, "cmdUpload")->click();
        // The refusal is shown under the title MESSAGE.
        EXPECT_EQ(messages.Prompts().value(0).title, QStringLiteral("MESSAGE"));
    }
    // No upload ran and no batch was read, and the same window stays open for correction.
    EXPECT_TRUE(Uploads().isEmpty());
    EXPECT_TRUE(TraceStartingWith(QStringLiteral("select * from tbDoctorsReportUB")).isEmpty());
    EXPECT_EQ(UnionBankWindow(), window);
}

TEST_F(BankReport, AnOverwriteIsAskedAndCancelLeavesTheBatchAndTheWindow)
{
    frmUnionBank *window = OpenUnionBank("mnuUBDetail");
    ASSERT_NE(window, nullptr);
    SetDV(window, "2024", "01", "1");
    // The batch's rows before the attempt, to show that Cancel changes nothing.
    const QString before = BatchRows(QStringLiteral("2024011"));
    ui::MessageScript messages;
    messages
        .Expect(QStringLiteral("There is an existing Record for Batch 2024011. Do you want to overwrite the "
                               "existing record(s)?"))
        .Answer(ui::vbCancel);
    // The existing batch 2024011 draws an OK/Cancel question. Cancel stops after the batch is
    // read, before any Delete or upload.
    Get<QPushButton>(window, "cmdUpload")->click();
    EXPECT_EQ(messages.Prompts().value(0).title, QStringLiteral("MESSAGE"));
    EXPECT_EQ(messages.Prompts().value(0).buttons, int(ui::vbOKCancel));
    EXPECT_EQ(TraceStartingWith(QStringLiteral("select * from tbDoctorsReportUB")),
              QStringList({"select * from tbDoctorsReportUB where Batch = '2024011'"}));
    EXPECT_TRUE(TraceStartingWith(QStringLiteral("Delete")).isEmpty());
    EXPECT_TRUE(Uploads().isEmpty());
    EXPECT_EQ(BatchRows(QStringLiteral("2024011")), before);
    EXPECT_EQ(UnionBankWindow(), window);
}

TEST_F(BankReport, AnAgreedOverwriteReplacesTheBatchAndAFailedOneKeepsIt)
{
    frmUnionBank *window = OpenUnionBank("mnuUBDetail");
    ASSERT_NE(window, nullptr);
    Get<QDateEdit>(window, "dtpReportDate(1)")->setDate(QDate(2024, 1, 31));
    SetDV(window, "2024", "01", "1");
    // A snapshot to compare against after the failed overwrite.
    const QString before = BatchRows(QStringLiteral("2024011"));

    // The upload fails (the fee lines cannot be read): the deletion goes back with it.
    Exec("ALTER TABLE BILLING..tbCashTrans RENAME TO tbCashTransAway");
    {
        ui::MessageScript messages;
        messages
            .Expect(QStringLiteral("There is an existing Record for Batch 2024011. Do you want to overwrite the "
                                   "existing record(s)?"))
            .Answer(ui::vbOK);
        messages.Expect(QStringLiteral("There is an error encountered while uploading. Please try again."));
        Get<QPushButton>(window, "cmdUpload")->click();
    }
    // The Delete appears in the trace, yet the rows match the snapshot. The window also keeps its
    // DV boxes for another try.
    EXPECT_EQ(TraceStartingWith(QStringLiteral("Delete")),
              QStringList({"Delete tbDoctorsReportUB where Batch = '2024011'"}));
    EXPECT_EQ(BatchRows(QStringLiteral("2024011")), before);
    EXPECT_EQ(UnionBankWindow(), window);
    EXPECT_EQ(Get<QLineEdit>(window, "txtMonth")->text(), QStringLiteral("01"));

    // With the table renamed back, the same overwrite can succeed.
    Exec("ALTER TABLE BILLING..tbCashTransAway RENAME TO tbCashTrans");
    ui::MessageScript messages;
    // The first prompt, the overwrite question, is answered OK without its text being checked. The
    // next prompt must be the success message.
    messages.Answer(ui::vbOK);
    messages.Expect(QStringLiteral("Data Successfully Uploaded!"));
    Get<QPushButton>(window, "cmdUpload")->click();
    // Both fee receipts of the period are now in the batch: OR1 with 3000 and tax 300, and OR2
    // with 2500 and no tax.
    EXPECT_EQ(BatchRows(QStringLiteral("2024011")), QStringLiteral("D001|OR1|3000|300|W;D002|OR2|2500|0|W"));
}

TEST_F(BankReport, TheBatchDialogShowsTheUploadedReportOrThePostedVouchersOfTheBatch)
{
    // A posted refund voucher of batch 2024052 for D001, for the posted-vouchers report to list.
    Exec("INSERT INTO BILLING..tbRefundVoucher (VoucherNum, DoctorID, BatchNo) VALUES ('RF00000150', 'D001', "
         "'2024052')");
    struct Case
    {
        const char *item;
        const char *file;
    };
    // Both menu items open the same batch dialog and differ only in the template. Each report gets
    // the hospital, the user and the typed batch.
    for (const Case &c :
         {Case{"mnuUploadView", "PerDoctorsReportUploaded_UB.rpt"}, Case{"mnuRefund", "rptPostedRefundVoucher.rpt"}}) {
        SCOPED_TRACE(c.item);
        Trigger(c.item);
        frmDVNumber *dialog = DVNumberWindow();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Enter Batch Number"));
        EXPECT_TRUE(Get<QLineEdit>(dialog, "txtBatch")->text().isEmpty());
        Get<QLineEdit>(dialog, "txtBatch")->setText(QStringLiteral("2024052"));
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Do you wish to export the report?")).Answer(ui::vbNo);
        Get<QPushButton>(dialog, "cmdView")->click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(DVNumberWindow(), nullptr);
        EXPECT_EQ(CurrentTemplate(), QString::fromLatin1(c.file));
        EXPECT_EQ(Values(Current().get()),
                  QStringList({"Norvane Demo Hospital", "1 Demo Street",
                               WorkstationState::Instance().CurrentUser->EmployeeName(), "2024052"}));
        // Both kinds are shown under the uploaded report's caption.
        EXPECT_EQ(ViewerCaptions().last(), QStringLiteral("List of Payments - Per Doctor (UPLOADED)"));
    }
    // The bank window's button sets no type: the dialog shows the kind last chosen.
    Trigger("mnuUBDetail");
    ASSERT_NE(UnionBankWindow(), nullptr);
    Get<QPushButton>(UnionBankWindow(), "cmdViewUpload")->click();
    ASSERT_NE(DVNumberWindow(), nullptr);
    // ReportVoucherType is read through the class, so it still holds the value left by the
    // mnuRefund pass of the loop. The bank window also stays open behind the dialog.
    EXPECT_EQ(frmDVNumber::ReportVoucherType(), 2);
    EXPECT_NE(UnionBankWindow(), nullptr);
}

// The bank's text file of the uploaded batch.
class BankTextFile : public BankReport
{
protected:
    // The export path is the report folder, the template's name, today's date as MMddyyyy, and
    // .txt. The date is the day of the run, not a date of the report.
    QString TextFile() const
    {
        return ReportFolder() + QStringLiteral("/PerDoctorsReportUploaded_UB") +
               QDate::currentDate().toString(QStringLiteral("MMddyyyy")) + QStringLiteral(".txt");
    }
    // Shows the uploaded batch 2024011 and answers Yes to the export; the last message shown.
    ui::Prompt ExportBatch()
    {
        // Opens the batch dialog on the uploaded batch 2024011. If no dialog appears, an empty
        // prompt is returned, so the caller's checks fail.
        Trigger("mnuUploadView");
        frmDVNumber *dialog = DVNumberWindow();
        if (!dialog)
            return {};
        Get<QLineEdit>(dialog, "txtBatch")->setText(QStringLiteral("2024011"));
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Do you wish to export the report?")).Answer(ui::vbYes);
        // The second prompt, the export's outcome, is answered OK. It is the prompt returned to
        // the caller.
        messages.Answer(ui::vbOK);
        Get<QPushButton>(dialog, "cmdView")->click();
        // value(1) gives an empty prompt when fewer than two prompts were shown.
        return messages.Prompts().value(1);
    }
    static QByteArray Read(const QString &path)
    {
        QFile file(path);
        // A file that cannot be opened reads as empty bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(BankTextFile, IsTheTextExportOfTheBatchByteForByte)
{
    const ui::Prompt done = ExportBatch();
    // The message names the folder with a backslash before the file name, although the file is
    // read through a slash.
    EXPECT_EQ(done.prompt, QStringLiteral("Report was successfully exported to ") + ReportFolder() +
                               QStringLiteral("\\PerDoctorsReportUploaded_UB") +
                               QDate::currentDate().toString(QStringLiteral("MMddyyyy")) + QStringLiteral(".txt"));
    EXPECT_EQ(done.title, QStringLiteral("Information"));
    // The export must match the stored expected file byte for byte, line ends included.
    EXPECT_EQ(Read(TextFile()), Read(QStringLiteral(BANK_FILES "/PerDoctorsReportUploaded_UB.txt")));
}

// Every record of the bank's file has its fields at their places whatever they hold: the OR number in columns 1
// to 11, the date in 12 to 22, the patient in 23 to 50 (a longer name cut to them), the amount, the tax and the net
// amount right-aligned to columns 63, 76 and 90.
TEST_F(BankTextFile, EveryRecordKeepsItsFieldsInTheirColumnsAndALongValueIsCutToItsField)
{
    // A long patient name and amounts with cents, to exercise the cut and the right alignment.
    AddUploaded("D001", "AQUINO, ROBERTO S.", "0012-3456-78", "OR0000110", "01/09/2024",
                "DELA CRUZ-VILLANUEVA, MARIA CONCEPCION", 12345.5, 1234.55);
    ExportBatch();
    // Lines are split at CRLF, and only those starting with OR0 are kept, which drops headings and
    // totals.
    const QStringList lines = QString::fromUtf8(Read(TextFile())).split(QStringLiteral("\r\n"));
    struct Record
    {
        const char *refNum, *date, *patient, *amount, *tax, *net;
    };
    // Worked: the added record's 38-character name is cut to its first 28, which end in the blank
    // after MARIA. Its net is 12345.50 - 1234.55 = 11110.95.
    const Record expected[] = {
        {"OR0000105", "01/06/2024", "SANTOS, MARIA", "3,000.00", "300.00", "2,700.00"},
        {"OR0000110", "01/09/2024", "DELA CRUZ-VILLANUEVA, MARIA ", "12,345.50", "1,234.55", "11,110.95"},
        {"OR0000106", "01/07/2024", "GARCIA, JOSE", "2,500.00", "250.00", "2,250.00"},
        {"OR0000107", "01/08/2024", "O'HARA, ANN", "5,000.00", "0.00", "5,000.00"},
    };
    QStringList records;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("OR0")))
            records << line;
    }
    ASSERT_EQ(records.size(), int(std::size(expected))) << qPrintable(lines.join(u'\n'));
    for (int i = 0; i < records.size(); ++i) {
        const QString &record = records[i];
        const Record &field = expected[i];
        SCOPED_TRACE(qPrintable(record));
        // Every record is exactly 90 characters long, with the net amount ending the line.
        EXPECT_EQ(record.size(), 90);
        // mid takes zero-based offsets. Columns 1 to 11 are offset 0 with length 11, the patient
        // is 28 wide from offset 22, and the net is 14 wide from offset 76.
        EXPECT_EQ(record.mid(0, 11), QString::fromLatin1(field.refNum).leftJustified(11));
        EXPECT_EQ(record.mid(11, 11), QString::fromLatin1(field.date).leftJustified(11));
        EXPECT_EQ(record.mid(22, 28), QString::fromLatin1(field.patient).leftJustified(28));
        EXPECT_EQ(record.mid(50, 13), QString::fromLatin1(field.amount).rightJustified(13));
        EXPECT_EQ(record.mid(63, 13), QString::fromLatin1(field.tax).rightJustified(13));
        EXPECT_EQ(record.mid(76, 14), QString::fromLatin1(field.net).rightJustified(14));
    }
}

// The text file of the detailed report of a period: each doctor's lines follow one another without blank lines
// between them, and the file ends with the report, without a page footer below blank lines.
TEST_F(BankTextFile, TheDetailedReportsFileHasNoBlankLinesInsideADoctorsGroupNorAPageFooter)
{
    // The detailed report of January, with the export answered Yes and the prompt after it
    // answered OK.
    Trigger("mnuUBDetail");
    frmUnionBank *window = UnionBankWindow();
    ASSERT_NE(window, nullptr);
    Get<QDateEdit>(window, "dtpReportDate(1)")->setDate(QDate(2024, 1, 31));
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Do you wish to export the report?")).Answer(ui::vbYes);
    messages.Answer(ui::vbOK);
    Get<QPushButton>(window, "cmdView")->click();
    QFile file(ReportFolder() + QStringLiteral("/PerDoctorsReport_UB") +
               QDate::currentDate().toString(QStringLiteral("MMddyyyy")) + QStringLiteral(".txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    const QString text = lines.join(u'\n');
    // The file must contain no page footer text and no run of two blank lines.
    EXPECT_FALSE(text.contains(QLatin1String("Page "))) << qPrintable(text);
    EXPECT_FALSE(text.contains(QLatin1String("\n\n\n"))) << qPrintable(text);
    // From a doctor's name to the doctor's total, every line holds something.
    int groups = 0;
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith(QLatin1String("DR. ")))
            continue;
        ++groups;
        // Checks each line after a DR. line up to and including the line holding "Total for the
        // doctor". The condition tests line j-1, so the total line itself is checked before the
        // loop stops.
        for (int j = i + 1; j < lines.size() && !lines[j - 1].contains(QLatin1String("Total for the doctor")); ++j)
            EXPECT_FALSE(lines[j].trimmed().isEmpty()) << "line " << j << "\n" << qPrintable(text);
    }
    // The period is expected to hold two doctor groups.
    EXPECT_EQ(groups, 2) << qPrintable(text);
}

// Each kind of the doctors' report written as the bank's text file: the labels are whole and neighbouring
// fields keep a blank between them (the date before the patient, the gross fee's heading before the tax's).
TEST_F(BankTextFile, EachReportsFileKeepsItsLabelsWholeAndABlankBetweenFields)
{
    struct Case
    {
        const char *item;
        bool vat;
        const char *file;
    };
    const Case cases[] = {
        {"mnuUBDetail", true, "PerDoctorsReport_UB"},
        {"mnuUBSummary", true, "PerDoctorsReport_UB_Summary"},
        {"mnuUBDetail", false, "PerDoctorsReport_WO"},
    };
    // Matches a date followed directly by a non-blank character, which means the date touches the
    // next field.
    const QRegularExpression dateAgainstText(QStringLiteral("\\d\\d/\\d\\d/\\d{4}\\S"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        Trigger(c.item);
        frmUnionBank *window = UnionBankWindow();
        ASSERT_NE(window, nullptr);
        Get<QCheckBox>(window, "chkVat")->setChecked(c.vat);
        Get<QDateEdit>(window, "dtpReportDate(1)")->setDate(QDate(2024, 1, 31));
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Do you wish to export the report?")).Answer(ui::vbYes);
        messages.Answer(ui::vbOK);
        Get<QPushButton>(window, "cmdView")->click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QString text =
            QString::fromUtf8(Read(ReportFolder() + QLatin1Char('/') + QLatin1String(c.file) +
                                   QDate::currentDate().toString(QStringLiteral("MMddyyyy")) + QStringLiteral(".txt")));
        ASSERT_FALSE(text.isEmpty());
        // "Prepared by:" must appear whole.
        EXPECT_TRUE(text.contains(QLatin1String("Prepared by:"))) << qPrintable(text);
        EXPECT_FALSE(text.contains(dateAgainstText)) << qPrintable(text);
        // "FeeTax" would mean two headings have run together: the gross fee's and the tax's.
        EXPECT_FALSE(text.contains(QLatin1String("FeeTax"))) << qPrintable(text);
    }
}

// A folder the export cannot write into, for as long as the guard lives: read-only, and for the superuser, whom
// permissions do not stop, immutable.
class ReadOnlyFolder
{
public:
    // Removes the owner's write permission at once. Permissions do not stop the superuser, so as
    // root chattr +i is tried and its success is remembered.
    explicit ReadOnlyFolder(const QString &path)
        : m_path(path)
    {
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (geteuid() == 0)
            m_immutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0;
    }
    // Undoes chattr only if it succeeded, then gives the owner write permission back so the folder
    // can be written again.
    ~ReadOnlyFolder()
    {
        if (m_immutable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
        QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // Tries to create a probe file. If the write succeeds, the guard does not hold, and the probe
    // is removed.
    bool Holds() const
    {
        QFile probe(m_path + QStringLiteral("/probe"));
        const bool written = probe.open(QIODevice::WriteOnly);
        if (written)
            probe.remove();
        return !written;
    }

private:
    QString m_path;
    bool m_immutable = false;
};

TEST_F(BankTextFile, AFailedExportLeavesTheEarlierFileAndSaysWhy)
{
    {
        // An earlier file under today's export name is written first. The failed export must leave
        // it untouched.
        QFile earlier(TextFile());
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("the earlier file\r\n");
    }
    ReadOnlyFolder folder(ReportFolder());
    // Where no folder can be made unwritable, the test is skipped instead of failing.
    if (!folder.Holds())
        GTEST_SKIP() << "no folder can be made read-only here";
    // The returned prompt is the second one, the export's outcome, shown with the critical icon.
    const ui::Prompt failure = ExportBatch();
    EXPECT_TRUE(failure.prompt.startsWith(QStringLiteral("Cannot write the export file")))
        << failure.prompt.toStdString();
    EXPECT_EQ(failure.icon, int(ui::vbCritical));
    // The earlier file's bytes are unchanged, so the failed export did not empty or replace it.
    EXPECT_EQ(Read(TextFile()), QByteArray("the earlier file\r\n"));
}

// The doctors' fee receipts of a beginning that more than a page of them share: the first 200 by number are
// listed, and counted; a longer beginning lists the rest.
TEST_F(BankReport, TheFeeReceiptSearchListsTheFirstPageOfABeginningByNumber)
{
    // Adds 205 receipts, OR1000 to OR1204, each with one line of 100 under RevenueID MD and item
    // D001. The fixture also holds OR1.
    for (int i = 0; i < 205; ++i) {
        const QString number = QStringLiteral("OR%1").arg(1000 + i);
        AddReceipt(number.toLatin1().constData(), "01/08/2024 10:00:00", "1001", "CASHIER1", "SANTOS, MARIA");
        Insert(QStringLiteral("BILLING..tbCashTrans"), {{QStringLiteral("TransID"), 10 + i},
                                                        {QStringLiteral("RefNum"), number},
                                                        {QStringLiteral("RevenueID"), QStringLiteral("MD")},
                                                        {QStringLiteral("ItemID"), QStringLiteral("D001")},
                                                        {QStringLiteral("Amount"), 100}});
    }
    // Runs sp_Search_OR with the first argument '0' and the typed beginning, and collects RefNum
    // in the order returned.
    const auto listed = [&](const char *text) {
        QStringList numbers;
        db::Recordset rs =
            Query(QStringLiteral("sp_Search_OR '0','") + QString::fromLatin1(text) + QStringLiteral("'"));
        for (; !rs.EOF_(); rs.MoveNext())
            numbers << rs.Text(QStringLiteral("RefNum"));
        return numbers;
    };
    // In text order OR1 comes before OR1000. The page is therefore OR1 and OR1000 to OR1198, 1 +
    // 199 = 200, which leaves OR1199 to OR1204 out.
    const QStringList page = listed("OR1");
    ASSERT_EQ(page.size(), 200);
    EXPECT_EQ(page.first(), QStringLiteral("OR1")) << "the fixture's own receipt comes first by number";
    EXPECT_EQ(page.last(), QStringLiteral("OR1198"));
    // With '2' the procedure returns RecCount. It equals the listed page, 200, not the 206 numbers
    // that begin with OR1.
    db::Recordset count = Query(QStringLiteral("sp_Search_OR '2','OR1'"));
    EXPECT_EQ(count.Value(QStringLiteral("RecCount")).toInt(), 200);
    count.Close();
    // A longer beginning matches only five numbers, and all five are listed.
    EXPECT_EQ(listed("OR12"), QStringList({"OR1200", "OR1201", "OR1202", "OR1203", "OR1204"}));
    // The trailing % gives the ten numbers OR1190 to OR1199, the same that begin with OR119.
    EXPECT_EQ(listed("OR119%"), QStringList({"OR1190", "OR1191", "OR1192", "OR1193", "OR1194", "OR1195", "OR1196",
                                             "OR1197", "OR1198", "OR1199"}));
}

} // namespace
