#include "entry/save/SavePolicy.h"

#include "entry/window/clsReceiptEntry.h"

SavePolicy SavePolicyOf(EntryWindowKind kind)
{
    SavePolicy policy;
    switch (kind) {
    case EntryWindowKind::Standard:
    case EntryWindowKind::SequenceMode: break;
    case EntryWindowKind::Temporary:
        // Only a deposit code posts deposits; otherwise as the manual window.
        policy.DepositLetters = QStringLiteral("D");
        [[fallthrough]];
    case EntryWindowKind::Manual:
        // The manual window has no OT code, no missing-code refusal, no cash assessment of a registered payer
        // and no pharmacy case.
        policy.OtherPostsDeposit = false;
        policy.RefusesMissingTransCode = false;
        policy.AssessesRegisteredCashPayer = false;
        policy.PharmacyLinesAssessed = false;
        break;
    }
    return policy;
}
