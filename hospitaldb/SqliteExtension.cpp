// norvane-sqlite: the stand-in's collation and SQL functions as a SQLite extension, so that the standard sqlite3
// shell reads and writes a hospital's files as the stand-in does (texts compared without regard to case and
// trailing blanks, dates as the server converts them):
//
//   sqlite3 -cmd '.load build/default/bin/norvane-sqlite' <hospital>/BILLING.sqlite
//
// Without it the shell refuses every statement that compares a text column ("no such collation sequence:
// NORVANE"). The extension calls SQLite itself, so it suits a shell that uses the system's shared SQLite library,
// as Debian's does.

#include "platform/db/sqlite/StandinFunctions.h"

struct sqlite3_api_routines;

// The entry point the shell derives from the file's name (norvane-sqlite.so).
extern "C" __attribute__((visibility("default"))) int sqlite3_norvanesqlite_init(sqlite3 *db, char ** /*errorMessage*/,
                                                                                 const sqlite3_api_routines * /*api*/)
{
    db::standin::RegisterFunctions(db);
    return 0; // SQLITE_OK
}
