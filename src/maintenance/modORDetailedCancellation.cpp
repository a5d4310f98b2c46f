#include "maintenance/modORDetailedCancellation.h"

#include "main/WorkstationState.h"
#include "main/modLockedReads.h"
#include "main/modLoyaltyPoints.h"
#include "main/modMoneyBack.h"
#include "main/modReceiptLineBalance.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowQueries.h"
#include "platform/db/SqlQuote.h"
#include "platform/db/Transaction.h"
#include "platform/text/Conversions.h"
#include "platform/text/Dates.h"
#include "platform/text/Format.h"
#include "platform/ui/MsgBox.h"

#include <algorithm>

using db::SqlQuote;

namespace {

// The columns of sp_Cash_OR_Detail behind the list's columns; the three empty ones read nothing.
const char *const kSourceColumns[DetailCol::Count] = {
    "IDNum",     "RevenueID",  "ItemID",       "Description", "Amount", "UserID", "RoomID",
    "TransType", "Hospnum",    "DiscountType", "GroupCode",   nullptr,  nullptr,  nullptr,
    "Quantity",  "ChargeSlip", "CashIDNum",    "TaxWithHeld", "PFTaken"};

QString FieldText(const db::Recordset &rows, const char *column)
{
    const QVariant value = rows.Value(QLatin1String(column));
    if (value.isNull())
        return QString();
    return rows.Text(QLatin1String(column));
}

} // namespace

bool ReceiptMayBeAdjusted(db::Connection &connection, const QString &number)
{
    return db::HasRow(connection, QStringLiteral("billing..spcashcheckrefnum") + SqlQuote(number));
}

QList<DetailLine> LoadDetailLines(db::Connection &userConnection, const QString &number)
{
    db::Recordset rows = userConnection.OpenRecordset(QStringLiteral("billing..sp_Cash_OR_Detail ") + SqlQuote(number));
    QList<DetailLine> lines;
    while (!rows.EOF_()) {
        DetailLine line;
        for (const char *column : kSourceColumns)
            line.Values << (column ? FieldText(rows, column) : QString());
        line.VTax = FieldText(rows, "VTax");
        if (rows.HasField(QStringLiteral("LineID")))
            line.LineID = FieldText(rows, "LineID");
        lines << line;
        rows.MoveNext();
    }
    rows.Close();
    return lines;
}

namespace {

// Whether the line may still be adjusted: a line record without items (reversed ones are never listed), or a
// posted item of which nothing went back (the receipt's items as ReceiptLineBalances read them, each a record of its
// own: of two identical items, the one given back bars only itself).
bool NothingWentBack(const QList<ReceiptLineBalance> &balances, const DetailLine &line)
{
    const QString item = line.Value(DetailCol::CashIDNum);
    if (item.isEmpty())
        return true;
    const std::optional<ReceiptItemBalance> balance = ItemBalanceOf(balances, item.toLongLong());
    return balance && !balance->AnythingReturned();
}

// A loyalty redemption listed as a line record of its own: a tender, which goes back with the items it paid for.
bool IsRedemptionLine(const DetailLine &line)
{
    return line.Value(DetailCol::CashIDNum).isEmpty() && IsLoyaltyRedemption(line.Value(DetailCol::RevenueID));
}

// What is left of the receipt's lines, read once for all the lines given; nothing to read when none of them is a
// posted item.
QList<ReceiptLineBalance> BalancesFor(db::Connection &connection, const QString &number, const QList<DetailLine> &lines)
{
    const bool anyItem = std::any_of(
        lines.begin(), lines.end(), [](const DetailLine &line) { return !line.Value(DetailCol::CashIDNum).isEmpty(); });
    return anyItem ? ReceiptLineBalances(connection, number) : QList<ReceiptLineBalance>();
}

} // namespace

QList<DetailLine> LoadAdjustableLines(db::Connection &userConnection, const QString &number)
{
    QList<DetailLine> lines = LoadDetailLines(userConnection, number);
    const QList<ReceiptLineBalance> balances = BalancesFor(userConnection, number, lines);
    lines.removeIf([&](const DetailLine &line) { return IsRedemptionLine(line) || !NothingWentBack(balances, line); });
    return lines;
}

QString RevenueDrCr(db::Connection &userConnection, const QString &revenueID)
{
    db::Recordset row = userConnection.OpenRecordset(
        QStringLiteral("select * from build_file..tbcorevenuecode where revenueid = ") + SqlQuote(revenueID));
    // A code not on file gives the empty mark, never the one read for an earlier line.
    const QString drcr = row.EOF_() ? QString() : FieldText(row, "DRCR");
    row.Close();
    return drcr;
}

namespace {

QString CancelORDetailDetailedCommand(const DetailLine &line, const QString &number, const QString &employeeCode,
                                      const QString &drcr, const QString &dated)
{
    namespace C = DetailCol;
    auto q = [](const QString &value) { return SqlQuote(value); };
    const QString amount = text::CStr(text::ToDouble(line.Value(C::Amount)) * -1);
    const QString quantity = text::CStr(text::ToDouble(line.Value(C::Quantity)));
    // The VAT goes in bare: a null is sent as 0, a text the system did not format never goes in unquoted.
    const QString vtax = text::CStr(text::ToDouble(line.VTax));
    const QString sep = QStringLiteral(", ");
    const QString join = QStringLiteral(",");
    return QStringLiteral("billing..sp_Cash_CancelORDetail_Detailed ") + q(line.Value(C::RevenueID)) + sep +
           q(text::Trim(number)) + sep + q(line.Value(C::IDNum)) + sep + q(line.Value(C::Hospnum)) + sep + q(amount) +
           sep + q(employeeCode) + sep + q(drcr) + sep + q(line.Value(C::TransType)) + sep + q(QString()) + sep +
           q(line.Value(C::RoomID)) + sep + q(line.Value(C::DiscountType)) + sep + q(dated) + sep +
           q(line.Value(C::ItemID)) + join + q(line.Value(C::DoctorID)) + sep + q(QString()) + join +
           q(line.Value(C::GroupCode)) + join + q(QString()) + sep + q(quantity) + sep + q(line.Value(C::ChargeSlip)) +
           sep + q(line.Value(C::CashIDNum)) + sep + q(line.Value(C::TaxWithHeld)) + sep + q(line.Value(C::PFTaken)) +
           sep + vtax;
}

// The moment an adjustment is made, as its rows are dated: the collection date (the day its money counts on) with
// the server's time of day, to the millisecond, so that two adjustments of one receipt are never dated alike.
QDateTime AdjustmentMoment(db::Connection &connection, const QDate &collectionDate)
{
    db::Recordset now = connection.OpenRecordset(QStringLiteral("select getdate() as Now"));
    QTime time;
    if (!now.EOF_()) {
        const QVariant value = now.Value(QStringLiteral("Now"));
        time = value.metaType().id() == QMetaType::QDateTime ? value.toDateTime().time()
                                                             : text::CDate(value.toString()).time();
    }
    now.Close();
    return QDateTime(collectionDate, time.isValid() ? time : QTime::currentTime());
}

QString MomentText(const QDateTime &givenAt)
{
    return givenAt.toString(QStringLiteral("MM/dd/yyyy HH:mm:ss.zzz"));
}

} // namespace

QString BuildCancelORDetailDetailedCommand(const DetailLine &line, const QString &number, const QString &employeeCode,
                                           const QString &drcr, const QDateTime &givenAt)
{
    return CancelORDetailDetailedCommand(line, number, employeeCode, drcr, MomentText(givenAt));
}

db::ConnectionPtr OpenAdjustmentConnection()
{
    db::ConnectionPtr user = CurrentUserConnection();
    const QString connectionString = user ? user->ConnectionString() : SharedConnection().ConnectionString();
    db::ConnectionPtr connection = db::Connection::Open(connectionString, QStringLiteral("BILLING"), 120);
    connection->SetCommandTimeout(120);
    return connection;
}

namespace {

// Whether a line of the list is the record sp_Cash_OR_Detail lists now: a posted item by its TransID, a line record
// by its key, and a line that carries neither by its revenue code, item and charge slip; each for the same amount
// and quantity, so that a line changed since it was listed is never adjusted at the figures the window still shows.
bool SameLine(const DetailLine &a, const DetailLine &b)
{
    namespace C = DetailCol;
    bool sameRecord = false;
    if (!a.Value(C::CashIDNum).isEmpty() || !b.Value(C::CashIDNum).isEmpty())
        sameRecord = a.Value(C::CashIDNum) == b.Value(C::CashIDNum);
    else if (!a.LineID.isEmpty() && !b.LineID.isEmpty())
        sameRecord = a.LineID == b.LineID;
    else
        sameRecord = a.Value(C::RevenueID) == b.Value(C::RevenueID) && a.Value(C::ItemID) == b.Value(C::ItemID) &&
                     a.Value(C::ChargeSlip) == b.Value(C::ChargeSlip);
    return sameRecord && text::ToDouble(a.Value(C::Amount)) == text::ToDouble(b.Value(C::Amount)) &&
           text::ToDouble(a.Value(C::Quantity)) == text::ToDouble(b.Value(C::Quantity));
}

// The lines with an amount, each with the reference it was paid under, as the deposits' check takes them.
QList<PaymentGivenBack> PaymentsGivenBack(const QList<DetailLine> &lines)
{
    QList<PaymentGivenBack> given;
    for (const DetailLine &line : lines) {
        if (!line.Value(DetailCol::Amount).isEmpty())
            given.append({line.Value(DetailCol::ChargeSlip), text::Currency::FromText(line.Value(DetailCol::Amount))});
    }
    return given;
}

// Each ticked line with an amount matched to a record still open, one to one: a record answers one line only, so
// two alike lines need two alike records. False when a line finds none.
bool EveryLineStillOpen(const QList<DetailLine> &ticked, const QList<DetailLine> &open)
{
    QList<bool> taken(open.size(), false);
    for (const DetailLine &line : ticked) {
        if (line.Value(DetailCol::Amount).isEmpty())
            continue;
        qsizetype match = 0;
        while (match < open.size() && (taken[match] || !SameLine(line, open[match])))
            ++match;
        if (match == open.size())
            return false;
        taken[match] = true;
    }
    return true;
}

} // namespace

bool AnyLineToAdjust(const QList<DetailLine> &lines)
{
    return std::any_of(lines.begin(), lines.end(),
                       [](const DetailLine &line) { return !line.Value(DetailCol::Amount).isEmpty(); });
}

QString NoLineTickedMessage()
{
    return QStringLiteral("Please tick the item(s) to adjust.");
}

namespace {

// The redeemed points a line adjustment gave back to the cards, written against the receipt's redemption line as
// the part of it reversed (a reversal row of the line record for those points, dated with the lines' reversals): the
// day takes back as money only what the items' reversals gave less what went back as points.
void ReverseRedeemedPoints(db::Connection &connection, const QString &number, const TenderGivenBack &given,
                           const QString &employee, const QDateTime &givenAt)
{
    for (const PointsGivenBack &points : given.Points) {
        db::Recordset line = connection.OpenRecordset(
            QStringLiteral("select isnull(Reference, '') as Reference, isnull(ItemID, '') as ItemID, "
                           "isnull(Particulars, '') as Particulars, isnull(IDNum, '') as IDNum from "
                           "BILLING..tbCashChargeSlips where RefNum = ") +
            SqlQuote(number) + QStringLiteral(" and TransCode = ") + SqlQuote(points.LoyaltyCode) +
            QStringLiteral(" and isnull(IsReversal, 0) = 0 and isnull(NetAmount, Amount) < 0"));
        const QString reference = line.EOF_() ? points.LoyaltyCode : line.Text(QStringLiteral("Reference"));
        const QString item = line.EOF_() ? QString() : line.Text(QStringLiteral("ItemID"));
        const QString particulars = line.EOF_() ? QString() : line.Text(QStringLiteral("Particulars"));
        const QString idNum = line.EOF_() ? QString() : line.Text(QStringLiteral("IDNum"));
        line.Close();
        const QString amount = text::Format(points.Points, QStringLiteral("0.00"));
        connection.Execute(
            QStringLiteral("INSERT INTO BILLING..tbCashChargeSlips (RefNum, Reference, TransCode, ItemID, Amount, "
                           "DiscAmount, NetAmount, UserID, Particulars, IDNum, HospitalShare, DoctorShareTax, "
                           "TransDate, IsReversal) VALUES (") +
            QStringList{SqlQuote(number), SqlQuote(reference), SqlQuote(points.LoyaltyCode), SqlQuote(item), amount,
                        QStringLiteral("0"), amount, SqlQuote(employee), SqlQuote(particulars), SqlQuote(idNum),
                        QStringLiteral("0"), QStringLiteral("0"), SqlQuote(MomentText(givenAt)), QStringLiteral("1")}
                .join(QStringLiteral(", ")) +
            QStringLiteral(")"));
    }
}

// The ticked lines with an amount that are items or lines of the receipt, not its loyalty redemptions.
QList<DetailLine> GoodsLines(const QList<DetailLine> &lines)
{
    QList<DetailLine> goods;
    for (const DetailLine &line : lines) {
        if (!line.Value(DetailCol::Amount).isEmpty() && !IsRedemptionLine(line))
            goods << line;
    }
    return goods;
}

} // namespace

QString RedemptionAloneMessage()
{
    return QStringLiteral("Redeemed points go back to the card with the items they paid for. Please tick the "
                          "item(s) to adjust.");
}

TenderGivenBack AdjustReceiptLines(db::Connection &windowConnection, db::Connection &userConnection,
                                   const QString &number, const QList<DetailLine> &lines, const QString &caption)
{
    if (!AnyLineToAdjust(lines))
        throw PostingRefused{NoLineTickedMessage(), ui::vbInformation, caption};
    // A redemption is no good given back: its points go back with the items, by the receipt's tenders.
    const QList<DetailLine> goods = GoodsLines(lines);
    if (goods.isEmpty())
        throw PostingRefused{RedemptionAloneMessage(), ui::vbInformation, caption};
    const QString employee = CurrentUserEmployeeCode();
    const QDate collectionDate = WorkstationState::Instance().ReceiptSeries.CollectionDate;
    const PostingRefused cancelled{number + QStringLiteral(" is already cancelled."), ui::vbExclamation, caption};
    db::Transaction transaction(windowConnection);
    // Read again under the update lock: a receipt gone or cancelled since it was loaded, a temporary receipt whose
    // money an OR took, or a line adjusted or changed meanwhile here or at another workstation, is refused before
    // anything is written, so that the message of success only ever follows lines that were adjusted. The window
    // refuses all of them, at load, as cancelled.
    RequireMoneyBack(windowConnection, text::Trim(number), MoneyGoingBack::Lines(PaymentsGivenBack(goods)), caption,
                     [&](MoneyBackBar bar) -> std::optional<PostingRefused> {
                         switch (bar) {
                         case MoneyBackBar::NotOnFile:
                         case MoneyBackBar::Cancelled:
                         case MoneyBackBar::TemporaryReceiptClosed: return cancelled;
                         }
                         return std::nullopt;
                     });
    if (!ReceiptMayBeAdjusted(windowConnection, number))
        throw cancelled;
    const QList<DetailLine> open = LoadDetailLines(windowConnection, number);
    if (!EveryLineStillOpen(goods, open))
        throw PostingRefused{QStringLiteral("The items of ") + number +
                                 QStringLiteral(" have changed since they were listed. Please enter the OR # again."),
                             ui::vbExclamation, caption};
    // What is left of the receipt's lines, read once for every line ticked.
    const QList<ReceiptLineBalance> balances = BalancesFor(windowConnection, number, goods);
    for (const DetailLine &line : goods) {
        // A line credited or refunded in whole or in part would be given back a second time.
        if (!NothingWentBack(balances, line))
            throw PostingRefused{AlreadyReturnedMessage(number), ui::vbExclamation, caption};
    }
    // One moment for every row of the adjustment: the day's summaries list them as one adjustment, at its time.
    const QDateTime givenAt = AdjustmentMoment(windowConnection, collectionDate);
    QList<LoyaltyPartGivenBack> parts;
    for (const DetailLine &line : goods) {
        const QString drcr = RevenueDrCr(userConnection, line.Value(DetailCol::RevenueID));
        windowConnection.Execute(BuildCancelORDetailDetailedCommand(line, number, employee, drcr, givenAt));
        parts.append({line.Value(DetailCol::ChargeSlip), text::Currency::FromText(line.Value(DetailCol::Amount)),
                      line.Value(DetailCol::CashIDNum).toLongLong()});
    }
    // The lines given back by the receipt's tenders: the points it redeemed first, back to the cards, with the points
    // the lines earned; once no item or line of it is left, whatever is left of its points.
    TenderGivenBack given = GiveBackByTender(windowConnection, text::Trim(number), parts, employee);
    ReverseRedeemedPoints(windowConnection, text::Trim(number), given, employee, givenAt);
    const QList<DetailLine> left = LoadDetailLines(windowConnection, number);
    if (std::all_of(left.begin(), left.end(), IsRedemptionLine))
        given.AddCardMoves(ReturnLoyaltyPoints(windowConnection, text::Trim(number), employee));
    transaction.Commit();
    return given;
}
