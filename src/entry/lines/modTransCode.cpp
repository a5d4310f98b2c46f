/*
 * Validates the transaction code of the current slip line in the two OR windows and writes the
 * resulting revenue or special line into grdSlips. txtTransCode_Validate chooses between two
 * paths. The company path handles company payments, and lump sums where the site allows them
 * separately; the revenue path handles every other receipt. Each path returns End to stop at once
 * or ClosingSteps to go on to the VAT or non-VAT receipt selection and, on manual charge slips,
 * the VAT option buttons. WriteRevenueLine is also called by the older windows, and MD codes are
 * handed to SearchAndEnterProfessionalFees.
 */
#include "entry/lines/modTransCode.h"

#include "entry/lines/modGrossAmount.h"
#include "entry/lines/modLineAssembly.h"
#include "entry/payor/PayorControls.h"
#include "entry/window/frmReceiptEntry.h"
#include "hospital/clsPondrel.h"
#include "hospital/clsSivarro.h"
#include "lookups/clsRevenue.h"
#include "main/WorkstationState.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"
#include "platform/ui/MsgBox.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace lines {

using payor::PaymentCodeHead;
using payor::SetEnabled;
using payor::SetFocusTo;
using payor::SetTextOf;
using payor::TextOf;

namespace {

// Reference of the grid's current row (the special codes write there, not into CurrentLine).
void SetCurrentRowReference(frmReceiptEntry &window)
{
    // This uses the grid's selected row, which need not be CurrentLine.
    ui::GridModel &grid = window.Engine().grdSlips;
    if (grid.Row() >= 1 && grid.Row() < grid.Rows())
        grid.SetTextMatrix(grid.Row(), ReceiptLineCol::Reference, TextOf(window.txtChargeSlip));
}

void SetLineText(frmReceiptEntry &window, int column, const QString &text)
{
    clsReceiptEntry &entry = window.Engine();
    if (entry.CurrentLine >= 1 && entry.CurrentLine < entry.grdSlips.Rows())
        entry.grdSlips.SetTextMatrix(entry.CurrentLine, column, text);
}

// Unlike SetLineText, this read has no range test on CurrentLine.
QString LineText(frmReceiptEntry &window, int column)
{
    clsReceiptEntry &entry = window.Engine();
    return entry.grdSlips.TextMatrix(entry.CurrentLine, column);
}

// ClosingSteps lets the caller go on to the VAT selection; End makes it return straight away.
enum class Outcome { ClosingSteps, End };

Outcome CompanyPath(frmReceiptEntry &window, bool &cancel)
{
    const QString code = text::Trim(TextOf(window.txtTransCode));
    // On this path, "LU" means the site allows lump sums to be entered separately.
    const bool lumpSum = PaymentCodeHead(window) == QStringLiteral("LU");

    if (code == QStringLiteral("HB") || code == QStringLiteral("CP")) {
        SetTextOf(window.txtTransCode, QStringLiteral("CP"));
        SetTextOf(window.txtItemCode, QString());
        SetEnabled(window.txtItemCode, false);
        // Only a lump sum also fills the current row's reference and "VARIOUS PATIENTS".
        if (lumpSum) {
            SetCurrentRowReference(window);
            SetTextOf(window.txtParticulars, QStringLiteral("VARIOUS PATIENTS"));
        }
        SetEnabled(window.txtGrossAmount, true);
        SetFocusTo(window.txtGrossAmount);
        return Outcome::ClosingSteps;
    }
    if (code == QStringLiteral("FP")) {
        SetTextOf(window.txtTransCode, QStringLiteral("FP"));
        SetTextOf(window.txtItemCode, QString());
        // The code box is locked so the "FP" stays fixed.
        SetEnabled(window.txtTransCode, false);
        SetCurrentRowReference(window);
        SetTextOf(window.txtParticulars, QStringLiteral("PROFESSIONAL FEES"));
        SetEnabled(window.txtItemCode, false);
        SetEnabled(window.txtGrossAmount, true);
        SetFocusTo(window.txtGrossAmount);
        payor::SetFocusColour(window, window.txtTransCode, 0);
        return Outcome::ClosingSteps;
    }
    // MD on a lump sum is not handled here. It matches none of the later cases and ends at the
    // refusal.
    if (code == QStringLiteral("MD") && !lumpSum) {
        cancel = true;
        // Cancel is set before the search. When the fees are entered, End skips the VAT selection.
        return SearchAndEnterProfessionalFees(window) ? Outcome::End : Outcome::ClosingSteps;
    }
    // An empty code on a lump sum ends line entry. Cancel is left unset, so the focus can move on.
    if (lumpSum && code.isEmpty()) {
        SetEnabled(window.txtTransCode, false);
        SetEnabled(window.txtParticulars, false);
        window.Slices().Lines->LockLineEntryForPayment(window);
        return Outcome::ClosingSteps;
    }
    // The sequence-mode window knows no "VE".
    const bool ve = code == QStringLiteral("VE") && window.Kind() != EntryWindowKind::SequenceMode;
    // VE is stored as "WT". The side is forced to "C" on CurrentLine, while the reference goes to
    // the grid's selected row.
    if (lumpSum && (code == QStringLiteral("WT") || code == QStringLiteral("CD") || ve)) {
        const bool discount = code == QStringLiteral("CD");
        SetTextOf(window.txtTransCode, discount ? QStringLiteral("CD") : QStringLiteral("WT"));
        SetTextOf(window.txtItemCode, QString());
        SetEnabled(window.txtItemCode, false);
        SetLineText(window, ReceiptLineCol::DrCr, QStringLiteral("C"));
        SetCurrentRowReference(window);
        SetTextOf(window.txtParticulars,
                  discount ? QStringLiteral("COMPANY DISCOUNT") : QStringLiteral("WITHHOLDING TAX"));
        SetEnabled(window.txtGrossAmount, true);
        SetFocusTo(window.txtGrossAmount);
        return Outcome::ClosingSteps;
    }
    // The hint names FP on a lump sum and MD otherwise.
    ui::MsgBox(lumpSum ? QStringLiteral("Please type HB for Hospital Bill or FP for Professional Fee.")
                       : QStringLiteral("Please type HB for Hospital Bill or MD for Professional Fee."),
               ui::vbCritical);
    cancel = true;
    return Outcome::ClosingSteps;
}

Outcome RevenuePath(frmReceiptEntry &window, bool &cancel)
{
    clsReceiptEntry &entry = window.Engine();
    const QString typed = TextOf(window.txtTransCode); // untrimmed: blanks are not empty here

    if (typed.isEmpty() && entry.RegisteredCashPayer) {
        if (entry.CurrentLine == 1)
            cancel = true;
        else
            window.Slices().Lines->LockLineEntryForPayment(window);
        return Outcome::End;
    }

    const std::shared_ptr<clsSivarro> listing = entry.Workstation().PatientLookup;
    if (!listing || !listing->SearchListing(101, typed)) {
        cancel = true;
        return Outcome::ClosingSteps;
    }

    // For a registered cash payer, lines after the first stop once AddManualDetailRow has run, so
    // WriteRevenueLine and the totals are never reached for them.
    if (entry.RegisteredCashPayer) {
        AddManualDetailRow(window);
        if (entry.CurrentLine > 1)
            return Outcome::End;
    }

    const clsSivarro::RevenueData &found = listing->Revenue();
    WriteRevenueLine(window, RevenueLine{found.RevenueID, found.Revenue, found.AccountCode, found.GroupCode});

    if (PaymentCodeHead(window) == QStringLiteral("CA")) {
        if (!entry.RevenueLookup)
            entry.RevenueLookup = std::make_shared<clsRevenue>();
        entry.RevenueWithItems = entry.RevenueLookup->LoadRevenueInfo(TextOf(window.txtTransCode))
                                     ? entry.RevenueLookup->WithItems()
                                     : QString();
        // A cash receipt also switches SSTab1 to its first page, when the tab exists.
        if (window.SSTab1)
            window.SSTab1->setCurrentIndex(0);
    }

    const QString amount = TextOf(window.txtGrossAmount);
    // Only a cash line whose side is "C" is negated. Example: "100" on such a line is stored as
    // CStr of minus RoundedAmount("100").
    const bool cashCredit = PaymentCodeHead(window) == QStringLiteral("CA") &&
                            LineText(window, ReceiptLineCol::DrCr) == QStringLiteral("C");
    SetLineText(window, ReceiptLineCol::GrossAmount, cashCredit ? text::CStr(-RoundedAmount(amount)) : amount);

    window.Slices().Totals->ComputeTotals(window, entry.CurrentLine);
    return Outcome::ClosingSteps;
}

} // namespace

QString ProfessionalFeeSearch(const QString &reference, const QString &idNumber)
{
    // The middle arguments are fixed as '', '' and '1'.
    return QStringLiteral("billing..spCash_SearchProfCharges ") + db::SqlQuote(reference) +
           QStringLiteral(",'','','1', ") + db::SqlQuote(idNumber);
}

bool SearchAndEnterProfessionalFees(frmReceiptEntry &window)
{
    const QString query =
        ProfessionalFeeSearch(text::Trim(TextOf(window.txtChargeSlip)), text::Trim(TextOf(window.txtIDNum)));
    // The fee search uses the shared connection, not the user connection that ChosenFeeQuery's
    // caller uses.
    db::Recordset fees = SharedConnection().OpenRecordset(query);
    // With no fees, the cashier is told, and the box is reopened and emptied before returning
    // false.
    if (fees.EOF_()) {
        ui::MsgBox(QStringLiteral("No professional fees found."), ui::vbExclamation);
        SetEnabled(window.txtTransCode, true);
        SetTextOf(window.txtTransCode, QString());
        return false;
    }
    // The query text is passed along with the reference, ID number and name, so the fee entry can
    // reuse the same search.
    if (window.Slices().LineLookups->EnterProfessionalFees(
            window, TextOf(window.txtChargeSlip), TextOf(window.txtIDNum), TextOf(window.txtPatientName), query))
        return true;
    SetEnabled(window.txtTransCode, true);
    return false;
}

void WriteRevenueLine(frmReceiptEntry &window, const RevenueLine &revenue)
{
    clsReceiptEntry &entry = window.Engine();
    SetLineText(window, ReceiptLineCol::TransCode, revenue.RevenueID);
    SetLineText(window, ReceiptLineCol::SourceID, revenue.RevenueID);
    SetLineText(window, ReceiptLineCol::Description, revenue.Revenue);
    // An empty AccountCode defaults to "D". LineDrCr always mirrors what the line receives.
    const QString drCr = revenue.AccountCode.isEmpty() ? QStringLiteral("D") : revenue.AccountCode;
    SetLineText(window, ReceiptLineCol::DrCr, drCr);
    entry.LineDrCr = drCr;
    SetLineText(window, ReceiptLineCol::GroupCode, revenue.GroupCode);

    // Sub-code: the line's account code has sub-codes and the box still holds that account's own revenue code.
    if (LineText(window, ReceiptLineCol::WithSubCode) == QStringLiteral("Y") &&
        TextOf(window.txtTransCode) == LineText(window, ReceiptLineCol::DefaultCode)) {
        // With no code lookup object or no match, the line keeps the revenue's own name and gets
        // no ItemID. OtherSectionID must be set before SearchListing is called.
        if (const std::shared_ptr<clsPondrel> codes = entry.Workstation().CodeLookup) {
            codes->OtherSectionID = TextOf(window.txtTransCode);
            if (codes->SearchListing(21, QString())) {
                SetLineText(window, ReceiptLineCol::ItemID, codes->OtherRevenueRecord().ResultCode);
                SetLineText(window, ReceiptLineCol::Description, codes->OtherRevenueRecord().OtherRevenue);
            }
        }
    }

    // The box is set to the line's TransCode, which is the RevenueID written above.
    SetTextOf(window.txtTransCode, LineText(window, ReceiptLineCol::TransCode));
    // Example: Description "LAB FEE" and Reference "A123" give "LAB FEE A123".
    SetTextOf(window.txtParticulars, LineText(window, ReceiptLineCol::Description) + QStringLiteral(" ") +
                                         LineText(window, ReceiptLineCol::Reference));
    static const QStringList kBillAccounts{QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("5"),
                                           QStringLiteral("6"), QStringLiteral("7")};
    // When SourceID is not "DI" and txtAccountCode is one of the five listed codes, the
    // particulars are replaced entirely by "BN ".
    if (LineText(window, ReceiptLineCol::SourceID) != QStringLiteral("DI") &&
        kBillAccounts.contains(TextOf(window.txtAccountCode)))
        SetTextOf(window.txtParticulars, QStringLiteral("BN "));
}

void txtTransCode_Validate(frmReceiptEntry &window, bool &cancel)
{
    const QString head = PaymentCodeHead(window);
    // Only a head of "CO", or "LU" when isAllowLumpsumSeparate is set, takes the company path.
    const bool companyPath =
        head == QStringLiteral("CO") ||
        (head == QStringLiteral("LU") && window.Engine().Workstation().SiteSettings.isAllowLumpsumSeparate);
    if ((companyPath ? CompanyPath(window, cancel) : RevenuePath(window, cancel)) == Outcome::End)
        return;

    SelectVatOrNonVatReceipt(window);
    // On manual charge slips the option buttons are set after the receipt selection, from
    // IsVatRevenue of the box's final code. A missing button is skipped.
    if (window.Engine().IsManualChargeSlip) {
        const bool vat = window.Slices().Totals->IsVatRevenue(window, TextOf(window.txtTransCode));
        if (QRadioButton *option = vat ? window.optVat : window.optNonVat)
            option->setChecked(true);
    }
}

} // namespace lines
