#include "main/modReceiptLineBalance.h"

#include "platform/db/Recordset.h"
#include "platform/db/RowQueries.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

using db::SqlQuote;
using text::Currency;

namespace {

// Quantities are whole or few-decimal counts kept as floating point: a trace of rounding is no quantity.
constexpr double kRoundingTrace = 1e-6;

// A text as the database compares it: case and trailing blanks ignored (leading ones are kept, as there).
QString Compared(const QString &value)
{
    QString key = value;
    while (!key.isEmpty() && key.back().isSpace())
        key.chop(1);
    return key.toUpper();
}

QString KeyOf(const QString &revenueID, const QString &itemID, const QString &chargeSlip)
{
    return Compared(revenueID) + QLatin1Char('\x1f') + Compared(itemID) + QLatin1Char('\x1f') + Compared(chargeSlip);
}

// The key of the line a row names by its RevenueID, ItemID and ChargeSlip columns.
QString RowKeyOf(const db::Recordset &rows)
{
    return KeyOf(rows.Text(QStringLiteral("RevenueID")), rows.Text(QStringLiteral("ItemID")),
                 rows.Text(QStringLiteral("ChargeSlip")));
}

QString ItemKeyOf(const QString &revenueID, const QString &itemID)
{
    return Compared(revenueID) + QLatin1Char('\x1f') + Compared(itemID);
}

double Number(const db::Recordset &rows, const QString &column)
{
    return text::ToDouble(rows.Text(column));
}

Currency Amount(const db::Recordset &rows, const QString &column)
{
    return Currency::FromText(rows.Text(column));
}

// The temporary receipt an OR was posted from; empty for any other receipt.
QString PostedFromTR(db::Connection &connection, const QString &receipt)
{
    db::Recordset row = connection.OpenRecordset(
        QStringLiteral("select isnull(PRNumber, '') as PRNumber from BILLING..tbCashORMaster where RefNum = ") +
        SqlQuote(receipt));
    const QString tr = row.EOF_() ? QString() : text::Trim(row.Text(QStringLiteral("PRNumber")));
    row.Close();
    return tr;
}

// The numbers whose returns count for the receipt: its own, then the TR it was posted from.
QStringList NumbersOf(db::Connection &connection, const QString &receipt)
{
    QStringList numbers{receipt};
    const QString tr = PostedFromTR(connection, receipt);
    if (!tr.isEmpty() && Compared(tr) != Compared(receipt))
        numbers << tr;
    return numbers;
}

QString InList(const QStringList &values)
{
    QStringList quoted;
    for (const QString &value : values)
        quoted << SqlQuote(value);
    return QStringLiteral("(") + quoted.join(QStringLiteral(", ")) + QStringLiteral(")");
}

// A line as it is being summed: its keyless items count apart, since the item refunds of an item without an
// assessment key are taken off them.
struct Summing
{
    ReceiptLineBalance line;
    double keylessQuantity = 0; // of the line's items without an assessment key
    Currency keylessAmount;
    QList<bool> keyless; // by item: counted in keylessQuantity
};

// A return that names the line only, taken off its items in the order posted, each down to what it still holds: by
// quantity when the return has one, else by amount; the item given first (by its TransID or its assessment key),
// when the return names one. Each item's part is added to the figures named (what was credited of it, or refunded)
// and listed; what no item holds is left out of them.
QList<ItemPart> TakeOffItems(QList<ReceiptItemBalance> &items, double quantity, Currency amount,
                             double PaidAndReturned::*quantityField, Currency PaidAndReturned::*amountField,
                             const QString &assessID = QString(), qint64 firstTransID = 0)
{
    const bool byQuantity = quantity > kRoundingTrace;
    const QString key = Compared(assessID);
    QList<ReceiptItemBalance *> order;
    for (ReceiptItemBalance &item : items) {
        if ((firstTransID != 0 && item.TransID == firstTransID) || (!key.isEmpty() && Compared(item.AssessID) == key))
            order.prepend(&item);
        else
            order.append(&item);
    }
    QList<ItemPart> parts;
    for (ReceiptItemBalance *taken : std::as_const(order)) {
        ReceiptItemBalance &item = *taken;
        if (byQuantity ? quantity <= kRoundingTrace : amount <= Currency())
            break;
        if (byQuantity) {
            const double take = std::min(quantity, item.LeftQuantity());
            if (take <= kRoundingTrace)
                continue;
            const Currency share =
                take >= quantity - kRoundingTrace ? amount : Currency(amount / quantity * take).rounded(2);
            item.*quantityField += take;
            item.*amountField += share;
            quantity -= take;
            amount -= share;
            parts.append({item.TransID, take, share});
        } else {
            const Currency take = std::min(amount, item.LeftAmount());
            if (take <= Currency())
                continue;
            item.*amountField += take;
            amount -= take;
            parts.append({item.TransID, 0, take});
        }
    }
    return parts;
}

// The first of the items that is what a row naming none of them gave back: the quantity (when it gave one) and the
// amount it took, and still holds all of it; 0 when none is. Such a row is taken off that item before position.
qint64 AlikeItem(const QList<ReceiptItemBalance> &items, double quantity, Currency amount)
{
    for (const ReceiptItemBalance &item : items) {
        const bool whole =
            item.LeftAmount() == item.PaidAmount && std::abs(item.LeftQuantity() - item.PaidQuantity) <= kRoundingTrace;
        const bool sameQuantity =
            quantity <= kRoundingTrace || std::abs(item.PaidQuantity - quantity) <= kRoundingTrace;
        if (whole && sameQuantity && item.PaidAmount == amount && amount > Currency())
            return item.TransID;
    }
    return 0;
}

// The key of the posted item a give-back row names, or 0 when it names none.
qint64 NamedItem(const db::Recordset &rows)
{
    const QVariant named = rows.Value(QStringLiteral("LineTransID"));
    return named.isNull() ? 0 : named.toLongLong();
}

} // namespace

double PaidAndReturned::LeftQuantity() const
{
    const double left = PaidQuantity - ReturnedQuantity();
    return left > kRoundingTrace ? left : 0;
}

Currency PaidAndReturned::LeftAmount() const
{
    const Currency left = PaidAmount - ReturnedAmount();
    return left > Currency() ? left : Currency();
}

bool PaidAndReturned::AnythingReturned() const
{
    return RefundedWithoutKey || ReturnedQuantity() > kRoundingTrace || ReturnedAmount() != Currency();
}

bool PaidAndReturned::CreditedOrReversed() const
{
    return CreditedQuantity > kRoundingTrace || CreditedAmount != Currency() || Reversed();
}

bool PaidAndReturned::Reversed() const
{
    return ReversedQuantity > kRoundingTrace || ReversedAmount != Currency();
}

QString NameNewestGiveBackRow(const QString &table, const QString &keyColumn, const QString &numberColumn,
                              const QString &number, qint64 transID)
{
    return QStringLiteral("update ") + table + QStringLiteral(" set LineTransID = ") + QString::number(transID) +
           QStringLiteral(" where ") + keyColumn + QStringLiteral(" = (select max(") + keyColumn +
           QStringLiteral(") from ") + table + QStringLiteral(" where ") + numberColumn + QStringLiteral(" = ") +
           SqlQuote(number) + QStringLiteral(")");
}

QString RefundLineNumber(const QString &receipt)
{
    QString asNumber = receipt;
    asNumber.replace(QLatin1String("OR"), QLatin1String("AS"), Qt::CaseSensitive);
    return asNumber;
}

namespace {

// The rows of refunds of a receipt's item without an assessment key, each as the quantity and amount it took back
// (positive), in the order written: the cash rows, then the payment lines. With `namedOf`, only the rows that name no
// posted item of that receipt (taken off their own item instead).
QList<std::pair<double, Currency>> RefundRowsWithoutKey(db::Connection &connection, const QString &receipt,
                                                        const QString &revenueID, const QString &itemID,
                                                        const QString &namedOf = QString())
{
    const auto unnamed = [&](const char *row) -> QString {
        if (namedOf.isEmpty())
            return QString();
        return QStringLiteral(" and not exists (select 1 from BILLING..tbCashTrans i where i.TransID = ") +
               QLatin1String(row) + QStringLiteral(".LineTransID and i.RefNum = ") + SqlQuote(namedOf) +
               QStringLiteral(")");
    };
    db::Recordset rs = connection.OpenRecordset(
        QStringLiteral("select 1 as Kind, t.TransID as Ord, t.Quantity, isnull(t.NetAmount, t.Amount) as Amount from "
                       "BILLING..tbCashTrans t where t.RefNum = ") +
        SqlQuote(receipt) + QStringLiteral(" and isnull(t.AssessID, '') = '' and isnull(t.RevenueID, '') = ") +
        SqlQuote(revenueID) + QStringLiteral(" and isnull(t.ItemID, '') = ") + SqlQuote(itemID) +
        QStringLiteral(" and isnull(t.IsReversal, 0) = 0 and t.Quantity < 0") + unnamed("t") +
        QStringLiteral(" union all select 2, p.PaymentID, p.Quantity, isnull(p.NetAmount, p.Amount) from "
                       "BILLING..tbCashPaymentDiscount p where p.RefNum = ") +
        SqlQuote(RefundLineNumber(receipt)) + QStringLiteral(" and isnull(p.TransCode, '') = ") + SqlQuote(revenueID) +
        QStringLiteral(" and isnull(p.ItemID, '') = ") + SqlQuote(itemID) + QStringLiteral(" and p.Quantity < 0") +
        unnamed("p") + QStringLiteral(" order by 1, 2"));
    QList<std::pair<double, Currency>> rows;
    for (; !rs.EOF_(); rs.MoveNext())
        rows.append({-Number(rs, QStringLiteral("Quantity")), -Amount(rs, QStringLiteral("Amount"))});
    rs.Close();
    return rows;
}

// The quantity refund rows took back, together.
double QuantityOf(const QList<std::pair<double, Currency>> &rows)
{
    double quantity = 0;
    for (const auto &row : rows)
        quantity += row.first;
    return quantity;
}

} // namespace

double QuantityRefundedWithoutKey(db::Connection &connection, const QString &receipt, const QString &revenueID,
                                  const QString &itemID)
{
    return QuantityOf(RefundRowsWithoutKey(connection, receipt, revenueID, itemID));
}

QList<ReceiptLineBalance> ReceiptLineBalances(db::Connection &connection, const QString &receipt)
{
    const QStringList numbers = NumbersOf(connection, receipt);
    QList<Summing> lines;
    QHash<QString, int> byKey;

    // The lines and what was paid for them, with what reversals and revoked keyed items took back.
    db::Recordset items = connection.OpenRecordset(
        QStringLiteral(
            "select t.TransID, isnull(t.RevenueID, '') as RevenueID, isnull(t.ItemID, '') as ItemID, "
            "isnull(t.ChargeSlip, '') as ChargeSlip, isnull(t.AssessID, '') as AssessID, isnull(t.Quantity, 0) as "
            "Quantity, isnull(t.NetAmount, t.Amount) as Paid, isnull(t.Refunded, 0) as Refunded, "
            "isnull((select sum(r.Quantity) from BILLING..tbCashTrans r where r.ReversedID = t.TransID), "
            "0) as ReversedQuantity, isnull((select sum(isnull(r.NetAmount, r.Amount)) from "
            "BILLING..tbCashTrans r where r.ReversedID = t.TransID), 0) as ReversedAmount from "
            "BILLING..tbCashTrans t where t.RefNum = ") +
        SqlQuote(receipt) +
        QStringLiteral(
            " and isnull(t.IsReversal, 0) = 0 and isnull(t.Quantity, 0) >= 0 and isnull(t.Amount, 0) >= 0 order by "
            "t.TransID"));
    for (; !items.EOF_(); items.MoveNext()) {
        const QString key = RowKeyOf(items);
        auto found = byKey.constFind(key);
        if (found == byKey.cend()) {
            Summing added;
            added.line.RevenueID = items.Text(QStringLiteral("RevenueID"));
            added.line.ItemID = items.Text(QStringLiteral("ItemID"));
            added.line.ChargeSlip = items.Text(QStringLiteral("ChargeSlip"));
            found = byKey.insert(key, int(lines.size()));
            lines << added;
        }
        Summing &summing = lines[*found];
        ReceiptLineBalance &line = summing.line;
        const double quantity = Number(items, QStringLiteral("Quantity"));
        const Currency paid = Amount(items, QStringLiteral("Paid"));
        ReceiptItemBalance item;
        item.TransID = items.Value(QStringLiteral("TransID")).toLongLong();
        item.AssessID = items.Text(QStringLiteral("AssessID"));
        line.TransIDs << item.TransID;
        line.PaidQuantity += quantity;
        line.PaidAmount += paid;
        item.PaidQuantity = quantity;
        item.PaidAmount = paid;
        // A reversal row carries the item's figures negated.
        const double reversedQuantity = -Number(items, QStringLiteral("ReversedQuantity"));
        const Currency reversedAmount = -Amount(items, QStringLiteral("ReversedAmount"));
        line.ReversedQuantity += reversedQuantity;
        line.ReversedAmount += reversedAmount;
        item.ReversedQuantity = reversedQuantity;
        item.ReversedAmount = reversedAmount;
        bool keyless = false;
        if (items.Value(QStringLiteral("Refunded")).toInt() != 0) {
            line.RefundedQuantity += quantity - reversedQuantity;
            line.RefundedAmount += paid - reversedAmount;
            item.Revoked = true;
            item.RefundedQuantity = quantity - reversedQuantity;
            item.RefundedAmount = paid - reversedAmount;
        } else if (item.AssessID.isEmpty() && reversedQuantity < kRoundingTrace) {
            summing.keylessQuantity += quantity;
            summing.keylessAmount += paid;
            keyless = true;
        }
        line.Items << item;
        summing.keyless << keyless;
    }
    items.Close();
    if (lines.isEmpty())
        return {};
    // The line a row of another table names; nothing for a line the receipt does not have.
    const auto lineOf = [&](const db::Recordset &rows) -> ReceiptLineBalance * {
        const auto found = byKey.constFind(RowKeyOf(rows));
        return found == byKey.cend() ? nullptr : &lines[*found].line;
    };
    using R = PaidAndReturned;

    // The posted item a give-back row names by its key, with its line; nothing for a row that names none of the
    // receipt's items (written before the rows named them, or naming an item of the TR the OR was posted from).
    QHash<qint64, std::pair<qsizetype, qsizetype>> itemAt;
    for (qsizetype l = 0; l < lines.size(); ++l) {
        for (qsizetype i = 0; i < lines[l].line.Items.size(); ++i)
            itemAt.insert(lines[l].line.Items[i].TransID, {l, i});
    }
    // Adds what a row naming an item gave back to the item and its line; false when it names no item of the receipt.
    const auto takeOffNamed = [&](qint64 named, double quantity, Currency amount, double R::*quantityField,
                                  Currency R::*amountField) {
        const auto found = itemAt.constFind(named);
        if (named == 0 || found == itemAt.cend())
            return false;
        ReceiptLineBalance &line = lines[found->first].line;
        ReceiptItemBalance &item = line.Items[found->second];
        // An item revoked by its refund went back whole: the refund's own rows naming it add nothing.
        if (item.Revoked && quantityField == &R::RefundedQuantity)
            return true;
        line.*quantityField += quantity;
        line.*amountField += amount;
        item.*quantityField += quantity;
        item.*amountField += amount;
        return true;
    };

    // The refunds' own rows that name their item: its cash rows under the receipt (or the TR it was posted from) and
    // its payment lines under their "AS" numbers, each negated.
    QStringList refundLineNumbers;
    for (const QString &number : numbers)
        refundLineNumbers << RefundLineNumber(number);
    db::Recordset refunds = connection.OpenRecordset(
        QStringLiteral("select LineTransID, isnull(Quantity, 0) as Quantity, isnull(NetAmount, Amount) as Amount from "
                       "BILLING..tbCashTrans where RefNum in ") +
        InList(numbers) +
        QStringLiteral(" and LineTransID is not null and isnull(IsReversal, 0) = 0 union all select LineTransID, "
                       "isnull(Quantity, 0), isnull(NetAmount, Amount) from BILLING..tbCashPaymentDiscount where "
                       "RefNum in ") +
        InList(refundLineNumbers) + QStringLiteral(" and LineTransID is not null"));
    for (; !refunds.EOF_(); refunds.MoveNext())
        takeOffNamed(NamedItem(refunds), -Number(refunds, QStringLiteral("Quantity")),
                     -Amount(refunds, QStringLiteral("Amount")), &R::RefundedQuantity, &R::RefundedAmount);
    refunds.Close();

    // The keyed items of the TR the OR was posted from that its refund revoked before the posting.
    for (qsizetype n = 1; n < numbers.size(); ++n) {
        db::Recordset revoked = connection.OpenRecordset(
            QStringLiteral(
                "select isnull(RevenueID, '') as RevenueID, isnull(ItemID, '') as ItemID, isnull(ChargeSlip, "
                "'') as ChargeSlip, isnull(AssessID, '') as AssessID, Quantity, isnull(NetAmount, Amount) as Paid "
                "from BILLING..tbCashTrans where RefNum = ") +
            SqlQuote(numbers[n]) +
            QStringLiteral(" and isnull(IsReversal, 0) = 0 and isnull(Quantity, 0) >= 0 and isnull(Amount, 0) >= 0 and "
                           "isnull(Refunded, 0) = 1"));
        for (; !revoked.EOF_(); revoked.MoveNext()) {
            if (ReceiptLineBalance *line = lineOf(revoked)) {
                const double quantity = Number(revoked, QStringLiteral("Quantity"));
                const Currency paid = Amount(revoked, QStringLiteral("Paid"));
                line->RefundedQuantity += quantity;
                line->RefundedAmount += paid;
                // Its item of the OR is the one of its key, where the OR's items carry it.
                TakeOffItems(line->Items, quantity, paid, &R::RefundedQuantity, &R::RefundedAmount,
                             revoked.Text(QStringLiteral("AssessID")));
            }
        }
        revoked.Close();
    }

    // The credit memos and refund vouchers of each line, under any of the numbers: a memo line naming its item is
    // taken off that item, one naming none off the line's items in the order posted.
    db::Recordset memos = connection.OpenRecordset(
        QStringLiteral("select isnull(RevenueID, '') as RevenueID, isnull(ItemID, '') as ItemID, isnull(ChargeSlip, "
                       "'') as ChargeSlip, isnull(Quantity, 0) as Quantity, isnull(Amount, 0) as Amount, LineTransID "
                       "from BILLING..tbCashCreditMemo where ORNumber in ") +
        InList(numbers) + QStringLiteral(" order by LineID"));
    // Those naming none go after those naming their item, so that they are taken off what the others left.
    struct Unnamed
    {
        ReceiptLineBalance *line;
        double quantity;
        Currency amount;
    };
    QList<Unnamed> unnamed;
    for (; !memos.EOF_(); memos.MoveNext()) {
        const double quantity = std::abs(Number(memos, QStringLiteral("Quantity")));
        const Currency amount = Amount(memos, QStringLiteral("Amount"));
        if (takeOffNamed(NamedItem(memos), quantity, amount, &R::CreditedQuantity, &R::CreditedAmount))
            continue;
        if (ReceiptLineBalance *line = lineOf(memos))
            unnamed.append({line, quantity, amount});
    }
    memos.Close();
    for (const Unnamed &memo : std::as_const(unnamed)) {
        memo.line->CreditedQuantity += memo.quantity;
        memo.line->CreditedAmount += memo.amount;
        TakeOffItems(memo.line->Items, memo.quantity, memo.amount, &R::CreditedQuantity, &R::CreditedAmount, QString(),
                     AlikeItem(memo.line->Items, memo.quantity, memo.amount));
    }

    // What refunds took back of each item without an assessment key, taken off its keyless lines in the order
    // they were posted, each down to what it still holds (never more off them together than was refunded).
    QSet<QString> keylessItems;
    for (const Summing &summing : std::as_const(lines)) {
        const ReceiptLineBalance &line = summing.line;
        const QString item = ItemKeyOf(line.RevenueID, line.ItemID);
        if (summing.keylessQuantity <= kRoundingTrace || keylessItems.contains(item))
            continue;
        keylessItems.insert(item);
        QList<std::pair<double, Currency>> refundRows;
        for (const QString &number : numbers)
            refundRows += RefundRowsWithoutKey(connection, number, line.RevenueID, line.ItemID, receipt);
        double refunded = QuantityOf(refundRows);
        // Which keyless line such a refund took back is not known for sure: every one of them counts as returned.
        const bool anyRefunded = refunded > kRoundingTrace;
        // A refund row that took what one keyless item holds (its quantity and amount) took that item: it is taken
        // off it before the others are taken off in the order posted.
        for (const auto &[quantity, amount] : std::as_const(refundRows)) {
            if (refunded <= kRoundingTrace)
                break;
            for (Summing &other : lines) {
                ReceiptLineBalance &taken = other.line;
                if (ItemKeyOf(taken.RevenueID, taken.ItemID) != item)
                    continue;
                QList<ReceiptItemBalance> keylessOfLine;
                for (qsizetype n = 0; n < taken.Items.size(); ++n) {
                    if (other.keyless[n])
                        keylessOfLine << taken.Items[n];
                }
                const qint64 alike = AlikeItem(keylessOfLine, quantity, amount);
                if (alike == 0)
                    continue;
                for (qsizetype n = 0; n < taken.Items.size(); ++n) {
                    ReceiptItemBalance &whole = taken.Items[n];
                    if (whole.TransID != alike)
                        continue;
                    whole.RefundedQuantity += whole.PaidQuantity;
                    whole.RefundedAmount += whole.PaidAmount;
                    taken.RefundedQuantity += whole.PaidQuantity;
                    taken.RefundedAmount += whole.PaidAmount;
                    whole.RefundedWithoutKey = true;
                    other.keyless[n] = false;
                    other.keylessQuantity -= whole.PaidQuantity;
                    other.keylessAmount -= whole.PaidAmount;
                }
                refunded -= quantity;
                break;
            }
        }
        for (Summing &other : lines) {
            ReceiptLineBalance &taken = other.line;
            if (other.keylessQuantity <= kRoundingTrace || ItemKeyOf(taken.RevenueID, taken.ItemID) != item)
                continue;
            taken.RefundedWithoutKey = anyRefunded;
            for (qsizetype n = 0; n < taken.Items.size(); ++n) {
                if (anyRefunded && other.keyless[n])
                    taken.Items[n].RefundedWithoutKey = true;
            }
            if (refunded <= kRoundingTrace)
                continue;
            const double holds = std::min(other.keylessQuantity, taken.LeftQuantity());
            const double take = std::min(refunded, holds);
            if (take <= kRoundingTrace)
                continue;
            taken.RefundedQuantity += take;
            taken.RefundedAmount += take >= other.keylessQuantity - kRoundingTrace
                                        ? other.keylessAmount
                                        : Currency(other.keylessAmount / other.keylessQuantity * take).rounded(2);
            refunded -= take;
            // The same taken off the line's keyless items in the order posted, each at its own price.
            double itemsTake = take;
            for (qsizetype n = 0; n < taken.Items.size() && itemsTake > kRoundingTrace; ++n) {
                ReceiptItemBalance &item = taken.Items[n];
                const double itemTake = other.keyless[n] ? std::min(itemsTake, item.LeftQuantity()) : 0;
                if (itemTake <= kRoundingTrace)
                    continue;
                item.RefundedQuantity += itemTake;
                item.RefundedAmount += itemTake >= item.PaidQuantity - kRoundingTrace
                                           ? item.LeftAmount()
                                           : Currency(item.PaidAmount / item.PaidQuantity * itemTake).rounded(2);
                itemsTake -= itemTake;
            }
        }
    }

    QList<ReceiptLineBalance> balances;
    balances.reserve(lines.size());
    for (const Summing &summing : std::as_const(lines))
        balances << summing.line;
    return balances;
}

QList<ItemPart> TakeOffLineItems(QList<ReceiptItemBalance> &items, double quantity, Currency amount, qint64 first,
                                 double PaidAndReturned::*quantityField, Currency PaidAndReturned::*amountField)
{
    QList<ItemPart> parts = TakeOffItems(items, quantity, amount, quantityField, amountField, QString(), first);
    double quantityLeft = quantity;
    Currency amountLeft = amount;
    for (const ItemPart &part : std::as_const(parts)) {
        quantityLeft -= part.Quantity;
        amountLeft -= part.Amount;
    }
    if (quantityLeft <= kRoundingTrace && amountLeft == Currency())
        return parts;
    // What the items do not hold still goes back: with the last part, else with the item named or the first.
    if (parts.isEmpty()) {
        qint64 named = items.isEmpty() ? 0 : items.first().TransID;
        for (const ReceiptItemBalance &item : items) {
            if (first != 0 && item.TransID == first)
                named = first;
        }
        parts.append({named, 0, Currency()});
    }
    parts.last().Quantity += quantityLeft > kRoundingTrace ? quantityLeft : 0;
    parts.last().Amount += amountLeft;
    return parts;
}

QList<Currency> ShareLikeParts(Currency whole, const QList<ItemPart> &parts)
{
    Currency byAmount;
    double byQuantity = 0;
    for (const ItemPart &part : parts) {
        byAmount += part.Amount;
        byQuantity += part.Quantity;
    }
    QList<Currency> shares;
    Currency left = whole;
    for (qsizetype n = 0; n < parts.size(); ++n) {
        Currency share = left;
        if (n + 1 < parts.size()) {
            if (byAmount != Currency())
                share = Currency(whole.toDouble() * parts[n].Amount.toDouble() / byAmount.toDouble()).rounded(2);
            else if (byQuantity > kRoundingTrace)
                share = Currency(whole.toDouble() * parts[n].Quantity / byQuantity).rounded(2);
            else
                share = n == 0 ? whole : Currency();
        }
        shares << share;
        left -= share;
    }
    return shares;
}

std::optional<ReceiptLineBalance> LineBalanceOf(const QList<ReceiptLineBalance> &lines, const QString &revenueID,
                                                const QString &itemID, const QString &chargeSlip)
{
    const QString key = KeyOf(revenueID, itemID, chargeSlip);
    for (const ReceiptLineBalance &line : lines) {
        if (KeyOf(line.RevenueID, line.ItemID, line.ChargeSlip) == key)
            return line;
    }
    return std::nullopt;
}

std::optional<ReceiptLineBalance> LineBalanceOfItem(const QList<ReceiptLineBalance> &lines, qint64 transID)
{
    for (const ReceiptLineBalance &line : lines) {
        if (line.TransIDs.contains(transID))
            return line;
    }
    return std::nullopt;
}

std::optional<ReceiptItemBalance> ItemBalanceOf(const QList<ReceiptLineBalance> &lines, qint64 transID)
{
    for (const ReceiptLineBalance &line : lines) {
        for (const ReceiptItemBalance &item : line.Items) {
            if (item.TransID == transID)
                return item;
        }
    }
    return std::nullopt;
}

std::optional<ReceiptItemBalance> ItemBalanceOfKey(const QList<ReceiptLineBalance> &lines, const QString &assessID)
{
    const QString key = Compared(assessID);
    if (key.isEmpty())
        return std::nullopt;
    for (const ReceiptLineBalance &line : lines) {
        for (const ReceiptItemBalance &item : line.Items) {
            if (Compared(item.AssessID) == key)
                return item;
        }
    }
    return std::nullopt;
}

const QList<ReceiptLineBalance> &ReceiptLineBalanceReader::Lines(const QString &receipt)
{
    const QString key = Compared(receipt);
    auto found = m_read.find(key);
    if (found == m_read.end())
        found = m_read.insert(key, ReceiptLineBalances(m_connection, receipt));
    return *found;
}

bool ReceiptHasReturns(db::Connection &connection, const QString &receipt)
{
    const QStringList numbers = NumbersOf(connection, receipt);
    QStringList refundLineNumbers;
    for (const QString &number : numbers)
        refundLineNumbers << RefundLineNumber(number);
    // The receipt's own reversals count; a TR's do not, since posting it as the OR reversed its lines.
    QString sql =
        QStringLiteral("select count(*) from (select 1 as Num from BILLING..tbCashCreditMemo where ORNumber in ") +
        InList(numbers) + QStringLiteral(" union all select 1 from BILLING..tbCashTrans where RefNum = ") +
        SqlQuote(receipt) +
        QStringLiteral(" and (isnull(IsReversal, 0) = 1 or isnull(Refunded, 0) = 1 or Quantity < 0)") +
        QStringLiteral(" union all select 1 from BILLING..tbCashChargeSlips where RefNum = ") + SqlQuote(receipt) +
        QStringLiteral(" and isnull(IsReversal, 0) = 1") +
        QStringLiteral(" union all select 1 from BILLING..tbCashPaymentDiscount where RefNum in ") +
        InList(refundLineNumbers) + QStringLiteral(" and Quantity < 0");
    for (qsizetype n = 1; n < numbers.size(); ++n)
        sql += QStringLiteral(" union all select 1 from BILLING..tbCashTrans where RefNum = ") + SqlQuote(numbers[n]) +
               QStringLiteral(" and isnull(IsReversal, 0) = 0 and (isnull(Refunded, 0) = 1 or Quantity < 0)");
    sql += QStringLiteral(") A");
    return db::CountOf(connection, sql) > 0;
}

QString AlreadyReturnedMessage(const QString &number)
{
    return number + QStringLiteral(" is already processed as Credit Memo or Refunded.");
}
