/*
 * Turns a failure that stopped a handler into one message box. A database error gets plain words
 * chosen by its number, with the server's own text as the box's detail; a Refusal gets its own
 * message, icon and title; any other exception gets its what(). Every path first takes down any
 * busy pointers.
 */
#include "platform/ui/Failures.h"

#include "platform/db/DbError.h"
#include "platform/ui/MsgBox.h"

#include <QGuiApplication>

namespace ui {

namespace {

// The server's numbers of a lock wait that ran out and of a transaction it gave up to undo a deadlock.
constexpr long LockRequestTimeout = 1222;
constexpr long Deadlock = 1205;

} // namespace

// what() carries the same message as Message, so a catch that only sees std::exception still shows
// the system's words.
Refusal::Refusal(const QString &message, int icon, const QString &title)
    : std::runtime_error(message.toStdString())
    , Message(message)
    , Icon(icon)
    , Title(title)
{}

void RestorePointer()
{
    // Override cursors stack and each restore pops one, so the loop runs until none is left; with
    // none set it does nothing.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

QString FailureText(const db::DbError &error)
{
    // Query timeout, lock timeout and deadlock share one text asking the cashier to try again; any
    // number not listed falls to the default.
    switch (error.Number) {
    case db::DbError::QueryTimeout:
    case LockRequestTimeout:
    case Deadlock:
        return QStringLiteral("The records are in use at another workstation, and the wait for them ran out. "
                              "Please try again.");
    case db::DbError::ConnectionFailed: return QStringLiteral("The hospital's database could not be opened.");
    case db::DbError::DiskFull:
        return QStringLiteral("The disk of the hospital's database is full: nothing more can be saved. Please "
                              "contact IT Department.");
    case db::DbError::ReadOnlyDatabase:
        return QStringLiteral("The hospital's database is read-only: nothing can be saved. Please contact IT "
                              "Department.");
    case db::DbError::DiskError:
        return QStringLiteral("The files of the hospital's database could not be read or written. Please contact "
                              "IT Department.");
    case db::DbError::DamagedPage:
        return QStringLiteral("A file of the hospital's database is damaged. Please contact IT Department.");
    case db::DbError::DuplicateKey:
    case db::DbError::DuplicateIndexKey: return QStringLiteral("The record is already in the hospital's database.");
    case db::DbError::RowNotFound:
        return QStringLiteral("The record was changed or removed at another workstation. Please load it again.");
    default: return QStringLiteral("The hospital's database could not do what was asked.");
    }
}

void ShowFailure(const std::exception &error, const QString &title, const QString &lead)
{
    RestorePointer();
    // A deadlock's detail reads, for example, "<description>\n\nError 1205 (<source>)"; the plain
    // words go in the box's main text after the lead.
    if (const auto *database = dynamic_cast<const db::DbError *>(&error)) {
        const QString detail = database->Description + QStringLiteral("\n\nError ") +
                               QString::number(database->Number) + QStringLiteral(" (") + database->Source +
                               QLatin1Char(')');
        MsgBox(lead + FailureText(*database), vbCritical, title, detail);
        return;
    }
    // A Refusal ignores both `title` and `lead` and shows only what it was thrown with.
    if (const auto *refusal = dynamic_cast<const Refusal *>(&error)) {
        MsgBox(refusal->Message, refusal->Icon, refusal->Title);
        return;
    }
    MsgBox(lead + QString::fromUtf8(error.what()), vbCritical, title);
}

} // namespace ui
