#pragma once

#include <QString>

#include <optional>

// The checks behind the supervisor password and access-code dialogs. Typed passwords and access codes are
// compared only in enciphered form (EncryptDecrypt "E" under CipherKey()); every typed value enters the SQL
// through the quoting routine. A database error reaches the caller as db::DbError.
namespace uservalidation {

// The typed text in the form the password database holds.
QString Encipher(const QString &text);

// True when the password database holds a cashier supervisor (department "47" or "00", right codes "A" and
// "S") of that ID with that password. Read on the current user's connection.
bool GetPassword(const QString &strEmployeeID, const QString &strPassword);

// The user's name ("Last, First Middle") when the access code belongs to the user
// (BILLING..spCash_CheckUserAccess, on the current user's connection); none otherwise.
std::optional<QString> CheckUserAccess(const QString &userID, const QString &accessCode);

// True when the user's cashier rights row grants SupervisorRights. Read on the shared connection.
bool HasSupervisorRights(const QString &userID);

} // namespace uservalidation
