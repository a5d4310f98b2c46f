#pragma once

#include <QString>

#include <exception>

namespace ui {

// Shows a failure that stopped a handler, in the one form every window uses where the system gives no message of
// its own: the mouse pointer restored (every busy pointer a handler set is taken down) and the error's description
// (a database error's description, what() of any other) in a message box with the critical icon, under `title`
// (empty: the program's title). The caller keeps its window and what was typed; a transaction guard has already
// rolled back what the handler began.
//
//     } catch (const db::DbError &error) {
//         ui::ShowFailure(error);
//     }
void ShowFailure(const std::exception &error, const QString &title = QString());

// Takes down every busy pointer that is set.
void RestorePointer();

} // namespace ui
