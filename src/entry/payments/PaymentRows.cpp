#include "entry/payments/PaymentRows.h"

#include "platform/db/Connection.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "printing/clsReceiptPrinting.h"

namespace payments {

text::Currency AmountOf(const QString &text)
{
    return text::Currency(text::ToDouble(text));
}

QString PatientKindOf(const QString &idNumber)
{
    return text::IsNumeric(idNumber) ? QStringLiteral("I") : QStringLiteral("O");
}

QString CollectionDateText(const QDate &collectionDate)
{
    return text::Format(collectionDate, QStringLiteral("MM/dd/yyyy"));
}

void ThrowFirstError(const db::Connection &connection)
{
    if (!connection.Errors().isEmpty())
        throw connection.Errors().first();
}

void ExecuteChecked(db::Connection &connection, const QString &command)
{
    connection.Execute(command);
    ThrowFirstError(connection);
}

void Execute(db::Connection &connection, const QString &command, bool checkErrorList)
{
    if (checkErrorList)
        ExecuteChecked(connection, command);
    else
        connection.Execute(command);
}

void AddPaymentPrintLine(clsReceiptPrinting &printer, const QString &accountCode, const QString &chargeSlip,
                         const QString &description, text::Currency amount, const QString &receiptNumber,
                         double quantity)
{
    printer.AddDetail(accountCode, chargeSlip, description, amount, receiptNumber, quantity, text::Currency(),
                      QString(), text::Currency(), text::Currency(), text::Currency());
}

} // namespace payments
