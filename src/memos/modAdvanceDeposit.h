#pragma once

#include "platform/db/Connection.h"

#include <QDate>
#include <QString>
#include <QVariantList>
#include <optional>

namespace ui {
class GridModel;
}

// The advance-deposit requests (BILLING..tbCashAdvanceDeposit) as the deposit window keeps them: a new request
// saved pending, the requests of a status searched, a listed request loaded, given the OR number that paid it or
// revoked while unpaid; and the deposit form and the request report. Every value enters the texts through
// db::SqlQuote, so a typed name, search text or OR number is stored or searched as typed. Each command stands
// alone, without a transaction, but the OR update; a database error reaches the caller as db::DbError.

// An amount the save takes: a number above 0 that an amount box takes (text::IsMoneyAmount; "+" and one "." may be
// typed, so "+", "." or "0" are not).
bool DepositAmountValid(const QString &amount);

// True when a request already carries the OR number (trimmed). With an ID number and a request number, that
// request itself is not counted (the OR update of a loaded request).
bool DepositORNumberTaken(db::Connection &connection, const QString &orNumber, const QString &idNum = QString(),
                          const QString &requestNum = QString());

// The new request: status 0, the next request number and the date are the procedure's.
struct NewDepositRequest
{
    QString IDNum;
    QString PatientName;
    QString Amount;   // as typed
    QString ORNumber; // as typed
    QString PaymentType;
};
QString BuildSaveAdvanceDepositCommand(const NewDepositRequest &request, const QString &employeeCode);
void SaveAdvanceDeposit(db::Connection &connection, const NewDepositRequest &request, const QString &employeeCode);

// The request search: the requests of patients matching the text, paid (status 1) or pending (status 0).
QString BuildSearchDepositPatientCommand(const QString &search, bool paid);
// Runs the search and puts its rows into the grid as a bound grid shows them (column 0 fixed, the ID number in
// column 1, the request number in column 7), keeping the grid's column widths. Gives the number of rows; with
// none the grid is left as it was.
int SearchDepositRequests(db::Connection &connection, const QString &search, bool paid, ui::GridModel &grid);

// One request as the window loads it.
struct DepositRequest
{
    QString IDNum;
    QString PatientName;
    QString Amount;
    QString ORNumber;
    QString TransDate;
    QString PaymentType;
    QString RequestNum;
};
// The request of the patient with the number, when its status is still the one searched.
std::optional<DepositRequest> LoadDepositRequest(db::Connection &connection, const QString &idNum,
                                                 const QString &requestNum, bool paid);

// Gives the request its OR number and marks it paid, in one transaction. The request is read again first under
// the update lock: one revoked, or no longer of the status it was loaded with (paid, or pending), since it was
// loaded gives NoLongerListed; an OR number that another request holds gives ORNumberTaken. Either writes
// nothing.
enum class DepositUpdate { Updated, NoLongerListed, ORNumberTaken };
DepositUpdate UpdateDepositORNumber(db::Connection &connection, const QString &orNumber, const QString &idNum,
                                    const QString &requestNum, bool paid);

// Revokes the request unless it has been paid or given an OR number (also by another workstation since it was
// loaded); false when no request was revoked.
bool RevokeDepositRequest(db::Connection &connection, const QString &idNum, const QString &requestNum);

// The two reports: template, parameter values by position, caption.
struct DepositReport
{
    QString Path;
    QVariantList Values;
    QString Caption;
};
DepositReport DepositFormReport(const QString &amount, const QString &patientName, const QString &paymentType);
DepositReport DepositListReport(const QDate &startDate, const QDate &endDate);
