/*
 * Builds the command texts for posting assessed and package lines: stored-procedure calls with
 * quoted, comma-separated arguments, and one stock-card update. Every text value goes through
 * SqlQuote. Most numbers are converted by the text helpers and then quoted, but the pharmacy-card
 * command writes its quantities and products bare.
 */
#include "entry/assessments/AssessmentCommands.h"

#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"

#include <QStringList>

using db::SqlQuote;

namespace {

// The separator is part of the command text, so callers pass ", " or "," as each procedure call is
// written. An empty list yields an empty text.
QString QuotedList(const QStringList &values, const QString &separator)
{
    QStringList quoted;
    quoted.reserve(values.size());
    for (const QString &value : values)
        quoted << SqlQuote(value);
    return quoted.join(separator);
}

} // namespace

QString BuildCreateCashAssessmentCommand(const CashAssessmentValues &v)
{
    // Example: quantity 1 becomes " 1" through Str or "1" through CStr before it is quoted.
    auto number = [&](double value) { return v.SignedNumbers ? text::Str(value) : text::CStr(value); };
    // The twelve values follow the procedure's parameter order, and the last two are sent as empty
    // quoted texts.
    const QStringList values = {
        v.ReceiptNumber, v.PayorName,    v.ItemID, v.RevenueID, number(v.Quantity), number(v.Amount),
        v.DepartmentID,  v.EmployeeCode, v.IDNum,  v.Hospnum,   QString(),          QString(),
    };
    return QStringLiteral("Patient_Data..spPatient_data_Assessment ") + QuotedList(values, QStringLiteral(", "));
}

QString BuildLoadCashAssessmentIDQuery(const QString &receiptNumber, const QString &hospnum, const QString &idNum,
                                       const QString &revenueID, const QString &itemID)
{
    return QStringLiteral("BILLING..spCash_LoadCashAssessmentID ") +
           QuotedList({receiptNumber, hospnum, idNum, revenueID, itemID}, QStringLiteral(","));
}

QString BuildPharmaCardStockCardCommand(const PharmaCardStockCardValues &v)
{
    // The per-unit card discount is rounded to two decimals through Format and read back. Example:
    // price 100.50 at 12 percent gives 12.06, so quantity 3 sends 36.18.
    const double perUnit = text::ToDouble(text::Format(v.CashPrice * v.CardPercent / 100, QStringLiteral("#####0.00")));
    const double gross = v.CashPrice * v.Quantity;
    // The per-unit discount here goes through text::Currency rather than the Format rounding
    // above. With the numbers above, gross is 301.5 and net is 301.5 − 36.18 = 265.32.
    const double net = gross - text::Currency(v.CashPrice * v.CardPercent / 100) * v.Quantity;
    // Quantity, gross and the discount product are unquoted. Only the texts and the final cash
    // price are quoted, with two empty quoted texts placed before the price.
    return QStringLiteral("Billing..spCash_SaveTotbPharmaCardStockcard ") + SqlQuote(v.CardNum) + QStringLiteral(", ") +
           SqlQuote(v.ItemID) + QStringLiteral(", ") + SqlQuote(v.ReceiptNumber) + QStringLiteral(", ") +
           text::CStr(v.Quantity) + QStringLiteral(", ") + SqlQuote(v.CardTypeID) + QStringLiteral(", ") +
           text::CStr(gross) + QStringLiteral(", ") + text::CStr(perUnit * v.Quantity) + QStringLiteral(", ") +
           text::Format(net, QStringLiteral("#####0.00")) + QStringLiteral(", ") + SqlQuote(v.CardDiscountText) +
           QStringLiteral(", '', '', ") + SqlQuote(text::CStr(v.CashPrice));
}

QString BuildSaveDiscountDetailsCommand(const QString &departmentID, const QString &discCode,
                                        const QString &receiptNumber, const QString &discount, const QString &itemID,
                                        const QString &reference)
{
    // The discount is formatted to two decimals before quoting, so "5" goes in as '5.00'.
    return QStringLiteral("Billing..spCash_SaveDiscountDetails ") +
           QuotedList({departmentID, discCode, receiptNumber, text::Format(discount, QStringLiteral("0.00")), itemID,
                       reference},
                      QStringLiteral(","));
}

QString BuildMarkAssessmentCommand(const QString &procedure, const QString &assessID, const QString &receiptNumber)
{
    // The procedure name is used as given, so callers choose between the two spellings defined in
    // the header.
    return procedure + QLatin1Char(' ') + QuotedList({assessID, receiptNumber}, QStringLiteral(","));
}

QString BuildTagStockCardPackageCommand(const QString &packageCode, const QString &receiptNumber, const QString &itemID,
                                        const QString &revenueID)
{
    // Tags only the stock-card rows that match the receipt, item and revenue together.
    return QStringLiteral("UPDATE INVENTORY..TBINVSTOCKCARD SET PACKAGEID = ") + SqlQuote(packageCode) +
           QStringLiteral(" WHERE REFNUM =") + SqlQuote(receiptNumber) + QStringLiteral(" AND ITEMID = ") +
           SqlQuote(itemID) + QStringLiteral(" AND REVENUEID = ") + SqlQuote(revenueID);
}
