#pragma once

#include <QString>

enum class EntryWindowKind;

// What a receipt-entry window changes in the payment postings: one set of routines serves every window, and a
// window's policy says where it differs. The standard OR window records the start-up log-in's employee code as
// the user of its payment rows; the sequence-mode OR window records the current user's code, read anew for each
// row (after a re-log-in the rows carry the new user), and posts hospital bills in its own form.
enum class PostingUser {
    LoginEmployee, // LoginEmployeeCode
    CurrentUser,   // the EmployeeCode of the current user, read for each row
};

enum class BillPostingForm {
    Standard,     // the lump-sum deductions switch decides the amount and the company row
    SequenceMode, // no lump-sum switch; an out-patient line with a discount posts four rows; prints net
};

struct PaymentPostingPolicy
{
    PostingUser User = PostingUser::LoginEmployee;
    BillPostingForm BillForm = BillPostingForm::Standard;
};

// The policy of a window. The manual-OR and temporary-receipt windows record the current user; their other
// differences come with their own saves.
PaymentPostingPolicy PaymentPostingPolicyOf(EntryWindowKind kind);

// The user code of a payment row under the policy, read at the moment the row is built.
QString PostingUserCode(const PaymentPostingPolicy &policy);
