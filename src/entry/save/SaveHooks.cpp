/*
 * Keeps one process-wide save hook table, built on first use. Reset replaces it with a
 * default-built table, emptying every hook.
 */
#include "entry/save/SaveHooks.h"

#include "entry/window/clsReceiptEntry.h"
#include "hospital/clsCurrentUser.h"

SaveHooks::SaveHooks() = default;

SaveHooks &SaveHooks::Instance()
{
    static SaveHooks hooks;
    return hooks;
}

void SaveHooks::Reset()
{
    Instance() = SaveHooks();
}

PostingRoutines &SaveHooks::Postings(EntryWindowKind kind)
{
    // The kind's integer value indexes the four-entry array, so every kind must convert to 0
    // through 3.
    return m_postings[static_cast<int>(kind)];
}

PostingWorkstation PostingWorkstationOf(const WorkstationState &workstation)
{
    PostingWorkstation values;
    values.Site = workstation.SiteSettings;
    values.CollectionDate = workstation.ReceiptSeries.CollectionDate;
    values.LoginEmployeeCode = workstation.LoginEmployeeCode;
    values.CurrentUserCode = workstation.CurrentUser ? workstation.CurrentUser->EmployeeCode() : QString();
    return values;
}
