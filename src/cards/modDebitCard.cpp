#include "cards/modDebitCard.h"

#include "main/modDepositsLeft.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"

#include <QStringList>

using db::SqlQuote;

std::optional<QString> GetDebitCardHolder(db::Connection &connection, const QString &cardNumber)
{
    db::Recordset rs = connection.OpenRecordset(
        QStringLiteral("Select isnull(A.LastName,'') + ', ' + isnull(A.FirstName,'') + ' ' + isnull(A.MiddleName,'') "
                       "as CardHolder from Patient_data..tbmaster A where CardNumber = ") +
        SqlQuote(cardNumber));
    if (rs.EOF_())
        return std::nullopt;
    return rs.Text(QStringLiteral("CardHolder"));
}

text::Currency GetDebitCardBalance(db::Connection &connection, const QString &cardNumber, bool lockTable)
{
    db::Recordset rs =
        connection.OpenRecordset(QStringLiteral("Select sum(Amount) as Amount from Billing..tbCashDebitDeposit") +
                                 (lockTable ? QStringLiteral(" WITH (TABLOCKX, HOLDLOCK)") : QString()) +
                                 QStringLiteral(" where CardNum = ") + SqlQuote(cardNumber));
    if (rs.EOF_() || rs.IsNull(QStringLiteral("Amount")))
        return text::Currency();
    return text::Currency::FromText(rs.Text(QStringLiteral("Amount")));
}

bool DebitCardCovers(db::Connection &connection, const QString &cardNumber, double amount)
{
    return !(LockDebitCardSpendable(connection, cardNumber).Spendable.toDouble() < amount);
}

QString BuildDebitDepositCommand(const QString &revenueID, const QString &cardNumber, const QString &refNum,
                                 double amount, const QString &userID)
{
    return QStringLiteral("Insert into Billing..tbCashDebitDeposit ( TransDate,RevenueID,CardNum,RefNum,Amount,UserID "
                          ") values(getdate(), ") +
           QStringList{SqlQuote(revenueID), SqlQuote(cardNumber), SqlQuote(refNum), SqlQuote(text::CStr(amount)),
                       SqlQuote(userID)}
               .join(QLatin1Char(',')) +
           QLatin1Char(')');
}

void InsertDebitDeposit(db::Connection &connection, const QString &revenueID, const QString &cardNumber,
                        const QString &refNum, double amount, const QString &userID)
{
    connection.Execute(BuildDebitDepositCommand(revenueID, cardNumber, refNum, amount, userID));
}
