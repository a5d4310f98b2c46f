#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <functional>
#include <optional>

namespace db {
class Connection;
}

// What the look-up classes share.

// The workstation's shared connection (DBConnection) and the current user's connection. Without one, a
// db::DbError (the object is closed) reaches the caller, as any failed query would.
db::Connection &LookupConnection();
db::Connection &CurrentUserLookupConnection();

// The message of a look-up that finds nothing.
QString ItemDoesNotExistMessage();

// The texts of one class's look-up protocol.
struct LookupTexts
{
    // The exact query for a code (the code goes in through the quoting routine).
    std::function<QString(const QString &code)> Exact;
    // The count query for a typed text: one row with RecCount.
    std::function<QString(const QString &text)> Count;
    // The search dialog's caption and list text (with "##" where the search text goes).
    QString SearchCaption;
    QString Query;
};

// The look-up protocol, on DBConnection:
//   1. the exact query for the typed text; exactly one row is the record;
//   2. otherwise (no row, or several) the count query; a RecCount above 0 opens frmSearch with the caption, the
//      typed text as Criteria and the list text; a choice is looked up again by the exact query with its code;
//   3. a RecCount of 0 (or no number above 0) shows "Item does not exists." (warning icon, the program's title).
// Returns the record's row set, positioned on its first row; nothing after the message, after Cancel in the
// dialog (no message), or when the chosen code finds no row any longer (the message again). A database error
// reaches the caller as db::DbError.
std::optional<db::Recordset> LookupByProtocol(const LookupTexts &texts, const QString &typed);

// A field read as a Boolean: a bit as it is, a number true when it is not 0; null, and a text that is not a
// number, false.
bool FieldFlag(const db::Recordset &row, const QString &name);
