/*
 * Finds the next receipt number not yet on file for one of the workstation's series. ChooseSeries
 * picks the counter, digit format, suffix and reporting rule from the site's separate-VAT switch,
 * the client code and the selected option. NextFreeOfSeries then builds candidates from a prefix,
 * the formatted counter and the suffix, and raises the counter until a lookup misses. The counters
 * are fields of the workstation's receipt series, written in place, so a search leaves them at the
 * number it returned. The sequence-mode number comes from the database's last sequence value
 * instead.
 */
#include "entry/save/modNextORNumber.h"

#include "main/HospitalLookups.h"
#include "main/WorkstationState.h"
#include "main/modSequenceCounter.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/text/Format.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/WindowKit.h"
#include "printing/clsOfficialReceipt.h"

namespace {

// One series of the search: its counter, format, suffix, and whether a used number is reported.
struct Series
{
    // Points into the workstation's ReceiptSeriesRecord, so raising it through the search changes
    // the workstation's own counter.
    double *counter = nullptr;
    QString format;
    QString suffix;
    bool reportUsed = true;
};

Series ChooseSeries(WorkstationState &ws, bool optVat, bool optVarmina)
{
    ReceiptSeriesRecord &rs = ws.ReceiptSeries;
    const QString &client = ws.SiteSettings.ClientCode;
    const QString sixDigits = QStringLiteral("00000#");
    // The checks run in order: Varmina wins when both options are selected, and FOTB's VAT option
    // falls through to the ordinary counter but keeps the VAT suffix.
    if (ws.SiteSettings.isSepORVAT && optVarmina)
        return {&rs.NextVarminaORNumber, sixDigits, rs.VarminaORSuffix, true};
    if (ws.SiteSettings.isSepORVAT && optVat && client != QLatin1String("FOTB"))
        return {&rs.NextVatORNumber, client == QLatin1String("ZERKU") ? QStringLiteral("0000#") : sixDigits,
                rs.VatORSuffix, true};
    if (ws.SiteSettings.isSepORVAT && optVat)
        return {&rs.NextORNumber, sixDigits, rs.VatORSuffix, true};
    // Without separate VAT series, or with neither option selected, the ordinary counter and
    // suffix are used; only QAV skips the used-number messages.
    return {&rs.NextORNumber, sixDigits, rs.ORSuffix, client != QLatin1String("QAV")};
}

// The first number of one series not on file; every number on file raises the counter, and is reported when the
// series says so.
QString NextFreeOfSeries(const QString &prefix, double &counter, const QString &format, const QString &suffix,
                         bool reportUsed = true)
{
    // Held for the whole loop and released on every return or exception.
    ui::Hourglass hourglass;
    clsOfficialReceipt receipt;
    // The loop ends only on a number that is not found. Example: a counter of 41 whose candidate
    // is on file is raised to 42, and the next candidate is built from 42.
    for (;;) {
        const QString candidate = prefix + text::Format(counter, format) + suffix;
        receipt.RetrieveReceipt(candidate);
        if (!receipt.ReceiptFound)
            return candidate;
        if (reportUsed)
            ui::MsgBox(receipt.RefNum + QStringLiteral(" was already used by ") + GetEmployeeName(receipt.UserID),
                       ui::vbInformation);
        counter += 1;
    }
}

} // namespace

QString GetNextFreeORNumber(WorkstationState &workstation, bool optVatSelected, bool optVarminaSelected)
{
    const Series series = ChooseSeries(workstation, optVatSelected, optVarminaSelected);
    return NextFreeOfSeries(QStringLiteral("OR"), *series.counter, series.format, series.suffix, series.reportUsed);
}

QString GetNextFreeManualORNumber(WorkstationState &workstation)
{
    ReceiptSeriesRecord &series = workstation.ReceiptSeries;
    return NextFreeOfSeries(QStringLiteral("OR"), series.NextManualORNumber, QStringLiteral("00000"),
                            series.ManualORSuffix);
}

QString GetNextFreePRNumber(WorkstationState &workstation)
{
    ReceiptSeriesRecord &series = workstation.ReceiptSeries;
    return NextFreeOfSeries(QStringLiteral("PR"), series.NextPRNumber, QStringLiteral("0000000"), series.ORSuffix);
}

QString NextSequenceORNumber(const WorkstationState &workstation)
{
    const std::optional<qint64> last = ReadSequenceRefnum(db::RequireConnection(workstation.DBConnection));
    // With no sequence row yet, the number is 1.
    const double number = last ? static_cast<double>(*last) + 1 : 1.0;
    return QStringLiteral("OR") + text::Format(number, QStringLiteral("000000#")) + workstation.ReceiptSeries.ORSuffix;
}
