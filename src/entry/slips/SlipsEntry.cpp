/*
 * Wires the charge-slip and cash-assessment functions of the slips namespace into the
 * receipt-entry windows. clsSlipsSlice is the object that other folders reach through the hook
 * table, and its methods forward to the slips functions. Two of its methods return early in
 * windows that are not OR windows. RegisterSlipsEntry places the slice and the save's re-check
 * routines in the two hook tables and registers an installer. For each window it is run on, the
 * installer binds the charge-slip box's focus, key, change, validate and lost-focus events, and
 * its button's click, to the slips handlers.
 */
#include "entry/slips/SlipsEntry.h"

#include "entry/save/SaveHooks.h"
#include "entry/slips/modAssessmentLoader.h"
#include "entry/slips/modChargeSlipBox.h"
#include "entry/slips/modPayableChecks.h"
#include "entry/slips/modSlipDispatch.h"
#include "entry/slips/modSlipLine.h"
#include "entry/window/frmReceiptEntry.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/ValueEvents.h"

#include <QLineEdit>
#include <QPushButton>

bool clsSlipsSlice::LoadSlipOrAssessment(frmReceiptEntry &window, QString &number, const QString &mode)
{
    return slips::LoadSlipOrAssessment(window, number, mode);
}

void clsSlipsSlice::SelectVatReceiptForSlip(frmReceiptEntry &window, const QString &chargeSlip)
{
    // Windows that are not OR windows skip the VAT-receipt choice for the slip altogether.
    if (window.Engine().IsORWindow())
        slips::SelectVatReceiptForSlip(window, chargeSlip);
}

void clsSlipsSlice::RemoveSlipDetails(frmReceiptEntry &window, const QString &reference)
{
    slips::RemoveSlipDetails(window, reference);
}

bool clsSlipsSlice::IsRevenueGroupD(frmReceiptEntry &window)
{
    return slips::IsRevenueGroupD(window);
}

bool clsSlipsSlice::LoadCashAssessment(frmReceiptEntry &window, QString &reference)
{
    return slips::LoadCashAssessment(window, reference);
}

bool clsSlipsSlice::ConfirmManualChargeSlip(frmReceiptEntry &window)
{
    return slips::ConfirmManualChargeSlip(window);
}

void InstallSlipsHandlers(frmReceiptEntry &window)
{
    // Every handler captures this pointer, so each call reaches the window whose control raised
    // the event.
    frmReceiptEntry *w = &window;
    using namespace slips;

    // A window without the box, or without the button, gets no handlers for it. These null checks
    // let the installer run on any window kind.
    if (QLineEdit *box = window.txtChargeSlip) {
        ui::OnGotFocus(box, [w] { txtChargeSlip_GotFocus(*w); });
        ui::OnKeyDown(box, [w](int &keyCode, int shift) { txtChargeSlip_KeyDown(*w, keyCode, shift); });
        // The manual-OR and temporary-receipt windows take every character the window lets through.
        if (window.Engine().IsORWindow())
            ui::OnKeyPress(box, [w](int &keyAscii) { txtChargeSlip_KeyPress(*w, keyAscii); });
        ui::OnChange(box, [w] { txtChargeSlip_Change(*w); });
        ui::OnValidate(box, [w](bool &cancel) { txtChargeSlip_Validate(*w, cancel); });
        ui::OnLostFocus(box, [w] { txtChargeSlip_LostFocus(*w); });
    }
    if (QPushButton *button = window.cmdChargeSlip)
        ui::OnClick(button, [w] { cmdChargeSlip_Click(*w); });
}

void RegisterSlipsEntry(EntryHooks &hooks, SaveHooks &saveHooks)
{
    // The receipt save calls these to read a slip or assessment again before it marks it paid.
    saveHooks.RecheckChargeSlip = slips::RecheckChargeSlip;
    saveHooks.RecheckAssessment = slips::RecheckAssessment;
    hooks.SetSlips(std::make_shared<clsSlipsSlice>());
    // The installer is filed under a fixed key text, one per folder.
    hooks.RegisterInstaller(QStringLiteral("entry/slips"),
                            [](frmReceiptEntry &window) { InstallSlipsHandlers(window); });
}
