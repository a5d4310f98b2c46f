/*
 * Connects the payor handlers to a receipt-entry window and exposes them to other folders through
 * clsPayorSlice. The slice methods only forward to the payor namespace. InstallPayorHandlers wires
 * each control the window has to its handler through the ui event helpers. RegisterPayorEntry puts
 * a shared slice and this installer into the hook table under the key "entry/payor".
 */
#include "entry/payor/PayorEntry.h"

#include "entry/payor/modPaymentCode.h"
#include "entry/payor/modPayorName.h"
#include "entry/payor/modPayorNumbers.h"
#include "entry/payor/modPayorPickers.h"
#include "entry/window/frmReceiptEntry.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/ValueEvents.h"

#include <QComboBox>
#include <QLineEdit>

void clsPayorSlice::ResetLinesAndTotals(frmReceiptEntry &window)
{
    payor::ResetLinesAndTotals(window);
}

bool clsPayorSlice::SelectPatientForSlip(frmReceiptEntry &window, const QString &kind)
{
    return payor::SelectPatientForSlip(window, kind);
}

bool clsPayorSlice::CountPatientCompanies(frmReceiptEntry &window)
{
    return payor::CountPatientCompanies(window);
}

void clsPayorSlice::txtParticulars_Validate(frmReceiptEntry &window, bool &cancel)
{
    payor::txtParticulars_Validate(window, cancel);
}

void InstallPayorHandlers(frmReceiptEntry &window)
{
    // Every lambda captures this pointer, so each handler acts on the window it was installed on.
    frmReceiptEntry *w = &window;
    using namespace payor;

    // Each block is skipped when the window lacks the control, so that control simply gets no
    // handlers.
    if (QComboBox *list = window.cboPaymentCode) {
        ui::OnClick(list, [w] { cboPaymentCode_Click(*w); });
        ui::OnKeyPress(list, [w](int &keyAscii) { cboPaymentCode_KeyPress(*w, keyAscii); });
        ui::OnGotFocus(list, [w] { cboPaymentCode_GotFocus(*w); });
        ui::OnLostFocus(list, [w] { cboPaymentCode_LostFocus(*w); });
        ui::OnValidate(list, [w](bool &cancel) { cboPaymentCode_Validate(*w, cancel); });
    }
    if (QLineEdit *box = window.txtIDNum) {
        ui::OnValidate(box, [w](bool &cancel) { txtIDNum_Validate(*w, cancel); });
        ui::OnGotFocus(box, [w] { txtIDNum_GotFocus(*w); });
        ui::OnLostFocus(box, [w] { txtIDNum_LostFocus(*w); });
    }
    if (QLineEdit *box = window.txtAccountNum) {
        ui::OnValidate(box, [w](bool &cancel) { txtAccountNum_Validate(*w, cancel); });
        ui::OnGotFocus(box, [w] { txtAccountNum_GotFocus(*w); });
        ui::OnLostFocus(box, [w] { txtAccountNum_LostFocus(*w); });
    }
    if (QLineEdit *box = window.txtPatientName) {
        ui::OnGotFocus(box, [w] { txtPatientName_GotFocus(*w); });
        ui::OnKeyDown(box, [w](int &keyCode, int shift) { txtPatientName_KeyDown(*w, keyCode, shift); });
        ui::OnValidate(box, [w](bool &cancel) { txtPatientName_Validate(*w, cancel); });
        ui::OnLostFocus(box, [w] { txtPatientName_LostFocus(*w); });
    }
    if (QLineEdit *box = window.txtParticulars) {
        ui::OnChange(box, [w] { txtParticulars_Change(*w); });
        ui::OnGotFocus(box, [w] { txtParticulars_GotFocus(*w); });
        // The sequence-mode window's particulars have no key-down handling.
        if (window.Kind() == EntryWindowKind::Standard)
            ui::OnKeyDown(box, [w](int &keyCode, int shift) { txtParticulars_KeyDown(*w, keyCode, shift); });
        ui::OnKeyPress(box, [w](int &keyAscii) { txtParticulars_KeyPress(*w, keyAscii); });
        ui::OnValidate(box, [w](bool &cancel) { txtParticulars_Validate(*w, cancel); });
        ui::OnLostFocus(box, [w] { txtParticulars_LostFocus(*w); });
    }
    // The account-code box reacts only to text changes.
    if (QLineEdit *box = window.txtAccountCode)
        ui::OnChange(box, [w] { txtAccountCode_Change(*w); });
}

void RegisterPayorEntry(EntryHooks &hooks)
{
    // A single slice is shared through the hook table rather than one per window.
    hooks.SetPayor(std::make_shared<clsPayorSlice>());
    hooks.RegisterInstaller(QStringLiteral("entry/payor"),
                            [](frmReceiptEntry &window) { InstallPayorHandlers(window); });
}
