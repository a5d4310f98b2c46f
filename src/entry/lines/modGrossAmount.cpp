/*
 * Keeps a line's amount box in step with the grid and checks it. Change copies the typed amount
 * into the current line of grdSlips on every edit. Validate checks the amount when the focus
 * leaves, stores the accepted value, and has the Totals slice recompute the totals. LostFocus
 * sends a single-amount payment on to the cash box. The payment code's leading letters choose each
 * case: a single-amount payment fills the total, net and change boxes; a cash payment may store a
 * credit line's amount negated; an "IN" payment is checked against the hospital bill.
 */
#include "entry/lines/modGrossAmount.h"

#include "entry/payor/PayorControls.h"
#include "entry/window/EntryControls.h"
#include "entry/window/frmReceiptEntry.h"
#include "main/WorkstationState.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/MsgBox.h"

#include <QLineEdit>

namespace lines {

using entry::CheckPaymentText;
using payor::PaymentCodeText;
using payor::SetTextOf;
using payor::TextOf;

namespace {

// A view of one row of grdSlips. Row 0 and rows past the end are treated as absent, so reads give
// an empty text and writes do nothing; a negative column is ignored the same way.
struct Line
{
    frmReceiptEntry &window;
    int row;

    ui::GridModel &Grid() const { return window.Engine().grdSlips; }
    bool Exists() const { return row >= 1 && row < Grid().Rows(); }
    QString Get(int column) const { return Exists() && column >= 0 ? Grid().TextMatrix(row, column) : QString(); }
    void Set(int column, const QString &text) const
    {
        if (Exists() && column >= 0)
            Grid().SetTextMatrix(row, column, text);
    }
};

// The row is fixed when the view is taken, so a handler keeps that row even if CurrentLine changes
// later in the handler.
Line CurrentLineOf(frmReceiptEntry &window)
{
    return Line{window, window.Engine().CurrentLine};
}

bool StartsWith(const QString &text, const char *letters)
{
    return text.startsWith(QLatin1String(letters));
}

bool LumpSumSeparate(frmReceiptEntry &window)
{
    return window.Engine().Workstation().SiteSettings.isAllowLumpsumSeparate;
}

// The line's loyalty amounts from the text, for a manual line (no slip mark).
void SetLoyaltyAmounts(frmReceiptEntry &window, const Line &line, const QString &text)
{
    const ReceiptLineColumns &cols = window.Engine().LineCols();
    // A line with a slip mark keeps its loyalty amounts. For a manual line with WithLoyaltyPoints
    // "Y" and WithLoyaltyPointsDr "N", the text "100.00" gives LoyaltyAmount "100.00" and an empty
    // LoyaltyAmountDr.
    if (!line.Get(ReceiptLineCol::SlipMark).isEmpty())
        return;
    line.Set(cols.LoyaltyAmount, line.Get(cols.WithLoyaltyPoints) == QStringLiteral("Y") ? text : QString());
    line.Set(cols.LoyaltyAmountDr, line.Get(cols.WithLoyaltyPointsDr) == QStringLiteral("Y") ? text : QString());
}

// The in-patient bill check: Cancel for a bill of 0, or for an amount above the bill that is not confirmed.
void CheckAgainstHospitalBill(frmReceiptEntry &window, double value, bool &cancel)
{
    // The amount and the bill go through the same format-and-read round trip, so they are compared
    // as their formatted texts read.
    const double amount = text::ToDouble(text::FormatNumber(value));
    const double bill = text::ToDouble(text::FormatNumber(text::ToDouble(window.Engine().BillOnlyAmount)));
    if (bill == 0) {
        ui::MsgBox(QStringLiteral("The Total Hospital Bill is zero. Please validate your entry before proceeding."),
                   ui::vbCritical, QStringLiteral("Important!"));
        cancel = true;
    } else if (amount > bill) {
        // No is the default button, so pressing Enter refuses the amount; any answer but Yes sets
        // cancel.
        if (ui::MsgBox(QStringLiteral("The amount entered is greater than the total Hospital Bill. Are you sure you "
                                      "want to proceed?"),
                       ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2,
                       QStringLiteral("Verification")) != ui::vbYes)
            cancel = true;
    }
}

} // namespace

bool CheckSingleAmount(frmReceiptEntry &window, bool &cancel)
{
    const std::optional<double> value = CheckPaymentText(TextOf(window.txtGrossAmount));
    if (!value) {
        cancel = true;
        return false;
    }
    // Total and net both get the formatted value; the change box is emptied, so an earlier change
    // never stands beside a new total.
    SetTextOf(window.txtTotalAmount, text::FormatNumber(*value));
    SetTextOf(window.txtNetAmount, text::FormatNumber(*value));
    SetTextOf(window.txtChange, QString());
    return true;
}

bool CheckAmountNumber(const QString &typed, bool &cancel)
{
    if (text::IsMoneyAmount(typed))
        return true;
    ui::MsgBox(QLatin1String(InvalidAmountMessage), ui::vbExclamation);
    cancel = true;
    return false;
}

bool CheckAmountAboveZero(double value, bool &cancel)
{
    if (value > 0)
        return true;
    ui::MsgBox(QStringLiteral("Amount must not be equal or less than zero."), ui::vbOKOnly);
    cancel = true;
    return false;
}

double RoundedAmount(const QString &text)
{
    // Text that is not numeric falls back to Val's leading-number reading instead of the "0.00"
    // formatting.
    if (!text::IsNumeric(text))
        return text::Val(text);
    return text::ToDouble(text::Format(text, QStringLiteral("0.00")));
}

QString CreditNegatedAmount(const QString &text, const QString &drCr)
{
    // Only a "C" line is rounded and negated, so "150" gives "-150"; any other DrCr returns the
    // typed text unrounded.
    return drCr == QStringLiteral("C") ? text::CStr(-RoundedAmount(text)) : text;
}

QString CreditPlainAmount(const QString &text, const QString &drCr)
{
    // A "C" line is still rounded and rewritten through CStr, only not negated.
    return drCr == QStringLiteral("C") ? text::CStr(RoundedAmount(text)) : text;
}

void txtGrossAmount_Change(frmReceiptEntry &window)
{
    clsReceiptEntry &entry = window.Engine();
    const QString typed = entry::TypedAmountOf(window.txtGrossAmount);
    const QString code = PaymentCodeText(window);
    const Line line = CurrentLineOf(window);

    if (entry.RegisteredCashPayer) {
        if (entry.CurrentLine == 1) {
            const Line first{window, 1};
            first.Set(ReceiptLineCol::GrossAmount, CreditNegatedAmount(typed, first.Get(ReceiptLineCol::DrCr)));
        }
        SetTextOf(window.txtNetAmount, text::FormatNumber(text::Val(typed)));
    } else if (StartsWith(code, "CA")) {
        line.Set(ReceiptLineCol::GrossAmount, CreditNegatedAmount(typed, line.Get(ReceiptLineCol::DrCr)));
    } else {
        line.Set(ReceiptLineCol::GrossAmount, typed);
        // Other codes store the typed text as it is; DE, OT, and LU without separate lump sums
        // also mirror it into the net and total boxes.
        if (StartsWith(code, "DE") || StartsWith(code, "OT") || (StartsWith(code, "LU") && !LumpSumSeparate(window))) {
            SetTextOf(window.txtNetAmount, typed);
            SetTextOf(window.txtTotalAmount, typed);
        }
    }

    if (entry.Workstation().SiteSettings.isLoyaltyCard) {
        // With loyalty cards on, the current line's amount is overwritten by the plain typed text,
        // replacing a negated credit amount stored above.
        line.Set(ReceiptLineCol::GrossAmount, typed);
        SetLoyaltyAmounts(window, line, typed);
    }
}

void txtGrossAmount_GotFocus(frmReceiptEntry &window)
{
    payor::SetFocusColour(window, window.txtGrossAmount, 1);
}

void txtGrossAmount_LostFocus(frmReceiptEntry &window)
{
    payor::SetFocusColour(window, window.txtGrossAmount, 0);
    const QString code = PaymentCodeText(window);
    const bool singleAmount = StartsWith(code, "DE") || StartsWith(code, "OT") || StartsWith(code, "PA") ||
                              (StartsWith(code, "LU") && !LumpSumSeparate(window));
    // The focus moves only when the cash box exists and is enabled; "PA" counts here, though
    // Change does not mirror it.
    if (singleAmount && window.txtCashAmount && window.txtCashAmount->isEnabled())
        payor::SetFocusTo(window.txtCashAmount);
}

void txtGrossAmount_Validate(frmReceiptEntry &window, bool &cancel)
{
    clsReceiptEntry &entry = window.Engine();
    const SiteSettingsRecord &site = entry.Workstation().SiteSettings;
    const QString typed = TextOf(window.txtGrossAmount);
    const QString code = PaymentCodeText(window);
    const Line line = CurrentLineOf(window);

    // This test matches single letters L, P and D, so it catches more codes than the two-letter
    // prefixes of Change and LostFocus.
    const bool singleAmount = (StartsWith(code, "L") && !site.isAllowLumpsumSeparate) || StartsWith(code, "OT") ||
                              StartsWith(code, "P") || StartsWith(code, "D");
    if (singleAmount) {
        if (!CheckSingleAmount(window, cancel))
            return;
        // An L code only checks and fills the boxes; OT, P and D also store the total box's
        // formatted amount as the line's gross and net.
        if (StartsWith(code, "OT") || StartsWith(code, "P") || StartsWith(code, "D")) {
            const QString total = TextOf(window.txtTotalAmount);
            line.Set(ReceiptLineCol::GrossAmount, total);
            line.Set(ReceiptLineCol::NetAmount, total);
            if (site.isLoyaltyCard)
                SetLoyaltyAmounts(window, line, total);
        }
        return;
    }

    // Every other code needs a valid number above zero; a failing check has already shown its
    // message and set cancel.
    if (!CheckAmountNumber(typed, cancel))
        return;
    const double value = text::ToDouble(typed);
    if (!CheckAmountAboveZero(value, cancel))
        return;

    if (StartsWith(code, "CA")) {
        if (entry.RegisteredCashPayer) {
            if (entry.CurrentLine == 1) {
                const Line first{window, 1};
                first.Set(ReceiptLineCol::GrossAmount, CreditNegatedAmount(typed, first.Get(ReceiptLineCol::DrCr)));
            }
        } else {
            // With cashier multiple discount set to 1 on a group-D revenue, a credit line is
            // stored negated; otherwise it is stored as a positive rounded number.
            const bool groupD =
                site.ActivateCashierMultipleDiscount == 1 && window.Slices().Slips->IsRevenueGroupD(window);
            const QString drCr = line.Get(ReceiptLineCol::DrCr);
            line.Set(ReceiptLineCol::GrossAmount,
                     groupD ? CreditNegatedAmount(typed, drCr) : CreditPlainAmount(typed, drCr));
        }
    } else if (StartsWith(code, "IN")) {
        // An "IN" payment is only checked here; the line keeps what Change stored.
        CheckAgainstHospitalBill(window, value, cancel);
    } else {
        const QString trans = text::Trim(TextOf(window.txtTransCode));
        // The sequence-mode window's deduction codes are WT and CD only.
        const bool deduction = StartsWith(code, "LU") &&
                               (trans == QStringLiteral("WT") || trans == QStringLiteral("CD") ||
                                (trans == QStringLiteral("VE") && window.Kind() != EntryWindowKind::SequenceMode));
        line.Set(ReceiptLineCol::GrossAmount,
                 deduction ? CreditNegatedAmount(typed, line.Get(ReceiptLineCol::DrCr)) : typed);
    }

    // The amount is replaced by its formatted form in both the grid and the box, so the grid and
    // the box agree.
    if (site.isLoyaltyCard) {
        const QString regional = text::FormatNumber(value);
        line.Set(ReceiptLineCol::GrossAmount, regional);
        SetTextOf(window.txtGrossAmount, regional); // its Change runs here, nested
        SetLoyaltyAmounts(window, line, TextOf(window.txtGrossAmount));
    }
    // This is also reached after the hospital-bill check sets cancel, because that check does not
    // return early.
    window.Slices().Totals->ComputeTotals(window, entry.CurrentLine);
}

} // namespace lines
