#pragma once

#include "platform/db/Connection.h"

#include <QDate>
#include <QString>
#include <optional>

namespace ui {
class GridModel;
}

// The reads and the posting of the receipt-cancellation window (frmORDisplay): the receipt's header and lines,
// the checks that refuse a receipt, the user's rights, and the cancellation or adjustment of the whole receipt.
// Every value enters the SQL texts through db::SqlQuote, so a typed number, a reason or a grid text with an
// apostrophe is stored as typed and never changes what a command does. A database error reaches the caller as
// db::DbError.

// The receipt-line columns the cancellation reads from its grid (the result columns of spCash_ORDetail, grid
// column n being result column n).
namespace ORDetailCol {
enum : int {
    Marker = 1,       // non-empty on every line the posting handles
    RevenueID = 2,    //
    Column3 = 3,      // the discount type
    Amount = 4,       //
    Column5 = 5,      // the patient's ID number: first key of the exam-result check
    LineDate = 12,    //
    ItemID = 13,      //
    Quantity = 14,    //
    ChargeSlip = 18,  //
    Column21 = 21,    // passed on bare
    StockAmount = 25, //
};
}

// The header row of "billing..sp_Cash_LoadORNumber '<number>'".
struct ReceiptHeader
{
    QString Status;
    QDate CutOffDate;
    QString CutOffDateText; // the report date in its default text form
    QString PaymentFrom;
    QString IDNum;
};
std::optional<ReceiptHeader> LoadReceiptHeader(db::Connection &connection, const QString &number);

// "I" when the receipt's ID number is numeric, else "O".
QString PatientKindOf(const QString &idNum);

// The receipt's lines (spCash_ORDetail) bound to the grid: result column n in grid column n.
void LoadReceiptLines(db::Connection &connection, const QString &number, const QString &patientKind,
                      ui::GridModel &grid);
// The grid before a receipt is loaded: 13 columns, the fixed one 500 twips wide, columns 6 to 12 zero-wide.
void PrepareReceiptLinesGrid(ui::GridModel &grid);

// The user's cashier rights row of tbFinancialUserSettings (FormType '1'): AdjustReceipt and SupervisorRights.
// No row gives neither right.
struct CashierRights
{
    bool AdjustReceipt = false;
    bool SupervisorRights = false;
};
CashierRights LoadCashierRights(db::Connection &connection, const QString &employeeCode);

// The refusals of the number check and of the click, each true when the receipt may go on.
bool IsCreditMemoOrRefunded(db::Connection &connection, const QString &number);
bool NoCreditAdviseExists(db::Connection &connection, const QString &number);
bool LumpSumIsBalanced(db::Connection &connection, const QString &number);
// True when the exam request of the line has a verified result ("W" or "Y").
bool ExamHasResult(db::Connection &connection, const QString &column5, const QString &number, const QString &revenueID,
                   const QString &itemID);

// The receipt's debit-card row (tbCashDebitDeposit): the card, the amount that reverses it and the debit flag
// (true for a payment from the card, any revenue code other than "DE").
struct DebitCardDeposit
{
    QString CardNum;
    double ReversalAmount = 0;
    bool DebitFlag = false;
};
std::optional<DebitCardDeposit> HasDebitCardDeposit(db::Connection &connection, const QString &number);

// What the cancellation posting takes from the window.
struct ReceiptCancellation
{
    QString Number; // trimmed
    QString Reason;
    const ui::GridModel *Lines = nullptr;
    bool Adjust = false; // the "&Adjust" button: the adjust header procedure and the number release
};

// Why a posting did not write: the receipt was cancelled, posted or removed since it was loaded.
struct ReceiptNoLongerOpen
{
    QString Message; // the number check's message
};

// Writes the cancellation or the adjustment of the receipt in one transaction on a connection of its own
// (opened on the shared connection's connection string): the receipt's status is read again under an update
// lock first, and a receipt that is no longer open throws ReceiptNoLongerOpen with nothing written. Then the
// cancellation row, the assessment release, the header, per line the stock card (a revenue code with a
// location) and the line reversal, once the debit-card reversal, and for an adjustment the number release; all
// roll back together when any command fails. The connection the look-ups run on is the shared one, the user's
// rows are the current user's. The message and the audit line are the caller's.
void PostReceiptCancellation(const ReceiptCancellation &posting);

// The command texts of the posting, by the values the window gives.
QString BuildCancelledORCommand(const QString &number, const QString &employeeCode, const QString &reason);
QString BuildDebitCardReversalCommand(const QString &revenueID, const DebitCardDeposit &deposit, const QString &number,
                                      const QString &employeeCode);
// "billing..spCash_CancelORDetail_Slip '...'," with the 23 values of one grid row.
QString BuildCancelORDetailSlipCommand(const ui::GridModel &lines, int row, const QString &number, bool debitFlag);
