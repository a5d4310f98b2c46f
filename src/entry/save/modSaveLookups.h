#pragma once

#include <QString>

// The save-time look-ups of an OR window: each answers one question with one query on the shared connection and
// changes nothing. The value enters the query through db::SqlQuote; a database error reaches the caller as
// db::DbError.

// True when the patient master row of the hospital number has a card number that is neither null nor empty.
bool PatientHasCard(const QString &hospitalNumber);
// True when the in-patients' or out-patients' daily charges carry the number and no official receipt does.
bool IsORNumberUsedByBilling(const QString &orNumber);
// True when the patient's bill holds a "PO" line: the in-patient daily bill for an all-digit ID number, the
// out-patient daily charges otherwise.
bool HasPOCharge(const QString &idNumber);
// True when an official receipt (whatever its status) has that number.
bool FindReceiptByRefNum(const QString &orNumber);
// True when an official receipt carries the number as its over-deposit refund PF OR number.
bool FindReceiptByPORefNum(const QString &orNumber);

// The query texts, as sent.
QString PatientHasCardQuery(const QString &hospitalNumber);
QString IsORNumberUsedByBillingQuery(const QString &orNumber);
QString HasPOChargeQuery(const QString &idNumber);
QString FindReceiptByRefNumQuery(const QString &orNumber);
QString FindReceiptByPORefNumQuery(const QString &orNumber);

// The name of the admission package, read on the current user's connection; empty when there is no row or the
// name is null.
QString GetPackageDescription(const QString &packageID);
QString GetPackageDescriptionQuery(const QString &packageID);
