#pragma once

#include <QString>

class ctlGrid;
struct PostedORLine;
namespace db {
class Recordset;
}
namespace ui {
class GridModel;
}

// The returned-items grid of the credit-memo windows: its 35 columns, the rows picked from a receipt's posted
// lines or loaded from a credit advise, the checks of a returned quantity and the proration of a row's amounts to
// it. Every cell is text; amounts are written "###,###,##0.00". The grid never touches the database; the
// windows show the messages these routines give back.
namespace creditgrid {

enum Column : int {
    colMarker = 0,
    colORNumber = 1,
    colRevenueID,
    colChargeSlip,
    colItemID,
    colDescription,
    colQtyRec,
    colQtyRet,
    colAmount,
    colDiscount,
    colNetAmount,
    colIDNum,
    colHospnum,
    colDrCr,
    colTransType,
    colARCode,
    colRoomID,
    colDiscRev,
    colDiscDesc,
    colReportDate,
    colPxType,
    colSumCode,
    colDocID,
    colTax,
    colPFTaken,
    colVTax,
    colAcctNum,
    colCashIDNum,
    colUnused28, // never filled: the memo line sends it empty
    colLGRP,
    colUserID,
    colStatus, // the returnable balance; empty when no balance limits the line
    colAmountOrig,
    colDiscountOrig,
    colNetAmountOrig,
    ColumnCount
};

// Lays the grid out: captions, widths, every column locked but ITEMID (with the browse button) and QTY. RET.
// (the unsigned-number filter).
void InitCreditMemoGrid(ctlGrid &grid);

// The message of a picked item that another row already holds.
QString DuplicateItemMessage();

// What a pick from the posted-OR picker does to the current row: an item that another row holds is refused
// (Duplicate, with a message only when the item is not empty); an empty item (the picker closed) changes nothing;
// otherwise the row takes the line (columns 1 to 27 and 29 to 34), its QTY. RET. what is left to return of the
// line (LeftToReturn) and its amounts prorated to it.
enum class PickResult { Filled, Duplicate, Nothing };
PickResult ApplyPickedLine(ui::GridModel &grid, const PostedORLine &line);

// Writes one advised line (a row of spCash_ORDetailCredit for an advise number, read by column name) into a row.
void FillRowFromAdvise(ui::GridModel &grid, int row, const db::Recordset &line);

// The check of a returned quantity just entered in a row: empty Message when the quantity was valid (the row is
// then prorated). Otherwise the message to show; BackToItem when the quantity stays as entered and the cursor
// goes back to ITEMID (zero quantity, nothing left to return), else QTY. RET. was corrected and prorated.
struct QuantityCheck
{
    QString Message;
    bool BackToItem = false;
};
QuantityCheck CheckReturnedQuantity(ui::GridModel &grid, int row);

// What is left to return of a line received in that quantity, by its returnable balance (STATUS): the balance
// as a whole number, never more than received; everything received when no balance is set.
double LeftToReturn(double received, const QString &status);

// The grid's refusal of a returned quantity against the quantity received and the balance (STATUS, empty when
// none is set), in the order of the quantity check; empty when the quantity may be returned.
QString ReturnedQuantityRefusal(double received, const QString &status, double returned);

// The message of a row that cannot be posted as it stands (returned quantity 0, or a set balance of 0), empty
// when the row may be posted.
QString UnpostableRowMessage(const ui::GridModel &grid, int row);

// AMOUNT, DISCOUNT and NET AMOUNT of the row prorated from its full amounts to the returned quantity (both
// quantities whole, rounded half to even). A received quantity of 0 prorates nothing.
void ProrateRow(ui::GridModel &grid, int row);

// A cell's amount text read back as a number (grouping accepted; 0 when not numeric).
double CellAmount(const ui::GridModel &grid, int row, int col);

} // namespace creditgrid
