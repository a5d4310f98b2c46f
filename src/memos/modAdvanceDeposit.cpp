/*
 * Reads and writes the advance-deposit requests by building SQL texts, with each value passed
 * through SqlQuote, and running them on the caller's connection. The OR-number check and the OR
 * update both read under LockedRead's update lock, and the update calls the check inside its own
 * transaction, so the check holds for the write that follows. The search binds its rows into a
 * ui::GridModel and keeps the widths the grid already had. The two reports take their folder, the
 * user's name and the hospital's name and address from the WorkstationState singleton.
 */
#include "memos/modAdvanceDeposit.h"

#include "hospital/clsCurrentUser.h"
#include "lookups/modSearchList.h"
#include "main/WorkstationState.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowQueries.h"
#include "platform/db/SqlQuote.h"
#include "platform/db/Transaction.h"
#include "platform/text/Conversions.h"
#include "platform/ui/GridModel.h"

#include <QList>

using db::SqlQuote;

namespace {

// The Status column's value as text, "1" for paid and "0" for pending, so the search and the load
// ask for the same status in the same form.
QString StatusText(bool paid)
{
    return paid ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

bool DepositAmountValid(const QString &amount)
{
    // Trimmed first, so " 250.50 " passes; "0" is a money amount but fails the test for more than
    // 0.
    const QString trimmed = text::Trim(amount);
    return text::IsMoneyAmount(trimmed) && text::ToDouble(trimmed) > 0;
}

bool DepositORNumberTaken(db::Connection &connection, const QString &orNumber, const QString &idNum,
                          const QString &requestNum)
{
    QString condition = QStringLiteral("ORNUmber = ") + SqlQuote(text::Trim(orNumber));
    // Without a request number, as for a new save, every row with the number counts. With one,
    // only that request is skipped: request R1 of ID A given OR "123" again does not find itself
    // taken, while another request holding "123" still does.
    if (!text::Trim(requestNum).isEmpty()) {
        condition += QStringLiteral(" and not (IDNum = ") + SqlQuote(text::Trim(idNum)) +
                     QStringLiteral(" and RequestNum = ") + SqlQuote(text::Trim(requestNum)) + QStringLiteral(")");
    }
    // Under the update lock, which also holds the range of the number: a second workstation giving the same
    // number to another request waits here until the first has ended, and then finds it taken.
    db::Recordset rows =
        LockedRead(connection, QStringLiteral("*"), QStringLiteral("billing..tbCashAdvanceDeposit"), condition);
    // Only whether a row exists matters; none of its columns are read.
    const bool taken = !rows.EOF_();
    rows.Close();
    return taken;
}

QString BuildSaveAdvanceDepositCommand(const NewDepositRequest &request, const QString &employeeCode)
{
    // The procedure's arguments go by position: ID, name, amount, OR number, a fixed 0, payment
    // type, employee code. The amount and the OR number are passed untrimmed.
    return QStringLiteral("Billing..spCash_SaveAdvanceDeposit ") + SqlQuote(text::Trim(request.IDNum)) +
           QStringLiteral(", ") + SqlQuote(text::Trim(request.PatientName)) + QStringLiteral(", ") +
           SqlQuote(request.Amount) + QStringLiteral(", ") + SqlQuote(request.ORNumber) + QStringLiteral(",0, ") +
           SqlQuote(text::Trim(request.PaymentType)) + QStringLiteral(",") + SqlQuote(employeeCode);
}

void SaveAdvanceDeposit(db::Connection &connection, const NewDepositRequest &request, const QString &employeeCode)
{
    connection.Execute(BuildSaveAdvanceDepositCommand(request, employeeCode));
}

QString BuildSearchDepositPatientCommand(const QString &search, bool paid)
{
    return QStringLiteral("Billing..spCash_SearchDepositPatient ") + SqlQuote(text::Trim(search)) +
           QStringLiteral(", ") + SqlQuote(StatusText(paid));
}

int SearchDepositRequests(db::Connection &connection, const QString &search, bool paid, ui::GridModel &grid)
{
    db::Recordset rows = connection.OpenRecordset(BuildSearchDepositPatientCommand(search, paid));
    // With no rows the function returns before binding, so the grid keeps its earlier rows.
    if (rows.EOF_()) {
        rows.Close();
        return 0;
    }
    // Binding replaces the rows and columns; the widths set at loading stay the grid's.
    QList<int> widths;
    // The widths are saved before binding because binding replaces the columns.
    for (int col = 0; col < grid.Cols(); ++col)
        widths << grid.ColWidth(col);
    BindRecordset(grid, rows);
    // Only columns present both before and after binding get their old width back; any extra
    // columns keep the width the binding gave them.
    for (int col = 0; col < widths.size() && col < grid.Cols(); ++col)
        grid.SetColWidth(col, widths[col]);
    // Row 0 is the fixed header row: a grid of 4 rows holds 3 requests.
    const int count = grid.Rows() - 1;
    rows.Close();
    return count;
}

std::optional<DepositRequest> LoadDepositRequest(db::Connection &connection, const QString &idNum,
                                                 const QString &requestNum, bool paid)
{
    db::Recordset row = connection.OpenRecordset(
        QStringLiteral("Select IDNum,PatientName, Amount,ORNumber, TransDate,PaymentType,RequestNum from "
                       "Billing..tbCashAdvanceDeposit where IDNum = ") +
        SqlQuote(idNum) + QStringLiteral(" and RequestNum = ") + SqlQuote(requestNum) +
        QStringLiteral(" and Status = ") + SqlQuote(StatusText(paid)));
    // No row also covers a request whose status changed since the search, because the status is
    // part of the condition.
    if (row.EOF_()) {
        row.Close();
        return std::nullopt;
    }
    DepositRequest request{row.Text(QStringLiteral("IDNum")),     row.Text(QStringLiteral("PatientName")),
                           row.Text(QStringLiteral("Amount")),    row.Text(QStringLiteral("ORNumber")),
                           row.Text(QStringLiteral("TransDate")), row.Text(QStringLiteral("PaymentType")),
                           row.Text(QStringLiteral("RequestNum"))};
    row.Close();
    return request;
}

DepositUpdate UpdateDepositORNumber(db::Connection &connection, const QString &orNumber, const QString &idNum,
                                    const QString &requestNum, bool paid)
{
    const QString condition = QStringLiteral("IDNum = ") + SqlQuote(text::Trim(idNum)) +
                              QStringLiteral(" and RequestNum = ") + SqlQuote(text::Trim(requestNum));
    // Both early returns come before any write, so nothing is left for the transaction to undo.
    db::Transaction transaction(connection);
    // Read again under the update lock: a request revoked, or paid or unpaid, since it was loaded (here or at
    // another workstation) is not numbered; nor is an OR number that another request took meanwhile.
    db::Recordset request = LockedRead(connection, QStringLiteral("Status, isnull(RequestStatus, '') as RequestStatus"),
                                       QStringLiteral("Billing..tbCashAdvanceDeposit"), condition);
    // For example, a request loaded as pending (paid false) that another workstation has since
    // paid now has Status 1, not 0, so the function gives NoLongerListed.
    const bool asLoaded = !request.EOF_() && request.Text(QStringLiteral("RequestStatus")) != QLatin1String("R") &&
                          request.Value(QStringLiteral("Status")).toInt() == (paid ? 1 : 0);
    request.Close();
    if (!asLoaded)
        return DepositUpdate::NoLongerListed;
    // Runs on the same connection, so its locked read falls inside this transaction.
    if (DepositORNumberTaken(connection, orNumber, idNum, requestNum))
        return DepositUpdate::ORNumberTaken;
    // Status is set to 1 either way: a pending request becomes paid, and a paid one that is
    // renumbered stays paid.
    connection.Execute(QStringLiteral("Update Billing..tbCashAdvanceDeposit set ORNumber = ") +
                       SqlQuote(text::Trim(orNumber)) + QStringLiteral(", Status = 1 where ") + condition);
    transaction.Commit();
    return DepositUpdate::Updated;
}

bool RevokeDepositRequest(db::Connection &connection, const QString &idNum, const QString &requestNum)
{
    // The guard stands in the statement itself: a request paid since it was loaded, or whose OR number was only
    // emptied in the window, is not revoked.
    const long changed = connection.Execute(
        QStringLiteral("Update Billing..tbCashAdvanceDeposit set RequestStatus = 'R' where IDNum = ") +
        SqlQuote(text::Trim(idNum)) + QStringLiteral(" and RequestNum = ") + SqlQuote(text::Trim(requestNum)) +
        QStringLiteral(" and isnull(ORNumber,'') = '' and Status = 0"));
    // The count of rows the update touched is 0 when the request is missing, paid or already
    // numbered.
    return changed > 0;
}

DepositReport DepositFormReport(const QString &amount, const QString &patientName, const QString &paymentType)
{
    const WorkstationState &state = WorkstationState::Instance();
    DepositReport report;
    report.Path = state.ReportFolder + QStringLiteral("\\DepositForm.rpt");
    // The values go to the report's parameters by position; the employee name is empty when no
    // user is signed in.
    report.Values = {text::ToDouble(amount),          text::Trim(patientName),
                     text::Trim(paymentType),         state.CurrentUser ? state.CurrentUser->EmployeeName() : QString(),
                     state.SiteSettings.HospitalName, state.SiteSettings.HospitalAddress};
    report.Caption = QStringLiteral("Deposit Form");
    return report;
}

DepositReport DepositListReport(const QDate &startDate, const QDate &endDate)
{
    const WorkstationState &state = WorkstationState::Instance();
    DepositReport report;
    report.Path = state.ReportFolder + QStringLiteral("\\CashDepositReport.rpt");
    report.Values = {startDate, endDate, state.SiteSettings.HospitalName, state.SiteSettings.HospitalAddress};
    report.Caption = QStringLiteral("Deposit Form");
    return report;
}
