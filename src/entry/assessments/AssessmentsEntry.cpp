/*
 * Installs the same package and assessment posting routines in each of the four windows' posting
 * hooks; the routines then read their window's policy.
 */
#include "entry/assessments/AssessmentsEntry.h"

#include "entry/assessments/modAssessmentPosting.h"
#include "entry/assessments/modPackagePosting.h"
#include "entry/save/SaveHooks.h"
#include "entry/window/clsReceiptEntry.h"

void RegisterAssessmentPostings(SaveHooks &hooks)
{
    for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::SequenceMode, EntryWindowKind::Manual,
                                 EntryWindowKind::Temporary}) {
        PostingRoutines &routines = hooks.Postings(kind);
        routines.PostPackageLine = PostPackageLine;
        routines.PostAssessmentLine = PostAssessmentLine;
    }
}
