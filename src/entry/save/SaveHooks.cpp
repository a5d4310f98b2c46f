#include "entry/save/SaveHooks.h"

#include "entry/window/clsReceiptEntry.h"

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
    return m_postings[static_cast<int>(kind)];
}
