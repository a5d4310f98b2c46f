/*
 * Loads the creditable lines of a receipt and reads a posted-OR picker's grid back into typed
 * lines. LoadPostedORLines gives every field of every row as text. A grid filled from those lists
 * is read cell by cell through the posted column numbers, which start at 1 because grid column 0
 * is the fixed one.
 */
#include "lookups/modPostedOR.h"

#include "main/Module1.h"
#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/GridModel.h"

#include <cmath>
#include <limits>

QList<QStringList> LoadPostedORLines(const QString &orNum)
{
    // The OR number is quoted into the procedure call; the procedure's second argument is passed
    // as the empty literal.
    db::Recordset rows = CurrentUserConnection()->OpenRecordset(QStringLiteral("Billing..spCash_ORDetailCredit ") +
                                                                db::SqlQuote(orNum) + QStringLiteral(", ''"));
    QList<QStringList> lines;
    for (; !rows.EOF_(); rows.MoveNext()) {
        QStringList line;
        // Every field of the row in order, so each line holds FieldCount texts.
        for (int i = 0; i < rows.FieldCount(); ++i)
            line << rows.Text(i);
        lines << line;
    }
    return lines;
}

using namespace posted;

namespace {

qint16 WholeQuantity(const QString &text)
{
    // Rounds before the range check, with halves going away from zero: "2.5" gives 3, while
    // "40000" is beyond qint16 and gives 0.
    const double value = std::round(ToDouble(text));
    if (value > std::numeric_limits<qint16>::max() || value < std::numeric_limits<qint16>::min())
        return 0;
    return text::CInt(value);
}

} // namespace

PostedORLine ReadPostedORLine(const ui::GridModel &grid, int row)
{
    // Reads one cell of the fixed row; every field below comes from it by its posted column
    // number.
    auto cell = [&grid, row](int col) { return grid.TextMatrix(row, col); };
    PostedORLine line;
    line.RefNum = text::Trim(cell(colRefNum));
    line.RevenueID = text::Trim(cell(colRevenueID));
    line.ChargeSlip = text::Trim(cell(colChargeSlip));
    line.ItemID = text::Trim(cell(colItemID));
    line.ItemDesc = cell(colItemDesc);
    line.Quantity = WholeQuantity(cell(colQuantity));
    line.Amount = ToDouble(cell(colAmount));
    line.Discount = ToDouble(cell(colDiscount));
    line.NetAmt = ToDouble(cell(colNetAmount));
    line.IDNum = cell(colIDNum);
    line.Hospnum = cell(colHospNum);
    line.DRCR = cell(colDrCr);
    line.TransType = cell(colTransType);
    line.ARCode = cell(colARCode);
    line.RoomID = cell(colRoomID);
    line.DiscRev = cell(colDiscRevenue);
    line.DiscDesc = cell(colDiscDesc);
    line.ReportDate = cell(colReportDate);
    line.PxType = cell(colPxType);
    line.SummCode = cell(colSummaryCode);
    line.ReqDoc = cell(colRequestDocID);
    line.Tax = cell(colTaxWithheld);
    line.PFTaken = cell(colPFTaken);
    line.VTax = cell(colVTax);
    line.AcctNum = cell(colAccountNum);
    line.CashIDNum = cell(colCashIDNum);
    line.CashType = cell(colCashType);
    line.LGRP = cell(colLGRP);
    line.UserID = cell(colUserID);
    line.Status = cell(colStatus);
    return line;
}

QString PostedORTotal(const ui::GridModel &grid)
{
    double total = 0;
    // The grid of a receipt without lines keeps its first four columns: it has no Amount to add.
    for (int row = 1; row < grid.Rows() && colAmount < grid.Cols(); ++row)
        total += ToDouble(grid.TextMatrix(row, colAmount));
    // A total of 1234.5 comes out as "1,234.50"; a grid with no lines gives "0.00".
    return text::Format(total, QStringLiteral("###,###,##0.00"));
}
