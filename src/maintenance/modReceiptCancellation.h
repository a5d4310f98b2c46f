#pragma once

#include "main/modLockedReads.h"
#include "main/modLoyaltyPoints.h"
#include "maintenance/modReceiptDetails.h"
#include "platform/db/Connection.h"
#include "platform/text/Currency.h"

#include <QList>
#include <QString>
#include <optional>

namespace ui {
class GridModel;
}

// The reads and the posting of the receipt-cancellation window (frmORDisplay): the receipt's header and lines,
// the checks that refuse a receipt, the user's rights, and the cancellation or adjustment of the whole receipt.
// Every value enters the SQL texts through db::SqlQuote, so a typed number, a reason or a grid text with an
// apostrophe is stored as typed and never changes what a command does. A database error reaches the caller as
// db::DbError.

// The user's cashier rights row of tbFinancialUserSettings (FormType '1'): AdjustReceipt and SupervisorRights.
// No row gives neither right.
struct CashierRights
{
    bool AdjustReceipt = false;
    bool SupervisorRights = false;
};
CashierRights LoadCashierRights(db::Connection &connection, const QString &employeeCode);

// True when a credit memo or refund took back anything of the receipt: a memo or voucher line of the
// out-patients' daily charges, or a stock-card sale that a memo took back; and, for the receipt as a whole,
// anything that went back of it by any road, under its number or the TR it was posted from
// (main/modReceiptLineBalance.h: a memo, an item refund, a line adjustment). Given an item, only the memo lines
// and stock-card sales of that item count (the item refund's check).
bool IsCreditMemoOrRefunded(db::Connection &connection, const QString &number,
                            const std::optional<QString> &itemID = std::nullopt);
// The refusals of the number check and of the click, each true when the receipt may go on.
bool NoCreditAdviseExists(db::Connection &connection, const QString &number);
bool LumpSumIsBalanced(db::Connection &connection, const QString &number);
// True when the exam request of the line has a verified result ("W" or "Y").
bool ExamHasResult(db::Connection &connection, const QString &column5, const QString &number, const QString &revenueID,
                   const QString &itemID);

// What the receipt moved on a debit card (tbCashDebitDeposit): the card, the amount that reverses the movement and
// the debit flag (true for a payment from the card).
struct DebitCardDeposit
{
    QString CardNum;
    double ReversalAmount = 0;
    bool DebitFlag = false;
};
// The receipt's own movements, card by card: the sum of all of its rows on each card, the cards it moved by nothing
// left out (none: the receipt moved no card). Never the first row under the number alone, which may be another
// receipt's that was issued under the same number before.
QList<DebitCardDeposit> HasDebitCardDeposit(db::Connection &connection, const QString &number);

// What the cancellation posting takes from the window.
struct ReceiptCancellation
{
    QString Number; // trimmed
    QString Reason;
    const ui::GridModel *Lines = nullptr;
    bool Adjust = false; // the "&Adjust" button: the adjust header procedure and the number release
    QString Caption;     // the window's caption: the title of the number check's refusals
};

// The refusal of a receipt whose state changed since it was loaded: the number check's or the click check's
// message, icon and title.
using ReceiptNoLongerOpen = PostingRefused;

// What a cancellation gave back, by the receipt's tenders, as the posting read and wrote it: the cash to hand over
// (the receipt's amount less its cheque, its card, the temporary receipts it applied and what went back to a debit
// card: what the day's summaries count as its cash, less what a debit card takes back), the cheque and the card
// payment, the redeemed points that went back to their cards and the earned points taken off them, the debit cards'
// movements reversed (the reversal rows written: plus what went back to a card, minus what came off it) and the
// temporary receipts it freed, each standing again with its money.
struct TemporaryReceiptFreed
{
    QString Number;
    text::Currency Amount;
};
struct CancellationGivenBack
{
    text::Currency Cash;
    text::Currency Cheque;
    QString CheckNum;
    text::Currency Card;
    QList<PointsGivenBack> Points;    // redeemed points back to their cards
    QList<PointsGivenBack> TakenBack; // earned points taken off their cards
    QList<DebitCardDeposit> DebitCards;
    QList<TemporaryReceiptFreed> TemporaryReceipts;
};

// What the cancellation window tells the cashier after its own words ("OR has been CANCELLED." or "OR has been
// ADJUSTED."): where the cashier's cash alone paid the receipt and no loyalty card moved, those words alone;
// otherwise they are followed by one sentence of what goes back by each tender and what each card moved, e.g.
//   "OR has been CANCELLED. Hand over 0.00; PR0000002A stands again for 400.00."
//   "OR has been CANCELLED. Hand over 220.00; 300 points went back to card H0001 and 400 earned points came off it."
QString SayCancelled(const QString &said, const CancellationGivenBack &given);

// Writes the cancellation or the adjustment of the receipt in one transaction on a connection of its own
// (opened on the shared connection's connection string): whether the receipt may give money back at all is asked
// first under an update lock (main/modMoneyBack.h: not on file, cancelled, a temporary receipt an OR applied or TR
// Posting posted), then whether it was credited, refunded or given a credit advise since; a receipt that is no
// longer open throws ReceiptNoLongerOpen with the check's message and nothing written. Then the cancellation row,
// the assessment release, the header (whose procedure frees the temporary receipts the receipt applied: the receipt
// gives back its own money, and theirs is theirs again), per line the stock card (a revenue code with a location)
// and the line reversal, once the debit-card reversal, and for an adjustment the number release; all roll back
// together when any command fails. The connection the look-ups run on is the shared one, the user's rows are the
// current user's. Gives what went back by the receipt's tenders; the message and the audit line are the caller's.
CancellationGivenBack PostReceiptCancellation(const ReceiptCancellation &posting);

// The command texts of the posting, by the values the window gives.
QString BuildCancelledORCommand(const QString &number, const QString &employeeCode, const QString &reason);
QString BuildDebitCardReversalCommand(const QString &revenueID, const DebitCardDeposit &deposit, const QString &number,
                                      const QString &employeeCode);
// "billing..spCash_CancelORDetail_Slip '...'," with the 23 values of one grid row.
QString BuildCancelORDetailSlipCommand(const ui::GridModel &lines, int row, const QString &number, bool debitFlag);
