#pragma once

#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>

#include <optional>

// The cancellation and adjustment of a card transaction ("CC" and six digits). Every value enters SQL through
// db::SqlQuote; a database error reaches the caller as db::DbError.
namespace cardcancel {

// The number as the check takes it: trimmed, "CC" put in front when it does not begin with it, and a numeric
// rest from the third character written "000000" ("12" and "CC12" give "CC000012"; "CCAB" stays).
QString CardNumberOf(const QString &typed);

// The first row of "BILLING..spCash_CardHeader '<number>'"; nothing when the transaction is not on file.
struct CardHeader
{
    QString Status;    // "C" cancelled, "A" adjusted
    QString TransDate; // the general date form; empty when null
    QString PaymentFrom;
    QString Card;
};
std::optional<CardHeader> LoadCardHeader(db::Connection &connection, const QString &number);

// True for a transaction already cancelled ("C") or adjusted ("A"): either has been reversed once.
bool IsReversed(const QString &status);

inline const char *const NotOnFile = "This transaction is not on file.";
inline const char *const AlreadyCancelled = "This transaction has already been cancelled.";

// The four commands of a posting, in order: the assessment release, the header ('0' cancels, '1' adjusts), the
// lines and the stock items.
QStringList CardCancellationCommands(const QString &number, int index);

// Posts on a connection of its own opened on the shared connection's string, in one transaction. The header's
// status is read again there first, under the update lock: a transaction cancelled, adjusted (or gone) since the
// check is refused with its message and nothing is written. Empty on success; an error rolls everything back and
// reaches the caller.
QString PostCardCancellation(const QString &number, int index);

// "OR has been CANCELLED." (0) or "OR has been ADJUSTED." (1).
QString PostedMessage(int index);

} // namespace cardcancel
