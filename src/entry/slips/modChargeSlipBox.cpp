/*
 * Handles the events of the charge-slip box and its button: focus colour, a status prompt chosen
 * by the workstation's payment code, upper-casing of typed letters, the F1 assessment picker, and
 * the look-up that runs on validation. Each handler works through the window's engine, whose
 * CurrentLine ties the box's text to a grdSlips line and, in the OR windows with a registered cash
 * payer, to a grdPentry row's SlipRef. In the OR windows, both the picker and validation pass the
 * reference to SelectVatReceiptForSlip before the look-up, so the VAT option matches the slip
 * being loaded.
 */
#include "entry/slips/modChargeSlipBox.h"

#include "entry/slips/modSlipDispatch.h"
#include "entry/window/EntryControls.h"
#include "entry/window/frmReceiptEntry.h"
#include "lookups/clsAssess.h"
#include "main/WorkstationState.h"
#include "platform/ui/KeyEvents.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

namespace slips {

namespace {

namespace L = ReceiptLineCol;
namespace I = ReceiptLineItemCol;
using entry::SetFocusColour;
using entry::SetFocusTo;
using entry::SetTextOf;
using entry::TextOf;

const SiteSettingsRecord &Site(frmReceiptEntry &window)
{
    return window.Engine().Workstation().SiteSettings;
}

bool IsEnabled(const QWidget *control)
{
    return control && control->isEnabled();
}

} // namespace

bool LookupChargeSlip(frmReceiptEntry &window)
{
    return window.Slices().LineLookups->LookupChargeSlip(window);
}

void txtChargeSlip_GotFocus(frmReceiptEntry &window)
{
    // The prompt goes to status panel 1. Any payment code other than IN, OP, CA or CO leaves the
    // prompt empty, which clears the panel's earlier text.
    SetFocusColour(window, window.txtChargeSlip, 1);
    if (window.Engine().IsORWindow())
        SetTextOf(window.txtChargeSlip, TextOf(window.txtChargeSlip).toUpper());
    const QString code = window.Engine().Workstation().SelectedPaymentCode;
    QString prompt;
    if (code == QLatin1String("IN") || code == QLatin1String("OP"))
        prompt = QStringLiteral("HB = HOSPITAL BILL | MD = DOCTORS PAYMENT");
    else if (code == QLatin1String("CA"))
        prompt = QStringLiteral("Press F1 to Load Cash Assessments.");
    else if (code == QLatin1String("CO"))
        prompt = QStringLiteral("Type Admission # or Last Name then Press ENTER key.");
    window.SetStatusPanel(1, prompt);
}

void txtChargeSlip_KeyDown(frmReceiptEntry &window, int &keyCode, int shift)
{
    Q_UNUSED(shift);
    clsReceiptEntry &entry = window.Engine();
    // Any key but F1 only has a lower-case letter code raised to its capital (for example, 'c' 99
    // becomes 'C' 67), and the handler returns.
    if (keyCode != ui::vbKeyF1) {
        if (keyCode >= 'a' && keyCode <= 'z')
            keyCode -= 'a' - 'A';
        return;
    }
    // The picker is made once and kept on the engine, so later F1 presses reuse it.
    if (!entry.AssessPicker)
        entry.AssessPicker = std::make_shared<clsAssess>();
    // The picker gets the first three characters of the patient name, trimmed. For example, " Ann"
    // gives "An".
    entry.AssessPicker->PatientName = TextOf(window.txtPatientName).left(3).trimmed();
    if (entry.AssessPicker->ShowForm()) {
        SetTextOf(window.txtChargeSlip, entry.AssessPicker->ResultCode);
        window.txtChargeSlip->setVisible(true);
        // The focus moves on only when the look-up accepts the reference and txtParticulars is
        // enabled and visible. The cursor goes to the end of the text, with no selection.
        if (LookupChargeSlip(window)) {
            if (QLineEdit *particulars = window.txtParticulars) {
                particulars->deselect();
                particulars->setCursorPosition(int(particulars->text().size()));
                if (particulars->isEnabled() && particulars->isVisible())
                    SetFocusTo(particulars);
            }
        }
    }
    // This also runs when the picker is cancelled, using whatever the box already holds.
    if (entry.IsORWindow())
        SelectVatReceiptForSlip(window, TextOf(window.txtChargeSlip));
}

void txtChargeSlip_KeyPress(frmReceiptEntry &window, int &keyAscii)
{
    Q_UNUSED(window);
    // Lower-case letters become capitals. Every other code that is neither a digit nor a capital
    // letter is set to 0 and so swallowed, control codes such as 8 included.
    if (keyAscii >= 'a' && keyAscii <= 'z')
        keyAscii -= 'a' - 'A';
    else if (!(keyAscii >= '0' && keyAscii <= '9') && !(keyAscii >= 'A' && keyAscii <= 'Z'))
        keyAscii = 0;
}

void txtChargeSlip_Validate(frmReceiptEntry &window, bool &cancel)
{
    // The VAT option is chosen before the look-up. A refused look-up sets cancel, which keeps the
    // focus in the box.
    if (window.Engine().IsORWindow())
        SelectVatReceiptForSlip(window, TextOf(window.txtChargeSlip));
    if (!LookupChargeSlip(window))
        cancel = true;
}

void txtChargeSlip_Change(frmReceiptEntry &window)
{
    clsReceiptEntry &entry = window.Engine();
    const QString text = TextOf(window.txtChargeSlip);
    const int line = entry.CurrentLine;
    if (entry.IsORWindow() && entry.RegisteredCashPayer) {
        if (line == 1 && entry.grdSlips.Rows() > 1)
            entry.grdSlips.SetTextMatrix(1, L::Reference, text);
        if (line >= 1 && line < entry.grdPentry.Rows())
            entry.grdPentry.SetTextMatrix(line, I::SlipRef, text);
        return;
    }
    if (line >= 1 && entry.grdSlips.Rows() - 1 >= line)
        entry.grdSlips.SetTextMatrix(line, L::Reference, text);
}

void txtChargeSlip_LostFocus(frmReceiptEntry &window)
{
    SetFocusColour(window, window.txtChargeSlip, 0);
    // With a reference entered, and only while txtTransCode is enabled, the focus goes to
    // txtParticulars (enabled first) when a gross amount is present, else to txtTransCode.
    if (!TextOf(window.txtChargeSlip).isEmpty()) {
        if (!IsEnabled(window.txtTransCode))
            return;
        if (!TextOf(window.txtGrossAmount).isEmpty()) {
            entry::SetEnabled(window.txtParticulars, true);
            SetFocusTo(window.txtParticulars);
        } else {
            SetFocusTo(window.txtTransCode);
        }
        return;
    }
    // An empty box sends the focus to txtDraweeBank in the OR windows of client KPV, and to
    // txtCashAmount otherwise. In both cases this happens only when the target is enabled.
    const bool drawee = window.Engine().IsORWindow() && Site(window).ClientCode == QLatin1String("KPV");
    QWidget *target = drawee ? static_cast<QWidget *>(window.txtDraweeBank) : window.txtCashAmount;
    if (IsEnabled(target))
        SetFocusTo(target);
}

void cmdChargeSlip_Click(frmReceiptEntry &window)
{
    if (IsEnabled(window.txtChargeSlip))
        SetFocusTo(window.txtChargeSlip);
    // The Tab is queued: it moves the focus on once the click is over, with the box's validation.
    QTimer::singleShot(0, &window, [] { ui::SendTab(); });
}

void SelectVatReceiptForSlip(frmReceiptEntry &window, const QString &chargeSlip)
{
    const SiteSettingsRecord &site = Site(window);
    if (!site.isSepORVAT || chargeSlip.isEmpty())
        return;
    const QString slip = chargeSlip.left(2);
    const bool cash = TextOf(window.cboPaymentCode).left(2) == QLatin1String("CA");
    // For example, "CS0012" qualifies in the standard window with a payment code starting "CA" and
    // ActivateCashierCSVAT set to 1. A "PH" slip paid in cash qualifies in any window.
    const bool chargeSlipVat = window.Kind() == EntryWindowKind::Standard && slip == QLatin1String("CS") && cash &&
                               site.ActivateCashierCSVAT == 1;
    if (!chargeSlipVat && !(slip == QLatin1String("PH") && cash))
        return;
    if (window.optVat)
        window.optVat->setChecked(true);
    // Auto-exclusion is turned off around the uncheck because an auto-exclusive radio button that
    // is checked will not uncheck itself. The setting is then restored.
    if (window.optNonVat && window.optNonVat->isChecked()) {
        const bool exclusive = window.optNonVat->autoExclusive();
        window.optNonVat->setAutoExclusive(false);
        window.optNonVat->setChecked(false);
        window.optNonVat->setAutoExclusive(exclusive);
    }
}

} // namespace slips
