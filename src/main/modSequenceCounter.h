#pragma once

#include "platform/db/Connection.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <optional>

// The hospital-wide OR sequence, billing..tbCashrefNumSequence: one row of an in-patient and an out-patient counter,
// each with its suffix, kept by the sequence settings and raised by the saves that number their receipts from it.
// The table is never keyed: the first row it gives is the row. One routine reads its counters, for the start-up's
// test of the row, the sequence settings, the proposal of the next number and the save that takes it (the series
// dialog reads only the suffix, with its own default); a database error reaches the caller as db::DbError.

struct SequenceRow
{
    QVariant RefNum; // the in-patient counter (the sequence-mode window's only one); a null reads as 0
    QString Suffix;
    QVariant OPRefNum; // the out-patient counter; a null reads as 0
    QString OPSuffix;
};

// What a read of the row takes.
enum class SequenceColumns {
    RefNum, // "isnull(Refnum,0) as Refnum" alone
    All,    // the two counters and their suffixes, a null suffix read as empty
};

// "SELECT <columns> FROM billing..tbCashrefNumSequence" on the connection; with `locked` the whole table is locked
// exclusively to the end of the caller's transaction ("WITH (TABLOCKX, HOLDLOCK)", db::ExclusiveTableRead), for a
// caller that then raises a counter: another workstation's locked read waits until then. Nothing when the table
// has no row.
std::optional<SequenceRow> ReadSequenceRow(db::Connection &connection, SequenceColumns columns, bool locked);

// The in-patient counter of the row (Refnum, a null as 0); nothing when the table has no row.
std::optional<qint64> ReadSequenceRefnum(db::Connection &connection, bool lockTable = false);
