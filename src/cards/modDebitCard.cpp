/*
 * Looks up debit cards over a caller's connection: the holder's name from the patient master row,
 * the balance as the sum of the card's movement rows, a payment check that compares the amount
 * with LockDebitCardSpendable's figures, and the insert command for a new movement row. Every
 * value enters the SQL through SqlQuote. Nothing here opens or ends a transaction, so the check
 * and the later insert share whatever transaction the caller holds on the connection.
 */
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
    // isnull turns each missing name part into an empty string, so a patient without a middle name
    // still gets a name and not a null one.
    db::Recordset rs = connection.OpenRecordset(
        QStringLiteral("Select isnull(A.LastName,'') + ', ' + isnull(A.FirstName,'') + ' ' + isnull(A.MiddleName,'') "
                       "as CardHolder from Patient_data..tbmaster A where CardNumber = ") +
        SqlQuote(cardNumber));
    // No matching row gives nothing rather than an empty name, so callers can tell an unknown card
    // from a blank holder.
    if (rs.EOF_())
        return std::nullopt;
    return rs.Text(QStringLiteral("CardHolder"));
}

text::Currency GetDebitCardBalance(db::Connection &connection, const QString &cardNumber, bool lockTable)
{
    // The lock hint must follow the table name, before the where clause. A sum over no rows still
    // yields one row, with a null Amount.
    db::Recordset rs =
        connection.OpenRecordset(QStringLiteral("Select sum(Amount) as Amount from Billing..tbCashDebitDeposit") +
                                 (lockTable ? QStringLiteral(" WITH (TABLOCKX, HOLDLOCK)") : QString()) +
                                 QStringLiteral(" where CardNum = ") + SqlQuote(cardNumber));
    // Both the missing row and the null sum give a zero Currency, so a card without movements
    // reads as 0.
    if (rs.EOF_() || rs.IsNull(QStringLiteral("Amount")))
        return text::Currency();
    return text::Currency::FromText(rs.Text(QStringLiteral("Amount")));
}

QString DebitCardPaymentRefusal(db::Connection &connection, const QString &cardNumber, double amount)
{
    const DebitCardSpendable card = LockDebitCardSpendable(connection, cardNumber);
    // The whole balance is tested first, so an amount beyond it gets the balance message even when
    // the spendable part is smaller still; 100.00 on a balance of 100 passes, 100.01 does not.
    if (card.Balance.toDouble() < amount)
        return QStringLiteral("Amount must not be greater than the Card Balance. Please check your entry before "
                              "proceeding!");
    // Deposits on the card that the over-deposit refunds also paid out are spent once.
    if (card.Spendable.toDouble() < amount)
        return DebitCardSpentRefusal(card);
    return QString();
}

bool DebitCardCovers(db::Connection &connection, const QString &cardNumber, double amount)
{
    // An empty refusal is the only way to pass.
    return DebitCardPaymentRefusal(connection, cardNumber, amount).isEmpty();
}

QString BuildDebitDepositCommand(const QString &revenueID, const QString &cardNumber, const QString &refNum,
                                 double amount, const QString &userID)
{
    // TransDate is the server's getdate(). The five values follow it, each quoted, with the amount
    // as text::CStr's text, joined by commas and closed by a parenthesis.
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
