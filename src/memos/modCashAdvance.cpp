/*
 * Numbers a cash advance from a counter row read under an update lock and writes its master row
 * and its payment line, all in one transaction on the user's connection. The revenue code, the
 * number's text and the two SQL texts come from helpers that SaveCashAdvance calls in order.
 * Separate lookups serve the employee search and the company account.
 */
#include "memos/modCashAdvance.h"

#include "main/StoredProcs.h"
#include "main/WorkstationState.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowQueries.h"
#include "platform/db/SqlQuote.h"
#include "platform/db/Transaction.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/MsgBox.h"

#include <cmath>

using db::SqlQuote;

// Shown with OK only and no icon.
CashAdvanceNotSetUp::CashAdvanceNotSetUp()
    : ui::Refusal(QStringLiteral("Cash Advance was not processed! No cash advance number is set up."), ui::vbOKOnly)
{}

QString EmployeeSearchQuery(const QString &code)
{
    return QStringLiteral("billing..sp_Delk_SearchEmployee ") + SqlQuote(code);
}

std::optional<CompanyAccount> LoadCompanyAccount(db::Connection &connection, const QString &code)
{
    db::Recordset row = connection.OpenRecordset(
        QStringLiteral("select * from BUILD_FILE..tbCoCompany where AccountNum = ") + SqlQuote(code));
    std::optional<CompanyAccount> account;
    if (!row.EOF_())
        account = CompanyAccount{row.Text(QStringLiteral("AccountNum")), row.Text(QStringLiteral("Company"))};
    row.Close();
    return account;
}

QString CashAdvanceNumberOf(qint64 counter, const QString &suffix)
{
    // For example, counter 42 with an empty suffix gives "00000042CA", and with suffix "X" gives
    // "00000042X".
    return text::Format(double(counter), QStringLiteral("00000000")) +
           (suffix.isEmpty() ? QStringLiteral("CA") : suffix);
}

QString CashAdvanceRevenueCode(db::Connection &connection, const QString &typeText)
{
    // Only the first two characters are compared, so "01 - PROF. FEE" gives "Z1"; any other type
    // leaves the code empty.
    const QString type = typeText.left(2);
    QString code;
    if (type == QLatin1String("01"))
        code = QStringLiteral("Z1");
    else if (type == QLatin1String("02"))
        code = QStringLiteral("Z2");
    // The match is looked up only when the setting is 1; without a matching row the Z code stands.
    if (WorkstationState::Instance().SiteSettings.ActivateRevenueMatch == 1) {
        db::Recordset row = connection.OpenRecordset(
            QStringLiteral("SELECT ISNULL(MatchID,'') as RevenueId FROM BILLING..tbBilling_RevenueMatch where "
                           "Revenueid = ") +
            SqlQuote(code));
        if (!row.EOF_())
            code = row.Text(QStringLiteral("RevenueID"));
        row.Close();
    }
    return code;
}

QString BuildCashAdvanceMasterCommand(const CashAdvanceEntry &entry, const QString &number, const QString &revenueCode)
{
    // The typed amount is negated, so "500" is stored as -500. The INSERT names no columns, so the
    // order of the values must follow the table's columns.
    const QString amount = text::CStr(-text::ToDouble(entry.Amount));
    return QStringLiteral("INSERT INTO BILLING..TbCashAdvanceMaster VALUES(") + SqlQuote(number) +
           QStringLiteral(", ") + amount + QLatin1Char(',') + SqlQuote(entry.TypeText.left(2)) + QLatin1Char(',') +
           SqlQuote(entry.RecipientCode) + QLatin1Char(',') + SqlQuote(CurrentUserEmployeeCode()) + QLatin1Char(',') +
           SqlQuote(entry.CollectionDate) + QLatin1Char(',') + SqlQuote(entry.RecipientName) +
           QStringLiteral(", GETDATE(),") + SqlQuote(revenueCode) + QLatin1Char(',') + SqlQuote(entry.Collector) +
           QLatin1Char(')');
}

QString BuildCashAdvancePaymentCommand(const CashAdvanceEntry &entry, const QString &number, const QString &revenueCode,
                                       const QDate &collectionDate)
{
    PaymentDiscountValues v;
    v.Amount = -text::ToDouble(entry.Amount);
    v.EmployeeCode = CurrentUserEmployeeCode();
    v.RowType = QStringLiteral("P");
    // The payment line's date is the date passed in, formatted here; the master row takes the
    // entry's date text.
    v.CollectionDate = text::Format(collectionDate, QStringLiteral("MM/dd/yyyy"));
    v.IDNumber = QStringLiteral("CASH");
    v.TransCode = revenueCode;
    v.ItemID = entry.RecipientCode;
    v.PatientType = QStringLiteral("O");
    v.ORNumber = number;
    v.Quantity = 1;
    v.PaymentKind = QStringLiteral("CA");
    v.LineIDNum = QStringLiteral("CASH");
    v.DoctorWithTax = QStringLiteral("N");
    v.DoctorOtherFlag = QStringLiteral("N");
    v.WTax = QStringLiteral("0");
    return BuildSavePaymentDiscountCommand(v);
}

QString SaveCashAdvance(db::Connection &userConnection, const CashAdvanceEntry &entry, const QDate &collectionDate)
{
    // A throw before Commit leaves nothing committed, including the counter row's raise.
    db::Transaction transaction(userConnection);
    // Read under an update lock inside the transaction: another workstation waits here until this save ends.
    db::Recordset counter = LockedRead(
        userConnection, QStringLiteral("( ISNULL(LastCANum, 0 ) + 1 ) as LastCANum, ISNULL(SUFFIX,'CA') AS SUFFIX"),
        QStringLiteral("BILLING..tbCashAdvancePaymentNumber"), QString());
    if (counter.EOF_()) {
        counter.Close();
        throw CashAdvanceNotSetUp();
    }
    // The query already adds 1 to the stored value: a stored 41 gives 42. It is rounded because
    // the value is read as a double.
    const qint64 next = std::llround(counter.Value(QStringLiteral("LastCANum")).toDouble());
    const QString number = CashAdvanceNumberOf(next, counter.Text(QStringLiteral("Suffix")));
    counter.Close();
    // The update has no condition, so it sets every row of the counter table to the number just
    // used.
    userConnection.Execute(QStringLiteral("UPDATE Billing..tbCashAdvancePaymentNumber SET LastCANum = ") +
                           QString::number(next));
    const QString revenueCode = CashAdvanceRevenueCode(userConnection, entry.TypeText);
    userConnection.Execute(BuildCashAdvanceMasterCommand(entry, number, revenueCode));
    // The master row goes first, then the payment line; both carry the same number and revenue
    // code.
    userConnection.Execute(BuildCashAdvancePaymentCommand(entry, number, revenueCode, collectionDate));
    transaction.Commit();
    return number;
}
