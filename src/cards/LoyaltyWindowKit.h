#pragma once

#include "cards/clsLoyaltyPoints.h"

#include <QString>

#include <functional>

class QWidget;
class QLineEdit;
class QPushButton;
namespace db {
class Connection;
}

// What the loyalty windows share of their looks and their card check.
namespace loyalty {

// The fixed-border dialog look: no minimise or maximise box, a close box.
void FixedDialog(QWidget *window, const QString &name, const QString &caption);
// Arial 12 bold for the boxes and their captions, Arial 9.75 bold for the buttons.
void CardFont(QWidget *widget);
void ButtonFont(QPushButton *button);

// The patients' card check of the loyalty windows, when the card box is left: nothing for an empty box; a
// number not in the card register shows "Card number '<n>' is not found on file." (information icon),
// cancels and empties the holder box; a card on file puts its holder's name in the holder box when the patient
// row exists.
void CheckPatientCard(QLineEdit *txtCardNo, QLineEdit *txtCardHolder, bool &cancel);

// Shows a looked-up card: a card not in the register shows "Card number '<number>' is not found on file."
// (information icon), cancels and empties the holder box; a card on file puts its holder's name in the holder
// box when the patient row exists. False when the card was refused.
bool ShowCard(const clsLoyaltyPoints::Card &card, const QString &number, QLineEdit *txtCardHolder, bool &cancel);

// A card on file with no points is refused with "Card did not earned points yet." (exclamation icon), cancels and
// empties the holder box. False when the card was refused.
bool HasPoints(const clsLoyaltyPoints::Card &card, QLineEdit *txtCardHolder, bool &cancel);

// Runs a look-up; a database error is shown with its description (critical icon) and cancels the check.
void Guarded(bool &cancel, const std::function<void()> &lookUp);

// The shared connection (DBConnection).
db::Connection &Shared();

} // namespace loyalty
