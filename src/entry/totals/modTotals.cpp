/*
 * Works out a receipt's money figures from grdSlips and grdPentry. ComputeTotals first settles the
 * current line's net (Step A) and then sums every line (Step B). Both steps use LineWithholding
 * and LineVatExemption, so a line's net and the total subtract the same parts. A registered cash
 * payer instead goes through the entry boxes and WriteRegisteredPayersLine. txtNetAmount_Change
 * copies the Sub Total box back into the current line.
 */
#include "entry/totals/modTotals.h"

#include "entry/totals/TotalsContext.h"
#include "entry/totals/modWithholdingRule.h"
#include "main/WorkstationState.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"

#include <QComboBox>
#include <QLineEdit>

namespace totals {

namespace {

namespace L = ReceiptLineCol;
namespace I = ReceiptLineItemCol;

// A row holds a line when it has a reference, or an amount without one (a line typed without a charge slip): the
// save posts every row with an amount, so the total counts each of them.
bool HoldsLine(const Line &line)
{
    // Example: a row with no reference but a gross of 250.00 counts, while a row with neither is
    // skipped.
    return !line.Reference().isEmpty() || Amount(line.Get(L::GrossAmount)) != text::Currency();
}

} // namespace

text::Currency LineWithholding(frmReceiptEntry &window, const Line &line, const QString &transCode)
{
    // The payment code is passed as the combo's whole text; the rule itself looks only at its
    // leading letters.
    const bool deducts = DeductsWithholding(window.Kind(), Site(window), entry::PaymentCodeText(window), transCode,
                                            RegisteredCashPayer(window));
    return deducts ? Amount(line.Get(L::WTax)) : text::Currency();
}

text::Currency LineVatExemption(frmReceiptEntry &window, const Line &line)
{
    return IsStandard(window) ? Amount(line.Get(L::VatExemption)) : text::Currency();
}

void ComputeTotals(frmReceiptEntry &window, qint16 row)
{
    clsReceiptEntry &engine = window.Engine();
    const SiteSettingsRecord &site = Site(window);
    const bool registered = RegisteredCashPayer(window);

    // Step A.
    if (registered) {
        entry::SetTextOf(window.txtNetAmount, text::FormatNumber(RegisteredEntryNet(window)));
    } else if (const Line line(window, row); HoldsLine(line)) {
        const text::Currency gross = Amount(line.Get(L::GrossAmount));
        const text::Currency discount = Amount(line.Get(L::DiscAmount));
        text::Currency vatExemption;
        const QString type = entry::TextOf(window.cboClass);
        // Only a slip whose reference starts "PH" takes the loaded slip's VatDeduction, and only
        // in the standard window, with the site's switch at 1 and a class starting "PW" or "CF".
        // Every other line keeps 0.
        if (IsStandard(window) && site.ActivateBIRVatExemptMeds == 1 &&
            entry::TextOf(window.txtChargeSlip).startsWith(QLatin1String("PH")) &&
            (type.startsWith(QLatin1String("PW")) || type.startsWith(QLatin1String("CF"))))
            vatExemption = text::Currency(engine.LoadedSlip.VatDeduction).rounded(2);
        const text::Currency wtax = LineWithholding(window, line, text::Trim(entry::TextOf(window.txtTransCode)));
        // Example: gross 1,000.00, discount 200.00, withholding 10.00 and exemption 50.00 give a
        // net of 740.00.
        line.Set(L::NetAmount, text::FormatNumber(gross - (discount + wtax + vatExemption)));
        if (IsStandard(window))
            line.Set(L::VatExemption, vatExemption != text::Currency() ? text::FormatNumber(vatExemption) : QString());
        if (site.isLoyaltyCard && !IsTemporary(window)) {
            const ReceiptLineColumns &cols = engine.LineCols();
            text::Currency patient, doctor;
            SumFlaggedNetAmounts(window, row, QStringLiteral("Px"), patient);
            SumFlaggedNetAmounts(window, row, QStringLiteral("Dr"), doctor);
            line.Set(cols.LoyaltyAmount, text::FormatNumber(patient));
            line.Set(cols.LoyaltyAmountDr, text::FormatNumber(doctor));
        }
        // Its Change writes the same text back into NetAmount of CurrentLine.
        entry::SetTextOf(window.txtNetAmount, line.Get(L::NetAmount));
    }

    // Step B.
    text::Currency total;
    if (registered) {
        total = WriteRegisteredPayersLine(window);
    } else {
        const ui::GridModel &lines = engine.grdSlips;
        // Row 0 is never summed. Each row is recomputed from its own cells, using its stored
        // TransCode rather than the trimmed box.
        for (int r = 1; r < lines.Rows(); ++r) {
            const Line each(window, r);
            if (!HoldsLine(each))
                continue;
            total += Amount(each.Get(L::GrossAmount)) -
                     (Amount(each.Get(L::DiscAmount)) + LineWithholding(window, each, each.Get(L::TransCode)) +
                      LineVatExemption(window, each));
        }
    }
    // Each line's difference is summed unrounded, and only the total is rounded to two decimals
    // before display.
    entry::SetTextOf(window.txtTotalAmount, text::FormatNumber(total.rounded(2)));
}

text::Currency RegisteredEntryNet(frmReceiptEntry &window)
{
    return Amount(entry::TextOf(window.txtGrossAmount)) - Amount(entry::TextOf(window.txtTotalDiscount));
}

text::Currency WriteRegisteredPayersLine(frmReceiptEntry &window)
{
    const ui::GridModel &items = window.Engine().grdPentry;
    text::Currency gross, discount;
    for (int r = 1; r < items.Rows(); ++r) {
        gross += Amount(items.TextMatrix(r, I::GrossAmount));
        discount += Amount(items.TextMatrix(r, I::Discount));
    }
    // The sums stay unrounded in the line's gross and discount. Only the net is rounded, and that
    // net is what ComputeTotals shows as the total.
    const text::Currency rounded = (gross - discount).rounded(2);
    // The receipt's one line (its reference "CASH"), whose items are every item row: its gross and discount are its
    // items', and its net what the payor pays, so that what the receipt records of the line agrees with its items
    // and the save deducts, writes and prints the items' discounts as the line's.
    const Line line(window, 1);
    line.Set(L::GrossAmount, text::FormatNumber(gross));
    line.Set(L::DiscAmount, text::FormatNumber(discount));
    line.Set(L::NetAmount, text::FormatNumber(rounded));
    return rounded;
}

void SumFlaggedNetAmounts(frmReceiptEntry &window, qint16 row, const QString &whose, text::Currency &amount)
{
    // Reset first, so a missing row or an unflagged line gives 0 rather than the caller's previous
    // value.
    amount = text::Currency();
    const Line line(window, row);
    if (!line.Exists())
        return;
    const QString yes = QStringLiteral("Y");
    if (!line.Get(L::SlipMark).isEmpty()) {
        // On a slip line, any whose other than "Px" reads the doctor's flag.
        const int flag = whose == QLatin1String("Px") ? I::WithLoyaltyPoints : I::WithLoyaltyPointsDr;
        const QString reference = line.Reference();
        const ui::GridModel &items = window.Engine().grdPentry;
        for (int r = 1; r < items.Rows(); ++r) {
            // Example: two items of this slip flagged "Y", 300.00 less 30.00 and 100.00 less 0,
            // give 370.00; items of other slips never count.
            if (items.TextMatrix(r, I::SlipRef) == reference && items.TextMatrix(r, flag) == yes)
                amount += text::Currency(text::ToDouble(items.TextMatrix(r, I::GrossAmount)) -
                                         text::ToDouble(items.TextMatrix(r, I::Discount)));
        }
        return;
    }
    const ReceiptLineColumns &cols = window.Engine().LineCols();
    // NoColumn marks a whose that matches neither flag column, so no cell is read for it.
    int flag = NoColumn;
    if (whose == QLatin1String("Px"))
        flag = cols.WithLoyaltyPoints;
    else if (whose == QLatin1String("Dr"))
        flag = cols.WithLoyaltyPointsDr;
    if (flag != NoColumn && line.Get(flag) == yes)
        amount = text::Currency(text::ToDouble(line.Get(L::GrossAmount)) - text::ToDouble(line.Get(L::DiscAmount)));
}

double GetVatExemptAmount(frmReceiptEntry &window)
{
    if (!window.Engine().IsORWindow())
        return 0;
    const ui::GridModel &items = window.Engine().grdPentry;
    double sum = 0;
    for (int r = 1; r < items.Rows(); ++r)
        sum += text::Val(items.TextMatrix(r, I::VatExempt));
    return sum;
}

void txtNetAmount_Change(frmReceiptEntry &window)
{
    // WriteRegisteredPayersLine writes this payer's NetAmount from the item rows. The Sub Total
    // box holds only the entry's net, so it must not overwrite that value.
    if (RegisteredCashPayer(window))
        return;
    CurrentLineOf(window).Set(L::NetAmount, entry::TextOf(window.txtNetAmount));
}

} // namespace totals
