#pragma once

#include "platform/text/Currency.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

class clsReceiptPrinting;
struct DumpTableValues;
namespace db {
class Connection;
}

// What the payment postings share: reading amounts, running a row and handing a print line over.
namespace payments {

// A grid or box text as a currency amount: its ToDouble value (0 when it is not a number) taken as Currency.
text::Currency AmountOf(const QString &text);
// "I" when the text reads as a number by ToDouble's numeric test, else "O".
QString PatientKindOf(const QString &idNumber);
// The log-in's collection date as "MM/dd/yyyy".
QString CollectionDateText(const QDate &collectionDate);

// Raises the first error of the connection's error list (number, source and description), when it holds one.
void ThrowFirstError(const db::Connection &connection);
// Runs a command on the connection; when the connection's error list is not empty afterwards, its first error
// is raised (number, source and description) and the posting stops there.
void ExecuteChecked(db::Connection &connection, const QString &command);
// Runs a command, then checks the error list as ExecuteChecked does only when `checkErrorList` is set; a command
// that fails raises its error either way.
void Execute(db::Connection &connection, const QString &command, bool checkErrorList);

// Adds a print line of a payment: quantity as given, and discount, department code, manual discount, cash
// price and discount percent left empty.
void AddPaymentPrintLine(clsReceiptPrinting &printer, const QString &accountCode, const QString &chargeSlip,
                         const QString &description, text::Currency amount, const QString &receiptNumber,
                         double quantity = 1);

// The print buffer's row of its own for a receipt's withholding tax (row 99, "WT"), where the site shows the tax
// apart from the lines (ActivateShowCompanyWT); the posting hands it to the printer as a ready row.
DumpTableValues WithholdingTaxPrintRow(const QString &user, double withholding, const QString &receiptNumber);

} // namespace payments
