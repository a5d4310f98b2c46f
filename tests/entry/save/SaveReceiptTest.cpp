// The save of an official receipt in the OR windows: its phases, refusals and results, the lines handed to their
// posting routines, the company split, the counters of each series, the sequence numbers and the printed parts.

#include "entry/payments/PaymentsEntry.h"
#include "entry/save/SaveEntry.h"
#include "entry/save/SaveHooks.h"
#include "entry/save/modSaveReceipt.h"
#include "entry/window/EntryHooks.h"
#include "entry/window/ReceiptGridColumns.h"
#include "entry/window/clsReceiptEntry.h"
#include "entry/window/frmManualOREntry.h"
#include "entry/window/frmTemporaryReceipt.h"
#include "entry/window/modReceiptNumber.h"
#include "fixtures/EntryWindowFixture.h"
#include "fixtures/ReceiptValue.h"
#include "fixtures/SaveFromWindow.h"
#include "fixtures/SqlTrace.h"
#include "fixtures/WorkstationTest.h"
#include "hospital/clsCurrentUser.h"
#include "hospital/modHospitalConnection.h"
#include "main/WorkstationState.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/TestSeam.h"
#include "platform/reports/Report.h"
#include "platform/text/Conversions.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"
#include "platform/ui/TestHooks.h"
#include "platform/ui/support/UiTestSupport.h"
#include "printing/clsReceiptPrinting.h"
#include "printing/frmReportViewervbModal.h"
#include "printing/modReportRunner.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRadioButton>

#include <cstdio>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

namespace L = ReceiptLineCol;
namespace I = ReceiptLineItemCol;

using Cells = std::vector<std::pair<int, QString>>;

// Each test starts logged in as cashier C001, with a first and last name that the "already used
// by" refusals later quote. It has a workstation whose employee code E0001 becomes the master's
// UserID and terminal ID. Posting routines only record their calls, and printing only records the
// report parameters. The series counters start at distinct values so a receipt's number shows
// which counter it drew from.
class SaveReceiptTest : public WorkstationTest
{
protected:
    void SetUp() override
    {
        WorkstationTest::SetUp();
        LogIn(QStringLiteral("C001"), QStringLiteral("cashier1"),
              {{QStringLiteral("FirstName"), QStringLiteral("ANA")},
               {QStringLiteral("LastName"), QStringLiteral("REYES")}});
        // Without a logged-in user, the rest of the set-up would fill a workstation that no save
        // can use, so the test stops here.
        if (HasFatalFailure())
            return;
        WorkstationState &ws = WorkstationState::Instance();
        ws.LoginEmployeeCode = QStringLiteral("E0001");
        // The client code picks site-specific behaviour in the tests below (templates, series
        // choice). DEMO is the default they change case by case.
        ws.SiteSettings.ClientCode = QStringLiteral("DEMO");
        ws.ReportFolder = QStringLiteral(NORVANE_PROGRAM_FOLDER) + QStringLiteral("\\Reports_DEMO");
        // With direct printing on, a saved receipt goes to the report print function and lands in
        // Printed. Tests that want the viewer turn this off or use the temporary window, which
        // shows its receipt whatever this setting says.
        ws.DirectPrintMode = true;
        ReceiptSeriesRecord &rs = ws.ReceiptSeries;
        // The counter and suffix together give the expected numbers. OR counter 100 with suffix A
        // is OR000100A, VAT 50 with V and Varmina 7 with M. A test can tell from which counter
        // moved (to 101, 51 or 8) which series a save drew from.
        rs.NextORNumber = 100;
        rs.NextVatORNumber = 50;
        rs.NextVarminaORNumber = 7;
        rs.ORSuffix = QStringLiteral("A");
        rs.VatORSuffix = QStringLiteral("V");
        rs.VarminaORSuffix = QStringLiteral("M");
        // The range bounds are sent in the terminal update command as '1','500', as the expected
        // command texts below show.
        rs.ORRangeFrom = 1;
        rs.ORRangeTo = 500;
        // This PR counter value shows as ' 25' in the terminal update of a standard save. The
        // temporary-receipt fixture resets it to 10.
        rs.NextPRNumber = 25;
        rs.PrincipalORNumber = QStringLiteral("P-1");
        rs.CollectionDate = QDate(2026, 1, 5);
        rs.CurrentBatch = QStringLiteral("2"); // as a receipt-entry window's load leaves a batch not set
        // The hooks are reset before ScriptPostings; in the other order the reset would wipe out
        // the recording routines just installed.
        EntryHooks::Reset();
        SaveHooks::Reset();
        ScriptPostings();
        // The printer is replaced by a recorder of each report's parameter values and template
        // file name. Parameter 0 is the receipt number the tests check.
        SetReportPrintFunction([this](reports::Report &report, int) {
            Printed.append(Parameters(report));
            PrintedTemplates.append(QFileInfo(report.FilePath()).fileName());
        });
        // Every test begins on a blank standard-window receipt. The derived fixtures replace it
        // with their own window kind after this call.
        NewReceipt(EntryWindowKind::Standard);
    }

    // The print function captured `this`, so it is cleared before the fixture goes. A later print
    // would otherwise write into a destroyed test's lists. The window and the save connection are
    // dropped first, while the workstation state is still up.
    void TearDown() override
    {
        window.reset();
        m_connection.reset();
        SetReportPrintFunction(nullptr);
        SaveHooks::Reset();
        EntryHooks::Reset();
        WorkstationTest::TearDown();
    }

    // A fresh receipt of a window kind, saved on a connection of its own (as a window's).
    void NewReceipt(EntryWindowKind kind)
    {
        // The connection is reopened from the workstation's connection string on each new receipt.
        // The save runs on this connection, not the one the fixture's Rows and Exec helpers use.
        receipt = BlankReceipt(kind);
        m_connection = db::Connection::Open(WorkstationState::Instance().DBConnection->ConnectionString());
    }

    // Each routine records its call and adds the line's print line, as the real ones do.
    void ScriptPostings()
    {
        // Each window kind has its own table of posting routines, and a test can switch kind with
        // NewReceipt, so all four tables are scripted up front.
        for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::SequenceMode, EntryWindowKind::Manual,
                                     EntryWindowKind::Temporary})
            ScriptPostings(SaveHooks::Instance().Postings(kind));
    }

    void ScriptPostings(PostingRoutines &routines)
    {
        // Each recorder appends "<routine> <row> <number>", for example "ChargeSlip 2 OR000100A".
        // The tests compare those strings whole or cut them at the first space to get the
        // routine's name.
        auto script = [this](const QString &name) -> PostingRoutine {
            return [this, name](ReceiptPosting &posting, qint16 row, const QString &number) {
                Posted.append(name + QStringLiteral(" ") + QString::number(row) + QStringLiteral(" ") + number);
                const GridCells &lines = posting.Receipt.Lines;
                posting.Printer.AddDetail(
                    QStringLiteral("1"), lines.TextMatrix(row, L::Reference), lines.TextMatrix(row, L::Description),
                    text::Currency(text::ToDouble(lines.TextMatrix(row, L::GrossAmount))), number, 1, text::Currency(),
                    QString(), text::Currency(), text::Currency(), text::Currency());
            };
        };
        routines.PostDepositLine = script(QStringLiteral("Deposit"));
        routines.PostBillPaymentLine = script(QStringLiteral("Bill"));
        routines.PostCompanyPaymentLine = script(QStringLiteral("Company"));
        routines.PostChargeSlipLine = script(QStringLiteral("ChargeSlip"));
        routines.PostPackageLine = script(QStringLiteral("Package"));
        routines.PostAssessmentLine = script(QStringLiteral("Assessment"));
        routines.PostAssessedChargeLine = script(QStringLiteral("AssessedCharge"));
        routines.PostManualItemLine = script(QStringLiteral("ManualItem"));
    }

    // The header of a receipt paid in cash, with its number and total.
    // The line grid starts empty.
    void Header(const QString &paymentCode, const QString &idNum, const QString &total)
    {
        // Shrinking to one row first drops every line a previous case left behind. Growing back to
        // two leaves header row 0 and one empty line row 1.
        receipt.Lines.SetRows(1);
        receipt.Lines.SetRows(2);
        // Each window kind can map the same two-letter payment code to its own entry, so the code
        // is resolved for this receipt's kind.
        receipt.PaymentCode = PaymentCodeOf(receipt.Kind, paymentCode);
        // "OR" + 000100 + "A" is the number the standard OR counter (100) and its suffix give. The
        // manual and temporary fixtures overwrite it with their own series' number.
        receipt.RefNum = QStringLiteral("OR000100A");
        receipt.PayorName = QStringLiteral("SANTOS, MARIA");
        receipt.IDNum = idNum;
        // A deposit needs this transaction code: without it, a standard DE save is refused with
        // the "Revenue Transaction Code is missing" message.
        receipt.TransCode = QStringLiteral("DE");
        // Total, cash and tendered are equal, so no change is due unless a test changes one of
        // them.
        receipt.TotalAmount = total;
        receipt.CashAmount = total;
        receipt.CashTendered = total;
    }

    // Writes only the listed (column, text) cells of one line row and leaves the others as they
    // were.
    void SetLine(int row, const Cells &cells) { posting_fixture::SetLine(receipt.Lines, row, cells); }

    // A line of a reference, its description and gross (net the same).
    void Line(int row, const QString &reference, const QString &description, const QString &gross,
              const Cells &more = {})
    {
        // Every line gets transaction code LB, ItemID "IT<row>" and the header's IDNum. These show
        // in the save commands, for example 'LB', 'IT1' and 'W-77'. Net is set equal to gross, so
        // a line carries no discount unless `more` adds one.
        SetLine(row, {{L::Reference, reference},
                      {L::TransCode, QStringLiteral("LB")},
                      {L::Description, description},
                      {L::GrossAmount, gross},
                      {L::NetAmount, gross},
                      {L::ItemID, QStringLiteral("IT") + QString::number(row)},
                      {L::IDNum, receipt.IDNum}});
        // `more` is written after the defaults, so its cells win. That is how a case turns a
        // line's IDNum into CASH or its TransCode into FP.
        SetLine(row, more);
    }

    // The receipt-type option chosen: 0 non-VAT, 1 VAT, 2 Varmina.
    void ChooseOption(int option)
    {
        // Exactly one flag is set for options 0 to 2. Any other value clears all three.
        receipt.NonVatChosen = option == 0;
        receipt.VatChosen = option == 1;
        receipt.VarminaChosen = option == 2;
    }

    // Saves with the receipt-information dialog accepted or cancelled, or refused before it shows.
    enum class Info { Accepted, Cancelled, NotShown };
    qint16 Save(Info info = Info::Accepted)
    {
        // Accepted is the default because a standard save shows the receipt-information dialog
        // before it posts anything.
        return Answering(info, [this] { return SaveAsIs(); });
    }

    // The save as the window's Save command hands the receipt over; afterwards the receipt keeps what a window
    // keeps of a save.
    qint16 SaveAsIs()
    {
        // The result is kept in LastSaved so a test can read its code, error text and answers
        // after Save returns. KeepAfterSave applies it to `receipt` the way a window would, for
        // instance when the tests check RegisteredCashPayer afterwards.
        LastSaved = SaveCheckingMoney(receipt, WorkstationState::Instance(), m_connection, nullptr);
        KeepAfterSave(receipt, LastSaved);
        return LastSaved.Code;
    }

    // The receipt typed into `window` saved through the window's own Save (its save slice, the real one where it
    // has none), the receipt-information dialog answered as `info` says.
    qint16 SaveWindow(Info info)
    {
        // `window` must exist and TypeIntoWindow must have filled it. The window's Save reads the
        // receipt from its boxes and grid, not from `receipt`.
        return Answering(info, [this] { return SaveReceipt(*window, LastSaved); });
    }

    qint16 Answering(Info info, const std::function<qint16()> &save)
    {
        // The script lives only for this call. Its handler presses Accept or Cancel on the dialog
        // named frmReceiptsInfo when the save opens it. NotShown registers no handler, for saves
        // that stop before the dialog or never ask.
        ui::ModalScript modals;
        if (info != Info::NotShown) {
            modals.On(QStringLiteral("frmReceiptsInfo"), [info](QDialog &dialog) {
                dialog
                    .findChild<QPushButton *>(info == Info::Accepted ? QStringLiteral("cmdAccept")
                                                                     : QStringLiteral("cmdCancel"))
                    ->click();
            });
        }
        // The save runs inside the script's scope, so the dialog answer is in force for the whole
        // save and gone when Answering returns.
        return save();
    }

    // The receipt typed into `window` (a window of its kind): the boxes and line grid that the window's own Save reads
    // back (entry::SaveEnteredReceipt, ReadReceiptToSave).
    void TypeIntoWindow()
    {
        // The payment code is chosen first, through the window's first-line control, before the
        // boxes and grid are filled.
        ChoosePaymentCodeOnFirstLine(*window, receipt.PaymentCode);
        window->txtRefNum->setText(receipt.RefNum);
        window->txtPatientName->setText(receipt.PayorName);
        window->txtIDNum->setText(receipt.IDNum);
        window->txtTransCode->setText(receipt.TransCode);
        window->txtTotalAmount->setText(receipt.TotalAmount);
        window->txtCashAmount->setText(receipt.CashAmount);
        window->txtCashTendered->setText(receipt.CashTendered);
        window->txtCheckNum->setText(receipt.CheckNum);
        window->txtDraweeBank->setText(receipt.DraweeBank);
        // The grid is sized before copying so every target cell exists. Rows start at 1 because
        // row 0 is the header, and every column of the window's grid is copied.
        ui::GridModel &lines = window->Engine().grdSlips;
        lines.SetRows(receipt.Lines.Rows());
        for (int row = 1; row < receipt.Lines.Rows(); ++row) {
            for (int col = 0; col < lines.Cols(); ++col)
                lines.SetTextMatrix(row, col, receipt.Lines.TextMatrix(row, col));
        }
    }

    // Rows come back as "RefNum|Amount|UserID" with amounts as stored, for example
    // "OR000100A|1500|E0001". A row put on file with no amount reads "OR000100A||C001".
    QStringList Masters()
    {
        return Rows(QStringLiteral("SELECT RefNum, Amount, UserID FROM BILLING..tbCashORMaster ORDER BY RefNum"));
    }
    QStringList Slips()
    {
        return Rows(QStringLiteral("SELECT RefNum, Reference FROM BILLING..tbCashChargeSlips ORDER BY RefNum, "
                                   "Reference"));
    }

    // The values are in the report's parameter-field order. The tests read them by position: 0 is
    // the receipt number, 4 the printed address, 6 the cashier's name and 23 the change.
    static QVariantList Parameters(reports::Report &report)
    {
        QVariantList values;
        for (const reports::ParameterField &field : report.ParameterFields())
            values.append(field.CurrentValue());
        return values;
    }

    // These return references to the singleton's records, so a test changes a setting or counter
    // in place and the next save reads it.
    static ReceiptSeriesRecord &Series() { return WorkstationState::Instance().ReceiptSeries; }
    static SiteSettingsRecord &Site() { return WorkstationState::Instance().SiteSettings; }
    ReceiptToSave receipt;
    ReceiptSaveResult LastSaved;             // what the last save said
    std::unique_ptr<frmReceiptEntry> window; // the receipt typed into a window (TypeIntoWindow)
    // Each recorder call appends one entry here. Tests clear it between cases that check the
    // routines.
    QStringList Posted;
    // One entry per report sent to the printer, holding its parameter values; viewer-shown reports
    // are not added.
    QList<QVariantList> Printed;
    QStringList PrintedTemplates; // the template file of each printed receipt

    // The connection a save runs on. The debit-card test checks that the dialog is handed this
    // very object.
    db::ConnectionPtr m_connection;
};

// Row 1 has no slip mark, so it goes to ManualItem. Row 2 is a marked line from a charge, so it
// goes to ChargeSlip. Row 3 has no reference and a zero gross, so it is posted nowhere and gets no
// slip. Both posted rows get a charge-slip row under the one receipt number.
TEST_F(SaveReceiptTest, ACashReceiptIsPostedWrittenCommittedAndPrinted)
{
    Header(QStringLiteral("CA"), QStringLiteral("W-77"), QStringLiteral("1,500.00"));
    Line(1, QStringLiteral("MD100"), QStringLiteral("DR. X"), QStringLiteral("1,000.00"));
    Line(2, QStringLiteral("CS123"), QStringLiteral("CBC"), QStringLiteral("500.00"),
         {{L::SlipMark, QStringLiteral("*")}, {L::FromCharge, QStringLiteral("Y")}});
    // A zero-amount line: it is neither posted nor written as a slip.
    Line(3, QString(), QStringLiteral("LAB"), QStringLiteral("0"));
    // The trace starts just before the save and stops just after, so it holds only the save's
    // texts and not the test's own queries.
    SqlTrace trace;
    ASSERT_TRUE(trace.Start());
    EXPECT_EQ(Save(), 0);
    SqlTrace::Stop();

    EXPECT_EQ(Posted,
              (QStringList{QStringLiteral("ManualItem 1 OR000100A"), QStringLiteral("ChargeSlip 2 OR000100A")}));
    // The master's UserID is the workstation's employee code E0001, not the cashier's code C001.
    EXPECT_EQ(Masters(), QStringList{QStringLiteral("OR000100A|1500|E0001")});
    EXPECT_EQ(Slips(), (QStringList{QStringLiteral("OR000100A|CS123"), QStringLiteral("OR000100A|MD100")}));
    // One receipt drew one number: the standard counter moves from 100 to 101.
    EXPECT_EQ(Series().NextORNumber, 101);
    EXPECT_EQ(LastSaved.Error, QString());
    // The save leaves no override cursor behind, which the tests check after successful and failed
    // saves alike.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    ASSERT_EQ(Printed.size(), 1);
    EXPECT_EQ(Printed[0].value(0).toString(), QStringLiteral("OR000100A"));

    // The writes of the save, in order, on its own connection.
    QStringList writes;
    // Only the four kinds of write are kept, in the order they were sent, with repeats.
    for (const QString &line : trace.Lines()) {
        for (const char *head : {"BILLING..spCash_SaveChargeSlips4", "Update Billing..tbCashChargeSlips",
                                 "billing..spCash_UpdateReceipt3", "billing..spCash_SaveOR_Master"}) {
            if (line.startsWith(QLatin1String(head)))
                writes.append(QLatin1String(head));
        }
    }
    // Each posted line writes its slip and then its share update. After all lines come the
    // terminal counter update and, last, the OR master row.
    EXPECT_EQ(writes, (QStringList{QStringLiteral("BILLING..spCash_SaveChargeSlips4"),
                                   QStringLiteral("Update Billing..tbCashChargeSlips"),
                                   QStringLiteral("BILLING..spCash_SaveChargeSlips4"),
                                   QStringLiteral("Update Billing..tbCashChargeSlips"),
                                   QStringLiteral("billing..spCash_UpdateReceipt3"),
                                   QStringLiteral("billing..spCash_SaveOR_Master")}));
    const QStringList lines = trace.Lines();
    // The share update names the line by receipt, ItemID and amount. The 1,000.00 gross is sent as
    // '1000', without the comma or decimals.
    EXPECT_TRUE(lines.contains(QStringLiteral(
        "Update Billing..tbCashChargeSlips set HospitalShare = '',  DoctorShareTax = '' where refnum = 'OR000100A'  "
        "and ItemID = 'IT1' and Amount = '1000'")))
        << qPrintable(lines.join(QLatin1Char('\n')));
}

// Each case saves the same three lines (MD100 "DR. X", CS123 "CBC", a referenceless "LAB") under
// one payment code. It then reads the master's PaymentFor. CO gives a fixed text, and LU's result
// depends on the lump-sum switch.
TEST_F(SaveReceiptTest, ParticularsFollowThePaymentCodeAndTheLines)
{
    struct
    {
        const char *code;
        bool lumpSumSeparate;
        const char *expected;
    } cases[] = {
        {"CA", false, "DR. X; CS123; LAB"},
        {"CO", false, "HOSPITAL BILLS"},
        {"LU", true, "CS123; LAB"}, // a reference replaces what came before it
        {"LU", false, "DR. X; CS123; LAB"},
    };
    for (const auto &c : cases) {
        // Every case reuses the number OR000100A, so the previous master row is removed first.
        // Otherwise the save would find the number already on file.
        Exec(QStringLiteral("DELETE FROM BILLING..tbCashORMaster"));
        Site().isAllowLumpsumSeparate = c.lumpSumSeparate;
        Header(QLatin1String(c.code), QStringLiteral("W-77"), QStringLiteral("1,500.00"));
        Line(1, QStringLiteral("MD100"), QStringLiteral("DR. X"), QStringLiteral("1,000.00"));
        Line(2, QStringLiteral("CS123"), QStringLiteral("CBC"), QStringLiteral("500.00"));
        Line(3, QString(), QStringLiteral("LAB"), QStringLiteral("0"));
        EXPECT_EQ(Save(), 0) << c.code;
        EXPECT_EQ(Rows(QStringLiteral("SELECT PaymentFor FROM BILLING..tbCashORMaster")),
                  QStringList{QLatin1String(c.expected)})
            << c.code;
    }
}

// CA cases save two lines of 150.00 (total 300.00) so the first-line rule can show; the other
// codes save one. For CA the marks decide the routine: package code → Package, bare slip mark →
// AssessedCharge, IDNum CASH or SourceID PH → Assessment, FromCharge → ChargeSlip. A registered
// cash payer sends only the first unmarked line to Assessment.
TEST_F(SaveReceiptTest, EachLineGoesToTheRoutineOfItsPaymentCodeAndMarks)
{
    const Cells slip{{L::SlipMark, QStringLiteral("*")}};
    struct
    {
        const char *code;
        bool registered;
        Cells marks;
        const char *expected;
    } cases[] = {
        {"DE", false, {}, "Deposit"},
        {"PA", false, {}, "Deposit"},
        {"IN", false, {}, "Bill"},
        {"OP", false, {}, "Bill"},
        {"LU", false, {}, "Bill"},
        {"CO", false, {}, "Company"},
        {"CA", true, {}, "Assessment,ManualItem"}, // only the first manual line makes the assessment
        {"CA", false, {}, "ManualItem,ManualItem"},
        {"CA", false, {{L::SlipMark, "*"}, {L::PackageCode, "PK1"}}, "Package,Package"},
        {"CA", false, {{L::SlipMark, "*"}}, "AssessedCharge,AssessedCharge"},
        {"CA", false, {{L::SlipMark, "*"}, {L::IDNum, "CASH"}}, "Assessment,Assessment"},
        {"CA", false, {{L::SlipMark, "*"}, {L::SourceID, "PH"}}, "Assessment,Assessment"},
        {"CA", false, {{L::SlipMark, "*"}, {L::FromCharge, "Y"}}, "ChargeSlip,ChargeSlip"},
    };
    for (const auto &c : cases) {
        Posted.clear();
        Exec(QStringLiteral("DELETE FROM BILLING..tbCashORMaster"));
        const int lines = QLatin1String(c.code) == QLatin1String("CA") ? 2 : 1;
        Header(QLatin1String(c.code), QStringLiteral("W-77"),
               lines == 2 ? QStringLiteral("300.00") : QStringLiteral("150.00"));
        // The flag is set on each case's receipt, since a successful save leaves it cleared, as
        // the check at the end of the loop shows.
        receipt.RegisteredCashPayer = c.registered;
        for (int row = 1; row <= lines; ++row) {
            Line(row, QStringLiteral("R") + QString::number(row), QStringLiteral("ITEM"), QStringLiteral("150.00"),
                 c.marks);
        }
        EXPECT_EQ(Save(), 0) << c.code;
        QStringList routines;
        for (const QString &call : Posted)
            routines.append(call.section(QLatin1Char(' '), 0, 0));
        EXPECT_EQ(routines.join(QLatin1Char(',')), QLatin1String(c.expected)) << c.code;
        // After a successful standard save the flag is off, whether or not the case set it, so
        // only one save makes the payer's assessment.
        EXPECT_FALSE(receipt.RegisteredCashPayer);
    }
}

// Every refusal or error here leaves the same end state: no master or slip rows, the OR counter
// back at 100, no print. Refusals give 1, an error during posting gives -2, and an error before
// posting gives -1.
TEST_F(SaveReceiptTest, RefusalsAndErrorsLeaveNothingAndPutTheCountersBack)
{
    // A deposit without its transaction code.
    Header(QStringLiteral("DE"), QStringLiteral("1001"), QStringLiteral("500.00"));
    receipt.TransCode.clear();
    Line(1, QString(), QStringLiteral("DEPOSIT"), QStringLiteral("500.00"));
    {
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Revenue Transaction Code is missing in the current process. Please Hit the "
                                       "Reset Button to Start Over."));
        EXPECT_EQ(Save(), 1);
    }
    // An item without its revenue code under a cash payment.
    Header(QStringLiteral("CA"), QStringLiteral("W-77"), QStringLiteral("500.00"));
    // Row 1 of the items has both revenue LB and item CBC; row 2 has XRAY with no revenue. That
    // blank revenue refuses the save before the receipt-information dialog, hence NotShown.
    GridCells &items = receipt.Items;
    items.SetRows(3);
    items.SetTextMatrix(1, I::RevenueID, QStringLiteral("LB"));
    items.SetTextMatrix(1, I::ItemID, QStringLiteral("CBC"));
    items.SetTextMatrix(2, I::ItemID, QStringLiteral("XRAY"));
    {
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("You Cannot Save With Blank Revenue.\r\nPlease Verify Your Entry Before "
                                       "Proceeding!"));
        EXPECT_EQ(Save(Info::NotShown), 1);
    }
    // Cutting the items to two rows drops XRAY. Blanking row 1's item leaves no item that needs a
    // revenue code, so the next saves get past this check.
    items.SetRows(2);
    items.SetTextMatrix(1, I::ItemID, QString());
    Line(1, QString(), QStringLiteral("LAB"), QStringLiteral("500.00"));
    // The receipt information cancelled.
    EXPECT_EQ(Save(Info::Cancelled), 1);
    // A posting routine that is not there: an error while the lines are posted.
    receipt.RegisteredCashPayer = true;
    // A registered cash payer's first manual line needs the assessment routine. With that routine
    // removed the posting fails, giving -2 and an error text. RegisteredCashPayer stays set
    // because the save did not complete.
    SaveHooks::Instance().Postings(EntryWindowKind::Standard).PostAssessmentLine = nullptr;
    EXPECT_EQ(Save(), -2);
    EXPECT_FALSE(LastSaved.Error.isEmpty());
    EXPECT_TRUE(receipt.RegisteredCashPayer);
    // A tendered amount that is not a number: an error before the posting.
    receipt.CashTendered = QStringLiteral("12X");
    EXPECT_EQ(Save(Info::NotShown), -1);

    EXPECT_EQ(Masters(), QStringList());
    EXPECT_EQ(Slips(), QStringList());
    // No save above completed, so any number drawn was put back and the counter is still 100.
    EXPECT_EQ(Series().NextORNumber, 100);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(Printed.isEmpty());
}

// A company payment is split into receipts of at most ten referenced lines, each taking the next
// OR number. Twenty-five lines give three receipts (10, 10, 5 lines), twenty give two and ten give
// one. The counter rises by the number of receipts.
TEST_F(SaveReceiptTest, ACompanyPaymentIsCutIntoReceiptsOfTenReferencedLines)
{
    struct
    {
        int lines;
        QStringList numbers;
    } cases[] = {
        {25, {QStringLiteral("OR000100A"), QStringLiteral("OR000101A"), QStringLiteral("OR000102A")}},
        {20, {QStringLiteral("OR000100A"), QStringLiteral("OR000101A")}},
        {10, {QStringLiteral("OR000100A")}},
    };
    for (const auto &c : cases) {
        Exec(QStringLiteral("DELETE FROM BILLING..tbCashORMaster"));
        Exec(QStringLiteral("DELETE FROM BILLING..tbCashChargeSlips"));
        Series().NextORNumber = 100;
        Printed.clear();
        receipt.Lines.SetRows(1);
        // The total is lines × 100, for example "2500" for 25 lines, written without a comma.
        Header(QStringLiteral("CO"), QStringLiteral("ACME-1"), QString::number(c.lines * 100));
        for (int row = 1; row <= c.lines; ++row)
            Line(row, QStringLiteral("CS%1").arg(row, 2, 10, QLatin1Char('0')), QStringLiteral("BILL"),
                 QStringLiteral("100.00"));
        EXPECT_EQ(Save(), 0) << c.lines;
        EXPECT_EQ(Series().NextORNumber, 100 + c.numbers.size()) << c.lines;
        QStringList expected;
        for (int i = 0; i < c.numbers.size(); ++i) {
            // Part i holds min(10, lines − 10i) lines. For 25 lines, part 2 holds 25 − 20 = 5
            // lines and stores 500.
            const int count = qMin(10, c.lines - 10 * i);
            expected.append(c.numbers[i] + QStringLiteral("|") + QString::number(count * 100) +
                            QStringLiteral("|E0001"));
        }
        EXPECT_EQ(Masters(), expected) << c.lines;
        ASSERT_EQ(Printed.size(), c.numbers.size()) << c.lines;
        for (int i = 0; i < c.numbers.size(); ++i)
            EXPECT_EQ(Printed[i].value(0).toString(), c.numbers[i]);
    }
    // The remarks of a part hold only its own references.
    EXPECT_EQ(Rows(QStringLiteral("SELECT Remarks FROM BILLING..tbCashORMaster")),
              QStringList{QStringLiteral("CS01;CS02;CS03;CS04;CS05;CS06;CS07;CS08;CS09;CS10;")});
}

// The master stores the change the cashier gave, the cash tendered less the cash part of the payment, as the printed
// receipt shows it; a split company payment stores it on its first receipt and no change on the others.
TEST_F(SaveReceiptTest, TheChangeStoredIsTheChangeTheCashierGave)
{
    // CA: check 2,000 + card 1,500 + cash 460 = 3,960. Tendered 500 − cash 460 leaves change 40.
    // CO: twelve lines of 330 split into ten (3,300) and two (660). The first receipt stores its
    // cash part 3,300 and takes the 40 change, so tendered 3,340. The second stores 660 tendered
    // and 0 change.
    struct
    {
        const char *code;
        int lines; // of 330.00 each
        const char *check, *card, *cash, *tendered;
        QStringList stored; // RefNum|CashAmount|CashTendered|ChangeAmount of each receipt
    } cases[] = {
        {"CA", 12, "2,000.00", "1,500.00", "460.00", "500.00", {QStringLiteral("OR000100A|460|500|40")}},
        {"CO",
         12,
         "",
         "",
         "3,960.00",
         "4,000.00",
         {QStringLiteral("OR000100A|3300|3340|40"), QStringLiteral("OR000101A|660|660|0")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        Exec(QStringLiteral("DELETE FROM BILLING..tbCashORMaster"));
        Series().NextORNumber = 100;
        Printed.clear();
        Header(QLatin1String(c.code), QStringLiteral("ACME-1"), QStringLiteral("3,960.00"));
        receipt.CheckAmount = QLatin1String(c.check);
        receipt.CardAmount = QLatin1String(c.card);
        receipt.CashAmount = QLatin1String(c.cash);
        receipt.CashTendered = QLatin1String(c.tendered);
        for (int row = 1; row <= c.lines; ++row)
            Line(row, QStringLiteral("CS%1").arg(row, 2, 10, QLatin1Char('0')), QStringLiteral("BILL"),
                 QStringLiteral("330.00"));
        ASSERT_EQ(Save(), 0) << qPrintable(LastSaved.Error);
        EXPECT_EQ(Rows(QStringLiteral("SELECT RefNum, CashAmount, CashTendered, ChangeAmount FROM "
                                      "BILLING..tbCashORMaster ORDER BY RefNum")),
                  c.stored);
        ASSERT_EQ(Printed.size(), c.stored.size());
        // Parameter 23 of each printed receipt is its change, and it must equal the ChangeAmount
        // field stored for the same receipt.
        for (int i = 0; i < Printed.size(); ++i)
            EXPECT_EQ(Printed[i].value(23).toDouble(), c.stored[i].section(QLatin1Char('|'), 3).toDouble())
                << "the receipt printed the change stored";
    }
}

// Each case sets the separate-VAT switch, the client and the chosen option. It then checks which
// of the three counters moved and whether the terminal row was updated. Without the switch a VAT
// choice uses the OR counter. With it, VAT goes to the VAT counter except for client FOTB. The
// Varmina choice moves only its own counter.
TEST_F(SaveReceiptTest, EachSeriesOptionRaisesItsOwnCounter)
{
    struct
    {
        bool sepVat;
        const char *client;
        int option; // 0 non-VAT, 1 VAT, 2 Varmina
        double or_, vat, varmina;
        bool terminalRow;
    } cases[] = {
        {false, "DEMO", 1, 101, 50, 7, true}, {true, "DEMO", 0, 101, 50, 7, true},  {true, "DEMO", 1, 100, 51, 7, true},
        {true, "FOTB", 1, 101, 50, 7, true},  {true, "DEMO", 2, 100, 50, 8, false},
    };
    for (const auto &c : cases) {
        Exec(QStringLiteral("DELETE FROM BILLING..tbCashORMaster"));
        Series().NextORNumber = 100;
        Series().NextVatORNumber = 50;
        Series().NextVarminaORNumber = 7;
        // Site settings are changed in place for each case; the save reads them from the
        // workstation record.
        Site().isSepORVAT = c.sepVat;
        Site().ClientCode = QLatin1String(c.client);
        ChooseOption(c.option);
        Header(QStringLiteral("CA"), QStringLiteral("W-77"), QStringLiteral("100.00"));
        Line(1, QString(), QStringLiteral("LAB"), QStringLiteral("100.00"));
        SqlTrace trace;
        ASSERT_TRUE(trace.Start());
        EXPECT_EQ(Save(), 0);
        SqlTrace::Stop();
        EXPECT_EQ(Series().NextORNumber, c.or_) << c.client << c.option;
        EXPECT_EQ(Series().NextVatORNumber, c.vat) << c.client << c.option;
        EXPECT_EQ(Series().NextVarminaORNumber, c.varmina) << c.client << c.option;
        const QStringList lines = trace.Lines();
        // A save that updated the terminal row sent exactly one spCash_UpdateReceipt3.
        const bool terminal = lines.filter(QStringLiteral("billing..spCash_UpdateReceipt3")).size() == 1;
        EXPECT_EQ(terminal, c.terminalRow) << c.client << c.option;
        // A Varmina receipt sends the Varmina counter's own update instead. For example 'E0001',
        // '8', 'M' is the terminal, the counter after 7, and the suffix.
        if (!c.terminalRow) {
            EXPECT_TRUE(lines.contains(QStringLiteral("Billing..Cash_UpdateORNumberVrm 'E0001', '8', 'M'")))
                << qPrintable(lines.join(QLatin1Char('\n')));
        }
    }
}

// In sequence mode the number comes from the hospital-wide table, not the cashier's series.
// In-patient ID 1001 takes the IP counter and tag, while W-77 and W-78 take the OP ones. The first
// save on an empty table creates both counters at 1, and the table ends at RefNum 2 and OPRefnum
// 3.
TEST_F(SaveReceiptTest, SequenceModeTakesTheNextNumberOfThePatientsCounter)
{
    Site().ActivateCashierSeqORNumber = 1;
    // The login employee code is set to C001 here, so the refusals below name the receipts' holder
    // through that code.
    WorkstationState::Instance().LoginEmployeeCode = QStringLiteral("C001");
    struct
    {
        const char *idNum;
        const char *expected;
    } cases[] = {
        {"1001", "OR0000001A"}, // an empty table starts both counters at 1, without a tag
        {"1001", "ORIP0000002A"},
        {"W-77", "OROP0000002A"},
        {"W-78", "OROP0000003A"},
    };
    for (const auto &c : cases) {
        Printed.clear();
        // All four saves share this one receipt; Header resets its lines and number for each case.
        Header(QStringLiteral("CA"), QLatin1String(c.idNum), QStringLiteral("100.00"));
        Line(1, QString(), QStringLiteral("LAB"), QStringLiteral("100.00"));
        EXPECT_EQ(Save(), 0) << c.idNum;
        ASSERT_EQ(Printed.size(), 1);
        EXPECT_EQ(Printed[0].value(0).toString(), QLatin1String(c.expected));
    }
    EXPECT_EQ(Rows(QStringLiteral("SELECT RefNum, OPRefnum FROM BILLING..tbCashrefNumSequence")),
              QStringList{QStringLiteral("2|3")});

    // A number already on file: refused with its user, and the counter stays where it was.
    Exec(QStringLiteral("UPDATE BILLING..tbCashrefNumSequence SET OPRefnum = 2"));
    Header(QStringLiteral("CA"), QStringLiteral("W-79"), QStringLiteral("100.00"));
    {
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("OROP0000003A was already used by Ana Reyes. Please contact IT Department for "
                                       "TRAIN law sequence activation."));
        EXPECT_EQ(Save(Info::NotShown), 1);
    }
    EXPECT_EQ(Rows(QStringLiteral("SELECT RefNum, OPRefnum FROM BILLING..tbCashrefNumSequence")),
              QStringList{QStringLiteral("2|2")});

    // Past the old 16-bit limit the numbers go on.
    Exec(QStringLiteral("UPDATE BILLING..tbCashrefNumSequence SET RefNum = 32767"));
    Header(QStringLiteral("CA"), QStringLiteral("1002"), QStringLiteral("100.00"));
    Line(1, QString(), QStringLiteral("LAB"), QStringLiteral("100.00"));
    Printed.clear();
    EXPECT_EQ(Save(), 0);
    ASSERT_EQ(Printed.size(), 1);
    EXPECT_EQ(Printed[0].value(0).toString(), QStringLiteral("ORIP0032768A"));
}

// After the master row, the save sends these follow-ups in order. The PORefNum update comes from
// the over-deposit number when the site allows it. The Version update comes when version saving is
// on. One spCash_CancelPR goes for each applied temporary receipt, and the card-master row for the
// 100.00 card part.
TEST_F(SaveReceiptTest, TheLastReceiptsFollowUpsAndItsCardPayment)
{
    Site().isAllowPORefNum = true;
    Site().ActivateCashierVersionSaving = 1;
    receipt.OverDepositPFORNumber = QStringLiteral("OR000042A");
    Header(QStringLiteral("CA"), QStringLiteral("W-77"), QStringLiteral("100.00"));
    receipt.CashAmount.clear();
    receipt.CardAmount = QStringLiteral("100.00");
    Line(1, QString(), QStringLiteral("LAB"), QStringLiteral("100.00"));
    // Both temporary receipts are put on file before the save, so the cancels name existing
    // receipts.
    for (const char *pr : {"PR0000010", "PR0000011"})
        Insert(QStringLiteral("BILLING..tbCashORMaster"), {{QStringLiteral("RefNum"), QLatin1String(pr)}});
    GridCells &applied = receipt.AppliedTRs;
    applied.SetRows(2);
    applied.SetTextMatrix(0, AppliedTRCol::RefNum, QStringLiteral("PR0000010"));
    applied.SetTextMatrix(1, AppliedTRCol::RefNum, QStringLiteral("PR0000011"));
    SqlTrace trace;
    ASSERT_TRUE(trace.Start());
    // The save's result is not checked; only the order of the follow-up texts is.
    Save();
    SqlTrace::Stop();
    const QStringList lines = trace.Lines();
    QStringList followUps;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("Update Billing..tbCashORMaster")) ||
            line.startsWith(QLatin1String("Billing..spCash_CancelPR")) ||
            line.startsWith(QLatin1String("BILLING..spCash_SaveCardMaster")))
            followUps.append(line);
    }
    // Each follow-up is compared by its start only, so the parts that vary between runs, such as
    // the version value, are not checked.
    const QStringList expected{QStringLiteral("Update Billing..tbCashORMaster set PORefNum = 'OR000042A' where"),
                               QStringLiteral("Update Billing..tbCashORMaster set Version = '"),
                               QStringLiteral("Billing..spCash_CancelPR 'PR0000010', 'C001', 'OR000100A'"),
                               QStringLiteral("Billing..spCash_CancelPR 'PR0000011', 'C001', 'OR000100A'"),
                               QStringLiteral("BILLING..spCash_SaveCardMaster 'OR000100A', '', '01/05/2026', 100.00, "
                                              "'C001', 'W-77', '', 'SANTOS, MARIA', 'LAB', 'C001', 'OR000100A'")};
    ASSERT_EQ(followUps.size(), expected.size()) << qPrintable(lines.join(QLatin1Char('\n')));
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(followUps[i].startsWith(expected[i])) << qPrintable(followUps[i]);
}

// A line with discount code CF and a loyalty amount makes the save ask for a senior citizen's ID.
// The patient's debit card, when the site allows one, needs its own dialog.
TEST_F(SaveReceiptTest, LoyaltyCardSeniorCitizenIDAndDebitCardPrompts)
{
    Site().isLoyaltyCard = true;
    Header(QStringLiteral("CA"), QStringLiteral("W-77"), QStringLiteral("100.00"));
    Line(1, QString(), QStringLiteral("LAB"), QStringLiteral("100.00"),
         {{L::DiscCode, QStringLiteral("CF")}, {L::LoyaltyAmount, QStringLiteral("5")}});

    // The senior citizen's ID left empty refuses.
    {
        ui::MessageScript messages;
        // An empty answer refuses the save (1) and nothing is kept.
        messages.Expect(QStringLiteral("Enter Senior Citizen ID:")).Answer(QString());
        EXPECT_EQ(Save(), 1);
    }
    // Given, with the loyalty card accepted: one ID row, the card credited, the card forgotten after the save.
    int offered = 0;
    // The hook counts the offers and checks that the amount offered is the line's loyalty amount,
    // 5.
    SaveHooks::Instance().LoyaltyCard = [&offered](QWidget *, text::Currency amount) {
        ++offered;
        EXPECT_EQ(amount, text::Currency(5));
        return LoyaltyCardAnswer{true, QStringLiteral("LC-9"), text::Currency(5)};
    };
    SqlTrace trace;
    ASSERT_TRUE(trace.Start());
    {
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Enter Senior Citizen ID:")).Answer(QStringLiteral("SC-123"));
        EXPECT_EQ(Save(), 0);
    }
    SqlTrace::Stop();
    EXPECT_EQ(offered, 1);
    EXPECT_EQ(Rows(QStringLiteral("SELECT RefNum, SeniorCitizenID FROM BILLING..tbCashSeniorCitizenID")),
              QStringList{QStringLiteral("OR000100A|SC-123")});
    EXPECT_TRUE(trace.Lines().contains(
        QStringLiteral("BILLING..spCash_Insert_CardTransaction '', 'W-77', 'C001', 5.00, 'OR000100A', 'LC-9'")))
        << qPrintable(trace.Lines().join(QLatin1Char('\n')));
    EXPECT_EQ(receipt.LoyaltyCard, QString());

    // A patient with a debit card: the dialog gets the cash tendered (never above the receipt's total) and the
    // save's own connection; cancelled (or not there), the save is refused.
    Site().isLoyaltyCard = false;
    Site().IsAllowDebitCard = true;
    // A non-blank card number makes H-1 a card holder, the condition the debit-card step checks
    // through PatientHasCard.
    Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (HospNum, CardNumber) VALUES ('H-1', 'DC-1')"));
    receipt.PatientHospnum = QStringLiteral("H-1");
    // OR000100A is now on file from the save above, so the next saves need numbers of their own.
    receipt.RefNum = QStringLiteral("OR000101A");
    receipt.CashTendered = QStringLiteral("500.00");
    // With no debit-card dialog to answer, the save is refused.
    EXPECT_EQ(Save(), 1);
    DebitCardRequest asked;
    db::Connection *given = nullptr;
    // The hook records the request and the connection, then answers yes with a deposit flag that
    // LastSaved.Answers carries back.
    SaveHooks::Instance().DebitCard = [&](QWidget *, db::Connection &connection, const DebitCardRequest &r) {
        asked = r;
        given = &connection;
        return DebitCardAnswer{true, true};
    };
    EXPECT_EQ(Save(), 0);
    EXPECT_EQ(asked.Amount, 100); // 500.00 tendered on a total of 100.00: the change stays off the card
    EXPECT_EQ(asked.RevenueID, QStringLiteral("PY"));
    EXPECT_EQ(asked.RefNum, QStringLiteral("OR000101A"));
    // The dialog is handed the same connection object the save runs on, not a new one.
    EXPECT_EQ(given, m_connection.get());
    EXPECT_TRUE(LastSaved.Answers.IsDebitCardDeposit);
    // Less cash than the total tendered: that cash is what the card moves.
    receipt.RefNum = QStringLiteral("OR000102A");
    receipt.CashTendered = QStringLiteral("60.00");
    EXPECT_EQ(Save(), 0);
    EXPECT_EQ(asked.Amount, 60);
    EXPECT_EQ(asked.RefNum, QStringLiteral("OR000102A"));
}

TEST_F(SaveReceiptTest, APrintingFailureAfterTheCommitStillCountsAsSaved)
{
    // The print function throws. The save catches it after the commit, reports the failure with
    // the exception's text, and returns 0 with the master row kept.
    SetReportPrintFunction([](reports::Report &, int) { throw std::runtime_error("printer offline"); });
    Header(QStringLiteral("CA"), QStringLiteral("W-77"), QStringLiteral("100.00"));
    Line(1, QString(), QStringLiteral("LAB"), QStringLiteral("100.00"));
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Receipt OR000100A is saved, but printing it failed.\r\nprinter offline"));
    EXPECT_EQ(Save(), 0);
    EXPECT_EQ(Masters(), QStringList{QStringLiteral("OR000100A|100|E0001")});
}

TEST_F(SaveReceiptTest, EveryStatementFailedInTurnLeavesTheWholeReceiptOrNothing)
{
    // A company payment of twelve lines (two receipts), part by card, with an applied temporary receipt, a
    // senior citizen's line and the loyalty steps, posted by the real company routine.
    SaveHooks::Reset();
    // The real company routine is used here instead of the recorder, so every text a real save
    // sends is part of the count.
    RegisterPaymentPostings(SaveHooks::Instance());
    Site().isLoyaltyCard = true;
    const QStringList tables{QStringLiteral("BILLING..tbCashORMaster"), QStringLiteral("BILLING..tbCashChargeSlips"),
                             QStringLiteral("BILLING..tbCashPaymentDiscount"),
                             QStringLiteral("BILLING..tbCashSeniorCitizenID"),
                             QStringLiteral("BILLING..tbCashCardMaster")};
    // A snapshot is one row count per table, plus the Status of the applied temporary receipt. Two
    // snapshots are equal only when the save left the same data.
    auto countRows = [&]() -> QStringList {
        QStringList counts;
        for (const QString &table : tables)
            counts.append(Rows(QStringLiteral("SELECT count(*) FROM ") + table).value(0));
        counts.append(
            Rows(QStringLiteral("SELECT Status FROM BILLING..tbCashORMaster WHERE RefNum = 'PR0000010'")).value(0));
        return counts;
    };
    auto reset = [&]() {
        for (const QString &table : tables)
            Exec(QStringLiteral("DELETE FROM ") + table);
        Insert(QStringLiteral("BILLING..tbCashORMaster"), {{QStringLiteral("RefNum"), QStringLiteral("PR0000010")},
                                                           {QStringLiteral("UserID"), QStringLiteral("C001")},
                                                           {QStringLiteral("Status"), QString()}});
        Series().NextORNumber = 100;
        Exec(QStringLiteral("DELETE FROM BILLING..tbCashReceiptTerminal"));
        Exec(QStringLiteral("INSERT INTO BILLING..tbCashReceiptTerminal (TerminalID, ORNumber) VALUES ('E0001', 100)"));
        receipt.Lines.SetRows(1);
        Header(QStringLiteral("CO"), QStringLiteral("ACME-1"), QStringLiteral("1,200.00"));
        receipt.CashAmount = QStringLiteral("1,100.00");
        receipt.CardAmount = QStringLiteral("100.00");
        for (int row = 1; row <= 12; ++row)
            Line(row, QStringLiteral("CS%1").arg(row, 2, 10, QLatin1Char('0')), QStringLiteral("BILL"),
                 QStringLiteral("100.00"), {{L::DiscCode, row == 1 ? QStringLiteral("CF") : QString()}});
        receipt.AppliedTRs.SetRows(1);
        receipt.AppliedTRs.SetTextMatrix(0, AppliedTRCol::RefNum, QStringLiteral("PR0000010"));
    };
    reset();
    const QStringList nothing = countRows();

    QStringList whole;
    // Run n fails the n-th text the save sends. A run that returns 0 must match every other such
    // run (counter 102). A run that fails must leave the snapshot taken before any save and the
    // counter at 100. Either way the terminal row must match the counter in memory.
    int n = 1;
    for (;; ++n) {
        SCOPED_TRACE(n);
        reset();
        qint16 result = 0;
        int sent = 0;
        {
            // A failure can stop the save before a prompt; the prompts it never reached are no fault here.
            ui::SetFailureHook([](const QString &) {});
            ui::MessageScript messages;
            messages.Expect(QStringLiteral("Enter Senior Citizen ID:")).Answer(QStringLiteral("SC-1"));
            // Counting restarts for each run, so n picks one text of this save; the earlier texts
            // go through.
            db::testing::FailNthText(n);
            result = Save();
            sent = db::testing::TextsSent();
            // Disarmed inside the block, so the test's own counting queries that follow cannot be
            // the text that fails.
            db::testing::Disarm();
        }
        // The fixture's usual hook comes back after the silent one, so unexpected message boxes
        // fail the test again.
        InstallUiFailureHook();
        const QStringList counts = countRows();
        // A save can return 0 with a text failed after its commit (printing, for instance). Such a
        // run must still match the whole result.
        if (result == 0) {
            if (whole.isEmpty())
                whole = counts;
            EXPECT_EQ(counts, whole);
            EXPECT_EQ(Series().NextORNumber, 102);
        } else {
            EXPECT_EQ(counts, nothing) << result;
            EXPECT_EQ(Series().NextORNumber, 100);
        }
        EXPECT_EQ(Rows(QStringLiteral("SELECT ORNumber FROM BILLING..tbCashReceiptTerminal")),
                  QStringList{QString::number(Series().NextORNumber)});
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // When fewer than n texts were sent, the n-th never came, so nothing failed. That run was
        // the plain save, and every earlier text has now been failed once.
        if (sent < n)
            break;
    }
    EXPECT_GT(n, 50); // every text of the save, prompts to print
    // With twelve lines the whole result is three masters (two receipts plus the temporary one
    // already on file), twelve slips, one senior citizen's ID row and one card-master row.
    EXPECT_EQ(whole.mid(0, 5), (QStringList{QStringLiteral("3"), QStringLiteral("12"), whole.value(2),
                                            QStringLiteral("1"), QStringLiteral("1")}));
    // The applied temporary receipt's Status is "P" after a whole save.
    EXPECT_EQ(whole.value(5), QStringLiteral("P"));
}

TEST_F(SaveReceiptTest, TheSequenceModeWindowNumbersEveryReceiptFromTheOneCounter)
{
    // Sequence-mode window: numbers come from the hospital-wide table. Tagless numbers show that
    // in this window an out-patient uses the same counter as an in-patient.
    NewReceipt(EntryWindowKind::SequenceMode);
    Site().ActivateCashierVersionSaving = 1;
    Site().ActivateCompanyAddressToReceipt = 1;
    // The company address is given and its site switch is on, so the print check below shows it is
    // still not used.
    receipt.CompanyAddress = QStringLiteral("5 Industrial Road");

    // An empty table starts both counters; an out-patient takes the same counter as an in-patient, without a tag.
    for (const char *idNum : {"1001", "W-77"}) {
        Header(QStringLiteral("CA"), QLatin1String(idNum), QStringLiteral("100.00"));
        Line(1, QString(), QStringLiteral("LAB"), QStringLiteral("100.00"));
        EXPECT_EQ(Save(), 0) << idNum;
    }
    // A company payment of twelve lines: each part its own next number.
    Header(QStringLiteral("CO"), QStringLiteral("ACME-1"), QStringLiteral("1,200.00"));
    for (int row = 1; row <= 12; ++row)
        Line(row, QStringLiteral("CS%1").arg(row), QStringLiteral("BILL"), QStringLiteral("100.00"));
    // Twelve company lines give two receipts, numbers 3 (1,000) and 4 (200): each part takes the
    // sequence's next number.
    EXPECT_EQ(Save(), 0);

    // The current user issues them; no version stamp.
    EXPECT_EQ(Masters(), (QStringList{QStringLiteral("OR0000001A|100|C001"), QStringLiteral("OR0000002A|100|C001"),
                                      QStringLiteral("OR0000003A|1000|C001"), QStringLiteral("OR0000004A|200|C001")}));
    // Version saving is switched on, yet this window stamps no version.
    EXPECT_EQ(Rows(QStringLiteral("SELECT count(*) FROM BILLING..tbCashORMaster WHERE Version IS NOT NULL")),
              QStringList{QStringLiteral("0")});
    // Four receipts used RefNum 1 to 4; OPRefnum stays at the 1 the empty table started it at.
    EXPECT_EQ(Rows(QStringLiteral("SELECT RefNum, OPRefnum FROM BILLING..tbCashrefNumSequence")),
              QStringList{QStringLiteral("4|1")});
    // The payor's own address (from the receipt information) is printed, also on a company's receipt.
    ASSERT_EQ(Printed.size(), 4);
    for (const QVariantList &receipt : Printed)
        EXPECT_NE(receipt.value(4).toString(), QStringLiteral("5 Industrial Road"));

    // A number on file is refused with this window's own words, and the counter stays.
    Insert(QStringLiteral("BILLING..tbCashORMaster"), {{QStringLiteral("RefNum"), QStringLiteral("OR0000005A")},
                                                       {QStringLiteral("UserID"), QStringLiteral("C001")}});
    Header(QStringLiteral("CA"), QStringLiteral("W-77"), QStringLiteral("100.00"));
    Line(1, QString(), QStringLiteral("LAB"), QStringLiteral("100.00"));
    ui::MessageScript messages;
    messages.Expect(
        QStringLiteral("OR0000005A was already used by Ana Reyes. Please contact IT Department for assistance."));
    // OR0000005A is on file, so the next number is refused before the dialog. The message ends
    // with this window's own words, and the sequence stays at 4.
    EXPECT_EQ(Save(Info::NotShown), 1);
    EXPECT_EQ(Rows(QStringLiteral("SELECT RefNum FROM BILLING..tbCashrefNumSequence")),
              QStringList{QStringLiteral("4")});
}

// The sequence-mode window's number box shows the number its save will take from the hospital-wide sequence,
// whatever is typed over it, and typing there leaves the cashier's own series alone.
TEST_F(SaveReceiptTest, TheSequenceModeWindowShowsTheNumberItsSaveWillTake)
{
    // Registers the save entry the windows' own Save uses, with the workstation's checks; the
    // window tests below need it.
    RegisterCheckedSaveEntry(EntryHooks::Instance(), WorkstationState::Instance());
    // On opening, the window shows the next sequence number: the table is empty, so OR0000001A.
    window = MakeEntryWindow(EntryWindowKind::SequenceMode);
    EXPECT_EQ(window->txtRefNum->text(), QStringLiteral("OR0000001A")) << "an empty sequence starts at 1";

    // Whatever is typed is replaced on validation by the sequence's number. Validation does not
    // cancel, and the cashier's own OR counter stays at 100.
    window->txtRefNum->setText(QStringLiteral("123"));
    bool cancel = false;
    entry::txtRefNum_Validate(*window, cancel);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(window->txtRefNum->text(), QStringLiteral("OR0000001A"));
    EXPECT_EQ(Series().NextORNumber, 100);

    // Typed in the window and saved by its own Save.
    NewReceipt(EntryWindowKind::SequenceMode);
    Header(QStringLiteral("CA"), QStringLiteral("W-77"), QStringLiteral("100.00"));
    receipt.RefNum = QStringLiteral("OR0000001A");
    Line(1, QString(), QStringLiteral("LAB"), QStringLiteral("100.00"));
    TypeIntoWindow();
    // The window's own Save reads the typed receipt back, and the master shows that it took
    // OR0000001A under the current user C001.
    EXPECT_EQ(SaveWindow(Info::Accepted), 0);
    EXPECT_EQ(Masters(), QStringList{QStringLiteral("OR0000001A|100|C001")});

    // Another workstation's saves move the sequence on: the window shows the next number as it comes to the front.
    Exec(QStringLiteral("UPDATE BILLING..tbCashrefNumSequence SET Refnum = 41"));
    // Bringing the window to the front rereads the sequence: 41 on file gives OR0000042A.
    window->Form_Activate();
    EXPECT_EQ(window->txtRefNum->text(), QStringLiteral("OR0000042A"));
}

// A second workstation: this test program run again, saving on the hospital of the test that started it.
// NORVANE_SAVE_CHILD is "<hospital folder>|<sequence or proposed>|<receipts>"; each save's result is written
// to the standard output as "SAVED <result>".
// The manual-OR window: numbers typed from the booklet, its own counter, questions before the transaction.
class ManualSaveTest : public SaveReceiptTest
{
protected:
    void SetUp() override
    {
        SaveReceiptTest::SetUp();
        if (HasFatalFailure())
            return;
        // The manual series starts at 10 with suffix M, giving OR00010M. Its movement is checked
        // apart from the OR and VAT counters, which stay at 100 and 50.
        Series().NextManualORNumber = 10;
        Series().ManualORSuffix = QStringLiteral("M");
        NewReceipt(EntryWindowKind::Manual);
    }

    // The header with the number typed from the booklet, matching the manual counter 10 and suffix
    // M.
    void ManualHeader(const QString &paymentCode, const QString &idNum, const QString &total)
    {
        Header(paymentCode, idNum, total);
        receipt.RefNum = QStringLiteral("OR00010M");
    }

    // ReceiptKind is 1 on a manual receipt's master and empty on the rows OnFile puts in.
    QStringList ManualMasters()
    {
        return Rows(QStringLiteral("SELECT RefNum, Amount, UserID, ReceiptKind FROM BILLING..tbCashORMaster ORDER BY "
                                   "RefNum"));
    }

    // A master row with only a number and user C001 is enough for a save to find the number taken
    // and name its holder in the refusal.
    void OnFile(const QString &number)
    {
        Insert(QStringLiteral("BILLING..tbCashORMaster"),
               {{QStringLiteral("RefNum"), number}, {QStringLiteral("UserID"), QStringLiteral("C001")}});
    }
};

// Row 1 goes to ManualItem. Row 2's package code " PK1 ", spaces and all, still sends it to
// Package. Row 3 is from a charge, so ChargeSlip. Row 4's CASH ID makes it Assessment. Row 5's
// pharmacy source gets no case of its own, so AssessedCharge. Row 6 has no amount and is posted
// nowhere.
TEST_F(ManualSaveTest, LinesGoToTheManualRoutinesUnderTheTypedNumberAndTheManualCounter)
{
    ManualHeader(QStringLiteral("CA"), QStringLiteral("W-77"), QStringLiteral("1,000.00"));
    const QString star = QStringLiteral("*");
    Line(1, QString(), QStringLiteral("LAB"), QStringLiteral("100.00"));
    Line(2, QStringLiteral("CS2"), QStringLiteral("PKG"), QStringLiteral("100.00"),
         {{L::SlipMark, star}, {L::PackageCode, QStringLiteral(" PK1 ")}});
    Line(3, QStringLiteral("CS3"), QStringLiteral("CBC"), QStringLiteral("100.00"),
         {{L::SlipMark, star}, {L::FromCharge, QStringLiteral("Y")}});
    Line(4, QStringLiteral("CA4"), QStringLiteral("XRAY"), QStringLiteral("100.00"),
         {{L::SlipMark, star}, {L::IDNum, QStringLiteral("CASH")}});
    // A pharmacy line of a non-cash patient has no case of its own here.
    Line(5, QStringLiteral("PH5"), QStringLiteral("MEDS"), QStringLiteral("600.00"),
         {{L::SlipMark, star}, {L::SourceID, QStringLiteral("PH")}});
    Line(6, QString(), QString(), QStringLiteral("0"));
    receipt.RegisteredCashPayer = true; // never makes a cash assessment in this window
    SqlTrace trace;
    ASSERT_TRUE(trace.Start());
    // The manual window shows no receipt-information dialog, hence NotShown.
    EXPECT_EQ(Save(Info::NotShown), 0);
    SqlTrace::Stop();

    EXPECT_EQ(Posted, (QStringList{QStringLiteral("ManualItem 1 OR00010M"), QStringLiteral("Package 2 OR00010M"),
                                   QStringLiteral("ChargeSlip 3 OR00010M"), QStringLiteral("Assessment 4 OR00010M"),
                                   QStringLiteral("AssessedCharge 5 OR00010M")}));
    EXPECT_EQ(ManualMasters(), QStringList{QStringLiteral("OR00010M|1000|C001|1")});
    // Only the manual counter moves (10 to 11); the standard OR and VAT counters are left as they
    // were.
    EXPECT_EQ(Series().NextManualORNumber, 11);
    EXPECT_EQ(Series().NextORNumber, 100);
    EXPECT_EQ(Series().NextVatORNumber, 50);
    // No text of this save touches HospitalShare or tbNurseDischargeNotice.
    for (const QString &line : trace.Lines()) {
        EXPECT_FALSE(line.contains(QLatin1String("HospitalShare"))) << qPrintable(line);
        EXPECT_FALSE(line.contains(QLatin1String("tbNurseDischargeNotice"))) << qPrintable(line);
    }
    ASSERT_EQ(Printed.size(), 1);
    EXPECT_EQ(Printed[0].value(0).toString(), QStringLiteral("OR00010M"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ManualSaveTest, TheCommandsOfASaveInTheirOrder)
{
    Site().isLoyaltyCard = true;
    ManualHeader(QStringLiteral("CA"), QStringLiteral("W-77"), QStringLiteral("100.00"));
    // Card 40 and cash 60 make up the 100 total: the master carries '60' as cash and '40' as card,
    // and the card master gets 40.00.
    receipt.CardAmount = QStringLiteral("40.00");
    receipt.CashAmount = QStringLiteral("60.00");
    Line(1, QString(), QStringLiteral("LAB"), QStringLiteral("100.00"), {{L::DiscCode, QStringLiteral("CF")}});
    // A temporary receipt on file to apply, so the save's spCash_CancelPR names an existing
    // receipt.
    OnFile(QStringLiteral("PR0000010"));
    receipt.AppliedTRs.SetRows(1);
    receipt.AppliedTRs.SetTextMatrix(0, AppliedTRCol::RefNum, QStringLiteral("PR0000010"));
    SqlTrace trace;
    ASSERT_TRUE(trace.Start());
    {
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Enter Senior Citizen ID:")).Answer(QStringLiteral("SC-1"));
        EXPECT_EQ(Save(Info::NotShown), 0) << qPrintable(LastSaved.Error);
    }
    SqlTrace::Stop();
    // Inside the one transaction, in this order: the senior citizen's ID, the card transaction's start, the
    // line, the manual counter, the OR master flagged manual, the loyalty row, the applied TR, the card payment.
    const QStringList expected{
        QStringLiteral("DELETE BILLING..tbCashSeniorCitizenID where RefNum = 'OR00010M'"),
        QStringLiteral("INSERT INTO BILLING..tbCashSeniorCitizenID ( RefNum, SeniorCitizenID ) VALUES ('OR00010M', "
                       "'SC-1')"),
        QStringLiteral("BILLING..spCash_Init_CardTransaction_Deduct 'OR00010M'"),
        QStringLiteral("delete from BILLING..tbCashDumpOR where userid = 'C001'"),
        QStringLiteral("BILLING..spCash_SaveChargeSlips4 'OR00010M', '', 'LB', 'IT1', 100.00, 'CF', 0, 0.00, 100.00, "
                       "'', 'P-1', 'C001', 'LAB', '', '', '', '', 'W-77', '', 0, 0, 0"),
        QStringLiteral("billing..spCash_UpdateReceipt3 'E0001','1','500','100','A','P-1','2','','', ' 25', ' 0', "
                       "'11', 'M', '50','V', ''"),
        QStringLiteral("billing..spCash_SaveOR_Master'OR00010M', '01/05/2026', '100', '60', '', '', '0', '', '0', "
                       "'C001', 'W-77', '', 'SANTOS, MARIA', 'O', 'C','LAB', '','P-1','2', 'C001', 'LAB', 'LB', "
                       "'1/1/2000', '', '', '1/1/2000', '40', '100', '40', '1', '', '', ''"),
        QStringLiteral("BILLING..spCash_Insert_CardTransaction '', 'W-77', 'C001', 0.00, 'OR00010M', ''"),
        QStringLiteral("Billing..spCash_CancelPR 'PR0000010', 'C001', 'OR00010M'"),
        QStringLiteral("BILLING..spCash_SaveCardMaster 'OR00010M', '', '01/05/2026', 40.00, 'C001', 'W-77', '', "
                       "'SANTOS, MARIA', 'LAB', 'C001', 'OR00010M'"),
    };
    // Only the first texts are compared, so whatever the save sends after the card payment,
    // printing included, does not matter here.
    EXPECT_EQ(trace.Lines().mid(0, expected.size()), expected) << qPrintable(trace.Lines().join(QLatin1Char('\n')));
    EXPECT_EQ(Rows(QStringLiteral("SELECT RefNum, SeniorCitizenID FROM BILLING..tbCashSeniorCitizenID")),
              QStringList{QStringLiteral("OR00010M|SC-1")});
}

TEST_F(ManualSaveTest, ResultsOfRefusalsAndErrors)
{
    Site().isLoyaltyCard = true;
    ManualHeader(QStringLiteral("CA"), QStringLiteral("W-77"), QStringLiteral("100.00"));
    Line(1, QString(), QStringLiteral("LAB"), QStringLiteral("100.00"), {{L::DiscCode, QStringLiteral("CF")}});
    // The senior citizen's ID not given: 1, before any transaction, nothing sent.
    {
        SqlTrace trace;
        ASSERT_TRUE(trace.Start());
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Enter Senior Citizen ID:")).Answer(QString());
        EXPECT_EQ(Save(Info::NotShown), 1);
        SqlTrace::Stop();
        // The refusal comes before any database text is sent.
        EXPECT_EQ(trace.Lines(), QStringList());
    }
    Site().isLoyaltyCard = false;
    // An error while the lines are posted: -2, the counter back.
    SaveHooks::Instance().Postings(EntryWindowKind::Manual).PostManualItemLine = nullptr;
    EXPECT_EQ(Save(Info::NotShown), -2);
    EXPECT_FALSE(LastSaved.Error.isEmpty());
    // An amount that is not a number, before the transaction: -1.
    receipt.CashTendered = QStringLiteral("12X");
    // The unreadable amount is caught before the transaction starts: -1.
    EXPECT_EQ(Save(Info::NotShown), -1);

    EXPECT_EQ(ManualMasters(), QStringList());
    EXPECT_EQ(Slips(), QStringList());
    // No manual save completed, so the manual counter is still 10.
    EXPECT_EQ(Series().NextManualORNumber, 10);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(Printed.isEmpty());
}

// Another workstation saved the number between the window's checks and this save: in every window the OR
// master's key refuses it, the whole save is rolled back, the cashier is told whose receipt holds the number, and
// the series' next free number is offered in the number box for the entries to be saved again.
TEST_F(ManualSaveTest, ANumberAnotherWorkstationSavedFirstIsRefusedAndTheNextOneOffered)
{
    // In each window kind the number is put on file first and then saved through the window's own
    // Save. The save must refuse it with 1, flag NumberTakenFirst and put the series' next number
    // in the number box. The typed entries stay, and only the row on file remains.
    RegisterCheckedSaveEntry(EntryHooks::Instance(), WorkstationState::Instance());
    const struct
    {
        EntryWindowKind kind;
        const char *number, *next;
    } cases[] = {
        {EntryWindowKind::Standard, "OR000100A", "OR000101A"},
        {EntryWindowKind::Manual, "OR00010M", "OR00011M"},
        {EntryWindowKind::Temporary, "PR0000025A", "PR0000026A"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        // A fresh window of the case's kind, so each case reads its own series for the offered
        // number.
        window = MakeEntryWindow(c.kind);
        NewReceipt(c.kind);
        const QString number = QString::fromLatin1(c.number);
        OnFile(number);
        Header(QStringLiteral("CA"), QStringLiteral("W-77"), QStringLiteral("100.00"));
        receipt.RefNum = number;
        Line(1, QStringLiteral("CS1"), QStringLiteral("CBC"), QStringLiteral("100.00"),
             {{L::SlipMark, QStringLiteral("*")}, {L::FromCharge, QStringLiteral("Y")}});
        // Typed in the window and saved by its own Save: the window is where the next number is offered.
        TypeIntoWindow();
        {
            ui::MessageScript messages;
            messages.Expect(number + QStringLiteral(" was already used by Ana Reyes. The receipt was not saved."));
            // Only the standard window shows the receipt-information dialog before the save; the
            // manual and temporary ones do not.
            EXPECT_EQ(SaveWindow(c.kind == EntryWindowKind::Standard ? Info::Accepted : Info::NotShown), 1);
        }
        EXPECT_TRUE(LastSaved.NumberTakenFirst);
        EXPECT_EQ(window->txtRefNum->text(), QString::fromLatin1(c.next));
        EXPECT_EQ(window->txtPatientName->text(), QStringLiteral("SANTOS, MARIA")) << "the entries stay";
        EXPECT_EQ(Slips(), QStringList());
        // The master keeps only the row put on file, with no amount, so the whole save was rolled
        // back.
        EXPECT_EQ(Masters(), QStringList{number + QStringLiteral("||C001")});
        EXPECT_TRUE(Printed.isEmpty());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // Cleared so the next case's number is not found on file from this one.
        Exec(QStringLiteral("DELETE FROM BILLING..tbCashORMaster"));
    }
}

TEST_F(ManualSaveTest, ACompanyPaymentIsCutIntoManualReceiptsOfTenLines)
{
    // The number after the first is on file: the search reports it and takes the next.
    OnFile(QStringLiteral("OR00011M"));
    // Twenty-five lines at 100 make three parts. OR00011M is on file, so the parts take OR00010M
    // (1,000), OR00012M (1,000) and OR00013M (500), and the counter ends at 14.
    ManualHeader(QStringLiteral("CO"), QStringLiteral("ACME-1"), QStringLiteral("2500"));
    for (int row = 1; row <= 25; ++row)
        Line(row, QStringLiteral("CS%1").arg(row, 2, 10, QLatin1Char('0')), QStringLiteral("BILL"),
             QStringLiteral("100.00"));
    OnFile(QStringLiteral("PR0000010"));
    receipt.AppliedTRs.SetRows(1);
    receipt.AppliedTRs.SetTextMatrix(0, AppliedTRCol::RefNum, QStringLiteral("PR0000010"));
    SqlTrace trace;
    ASSERT_TRUE(trace.Start());
    {
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("OR00011M was already used by Ana Reyes"));
        // The only message expected is the report of OR00011M on file; the save still completes
        // with 0.
        EXPECT_EQ(Save(Info::NotShown), 0) << qPrintable(LastSaved.Error);
    }
    SqlTrace::Stop();
    // The OnFile rows keep their empty amount and ReceiptKind; only the three saved parts are
    // marked manual (1).
    EXPECT_EQ(ManualMasters(),
              (QStringList{QStringLiteral("OR00010M|1000|C001|1"), QStringLiteral("OR00011M||C001|"),
                           QStringLiteral("OR00012M|1000|C001|1"), QStringLiteral("OR00013M|500|C001|1"),
                           QStringLiteral("PR0000010||C001|")}));
    EXPECT_EQ(Series().NextManualORNumber, 14);
    // The temporary receipt goes whole with the first receipt whose total holds its money (none here).
    EXPECT_TRUE(trace.Lines().contains(QStringLiteral("Billing..spCash_CancelPR 'PR0000010', 'C001', 'OR00010M'")))
        << qPrintable(trace.Lines().join(QLatin1Char('\n')));
    ASSERT_EQ(Printed.size(), 3);
    EXPECT_EQ(Printed[0].value(0).toString(), QStringLiteral("OR00010M"));
    EXPECT_EQ(Printed[1].value(0).toString(), QStringLiteral("OR00012M"));
    EXPECT_EQ(Printed[2].value(0).toString(), QStringLiteral("OR00013M"));
}

TEST_F(ManualSaveTest, EveryStatementFailedInTurnLeavesTheWholeSaveOrNothing)
{
    // A company payment of twelve lines (two manual receipts), part by card, with an applied temporary receipt,
    // a senior citizen's line and the loyalty steps, posted by the real company routine.
    SaveHooks::Reset();
    // The real company routine posts here, so every text a real manual company save sends is
    // counted.
    RegisterPaymentPostings(SaveHooks::Instance());
    Site().isLoyaltyCard = true;
    const QStringList tables{QStringLiteral("BILLING..tbCashORMaster"), QStringLiteral("BILLING..tbCashChargeSlips"),
                             QStringLiteral("BILLING..tbCashSeniorCitizenID"),
                             QStringLiteral("BILLING..tbCashCardMaster")};
    auto countRows = [&]() -> QStringList {
        QStringList counts;
        for (const QString &table : tables)
            counts.append(Rows(QStringLiteral("SELECT count(*) FROM ") + table).value(0));
        counts.append(
            Rows(QStringLiteral("SELECT Status FROM BILLING..tbCashORMaster WHERE RefNum = 'PR0000010'")).value(0));
        return counts;
    };
    auto reset = [&]() {
        for (const QString &table : tables)
            Exec(QStringLiteral("DELETE FROM ") + table);
        OnFile(QStringLiteral("PR0000010"));
        Series().NextManualORNumber = 10;
        Exec(QStringLiteral("DELETE FROM BILLING..tbCashReceiptTerminal"));
        Exec(QStringLiteral("INSERT INTO BILLING..tbCashReceiptTerminal (TerminalID, ManualORNumber) VALUES ('E0001', "
                            "10)"));
        receipt.Lines.SetRows(1);
        ManualHeader(QStringLiteral("CO"), QStringLiteral("ACME-1"), QStringLiteral("1,200.00"));
        receipt.CashAmount = QStringLiteral("1,100.00");
        receipt.CardAmount = QStringLiteral("100.00");
        for (int row = 1; row <= 12; ++row)
            Line(row, QStringLiteral("CS%1").arg(row, 2, 10, QLatin1Char('0')), QStringLiteral("BILL"),
                 QStringLiteral("100.00"), {{L::DiscCode, row == 1 ? QStringLiteral("CF") : QString()}});
        receipt.AppliedTRs.SetRows(1);
        receipt.AppliedTRs.SetTextMatrix(0, AppliedTRCol::RefNum, QStringLiteral("PR0000010"));
    };
    reset();
    const QStringList nothing = countRows();

    QStringList whole;
    int n = 1;
    for (;; ++n) {
        SCOPED_TRACE(n);
        reset();
        qint16 result = 0;
        int sent = 0;
        {
            ui::SetFailureHook([](const QString &) {});
            ui::MessageScript messages;
            messages.Expect(QStringLiteral("Enter Senior Citizen ID:")).Answer(QStringLiteral("SC-1"));
            db::testing::FailNthText(n);
            // Run n fails the n-th text sent. A complete save must match every other (manual
            // counter 12 for two receipts). Any failure must give -2 and leave the snapshot from
            // before any save, with the counter at 10. In both cases the terminal row's
            // ManualORNumber must equal the counter in memory.
            result = Save(Info::NotShown);
            sent = db::testing::TextsSent();
            db::testing::Disarm();
        }
        InstallUiFailureHook();
        const QStringList counts = countRows();
        if (result == 0) {
            if (whole.isEmpty())
                whole = counts;
            EXPECT_EQ(counts, whole);
            EXPECT_EQ(Series().NextManualORNumber, 12);
        } else {
            // The senior citizen's ID is asked before any text is sent, so every failed text here
            // falls inside the save's transaction and gives -2.
            EXPECT_EQ(result, -2);
            EXPECT_EQ(counts, nothing) << result;
            EXPECT_EQ(Series().NextManualORNumber, 10);
        }
        EXPECT_EQ(Rows(QStringLiteral("SELECT ManualORNumber FROM BILLING..tbCashReceiptTerminal")),
                  QStringList{QString::number(Series().NextManualORNumber)});
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        if (sent < n)
            break;
    }
    // More than forty texts means every step of the save, from the prompts to the print, has been
    // failed once.
    EXPECT_GT(n, 40);
    // The whole result: two manual receipts plus the temporary receipt on file, twelve slips, one
    // senior citizen's ID row and one card-master row.
    EXPECT_EQ(whole.mid(0, 4),
              (QStringList{QStringLiteral("3"), QStringLiteral("12"), QStringLiteral("1"), QStringLiteral("1")}));
    EXPECT_EQ(whole.value(4), QStringLiteral("P"));
}

TEST_F(ManualSaveTest, TheNextFreeManualNumberKeepsEveryDigitAndReportsEachNumberOnFile)
{
    Series().NextManualORNumber = 7;
    // Counter 7 is zero-padded to five digits: OR00007M.
    EXPECT_EQ(clsSaveSlice(WorkstationState::Instance()).GetNextFreeORNumber(receipt.Kind, entry::ReceiptType::NonVat),
              QStringLiteral("OR00007M"));
    Series().NextManualORNumber = 123456;
    // A six-digit counter keeps every digit (OR123456M) and is not cut to five.
    EXPECT_EQ(clsSaveSlice(WorkstationState::Instance()).GetNextFreeORNumber(receipt.Kind, entry::ReceiptType::NonVat),
              QStringLiteral("OR123456M"));
    // Both this number and the next are on file, so the search must report each one in turn.
    OnFile(QStringLiteral("OR123456M"));
    OnFile(QStringLiteral("OR123457M"));
    {
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("OR123456M was already used by Ana Reyes"));
        messages.Expect(QStringLiteral("OR123457M was already used by Ana Reyes"));
        EXPECT_EQ(
            clsSaveSlice(WorkstationState::Instance()).GetNextFreeORNumber(receipt.Kind, entry::ReceiptType::NonVat),
            QStringLiteral("OR123458M"));
    }
    // The counter is left at the number returned, 123458, past both numbers on file.
    EXPECT_EQ(Series().NextManualORNumber, 123458);
}

// Per case only the client changes. HUZ prints the manual template and the other two the standard
// one. Eleven company lines make a part of ten and a last part of one.
TEST_F(ManualSaveTest, PrintedPartsTakeTheManualTemplateAtHUZAndTheSplitPartsPrintDirectly)
{
    // Eleven company lines: a part of ten closed by the split, then the last part of one.
    struct
    {
        const char *client;
        const char *templateFile;
    } cases[] = {{"HUZ", "ManualOR.rpt"}, {"KPV", "OR.rpt"}, {"T4VE", "OR.rpt"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.client);
        Exec(QStringLiteral("DELETE FROM BILLING..tbCashORMaster"));
        Printed.clear();
        PrintedTemplates.clear();
        Series().NextManualORNumber = 10;
        Site().ClientCode = QLatin1String(c.client);
        Site().ActivateCompanyAddressToReceipt = 1;
        // Direct printing is off, so the last part goes to the viewer. The split part still
        // reaches the printer, as the check on Printed shows.
        WorkstationState::Instance().DirectPrintMode = false;
        receipt.PatientAddress = QStringLiteral("12 MABINI ST");
        receipt.CompanyAddress = QStringLiteral("ACME TOWER");
        receipt.LoadedSlip.Reference = QStringLiteral("AS0000101");
        receipt.Lines.SetRows(1);
        ManualHeader(QStringLiteral("CO"), QStringLiteral("ACME-1"), QStringLiteral("1,100.00"));
        for (int row = 1; row <= 11; ++row)
            Line(row, QStringLiteral("CS%1").arg(row, 2, 10, QLatin1Char('0')), QStringLiteral("BILL"),
                 QStringLiteral("100.00"));
        QStringList viewed;
        QVariantList lastPart;
        {
            ui::ModalScript modals;
            // Each report the viewer opens is recorded (template, parameters) and the viewer
            // closed, so the modal viewer returns and the save goes on.
            modals.On<frmReportViewervbModal>([&](frmReportViewervbModal &viewer) {
                viewed.append(QFileInfo(viewer.ShownReport()->FilePath()).fileName());
                lastPart = Parameters(*viewer.ShownReport());
                viewer.close();
            });
            EXPECT_EQ(Save(Info::NotShown), 0) << qPrintable(LastSaved.Error);
        }
        // The split part goes to the printer whatever the setting; the last one follows it (the viewer here).
        EXPECT_EQ(PrintedTemplates, QStringList{QLatin1String(c.templateFile)});
        // The viewer shows the last part, OR00011M, with the same template as the printed split
        // part.
        EXPECT_EQ(viewed, QStringList{QLatin1String(c.templateFile)});
        ASSERT_EQ(Printed.size(), 1);
        EXPECT_EQ(Printed[0].value(0).toString(), QStringLiteral("OR00010M"));
        EXPECT_EQ(lastPart.value(0).toString(), QStringLiteral("OR00011M"));
        // The same receipt at every site: the patient's address, the cashier's name, no checker or assessor.
        for (const QVariantList &part : {Printed[0], lastPart}) {
            // Parameter 4 is the patient's address even though a company address is given and
            // switched on. Parameter 6 is the cashier's name, parameters 10 and 11 are empty, and
            // parameter 13 is the loaded slip's reference.
            EXPECT_EQ(part.value(4).toString(), QStringLiteral("12 MABINI ST"));
            EXPECT_EQ(part.value(6).toString(), WorkstationState::Instance().CurrentUser->EmployeeName());
            EXPECT_EQ(part.value(10).toString(), QString());
            EXPECT_EQ(part.value(11).toString(), QString());
            EXPECT_EQ(part.value(13).toString(), QStringLiteral("AS0000101"));
        }
    }
}

// The discount holder typed in the receipt-information dialog belongs to the receipt of that save: every part of
// a split prints it, and a later receipt whose save asks nothing (a manual OR) prints none.
TEST_F(SaveReceiptTest, ADiscountHolderPrintsOnlyOnTheReceiptsOfTheSaveThatTookIt)
{
    const QStringList holder{QStringLiteral("123-456"), QStringLiteral("RETAIL"), QStringLiteral("SC-000777")};
    const QStringList none{QString(), QString(), QString()};
    // Receipt parameters 28 to 30 of a printed part.
    const auto printedHolder = [this](int part) {
        QStringList texts;
        // mid(26, 3) takes indexes 26 to 28: holder ID, business and PWD ID, in that order.
        for (const QVariant &value : Printed.value(part).mid(26, 3))
            texts.append(value.toString());
        return texts;
    };
    // tbCashDumpOR holds the last print buffer. After the split save it holds only the second
    // part, OR000101A.
    const auto bufferRows = [this] {
        return Rows(QStringLiteral("SELECT DISTINCT RefNum, DiscountHolderID FROM BILLING..tbCashDumpOR"));
    };

    // A company payment of eleven lines: two receipts from one save.
    Header(QStringLiteral("CO"), QStringLiteral("ACME-1"), QStringLiteral("1,100.00"));
    for (int row = 1; row <= 11; ++row)
        Line(row, QStringLiteral("CS%1").arg(row, 2, 10, QLatin1Char('0')), QStringLiteral("BILL"),
             QStringLiteral("100.00"));
    {
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmReceiptsInfo"), [&holder](QDialog &dialog) {
            dialog.findChild<QLineEdit *>(QStringLiteral("txtTIN"))->setText(holder[0]);
            dialog.findChild<QLineEdit *>(QStringLiteral("txtBusiness"))->setText(holder[1]);
            dialog.findChild<QLineEdit *>(QStringLiteral("txtPWDID"))->setText(holder[2]);
            dialog.findChild<QPushButton *>(QStringLiteral("cmdAccept"))->click();
        });
        // SaveAsIs, not Save, because this script fills the holder fields before accepting; Save
        // would register its own plain Accept.
        ASSERT_EQ(SaveAsIs(), 0) << qPrintable(LastSaved.Error);
    }
    ASSERT_EQ(Printed.size(), 2);
    EXPECT_EQ(printedHolder(0), holder);
    EXPECT_EQ(printedHolder(1), holder);
    // Both parts printed the holder, but the buffer keeps rows of the last part only, with its PWD
    // ID.
    EXPECT_EQ(bufferRows(), QStringList{QStringLiteral("OR000101A|SC-000777")});

    // Then a manual OR: no dialog, no discount holder on its master row, its print or its buffer rows.
    Printed.clear();
    // A new manual series starting at 2 with suffix M gives the number OR00002M typed below.
    Series().NextManualORNumber = 2;
    Series().ManualORSuffix = QStringLiteral("M");
    NewReceipt(EntryWindowKind::Manual);
    Header(QStringLiteral("CA"), QStringLiteral("W-77"), QStringLiteral("100.00"));
    receipt.RefNum = QStringLiteral("OR00002M");
    Line(1, QString(), QStringLiteral("LAB"), QStringLiteral("100.00"));
    // The manual save asks nothing, so no holder can reach its receipt.
    ASSERT_EQ(Save(Info::NotShown), 0) << qPrintable(LastSaved.Error);
    ASSERT_EQ(Printed.size(), 1);
    EXPECT_EQ(Printed[0].value(0).toString(), QStringLiteral("OR00002M"));
    EXPECT_EQ(printedHolder(0), none);
    // The buffer now holds the manual receipt's rows with an empty holder; the company save's
    // buffer rows are gone.
    EXPECT_EQ(bufferRows(), QStringList{QStringLiteral("OR00002M|")});
    // Both company parts keep the holder on their master rows; the later manual receipt has none.
    EXPECT_EQ(Rows(QStringLiteral("SELECT RefNum, isnull(DiscountHolderID, '') FROM BILLING..tbCashORMaster ORDER BY "
                                  "RefNum")),
              (QStringList{QStringLiteral("OR00002M|"), QStringLiteral("OR000100A|SC-000777"),
                           QStringLiteral("OR000101A|SC-000777")}));
}

// The temporary-receipt window: PR numbers, its own dispatch, no prompts, no split, shown in the viewer.
class TemporarySaveTest : public SaveReceiptTest
{
protected:
    void SetUp() override
    {
        SaveReceiptTest::SetUp();
        if (HasFatalFailure())
            return;
        // PR counter 10 gives PR0000010A with the inherited suffix A. The manual counter is set to
        // 3 to show that a temporary save does not move it.
        Series().NextPRNumber = 10;
        Series().NextManualORNumber = 3;
        Series().ManualORSuffix = QStringLiteral("M");
        NewReceipt(EntryWindowKind::Temporary);
    }

    void TRHeader(const QString &paymentCode, const QString &idNum, const QString &total)
    {
        Header(paymentCode, idNum, total);
        receipt.RefNum = QStringLiteral("PR0000010A");
    }

    // Saves; the receipt shown in the viewer (when the save gets that far) is closed and its template and
    // parameters kept.
    qint16 SaveTR(bool shown = true)
    {
        ui::ModalScript modals;
        // With `shown` false the script has no handler and the save runs as is. It is meant for
        // saves that stop before the viewer would show.
        if (!shown)
            return SaveAsIs();
        // The viewer's template and parameters are kept and the viewer closed, so the modal viewer
        // returns and the save can finish.
        modals.On<frmReportViewervbModal>([this](frmReportViewervbModal &viewer) {
            Viewed.append(QFileInfo(viewer.ShownReport()->FilePath()).fileName());
            ViewedValues.append(Parameters(*viewer.ShownReport()));
            viewer.close();
        });
        return SaveAsIs();
    }

    // The columns add the payment type, the Remarks holding the typed particulars, and
    // ReceiptKind, which is 0 for a temporary receipt.
    QStringList TRMasters()
    {
        return Rows(QStringLiteral("SELECT RefNum, Amount, UserID, PaymentType, Remarks, ReceiptKind FROM "
                                   "BILLING..tbCashORMaster ORDER BY RefNum"));
    }

    QStringList Viewed;
    QList<QVariantList> ViewedValues;
};

TEST_F(TemporarySaveTest, TheCommandsOfACompanyPaymentInTheirOrder)
{
    // The loyalty card is on at the site: the temporary receipt still has no loyalty or card-transaction rows.
    Site().isLoyaltyCard = true;
    // The PORefNum and version switches are on, and the loyalty one above too, yet none of their
    // texts appears in this save.
    Site().isAllowPORefNum = true;
    Site().ActivateCashierVersionSaving = 1;
    TRHeader(QStringLiteral("CO"), QStringLiteral("ACME-1"), QStringLiteral("300.00"));
    receipt.CashAmount = QStringLiteral("260.00");
    receipt.CardAmount = QStringLiteral("40.00");
    receipt.Particulars = QStringLiteral("FOR JANUARY");
    Line(1, QStringLiteral("R1"), QStringLiteral("BILL ONE"), QStringLiteral("100.00"),
         {{L::DiscCode, QStringLiteral("CF")}, {L::DiscPercent, QStringLiteral("12.5")}});
    Line(2, QStringLiteral("R2"), QStringLiteral("BILL TWO"), QStringLiteral("200.00"),
         {{L::DiscPercent, QStringLiteral("13.5")}});
    // A row of no amount: in the particulars, posted nowhere.
    Line(3, QStringLiteral("R3"), QStringLiteral("NOTE"), QString());
    SqlTrace trace;
    ASSERT_TRUE(trace.Start());
    EXPECT_EQ(SaveTR(), 0) << qPrintable(LastSaved.Error);
    SqlTrace::Stop();

    // Both lines go to the company routine under the PR number; row 3, with no amount, is not
    // posted.
    EXPECT_EQ(Posted, (QStringList{QStringLiteral("Company 1 PR0000010A"), QStringLiteral("Company 2 PR0000010A")}));
    // The company references grow from line to line; only the PR counter moves; the OR master keeps the typed
    // particulars, the current user, no bank, no discount holder.
    const QStringList expected{
        QStringLiteral("delete from BILLING..tbCashDumpOR where userid = 'C001'"),
        QStringLiteral("BILLING..spCash_SaveChargeSlips4 'PR0000010A', 'R1', 'LB', 'IT1', 100.00, 'CF', 12, 0.00, "
                       "100.00, '', 'P-1', 'C001', 'R1;', '', '', '', '', 'ACME-1', '', 0, 0, 0"),
        QStringLiteral("BILLING..spCash_SaveChargeSlips4 'PR0000010A', 'R2', 'LB', 'IT2', 200.00, '', 14, 0.00, "
                       "200.00, '', 'P-1', 'C001', 'R1;R2;', '', '', '', '', 'ACME-1', '', 0, 0, 0"),
        QStringLiteral("billing..spCash_UpdateReceipt3 'E0001','1','500','100','A','P-1','2','','', ' 11', ' 0', "
                       "'3', 'M', '50','V', ''"),
        QStringLiteral(
            "billing..spCash_SaveOR_Master'PR0000010A', '01/05/2026', '300', '260', '', '', '0', '', '0', "
            "'C001', 'ACME-1', '', 'SANTOS, MARIA', 'O', 'V','R1; R2; R3', '','P-1','2', "
            "'C001', 'FOR JANUARY', 'LB', '1/1/2000', '', '', '1/1/2000', '40', '300', '40', '0', '', '', ''"),
        QStringLiteral("BILLING..spCash_SaveCardMaster 'PR0000010A', '', '01/05/2026', 40.00, 'C001', 'ACME-1', '', "
                       "'SANTOS, MARIA', 'R1; R2; R3', 'C001', 'PR0000010A'"),
    };
    // The discount percents are sent rounded, half-way to the even integer: 12.5 becomes 12 and
    // 13.5 becomes 14. Each line's reference argument carries every reference so far: 'R1;' then
    // 'R1;R2;'. The master's particulars "R1; R2; R3" include the zero row.
    EXPECT_EQ(trace.Lines().mid(0, expected.size()), expected) << qPrintable(trace.Lines().join(QLatin1Char('\n')));
    // None of the listed texts (shares, loyalty card, senior citizen, PORefNum, version, cancels,
    // discharge notice, receipt print) is sent by a temporary save.
    for (const QString &line : trace.Lines()) {
        for (const char *absent : {"HospitalShare", "CardTransaction", "SeniorCitizen", "PORefNum", "Version",
                                   "CancelPR", "tbNurseDischargeNotice", "spCash_ReceiptPrint"})
            EXPECT_FALSE(line.contains(QLatin1String(absent))) << qPrintable(line);
    }
    // Only the PR counter moves (10 to 11); the OR counter and the manual counter stay.
    EXPECT_EQ(Series().NextPRNumber, 11);
    EXPECT_EQ(Series().NextORNumber, 100);
    EXPECT_EQ(Series().NextManualORNumber, 3);
    EXPECT_EQ(TRMasters(), QStringList{QStringLiteral("PR0000010A|300|C001|V|FOR JANUARY|0")});
    // Shown in the viewer, whatever the workstation's direct-print setting.
    EXPECT_TRUE(Printed.isEmpty());
    // The receipt is shown once in the viewer and nothing is sent to the printer, although direct
    // printing is on.
    EXPECT_EQ(Viewed.size(), 1);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The temporary window has its own line dispatch. A CA line without marks goes to ManualItem even
// for a registered cash payer. A pharmacy source has no case, so AssessedCharge. FromCharge wins
// over a CASH ID, so ChargeSlip.
TEST_F(TemporarySaveTest, EachLineGoesToTheRoutineOfTheTemporaryDispatch)
{
    const char *star = "*";
    struct
    {
        const char *code;
        std::vector<std::pair<int, const char *>> marks;
        const char *expected;
    } cases[] = {
        {"DE", {}, "Deposit"},
        {"IN", {}, "Bill"},
        {"OP", {}, "Bill"},
        {"LU", {}, "Bill"},
        {"CO", {}, "Company"},
        {"CA", {}, "ManualItem"}, // even for a registered cash payer
        {"CA", {{L::SlipMark, star}, {L::PackageCode, " PK1 "}}, "Package"},
        {"CA", {{L::SlipMark, star}}, "AssessedCharge"},
        {"CA", {{L::SlipMark, star}, {L::SourceID, "PH"}}, "AssessedCharge"}, // no pharmacy case
        {"CA", {{L::SlipMark, star}, {L::IDNum, "CASH"}}, "Assessment"},
        {"CA", {{L::SlipMark, star}, {L::FromCharge, "Y"}}, "ChargeSlip"},
        {"CA", {{L::SlipMark, star}, {L::FromCharge, "Y"}, {L::IDNum, "CASH"}}, "ChargeSlip"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        Posted.clear();
        Exec(QStringLiteral("DELETE FROM BILLING..tbCashORMaster"));
        TRHeader(QLatin1String(c.code), QStringLiteral("1001"), QStringLiteral("150.00"));
        receipt.TransCode.clear(); // a deposit without its code is no refusal here
        receipt.RegisteredCashPayer = true;
        Cells marks;
        // The case's C-string cells are turned into the (column, text) cells Line takes.
        for (const auto &[col, text] : c.marks)
            marks.emplace_back(col, QLatin1String(text));
        Line(1, QStringLiteral("R1"), QStringLiteral("ITEM"), QStringLiteral("150.00"), marks);
        EXPECT_EQ(SaveTR(), 0);
        ASSERT_EQ(Posted.size(), 1);
        EXPECT_EQ(Posted[0].section(QLatin1Char(' '), 0, 0), QLatin1String(c.expected));
        // The temporary save leaves the registered-payer flag set: it never uses it.
        EXPECT_TRUE(receipt.RegisteredCashPayer);
    }
}

TEST_F(TemporarySaveTest, EveryFailureRollsBack)
{
    TRHeader(QStringLiteral("CA"), QStringLiteral("W-77"), QStringLiteral("100.00"));
    Line(1, QString(), QStringLiteral("LAB"), QStringLiteral("100.00"));
    // An amount that is not a number, before the transaction: -1 and nothing sent.
    receipt.CashTendered = QStringLiteral("12X");
    {
        SqlTrace trace;
        ASSERT_TRUE(trace.Start());
        // The unreadable amount stops the save with -1 before any text is sent.
        EXPECT_EQ(SaveTR(false), -1);
        SqlTrace::Stop();
        EXPECT_EQ(trace.Lines(), QStringList());
    }
    receipt.CashTendered = QStringLiteral("100.00");
    // A posting routine's error: -2, the counter back, nothing kept.
    SaveHooks::Instance().Postings(EntryWindowKind::Temporary).PostManualItemLine = nullptr;
    EXPECT_EQ(SaveTR(false), -2);
    EXPECT_FALSE(LastSaved.Error.isEmpty());
    EXPECT_EQ(Series().NextPRNumber, 10);
    // The number saved first by another workstation: the OR master's key refuses it, all is rolled back and the
    // cashier is told whose receipt holds it.
    ScriptPostings(SaveHooks::Instance().Postings(EntryWindowKind::Temporary));
    // The number is put on file as another workstation would have saved it. The recorders are
    // back, so only the OR master's key can refuse the save.
    Insert(QStringLiteral("BILLING..tbCashORMaster"), {{QStringLiteral("RefNum"), QStringLiteral("PR0000010A")},
                                                       {QStringLiteral("UserID"), QStringLiteral("C001")}});
    {
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("PR0000010A was already used by Ana Reyes. The receipt was not saved."));
        // Refused with 1 and the holder named. Nothing is shown in the viewer and no slips are
        // kept.
        EXPECT_EQ(SaveTR(false), 1);
    }
    // Only the row put on file remains, with no amount, payment type, remarks or kind.
    EXPECT_EQ(TRMasters(), QStringList{QStringLiteral("PR0000010A||C001|||")});
    EXPECT_EQ(Slips(), QStringList());
    EXPECT_EQ(Series().NextPRNumber, 11) << "moved past the number on file";
    EXPECT_TRUE(Viewed.isEmpty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Every case saves a 500.00 fee line (transaction code FP) and a 300.00 line, 800 in all, with
// 1,000 tendered. The fee comes off the first payment box that has an amount. CA cash 800 prints
// 300 cash. IN check 600 with card 200 prints check 100 and card 200. DE card 800 prints card 300.
TEST_F(TemporarySaveTest, PrintedPropertiesOfTheTemporaryReceipt)
{
    struct
    {
        const char *code;
        const char *client;
        const char *account;
        const char *cash, *check, *card; // the boxes; the lines are a 500.00 fee ("FP") and a 300.00 test
        const char *templateFile;
        const char *payor;
        const char *paymentOf;
        double cashAmount, checkAmount, cardAmount;
    } cases[] = {
        // The fees come off the cash: the printed modes add up to the total.
        {"CA", "DEMO", "", "800.00", "", "", "OR.rpt", "SANTOS, MARIA", "DR. X; LAB", 300, 0, 0},
        // Off the first mode with an amount, once.
        {"IN", "FOTB", "", "0", "600.00", "200.00", "TR.rpt", "SANTOS, MARIA    Adm. #: 1001",
         "DR. X; LAB of SANTOS, MARIA", 0, 100, 200},
        {"DE", "DEMO", "", "", "", "800.00", "OR.rpt", "SANTOS, MARIA    Adm. #: 1001", "DR. X; LAB of SANTOS, MARIA",
         0, 0, 300},
        // The company's name as the payor; a lump sum names no admission.
        {"LU", "FOTB", "ACME CORP", "800.00", "", "", "TR.rpt", "ACME CORP", "DR. X; LAB", 300, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.client);
        Exec(QStringLiteral("DELETE FROM BILLING..tbCashORMaster"));
        Viewed.clear();
        ViewedValues.clear();
        // The client picks the template: FOTB shows TR.rpt, DEMO OR.rpt.
        Site().ClientCode = QLatin1String(c.client);
        TRHeader(QLatin1String(c.code), QStringLiteral("1001"), QStringLiteral("800.00"));
        receipt.AccountName = QLatin1String(c.account);
        receipt.CashAmount = QLatin1String(c.cash);
        receipt.CheckAmount = QLatin1String(c.check);
        receipt.CardAmount = QLatin1String(c.card);
        receipt.CashTendered = QStringLiteral("1,000.00");
        receipt.PatientHospnum = QStringLiteral("H0001");
        receipt.PatientRoomID = QStringLiteral("301");
        receipt.PatientAddress = QStringLiteral("12 MABINI ST");
        receipt.LoadedSlip.Reference = QStringLiteral("AS0000101");
        // The FP code makes this line the fee that comes off a payment mode.
        Line(1, QStringLiteral("MD100"), QStringLiteral("DR. X"), QStringLiteral("500.00"),
             {{L::TransCode, QStringLiteral("FP")}});
        Line(2, QString(), QStringLiteral("LAB"), QStringLiteral("300.00"), {{L::DiscCode, QStringLiteral("SC")}});
        EXPECT_EQ(SaveTR(), 0) << qPrintable(LastSaved.Error);
        EXPECT_TRUE(Printed.isEmpty());
        EXPECT_EQ(Viewed, QStringList{QLatin1String(c.templateFile)});
        ASSERT_EQ(ViewedValues.size(), 1);
        const QVariantList &v = ViewedValues[0];
        EXPECT_EQ(v.value(0).toString(), QStringLiteral("PR0000010A"));
        EXPECT_EQ(v.value(1).toString(), QStringLiteral("301"));
        EXPECT_EQ(v.value(2).toString(), QStringLiteral("H0001"));
        // IN and DE print the payor with "    Adm. #: 1001" after the name. LU prints the account
        // name instead and names no admission.
        EXPECT_EQ(v.value(3).toString(), QLatin1String(c.payor));
        EXPECT_EQ(v.value(4).toString(), QStringLiteral("12 MABINI ST"));
        EXPECT_EQ(v.value(5).toDouble(), 800);
        EXPECT_EQ(v.value(6).toString(), WorkstationState::Instance().CurrentUser->EmployeeName());
        // The payment-of text adds "of <payor>" for IN and DE, and not for CA or LU.
        EXPECT_EQ(v.value(9).toString(), QLatin1String(c.paymentOf));
        // Not set in this mode: checker, assessor, assessment and particulars.
        EXPECT_EQ(v.value(10).toString(), QString());
        EXPECT_EQ(v.value(11).toString(), QString());
        EXPECT_EQ(v.value(13).toString(), QString());
        EXPECT_EQ(v.value(14).toString(), QString());
        EXPECT_EQ(v.value(17).toDouble(), c.checkAmount);
        EXPECT_EQ(v.value(20).toDouble(), c.cardAmount);
        EXPECT_EQ(v.value(24).toDouble(), c.cashAmount);
        // Parameter 23 is the change: tendered 1,000 less the cash box. CA's 800 cash gives 200.
        EXPECT_EQ(v.value(23).toDouble(), 1000 - text::ToDouble(QLatin1String(c.cash)));
    }
}

TEST_F(TemporarySaveTest, EveryStatementFailedInTurnLeavesTheWholeReceiptOrNothing)
{
    // A company payment of three lines, part by card, posted by the real company routine.
    SaveHooks::Reset();
    // The real company routine posts the three lines, so every text a real temporary company save
    // sends is counted.
    RegisterPaymentPostings(SaveHooks::Instance());
    const QStringList tables{QStringLiteral("BILLING..tbCashORMaster"), QStringLiteral("BILLING..tbCashChargeSlips"),
                             QStringLiteral("BILLING..tbCashCardMaster")};
    auto countRows = [&]() -> QStringList {
        QStringList counts;
        for (const QString &table : tables)
            counts.append(Rows(QStringLiteral("SELECT count(*) FROM ") + table).value(0));
        return counts;
    };
    auto reset = [&]() {
        for (const QString &table : tables)
            Exec(QStringLiteral("DELETE FROM ") + table);
        Series().NextPRNumber = 10;
        Exec(QStringLiteral("DELETE FROM BILLING..tbCashReceiptTerminal"));
        Exec(QStringLiteral("INSERT INTO BILLING..tbCashReceiptTerminal (TerminalID, PRNumber) VALUES ('E0001', 10)"));
        receipt.Lines.SetRows(1);
        TRHeader(QStringLiteral("CO"), QStringLiteral("ACME-1"), QStringLiteral("300.00"));
        receipt.CashAmount = QStringLiteral("200.00");
        receipt.CardAmount = QStringLiteral("100.00");
        // Three lines of 100 make one PR receipt, paid 200 cash and 100 card.
        for (int row = 1; row <= 3; ++row)
            Line(row, QStringLiteral("CS%1").arg(row), QStringLiteral("BILL"), QStringLiteral("100.00"));
    };
    reset();
    const QStringList nothing = countRows();

    QStringList whole;
    int n = 1;
    for (;; ++n) {
        SCOPED_TRACE(n);
        reset();
        qint16 result = 0;
        int sent = 0;
        {
            ui::SetFailureHook([](const QString &) {});
            ui::MessageScript messages;
            // The message script expects nothing: a temporary save asks no questions, so any
            // message box would be a fault.
            db::testing::FailNthText(n);
            result = SaveTR();
            sent = db::testing::TextsSent();
            db::testing::Disarm();
        }
        InstallUiFailureHook();
        const QStringList counts = countRows();
        if (result == 0) {
            if (whole.isEmpty())
                whole = counts;
            EXPECT_EQ(counts, whole);
            EXPECT_EQ(Series().NextPRNumber, 11);
        } else {
            // Every failed text gives -2 and the state from before any save. A complete save gives
            // one master, three slips and one card-master row, with the PR counter at 11. The
            // terminal row's PRNumber must match the counter in either case.
            EXPECT_EQ(result, -2);
            EXPECT_EQ(counts, nothing);
            EXPECT_EQ(Series().NextPRNumber, 10);
        }
        EXPECT_EQ(Rows(QStringLiteral("SELECT PRNumber FROM BILLING..tbCashReceiptTerminal")),
                  QStringList{QString::number(Series().NextPRNumber)});
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        if (sent < n)
            break;
    }
    // More than ten texts means each step of this smaller save has been failed once.
    EXPECT_GT(n, 10);
    EXPECT_EQ(whole, (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("1")}));
}

// At each client the two numbers on file are reported in turn and skipped, PR0000012 is returned
// and the PR counter is left at 12. With the suffix cleared, the number has no suffix.
TEST_F(TemporarySaveTest, TheNextFreePRNumberReportsEachNumberOnFileAtEverySite)
{
    for (const char *client : {"DEMO", "QAV", "FOTB"}) {
        SCOPED_TRACE(client);
        Exec(QStringLiteral("DELETE FROM BILLING..tbCashORMaster"));
        Site().ClientCode = QLatin1String(client);
        // The separate-VAT switch is on at every client, yet the PR number comes from the PR
        // counter all the same.
        Site().isSepORVAT = true;
        Series().ORSuffix.clear();
        Series().NextPRNumber = 10;
        for (const char *number : {"PR0000010", "PR0000011"})
            Insert(QStringLiteral("BILLING..tbCashORMaster"), {{QStringLiteral("RefNum"), QLatin1String(number)},
                                                               {QStringLiteral("UserID"), QStringLiteral("C001")}});
        {
            ui::MessageScript messages;
            messages.Expect(QStringLiteral("PR0000010 was already used by Ana Reyes"));
            messages.Expect(QStringLiteral("PR0000011 was already used by Ana Reyes"));
            EXPECT_EQ(clsSaveSlice(WorkstationState::Instance())
                          .GetNextFreeORNumber(receipt.Kind, entry::ReceiptType::NonVat),
                      QStringLiteral("PR0000012"));
        }
        EXPECT_EQ(Series().NextPRNumber, 12);
    }
    // An eight-digit counter fills the number with no padding (PR12345678A), and the suffix comes
    // back once it is set.
    Series().NextPRNumber = 12345678;
    Series().ORSuffix = QStringLiteral("A");
    EXPECT_EQ(clsSaveSlice(WorkstationState::Instance()).GetNextFreeORNumber(receipt.Kind, entry::ReceiptType::NonVat),
              QStringLiteral("PR12345678A"));
}

// The receipt-print command that both windows carry: the lines summed into the hospital and fee parts, ten
// descriptions and amounts, "N/A" cheque values left empty, sent on the shared connection.
TEST_F(TemporarySaveTest, TheReceiptPrintCommandOfBothWindows)
{
    RegisterCheckedSaveEntry(EntryHooks::Instance(), WorkstationState::Instance());
    for (EntryWindowKind kind : {EntryWindowKind::Temporary, EntryWindowKind::Manual}) {
        SCOPED_TRACE(int(kind));
        Exec(QStringLiteral("DELETE FROM BILLING..tbCashReceiptPrint"));
        NewReceipt(kind);
        // An IN receipt of 1,650: the 500 fee plus eleven 100 lines, a zero line and a 50 line.
        TRHeader(QStringLiteral("IN"), QStringLiteral("1001"), QStringLiteral("1,650.00"));
        // "N/A" in the bank and cheque boxes is sent as an empty value.
        receipt.DraweeBank = QStringLiteral("N/A");
        receipt.CheckNum = QStringLiteral("N/A");
        Line(1, QStringLiteral("MD100"), QStringLiteral("DR. O'NEIL"), QStringLiteral("500.00"),
             {{L::TransCode, QStringLiteral("FP")}});
        // Rows 2 to 12 give LAB 2 to LAB 12. Only the first ten lines fill the ten description and
        // amount slots; the rest count only in the totals.
        for (int row = 2; row <= 12; ++row)
            Line(row, QString(), QStringLiteral("LAB %1").arg(row), QStringLiteral("100.00"));
        Line(13, QString(), QStringLiteral("NOTHING"), QStringLiteral("0"));
        Line(14, QString(), QStringLiteral("EXTRA"), QStringLiteral("50.00"));
        // Typed in the window, whose own command reads it.
        window = MakeEntryWindow(kind);
        TypeIntoWindow();
        SqlTrace trace;
        ASSERT_TRUE(trace.Start());
        // Each window kind has its own ExecuteReceiptPrint, so the window is cast to its concrete
        // type to call it.
        if (kind == EntryWindowKind::Temporary)
            static_cast<frmTemporaryReceipt &>(*window).ExecuteReceiptPrint(QStringLiteral("ONE"),
                                                                            QStringLiteral("TWO"));
        else
            static_cast<frmManualOREntry &>(*window).ExecuteReceiptPrint(QStringLiteral("ONE"), QStringLiteral("TWO"));
        SqlTrace::Stop();
        // Total 1650 is split into fee 500 (the FP line) and hospital 1150 (the eleven 100 lines
        // plus 50). The apostrophe in DR. O'NEIL is doubled. The IN account reads "ACCOUNT RE:
        // ADMISSION #1001", and the last argument is the cashier's name in capitals.
        EXPECT_EQ(trace.Lines(),
                  QStringList{QStringLiteral(
                      "spCash_ReceiptPrint 'C001', 'PR0000010A', 'ONE', 'TWO', 'ACCOUNT RE: ADMISSION #1001', 1650.00, "
                      "1150.00, 500.00, 'DR. O''NEIL', 'LAB 2', 'LAB 3', 'LAB 4', 'LAB 5', 'LAB 6', 'LAB 7', 'LAB 8', "
                      "'LAB 9', 'LAB 10', 500.00, 100.00, 100.00, 100.00, 100.00, 100.00, 100.00, 100.00, 100.00, "
                      "100.00, '', '', 'ANA REYES'")});
        // The command's row in tbCashReceiptPrint is read back: the last description slot is LAB
        // 10, the first amount 500, and the bank empty.
        EXPECT_EQ(
            Rows(QStringLiteral("SELECT RefNum, Account, Total, HospitalAmount, PFAmount, Description10, Amount1, "
                                "Bank, UserName FROM BILLING..tbCashReceiptPrint")),
            QStringList{QStringLiteral("PR0000010A|ACCOUNT RE: ADMISSION #1001|1650|1150|500|LAB 10|500||ANA REYES")});
    }
    // A database error reaches the caller.
    Exec(QStringLiteral("DROP TABLE BILLING..tbCashReceiptPrint"));
    // With its table dropped the command fails, and the DbError reaches the caller rather than
    // being caught by the window. The window is the manual one left by the loop's last pass.
    EXPECT_THROW(static_cast<frmManualOREntry &>(*window).ExecuteReceiptPrint(QString(), QString()), db::DbError);
}

// A test run only as a child process of TwoWorkstationsNeverIssueOneNumberTwice; run directly, it
// skips.
class SaveReceiptChild : public SaveReceiptTest
{};

TEST_F(SaveReceiptChild, Saves)
{
    // The job is "<hospital folder>|<sequence or proposed>|<number of receipts>"; any other shape
    // skips the test.
    const QStringList job = qEnvironmentVariable("NORVANE_SAVE_CHILD").split(QLatin1Char('|'));
    if (job.size() != 3)
        GTEST_SKIP() << "run by TwoWorkstationsNeverIssueOneNumberTwice";
    window.reset();
    // The connection setting is pointed at the parent test's hospital folder, so both children
    // save into one database.
    settings::Write(ConnectionStringSetting, QStringLiteral("Provider=Norvane.Standin;Data Source=") + job[0]);
    // The user is built with a function that returns the password unchanged, then logged in as
    // cashier1.
    auto user = std::make_shared<clsCurrentUser>([](const QString &password) { return password; });
    user->PasswordDeptCode = QStringLiteral("47");
    QString message;
    ASSERT_TRUE(user->LogIn(QStringLiteral("cashier1"), QStringLiteral("pw"), &message)) << qPrintable(message);
    WorkstationState &ws = WorkstationState::Instance();
    ws.CurrentUser = user;
    ws.DBConnection = user->SQLConnection();
    // "sequence" numbers from the hospital-wide sequence. "proposed" uses the standard series, so
    // each child proposes the same OR000100A.
    Site().ActivateCashierSeqORNumber = job[1] == QLatin1String("sequence") ? 1 : 0;
    NewReceipt(EntryWindowKind::Standard);
    // The loser of a race for one number is told so: its message boxes are written out for the parent to read.
    ui::SetFailureHook([](const QString &box) {
        std::printf("BOX %s\n", qPrintable(box));
        std::fflush(stdout);
    });
    // Each receipt is a 100.00 cash line for patient 1001, saved one after the other.
    for (int i = 0; i < job[2].toInt(); ++i) {
        Header(QStringLiteral("CA"), QStringLiteral("1001"), QStringLiteral("100.00"));
        Line(1, QString(), QStringLiteral("LAB"), QStringLiteral("100.00"));
        const qint16 result = Save();
        // Each result is flushed at once, so the parent reads every line the child wrote before it
        // ended.
        std::printf("SAVED %d\n", int(result));
        std::fflush(stdout);
    }
    InstallUiFailureHook();
    window.reset();
}

TEST_F(SaveReceiptTest, TwoWorkstationsNeverIssueOneNumberTwice)
{
    // Both run their saves at once, each in a process of its own; returns the results they wrote.
    auto runBoth = [this](const QString &mode, int receipts) {
        QList<std::shared_ptr<QProcess>> children;
        // Two children run the same saves at the same time against the same hospital, each on the
        // offscreen platform. The parent waits up to 120 seconds for each and gathers their SAVED
        // results.
        for (int i = 0; i < 2; ++i) {
            auto child = std::make_shared<QProcess>();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("NORVANE_SAVE_CHILD"),
                       Folder() + QStringLiteral("|") + mode + QStringLiteral("|") + QString::number(receipts));
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            child->setProcessEnvironment(env);
            child->start(QCoreApplication::applicationFilePath(),
                         {QStringLiteral("--gtest_filter=SaveReceiptChild.Saves")});
            children.append(child);
        }
        QStringList results;
        for (const auto &child : children) {
            // A child that did not finish in time, or that exited non-zero, fails the parent test.
            // Its output is shown with the failure.
            EXPECT_TRUE(child->waitForFinished(120000));
            const QString out = QString::fromUtf8(child->readAllStandardOutput());
            EXPECT_EQ(child->exitCode(), 0) << qPrintable(out);
            for (const QString &line : out.split(QLatin1Char('\n')))
                if (line.startsWith(QLatin1String("SAVED ")))
                    results.append(line.mid(6));
        }
        // Sorted, because the order the two children write in is not fixed.
        results.sort();
        return results;
    };
    window.reset();

    // The hospital-wide sequence: every receipt its own number, one after the other.
    Exec(QStringLiteral("INSERT INTO BILLING..tbCashrefNumSequence (RefNum, OPRefnum) VALUES (0, 0)"));
    // The sequence row is seeded at 0, so numbers start at 1 and carry the IP tag for ID 1001.
    // Eight saves (four per child) all succeed and take ORIP0000001A to ORIP0000008A, with no gap
    // and no number twice.
    EXPECT_EQ(runBoth(QStringLiteral("sequence"), 4), QStringList(8, QStringLiteral("0")));
    QStringList expected;
    for (int n = 1; n <= 8; ++n)
        expected.append(QStringLiteral("ORIP%1A").arg(n, 7, 10, QLatin1Char('0')));
    EXPECT_EQ(Rows(QStringLiteral("SELECT RefNum FROM BILLING..tbCashORMaster ORDER BY RefNum")), expected);

    // One proposed number saved in both: one receipt; the other save is rolled back whole and refused with the
    // number's holder named.
    Exec(QStringLiteral("DELETE FROM BILLING..tbCashORMaster"));
    // Emptied so the second run's rows can be counted alone.
    Exec(QStringLiteral("DELETE FROM BILLING..tbCashChargeSlips"));
    // Both children save OR000100A. One result is 0 and the other is 1: refused with the holder
    // named.
    EXPECT_EQ(runBoth(QStringLiteral("proposed"), 1), (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT RefNum FROM BILLING..tbCashORMaster")),
              QStringList{QStringLiteral("OR000100A")});
    // One charge slip is left, the winner's, so the loser's slip was rolled back with the rest of
    // its save.
    EXPECT_EQ(Rows(QStringLiteral("SELECT count(*) FROM BILLING..tbCashChargeSlips")),
              QStringList{QStringLiteral("1")});
}

} // namespace
