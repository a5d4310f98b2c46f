#pragma once

#include "platform/db/Connection.h"
#include "platform/text/Currency.h"

#include <QList>
#include <QString>
#include <QStringList>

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

// What the card holds now, read by the card's key: the balance kept with every movement of its points
// (BILLING..tbLoyaltyCardBalance, kept by the book's own tables as each row is written), 0 for a card that never
// moved. Update-locked, so that two workstations moving one card's points wait for each other.
text::Currency LockedLoyaltyBalance(db::Connection &posting, const QString &loyaltyCode, const QString &cardNo);

// A redemption of `points` from the card, checked again as the save is about to record it: points beyond what
// the card holds now (what another window or workstation spent since the redemption was typed, and what the
// receipt's own earlier lines redeem, are already off it) refuse the save with the redemption dialog's own
// words, a PostingRefused.
void RecheckLoyaltyRedemption(db::Connection &posting, const QString &loyaltyCode, const QString &cardNo,
                              text::Currency points);

// A part of a receipt that a road gives back: the reference of the line record it belongs to (an item's charge
// slip), what the patient paid for it (its net), and the posted item it gives back (its TransID in
// BILLING..tbCashTrans; 0 for a line that has no item to name).
struct LoyaltyPartGivenBack
{
    QString Reference;
    text::Currency Value;
    qint64 TransID = 0;
};

// Points a give-back moved on a card: the book's code ("VR" a patient's card, "DL" the doctors' programme), the card
// and how many (a positive figure; which way they moved is the list that holds them).
struct PointsGivenBack
{
    QString LoyaltyCode;
    QString CardNo;
    text::Currency Points;
};

// What a road gives back of a receipt, by the receipt's tenders: the money, the redeemed points that go back to their
// cards, and the earned points taken off them, as the rows written moved each card. A receipt that redeemed no points
// gives back all in money.
struct TenderGivenBack
{
    text::Currency Money;
    QList<PointsGivenBack> Points;    // redeemed points back to their cards
    QList<PointsGivenBack> TakenBack; // earned points taken off their cards
    text::Currency PointsTotal() const;
    // Adds what another give-back of the same road moved on the cards (its money aside).
    void AddCardMoves(const TenderGivenBack &more);
};

// The one rule of a receipt paid partly with loyalty points, which every road that gives back a part of a receipt
// follows (the line adjustment, the item refund, the credit memo): the points go back first. Of the parts' value,
// the points the receipt redeemed and has not had back yet go back to their cards (patients' cards before doctors',
// in the order they were redeemed); only the rest is money. Nothing goes back twice: the points given back are
// written as they go, and what is left of them read again each time.
//
// The points the receipt earned go back with the items that earned them, as the save counted them: a line record's
// earning amount (HospitalShare for a patient's card, DoctorShareTax for the doctors' programme) is what its earning
// items (those whose assessment item or charge-slip item is flagged WithLoyaltyPoints, WithLoyaltyPointsDr) paid, so
// a part of an earning item takes back of the receipt's earned points the share its value is of the receipt's
// earning amounts, and a part of an item that earned nothing takes back nothing. A line whose items carry no flag
// (a line typed without items) shares its earning amount by value; a receipt whose lines carry none, by value
// alone. Whatever the roads and their order, the earning items given back take back what they earned (each
// give-back rounded to the cent); never more than what is left of it nor than the card still holds.
//
// Written on the posting's connection inside its transaction, after its locked read of the receipt, one row per card
// and movement under the receipt's number (a patient's card: TransType "R", plus points given back, minus points
// taken back; a doctor's: Reference "RETURNED"). The road writes its own rows for what went back as points (the
// money it does not hand over). Employee: the user giving them back. Gives the money, the redeemed points that went
// back and the earned points taken off, card by card, as written.
TenderGivenBack GiveBackByTender(db::Connection &posting, const QString &number,
                                 const QList<LoyaltyPartGivenBack> &parts, const QString &employeeCode);

// The loyalty points of a receipt given back whole (cancelled, adjusted, or its last lines reversed): what is left of
// the points it redeemed goes back to the cards and what is left of the points it earned is taken back (as far as
// the card still holds them, so that no card goes below zero: what was redeemed elsewhere meanwhile stays spent).
// After the parts given back before, it ends where the receipt given back whole at once ends. A receipt that moved
// no points, or whose points all went back, is left as it is. Gives the redeemed points that went back and the earned
// points taken off, as written (no money).
TenderGivenBack ReturnLoyaltyPoints(db::Connection &posting, const QString &number, const QString &employeeCode);

// What a road that gave back part of a receipt tells the cashier, by the receipt's tenders: its own words alone when
// no card moved (the money given back is then what the road listed); otherwise its words followed by the money to
// hand over and each card's points as the card moved, the redeemed points that went back to it and the earned points
// that came off it, so that the figures said of a card add up to its change, one sentence for every road:
//   "OR has been Adjusted. Hand over 0.00; 250 points went back to card H0001 and 250 earned points came off it."
//   "OR has been Adjusted. Hand over 370.00; 250 earned points came off card H0001."
// The money is written "#,##0.00", the points as whole points ("#,##0") unless they carry a fraction ("#,##0.00").
// `handOver` names what happens to the money: "Hand over" when the cashier pays it out, another verb where it goes
// elsewhere (a credit memo applied as a deposit: "Deposit"). `more` are further parts of the sentence (what went back
// by other tenders), said after the points; with any, the sentence is said even when no card moved.
QString SayGivenBack(const QString &said, const TenderGivenBack &given,
                     const QString &handOver = QStringLiteral("Hand over"), const QStringList &more = {});

// Whether a receipt line is a loyalty redemption (a line of the code "VR" or "DL", worth minus its points): a
// tender, not a good, which goes back only with the items it paid for.
bool IsLoyaltyRedemption(const QString &transCode);
