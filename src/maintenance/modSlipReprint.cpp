/*
 * Prepares and opens the reprint of a credit memo or an assessment slip through the report runner,
 * and prints the principal-OR summary through the receipt printer. SlipReportFor only builds the
 * path, values and caption. OpenSlipReport must run before ShowSlipReport shows the report it
 * opened. PrintPrincipalOR reads its two dates on the shared connection before it connects the
 * printer.
 */
#include "maintenance/modSlipReprint.h"

#include "hospital/clsCurrentUser.h"
#include "main/HospitalLookups.h"
#include "main/WorkstationState.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Format.h"
#include "printing/clsReceiptPrinting.h"
#include "printing/modReportRunner.h"

namespace slipreprint {

SlipReport SlipReportFor(int reportType, const QString &number)
{
    const WorkstationState &state = WorkstationState::Instance();
    SlipReport report;
    // Only report type 1 gives the credit memo; 0, 2 or any other value gives the assessment slip.
    if (reportType == 1) {
        report.Path = state.ReportFolder + QStringLiteral("\\CreditMemo.rpt");
        report.Values = {number, 2, QStringLiteral("REPRINT")};
        report.Caption = QStringLiteral("Credit Memo");
    } else {
        report.Path = state.ReportFolder + QStringLiteral("\\AssessSlip.rpt");
        report.Values = {number, state.SiteSettings.HospitalAddress,
                         state.CurrentUser ? state.CurrentUser->EmployeeName() : QString()};
        report.Caption = QStringLiteral("Assessment Slip");
    }
    return report;
}

void OpenSlipReport(const SlipReport &report)
{
    OpenReport(QStringLiteral("Billing"), report.Path, report.Values);
}

void ShowSlipReport(const SlipReport &report)
{
    ShowReport(false, report.Caption, false, false);
}

void PrintPrincipalOR(clsReceiptPrinting &printer, const QString &principalOR)
{
    WorkstationState &state = WorkstationState::Instance();
    QString collectionDate;
    QString remittanceDate;
    db::Recordset row = SharedConnection().OpenRecordset(
        QStringLiteral("select * from BILLING..tbCashPrincipalOR where PrincipalOR = ") + db::SqlQuote(principalOR));
    if (!row.EOF_()) {
        // A null date column gives empty text; any other value is converted to a date and time and
        // formatted MM/dd/yyyy.
        const auto date = [&row](const char *name) {
            const QString column = QLatin1String(name);
            return row.IsNull(column) ? QString()
                                      : text::Format(row.Value(column).toDateTime(), QStringLiteral("MM/dd/yyyy"));
        };
        collectionDate = date("ReportDate");
        remittanceDate = date("RemitDate");
    }
    row.Close();

    printer.SetConnect(state.DBConnection);
    printer.ReceiptNum = principalOR;
    // These are cleared because the printer is passed in and may hold a hospital number or check
    // data from an earlier print.
    printer.Hospnum = QString();
    printer.PayMode = QStringLiteral("CASH");
    printer.CheckNo = QString();
    printer.CheckDate = QString();
    printer.Bank = QString();
    // The cashier printed is the head cashier named in the cash options, while UserID stays the
    // current user's employee code.
    printer.Cashier = GetEmployeeName(state.CashOptions.HeadCashierID);
    printer.UserID = CurrentUserEmployeeCode();
    printer.PrintPrincipal(collectionDate, remittanceDate);
}

} // namespace slipreprint
