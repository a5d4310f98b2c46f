#pragma once

#include <QString>

enum class EntryWindowKind;
struct PostingWorkstation;

// What a receipt-entry window changes in the payment postings: one set of routines serves every window, and a
// window's policy says where it differs. The standard OR window records the start-up log-in's employee code as
// the user of its payment rows; the other three windows record the current user's code as the save found it.
enum class PostingUser {
    LoginEmployee, // LoginEmployeeCode
    CurrentUser,   // the EmployeeCode of the current user
};

// The form of a hospital-bill posting.
enum class BillPostingForm {
    Standard,     // the lump-sum deductions switch decides the amount and the company row
    SequenceMode, // no lump-sum switch; an out-patient line with a discount posts four rows; prints net
    Manual,       // the line's own amount always; a blank code stays blank; an out-patient line with a discount
                  // posts four rows (the room on the first too), checked after the last; no reference, loyalty
                  // or debit-card values; a doctor's fee prints under "FP" and its item
    Temporary,    // one row: the line's own amount, a blank code stays blank, the reference always, no
                  // withholding-tax, loyalty or debit-card values
};

// The withholding tax of a company line.
enum class CompanyWithholding {
    BySwitch,       // its pair of rows; ActivateShowCompanyWT on prints it as a row of its own and leaves it in
                    // the receivable, off deducts it
    AlwaysDeducted, // its pair of rows, always deducted from the receivable, never printed as a row of its own
    None,           // the line carries none: no rows, nothing deducted, nothing printed
};

struct PaymentPostingPolicy
{
    PostingUser User = PostingUser::LoginEmployee;
    BillPostingForm BillForm = BillPostingForm::Standard;

    // Deposits: a deposit into the debit card (IsDebitCardDeposit) posts the ID "CASH" and DepositTypeCode goes
    // in; without, the trimmed ID always and no deposit type.
    bool DepositDebitCardAndType = true;
    // Deposits: every line prints under "DEPOSIT" (else "DEPOSIT" for the code "DE" alone, "PARTIAL PAYMENT").
    bool DepositAlwaysPrintsDeposit = false;

    CompanyWithholding CompanyTax = CompanyWithholding::BySwitch;
    // Companies: a blank transaction code posts "CP" (else it stays blank).
    bool CompanyDefaultsTransCode = true;
    // Companies: the error list is checked after the three cash rows too (else after the account rows only).
    bool CompanyChecksCashRows = true;

    // Charge slips: hospital items print one by one while the item grid is short (else never).
    bool SlipItemisesItems = true;
    // Charge slips: an item prints its own quantity (else 1).
    bool SlipPrintsItemQuantity = true;
    // Charge slips: the line's withholding tax goes into the rows (else empty).
    bool SlipPassesWTax = true;
    // Charge slips: the error list is checked after the paid mark.
    bool SlipChecksMark = true;
};

// The policy of a window.
PaymentPostingPolicy PaymentPostingPolicyOf(EntryWindowKind kind);

// The user code of a payment row under the policy.
QString PostingUserCode(const PaymentPostingPolicy &policy, const PostingWorkstation &workstation);
