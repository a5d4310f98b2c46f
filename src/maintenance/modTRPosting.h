#pragma once

#include "platform/db/Connection.h"

#include <QString>

class clsReceiptPrinting;
namespace ui {
class GridModel;
}

// The posting of a temporary receipt (TR, "PR" and digits) as the next official receipt: the TR's header and
// lines, the free OR number, the posting in one transaction and the print of the OR. The window frmTRPosting
// shows and asks; everything that reads or writes the database is here (the TR's header and lines through
// modReceiptDetails.h, on the shared connection). Values enter SQL through db::SqlQuote.
namespace trposting {

// The TR number as the check takes it: trimmed, with "PR" in front unless it begins with it.
QString TRNumberOf(const QString &typed);

// The refusal of a TR by its status: number + " is already cancelled." for "C", number + " is already posted."
// for "P", empty for an open TR.
QString StatusRefusal(const QString &trNumber, const QString &status);

// The refusal of a TR from which anything went back, by a credit memo, an item refund or a line adjustment:
// number + " is already processed as Credit Memo or Refunded."; empty when nothing did. The posting's procedures
// move the TR's lines and its payment to the OR whole, so such a TR would become an OR showing as collected what
// was given back (and open to be returned again).
QString ReturnedRefusal(db::Connection &connection, const QString &trNumber);

// The refusal of a TR one of whose charges another receipt has paid since an OR that applied it was cancelled
// (main/modTRCharges.h): posted, two receipts would hold the charge. Empty when its charges are its own or free;
// locked inside the posting's transaction.
QString ChargesRefusal(db::Connection &connection, const QString &trNumber, bool locked);

// The next free number of the cashier's main OR series: "OR", NextORNumber written "0000000" and ORSuffix. Each
// number on file raises NextORNumber by one, without a message; the counter is left at the number proposed.
QString NextFreeORNumber();

// The line commands of one grid row: the reversal under the TR (16 values, the amount negated) and the posting
// under the OR (the amount as the grid shows it).
QString BuildCancelTRLineCommand(const ui::GridModel &lines, int row, const QString &trNumber);
QString BuildPostTRLineCommand(const ui::GridModel &lines, int row, const QString &orNumber);
// "Billing..spCash_SaveChargeSlipPRtoOR '<TR>', '<OR>', '<employee code>'".
QString BuildSaveChargeSlipPRtoORCommand(const QString &trNumber, const QString &orNumber, const QString &employeeCode);

// What a posting came to.
struct Outcome
{
    enum Kind { Posted, NotOnFile, Cancelled, AlreadyPosted, Returned, NumberUsed, ChargesPaid };
    Kind Result = Posted;
    QString ChargesPaidMessage; // ChargesPaid: ChargesRefusal's words
    double TotalAmount = 0;     // the sum of column 4 over the lines posted
    QString RoomID;             // column 10 of the last line posted
    QString Hospnum;            // column 6 of the last line posted
};

// The message of a refused posting (empty for Posted).
QString RefusalMessage(const Outcome &outcome, const QString &trNumber, const QString &orNumber);

// Posts the TR under the OR number as given. The printer is connected to the shared connection first (emptying
// the user's print buffer); then, in one transaction on a connection of its own: the TR is read again under an
// update lock and refused when it is gone, cancelled, posted, returned in part (ReturnedRefusal) or one of its
// charges is another receipt's (ChargesRefusal), the OR number
// is refused when it is on file,
// every line with a key is reversed under the TR (with its stock card when its revenue has a location) and
// posted under the OR, NextORNumber is raised by one and the terminal row written, and the TR's charge slips are
// linked to the OR (which fills the print buffer). A refusal or a database error rolls everything back and leaves
// NextORNumber as it was; a database error reaches the caller as db::DbError.
Outcome PostTemporaryReceipt(clsReceiptPrinting &printer, const QString &trNumber, const QString &orNumber,
                             const ui::GridModel &lines);

// After the commit: the OR's payment data and its payor's other data, the printer's header properties, and
// PrintReceipt.
void FillORPrinter(clsReceiptPrinting &printer, const QString &orNumber, const Outcome &posted);
void PrintPostedOR(clsReceiptPrinting &printer, const QString &orNumber, const Outcome &posted);

} // namespace trposting
