#include "entry/save/ReceiptSave.h"
#include "main/modDepositsLeft.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"

#include <algorithm>

namespace receiptsave {

// The temporary receipts listed in the "TR #" panel, read again before the first line is posted: one that
// another window or workstation applied, posted or cancelled since it was listed refuses the save. The lock
// taken here is held to the commit, which also cancels them into the receipt.
void ReceiptSave::RecheckAppliedTRs(db::Connection &connection)
{
    const auto &recheck = SaveHooks::Instance().RecheckAppliedTR;
    const GridCells &applied = r.AppliedTRs;
    if (!recheck || !policy.CancelsAppliedTRs)
        return;
    for (int row = 0; row < applied.Rows(); ++row) {
        const QString tr = applied.TextMatrix(row, AppliedTRCol::RefNum);
        recheck(connection, tr, r.Caption);
        // A TR that holds a patient's deposit moves it off his bill unless this receipt pays the same bill: never
        // beyond what is left of his deposits once a refund or a debit card paid some out.
        CheckTemporaryReceiptApplied(connection, tr, r.IDNum, MasterPaymentType(), r.Caption);
    }
}

QString ReceiptSave::MasterPaymentType() const
{
    return code == QLatin1String("CO") ? QStringLiteral("V") : code.left(1);
}

// The charge slip or cash assessment that the line is about to mark paid, read again: one that another receipt
// paid (or its department revoked, or that expired) since the line was loaded refuses the save.
void ReceiptSave::RecheckLineCharge(db::Connection &connection, const PostingRoutines &routines,
                                    const PostingRoutine &routine, const LineValues &line)
{
    const SaveHooks &hooks = SaveHooks::Instance();
    if (&routine == &routines.PostChargeSlipLine) {
        if (hooks.RecheckChargeSlip)
            hooks.RecheckChargeSlip(connection, line.Reference);
        return;
    }
    // A loaded assessment's line, not the registered cash payer's manual line that makes a new one.
    const bool paysAssessment = &routine == &routines.PostPackageLine || &routine == &routines.PostAssessmentLine ||
                                &routine == &routines.PostAssessedChargeLine;
    if (paysAssessment && line.SlipMark == QLatin1String("*") && hooks.RecheckAssessment)
        hooks.RecheckAssessment(connection, line.Reference);
}

// The temporary receipts listed in the "TR #" panel, with the money each took, the largest first (listed order
// among equals), for the receipts of the save to take whole.
void ReceiptSave::ReadAppliedTRs()
{
    appliedLeft.clear();
    const GridCells &applied = r.AppliedTRs;
    for (int row = 0; policy.CancelsAppliedTRs && row < applied.Rows(); ++row)
        appliedLeft.append({row, CellAmount(applied.TextMatrix(row, AppliedTRCol::Amount))});
    std::stable_sort(appliedLeft.begin(), appliedLeft.end(),
                     [](const auto &a, const auto &b) { return a.second > b.second; });
}

// The applied temporary receipts that the receipt takes: each whose money the room left of its total still holds
// (room lowered by it), or, without a room (the save's last receipt), every one left.
void ReceiptSave::PlaceAppliedTRs(ReceiptPart &part, Currency *room)
{
    for (auto it = appliedLeft.begin(); it != appliedLeft.end();) {
        if (room && it->second > *room) {
            ++it;
            continue;
        }
        if (room)
            *room -= it->second;
        part.AppliedRows.append(it->first);
        part.Applied += it->second;
        it = appliedLeft.erase(it);
    }
    std::sort(part.AppliedRows.begin(), part.AppliedRows.end());
}

// Each temporary receipt the receipt took is cancelled into it, and the money it took pays this receipt alone:
// the hospital's procedure also releases the charges it had paid (its cash-assessment items and its charge
// slips), as cancelling it would, so that no charge stays paid by money that now pays another.
void ReceiptSave::ApplyTemporaryReceipts(db::Connection &connection, const ReceiptPart &part)
{
    const QString &user = station.CurrentUserCode;
    for (int row : part.AppliedRows) {
        const QString pr = db::SqlQuote(r.AppliedTRs.TextMatrix(row, AppliedTRCol::RefNum));
        connection.Execute(QStringLiteral("Billing..spCash_CancelPR ") + pr + QStringLiteral(", ") +
                           db::SqlQuote(user) + QStringLiteral(", ") + db::SqlQuote(part.ReceiptNumber));
    }
}

} // namespace receiptsave
