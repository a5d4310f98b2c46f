/*
 * Shared helpers of the payment postings: they read grid text as Currency, pick the patient kind,
 * format the collection date, run commands with or without an error-list check, and build print
 * lines. Execute hands the checked case to ExecuteChecked, so both paths raise the connection's
 * first listed error the same way.
 */
#include "entry/payments/PaymentRows.h"

#include "platform/db/Connection.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "printing/clsReceiptPrinting.h"
#include "printing/modPrintBuffer.h"

namespace payments {

text::Currency AmountOf(const QString &text)
{
    return text::Currency(text::ToDouble(text));
}

QString PatientKindOf(const QString &idNumber)
{
    // The test goes by the whole ID text: "1234" gives "I", while an ID holding letters gives "O".
    return text::IsNumeric(idNumber) ? QStringLiteral("I") : QStringLiteral("O");
}

QString CollectionDateText(const QDate &collectionDate)
{
    return text::Format(collectionDate, QStringLiteral("MM/dd/yyyy"));
}

void ThrowFirstError(const db::Connection &connection)
{
    // Only the first error is thrown, and this function leaves the list as it found it.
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
    // Every value after quantity is passed empty, so a payment line carries only its code, slip,
    // description, amount and quantity.
    printer.AddDetail(accountCode, chargeSlip, description, amount, receiptNumber, quantity, text::Currency(),
                      QString(), text::Currency(), text::Currency(), text::Currency());
}

DumpTableValues WithholdingTaxPrintRow(const QString &user, double withholding, const QString &receiptNumber)
{
    DumpTableValues row;
    row.UserID = user;
    row.LineNumber = 99;
    row.Description = QStringLiteral("WITHHOLDING TAX");
    // The quantity is always "1.00", whatever the receipt holds.
    row.Quantity = text::Format(1.0, QStringLiteral("0.00"));
    // The withholding is negated before formatting to two decimals: a withholding of 150 becomes
    // "-150.00".
    row.Amount = text::Format(-withholding, QStringLiteral("0.00"));
    row.ReceiptNum = receiptNumber;
    row.ChargeSlip = QStringLiteral("WT");
    row.Discount = QStringLiteral("0.00");
    return row;
}

} // namespace payments
