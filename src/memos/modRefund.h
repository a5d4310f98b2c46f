#pragma once

#include "main/modDepositsLeft.h"
#include "platform/db/Connection.h"
#include "platform/text/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

// The over-deposit refund (frmRefund): the refund OR's master row with its "DO" refund line and one "PO" line per
// doctor's fee, written in one transaction. Every value enters the SQL texts through db::SqlQuote (the command
// builders). A database error reaches the caller as db::DbError.

constexpr int kRefundFeeLines = 15;

struct RefundFeeLine
{
    QString DoctorCode;
    QString Amount; // the fee box's text
    QString WTax;   // the tax box's text
};

// What the window holds when it saves.
struct OverDepositRefund
{
    QString RefNum;
    QString PaymentCode; // the chosen item's text ("IN PATIENT BILL", "OPD BILL" or empty)
    QString IDNum;
    QString PatientName;
    QString GrossAmount; // the box's text
    std::array<RefundFeeLine, kRefundFeeLines> Fees;
};

// "OR" put in front of a number that begins neither with "PR" nor with "OR".
QString RefundNumberOf(const QString &typed);

// "I" when the ID number is numeric, else "O".
QString RefundPatientType(const QString &idNum);

// The sum of the fifteen fee texts as the regional settings read them (an empty or unreadable box counts 0).
double RefundFeeTotal(const OverDepositRefund &refund);

// The withholding tax of a doctor: "Select Billing.dbo.fn_GetWithHoldingTax('<code>') as WTax"; "0" without a row
// or for a null.
QString DoctorWithHoldingTax(db::Connection &userConnection, const QString &doctorCode);

// The commands of the save, in their order: the OR master row, the "DO" line (a gross of 0 writes none) and the
// "PO" line of each fee that is not 0. The fee total is the sum of the fifteen boxes at the time of the call.
QStringList BuildOverDepositRefundCommands(const OverDepositRefund &refund, const QDate &collectionDate);

// The refusal of a gross refund beyond what is left of the patient's deposits (main/modDepositsLeft.h): "Amount
// must not be more than the patient's excess deposit of " + the amount left as "#,##0.00" + "."; when the refunds
// already paid him more than his deposits exceed his bills by, "Nothing is left to refund: the patient was already
// refunded " + what they paid + " of his deposits, " + how much more + " more than they exceed his bills.".
// Where a debit card carries his deposits, the words name it: "...excess deposit of 12,000.00: his debit card carries
// 5,000.00 of his deposits." or "Nothing is left to refund: his debit card carries 5,000.00 of his deposits[ and he
// was already refunded 12,000.00], 400.00 more than they exceed his bills.".
QString ExcessDepositRefusal(const DepositsLeft &left);

// Writes the refund in one transaction on the connection: the gross is checked against what is left of the
// patient's deposits, read under the lock in that transaction (LockDepositsLeft), and one beyond it throws
// PostingRefused with ExcessDepositRefusal (exclamation icon) and nothing written; a number already on file (the
// OR master's key) or any other failure leaves nothing written.
void SaveOverDepositRefund(db::Connection &userConnection, const OverDepositRefund &refund,
                           const QDate &collectionDate);
