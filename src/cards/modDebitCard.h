#pragma once

#include "platform/text/Currency.h"

#include <QString>

#include <optional>

namespace db {
class Connection;
}

// The debit cards: a card number on the patient's master row (Patient_data..tbmaster.CardNumber) and its
// movements in Billing..tbCashDebitDeposit, one row per deposit ("DE", positive) or payment ("PY", negative);
// the receipt cancellation adds the reversing rows. A card's balance is the sum of all its rows, whatever their
// kind; a card without rows has 0. The debit-card dialog of the receipt save and the debit-card inquiry both
// look cards up through here. Every card number enters the SQL quoted.

// The holder's name ("LAST, FIRST MIDDLE") of the card, or nothing when no patient holds that number.
std::optional<QString> GetDebitCardHolder(db::Connection &connection, const QString &cardNumber);

// The card's balance. lockTable reads it under an exclusive table lock held to the end of the connection's
// transaction, so that no other workstation can move the card between this reading and the caller's insert.
text::Currency GetDebitCardBalance(db::Connection &connection, const QString &cardNumber, bool lockTable = false);

// Whether the card covers a payment of the amount, compared at full precision (a payment equal to the balance
// passes, a fraction more does not): what of its balance may be spent (main/modDepositsLeft.h,
// LockDebitCardSpendable: the balance less the deposits on it that the over-deposit refunds already paid out), read
// under the lock: called inside the transaction that then writes the payment's row, no other workstation can spend
// the same balance in between.
bool DebitCardCovers(db::Connection &connection, const QString &cardNumber, double amount);

// Why the card does not cover a payment of the amount, read as DebitCardCovers reads it: "Amount must not be greater
// than the Card Balance. Please check your entry before proceeding!" beyond its balance, DebitCardSpentRefusal
// beyond what of it may be spent; empty when it covers the payment.
QString DebitCardPaymentRefusal(db::Connection &connection, const QString &cardNumber, double amount);

// The movement row: the server's date, the kind, the card, the receipt's number, the amount as plain decimal
// text (negative for a payment) and the user's employee code.
QString BuildDebitDepositCommand(const QString &revenueID, const QString &cardNumber, const QString &refNum,
                                 double amount, const QString &userID);

// Writes the movement row of BuildDebitDepositCommand on the connection.
void InsertDebitDeposit(db::Connection &connection, const QString &revenueID, const QString &cardNumber,
                        const QString &refNum, double amount, const QString &userID);
