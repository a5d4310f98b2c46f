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

// The earning amounts of the receipt's line records by reference (HospitalShare, what each line earned the card),
// with their net: the share of the earned points that a part of a line takes back.
struct LineEarning
{
    Currency Net;
    Currency Share;
};

struct ReceiptEarnings
{
    QHash<QString, LineEarning> ByReference; // the reference as the database compares it
    LineEarning Total;

    // The weight of a part in the receipt's earnings: its line's share in proportion to its value; by value alone
    // when the receipt's lines carry no share or the part names no line of the receipt.
    double WeightOf(const LoyaltyPartGivenBack &part) const
    {
        if (Total.Share <= Currency() || Total.Net <= Currency())
            return part.Value.toDouble();
        const auto line = ByReference.constFind(part.Reference.trimmed().toUpper());
        const LineEarning &of = line == ByReference.cend() || line->Net <= Currency() ? Total : *line;
        return part.Value.toDouble() * of.Share.toDouble() / of.Net.toDouble();
    }
    double Whole() const
    {
        return Total.Share > Currency() && Total.Net > Currency() ? Total.Share.toDouble() : Total.Net.toDouble();
    }
};

ReceiptEarnings EarningsOf(db::Connection &posting, const QString &number)
{
    ReceiptEarnings earnings;
    db::Recordset rows = posting.OpenRecordset(
        QStringLiteral("select isnull(Reference, '') as Reference, isnull(NetAmount, Amount) as Net, "
                       "isnull(HospitalShare, 0) as Share from BILLING..tbCashChargeSlips where RefNum = ") +
        SqlQuote(number) + QStringLiteral(" and isnull(IsReversal, 0) = 0 and isnull(NetAmount, Amount) > 0"));
    for (; !rows.EOF_(); rows.MoveNext()) {
        const Currency net = Currency::FromText(rows.Text(QStringLiteral("Net")));
        const Currency share = Currency::FromText(rows.Text(QStringLiteral("Share")));
        LineEarning &line = earnings.ByReference[rows.Text(QStringLiteral("Reference")).trimmed().toUpper()];
        line.Net += net;
        line.Share += share;
        earnings.Total.Net += net;
        earnings.Total.Share += share;
    }
    rows.Close();
    return earnings;
}

const QStringList &Codes()
{
    static const QStringList codes{QStringLiteral("VR"), QStringLiteral("DL")};
    return codes;
}

// The points of the receipt that go back with parts worth `value` (or, whole, all that is left of them), and the
// earned points that go with a `fraction` of the receipt's earnings: written card by card, patients' cards first.
TenderGivenBack GiveBack(db::Connection &posting, const QString &number, Currency value, double fraction, bool whole,
                         const QString &employeeCode)
{
    TenderGivenBack given;
    Currency left = value;
    for (const QString &code : Codes()) {
        const LoyaltyBook &book = BookOf(code);
        for (const CardMovement &movement : MovementsOf(posting, book, number)) {
            // The redeemed points first, as far as the parts' value goes.
            const Currency open = std::max(movement.Redeemed - movement.Returned, Currency());
            const Currency back = whole ? open : std::min(open, std::max(left, Currency()));
            if (back > Currency()) {
                WriteReturn(posting, book, movement, back, number, employeeCode);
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
            if (due > Currency())
                WriteReturn(posting, book, movement, -due, number, employeeCode);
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
    double weight = 0;
    const ReceiptEarnings earnings = EarningsOf(posting, number);
    for (const LoyaltyPartGivenBack &part : parts) {
        value += part.Value;
        weight += earnings.WeightOf(part);
    }
    const double whole = earnings.Whole();
    const double fraction = whole > 0 ? std::min(weight / whole, 1.0) : 0;
    return GiveBack(posting, number, value, fraction, false, employeeCode);
}

TenderGivenBack ReturnLoyaltyPoints(db::Connection &posting, const QString &number, const QString &employeeCode)
{
    return GiveBack(posting, number, Currency(), 1, true, employeeCode);
}

QString SayGivenBack(const QString &said, const TenderGivenBack &given, const QString &handOver,
                     const QStringList &more)
{
    if (given.Points.isEmpty() && more.isEmpty())
        return said;
    // A card named once, with all that went back to it.
    QList<PointsGivenBack> byCard;
    for (const PointsGivenBack &points : given.Points) {
        auto same = std::find_if(byCard.begin(), byCard.end(), [&points](const PointsGivenBack &card) {
            return BookCode(card.LoyaltyCode) == BookCode(points.LoyaltyCode) &&
                   card.CardNo.compare(points.CardNo, Qt::CaseInsensitive) == 0;
        });
        if (same == byCard.end())
            byCard << points;
        else
            same->Points += points.Points;
    }
    QStringList parts{handOver + QLatin1Char(' ') + text::Format(given.Money, QStringLiteral("#,##0.00"))};
    for (const PointsGivenBack &points : std::as_const(byCard)) {
        // Points are whole as a rule; a fraction is shown rather than rounded away.
        const bool whole = points.Points.raw() % Currency::Scale == 0;
        parts << text::Format(points.Points, whole ? QStringLiteral("#,##0") : QStringLiteral("#,##0.00")) +
                     QStringLiteral(" points went back to card ") + points.CardNo;
    }
    parts << more;
    return said + QLatin1Char(' ') + parts.join(QStringLiteral("; ")) + QLatin1Char('.');
}

bool IsLoyaltyRedemption(const QString &transCode)
{
    return Codes().contains(transCode.trimmed(), Qt::CaseInsensitive);
}
