/*
 * Empties a receipt-entry window for the next line or the next receipt, writing each box through
 * the shared helpers and clearing the matching engine state (CompanyClass, patient fields,
 * accepted loyalty card). ClearLineEntry and ClearLineFields reset only the line boxes;
 * ClearScreen resets the payor, tender, grids and applied temporary receipts, then rebuilds the
 * card list and both grids. The line clearings branch on whether the window is a small one
 * (manual-OR or temporary) and whether the payment code starts with "L".
 */
#include "entry/window/modClearing.h"

#include "controls/frmChange.h"
#include "entry/window/EntryControls.h"
#include "entry/window/frmReceiptEntry.h"
#include "main/WorkstationState.h"
#include "platform/text/Dates.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace entry {

namespace {

// True for the manual-OR and temporary-receipt windows. In them ClearLineEntry keeps the
// transaction code and gross amount closed and leaves the item code's enabled state as it is.
bool SmallWindow(const frmReceiptEntry &window)
{
    return window.Kind() == EntryWindowKind::Manual || window.Kind() == EntryWindowKind::Temporary;
}

void Empty(std::initializer_list<QLineEdit *> boxes)
{
    for (QLineEdit *box : boxes)
        SetTextOf(box, QString());
}

// A loyalty redemption locks the amount and discount of its line; the next line can be typed again.
void UnlockLineAmounts(frmReceiptEntry &window)
{
    // Either box may be null, so each is checked before its read-only flag is lifted.
    for (QLineEdit *box : {window.txtGrossAmount, window.txtTotalDiscount}) {
        if (box)
            box->setReadOnly(false);
    }
}

} // namespace

void ClearLineEntry(frmReceiptEntry &window)
{
    clsReceiptEntry &engine = window.Engine();
    const bool small = SmallWindow(window);
    // Only the small windows empty the charge slip here. The others empty it only on the branch
    // that also focuses it.
    if (small)
        SetTextOf(window.txtChargeSlip, QString());
    SetTextOf(window.txtAccountCode, QString());
    SetTextOf(window.txtTransCode, QString());
    SetEnabled(window.txtTransCode, !small);
    SetTextOf(window.txtItemCode, QString());
    if (!small)
        SetEnabled(window.txtItemCode, true);
    Empty({window.txtWTax, window.txtParticulars, window.txtGrossAmount, window.txtVatEntry});
    // The gross amount opens only in the larger windows, and only for a registered cash payer. For
    // example, the temporary window keeps it closed whatever RegisteredCashPayer holds.
    SetEnabled(window.txtGrossAmount, !small && engine.RegisteredCashPayer);
    Empty({window.txtPercent, window.txtTotalDiscount, window.txtNetAmount});
    UnlockLineAmounts(window);
    SelectFirst(window.cboClass);
    SetEnabled(window.cboClass, true);

    // A payment code whose text starts with "L" counts as lump sum. Then a small window sets no
    // focus, and a larger window goes to the transaction code. Otherwise a larger window goes to
    // the transaction code only for a registered cash payer.
    const bool lumpSum = PaymentCodeText(window).left(1) == QLatin1String("L");
    if (small) {
        if (!lumpSum)
            SetFocusTo(window.txtChargeSlip);
    } else if (!lumpSum && !engine.RegisteredCashPayer) {
        SetFocusTo(window.txtChargeSlip);
        SetTextOf(window.txtChargeSlip, QString());
    } else {
        SetFocusTo(window.txtTransCode);
    }
    // Cleared after every box has been emptied, so nothing the boxes' Change handling wrote into
    // it survives.
    engine.CompanyClass.clear();
}

void ClearLineFields(frmReceiptEntry &window)
{
    // The manual-OR window is left untouched.
    if (window.Kind() == EntryWindowKind::Manual)
        return;
    Empty({window.txtAccountCode, window.txtItemCode, window.txtWTax, window.txtParticulars, window.txtGrossAmount,
           window.txtVatEntry});
    // Unlike ClearLineEntry, the gross amount is always closed here and the transaction code is
    // always reopened at the end.
    SetEnabled(window.txtGrossAmount, false);
    Empty({window.txtPercent, window.txtTotalDiscount, window.txtNetAmount});
    UnlockLineAmounts(window);
    SelectFirst(window.cboClass);
    SetEnabled(window.cboClass, true);
    if (PaymentCodeText(window).left(1) != QLatin1String("L"))
        SetFocusTo(window.txtChargeSlip);
    window.Engine().CompanyClass.clear();
    SetEnabled(window.txtTransCode, true);
}

void ClearScreen(frmReceiptEntry &window)
{
    clsReceiptEntry &engine = window.Engine();
    WorkstationState &workstation = engine.Workstation();
    const EntryWindowKind kind = window.Kind();
    const bool orWindow = engine.IsORWindow();
    const bool temporary = kind == EntryWindowKind::Temporary;

    SelectFirst(window.cboPaymentCode);
    // optNone, txtPercent, cboCard, both date pickers and txtPatientName are used without a null
    // check. txtWTax and grdTR are checked because the temporary window lacks them.
    window.optNone->setChecked(true);
    SetTextOf(window.txtIDNum, QString());
    SetTextOf(window.txtAccountNum, QString());
    // The temporary window keeps its account name.
    if (!temporary)
        SetTextOf(window.txtAccountName, QString());
    SetEnabled(window.txtIDNum, true);
    // Only the non-OR windows reopen the account number; the OR windows leave its enabled state as
    // it was.
    if (!orWindow)
        SetEnabled(window.txtAccountNum, true);
    Empty({window.txtPatientName, window.txtRefNum, window.txtChargeSlip, window.txtAccountCode});
    SetTextOf(window.txtTransCode, QString());
    SetEnabled(window.txtTransCode, false);
    SetTextOf(window.txtItemCode, QString());
    SetEnabled(window.txtItemCode, true);
    Empty({window.txtParticulars, window.txtGrossAmount, window.txtVatEntry});
    SetTextOf(window.txtPercent, QString());
    window.txtPercent->setFocusPolicy(Qt::StrongFocus);
    if (window.txtWTax) {
        SetTextOf(window.txtWTax, QString());
        SetEnabled(window.txtWTax, false);
    }
    Empty({window.txtTotalDiscount, window.txtNetAmount, window.txtTotalAmount, window.txtCashTendered});
    UnlockLineAmounts(window);
    // The manual-OR window keeps the last change on show.
    if (kind != EntryWindowKind::Manual)
        SetTextOf(window.txtChange, QString());
    if (orWindow)
        SetEnabled(window.txtParticulars, true);
    Empty({window.txtDraweeBank, window.txtCheckNum});
    SetEnabled(window.cboClass, true);
    SelectFirst(window.cboClass);
    // With the site's isSepORVAT setting, the OR windows start each receipt on non-VAT.
    if (orWindow && workstation.SiteSettings.isSepORVAT)
        window.optNonVat->setChecked(true);
    SetTextOf(window.txtCheckAmount, QString());
    // Emptied here; LoadCards refills it further down.
    window.cboCard->clear();
    Empty({window.txtCardAmount, window.txtApproval, window.txtCashAmount, window.txtTotalPayment});
    if (window.grdTR) {
        engine.grdTR.Clear();
        engine.grdTR.SetRows(0);
        SetTextOf(window.txtTRAmount, QString());
        SetTextOf(window.txtSearch, QString());
    }
    for (QString *field : {&engine.PatientRoomID, &engine.PatientHospnum, &engine.PatientAddress,
                           &engine.PatientCompany, &engine.PatientDcrDate})
        field->clear();
    // A loyalty card accepted for one receipt is not credited on the next payor's.
    engine.AcceptedLoyaltyCard.clear();
    // The check and card dates move to the server date only when ServerDate reads as a date;
    // otherwise both pickers keep their dates.
    if (text::IsDate(workstation.ServerDate)) {
        const QDate serverDate = text::CDate(workstation.ServerDate).date();
        window.dtpCheckDate->setDate(serverDate);
        window.dtpCardDate->setDate(serverDate);
    }
    if (!temporary)
        SetTextOf(window.txtCreditLimit, QStringLiteral("OPEN"));
    window.LoadCards();
    // The grids are rebuilt after the engine's state is cleared. InitSlipsGrid also picks the tab:
    // "Detail" for the standard and sequence-mode windows, "Charge Slips" for the others.
    window.InitSlipsGrid();
    window.InitTable();
    // The next receipt starts as after any other: the boxes that a payment code's set-up or the end of line entry
    // closed (a deposit closes the payor, the charge slip, the discounts and the line advance) are open again, as
    // the cash payment code just chosen has them.
    for (QWidget *control :
         {static_cast<QWidget *>(window.txtPatientName), static_cast<QWidget *>(window.txtChargeSlip),
          static_cast<QWidget *>(window.cmdChargeSlip), static_cast<QWidget *>(window.fraDiscounts),
          static_cast<QWidget *>(window.txtTotalDiscount), static_cast<QWidget *>(window.cmdNext)})
        SetEnabled(control, true);
    // Enabling alone would leave a read-only name box closed to typing, so the read-only flag is
    // lifted too.
    window.txtPatientName->setReadOnly(false);
    // No receipt shows the change of an earlier one.
    if (orWindow)
        frmChange::SetCurChange(text::Currency());
}

} // namespace entry
