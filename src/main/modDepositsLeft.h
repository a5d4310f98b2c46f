#pragma once

#include "platform/db/Connection.h"
#include "platform/text/Currency.h"

#include <QList>
#include <QString>
#include <optional>

// What is left of a patient's deposits: the one answer that the over-deposit refund and every road that gives a
// receipt's money back ask, so that what his deposits hold beyond his bills is paid out once. The refund pays out
// of that excess; a cancelled or adjusted deposit leaves his bill and takes its money out of the same excess. Both
// read the patient's refunds under the same update lock (db::LockedRead) and then his bill, in the posting's own
// transaction on its connection, so that of two postings on one patient, here or at another workstation, the
// second waits for the first and then reads what it wrote.
//
// Values enter the SQL through db::SqlQuote; a database error reaches the caller as db::DbError.

struct DepositsLeft
{
    // What his deposits and payments on file exceed his bill's charges by: his total hospital bill
    // (clsMain.GetPatientHospitalBill) negated, so below 0 while he owes. 0 for a patient without a bill.
    text::Currency Excess;
    // What the over-deposit refunds paid him: the gross of their "DO" lines whose receipt is not cancelled.
    text::Currency Refunded;
    // What debit cards carry of his deposits: what his receipts that stand on his bill put on a card (each one's rows
    // of tbCashDebitDeposit summed, where they put money on it), whether the card still holds that money or has
    // spent it. His bill counts those deposits as
    // paid, so the same money is on the card and in the excess; it leaves the excess here, once.
    text::Currency OnCards;
    // Below 0 when the refunds and the cards took more than his deposits now exceed his bills by.
    text::Currency Left() const { return Excess - Refunded - OnCards; }
    // Whether money given back beyond Left would be paid out twice: a refund paid him out of his deposits, or a card
    // carries deposits of an excess that his bill still shows. (While he owes, a card's deposits were already taken
    // by his bill, and giving back more only adds to what he owes.)
    bool PaidOut() const
    {
        return Refunded > text::Currency() || (OnCards > text::Currency() && Excess > text::Currency());
    }
};

// The patient's refunds read under the update lock, then his deposits on debit cards and his bill, on the posting's
// connection inside its transaction; the answer stands until the commit.
DepositsLeft LockDepositsLeft(db::Connection &posting, const QString &idNum);

// A debit card's balance (the sum of all its rows) read under the update lock on the posting's connection inside its
// transaction: no other workstation moves the card before the caller's commit.
text::Currency LockDebitCardBalance(db::Connection &posting, const QString &cardNumber);

// What of a debit card's balance may be spent: the balance read under the lock, less what the over-deposit refunds
// already paid out of the deposits it carries. For each patient whose standing deposit receipts put money on the card
// (in the order of their ID numbers), what is left of his deposits (LockDepositsLeft) below 0 is money both the card
// and the refunds hold; that part, never more than the refunds paid him, is no longer the card's to spend.
struct DebitCardSpendable
{
    text::Currency Balance;
    text::Currency Spendable;
};
DebitCardSpendable LockDebitCardSpendable(db::Connection &posting, const QString &cardNumber);

// "Only <spendable> of the Card Balance of <balance> may be spent: the over-deposit refunds already paid out the rest
// of the deposits on the card." ("Nothing of the Card Balance ..." when nothing may be spent.)
QString DebitCardSpentRefusal(const DebitCardSpendable &card);

// A line a road gives back: its amount and the reference it was paid under (the charge slip or, on a company's
// payment, the admission the line paid).
struct PaymentGivenBack
{
    QString Reference;
    text::Currency Amount;
};

// The check of every road that gives back money of an issued receipt, made in the road's transaction after its
// own locked re-checks of the receipt and before its first write. What the road gives back of a patient's
// payments on his bill (the receipt's line records that his bill counts: his own receipt's other than cash
// transactions, a company payment's lines of his admission) leaves his bill, and comes out of what is left of his
// deposits. Once over-deposit refunds have paid him out of them, giving back more than is left would pay the same
// money twice: it throws PostingRefused with DepositGivenBackRefusal (exclamation icon, the title given) and
// nothing is written. While no refund has paid him anything, his deposits go back whole. Without lines, the
// whole receipt goes back; with lines, their amounts, each patient's never beyond what the receipt pays on his
// bill. A receipt that pays no patient's bill (a cash transaction, a cancelled or posted receipt) is let through.
// A deposit the receipt put on a debit card goes back with the whole receipt when the card is reversed (the
// cancellation, while the site allows debit cards): the card, read under the lock, must still hold it, or the road
// throws PostingRefused with DebitCardDepositRefusal (a card never goes below zero); what the card gives back
// leaves his deposits as they were. A deposit a card carries counts as paid out of them, like a refund, while his
// bill shows an excess (DepositsLeft::PaidOut).
void CheckDepositsGivenBack(db::Connection &posting, const QString &receipt,
                            const std::optional<QList<PaymentGivenBack>> &lines, const QString &title);

// "Sorry, <amount> of <receipt> cannot be given back: the over-deposit refunds already paid the patient (<ID>)
// <refunded> of his deposits, and only <left> of them is left." (or "... and nothing of them is left."). Where a
// debit card carries his deposits, "his debit card carries <on cards> of the patient's (<ID>) deposits" names it.
QString DepositGivenBackRefusal(const QString &receipt, text::Currency amount, const QString &idNum,
                                const DepositsLeft &left);

// "Sorry, <receipt> cannot be given back: its deposit of <amount> is on debit card <card>, which holds only
// <balance> of it." (or "..., which holds nothing of it.").
QString DebitCardDepositRefusal(const QString &receipt, text::Currency amount, const QString &cardNumber,
                                text::Currency balance);

// The check of the receipt save for each temporary receipt it applies, made under the lock after the TR's own
// re-check. Applying a TR moves its money to the receipt being saved: what the TR pays on a patient's bill leaves his
// bill, as though given back, unless the receipt pays the same patient's bill (his own deposit or bill, of the
// payment type given: "C" a cash transaction and "V" a company's payment pay no patient's own bill). Once his
// deposits were paid out (a refund, a debit card), money beyond what is left of them throws PostingRefused with
// TemporaryReceiptDepositRefusal (exclamation icon, the title given).
void CheckTemporaryReceiptApplied(db::Connection &posting, const QString &temporaryReceipt, const QString &idNum,
                                  const QString &paymentType, const QString &title);

// "Sorry, <TR> cannot be applied to this receipt: its <amount> is a deposit on the patient's bill; the over-deposit
// refunds already paid the patient (<ID>) <refunded> of his deposits, and nothing of them is left."
QString TemporaryReceiptDepositRefusal(const QString &temporaryReceipt, text::Currency amount, const QString &idNum,
                                       const DepositsLeft &left);
