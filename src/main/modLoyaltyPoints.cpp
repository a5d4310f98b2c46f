#include "main/modLoyaltyPoints.h"

#include "main/modLockedReads.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowQueries.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Format.h"
#include "platform/ui/MsgBox.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <algorithm>

using db::SqlQuote;
using text::Currency;

namespace {

// A book of loyalty points: its table, the columns of the card and of the points, the columns a return row
// carries over from the receipt's own row of the card, and the column and value that mark a return row.
struct LoyaltyBook
{
    QString Table;
    QString Card;
    QString Points;
    QStringList Carried;
    QString Mark;
    QString MarkValue;
    QString User; // the column of the user who wrote the row; empty when the book keeps none
};

const LoyaltyBook &BookOf(const QString &loyaltyCode)
{
    static const LoyaltyBook patients{QStringLiteral("BILLING..CardTransaction"),
                                      QStringLiteral("CardNumber"),
                                      QStringLiteral("Points"),
                                      {QStringLiteral("Hospnum"), QStringLiteral("IDNum")},
                                      QStringLiteral("TransType"),
                                      QStringLiteral("R"),
                                      QStringLiteral("UserID")};
    static const LoyaltyBook doctors{QStringLiteral("BILLING..DoctorsLoyaltyTrans"),
                                     QStringLiteral("DoctorID"),
                                     QStringLiteral("HospitalPoints"),
                                     {QStringLiteral("IDNum"), QStringLiteral("PatientKind")},
                                     QStringLiteral("Reference"),
                                     QStringLiteral("RETURNED"),
                                     QString()};
    return loyaltyCode == QLatin1String("VR") ? patients : doctors;
}

// The book's key in the kept balances: "VR" the patients' cards, "DL" every other code.
QString BookCode(const QString &loyaltyCode)
{
    return loyaltyCode == QLatin1String("VR") ? QStringLiteral("VR") : QStringLiteral("DL");
}

Currency Points(const db::Recordset &row)
{
    return Currency(row.Value(QStringLiteral("Points")).toDouble());
}

// What a receipt moved on one card of a book: the points it redeemed and earned, and what went back of them, with
// the values of the card's first row that a return row carries over.
struct CardMovement
{
    QString Card;
    Currency Redeemed;  // the receipt's minus rows, as a positive
    Currency Earned;    // the receipt's plus rows
    Currency Returned;  // return rows that gave redeemed points back
    Currency TakenBack; // return rows that took earned points back, as a positive
    QStringList Carried;
};

// The movements of the receipt on the cards of one book, in the order the cards were first moved; read under the
// update lock.
QList<CardMovement> MovementsOf(db::Connection &posting, const LoyaltyBook &book, const QString &number)
{
    QStringList columns{QStringLiteral("isnull(%1, '') as Card").arg(book.Card),
                        QStringLiteral("isnull(%1, 0) as Points").arg(book.Points),
                        QStringLiteral("isnull(%1, '') as Mark").arg(book.Mark)};
    for (const QString &column : book.Carried)
        columns << QStringLiteral("isnull(%1, '') as %1").arg(column);
    db::Recordset rows = db::LockedRead(posting, columns.join(QStringLiteral(", ")), book.Table,
                                        QStringLiteral("RefNum = ") + SqlQuote(number));
    QList<CardMovement> movements;
    for (; !rows.EOF_(); rows.MoveNext()) {
        const QString card = rows.Text(QStringLiteral("Card"));
        // A row without a card (a receipt that earned its points to no card) moved no card's points.
        if (card.trimmed().isEmpty())
            continue;
        auto same = std::find_if(movements.begin(), movements.end(), [&card](const CardMovement &m) {
            return m.Card.compare(card, Qt::CaseInsensitive) == 0;
        });
        if (same == movements.end()) {
            CardMovement movement{card, {}, {}, {}, {}, {}};
            for (const QString &column : book.Carried)
                movement.Carried << rows.Text(column);
            movements << movement;
            same = movements.end() - 1;
        }
        const Currency points = Points(rows);
        const bool returned = rows.Text(QStringLiteral("Mark")) == book.MarkValue;
        if (points > Currency())
            (returned ? same->Returned : same->Earned) += points;
        else
            (returned ? same->TakenBack : same->Redeemed) += -points;
    }
    rows.Close();
    return movements;
}

// One return row of the card: plus points given back, minus points taken back.
void WriteReturn(db::Connection &posting, const LoyaltyBook &book, const CardMovement &movement, Currency points,
                 const QString &number, const QString &employeeCode)
{
    QStringList names{book.Mark, book.Card, book.Points};
    QStringList values{SqlQuote(book.MarkValue), SqlQuote(movement.Card), text::Format(points, QStringLiteral("0.00"))};
    for (int i = 0; i < book.Carried.size(); ++i) {
        names << book.Carried[i];
        values << SqlQuote(movement.Carried[i]);
    }
    if (!book.User.isEmpty()) {
        names << book.User;
        values << SqlQuote(employeeCode);
    }
    names << QStringLiteral("RefNum") << QStringLiteral("TransDate");
    values << SqlQuote(number) << QStringLiteral("getdate()");
    posting.Execute(QStringLiteral("INSERT INTO ") + book.Table + QStringLiteral(" (") +
                    names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                    values.join(QStringLiteral(", ")) + QStringLiteral(")"));
}

// The two books a receipt's lines earn for, in the order GiveBack walks them: a patient's card, then the doctors'.
enum Book { PatientBook, DoctorsBook, BookCount };

// What a line of the receipt earned, as the save counted it: its earning amount in each book (the line record's
// HospitalShare, DoctorShareTax), what its posted items paid (their net) and what of it the items that earn in each
// book paid; the line records' own net for a line without items.
struct LineEarning
{
    Currency Share[BookCount];
    Currency Flagged[BookCount];
    Currency ItemsNet;
    Currency RecordNet;

    // The net a part of the line is measured against when its items carry no flag.
    Currency Net() const { return ItemsNet > Currency() ? ItemsNet : RecordNet; }
};

// A posted item of the receipt: its line (the reference of its line record) and whether it earns in each book.
struct ItemEarning
{
    QString Line;
    bool Earns[BookCount] = {false, false};
};

struct ReceiptEarnings
{
    QHash<QString, LineEarning> ByLine; // the line's reference as the database compares it
    QHash<qint64, ItemEarning> ByItem;  // the posted item's TransID
    Currency Share[BookCount];          // what the receipt's lines earned in each book
    Currency Net;                       // what the receipt's lines were paid (their items' net), no redemption

    // The part's weight in the book's earnings, in the book's earning amounts: an item's value when it earns (scaled
    // to its line's earning amount, which the save summed from the same items), nothing when it does not; a line's
    // share by value when its items carry no flag; by value alone when the receipt earned nothing in the book.
    double WeightOf(const LoyaltyPartGivenBack &part, Book book) const
    {
        if (Share[book] <= Currency() || Net <= Currency())
            return part.Value.toDouble();
        const auto item = ByItem.constFind(part.TransID);
        const QString reference = item != ByItem.cend() ? item->Line : part.Reference.trimmed().toUpper();
        const auto line = ByLine.constFind(reference);
        if (line == ByLine.cend() || line->Net() <= Currency())
            return part.Value.toDouble() * Share[book].toDouble() / Net.toDouble();
        if (item != ByItem.cend() && line->Flagged[book] > Currency())
            return item->Earns[book]
                       ? part.Value.toDouble() * line->Share[book].toDouble() / line->Flagged[book].toDouble()
                       : 0;
        return part.Value.toDouble() * line->Share[book].toDouble() / line->Net().toDouble();
    }
    double Whole(Book book) const
    {
        return Share[book] > Currency() && Net > Currency() ? Share[book].toDouble() : Net.toDouble();
    }
};

QString LineKey(const QString &reference)
{
    return reference.trimmed().toUpper();
}

ReceiptEarnings EarningsOf(db::Connection &posting, const QString &number)
{
    ReceiptEarnings earnings;
    // The line records as the save wrote them (a refund lowers a record's amounts, never its earning amounts).
    db::Recordset lines = posting.OpenRecordset(
        QStringLiteral("select isnull(Reference, '') as Reference, isnull(NetAmount, Amount) as Net, "
                       "isnull(HospitalShare, 0) as Share, isnull(DoctorShareTax, 0) as ShareDr from "
                       "BILLING..tbCashChargeSlips where RefNum = ") +
        SqlQuote(number) + QStringLiteral(" and isnull(IsReversal, 0) = 0"));
    for (; !lines.EOF_(); lines.MoveNext()) {
        LineEarning &line = earnings.ByLine[LineKey(lines.Text(QStringLiteral("Reference")))];
        const Currency net = Currency::FromText(lines.Text(QStringLiteral("Net")));
        const Currency shares[BookCount] = {Currency::FromText(lines.Text(QStringLiteral("Share"))),
                                            Currency::FromText(lines.Text(QStringLiteral("ShareDr")))};
        if (net > Currency())
            line.RecordNet += net;
        for (int book = 0; book < BookCount; ++book) {
            if (shares[book] > Currency()) {
                line.Share[book] += shares[book];
                earnings.Share[book] += shares[book];
            }
        }
    }
    lines.Close();
    // The posted items (neither a reversal nor a refund's own row), each with the earning flags its assessment item
    // or charge-slip item carried into the save.
    const auto flag = [](const QString &column) -> QString {
        return QStringLiteral("isnull((select max(a.") + column +
               QStringLiteral(") from BILLING..tbCashAssessment a where isnull(t.AssessID, '') <> '' and a.AssessID = "
                              "t.AssessID), isnull((select max(d.") +
               column +
               QStringLiteral(") from BILLING..tbBillChargeSlipDetail d where d.ChargeSlip = t.ChargeSlip and "
                              "d.RevenueID = t.RevenueID and d.ItemID = t.ItemID), ''))");
    };
    db::Recordset items = posting.OpenRecordset(
        QStringLiteral("select t.TransID, case when t.ChargeSlip = t.RefNum then 'CASH' else isnull(t.ChargeSlip, '') "
                       "end as Line, isnull(t.NetAmount, t.Amount) as Net, ") +
        flag(QStringLiteral("WithLoyaltyPoints")) + QStringLiteral(" as Px, ") +
        flag(QStringLiteral("WithLoyaltyPointsDr")) +
        QStringLiteral(" as Dr from BILLING..tbCashTrans t where t.RefNum = ") + SqlQuote(number) +
        QStringLiteral(" and isnull(t.IsReversal, 0) = 0 and isnull(t.Quantity, 0) >= 0 and isnull(t.Amount, 0) >= 0"));
    for (; !items.EOF_(); items.MoveNext()) {
        ItemEarning item;
        item.Line = LineKey(items.Text(QStringLiteral("Line")));
        item.Earns[PatientBook] = items.Text(QStringLiteral("Px")).trimmed() == QLatin1String("Y");
        item.Earns[DoctorsBook] = items.Text(QStringLiteral("Dr")).trimmed() == QLatin1String("Y");
        const Currency net = Currency::FromText(items.Text(QStringLiteral("Net")));
        LineEarning &line = earnings.ByLine[item.Line];
        line.ItemsNet += net;
        for (int book = 0; book < BookCount; ++book) {
            if (item.Earns[book])
                line.Flagged[book] += net;
        }
        earnings.ByItem.insert(items.Value(QStringLiteral("TransID")).toLongLong(), item);
    }
    items.Close();
    for (const LineEarning &line : std::as_const(earnings.ByLine))
        earnings.Net += line.Net();
    return earnings;
}

const QStringList &Codes()
{
    static const QStringList codes{QStringLiteral("VR"), QStringLiteral("DL")};
    return codes;
}

// The points of the receipt that go back with parts worth `value` (or, whole, all that is left of them), and the
// earned points that go with a fraction of the receipt's earnings in each book: written card by card, patients'
// cards first.
TenderGivenBack GiveBack(db::Connection &posting, const QString &number, Currency value,
                         const double (&fractions)[BookCount], bool whole, const QString &employeeCode)
{
    TenderGivenBack given;
    Currency left = value;
    for (int book = 0; book < BookCount; ++book) {
        const QString &code = Codes()[book];
        const double fraction = fractions[book];
        const LoyaltyBook &of = BookOf(code);
        for (const CardMovement &movement : MovementsOf(posting, of, number)) {
            // The redeemed points first, as far as the parts' value goes.
            const Currency open = std::max(movement.Redeemed - movement.Returned, Currency());
            const Currency back = whole ? open : std::min(open, std::max(left, Currency()));
            if (back > Currency()) {
                WriteReturn(posting, of, movement, back, number, employeeCode);
                given.Points << PointsGivenBack{code, movement.Card, back};
                left -= back;
            }
            // Then the points the parts earned, as far as the card still holds them.
            const Currency earnedLeft = std::max(movement.Earned - movement.TakenBack, Currency());
            Currency due =
                whole ? earnedLeft : std::min(earnedLeft, Currency(movement.Earned.toDouble() * fraction).rounded(2));
            if (due > Currency()) {
                const Currency held = std::max(LockedLoyaltyBalance(posting, code, movement.Card), Currency());
                due = std::min(due, held);
            }
            if (due > Currency()) {
                WriteReturn(posting, of, movement, -due, number, employeeCode);
                given.TakenBack << PointsGivenBack{code, movement.Card, due};
            }
        }
    }
    given.Money = std::max(left, Currency());
    return given;
}

} // namespace

Currency TenderGivenBack::PointsTotal() const
{
    Currency total;
    for (const PointsGivenBack &points : Points)
        total += points.Points;
    return total;
}

void TenderGivenBack::AddCardMoves(const TenderGivenBack &more)
{
    Points += more.Points;
    TakenBack += more.TakenBack;
}

Currency LockedLoyaltyBalance(db::Connection &posting, const QString &loyaltyCode, const QString &cardNo)
{
    db::Recordset row = db::LockedRead(posting, QStringLiteral("isnull(Points, 0) as Points"),
                                       QStringLiteral("BILLING..tbLoyaltyCardBalance"),
                                       QStringLiteral("Book = ") + SqlQuote(BookCode(loyaltyCode)) +
                                           QStringLiteral(" and CardNo = ") + SqlQuote(cardNo));
    const Currency balance = row.EOF_() ? Currency() : Points(row);
    row.Close();
    return balance;
}

void RecheckLoyaltyRedemption(db::Connection &posting, const QString &loyaltyCode, const QString &cardNo,
                              Currency points)
{
    if (points > LockedLoyaltyBalance(posting, loyaltyCode, cardNo))
        throw PostingRefused(QStringLiteral("Points to apply must be less than or equal to the redeemable points."),
                             ui::vbExclamation);
}

TenderGivenBack GiveBackByTender(db::Connection &posting, const QString &number,
                                 const QList<LoyaltyPartGivenBack> &parts, const QString &employeeCode)
{
    Currency value;
    double weights[BookCount] = {0, 0};
    const ReceiptEarnings earnings = EarningsOf(posting, number);
    for (const LoyaltyPartGivenBack &part : parts) {
        value += part.Value;
        for (int book = 0; book < BookCount; ++book)
            weights[book] += earnings.WeightOf(part, static_cast<Book>(book));
    }
    double fractions[BookCount] = {0, 0};
    for (int book = 0; book < BookCount; ++book) {
        const double whole = earnings.Whole(static_cast<Book>(book));
        fractions[book] = whole > 0 ? std::clamp(weights[book] / whole, 0.0, 1.0) : 0;
    }
    return GiveBack(posting, number, value, fractions, false, employeeCode);
}

TenderGivenBack ReturnLoyaltyPoints(db::Connection &posting, const QString &number, const QString &employeeCode)
{
    const double all[BookCount] = {1, 1};
    return GiveBack(posting, number, Currency(), all, true, employeeCode);
}

namespace {

// What moved on one card: the redeemed points that went back to it and the earned points that came off it.
struct CardMoved
{
    QString LoyaltyCode;
    QString CardNo;
    Currency Back;
    Currency Off;
};

// Points are whole as a rule; a fraction is shown rather than rounded away.
QString PointsText(Currency points)
{
    const bool whole = points.raw() % Currency::Scale == 0;
    return text::Format(points, whole ? QStringLiteral("#,##0") : QStringLiteral("#,##0.00"));
}

// Each card once, in the order it first moved, with all that moved on it.
QList<CardMoved> CardsMoved(const TenderGivenBack &given)
{
    QList<CardMoved> cards;
    const auto add = [&cards](const PointsGivenBack &points, Currency CardMoved::*way) {
        auto same = std::find_if(cards.begin(), cards.end(), [&points](const CardMoved &card) {
            return BookCode(card.LoyaltyCode) == BookCode(points.LoyaltyCode) &&
                   card.CardNo.compare(points.CardNo, Qt::CaseInsensitive) == 0;
        });
        if (same == cards.end()) {
            cards << CardMoved{points.LoyaltyCode, points.CardNo, {}, {}};
            same = cards.end() - 1;
        }
        (*same).*way += points.Points;
    };
    for (const PointsGivenBack &points : given.Points)
        add(points, &CardMoved::Back);
    for (const PointsGivenBack &points : given.TakenBack)
        add(points, &CardMoved::Off);
    return cards;
}

} // namespace

QString SayGivenBack(const QString &said, const TenderGivenBack &given, const QString &handOver,
                     const QStringList &more)
{
    const QList<CardMoved> cards = CardsMoved(given);
    if (cards.isEmpty() && more.isEmpty())
        return said;
    QStringList parts{handOver + QLatin1Char(' ') + text::Format(given.Money, QStringLiteral("#,##0.00"))};
    for (const CardMoved &card : cards) {
        const QString off = PointsText(card.Off) + QStringLiteral(" earned points came off ");
        if (card.Back <= Currency()) {
            parts << off + QStringLiteral("card ") + card.CardNo;
            continue;
        }
        QString moved = PointsText(card.Back) + QStringLiteral(" points went back to card ") + card.CardNo;
        if (card.Off > Currency())
            moved += QStringLiteral(" and ") + off + QStringLiteral("it");
        parts << moved;
    }
    parts << more;
    return said + QLatin1Char(' ') + parts.join(QStringLiteral("; ")) + QLatin1Char('.');
}

bool IsLoyaltyRedemption(const QString &transCode)
{
    return Codes().contains(transCode.trimmed(), Qt::CaseInsensitive);
}
