/*
 * Handles the withholding-tax box. Its Change handler copies the text into the current line as
 * typed. Its Validate handler checks the text in order (blank, numeric, doctor cap, gross cap) and
 * then decides whether to recompute the totals through ComputeTotals.
 */
#include "entry/totals/modWithholdingTax.h"

#include "entry/totals/TotalsContext.h"
#include "entry/totals/modTotals.h"
#include "entry/totals/modWithholdingRule.h"
#include "platform/text/Conversions.h"
#include "platform/ui/MsgBox.h"

#include <QLineEdit>

namespace totals {

void txtWTax_Change(frmReceiptEntry &window)
{
    CurrentLineOf(window).Set(ReceiptLineCol::WTax, entry::TypedAmountOf(window.txtWTax));
}

namespace {

// Whether the receipt's total deducts the tax of the line being entered: then the total follows every tax accepted
// (a cleared one too), so that the payor never pays a total that deducts more or less than the line's tax.
bool TotalDeductsTheTax(frmReceiptEntry &window)
{
    return DeductsWithholding(window.Kind(), Site(window), entry::PaymentCodeText(window),
                              entry::TrimmedText(window.txtTransCode), RegisteredCashPayer(window));
}

} // namespace

void txtWTax_Validate(frmReceiptEntry &window, bool &cancel)
{
    const QString typed = entry::TextOf(window.txtWTax);
    // A cleared box is accepted without checks; the Change handler has already put the blank into
    // WTax.
    if (text::Trim(typed).isEmpty()) {
        if (TotalDeductsTheTax(window))
            ComputeTotals(window, window.Engine().CurrentLine);
        return;
    }
    if (!text::IsMoneyAmount(typed)) {
        ui::MsgBox(QLatin1String(InvalidWithholdingTaxMessage), ui::vbExclamation);
        cancel = true;
        return;
    }
    const double value = text::TrimToDouble(typed);
    // The 100 cap is checked on the typed value whatever the gross, before the gross check.
    if (entry::TrimmedText(window.txtChargeSlip).startsWith(QLatin1String("MD")) && value > 100) {
        ui::MsgBox(QStringLiteral("Withholding tax must not be greater than 100!"), ui::vbCritical);
        cancel = true;
        return;
    }
    // Example: gross 1,000.00 and discount 950.00 leave 50.00, so a tax of 60 is refused while 50
    // passes.
    if (text::TrimToDouble(entry::TextOf(window.txtGrossAmount)) -
            text::TrimToDouble(entry::TextOf(window.txtTotalDiscount)) <
        value) {
        ui::MsgBox(QStringLiteral("Withholding tax must not be greater than Gross Amount!"), ui::vbCritical);
        cancel = true;
        return;
    }

    // Besides the shared rule, the standard window recomputes for "CO" and "CA" codes, and the
    // sequence-mode window at FOTB for "CR" and "28". When the rule does not deduct, a recompute
    // leaves the tax out of the net and the total.
    bool recompute = PaymentCodeIs(window, "CO");
    if (IsStandard(window)) {
        recompute = recompute || PaymentCodeIs(window, "CA");
    } else if (IsSequence(window) && ClientIs(window, "FOTB")) {
        const QString code = entry::TrimmedText(window.txtTransCode);
        recompute = recompute || code == QLatin1String("CR") || code == QLatin1String("28");
    }
    if (recompute || TotalDeductsTheTax(window))
        ComputeTotals(window, window.Engine().CurrentLine);
}

} // namespace totals
