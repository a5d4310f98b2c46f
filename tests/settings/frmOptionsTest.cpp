// The receipt-series dialog: what it loads, its checks and questions, the three writes of Proceed, Cancel, the
// shift chosen by the server's hour and the sequence mode.

#include "settings/frmOptions.h"
#include "common/Find.h"
#include "fixtures/FailEachText.h"
#include "fixtures/MainHospitalTest.h"
#include "fixtures/SqlTrace.h"
#include "lookups/clsCashier.h"
#include "main/HospitalLookups.h"
#include "maintenance/PeerRace.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"
#include "settings/clsReceiptSeries.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Drives the receipt-series dialog through ShowReceiptSeriesOptions with scripted modal and
// message answers, then checks the workstation's ReceiptSeriesRecord and the BILLING rows the
// dialog reads and writes. The fixture logs CASH01 in, fixes the server date, seeds the login row
// that the audit line appends to, adds two shifts and routes the audit hook to clsCashier. Each
// test then adds terminal, principal-OR or sequence rows before Run. Every message script must
// list the prompts in the order the dialog raises them: the shift question comes first on either
// button, and on Proceed the checks and the series question follow. Save, CurrentShiftIndex and a
// two-workstation race are also exercised directly.
const QString Shift = QStringLiteral("Please Double Check your Shifting Schedule. Are you sure it is correct?");
const QString Series = QStringLiteral("Are you sure this is the Correct Series ORNUMBER?");

// Fixture for every dialog test; the state it seeds lives in the database and in the
// WorkstationState singleton, so tests change either one before Run and read both after.
class ReceiptSeriesDialog : public MainHospitalTest
{
protected:
    void SetUp() override
    {
        MainHospitalTest::SetUp();
        // Makes CASH01 the current user whose terminal row, principal-OR ownership and cashier
        // name the dialog uses.
        LogIn(QStringLiteral("CASH01"));
        // The name is stored in mixed case so the tests can check how the dialog formats it: first
        // and last names are capitalised and the middle name becomes an initial, so CARLA,
        // mendoza, REYES shows as "Carla M. Reyes".
        Exec(QStringLiteral("UPDATE PASSWORD..tbPasswordMain SET FirstName = 'CARLA', MiddleName = 'mendoza', "
                            "LastName = 'REYES' WHERE EmployeeID = 'CASH01'"));
        WorkstationState &ws = WorkstationState::Instance();
        // The collection date (2026-12-13) and the default remittance date (2026-12-14) are
        // derived from this server date, not from the machine clock.
        ws.ServerDate = QStringLiteral("12/13/2026 10:30:00 AM");
        ws.CollectorID = QStringLiteral("CASH01");
        // The single login row whose Remarks "Start;" is what AuditLine reads back; a completed
        // Proceed appends to it, so a test that still expects "Start;" shows that nothing was
        // logged.
        Insert(QStringLiteral("BILLING..tbBilling_UserLogin"),
               {{QStringLiteral("LogSequence"), 1},
                {QStringLiteral("EmployeeID"), QStringLiteral("CASH01")},
                {QStringLiteral("LogName"), QStringLiteral("LogIn (CASHIER):")},
                {QStringLiteral("Remarks"), QStringLiteral("Start;")},
                {QStringLiteral("Module"), QStringLiteral("CASHIER")}});
        // Begin hours 0 and 24 bracket every server hour, so the first shift is chosen whatever the clock says.
        AddShift(QStringLiteral("1"), 0, QStringLiteral("AM (12:00 AM - 11:59 PM)"));
        AddShift(QStringLiteral("2"), 24, QStringLiteral("Never"));
        // The dialog refuses to run without an audit hook (see the last test); this hook hands
        // each line to clsCashier's Update_LogFile, and its effect shows in the Remarks that
        // AuditLine reads.
        SetCashierAuditLine([](const QString &employeeCode, const QString &remarks) {
            clsCashier::Instance().Update_LogFile(employeeCode, remarks);
        });
    }

    void TearDown() override
    {
        // Cleared so that a hook from this fixture, or the throwing hook of the failed-write test,
        // does not outlive the test.
        SetCashierAuditLine({});
        MainHospitalTest::TearDown();
    }

    // Adds one shift row; the dialog lists the shifts and picks one by the server's hour, as
    // CurrentShiftIndex does.
    void AddShift(const QString &number, int beginHour, const QString &schedule)
    {
        Insert(QStringLiteral("BILLING..tbCashShift"), {{QStringLiteral("ShiftNum"), number},
                                                        {QStringLiteral("BeginHour"), beginHour},
                                                        {QStringLiteral("ShiftSched"), schedule}});
    }

    // The demo-like series of CASH01: OR 120 A, VAT 55 AV, PR 7, diagnostic 3, manual 9 C, principal OR P-1.
    void AddTerminalRow()
    {
        // ORFrom 5 and ORTo 500 are loaded, but Proceed stores 0 and 99999999 in their place.
        // Shift 3 is the value CurrentShift takes when no principal-OR row overrides it, and
        // ReceiptType B selects "Lengthwise (Booklet)" in cmbReceipt.
        Insert(QStringLiteral("BILLING..tbCashReceiptTerminal"),
               {{QStringLiteral("TerminalID"), QStringLiteral("CASH01")},
                {QStringLiteral("ORFrom"), 5},
                {QStringLiteral("ORTo"), 500},
                {QStringLiteral("ORNumber"), 120},
                {QStringLiteral("Suffix"), QStringLiteral("A")},
                {QStringLiteral("ORNumberV"), 55},
                {QStringLiteral("SuffixV"), QStringLiteral("AV")},
                {QStringLiteral("ORNumberVrm"), 40},
                {QStringLiteral("suffixVrm"), QStringLiteral("Q")},
                {QStringLiteral("PRNumber"), 7},
                {QStringLiteral("DiagnosticNumber"), 3},
                {QStringLiteral("ManualORNumber"), 9},
                {QStringLiteral("ManualSuffix"), QStringLiteral("C")},
                {QStringLiteral("PrinORNumber"), QStringLiteral("P-1")},
                {QStringLiteral("Batch"), QStringLiteral("2")},
                {QStringLiteral("Shift"), QStringLiteral("3")},
                {QStringLiteral("ReceiptType"), QStringLiteral("B")}});
    }

    // Both accessors return references into the singleton, so values written before one Run are
    // still there for the next Run in the same test.
    static SiteSettingsRecord &Site() { return WorkstationState::Instance().SiteSettings; }
    static ReceiptSeriesRecord &SeriesState() { return WorkstationState::Instance().ReceiptSeries; }

    // Shows the dialog with the handler answering it; returns ShowReceiptSeriesOptions's result.
    static bool Run(const std::function<void(QDialog &)> &handler)
    {
        // Routes the modal frmOptions to the handler, which runs while the dialog is up; every
        // handler here ends with a click that closes it.
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmOptions"), handler);
        // True only when Proceed gets through every question and check and the save succeeds;
        // Cancel, or a failure at load, gives false.
        return ShowReceiptSeriesOptions();
    }

    static QString Text(QDialog &dialog, const char *name) { return Find<QLineEdit>(dialog, name)->text(); }
    static QDate DateIn(QDialog &dialog, const char *name) { return Find<QDateEdit>(dialog, name)->date(); }
    // cmdOR(0) is Cancel and cmdOR(1) is Proceed, as the tests use them; either one asks the shift
    // question first, and answering No keeps the dialog open.
    static void Click(QDialog &dialog, int index)
    {
        Find<QPushButton>(dialog, QStringLiteral("cmdOR(%1)").arg(index))->click();
    }

    // The terminal row as "ORNumber|Suffix|ORNumberV|SuffixV|PRNumber|DiagnosticNumber|ManualORNumber|
    // ManualSuffix|PrinORNumber|Batch|CashierName|ReceiptType|Shift|ORFrom|ORTo"; "<none>" without one.
    QString TerminalRow()
    {
        // Reads the whole row and joins the columns in a fixed order so one string comparison
        // checks all of them; empty columns leave nothing between bars, as in "0||0|AV...".
        db::Recordset row =
            Query(QStringLiteral("SELECT * FROM BILLING..tbCashReceiptTerminal WHERE TerminalID = 'CASH01'"));
        if (row.EOF_())
            return QStringLiteral("<none>");
        QStringList values;
        for (const char *name :
             {"ORNumber", "Suffix", "ORNumberV", "SuffixV", "PRNumber", "DiagnosticNumber", "ManualORNumber",
              "ManualSuffix", "PrinORNumber", "Batch", "CashierName", "ReceiptType", "Shift", "ORFrom", "ORTo"})
            values << row.Text(QString::fromLatin1(name));
        return values.join(QLatin1Char('|'));
    }

    // The principal-OR row as "ReportDate|RemitDate|UserID|Shift"; "<none>" without one.
    QString PrincipalRow(const QString &principalOR)
    {
        // Literal quotes the key; the empty-key tests pass a null QString here to look up the row
        // filed under ''.
        db::Recordset row = Query(QStringLiteral("SELECT * FROM BILLING..tbCashPrincipalOR WHERE PrincipalOR = ") +
                                  Literal(principalOR));
        if (row.EOF_())
            return QStringLiteral("<none>");
        return QStringList{row.Text(QStringLiteral("ReportDate")), row.Text(QStringLiteral("RemitDate")),
                           row.Text(QStringLiteral("UserID")), row.Text(QStringLiteral("Shift"))}
            .join(QLatin1Char('|'));
    }

    QString AuditLine()
    {
        // There is only one login row, the one seeded in SetUp, so this scalar is that row's
        // Remarks.
        return Scalar(QStringLiteral("SELECT Remarks FROM BILLING..tbBilling_UserLogin WHERE EmployeeID = 'CASH01'"))
            .toString();
    }
};

// CurrentShiftIndex returns the index of the last shift, in list order, whose begin hour is at or
// below the hour. When no shift has begun yet it wraps to the last entry, and an empty list gives
// -1. For example, hour 13 with {6, 14, 22}: 6 has begun and 14 has not, so the result is 0.
TEST(ReceiptSeriesShift, IsTheLastShiftBegunByTheHour)
{
    const QList<int> shifts = {6, 14, 22};
    const struct
    {
        int hour;
        int expected;
    } cases[] = {
        {5, 2}, // earlier than every begin hour: the last shift of the list
        {6, 0}, // equal to a begin hour: that shift
        {13, 0}, {14, 1}, {23, 2}, {0, 2},
    };
    // Hour 0 comes before every begin hour, so like hour 5 it wraps to the last shift, index 2.
    for (const auto &c : cases)
        EXPECT_EQ(CurrentShiftIndex(shifts, c.hour), c.expected) << "hour " << c.hour;
    // Not in begin-hour order: list order decides, the last that has begun wins.
    EXPECT_EQ(CurrentShiftIndex({14, 6}, 15), 1);
    // An empty list has no index to wrap to.
    EXPECT_EQ(CurrentShiftIndex({}, 10), -1);
}

TEST_F(ReceiptSeriesDialog, LoadsTheTerminalAndPrincipalRowsAndCancelWritesNothing)
{
    // isSepORVAT gives the two-series layout; isVarminaOR is also set, yet its boxes stay hidden
    // in this layout.
    Site().isSepORVAT = true;
    Site().isVarminaOR = true;
    AddTerminalRow();
    // A null RemitDate makes the dialog derive the remittance date as the report date plus one day
    // (2026-12-01 to 2026-12-02), and this row's Shift "2" replaces the terminal row's "3".
    Insert(QStringLiteral("BILLING..tbCashPrincipalOR"), {{QStringLiteral("PrincipalOR"), QStringLiteral("P-1")},
                                                          {QStringLiteral("ReportDate"), QDate(2026, 12, 1)},
                                                          {QStringLiteral("RemitDate"), QVariant()},
                                                          {QStringLiteral("UserID"), QStringLiteral("OTHER")},
                                                          {QStringLiteral("Shift"), QStringLiteral("2")}});
    // Sentinel values that a Cancel must leave alone; loading does not overwrite these two fields.
    SeriesState().NextORNumber = 999;
    SeriesState().CollectorName = QStringLiteral("Before");
    // Snapshot taken before Run so that any write from Cancel would show as a difference.
    const QString terminalBefore = TerminalRow();

    ui::MessageScript messages;
    // One answer for each of the two Cancel clicks: No keeps the dialog open, Yes lets it close.
    messages.Expect(Shift).Answer(ui::vbNo);
    messages.Expect(Shift).Answer(ui::vbYes);
    const bool confirmed = Run([&](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Cashier's Environment Setting");
        EXPECT_EQ(Text(dialog, "txtCashier"), "Carla M. Reyes");
        EXPECT_EQ(Text(dialog, "mskORNumber"), "120");
        EXPECT_EQ(Text(dialog, "mskSuffix"), "A");
        EXPECT_EQ(Text(dialog, "mskORNumberV"), "55");
        EXPECT_EQ(Text(dialog, "mskSuffixV"), "AV");
        EXPECT_EQ(Text(dialog, "mskORNumberVrm"), "40");
        EXPECT_EQ(Text(dialog, "mskSuffixVrm"), "    J");
        EXPECT_EQ(Text(dialog, "mskPRNumber"), "7");
        EXPECT_EQ(Text(dialog, "MskDiagnosticNumber"), "3");
        EXPECT_EQ(Text(dialog, "mskManualORNumber"), "9");
        EXPECT_EQ(Text(dialog, "mskManualSuffix"), "C");
        EXPECT_EQ(Text(dialog, "mskPrincipalOR"), "P-1");
        EXPECT_TRUE(Find<QRadioButton>(dialog, QStringLiteral("optBatch2"))->isChecked());
        EXPECT_EQ(Find<QComboBox>(dialog, QStringLiteral("cmbReceipt"))->currentText(), "Lengthwise (Booklet)");
        // The cut-off date is the server date and stays disabled here; the ZERKU test shows it
        // enabled.
        EXPECT_EQ(DateIn(dialog, "dtpCutOff"), QDate(2026, 12, 13));
        EXPECT_FALSE(Find<QDateEdit>(dialog, QStringLiteral("dtpCutOff"))->isEnabled());
        EXPECT_EQ(DateIn(dialog, "dtpRemittance"), QDate(2026, 12, 2)); // the report date plus one day
        // The two-series layout.
        EXPECT_EQ(Find<QLabel>(dialog, QStringLiteral("lblORNumber"))->text(), "OR Number (NV)");
        EXPECT_TRUE(Find<QLineEdit>(dialog, "mskORNumberV")->isVisible());
        EXPECT_TRUE(Find<QLabel>(dialog, QStringLiteral("lblVMark"))->isVisible());
        EXPECT_FALSE(Find<QLineEdit>(dialog, "mskORNumberVrm")->isVisible());
        EXPECT_FALSE(Find<QLineEdit>(dialog, "mskPrincipalOR")->isVisible());

        Click(dialog, 0); // No to the shift question: still open
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, 0);
    });

    // Cancel returns false even though loading has already changed CurrentShift and
    // SessionReceiptType.
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(messages.Prompts()[0].title, "SHIFT");
    EXPECT_EQ(messages.Prompts()[0].buttons, ui::vbYesNo);
    // Loading set these and Cancel keeps them; the principal-OR row's shift wins over the terminal row's.
    EXPECT_EQ(SeriesState().CurrentShift, "2");
    EXPECT_EQ(SeriesState().SessionReceiptType, "B");
    EXPECT_EQ(SeriesState().NextORNumber, 999);
    EXPECT_EQ(SeriesState().CollectorName, "Before");
    EXPECT_TRUE(SeriesState().PrincipalORNumber.isEmpty());
    EXPECT_EQ(TerminalRow(), terminalBefore);
    // The principal-OR row is untouched, down to its empty RemitDate.
    EXPECT_EQ(PrincipalRow(QStringLiteral("P-1")), "12/1/2026||OTHER|2");
    EXPECT_EQ(AuditLine(), "Start;");
}

TEST_F(ReceiptSeriesDialog, OneSeriesLayoutHidesTheVatRowAndCollectionDateFollowsTheClient)
{
    AddTerminalRow();
    // The client code changes the load: for ZERKU the second series box is read empty and the
    // cut-off date is enabled.
    Site().ClientCode = QStringLiteral("ZERKU");
    ui::MessageScript messages;
    messages.Expect(Shift).Answer(ui::vbYes);
    // Only the shift prompt is scripted, since the single Cancel click raises nothing else.
    Run([&](QDialog &dialog) {
        EXPECT_EQ(Find<QLabel>(dialog, QStringLiteral("lblORNumber"))->text(), "OR Number");
        for (const char *name : {"mskORNumberV", "mskSuffixV", "mskORNumberVrm", "mskSuffixVrm"})
            EXPECT_FALSE(Find<QLineEdit>(dialog, name)->isVisible()) << name;
        for (const char *name : {"lblORNumberV", "lblVMark", "lblORNumberVrm"})
            EXPECT_FALSE(Find<QLabel>(dialog, name)->isVisible()) << name;
        for (const char *name : {"mskPRNumber", "mskManualORNumber", "mskManualSuffix"})
            EXPECT_TRUE(Find<QLineEdit>(dialog, name)->isVisible()) << name;
        // The VAT suffix is carried hidden; the second series is read only for that client.
        EXPECT_EQ(Text(dialog, "mskSuffixV"), "AV");
        EXPECT_EQ(Text(dialog, "mskORNumberVrm"), "");
        EXPECT_TRUE(Find<QDateEdit>(dialog, QStringLiteral("dtpCutOff"))->isEnabled());
        Click(dialog, 0);
    });
}

TEST_F(ReceiptSeriesDialog, ProceedWritesTheTerminalRowThePrincipalORAndTheAuditLine)
{
    Site().isSepORVAT = true;
    AddTerminalRow();
    // The temporary directory and the trace file inside it are removed when the test ends.
    const QTemporaryDir traceDir;
    const QString trace = traceDir.filePath(QStringLiteral("trace.sql"));
    // Set before Run so the dialog's statements are written to the file, and unset right after Run
    // so later tests do not trace.
    qputenv("NORVANE_SQL_TRACE", trace.toLocal8Bit());

    ui::MessageScript messages;
    messages.Expect(Shift).Answer(ui::vbYes);
    messages.Expect(Series).Answer(ui::vbYes);
    const bool confirmed = Run([&](QDialog &dialog) {
        // Typed values carry prefixes and spaces that Proceed removes: "OR0012345" becomes 12345,
        // "PR0005" becomes 5 and " BV" becomes "BV".
        Find<QLineEdit>(dialog, "mskORNumber")->setText(QStringLiteral("OR0012345"));
        Find<QLineEdit>(dialog, "mskSuffix")->setText(QStringLiteral("B"));
        Find<QLineEdit>(dialog, "mskORNumberV")->setText(QStringLiteral("77"));
        Find<QLineEdit>(dialog, "mskSuffixV")->setText(QStringLiteral(" BV"));
        Find<QLineEdit>(dialog, "mskPRNumber")->setText(QStringLiteral("PR0005"));
        Find<QLineEdit>(dialog, "mskManualORNumber")->setText(QStringLiteral("12"));
        Find<QLineEdit>(dialog, "mskManualSuffix")->setText(QStringLiteral("D"));
        Find<QLineEdit>(dialog, "mskPrincipalOR")->setText(QStringLiteral("P-9"));
        // Index 0 is receipt type "A", and optBatch1 is batch "1"; both show in the record and in
        // the terminal row.
        Find<QComboBox>(dialog, QStringLiteral("cmbReceipt"))->setCurrentIndex(0);
        Find<QRadioButton>(dialog, QStringLiteral("optBatch1"))->setChecked(true);
        Click(dialog, 1);
    });
    qunsetenv("NORVANE_SQL_TRACE");

    ASSERT_TRUE(confirmed);
    // The second prompt is the series question: titled ORSERIES, with the second button (No) as
    // its default.
    EXPECT_EQ(messages.Prompts()[1].title, "ORSERIES");
    EXPECT_EQ(messages.Prompts()[1].defaultButton, ui::vbDefaultButton2);

    const ReceiptSeriesRecord &s = SeriesState();
    EXPECT_EQ(s.NextORNumber, 12345);
    EXPECT_EQ(s.NextVatORNumber, 77);
    EXPECT_EQ(s.NextPRNumber, 5);
    // The diagnostic number keeps the terminal row's 3 because its box was not changed.
    EXPECT_EQ(s.NextDiagnosticNumber, 3);
    EXPECT_EQ(s.NextManualORNumber, 12);
    // Zero even though the terminal row holds 40 in ORNumberVrm.
    EXPECT_EQ(s.NextVarminaORNumber, 0);
    // The range is replaced by 0 to 99999999 whatever the row held, here 5 to 500.
    EXPECT_EQ(s.ORRangeFrom, 0);
    EXPECT_EQ(s.ORRangeTo, 99999999);
    EXPECT_EQ(s.ORSuffix, "B");
    EXPECT_EQ(s.VatORSuffix, "BV");
    EXPECT_EQ(s.ManualORSuffix, "D");
    EXPECT_EQ(s.VarminaORSuffix, "J");
    EXPECT_EQ(s.PrincipalORNumber, "P-9");
    EXPECT_EQ(s.CurrentBatch, "1");
    EXPECT_EQ(s.SessionReceiptType, "A");
    // The fixture's shift 1 begins at hour 0 and so is chosen by the clock; the terminal row's "3"
    // does not carry over.
    EXPECT_EQ(s.CurrentShift, "1");
    EXPECT_EQ(s.CurrentShiftName, "AM (12:00 AM - 11:59 PM)");
    EXPECT_EQ(s.CollectorName, "Carla M. Reyes");
    EXPECT_EQ(s.CollectionDate, QDate(2026, 12, 13));
    EXPECT_EQ(s.RemittanceDate, QDate(2026, 12, 14)); // no principal-OR row: the server date plus one day

    // The OR and PR numbers go in as the numbers the workstation now uses, without their "OR" and "PR".
    QFile file(trace);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList sent = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // Compares a whole statement, so the argument order, the quoting and the cleaned numbers all
    // count; on failure every traced line is printed.
    EXPECT_TRUE(
        sent.contains(QStringLiteral("billing..spCash_UpdateReceipt3 'CASH01','0','99999999','12345','B','P-9','1',"
                                     "'Carla M. Reyes','A', '5', '3', '12', 'D', '77','BV', '1'")))
        << qPrintable(sent.join(QLatin1Char('\n')));
    EXPECT_EQ(TerminalRow(), "12345|B|77|BV|5|3|12|D|P-9|1|Carla M. Reyes|A|1|0|99999999");
    EXPECT_EQ(PrincipalRow(QStringLiteral("P-9")), "12/13/2026|12/14/2026|CASH01|1");
    // The audit line uses the text as typed plus the suffix, not the cleaned numbers: "OR0012345"
    // and "B" give "OR0012345B", and "77" with " BV" gives "77 BV".
    EXPECT_EQ(AuditLine(), "Start;Cashier login OR# NV: OR0012345B, V: 77 BV;");
}

// Proceed in the one-series layout writes the VAT suffix back as it was, not empty: the terminal row still holds
// it, and the two-series layout shows it again.
TEST_F(ReceiptSeriesDialog, TheOneSeriesLayoutKeepsTheStoredVatSuffix)
{
    AddTerminalRow();
    ui::MessageScript messages;
    messages.Expect(Shift).Answer(ui::vbYes);
    messages.Expect(Series).Answer(ui::vbYes);
    // The one-series layout hides the VAT suffix box; field 3 of TerminalRow is SuffixV, which
    // must still read "AV" after the save.
    ASSERT_TRUE(Run([](QDialog &dialog) { Click(dialog, 1); }));
    EXPECT_EQ(TerminalRow().section(QLatin1Char('|'), 3, 3), "AV");

    // The same message script takes two more expectations for the second Run, which uses the
    // two-series layout and reloads the suffix saved by the first.
    Site().isSepORVAT = true;
    messages.Expect(Shift).Answer(ui::vbYes);
    messages.Expect(Series).Answer(ui::vbYes);
    ASSERT_TRUE(Run([](QDialog &dialog) {
        EXPECT_EQ(Text(dialog, "mskSuffixV"), "AV");
        Click(dialog, 1); // passes the "ends with V" check untouched
    }));
}

TEST_F(ReceiptSeriesDialog, WithoutATerminalRowProceedAddsItAndNoPrincipalORRow)
{
    Site().isSepORVAT = true;
    // A sentinel showing that loading without a terminal row leaves CurrentShift as it was, while
    // SessionReceiptType falls back to "A".
    SeriesState().CurrentShift = QStringLiteral("kept");
    ui::MessageScript messages;
    messages.Expect(Shift).Answer(ui::vbYes);
    // The VAT check's message comes after the first click's shift question and before any series
    // question; the second click then asks both questions again.
    messages.Expect(QStringLiteral("Vatable Suffix must end with letter V."));
    messages.Expect(Shift).Answer(ui::vbYes);
    messages.Expect(Series).Answer(ui::vbYes);
    const bool confirmed = Run([&](QDialog &dialog) {
        EXPECT_EQ(SeriesState().CurrentShift, "kept");
        EXPECT_EQ(SeriesState().SessionReceiptType, "A");
        EXPECT_EQ(Text(dialog, "mskORNumberV"), "A");
        EXPECT_EQ(Text(dialog, "mskSuffixV"), "A");
        EXPECT_EQ(Text(dialog, "mskORNumber"), "");
        Click(dialog, 1); // the VAT suffix "A" does not end in V
        EXPECT_TRUE(dialog.isVisible());
        Find<QLineEdit>(dialog, "mskSuffixV")->setText(QStringLiteral("AV"));
        Click(dialog, 1);
    });

    ASSERT_TRUE(confirmed);
    EXPECT_EQ(SeriesState().NextVatORNumber, 0);
    // The new row holds zeros and empty strings where nothing was typed, with the same fixed
    // range, batch "1", receipt type "A" and the clock's shift "1".
    EXPECT_EQ(TerminalRow(), "0||0|AV|0|0|0|||1|Carla M. Reyes|A|1|0|99999999");
    // An empty principal OR has no row of its own: one under the empty key would be every such cashier's.
    EXPECT_EQ(PrincipalRow(QString()), "<none>");
    // No principal-OR row exists at all, not merely none under the empty key.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM BILLING..tbCashPrincipalOR")).toInt(), 0);
}

// A row that an earlier version filed under the empty principal OR belongs to no cashier: it is neither
// loaded (its shift and dates) nor written.
TEST_F(ReceiptSeriesDialog, AnEmptyPrincipalORNeitherLoadsNorWritesTheRowOfTheEmptyKey)
{
    AddTerminalRow();
    // Empties the terminal row's principal OR so that the load would look up the row filed under
    // the empty key.
    Exec(QStringLiteral("UPDATE BILLING..tbCashReceiptTerminal SET PrinORNumber = '' WHERE TerminalID = 'CASH01'"));
    Insert(QStringLiteral("BILLING..tbCashPrincipalOR"), {{QStringLiteral("PrincipalOR"), QString()},
                                                          {QStringLiteral("ReportDate"), QDate(2026, 12, 1)},
                                                          {QStringLiteral("RemitDate"), QDate(2026, 12, 20)},
                                                          {QStringLiteral("UserID"), QStringLiteral("OTHER")},
                                                          {QStringLiteral("Shift"), QStringLiteral("9")}});
    ui::MessageScript messages;
    messages.Expect(Shift).Answer(ui::vbYes);
    messages.Expect(Series).Answer(ui::vbYes);
    ASSERT_TRUE(Run([&](QDialog &dialog) {
        EXPECT_EQ(SeriesState().CurrentShift, "3");                      // the terminal row's, not the empty key's "9"
        EXPECT_EQ(DateIn(dialog, "dtpRemittance"), QDate(2026, 12, 14)); // as for a missing row
        Click(dialog, 1);
    }));
    EXPECT_EQ(SeriesState().PrincipalORNumber, "");
    // The empty key's row keeps its own dates, user and shift, and remains the only principal-OR
    // row.
    EXPECT_EQ(PrincipalRow(QString()), "12/1/2026|12/20/2026|OTHER|9");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM BILLING..tbCashPrincipalOR")).toInt(), 1);
}

// The terminal row and the principal-OR row are one save: when the second write fails, the first is undone,
// the error is shown and the dialog stays open with the workstation's series as it was.
TEST_F(ReceiptSeriesDialog, AFailedPrincipalORWriteUndoesTheTerminalRow)
{
    AddTerminalRow();
    const QString before = TerminalRow();
    // Sentinel that must survive the rollback.
    SeriesState().NextORNumber = 999;
    ui::MessageScript messages;
    messages.Expect(Shift).Answer(ui::vbYes);
    messages.Expect(Series).Answer(ui::vbYes);
    // An answer without an expected text accepts the error prompt whatever it says.
    messages.Answer(ui::vbOK); // the database's error, whatever its words
    messages.Expect(Shift).Answer(ui::vbYes);
    EXPECT_FALSE(Run([&](QDialog &dialog) {
        Find<QLineEdit>(dialog, "mskORNumber")->setText(QStringLiteral("500"));
        // The principal-OR table is gone by the time Proceed writes: its write fails after the terminal row's.
        Exec(QStringLiteral("DROP TABLE BILLING..tbCashPrincipalOR"));
        Click(dialog, 1);
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, 0);
    }));
    // Exactly four prompts: the shift question, the series question, the error and the shift
    // question of the closing Cancel.
    ASSERT_EQ(messages.Prompts().size(), 4);
    EXPECT_EQ(messages.Prompts()[2].icon, ui::vbCritical);
    EXPECT_EQ(TerminalRow(), before);
    EXPECT_EQ(SeriesState().NextORNumber, 999);
    // The rollback has ended the transaction, so the user connection is not left inside one.
    EXPECT_FALSE(CurrentUserConnection()->InTransaction());
    EXPECT_EQ(AuditLine(), "Start;");
}

// A principal OR on file under another cashier is never taken over: Proceed names that cashier, writes nothing
// and keeps the dialog open.
TEST_F(ReceiptSeriesDialog, APrincipalORFiledByAnotherCashierIsRefusedNamingThatCashier)
{
    AddTerminalRow();
    Insert(QStringLiteral("PASSWORD..tbPasswordMain"), {{QStringLiteral("EmployeeID"), QStringLiteral("OTHER")},
                                                        {QStringLiteral("FirstName"), QStringLiteral("ANA")},
                                                        {QStringLiteral("LastName"), QStringLiteral("SANTOS")}});
    // Built with the same lookup the dialog uses for the name, so the expected message does not
    // depend on how names are formatted.
    const QString name = GetEmployeeName(QStringLiteral("OTHER"));
    Insert(QStringLiteral("BILLING..tbCashPrincipalOR"), {{QStringLiteral("PrincipalOR"), QStringLiteral("P-1")},
                                                          {QStringLiteral("ReportDate"), QVariant()},
                                                          {QStringLiteral("RemitDate"), QDate(2026, 12, 20)},
                                                          {QStringLiteral("UserID"), QStringLiteral("OTHER")},
                                                          {QStringLiteral("Shift"), QStringLiteral("1")}});
    const QString terminal = TerminalRow();
    const QString principal = PrincipalRow(QStringLiteral("P-1"));
    ui::MessageScript messages;
    messages.Expect(Shift).Answer(ui::vbYes);
    messages.Expect(Series).Answer(ui::vbYes);
    messages.Expect(QStringLiteral("Principal OR P-1 is on file under cashier ") + name +
                    QStringLiteral(" (OTHER). Please use your own principal OR."));
    messages.Expect(Shift).Answer(ui::vbYes);
    EXPECT_FALSE(Run([&](QDialog &dialog) {
        Find<QLineEdit>(dialog, "mskORNumber")->setText(QStringLiteral("500"));
        Click(dialog, 1);
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, 0);
    }));
    // An empty name would let the expected message match without any cashier's name in it; this
    // check rules that out.
    EXPECT_FALSE(name.isEmpty());
    EXPECT_EQ(PrincipalRow(QStringLiteral("P-1")), principal);
    EXPECT_EQ(TerminalRow(), terminal);
    EXPECT_EQ(AuditLine(), "Start;");
}

// The principal-OR row is read once, under the update lock that keeps another workstation out until the save
// ends, and written through that same read: a row of the cashier's own is changed, a new one added.
TEST_F(ReceiptSeriesDialog, SaveReadsThePrincipalORRowOnceUnderTheLock)
{
    // P-1 is already the cashier's own row, while P-2 has none, so the loop covers both an update
    // and an insert.
    Insert(QStringLiteral("BILLING..tbCashPrincipalOR"), {{QStringLiteral("PrincipalOR"), QStringLiteral("P-1")},
                                                          {QStringLiteral("ReportDate"), QDate(2026, 12, 1)},
                                                          {QStringLiteral("UserID"), QStringLiteral("CASH01")},
                                                          {QStringLiteral("Shift"), QStringLiteral("1")}});
    const QDate day(2026, 12, 13);
    for (const char *principal : {"P-1", "P-2"}) {
        SCOPED_TRACE(principal);
        SqlTrace trace;
        ASSERT_TRUE(trace.Start());
        // Calls Save directly, without the dialog. The fields are the principal OR, the report
        // date, the user, the remittance date and the shift, as the expected row shows.
        clsReceiptSeries::Save(
            CurrentUserConnection(), std::nullopt,
            {QLatin1String(principal), day, QStringLiteral("CASH01"), day.addDays(1), QStringLiteral("2")});
        SqlTrace::Stop();
        // Keeps only the selects on the principal-OR table, so that other traffic does not matter.
        QStringList reads;
        for (const QString &line : trace.Lines())
            if (line.startsWith(QLatin1String("select"), Qt::CaseInsensitive) &&
                line.contains(QLatin1String("tbCashPrincipalOR"), Qt::CaseInsensitive))
                reads << line;
        // Exactly one read, holding UPDLOCK and HOLDLOCK: HOLDLOCK also locks the missing key, so
        // a second workstation cannot insert P-2 between this read and the write.
        EXPECT_EQ(reads, QStringList{QStringLiteral("select * from BILLING..tbCashPrincipalOR with (UPDLOCK, "
                                                    "HOLDLOCK) where PrincipalOR = '") +
                                     QLatin1String(principal) + QLatin1Char('\'')});
        // The update and the insert give the same row, with the report date, the next day, the
        // user and the shift.
        EXPECT_EQ(PrincipalRow(QLatin1String(principal)), "12/13/2026|12/14/2026|CASH01|2");
    }
}

// Two cashiers saving one principal OR at two workstations: the first keeps it, the second is refused.
TEST_F(ReceiptSeriesDialog, TwoWorkstationsNeverShareAPrincipalOR)
{
    const QDate day(2026, 12, 13);
    // The peer process saves P-7 as OTHER while this process saves it as CASH01; the lambda
    // reports a refusal as "on file under" plus the holder, and a success as an empty string.
    const PeerRace race = RaceWithPeer(
        QStringLiteral(SERIES_PEER), {Folder(), QStringLiteral("OTHER"), QStringLiteral("P-7")}, [&]() -> QString {
            try {
                clsReceiptSeries::Save(
                    CurrentUserConnection(), std::nullopt,
                    {QStringLiteral("P-7"), day, QStringLiteral("CASH01"), day.addDays(1), QStringLiteral("1")});
            } catch (const clsReceiptSeries::PrincipalORTaken &taken) {
                return QStringLiteral("on file under ") + taken.UserID;
            }
            return QString();
        });
    // One side must succeed and the other must be refused naming the winner, whichever of them
    // wins; both outcomes are printed on failure.
    EXPECT_TRUE(race.OneDoneOneRefused(QStringLiteral("on file under OTHER"), QStringLiteral("on file under CASH01")))
        << qPrintable(race.Here) << " / " << qPrintable(race.There);
    // A single row for P-7, whoever holds it.
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT count(*) FROM BILLING..tbCashPrincipalOR WHERE PrincipalOR = 'P-7'")).toInt(), 1);
}

TEST_F(ReceiptSeriesDialog, NoToTheSeriesQuestionKeepsTheDialogOpenAndWritesNothing)
{
    AddTerminalRow();
    const QString terminalBefore = TerminalRow();
    ui::MessageScript messages;
    messages.Expect(Shift).Answer(ui::vbYes);
    // No to the series question returns to the dialog, and the closing Cancel asks the shift
    // question again.
    messages.Expect(Series).Answer(ui::vbNo);
    messages.Expect(Shift).Answer(ui::vbYes);
    EXPECT_FALSE(Run([&](QDialog &dialog) {
        Find<QLineEdit>(dialog, "mskORNumber")->setText(QStringLiteral("500"));
        Click(dialog, 1);
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, 0);
    }));
    // Still the default zero, because nothing was saved to the record.
    EXPECT_EQ(SeriesState().NextORNumber, 0);
    EXPECT_EQ(TerminalRow(), terminalBefore);
    // Nothing was saved for P-1 either.
    EXPECT_EQ(PrincipalRow(QStringLiteral("P-1")), "<none>");
    EXPECT_EQ(AuditLine(), "Start;");
}

TEST_F(ReceiptSeriesDialog, EachCheckGivesItsMessage)
{
    const QString reserved = QStringLiteral("You are trying to enter a reserved Suffix.");
    const QString letter = QStringLiteral("Suffix must be a letter or blank.");
    const QString vatable = QStringLiteral("Vatable Suffix must end with letter V.");
    const struct
    {
        bool separateVat;
        const char *suffix;
        const char *vatSuffix;
        QString message; // empty: passes
    } cases[] = {
        {false, "M", "", reserved},  {false, "V", "", reserved},
        {false, "AM", "", reserved}, {false, "BV", "", reserved},
        {false, "Z", "", {}},        {false, "AB", "", {}},
        {false, "", "", {}},         {false, "ZA", "", letter}, // sorts after "Z"
        {false, "1A", "", letter},                              // sorts before "A"
        {false, "a", "", letter},                               // put in by code, not typed: lower case sorts after "Z"
        {false, "A1", "", letter},                              // sorts between "A" and "Z", but is no letter
        {false, "A'", "", letter},   {false, "A ", "", letter},
        {true, "A", "AV", {}},       {true, "A", "Av", vatable},
        {true, "A", "", vatable},    {true, "M", "Av", reserved}, // the first failing check wins
    };
    AddTerminalRow();
    // Each case starts a fresh message script and sets the layout. A passing case meets the series
    // question, answered No, and a failing case meets its message; either way the dialog stays
    // open for the closing Cancel.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.suffix) + " / " + c.vatSuffix);
        Site().isSepORVAT = c.separateVat;
        ui::MessageScript messages;
        messages.Expect(Shift).Answer(ui::vbYes);
        if (c.message.isEmpty())
            messages.Expect(Series).Answer(ui::vbNo);
        else
            messages.Expect(c.message);
        messages.Expect(Shift).Answer(ui::vbYes);
        Run([&](QDialog &dialog) {
            Find<QLineEdit>(dialog, "mskSuffix")->setText(QString::fromLatin1(c.suffix));
            Find<QLineEdit>(dialog, "mskSuffixV")->setText(QString::fromLatin1(c.vatSuffix));
            Click(dialog, 1);
            EXPECT_TRUE(dialog.isVisible());
            Click(dialog, 0);
        });
        if (!c.message.isEmpty()) {
            // Prompt 1 is the check's message, raised right after the shift question.
            EXPECT_EQ(messages.Prompts()[1].title, "Input Error!");
            EXPECT_EQ(messages.Prompts()[1].icon, ui::vbExclamation);
        }
    }
}

TEST_F(ReceiptSeriesDialog, SequenceModeShowsNewAndSkipsTheSeriesQuestionAndTheTerminalRow)
{
    // Sequence mode takes the numbers from the sequence row instead of the boxes.
    Site().ActivateCashierSeqORNumber = 1;
    Site().isSepORVAT = true;
    AddTerminalRow();
    // RefNum 10, a null Suffix, OPRefNum 20 and OPSuffix "B"; the boxes show "NEW" in place of the
    // numbers.
    Insert(QStringLiteral("BILLING..tbCashrefNumSequence"), {{QStringLiteral("RefNum"), 10},
                                                             {QStringLiteral("Suffix"), QVariant()},
                                                             {QStringLiteral("OPRefNum"), 20},
                                                             {QStringLiteral("OPSuffix"), QStringLiteral("B")}});
    const QString terminalBefore = TerminalRow();

    ui::MessageScript messages;
    messages.Expect(Shift).Answer(ui::vbYes);
    const bool confirmed = Run([&](QDialog &dialog) {
        for (const char *name : {"mskORNumber", "mskORNumberV"}) {
            EXPECT_EQ(Text(dialog, name), "NEW") << name;
            EXPECT_FALSE(Find<QLineEdit>(dialog, name)->isEnabled()) << name;
        }
        EXPECT_EQ(Text(dialog, "mskSuffix"), "AA"); // a null suffix reads as AA
        EXPECT_FALSE(Find<QLineEdit>(dialog, "mskSuffix")->isEnabled());
        Click(dialog, 1);
    });

    ASSERT_TRUE(confirmed);
    // Both numbers stay zero and the terminal row stays as it was, yet the principal-OR row is
    // still written, with the clock's shift "1" and the derived dates.
    EXPECT_EQ(SeriesState().NextORNumber, 0);
    EXPECT_EQ(SeriesState().NextVatORNumber, 0);
    EXPECT_EQ(SeriesState().ORSuffix, "AA");
    EXPECT_EQ(TerminalRow(), terminalBefore);
    EXPECT_EQ(PrincipalRow(QStringLiteral("P-1")), "12/13/2026|12/14/2026|CASH01|1");
    // The audit line joins the box text with the suffixes: "NEW" with "AA" and "NEW" with the
    // terminal row's "AV".
    EXPECT_EQ(AuditLine(), "Start;Cashier login OR# NV: NEWAA, V: NEWAV;");
}

TEST_F(ReceiptSeriesDialog, SequenceModeWithoutASequenceRowOrWithAReservedSuffix)
{
    Site().ActivateCashierSeqORNumber = 1;
    {
        ui::MessageScript messages;
        // With no sequence row the suffix problem is raised during the load, before any click, and
        // the dialog still opens.
        messages.Expect(QStringLiteral("Please contact IT Department. Cashier Suffix not set!"));
        messages.Expect(Shift).Answer(ui::vbYes);
        Run([&](QDialog &dialog) {
            EXPECT_EQ(Text(dialog, "mskSuffix"), "");
            EXPECT_FALSE(Find<QLineEdit>(dialog, "mskSuffix")->isEnabled());
            Click(dialog, 0);
        });
        EXPECT_EQ(messages.Prompts()[0].title, "Norvane");
    }
    // A sequence row whose only value is the reserved suffix "AM"; Proceed rejects it with the
    // same reserved-suffix check used for typed suffixes.
    Insert(QStringLiteral("BILLING..tbCashrefNumSequence"), {{QStringLiteral("Suffix"), QStringLiteral("AM")}});
    ui::MessageScript messages;
    messages.Expect(Shift).Answer(ui::vbYes);
    messages.Expect(QStringLiteral("You are trying to enter a reserved Suffix."));
    messages.Expect(Shift).Answer(ui::vbYes);
    EXPECT_FALSE(Run([&](QDialog &dialog) {
        Click(dialog, 1);
        // The check keeps the dialog open, so Cancel closes it and Run returns false.
        Click(dialog, 0);
    }));
}

TEST_F(ReceiptSeriesDialog, TheShiftFollowsTheServersHour)
{
    // Replaces the fixture's shifts with three placed around the database's real hour.
    Exec(QStringLiteral("DELETE FROM BILLING..tbCashShift"));
    // Uses the server's getdate rather than the fixed ServerDate, since the dialog picks the shift
    // by the server's clock.
    const int hour = Scalar(QStringLiteral("select datepart(hour, getdate())")).toInt();
    AddShift(QStringLiteral("1"), 0, QStringLiteral("Early"));
    AddShift(QStringLiteral("2"), hour, QStringLiteral("Current"));
    // At hour 23 this shift begins at 24, which never begins, so "Current" is still the pick.
    AddShift(QStringLiteral("3"), hour + 1, QStringLiteral("Later"));
    QString chosen;
    ui::MessageScript messages;
    messages.Expect(Shift).Answer(ui::vbYes);
    Run([&](QDialog &dialog) {
        chosen = Find<QComboBox>(dialog, QStringLiteral("cmbShift"))->currentText();
        Click(dialog, 0);
    });
    // Reads the hour again, because a rollover between the two reads would make the expected pick
    // wrong.
    if (Scalar(QStringLiteral("select datepart(hour, getdate())")).toInt() != hour)
        GTEST_SKIP() << "the server's hour changed while the dialog loaded";
    EXPECT_EQ(chosen, "Current");
}

TEST_F(ReceiptSeriesDialog, AFailedWriteLeavesTheSeriesAsItWasAndTheDialogOpen)
{
    AddTerminalRow();
    const db::DbError refused(db::DbError::ErrorsInCommand, QStringLiteral("Server"),
                              QStringLiteral("Audit line refused."));
    // The audit hook throws, so the failure comes at the audit step of the save.
    SetCashierAuditLine([refused](const QString &, const QString &) { throw refused; });
    SeriesState().NextORNumber = 999;
    ui::MessageScript messages;
    messages.Expect(Shift).Answer(ui::vbYes);
    messages.Expect(Series).Answer(ui::vbYes);
    // The prompt must show the text that FailureText gives for this error.
    messages.Expect(ui::FailureText(refused));
    messages.Expect(Shift).Answer(ui::vbYes);
    EXPECT_FALSE(Run([&](QDialog &dialog) {
        Click(dialog, 1);
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, 0);
    }));
    // The third prompt, after the shift and series questions, is the failure, shown as a database
    // failure.
    EXPECT_TRUE(ShowsDatabaseFailure(messages.Prompts().value(2), refused));
    // The in-memory series is put back to its earlier value, and no principal OR is recorded.
    EXPECT_EQ(SeriesState().NextORNumber, 999);
    EXPECT_TRUE(SeriesState().PrincipalORNumber.isEmpty());
}

// Loading the series (the terminal and principal-OR rows, the cashier's name, the shifts, the server's clock), each
// text failed in turn: the failure is shown and the dialog does not open, as if cancelled, so that nothing it could
// not read is written back; the workstation's series stays as it was.
TEST_F(ReceiptSeriesDialog, AFailedLoadIsShownAndOpensNothing)
{
    AddTerminalRow();
    SeriesState().CurrentShift = QStringLiteral("9");
    // Supplies the texts that FailEachTextInTurn fails, one per run.
    const auto everyRow = [this] { return EveryRow([this](const QString &sql) { return Rows(sql); }); };
    QList<bool> results;
    int opened = 0;
    const auto runs = FailEachTextInTurn(
        [&] {
            // Counts opens so that a run whose dialog never opened can be told apart and checked
            // for an untouched CurrentShift.
            const int before = opened;
            results << Run([&](QDialog &dialog) {
                ++opened;
                Click(dialog, 0);
            });
            if (opened == before) {
                EXPECT_EQ(SeriesState().CurrentShift, QStringLiteral("9")) << "a failed load changes nothing";
            }
        },
        everyRow);
    // Every failing run must have shown its failure.
    ExpectEachFailureShown(runs, 4);
    EXPECT_EQ(opened, 1) << "only the run that failed nothing opens the dialog";
    // No run can confirm, since the handler only cancels.
    for (const bool confirmed : std::as_const(results))
        EXPECT_FALSE(confirmed);
}

TEST_F(ReceiptSeriesDialog, KeysOfTheORAndSuffixBoxes)
{
    AddTerminalRow();
    ui::MessageScript messages;
    messages.Expect(Shift).Answer(ui::vbYes);
    Run([&](QDialog &dialog) {
        QLineEdit *orNumber = Find<QLineEdit>(dialog, "mskORNumber");
        orNumber->setFocus();
        // Enter in the OR box moves the focus on to the shift box.
        QTest::keyClick(orNumber, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), Find<QComboBox>(dialog, QStringLiteral("cmbShift")));
        QLineEdit *suffix = Find<QLineEdit>(dialog, "mskSuffix");
        suffix->clear();
        suffix->setFocus();
        // Typed letters are turned to capitals: "ab" reads as "AB".
        QTest::keyClicks(suffix, QStringLiteral("ab"));
        EXPECT_EQ(suffix->text(), "AB");
        // Neither button is the default: Enter in a box does not proceed (no shift question follows).
        QTest::keyClick(suffix, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        // Esc does not leave the dialog: only its buttons do.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, 0);
    });
}

TEST_F(ReceiptSeriesDialog, RefusesToRunWithoutTheAuditLine)
{
    SetCashierAuditLine({});
    // The check comes before anything is shown, so no modal script is needed; TearDown clears the
    // hook again in any case.
    EXPECT_THROW(ShowReceiptSeriesOptions(), std::logic_error);
}

} // namespace
