#pragma once

#include "entry/window/ReceiptToSave.h"
#include "main/WorkstationState.h"
#include "platform/text/Currency.h"

#include <QDate>

#include <QString>
#include <QtGlobal>

#include <functional>

class QWidget;
class clsReceiptPrinting;
namespace db {
class Connection;
}

// What the receipt save calls of the folders built after it: the posting routine of each kind of line, per
// window kind, the debit-card and loyalty-card dialogs, and the sum of the lines' discounts. The program's entry
// fills them; tests script them.
//
// A posting routine that is not filled fails the save at the line that needs it (no line is ever skipped); a
// dialog that is not filled counts as a cancelled (rejected) dialog; an unfilled sum of the lines' discounts is 0.

// What the postings read of the workstation, filled once by the save from the workstation it saves for (a
// re-log-in cannot come in the middle of a save): the hospital's settings, the log-in's collection date and the
// two users a row may record.
struct PostingWorkstation
{
    SiteSettingsRecord Site;
    QDate CollectionDate;
    QString LoginEmployeeCode; // the start-up log-in's employee code
    QString CurrentUserCode;   // the current user's employee code (empty without a current user)
};
PostingWorkstation PostingWorkstationOf(const WorkstationState &workstation);

// What a posting routine works on: the receipt read at Save (its lines, items and boxes, read-only), what the save
// settled before posting (its dialogs' answers), the workstation's values, the save's connection with its
// transaction open, the printer of the official receipt being written, and the notes the routine leaves for the
// save's result (PostingNotes says which).
struct ReceiptPosting
{
    const ReceiptToSave &Receipt;
    const SaveAnswers &Answers;
    const PostingWorkstation &Workstation;
    db::Connection &Connection;
    clsReceiptPrinting &Printer;
    PostingNotes &Notes;
};

// One posting routine: posts the receipt line in that row under the receipt number on the posting's connection,
// adds the receipt's printed lines to its printer and raises the connection's first error as db::DbError.
using PostingRoutine = std::function<void(ReceiptPosting &posting, qint16 row, const QString &receiptNumber)>;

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

    // The debit-card dialog, shown modally over the owner (the window saving). Its row for the receipt goes on
    // the connection it is given (the save's own, inside its transaction), so a later refusal or failure leaves no
    // card debit behind.
    std::function<DebitCardAnswer(QWidget *owner, db::Connection &connection, const DebitCardRequest &)> DebitCard;
    // The loyalty-card dialog, shown modally over the owner with the amount of points proposed.
    std::function<LoyaltyCardAnswer(QWidget *owner, text::Currency amount)> LoyaltyCard;
    // The sum of the discount amounts of the receipt's lines.
    std::function<text::Currency(const ReceiptToSave &receipt)> SumLineAmounts;

    // What the receipt pays, read again on the save's connection inside its transaction, under the update lock
    // that both the hospital's server and the stand-in honour, before the save writes what rests on it: the
    // charge slip or the cash assessment a line pays, a temporary receipt ("PR") the receipt applies (with the
    // caption of the window saving, the title of its messages). Each throws PostingRefused with the check's own
    // message when what it reads can no longer be paid or applied. Unfilled, nothing is read again.
    std::function<void(db::Connection &connection, const QString &reference)> RecheckChargeSlip;
    std::function<void(db::Connection &connection, const QString &reference)> RecheckAssessment;
    std::function<void(db::Connection &connection, const QString &number, const QString &caption)> RecheckAppliedTR;

private:
    SaveHooks();
    PostingRoutines m_postings[4];
};
