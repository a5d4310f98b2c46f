/*
 * Turns rows of the line and item grids into plain value structs, and builds the per-item rows and
 * print lines that the assessed-item postings write. The line and item readers fetch every field
 * of one row through a lambda bound to that row. The row builders take the revenue code, amounts,
 * account and discount codes as arguments rather than reading them from the item, so the calling
 * posting settles those values. ExecuteChecked raises any error from a department master command
 * at once.
 */
#include "entry/payments/PostingSteps.h"

#include "entry/payments/PaymentRows.h"
#include "entry/window/ReceiptGridColumns.h"
#include "entry/window/ReceiptToSave.h"
#include "platform/db/Connection.h"
#include "platform/text/Conversions.h"
#include "printing/modPrintBuffer.h"

namespace payments {

namespace L = ReceiptLineCol;
namespace I = ReceiptLineItemCol;

LineCells ReadLineCells(const GridCells &lines, int row)
{
    // The lambda captures the row, so every field below comes from that one row, by the
    // ReceiptLineCol columns.
    auto cell = [&](int col) { return lines.TextMatrix(row, col); };
    LineCells line;
    line.Reference = cell(L::Reference);
    line.TransCode = cell(L::TransCode);
    line.Description = cell(L::Description);
    line.DiscCode = cell(L::DiscCode);
    line.AccountCode = cell(L::AccountCode);
    line.ItemID = cell(L::ItemID);
    line.IDNum = cell(L::IDNum);
    line.SourceID = cell(L::SourceID);
    line.MSS = cell(L::MSS);
    line.PackageCode = cell(L::PackageCode);
    line.WTax = cell(L::WTax);
    // Only the three amounts are converted. The text cells are kept exactly as the grid holds
    // them, untrimmed, unlike the item description below.
    line.Gross = AmountOf(cell(L::GrossAmount));
    line.Discount = AmountOf(cell(L::DiscAmount));
    line.Net = AmountOf(cell(L::NetAmount));
    return line;
}

ItemCells ReadItemCells(const GridCells &items, int row)
{
    auto cell = [&](int col) { return items.TextMatrix(row, col); };
    ItemCells item;
    item.RevenueID = cell(I::RevenueID);
    item.ItemID = cell(I::ItemID);
    item.Description = GraveAccents(text::Trim(cell(I::Description)));
    item.Quantity = text::ToDouble(cell(I::Quantity));
    // A blank or non-numeric cell reads as 0 and so becomes 1. A negative quantity is kept as it
    // is.
    if (item.Quantity == 0)
        item.Quantity = 1;
    item.Gross = AmountOf(cell(I::GrossAmount));
    item.Discount = cell(I::Discount);
    item.DepartmentID = cell(I::DepartmentID);
    item.AssessID = cell(I::AssessID);
    item.RequestDocID = cell(I::RequestDocID);
    item.Hospnum = cell(I::Hospnum);
    item.IDNum = cell(I::IDNum);
    item.AssessUserID = cell(I::AssessUserID);
    item.LocationID = cell(I::LocationID);
    // The cell must be exactly "1": a value such as " 1" or "True" leaves AtLocation false.
    item.AtLocation = cell(I::HasLocation) == QLatin1String("1");
    // The match is exact and case-sensitive, so "f" does not mark a professional fee.
    item.ProfessionalFee = cell(I::LGRP) == QLatin1String("F");
    return item;
}

QList<int> ItemRowsOf(const GridCells &items, const QString &reference)
{
    QList<int> rows;
    // Row 0 is the header and is skipped. The reference must match SlipRef exactly, untrimmed and
    // case-sensitive, so an empty reference picks every item row whose SlipRef is blank.
    for (int row = 1; row < items.Rows(); ++row) {
        if (items.TextMatrix(row, I::SlipRef) == reference)
            rows.append(row);
    }
    return rows;
}

bool TruthValue(const QString &text)
{
    const QString trimmed = text::Trim(text);
    // " true " gives true, "2.5" gives true, "0" gives false, and "yes" gives false because it is
    // neither a truth word nor a number.
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return text::IsNumeric(trimmed) && text::ToDouble(trimmed) != 0;
}

QString MissingItemCode(const QString &revenueID, const QString &itemID, const QString &assessID, bool needsAssessID)
{
    // The checks run in order, so a row lacking both its revenue and item codes gets the
    // department message only.
    if (revenueID.isEmpty())
        return QStringLiteral("Department Code missing: Please reset the transaction and re-enter the assessment. "
                              "Contact IT if this issue persist.");
    // "VE" excuses only the item code; a "VE" row still needs its assessment code when one is
    // asked for.
    if (itemID.isEmpty() && revenueID != QLatin1String("VE"))
        return QStringLiteral("Item Code missing: Please reset the transaction and re-enter the assessment.");
    if (needsAssessID && assessID.isEmpty())
        return QStringLiteral("Assessment Code missing: Please reset the transaction and re-enter the assessment.");
    return QString();
}

CommunicationValues ItemCommunication(const ItemCells &item, const QString &revenueID, const QString &receiptNumber,
                                      const QString &payor, text::Currency gross, text::Currency net,
                                      const QString &discCode)
{
    CommunicationValues v;
    v.RevenueID = revenueID;
    v.ORNumber = receiptNumber;
    v.PayorName = payor;
    v.Amount = gross;
    // The row's quantity is a float, so the double is narrowed here and again in ItemCashTrans.
    v.Quantity = float(item.Quantity);
    v.ItemID = item.ItemID;
    v.RequestDocID = item.RequestDocID;
    v.AssessID = item.AssessID;
    v.Hospnum = item.Hospnum;
    v.DiscCode = discCode;
    v.NetAmount = net;
    return v;
}

CashTransValues ItemCashTrans(const ItemCells &item, const QString &revenueID, const QString &receiptNumber,
                              text::Currency gross, text::Currency net, const QString &accountCode,
                              const QString &discCode)
{
    CashTransValues v;
    v.RevenueID = revenueID;
    v.ORNumber = receiptNumber;
    v.Amount = gross;
    v.Quantity = float(item.Quantity);
    v.ItemID = item.ItemID;
    v.DepartmentID = item.DepartmentID;
    v.RequestDocID = item.RequestDocID;
    v.AssessID = item.AssessID;
    v.AccountCode = accountCode;
    v.DiscCode = discCode;
    v.NetAmount = net;
    v.IDNum = item.IDNum;
    return v;
}

StockCardValues ItemStockCard(const ItemCells &item, const QString &revenueID, const QString &receiptNumber,
                              text::Currency net, const QString &discCode, const QString &reference)
{
    StockCardValues card;
    card.RevenueID = revenueID;
    card.ItemID = item.ItemID;
    card.RefNum = receiptNumber;
    card.Quantity = item.Quantity;
    // The card takes only the net amount, as a double; the gross amount does not reach it.
    card.Amount = net.toDouble();
    card.LocationID = item.LocationID;
    card.DiscCode = discCode;
    // The ID number is always "CASH", whatever the item's IDNum cell holds.
    card.IDNum = QStringLiteral("CASH");
    card.ChargeSlip = reference;
    return card;
}

void AddItemPrintLine(clsReceiptPrinting &printer, const ItemCells &item, const QString &revenueID,
                      const LineCells &line, const QString &receiptNumber, double quantity, bool itemised)
{
    // The fee test comes first, so a professional fee prints under "8-84-900" even while the
    // receipt itemises. Its slip is the revenue code and item code joined with no separator.
    if (item.ProfessionalFee)
        AddPaymentPrintLine(printer, QStringLiteral("8-84-900"), revenueID + item.ItemID, item.Description, item.Gross,
                            receiptNumber, quantity);
    else if (itemised)
        AddPaymentPrintLine(printer, item.ItemID, line.Reference, item.Description, item.Gross, receiptNumber,
                            quantity);
    else
        AddPaymentPrintLine(printer, QString(), line.Reference, line.Description, item.Gross, receiptNumber, quantity);
}

void PostDepartmentMaster(db::Connection &connection, const QString &departmentKey, const QString &assessID)
{
    const QString master = GetDepartmentSaveCommand(departmentKey, assessID);
    // An empty command means the department has no master row, and nothing runs for it.
    if (!master.isEmpty())
        ExecuteChecked(connection, master);
}

} // namespace payments
