#pragma once

#include "main/modLockedReads.h"

#include <QString>
#include <optional>

class frmReceiptEntry;
namespace db {
class Connection;
}

// The "TR #" panel of the OR and manual-OR windows: temporary receipts ("PR" numbers) applied to the receipt.
namespace linelookups {

// The check of txtSearch as the focus leaves it. An empty box ends the panel: grdTR is disabled and, when a PR
// is listed, the TR total becomes the cash amount. Otherwise the number ("PR" put in front when it does not begin
// so, case-sensitive) is looked up with "billing..sp_Cash_LoadORNumber" on the shared connection: not on file,
// cancelled ("C") or already posted ("P") keeps the cashier in the box with its message; one listed already says
// "PR # already added"; an open one is added to grdTR (its number and amount) and to txtTRAmount.
void txtSearch_Validate(frmReceiptEntry &window, bool &cancel);

// Why a PR cannot be applied: not on file ("Receipt <PR> is not on file."), cancelled ("<PR> is already
// cancelled."), already posted ("<PR> is already posted.") or, open but with money already given back on it
// (a credit memo, refund or adjustment: what it took is no longer whole), "<PR> is already processed as Credit
// Memo or Refunded.", the last three under the window's caption; nothing when it is open and whole.
std::optional<PostingRefused> AppliedTRRefusal(const QString &number, bool onFile, const QString &status, bool returned,
                                               const QString &caption);

// Why an open PR cannot be applied although its status allows it: a charge it paid (an assessment item or a
// charge slip) is held by another receipt, paid since an OR that applied the PR was cancelled. The words name the
// charge and the receipt ("<charge> of <PR> is already paid by <receipt>. Cancel <PR> to give its money back."),
// under the window's caption; nothing when the PR's charges are its own or free. Locked inside a posting's
// transaction.
std::optional<PostingRefused> TRChargesRefusal(db::Connection &connection, const QString &number, bool locked,
                                               const QString &caption);

// The receipt save's re-read of a listed PR, on its connection inside its transaction: the PR's header is read
// under the update lock (LockReceipt) and a PR that another window or workstation applied, posted, cancelled or
// gave money back on since it was listed, or whose charges another receipt paid (TRChargesRefusal), throws
// PostingRefused with the panel's own message; the lock stays to the end of the save's transaction.
void RecheckAppliedTR(db::Connection &posting, const QString &number, const QString &caption);

} // namespace linelookups
