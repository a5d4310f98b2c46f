#pragma once

#include "main/modLockedReads.h"
#include "maintenance/modORDetailedCancellation.h"
#include "maintenance/modReceiptAdjustment.h"
#include "maintenance/modReceiptCancellation.h"
#include "maintenance/modReceiptDetails.h"
#include "memos/modRefund.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/text/Currency.h"
#include "platform/ui/GridModel.h"
#include "printing/clsReceiptDetails.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

// The roads that give money back, as their windows post them, for tests that walk them.
namespace moneyback {

// The message of the refusal a posting threw, or empty when it went through.
inline QString Refusal(const std::function<void()> &post)
{
    try {
        post();
    } catch (const PostingRefused &refused) {
        return refused.Message;
    }
    return {};
}

// The receipt given back whole as the OR cancellation window posts it, its Cancel OR (or its Adjust), with the lines
// the window lists for the patient's kind ("I", "O"); the refusal's message, or empty.
inline QString CancelReceipt(db::Connection &connection, const QString &number, const QString &patientKind,
                             bool adjust = false, const QString &reason = QStringLiteral("RETURNED"))
{
    ui::GridModel lines;
    PrepareReceiptLinesGrid(lines);
    LoadReceiptLines(connection, number, patientKind, lines);
    ReceiptCancellation cancellation;
    cancellation.Number = number;
    cancellation.Reason = reason;
    cancellation.Lines = &lines;
    cancellation.Adjust = adjust;
    cancellation.Caption = QStringLiteral("OR Cancellation");
    return Refusal([&] { PostReceiptCancellation(cancellation); });
}

// The lines given ticked and adjusted as Individual Adjustment posts them, on a connection of its own; the refusal's
// message, or empty.
inline QString AdjustLines(db::Connection &user, const QString &number, const QList<DetailLine> &ticked)
{
    db::ConnectionPtr window = OpenAdjustmentConnection();
    return Refusal(
        [&] { AdjustReceiptLines(*window, user, number, ticked, QStringLiteral("OR Detailed Cancellation")); });
}

// The over-deposit refund of an in-patient's excess deposit of the gross given, under the number given, as its window
// saves it; the refusal's message, or empty.
inline QString RefundExcess(db::Connection &user, const QString &idNum, const QString &patientName,
                            const QString &gross, const QString &number, const QDate &collectionDate)
{
    OverDepositRefund refund;
    refund.RefNum = number;
    refund.PaymentCode = QStringLiteral("IN PATIENT BILL");
    refund.IDNum = idNum;
    refund.PatientName = patientName;
    refund.GrossAmount = gross;
    return Refusal([&] { SaveOverDepositRefund(user, refund, collectionDate); });
}

// The refund grid holding the receipt's posted item, as the refund window's picker fills it.
inline void ListRefundItem(db::Connection &connection, const QString &receipt, int transID, ui::GridModel &grid)
{
    db::Recordset row =
        connection.OpenRecordset(QStringLiteral("billing..spCash_SearchReceiptDetails '1', '") + receipt +
                                 QStringLiteral("', '") + QString::number(transID) + QStringLiteral("'"));
    clsReceiptDetails line;
    const auto text = [&row](const char *column) { return row.Text(QString::fromLatin1(column)); };
    line.ChargeSlip = text("ChargeSlip");
    line.ExamName = text("ExamName");
    line.Amount = text::Currency::FromText(text("Amount"));
    line.DiscountAmount = text::Currency::FromText(text("DiscountAmount"));
    line.NetAmount = text::Currency::FromText(text("NetAmount"));
    line.AssessID = text("AssessID");
    line.RevenueID = text("RevenueID");
    line.ItemID = text("ItemID");
    line.DiscountType = text("DiscountType");
    line.IDNum = text("IDNum");
    line.Quantity = text("Quantity").toFloat();
    line.SourceID = text("SourceID");
    row.Close();
    adjustment::PrepareRefundGrid(grid);
    adjustment::FillRefundRow(grid, 1, line);
}

// The refund of the grid's items posted; the refusal's message, or empty.
inline QString PostRefundItems(const QString &receipt, const ui::GridModel &grid)
{
    const adjustment::RefundPosting refund{receipt, QStringLiteral("VILLAR, ANA"), QStringLiteral("C"), &grid};
    return Refusal([&] {
        const QString message = adjustment::PostRefund(refund);
        if (!message.isEmpty())
            throw PostingRefused{message, 0, QString()};
    });
}

// The receipt's posted item refunded as the refund window lists and posts it; the refusal's message, or empty.
inline QString RefundItem(db::Connection &connection, const QString &receipt, int transID)
{
    ui::GridModel grid;
    ListRefundItem(connection, receipt, transID, grid);
    return PostRefundItems(receipt, grid);
}

} // namespace moneyback
