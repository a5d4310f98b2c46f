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

class frmSearchBase;

// The ways a look-up class goes from the typed text to its dialog.
enum class LookupShape {
    // The exact query; exactly one row is the record. Otherwise (no row, or several) the count query: a
    // RecCount above 0 opens the dialog with the typed text, 0 says "Item does not exists.".
    ExactCountDialog,
    // The count query at once: a RecCount above 0 opens the dialog, 0 says "Item does not exists.".
    CountThenDialog,
    // One search (Count holds it): no row says "Item does not exists."; any row, one included, opens the dialog.
    SearchThenDialog,
    // The dialog at once, with an empty search text.
    DialogAtOnce,
};

// The texts of one class's look-up protocol.
struct LookupTexts
{
    // The exact query for a code (the code goes in through the quoting routine): the record of a typed text
    // (ExactCountDialog) and of the dialog's choice.
    std::function<QString(const QString &code)> Exact;
    // The count query for a typed text (one row with RecCount), or the search of SearchThenDialog.
    std::function<QString(const QString &text)> Count;
    // The search dialog's caption and list text (with "##" where the search text goes).
    QString SearchCaption;
    QString Query;
    LookupShape Shape = LookupShape::ExactCountDialog;
    // The dialog to open: frmSearch when none is given.
    frmSearchBase *Dialog = nullptr;
    // The dialog's first search text when it is not the typed text (DialogAtOnce: the empty text).
    std::optional<QString> Criteria = std::nullopt;
    // Told the code chosen in the dialog, before it is looked up again (a class that hands the choice back).
    std::function<void(const QString &code)> Chosen = nullptr;
};

// The look-up protocol, on DBConnection, in the shape the texts give (LookupShape). The dialog gets the caption,
// the search text and the list text, in that order, and is shown modally; a choice is looked up again by the
// exact query with its code.
// Returns the record's row set, positioned on its first row; nothing after "Item does not exists." (warning
// icon, the program's title), after Cancel in the dialog (no message), or when the chosen code finds no row any
// longer (the message again, and no empty row is read). DialogAtOnce hands the chosen code's row set back even
// when it is empty, for the class to say what a code without a row gives. A database error reaches the caller
// as db::DbError.
std::optional<db::Recordset> LookupByProtocol(const LookupTexts &texts, const QString &typed);

// The protocol of LookupByProtocol with the record handed to take (the class's reading of its row), then
// closed: false when nothing was found or chosen.
bool TakeLookupRow(const LookupTexts &texts, const QString &typed,
                   const std::function<void(const db::Recordset &row)> &take);

// The first row of a query on DBConnection handed to take: false when the query gives no row. A database error
// reaches the caller.
bool TakeFirstRow(const QString &query, const std::function<void(const db::Recordset &row)> &take);

// The count column (RecCount) of a row set's first row: 0 when there is no row or no number.
double FirstRowCount(db::Recordset &rows);

// A field read as a Boolean: a bit as it is, a number true when it is not 0; null, and a text that is not a
// number, false.
bool FieldFlag(const db::Recordset &row, const QString &name);
