/*
 * Checks and mirrors the transaction code and gross amount of the current slip line for the
 * manual-OR and temporary-receipt windows. Every grid access goes through OlderLine, which reads
 * or writes row CurrentLine of grdSlips only when that row and the column exist, so an
 * out-of-range line is skipped. Under a payment code beginning "CO" the code box takes company
 * codes (HB, MD, and CP in the temporary window). Any other payment code sends the typed code to
 * RevenueCode, which looks it up in the patient-lookup listing and writes it through
 * WriteRevenueLine. Validate handlers refuse by setting cancel, and amount checks that pass end by
 * recomputing totals for CurrentLine.
 */
#include "entry/lines/modOlderWindowLines.h"

#include "entry/lines/modGrossAmount.h"
#include "entry/lines/modTransCode.h"
#include "entry/payor/PayorControls.h"
#include "entry/window/frmReceiptEntry.h"
#include "hospital/clsSivarro.h"
#include "lookups/clsAssess.h"
#include "lookups/clsRevenue.h"
#include "main/WorkstationState.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/MsgBox.h"

#include <QLineEdit>

namespace lines {

using payor::PaymentCodeText;
using payor::SetEnabled;
using payor::SetFocusTo;
using payor::SetTextOf;
using payor::TextOf;

namespace {

// The refusal text that both windows' company-code checks show for a code they do not take.
const char *const kCompanyCodes = "Please type HB for Hospital Bill or MD for Professional Fee.";

// Row CurrentLine of grdSlips, for a column the window has.
struct OlderLine
{
    // Held by reference. CurrentLine is read at each call, so one OlderLine follows the entry if
    // CurrentLine moves.
    clsReceiptEntry &entry;

    bool Has(int column) const
    {
        // Rows below 1 and negative or too-large columns fail. Get then gives an empty string and
        // Set writes nothing.
        return column >= 0 && column < entry.grdSlips.Cols() && entry.CurrentLine >= 1 &&
               entry.CurrentLine < entry.grdSlips.Rows();
    }
    QString Get(int column) const
    {
        return Has(column) ? entry.grdSlips.TextMatrix(entry.CurrentLine, column) : QString();
    }
    void Set(int column, const QString &text) const
    {
        if (Has(column))
            entry.grdSlips.SetTextMatrix(entry.CurrentLine, column, text);
    }
};

// The prefix test is case-sensitive: "ca" does not begin with "CA".
bool Begins(const QString &text, const char *letters)
{
    return text.startsWith(QLatin1String(letters));
}

QString CreditNegated(const OlderLine &line, const QString &text)
{
    // The line's own DrCr column decides how CreditNegatedAmount treats the text.
    return CreditNegatedAmount(text, line.Get(ReceiptLineCol::DrCr));
}

// A manual line's loyalty amounts (the manual-OR window's columns): the text where the line earns points.
void SetLoyaltyAmounts(const OlderLine &line, const QString &text)
{
    const ReceiptLineColumns &cols = line.entry.LineCols();
    // A line with any SlipMark text keeps the loyalty amounts it already has.
    if (!line.Get(ReceiptLineCol::SlipMark).isEmpty())
        return;
    // Each amount takes the text only where its own flag column is exactly "Y". Otherwise it is
    // cleared, so a line that stops earning points loses its old amount.
    line.Set(cols.LoyaltyAmount, line.Get(cols.WithLoyaltyPoints) == QStringLiteral("Y") ? text : QString());
    line.Set(cols.LoyaltyAmountDr, line.Get(cols.WithLoyaltyPointsDr) == QStringLiteral("Y") ? text : QString());
}

void Refuse(const QString &message, int buttons, bool &cancel, const QString &title = QString())
{
    // The box is shown before cancel is set. This helper only ever sets cancel to true and never
    // clears it.
    ui::MsgBox(message, buttons, title);
    cancel = true;
}

// "HB" (and in the temporary-receipt window "CP") of a company payment: the line pays the hospital bill.
void HospitalBillCode(frmReceiptEntry &window)
{
    // Either HB or CP ends as "CP". The item code is cleared and locked, so the line only takes an
    // amount.
    SetTextOf(window.txtTransCode, QStringLiteral("CP"));
    SetTextOf(window.txtItemCode, QString());
    SetEnabled(window.txtItemCode, false);
    SetEnabled(window.txtGrossAmount, true);
    SetFocusTo(window.txtGrossAmount);
}

// A revenue code of the revenue listing, written into the line; loyalty: mark the line where it earns points.
void RevenueCode(frmReceiptEntry &window, bool loyalty, bool &cancel)
{
    clsReceiptEntry &entry = window.Engine();
    const OlderLine line{entry};
    const std::shared_ptr<clsSivarro> listing = entry.Workstation().PatientLookup;
    // With no lookup object or no match, the line is left untouched and cancel keeps the focus in
    // the box.
    if (!listing || !listing->SearchListing(101, TextOf(window.txtTransCode))) {
        cancel = true;
        return;
    }
    const clsSivarro::RevenueData &found = listing->Revenue();

    // Only the manual-OR window asks for loyalty marking, and only when the site has cards on. If
    // the query returns no row, WithLoyaltyPoints keeps its previous value.
    if (loyalty && entry.Workstation().SiteSettings.isLoyaltyCard) {
        db::Recordset marked = SharedConnection().OpenRecordset(
            QStringLiteral("select dbo.fn_RevenueForLoyaltyPoints(") + db::SqlQuote(found.RevenueID) +
            QStringLiteral(") as WithLoyalty from PATIENT_DATA..tbHospitalInfo"));
        if (!marked.EOF_())
            line.Set(entry.LineCols().WithLoyaltyPoints, marked.Text(QStringLiteral("WithLoyalty")));
        marked.Close();
    }

    // After this call the box holds the line's TransCode, so LoadRevenueInfo below is given that
    // code rather than the raw typing.
    WriteRevenueLine(window, RevenueLine{found.RevenueID, found.Revenue, found.AccountCode, found.GroupCode});

    const bool cash = Begins(PaymentCodeText(window), "CA");
    if (cash) {
        // The lookup object is created once and kept on the entry. RevenueWithItems falls back to
        // empty when the code's info is not found.
        if (!entry.RevenueLookup)
            entry.RevenueLookup = std::make_shared<clsRevenue>();
        entry.RevenueWithItems = entry.RevenueLookup->LoadRevenueInfo(TextOf(window.txtTransCode))
                                     ? entry.RevenueLookup->WithItems()
                                     : QString();
    }
    const QString amount = TextOf(window.txtGrossAmount);
    // The amount already in the box goes into the line. On a cash receipt it is passed through
    // CreditNegated against the DrCr that WriteRevenueLine just wrote.
    line.Set(ReceiptLineCol::GrossAmount, cash ? CreditNegated(line, amount) : amount);
    // Totals are recomputed only after the line is complete.
    window.Slices().Totals->ComputeTotals(window, entry.CurrentLine);
}

bool IsSokan(frmReceiptEntry &window)
{
    // The client code must match "SOKAN" exactly, including case.
    return window.Engine().Workstation().SiteSettings.ClientCode == QStringLiteral("SOKAN");
}

double HospitalBill(frmReceiptEntry &window)
{
    return text::ToDouble(TextOf(window.txtTotalHospbill));
}

} // namespace

void OlderWindow_txtTransCode_Change(frmReceiptEntry &window)
{
    // Unlike lines::txtTransCode_Change, there is no registered-cash-payer exception here.
    OlderLine{window.Engine()}.Set(ReceiptLineCol::TransCode, TextOf(window.txtTransCode));
}

void OlderWindow_txtGrossAmount_LostFocus(frmReceiptEntry &window)
{
    payor::SetFocusColour(window, window.txtGrossAmount, 0);
}

// ---- The manual-OR window ---------------------------------------------------------------------------------

namespace manualor {

// The arguments are passed in this order: reference, result code, revenue code, a literal '2',
// then account number. ProfessionalFeeSearch sends '1' in that position with empty middle
// arguments.
QString ChosenFeeQuery(const QString &reference, const QString &resultCode, const QString &revenueCode,
                       const QString &accountNumber)
{
    return QStringLiteral("Billing..spCash_SearchProfCharges ") + db::SqlQuote(reference) + QLatin1Char(',') +
           db::SqlQuote(resultCode) + QLatin1Char(',') + db::SqlQuote(revenueCode) + QStringLiteral(",'2', ") +
           db::SqlQuote(accountNumber);
}

namespace {

// "MD" of a company payment: the professional fee the cashier picks becomes the line.
void ProfessionalFee(frmReceiptEntry &window, bool &cancel)
{
    clsReceiptEntry &entry = window.Engine();
    const OlderLine line{entry};
    // The picker is created once and kept on the entry, so its fields carry over between picks.
    // PatientName is filled from the reference box txtChargeSlip.
    if (!entry.AssessPicker)
        entry.AssessPicker = std::make_shared<clsAssess>();
    clsAssess &picker = *entry.AssessPicker;
    picker.PatientName = text::Trim(TextOf(window.txtChargeSlip));
    picker.AccountNum = text::Trim(TextOf(window.txtAccountNum));
    // When the pick is declined, the box is reopened and emptied, and cancel keeps the focus
    // there.
    if (!picker.ShowPFForm()) {
        SetEnabled(window.txtTransCode, true);
        SetTextOf(window.txtTransCode, QString());
        cancel = true;
        return;
    }

    db::ConnectionPtr connection = CurrentUserConnection();
    db::Recordset fee;
    // With no connection the recordset stays unopened, and the check below treats that the same as
    // finding no fee.
    if (connection)
        fee = connection->OpenRecordset(ChosenFeeQuery(text::Trim(TextOf(window.txtChargeSlip)), picker.ResultCode,
                                                       picker.RevenueCode, text::Trim(TextOf(window.txtAccountNum))));
    // Only an open recordset is closed. Here the box is reopened but keeps its text, unlike a
    // declined pick.
    if (!fee.IsOpen() || fee.EOF_()) {
        if (fee.IsOpen())
            fee.Close();
        SetEnabled(window.txtTransCode, true);
        cancel = true;
        return;
    }

    const QString description = fee.Text(QStringLiteral("Description"));
    const QString itemCode = fee.Text(QStringLiteral("ItemCode"));
    const QString amount = text::FormatNumber(text::ToDouble(fee.Text(QStringLiteral("GrossAmount"))));
    line.Set(ReceiptLineCol::Description, description);
    line.Set(ReceiptLineCol::ItemID, itemCode);
    line.Set(ReceiptLineCol::GrossAmount, amount);
    line.Set(ReceiptLineCol::DiscAmount, QStringLiteral("0.00"));
    line.Set(ReceiptLineCol::SourceID, fee.Text(QStringLiteral("DeptCode")));

    // A picked fee always becomes account "8", code "FP" and side "P", whatever the cashier typed.
    SetTextOf(window.txtAccountCode, QStringLiteral("8"));
    SetTextOf(window.txtTransCode, QStringLiteral("FP"));
    entry.LineDrCr = QStringLiteral("P");

    SetTextOf(window.txtGrossAmount, amount);
    SetTextOf(window.txtNetAmount, amount);
    SetTextOf(window.txtParticulars, description);
    SetTextOf(window.txtItemCode, itemCode);

    // These two are copied only after the boxes are set, so the grid's TransCode receives "FP" and
    // not "MD".
    line.Set(ReceiptLineCol::Reference, TextOf(window.txtChargeSlip));
    line.Set(ReceiptLineCol::TransCode, TextOf(window.txtTransCode));

    fee.Close();
    SetEnabled(window.txtWTax, true);
    line.Set(ReceiptLineCol::DoctorWithTax, QStringLiteral("Y"));
    line.Set(ReceiptLineCol::DoctorOtherFlag, QStringLiteral("Y"));

    SetEnabled(window.txtItemCode, false);
    SetEnabled(window.txtGrossAmount, true);
    SetEnabled(window.txtParticulars, true);

    // Particulars validation runs directly with a throwaway flag, so a refusal there does not
    // cancel this code check.
    bool keep = false;
    window.Slices().Payor->txtParticulars_Validate(window, keep);
}

} // namespace

void txtTransCode_Validate(frmReceiptEntry &window, bool &cancel)
{
    // Any payment code not beginning "CO" takes a revenue code, with loyalty marking.
    if (!Begins(PaymentCodeText(window), "CO")) {
        RevenueCode(window, true, cancel);
        return;
    }
    // The code is trimmed, so " HB " is accepted, but the compare is case-sensitive, so "hb" is
    // refused.
    const QString code = text::Trim(TextOf(window.txtTransCode));
    if (code == QStringLiteral("HB"))
        HospitalBillCode(window);
    else if (code == QStringLiteral("MD"))
        ProfessionalFee(window, cancel);
    else
        Refuse(QString::fromLatin1(kCompanyCodes), ui::vbCritical, cancel);
}

void txtGrossAmount_Change(frmReceiptEntry &window)
{
    clsReceiptEntry &entry = window.Engine();
    const OlderLine line{entry};
    const QString typed = entry::TypedAmountOf(window.txtGrossAmount);
    // On a cash receipt the line gets the credit-negated text.
    line.Set(ReceiptLineCol::GrossAmount, Begins(PaymentCodeText(window), "CA") ? CreditNegated(line, typed) : typed);
    if (entry.Workstation().SiteSettings.isLoyaltyCard) {
        // Under loyalty cards this replaces the negated value with the text as typed.
        line.Set(ReceiptLineCol::GrossAmount, typed);
        SetLoyaltyAmounts(line, typed);
    }
}

void txtGrossAmount_Validate(frmReceiptEntry &window, bool &cancel)
{
    clsReceiptEntry &entry = window.Engine();
    const OlderLine line{entry};
    const bool loyalty = entry.Workstation().SiteSettings.isLoyaltyCard;
    const QString code = PaymentCodeText(window);
    const QString typed = TextOf(window.txtGrossAmount);

    // For codes beginning P, L or D, CheckSingleAmount decides. P and D then put txtTotalAmount
    // into both gross and net, and L leaves the line alone. None of these three recomputes totals.
    if (Begins(code, "P") || Begins(code, "L") || Begins(code, "D")) {
        if (!CheckSingleAmount(window, cancel))
            return;
        if (Begins(code, "P") || Begins(code, "D")) {
            const QString total = TextOf(window.txtTotalAmount);
            line.Set(ReceiptLineCol::GrossAmount, total);
            line.Set(ReceiptLineCol::NetAmount, total);
            if (loyalty)
                SetLoyaltyAmounts(line, total);
        }
        return;
    }

    // At SOKAN, a code beginning "M" is checked against the hospital bill. Example: with a bill of
    // 1000, 1200 is refused and 1000 is accepted, because only a bill below the value refuses.
    if (IsSokan(window) && Begins(code, "M")) {
        if (!CheckAmountNumber(typed, cancel))
            return;
        const double value = text::ToDouble(typed);
        if (!CheckAmountAboveZero(value, cancel))
            return;
        if (HospitalBill(window) < value) {
            Refuse(QStringLiteral("Amount must not be greater than total medicare."), ui::vbOKOnly, cancel);
            return;
        }
        // The formatted value is written to the line and then echoed into the box.
        line.Set(ReceiptLineCol::GrossAmount, text::FormatNumber(value));
        SetTextOf(window.txtGrossAmount, line.Get(ReceiptLineCol::GrossAmount)); // its Change runs here, nested
        // This reads the box after the nested Change has run.
        SetLoyaltyAmounts(line, TextOf(window.txtGrossAmount));
        window.Slices().Totals->ComputeTotals(window, entry.CurrentLine);
        return;
    }

    if (!CheckAmountNumber(typed, cancel))
        return;
    const double value = text::ToDouble(typed);
    // The bill is checked before the amount's sign, as the site's rule has it.
    if (IsSokan(window) && TextOf(window.txtChargeSlip) == QStringLiteral("HB") && HospitalBill(window) < value) {
        Refuse(QStringLiteral("AMOUNT entered is greater than TOTAL HOSPITAL BILL."), ui::vbCritical, cancel,
               QStringLiteral("Warning!"));
        return;
    }
    if (!CheckAmountAboveZero(value, cancel))
        return;
    // Only "CA" codes negate here, while the temporary window negates any code beginning "C".
    line.Set(ReceiptLineCol::GrossAmount, Begins(code, "CA") ? CreditNegated(line, typed) : typed);
    if (loyalty)
        SetLoyaltyAmounts(line, typed);
    window.Slices().Totals->ComputeTotals(window, entry.CurrentLine);
}

} // namespace manualor

// ---- The temporary-receipt window -------------------------------------------------------------------------

namespace temporary {

void txtTransCode_Validate(frmReceiptEntry &window, bool &cancel)
{
    // The temporary window writes revenue codes without loyalty marking.
    if (!Begins(PaymentCodeText(window), "CO")) {
        RevenueCode(window, false, cancel);
        return;
    }
    const QString code = text::Trim(TextOf(window.txtTransCode));
    if (code == QStringLiteral("HB") || code == QStringLiteral("CP")) {
        HospitalBillCode(window);
        return;
    }
    if (code != QStringLiteral("MD")) {
        Refuse(QString::fromLatin1(kCompanyCodes), ui::vbCritical, cancel);
        return;
    }
    // The return value is ignored.
    SearchAndEnterProfessionalFees(window);
    cancel = true;
}

void txtGrossAmount_Change(frmReceiptEntry &window)
{
    const OlderLine line{window.Engine()};
    const QString typed = entry::TypedAmountOf(window.txtGrossAmount);
    // The prefix "C" covers both CA and CO, which is wider than the manual-OR window's "CA".
    line.Set(ReceiptLineCol::GrossAmount, Begins(PaymentCodeText(window), "C") ? CreditNegated(line, typed) : typed);
}

void txtGrossAmount_Validate(frmReceiptEntry &window, bool &cancel)
{
    clsReceiptEntry &entry = window.Engine();
    const OlderLine line{entry};
    const QString code = PaymentCodeText(window);
    const QString typed = TextOf(window.txtGrossAmount);

    // There is no P case here, so partial payments fall through to the per-line amount check. L
    // writes nothing to the line; D writes the total to gross and net.
    if (Begins(code, "L") || Begins(code, "D")) {
        if (!CheckSingleAmount(window, cancel))
            return;
        if (Begins(code, "D")) {
            line.Set(ReceiptLineCol::GrossAmount, TextOf(window.txtTotalAmount));
            line.Set(ReceiptLineCol::NetAmount, TextOf(window.txtTotalAmount));
        }
        return;
    }
    if (!CheckAmountNumber(typed, cancel) || !CheckAmountAboveZero(text::ToDouble(typed), cancel))
        return;
    line.Set(ReceiptLineCol::GrossAmount, Begins(code, "C") ? CreditNegated(line, typed) : typed);
    window.Slices().Totals->ComputeTotals(window, entry.CurrentLine);
}

} // namespace temporary

} // namespace lines
