#include "entry/payments/PaymentPostingPolicy.h"

#include "entry/window/clsReceiptEntry.h"
#include "main/WorkstationState.h"

PaymentPostingPolicy PaymentPostingPolicyOf(EntryWindowKind kind)
{
    switch (kind) {
    case EntryWindowKind::Standard: return {PostingUser::LoginEmployee, BillPostingForm::Standard};
    case EntryWindowKind::SequenceMode: return {PostingUser::CurrentUser, BillPostingForm::SequenceMode};
    case EntryWindowKind::Manual:
    case EntryWindowKind::Temporary: break;
    }
    return {PostingUser::CurrentUser, BillPostingForm::Standard};
}

QString PostingUserCode(const PaymentPostingPolicy &policy)
{
    if (policy.User == PostingUser::CurrentUser)
        return CurrentUserEmployeeCode();
    return WorkstationState::Instance().LoginEmployeeCode;
}
