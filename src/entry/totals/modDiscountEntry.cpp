/*
 * Handles the discount percent and typed-discount boxes and the discount computations behind them.
 * A typed percent is checked: it must be a number, a whole 16-bit one outside the OR windows, and
 * at most 100. It is then written into the current line with the discount ComputeLineDiscount
 * gives, and the totals are recomputed. A registered cash payer's entry puts the discount on the
 * current item row of grdPentry instead. ApplyClassificationDiscount computes a marked slip line's
 * discount item by item from classification rates, and a plain line's from its gross and percent.
 */
#include "entry/totals/modDiscountEntry.h"

#include "entry/totals/TotalsContext.h"
#include "entry/totals/modLineDiscount.h"
#include "entry/totals/modTotals.h"
#include "main/WorkstationState.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"

#include <QComboBox>
#include <QLineEdit>

#include <optional>
#include <stdexcept>

namespace totals {

namespace {

namespace L = ReceiptLineCol;
namespace I = ReceiptLineItemCol;

using text::Currency;

void InvalidEntry()
{
    ui::MsgBox(QStringLiteral("Invalid entry."), ui::vbInformation);
}

// Over 100: the message, the line's percent emptied and its discount "0.00", both boxes emptied. A registered cash
// payer's entry loses its discount too, and the totals follow, so that the receipt's line and its items never
// disagree on what was deducted.
void RefuseOver100(frmReceiptEntry &window)
{
    ui::MsgBox(QStringLiteral("Discount must not be greater than 100 percent."), ui::vbInformation);
    const Line line = CurrentLineOf(window);
    line.Set(L::DiscPercent, QString());
    line.Set(L::DiscAmount, QStringLiteral("0.00"));
    entry::SetTextOf(window.txtPercent, QString());
    // The totals follow only when the item row existed and took its zero discount.
    if (RegisteredCashPayer(window) && ApplyRegisteredEntryDiscount(window, 0))
        ComputeTotals(window, window.Engine().CurrentLine);
    // Emptied last, after the registered-entry path has written "0.00" there, so the box ends
    // empty.
    entry::SetTextOf(window.txtTotalDiscount, QString());
}

// A percent text as the window takes it: a number in the OR windows; in the others a 16-bit whole number,
// halves to even. Nothing for a text beyond that range.
std::optional<double> PercentOf(const QString &typed, bool wholeNumber)
{
    const double value = text::ToDouble(typed);
    if (!wholeNumber)
        return value;
    try {
        // CInt throws beyond 16 bits: 40000 gives nothing, 12.5 gives 12 and 13.5 gives 14.
        return double(text::CInt(value));
    } catch (const std::overflow_error &) {
        return std::nullopt;
    }
}

// Writes the accepted percent into the line, computes its discount and shows both in the boxes.
void ApplyPercent(frmReceiptEntry &window, double percent, bool wholeNumber)
{
    // A registered cash payer's percent goes only to the item row; grdSlips and the percent box
    // are left as they are.
    if (RegisteredCashPayer(window)) {
        ApplyRegisteredEntryDiscount(window, percent);
        return;
    }
    const Line line = CurrentLineOf(window);
    if (!line.Exists())
        return;
    // Whole percents are written with no decimals, for example 15 as "15".
    line.Set(L::DiscPercent, wholeNumber ? text::Format(percent, QStringLiteral("0")) : text::CStr(percent));
    // The discount follows the line's DiscCode, which txtPercent_Change wrote from the class list.
    const Currency discount = ComputeLineDiscount(window, line.Get(L::DiscCode), qint16(line.Row()));
    line.Set(L::DiscAmount, text::FormatNumber(discount));
    entry::SetTextOf(window.txtPercent, line.Get(L::DiscPercent));
    entry::SetTextOf(window.txtTotalDiscount, line.Get(L::DiscAmount));
}

} // namespace

void txtPercent_Change(frmReceiptEntry &window)
{
    const clsReceiptEntry &engine = window.Engine();
    // A registered cash payer's CurrentLine counts item rows, so the typed percent reaches
    // grdSlips only at row 1.
    if (RegisteredCashPayer(window) && engine.CurrentLine != 1)
        return;
    const Line line = CurrentLineOf(window);
    line.Set(L::DiscPercent, entry::TextOf(window.txtPercent));
    line.Set(L::DiscCode, entry::TextOf(window.cboClass).left(2));
}

void txtPercent_Validate(frmReceiptEntry &window, bool &cancel)
{
    const QString typed = entry::TextOf(window.txtPercent);
    // An empty box skips every check and only recomputes the totals.
    if (!typed.isEmpty()) {
        const bool wholeNumber = !window.Engine().IsORWindow();
        const std::optional<double> percent = text::IsTypedNumber(typed) ? PercentOf(typed, wholeNumber) : std::nullopt;
        if (!percent) {
            InvalidEntry();
            cancel = true;
            return;
        }
        // 100 itself passes. For example, 100.5 is refused in an OR window, while elsewhere it
        // rounds to 100 and passes.
        if (*percent > 100) {
            RefuseOver100(window);
            cancel = true;
            return;
        }
        // A percent whose discount or total money cannot hold is no valid entry either.
        if (!WithinMoney([&] {
                // The line's discount and the totals both run inside the guard, so an overflow in
                // either refuses the percent.
                ApplyPercent(window, *percent, wholeNumber);
                ComputeTotals(window, window.Engine().CurrentLine);
            })) {
            InvalidEntry();
            cancel = true;
        }
        return;
    }
    ComputeTotals(window, window.Engine().CurrentLine);
}

void txtTotalDiscount_Validate(frmReceiptEntry &window, bool &cancel)
{
    // A money box: a number money cannot show is refused even with no line to take it.
    if (text::IsRefusedAmount(entry::TextOf(window.txtTotalDiscount))) {
        ui::MsgBox(QLatin1String(InvalidDiscountMessage), ui::vbExclamation);
        cancel = true;
        return;
    }
    if (!ApplyTotalDiscountEntry(window))
        cancel = true;
}

bool ApplyTotalDiscountEntry(frmReceiptEntry &window)
{
    // A registered cash payer's entry, or a line with no reference, accepts the text as it stands.
    if (RegisteredCashPayer(window))
        return true;
    const Line line = CurrentLineOf(window);
    if (line.Reference().isEmpty())
        return true;
    const QString typed = entry::TextOf(window.txtTotalDiscount);
    // A blank box means no discount: "0.00" goes into both the line and the box.
    if (text::Trim(typed).isEmpty()) {
        line.Set(L::DiscAmount, QStringLiteral("0.00"));
        entry::SetTextOf(window.txtTotalDiscount, QStringLiteral("0.00"));
    } else if (text::IsMoneyAmount(typed)) {
        line.Set(L::DiscAmount, text::FormatNumber(text::ToDouble(typed)));
        // The box is refilled from the line, so it shows the stored, formatted amount.
        entry::SetTextOf(window.txtTotalDiscount, line.Get(L::DiscAmount));
    } else {
        ui::MsgBox(QLatin1String(InvalidDiscountMessage), ui::vbExclamation);
        // Refused text leaves the line and the totals as they were.
        return false;
    }
    ComputeTotals(window, window.Engine().CurrentLine);
    return true;
}

bool ApplyRegisteredEntryDiscount(frmReceiptEntry &window, double percent)
{
    ui::GridModel &items = window.Engine().grdPentry;
    const int row = window.Engine().CurrentLine;
    // False, with nothing written, when CurrentLine is not an item row.
    if (row < 1 || row >= items.Rows())
        return false;
    // For example, 10 percent of a gross of 250.00 gives 25.00, written as "25.00".
    const Currency discount = ThroughFixed(percent * 0.01 * text::ToDouble(items.TextMatrix(row, I::GrossAmount)));
    items.SetTextMatrix(row, I::Discount, text::Format(discount, QStringLiteral("0.00")));
    entry::SetTextOf(window.txtTotalDiscount, text::FormatNumber(discount));
    return true;
}

Currency ApplyClassificationDiscount(frmReceiptEntry &window, const QString &typeText, qint16 row)
{
    // The rates are single-precision factors.
    double procedures = 0;
    double supplies = 0;
    ui::Attempt([&] {
        db::Recordset rs = SharedConnection().OpenRecordset(
            QStringLiteral("SELECT * FROM billing..tbMSSClassification where Type = ") + db::SqlQuote(typeText));
        // With no matching classification row, both rates stay 0 and the marked line's items get
        // no discount.
        if (!rs.EOF_()) {
            procedures = double(float(rs.Value(QStringLiteral("Procedures2")).toDouble()));
            supplies = double(float(rs.Value(QStringLiteral("Supplies2")).toDouble()));
        }
    });

    const Line line(window, row);
    if (!line.Exists())
        return Currency();
    // A line without the "*" slip mark has no items: its discount is gross times the whole-number
    // percent. For example, 1234.50 at 10 gives 123.45.
    if (line.Get(L::SlipMark) != QLatin1String("*")) {
        const QString grossText = line.Get(L::GrossAmount);
        const Currency gross = text::IsNumeric(grossText) ? Amount(grossText) : Currency();
        double percent = 0;
        if (text::IsNumeric(line.Get(L::DiscPercent))) {
            try {
                // A percent beyond 16 bits counts as 0.
                percent = text::CInt(text::ToDouble(line.Get(L::DiscPercent)));
            } catch (const std::overflow_error &) {
                percent = 0;
            }
        }
        return Currency(gross.toDouble() * percent * 0.01).rounded(2);
    }

    Currency total;
    const QString reference = line.Reference();
    ui::GridModel &items = window.Engine().grdPentry;
    for (int r = 1; r < items.Rows(); ++r) {
        if (items.TextMatrix(r, I::SlipRef) != reference)
            continue;
        Currency d;
        // MD revenue items get a zero discount, but their Discount column is still written.
        if (items.TextMatrix(r, I::RevenueID) != QLatin1String("MD")) {
            double rate = supplies;
            // The procedure rate applies to an item with no location and QFSProc "Y", the supply
            // rate to any other. For example, a gross of 200 at a rate of 0.2 gives 40.00.
            if (items.TextMatrix(r, I::LocationID).isEmpty() && items.TextMatrix(r, I::QFSProc) == QLatin1String("Y"))
                rate = procedures;
            d = Currency(text::ToDouble(items.TextMatrix(r, I::GrossAmount)) * rate).rounded(2);
        }
        items.SetTextMatrix(r, I::Discount, text::Format(d, QStringLiteral("0.00")));
        total += d;
    }
    // Each item's discount is rounded before it is summed, and the sum is rounded again.
    return total.rounded(2);
}

void AutoDiscount(frmReceiptEntry &window, const QString &strPercent)
{
    if (!strPercent.isEmpty()) {
        // AutoDiscount always takes whole-number percents and tests with IsNumeric rather than
        // IsTypedNumber.
        const std::optional<double> percent = text::IsNumeric(strPercent) ? PercentOf(strPercent, true) : std::nullopt;
        if (!percent)
            InvalidEntry();
        else if (*percent > 100)
            RefuseOver100(window);
        else
            ApplyPercent(window, *percent, true);
    }
    // Totals are recomputed on every path, including an empty or refused percent.
    ComputeTotals(window, window.Engine().CurrentLine);
}

} // namespace totals
