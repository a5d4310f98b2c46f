/*
 * Lays out the credit-memo grid, fills its rows and keeps each row's amounts in proportion to its
 * returned quantity. A row is filled from a posted-OR pick (ApplyPickedLine) or from an advise
 * recordset (FillRowFromAdvise). A pick writes the full amounts twice: into AMOUNT, DISCOUNT and
 * NET AMOUNT, and into the three Orig columns. ProrateRow later rewrites the first three from the
 * Orig columns, so those must hold the full amounts before any proration. CheckReturnedQuantity
 * runs ReturnedQuantityRefusal on a typed QTY. RET., corrects the cell where it can and prorates.
 * UnpostableRowMessage repeats the two hard refusals when the row is posted.
 */
#include "memos/modCreditMemoGrid.h"

#include "controls/ctlGrid.h"
#include "lookups/modPostedOR.h"
#include "platform/db/Recordset.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/GridHelpers.h"
#include "platform/ui/GridModel.h"

#include <algorithm>
#include <cmath>

namespace creditgrid {

namespace {

// Every amount cell is written with this pattern through Amount, and CellAmount reads those texts
// back, so proration works from formatted text.
const QString kAmountFormat = QStringLiteral("###,###,##0.00");

// Caption and width of one column. kColumns must keep ColumnCount entries in the order of the
// Column enum, because InitCreditMemoGrid indexes it by column number.
struct ColumnLayout
{
    // Written as Latin-1 into row 0.
    const char *caption;
    int width; // twips; -1 keeps the grid's default
};

// Column n of the grid.
const ColumnLayout kColumns[ColumnCount] = {
    {"", 200},
    {"OR #", 1200},
    {"REV. ID", 800},
    {"CHARGESLIP #", 1100},
    {"ITEMID", 1000},
    {"DESCRIPTION", 4000},
    {"QTY. REC.", 1000},
    {"QTY. RET.", 1000},
    {"AMOUNT", 1500},
    {"DISCOUNT", 1500},
    {"NET AMOUNT", 1500},
    {"IDNUM", 1000},
    {"HOSPNUM", 1000},
    {"DRCR", 500},
    {"TRANSTYPE", 0},
    {"AR CODE", 0},
    {"ROOMID", 500},
    {"DISC. REV.", 0},
    {"DISC. DESC.", 1500},
    {"REPORT DATE", 0},
    {"PX TYPE", 0},
    {"SUM. CODE", 500},
    {"DOC. ID", 1000},
    {"TAX", 0},
    {"PFTAKEN", 0},
    {"VTAX", 0},
    {"ACCT. #", 2000},
    {"CASHIDNUM", 0},
    {"", -1},
    {"LGRP", 0},
    {"USERID", 1000},
    {"STATUS", 1000},
    {"", 0},
    {"", 0},
    {"", 0},
};

// Used for every amount cell, so each amount carries grouping and exactly two decimals.
QString Amount(double value)
{
    return text::Format(value, kAmountFormat);
}

// A quantity cell as a whole number, halves to the even number.
double WholeQuantity(const QString &cell)
{
    // For example, 2.5 gives 2 and 3.5 gives 4, under the default rounding mode that nearbyint
    // follows.
    return std::nearbyint(text::ToDouble(cell));
}

// Plain number text without grouping or fixed decimals. It is used for quantity cells and for the
// numbers inside refusal messages.
QString GridPlain(double value)
{
    return text::CStr(value);
}

} // namespace

void InitCreditMemoGrid(ctlGrid &grid)
{
    grid.SetCols(ColumnCount);
    // Row 0 takes the captions written below; row 1 is the first entry row.
    grid.SetRows(2);
    for (int col = 0; col < ColumnCount; ++col) {
        grid.SetText(0, qint16(col), QString::fromLatin1(kColumns[col].caption));
        // A width of -1 skips SetColWidth, so column 28 keeps the grid's default width.
        if (kColumns[col].width >= 0)
            grid.SetColWidth(qint16(col), qint16(kColumns[col].width));
        grid.SetColumnLock(qint16(col), col != colItemID && col != colQtyRet);
    }
    grid.SetColumnBrowse(colItemID, true);
    grid.SetColumnFilter(colQtyRet, 3);
}

QString DuplicateItemMessage()
{
    return QStringLiteral("The same medicine was already requested");
}

PickResult ApplyPickedLine(ui::GridModel &grid, const PostedORLine &line)
{
    // Every cell of the pick goes into the grid's current row.
    const int row = grid.Row();
    if (ui::GridHasDuplicate(grid, colItemID, line.ItemID, 1))
        return line.ItemID.isEmpty() ? PickResult::Nothing : PickResult::Duplicate;
    if (line.ItemID.isEmpty())
        return PickResult::Nothing;
    // The Orig columns below take the same full amounts as AMOUNT, DISCOUNT and NET AMOUNT, and
    // ProrateRow computes from them.
    auto set = [&](int col, const QString &value) { grid.SetTextMatrix(row, col, value); };
    set(colORNumber, line.RefNum);
    set(colRevenueID, line.RevenueID);
    set(colChargeSlip, line.ChargeSlip);
    set(colItemID, line.ItemID);
    set(colDescription, line.ItemDesc);
    set(colQtyRec, GridPlain(line.Quantity));
    // What earlier memos and refunds returned is not offered again: the row starts at what is left to return.
    const double left = LeftToReturn(line.Quantity, line.Status);
    set(colQtyRet, GridPlain(left > 0 ? left : line.Quantity));
    set(colAmount, Amount(line.Amount));
    set(colDiscount, Amount(line.Discount));
    set(colNetAmount, Amount(line.NetAmt));
    set(colIDNum, line.IDNum);
    set(colHospnum, line.Hospnum);
    set(colDrCr, line.DRCR);
    set(colTransType, line.TransType);
    set(colARCode, line.ARCode);
    set(colRoomID, line.RoomID);
    set(colDiscRev, line.DiscRev);
    set(colDiscDesc, line.DiscDesc);
    set(colReportDate, line.ReportDate);
    set(colPxType, line.PxType);
    set(colSumCode, line.SummCode);
    set(colDocID, line.ReqDoc);
    set(colTax, line.Tax);
    set(colPFTaken, line.PFTaken);
    set(colVTax, line.VTax);
    set(colAcctNum, line.AcctNum);
    set(colCashIDNum, line.CashIDNum);
    set(colLGRP, line.LGRP);
    set(colUserID, line.UserID);
    set(colStatus, line.Status);
    set(colAmountOrig, Amount(line.Amount));
    set(colDiscountOrig, Amount(line.Discount));
    set(colNetAmountOrig, Amount(line.NetAmt));
    // Prorates only when the balance cuts the quantity. Take received 5: STATUS "3" gives left 3,
    // QTY. RET. 3 and amounts at 3/5 of the full. An empty STATUS gives left 5 and no proration.
    // STATUS "0" gives left 0, so QTY. RET. shows the full 5, the amounts stay full, and
    // UnpostableRowMessage stops the row later.
    if (left > 0 && left < line.Quantity)
        ProrateRow(grid, row);
    return PickResult::Filled;
}

// Unlike a pick, the row takes QTY. RET. and the three amounts as the advise stored them and is
// not prorated here.
void FillRowFromAdvise(ui::GridModel &grid, int row, const db::Recordset &line)
{
    // Each field is read by its exact recordset name, including names with spaces and dots.
    auto text = [&](const char *name) { return line.Text(QString::fromLatin1(name)); };
    // Amount fields are parsed and written again with the grid's amount format; every other field
    // goes in as the recordset gives it.
    auto amount = [&](const char *name) { return Amount(text::ToDouble(text(name))); };
    auto set = [&](int col, const QString &value) { grid.SetTextMatrix(row, col, value); };
    set(colORNumber, text("ORNumber"));
    set(colRevenueID, text("RevenueID"));
    set(colChargeSlip, text("ChargeSlip"));
    set(colItemID, text("ItemID"));
    set(colDescription, text("Item Description"));
    set(colQtyRec, text("QuantityRec"));
    set(colQtyRet, text("Quantity"));
    set(colAmount, amount("Amount"));
    set(colDiscount, amount("Discount"));
    set(colNetAmount, amount("Net Amount"));
    set(colIDNum, text("IDNum"));
    set(colHospnum, text("Hospnum"));
    set(colDrCr, text("DRCR"));
    set(colTransType, text("TransType"));
    set(colARCode, text("ARCode"));
    set(colRoomID, text("RoomID"));
    set(colDiscRev, text("Disc. Revenue"));
    set(colDiscDesc, text("Disc. Desc."));
    set(colReportDate, text("ReportDate"));
    set(colPxType, text("PxType"));
    set(colSumCode, text("SummaryCode"));
    set(colDocID, text("RequestDocID"));
    set(colTax, text("TaxWithHeld"));
    set(colPFTaken, text("PFTaken"));
    set(colVTax, text("VTax"));
    set(colAcctNum, text("AccountNum"));
    set(colCashIDNum, text("CashIDNum"));
    set(colLGRP, text("LGRP"));
    set(colUserID, text("UserID"));
    set(colStatus, text("Status"));
    set(colAmountOrig, amount("AmountOrig"));
    set(colDiscountOrig, amount("DiscountOrig"));
    set(colNetAmountOrig, amount("Net AmountOrig"));
}

double LeftToReturn(double received, const QString &status)
{
    // No balance set: everything received may be returned.
    if (status.isEmpty())
        return received;
    // For example, received 5 with STATUS "3.5" gives 4 after half-to-even rounding; STATUS "7" is
    // capped at 5.
    return std::min(received, std::nearbyint(text::ToDouble(status)));
}

QString ReturnedQuantityRefusal(double received, const QString &status, double returned)
{
    // Zero is refused before any other check.
    if (returned == 0)
        return QStringLiteral("INVALID ENTRY. ZERO QUANTITY IS NOT ALLOWED.");
    const bool balanceSet = !status.isEmpty();
    const double balance = text::ToDouble(status);
    // Passes when the quantity fits both the received quantity and any set balance. For example,
    // received 5, STATUS "3", returned 2 passes.
    if (received >= returned && (!balanceSet || balance >= returned))
        return {};
    // A set balance of 0 takes precedence over the other two refusals.
    if (balanceSet && balance == 0)
        return QStringLiteral("INVALID ENTRY. ALL ITEMS HAS BEEN RETURNED.");
    // For example, received 5, STATUS "3", returned 4 reports 2 previously returned items and a
    // limit of 3.
    if (balanceSet && balance < returned)
        return QStringLiteral("INVALID ENTRY. THERE ARE ") + GridPlain(received - balance) +
               QStringLiteral(" PREVIOUSLY RETURNED ITEM(S). QUANTITY TO BE RETURNED SHOULD BE LESSER THAN EQUAL TO ") +
               GridPlain(balance) + QStringLiteral(".");
    // Reached when the returned quantity exceeds the received one and either no balance is set or
    // the balance still covers it, e.g. received 5, STATUS empty, returned 6.
    return QStringLiteral("INVALID ENTRY. QUANTITY RETURNED IS GREATER THAN QUANTITY ISSUED.");
}

QuantityCheck CheckReturnedQuantity(ui::GridModel &grid, int row)
{
    // A row with no item is not checked.
    if (grid.TextMatrix(row, colItemID).isEmpty())
        return {};
    const double received = text::ToDouble(grid.TextMatrix(row, colQtyRec));
    const double returned = text::ToDouble(grid.TextMatrix(row, colQtyRet));
    const QString status = grid.TextMatrix(row, colStatus);
    const QString message = ReturnedQuantityRefusal(received, status, returned);
    // A valid quantity is prorated at once, so the amounts follow every accepted edit.
    if (message.isEmpty()) {
        ProrateRow(grid, row);
        return {};
    }
    const double balance = text::ToDouble(status);
    // Zero quantity and a zero set balance leave QTY. RET. as typed; the caller acts on
    // BackToItem.
    if (returned == 0 || (!status.isEmpty() && balance == 0))
        return {message, true};
    // Corrected to the most that may be returned: the balance, or the quantity received.
    if (!status.isEmpty() && balance < returned)
        grid.SetTextMatrix(row, colQtyRet, GridPlain(std::nearbyint(balance)));
    else
        grid.SetTextMatrix(row, colQtyRet, GridPlain(WholeQuantity(grid.TextMatrix(row, colQtyRec))));
    // Prorates against the corrected quantity. For example, received 5, STATUS "3", returned 4:
    // the cell becomes 3, the amounts 3/5 of the full, and the message comes back with BackToItem
    // false.
    ProrateRow(grid, row);
    return {message, false};
}

// Same texts as the first two refusals of ReturnedQuantityRefusal, without the comparison to the
// received quantity.
QString UnpostableRowMessage(const ui::GridModel &grid, int row)
{
    if (text::ToDouble(grid.TextMatrix(row, colQtyRet)) == 0)
        return QStringLiteral("INVALID ENTRY. ZERO QUANTITY IS NOT ALLOWED.");
    const QString status = grid.TextMatrix(row, colStatus);
    if (!status.isEmpty() && text::ToDouble(status) == 0)
        return QStringLiteral("INVALID ENTRY. ALL ITEMS HAS BEEN RETURNED.");
    return {};
}

void ProrateRow(ui::GridModel &grid, int row)
{
    // Both quantities are rounded before the division, so a typed 2.5 prorates as 2.
    const double received = WholeQuantity(grid.TextMatrix(row, colQtyRec));
    const double returned = WholeQuantity(grid.TextMatrix(row, colQtyRet));
    // A received quantity that rounds to 0 has no share to give: the amounts stay as they are.
    if (received == 0)
        return;
    // Each pair is source Orig column, then target column.
    const int pairs[][2] = {
        {colAmountOrig, colAmount}, {colDiscountOrig, colDiscount}, {colNetAmountOrig, colNetAmount}};
    for (const auto &pair : pairs)
        grid.SetTextMatrix(row, pair[1], Amount(CellAmount(grid, row, pair[0]) / received * returned));
}

double CellAmount(const ui::GridModel &grid, int row, int col)
{
    return text::ToDouble(grid.TextMatrix(row, col));
}

} // namespace creditgrid
