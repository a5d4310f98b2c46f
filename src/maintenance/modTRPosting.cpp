/*
 * Turns a temporary receipt under a "PR" number into an official receipt. The refusal functions
 * let the window test a TR before posting, and NextFreeORNumber moves the workstation's OR counter
 * past numbers already on file. PostTemporaryReceipt opens a separate connection and runs
 * PostInTransaction. That function re-checks the TR under update locks, moves each line and its
 * stock-card entries from the TR to the OR, advances the counter and moves the charge slips, all
 * in one commit. PrintPostedOR then reads the new OR's payment data and prints it.
 */
#include "maintenance/modTRPosting.h"

#include "hospital/clsCurrentUser.h"
#include "main/HospitalLookups.h"
#include "main/ReceiptCommands.h"
#include "main/StockCard.h"
#include "main/WorkstationState.h"
#include "main/modReceiptLineBalance.h"
#include "main/modTRCharges.h"
#include "maintenance/modReceiptCancellation.h"
#include "maintenance/modReceiptDetails.h"
#include "maintenance/modReceiptInfo.h"
#include "platform/db/RowQueries.h"
#include "platform/db/SqlQuote.h"
#include "platform/db/Transaction.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/WindowKit.h"
#include "printing/clsOfficialReceipt.h"
#include "printing/clsReceiptPrinting.h"

namespace trposting {

namespace col = ORDetailCol;

namespace {

QString Q(const QString &value)
{
    return db::SqlQuote(value);
}

// The sixteen values of a line command, the second and fifth given by the caller. Values 1 to 13 are separated
// by a comma and a blank, values 13 to 16 by a comma alone.
QString LineCommand(const QString &procedure, const ui::GridModel &lines, int row, const QString &number,
                    const QString &amount)
{
    // For values v1 to v16 the text is "proc v1, v2, …, v13,v14,v15,v16": every separator from
    // index 13 onwards is a bare comma.
    const QStringList values = LineCommandValues(lines, row, number, amount);
    QString sql = procedure + QLatin1Char(' ');
    for (int i = 0; i < values.size(); ++i) {
        if (i > 0)
            sql += i >= 13 ? QStringLiteral(",") : QStringLiteral(", ");
        sql += values[i];
    }
    return sql;
}

QString CurrentEmployeeName()
{
    const auto &user = WorkstationState::Instance().CurrentUser;
    return user ? user->EmployeeName() : QString();
}

// A read of one row of the OR master inside the posting's transaction, under the update lock held to its end:
// a second workstation posting the same TR, or the same OR number, waits here until this posting has ended.
db::Recordset LockedMasterRow(db::Connection &posting, const QString &column, const QString &number)
{
    return LockedRead(posting, column, QStringLiteral("BILLING..tbCashORMaster"),
                      QStringLiteral("RefNum = ") + Q(number));
}

} // namespace

QString TRNumberOf(const QString &typed)
{
    const QString number = text::Trim(typed);
    // The number is trimmed before the prefix test, which is case-sensitive, so " 123 " becomes
    // "PR123" and "PR123" is left as it is.
    return number.startsWith(QLatin1String("PR")) ? number : QStringLiteral("PR") + number;
}

QString StatusRefusal(const QString &trNumber, const QString &status)
{
    if (status == QLatin1String("C"))
        return trNumber + QStringLiteral(" is already cancelled.");
    if (status == QLatin1String("P"))
        return trNumber + QStringLiteral(" is already posted.");
    // Any other status, including an empty one, gives empty text, which callers treat as no
    // refusal.
    return QString();
}

QString ReturnedRefusal(db::Connection &connection, const QString &trNumber)
{
    return IsCreditMemoOrRefunded(connection, trNumber) ? AlreadyReturnedMessage(trNumber) : QString();
}

QString ChargesRefusal(db::Connection &connection, const QString &trNumber, bool locked)
{
    const std::optional<TRChargePaid> paid = TRChargePaidByAnother(connection, trNumber, locked);
    return paid ? TRChargePaidMessage(trNumber, *paid) : QString();
}

QString NextFreeORNumber()
{
    ui::Hourglass hourglass;
    ReceiptSeriesRecord &series = WorkstationState::Instance().ReceiptSeries;
    clsOfficialReceipt receipt;
    // Each candidate found on file moves the counter up by one. With NextORNumber 41 and suffix A,
    // OR…41A is tried first and then OR…42A. The counter is left at the number returned, and the
    // posting advances it past that.
    for (;;) {
        const QString candidate =
            QStringLiteral("OR") + text::Format(series.NextORNumber, QStringLiteral("0000000")) + series.ORSuffix;
        receipt.RetrieveReceipt(candidate);
        if (!receipt.ReceiptFound)
            return candidate;
        series.NextORNumber += 1;
    }
}

QString BuildCancelTRLineCommand(const ui::GridModel &lines, int row, const QString &trNumber)
{
    // The cancel line sends the amount negated through CStr, so 150 becomes -150, while the post
    // line sends the grid's text unchanged.
    const double amount = text::ToDouble(lines.TextMatrix(row, col::Amount));
    return LineCommand(QStringLiteral("billing..spCash_CancelORDetail_Slip"), lines, row, trNumber,
                       text::CStr(-amount));
}

QString BuildPostTRLineCommand(const ui::GridModel &lines, int row, const QString &orNumber)
{
    return LineCommand(QStringLiteral("billing..spCash_PostTR_Slip"), lines, row, orNumber,
                       lines.TextMatrix(row, col::Amount));
}

QString BuildSaveChargeSlipPRtoORCommand(const QString &trNumber, const QString &orNumber, const QString &employeeCode)
{
    return QStringLiteral("Billing..spCash_SaveChargeSlipPRtoOR ") + Q(trNumber) + QStringLiteral(", ") + Q(orNumber) +
           QStringLiteral(", ") + Q(employeeCode);
}

// Posted gives empty text, meaning there is no refusal.
QString RefusalMessage(const Outcome &outcome, const QString &trNumber, const QString &orNumber)
{
    switch (outcome.Result) {
    case Outcome::Posted: return QString();
    case Outcome::NotOnFile: return QStringLiteral("Receipt ") + trNumber + QStringLiteral(" is not on file.");
    case Outcome::Cancelled: return StatusRefusal(trNumber, QStringLiteral("C"));
    case Outcome::AlreadyPosted: return StatusRefusal(trNumber, QStringLiteral("P"));
    case Outcome::Returned: return AlreadyReturnedMessage(trNumber);
    case Outcome::NumberUsed: return orNumber + QStringLiteral(" was already used.");
    case Outcome::ChargesPaid: return outcome.ChargesPaidMessage;
    }
    return QString();
}

namespace {

// The posting's writes, under one transaction on the posting connection; a return before the commit (a refusal)
// or an error rolls all of them back.
Outcome PostInTransaction(db::Connection &posting, const QString &trNumber, const QString &orNumber,
                          const ui::GridModel &lines, const QString &employeeCode)
{
    db::Transaction transaction(posting);
    Outcome outcome;

    // The window's checks are repeated here under the lock, so a change made by another
    // workstation since then is seen. The first test that applies wins, in this order: not on
    // file, cancelled, posted, returned, charges paid.
    db::Recordset tr = LockedMasterRow(posting, QStringLiteral("Status"), trNumber);
    const bool onFile = !tr.EOF_();
    const QString status = onFile ? tr.Text(QStringLiteral("Status")) : QString();
    tr.Close();
    if (!onFile)
        outcome.Result = Outcome::NotOnFile;
    else if (status == QLatin1String("C"))
        outcome.Result = Outcome::Cancelled;
    else if (status == QLatin1String("P"))
        outcome.Result = Outcome::AlreadyPosted;
    else if (!ReturnedRefusal(posting, trNumber).isEmpty())
        outcome.Result = Outcome::Returned;
    else if (const QString held = ChargesRefusal(posting, trNumber, true); !held.isEmpty()) {
        outcome.Result = Outcome::ChargesPaid;
        outcome.ChargesPaidMessage = held;
    }
    if (outcome.Result != Outcome::Posted)
        return outcome;
    // The OR number is tested only after the TR passes; any master row already under that RefNum
    // refuses the posting.
    db::Recordset used = LockedMasterRow(posting, QStringLiteral("RefNum"), orNumber);
    const bool numberUsed = !used.EOF_();
    used.Close();
    if (numberUsed) {
        outcome.Result = Outcome::NumberUsed;
        return outcome;
    }

    // The loop starts at row 1 and skips any row whose Key cell is empty.
    for (int row = 1; row < lines.Rows(); ++row) {
        if (lines.TextMatrix(row, col::Key).isEmpty())
            continue;
        const auto cell = [&](int c) { return lines.TextMatrix(row, c); };
        const QString revenueID = cell(col::RevenueID);
        // Looked up on the shared connections, outside the transaction.
        const QString location = GetRevenueLocationID(revenueID);
        const QString stockCardRevenue = GetStockCardRevenueID(revenueID);
        // Only revenues with a location get stock-card rows. The TR's entry is reversed and then
        // written under the OR: a quantity of 2 and an amount of 300 give -2 and -300 under the
        // TR, then 2 and 300 under the OR.
        if (!location.isEmpty()) {
            DrugStockCardValues card;
            card.RevenueID = stockCardRevenue;
            card.ItemID = cell(col::ItemID);
            card.EmployeeCode = cell(col::Column3);
            card.LocationID = location;
            card.DiscCode = cell(col::Column9);
            card.IDNum = QStringLiteral("CASH");
            card.ChargeSlip = cell(col::ChargeSlip);
            const double quantity = text::ToDouble(cell(col::Quantity));
            const double amount = text::ToDouble(cell(col::Amount));
            card.RefNum = trNumber;
            card.Quantity = -quantity;
            card.Amount = -amount;
            posting.Execute(BuildAppendDrugStockCardCommand(card));
            card.RefNum = orNumber;
            card.Quantity = quantity;
            card.Amount = amount;
            posting.Execute(BuildAppendDrugStockCardCommand(card));
        }
        posting.Execute(BuildCancelTRLineCommand(lines, row, trNumber));
        posting.Execute(BuildPostTRLineCommand(lines, row, orNumber));
        // The total sums every posted line, while RoomID and Hospnum end up holding the last
        // posted line's values.
        outcome.TotalAmount += text::ToDouble(cell(col::Amount));
        outcome.RoomID = cell(col::RoomID);
        outcome.Hospnum = cell(col::Hospnum);
    }

    ReceiptSeriesRecord &series = WorkstationState::Instance().ReceiptSeries;
    // The counter is advanced in memory before the terminal row is written from it; if anything
    // later throws, PostTemporaryReceipt puts the old value back.
    series.NextORNumber += 1;
    posting.Execute(BuildUpdateReceiptCommand(TerminalRowValues(series)));
    // The TR's charge slips go to the OR in the same transaction, so that no OR is left without them.
    posting.Execute(BuildSaveChargeSlipPRtoORCommand(trNumber, orNumber, employeeCode));
    transaction.Commit();
    return outcome;
}

} // namespace

Outcome PostTemporaryReceipt(clsReceiptPrinting &printer, const QString &trNumber, const QString &orNumber,
                             const ui::GridModel &lines)
{
    WorkstationState &ws = WorkstationState::Instance();
    const QString employeeCode = CurrentUserEmployeeCode();
    // The posting connection is opened from the shared connection's string, so the transaction and
    // its locks live apart from the shared connection the lookups use.
    const QString connectionString = SharedConnection().ConnectionString();
    // The printer empties the user's print buffer before the posting fills it.
    printer.SetConnect(ws.DBConnection);
    printer.UserID = employeeCode;

    // The counter is restored only on an exception. A refusal returns before the counter is
    // advanced, so it needs no restore.
    const double counterBefore = ws.ReceiptSeries.NextORNumber;
    db::ConnectionPtr posting = db::Connection::Open(connectionString);
    Outcome outcome;
    try {
        outcome = PostInTransaction(*posting, trNumber, orNumber, lines, employeeCode);
    } catch (...) {
        ws.ReceiptSeries.NextORNumber = counterBefore;
        posting->Close();
        throw;
    }
    posting->Close();
    return outcome;
}

void FillORPrinter(clsReceiptPrinting &printer, const QString &orNumber, const Outcome &posted)
{
    const WorkstationState &ws = WorkstationState::Instance();
    const ReceiptPaymentInfo payment = LoadReceiptPaymentInfo(orNumber).value_or(ReceiptPaymentInfo{});
    // This path has no walk-in test: the payor lookup runs with whatever IDNum the payment row
    // holds, "CASH" included.
    const ReceiptOtherInfo other = LoadReceiptOtherInfo(payment.IDNum).value_or(ReceiptOtherInfo{});

    FillPrinterPayment(printer, payment, other);
    // The room and hospital number come from the posted lines, not from the payor record, and the
    // total comes from the posting's sum.
    printer.RoomID = posted.RoomID;
    printer.Hospnum = posted.Hospnum;
    printer.ReceiptNum = orNumber;
    printer.SetPayor(payment.PaymentFrom);
    printer.TotalAmount = posted.TotalAmount;
    printer.Cashier = CurrentEmployeeName();
    printer.UserID = CurrentUserEmployeeCode();
    // Unlike a reprint, a posted OR follows the workstation's direct-print mode.
    printer.DirectPrint = ws.DirectPrintMode;
    printer.PrinterName = ws.SelectedPrinter;
}

void PrintPostedOR(clsReceiptPrinting &printer, const QString &orNumber, const Outcome &posted)
{
    FillORPrinter(printer, orNumber, posted);
    printer.PrintReceipt();
}

} // namespace trposting
