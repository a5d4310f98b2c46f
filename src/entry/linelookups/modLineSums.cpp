/*
 * Implements the line sums and the deduction over grdSlips, both for the live window's grid and
 * for the lines of a ReceiptToSave, through templates that need only Rows and TextMatrix.
 * SumLoyaltyColumn finds its column through the engine's LineCols, while the other sums and the
 * deduction use the fixed ReceiptLineCol positions. DeductFromLine writes the new amounts back
 * into the grid, moves CurrentLine to that row and hands it to the totals slice to recompute.
 */
#include "entry/linelookups/modLineSums.h"

#include "entry/window/ReceiptGridColumns.h"
#include "entry/window/ReceiptToSave.h"
#include "entry/window/clsReceiptEntry.h"
#include "entry/window/frmReceiptEntry.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"

namespace linelookups {

namespace {

namespace L = ReceiptLineCol;

// A cell as the sums read it.
template <typename Grid>
text::Currency CellValue(const Grid &lines, int row, int column)
{
    // Any type with TextMatrix(row, column) serves here, the window's GridModel or the lines of a
    // ReceiptToSave.
    return text::Currency(text::ToDouble(lines.TextMatrix(row, column)));
}

// The DiscAmount of every line of the window's grid or of the receipt read at Save.
template <typename Grid>
text::Currency SumDiscAmounts(const Grid &lines)
{
    text::Currency total;
    // Row 0 is skipped as the header, so a grid holding only the header sums to 0.
    for (int row = 1; row < lines.Rows(); ++row)
        total += CellValue(lines, row, L::DiscAmount);
    return total;
}

// A cell as the deduction reads it: formatted "0.00" first, so that "1,234.50" reads 1234.5, then its leading
// number.
text::Currency ThroughFixed(const QString &cell)
{
    return text::Currency(text::Val(text::Format(cell, QStringLiteral("0.00"))));
}

} // namespace

text::Currency SumLoyaltyColumn(frmReceiptEntry &window, const QString &code)
{
    const clsReceiptEntry &engine = window.Engine();
    const ReceiptLineColumns &columns = engine.LineCols();
    // Only the exact code "VR" takes the patient's column; "vr" or any other text takes the
    // doctors' column.
    const int column = code == QLatin1String("VR") ? columns.LoyaltyAmount : columns.LoyaltyAmountDr;
    text::Currency total;
    // NoColumn marks a column this window's layout lacks; returning here keeps it from being read
    // as a cell index.
    if (column == NoColumn)
        return total;
    for (int row = 1; row < engine.grdSlips.Rows(); ++row)
        total += CellValue(engine.grdSlips, row, column);
    return total;
}

text::Currency SumSlipAmounts(frmReceiptEntry &window, const QString &code)
{
    const clsReceiptEntry &engine = window.Engine();
    const ui::GridModel &lines = engine.grdSlips;
    text::Currency total;
    for (int row = 1; row < lines.Rows(); ++row) {
        // Leaving out CurrentLine keeps the line being entered from counting as points already
        // used.
        if (row != engine.CurrentLine && lines.TextMatrix(row, L::DiscCode) == code)
            total += CellValue(lines, row, L::DiscAmount);
    }
    return total;
}

text::Currency SumLineAmounts(frmReceiptEntry &window)
{
    return SumDiscAmounts(window.Engine().grdSlips);
}

text::Currency SumLineAmounts(const ReceiptToSave &receipt)
{
    return SumDiscAmounts(receipt.Lines);
}

void DeductFromLine(frmReceiptEntry &window, const QString &reference, text::Currency amount, text::Currency discount)
{
    if (reference.isEmpty())
        return;
    clsReceiptEntry &engine = window.Engine();
    ui::GridModel &lines = engine.grdSlips;
    for (int row = 1; row < lines.Rows(); ++row) {
        if (lines.TextMatrix(row, L::Reference) != reference)
            continue;
        // Example: a gross of "1,000.00" less an amount of 200 is written as "800"; nothing clamps
        // the result, so a deduction larger than the cell is written as a negative value.
        const text::Currency gross = ThroughFixed(lines.TextMatrix(row, L::GrossAmount)) - amount;
        const text::Currency lineDiscount = ThroughFixed(lines.TextMatrix(row, L::DiscAmount)) - discount;
        lines.SetTextMatrix(row, L::GrossAmount, text::CStr(gross));
        lines.SetTextMatrix(row, L::DiscAmount, text::CStr(lineDiscount));
        // CurrentLine is moved before ComputeTotals is given that row, and the caller's earlier
        // current line is not restored.
        engine.CurrentLine = qint16(row);
        window.Slices().Totals->ComputeTotals(window, engine.CurrentLine);
        return;
    }
}

} // namespace linelookups
