#pragma once

#include <QString>

// The file layer of the test programs: a pass-through layer under SQLite's file access (a VFS made the default)
// that every test program puts in place before it opens a hospital (the shared test main does).
// - It leaves out the disk's syncs. They guard what the files hold against a power failure, which no test can
//   make; they cost most of the time of a commit, and each commit of a rollback journal makes several.
// - It counts the operations that change a file (a write, a sync, a truncation, a deletion) and, when told, kills
//   the process or fails one of them, for tests of what a hospital's files hold after a process dies or a write
//   fails. While nothing is armed it changes nothing else.
// Only files opened after Install go through it.
namespace filefaults {

// Puts the layer in place, once per process.
void Install();

// The file-changing operations since Install.
long long Operations();

// The process ends with SIGKILL just before its nth file-changing operation (counted from Install), as if killed
// from outside at that moment.
void KillBefore(long long n);

// The next file-changing operation on a file whose name contains namePart (the database file or one of its
// journals) fails as on a full disk (SQLITE_FULL); the ones after it run as usual.
void FailNextChangeOf(const QString &namePart);
// Whether the failure armed by FailNextChangeOf has happened.
bool Failed();

void Disarm();

} // namespace filefaults
