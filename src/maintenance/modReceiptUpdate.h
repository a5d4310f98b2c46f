#pragma once

#include "platform/db/Connection.h"

#include <QString>
#include <optional>

// The reads and the save of the receipt-update window (frmReceiptUpdate). Every value enters the SQL texts through
// db::SqlQuote. A database error reaches the caller as db::DbError.

// The number as the window looks it up: "OR" put in front of any number not beginning with it.
QString UpdateReceiptNumberOf(const QString &typed);

// True when the receipt is on file with the status "C".
bool IsReceiptRevoked(db::Connection &connection, const QString &number);

// The server's date and time as text; the workstation's date when the query gives no row.
QString GetCurrentDate(db::Connection &userConnection);

// The principal OR's row of tbCashPrincipalOR: its cashier and its report and remittance dates as text.
struct PrincipalORRow
{
    QString UserID;
    QString ReportDate;
    QString RemitDate;
};
std::optional<PrincipalORRow> LoadPrincipalOR(db::Connection &connection, const QString &principalOR);

// What the save writes.
struct ReceiptUpdate
{
    QString Number; // trimmed by the save
    QString EmployeeCode;
    QString CurrentDate;
    QString OriginalDate;
    QString NewDate;
    QString Reason; // apostrophes become grave accents
};

// The two command texts of the save: the OR master's collection date and the log row.
QString BuildUpdateORMasterCommand(const ReceiptUpdate &update);
QString BuildUpdateORLogCommand(const ReceiptUpdate &update);

// Runs the update and the log row in one transaction on the connection: both are written or neither is.
void SaveReceiptUpdate(db::Connection &connection, const ReceiptUpdate &update);
