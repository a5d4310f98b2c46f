#include "entry/save/ReceiptSave.h"
#include "main/modDepositsLeft.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"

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
        CheckTemporaryReceiptApplied(connection, tr, r.IDNum,
                                     code == QLatin1String("CO") ? QStringLiteral("V") : code.left(1), r.Caption);
    }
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

// Each applied temporary receipt is cancelled into the receipt, and the money it took pays this receipt alone:
// the hospital's procedure also releases the charges it had paid (its cash-assessment items and its charge
// slips), as cancelling it would, so that no charge stays paid by money that now pays another.
void ReceiptSave::ApplyTemporaryReceipts(db::Connection &connection, const QString &number)
{
    const QString &user = station.CurrentUserCode;
    const GridCells &applied = r.AppliedTRs;
    for (int row = 0; policy.CancelsAppliedTRs && row < applied.Rows(); ++row) {
        const QString pr = db::SqlQuote(applied.TextMatrix(row, AppliedTRCol::RefNum));
        connection.Execute(QStringLiteral("Billing..spCash_CancelPR ") + pr + QStringLiteral(", ") +
                           db::SqlQuote(user) + QStringLiteral(", ") + db::SqlQuote(number));
    }
}

} // namespace receiptsave
