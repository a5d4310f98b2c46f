#pragma once

#include "platform/db/Connection.h"

#include <QDate>

// Handing a day's cash receipts to accounting's cash receipts book: whether the day's cash-receipts batch
// (accounting..tbAcctgLink, type "CR") is still open, and the run of Billing..spAcctg_CashReceipts for the
// day. A database error reaches the caller as db::DbError.
class clsAcctgPrepare
{
public:
    // True when the day has no "CR" batch, or its first one has a null Status (not yet entered in the books).
    // Batches of other types count for nothing. The date goes into the query in the workstation's short date
    // form ("M/d/yyyy").
    static bool IsBatchOpen(db::Connection &connection, const QDate &reportDate);
    // Runs the preparation for the day (the date as "mm/dd/yyyy").
    static void Process(db::Connection &connection, const QDate &reportDate);
};
