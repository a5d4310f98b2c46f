#pragma once

#include "platform/db/Connection.h"
#include "platform/text/Currency.h"

#include <QString>

// The loyalty points a receipt spends and gives back, read and written on a posting's own connection, inside its
// transaction. A loyalty code names the points' book: "VR" the patients' cards (BILLING..CardTransaction, the sum
// of Points by CardNumber), any other code the doctors' programme (BILLING..DoctorsLoyaltyTrans, the sum of
// HospitalPoints by DoctorID). A card's balance is the sum of its rows: an earning adds a row of its points, a
// redemption a row of minus its points.
//
// Every read takes the update lock that both the hospital's server and the stand-in honour (db::LockedRead) and
// holds it to the end of the transaction, so that two workstations spending or giving back the points of one
// card wait for each other and the second reads what the first wrote. Values enter the SQL through db::SqlQuote;
// a database error reaches the caller as db::DbError.

// What the card holds now: the sum of its rows, 0 without rows.
text::Currency LockedLoyaltyBalance(db::Connection &posting, const QString &loyaltyCode, const QString &cardNo);

// A redemption of `points` from the card, checked again as the save is about to record it: points beyond what
// the card holds now (what another window or workstation spent since the redemption was typed, and what the
// receipt's own earlier lines redeem, are already off it) refuse the save with the redemption dialog's own
// words, a PostingRefused.
void RecheckLoyaltyRedemption(db::Connection &posting, const QString &loyaltyCode, const QString &cardNo,
                              text::Currency points);

// The loyalty points of a receipt given back whole (cancelled, adjusted, or every line of it reversed), given
// back once: on each card the receipt's rows moved (the points it earned, the points it redeemed), one row of
// the opposite of their sum, under the receipt's number ("R" rows of a patient's card, rows of reference
// "RETURNED" in the doctors' programme). Points the receipt earned are taken back only as far as the card still
// holds them, so that no card goes below zero: what was redeemed elsewhere meanwhile stays spent. A receipt whose
// points were given back already, or that moved no points, is left as it is. Employee: the user giving them back.
void ReturnLoyaltyPoints(db::Connection &posting, const QString &number, const QString &employeeCode);
