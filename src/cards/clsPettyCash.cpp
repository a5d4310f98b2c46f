/*
 * Builds the stored-procedure commands that save a petty cash disbursement and runs them. Save
 * opens a transaction on the shared connection, checks the petty cash number again, and then
 * handles each line in turn: it writes the voucher line, reads the line's debit-or-credit code,
 * and writes the charge with that code. The user connection is used only for that read. Amounts
 * come from the grid's cell text and are turned into numbers before they go into a command. Commit
 * comes after the last line, so the lines are saved together or not at all.
 */
#include "cards/clsPettyCash.h"

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/db/Transaction.h"
#include "platform/text/Conversions.h"
#include "platform/text/Dates.h"

#include <QStringList>

namespace clsPettyCash {

namespace {

// An amount cell as the commands carry it: its number in the general number format (150, -20.5).
QString Amount(const QString &cell)
{
    // The cell goes through a double and back into text, so the command carries a number rather
    // than the grid's text. For example, "150.00" becomes 150.
    return text::CStr(text::ToDouble(cell));
}

// Each value is quoted on its own and the results are joined with bare commas. The result is one
// argument list in which every value is quoted.
QString QuotedList(const QStringList &values)
{
    QStringList quoted;
    for (const QString &value : values)
        quoted << db::SqlQuote(value);
    return quoted.join(QLatin1Char(','));
}

} // namespace

QString ExistingNumbersQuery(const QString &pettyCashNo)
{
    // The number is quoted so that it reaches the procedure as one argument.
    return QStringLiteral("Billing..spCash_Get_Existing_PettyCashNumbers ") + db::SqlQuote(pettyCashNo);
}

bool NumberInUse(db::Connection &connection, const QString &pettyCashNo)
{
    db::Recordset rows = connection.OpenRecordset(ExistingNumbersQuery(pettyCashNo));
    // Any returned row marks the number as used; no column of the row is read.
    const bool inUse = !rows.EOF_();
    rows.Close();
    return inUse;
}

QString ChargeType(const QString &payeeType)
{
    // Only an exact "I" gives "I". Every other payee type gives "O", so "T", "E", a lowercase "i"
    // and an empty type all give "O".
    return payeeType == QLatin1String("I") ? QStringLiteral("I") : QStringLiteral("O");
}

QString BuildSaveRefundVoucherCommand(const PettyCashVoucher &voucher, const PettyCashLine &line)
{
    // Payee types other than T send an empty value in the name's slot, whatever the name box
    // holds.
    const QString payeeName = voucher.PayeeType == QLatin1String("T") ? text::Trim(voucher.PayeeName) : QString();
    // The values are positional, so this order must match the procedure's parameters. The eighth
    // value is sent empty.
    return QStringLiteral("Billing..spCash_SaveRefundVoucher ") +
           QuotedList({
               voucher.IDNum, // untrimmed, as the box holds it
               voucher.HospNum,
               voucher.PettyCashNo,
               Amount(line.Total),
               Amount(line.Debit),
               Amount(line.Credit),
               voucher.EmployeeCode,
               QString(),
               voucher.Shift,
               text::Trim(line.RevenueID),
               text::CStr(voucher.CollectionDate), // the default date conversion: M/d/yyyy
               voucher.PayeeType,
               text::Trim(line.ItemID),
               payeeName,
           });
}

QString BuildSaveChargesCommand(const PettyCashVoucher &voucher, const PettyCashLine &line, const QString &drCr)
{
    // The six leading values are quoted. Then 0 and the amount go in unquoted as numbers. For a
    // total of "150.00" the list reads ...,<item>,0,150,<employee>,... and ends with the four
    // quoted values.
    return QStringLiteral("Billing..sp_DELK_SaveCharges ") +
           QuotedList({ChargeType(voucher.PayeeType), text::Trim(voucher.IDNum), text::Trim(voucher.HospNum),
                       text::Trim(voucher.PettyCashNo), text::Trim(line.RevenueID), text::Trim(line.ItemID)}) +
           QStringLiteral(",0,") + Amount(line.Total) + QLatin1Char(',') +
           QuotedList({voucher.EmployeeCode, QString(), drCr, QString()});
}

QString GetDrCr(db::Connection &connection, const QString &revenueID)
{
    // The revenue code goes into the function call quoted, and its single result column is named
    // DrCr.
    db::Recordset rows = connection.OpenRecordset(QStringLiteral("Select Billing.dbo.fn_GetDrCr(") +
                                                  db::SqlQuote(revenueID) + QStringLiteral(") as DrCr"));
    QString drCr;
    // An empty code is not an error here; it is passed into the charge command as it stands.
    if (!rows.EOF_() && !rows.IsNull(QStringLiteral("DrCr")))
        drCr = rows.Text(QStringLiteral("DrCr"));
    rows.Close();
    return drCr;
}

SaveOutcome Save(db::Connection &shared, db::Connection &user, const PettyCashVoucher &voucher)
{
    // The transaction opens before the check, so the check and every write share it. Returning
    // before Commit leaves nothing committed.
    db::Transaction transaction(shared);
    // Another workstation may have saved the number since it was checked at Enter (or it was never checked).
    if (NumberInUse(shared, voucher.PettyCashNo))
        return SaveOutcome::NumberInUse;
    // An empty line list writes nothing but still commits and reports Saved.
    for (const PettyCashLine &line : voucher.Lines) {
        shared.Execute(BuildSaveRefundVoucherCommand(voucher, line));
        // This read runs on the user connection, outside the shared transaction.
        const QString drCr = GetDrCr(user, line.RevenueID);
        shared.Execute(BuildSaveChargesCommand(voucher, line, drCr));
    }
    // Commit is reached only after every line's two commands have run without error.
    transaction.Commit();
    return SaveOutcome::Saved;
}

} // namespace clsPettyCash
