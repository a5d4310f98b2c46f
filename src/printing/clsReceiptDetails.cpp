/*
 * Fetches one item of a receipt through billing..spCash_SearchReceiptDetails and copies its row
 * into the object's fields. Validate describes the procedure's three calls, a caption, a shape and
 * the frmReceiptDetails dialog to LookupByProtocol, which returns the chosen row or nothing. Text
 * columns are copied as text, and the money columns and the quantity get zero for a null.
 */
#include "printing/clsReceiptDetails.h"

#include "lookups/frmReceiptDetails.h"
#include "lookups/modLookup.h"
#include "platform/db/SqlQuote.h"

namespace {

// Only the receipt number is quoted here; the mode is wrapped in literal quotes, and the third
// argument must already be SQL text, so callers quote it themselves.
QString ReceiptDetailsCall(const QString &mode, const QString &receiptNumber, const QString &third)
{
    return QStringLiteral("billing..spCash_SearchReceiptDetails '") + mode + QStringLiteral("',") +
           db::SqlQuote(receiptNumber) + QStringLiteral(",") + third;
}

text::Currency DetailAmountOf(const db::Recordset &row, const QString &column)
{
    const QVariant value = row.Value(column);
    return value.isNull() ? text::Currency() : text::Currency(value.toDouble());
}

} // namespace

bool clsReceiptDetails::Validate(const QString &receiptNumber)
{
    // The three calls differ only in mode and third argument: mode 1 passes the key given, mode 2
    // ignores its argument and passes '0', and mode 0 passes '##'.
    const LookupTexts texts{
        [receiptNumber](const QString &key) {
            return ReceiptDetailsCall(QStringLiteral("1"), receiptNumber, db::SqlQuote(key));
        },
        [receiptNumber](const QString &) {
            return ReceiptDetailsCall(QStringLiteral("2"), receiptNumber, QStringLiteral("'0'"));
        },
        QStringLiteral("Receipt Items"),
        ReceiptDetailsCall(QStringLiteral("0"), receiptNumber, QStringLiteral("'##'")),
        LookupShape::CountThenDialog,
        &frmReceiptDetails::Instance(),
        QStringLiteral("0"),
    };
    std::optional<db::Recordset> row = LookupByProtocol(texts, receiptNumber);
    // With no row, the fields keep whatever they held before the call.
    if (!row)
        return false;
    const auto text = [&row](const char *column) { return row->Text(QString::fromLatin1(column)); };
    LocationID = text("LocationID");
    ReferenceCode = text("ReferenceCode");
    RequestDocID = text("RequestDocID");
    AssessID = text("AssessID");
    ChargeSlip = text("ChargeSlip");
    RevenueID = text("RevenueID");
    ItemID = text("ItemID");
    ExamName = text("ExamName");
    Amount = DetailAmountOf(*row, QStringLiteral("Amount"));
    DiscountType = text("DiscountType");
    DiscountAmount = DetailAmountOf(*row, QStringLiteral("DiscountAmount"));
    NetAmount = DetailAmountOf(*row, QStringLiteral("NetAmount"));
    IDNum = text("IDNum");
    const QVariant quantity = row->Value(QStringLiteral("Quantity"));
    // The quantity is read as a double and narrowed to float, with 0 for a null.
    Quantity = quantity.isNull() ? 0.0f : float(quantity.toDouble());
    SourceID = text("SourceID");
    // The row is closed only after every field has been copied from it.
    row->Close();
    return true;
}
