/*
 * Builds the receipt-inquiry command texts and runs them on the connection the caller gives,
 * turning each returned row into a list of column texts. SearchReceipts takes the collection date
 * from the workstation's receipt series and writes the cashier's audit line after reading the
 * rows. InquiryDetails only reads. Both close their recordset before returning.
 */
#include "maintenance/modReceiptInquiry.h"

#include "lookups/clsCashier.h"
#include "main/WorkstationState.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Format.h"

using db::SqlQuote;

namespace inquiry {

QString BuildInquiryListCommand(const QDate &collectionDate, const QString &search, bool past)
{
    // Each of the three values is quoted on its own and then joined by a comma with no blank, and
    // the past flag goes in as the text 1 or 0.
    return QStringLiteral("BILLING..spCash_InquiryList ") +
           QStringList{SqlQuote(text::Format(collectionDate, QStringLiteral("MM/dd/yyyy"))), SqlQuote(search),
                       SqlQuote(past ? QStringLiteral("1") : QStringLiteral("0"))}
               .join(QLatin1Char(','));
}

QString BuildInquiryDetailCommand(const QString &number)
{
    return QStringLiteral("BILLING..spCash_InquiryDetail ") + SqlQuote(number);
}

QList<IssuedRow> SearchReceipts(db::Connection &connection, const QString &search, bool past)
{
    const WorkstationState &state = WorkstationState::Instance();
    QList<IssuedRow> found;
    db::Recordset rows =
        connection.OpenRecordset(BuildInquiryListCommand(state.ReceiptSeries.CollectionDate, search, past));
    for (; !rows.EOF_(); rows.MoveNext()) {
        IssuedRow row;
        // The order of these names is the order of the six entries in each IssuedRow, so it must
        // keep matching the header's list.
        for (const char *name : {"Receipt #", "Payment From", "Report Date", "Status", "Cashier", "Shift"})
            row << rows.Text(QLatin1String(name));
        found << row;
    }
    // Written also when nothing was found: the audit line records every search.
    clsCashier::Instance().Update_LogFile(state.CollectorID,
                                          QStringLiteral("Open Receipt Inquiry for OR#") + search + QLatin1Char(';'));
    rows.Close();
    return found;
}

QList<DetailRow> InquiryDetails(db::Connection &connection, const QString &number)
{
    QList<DetailRow> lines;
    db::Recordset rows = connection.OpenRecordset(BuildInquiryDetailCommand(number));
    for (; !rows.EOF_(); rows.MoveNext()) {
        const QVariant amount = rows.Value(QStringLiteral("Amount"));
        lines << DetailRow{rows.Text(QStringLiteral("Code")), rows.Text(QStringLiteral("Description")),
                           text::FormatNumber(amount.toDouble())};
    }
    rows.Close();
    return lines;
}

} // namespace inquiry
