/*
 * Gives each of the four window kinds the same four posting routines. The bill routine, for one,
 * reads the window's policy from the receipt when it posts, so the routines themselves need not
 * differ by window.
 */
#include "entry/payments/PaymentsEntry.h"

#include "entry/payments/modBillPosting.h"
#include "entry/payments/modChargeSlipPosting.h"
#include "entry/payments/modCompanyPosting.h"
#include "entry/payments/modDepositPosting.h"
#include "entry/save/SaveHooks.h"
#include "entry/window/clsReceiptEntry.h"

void RegisterPaymentPostings(SaveHooks &hooks)
{
    for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::SequenceMode, EntryWindowKind::Manual,
                                 EntryWindowKind::Temporary}) {
        // Postings returns a reference, so each assignment lands in the hooks' own entry for that
        // kind.
        PostingRoutines &routines = hooks.Postings(kind);
        routines.PostDepositLine = PostDepositLine;
        routines.PostBillPaymentLine = PostBillPaymentLine;
        routines.PostCompanyPaymentLine = PostCompanyPaymentLine;
        routines.PostChargeSlipLine = PostChargeSlipLine;
    }
}
