#pragma once

// The shared routines of the workstation, by the module name the system gives them. Each job lives in its own
// file; this index includes them all and brings the platform's routines under the names the system uses.
//   HospitalLookups.h   employee names and initials, revenue locations, out-patient numbers, discharge notices
//   PayorChecks.h       whether a charge slip may be paid under the company account typed
//   ReceiptCommands.h   the OR master, terminal-row and receipt-line commands, the receipt layout code
//   HospitalSettings.h  the server date (LoadServerDate) among the start-up's reads
//   FileSystemObject.h  FileExists and ProgramFolder
//   platform/text/Conversions.h   ToDouble, TrimToDouble
//   platform/ui/GridHelpers.h     SetGridColors, GridHasDuplicate
//   platform/ui/KeyFilters.h      UpperCaseKey

#include "main/FileSystemObject.h"
#include "main/HospitalLookups.h"
#include "main/HospitalSettings.h"
#include "main/PayorChecks.h"
#include "main/ReceiptCommands.h"
#include "platform/text/Conversions.h"
#include "platform/ui/GridHelpers.h"
#include "platform/ui/KeyFilters.h"

using text::ToDouble;
using text::TrimToDouble;
using ui::GridHasDuplicate;
using ui::SetGridColors;
using ui::UpperCaseKey;
