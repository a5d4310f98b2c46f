/*
 * Handles the focus, key, change and check events of the payor-name, particulars and account-code
 * boxes. Each handler takes the window and reaches the shared entry state through window.Engine().
 * The name check stores the typed name, requires a non-blank name and, under a "CA" payment code,
 * loads the name as a slip or assessment number. F1 opens the assessment picker and, after a
 * choice, looks up the charge slip. The particulars and account code are copied into the current
 * grid row. Leaving the name box in an OR window either reruns the transaction-code change or
 * locks the discount boxes and sets the VAT options from the site settings.
 */
#include "entry/payor/modPayorName.h"

#include "entry/payor/PayorControls.h"
#include "entry/window/frmReceiptEntry.h"
#include "lookups/clsAssess.h"
#include "main/WorkstationState.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/MsgBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace payor {

namespace {

// An option button set from code, as an option's Value: False clears it even when it is the chosen one.
void SetOption(QRadioButton *option, bool on)
{
    // Returns early when there is no button or the state already matches, so setChecked is never
    // called without a change.
    if (!option || option->isChecked() == on)
        return;
    if (on) {
        option->setChecked(true);
        return;
    }
    // Qt will not uncheck an auto-exclusive radio button that is the checked one in its group, so
    // exclusivity is lifted for the clear and then restored.
    const bool exclusive = option->autoExclusive();
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(exclusive);
}

void SelectVatReceipt(frmReceiptEntry &window)
{
    window.Slices().Slips->SelectVatReceiptForSlip(window, TextOf(window.txtChargeSlip));
}

// The row of the line grid that a box writes, when the grid has it.
void WriteLine(ui::GridModel &grid, int row, int col, const QString &text)
{
    // Row 0, rows past Rows() and columns past Cols() are skipped silently, so a CurrentLine of 0
    // or one beyond the grid writes nothing.
    if (row >= 1 && row < grid.Rows() && col < grid.Cols())
        grid.SetTextMatrix(row, col, text);
}

} // namespace

void txtPatientName_GotFocus(frmReceiptEntry &window)
{
    SelectAll(window.txtPatientName);
    SetFocusColour(window, window.txtPatientName, 1);
}

void txtPatientName_KeyDown(frmReceiptEntry &window, int &keyCode, int shift)
{
    Q_UNUSED(shift);
    clsReceiptEntry &entry = window.Engine();
    if (keyCode == ui::vbKeyF1) {
        SetTextOf(window.txtPatientName, QString());
        // The picker is created on the first F1 and reused for later presses.
        if (!entry.AssessPicker)
            entry.AssessPicker = std::make_shared<clsAssess>();
        entry.AssessPicker->PatientName = TextOf(window.txtPatientName).trimmed();
        if (entry.AssessPicker->ShowForm()) {
            SetTextOf(window.txtChargeSlip, entry.AssessPicker->ResultCode);
            if (window.txtChargeSlip)
                window.txtChargeSlip->setVisible(true);
            // The caret and focus move on only when the lookup accepts the charge slip; a hidden
            // or disabled particulars box leaves the focus where it is.
            if (window.Slices().LineLookups->LookupChargeSlip(window)) {
                CaretToEnd(window.txtParticulars);
                if (window.txtParticulars && window.txtParticulars->isEnabled() && window.txtParticulars->isVisible())
                    SetFocusTo(window.txtParticulars);
            }
        }
    }
    // In OR windows every key, not only F1, selects the VAT receipt again for the slip now in
    // txtChargeSlip.
    if (entry.IsORWindow())
        SelectVatReceipt(window);
}

void txtPatientName_Validate(frmReceiptEntry &window, bool &cancel)
{
    clsReceiptEntry &entry = window.Engine();
    const QString name = TextOf(window.txtPatientName);
    // The raw name is stored before any check. Whatever PayorNameReference holds after the slip
    // load is written to the charge slip when it is non-empty.
    entry.PayorNameReference = name;
    if (name.trimmed().isEmpty()) {
        // OK sets cancel and keeps the cashier in the box; Cancel lets the blank name through.
        if (ui::MsgBox(QStringLiteral("Please type the payor's name."), ui::vbOKCancel + ui::vbExclamation) == ui::vbOK)
            cancel = true;
        return;
    }
    if (PaymentCodeHead(window) != QLatin1String("CA"))
        return;
    // In OR windows the payor "CASH" needs no lookup; any other name first disables the quantity
    // box and is then loaded as a number.
    if (entry.IsORWindow()) {
        if (name == QLatin1String("CASH"))
            return;
        SetEnabled(window.txtQty, false);
    }
    QString number = name;
    // The load gets a copy of the name; a load that fails sets cancel and skips the charge-slip
    // write.
    if (!window.Slices().Slips->LoadSlipOrAssessment(window, number, QStringLiteral("name"))) {
        cancel = true;
        return;
    }
    if (!entry.PayorNameReference.isEmpty())
        SetTextOf(window.txtChargeSlip, entry.PayorNameReference);
}

void txtPatientName_LostFocus(frmReceiptEntry &window)
{
    SetFocusColour(window, window.txtPatientName, 0);
    clsReceiptEntry &entry = window.Engine();
    if (!entry.IsORWindow())
        return;
    const SiteSettingsRecord &site = entry.Workstation().SiteSettings;
    // The sequence-mode window knows no "CS" rule and applies the "PH" rule to a payor other than "CASH" only.
    const bool sequence = window.Kind() == EntryWindowKind::SequenceMode;
    const bool cash = PaymentCodeHead(window) == QLatin1String("CA");
    const bool cashPayor = TextOf(window.txtPatientName) == QLatin1String("CASH");
    const QString slip = entry.LoadedSlip.Reference;
    const bool pharmacy = slip.startsWith(QLatin1String("PH"));
    const bool chargeSlipVat = !sequence && slip.startsWith(QLatin1String("CS")) && site.ActivateCashierCSVAT == 1;

    // Example: a standard window with slip "PH01" and ActivateCashierCSVAT 1 gives true through
    // the second term. A sequence-mode window with the same slip gives false. Slip "CS5" gives
    // true in both windows because it is not a pharmacy slip.
    const bool transCodeRule =
        sequence ? !pharmacy : !pharmacy || (!slip.startsWith(QLatin1String("CS")) && site.ActivateCashierCSVAT == 1);
    if (cash && cashPayor && transCodeRule) {
        window.txtTransCode_Change();
        return;
    }
    const QString client = site.ClientCode;
    // Only cash with the default process allowed, or one of the three listed client codes, goes on
    // to lock the boxes.
    if (!((cash && site.DefaultProcessAllowed()) || client == QLatin1String("TLW") || client == QLatin1String("GANP") ||
          client == QLatin1String("WUNOL")))
        return;
    // A "PH" slip locks the discount boxes unless the window is sequence-mode and the payor is
    // "CASH". A "CS" slip locks them only where chargeSlipVat holds.
    if ((pharmacy && !(sequence && cashPayor)) || chargeSlipVat) {
        SetEnabled(window.cboClass, false);
        SetEnabled(window.txtPercent, false);
        SetEnabled(window.txtTotalDiscount, false);
        SetEnabled(window.txtNetAmount, false);
        // With isSepORVAT set, optVat is cleared. Otherwise optVat is set, and for a "CS" slip
        // optNonVat is also cleared explicitly.
        if (site.isSepORVAT) {
            SetOption(window.optVat, false);
        } else {
            SetOption(window.optVat, true);
            if (!pharmacy)
                SetOption(window.optNonVat, false);
        }
    }
}

void txtParticulars_Change(frmReceiptEntry &window)
{
    clsReceiptEntry &entry = window.Engine();
    const QString particulars = TextOf(window.txtParticulars);
    if (entry.IsORWindow() && entry.RegisteredCashPayer) {
        if (entry.CurrentLine == 1)
            WriteLine(entry.grdSlips, 1, ReceiptLineCol::Description, TextOf(window.txtPatientName));
        WriteLine(entry.grdPentry, entry.CurrentLine, ReceiptLineItemCol::Description, particulars);
        return;
    }
    WriteLine(entry.grdSlips, entry.CurrentLine, ReceiptLineCol::Description, particulars);
}

void txtParticulars_GotFocus(frmReceiptEntry &window)
{
    CaretToEnd(window.txtParticulars);
    SetFocusColour(window, window.txtParticulars, 1);
}

void txtParticulars_KeyDown(frmReceiptEntry &window, int &keyCode, int shift)
{
    Q_UNUSED(keyCode);
    Q_UNUSED(shift);
    if (window.Engine().IsORWindow())
        SelectVatReceipt(window);
}

void txtParticulars_KeyPress(frmReceiptEntry &window, int &keyAscii)
{
    Q_UNUSED(window);
    // The return key (13) is swallowed by setting keyAscii to 0.
    if (keyAscii == 13)
        keyAscii = 0;
}

void txtParticulars_Validate(frmReceiptEntry &window, bool &cancel)
{
    Q_UNUSED(cancel);
    clsReceiptEntry &entry = window.Engine();
    if (entry.IsORWindow() && entry.RegisteredCashPayer && entry.CurrentLine > 1)
        return;
    WriteLine(entry.grdSlips, entry.CurrentLine, ReceiptLineCol::Description, TextOf(window.txtParticulars));
    WriteLine(entry.grdSlips, entry.CurrentLine, ReceiptLineCol::AccountCode, TextOf(window.txtAccountCode));
}

void txtParticulars_LostFocus(frmReceiptEntry &window)
{
    SetFocusColour(window, window.txtParticulars, 0);
}

void txtAccountCode_Change(frmReceiptEntry &window)
{
    clsReceiptEntry &entry = window.Engine();
    const QString code = TextOf(window.txtAccountCode);
    if (entry.IsORWindow() && entry.RegisteredCashPayer) {
        if (entry.CurrentLine == 1)
            WriteLine(entry.grdSlips, 1, ReceiptLineCol::AccountCode, code);
    } else {
        WriteLine(entry.grdSlips, entry.CurrentLine, ReceiptLineCol::AccountCode, code);
    }
    // An "L" code, or a "CO" code in the temporary window, copies the account code into the charge
    // slip. The transaction code becomes "PB" for company class "Q" and "CP" for any other class.
    const QString paymentCode = PaymentCodeText(window);
    const bool lumpSum = paymentCode.startsWith(QLatin1Char('L'));
    const bool company = window.Kind() == EntryWindowKind::Temporary && paymentCode.startsWith(QLatin1String("CO"));
    if (lumpSum || company) {
        SetTextOf(window.txtChargeSlip, code);
        SetTextOf(window.txtTransCode,
                  entry.CompanyClass == QLatin1String("Q") ? QStringLiteral("PB") : QStringLiteral("CP"));
    }
}

} // namespace payor
