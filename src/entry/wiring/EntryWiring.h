#pragma once

class EntryHooks;
class SaveHooks;

// Fills every hook of the receipt-entry windows and of their save with the folder that serves it: the one place
// that says which folder fills which hook.
//
//   hook                                                     folder            registration
//   EntrySlices::Payor, the payor boxes' installer           entry/payor       RegisterPayorEntry
//   EntrySlices::Lines, the line boxes' installer            entry/lines       RegisterLinesEntry
//   EntrySlices::Totals, the totals boxes' installer         entry/totals      RegisterTotalsEntry
//   EntrySlices::Save (the workstation's)                    entry/save        RegisterSaveEntry
//   EntrySlices::Slips, the charge-slip box's installer,
//   SaveHooks::RecheckChargeSlip, RecheckAssessment          entry/slips       RegisterSlipsEntry
//   EntrySlices::LineLookups, SaveHooks::SumLineAmounts,
//   SaveHooks::RecheckAppliedTR                              entry/linelookups RegisterLineLookupsEntry
//   PostingRoutines: deposit, bill payment, company payment
//                    and charge-slip lines                   entry/payments    RegisterPaymentPostings
//   PostingRoutines: package and assessment lines            entry/assessments RegisterAssessmentPostings
//   PostingRoutines: assessed-charge and manual-item lines   entry/items       RegisterItemPostings
//
// The posting routines are filled alike for the four window kinds. The save's debit-card and loyalty-card
// dialogs (SaveHooks::DebitCard, SaveHooks::LoyaltyCard) are the cards folder's, registered with its commands.
// Installers run in the order above.
void RegisterReceiptEntry(EntryHooks &entry, SaveHooks &save);
