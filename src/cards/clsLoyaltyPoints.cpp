/*
 * Builds the card, holder and balance queries for the two card kinds and looks a card up through
 * them in that order. It also does the points arithmetic of the redemption dialog: the redeemable
 * whole points, the limit check on the points to apply and the proposed amount.
 */
#include "cards/clsLoyaltyPoints.h"

#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"

#include <QVariant>

namespace clsLoyaltyPoints {

namespace {

QString HolderName(db::Recordset &row)
{
    return row.Text(QStringLiteral("LastName")) + QStringLiteral(", ") + row.Text(QStringLiteral("FirstName")) +
           QStringLiteral(" ") + row.Text(QStringLiteral("MiddleName"));
}

} // namespace

Kind KindOf(const QString &loyaltyCode)
{
    // The comparison is exact, so "vr" and the empty code count as the doctors' kind.
    return loyaltyCode == QLatin1String("VR") ? Kind::Patient : Kind::Doctor;
}

QString BuildCardQuery(Kind kind, const QString &cardNo)
{
    if (kind == Kind::Patient)
        return QStringLiteral("select * from PATIENT_DATA..tbCardMaster where HospNum = ") + db::SqlQuote(cardNo);
    return QStringLiteral("select * from BUILD_FILE..tbCoDoctor where DoctorID = ") + db::SqlQuote(cardNo);
}

QString BuildHolderQuery(const QString &cardNo)
{
    return QStringLiteral("select * from PATIENT_DATA..tbMaster where HospNum = ") + db::SqlQuote(cardNo);
}

QString BuildBalanceQuery(Kind kind, const QString &cardNo)
{
    // The balance kept with the card's movements, one row by its key: a doctor with tens of thousands of movements
    // costs what a new card does.
    const QString book = kind == Kind::Patient ? QStringLiteral("'VR'") : QStringLiteral("'DL'");
    return QStringLiteral("select Points from BILLING..tbLoyaltyCardBalance where Book = ") + book +
           QStringLiteral(" and CardNo = ") + db::SqlQuote(cardNo);
}

Card LookUpCard(db::Connection &connection, Kind kind, const QString &cardNo, bool withBalance)
{
    Card card;
    {
        // Scoped to its block, so the recordset is released, on the early return as well, before
        // the later queries run on the same connection.
        db::Recordset rows = connection.OpenRecordset(BuildCardQuery(kind, cardNo));
        if (rows.EOF_())
            return card;
        card.OnFile = true;
        // A doctor's card row is the doctor's own file row, so it already carries the name fields.
        if (kind == Kind::Doctor) {
            card.HolderFound = true;
            card.Holder = HolderName(rows);
        }
        rows.Close();
    }
    if (kind == Kind::Patient) {
        db::Recordset holder = connection.OpenRecordset(BuildHolderQuery(cardNo));
        if (!holder.EOF_()) {
            card.HolderFound = true;
            card.Holder = HolderName(holder);
        }
        holder.Close();
    }
    if (withBalance) {
        db::Recordset sum = connection.OpenRecordset(BuildBalanceQuery(kind, cardNo));
        // No balance row, or a null Points, leaves Balance at zero, as for a card that never
        // moved.
        if (!sum.EOF_()) {
            const QVariant points = sum.Value(QStringLiteral("Points"));
            if (!points.isNull())
                card.Balance = text::Currency(points.toDouble());
        }
        sum.Close();
    }
    return card;
}

qint64 WholePart(text::Currency amount)
{
    return amount.raw() / text::Currency::Scale;
}

qint64 RedeemablePoints(text::Currency balance, text::Currency usedPoints)
{
    text::Currency rest = balance;
    rest -= usedPoints;
    const qint64 raw = rest.raw();
    // C++ division cuts towards zero, so a negative remainder steps the result down by one: a rest
    // of -0.5 divides to 0 with a negative remainder and gives -1, while 100.6 gives 100.
    qint64 whole = raw / text::Currency::Scale;
    if (raw % text::Currency::Scale < 0)
        --whole;
    return whole;
}

QString AmountCheckMessage(double S, double P, double A)
{
    // For example, S 30, P 100, A 40 breaks the first limit; S 200, P 100, A 150 breaks the
    // second; S = P = 60000 with A 55000 hits the 50,000 cap; and S 10, P 20, A -5 reaches the
    // last check.
    if (S < P && A > S)
        return QStringLiteral("Points to apply must be less than or equal to the amount of charge slip.");
    if (S >= P && A > P)
        return QStringLiteral("Points to apply must be less than or equal to the redeemable points.");
    if (A > 50000)
        return QStringLiteral("Card holder can only redeem 50,000 points per transaction.");
    if (A < 0)
        return QStringLiteral("Points to apply must not be less than zero.");
    return QString();
}

QString ProposedAmount(double S, double P, const QString &pointsText)
{
    if (S >= P)
        return pointsText;
    // For example, S 30.75 with P 100 proposes "30", while S 150 with P 100 proposes the points
    // text unchanged.
    return QString::number(WholePart(text::Currency(S)));
}

} // namespace clsLoyaltyPoints
