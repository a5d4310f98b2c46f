#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace db {

// A database error as the hospital's server reports it: its number, the component that raised it and the
// server's description. Thrown by every operation that fails, after it is put in the connection's error list;
// a save catches it to roll its transaction back.
class DbError : public std::exception
{
public:
    DbError() = default;
    DbError(long number, QString source, QString description);

    long Number = 0;
    QString Source;
    QString Description;

    const char *what() const noexcept override;

    // The numbers the database library gives the errors the system meets.
    static constexpr long ErrorsInCommand = -2147217900;  // 0x80040E14: the server rejected the command
    static constexpr long QueryTimeout = -2147217871;     // 0x80040E31: a lock wait ran past the time-out
    static constexpr long RowNotFound = -2147217864;      // 0x80040E38: the row to update changed or vanished
    static constexpr long ConnectionFailed = -2147467259; // 0x80004005: the connection could not be opened
    static constexpr long NoTransaction = -2147168242;    // 0x8004D00E: commit or roll back with none open
    static constexpr long NoCurrentRecord = 3021;         // end or beginning of file, no current record
    static constexpr long ItemNotFound = 3265;            // no field of that name or position
    static constexpr long ObjectClosed = 3704;            // the object is closed

    // The numbers the hospital's server gives the failures of its files (the stand-in gives its own the same).
    static constexpr long DiskFull = 1105;         // no room left for the database's files
    static constexpr long ReadOnlyDatabase = 3906; // the database cannot be written
    static constexpr long DiskError = 823;         // the system failed a read or write of a database file
    static constexpr long DamagedPage = 824;       // a page of a database file is damaged
    // The server's numbers of a second row of one key: a primary key or UNIQUE constraint, a unique index.
    static constexpr long DuplicateKey = 2627;
    static constexpr long DuplicateIndexKey = 2601;

private:
    mutable QByteArray m_what;
};

} // namespace db
