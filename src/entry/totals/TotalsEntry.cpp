/*
 * Connects the totals slice to the receipt-entry windows. Each clsTotalsSlice method forwards to
 * the matching free function in the totals namespace, and only per-item discount entry adds a
 * check of its own. RegisterTotalsEntry puts one slice into the hook table and registers
 * InstallTotalsHandlers under "entry/totals". That installer then attaches change, validate,
 * click, key and focus-colour handlers to each window's discount, percent, Sub Total, class and
 * withholding-tax controls.
 */
#include "entry/totals/TotalsEntry.h"

#include "entry/totals/modDiscountEntry.h"
#include "entry/totals/modDiscountType.h"
#include "entry/totals/modItemDiscount.h"
#include "entry/totals/modLineDiscount.h"
#include "entry/totals/modTotals.h"
#include "entry/totals/modWithholdingTax.h"
#include "entry/window/EntryControls.h"
#include "entry/window/frmReceiptEntry.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/MoneyBox.h"
#include "platform/ui/ValueEvents.h"

#include <QComboBox>
#include <QLineEdit>

void clsTotalsSlice::LoadDiscountTypes(frmReceiptEntry &window)
{
    totals::LoadDiscountTypes(window);
}

void clsTotalsSlice::ComputeTotals(frmReceiptEntry &window, qint16 row)
{
    totals::ComputeTotals(window, row);
}

void clsTotalsSlice::SelectClassByCode(frmReceiptEntry &window, const QString &text)
{
    totals::SelectClassByCode(window, text);
}

void clsTotalsSlice::EnterPerItemDiscount(frmReceiptEntry &window)
{
    // Outside the OR windows, a per-item discount request does nothing.
    if (window.Engine().IsORWindow())
        totals::EnterPerItemDiscount(window);
}

bool clsTotalsSlice::IsVatRevenue(frmReceiptEntry &window, const QString &revenueCode)
{
    return totals::IsVatRevenue(window, revenueCode);
}

text::Currency clsTotalsSlice::ComputeLineDiscount(frmReceiptEntry &window, const QString &discCode, qint16 row)
{
    return totals::ComputeLineDiscount(window, discCode, row);
}

double clsTotalsSlice::GetVatExemptAmount(frmReceiptEntry &window)
{
    return totals::GetVatExemptAmount(window);
}

bool clsTotalsSlice::IsMDRPItem(frmReceiptEntry &window, const QString &revenueID, const QString &itemID)
{
    return totals::IsMDRPItem(window, revenueID, itemID);
}

void clsTotalsSlice::PaintMDRPItems(frmReceiptEntry &window)
{
    totals::PaintMDRPItems(window);
}

QString clsTotalsSlice::GetDiscountTypeName(frmReceiptEntry &window, const QString &revenueCode)
{
    return totals::GetDiscountTypeName(window, revenueCode);
}

void clsTotalsSlice::AutoDiscount(frmReceiptEntry &window, const QString &strPercent)
{
    totals::AutoDiscount(window, strPercent);
}

namespace {

// The entry colour while the control has the focus, the window colour after.
void FocusColours(frmReceiptEntry &window, QWidget *control)
{
    // The handlers capture a pointer to the window, so the window must outlive its controls'
    // handlers.
    frmReceiptEntry *w = &window;
    ui::OnGotFocus(control, [w, control] { entry::SetFocusColour(*w, control, 1); });
    ui::OnLostFocus(control, [w, control] { entry::SetFocusColour(*w, control, 0); });
}

} // namespace

void InstallTotalsHandlers(frmReceiptEntry &window)
{
    frmReceiptEntry *w = &window;
    using namespace totals;

    // Each control is tested for null, since a window kind may lack it; a missing control gets no
    // handlers.
    if (QLineEdit *box = window.txtNetAmount) {
        ui::OnChange(box, [w] { txtNetAmount_Change(*w); });
        FocusColours(window, box);
    }
    if (QLineEdit *box = window.txtPercent) {
        ui::OnChange(box, [w] { txtPercent_Change(*w); });
        // The validate handler sets cancel to refuse the box's entry.
        ui::OnValidate(box, [w](bool &cancel) { txtPercent_Validate(*w, cancel); });
        FocusColours(window, box);
    }
    if (QLineEdit *box = window.txtTotalDiscount) {
        // Money boxes carry the message to show for text that money cannot hold, the same one
        // their validate handler gives.
        ui::MarkMoneyBox(box, QLatin1String(InvalidDiscountMessage));
        ui::OnValidate(box, [w](bool &cancel) { txtTotalDiscount_Validate(*w, cancel); });
        FocusColours(window, box);
    }
    if (QComboBox *list = window.cboClass) {
        ui::OnClick(list, [w] { cboClass_Click(*w); });
        ui::OnKeyPress(list, [w](int &keyAscii) { cboClass_KeyPress(*w, keyAscii); });
        FocusColours(window, list);
    }
    if (QLineEdit *box = window.txtWTax) {
        ui::MarkMoneyBox(box, QLatin1String(InvalidWithholdingTaxMessage));
        ui::OnChange(box, [w] { txtWTax_Change(*w); });
        ui::OnValidate(box, [w](bool &cancel) { txtWTax_Validate(*w, cancel); });
        FocusColours(window, box);
    }
}

void RegisterTotalsEntry(EntryHooks &hooks)
{
    // The hook table gets one slice object, created here and shared through the pointer.
    hooks.SetTotals(std::make_shared<clsTotalsSlice>());
    // The installer runs once per window, so each window's handlers are bound to that window.
    hooks.RegisterInstaller(QStringLiteral("entry/totals"),
                            [](frmReceiptEntry &window) { InstallTotalsHandlers(window); });
}
