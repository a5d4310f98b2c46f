/*
 * Loads one receipt's row and its principal OR's remittance date into the record's public fields.
 * RetrieveReceipt resets the whole object, reads the first matching row of the master table column
 * by column, and then opens a second query on the same connection when the receipt names a
 * principal OR.
 */
#include "printing/clsOfficialReceipt.h"

#include "lookups/modLookup.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"

namespace {

text::Currency AmountOf(const db::Recordset &row, const QString &column)
{
    const QVariant value = row.Value(column);
    // A null column becomes the default Currency instead of a converted value.
    return value.isNull() ? text::Currency() : text::Currency(value.toDouble());
}

} // namespace

// The number is quoted with SqlQuote before it is appended to the select.
void clsOfficialReceipt::RetrieveReceipt(const QString &receiptNumber)
{
    db::Connection &connection = LookupConnection();
    db::Recordset receipt = connection.OpenRecordset(
        QStringLiteral("select * from BILLING..tbCashORMaster where RefNum = ") + db::SqlQuote(receiptNumber));

    // Every call starts from the empty record, so that nothing of an earlier receipt is left over.
    const QVariant summary = ReceiptSummary;
    *this = clsOfficialReceipt();
    // The reset assigns a fresh object, so ReceiptSummary is saved first and put back: it belongs
    // to the caller, not to the record.
    ReceiptSummary = summary;
    // A number not on file leaves every field at its default and ReceiptFound false.
    if (receipt.RecordCount() == 0) {
        receipt.Close();
        return;
    }

    // Only the first matching row is read.
    receipt.MoveFirst();
    const auto text = [&receipt](const char *column) { return receipt.Text(QString::fromLatin1(column)); };
    Batch = text("Batch");
    PrincipalOR = text("PrincipalOR");
    Shift = text("Shift");
    CancelDate = text("CancelDate");
    Status = text("Status");
    PaymentFor = text("PaymentFor");
    PaymentCode = text("PrintType");
    PaymentType = text("PaymentType");
    PaymentFrom = text("PaymentFrom");
    Hospnum = text("Hospnum");
    IDNum = text("IDNum");
    UserID = text("UserID");
    PMOAmount = AmountOf(receipt, QStringLiteral("PMOAmount"));
    PMO = text("PMO");
    CheckAmount = AmountOf(receipt, QStringLiteral("CheckAmount"));
    Bank = text("Bank");
    CheckNum = text("CheckNum");
    CashAmount = AmountOf(receipt, QStringLiteral("CashAmount"));
    Amount = AmountOf(receipt, QStringLiteral("Amount"));
    CutOffDate = text("CutOffDate");
    TransDate = text("TransDate");
    RefNum = text("RefNum");
    CardAmount = AmountOf(receipt, QStringLiteral("CardAmount"));
    ReceiptFound = true;

    // Without a principal OR, or without its row in tbCashPrincipalOR, RemitDate stays empty from
    // the reset.
    if (!PrincipalOR.isEmpty()) {
        db::Recordset principal = connection.OpenRecordset(
            QStringLiteral("select * from tbCashPrincipalOR where PrincipalOR = ") + db::SqlQuote(PrincipalOR));
        if (principal.RecordCount() > 0) {
            principal.MoveFirst();
            RemitDate = principal.Text(QStringLiteral("RemitDate"));
        }
        principal.Close();
    }
    receipt.Close();
}
