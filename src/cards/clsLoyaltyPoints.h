#pragma once

#include "platform/db/Connection.h"
#include "platform/text/Currency.h"

#include <QString>

// The loyalty points of a card, as every loyalty window reads them. A loyalty code names the kind: "VR" the
// patients' card (the patient's hospital number, on file in PATIENT_DATA..tbCardMaster, holder from
// PATIENT_DATA..tbMaster, points rows BILLING..CardTransaction.Points), any other code the doctors' programme
// (the doctor's code, on file and holder in BUILD_FILE..tbCoDoctor, points rows
// BILLING..DoctorsLoyaltyTrans.HospitalPoints). A card's balance is the sum of its rows: every earning adds a
// row of its points and every redemption a row of minus its points. The windows read it as the hospital keeps it
// with every movement (BILLING..tbLoyaltyCardBalance, by book "VR" or "DL" and card), never by summing the rows.
namespace clsLoyaltyPoints {

enum class Kind { Patient, Doctor };

// "VR" the patients' card; every other code the doctors' programme.
Kind KindOf(const QString &loyaltyCode);

QString BuildCardQuery(Kind kind, const QString &cardNo);
QString BuildHolderQuery(const QString &cardNo); // the patients' kind only: the doctor's row is the card row
QString BuildBalanceQuery(Kind kind, const QString &cardNo);

struct Card
{
    bool OnFile = false;      // the card register (or the doctors' file) has the number
    bool HolderFound = false; // a holder row exists; a patients' card may have none
    QString Holder;           // "LastName, FirstName MiddleName", a missing part counting as empty
    text::Currency Balance;   // the kept balance; 0 for a card that never moved (or when not asked for)
};

// Looks the card up on the connection: the card, then its holder, then (withBalance) its kept balance.
// Nothing further is read for a card that is not on file.
Card LookUpCard(db::Connection &connection, Kind kind, const QString &cardNo, bool withBalance = true);

// The whole-number part of an amount, cut towards zero (1234.56 -> 1234, -2.5 -> -2).
qint64 WholePart(text::Currency amount);

// The points a card can still redeem: the balance less the points already used on the receipt, cut down to
// whole points so that the shown figure never goes past what the card holds (100.6 -> 100, -0.5 -> -1).
qint64 RedeemablePoints(text::Currency balance, text::Currency usedPoints);

// The limits of the points to apply, as the redemption dialog checks them when its amount box is left and again
// at Accept: S the charge-slip amount, P the redeemable points, A the points to apply (each as the box shows it).
// The message of the first limit broken, empty when A passes: while S < P, A at most S; otherwise A at most P;
// then A at most 50,000 and not below 0 (a negative amount would credit the card). A limit itself passes.
QString AmountCheckMessage(double S, double P, double A);

// The points the dialog proposes: the redeemable points' text while the charge-slip amount covers them, else
// the whole part of the charge-slip amount.
QString ProposedAmount(double S, double P, const QString &pointsText);

} // namespace clsLoyaltyPoints
