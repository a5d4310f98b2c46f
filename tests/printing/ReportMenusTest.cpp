/*
 * Drives each cashier report launch through its period dialog with the report runner's steps
 * recorded as text lines, then checks those lines: which template opens with which values in which
 * order, which sub-reports get values, the viewer's caption and any export. ReportMenus replaces
 * the launch steps in SetUp so that each open, sub-report, show and export appends one line to
 * Calls, with the report folder written as <folder>. RunWithView answers the row's dialog through
 * a ModalScript, and MessageScript scripts and records the message boxes. Most rows need their
 * template file to exist, so tests first create empty ones in the fixture's temporary folder.
 * Client codes passed to SetClient select client-specific templates and steps, and most tests also
 * check that the busy pointer was restored.
 */
#include "ReportPeriodsTest.h"
#include "fixtures/FailEachText.h"
#include "hospital/clsCurrentUser.h"
#include "main/MainHooks.h"
#include "main/frmMainCashier.h"
#include "platform/reports/ExportOptions.h"
#include "platform/reports/ReportError.h"
#include "platform/text/Format.h"
#include "platform/ui/MessageScript.h"
#include "printing/frmReportDate.h"
#include "printing/frmReportDateRangeShift.h"
#include "printing/frmReportDateShift.h"
#include "printing/frmReportRangeORShift.h"
#include "printing/frmSelectDate.h"
#include "printing/frmSelectDateRange.h"
#include "printing/frmSelectQuarter.h"
#include "printing/frmSelectYear.h"
#include "printing/modReportMenus.h"
#include "printing/modReportRunner.h"

#include <QAction>
#include <QDir>

#include <ostream>

namespace {

// Joins the values' texts with '|', so an empty value shows as an empty field. For example,
// 03/15/2024, C001, an empty value and X give "03/15/2024|C001||X", which is the form the expected
// lines below use.
QString Joined(const QVariantList &values)
{
    QStringList texts;
    for (const QVariant &value : values)
        texts << value.toString();
    return texts.join(QLatin1Char('|'));
}

// Maps a dialog kind to the object name of its default form, the name ModalScript matches a shown
// dialog by. A kind outside the switch yields an empty name.
QString DialogName(PeriodDialogKind kind)
{
    switch (kind) {
    case PeriodDialogKind::ReportDateShift: return frmReportDateShift::Default().objectName();
    case PeriodDialogKind::ReportDate: return frmReportDate::Default().objectName();
    case PeriodDialogKind::ReportDateRangeShift: return frmReportDateRangeShift::Default().objectName();
    case PeriodDialogKind::SelectDate: return frmSelectDate::Default().objectName();
    case PeriodDialogKind::SelectDateRange: return frmSelectDateRange::Default().objectName();
    case PeriodDialogKind::SelectQuarter: return frmSelectQuarter::Default().objectName();
    case PeriodDialogKind::SelectYear: return frmSelectYear::Default().objectName();
    case PeriodDialogKind::ReportRangeORShift: return frmReportRangeORShift::Default().objectName();
    }
    return {};
}

// Searches ReportRows linearly by item name. An unknown item records a non-fatal failure that
// names it and returns the first row, so the calling loop still gets a valid reference and goes
// on.
const ReportRow &RowOf(const QString &item)
{
    for (const ReportRow &row : ReportRows())
        if (row.Item == item)
            return row;
    ADD_FAILURE() << qPrintable(item);
    return ReportRows().front();
}

// The demo workstation of the report dialogs, with the runner's steps recorded instead of run and every
// template of the rows present (empty files) in a report folder of its own.
class ReportMenus : public ReportPeriodsTest
{
protected:
    void SetUp() override
    {
        ReportPeriodsTest::SetUp();
        // If the base setup failed fatally, the launch steps are left untouched and the test
        // body's assertions report the failure.
        if (HasFatalFailure())
            return;
        // The finance officer's name is the last value the withholding-tax and quarterly-list rows
        // pass, as kRows expects.
        WorkstationState::Instance().SiteSettings.FinanceOfficer = QStringLiteral("Finance Officer");
        // Relative replaces exactly this native-separator text with <folder>, so the expected
        // lines stay independent of the temporary path.
        WorkstationState::Instance().ReportFolder = QDir::toNativeSeparators(m_folder.path());
        ReportLaunchSteps &steps = ReportLaunchSteps::Instance();
        // Each recorder appends one line instead of opening anything, e.g. "open Billing
        // <folder>\DailyCollection.rpt [03/31/2024|C001||addr|]".
        steps.OpenReport = [this](const QString &db, const QString &path, const QVariantList &values) {
            Calls << QStringLiteral("open %1 %2 [%3]").arg(db, Relative(path), Joined(values));
        };
        steps.SetSubreportParameters = [this](const QString &name, const QVariantList &values) {
            Calls << QStringLiteral("sub %1 [%2]").arg(name, Joined(values));
        };
        // The caption is quoted and followed by " tree", " direct" and " modal" only for the flags
        // that are true, e.g. "show \"Daily Collection Report\" tree".
        steps.ShowReport = [this](bool tree, const QString &caption, bool direct, bool modal) {
            Calls << QStringLiteral("show \"%1\"%2%3%4")
                         .arg(caption, tree ? QStringLiteral(" tree") : QString(),
                              direct ? QStringLiteral(" direct") : QString(),
                              modal ? QStringLiteral(" modal") : QString());
        };
        // The format is recorded as its number; the tests below expect 8 for the FOTB summary and
        // 29 for the list of payments.
        steps.ExportCurrentReport = [this](const QString &file, int format) {
            Calls << QStringLiteral("export %1 %2").arg(Relative(file)).arg(format);
        };
    }
    void TearDown() override
    {
        // The recorders capture this fixture, so the steps replaced in SetUp are reset before the
        // base teardown runs.
        ReportLaunchSteps::Reset();
        ReportPeriodsTest::TearDown();
    }

    // Replaces every occurrence of the report folder's path with <folder>; a path that does not
    // contain it comes back unchanged.
    QString Relative(const QString &path) const
    {
        QString relative = path;
        return relative.replace(WorkstationState::Instance().ReportFolder, QStringLiteral("<folder>"));
    }

    // Creates an empty file at the folder's path plus the name, with backslashes turned into
    // slashes, e.g. "\OtherPayments.rpt" becomes "<tmp>/OtherPayments.rpt". The name must begin
    // with a separator because nothing is inserted between the two parts. A failed open ends only
    // this helper, with a fatal failure recorded.
    void AddTemplate(const QString &templ)
    {
        QFile file(m_folder.path() + QString(templ).replace(QLatin1Char('\\'), QLatin1Char('/')));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // Runs the row with its dialog answered by View, after the script's own changes to the dialog.
    void RunWithView(const ReportRow &row, const std::function<void(QDialog &)> &user = {})
    {
        // The script is in force only for this call. The user's changes run before View, so they
        // are already in the dialog when it is answered.
        ui::ModalScript modals;
        modals.On(DialogName(row.Dialog), [&user](QDialog &dialog) {
            if (user)
                user(dialog);
            View(dialog);
        });
        RunReportRow(row);
    }

    // Today's date as MMddyyyy, e.g. 15 March 2024 gives 03152024, the form embedded in the export
    // file names below.
    static QString Today() { return text::Format(QDate::currentDate(), QStringLiteral("MMddyyyy")); }

    // One line per recorded step, in the order the launch ran them. Tests clear it between runs
    // because it accumulates.
    QStringList Calls;
    // The per-test report folder that the templates are created in. It is removed with the
    // fixture.
    QTemporaryDir m_folder;
};

// One expected launch: the menu item, the client code set before the run, and the recorded lines
// in order, with placeholders for Expand to fill.
struct RowCase
{
    const char *item;
    // The same item can appear for several clients, each expecting its own template.
    const char *client;
    std::vector<const char *> calls; // {D} the report date, {A} the address, {N} the hospital's name
};

// Also fills {S} with the server date and {U} with the current user's employee name. The tokens do
// not overlap, so the order of the replacements does not change the result.
QString Expand(const char *line)
{
    const auto &ws = WorkstationState::Instance();
    return QString::fromLatin1(line)
        .replace(QStringLiteral("{D}"), QStringLiteral("03/15/2024"))
        .replace(QStringLiteral("{S}"), QStringLiteral("03/31/2024"))
        .replace(QStringLiteral("{A}"), ws.SiteSettings.HospitalAddress)
        .replace(QStringLiteral("{N}"), ws.SiteSettings.HospitalName)
        .replace(QStringLiteral("{U}"), ws.CurrentUser->EmployeeName());
}

// Every row with its dialog's defaults: the collection date 03/15/2024 ({D}) in the daily and range dialogs, the
// server date 03/31/2024 ({S}) in the report date and single-date dialogs, "Per Encoder" C001 in the daily dialogs and
// all encoders in the range dialog, all shifts.
const RowCase kRows[] = {
    {"mnuDailyCollectionAll",
     "DEMO",
     {"open Billing <folder>\\DailyCollectionReport.rpt [{D}|C001||{A}|C001|All Shifts|{D}]",
      "show \"Daily Collection Report\" tree"}},
    {"mnuDetailed",
     "DEMO",
     {"open Billing <folder>\\DailyCollectionReportDetailed.rpt [{D}|C001||{A}|C001|All Shifts]",
      "show \"Daily Collection Report\""}},
    {"mnuDetailed",
     "TYRVEL",
     {"open Billing <folder>\\DailyCollectionReportDetailed_Hespora.rpt [{D}|C001||{A}|C001|All Shifts]",
      "show \"Daily Collection Report\""}},
    {"mnuORDetailed",
     "TYRVEL",
     {"open Billing <folder>\\DailyCollectionReportDetailedByOR_Hespora.rpt [{D}|C001||{A}|C001|All Shifts]",
      "show \"Daily Collection Report\""}},
    {"mnuORDetailed",
     "DEMO",
     {"open Billing <folder>\\DailyCollectionReportDetailed.rpt [{D}|C001||{A}|C001|All Shifts]",
      "show \"Daily Collection Report\""}},
    // The tabular report passes the dialog's shift name as it is: empty for all shifts.
    {"mnuReportsDailyCollection",
     "DEMO",
     {"open Billing <folder>\\DailyCollection.rpt [{S}|C001||{A}|]", "show \"Total Collection of the Day\""}},
    {"mnuORSequence",
     "DEMO",
     {"open Billing <folder>\\DailyCollectionPerORSequence.rpt [{S}|C001||{N}|{A}]", "sub CHECKS [{S}|C001||C001]",
      "sub CREDIT CARD [{S}|C001||C001]", "show \"Daily Collection Report\""}},
    {"mnuListofOfficialReceipts",
     "DEMO",
     {"open Billing <folder>\\Issued_ORAll_Ketu.rpt [{D}|{D}||{N}|{A}]",
      "show \"List of Official Receipts - By Official Receipt\""}},
    {"mnuListofOfficialReceiptsDepartment",
     "DEMO",
     {"open Billing <folder>\\Issued_ORAll_Ketu_Departmental.rpt [{D}|{D}||{N}|{A}]",
      "show \"List of Official Receipts - By Department\""}},
    {"mnuReportsDeposits",
     "DEMO",
     {"open Billing <folder>\\ReportListOfDeposit.rpt [03/31/2024|{U}|{A}]", "show \"List of Deposits\""}},
    {"mnuPharmacyCash",
     "DEMO",
     {"open Inventory <folder>\\CashDailyIncomeSumm.rpt [03/31/2024]", "show \"Daily Pharmacy Cash Report\""}},
    {"mnuDailyCashReport",
     "DEMO",
     {"open Billing <folder>\\DailySummary.rpt [{N}|{A}|{D}|C001||C001|All Shifts|{D}]", "show \"Daily Cash Report\""}},
    {"mnuChecksReport",
     "DEMO",
     {"open Billing <folder>\\WithChecksReports.rpt [{D}|{D}||{N}|{A}]", "show \"Checks Report\""}},
    {"mnuOtherPaymentsReport",
     "DEMO",
     {"open Billing <folder>\\OtherPayments.rpt [{D}|{D}||{N}|{A}]", "show \"Other Payments Report\""}},
    {"mnuPerDept",
     "DEMO",
     {"open Billing <folder>\\CollectionSummaryperDept_New.rpt [{D}|C001||{A}|C001|All Shifts]",
      "sub CHECKS [{D}|C001||C001]", "sub CREDIT CARD [{D}|C001||C001]", "sub Summary [C001||C001|{D}]",
      "show \"Daily Collection Report\""}},
    {"mnuMonthlyCollection",
     "DEMO",
     {"open Billing <folder>\\CollectionSummaryperDept_New_WithRange.rpt [{D}|C001||{A}|C001|All Shifts|{D}]",
      "sub CHECKS [{D}|C001||C001|{D}]", "sub CREDIT CARD [{D}|C001||C001|{D}]", "sub Summary [C001||C001|{D}|{D}]",
      "show \"Monthly Collection Report\""}},
    {"mnuDeptDiscount",
     "DEMO",
     {"open Billing <folder>\\CollectionSummaryperDept_Discount.rpt [{D}|C001||{A}|C001|All Shifts]",
      "show \"Daily Collection Report\""}},
    {"mnuDailyCashRegister",
     "DEMO",
     {"open Billing <folder>\\DailyReportDetail_Ketu.rpt [{D}|{D}||{N}|{A}]", "show \"Daily Cash Register Report\""}},
    {"mnuDailyOPDCashCollection",
     "DEMO",
     {"open Billing <folder>\\Issued_ORAll_OPD_Ketu.rpt [{D}|{D}||{N}|{A}]",
      "show \"Daily Out-Patient Cash Collection\""}},
    {"mnuCashAssessmentReport",
     "DEMO",
     {"open Billing <folder>\\CashAssessmentReport.rpt [{D}|{D}||{N}|{A}]", "show \"Cash Assessment Report\""}},
    {"mnuPettyCashReport",
     "DEMO",
     {"open Billing <folder>\\PettyCashReport.rpt [{D}|{D}||{N}|{A}]", "sub PettyCashSub [{D}|{D}|]",
      "show \"Petty Cash Report\""}},
    {"mnuCancelledReceipt",
     "DEMO",
     {"open Billing <folder>\\RefnumCancellationReport.rpt [{N}|{A}|{S}|{S}|C001]",
      "show \"List of Cancelled Receipt\""}},
    {"mnuReportOutstandingTR",
     "DEMO",
     {"open Billing <folder>\\OutstandingTR.rpt [{D}|{D}|{A}]", "show \"Outstanding TR Request\""}},
    {"mnuPostedTemporaryReceipts",
     "DEMO",
     {"open Billing <folder>\\PostedTR.rpt [{D}|{D}|{A}]", "show \"Posted Temporary Receipts\""}},
    {"mnuScheduleofDiscounts",
     "DEMO",
     {"open Billing <folder>\\ScheduleofDiscounts.rpt [{D}|{D}||{N}|{A}]", "show \"Schedule of Discounts Report\""}},
    {"mnuSummaryOfDiscounts",
     "DEMO",
     {"open Billing <folder>\\SummaryofDiscounts.rpt [{D}|{D}||{N}|{A}]", "show \"Summary of Discounts Report\""}},
    {"mnuListofTrans",
     "DEMO",
     {"open Billing <folder>\\ListofTransactions.rpt [{D}|{D}||{N}|{A}]", "show \"List of transactions\""}},
    {"mnuMonthlyWT",
     "DEMO",
     {"open Billing <folder>\\MonthWithholdingTaxSummary.rpt [{D}|{D}|{A}|Finance Officer]",
      "show \"Withholding Tax on Professional Fees\""}},
    // All encoders: the empty code and the empty name.
    {"mnuDoctorsSummary",
     "DEMO",
     {"open Billing <folder>\\DoctorsReportSummary.rpt [{D}|{D}||{N}|{A}|]", "show \"Doctors Report Summary\""}},
    // The quarter of the server date (03/31/2024), its digit bare.
    {"mnuQuarterlyList",
     "DEMO",
     {"open Billing <folder>\\ListOfMedicalPractitioner.rpt [01/01/2024|03/31/2024|{A}|1|Finance Officer]",
      "show \"List of Medical Practitioner\""}},
    {"mnuWithholdingTaxOnProfFee",
     "DEMO",
     {"open Billing <folder>\\WithholdingTaxPerQuarter.rpt [01/01/2024|03/31/2024|{A}|1]",
      "show \"Withholding Tax on Professional Fees\""}},
    {"mnuYearEndAlphalist",
     "DEMO",
     {"open Billing <folder>\\YearEndAlphalist.rpt [01/01/2024|12/31/2024|{A}]",
      "show \"Alphalist of Physician on Professional Fees\""}},
    {"mnuYearEndAlphalistQuarterly",
     "DEMO",
     {"open Billing <folder>\\YearEndQuarterlyAlphalist.rpt [01/01/2024|12/31/2024|{A}]",
      "show \"Alphalist of Physician on Professional Fees\""}},
    {"mnuRV",
     "DEMO",
     {"open Billing <folder>\\RefundVoucherReport.rpt [{D}|{D} 23:59:59.99|{N}|{A}]",
      "show \"Refund Voucher Report\""}},
    {"mnuCM",
     "DEMO",
     {"open Billing <folder>\\CreditMemoReport.rpt [{D}|{D} 23:59:59.99|{N}|{A}]", "show \"Credit Memo Report\""}},
    {"mnuPharmaDiscountSum",
     "DEMO",
     {"open Billing <folder>\\Cashier_PharmaDiscount_Summary.rpt [{D}|{D}|{N}|{A}]",
      "show \"Pharmacy Cash Sales Discounts\""}},
    {"mnuPharmaDiscountDet",
     "DEMO",
     {"open Billing <folder>\\Cashier_PharmaDiscount_Detail.rpt [{D}|{D}|{N}|{A}]",
      "show \"Pharmacy Cash Sales Discounts\""}},
};

} // namespace

TEST_F(ReportMenus, EachRowOpensItsTemplateWithItsValuesInOrder)
{
    for (const RowCase &c : kRows) {
        SCOPED_TRACE(std::string(c.item) + " " + c.client);
        // The client is set per case because rows such as mnuDetailed choose a template by client.
        SetClient(QString::fromLatin1(c.client));
        Calls.clear();
        QStringList expected;
        for (const char *line : c.calls) {
            expected << Expand(line);
            // The template is the third space-separated field of the open line, and mid(8) drops
            // the eight characters of "<folder>". For example, "open Billing
            // <folder>\DailyCollection.rpt [...]" yields "\DailyCollection.rpt", which is created
            // so the row finds its template.
            if (expected.last().startsWith(QLatin1String("open ")))
                AddTemplate(expected.last().section(QLatin1Char(' '), 2, 2).mid(8));
        }
        RunWithView(RowOf(QString::fromLatin1(c.item)));
        // Each side is joined into one string, so a mismatch shows the whole sequence of steps at
        // once.
        EXPECT_EQ(Calls.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
        // A null override cursor means every busy pointer set during the launch was restored.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(ReportMenus, CancelInAnyDialogRunsNothing)
{
    // Adds three launches that are not in ReportRows: the series launch with suffix V, the OR
    // range launch and the bank instruction.
    QList<ReportRow> rows = ReportRows();
    rows << DailyCollectionBySeriesRow(QStringLiteral("V")) << DailyCollectionORRangeRow() << BankInstructionRow();
    ui::MessageScript messages; // no box may show
    for (const ReportRow &row : rows) {
        SCOPED_TRACE(qPrintable(row.Item));
        ui::ModalScript modals;
        // Each dialog is cancelled, so the row must stop before it opens any template.
        modals.On(DialogName(row.Dialog), [](QDialog &dialog) { Cancel(dialog); });
        RunReportRow(row);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    // Checked once after all the rows; the joined lines name any step that ran.
    EXPECT_TRUE(Calls.isEmpty()) << qPrintable(Calls.join(QLatin1Char('\n')));
}

TEST_F(ReportMenus, OptionsOfTheDialogChooseTheTemplate)
{
    struct Case
    {
        const char *item;
        const char *client;
        std::vector<const char *> ticked;
        const char *templ;
    };
    // Each case ticks the listed boxes before View and expects this template in the open line.
    const Case cases[] = {
        {"mnuDailyCashReport", "DEMO", {"chkDetail"}, "\\DailySummary_PerRevenue.rpt"},
        {"mnuPerDept", "DEMO", {"chkCard"}, "\\CollectionSummaryperDept_Card.rpt"},
        // Detailed wins over the card box.
        {"mnuPerDept", "DEMO", {"chkCard", "chkDetail"}, "\\CollectionDetailedperDept_Card.rpt"},
        {"mnuMonthlyCollection", "DEMO", {"chkDetail"}, "\\CollectionDetailedperDept_Card_WithRange.rpt"},
        {"mnuDetailed", "DEMO", {"chkWithOD"}, "\\DailyCollectionReportDetailed_withOD.rpt"},
        // TYRVEL's own template ignores the over-deposit option.
        {"mnuDetailed", "TYRVEL", {"chkWithOD"}, "\\DailyCollectionReportDetailed_Hespora.rpt"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.client);
        SetClient(QString::fromLatin1(c.client));
        Calls.clear();
        RunWithView(RowOf(QString::fromLatin1(c.item)), [&c](QDialog &dialog) {
            for (const char *box : c.ticked)
                Find<QCheckBox>(dialog, QString::fromLatin1(box))->setChecked(true);
        });
        ASSERT_FALSE(Calls.isEmpty());
        // Field 2 of "open Billing <folder>\X.rpt [...]" is "<folder>\X.rpt", compared with
        // <folder> plus the case's template.
        EXPECT_EQ(Calls.first().section(QLatin1Char(' '), 2, 2), QStringLiteral("<folder>") + QLatin1String(c.templ));
    }
}

TEST_F(ReportMenus, SummaryWithoutTheEndDatePickerReportsTheChosenDay)
{
    RunWithView(RowOf(QStringLiteral("mnuDailyCollectionAll")), [](QDialog &dialog) {
        auto &d = static_cast<frmReportDateShift &>(dialog);
        // With the date-range switch off, the end date picker stays hidden.
        EXPECT_FALSE(d.dtpEndDate->isVisibleTo(&d));
        // With no end date picker, the chosen day becomes the last value, so the line ends "All
        // Shifts|03/10/2024]".
        d.dtpReportDate->setDate(QDate(2024, 3, 10));
    });
    ASSERT_FALSE(Calls.isEmpty());
    EXPECT_TRUE(Calls.first().endsWith(QLatin1String("All Shifts|03/10/2024]"))) << qPrintable(Calls.first());
}

TEST_F(ReportMenus, SummaryWithTheDateRangeSwitchShowsTheEndDateAndOverDeposit)
{
    // Turning the switch on shows the end date picker and the over-deposit box.
    WorkstationState::Instance().SiteSettings.ActivateCashierDailyCollectionDateRange = 1;
    RunWithView(RowOf(QStringLiteral("mnuDailyCollectionAll")), [](QDialog &dialog) {
        auto &d = static_cast<frmReportDateShift &>(dialog);
        EXPECT_TRUE(d.dtpEndDate->isVisibleTo(&d));
        EXPECT_TRUE(d.chkWithOD->isVisibleTo(&d));
        d.dtpEndDate->setDate(QDate(2024, 3, 20));
        d.chkWithOD->setChecked(true);
    });
    ASSERT_FALSE(Calls.isEmpty());
    // The first value is still the default collection date ({D}); the end date 03/20/2024 is the
    // last value, and the ticked box selects the _withOD template.
    EXPECT_EQ(Calls.first(), Expand("open Billing <folder>\\DailyCollectionReport_withOD.rpt "
                                    "[{D}|C001||{A}|C001|All Shifts|03/20/2024]"));
}

TEST_F(ReportMenus, FotbSummaryExportsTextNamedAfterThePlainTemplate)
{
    SetClient(QStringLiteral("FOTB"));
    WorkstationState::Instance().SiteSettings.ActivateCashierDailyCollectionDateRange = 1;
    ui::MessageScript messages;
    // The first box, the export question, is answered Yes.
    messages.Expect(QStringLiteral("Do you wish to export the report?")).Answer(ui::vbYes);
    // The export file is named after the plain DailyCollectionReport template, not the _withOD one
    // that opened.
    const QString file = WorkstationState::Instance().ReportFolder + QStringLiteral("\\DailyCollectionReport") +
                         Today() + QStringLiteral(".xls");
    messages.Expect(QStringLiteral("Report was successfully exported to ") + file);
    RunWithView(RowOf(QStringLiteral("mnuDailyCollectionAll")),
                [](QDialog &dialog) { Find<QCheckBox>(dialog, QStringLiteral("chkWithOD"))->setChecked(true); });
    // The three lines are open, show and export, in that order.
    ASSERT_EQ(Calls.size(), 3);
    EXPECT_TRUE(Calls[0].contains(QLatin1String("\\DailyCollectionReport_withOD.rpt")));
    EXPECT_EQ(Calls[2], QStringLiteral("export <folder>\\DailyCollectionReport%1.xls 8").arg(Today()));
    // The export question's box has the title "Export Report to Disk"; the success box is
    // informational.
    EXPECT_EQ(messages.Prompts()[0].title, QStringLiteral("Export Report to Disk"));
    EXPECT_EQ(messages.Prompts()[1].icon, ui::vbInformation);
    EXPECT_EQ(messages.Prompts()[1].title, QStringLiteral("Information"));
}

TEST_F(ReportMenus, ListOfPaymentsOffersExcelAndNeverReplacesAFileUnasked)
{
    // The day's export name, e.g. \IssuedORAll03152024.xls, without the folder.
    const QString file = QStringLiteral("\\IssuedORAll") + Today() + QStringLiteral(".xls");
    {
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Do you wish to export the report?")).Answer(ui::vbNo);
        RunWithView(RowOf(QStringLiteral("mnuListOfPayments")));
        // Answering No leaves only the open and show lines.
        EXPECT_EQ(Calls.size(), 2);
    }
    AddTemplate(file); // an earlier export of the day
    Calls.clear();
    {
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Do you wish to export the report?")).Answer(ui::vbYes);
        messages.Answer(ui::vbNo); // keep the earlier file
        RunWithView(RowOf(QStringLiteral("mnuListOfPayments")));
        // With the day's file present, a second box asks before replacing it.
        EXPECT_TRUE(messages.Prompts()[1].prompt.contains(QLatin1String("already exists")));
        // Declining the replacement exports nothing: still only open and show.
        EXPECT_EQ(Calls.size(), 2);
    }
    Calls.clear();
    {
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Do you wish to export the report?")).Answer(ui::vbYes);
        // Yes to replacing the file, then OK to the success box.
        messages.Answer(ui::vbYes);
        messages.Answer(ui::vbOK);
        RunWithView(RowOf(QStringLiteral("mnuListOfPayments")));
        ASSERT_EQ(Calls.size(), 3);
        // The export goes to the folder's file of the day in format 29.
        EXPECT_EQ(Calls[2], QStringLiteral("export <folder>") + file + QStringLiteral(" 29"));
    }
}

TEST_F(ReportMenus, PanrikListOfPaymentsJoinsEndDateAndEndTime)
{
    SetClient(QStringLiteral("PANRIK"));
    ui::MessageScript messages;
    // The only box, the export question, is declined.
    messages.Answer(ui::vbNo);
    RunWithView(RowOf(QStringLiteral("mnuListOfPayments")));
    ASSERT_FALSE(Calls.isEmpty());
    // The end value is the server date joined with the end-of-day time "23:59:59.99" in a single
    // value.
    EXPECT_EQ(Calls.first().toStdString(),
              Expand("open Billing <folder>\\IssuedORAll_PANRIK.rpt [{S}|C001|{A}|{S} 23:59:59.99]").toStdString());
}

TEST_F(ReportMenus, TyrvelSummaryGivesTheMonthSubreportItsFifteenValues)
{
    SetClient(QStringLiteral("TYRVEL"));
    RunWithView(RowOf(QStringLiteral("mnuDailyCollectionAll")), [](QDialog &dialog) {
        // The first week's field gets an amount before the dialog is answered.
        Find<QLineEdit>(dialog, QStringLiteral("txtWeek(0)"))->setText(QStringLiteral("1500.5"));
    });
    // The three lines are open, the Month sub-report and show.
    ASSERT_EQ(Calls.size(), 3);
    EXPECT_TRUE(Calls[1].startsWith(QLatin1String("sub Month [03/15/2024|C001||C001|03/15/2024|")))
        << qPrintable(Calls[1]);
    // Fourteen separators mean the Month sub-report receives fifteen values.
    EXPECT_EQ(Calls[1].count(QLatin1Char('|')), 14);
    // The five week labels are among the sub-report's values.
    EXPECT_TRUE(Calls[1].contains(QLatin1String("1st Week|2nd Week|3rd Week|4th Week|5th Week|")))
        << qPrintable(Calls[1]);
}

TEST_F(ReportMenus, MissingTemplateShowsItsBoxAndOpensNothing)
{
    // No template in the folder: the critical box under the program's title, or the "Message" box.
    const struct
    {
        const char *item;
        const char *templ;
        int icon;
        const char *title;
    } cases[] = {
        {"mnuOtherPaymentsReport", "\\OtherPayments.rpt", ui::vbCritical, "Norvane"},
        {"mnuListofOfficialReceipts", "\\Issued_ORAll_Ketu.rpt", 0, "Message"},
    };
    // No AddTemplate is called here, so each row finds its template missing.
    for (const auto &c : cases) {
        ui::MessageScript messages;
        // The box names the full native path: the report folder followed by the template's name.
        const QString path = WorkstationState::Instance().ReportFolder + QLatin1String(c.templ);
        messages.Expect(path + QStringLiteral(" does not exists!"));
        RunWithView(RowOf(QString::fromLatin1(c.item)));
        // One row shows a critical icon, the other no icon (0), as the cases list.
        EXPECT_EQ(messages.Prompts()[0].icon, c.icon);
        EXPECT_EQ(messages.Prompts()[0].title, QString::fromLatin1(c.title));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    // Neither row recorded any step.
    EXPECT_TRUE(Calls.isEmpty());
}

TEST_F(ReportMenus, AnErrorOfTheRunnerIsShownAndThePointerRestored)
{
    // Opening throws a ReportError instead of recording a line.
    ReportLaunchSteps::Instance().OpenReport = [](const QString &, const QString &, const QVariantList &) {
        throw reports::ReportError(QStringLiteral("Type mismatch"));
    };
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Type mismatch"));
    RunWithView(RowOf(QStringLiteral("mnuChecksReport")));
    // The error's text is shown in a critical box, and the busy pointer is restored after the
    // throw.
    EXPECT_EQ(messages.Prompts()[0].icon, ui::vbCritical);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A period dialog's load (its shift list) and the row's own look-ups, each text failed in turn, for a row of each
// dialog that reads the database: the failure is shown, the dialog does not open, and no report runs.
TEST_F(ReportMenus, AFailedDialogOrRowIsShownAndRunsNoReport)
{
    for (const char *item : {"mnuDailyCollectionAll", "mnuReportsDailyCollection", "mnuChecksReport",
                             "mnuDailyCollectionRangeOR", "mnuDoctorsSummary"}) {
        SCOPED_TRACE(item);
        const QString name = QString::fromLatin1(item);
        QList<bool> ran;
        // Each run clears Calls and notes in ran whether any step was recorded.
        const auto runs = FailEachTextInTurn([&] {
            Calls.clear();
            // This item is not in ReportRows, so its launch row is built directly.
            if (name == QLatin1String("mnuDailyCollectionRangeOR"))
                RunWithView(DailyCollectionORRangeRow());
            else
                RunWithView(RowOf(name));
            ran << !Calls.isEmpty();
        });
        ExpectEachFailureShown(runs);
        // Every run but the last must record nothing; i + 1 numbers the failed text from 1.
        for (int i = 0; i + 1 < ran.size(); ++i)
            EXPECT_FALSE(ran[i]) << "text " << i + 1;
        // The final run must reach the runner.
        EXPECT_TRUE(ran.last());
    }
}

TEST_F(ReportMenus, OrRangeReportPresetsTheNextNumbersAndNeedsAllFourBounds)
{
    auto &series = WorkstationState::Instance().ReceiptSeries;
    // The VAT number 123 is shown padded to five digits with the OR prefix and V suffix:
    // "OR00123V".
    series.NextVatORNumber = 123;
    series.VatORSuffix = QStringLiteral("V");
    // Given in full, 1234567 shows as "OR1234567".
    series.NextORNumber = 1234567; // more than five digits: all shown
    RunWithView(DailyCollectionORRangeRow(), [](QDialog &dialog) {
        auto &d = static_cast<frmReportRangeORShift &>(dialog);
        // Both VAT bounds start at the next VAT number.
        EXPECT_EQ(d.txtStartORVat->text(), QStringLiteral("OR00123V"));
        EXPECT_EQ(d.txtEndORVat->text(), QStringLiteral("OR00123V"));
        EXPECT_EQ(d.txtStartORNonVat->text(), QStringLiteral("OR1234567"));
        // Only the non-VAT end bound is changed before View.
        d.txtEndORNonVat->setText(QStringLiteral("OR1234599"));
    });
    ASSERT_EQ(Calls.size(), 2);
    // The values are user code, an empty field, user code, then the non-VAT start and end, then
    // the VAT start and end.
    EXPECT_EQ(Calls[0], QStringLiteral("open Billing <folder>\\DailyCollectionReport_WithRangeOR.rpt "
                                       "[C001||C001|OR1234567|OR1234599|OR00123V|OR00123V]"));
    EXPECT_EQ(Calls[1], QStringLiteral("show \"Daily Collection Report(With OR Range)\""));

    Calls.clear();
    // With the VAT end bound cleared, the launch stops before any step runs.
    RunWithView(DailyCollectionORRangeRow(),
                [](QDialog &dialog) { static_cast<frmReportRangeORShift &>(dialog).txtEndORVat->clear(); });
    EXPECT_TRUE(Calls.isEmpty());
}

TEST_F(ReportMenus, SeriesAndBankInstructionLaunches)
{
    // The series is the first value, so an empty series gives a line beginning "[|03/15/2024".
    for (const char *series : {"V", "", "J"}) {
        Calls.clear();
        RunWithView(DailyCollectionBySeriesRow(QString::fromLatin1(series)));
        EXPECT_EQ(Calls.join(QLatin1Char('\n')),
                  Expand("open Billing <folder>\\DailyCollectionReportVatNonVat.rpt [") + QLatin1String(series) +
                      Expand("|{D}|C001||{A}|C001]\nshow \"Daily Collection Report - (With VAT)\""));
    }
    Calls.clear();
    RunWithView(BankInstructionRow());
    // The bank instruction passes the server date, user code, an empty field, the address, another
    // empty field and the employee name.
    EXPECT_EQ(Calls.join(QLatin1Char('\n')).toStdString(),
              Expand("open Billing <folder>\\BankInstruction.rpt [{S}|C001||{A}||{U}]\nshow \"Bank Instruction\"")
                  .toStdString());
}

// WUNOL and GANP: the runner's own export offer comes inside the opening, before the row gives its sub-reports
// their values and before the viewer; the row's own offer comes after the viewer, and the two files differ.
TEST_F(ReportMenus, WunolAndGanpGetTheRunnersOfferWhileTheReportOpensAndTheRowsAfterTheViewer)
{
    // The runner's own export goes to a file name without a folder, so the current directory is
    // moved to a temporary one for the test and restored at the end.
    QTemporaryDir current;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(current.path());
    QFile templ(m_folder.path() + QStringLiteral("/IssuedORAll.rpt"));
    ASSERT_TRUE(templ.open(QIODevice::WriteOnly));
    // Unlike AddTemplate's empty files, this template declares one date parameter, and OpenReport
    // below receives it.
    templ.write("<Report><Parameters><Parameter name=\"Day\" type=\"date\"/></Parameters></Report>");
    templ.close();
    // The OR sequence row gets the same content under its own name.
    QFile::copy(templ.fileName(), m_folder.path() + QStringLiteral("/DailyCollectionPerORSequence.rpt"));

    // boxes reads whichever script this points at, so each block points it at its own script
    // before running.
    ui::MessageScript *messages = nullptr;
    ReportLaunchSteps &steps = ReportLaunchSteps::Instance();
    // Each step notes how many boxes had shown before it ran.
    const auto boxes = [&messages] { return QString::number(messages->Prompts().size()); };
    steps.OpenReport = [&](const QString &db, const QString &path, const QVariantList &values) {
        Calls << QStringLiteral("open after ") + boxes();
        // The recorded lines before and after this call show how many boxes appeared while the
        // report opened.
        OpenReport(db, path, values);
        Calls << QStringLiteral("opened after ") + boxes();
    };
    steps.SetSubreportParameters = [&](const QString &name, const QVariantList &) {
        Calls << QStringLiteral("sub %1 after %2").arg(name, boxes());
    };
    steps.ShowReport = [&](bool, const QString &, bool, bool) { Calls << QStringLiteral("show after ") + boxes(); };
    // The runner's file, relative to the current directory; rowFile is in the report folder.
    const QString runnerFile = QStringLiteral("Cashier Report ") + Today() + QStringLiteral(".xls");
    const QString rowFile =
        WorkstationState::Instance().ReportFolder + QStringLiteral("\\IssuedORAll") + Today() + QStringLiteral(".xls");
    for (const char *client : {"WUNOL", "GANP"}) {
        SCOPED_TRACE(client);
        SetClient(QString::fromLatin1(client));
        {
            ui::MessageScript script;
            messages = &script;
            script.Expect(QStringLiteral("Do you wish to export the report?")).Answer(ui::vbYes);
            script.Expect(QStringLiteral("Report was successfully exported to ") + runnerFile);
            script.Expect(QStringLiteral("Do you wish to export the report?")).Answer(ui::vbYes);
            script.Expect(QStringLiteral("Report was successfully exported to ") + rowFile);
            Calls.clear();
            RunWithView(RowOf(QStringLiteral("mnuListOfPayments")));
            // Two boxes (question and success) appear inside the opening and none between opening
            // and show; the export step is still SetUp's recorder.
            EXPECT_EQ(Calls.join(u','),
                      QStringLiteral("open after 0,opened after 2,show after 2,export <folder>\\IssuedORAll") +
                          Today() + QStringLiteral(".xls 29"));
            // The runner's file must exist; it is removed so the next client starts without it.
            EXPECT_TRUE(QFile::exists(runnerFile));
            QFile::remove(runnerFile);
        }
        {
            ui::MessageScript script;
            messages = &script;
            script.Expect(QStringLiteral("Do you wish to export the report?")).Answer(ui::vbNo);
            Calls.clear();
            RunWithView(RowOf(QStringLiteral("mnuORSequence")));
            // Answering No inside the opening leaves one box before the sub-reports and the
            // viewer.
            EXPECT_EQ(Calls.join(u','), QStringLiteral("open after 0,opened after 1,sub CHECKS after 1,"
                                                       "sub CREDIT CARD after 1,show after 1"));
        }
    }
    // Cleared before leaving because the scripts it pointed at have already gone.
    messages = nullptr;
    QDir::setCurrent(previous);
}

// The main window's report items reach their rows: each shows its row's dialog (Cancel here, so nothing more
// runs), and the items that share a launch show that launch's dialog.
TEST_F(ReportMenus, EveryReportItemOfTheMainWindowShowsItsRowsDialog)
{
    // Clears any hooks left by earlier tests before the report menus are registered on them.
    MainHooks::Reset();
    RegisterReportMenus(MainHooks::Instance());
    frmMainCashier window;
    QList<QPair<QString, PeriodDialogKind>> items;
    for (const ReportRow &row : ReportRows())
        items.append({row.Item, row.Dialog});
    // These two items share the OR range launch and its dialog.
    for (const char *item : {"mnuDailyORRange", "mnuDailyCollectionRangeOR"})
        items.append({QString::fromLatin1(item), PeriodDialogKind::ReportRangeORShift});
    // These three items share a launch that shows the daily shift dialog.
    for (const char *item : {"mnuDailyCollectionVat", "mnuDailyCollectionNonVat", "mnuVarmina"})
        items.append({QString::fromLatin1(item), PeriodDialogKind::ReportDateShift});
    for (const auto &[item, dialog] : items) {
        SCOPED_TRACE(qPrintable(item));
        QAction *action = window.Item(item);
        ASSERT_NE(action, nullptr);
        ui::ModalScript modals;
        modals.On(DialogName(dialog), [](QDialog &d) { Cancel(d); });
        // Enabled first because trigger does nothing on a disabled QAction.
        action->setEnabled(true);
        action->trigger();
        // Exactly one dialog must show, and it must be the one the item's row uses.
        EXPECT_EQ(modals.Shown(), QStringList{DialogName(dialog)});
    }
    // Every dialog was cancelled, so no item may have reached the runner.
    EXPECT_TRUE(Calls.isEmpty()) << qPrintable(Calls.join(u'\n'));
    // Resets the hooks again so the registration does not carry into later tests.
    MainHooks::Reset();
}
