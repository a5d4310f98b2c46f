#pragma once

#include "platform/db/Connection.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The receipt inquiry: issued receipts looked up by a search text, and the lines of one of them. Nothing is
// written but the cashier's audit line. Every value enters SQL through db::SqlQuote; a database error reaches
// the caller as db::DbError.
namespace inquiry {

// "BILLING..spCash_InquiryList '<collection date MM/dd/yyyy>','<search as typed>','<1 with past issuances, else
// 0>'".
QString BuildInquiryListCommand(const QDate &collectionDate, const QString &search, bool past);

// "BILLING..spCash_InquiryDetail '<number>'".
QString BuildInquiryDetailCommand(const QString &number);

// One listed receipt: "Receipt #", "Payment From", "Report Date", "Status", "Cashier", "Shift" (a null as "").
using IssuedRow = QStringList;
// One line: "Code", "Description" (a null as ""), "Amount" in the regional number format.
using DetailRow = QStringList;

// The search of the log-in's collection date (or of every date when past): the rows in the order returned. The
// audit line "Open Receipt Inquiry for OR#<search>;" is written for CollectorID whether or not a row came back.
// The search text is sent as typed; the caller refuses a blank one.
QList<IssuedRow> SearchReceipts(db::Connection &connection, const QString &search, bool past);

// The lines of one receipt or card transaction, in the order returned.
QList<DetailRow> InquiryDetails(db::Connection &connection, const QString &number);

} // namespace inquiry
