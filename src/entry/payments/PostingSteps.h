#pragma once

#include "main/StockCard.h"
#include "main/StoredProcs.h"
#include "platform/text/Currency.h"

#include <QList>
#include <QString>

class GridCells;
class clsReceiptPrinting;
namespace db {
class Connection;
}

// The steps that the postings of charge slips, assessments, packages, assessed charges and typed items take alike:
// reading a line's and an item's cells, the item's communication and stock-card rows, its department's master row,
// and the check of an assessed item's codes. Each posting keeps what is its own (the users, the checks after a row,
// the rows only it writes).
namespace payments {

// The receipt's items print one by one only while the item grid holds at most this many rows (the count takes the
// items of every line of the receipt).
constexpr int MaxItemisedRows = 10;

// The cells of a receipt line that its posting reads, as the line grid holds them; the amounts as AmountOf reads
// them (0 when not a number).
struct LineCells
{
    QString Reference;
    QString TransCode;
    QString Description;
    QString DiscCode;
    QString AccountCode;
    QString ItemID;
    QString IDNum;
    QString SourceID;
    QString MSS; // the discount's code, a separator and its name
    QString PackageCode;
    QString WTax;
    text::Currency Gross;
    text::Currency Discount; // DiscAmount
    text::Currency Net;
};
LineCells ReadLineCells(const GridCells &lines, int row);

// The cells of an item row that the postings of assessed items read.
struct ItemCells
{
    QString RevenueID;
    QString ItemID;
    QString Description; // trimmed, its apostrophes made grave accents
    double Quantity = 1; // a quantity of 0 (or none) counts as 1
    text::Currency Gross;
    QString Discount; // the item's share of the line's discount, as the cell holds it
    QString DepartmentID;
    QString AssessID;
    QString RequestDocID;
    QString Hospnum;
    QString IDNum;
    QString AssessUserID;
    QString LocationID;
    bool AtLocation = false;      // HasLocation "1": an item of a location's stock
    bool ProfessionalFee = false; // LGRP "F"
};
ItemCells ReadItemCells(const GridCells &items, int row);

// The rows of the item grid (after its header) that belong to the line with that reference, in the grid's order.
QList<int> ItemRowsOf(const GridCells &items, const QString &reference);

// A grid cell read as a truth value: "True"/"False" in any case, or a number (not 0 is True); anything else counts
// as False.
bool TruthValue(const QString &text);

// The message for the first code an assessed item lacks: its revenue (department) code, its item code (a "VE" row
// has none), or, when `needsAssessID`, its assessment code; empty when it has them all.
QString MissingItemCode(const QString &revenueID, const QString &itemID, const QString &assessID, bool needsAssessID);

// The communication row of an item posted under the receipt: its revenue code (as the posting settles it), code,
// assessment, request and hospital number, its gross and net amounts, the line's discount code; the payor as
// given. The posting sets the user and the department.
CommunicationValues ItemCommunication(const ItemCells &item, const QString &revenueID, const QString &receiptNumber,
                                      const QString &payor, text::Currency gross, text::Currency net,
                                      const QString &discCode);

// The cash-transaction row of an item posted under the receipt: its revenue code, code, quantity, department,
// assessment, request and ID number, its gross and net amounts, the line's account and discount codes. The posting
// sets the user, the withholding tax and its marks.
CashTransValues ItemCashTrans(const ItemCells &item, const QString &revenueID, const QString &receiptNumber,
                              text::Currency gross, text::Currency net, const QString &accountCode,
                              const QString &discCode);

// The billing stock-card row of an item sold under the receipt: its revenue code, code, quantity and location, its
// net amount, the line's discount code and reference, the ID number "CASH". The posting sets the user, the
// discount mark and the discount amount.
StockCardValues ItemStockCard(const ItemCells &item, const QString &revenueID, const QString &receiptNumber,
                              text::Currency net, const QString &discCode, const QString &reference);

// The print line of an assessed item: a professional fee under "8-84-900" with its revenue and item code; while
// the receipt itemises, a hospital item under its own code and description; else under the line's description.
void AddItemPrintLine(clsReceiptPrinting &printer, const ItemCells &item, const QString &revenueID,
                      const LineCells &line, const QString &receiptNumber, double quantity, bool itemised);

// Runs the department master row of an item (GetDepartmentSaveCommand of its department key and AssessID) and
// checks the error list; a department without a master has no row.
void PostDepartmentMaster(db::Connection &connection, const QString &departmentKey, const QString &assessID);

} // namespace payments
