/*
 * Picks refund-voucher and refund-summary templates, opens each in the report runner with
 * positional parameters, then shows or prints it. Every template path is ReportFolder plus the
 * file name, and "Billing" is always OpenReport's first argument. VoucherCounterOf turns voucher
 * numbers into counters. PrintRefundVoucherCopies walks the counter range, opening and printing
 * one report per voucher. The summary and bank-copy views open their report under an hourglass,
 * then show the runner's current report.
 */
#include "vouchers/modRefundPrinting.h"

#include "main/WorkstationState.h"
#include "platform/text/Format.h"
#include "platform/ui/WindowKit.h"
#include "printing/modReportRunner.h"

#include <QApplication>
#include <QRegularExpression>

namespace {

QString TemplatePath(const QString &fileName)
{
    return WorkstationState::Instance().ReportFolder + QStringLiteral("\\") + fileName;
}

} // namespace

QString RefundVoucherTemplate(const QString &caseType)
{
    // Only an exact "H" selects the house-case template; "h", an empty string or any other code
    // gives the private-case one.
    return caseType == QLatin1String("H") ? QStringLiteral("DoctorsRefundHouseCase2.rpt")
                                          : QStringLiteral("DoctorsRefundPrivateCase2.rpt");
}

void ShowRefundVoucherReport(const QString &first, const QString &last, const QString &doctor, const QString &caseType)
{
    // Parameters are passed in the order first, last, doctor, caseType; a single voucher uses the
    // same number for first and last.
    OpenReport(QStringLiteral("Billing"), TemplatePath(RefundVoucherTemplate(caseType)),
               {first, last, doctor, caseType});
}

void ShowRefundVoucherViewer(const QString &caseType)
{
    // Shows whatever report the runner currently holds, so ShowRefundVoucherReport has to run
    // first.
    ShowReport(false,
               QStringLiteral("Doctors Refund Report") +
                   (caseType == QLatin1String("H") ? QStringLiteral("House Case") : QStringLiteral("Private Case")),
               false, true);
}

std::optional<qint64> VoucherCounterOf(const QString &number)
{
    // Input is trimmed and the "RF" prefix is optional and case-insensitive. For example,
    // "RF0000000123" and " 123 " both give 123, and "rf12" gives 12. "RF", "RF-1" or sixteen or
    // more digits give nullopt. Fifteen digits always fit in qint64.
    static const QRegularExpression form(QStringLiteral("^(?:RF)?([0-9]{1,15})$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(number.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toLongLong();
}

int PrintRefundVoucherCopies(const QString &first, const QString &last, const QString &doctor, const QString &caseType,
                             qint16 copies)
{
    const std::optional<qint64> from = VoucherCounterOf(first);
    const std::optional<qint64> to = VoucherCounterOf(last);
    // If either end cannot be parsed, nothing is opened and zero is returned. A start above the
    // end also prints nothing.
    if (!from || !to)
        return 0;
    int printed = 0;
    for (qint64 counter = *from; counter <= *to; ++counter) {
        // Each counter is rebuilt with eight-digit zero padding. For example, counters 5 to 7 give
        // RF00000005, RF00000006 and RF00000007, which is three reports and a return of 3.
        const QString number = QStringLiteral("RF") + text::Format(double(counter), QStringLiteral("00000000"));
        ShowRefundVoucherReport(number, number, doctor, caseType);
        // Prints the report just opened for this number, copies times.
        PrintReportCopies(true, copies);
        ++printed;
    }
    return printed;
}

void ShowRefundSummary(const QString &templateName, const QString &kind, const QString &startDate,
                       const QString &endDate, const QString &caseType)
{
    {
        // The inner block ends the hourglass before ShowReport, so the busy cursor covers only the
        // opening of the report.
        ui::Hourglass wait;
        // The third parameter is passed empty; kind goes last, after caseType.
        OpenReport(QStringLiteral("Billing"), TemplatePath(templateName),
                   {startDate, endDate, QString(), caseType, kind});
    }
    ShowReport(false, QStringLiteral("Doctors Refund Summary"), false, false);
}

void ShowBankCopyReport(const QString &today)
{
    {
        ui::Hourglass wait;
        // This template takes a single parameter, the caller's today string.
        OpenReport(QStringLiteral("Billing"), TemplatePath(QStringLiteral("DoctorsRefundSummaryBankFormat.rpt")),
                   {today});
    }
    ShowReport(false, QStringLiteral("Payroll for Doctors Report"), false, false);
}
