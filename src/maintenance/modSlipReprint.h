#pragma once

#include <QString>
#include <QVariantList>

class clsReceiptPrinting;

// The reprints of what is not a receipt: a credit memo or an assessment slip through the report runner, and the
// principal-OR summary through the receipt printer.
namespace slipreprint {

// The report a slip reprint opens on "Billing": the template path (ReportFolder and the file), the parameter
// values in order and the viewer caption. ReportType 1: "\CreditMemo.rpt" with (number, 2, "REPRINT"), caption
// "Credit Memo"; any other: "\AssessSlip.rpt" with (number, HospitalAddress, the current user's EmployeeName),
// caption "Assessment Slip". The number goes in as typed, also when empty.
struct SlipReport
{
    QString Path;
    QVariantList Values;
    QString Caption;
};
SlipReport SlipReportFor(int reportType, const QString &number);

// Opens the slip's report (OpenReport, which also writes the audit line). ShowSlipReport then shows it in the
// modeless viewer without the group tree and without printing directly.
void OpenSlipReport(const SlipReport &report);
void ShowSlipReport(const SlipReport &report);

// Prints the principal-OR summary of principalOR: its collection and remittance dates from tbCashPrincipalOR
// ("MM/dd/yyyy", empty when null or when the principal OR is not on file), the printer connected to the shared
// connection (which empties the user's print buffer) and set as for a cash collection under the head cashier's
// name. A database or report error reaches the caller.
void PrintPrincipalOR(clsReceiptPrinting &printer, const QString &principalOR);

} // namespace slipreprint
