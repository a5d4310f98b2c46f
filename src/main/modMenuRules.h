#pragma once

#include <QString>

struct MainMenu;

// Which of the main window's items and buttons a cashier sees and may use. The rules show and hide (visible);
// the user's rights enable and disable (enabled); the two are independent. An item a rule does not name keeps
// its state. The start-up applies them in this order: the rights letters, the first pass, the user's rights
// row, the second pass. Client codes are compared exactly with the workstation's ClientCode.

// Rule 1: "Log In as Different Collector" and "Update Head Cashier" are shown when the rights letters contain
// "S" in either case, hidden otherwise.
void ApplyRightsLetters(MainMenu &menu, const QString &userRights);

// Rules 2 to 4: "Refund to Doctors" hidden for clients other than PANRIK and ZERKU, "Debit Card Inquiry"
// hidden without IsAllowDebitCard, "Refund to other Patient" always hidden.
void ApplyFirstMenuPass(MainMenu &menu);

// Rules 5 to 16, by the separate VAT series, loyalty cards, default process, sequence mode, client codes,
// the client second series and the dual screen.
void ApplySecondMenuPass(MainMenu &menu);

// Enables or disables the items of the user's rights row in BILLING..tbFinancialUserSettings (UserID, form
// type), read on the current user's connection: every item disabled when there is no row, else each by the
// Boolean of its column (a null as False). A database error reaches the caller.
void ApplyUserSettings(MainMenu &menu, const QString &UserID, const QString &FormType);

// True when the client is PANRIK or ZERKU and the current user's cashier rights row grants DoctorRefund.
bool HasDoctorRefundRight();
