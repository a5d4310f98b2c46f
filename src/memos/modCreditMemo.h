#pragma once

#include "main/modLoyaltyPoints.h"
#include "main/modReceiptLineBalance.h"
#include "platform/db/Connection.h"
#include "platform/text/Currency.h"
#include "platform/ui/Failures.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

namespace ui {
class GridModel;
}

// The reads, checks and the posting of the two credit-memo windows (frmCreditMemo and frmCreditMemoDeposit).
// Every value enters the SQL texts through db::SqlQuote, so a typed number, a cashier ID, a grid text or a
// patient's name with an apostrophe is stored as typed and never changes what a command does. A database error
// reaches the caller as db::DbError.

// The shift list: the shift numbers and their schedule texts, by list position from 0.
struct ShiftList
{
    QStringList Numbers;
    QStringList Schedules;
};
ShiftList LoadShiftList(db::Connection &connection);
// The schedule text of the shift the cashier is on; empty when the procedure knows none.
QString LoadCashierShiftName(db::Connection &connection, const QString &employeeID);

// The receipt header as the number check reads it (billing..sp_Cash_LoadORNumber).
struct ReceiptStatus
{
    QString Status;
    QString PaymentFor;
    QString PaymentFrom;
};
std::optional<ReceiptStatus> LoadReceiptStatus(db::Connection &connection, const QString &number);

// The header of a credit advise.
struct AdviseHeader
{
    QString RecordStatus;
    QString Payee;
    QString RevenueID;
};
std::optional<AdviseHeader> LoadAdviseHeader(db::Connection &connection, const QString &number);

// The advised lines of an advise into the grid. All: the grid gets one row per line after the caption row and
// line n fills row n. First only (the deposit window): the first line alone fills the grid's current row and the
// row count stays. Gives the number of lines read.
enum class AdviseLoad { All, FirstIntoCurrentRow };
int LoadAdviseLines(db::Connection &connection, const QString &number, ui::GridModel &grid, AdviseLoad load);

// True when the receipt is not cancelled; the advise's form goes through the advise's receipt.
bool ReceiptNotCancelled(db::Connection &connection, const QString &number);
bool AdviseReceiptNotCancelled(db::Connection &connection, const QString &number);
bool EmployeeExists(db::Connection &connection, const QString &employeeID);

// The four postings: the two buttons of the two windows. What differs between them is a row of the table in
// modCreditMemo.cpp.
enum class MemoVariant { MemoAll, MemoItem, DepositAll, DepositItem };

struct CreditMemoPosting
{
    MemoVariant Variant = MemoVariant::MemoAll;
    const ui::GridModel *Lines = nullptr; // the rows posted: those with an OR # (all), or the current row
    bool RefundVoucher = false;           // chkPrint: an "RV" number and the refund voucher
    // The memo window's cashier and shift.
    QString Collector;
    QString ShiftCode;
    QString ReceivedFrom; // the payor box, for the OPD transaction slip
    // The deposit window's target patient.
    QString PatientName;
    QString PatientIDNum;
    QString AdviseNumber; // the credit advise posted (advise mode); empty for rows picked from a receipt
    QString Caption;      // the window's caption: the title of the number check's refusal
};

// What is left to return of one receipt line (main/modReceiptLineBalance.h): the quantity received (paid
// for), the returnable balance (STATUS: the quantity left, after every memo, refund and reversal of the line under
// the receipt's number or the TR it was posted from) and the amount left of what the patient paid. The pick and the
// posting's re-read both read the balance here. A line the receipt does not have is not Found and sets no balance.
struct LineBalance
{
    bool Found = false;
    double Received = 0;
    QString Status;
    text::Currency LeftAmount;
};
LineBalance LoadLineBalance(db::Connection &connection, const QString &orNumber, const QString &revenueID,
                            const QString &itemID, const QString &chargeSlip);
// The same through a reader that reads each receipt once, for a road that asks about several lines.
LineBalance LoadLineBalance(ReceiptLineBalanceReader &receipts, const QString &orNumber, const QString &revenueID,
                            const QString &itemID, const QString &chargeSlip);

// The amounts a row credits: gross (AMOUNT), discount and net (what the patient paid, NET AMOUNT).
struct MemoCredit
{
    double Gross = 0;
    double Discount = 0;
    double Net = 0;
};
// The row's amounts as the grid shows them.
MemoCredit CellCredit(const ui::GridModel &lines, int row);

// The rows a posting posts: every row from 1 whose OR # is filled (all), or the current row when its OR # is
// filled and is not the caption (one); empty when there is none.
QList<int> RowsToPost(const CreditMemoPosting &posting);

// The counter of the credit memos or refund vouchers moved on at once by another workstation between the read
// and the update: the number is not taken. Shown as "The credit memo number was taken by another workstation.
// Please process again." (critical icon).
struct MemoCounterRefused : ui::Refusal
{
    MemoCounterRefused();
};

// Takes the next "CM" or "RV" number on the connection and raises its counter (written at once, not given back).
QString TakeMemoNumber(db::Connection &connection, bool refundVoucher);

// What a completed posting leaves for the report.
struct PostedMemo
{
    QString Number;
    double Credited = 0;
    // What went back by the tenders of the receipts it credited: its money (the sum of the memo's lines, which its
    // voucher or the deposit pays) and the points each card got back and lost, for the window to tell the cashier
    // (SayGivenBack).
    TenderGivenBack Given;
};

// In one transaction on a connection of its own: reads again, under the update lock, the advise's posted mark,
// the status of a pharmacy advise's receipt and of the rows' receipts, and what is left to return of every row's
// line, and refuses (PostingRefused, with the check's own message, nothing written) an advise posted, a receipt
// cancelled or posted, a line no longer listed or a quantity beyond what is left since the window loaded them. Then
// takes the memo number (current user's connection) and posts each row's stock cards, its memo line (and the memo
// window's OPD slip) and, for the deposit window, the deposit line of the target patient; commits. A row credits its
// net amount, never more than is left of what the patient paid for its line, and all that is left when it returns
// the rest of the line. A receipt paid partly with loyalty points gives back by its tenders (main/modLoyaltyPoints.h,
// GiveBackByTender): the points it redeemed first, to the cards, each as a memo line of minus its points, so that
// the memo (and the deposit line) advises only money. Any error rolls the whole posting back and reaches the
// caller (a number taken stays used).
// The rows must have been checked (RowsToPost not empty).
PostedMemo PostCreditMemoAdvise(const CreditMemoPosting &posting);
// "Process Individually": the same posting, of the current row (the MemoItem and DepositItem variants).
inline PostedMemo PostCreditMemoItem(const CreditMemoPosting &posting)
{
    return PostCreditMemoAdvise(posting);
}

// The command texts, by row. A row's memo line is written once per posted item it takes back (item): with the
// item's part of the returned quantity, and the credit the item's part of the row's. Without an item, the row's own
// returned quantity.
QString BuildProcessCMAdviseCommand(const CreditMemoPosting &posting, const ui::GridModel &lines, int row,
                                    const QString &memoNumber, const MemoCredit &credit,
                                    const std::optional<ItemPart> &item = std::nullopt);
// Names the posted item the memo's newest line gives back (LineTransID of its last LineID under the memo number).
QString BuildNameMemoLineItemCommand(const QString &memoNumber, qint64 transID);
// The posted items a row takes back of its line and its credit's share of each: the item of the row's cash ID number
// (the posted item picked) first, then the line's other items in the order posted, each down to what it still holds
// (main/modReceiptLineBalance.h, TakeOffLineItems); `items` is the line's items as the memo's rows before left them.
// A line the receipt does not have gives no part.
struct MemoItemPart
{
    ItemPart Item;
    MemoCredit Credit;
};
QList<MemoItemPart> MemoItemParts(const ui::GridModel &lines, int row, const MemoCredit &credit,
                                  QList<ReceiptItemBalance> &items);
QString BuildPharmaCardStockCommand(const ui::GridModel &lines, int row, const QString &memoNumber,
                                    const MemoCredit &credit);
QString BuildPostDepositToPatientCommand(const CreditMemoPosting &posting, const QString &reference, double credited,
                                         const QString &memoNumber);
// The deposit reference of a receipt number: every "OR" (case-sensitive) becomes "RP".
QString DepositReference(const QString &orNumber);

// The memo or voucher report: template, parameter values by position and caption.
struct MemoReport
{
    QString Path;
    QVariantList Values;
    QString Caption;
};
MemoReport CreditMemoReport(bool refundVoucher, bool orMode, const QString &memoNumber);
