/*
 * Wraps the default SQLite VFS in a forwarding layer and registers it as the new default. Each
 * file opened through it is a File whose methods pass every call on to the wrapped file, except
 * that writes, truncations, syncs and deletions first go through Change. Change counts these in
 * one process-wide counter and, when armed through KillBefore or FailNextChangeOf, ends the
 * process or makes one operation return an error instead of running. Syncs are answered without
 * reaching the disk. All state is in globals shared by every connection of the process, and
 * Install must run before the files to be counted are opened.
 */
#include "FileFaults.h"

#include <QtGlobal>
#include <cstdlib>
#include <cstring>
#include <sqlite3.h>

#if defined(Q_OS_UNIX)
#include <csignal>
#include <unistd.h>
#endif

namespace filefaults {

namespace {

// The VFS that was the default when Install ran; every call of the layer ends in it, and a
// non-null value also marks the layer as installed.
sqlite3_vfs *real = nullptr;
// Static because SQLite keeps the pointer passed to sqlite3_vfs_register for as long as the VFS
// stays registered.
sqlite3_vfs layer;
// File-changing operations since Install, including a failed one; nothing resets it.
long long operations = 0;
// The count at which Change ends the process, with 0 meaning off: with 3, the third change dies
// before it runs.
long long killBefore = 0;
QByteArray failing; // the name part of the file whose next change fails; empty when none
// Set by the armed failure and kept until the next FailNextChangeOf; Disarm leaves it as it is.
bool failed = false;

// A file of the layer: SQLite's own file follows it in the same allocation.
struct File
{
    // First member, so the sqlite3_file pointer SQLite hands back can be cast to File.
    sqlite3_file base;
    // Points just past this struct, into the extra room that Install adds to szOsFile for the real
    // VFS's file.
    sqlite3_file *inner;
    const char *name; // valid until the file is closed; null for a temporary file
};

sqlite3_file *Inner(sqlite3_file *file)
{
    return reinterpret_cast<File *>(file)->inner;
}

void Die()
{
#if defined(Q_OS_UNIX)
    ::kill(::getpid(), SIGKILL);
#endif
    // Reached where kill is unavailable or returns; _Exit skips destructors and atexit handlers,
    // so as with a kill the program flushes nothing.
    std::_Exit(137);
}

// Counts one file-changing operation on the named file; true when it is to fail.
bool Change(const char *name)
{
    // The count goes up before the checks, so the operation that fails is counted too.
    ++operations;
    if (killBefore > 0 && operations >= killBefore)
        Die();
    // A substring match on the full name, so a part such as the database name also matches journal
    // names that contain it; a null name (a temporary file) never matches but is still counted.
    if (!failing.isEmpty() && name && std::strstr(name, failing.constData())) {
        // Cleared so that only the next matching operation fails and later ones run.
        failing.clear();
        failed = true;
        return true;
    }
    return false;
}

int Close(sqlite3_file *file)
{
    sqlite3_file *inner = Inner(file);
    // An inner file without methods was never opened, so there is nothing to close.
    const int rc = inner->pMethods ? inner->pMethods->xClose(inner) : SQLITE_OK;
    // A null pMethods marks this file as closed for SQLite.
    file->pMethods = nullptr;
    return rc;
}

int Read(sqlite3_file *file, void *buffer, int amount, sqlite3_int64 offset)
{
    return Inner(file)->pMethods->xRead(Inner(file), buffer, amount, offset);
}

int Write(sqlite3_file *file, const void *buffer, int amount, sqlite3_int64 offset)
{
    if (Change(reinterpret_cast<File *>(file)->name))
        return SQLITE_FULL;
    return Inner(file)->pMethods->xWrite(Inner(file), buffer, amount, offset);
}

int Truncate(sqlite3_file *file, sqlite3_int64 size)
{
    if (Change(reinterpret_cast<File *>(file)->name))
        return SQLITE_FULL;
    return Inner(file)->pMethods->xTruncate(Inner(file), size);
}

// The data is in the system's cache, where every process sees it and a killed one leaves it; only a power
// failure would need it on the disk.
int Sync(sqlite3_file *file, int)
{
    // A sync is counted and can be the armed failure even though it never reaches the disk.
    if (Change(reinterpret_cast<File *>(file)->name))
        return SQLITE_FULL;
    return SQLITE_OK;
}

int FileSize(sqlite3_file *file, sqlite3_int64 *size)
{
    return Inner(file)->pMethods->xFileSize(Inner(file), size);
}

int Lock(sqlite3_file *file, int level)
{
    return Inner(file)->pMethods->xLock(Inner(file), level);
}

int Unlock(sqlite3_file *file, int level)
{
    return Inner(file)->pMethods->xUnlock(Inner(file), level);
}

int CheckReservedLock(sqlite3_file *file, int *out)
{
    return Inner(file)->pMethods->xCheckReservedLock(Inner(file), out);
}

int FileControl(sqlite3_file *file, int op, void *arg)
{
    return Inner(file)->pMethods->xFileControl(Inner(file), op, arg);
}

int SectorSize(sqlite3_file *file)
{
    return Inner(file)->pMethods->xSectorSize(Inner(file));
}

int DeviceCharacteristics(sqlite3_file *file)
{
    return Inner(file)->pMethods->xDeviceCharacteristics(Inner(file));
}

int ShmMap(sqlite3_file *file, int page, int size, int extend, void volatile **out)
{
    return Inner(file)->pMethods->xShmMap(Inner(file), page, size, extend, out);
}

int ShmLock(sqlite3_file *file, int offset, int n, int flags)
{
    return Inner(file)->pMethods->xShmLock(Inner(file), offset, n, flags);
}

void ShmBarrier(sqlite3_file *file)
{
    Inner(file)->pMethods->xShmBarrier(Inner(file));
}

int ShmUnmap(sqlite3_file *file, int deleteFlag)
{
    return Inner(file)->pMethods->xShmUnmap(Inner(file), deleteFlag);
}

int Fetch(sqlite3_file *file, sqlite3_int64 offset, int amount, void **out)
{
    return Inner(file)->pMethods->xFetch(Inner(file), offset, amount, out);
}

int Unfetch(sqlite3_file *file, sqlite3_int64 offset, void *page)
{
    return Inner(file)->pMethods->xUnfetch(Inner(file), offset, page);
}

// Version 3 makes SQLite use the shared-memory and memory-map entries, each of which forwards to
// the inner file.
const sqlite3_io_methods methods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

int Open(sqlite3_vfs *, const char *name, sqlite3_file *file, int flags, int *outFlags)
{
    auto *own = reinterpret_cast<File *>(file);
    // SQLite allocates szOsFile bytes per file, so the real file lives right after the File header
    // in the same block.
    own->inner = reinterpret_cast<sqlite3_file *>(own + 1);
    own->name = name;
    const int rc = real->xOpen(real, name, own->inner, flags, outFlags);
    // Without the file's own methods SQLite does not close it; neither is this one closed then.
    file->pMethods = own->inner->pMethods ? &methods : nullptr;
    return rc;
}

int Delete(sqlite3_vfs *, const char *name, int)
{
    // A failed delete leaves the file in place.
    if (Change(name))
        return SQLITE_IOERR_DELETE;
    // The directory-sync flag is passed as 0, so deletions skip the directory sync, as Sync skips
    // the disk.
    return real->xDelete(real, name, 0);
}

int Access(sqlite3_vfs *, const char *name, int flags, int *out)
{
    return real->xAccess(real, name, flags, out);
}

int FullPathname(sqlite3_vfs *, const char *name, int size, char *out)
{
    return real->xFullPathname(real, name, size, out);
}

void *DlOpen(sqlite3_vfs *, const char *name)
{
    return real->xDlOpen(real, name);
}

void DlError(sqlite3_vfs *, int size, char *out)
{
    real->xDlError(real, size, out);
}

void (*DlSym(sqlite3_vfs *, void *handle, const char *symbol))(void)
{
    return real->xDlSym(real, handle, symbol);
}

void DlClose(sqlite3_vfs *, void *handle)
{
    real->xDlClose(real, handle);
}

int Randomness(sqlite3_vfs *, int size, char *out)
{
    return real->xRandomness(real, size, out);
}

int Sleep(sqlite3_vfs *, int microseconds)
{
    return real->xSleep(real, microseconds);
}

int CurrentTime(sqlite3_vfs *, double *out)
{
    return real->xCurrentTime(real, out);
}

int GetLastError(sqlite3_vfs *, int size, char *out)
{
    return real->xGetLastError(real, size, out);
}

int CurrentTimeInt64(sqlite3_vfs *, sqlite3_int64 *out)
{
    return real->xCurrentTimeInt64(real, out);
}

} // namespace

void Install()
{
    if (real)
        return;
    // A null name asks SQLite for the current default VFS.
    real = sqlite3_vfs_find(nullptr);
    layer = sqlite3_vfs{};
    // Version 2 covers the members up to xCurrentTimeInt64; the system-call members of version 3
    // stay unset.
    layer.iVersion = 2;
    // Room for the File header followed by the real VFS's own file.
    layer.szOsFile = int(sizeof(File)) + real->szOsFile;
    layer.mxPathname = real->mxPathname;
    layer.zName = "norvane-file-faults";
    layer.xOpen = Open;
    layer.xDelete = Delete;
    layer.xAccess = Access;
    layer.xFullPathname = FullPathname;
    layer.xDlOpen = DlOpen;
    layer.xDlError = DlError;
    layer.xDlSym = DlSym;
    layer.xDlClose = DlClose;
    layer.xRandomness = Randomness;
    layer.xSleep = Sleep;
    layer.xCurrentTime = CurrentTime;
    layer.xGetLastError = GetLastError;
    layer.xCurrentTimeInt64 = CurrentTimeInt64;
    // 1 makes the layer the default, so every connection opened without a named VFS goes through
    // it.
    sqlite3_vfs_register(&layer, 1);
}

long long Operations()
{
    return operations;
}

void KillBefore(long long n)
{
    killBefore = n;
}

void FailNextChangeOf(const QString &namePart)
{
    // Kept as UTF-8 bytes to match the names SQLite passes to the layer.
    failing = namePart.toUtf8();
    failed = false;
}

bool Failed()
{
    return failed;
}

void Disarm()
{
    // Leaves operations and failed untouched, so a test can still read them afterwards.
    killBefore = 0;
    failing.clear();
}

} // namespace filefaults
