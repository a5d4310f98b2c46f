#pragma once

#include <QString>
#include <memory>

class QLockFile;

// One running copy of the program per user: the first copy holds a lock file in the user's runtime folder for
// as long as it runs; a second copy cannot take it. A copy that ended without releasing the lock (a crash)
// leaves a stale lock, which the next copy takes over.

// The lock of this copy, or null when another running copy holds it.
std::unique_ptr<QLockFile> TakeSingleInstanceLock();

// The lock file's path. Tests point it at a folder of their own; an empty path restores the user's.
QString SingleInstanceLockFile();
void SetSingleInstanceLockFile(const QString &path);
