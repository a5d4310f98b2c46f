#pragma once

#include <QString>

class frmReceiptEntry;

// The paying patient's other information and account, and three small look-ups of the payor's check and the
// slip loading. Every value enters the texts through db::SqlQuote; a database error reaches the caller.
namespace linelookups {

// Reads "Billing..spCash_GetOtherInfo" for the ID number on the current user's connection and fills the
// patient's room, hospital number, address, company and discharge date, txtCreditLimit ("OPEN" for 0) and
// txtAccountName, then chooses the account by the payment code: a cash payment takes the hospital number; a
// patient with several company accounts picks one in "Patient's Company Account", which must be personal; a bill
// payment ("O", "I") needs the registered account to be personal (at TYRVEL in the OR windows any account
// does); any other payment takes the registered account. A personal account is "INDIVIDUAL" or the hospital
// number. A refused account shows "This type of Transaction is for PERSONAL payment only." and sends the cashier
// back to the payment code; AccountAccepted tells the caller. No row: AccountAccepted is False, nothing else
// changes. The window's kind decides the variants (the sequence-mode window's company payments, the manual-OR
// window's account without checks, the temporary-receipt window's own numbers).
void LoadPatientOtherInfo(frmReceiptEntry &window, const QString &idNumber);

// True when the patient's admission carries a discharge or a billing date (shared connection).
bool LoadAdmissionDates(const QString &idNumber);
// True when the patient has an open cash assessment dated on the server's today (shared connection).
bool HasAssessmentToday(const QString &idNumber);
// The revenue code of a cash assessment; empty when it is not on file (shared connection).
QString GetAssessmentRevenue(const QString &reference);

} // namespace linelookups
