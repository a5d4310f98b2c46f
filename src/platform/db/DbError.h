#pragma once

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

private:
    QByteArray m_what;
};

} // namespace db
