#pragma once

#include "main/modLockedReads.h"
#include "platform/text/Currency.h"

#include <QString>
#include <optional>

namespace db {
class Connection;
}

// Whether a charge slip or a cash assessment may still be paid. The charge-slip box checks a typed reference on
// the shared connection and shows the refusal; the receipt save checks every slip and assessment it pays again,
// on its own connection inside its transaction with the rows locked first, and refuses the save with the same
// message, so that one charge is paid by one receipt.
namespace slips {

// A cash assessment's status as BILLING..spCash_AssessStatus gives it; all 0 when it gives no row.
struct AssessmentStatus
{
    text::Currency Amount, Available, Revoked, Expired, Paid;
};
AssessmentStatus ReadAssessmentStatus(db::Connection &connection, const QString &reference);

// Why an assessment that is not available cannot be paid: revoked, expired or paid, in that order; nothing when
// the status gives no such reason.
std::optional<PostingRefused> AssessmentRefusal(const AssessmentStatus &status);

// A charge slip's status check (BILLING..spCash_ChargeStatus): a slip with an amount that is revoked, expired or
// paid is refused with its message; a slip without a status row or without an amount may be paid.
std::optional<PostingRefused> ChargeSlipRefusal(db::Connection &connection, const QString &reference);

// The receipt save's re-reads, on its connection inside its transaction: the assessment's rows
// (BILLING..tbCashAssessment) or the receipt lines that paid the slip (BILLING..tbCashChargeSlips by Reference)
// are read under the update lock first, then the status as the load checks it. A reference that can no longer be paid
// throws PostingRefused with the load's message after the reference ("AS0000101: This slip is already marked as paid.
// ..."); the lock stays to the end of the save's transaction.
void RecheckAssessment(db::Connection &posting, const QString &reference);
void RecheckChargeSlip(db::Connection &posting, const QString &reference);

} // namespace slips
