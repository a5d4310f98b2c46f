#pragma once

#include "platform/db/Connection.h"

#include <QString>
#include <optional>

// The hospital-wide OR sequence row, billing..tbCashrefNumSequence: the in-patient (IP) and out-patient (OP)
// counters with their suffixes. The table holds one row; the first row read is the row.
class clsORSequence
{
public:
    // The row as the sequence window shows it: counters as the plain text of their numbers (null as "0"),
    // suffixes as text (null as empty).
    struct Values
    {
        QString RefNum;
        QString Suffix;
        QString OPRefNum;
        QString OPSuffix;
    };

    // Reads the row with the table locked for the read; nothing when the table has no row.
    static std::optional<Values> Load(const db::ConnectionPtr &connection);

    struct UpdateResult
    {
        bool RowFound = false;   // false: the table has no row, nothing was written
        bool RefNumKept = false; // the IP counter on file was kept (see Update)
        bool OPRefNumKept = false;
        Values OnFile; // the row after the update (when found)
    };

    // Writes the typed counters and suffixes to every row of the table. The counters go in as typed (each
    // must pass the numeric test) and the suffixes as typed, each through the quoting routine.
    //
    // A counter is never moved back past what receipts have taken since the window read it: when the counter
    // on file differs from loadedRefNum / loadedOPRefNum (the value the window read) and is higher than the
    // typed one, the counter on file is kept. A counter still as the window read it takes the typed value,
    // lower or higher. The update and the read-back that follows it share a transaction (unless the
    // connection is already in one), so the result tells what this update left in the row.
    // A database error is thrown as db::DbError after the transaction is rolled back.
    static UpdateResult Update(const db::ConnectionPtr &connection, const Values &typed, double loadedRefNum,
                               double loadedOPRefNum);
};
