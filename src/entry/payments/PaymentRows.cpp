#include "entry/payments/PaymentRows.h"

#include "entry/window/frmReceiptEntry.h"
#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "printing/clsReceiptPrinting.h"

#include <QComboBox>

#include <stdexcept>

namespace payments {

QString LineText(const frmReceiptEntry &window, qint16 row, int col)
{
    return window.Engine().grdSlips.TextMatrix(row, col);
}

text::Currency AmountOf(const QString &text)
{
    return text::Currency(text::ToDouble(text));
}

QString PatientKindOf(const QString &idNumber)
{
    return text::IsNumeric(idNumber) ? QStringLiteral("I") : QStringLiteral("O");
}

QString PaymentCodeLetter(const frmReceiptEntry &window)
{
    return window.cboPaymentCode->currentText().left(1);
}

QString CollectionDateText()
{
    return text::Format(WorkstationState::Instance().ReceiptSeries.CollectionDate, QStringLiteral("MM/dd/yyyy"));
}

db::Connection &PostingConnection(frmReceiptEntry &window)
{
    return db::RequireConnection(window.Engine().EntryConnection);
}

clsReceiptPrinting &PostingPrinter(frmReceiptEntry &window)
{
    if (!window.Engine().ReceiptPrinter)
        throw std::logic_error("A payment was posted without the save's receipt printer.");
    return *window.Engine().ReceiptPrinter;
}

void ExecuteChecked(db::Connection &connection, const QString &command)
{
    connection.Execute(command);
    if (!connection.Errors().isEmpty())
        throw connection.Errors().first();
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
