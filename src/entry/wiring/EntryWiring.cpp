/*
 * Wires the receipt-entry windows and their save: each folder's registration fills its hooks, the
 * window hooks first, then the save-time rechecks and the posting routines.
 */
#include "entry/wiring/EntryWiring.h"

#include "entry/assessments/AssessmentsEntry.h"
#include "entry/items/ItemsEntry.h"
#include "entry/linelookups/LineLookupsEntry.h"
#include "entry/lines/LinesEntry.h"
#include "entry/payments/PaymentsEntry.h"
#include "entry/payor/PayorEntry.h"
#include "entry/save/SaveEntry.h"
#include "entry/save/SaveHooks.h"
#include "entry/slips/SlipsEntry.h"
#include "entry/totals/TotalsEntry.h"
#include "entry/window/EntryHooks.h"
#include "main/WorkstationState.h"

void RegisterReceiptEntry(EntryHooks &entry, SaveHooks &save)
{
    RegisterPayorEntry(entry);
    RegisterLinesEntry(entry);
    RegisterTotalsEntry(entry);
    // Only the save slice is handed the workstation's single state object; the other registrations
    // take just the hooks they fill.
    RegisterSaveEntry(entry, WorkstationState::Instance());
    RegisterSlipsEntry(entry, save);
    RegisterLineLookupsEntry(entry, save);
    RegisterPaymentPostings(save);
    RegisterAssessmentPostings(save);
    RegisterItemPostings(save);
}
