/*
 * Normalizes a typed card transaction number, reads its header and posts its cancellation or
 * adjustment. PostCardCancellation rechecks the status under lock on a private connection and runs
 * the four commands from CardCancellationCommands inside one transaction. It commits only when all
 * of them have run, and it returns NotOnFile and AlreadyCancelled as messages rather than errors.
 */
#include "maintenance/modCardCancellation.h"

#include "main/WorkstationState.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowQueries.h"
#include "platform/db/SqlQuote.h"
#include "platform/db/Transaction.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"

using db::SqlQuote;

namespace cardcancel {

QString CardNumberOf(const QString &typed)
{
    QString number = typed.trimmed();
    // Only an upper-case "CC" prefix is recognised; anything else gets "CC" in front, e.g. " 7 "
    // becomes "CC7" and then "CC000007".
    if (!number.startsWith(QLatin1String("CC")))
        number = QStringLiteral("CC") + number;
    // The rest is taken after the first two characters, whether the prefix was typed or added
    // here.
    const QString rest = number.mid(2);
    if (text::IsNumeric(rest))
        number = QStringLiteral("CC") + text::Format(text::ToDouble(rest), QStringLiteral("000000"));
    return number;
}

std::optional<CardHeader> LoadCardHeader(db::Connection &connection, const QString &number)
{
    db::Recordset row = connection.OpenRecordset(QStringLiteral("BILLING..spCash_CardHeader ") + SqlQuote(number));
    // No row means the transaction is not on file; the recordset is closed before returning.
    if (row.EOF_()) {
        row.Close();
        return std::nullopt;
    }
    CardHeader header;
    header.Status = row.Text(QStringLiteral("Status"));
    header.TransDate = row.Text(QStringLiteral("TransDate"));
    header.PaymentFrom = row.Text(QStringLiteral("PaymentFrom"));
    header.Card = row.Text(QStringLiteral("Card"));
    row.Close();
    return header;
}

bool IsReversed(const QString &status)
{
    return status == QLatin1String("C") || status == QLatin1String("A");
}

QStringList CardCancellationCommands(const QString &number, int index)
{
    // Every command gets the same quoted number, and any index other than 0 is sent as '1'.
    const QString quoted = SqlQuote(number);
    return {QStringLiteral("billing..spCash_CancelAssessReceipt ") + quoted,
            QStringLiteral("billing..spCash_CardCancelHeader ") + quoted + QLatin1Char(',') +
                SqlQuote(index == 0 ? QStringLiteral("0") : QStringLiteral("1")),
            QStringLiteral("billing..spCash_CardCancelDetail ") + quoted,
            QStringLiteral("billing..spCash_CardCancelStockItems ") + quoted};
}

QString PostCardCancellation(const QString &typedNumber, int index)
{
    const QString number = typedNumber.trimmed();
    // A connection of its own keeps this transaction apart from work on the shared connection.
    db::ConnectionPtr connection = db::Connection::Open(SharedConnection().ConnectionString());
    {
        db::Transaction transaction(*connection);
        // Read again under the update lock: a transaction cancelled or adjusted here or at another workstation
        // since the check is not reversed a second time.
        db::Recordset header = LockedRead(*connection, QStringLiteral("isnull(Status, '') as Status"),
                                          QStringLiteral("BILLING..tbCashCardTransaction"),
                                          QStringLiteral("TransNum = ") + SqlQuote(number));
        const bool onFile = !header.EOF_();
        const QString status = onFile ? header.Text(QStringLiteral("Status")) : QString();
        header.Close();
        // Returning before Commit leaves the transaction uncommitted when it goes out of scope, so
        // a refusal writes nothing.
        if (!onFile)
            return QLatin1String(NotOnFile);
        if (IsReversed(status))
            return QLatin1String(AlreadyCancelled);
        // The commands run in the listed order; an error from any of them leaves the loop before
        // Commit.
        for (const QString &command : CardCancellationCommands(number, index))
            connection->Execute(command);
        transaction.Commit();
    }
    // The private connection is closed only after the commit.
    connection->Close();
    return QString();
}

QString PostedMessage(int index)
{
    return index == 0 ? QStringLiteral("OR has been CANCELLED.") : QStringLiteral("OR has been ADJUSTED.");
}

} // namespace cardcancel
