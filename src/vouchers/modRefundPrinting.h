#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The printouts of the doctors' refund vouchers, through the report runner with values by position: the voucher
// forms (one template per case type), the refund summaries and the bank copy's payroll report. Errors of the
// runner (reports::ReportError, db::DbError) reach the caller.

// "DoctorsRefundHouseCase2.rpt" for case type "H", "DoctorsRefundPrivateCase2.rpt" for any other.
QString RefundVoucherTemplate(const QString &caseType);

// Opens the voucher form of the range (first, last, doctor code or empty for all, case type) as the current
// report.
void ShowRefundVoucherReport(const QString &first, const QString &last, const QString &doctor, const QString &caseType);
// Shows the current report in the modal viewer, captioned "Doctors Refund Report" and the case.
void ShowRefundVoucherViewer(const QString &caseType);

// The number of a voucher number as typed: digits, with or without "RF" before them; nothing for any other text.
std::optional<qint64> VoucherCounterOf(const QString &number);

// Prints every number of the range as its own report ("RF" and eight digits), copies times each, straight to the
// printer, stepping by number; a range whose ends are not voucher numbers, or whose first is above its last,
// prints nothing. Returns the numbers printed.
int PrintRefundVoucherCopies(const QString &first, const QString &last, const QString &doctor, const QString &caseType,
                             qint16 copies);

// Opens the summary template with its five values (start, end, an empty text, case type, kind) and shows it in
// a viewer of the main window, captioned "Doctors Refund Summary".
void ShowRefundSummary(const QString &templateName, const QString &kind, const QString &startDate,
                       const QString &endDate, const QString &caseType);

// Opens "DoctorsRefundSummaryBankFormat.rpt" for the day ("mm/dd/yyyy") and shows it in a viewer of the main
// window, captioned "Payroll for Doctors Report".
void ShowBankCopyReport(const QString &today);
