/*
 * Resets the workstation's cash options to defaults, then overwrites them from the options table's
 * first row if there is one. It resolves the reading item's name through the shared code look-up
 * and finally advances the transaction number.
 */
#include "main/modCashOptions.h"

#include "hospital/clsPondrel.h"
#include "main/FieldValues.h"
#include "main/WorkstationState.h"
#include "platform/db/Connection.h"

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

    // Only the first row is read; any further rows are ignored.
    db::Recordset rs = SharedConnection().OpenRecordset(QStringLiteral("select * from billing..tbCashOptions"));
    if (!rs.EOF_()) {
        options.HeadCashierID = rs.Text(QStringLiteral("HeadCashierID"));
        // Only an upper-case "Y" turns the reading on.
        options.SaveReading = FieldText(rs, QStringLiteral("SaveReading")) == QLatin1String("Y");
        options.ReadingRevenue = FieldText(rs, QStringLiteral("ReadingRevenue"));
        options.ReadingItem = FieldText(rs, QStringLiteral("ReadingItem"));
        // The column holds a percentage and is stored as a fraction, so 12.5 becomes 0.125.
        options.ReadingPercent = FieldNumber(rs.Value(QStringLiteral("ReadingPercent"))) * 0.01;
        options.ShiftReports = FieldBoolean(rs.Value(QStringLiteral("ShiftReports")));
        options.AcctgReports = FieldBoolean(rs.Value(QStringLiteral("AcctgReports")));
        options.MaxReceiptEntries = FieldInteger(rs.Value(QStringLiteral("MaxReceiptEntries")));
        options.CashReceiptStyle = FieldText(rs, QStringLiteral("CashReceiptStyle"));
        options.PaymentReceiptStyle = FieldText(rs, QStringLiteral("PaymentReceiptStyle"));
        options.ItemizedReceiptStyle = FieldText(rs, QStringLiteral("ItemizedReceiptStyle"));
        options.PackageReceiptStyle = FieldText(rs, QStringLiteral("PackageReceiptStyle"));
        options.RowLimit = FieldInteger(rs.Value(QStringLiteral("RowLimit")));
        options.IncludePF = FieldBoolean(rs.Value(QStringLiteral("IncludePF")));
        options.Discount = FieldBoolean(rs.Value(QStringLiteral("Discount")));
        options.ViewReceipt = FieldBoolean(rs.Value(QStringLiteral("ViewReceipt")));

        // The reading item's name, among the items of the reading revenue code, looked up without a pick list.
        if (ws.CodeLookup) {
            clsPondrel &lookup = *ws.CodeLookup;
            // Turned off for this silent search and set to true afterwards, whatever its earlier
            // value was.
            lookup.SearchMode = false;
            lookup.OtherSectionID = options.ReadingRevenue;
            // A failed search leaves the name empty rather than keeping an earlier one.
            options.OtherRevenue =
                lookup.SearchListing(21, options.ReadingItem) ? lookup.OtherRevenueRecord().OtherRevenue : QString();
            lookup.SearchMode = true;
        }
        const QVariant transNum = rs.Value(QStringLiteral("TransNum"));
        // A null TransNum counts as 0, so the number then becomes 1.
        options.NextTransNum = transNum.isNull() ? 0 : FieldNumber(transNum);
    }
    rs.Close();
    // Added after the row check, so the result is one above the stored value, or 1 when there is
    // no row; a stored 41 gives 42.
    options.NextTransNum += 1;
}
