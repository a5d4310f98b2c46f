/*
 * Reads the status of an assessment (spCash_AssessStatus) or a charge slip (spCash_ChargeStatus)
 * and turns it into an optional refusal. Revoked, expired and paid are tested in that order, so
 * only the first reason that applies is reported. The load paths show the refusal. The Recheck
 * functions run on the posting connection: they do a LockedRead of the slip's row, re-read the
 * status, and throw the refusal as a PostingRefused prefixed with the reference.
 */
#include "entry/slips/modPayableChecks.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/MsgBox.h"

namespace slips {

namespace {

using text::Currency;

// A status column as money: a Null, or a value that is no number, counts 0.
Currency Column(const db::Recordset &rs, const QString &name)
{
    bool ok = false;
    const double value = rs.Value(name).toDouble(&ok);
    // For example, a Null Paid column gives zero, so it never refuses.
    return ok ? Currency(value) : Currency();
}

PostingRefused Refusal(const char *message, int icon)
{
    // The title is left empty.
    return PostingRefused{QString::fromLatin1(message), icon, QString()};
}

// The save names the reference it refuses: the cashier may have several lines.
[[noreturn]] void RefuseSave(const QString &reference, const PostingRefused &refusal)
{
    // For example, reference "CS100" on a paid slip gives "CS100: This charge slip is already
    // marked as paid. Please type another slip.", keeping the icon and title.
    throw PostingRefused{reference + QStringLiteral(": ") + refusal.Message, refusal.Icon, refusal.Title};
}

} // namespace

AssessmentStatus ReadAssessmentStatus(db::Connection &connection, const QString &reference)
{
    AssessmentStatus status;
    db::Recordset rs =
        connection.OpenRecordset(QStringLiteral("BILLING..spCash_AssessStatus ") + db::SqlQuote(reference));
    // Only the first status row is read, and the recordset is closed whether or not a row came
    // back.
    if (!rs.EOF_()) {
        status.Amount = Column(rs, QStringLiteral("Amount"));
        status.Available = Column(rs, QStringLiteral("Available"));
        status.Revoked = Column(rs, QStringLiteral("Revoked"));
        status.Expired = Column(rs, QStringLiteral("Expired"));
        status.Paid = Column(rs, QStringLiteral("Paid"));
    }
    rs.Close();
    return status;
}

std::optional<PostingRefused> AssessmentRefusal(const AssessmentStatus &status)
{
    const Currency zero;
    // Amount and Available are not looked at here; the caller decides whether they matter. A slip
    // that is both revoked and paid is reported as revoked.
    if (status.Revoked > zero)
        return Refusal("This slip was revoked by the cost center. Please instruct the patient to secure a new slip.",
                       ui::vbExclamation);
    if (status.Expired > zero)
        return Refusal("This slip is already expired. Please instruct the patient to secure a new slip.",
                       ui::vbExclamation);
    if (status.Paid > zero)
        return Refusal("This slip is already marked as paid. Please type another slip.", ui::vbInformation);
    return std::nullopt;
}

std::optional<PostingRefused> ChargeSlipRefusal(db::Connection &connection, const QString &reference)
{
    db::Recordset rs =
        connection.OpenRecordset(QStringLiteral("BILLING..spCash_ChargeStatus ") + db::SqlQuote(reference));
    // A reference with no status row is not refused. The load then decides by whether the slip has
    // items.
    if (rs.EOF_())
        return std::nullopt;
    const Currency zero;
    const Currency amount = Column(rs, QStringLiteral("Amount"));
    const Currency revoked = Column(rs, QStringLiteral("Revoked"));
    const Currency expired = Column(rs, QStringLiteral("Expired"));
    const Currency paid = Column(rs, QStringLiteral("Paid"));
    rs.Close();
    // The revoked, expired and paid columns count only for a slip with an amount.
    if (amount <= zero)
        return std::nullopt;
    if (revoked > zero)
        return Refusal("This slip was revoked by the cost center. Please instruct the patient to secure a new slip.",
                       ui::vbExclamation);
    if (expired > zero)
        return Refusal("This slip is already expired. Please instruct the patient to secure a new slip.",
                       ui::vbExclamation);
    if (paid > zero)
        return Refusal("This charge slip is already marked as paid. Please type another slip.", ui::vbInformation);
    return std::nullopt;
}

void RecheckAssessment(db::Connection &posting, const QString &reference)
{
    // LockedRead runs on the posting connection before the status is read. Its recordset is closed
    // without being read.
    LockedRead(posting, QStringLiteral("RefNum"), QStringLiteral("BILLING..tbCashAssessment"),
               QStringLiteral("RefNum = ") + db::SqlQuote(reference))
        .Close();
    // As the load decides: an assessment still available may be paid, whatever else its status says.
    const AssessmentStatus status = ReadAssessmentStatus(posting, reference);
    // For example, Amount 500, Available 0 and Paid 500 is refused, while Available 100 passes
    // even with Paid above zero.
    if (status.Amount <= Currency() || status.Available > Currency())
        return;
    if (const std::optional<PostingRefused> refusal = AssessmentRefusal(status))
        RefuseSave(reference, *refusal);
}

void RecheckChargeSlip(db::Connection &posting, const QString &reference)
{
    LockedRead(posting, QStringLiteral("RefNum"), QStringLiteral("BILLING..tbCashChargeSlips"),
               QStringLiteral("Reference = ") + db::SqlQuote(reference))
        .Close();
    // There is no Available test here. The rule that revoked, expired and paid count only for a
    // slip with an amount comes from ChargeSlipRefusal.
    if (const std::optional<PostingRefused> refusal = ChargeSlipRefusal(posting, reference))
        RefuseSave(reference, *refusal);
}

} // namespace slips
