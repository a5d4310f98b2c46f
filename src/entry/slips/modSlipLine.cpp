/*
 * Completes a receipt line in grdSlips from the engine's LoadedSlip and keeps the item grid
 * grdPentry in step with it. AddSlipLine runs its steps in a fixed order: the payee question comes
 * first, so a Cancel leaves the line unwritten. Then come the line's columns, then the boxes that
 * read those columns back, then the discount type, the line discount and the totals, which read
 * the discount code written just before them. Item rows belong to a slip through their SlipRef
 * column, which is how removal and the VAT-exempt sum find them.
 */
#include "entry/slips/modSlipLine.h"

#include "entry/window/EntryControls.h"
#include "entry/window/frmReceiptEntry.h"
#include "main/WorkstationState.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/MsgBox.h"

#include <QLabel>
#include <QLineEdit>

namespace slips {

namespace {

namespace L = ReceiptLineCol;
namespace I = ReceiptLineItemCol;
using entry::SetEnabled;
using entry::SetTextOf;
using entry::TextOf;

// The payee question; false on Cancel.
bool SettlePayorName(frmReceiptEntry &window)
{
    const LoadedSlipRecord &slip = window.Engine().LoadedSlip;
    const QString typed = TextOf(window.txtPatientName);
    // A typed "." takes the slip's payor name without asking.
    if (typed == QLatin1String(".")) {
        SetTextOf(window.txtPatientName, slip.PayorName);
        return true;
    }
    if (typed == slip.PayorName)
        return true;
    const ui::MsgBoxResult answer = ui::MsgBox(QStringLiteral("Change Payee Name from [") + typed +
                                                   QStringLiteral("] to [") + slip.PayorName + QStringLiteral("]?"),
                                               ui::vbYesNoCancel + ui::vbQuestion);
    // Cancel ends the add before any column is written; No keeps the typed name and goes on.
    if (answer == ui::vbCancel)
        return false;
    if (answer == ui::vbYes) {
        SetTextOf(window.txtPatientName, slip.PayorName);
        // Taking the slip's payee in an OR window also locks the typed-discount box.
        if (window.Engine().IsORWindow())
            SetEnabled(window.txtTotalDiscount, false);
    }
    return true;
}

void WriteLineColumns(frmReceiptEntry &window)
{
    clsReceiptEntry &entry = window.Engine();
    const LoadedSlipRecord &slip = entry.LoadedSlip;
    const EntryWindowKind kind = window.Kind();
    const ReceiptLineColumns &cols = entry.LineCols();
    ui::GridModel &lines = entry.grdSlips;
    const int row = entry.CurrentLine;
    // A column the window kind's grid lacks is NoColumn, so one writer serves every kind and those
    // writes are dropped.
    const auto put = [&](int col, const QString &text) {
        if (col != NoColumn)
            lines.SetTextMatrix(row, col, text);
    };

    put(L::SlipMark, QStringLiteral("*"));
    put(L::Reference, slip.Reference);
    // A credit transaction (CreditTrans "Y") shows the original slip after the description; any
    // other slip shows its own reference. For example, description "LAB" with reference "CS1"
    // gives "LAB CS1".
    put(L::Description, slip.Description + QLatin1Char(' ') +
                            (slip.CreditTrans == QLatin1String("Y") ? slip.OriginalSlip : slip.Reference));
    put(L::GrossAmount, text::FormatNumber(slip.Amount));
    // The standard window starts the discount with three decimals, the others with two.
    put(L::DiscAmount, kind == EntryWindowKind::Standard ? QStringLiteral("0.000") : QStringLiteral("0.00"));
    put(L::TransCode, QString());
    put(L::AccountCode, slip.AccountCode);
    put(L::FromCharge, slip.FromCharge);
    put(L::IDNum, slip.IDNum);
    put(L::SourceID, slip.DepartmentID);
    put(L::CreditTrans, slip.CreditTrans);
    put(L::OriginalSlip, slip.OriginalSlip);
    put(L::PackageCode, slip.PackageCode);
    // The temporary window writes the item ID only for an MD department slip, and none of the OR
    // or loyalty columns.
    if (kind == EntryWindowKind::Temporary) {
        if (slip.DepartmentID == QLatin1String("MD"))
            put(L::ItemID, slip.ItemID);
        return;
    }
    if (entry.IsORWindow()) {
        put(cols.CheckerID, slip.CheckerID);
        put(cols.CardNum, slip.CardNum);
        put(cols.CardTypeID, slip.CardTypeID);
        put(cols.CardDiscount, slip.CardDiscount);
        put(cols.CardDiscountBase, text::CStr(slip.CardDiscountBase));
        put(L::ItemID, slip.ItemID);
    }
    // The loyalty columns are written only when the site has loyalty cards switched on.
    if (entry.Workstation().SiteSettings.isLoyaltyCard) {
        put(cols.LoyaltyAmount, text::Format(slip.LoyaltyAmount, QStringLiteral("0.00")));
        put(cols.LoyaltyAmountDr, text::Format(slip.LoyaltyAmountDr, QStringLiteral("0.00")));
    }
}

void FillLineBoxes(frmReceiptEntry &window)
{
    clsReceiptEntry &entry = window.Engine();
    const LoadedSlipRecord &slip = entry.LoadedSlip;
    // The particulars come from the Description column that WriteLineColumns has just written, so
    // that call must come first.
    SetTextOf(window.txtParticulars, entry.grdSlips.TextMatrix(entry.CurrentLine, L::Description));
    SetTextOf(window.txtGrossAmount, text::FormatNumber(slip.Amount));
    SetTextOf(window.txtNetAmount, text::FormatNumber(slip.Amount));
    if (entry.IsORWindow())
        SetTextOf(window.lblAdmission, QStringLiteral("Admission No."));
    SetTextOf(window.txtIDNum, slip.IDNum);
    SetTextOf(window.txtAccountCode, slip.AccountCode);
    SetEnabled(window.txtTransCode, false);
    // The gross amount comes from the slip, so the box is locked here; AddSlipLine may open it
    // again for one site's revenue.
    SetEnabled(window.txtGrossAmount, false);
}

void SelectDiscountType(frmReceiptEntry &window)
{
    clsReceiptEntry &entry = window.Engine();
    const LoadedSlipRecord &slip = entry.LoadedSlip;
    SetTextOf(window.txtTotalDiscount, text::CStr(slip.Discount));
    // The last write to txtPercent is the slip's rate in both branches, whatever selecting the
    // type does to that box.
    if (entry.IsORWindow()) {
        entry.Slices.Totals->SelectClassByCode(window, slip.DiscountName);
        SetTextOf(window.txtPercent, text::CStr(slip.DiscountRate));
    } else {
        // The manual-OR window fills both boxes before it selects the type.
        SetTextOf(window.txtPercent, text::CStr(slip.DiscountRate));
        entry.Slices.Totals->SelectClassByCode(window, slip.DiscountName);
    }
    ui::GridModel &lines = entry.grdSlips;
    const int row = entry.CurrentLine;
    lines.SetTextMatrix(row, L::MSS, slip.DiscountName);
    lines.SetTextMatrix(row, L::DiscPercent, text::CStr(slip.DiscountRate));
    // The discount code is the first two letters of the type name; LineDiscount reads it back from
    // this column.
    lines.SetTextMatrix(row, L::DiscCode, slip.DiscountName.left(2));
}

text::Currency LineDiscount(frmReceiptEntry &window)
{
    clsReceiptEntry &entry = window.Engine();
    const QString code = entry.grdSlips.TextMatrix(entry.CurrentLine, L::DiscCode);
    return entry.Slices.Totals->ComputeLineDiscount(window, code, entry.CurrentLine);
}

// The MDRP pharmacy items of the whole item grid get their marking; the current cell ends on the last item
// row, column 1.
void MarkMDRPItems(frmReceiptEntry &window)
{
    window.Slices().Totals->PaintMDRPItems(window);
    ui::GridModel &items = window.Engine().grdPentry;
    // The current cell moves only when there is an item row below the header row 0.
    if (items.Rows() > 1)
        items.SetCurrentCell(items.Rows() - 1, I::RevenueID);
}

} // namespace

bool AddSlipLine(frmReceiptEntry &window)
{
    clsReceiptEntry &entry = window.Engine();
    const EntryWindowKind kind = window.Kind();
    const SiteSettingsRecord &site = entry.Workstation().SiteSettings;
    const bool orWindow = entry.IsORWindow();
    // A CurrentLine outside the data rows (row 0 is the header) writes nothing and reports
    // failure.
    if (entry.CurrentLine < 1 || entry.CurrentLine >= entry.grdSlips.Rows())
        return false;

    if (!SettlePayorName(window)) {
        // Even on Cancel, the OR windows repaint the MDRP items.
        if (orWindow)
            MarkMDRPItems(window);
        return false;
    }
    WriteLineColumns(window);
    FillLineBoxes(window);

    // For site TYRVEL, an assessment whose revenue is ZY gets its gross box opened again after
    // FillLineBoxes locked it.
    if (orWindow && site.ClientCode == QLatin1String("TYRVEL") &&
        entry.Slices.LineLookups->GetAssessmentRevenue(window, entry.LoadedSlip.Reference) == QLatin1String("ZY"))
        SetEnabled(window.txtGrossAmount, true);

    ui::GridModel &lines = entry.grdSlips;
    const int row = entry.CurrentLine;
    if (kind != EntryWindowKind::Temporary) {
        SelectDiscountType(window);
        lines.SetTextMatrix(row, L::DiscAmount, text::FormatNumber(LineDiscount(window)));
        if (orWindow && site.ClientCode == QLatin1String("ZERKU"))
            lines.SetTextMatrix(row, L::VatExempt,
                                text::FormatNumber(SlipVatExemptAmount(window, entry.LoadedSlip.Reference)));
        // The box takes a fresh computation of the line discount, made after the ZERKU VAT-exempt
        // column is written.
        SetTextOf(window.txtTotalDiscount, text::FormatNumber(LineDiscount(window)));
    }
    // Totals run for every window kind, including the temporary one, which skips the discount
    // steps.
    entry.Slices.Totals->ComputeTotals(window, qint16(row));

    if (orWindow)
        MarkMDRPItems(window);
    return true;
}

void RemoveSlipDetails(frmReceiptEntry &window, const QString &reference)
{
    if (reference.isEmpty())
        return;
    ui::GridModel &items = window.Engine().grdPentry;
    // The loop walks from the bottom, so that RemoveItem shifting later rows up never skips a
    // match.
    for (int row = items.Rows() - 1; row >= 1; --row) {
        if (items.TextMatrix(row, I::SlipRef) != reference)
            continue;
        // The last row is blanked instead of removed. For example, with rows 1 to 3 where rows 2
        // and 3 match, row 3 is blanked and row 2 is removed, leaving row 1 and a blank row 2.
        if (row == items.Rows() - 1) {
            for (int col = 0; col < items.Cols(); ++col)
                items.SetTextMatrix(row, col, QString());
        } else {
            items.RemoveItem(row);
        }
    }
}

double SlipVatExemptAmount(frmReceiptEntry &window, const QString &reference)
{
    const ui::GridModel &items = window.Engine().grdPentry;
    double sum = 0;
    // Row 0 is the header, so the sum starts at row 1; 0 when no row matches.
    for (int row = 1; row < items.Rows(); ++row) {
        if (items.TextMatrix(row, I::SlipRef) == reference)
            sum += text::ToDouble(items.TextMatrix(row, I::VatExempt));
    }
    return sum;
}

} // namespace slips
