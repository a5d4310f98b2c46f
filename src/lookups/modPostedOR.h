#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace ui {
class GridModel;
}

// The posted lines of a receipt that a credit memo may take back, and the line a picker hands to its caller.

// The creditable lines of an OR, from "Billing..spCash_ORDetailCredit '<OR>', ''" on the current user's
// connection: one list of thirty texts per line, in the procedure's column order (RefNum first, Status last).
// The OR number enters the command through the quoting routine. A database error reaches the caller.
QList<QStringList> LoadPostedORLines(const QString &orNum);

// The line of a credit memo, as the posted-OR picker hands it back.
struct PostedORLine
{
    QString RefNum;
    QString RevenueID;
    QString ChargeSlip;
    QString ItemID;
    QString ItemDesc;
    qint16 Quantity = 0;
    double Amount = 0;
    double Discount = 0;
    double NetAmt = 0;
    QString IDNum;
    QString Hospnum;
    QString DRCR;
    QString TransType;
    QString ARCode;
    QString RoomID;
    QString DiscRev;
    QString DiscDesc;
    QString ReportDate;
    QString PxType;
    QString SummCode;
    QString ReqDoc;
    QString Tax;
    QString PFTaken;
    QString VTax;
    QString CashIDNum;
    QString CashType;
    QString LGRP;
    QString UserID;
    QString AcctNum;
    QString Status;
};

// The columns of the picker's grid (column 0 is the fixed one): the procedure's columns from 1 on.
namespace posted {
enum PostedORColumn : int {
    colRefNum = 1,
    colRevenueID,
    colChargeSlip,
    colItemID,
    colItemDesc,
    colQuantity,
    colAmount,
    colDiscount,
    colNetAmount,
    colIDNum,
    colHospNum,
    colDrCr,
    colTransType,
    colARCode,
    colRoomID,
    colDiscRevenue,
    colDiscDesc,
    colReportDate,
    colPxType,
    colSummaryCode,
    colRequestDocID,
    colTaxWithheld,
    colPFTaken,
    colVTax,
    colAccountNum,
    colCashIDNum,
    colCashType,
    colLGRP,
    colUserID,
    colStatus,
    PostedORColumnCount
};
} // namespace posted

// The line in a row of the grid: RefNum, RevenueID, ChargeSlip and ItemID trimmed, Quantity a whole number and
// the three amounts numbers (each 0 when its cell is not numeric), the rest as they stand.
PostedORLine ReadPostedORLine(const ui::GridModel &grid, int row);

// The sum of the Amount column over the grid's lines (rows 1 on), formatted "###,###,##0.00"; "0.00" for a grid that
// has no Amount column (the blank grid of a receipt without lines).
QString PostedORTotal(const ui::GridModel &grid);
