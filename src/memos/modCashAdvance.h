#pragma once

#include "platform/db/Connection.h"
#include "platform/ui/Failures.h"

#include <QDate>
#include <QString>
#include <optional>

// The cash advance (frmCashAdvance): the advance's number from the counter of tbCashAdvancePaymentNumber, its row
// of TbCashAdvanceMaster and its "CA" payment line, written in one transaction. Every value enters the SQL texts
// through db::SqlQuote. A database error reaches the caller as db::DbError.

// What the window holds when it saves.
struct CashAdvanceEntry
{
    QString TypeText;       // "01 - PROF. FEE", "02 - OTHERS" or as typed
    QString RecipientCode;  // the code box
    QString RecipientName;  // the name box
    QString Amount;         // the amount box's text
    QString CollectionDate; // the window's text ("MM/dd/yyyy")
    QString Collector;      // the window's text
};

// Thrown when the counter table has no row: nothing was written. Shown as "Cash Advance was not processed! No cash
// advance number is set up." (no icon).
struct CashAdvanceNotSetUp : ui::Refusal
{
    CashAdvanceNotSetUp();
};

// The employee search of an advance of type "02": "billing..sp_Delk_SearchEmployee '<code>'".
QString EmployeeSearchQuery(const QString &code);

// The company account of the code chosen in the employee search (BUILD_FILE..tbCoCompany): its AccountNum and
// Company; nothing when the code is not a company account.
struct CompanyAccount
{
    QString AccountNum;
    QString Company;
};
std::optional<CompanyAccount> LoadCompanyAccount(db::Connection &connection, const QString &code);

// The counter formatted "00000000" followed by the suffix ("CA" for an empty one).
QString CashAdvanceNumberOf(qint64 counter, const QString &suffix);

// "Z1" for type "01", "Z2" for "02", else empty; with ActivateRevenueMatch 1 the match of tbBilling_RevenueMatch
// when it has one.
QString CashAdvanceRevenueCode(db::Connection &connection, const QString &typeText);

// The insert of the advance's row and the payment line.
QString BuildCashAdvanceMasterCommand(const CashAdvanceEntry &entry, const QString &number, const QString &revenueCode);
QString BuildCashAdvancePaymentCommand(const CashAdvanceEntry &entry, const QString &number, const QString &revenueCode,
                                       const QDate &collectionDate);

// Numbers and writes the advance in one transaction on the connection: the counter is read under an update lock
// (two workstations never share a number) and raised, then the row and the payment line are written. Returns the
// number. Without a counter row throws CashAdvanceNotSetUp; any failure leaves nothing written.
QString SaveCashAdvance(db::Connection &userConnection, const CashAdvanceEntry &entry, const QDate &collectionDate);
