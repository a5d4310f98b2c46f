/*
 * Builds the text of the stored-procedure call that saves one receipt line to the print buffer.
 * Text fields go through db::SqlQuote, and three of them first have their apostrophes turned into
 * grave accents. The currency and loyalty values go through text::CStr and stay unquoted, and a
 * literal 0 sits between the discount and the manual discount.
 */
#include "printing/modPrintBuffer.h"

#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"

QString GraveAccents(const QString &text)
{
    // The replacement works on a copy, because QString::replace changes its string in place; the
    // caller's text is left unchanged.
    QString result = text;
    return result.replace(QLatin1Char('\''), QLatin1Char('`'));
}

QString BuildSaveDumpTableCommand(const DumpTableValues &values)
{
    using db::SqlQuote;
    return QStringLiteral("billing..spCash_SaveDumpTableBOLV ") + SqlQuote(values.UserID) + QStringLiteral(", ") +
           SqlQuote(QString::number(values.LineNumber)) + QStringLiteral(", ") +
           SqlQuote(GraveAccents(values.AccountCode)) + QStringLiteral(", ") +
           SqlQuote(GraveAccents(values.Description)) + QStringLiteral(", ") + SqlQuote(values.Quantity) +
           QStringLiteral(", ") + SqlQuote(values.Amount) + QStringLiteral(",") +
           SqlQuote(GraveAccents(values.ReceiptNum)) + QStringLiteral(",") + SqlQuote(values.AmountInWords) +
           QStringLiteral(", ") + SqlQuote(values.CashMode) + QStringLiteral(", ") + SqlQuote(values.CheckMode) +
           QStringLiteral(", ") + SqlQuote(values.CardMode) + QStringLiteral(",") + SqlQuote(values.ChargeSlip) +
           QStringLiteral(",") + SqlQuote(values.Discount) + QStringLiteral(", 0, ") +
           text::CStr(values.ManualDiscount) + QStringLiteral(", ") + text::CStr(values.CashPrice) +
           QStringLiteral(", ") + text::CStr(values.DiscPercent) + QStringLiteral(" , ") +
           text::CStr(values.LoyaltyAmount) + QStringLiteral(",") + text::CStr(values.LoyaltyAmountDr) +
           QStringLiteral(",") + SqlQuote(values.DiscountHolderID);
}
