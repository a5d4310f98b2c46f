#pragma once

#include "platform/db/Connection.h"
#include "platform/db/RowQueries.h"
#include "platform/ui/Failures.h"

#include <QString>
#include <QVariant>
#include <optional>

// The reads that a posting of money already taken (a cancellation, adjustment, credit memo, refund, release,
// batch or re-numbering) makes again inside its own transaction, before it writes. The first of them takes an
// update lock that both the hospital's server and the stand-in honour (db::LockedRead) and holds it to the end of
// the transaction: a second workstation posting on the same receipt, advise, request or voucher waits there until
// the first has ended, and then reads what the first wrote. A state that changed since the window loaded it
// refuses the posting with that check's own message (PostingRefused) before anything is written.

// A posting refused by a check read again in its transaction: the check's message, icon and title (empty: the
// program's title), as the window shows the same check at load. A ui::Refusal, so that a refusal no window
// catches is still shown as the system words it by the program's last-resort net.
struct PostingRefused : ui::Refusal
{
    using ui::Refusal::Refusal;
};

// A receipt's header as the postings re-read it under the lock; nothing when the receipt is not on file.
struct LockedReceipt
{
    QString Status; // "C" cancelled, "P" posted (a temporary receipt), else open
    QString UserID;
    QVariant CutOffDate;
    bool Closed() const { return Status == QLatin1String("C") || Status == QLatin1String("P"); }
};
std::optional<LockedReceipt> LockReceipt(db::Connection &posting, const QString &number);
