#pragma once

#include "platform/text/Currency.h"

#include <QString>
#include <QtGlobal>

#include <functional>

class frmReceiptEntry;
enum class EntryWindowKind;
namespace db {
class Connection;
}

// What the receipt save calls of the folders built after it: the posting routine of each kind of line, per
// window kind, the debit-card and loyalty-card dialogs, and the sum of the lines' discounts. The program's entry
// fills them; tests script them.
//
// A posting routine that is not filled fails the save at the line that needs it (no line is ever skipped); a
// dialog that is not filled counts as a cancelled (rejected) dialog; an unfilled sum of the lines' discounts is 0.

// One posting routine: posts the line in that row of grdSlips under the receipt number, on the window's own
// connection inside the save's transaction, adds the receipt's printed lines to the window's receipt printer and
// raises the connection's first error as db::DbError.
using PostingRoutine = std::function<void(frmReceiptEntry &window, qint16 row, const QString &receiptNumber)>;

// The eight routines a receipt line is posted by, as the save chooses them by the payment code and the line.
struct PostingRoutines
{
    PostingRoutine PostDepositLine;
    PostingRoutine PostBillPaymentLine;
    PostingRoutine PostCompanyPaymentLine;
    PostingRoutine PostChargeSlipLine;
    PostingRoutine PostPackageLine;
    PostingRoutine PostAssessmentLine;
    PostingRoutine PostAssessedChargeLine;
    PostingRoutine PostManualItemLine;
};

// What the save gives the debit-card dialog, and what it answers.
struct DebitCardRequest
{
    double Amount = 0;
    QString RefNum;
    QString RevenueID; // "DE" a deposit to the card, "PY" a payment from its balance
};

struct DebitCardAnswer
{
    bool Accept = false;       // false: the cashier cancelled
    bool DebitDeposit = false; // the dialog wrote the card's row for the receipt
};

// The loyalty-card dialog's answer: Accepted with the card and the amount in its box, or rejected (no card, 0).
struct LoyaltyCardAnswer
{
    bool Accepted = false;
    QString CardNo;
    text::Currency Amount;
};

class SaveHooks
{
public:
    static SaveHooks &Instance();
    // Back to nothing filled (tests start from here).
    static void Reset();

    // The routines of one window kind.
    PostingRoutines &Postings(EntryWindowKind kind);

    // The debit-card dialog, shown modally. Its row for the receipt goes on the connection it is given (the
    // save's own, inside its transaction), so a later refusal or failure leaves no card debit behind.
    std::function<DebitCardAnswer(frmReceiptEntry &window, db::Connection &connection, const DebitCardRequest &)>
        DebitCard;
    // The loyalty-card dialog, shown modally with the amount of points proposed.
    std::function<LoyaltyCardAnswer(frmReceiptEntry &window, text::Currency amount)> LoyaltyCard;
    // The sum of the discount amounts of the receipt's lines.
    std::function<text::Currency(frmReceiptEntry &window)> SumLineAmounts;

private:
    SaveHooks();
    PostingRoutines m_postings[4];
};
