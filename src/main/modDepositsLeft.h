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
    // Below 0 when the refunds paid him more than his deposits now exceed his bills by.
    text::Currency Left() const { return Excess - Refunded; }
};

// The patient's refunds read under the update lock, then his bill, on the posting's connection inside its
// transaction; the answer stands until the commit.
DepositsLeft LockDepositsLeft(db::Connection &posting, const QString &idNum);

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
void CheckDepositsGivenBack(db::Connection &posting, const QString &receipt,
                            const std::optional<QList<PaymentGivenBack>> &lines, const QString &title);

// "Sorry, <amount> of <receipt> cannot be given back: the over-deposit refunds already paid the patient (<ID>)
// <refunded> of his deposits, and only <left> of them is left." (or "... and nothing of them is left.").
QString DepositGivenBackRefusal(const QString &receipt, text::Currency amount, const QString &idNum,
                                const DepositsLeft &left);
