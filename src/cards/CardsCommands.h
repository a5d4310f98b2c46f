#pragma once

class MainHooks;

// Puts the petty cash and card windows behind the main window's menu:
//   "mnuPettyCashEntry" ("Petty Cash") shows the petty cash entry window modeless as a window of its own,
//   owned by the main window; while it is open the command brings it to the front, never a second one.
//   "mnuCard" ("Card Build File") shows the card build file modally.
//   "mnuDebitCardInquiry" ("Debit Card Inquiry", F6) shows the debit-card inquiry modally.

//   "CARD" (the tool bar's "Card Inquiry") shows the loyalty card inquiry modally.
//   "mnuLoyaltyCompany" ("Loyalty for Company-sponsored Patients") shows the company patients' points modally.
void RegisterCardsWindows(MainHooks &hooks);
