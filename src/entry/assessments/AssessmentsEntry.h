#pragma once

class SaveHooks;

// Hands the postings of assessed and package lines to the receipt save: the standard, manual-OR and
// temporary-receipt windows' routines (the program's entry calls it). The sequence-mode window's forms are not
// here.
void RegisterAssessmentPostings(SaveHooks &hooks);
