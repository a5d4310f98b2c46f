/*
 * Reads a receipt's payment row and its payer's other details through billing procedures on the
 * current user's connection, then copies both onto a receipt printer. Each loader takes only the
 * first row and gives nothing when the procedure returns none. FillPrinterPayment then sets the
 * payer's details, the tender amounts and a "*" mark for each tender that carried money.
 */
#include "maintenance/modReceiptInfo.h"

#include "main/WorkstationState.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"
#include "printing/clsReceiptPrinting.h"

namespace {

// A column that a procedure of another version may not give reads as an empty text.
QString Field(const db::Recordset &rows, const QString &name)
{
    return rows.HasField(name) ? rows.Text(name) : QString();
}

} // namespace

std::optional<ReceiptPaymentInfo> LoadReceiptPaymentInfo(const QString &receiptNumber)
{
    db::Recordset rows = db::RequireConnection(CurrentUserConnection())
                             .OpenRecordset(QStringLiteral("Billing..spCash_GetORInfo ") + db::SqlQuote(receiptNumber));
    if (rows.EOF_())
        return std::nullopt;
    ReceiptPaymentInfo info;
    info.PaymentFrom = Field(rows, QStringLiteral("PaymentFrom"));
    info.CashAmount = text::ToDouble(Field(rows, QStringLiteral("CashAmount")));
    info.CheckAmount = text::ToDouble(Field(rows, QStringLiteral("CheckAmount")));
    info.CardAmount = text::ToDouble(Field(rows, QStringLiteral("CardAmount")));
    info.CheckNum = Field(rows, QStringLiteral("CheckNum"));
    info.ApprovalNum = Field(rows, QStringLiteral("ApprovalNum"));
    info.IDNum = Field(rows, QStringLiteral("IDNum"));
    info.Bank = Field(rows, QStringLiteral("Bank"));
    info.TransDate = Field(rows, QStringLiteral("TransDate"));
    info.CardName = Field(rows, QStringLiteral("CardName"));
    rows.Close();
    return info;
}

std::optional<ReceiptOtherInfo> LoadReceiptOtherInfo(const QString &idNumber)
{
    db::Recordset rows = db::RequireConnection(CurrentUserConnection())
                             .OpenRecordset(QStringLiteral("Billing..spCash_GetOtherInfo ") + db::SqlQuote(idNumber));
    if (rows.EOF_())
        return std::nullopt;
    ReceiptOtherInfo info;
    info.RoomID = Field(rows, QStringLiteral("RoomID"));
    info.Hospnum = Field(rows, QStringLiteral("Hospnum"));
    info.Address = Field(rows, QStringLiteral("Address"));
    info.Company = Field(rows, QStringLiteral("Company"));
    info.DcrDate = Field(rows, QStringLiteral("DcrDate"));
    rows.Close();
    return info;
}

QString ModeMark(double amount)
{
    // Any nonzero amount marks its tender, a negative one included. Only exactly 0 leaves the mark
    // empty.
    return amount != 0 ? QStringLiteral("*") : QString();
}

void FillPrinterPayment(clsReceiptPrinting &printer, const ReceiptPaymentInfo &payment, const ReceiptOtherInfo &payor)
{
    printer.Address = payor.Address;
    printer.Company = payor.Company;
    printer.DcrDate = payor.DcrDate;
    // PayMode is always "CASH" whatever was tendered; the marks tell which tenders were used. For
    // example, cash 100, cheque 0 and card 50 give CashMode "*", CheckMode empty and
    // CreditCardMode "*".
    printer.PayMode = QStringLiteral("CASH");
    printer.CashMode = ModeMark(payment.CashAmount);
    printer.CheckMode = ModeMark(payment.CheckAmount);
    printer.CreditCardMode = ModeMark(payment.CardAmount);
    printer.CheckNo = payment.CheckNum;
    // Nothing read here gives a cheque date. Clearing it keeps a date from an earlier fill of the
    // same printer off this receipt.
    printer.CheckDate.clear();
    printer.Bank = payment.Bank;
    printer.CashAmount = payment.CashAmount;
    printer.CheckAmount = payment.CheckAmount;
    printer.CardAmount = payment.CardAmount;
    printer.ApprovalNumber = payment.ApprovalNum;
}
