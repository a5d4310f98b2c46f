/*
 * Loads a charge slip into the entry window in stages. First the status check refuses a revoked,
 * expired or paid slip and shows its message. Then the header goes into the engine's LoadedSlip,
 * and each spCash_LoadChargeSlip row becomes a grdPentry row, with the amounts summed into
 * LoadedSlip. LoadChargeSlip wraps the whole load: any database error is shown, LoadedSlip is
 * reset and the result is Refused. Load itself first removes the slip's partly written item rows
 * and then rethrows.
 */
#include "entry/slips/modChargeSlipLoader.h"

#include "entry/slips/modPayableChecks.h"
#include "entry/slips/modSlipLine.h"
#include "entry/window/frmReceiptEntry.h"
#include "main/WorkstationState.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Format.h"
#include "platform/ui/Failures.h"
#include "platform/ui/MsgBox.h"

namespace slips {

namespace {

namespace I = ReceiptLineItemCol;
using text::Currency;

// A number column of a result row: a Null, or a value that is no number, counts 0.
double Number(const db::Recordset &rs, const QString &name)
{
    const QVariant value = rs.Value(name);
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? number : 0;
}

// The LoadedSlip fields a charge slip owns at their start values, and the fields that only an assessment or
// a save fills emptied, so that the slip's line carries none of an earlier load's discount, card or checker.
void ResetLoadedSlip(LoadedSlipRecord &slip)
{
    for (QString *text : {&slip.Reference, &slip.PayorName, &slip.Description, &slip.AccountCode, &slip.IDNum,
                          &slip.DepartmentID, &slip.FromCharge, &slip.OriginalSlip, &slip.PackageCode, &slip.ItemID,
                          &slip.CheckerID, &slip.CardNum, &slip.CardTypeID, &slip.CardDiscount, &slip.DiscountName})
        text->clear();
    // CreditTrans restarts at "N" rather than empty, and every amount and discount restarts at
    // zero.
    slip.CreditTrans = QStringLiteral("N");
    slip.Amount = slip.LoyaltyAmount = slip.LoyaltyAmountDr = slip.CardDiscountBase = Currency();
    slip.Discount = 0;
    slip.DiscountRate = 0;
}

// The status check: true when the slip may be loaded; a refused slip's message is shown.
bool StatusAllowsLoading(db::Connection &connection, const QString &reference)
{
    // A slip with no status row, or with no amount, passes. Otherwise the first of revoked,
    // expired or paid that is above zero gives the refusal.
    const std::optional<PostingRefused> refusal = ChargeSlipRefusal(connection, reference);
    if (refusal)
        ui::MsgBox(refusal->Message, refusal->Icon, refusal->Title);
    return !refusal;
}

void LoadItems(frmReceiptEntry &window, db::Connection &connection, db::Recordset &rs, bool discountAll, bool loyalty);

SlipLoad Load(frmReceiptEntry &window, const QString &reference)
{
    clsReceiptEntry &entry = window.Engine();
    LoadedSlipRecord &slip = entry.LoadedSlip;
    const EntryWindowKind kind = window.Kind();
    // Loyalty sums are kept only when the site has loyalty cards and the window is not the
    // temporary-receipt one.
    const bool loyalty = entry.Workstation().SiteSettings.isLoyaltyCard && kind != EntryWindowKind::Temporary;
    db::Connection &connection = SharedConnection();

    // The reset comes before the status check, so a refused or absent slip leaves LoadedSlip reset
    // instead of holding the previous load's values.
    ResetLoadedSlip(slip);
    if (!StatusAllowsLoading(connection, reference))
        return SlipLoad::Refused;

    db::Recordset rs =
        connection.OpenRecordset(QStringLiteral("BILLING..spCash_LoadChargeSlip ") + db::SqlQuote(reference));
    // No result rows means no slip with items: NotOnFile, with LoadedSlip reset and the grids
    // untouched.
    if (rs.EOF_())
        return SlipLoad::NotOnFile;

    ui::GridModel &lines = entry.grdSlips;
    const int line = entry.CurrentLine;
    // This is the reference the current line held before this load, read before anything changes.
    // It is empty when the current line has no grdSlips row.
    const QString formerReference =
        line >= 1 && line < lines.Rows() ? lines.TextMatrix(line, ReceiptLineCol::Reference) : QString();

    slip.Reference = reference.toUpper();
    slip.PayorName = rs.Text(QStringLiteral("Name"));
    slip.Description = rs.Text(QStringLiteral("Description"));
    slip.AccountCode = rs.Text(QStringLiteral("AccountCode"));
    slip.FromCharge = QStringLiteral("Y");
    slip.IDNum = rs.Text(QStringLiteral("IDNum"));
    slip.DepartmentID = rs.Text(QStringLiteral("DepartmentID"));

    // Removing the former reference's rows means changing a line from one slip to another drops
    // the old slip's items. Removing the new reference's rows then makes a reload of the same slip
    // replace its items instead of doubling them.
    if (slip.Reference != formerReference)
        RemoveSlipDetails(window, formerReference);
    RemoveSlipDetails(window, slip.Reference);

    // The sequence-mode and the two older windows give the slip discount to items with a location or of at
    // most 2500 only.
    const bool discountAll = kind == EntryWindowKind::Standard;
    try {
        LoadItems(window, connection, rs, discountAll, loyalty);
    } catch (const db::DbError &) {
        // Nothing of a slip that failed half-way stays behind.
        RemoveSlipDetails(window, slip.Reference);
        throw;
    }
    return SlipLoad::Loaded;
}

// One item row per result row, from the row after the last filled one; the sums go into LoadedSlip.
void LoadItems(frmReceiptEntry &window, db::Connection &connection, db::Recordset &rs, bool discountAll, bool loyalty)
{
    LoadedSlipRecord &slip = window.Engine().LoadedSlip;
    ui::GridModel &items = window.Engine().grdPentry;
    // Rows are appended after the last row with a revenue code, so the items of other lines keep
    // their places.
    int row = StartRow(items);
    for (; !rs.EOF_(); rs.MoveNext(), ++row) {
        items.SetRows(row + 1);
        double quantity = Number(rs, QStringLiteral("Quantity"));
        // A zero or missing quantity counts as 1, so the unit-cost division in WriteItemRow always
        // has a non-zero divisor. For example, amount 300 with quantity 0 is written as 1.00 at
        // 300.00.
        if (quantity == 0)
            quantity = 1;
        const double amount = Number(rs, QStringLiteral("Amount"));
        WriteItemRow(items, row, rs, connection, slip.Reference, quantity, amount);
        items.SetTextMatrix(row, I::AssessID, QString());

        Currency loyaltyPart;
        Currency doctorsPart;
        // An item's whole amount counts toward LoyaltyAmount when WithLoyaltyPoints is "Y", and
        // toward LoyaltyAmountDr when WithLoyaltyPointsDr is "Y". Both can apply to the same item.
        if (loyalty) {
            const QString points = rs.Text(QStringLiteral("WithLoyaltyPoints"));
            const QString doctorsPoints = rs.Text(QStringLiteral("WithLoyaltyPointsDr"));
            items.SetTextMatrix(row, I::WithLoyaltyPoints, points);
            items.SetTextMatrix(row, I::WithLoyaltyPointsDr, doctorsPoints);
            if (points == QLatin1String("Y"))
                loyaltyPart = Currency(amount);
            if (doctorsPoints == QLatin1String("Y"))
                doctorsPart = Currency(amount);
        }

        // HasLocation was just written by WriteItemRow from LocationID. Example: outside the
        // standard window, an item of 3000 without a location gets 0.00, while one of 2000 gets
        // 400.00. The standard window gives every item 20 percent.
        const bool located = items.TextMatrix(row, I::HasLocation) == QLatin1String("1");
        const bool discounted = discountAll || located || amount <= 2500;
        const Currency slipDiscount = discounted ? Currency(amount * 0.2) : Currency();
        items.SetTextMatrix(row, I::SlipDiscount, text::Format(slipDiscount, QStringLiteral("0.00")));

        // The slip amount sums every item's amount, whether discounted or not.
        slip.Amount += Currency(amount);
        if (loyalty) {
            slip.LoyaltyAmount += loyaltyPart;
            slip.LoyaltyAmountDr += doctorsPart;
        }
    }
}

} // namespace

void WriteItemRow(ui::GridModel &items, int row, const db::Recordset &rs, db::Connection &connection,
                  const QString &reference, double quantity, double amount)
{
    // The result row's description is written first and is replaced only when spCash_ItemName
    // returns a row.
    const QString revenue = rs.Text(QStringLiteral("RevenueID"));
    const QString item = rs.Text(QStringLiteral("ItemID"));
    items.SetTextMatrix(row, I::RowMark, QStringLiteral("*"));
    items.SetTextMatrix(row, I::RevenueID, revenue);
    items.SetTextMatrix(row, I::ItemID, item);
    items.SetTextMatrix(row, I::Description, rs.Text(QStringLiteral("Description")));
    db::Recordset name = connection.OpenRecordset(QStringLiteral("BILLING..spCash_ItemName ") + db::SqlQuote(revenue) +
                                                  QLatin1Char(',') + db::SqlQuote(item));
    if (!name.EOF_())
        items.SetTextMatrix(row, I::Description, name.Text(QStringLiteral("Description")));

    items.SetTextMatrix(row, I::Quantity, text::Format(quantity, QStringLiteral("0.00")));
    // The unit cost is the amount over the quantity; for example, 450 over 3 gives 150.00. The
    // caller must pass a non-zero quantity.
    items.SetTextMatrix(row, I::UnitCost, text::Format(amount / quantity, QStringLiteral("0.00")));
    items.SetTextMatrix(row, I::GrossAmount, text::Format(amount, QStringLiteral("0.00")));

    items.SetTextMatrix(row, I::DRCR, rs.Text(QStringLiteral("DRCR")));
    items.SetTextMatrix(row, I::LGRP, rs.Text(QStringLiteral("LGRP")));
    items.SetTextMatrix(row, I::RWith, rs.Text(QStringLiteral("RWith")));
    items.SetTextMatrix(row, I::DepartmentID, rs.Text(QStringLiteral("DepartmentID")));
    items.SetTextMatrix(row, I::RequestDocID, rs.Text(QStringLiteral("RequestDocID")));
    items.SetTextMatrix(row, I::LocationID, rs.Text(QStringLiteral("LocationID")));
    // HasLocation is "1" or "0" depending on whether LocationID is empty. This is the form the
    // discount test reads back.
    const bool located = !items.TextMatrix(row, I::LocationID).isEmpty();
    items.SetTextMatrix(row, I::HasLocation, located ? QStringLiteral("1") : QStringLiteral("0"));
    const bool communication = rs.Value(QStringLiteral("Communication")).toBool();
    items.SetTextMatrix(row, I::Communication, communication ? QStringLiteral("1") : QStringLiteral("0"));
    items.SetTextMatrix(row, I::Hospnum, rs.Text(QStringLiteral("Hospnum")));
    // SlipRef holds the reference passed in, the link from the item row to its line.
    items.SetTextMatrix(row, I::SlipRef, reference);
    items.SetTextMatrix(row, I::AccountCode, rs.Text(QStringLiteral("AccountCode")));
    items.SetTextMatrix(row, I::QFSProc, rs.Text(QStringLiteral("QFSProc")));
}

int StartRow(ui::GridModel &items)
{
    // Every row from 1 is scanned for the last one with a revenue code. Empty rows before it are
    // not reused. With 5 rows and the last code in row 4, the grid grows to 6 and 5 is returned.
    // With the last code in row 2, 3 is returned and the grid stays at 5.
    int last = 0;
    for (int row = 1; row < items.Rows(); ++row) {
        if (!items.TextMatrix(row, I::RevenueID).isEmpty())
            last = row;
    }
    if (last + 1 >= items.Rows())
        items.SetRows(last + 2);
    return last + 1;
}

SlipLoad LoadChargeSlip(frmReceiptEntry &window, const QString &reference)
{
    try {
        return Load(window, reference);
    } catch (const db::DbError &error) {
        ResetLoadedSlip(window.Engine().LoadedSlip);
        ui::ShowFailure(error);
        return SlipLoad::Refused;
    }
}

} // namespace slips
