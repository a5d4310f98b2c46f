/*
 * Applies temporary receipts (PR numbers) to a receipt in two stages. txtSearch_Validate checks a
 * typed number on the shared connection, lists it in grdTR and adds its amount to txtTRAmount.
 * RecheckAppliedTR repeats the same checks at save time on the posting connection, with the PR's
 * header under an update lock. Both stages share the refusal rules: AppliedTRRefusal judges
 * whether the PR is on file, its status and any returns, and TRChargesRefusal judges whether
 * another receipt paid its charges. The entry stage shows a refusal and sets cancel; the save
 * stage throws it.
 */
#include "entry/linelookups/modAppliedTR.h"

#include "entry/window/EntryControls.h"
#include "entry/window/ReceiptGridColumns.h"
#include "entry/window/clsReceiptEntry.h"
#include "entry/window/frmReceiptEntry.h"
#include "main/WorkstationState.h"
#include "main/modReceiptLineBalance.h"
#include "main/modTRCharges.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"
#include "platform/ui/Grid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/WindowKit.h"

#include <QLineEdit>

namespace linelookups {

using entry::SetTextOf;

void txtSearch_Validate(frmReceiptEntry &window, bool &cancel)
{
    // A window without the search box has no TR panel to check.
    if (!window.txtSearch)
        return;
    ui::GridModel &applied = window.Engine().grdTR;
    QString number = entry::TrimmedText(window.txtSearch);
    // The trimmed number is written back so the box shows exactly what is looked up.
    SetTextOf(window.txtSearch, number);

    // Cancel stays false here, so the focus is free to leave an empty box.
    if (number.isEmpty()) {
        entry::SetEnabled(window.grdTR, false);
        if (window.txtCashAmount && window.txtCashAmount->isVisible())
            entry::SetFocusTo(window.txtCashAmount);
        // Only listed PRs pay the receipt: with none the cash typed stays.
        if (applied.Rows() > 0)
            SetTextOf(window.txtCashAmount, entry::TextOf(window.txtTRAmount));
        return;
    }
    // The test is case-sensitive: "123" becomes "PR123", but "pr123" also gets the prefix.
    if (!number.startsWith(QLatin1String("PR"))) {
        number.prepend(QLatin1String("PR"));
        SetTextOf(window.txtSearch, number);
    }

    const ui::Hourglass hourglass;
    db::Recordset receipt =
        SharedConnection().OpenRecordset(QStringLiteral("billing..sp_Cash_LoadORNumber ") + db::SqlQuote(number));
    // AppliedTRRefusal with onFile false always returns a refusal, so the optional is dereferenced
    // directly.
    if (receipt.EOF_()) {
        receipt.Close();
        const PostingRefused refusal = *AppliedTRRefusal(number, false, QString(), false, window.windowTitle());
        ui::MsgBox(refusal.Message, refusal.Icon, refusal.Title);
        cancel = true;
        return;
    }
    const QString status = receipt.Text(QStringLiteral("Status"));
    const QString refNum = receipt.Text(QStringLiteral("RefNum"));
    const QString amount = text::CStr(text::ToDouble(receipt.Text(QStringLiteral("Amount"))));
    receipt.Close();
    // The returns query runs only for a PR that is neither cancelled nor posted; those are refused
    // by status first anyway.
    const bool returned =
        status != QLatin1String("C") && status != QLatin1String("P") && ReceiptHasReturns(SharedConnection(), refNum);
    if (const std::optional<PostingRefused> refusal =
            AppliedTRRefusal(number, true, status, returned, window.windowTitle())) {
        ui::MsgBox(refusal->Message, refusal->Icon, refusal->Title);
        cancel = true;
        return;
    }
    // locked is false: this read runs on the shared connection, outside any posting transaction.
    if (const std::optional<PostingRefused> refusal =
            TRChargesRefusal(SharedConnection(), refNum, false, window.windowTitle())) {
        ui::MsgBox(refusal->Message, refusal->Icon, refusal->Title);
        cancel = true;
        return;
    }

    // The grid is enabled as soon as the PR passes every check, even when it turns out to be
    // listed already.
    entry::SetEnabled(window.grdTR, true);
    // Duplicates are matched on the RefNum read from the header, not on the text typed in the box.
    for (int row = 0; row < applied.Rows(); ++row) {
        if (applied.TextMatrix(row, AppliedTRCol::RefNum) == refNum) {
            ui::MsgBox(QStringLiteral("PR # already added"), ui::vbInformation);
            SetTextOf(window.txtSearch, QString());
            // A duplicate is not a refusal: the box is emptied and cancel stays false, so the
            // cashier may leave it.
            return;
        }
    }
    // The new row is appended at the end; the old row count is its index.
    const int row = applied.Rows();
    applied.SetRows(row + 1);
    applied.SetTextMatrix(row, AppliedTRCol::RefNum, refNum);
    applied.SetTextMatrix(row, AppliedTRCol::Amount, amount);
    SetTextOf(window.txtSearch, QString());
    // The TR total is a running sum of Val values: a total of 1500 plus an amount of 250.5 gives
    // 1750.5, written back as text.
    SetTextOf(window.txtTRAmount, text::CStr(text::Val(entry::TextOf(window.txtTRAmount)) + text::Val(amount)));
}

// The checks run in a fixed order (on file, "C", "P", returned), and only the first one that fails
// is reported. The not-on-file refusal carries an empty title, not the caption.
std::optional<PostingRefused> AppliedTRRefusal(const QString &number, bool onFile, const QString &status, bool returned,
                                               const QString &caption)
{
    if (!onFile)
        return PostingRefused{QStringLiteral("Receipt ") + number + QStringLiteral(" is not on file."),
                              ui::vbInformation, QString()};
    if (status == QLatin1String("C"))
        return PostingRefused{number + QStringLiteral(" is already cancelled."), ui::vbExclamation, caption};
    if (status == QLatin1String("P"))
        return PostingRefused{number + QStringLiteral(" is already posted."), ui::vbExclamation, caption};
    if (returned)
        return PostingRefused{AlreadyReturnedMessage(number), ui::vbExclamation, caption};
    return std::nullopt;
}

std::optional<PostingRefused> TRChargesRefusal(db::Connection &connection, const QString &number, bool locked,
                                               const QString &caption)
{
    // locked is passed through, so the charge check takes locks only inside the save's
    // transaction.
    if (const std::optional<TRChargePaid> paid = TRChargePaidByAnother(connection, number, locked))
        return PostingRefused{TRChargePaidMessage(number, *paid), ui::vbExclamation, caption};
    return std::nullopt;
}

void RecheckAppliedTR(db::Connection &posting, const QString &number, const QString &caption)
{
    // An empty result from LockReceipt becomes onFile false below, which gives the "not on file"
    // refusal.
    const std::optional<LockedReceipt> receipt = LockReceipt(posting, number);
    // Returns are looked for only while the locked receipt is not Closed().
    const bool returned = receipt && !receipt->Closed() && ReceiptHasReturns(posting, number);
    // The refusal is thrown rather than shown, so the save's caller receives it with the same
    // message the panel would show.
    if (const std::optional<PostingRefused> refusal =
            AppliedTRRefusal(number, receipt.has_value(), receipt ? receipt->Status : QString(), returned, caption))
        throw *refusal;
    // Its charges, paid by another receipt since it was listed or since an OR applying it was cancelled.
    if (const std::optional<PostingRefused> refusal = TRChargesRefusal(posting, number, true, caption))
        throw *refusal;
}

} // namespace linelookups
