/*
 * Cancels an issued official receipt whole, or adjusts it, and reports what goes back to the payor
 * by each tender. The checks (credit memo or refund, credit advise, lump-sum balance, exam result,
 * cashier rights) read the receipt's rows for the window. PostReceiptCancellation opens a
 * connection of its own and, in one transaction, checks the receipt again and reads its tenders.
 * It then writes the cancellation, reverses the stock card, debit-card deposits and detail slips
 * line by line, and returns loyalty points. SayCancelled turns the CancellationGivenBack it fills
 * into the cashier's message.
 */
#include "maintenance/modReceiptCancellation.h"

#include "hospital/clsCurrentUser.h"
#include "main/HospitalLookups.h"
#include "main/StockCard.h"
#include "main/WorkstationState.h"
#include "main/modLoyaltyPoints.h"
#include "main/modMoneyBack.h"
#include "main/modReceiptLineBalance.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowQueries.h"
#include "platform/db/SqlQuote.h"
#include "platform/db/Transaction.h"
#include "platform/text/Conversions.h"
#include "platform/text/Currency.h"
#include "platform/text/Dates.h"
#include "platform/text/Format.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/MsgBox.h"

#include <QStringList>

#include <algorithm>

using db::SqlQuote;

namespace {

namespace C = ORDetailCol;

// Gives the current user's connection, or the shared connection when CurrentUserConnection returns
// none.
db::Connection &UserConnection()
{
    db::ConnectionPtr connection = CurrentUserConnection();
    if (!connection)
        return SharedConnection();
    return *connection;
}

using db::HasRow;

// Formats by the pattern "#,##0.00"; every amount in SayCancelled's sentences goes through it.
QString CancelledMoney(text::Currency amount)
{
    return text::Format(amount, QStringLiteral("#,##0.00"));
}

// The receipt's tenders as its master row holds them, and the temporary receipts it applied (read before the header
// procedure frees them).
void ReadCancelledTenders(db::Connection &connection, const QString &number, CancellationGivenBack &given,
                          text::Currency &own)
{
    // When the master row is missing, the cheque, card and cheque-number fields and `own` keep
    // what they held before the call.
    db::Recordset row = connection.OpenRecordset(
        QStringLiteral(
            "select isnull(Amount, 0) as Amount, isnull(CheckAmount, 0) as CheckAmount, isnull(CardAmount, "
            "0) as CardAmount, isnull(CheckNum, '') as CheckNum from BILLING..tbCashORMaster where RefNum = ") +
        SqlQuote(number));
    if (!row.EOF_()) {
        given.Cheque = text::Currency::FromText(row.Text(QStringLiteral("CheckAmount")));
        given.Card = text::Currency::FromText(row.Text(QStringLiteral("CardAmount")));
        given.CheckNum = text::Trim(row.Text(QStringLiteral("CheckNum")));
        // What the drawer took in money: the amount less cheque and card, e.g. 1000 less 300 by
        // cheque and 200 by card gives 500.
        own = text::Currency::FromText(row.Text(QStringLiteral("Amount"))) - given.Cheque - given.Card;
    }
    row.Close();
    // Posted temporary receipts applied to this one; each comes off `own` because it was paid
    // earlier, e.g. 500 less a 150 temporary receipt leaves 350.
    db::Recordset applied = connection.OpenRecordset(
        QStringLiteral("select RefNum, isnull(Amount, 0) as Amount from BILLING..tbCashORMaster where AppliedOR = ") +
        SqlQuote(number) + QStringLiteral(" and Status = 'P' order by RefNum"));
    for (; !applied.EOF_(); applied.MoveNext()) {
        const TemporaryReceiptFreed freed{applied.Text(QStringLiteral("RefNum")),
                                          text::Currency::FromText(applied.Text(QStringLiteral("Amount")))};
        given.TemporaryReceipts << freed;
        own -= freed.Amount;
    }
    applied.Close();
}

} // namespace

// Gathers a sentence each for the cheque (with its number when known), the credit card, every
// debit card and every freed temporary receipt, then hands them to SayGivenBack under "Hand over".
QString SayCancelled(const QString &said, const CancellationGivenBack &given)
{
    QStringList more;
    if (given.Cheque != text::Currency())
        more << QStringLiteral("give back cheque ") +
                    (given.CheckNum.isEmpty() ? QString() : given.CheckNum + QLatin1Char(' ')) + QStringLiteral("of ") +
                    CancelledMoney(given.Cheque);
    if (given.Card != text::Currency())
        more << QStringLiteral("reverse ") + CancelledMoney(given.Card) + QStringLiteral(" on the credit card");
    for (const DebitCardDeposit &card : given.DebitCards) {
        const text::Currency amount(card.ReversalAmount);
        // The sign of ReversalAmount picks the words: 300 gives "300.00 went back to debit card
        // …", -500 gives "500.00 came off debit card …".
        more << (amount > text::Currency() ? CancelledMoney(amount) + QStringLiteral(" went back to debit card ")
                                           : CancelledMoney(-amount) + QStringLiteral(" came off debit card ")) +
                    card.CardNum;
    }
    for (const TemporaryReceiptFreed &freed : given.TemporaryReceipts)
        more << freed.Number + QStringLiteral(" stands again for ") + CancelledMoney(freed.Amount);
    // Cash alone, no card moved: the window's own words.
    if (more.isEmpty() && given.Points.isEmpty() && given.TakenBack.isEmpty())
        return said;
    return SayGivenBack(said, TenderGivenBack{given.Cash, given.Points, given.TakenBack}, QStringLiteral("Hand over"),
                        more);
}

// Reads the employee's settings row of FormType '1'; without one, both rights keep CashierRights'
// defaults.
CashierRights LoadCashierRights(db::Connection &connection, const QString &employeeCode)
{
    db::Recordset row =
        connection.OpenRecordset(QStringLiteral("Select * From Billing..tbFinancialUserSettings Where UserID = ") +
                                 SqlQuote(employeeCode) + QStringLiteral(" and FormType = '1'"));
    CashierRights rights;
    if (!row.EOF_()) {
        rights.AdjustReceipt = row.Value(QStringLiteral("AdjustReceipt")).toBool();
        rights.SupervisorRights = row.Value(QStringLiteral("SupervisorRights")).toBool();
    }
    row.Close();
    return rights;
}

// Counts credit-memo rows of the daily out (revenue CM, reference starting RV or CM) plus
// stock-card rows that carry a credit memo number, under the receipt. A given item narrows both
// counts to that item and skips the whole-receipt returns check.
bool IsCreditMemoOrRefunded(db::Connection &connection, const QString &number, const std::optional<QString> &itemID)
{
    const QString item = itemID ? QStringLiteral(" and ITEMID = ") + SqlQuote(*itemID) : QString();
    const QString sql = QStringLiteral("SELECT COUNT(A.Num) as Num FROM(") +
                        QStringLiteral(" SELECT 1 AS Num FROM BILLING..TBBILLOPDAILYOUT WHERE ORNUMBER = ") +
                        SqlQuote(number) +
                        QStringLiteral(" and REVENUEID in ('CM') and LEFT(Refnum,2) in ('RV','CM')") + item +
                        QStringLiteral(" UNION ALL") +
                        QStringLiteral(" SELECT 1 AS Num FROM INVENTORY..TBinvstockcard WHERE REFNUM = ") +
                        SqlQuote(number) + QStringLiteral(" and CreditMemoNum <> ''") + item + QStringLiteral(") A");
    db::Recordset row = connection.OpenRecordset(sql);
    const int count = row.EOF_() ? 0 : row.Value(QStringLiteral("Num")).toInt();
    row.Close();
    // One matching row is enough to refuse.
    if (count >= 1)
        return true;
    // Whatever went back of the receipt by any road (a memo under the TR it was posted from, an item refund, a line
    // adjustment) keeps it from being cancelled whole, which would give it back again.
    return !itemID && ReceiptHasReturns(connection, number);
}

// True when the receipt has no credit advise whose RecordStatus is 'R'.
bool NoCreditAdviseExists(db::Connection &connection, const QString &number)
{
    return !HasRow(connection, QStringLiteral("Select * from Billing..tbCashCreditAdvise ") +
                                   QStringLiteral(" where Ornumber = ") + SqlQuote(number) +
                                   QStringLiteral(" and isnull(RecordStatus,'') = 'R'"));
}

// Groups the receipt's lump sums against the CP and FP daily-out lines of the same account and
// returns a row only where the lump sum differs from their sum. A receipt without a lump sum
// yields no row and counts as balanced.
bool LumpSumIsBalanced(db::Connection &connection, const QString &number)
{
    return !HasRow(connection,
                   QStringLiteral("Select isnull(MAX(A.Amount),0) as Amount from Billing..tbCashLumpSum A") +
                       QStringLiteral(" left join BILLING..tbbillopdailyout B") +
                       QStringLiteral(" on A.Refnum = B.Refnum and B.Revenueid in ('CP','FP') and A.AccountNum = "
                                      "B.Idnum") +
                       QStringLiteral(" where A.Refnum = ") + SqlQuote(number) + QStringLiteral(" GROUP BY B.Refnum") +
                       QStringLiteral(" HAVING cast(MAX(A.Amount) as money) <> cast(SUM(B.Amount) as money)"));
}

// Only the first row's RequestStatus decides: "W" or "Y" means the exam has a result; no row means
// it has none.
bool ExamHasResult(db::Connection &connection, const QString &column5, const QString &number, const QString &revenueID,
                   const QString &itemID)
{
    db::Recordset rows = connection.OpenRecordset(
        QStringLiteral("Billing..spOPD_CheckIfWithResult ") + SqlQuote(column5) + QStringLiteral(", ") +
        SqlQuote(number) + QStringLiteral(", ") + SqlQuote(revenueID) + QStringLiteral(", ") + SqlQuote(itemID));
    bool verified = false;
    if (!rows.EOF_()) {
        const QString status = text::Trim(rows.Text(QStringLiteral("RequestStatus")));
        verified = status == QLatin1String("W") || status == QLatin1String("Y");
    }
    rows.Close();
    return verified;
}

// Nets each card's deposits under the number. ReversalAmount is the negated net and DebitFlag
// marks a negative net: a net of 500 gives -500 and false, a net of -300 gives 300 and true.
QList<DebitCardDeposit> HasDebitCardDeposit(db::Connection &connection, const QString &number)
{
    // All of the receipt's rows, summed card by card: rows a receipt's number kept from an adjustment before this
    // version (a movement and its reversal) sum to nothing, so the receipt issued again under the number reverses
    // its own movement only.
    db::Recordset rows = connection.OpenRecordset(
        QStringLiteral("Select CardNum, sum(Amount) as Amount from Billing..tbCashDebitDeposit ") +
        QStringLiteral(" where Refnum = ") + SqlQuote(number) +
        QStringLiteral(" group by CardNum having sum(Amount) <> 0 order by CardNum"));
    QList<DebitCardDeposit> deposits;
    for (; !rows.EOF_(); rows.MoveNext()) {
        DebitCardDeposit deposit;
        deposit.CardNum = rows.Text(QStringLiteral("CardNum"));
        const text::Currency amount = text::Currency::FromText(rows.Text(QStringLiteral("Amount")));
        deposit.ReversalAmount = (-amount).toDouble();
        deposit.DebitFlag = amount < text::Currency();
        deposits.append(deposit);
    }
    rows.Close();
    return deposits;
}

// The cancel date is the database server's GETDATE(), not the workstation's clock.
QString BuildCancelledORCommand(const QString &number, const QString &employeeCode, const QString &reason)
{
    return QStringLiteral(" insert into BILLING..tbCashCancelledOR (Refnum,EmployeeID,CancelDate,Reason)") +
           QStringLiteral(" Values (") + SqlQuote(number) + QLatin1Char(',') + SqlQuote(employeeCode) +
           QStringLiteral(",GETDATE(),") + SqlQuote(reason) + QLatin1Char(')');
}

// The reversal amount goes in as quoted text of the number, e.g. -500 as the text CStr gives for
// it.
QString BuildDebitCardReversalCommand(const QString &revenueID, const DebitCardDeposit &deposit, const QString &number,
                                      const QString &employeeCode)
{
    return QStringLiteral("Insert into Billing..tbCashDebitDeposit ( TransDate,RevenueID,CardNum,RefNum,Amount,UserID "
                          ") values(getdate(), ") +
           QStringList{SqlQuote(revenueID), SqlQuote(deposit.CardNum), SqlQuote(number),
                       SqlQuote(text::CStr(deposit.ReversalAmount)), SqlQuote(employeeCode)}
               .join(QLatin1Char(',')) +
           QLatin1Char(')');
}

// Starts from LineCommandValues with the line's amount negated (250 becomes -250), then appends
// columns 19, 20, 21 and 22, two empty texts, and the debit flag as 'True' or 'False'.
QString BuildCancelORDetailSlipCommand(const ui::GridModel &lines, int row, const QString &number, bool debitFlag)
{
    auto cell = [&](int col) { return lines.TextMatrix(row, col); };
    auto quoted = [&](int col) { return SqlQuote(cell(col)); };
    QStringList values = LineCommandValues(lines, row, number, text::CStr(text::ToDouble(cell(C::Amount)) * -1));
    values << quoted(19)
           << quoted(20)
           // The one bare value: written as the number the cell holds, never as its text.
           << text::CStr(text::ToDouble(cell(C::Column21))) << quoted(22) << SqlQuote(QString()) << SqlQuote(QString())
           << SqlQuote(debitFlag ? QStringLiteral("True") : QStringLiteral("False"));
    return QStringLiteral("billing..spCash_CancelORDetail_Slip ") + values.join(QLatin1Char(','));
}

// Runs the recheck, the tender read and every write in one transaction, so the cash figure, points
// and debit cards reported come from the same state that was written.
CancellationGivenBack PostReceiptCancellation(const ReceiptCancellation &posting)
{
    CancellationGivenBack given;
    WorkstationState &state = WorkstationState::Instance();
    const QString number = text::Trim(posting.Number);
    const QString employee = CurrentUserEmployeeCode();

    // The transaction runs on this connection, opened with the shared connection's string.
    db::ConnectionPtr connection = db::Connection::Open(SharedConnection().ConnectionString());
    {
        db::Transaction transaction(*connection);

        // Read again under an update lock: a receipt cancelled, applied or posted as an OR's temporary receipt,
        // credited or refunded since it was loaded, here or at another workstation, is refused with the number
        // check's message before anything is written.
        RequireMoneyBack(*connection, number, MoneyGoingBack::WholeReceipt(), posting.Caption,
                         [&](MoneyBackBar bar) -> std::optional<PostingRefused> {
                             switch (bar) {
                             case MoneyBackBar::NotOnFile:
                                 return ReceiptNoLongerOpen{QStringLiteral("Receipt ") + number +
                                                                QStringLiteral(" is not on file."),
                                                            ui::vbInformation, QString()};
                             case MoneyBackBar::Cancelled:
                             case MoneyBackBar::TemporaryReceiptClosed:
                                 return ReceiptNoLongerOpen{number + QStringLiteral(" is already cancelled."),
                                                            ui::vbExclamation, posting.Caption};
                             }
                             return std::nullopt;
                         });
        // Called without an item, so returns by any road under the receipt, not just memos, also
        // refuse it.
        if (IsCreditMemoOrRefunded(*connection, number))
            throw ReceiptNoLongerOpen{AlreadyReturnedMessage(number), ui::vbExclamation, posting.Caption};
        if (!NoCreditAdviseExists(*connection, number))
            throw ReceiptNoLongerOpen{QStringLiteral("Sorry you are not allowed to cancel the receipt. ORNumber had "
                                                     "already been Credit Memo."),
                                      ui::vbCritical, QStringLiteral("Message Alert!")};

        // What the receipt took by each tender, read before anything of it is undone.
        text::Currency own;
        // Must run before spCash_CancelORHeader; `own` found here is later lowered by debit-card
        // payments and becomes given.Cash.
        ReadCancelledTenders(*connection, number, given, own);

        // Order of writes: the cancelled-OR row, the assessment release, then the header
        // procedure, which adjusts or cancels as posting.Adjust chooses.
        connection->Execute(BuildCancelledORCommand(number, employee, posting.Reason));
        connection->Execute(QStringLiteral("billing..spCash_CancelAssessReceipt ") + SqlQuote(number));
        connection->Execute((posting.Adjust ? QStringLiteral("billing..spCash_AdjustORHeader ")
                                            : QStringLiteral("billing..spCash_CancelORHeader ")) +
                            SqlQuote(number) + QStringLiteral(", ") + SqlQuote(employee));

        // Once a deposit with DebitFlag is met, the flag stays true for the slips of every later
        // line.
        bool debitFlag = false;
        bool firstLine = true;
        const ui::GridModel &lines = *posting.Lines;
        // Row 0 holds headings; rows with an empty key are not receipt lines.
        for (int row = 1; row < lines.Rows(); ++row) {
            if (lines.TextMatrix(row, C::Key).isEmpty())
                continue;
            const QString revenueID = lines.TextMatrix(row, C::RevenueID);
            const QString location = GetRevenueLocationID(revenueID);
            const QString stockRevenueID = GetStockCardRevenueID(revenueID);
            // Only revenues with a location are stocked: their quantity and stock amount go back
            // negated, under IDNum "CASH" with no discount.
            if (!location.isEmpty()) {
                StockCardValues card;
                card.RevenueID = stockRevenueID;
                card.ItemID = lines.TextMatrix(row, C::ItemID);
                card.RefNum = number;
                card.Quantity = text::ToDouble(lines.TextMatrix(row, C::Quantity)) * -1;
                card.Amount = text::ToDouble(lines.TextMatrix(row, C::StockAmount)) * -1;
                card.EmployeeCode = lines.TextMatrix(row, C::Column3);
                card.LocationID = location;
                card.IDNum = QStringLiteral("CASH");
                card.WithDiscount = false;
                card.ChargeSlip = lines.TextMatrix(row, C::ChargeSlip);
                card.DiscountAmount = 0;
                connection->Execute(BuildSaveToStockCardCommand(card));
            }
            // Deposits are reversed once, at the first keyed line and under that line's revenue
            // code.
            if (firstLine && state.SiteSettings.IsAllowDebitCard) {
                // In the posting's transaction, so a rollback never leaves a reversal of a receipt still open.
                for (const DebitCardDeposit &deposit : HasDebitCardDeposit(UserConnection(), number)) {
                    debitFlag = debitFlag || deposit.DebitFlag;
                    connection->Execute(BuildDebitCardReversalCommand(revenueID, deposit, number, employee));
                    // A positive reversal, e.g. 300, lowers the cash handed over by 300; a
                    // negative one leaves it as it is.
                    given.DebitCards << deposit;
                    // A payment from the card goes back to it, not out of the drawer.
                    own -= std::max(text::Currency(deposit.ReversalAmount), text::Currency());
                }
            }
            firstLine = false;
            connection->Execute(BuildCancelORDetailSlipCommand(lines, row, number, debitFlag));
        }

        // Loyalty points are returned after all lines, and the cash figure is fixed only after
        // every debit-card deduction.
        const TenderGivenBack points = ReturnLoyaltyPoints(*connection, number, employee);
        given.Points = points.Points;
        given.TakenBack = points.TakenBack;
        given.Cash = own;
        // The number is released with the rest, so an adjusted receipt never keeps its number.
        if (posting.Adjust)
            connection->Execute(QStringLiteral("billing..spCash_AdjustORNumber ") + SqlQuote(number));
        // Nothing is committed until the points and the number release have run too.
        transaction.Commit();
    }
    connection->Close();
    return given;
}
