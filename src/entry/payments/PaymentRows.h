#pragma once

#include "platform/text/Currency.h"

#include <QString>
#include <QtGlobal>

class clsReceiptPrinting;
class frmReceiptEntry;
namespace db {
class Connection;
}

// What the payment postings share: reading the window, running a row and handing a print line over.
namespace payments {

// The text of a cell of the window's line grid (grdSlips).
QString LineText(const frmReceiptEntry &window, qint16 row, int col);
// A grid or box text as a currency amount: its ToDouble value (0 when it is not a number) taken as Currency.
text::Currency AmountOf(const QString &text);
// "I" when the text reads as a number by ToDouble's numeric test, else "O".
QString PatientKindOf(const QString &idNumber);
// The first character of the text of cboPaymentCode ("" when it is empty).
QString PaymentCodeLetter(const frmReceiptEntry &window);
// The log-in's CollectionDate as "MM/dd/yyyy".
QString CollectionDateText();

// The window's own connection (EntryConnection), on which the save's transaction is open; a window without one
// fails as a closed connection does.
db::Connection &PostingConnection(frmReceiptEntry &window);
// The save's receipt printer for the current receipt. The save creates it before it posts a line; a posting
// without one is a fault of its caller (std::logic_error), never a silent loss of print lines.
clsReceiptPrinting &PostingPrinter(frmReceiptEntry &window);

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

} // namespace payments
