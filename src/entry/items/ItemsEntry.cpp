/*
 * Points the assessed-charge and typed-item routine slots of all four window kinds at the same two
 * functions, which look up the receipt's kind to choose their differences.
 */
#include "entry/items/ItemsEntry.h"

#include "entry/items/modAssessedChargePosting.h"
#include "entry/items/modManualItemPosting.h"
#include "entry/save/SaveHooks.h"
#include "entry/window/clsReceiptEntry.h"

void RegisterItemPostings(SaveHooks &hooks)
{
    for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::SequenceMode, EntryWindowKind::Manual,
                                 EntryWindowKind::Temporary}) {
        PostingRoutines &routines = hooks.Postings(kind);
        routines.PostAssessedChargeLine = PostAssessedChargeLine;
        routines.PostManualItemLine = PostManualItemLine;
    }
}
