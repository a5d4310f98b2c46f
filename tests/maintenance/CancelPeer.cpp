// A second workstation for the maintenance postings: posts one of them on the hospital in the folder given, as
// its window would, against what the first workstation acts on. Arguments: <folder> <posting> ..., the posting
// being one of
//   cancel <receipt number>                        the whole receipt cancelled, without lines
//   card <transaction number> <0 cancel | 1 adjust> the card transaction
//   refund <user ID> <receipt number> <assessment item>  the item refunded, logged in as the user
//   lines <user ID> <receipt number>               every line of the receipt adjusted, logged in as the user
// Writes "done", "refused <message>" or "error <number> <description>".

#include "maintenance/PeerWorkstation.h"
#include "maintenance/modCardCancellation.h"
#include "maintenance/modORDetailedCancellation.h"
#include "maintenance/modReceiptAdjustment.h"
#include "maintenance/modReceiptCancellation.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Currency.h"
#include "platform/ui/GridModel.h"
#include "printing/clsReceiptDetails.h"

namespace {

// The receipt's rows of the item as the window loaded them before anything was posted: read from the posted
// lines themselves, refunded or reversed since or not, as a window opened earlier holds them.
db::Recordset PostedItems(const QString &number, const QString &condition)
{
    return SharedConnection().OpenRecordset(QStringLiteral("select * from BILLING..tbCashTrans where RefNum = ") +
                                            db::SqlQuote(number) + QStringLiteral(" and isnull(IsReversal, 0) = 0") +
                                            condition + QStringLiteral(" order by TransID"));
}

// The refund grid holding the receipt's one item, as the item picker fills it.
void FillRefundItem(ui::GridModel &grid, const QString &number, const QString &assessID)
{
    adjustment::PrepareRefundGrid(grid);
    db::Recordset rows = PostedItems(number, QStringLiteral(" and AssessID = ") + db::SqlQuote(assessID));
    if (!rows.EOF_()) {
        clsReceiptDetails line;
        line.ChargeSlip = rows.Text(QStringLiteral("ChargeSlip"));
        line.ExamName = rows.Text(QStringLiteral("ExamName"));
        line.Amount = text::Currency::FromText(rows.Text(QStringLiteral("Amount")));
        line.DiscountAmount = text::Currency::FromText(rows.Text(QStringLiteral("DiscountAmount")));
        line.NetAmount = text::Currency::FromText(rows.Text(QStringLiteral("NetAmount")));
        line.AssessID = assessID;
        line.RevenueID = rows.Text(QStringLiteral("RevenueID"));
        line.ItemID = rows.Text(QStringLiteral("ItemID"));
        line.DiscountType = rows.Text(QStringLiteral("DiscountType"));
        line.IDNum = rows.Text(QStringLiteral("IDNum"));
        line.Quantity = rows.Value(QStringLiteral("Quantity")).toFloat();
        line.SourceID = rows.Text(QStringLiteral("SourceID"));
        line.RequestDocID = rows.Text(QStringLiteral("RequestDocID"));
        line.ReferenceCode = rows.Text(QStringLiteral("ReferenceCode"));
        line.LocationID = rows.Text(QStringLiteral("LocationID"));
        adjustment::FillRefundRow(grid, 1, line);
    }
    rows.Close();
}

// The receipt's posted items as the line-adjustment window lists them.
QList<DetailLine> AdjustableLines(const QString &number)
{
    QList<DetailLine> lines;
    db::Recordset rows = PostedItems(number, QString());
    for (; !rows.EOF_(); rows.MoveNext()) {
        DetailLine line;
        for (int col = 0; col < DetailCol::Count; ++col)
            line.Values << QString();
        line.Values[DetailCol::IDNum] = rows.Text(QStringLiteral("IDNum"));
        line.Values[DetailCol::RevenueID] = rows.Text(QStringLiteral("RevenueID"));
        line.Values[DetailCol::ItemID] = rows.Text(QStringLiteral("ItemID"));
        line.Values[DetailCol::Amount] = rows.Text(QStringLiteral("NetAmount"));
        line.Values[DetailCol::Quantity] = rows.Text(QStringLiteral("Quantity"));
        line.Values[DetailCol::ChargeSlip] = rows.Text(QStringLiteral("ChargeSlip"));
        line.Values[DetailCol::CashIDNum] = rows.Text(QStringLiteral("TransID"));
        lines << line;
    }
    rows.Close();
    return lines;
}

// Runs the posting; the refusal's message, empty when it was written.
QString Post(const QStringList &args)
{
    const QString posting = args.value(2);
    if (posting == QLatin1String("cancel")) {
        WorkstationState::Instance().DBConnection =
            db::Connection::Open(db::standin::StandinConnectionString(args.value(1)));
        ui::GridModel lines;
        lines.SetRows(1);
        ReceiptCancellation cancellation;
        cancellation.Number = args.value(3);
        cancellation.Reason = QStringLiteral("peer");
        cancellation.Lines = &lines;
        PostReceiptCancellation(cancellation);
        return {};
    }
    if (posting == QLatin1String("card")) {
        WorkstationState::Instance().DBConnection =
            db::Connection::Open(db::standin::StandinConnectionString(args.value(1)));
        return cardcancel::PostCardCancellation(args.value(3), args.value(4).toInt());
    }
    if (!PeerLogIn(args.value(3)))
        return QStringLiteral("no log-in");
    const QString number = args.value(4);
    if (posting == QLatin1String("refund")) {
        ui::GridModel items;
        FillRefundItem(items, number, args.value(5));
        adjustment::RefundPosting refund;
        refund.Number = number;
        refund.PaymentFrom = QStringLiteral("PEER");
        refund.Items = &items;
        return adjustment::PostRefund(refund);
    }
    db::ConnectionPtr window = OpenAdjustmentConnection();
    db::ConnectionPtr user = CurrentUserConnection();
    AdjustReceiptLines(*window, db::RequireConnection(user), number, AdjustableLines(number),
                       QStringLiteral("OR Detailed Cancellation"));
    return {};
}

} // namespace

int main(int argc, char *argv[])
{
    return RunPeer(argc, argv, 3, Post);
}
