#pragma once

#include <QString>

// The look-ups of employees, patients and codes in the other hospital databases. Every value enters the SQL
// text through db::SqlQuote, so a typed apostrophe is looked up as typed. A look-up that finds no row gives an
// empty text or false; a database error, an absent connection included, reaches the caller as db::DbError.

// "First M. Last" from PASSWORD..tbPasswordMain, first and last names in proper case; "First Last" when the
// middle name is empty; empty when the employee is not on file. Read on the shared connection.
QString GetEmployeeName(const QString &employeeCode);
// The first characters of the first, middle and last names as stored (0 to 3 characters); empty when not on file.
QString GetEmployeeInitials(const QString &employeeCode);

// The revenue code's LocationID in BUILD_FILE..tbCoRevenueCode; empty when not on file or null.
QString GetRevenueLocationID(const QString &revenueCode);

// An out-patient's ID number: digits...B (the first character numeric, the last "B"), or "T" followed by a
// numeric text. Letters are compared exactly.
bool IsOutpatientIDNum(const QString &idNumber);

// True when the ward station has a discharge notice with a notice date for the ID number. Read on the
// current user's connection.
bool HasDischargeNotice(const QString &idNumber);

// The loyalty-card test of the receipt saves: true for every hospital number, the empty one included.
bool HasLoyaltyCard(const QString &hospitalNumber);
