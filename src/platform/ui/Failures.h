#pragma once

#include <QString>

#include <stdexcept>

namespace db {
class DbError;
}

namespace ui {

// How a failure that stopped a handler is shown (the failure path that runs handlers and decides who shows what
// is LastResort.h). One form for every window where the system gives no message of its own: the mouse pointer
// restored (every busy pointer a handler set is taken down) and a message box under `title` (empty: the program's
// title):
//   - a database error: what failed in plain words (FailureText), critical icon, with the database's own
//     description, its number and source kept as the box's detail for support;
//   - a Refusal: its own message, icon and title, as the system words it (`title` is not used);
//   - any other failure: its what(), critical icon.
// Where the system puts words of its own before what failed (what was not done), they are the `lead`, kept in
// front of the plain words (a Refusal has its own message and takes none). The caller keeps its window and what
// was typed; a transaction guard has already rolled back what the handler began.
//
//     } catch (const std::exception &error) {
//         cmdProcess->setEnabled(true);
//         ui::ShowFailure(error);
//     }
void ShowFailure(const std::exception &error, const QString &title = QString(), const QString &lead = QString());

// A check that refused what a handler asked for, thrown with the system's own message, icon (vbExclamation,
// vbInformation, ...; 0 none) and title (empty: the program's title): a posting that a check made again in its
// transaction refuses, a number another workstation took first. A std::exception, so that whoever shows it (a
// handler's own catch, an Attempt, the net) shows it the same way.
struct Refusal : std::runtime_error
{
    Refusal(const QString &message, int icon, const QString &title = QString());

    QString Message;
    int Icon = 0;
    QString Title;
};

// What ShowFailure says of a database error: what failed, in plain words, by the error's number.
QString FailureText(const db::DbError &error);

// Takes down every busy pointer that is set.
void RestorePointer();

} // namespace ui
