#pragma once

#include "platform/db/Connection.h"

#include <QString>
#include <optional>

// A temporary receipt's charges go with its money: the cash-assessment items of its posted items and the charge
// slips of its line records are released when an OR applies it, and are its own again when that OR is cancelled,
// unless another receipt paid them meanwhile. Such a temporary receipt may only give its money back: the "TR #"
// panel and the receipt save refuse to apply it, TR Posting refuses to post it.

// A charge of the temporary receipt that another receipt holds paid: the assessment or charge slip, and the receipt.
struct TRChargePaid
{
    QString Charge;
    QString Receipt;
};

// The first charge of the temporary receipt that a receipt other than itself holds paid; nothing when none does.
// Locked, the charges' rows are read under the update lock held to the end of the caller's transaction (a posting's
// re-read), so that a save paying the same charge waits for it. Values enter the SQL through db::SqlQuote; a
// database error reaches the caller as db::DbError.
std::optional<TRChargePaid> TRChargePaidByAnother(db::Connection &connection, const QString &tr, bool locked);

// "<charge> of <tr> is already paid by <receipt>. Cancel <tr> to give its money back."
QString TRChargePaidMessage(const QString &tr, const TRChargePaid &paid);
