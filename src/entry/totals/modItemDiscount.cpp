/*
 * Handles a percent typed in the per-item panel of the OR windows. EnterPerItemDiscount checks the
 * text, stores it as the current line's DiscPercent and lets ComputeItemDiscount write the
 * discount of the grdPentry row last clicked. It then sums the discounts of every item row
 * carrying the line's reference into txtTotalDiscount and the line's DiscAmount.
 * ComputeTotalsForItemDiscount then rewrites the line's net and the receipt total, both through
 * LineNet.
 */
#include "entry/totals/modItemDiscount.h"

#include "entry/totals/TotalsContext.h"
#include "entry/totals/modTotals.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/MsgBox.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace totals {

namespace {

namespace L = ReceiptLineCol;
namespace I = ReceiptLineItemCol;

using text::Currency;

// The line less what the total deducts of it (the receipt's totals' own rule for the withholding tax and the VAT
// exemption the line keeps), so that the net and the total agree with what the save records.
Currency LineNet(frmReceiptEntry &window, const Line &line)
{
    // Example: gross 1000, discount 100, withholding 20 and VAT exemption 0 give a net of 880.
    return Amount(line.Get(L::GrossAmount)) -
           (Amount(line.Get(L::DiscAmount)) + LineWithholding(window, line, line.Get(L::TransCode)) +
            LineVatExemption(window, line));
}

} // namespace

void EnterPerItemDiscount(frmReceiptEntry &window)
{
    clsReceiptEntry &engine = window.Engine();
    const Line line = CurrentLineOf(window);
    const QString typed = entry::TextOf(window.txtPerItemDiscount);
    // An empty box skips every check and only sums the items' existing discounts again.
    if (!typed.isEmpty()) {
        if (!text::IsTypedNumber(typed)) {
            ui::MsgBox(QStringLiteral("Invalid entry."), ui::vbInformation);
            return;
        }
        const double percent = text::ToDouble(typed);
        // Example: 120 is refused; the line's percent is cleared, its discount set to "0.00" and
        // both boxes emptied.
        if (percent > 100) {
            ui::MsgBox(QStringLiteral("Discount must not be greater than 100 percent."), ui::vbInformation);
            line.Set(L::DiscPercent, QString());
            line.Set(L::DiscAmount, QStringLiteral("0.00"));
            entry::SetTextOf(window.txtPercent, QString());
            entry::SetTextOf(window.txtTotalDiscount, QString());
            return;
        }
        // Stored before the computation because ComputeItemDiscount reads the percent back from
        // the line.
        line.Set(L::DiscPercent, text::CStr(percent));
        // A percent whose discount money cannot hold is no valid entry either.
        if (!WithinMoney([&] { ComputeItemDiscount(window, qint16(line.Row())); })) {
            ui::MsgBox(QStringLiteral("Invalid entry."), ui::vbInformation);
            return;
        }
        entry::SetTextOf(window.txtPercent, line.Get(L::DiscPercent));
    }

    // Only the line's own items make its discount: the items of other lines are their lines' discounts.
    double sum = 0;
    const QString reference = line.Reference();
    const ui::GridModel &items = engine.grdPentry;
    // An empty reference stops the walk at once, leaving the sum at 0.
    for (int r = 1; r < items.Rows() && !reference.isEmpty(); ++r) {
        if (items.TextMatrix(r, I::SlipRef) == reference)
            sum += text::Val(items.TextMatrix(r, I::Discount));
    }
    entry::SetTextOf(window.txtTotalDiscount, text::CStr(sum));
    // The line takes the box's text as formatted by CStr, not the "0.00" format.
    line.Set(L::DiscAmount, entry::TextOf(window.txtTotalDiscount));
    if (window.frmPerItemDiscount)
        window.frmPerItemDiscount->hide();
    ComputeTotalsForItemDiscount(window, qint16(line.Row()));
    ui::MsgBox(QStringLiteral("Discount Computed!"), ui::vbInformation, QStringLiteral("Information!"));
    entry::SetFocusTo(window.cmdNext);
}

void ComputeItemDiscount(frmReceiptEntry &window, qint16 row)
{
    const Line line(window, row);
    // Only slip lines ("*") have item rows to discount.
    if (line.Get(L::SlipMark) != QLatin1String("*"))
        return;
    ui::GridModel &items = window.Engine().grdPentry;
    const int item = items.Row();
    // The clicked row changes only when it is an item of this line.
    if (item < 1 || item >= items.Rows() || items.TextMatrix(item, I::SlipRef) != line.Reference())
        return;
    const QString percentText = line.Get(L::DiscPercent);
    const double percent = text::IsNumeric(percentText) ? text::ToDouble(percentText) : 0;
    // A non-numeric percent counts 0. Example: 10 percent of a gross of 250 writes "25.00".
    const double discount = percent * 0.01 * text::ToDouble(items.TextMatrix(item, I::GrossAmount));
    items.SetTextMatrix(item, I::Discount, text::Format(ThroughFixed(discount), QStringLiteral("0.00")));
}

void ComputeTotalsForItemDiscount(frmReceiptEntry &window, qint16 row)
{
    clsReceiptEntry &engine = window.Engine();
    const bool registered = RegisteredCashPayer(window);
    if (registered) {
        // A registered payer's net goes to the box only; no line's NetAmount is written.
        entry::SetTextOf(window.txtNetAmount, text::FormatNumber(RegisteredEntryNet(window)));
    } else if (const Line line(window, row); !line.Reference().isEmpty()) {
        line.Set(L::NetAmount, text::FormatNumber(LineNet(window, line)));
        entry::SetTextOf(window.txtNetAmount, line.Get(L::NetAmount));
    }

    Currency total;
    if (registered) {
        // The registered payers' line is rewritten and its value becomes the total.
        total = WriteRegisteredPayersLine(window);
    } else {
        // Lines without a reference add nothing to the total.
        for (int r = 1; r < engine.grdSlips.Rows(); ++r) {
            const Line each(window, r);
            if (!each.Reference().isEmpty())
                total += LineNet(window, each);
        }
    }
    entry::SetTextOf(window.txtTotalAmount, text::FormatNumber(total.rounded(2)));
}

} // namespace totals
