/*
 * Drives the cashier's period reports from a table of rows. Each ReportRow holds a menu item, the
 * period dialog it shows, an optional set-up that reveals extra controls after the dialog loads,
 * and a builder that turns the dialog's PeriodChoice into a ReportLaunch. RunReportRow shows the
 * dialog, stops on Cancel, builds the launch and passes it to LaunchReport. LaunchReport checks
 * the template, opens it through the replaceable ReportLaunchSteps, sets sub-reports, shows the
 * report and may offer an export. RegisterReportMenus binds every table row, plus the extra
 * commands whose rows are built on each call.
 */
#include "printing/modReportMenus.h"

#include "hospital/clsCurrentUser.h"
#include "main/FileSystemObject.h"
#include "main/HospitalLookups.h"
#include "main/MainHooks.h"
#include "main/WorkstationState.h"
#include "platform/reports/ExportOptions.h"
#include "platform/reports/ReportError.h"
#include "platform/text/Dates.h"
#include "platform/text/Format.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "printing/frmReportDate.h"
#include "printing/frmReportDateRangeShift.h"
#include "printing/frmReportDateShift.h"
#include "printing/frmReportRangeORShift.h"
#include "printing/frmSelectDate.h"
#include "printing/frmSelectDateRange.h"
#include "printing/frmSelectQuarter.h"
#include "printing/frmSelectYear.h"
#include "printing/modReportRunner.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using L = QLatin1String;

const WorkstationState &Ws()
{
    return WorkstationState::Instance();
}

QString HospitalName()
{
    return Ws().SiteSettings.HospitalName;
}
QString HospitalAddress()
{
    return Ws().SiteSettings.HospitalAddress;
}
QString Client()
{
    return Ws().SiteSettings.ClientCode;
}
bool IsClient(const char *code)
{
    // The comparison is exact and case-sensitive against the site's client code.
    return Client() == QLatin1String(code);
}
QString CollectorID()
{
    return Ws().CollectorID;
}
QString UserEmployeeCode()
{
    // With no user logged in, the report gets an empty code rather than a failure.
    return Ws().CurrentUser ? Ws().CurrentUser->EmployeeCode() : QString();
}
QString UserEmployeeName()
{
    return Ws().CurrentUser ? Ws().CurrentUser->EmployeeName() : QString();
}

// "All Shifts" when no shift was chosen.
QString ShiftNameOrAll(const PeriodChoice &c)
{
    return c.Shift.isEmpty() ? QStringLiteral("All Shifts") : c.ShiftName;
}

QVariantList StandardFive(const PeriodChoice &c)
{
    // These five values are shared by most date-range rows, in this order; the start and end dates
    // are passed as the dialog hands them back.
    return {c.StartDate, c.EndDate, c.SelectedCollector, HospitalName(), HospitalAddress()};
}

// The pointer while a report is prepared; normal again on every way out.
class Hourglass
{
public:
    // Only an instance built with on set to true pushes a wait cursor, and so only that instance
    // ever pops one.
    explicit Hourglass(bool on)
        : m_on(on)
    {
        if (m_on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Hourglass() { Restore(); }
    // Restore clears m_on after popping, so an early Restore followed by the destructor pops the
    // override cursor once, not twice.
    void Restore()
    {
        if (m_on)
            QApplication::restoreOverrideCursor();
        m_on = false;
    }
    Hourglass(const Hourglass &) = delete;
    Hourglass &operator=(const Hourglass &) = delete;

private:
    bool m_on;
};

ReportLaunch Launch(const QString &templ, QVariantList values, const QString &caption)
{
    // Launch fills only the template, values and caption. Every other field keeps ReportLaunch's
    // defaults, and the helpers below change them one at a time.
    ReportLaunch launch;
    launch.Template = templ;
    launch.Values = std::move(values);
    launch.Caption = caption;
    return launch;
}

// By default a missing template gives the critical message. TemplateTest::Message gives a plain OK
// box instead.
ReportLaunch Tested(ReportLaunch launch, TemplateTest test = TemplateTest::Critical)
{
    launch.Test = test;
    return launch;
}

ReportLaunch NoHourglass(ReportLaunch launch)
{
    // The wait cursor is turned off for this launch only.
    launch.Hourglass = false;
    return launch;
}

// Rows that show their dialog as it loads.
ReportRow Row(const char *item, PeriodDialogKind dialog,
              std::function<std::optional<ReportLaunch>(const PeriodChoice &)> build)
{
    // The set-up slot is left empty, so ShowDialog just loads and shows the dialog for these rows.
    return ReportRow{QString::fromLatin1(item), dialog, {}, std::move(build)};
}

// The set-ups of frmReportDateShift.
void ShowEndDate(frmReportDateShift &d)
{
    // This is used by the rows whose report also takes an end date.
    d.Label2->setVisible(true);
    d.dtpEndDate->setVisible(true);
}

void FotbWithOD()
{
    // The over-deposit box is shown for only one client code, but the detailed builders read
    // c.withOD for every client.
    if (IsClient("FOTB"))
        frmReportDateShift::Default().chkWithOD->setVisible(true);
}

// The "Detailed" rows of the daily collection report: TYRVEL's own template, else by the over-deposit box.
ReportLaunch DetailedLaunch(const PeriodChoice &c, const char *tyrvel)
{
    QString templ;
    // The client check comes first, so that client's own template is used even when the
    // over-deposit box is ticked.
    if (IsClient("TYRVEL"))
        templ = QString::fromLatin1(tyrvel);
    else if (c.withOD)
        templ = QStringLiteral("\\DailyCollectionReportDetailed_withOD.rpt");
    else
        templ = QStringLiteral("\\DailyCollectionReportDetailed.rpt");
    ReportLaunch launch = Launch(
        templ, {c.SelectedDate, c.SelectedCollector, c.Shift, HospitalAddress(), CollectorID(), ShiftNameOrAll(c)},
        QStringLiteral("Daily Collection Report"));
    // One client is also offered a text export. Its file name always comes from the plain detailed
    // template, whichever template ran.
    if (IsClient("FOTB")) {
        launch.Export = ExportKind::Text;
        launch.ExportBase = QStringLiteral("\\DailyCollectionReportDetailed.rpt");
    }
    return launch;
}

QList<ReportRow> BuildRows()
{
    using K = PeriodDialogKind;
    QList<ReportRow> rows;

    rows << ReportRow{
        QStringLiteral("mnuDailyCollectionAll"), K::ReportDateShift,
        [] {
            // The same setting is read again in the builder, so the end-date picker is shown
            // exactly when its date is used.
            if (Ws().SiteSettings.ActivateCashierDailyCollectionDateRange == 1) {
                frmReportDateShift &d = frmReportDateShift::Default();
                ShowEndDate(d);
                d.chkWithOD->setVisible(true);
            }
        },
        [](const PeriodChoice &c) -> std::optional<ReportLaunch> {
            // Without the end-date picker the period is the one day chosen.
            const QString endDate =
                Ws().SiteSettings.ActivateCashierDailyCollectionDateRange == 1 ? c.EndDate : c.SelectedDate;
            ReportLaunch launch = Launch(c.withOD ? QStringLiteral("\\DailyCollectionReport_withOD.rpt")
                                                  : QStringLiteral("\\DailyCollectionReport.rpt"),
                                         {c.SelectedDate, c.SelectedCollector, c.Shift, HospitalAddress(),
                                          CollectorID(), ShiftNameOrAll(c), endDate},
                                         QStringLiteral("Daily Collection Report"));
            launch.GroupTree = true;
            if (IsClient("TYRVEL")) {
                // For one client, the "Month" sub-report gets fifteen values. Week amounts 0 to 3
                // fill positions six to nine, the five captions fill ten to fourteen, and amount 4
                // comes last.
                launch.Subreports.append(
                    {QStringLiteral("Month"),
                     {c.StartMonth, c.SelectedCollector, c.Shift, CollectorID(), c.EndMonth, c.WeekAmounts[0],
                      c.WeekAmounts[1], c.WeekAmounts[2], c.WeekAmounts[3], c.WeekCaptions[0], c.WeekCaptions[1],
                      c.WeekCaptions[2], c.WeekCaptions[3], c.WeekCaptions[4], c.WeekAmounts[4]}});
            }
            // This export is offered after the viewer closes, and its name follows the plain daily
            // template whether or not withOD chose the other one.
            if (IsClient("FOTB")) {
                launch.Export = ExportKind::Text;
                launch.ExportBase = QStringLiteral("\\DailyCollectionReport.rpt");
            }
            return launch;
        }};
    rows << ReportRow{QStringLiteral("mnuDetailed"), K::ReportDateShift, FotbWithOD, [](const PeriodChoice &c) {
                          // The two detailed rows differ only in the template passed for that
                          // client; both share the over-deposit set-up.
                          return std::optional(DetailedLaunch(c, "\\DailyCollectionReportDetailed_Hespora.rpt"));
                      }};
    rows << ReportRow{QStringLiteral("mnuORDetailed"), K::ReportDateShift, FotbWithOD, [](const PeriodChoice &c) {
                          return std::optional(DetailedLaunch(c, "\\DailyCollectionReportDetailedByOR_Hespora.rpt"));
                      }};
    rows << Row("mnuReportsDailyCollection", K::ReportDate, [](const PeriodChoice &c) {
        return std::optional(Launch(QStringLiteral("\\DailyCollection.rpt"),
                                    {c.SelectedDate, c.SelectedCollector, c.Shift, HospitalAddress(), c.ShiftName},
                                    QStringLiteral("Total Collection of the Day")));
    });
    rows << Row("mnuORSequence", K::ReportDate, [](const PeriodChoice &c) {
        ReportLaunch launch = Launch(QStringLiteral("\\DailyCollectionPerORSequence.rpt"),
                                     {c.SelectedDate, c.SelectedCollector, c.Shift, HospitalName(), HospitalAddress()},
                                     QStringLiteral("Daily Collection Report"));
        // The collector appears twice, as the second value and again as the fourth.
        const QVariantList sub{c.SelectedDate, c.SelectedCollector, c.Shift, c.SelectedCollector};
        // The same list is given to both sub-reports.
        launch.Subreports = {{QStringLiteral("CHECKS"), sub}, {QStringLiteral("CREDIT CARD"), sub}};
        return std::optional(launch);
    });
    rows << Row("mnuListofOfficialReceipts", K::ReportDateRangeShift, [](const PeriodChoice &c) {
        // With the Message test, a missing template gives a plain OK box instead of the critical
        // message.
        return std::optional(Tested(Launch(QStringLiteral("\\Issued_ORAll_Ketu.rpt"), StandardFive(c),
                                           QStringLiteral("List of Official Receipts - By Official Receipt")),
                                    TemplateTest::Message));
    });
    rows << Row("mnuListofOfficialReceiptsDepartment", K::ReportDateRangeShift, [](const PeriodChoice &c) {
        return std::optional(Tested(Launch(QStringLiteral("\\Issued_ORAll_Ketu_Departmental.rpt"), StandardFive(c),
                                           QStringLiteral("List of Official Receipts - By Department")),
                                    TemplateTest::Message));
    });
    rows << Row("mnuListOfPayments", K::ReportDate, [](const PeriodChoice &c) {
        // For one client code, the template gets a fourth value: the end date and end time joined
        // by one space, for example "<end date> 17:00".
        ReportLaunch launch = IsClient("PANRIK") ? Launch(QStringLiteral("\\IssuedORAll_PANRIK.rpt"),
                                                          {c.SelectedDate, c.SelectedCollector, HospitalAddress(),
                                                           QString(c.EndDate + L(" ") + c.EndTime)},
                                                          QStringLiteral("List of Payments"))
                                                 : Launch(QStringLiteral("\\IssuedORAll.rpt"),
                                                          {c.SelectedDate, c.SelectedCollector, HospitalAddress()},
                                                          QStringLiteral("List of Payments"));
        launch.Export = ExportKind::Excel;
        // The export name follows whichever template was chosen, so the two templates export to
        // different files.
        launch.ExportBase = launch.Template;
        return std::optional(launch);
    });
    rows << Row("mnuReportsDeposits", K::SelectDate, [](const PeriodChoice &c) {
        return std::optional(Tested(Launch(QStringLiteral("\\ReportListOfDeposit.rpt"),
                                           {c.SelectedDate, UserEmployeeName(), HospitalAddress()},
                                           QStringLiteral("List of Deposits"))));
    });
    rows << Row("mnuPharmacyCash", K::SelectDate, [](const PeriodChoice &c) {
        ReportLaunch launch = Launch(QStringLiteral("\\CashDailyIncomeSumm.rpt"), {c.SelectedDate},
                                     QStringLiteral("Daily Pharmacy Cash Report"));
        // This row alone overrides the database name passed to OpenReport.
        launch.Database = QStringLiteral("Inventory");
        return std::optional(launch);
    });
    rows << ReportRow{QStringLiteral("mnuDailyCashReport"), K::ReportDateShift,
                      [] {
                          frmReportDateShift &d = frmReportDateShift::Default();
                          ShowEndDate(d);
                          d.chkDetail->setVisible(true);
                          // The box is relabelled, but the builder still reads it as c.Detailed,
                          // and a ticked box picks the per-revenue template.
                          d.chkDetail->setText(QStringLiteral("SUMMARY"));
                      },
                      [](const PeriodChoice &c) {
                          return std::optional(
                              Launch(c.Detailed ? QStringLiteral("\\DailySummary_PerRevenue.rpt")
                                                : QStringLiteral("\\DailySummary.rpt"),
                                     {HospitalName(), HospitalAddress(), c.SelectedDate, c.SelectedCollector, c.Shift,
                                      CollectorID(), ShiftNameOrAll(c), c.EndDate},
                                     QStringLiteral("Daily Cash Report")));
                      }};
    rows << Row("mnuChecksReport", K::ReportDateRangeShift, [](const PeriodChoice &c) {
        return std::optional(
            Launch(QStringLiteral("\\WithChecksReports.rpt"), StandardFive(c), QStringLiteral("Checks Report")));
    });
    rows << Row("mnuOtherPaymentsReport", K::ReportDateRangeShift, [](const PeriodChoice &c) {
        return std::optional(Tested(
            Launch(QStringLiteral("\\OtherPayments.rpt"), StandardFive(c), QStringLiteral("Other Payments Report"))));
    });
    rows << ReportRow{QStringLiteral("mnuPerDept"), K::ReportDateShift,
                      [] {
                          frmReportDateShift &d = frmReportDateShift::Default();
                          d.chkCard->setVisible(true);
                          d.chkDetail->setVisible(true);
                      },
                      [](const PeriodChoice &c) {
                          // Detail takes priority over card: with both boxes ticked, the detailed
                          // card template is used.
                          const QString templ = c.Detailed ? QStringLiteral("\\CollectionDetailedperDept_Card.rpt")
                                                : c.Card   ? QStringLiteral("\\CollectionSummaryperDept_Card.rpt")
                                                           : QStringLiteral("\\CollectionSummaryperDept_New.rpt");
                          ReportLaunch launch = Launch(templ,
                                                       {c.SelectedDate, c.SelectedCollector, c.Shift, HospitalAddress(),
                                                        CollectorID(), ShiftNameOrAll(c)},
                                                       QStringLiteral("Daily Collection Report"));
                          // The Summary sub-report takes its own order, with the date last, unlike
                          // CHECKS and CREDIT CARD.
                          const QVariantList sub{c.SelectedDate, c.SelectedCollector, c.Shift, CollectorID()};
                          launch.Subreports = {{QStringLiteral("CHECKS"), sub},
                                               {QStringLiteral("CREDIT CARD"), sub},
                                               {QStringLiteral("Summary"),
                                                {c.SelectedCollector, c.Shift, CollectorID(), c.SelectedDate}}};
                          return std::optional(launch);
                      }};
    rows << ReportRow{
        QStringLiteral("mnuMonthlyCollection"), K::ReportDateShift,
        [] {
            frmReportDateShift &d = frmReportDateShift::Default();
            ShowEndDate(d);
            d.chkDetail->setVisible(true);
        },
        [](const PeriodChoice &c) {
            ReportLaunch launch = Launch(c.Detailed ? QStringLiteral("\\CollectionDetailedperDept_Card_WithRange.rpt")
                                                    : QStringLiteral("\\CollectionSummaryperDept_New_WithRange.rpt"),
                                         {c.SelectedDate, c.SelectedCollector, c.Shift, HospitalAddress(),
                                          CollectorID(), ShiftNameOrAll(c), c.EndDate},
                                         QStringLiteral("Monthly Collection Report"));
            // This row has the same shape as the per-department row, with the end date appended to
            // the main list and to each sub-report list.
            const QVariantList sub{c.SelectedDate, c.SelectedCollector, c.Shift, CollectorID(), c.EndDate};
            launch.Subreports = {
                {QStringLiteral("CHECKS"), sub},
                {QStringLiteral("CREDIT CARD"), sub},
                {QStringLiteral("Summary"), {c.SelectedCollector, c.Shift, CollectorID(), c.SelectedDate, c.EndDate}}};
            return std::optional(launch);
        }};
    rows << ReportRow{QStringLiteral("mnuDeptDiscount"), K::ReportDateShift,
                      [] {
                          frmReportDateShift &d = frmReportDateShift::Default();
                          d.chkCard->setVisible(true);
                          d.chkDetail->setVisible(true);
                      },
                      [](const PeriodChoice &c) {
                          return std::optional(Launch(QStringLiteral("\\CollectionSummaryperDept_Discount.rpt"),
                                                      {c.SelectedDate, c.SelectedCollector, c.Shift, HospitalAddress(),
                                                       CollectorID(), ShiftNameOrAll(c)},
                                                      QStringLiteral("Daily Collection Report")));
                      }};
    rows << Row("mnuDailyCashRegister", K::ReportDateRangeShift, [](const PeriodChoice &c) {
        return std::optional(Tested(Launch(QStringLiteral("\\DailyReportDetail_Ketu.rpt"), StandardFive(c),
                                           QStringLiteral("Daily Cash Register Report"))));
    });
    rows << Row("mnuDailyOPDCashCollection", K::ReportDateRangeShift, [](const PeriodChoice &c) {
        return std::optional(Tested(Launch(QStringLiteral("\\Issued_ORAll_OPD_Ketu.rpt"), StandardFive(c),
                                           QStringLiteral("Daily Out-Patient Cash Collection"))));
    });
    rows << Row("mnuCashAssessmentReport", K::ReportDateRangeShift, [](const PeriodChoice &c) {
        return std::optional(Tested(Launch(QStringLiteral("\\CashAssessmentReport.rpt"), StandardFive(c),
                                           QStringLiteral("Cash Assessment Report"))));
    });
    rows << Row("mnuPettyCashReport", K::ReportDateRangeShift, [](const PeriodChoice &c) {
        ReportLaunch launch = Tested(
            Launch(QStringLiteral("\\PettyCashReport.rpt"), StandardFive(c), QStringLiteral("Petty Cash Report")));
        launch.Subreports = {{QStringLiteral("PettyCashSub"), {c.StartDate, c.EndDate, c.SelectedCollector}}};
        return std::optional(launch);
    });
    rows << ReportRow{QStringLiteral("mnuCancelledReceipt"), K::ReportDate,
                      [] {
                          // The shift box and the third option are hidden and the end date is
                          // shown, matching a builder that reads a date range and no shift.
                          frmReportDate &d = frmReportDate::Default();
                          d.cmbShift->setVisible(false);
                          d.optReportOption[2]->setVisible(false);
                          d.Label2->setVisible(true);
                          d.dtpEndDate->setVisible(true);
                      },
                      [](const PeriodChoice &c) {
                          return std::optional(Launch(
                              QStringLiteral("\\RefnumCancellationReport.rpt"),
                              {HospitalName(), HospitalAddress(), c.SelectedDate, c.EndDate, c.SelectedCollector},
                              QStringLiteral("List of Cancelled Receipt")));
                      }};

    // The other report menus.
    const auto range = [](const char *item, const char *templ, const char *caption) {
        // Each row made by range uses the date-range dialog and passes the start date, end date
        // and hospital address. The template and caption are string literals, so capturing the
        // pointers stays valid.
        return Row(item, K::SelectDateRange, [templ, caption](const PeriodChoice &c) {
            return std::optional(Launch(QString::fromLatin1(templ), {c.StartDate, c.EndDate, HospitalAddress()},
                                        QString::fromLatin1(caption)));
        });
    };
    rows << range("mnuReportOutstandingTR", "\\OutstandingTR.rpt", "Outstanding TR Request");
    rows << range("mnuPostedTemporaryReceipts", "\\PostedTR.rpt", "Posted Temporary Receipts");
    rows << Row("mnuScheduleofDiscounts", K::ReportDateRangeShift, [](const PeriodChoice &c) {
        return std::optional(Tested(Launch(QStringLiteral("\\ScheduleofDiscounts.rpt"), StandardFive(c),
                                           QStringLiteral("Schedule of Discounts Report"))));
    });
    rows << Row("mnuSummaryOfDiscounts", K::ReportDateRangeShift, [](const PeriodChoice &c) {
        return std::optional(Tested(Launch(QStringLiteral("\\SummaryofDiscounts.rpt"), StandardFive(c),
                                           QStringLiteral("Summary of Discounts Report"))));
    });
    rows << Row("mnuListofTrans", K::ReportDateRangeShift, [](const PeriodChoice &c) {
        return std::optional(Launch(QStringLiteral("\\ListofTransactions.rpt"), StandardFive(c),
                                    QStringLiteral("List of transactions")));
    });
    rows << Row("mnuMonthlyWT", K::SelectDateRange, [](const PeriodChoice &c) {
        return std::optional(
            NoHourglass(Launch(QStringLiteral("\\MonthWithholdingTaxSummary.rpt"),
                               {c.StartDate, c.EndDate, HospitalAddress(), Ws().SiteSettings.FinanceOfficer},
                               QStringLiteral("Withholding Tax on Professional Fees"))));
    });
    rows << Row("mnuDoctorsSummary", K::ReportDateRangeShift, [](const PeriodChoice &c) {
        const auto again = [](const QString &date) {
            // The dialog's date text is parsed by text::CDate and formatted again as "MM/dd/yyyy"
            // before it goes into the list.
            return text::Format(text::CDate(date), QStringLiteral("MM/dd/yyyy"));
        };
        // With no collector chosen, the name is empty and GetEmployeeName is not called.
        const QString collectorName = c.SelectedCollector.isEmpty() ? QString() : GetEmployeeName(c.SelectedCollector);
        return std::optional(NoHourglass(Launch(QStringLiteral("\\DoctorsReportSummary.rpt"),
                                                {again(c.StartDate), again(c.EndDate), c.SelectedCollector,
                                                 HospitalName(), HospitalAddress(), collectorName},
                                                QStringLiteral("Doctors Report Summary"))));
    });
    rows << Row("mnuQuarterlyList", K::SelectQuarter, [](const PeriodChoice &c) {
        return std::optional(NoHourglass(
            Launch(QStringLiteral("\\ListOfMedicalPractitioner.rpt"),
                   {c.StartDate, c.EndDate, HospitalAddress(), c.SelectedQuarter, Ws().SiteSettings.FinanceOfficer},
                   QStringLiteral("List of Medical Practitioner"))));
    });
    rows << Row("mnuWithholdingTaxOnProfFee", K::SelectQuarter, [](const PeriodChoice &c) {
        return std::optional(NoHourglass(Launch(QStringLiteral("\\WithholdingTaxPerQuarter.rpt"),
                                                {c.StartDate, c.EndDate, HospitalAddress(), c.SelectedQuarter},
                                                QStringLiteral("Withholding Tax on Professional Fees"))));
    });
    const auto year = [](const char *item, const char *templ) {
        // Both year rows pass the year's first and last days from frmSelectYear, not the selected
        // year itself.
        return Row(item, K::SelectYear, [templ](const PeriodChoice &c) {
            return std::optional(
                NoHourglass(Launch(QString::fromLatin1(templ), {c.StartDate, c.EndDate, HospitalAddress()},
                                   QStringLiteral("Alphalist of Physician on Professional Fees"))));
        });
    };
    rows << year("mnuYearEndAlphalist", "\\YearEndAlphalist.rpt");
    rows << year("mnuYearEndAlphalistQuarterly", "\\YearEndQuarterlyAlphalist.rpt");
    const auto endOfDay = [](const char *item, const char *templ, const char *caption) {
        return Row(item, K::ReportDateRangeShift, [templ, caption](const PeriodChoice &c) {
            return std::optional(
                Launch(QString::fromLatin1(templ),
                       {c.StartDate, QString(c.EndDate + L(" 23:59:59.99")), HospitalName(), HospitalAddress()},
                       QString::fromLatin1(caption)));
        });
    };
    rows << endOfDay("mnuRV", "\\RefundVoucherReport.rpt", "Refund Voucher Report");
    rows << endOfDay("mnuCM", "\\CreditMemoReport.rpt", "Credit Memo Report");
    const auto pharma = [](const char *item, const char *templ) {
        return Row(item, K::SelectDateRange, [templ](const PeriodChoice &c) {
            // The two pharmacy rows share one caption and differ only in template.
            return std::optional(Launch(QString::fromLatin1(templ),
                                        {c.StartDate, c.EndDate, HospitalName(), HospitalAddress()},
                                        QStringLiteral("Pharmacy Cash Sales Discounts")));
        });
    };
    rows << pharma("mnuPharmaDiscountSum", "\\Cashier_PharmaDiscount_Summary.rpt");
    rows << pharma("mnuPharmaDiscountDet", "\\Cashier_PharmaDiscount_Detail.rpt");
    return rows;
}

// Shows the row's dialog (its load, the row's set-up, the modal showing) and reads what it handed back.
PeriodChoice ShowDialog(const ReportRow &row)
{
    // Fields that the chosen dialog does not hand back stay empty, which Cancelled and the
    // builders rely on.
    PeriodChoice c;
    // The set-up runs after Load and before Show, so its changes to the controls are made after
    // the load and are in place when the dialog appears.
    const auto show = [&row](frmPeriodDialog &dialog) {
        dialog.Load();
        if (row.SetUp)
            row.SetUp();
        dialog.Show();
    };
    switch (row.Dialog) {
    case PeriodDialogKind::ReportDateShift: {
        frmReportDateShift &d = frmReportDateShift::Default();
        show(d);
        c.SelectedDate = d.SelectedDate();
        c.EndDate = d.EndDate();
        c.SelectedCollector = d.SelectedCollector();
        c.Shift = d.Shift();
        c.ShiftName = d.ShiftName();
        c.Card = d.Card();
        c.Detailed = d.Detailed();
        c.withOD = d.withOD();
        c.StartMonth = d.StartMonth();
        c.EndMonth = d.EndMonth();
        // The week getters are not in name order: Week1 to Week4 and Week10 fill the amounts, and
        // Week5 to Week9 fill the captions.
        c.WeekAmounts[0] = d.Week1();
        c.WeekAmounts[1] = d.Week2();
        c.WeekAmounts[2] = d.Week3();
        c.WeekAmounts[3] = d.Week4();
        c.WeekAmounts[4] = d.Week10();
        c.WeekCaptions[0] = d.Week5();
        c.WeekCaptions[1] = d.Week6();
        c.WeekCaptions[2] = d.Week7();
        c.WeekCaptions[3] = d.Week8();
        c.WeekCaptions[4] = d.Week9();
        break;
    }
    case PeriodDialogKind::ReportDate: {
        frmReportDate &d = frmReportDate::Default();
        show(d);
        c.SelectedDate = d.SelectedDate();
        c.EndDate = d.EndDate();
        c.EndTime = d.EndTime();
        c.SelectedCollector = d.SelectedCollector();
        c.Shift = d.Shift();
        c.ShiftName = d.ShiftName();
        break;
    }
    case PeriodDialogKind::ReportDateRangeShift: {
        frmReportDateRangeShift &d = frmReportDateRangeShift::Default();
        show(d);
        c.StartDate = d.StartDate();
        c.EndDate = d.EndDate();
        c.SelectedCollector = d.SelectedCollector();
        break;
    }
    case PeriodDialogKind::SelectDate: {
        frmSelectDate &d = frmSelectDate::Default();
        show(d);
        c.SelectedDate = d.SelectedDate();
        break;
    }
    case PeriodDialogKind::SelectDateRange: {
        frmSelectDateRange &d = frmSelectDateRange::Default();
        show(d);
        c.StartDate = d.StartDate();
        c.EndDate = d.EndDate();
        break;
    }
    case PeriodDialogKind::SelectQuarter: {
        frmSelectQuarter &d = frmSelectQuarter::Default();
        show(d);
        c.SelectedQuarter = d.SelectedQuarter();
        c.StartDate = d.StartDate();
        c.EndDate = d.EndDate();
        break;
    }
    case PeriodDialogKind::SelectYear: {
        frmSelectYear &d = frmSelectYear::Default();
        show(d);
        c.SelectedDate = d.SelectedDate();
        c.StartDate = d.StartDate();
        c.EndDate = d.EndDate();
        break;
    }
    case PeriodDialogKind::ReportRangeORShift: {
        frmReportRangeORShift &d = frmReportRangeORShift::Default();
        show(d);
        c.StartORVat = d.SelectedStartORVat();
        c.EndORVat = d.SelectedEndORVat();
        c.StartORNonVat = d.SelectedStartORNonVat();
        c.EndORNonVat = d.SelectedEndORNonVat();
        c.SelectedCollector = d.SelectedCollector();
        c.Shift = d.Shift();
        c.ShiftName = d.ShiftName();
        break;
    }
    }
    return c;
}

// Cancel leaves the dialog's first date empty (the four bounds for the OR-range dialog).
bool Cancelled(const ReportRow &row, const PeriodChoice &c)
{
    switch (row.Dialog) {
    case PeriodDialogKind::ReportDateShift:
    case PeriodDialogKind::ReportDate:
    case PeriodDialogKind::SelectDate: return c.SelectedDate.isEmpty();
    case PeriodDialogKind::ReportRangeORShift:
        // Any one empty bound counts as Cancel, so a partly cleared range also stops the report.
        return c.StartORVat.isEmpty() || c.EndORVat.isEmpty() || c.StartORNonVat.isEmpty() || c.EndORNonVat.isEmpty();
    // The year and quarter dialogs clear StartDate on Cancel, so this branch returns true for
    // them.
    default: return c.StartDate.isEmpty();
    }
}

void ExportStep(const ReportLaunch &launch)
{
    const QString title = QStringLiteral("Export Report to Disk");
    if (ui::MsgBox(QStringLiteral("Do you wish to export the report?"), ui::vbYesNo + ui::vbQuestion, title) !=
        ui::vbYes)
        return;
    // The file name uses the computer's date from QDate::currentDate, not the server's.
    const QString file = ReportExportFileName(launch.ExportBase, QDate::currentDate());
    // An earlier export of the day is replaced only when the cashier says so.
    if (FileExists(file) && ui::MsgBox(file + QStringLiteral(" already exists.\nDo you want to replace it?"),
                                       ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2, title) != ui::vbYes)
        return;
    // The export goes through the same replaceable steps as the open and the show.
    ReportLaunchSteps::Instance().ExportCurrentReport(
        file, launch.Export == ExportKind::Text ? reports::ExportFormat::Text : reports::ExportFormat::Excel97);
    ui::MsgBox(QStringLiteral("Report was successfully exported to ") + file, ui::vbInformation,
               QStringLiteral("Information"));
}

ReportLaunchSteps RunnerSteps()
{
    // This binds the steps to the runner's free functions; Reset puts these back after any
    // replacement.
    ReportLaunchSteps steps;
    steps.OpenReport = &OpenReport;
    steps.SetSubreportParameters = &SetSubreportParameters;
    steps.ShowReport = &ShowReport;
    steps.ExportCurrentReport = [](const QString &file, int format) {
        const auto &report = WorkstationState::Instance().CurrentReport;
        // This exports the report the workstation currently holds. With none open it throws, and
        // the success message is never reached.
        if (!report)
            throw reports::ReportError(QStringLiteral("No report is open."));
        reports::ExportOptions &options = report->ExportOptions();
        options.DestinationType = reports::ExportDestination::DiskFile;
        options.FormatType = format;
        options.DiskFileName = file;
        // The text export's further option: each page begins on a new sheet of the printer.
        options.TextPageBreaks = format == reports::ExportFormat::Text;
        report->Export();
    };
    return steps;
}

} // namespace

ReportLaunchSteps &ReportLaunchSteps::Instance()
{
    // The steps are built on first use. Anything assigned through Instance stays in place until
    // Reset.
    static ReportLaunchSteps steps = RunnerSteps();
    return steps;
}

void ReportLaunchSteps::Reset()
{
    Instance() = RunnerSteps();
}

QString ReportExportFileName(const QString &exportBase, const QDate &today)
{
    const QString base = Ws().ReportFolder + exportBase;
    // The last four characters of the base (".rpt") are dropped, and the date and ".xls" are
    // appended. For example, "\DailyCollectionReport.rpt" becomes ReportFolder +
    // "\DailyCollectionReport" + the date as MMddyyyy + ".xls". The text export gets the same
    // ".xls" name.
    return base.left(base.size() - 4) + text::Format(today, QStringLiteral("MMddyyyy")) + QStringLiteral(".xls");
}

void LaunchReport(const ReportLaunch &launch)
{
    // The cursor object is created first, so the wait cursor is on during the file check and the
    // open.
    Hourglass pointer(launch.Hourglass);
    const QString path = Ws().ReportFolder + launch.Template;
    if (launch.Test != TemplateTest::None && !FileExists(path)) {
        // The cursor is restored before either message box, so the message never appears under a
        // wait cursor.
        pointer.Restore();
        const QString prompt = path + QStringLiteral(" does not exists!");
        if (launch.Test == TemplateTest::Message)
            ui::MsgBox(prompt, ui::vbOKOnly, QStringLiteral("Message"));
        else
            ui::MsgBox(prompt, ui::vbCritical);
        return;
    }
    ReportLaunchSteps &steps = ReportLaunchSteps::Instance();
    // If the open or a sub-report fails, the error leaves LaunchReport, and the destructor of
    // pointer restores the cursor on the way out.
    steps.OpenReport(launch.Database, path, launch.Values);
    for (const auto &sub : launch.Subreports)
        steps.SetSubreportParameters(sub.first, sub.second);
    // The cursor is restored before the show, so the viewer appears with a normal pointer; the
    // later destructor then does nothing.
    pointer.Restore();
    steps.ShowReport(launch.GroupTree, launch.Caption, false, false);
    // The export question comes only after ShowReport returns.
    if (launch.Export != ExportKind::None)
        ExportStep(launch);
}

void RunReportRow(const ReportRow &row)
{
    // The dialog runs outside ui::Attempt, so only the build and the launch fall under its message
    // handling.
    const PeriodChoice choice = ShowDialog(row);
    if (Cancelled(row, choice))
        return;
    // What the database or the report engine refuses (a look-up of the row, the template, its tables) is told,
    // with the pointer normal again, and the menu goes on.
    ui::Attempt([&] {
        // A builder may return no launch; then nothing opens and no message is shown.
        const std::optional<ReportLaunch> launch = row.Build(choice);
        if (launch)
            LaunchReport(*launch);
    });
}

const QList<ReportRow> &ReportRows()
{
    // The table is built on the first call and kept. RegisterReportMenus copies each row into its
    // own command.
    static const QList<ReportRow> rows = BuildRows();
    return rows;
}

ReportRow DailyCollectionBySeriesRow(const QString &series)
{
    return ReportRow{QString(), PeriodDialogKind::ReportDateShift, {}, [series](const PeriodChoice &c) {
                         // The series text goes first in the list; the non-VAT command passes an
                         // empty series.
                         return std::optional(Launch(
                             QStringLiteral("\\DailyCollectionReportVatNonVat.rpt"),
                             {series, c.SelectedDate, c.SelectedCollector, c.Shift, HospitalAddress(), CollectorID()},
                             QStringLiteral("Daily Collection Report - (With VAT)")));
                     }};
}

ReportRow DailyCollectionORRangeRow()
{
    return ReportRow{QString(), PeriodDialogKind::ReportRangeORShift,
                     [] {
                         const ReceiptSeriesRecord &series = Ws().ReceiptSeries;
                         // Each pair starts and ends on the next number. For example, a next
                         // non-VAT number of 42 puts "OR00042" in both non-VAT boxes, and the VAT
                         // pair also carries the series suffix.
                         const QString vat = QStringLiteral("OR") +
                                             text::Format(series.NextVatORNumber, QStringLiteral("00000")) +
                                             series.VatORSuffix;
                         const QString nonVat =
                             QStringLiteral("OR") + text::Format(series.NextORNumber, QStringLiteral("00000"));
                         frmReportRangeORShift &d = frmReportRangeORShift::Default();
                         d.txtStartORVat->setText(vat);
                         d.txtEndORVat->setText(vat);
                         d.txtStartORNonVat->setText(nonVat);
                         d.txtEndORNonVat->setText(nonVat);
                     },
                     [](const PeriodChoice &c) {
                         // The non-VAT pair comes before the VAT pair in the list.
                         return std::optional(Launch(QStringLiteral("\\DailyCollectionReport_WithRangeOR.rpt"),
                                                     {c.SelectedCollector, c.Shift, CollectorID(), c.StartORNonVat,
                                                      c.EndORNonVat, c.StartORVat, c.EndORVat},
                                                     QStringLiteral("Daily Collection Report(With OR Range)")));
                     }};
}

ReportRow BankInstructionRow()
{
    return ReportRow{QString(), PeriodDialogKind::ReportDate, {}, [](const PeriodChoice &c) {
                         // The logged-in user's code and name are used here, not the dialog's
                         // collector.
                         return std::optional(Launch(QStringLiteral("\\BankInstruction.rpt"),
                                                     {c.SelectedDate, UserEmployeeCode(), c.Shift, HospitalAddress(),
                                                      c.ShiftName, UserEmployeeName()},
                                                     QStringLiteral("Bank Instruction")));
                     }};
}

void PrintDailyCollectionBySeries(const QString &series)
{
    RunReportRow(DailyCollectionBySeriesRow(series));
}

void PrintDailyCollectionORRange()
{
    RunReportRow(DailyCollectionORRangeRow());
}

void PrintBankInstruction()
{
    RunReportRow(BankInstructionRow());
}

void RegisterReportMenus(MainHooks &hooks)
{
    for (const ReportRow &row : ReportRows())
        hooks.RegisterCommand(row.Item, [row](frmMainCashier &) { RunReportRow(row); });
    // Two menu names lead to the same OR-range report.
    hooks.RegisterCommand(QStringLiteral("mnuDailyORRange"), [](frmMainCashier &) { PrintDailyCollectionORRange(); });
    hooks.RegisterCommand(QStringLiteral("mnuDailyCollectionRangeOR"),
                          [](frmMainCashier &) { PrintDailyCollectionORRange(); });
    hooks.RegisterCommand(QStringLiteral("mnuDailyCollectionVat"),
                          [](frmMainCashier &) { PrintDailyCollectionBySeries(QStringLiteral("V")); });
    // The non-VAT command passes an empty series text as the report's first value.
    hooks.RegisterCommand(QStringLiteral("mnuDailyCollectionNonVat"),
                          [](frmMainCashier &) { PrintDailyCollectionBySeries(QString()); });
    hooks.RegisterCommand(QStringLiteral("mnuVarmina"),
                          [](frmMainCashier &) { PrintDailyCollectionBySeries(QStringLiteral("J")); });
}
