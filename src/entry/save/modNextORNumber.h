#pragma once

#include <QString>

class WorkstationState;

// The next free numbers of the workstation's series: each search raises the workstation's counter past every number
// on file.

// The standard OR window's next free receipt number. The series is chosen by the site's separate-VAT switch,
// the client and the selected series option; the candidate is "OR", the series counter formatted, and the
// series suffix. Each number already on file (whatever its status) is reported with its user, except the
// ordinary series of client QAV, and raises that series' counter by one in memory; the first number not on file
// is returned. Looked up on the shared connection; a database error reaches the caller as db::DbError. The
// hourglass shows for the whole search and is gone on every way out.
QString GetNextFreeORNumber(WorkstationState &workstation, bool optVatSelected, bool optVarminaSelected);

// The next manual receipt number not on file: "OR", the manual counter written "00000" (a larger counter keeps
// every digit) and the manual suffix. Each number on file is reported in its own message and raises the counter.
QString GetNextFreeManualORNumber(WorkstationState &workstation);

// The next temporary-receipt number not on file: "PR", the PR counter written "0000000" (a larger counter keeps
// every digit) and the OR suffix; one series at every site. Each number on file is reported in its own message
// and raises the counter.
QString GetNextFreePRNumber(WorkstationState &workstation);

// The number the sequence-mode window's save will take: "OR", the hospital-wide sequence's last number plus one
// (1 when the sequence has no row yet) written "000000#", and the cashier's OR suffix. Read on the shared
// connection without a lock: the save takes the number under its own lock, so another workstation's save in
// between moves it on.
QString NextSequenceORNumber(const WorkstationState &workstation);
