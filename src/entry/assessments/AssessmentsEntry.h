#pragma once

class SaveHooks;

// Hands the postings of assessed and package lines to the receipt save, in all four windows (the program's entry
// calls it); each routine posts by its window's policy.
void RegisterAssessmentPostings(SaveHooks &hooks);
