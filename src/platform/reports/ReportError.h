#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace reports {

// An error of the report engine: a template that is missing or cannot be read, a value that a parameter cannot
// take, a table location that is not a table name, an export or print that cannot be done. The message says
// which template, field or file is concerned. Database errors met while a report reads its data arrive as
// db::DbError, unchanged.
class ReportError : public std::exception
{
public:
    explicit ReportError(QString message);

    const QString &Message() const { return m_message; }
    const char *what() const noexcept override;

private:
    QString m_message;
    QByteArray m_what;
};

} // namespace reports
