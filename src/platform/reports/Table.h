#pragma once

#include <QString>

namespace reports {

// The server log-on a table was given: what the connection provider opens the table's connection with.
struct LogOnInfo
{
    QString ServerName;
    QString DatabaseName;
    QString UserID;
    QString Password;
};

// A table of a report, as its template declares it: a name by which the report's query refers to it, and its
// location "<database>.<owner>.<table>" (for example BILLING.dbo.tbCashDumpOR). The query reads the table at its
// current location, so relocating the table points the report at another database.
class Table
{
public:
    Table(QString name, QString location);

    QString Name() const { return m_name; }
    QString Location() const { return m_location; }
    // Moves the table. The location must be a table name of one to four dot-separated parts (each a name of
    // letters, digits, "_", "@", "#" or "$", or a [bracketed] name; the owner part may be empty, as in
    // "BILLING..tbCashDumpOR"); anything else throws ReportError, since the location enters the query as it is.
    void SetLocation(const QString &location);

    // Records the server log-on the table is read with. Nothing is opened here: the connection provider gets
    // the log-on when the report reads its data.
    void LogOn(const QString &serverName, const QString &databaseName, const QString &userID, const QString &password);
    const reports::LogOnInfo &ConnectionInfo() const { return m_logOn; }
    bool IsLoggedOn() const { return m_loggedOn; }

    // True when the text is a location SetLocation accepts.
    static bool IsValidLocation(const QString &location);

private:
    QString m_name;
    QString m_location;
    reports::LogOnInfo m_logOn;
    bool m_loggedOn = false;
};

} // namespace reports
