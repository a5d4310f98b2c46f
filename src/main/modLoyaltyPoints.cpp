#include "main/modLoyaltyPoints.h"

#include "main/modLockedReads.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowQueries.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Format.h"
#include "platform/ui/MsgBox.h"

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

Currency Points(const db::Recordset &row)
{
    return Currency(row.Value(QStringLiteral("Points")).toDouble());
}

// The points one card moved on the receipt, with the values of the card's first row.
struct CardMovement
{
    QString Card;
    Currency Net;
    QStringList Carried;
};

void ReturnBook(db::Connection &posting, const QString &loyaltyCode, const QString &number, const QString &employeeCode)
{
    const LoyaltyBook &book = BookOf(loyaltyCode);
    QStringList columns{QStringLiteral("isnull(%1, '') as Card").arg(book.Card),
                        QStringLiteral("isnull(%1, 0) as Points").arg(book.Points),
                        QStringLiteral("isnull(%1, '') as Mark").arg(book.Mark)};
    for (const QString &column : book.Carried)
        columns << QStringLiteral("isnull(%1, '') as %1").arg(column);
    db::Recordset rows = db::LockedRead(posting, columns.join(QStringLiteral(", ")), book.Table,
                                        QStringLiteral("RefNum = ") + SqlQuote(number));
    QList<CardMovement> movements;
    for (; !rows.EOF_(); rows.MoveNext()) {
        // Given back already: nothing moves twice.
        if (rows.Text(QStringLiteral("Mark")) == book.MarkValue) {
            rows.Close();
            return;
        }
        const QString card = rows.Text(QStringLiteral("Card"));
        auto same = std::find_if(movements.begin(), movements.end(), [&card](const CardMovement &m) {
            return m.Card.compare(card, Qt::CaseInsensitive) == 0;
        });
        if (same == movements.end()) {
            CardMovement movement{card, Currency(), {}};
            for (const QString &column : book.Carried)
                movement.Carried << rows.Text(column);
            movements << movement;
            same = movements.end() - 1;
        }
        same->Net += Points(rows);
    }
    rows.Close();

    for (const CardMovement &movement : movements) {
        // A row without a card (a receipt that earned its points to no card) moved no card's points.
        if (movement.Card.trimmed().isEmpty() || movement.Net == Currency())
            continue;
        Currency back = -movement.Net;
        if (back < Currency()) {
            const Currency held = std::max(LockedLoyaltyBalance(posting, loyaltyCode, movement.Card), Currency());
            back = std::max(back, -held);
        }
        QStringList names{book.Mark, book.Card, book.Points};
        QStringList values{SqlQuote(book.MarkValue), SqlQuote(movement.Card),
                           text::Format(back, QStringLiteral("0.00"))};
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
}

} // namespace

Currency LockedLoyaltyBalance(db::Connection &posting, const QString &loyaltyCode, const QString &cardNo)
{
    const LoyaltyBook &book = BookOf(loyaltyCode);
    db::Recordset sum = db::LockedRead(posting, QStringLiteral("isnull(sum(%1), 0) as Points").arg(book.Points),
                                       book.Table, book.Card + QStringLiteral(" = ") + SqlQuote(cardNo));
    const Currency balance = sum.EOF_() ? Currency() : Points(sum);
    sum.Close();
    return balance;
}

void RecheckLoyaltyRedemption(db::Connection &posting, const QString &loyaltyCode, const QString &cardNo,
                              Currency points)
{
    if (points > LockedLoyaltyBalance(posting, loyaltyCode, cardNo))
        throw PostingRefused(QStringLiteral("Points to apply must be less than or equal to the redeemable points."),
                             ui::vbExclamation);
}

void ReturnLoyaltyPoints(db::Connection &posting, const QString &number, const QString &employeeCode)
{
    ReturnBook(posting, QStringLiteral("VR"), number, employeeCode);
    ReturnBook(posting, QStringLiteral("DL"), number, employeeCode);
}
