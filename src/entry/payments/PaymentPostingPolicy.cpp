#include "entry/payments/PaymentPostingPolicy.h"

#include "entry/save/SaveHooks.h"
#include "entry/window/clsReceiptEntry.h"

PaymentPostingPolicy PaymentPostingPolicyOf(EntryWindowKind kind)
{
    PaymentPostingPolicy policy;
    switch (kind) {
    case EntryWindowKind::Standard: break;
    case EntryWindowKind::SequenceMode:
        policy.User = PostingUser::CurrentUser;
        policy.BillForm = BillPostingForm::SequenceMode;
        break;
    case EntryWindowKind::Manual:
        // A manual OR is typed from the booklet: no debit card, no deposit type, the withholding tax always off
        // the receivable, and fewer error-list checks.
        policy.User = PostingUser::CurrentUser;
        policy.BillForm = BillPostingForm::Manual;
        policy.DepositDebitCardAndType = false;
        policy.CompanyTax = CompanyWithholding::AlwaysDeducted;
        policy.CompanyDefaultsTransCode = false;
        policy.CompanyChecksCashRows = false;
        policy.SlipChecksMark = false;
        break;
    case EntryWindowKind::Temporary:
        // A temporary receipt carries no withholding tax and prints each slip as one line.
        policy.User = PostingUser::CurrentUser;
        policy.BillForm = BillPostingForm::Temporary;
        policy.DepositDebitCardAndType = false;
        policy.DepositAlwaysPrintsDeposit = true;
        policy.CompanyTax = CompanyWithholding::None;
        policy.SlipItemisesItems = false;
        policy.SlipPrintsItemQuantity = false;
        policy.SlipPassesWTax = false;
        policy.SlipChecksMark = false;
        break;
    }
    return policy;
}

QString PostingUserCode(const PaymentPostingPolicy &policy, const PostingWorkstation &workstation)
{
    if (policy.User == PostingUser::CurrentUser)
        return workstation.CurrentUserCode;
    return workstation.LoginEmployeeCode;
}
