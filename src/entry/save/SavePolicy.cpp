#include "entry/save/SavePolicy.h"

#include "entry/window/clsReceiptEntry.h"

SavePolicy SavePolicyOf(EntryWindowKind kind)
{
    SavePolicy policy;
    switch (kind) {
    case EntryWindowKind::Standard:
        policy.RecordsLoginUser = true;
        policy.RecordsVersion = true;
        break;
    case EntryWindowKind::SequenceMode:
        policy.AlwaysHospitalSequence = true;
        policy.SequenceNumberUsed = QStringLiteral(". Please contact IT Department for assistance.");
        policy.ReceiptInformationNamesAccount = false;
        policy.LoyaltyCardOnlyToHolders = true;
        policy.RedemptionPrintsCardAsItem = true;
        policy.PrintsCompanyAddress = false;
        break;
    case EntryWindowKind::Manual:
    case EntryWindowKind::Temporary:
        // The older windows: the typed number, their questions before the transaction, the error list looked at
        // after every command, no bank, discount holder or bill follow-ups in the OR master, no lump-sum or
        // package particulars. No OT code, no missing-code refusal, no cash assessment of a registered payer and
        // no pharmacy case in choosing a line's posting.
        policy.TypedNumber = true;
        policy.ChecksErrorList = true;
        policy.RecordsHolderAndBank = false;
        policy.WritesBillFollowUps = false;
        policy.LumpsumReferenceSeparate = false;
        policy.PackageDescriptionAsText = false;
        policy.PrintsCompanyAddress = false;
        policy.OtherPostsDeposit = false;
        policy.RefusesMissingTransCode = false;
        policy.AssessesRegisteredCashPayer = false;
        policy.PharmacyLinesAssessed = false;
        if (kind == EntryWindowKind::Manual) {
            policy.Counter = SavePolicy::Series::Manual;
            policy.ReceiptKind = 1;
            policy.Form = SavePolicy::Print::Manual;
            break;
        }
        // The temporary receipt asks nothing, counts nothing, never splits, writes no loyalty rows or applied TRs,
        // keeps its typed particulars and posts deposits under the deposit code alone.
        policy.Counter = SavePolicy::Series::Temporary;
        policy.Form = SavePolicy::Print::Temporary;
        policy.AsksLoyaltyQuestions = false;
        policy.CountsLines = false;
        policy.CompanyParticularsHospitalBills = false;
        policy.SplitsCompanyPayment = false;
        policy.WritesLoyaltyRows = false;
        policy.CancelsAppliedTRs = false;
        policy.KeepsTypedParticulars = true;
        policy.DepositLetters = QStringLiteral("D");
        break;
    }
    return policy;
}
