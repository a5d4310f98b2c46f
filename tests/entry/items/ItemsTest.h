#pragma once

// The item postings are tested on the same fixture as the assessment postings: a receipt line being posted in
// one receipt-entry window, inside the save's transaction.
#include "entry/assessments/AssessmentsTest.h"

using ItemsTest = AssessmentsTest;
