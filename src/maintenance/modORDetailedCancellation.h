#pragma once

#include "main/modLoyaltyPoints.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The reads and the posting of the detailed-cancellation window (frmORDetailedCancellation): whether a receipt may
// have lines adjusted, its lines as the window lists them, and the adjustment of the ticked lines in one
// transaction. Every value enters the SQL texts through db::SqlQuote. A database error reaches the caller as
// db::DbError.

// The list's columns, in the order the window shows them.
namespace DetailCol {
enum : int {
    IDNum,
    RevenueID,
    ItemID,
    Description,
    Amount,
    UserID,
    RoomID,
    TransType,
    Hospnum,
    DiscountType,
    GroupCode,
    NetFP,
    VatFP,
    DoctorID,
    Quantity,
    ChargeSlip,
    CashIDNum,
    TaxWithHeld,
    PFTaken,
    Count
};
}

// One line of the receipt: the list's 19 texts (a null gives the empty text) and, carried with the row, the VAT and
// the key of the record it lists. A posted item is known by its TransID (CashIDNum); a line record listed without
// items by LineID, which sp_Cash_OR_Detail gives beside its listed columns (empty for a posted item, and where the
// database gives none).
struct DetailLine
{
    QStringList Values; // DetailCol::Count texts
    QString VTax;       // empty for a null
    QString LineID;
    QString Value(int col) const { return Values.value(col); }
};

// "billing..spcashcheckrefnum'<number>'": true when a row comes back (the receipt may be adjusted). The window
// asks it on the user's connection when loading; the adjustment asks it again in its own transaction.
bool ReceiptMayBeAdjusted(db::Connection &connection, const QString &number);

// "billing..sp_Cash_OR_Detail '<number>'": the receipt's lines in the order of the records.
QList<DetailLine> LoadDetailLines(db::Connection &userConnection, const QString &number);

// The lines the window lists to be adjusted: those of LoadDetailLines of which nothing went back
// (main/modReceiptLineBalance.h: no memo, item refund or reversal; each posted item a record of its own, so that of
// two identical items the one given back is left out and the other listed), and no refund's own row. A loyalty
// redemption ("VR", "DL") is not listed: its points go back with the items (AdjustReceiptLines). A line already
// returned in whole or in part is left out, since its adjustment would reverse the whole line again.
QList<DetailLine> LoadAdjustableLines(db::Connection &userConnection, const QString &number);

// DRCR of the revenue code's row of build_file..tbcorevenuecode; empty without a row or for a null.
QString RevenueDrCr(db::Connection &userConnection, const QString &revenueID);

// "billing..sp_Cash_CancelORDetail_Detailed '...', ..." with the 23 values of one line, dated (value 12) with the
// moment the adjustment is made: its collection date with the time of day, written "MM/dd/yyyy HH:mm:ss.zzz", so that
// the day's rows of it show when it was made and the rows of one adjustment are known as one. A null VAT is sent as 0.
QString BuildCancelORDetailDetailedCommand(const DetailLine &line, const QString &number, const QString &employeeCode,
                                           const QString &drcr, const QDateTime &givenAt);

// The connection the window works on: opened on the current user's connection string, with command and
// connection time-outs of 120 seconds. The shared connection is left as it is.
db::ConnectionPtr OpenAdjustmentConnection();

// True when a line of the list given has an amount: the lines the adjustment would give back.
bool AnyLineToAdjust(const QList<DetailLine> &lines);
// The refusal of an adjustment with no ticked line that has an amount: nothing would go back.
QString NoLineTickedMessage();

// The refusal of an adjustment whose ticked lines are loyalty redemptions alone: the points are a tender, and go back
// only with the items they paid for.
QString RedemptionAloneMessage();

// Adjusts the lines in one transaction on the window's connection. First, under the update lock, the receipt is
// asked whether it may give money back at all (main/modMoneyBack.h: a receipt no longer on file, cancelled, or a
// temporary receipt that an OR applied or TR Posting posted: "<number> is already cancelled.", titled with the
// caption), and the window's own check (ReceiptMayBeAdjusted) is asked again. Then every ticked line with an amount
// is matched, one to one, to a record the receipt still has open, by the key of the record it listed (a posted
// item's TransID, a line record's LineID; by its values where it carries none), for the same amount and quantity:
// two ticked rows need two records still open, and a record adjusted since it was listed, here or at another
// workstation, is no match ("The items of <number> have changed since they were listed. Please enter the OR #
// again.", titled with the caption); a posted item of which anything went back since it was listed (a memo, a
// refund) is refused with "<number> is already processed as Credit Memo or Refunded.", titled with the caption.
// Nothing ticked with an amount is refused with NoLineTickedMessage. Each refusal throws PostingRefused and nothing
// is written. Then per line with an amount the revenue code's DRCR is read on the user's connection and the
// adjustment command runs; lines without an amount are skipped. A ticked loyalty redemption is no line to reverse:
// the items go back by the receipt's tenders (main/modLoyaltyPoints.h, GiveBackByTender), the points it redeemed
// first, to the cards, with a reversal row of the redemption line for them, so that only the rest is money given
// back; ticked alone it is refused with RedemptionAloneMessage. Once nothing but its redemptions is left of the
// receipt, the rest of its points go back (ReturnLoyaltyPoints). Every row the adjustment writes is dated with one
// moment: the collection date with the server's time of day, read once. Any failure rolls back every line and
// reaches the caller. Gives what went back by the receipt's tenders: the money and the points each card got back and
// lost, which the window tells the cashier (SayGivenBack).
TenderGivenBack AdjustReceiptLines(db::Connection &windowConnection, db::Connection &userConnection,
                                   const QString &number, const QList<DetailLine> &lines, const QString &caption);
