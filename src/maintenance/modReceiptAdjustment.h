#pragma once

#include "main/modLoyaltyPoints.h"
#include "main/modReceiptLineBalance.h"
#include "platform/text/Currency.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class clsOfficialReceipt;
class clsReceiptDetails;
namespace db {
class Connection;
}
namespace ui {
class GridModel;
}

// The refund of single items of an issued receipt: the receipt check, the grid of refund items and the posting
// of the refund. Every value enters SQL through db::SqlQuote (inside the command builders); a database error
// reaches the caller as db::DbError.
namespace adjustment {

// The columns of the refund grid (flexDetails); row 0 the headings. A row whose ChargeSlip is empty is no item.
namespace RefundCol {
inline constexpr int ChargeSlip = 1;
inline constexpr int Description = 2;
inline constexpr int Amount = 3;
inline constexpr int Discount = 4;
inline constexpr int NetAmount = 5;
inline constexpr int AssessID = 6; // one receipt line: listed once only
inline constexpr int RevenueID = 7;
inline constexpr int ItemID = 8;
inline constexpr int DiscountType = 9;
inline constexpr int IDNum = 10;
inline constexpr int Quantity = 11;
inline constexpr int SourceID = 12;
inline constexpr int RequestDocID = 13;
inline constexpr int ReferenceCode = 14;
inline constexpr int LocationID = 15;
inline constexpr int Count = 16;
} // namespace RefundCol

// The grid as the window loads it, or empty again: the heading row and one empty row, 16 columns, columns 6 to
// 15 hidden.
void PrepareRefundGrid(ui::GridModel &grid);

// A number typed as digits alone becomes "OR" and seven digits (123 gives OR0000123); any other text stays.
QString RefundReceiptNumberOf(const QString &typed);

// The receipt check of the number box. Empty: nothing checked. Otherwise the pay mode is read with the expanded
// number, the receipt is read into `receipt`, and it is refused when not on file, cancelled or posted, issued by
// another user than the current one, or reported under another collection date than the log-in's.
struct ReceiptCheck
{
    enum Outcome { Empty, NotOnFile, Cancelled, NotOwn, Reported, Accepted } Result = Empty;
    QString Number; // the expanded number
    QString PayMode;
    QString Message; // the refusal's text; empty when accepted or empty
    int Icon = 0;
};
ReceiptCheck CheckRefundReceipt(clsOfficialReceipt &receipt, const QString &typed);
// The same refusals from a receipt's header: on file, its status ("C" cancelled, "P" posted), the cashier who
// issued it and its report date. The window's check and the posting's re-read both judge by it.
ReceiptCheck JudgeRefundReceipt(const QString &number, bool onFile, const QString &status, const QString &userID,
                                const QString &cutOffDate);

// True when no item row other than the grid's current one holds the line (column 6).
bool ItemNotYetListed(const ui::GridModel &grid, const QString &assessID);

// Columns 1 to 15 of the row from the chosen receipt line.
void FillRefundRow(ui::GridModel &grid, int row, const clsReceiptDetails &line);

// The sum of the net amounts (column 5) of the item rows whose net amount is numeric.
text::Currency ComputeRefundTotal(const ui::GridModel &grid);

// Remove Line: the last row is emptied (columns 1 to 15) and stays; any other current row is removed.
void RemoveLine(ui::GridModel &grid);

// True when the grid lists at least one item.
bool HasRefundItems(const ui::GridModel &grid);

// What the posting reads: the accepted receipt, its payor's text and pay mode, and the item rows.
struct RefundPosting
{
    QString Number;
    QString PaymentFrom;
    QString PayMode;
    const ui::GridModel *Items = nullptr;
};

// The posted items each item row of the grid takes back (by grid row): an item with an assessment key is the
// receipt's item of that key, whole; an item without one is taken off its line's keyless items in the order posted,
// each down to what it still holds (main/modReceiptLineBalance.h, TakeOffLineItems), possibly two of them.
using RefundItemParts = QHash<int, QList<ItemPart>>;
RefundItemParts RefundedItems(const ui::GridModel &grid, const QList<ReceiptLineBalance> &balances);

// Every command of the posting, in the order they run: per item its payment reversal (cash transaction or
// payment line), stock-card reversal and revocation, then per charge slip its deduction and payment lines, last
// the OR master's deduction: the items' net less what of it went back as loyalty points (inPoints), since only the
// rest was money. Reads the stock-card revenue of stocked items from the database. With the items a row takes back
// (itemParts), its payment reversal is written once per item, the figures shared among them, each followed by the
// statement that names its item on it (LineTransID of the receipt's newest cash transaction, or of the newest
// payment line under its "AS" number).
QStringList RefundCommands(const RefundPosting &posting, text::Currency inPoints = text::Currency(),
                           const RefundItemParts &itemParts = {});

// "There are no items to refund." for a grid without items (nothing is sent); otherwise, in one transaction on
// the shared connection, reads the receipt again under the update lock and its items, gives the items back by the
// receipt's tenders (main/modLoyaltyPoints.h, GiveBackByTender: the points it redeemed first, to the cards), then
// runs RefundCommands and gives an empty text. A receipt cancelled, reported or gone since it was checked, or an item
// refunded, adjusted or credited meanwhile, throws PostingRefused with the check's message and nothing is written. An
// error rolls back and reaches the caller. What went back by the receipt's tenders (the money, as the refund took it
// off the receipt's amount, and the points each card got back and lost) is given in `given` when one is passed, for
// the window to tell the cashier (SayGivenBack).
QString PostRefund(const RefundPosting &posting, TenderGivenBack *given = nullptr);

// True when a credit memo took back anything of the receipt's item, or anything of its line (revenue code, item
// and charge slip) went back by a memo or a reversal under the receipt's number or the TR it was posted from
// (main/modReceiptLineBalance.h): refunding the item whole would give that back a second time. The pick and
// the posting's re-read both ask it; what earlier refunds took is the posting's own check.
bool ItemCreditedOrReversed(db::Connection &connection, const QString &number, const QString &revenueID,
                            const QString &itemID, const QString &chargeSlip);
// The same with the receipt's lines read already (ReceiptLineBalances of the number, on the same connection).
bool ItemCreditedOrReversed(db::Connection &connection, const QString &number,
                            const QList<ReceiptLineBalance> &balances, const QString &revenueID, const QString &itemID,
                            const QString &chargeSlip);
// Its refusal: AlreadyReturnedMessage (main/modReceiptLineBalance.h).

// What refuses the refund of the receipt's item because something of it went back by another road, in words that
// say how; empty when nothing did. An item with an assessment key is a record of its own
// (main/modReceiptLineBalance.h), so that of two identical items the one given back bars only itself: adjusted
// (ItemAdjustedMessage), or credited, or refunded under the TR the receipt was posted from (AlreadyReturnedMessage);
// what the item refund took back under its own key is the posting's own check. An item without a key, or one the
// balances do not know, answers as ItemCreditedOrReversed (AlreadyReturnedMessage).
QString ItemReturnedRefusal(db::Connection &connection, const QString &number,
                            const QList<ReceiptLineBalance> &balances, const QString &revenueID, const QString &itemID,
                            const QString &chargeSlip, const QString &assessID);
// "The item <item> of <number> is already adjusted."
QString ItemAdjustedMessage(const QString &number, const QString &itemID);

inline const char *const NoItems = "There are no items to refund.";
inline const char *const Posted = "Refund has been posted and receipt has been updated.";

} // namespace adjustment
