#pragma once

#include "platform/db/Connection.h"
#include "platform/text/Currency.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

// What is left of an issued receipt's lines: the one answer that every road on which money goes back asks, the
// credit memo (pick and posting), the item refund, the line adjustment, the whole cancellation and the posting
// of a temporary receipt, so that no line is returned twice and none beyond what the patient paid for it.
//
// A line is what a credit memo names: the receipt's posted items (tbCashTrans rows of the receipt that are
// neither a reversal nor a refund's own row: quantity and amount not below 0) of one revenue code, item
// and charge slip. Its paid quantity and amount are those items' quantity and what the patient paid for them:
// the net amount (the gross less the discount), never the gross.
//
// What went back of it, whatever number each was made under: the receipt's own and, for an OR posted from a
// temporary receipt (tbCashORMaster.PRNumber), that TR's, whose credit memos and refunds follow the OR. A row that
// gives back part of a receipt names, when it is written, the posted item it takes back: a reversal row by its
// ReversedID, an item refund's cash row (tbCashTrans), a credit-memo or refund-voucher line (tbCashCreditMemo) and a
// refund's payment line (tbCashPaymentDiscount) by LineTransID. A row that names an item of the receipt is taken off
// exactly that item. Only a row that names none (written before the rows named their item, or naming an item of
// the TR the OR was posted from) is matched as follows:
// - credited: the credit-memo and refund-voucher lines of the line (tbCashCreditMemo by receipt, revenue code,
//   item and charge slip), their quantity and amount, taken off the line's items in the order posted;
// - refunded: an item with an assessment key that the item refund revoked (tbCashTrans.Refunded) goes back
//   whole (the refund's own rows naming it add nothing to that); what refunds took back of an item without a key
//   (their cash rows under the receipt and payment lines under its "AS" number name only the revenue code and
//   item) is taken off that item's keyless lines in the order they were posted, each down to what it still holds,
//   and every keyless line of the item counts as returned (RefundedWithoutKey);
// - reversed: the reversal rows of its items (a line adjustment, a cancellation), which always name their item.
// Left is paid less all of them, never below 0. Each posted item of a line is also a record of its own
// (ReceiptItemBalance), which the roads that give back an item by its key (the line adjustment, the item refund) ask.
//
// Every read runs on the connection given: inside a posting's transaction, after the posting's locked read of
// the receipt (main/modLockedReads.h), the answer stands until the commit. Values enter the SQL through
// db::SqlQuote; a database error reaches the caller as db::DbError.

// What was paid for a line or for one of its items, and what went back of it, as the comment above counts them.
struct PaidAndReturned
{
    double PaidQuantity = 0;
    text::Currency PaidAmount;
    double CreditedQuantity = 0;
    text::Currency CreditedAmount;
    double RefundedQuantity = 0;
    text::Currency RefundedAmount;
    double ReversedQuantity = 0;
    text::Currency ReversedAmount;
    // A refund of the line's item without an assessment key names no line: which of the item's keyless lines it
    // took back is not known, so every one of them counts as returned (what is left of each stays as above).
    bool RefundedWithoutKey = false;

    double ReturnedQuantity() const { return CreditedQuantity + RefundedQuantity + ReversedQuantity; }
    text::Currency ReturnedAmount() const { return CreditedAmount + RefundedAmount + ReversedAmount; }
    double LeftQuantity() const;
    text::Currency LeftAmount() const;
    bool AnythingReturned() const;
    // Credited or reversed: what the item refund does not take back itself.
    bool CreditedOrReversed() const;
    bool Reversed() const;
};

// One posted item of a line, a record of its own: of two identical items (one revenue code, item and charge slip)
// one may go back while the other stays open. What names the item itself is its own: the rows naming its TransID (a
// reversal, a refund's cash row or payment line, a memo line) and its revocation by the item refund (its assessment
// key). What names only the line (a memo line or a refund written before the rows named their item; a keyed item of
// the TR the OR was posted from revoked before the posting) is taken off the line's items in the order they were
// posted, each down to what it still holds, so that the items together carry what the line does.
struct ReceiptItemBalance : PaidAndReturned
{
    qint64 TransID = 0;
    QString AssessID;
    bool Revoked = false; // revoked by the item refund under its own assessment key
};

struct ReceiptLineBalance : PaidAndReturned
{
    QString RevenueID;
    QString ItemID;
    QString ChargeSlip;
    QList<qint64> TransIDs;          // the posted items of the line, in the order posted
    QList<ReceiptItemBalance> Items; // the same items, each with what went back of it
};

// Every line of the receipt, in the order its items were posted; empty for a receipt without posted items.
QList<ReceiptLineBalance> ReceiptLineBalances(db::Connection &connection, const QString &receipt);

// The line of an answer of ReceiptLineBalances with that revenue code, item and charge slip (compared as the
// database compares texts: case and trailing blanks ignored); nothing when the receipt has no such line.
std::optional<ReceiptLineBalance> LineBalanceOf(const QList<ReceiptLineBalance> &lines, const QString &revenueID,
                                                const QString &itemID, const QString &chargeSlip);

// The line of an answer of ReceiptLineBalances that a posted item (its TransID) belongs to; nothing for a row
// that is no line (a reversal, a refund's own row) or not of the receipt.
std::optional<ReceiptLineBalance> LineBalanceOfItem(const QList<ReceiptLineBalance> &lines, qint64 transID);

// The posted item (its TransID) of an answer of ReceiptLineBalances, with what went back of it; nothing for a row
// that is no line's item or not of the receipt.
std::optional<ReceiptItemBalance> ItemBalanceOf(const QList<ReceiptLineBalance> &lines, qint64 transID);

// The posted item of an answer of ReceiptLineBalances that carries the assessment key (compared as the database
// compares texts); nothing for an empty key or one no item of the receipt carries.
std::optional<ReceiptItemBalance> ItemBalanceOfKey(const QList<ReceiptLineBalance> &lines, const QString &assessID);

// One item's part of what a road gives back of a line: the posted item (its TransID; 0 for a line that has no
// item to name) and the quantity and amount (what the patient paid, the net) taken back of it. A road writes one row
// per part, each naming its item.
struct ItemPart
{
    qint64 TransID = 0;
    double Quantity = 0;
    text::Currency Amount;
};

// What a road gives back of a line (a quantity and an amount), as parts of the items given: the item named `first`
// (when it is one of them) first, then the others in the order posted, each down to what it still holds, by quantity
// when one is given, else by amount. The parts add up to the quantity and amount given: what the items do not hold
// goes with the last part (with `first`, or the first item, when none holds anything). The items are updated with
// what was taken (as refunded or credited, as the fields say), so that the next row of the same road on the same line
// is taken off what is left.
QList<ItemPart> TakeOffLineItems(QList<ReceiptItemBalance> &items, double quantity, text::Currency amount,
                                 qint64 first = 0,
                                 double PaidAndReturned::*quantityField = &PaidAndReturned::CreditedQuantity,
                                 text::Currency PaidAndReturned::*amountField = &PaidAndReturned::CreditedAmount);

// A figure of the whole (a gross amount, a discount) shared among the parts as their amounts share the whole amount
// (their quantities when the amounts are 0), rounded to the cent, the last part taking what is left: the shares add
// up to the whole.
QList<text::Currency> ShareLikeParts(text::Currency whole, const QList<ItemPart> &parts);

// The balances a road reads: each receipt it asks about is read once (ReceiptLineBalances, on the road's
// connection, so inside its transaction after its locked read), however many of its lines the road looks up.
// A receipt is known by its number as the database compares it.
class ReceiptLineBalanceReader
{
public:
    explicit ReceiptLineBalanceReader(db::Connection &connection)
        : m_connection(connection)
    {}

    const QList<ReceiptLineBalance> &Lines(const QString &receipt);
    std::optional<ReceiptLineBalance> LineOf(const QString &receipt, const QString &revenueID, const QString &itemID,
                                             const QString &chargeSlip)
    {
        return LineBalanceOf(Lines(receipt), revenueID, itemID, chargeSlip);
    }
    std::optional<ReceiptLineBalance> LineOfItem(const QString &receipt, qint64 transID)
    {
        return LineBalanceOfItem(Lines(receipt), transID);
    }

private:
    db::Connection &m_connection;
    QHash<QString, QList<ReceiptLineBalance>> m_read;
};

// True when anything of the receipt went back: a line credited, refunded or reversed, a line record reversed,
// or a refund's or a memo's own row under its number (or under the TR it was posted from).
bool ReceiptHasReturns(db::Connection &connection, const QString &receipt);

// How every road refuses a receipt (or a line of it) of which something went back:
// "<number> is already processed as Credit Memo or Refunded."
QString AlreadyReturnedMessage(const QString &number);

// What item refunds took back of a receipt's item (revenue code and item) that carries no assessment key, as a
// positive quantity: the hospital's revocation marks no such item refunded, so the refunds' own rows tell it,
// the cash transactions (a walk-in's) and the payment lines under the receipt's "AS" number (any other payor's)
// that each refund writes with the item's quantity negated.
double QuantityRefundedWithoutKey(db::Connection &connection, const QString &receipt, const QString &revenueID,
                                  const QString &itemID);

// The number the item refund writes a receipt's payment lines under: every "OR" (case-sensitive) made "AS".
QString RefundLineNumber(const QString &receipt);

// The statement that names the posted item (its TransID) that a give-back row just written takes back: it sets
// LineTransID on the newest row of the table (the highest of its key column) under the number in numberColumn.
// Sent right after the row's own insert, in the same posting, under the receipt's lock, so the newest row is the one.
QString NameNewestGiveBackRow(const QString &table, const QString &keyColumn, const QString &numberColumn,
                              const QString &number, qint64 transID);
