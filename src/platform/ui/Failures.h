#pragma once

#include <QString>

#include <exception>

namespace db {
class DbError;
}

namespace ui {

// Shows a failure that stopped a handler, in the one form every window uses where the system gives no message of
// its own: the mouse pointer restored (every busy pointer a handler set is taken down) and a message box with the
// critical icon, under `title` (empty: the program's title). A database error shows what failed in plain words
// (FailureText), with the database's own description, its number and source kept as the box's detail for
// support; any other failure shows its what(). The caller keeps its window and what was typed; a transaction
// guard has already rolled back what the handler began.
//
//     } catch (const db::DbError &error) {
//         ui::ShowFailure(error);
//     }
void ShowFailure(const std::exception &error, const QString &title = QString());

// What ShowFailure says of a database error: what failed, in plain words, by the error's number.
QString FailureText(const db::DbError &error);

// Takes down every busy pointer that is set.
void RestorePointer();

} // namespace ui
