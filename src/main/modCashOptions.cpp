#include "main/modCashOptions.h"

#include "hospital/clsPondrel.h"
#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/text/Conversions.h"

#include <stdexcept>

namespace {

const QString kRuntime = QStringLiteral("Norvane");

QVariant Required(const db::Recordset &rs, const char *column)
{
    const QVariant value = rs.Value(QString::fromLatin1(column));
    if (value.isNull())
        throw db::DbError(94, kRuntime, QStringLiteral("Invalid use of Null"));
    return value;
}

QString RequiredText(const db::Recordset &rs, const char *column)
{
    Required(rs, column);
    return rs.Text(QString::fromLatin1(column));
}

double RequiredNumber(const db::Recordset &rs, const char *column)
{
    const QVariant value = Required(rs, column);
    bool ok = false;
    const double number = value.metaType().id() == QMetaType::QString ? text::ToNumber(value.toString(), &ok)
                                                                       : value.toDouble(&ok);
    if (!ok)
        throw db::DbError(13, kRuntime, QStringLiteral("Type mismatch"));
    return number;
}

bool RequiredBoolean(const db::Recordset &rs, const char *column)
{
    const QVariant value = Required(rs, column);
    if (value.metaType().id() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    return RequiredNumber(rs, column) != 0;
}

qint16 RequiredInteger(const db::Recordset &rs, const char *column)
{
    try {
        return text::CInt(RequiredNumber(rs, column));
    } catch (const std::overflow_error &) {
        throw db::DbError(6, kRuntime, QStringLiteral("Overflow"));
    }
}

} // namespace

void LoadCashOptions()
{
    WorkstationState &ws = WorkstationState::Instance();
    CashOptionsRecord &options = ws.CashOptions;
    options.SaveReading = false;
    options.ReadingRevenue.clear();
    options.ReadingItem.clear();
    options.OtherRevenue.clear();
    options.ReadingPercent = 0;
    options.ShiftReports = false;
    options.AcctgReports = false;
    options.MaxReceiptEntries = 10;
    options.CashReceiptStyle = QStringLiteral("A");
    options.PaymentReceiptStyle = QStringLiteral("A");
    options.RowLimit = 10;
    options.IncludePF = true;
    options.Discount = true;
    options.ViewReceipt = false;
    options.HeadCashierID.clear();
    options.NextTransNum = 0;

    db::Recordset rs = ws.DBConnection->OpenRecordset(QStringLiteral("select * from billing..tbCashOptions"));
    if (!rs.EOF_()) {
        options.HeadCashierID = rs.Text(QStringLiteral("HeadCashierID"));
        // Only an upper-case "Y" turns the reading on.
        options.SaveReading = RequiredText(rs, "SaveReading") == QLatin1String("Y");
        options.ReadingRevenue = RequiredText(rs, "ReadingRevenue");
        options.ReadingItem = RequiredText(rs, "ReadingItem");
        options.ReadingPercent = RequiredNumber(rs, "ReadingPercent") * 0.01;
        options.ShiftReports = RequiredBoolean(rs, "ShiftReports");
        options.AcctgReports = RequiredBoolean(rs, "AcctgReports");
        options.MaxReceiptEntries = RequiredInteger(rs, "MaxReceiptEntries");
        options.CashReceiptStyle = RequiredText(rs, "CashReceiptStyle");
        options.PaymentReceiptStyle = RequiredText(rs, "PaymentReceiptStyle");
        options.ItemizedReceiptStyle = RequiredText(rs, "ItemizedReceiptStyle");
        options.PackageReceiptStyle = RequiredText(rs, "PackageReceiptStyle");
        options.RowLimit = RequiredInteger(rs, "RowLimit");
        options.IncludePF = RequiredBoolean(rs, "IncludePF");
        options.Discount = RequiredBoolean(rs, "Discount");
        options.ViewReceipt = RequiredBoolean(rs, "ViewReceipt");

        // The reading item's name, among the items of the reading revenue code, looked up without a pick list.
        if (ws.CodeLookup) {
            clsPondrel &lookup = *ws.CodeLookup;
            lookup.SearchMode = false;
            lookup.OtherSectionID = options.ReadingRevenue;
            options.OtherRevenue = lookup.SearchListing(21, options.ReadingItem)
                ? lookup.OtherRevenueRecord().OtherRevenue
                : QString();
            lookup.SearchMode = true;
        }
        options.NextTransNum = rs.IsNull(QStringLiteral("TransNum")) ? 0 : RequiredNumber(rs, "TransNum");
    }
    rs.Close();
    options.NextTransNum += 1;
}
