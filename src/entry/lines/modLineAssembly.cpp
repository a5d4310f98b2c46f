/*
 * Handles the transaction-code box and the steps that close a line's entry. The "..." button
 * focuses the code box and sends Tab so that the box's check runs. Change copies the code into the
 * current grdSlips row, except for a registered cash payer, whose detail goes into grdPentry
 * through AddManualDetailRow. SelectVatOrNonVatReceipt picks the VAT or non-VAT option from the
 * code's first two letters and may propose a receipt number. LockLineEntryForPayment closes the
 * line boxes and opens the cash box.
 */
#include "entry/lines/modLineAssembly.h"

#include "entry/payor/PayorControls.h"
#include "entry/window/frmReceiptEntry.h"
#include "main/WorkstationState.h"
#include "platform/text/Format.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/LastResort.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace lines {

using payor::SetEnabled;
using payor::SetFocusColour;
using payor::TextOf;

void cmdTransactionCode_Click(frmReceiptEntry &window)
{
    // The box must be both visible and enabled; otherwise Tab is sent from wherever the focus
    // already is.
    if (QLineEdit *box = window.txtTransCode; box && box->isVisible() && box->isEnabled())
        payor::SetFocusTo(box);
    ui::SendTab();
}

void txtTransCode_GotFocus(frmReceiptEntry &window)
{
    payor::SelectAll(window.txtTransCode);
    SetFocusColour(window, window.txtTransCode, 1);
    // For CO payments, status panel 1 shows the code legend; losing the focus here does not clear
    // it.
    if (payor::PaymentCodeHead(window) == QStringLiteral("CO"))
        window.SetStatusPanel(1, QStringLiteral("HB = HOSPITAL BILL | MD = DOCTORS PAYMENT"));
}

void txtTransCode_LostFocus(frmReceiptEntry &window)
{
    SetFocusColour(window, window.txtTransCode, 0);
}

void txtTransCode_Change(frmReceiptEntry &window)
{
    clsReceiptEntry &entry = window.Engine();
    // Registered cash payers and rows outside 1 to Rows-1 are skipped.
    if (entry.RegisteredCashPayer || entry.CurrentLine < 1 || entry.CurrentLine >= entry.grdSlips.Rows())
        return;
    entry.grdSlips.SetTextMatrix(entry.CurrentLine, ReceiptLineCol::TransCode, TextOf(window.txtTransCode));
}

void AddManualDetailRow(frmReceiptEntry &window)
{
    clsReceiptEntry &entry = window.Engine();
    if (!entry.RegisteredCashPayer)
        return;
    const int row = entry.CurrentLine;
    ui::GridModel &items = entry.grdPentry;
    if (row < 1 || row >= items.Rows())
        return; // the layout or the next-line command provides the row
    const QString code = TextOf(window.txtTransCode);
    // The code serves as both RevenueID and DepartmentID, the ID number as ItemID, and RefNo is
    // always "CASH".
    items.SetTextMatrix(row, ReceiptLineItemCol::RowMark, QStringLiteral("*"));
    items.SetTextMatrix(row, ReceiptLineItemCol::RevenueID, code);
    items.SetTextMatrix(row, ReceiptLineItemCol::ItemID, TextOf(window.txtIDNum));
    items.SetTextMatrix(row, ReceiptLineItemCol::Description, TextOf(window.txtParticulars));
    items.SetTextMatrix(row, ReceiptLineItemCol::Quantity, TextOf(window.txtQty));
    items.SetTextMatrix(row, ReceiptLineItemCol::RefNo, QStringLiteral("CASH"));
    items.SetTextMatrix(row, ReceiptLineItemCol::DepartmentID, code);
    items.SetTextMatrix(row, ReceiptLineItemCol::Hospnum, TextOf(window.txtAccountNum));
    items.SetTextMatrix(row, ReceiptLineItemCol::SlipRef, TextOf(window.txtChargeSlip));
}

void SelectVatOrNonVatReceipt(frmReceiptEntry &window)
{
    WorkstationState &ws = window.Engine().Workstation();
    // Only sites with separate VAT receipts act, and then only for CA payments with a non-empty
    // code.
    if (!ws.SiteSettings.isSepORVAT)
        return;
    const QString head = TextOf(window.txtTransCode).left(2);
    if (payor::PaymentCodeHead(window) != QStringLiteral("CA") || head.isEmpty())
        return;
    // A substring search of the list, as the site's list has always been read.
    const bool vat = window.Engine().VatRevenueIDs.contains(head);
    // The options are one group: choosing one runs its Click (the standard window proposes its number).
    if (QRadioButton *option = vat ? window.optVat : window.optNonVat)
        option->setChecked(true);
    // Sites numbering receipts in sequence, and the sequence-mode window, stop after choosing the
    // option.
    if (ws.SiteSettings.ActivateCashierSeqORNumber == 1 || window.Kind() == EntryWindowKind::SequenceMode)
        return;
    QString number;
    if (!ui::Attempt([&window, &number] { number = window.GetNextFreeORNumber(); }))
        return; // shown; the number box keeps its text
    const ReceiptSeriesRecord &series = ws.ReceiptSeries;
    // A VAT receipt takes the free number. A non-VAT one is built from the series: NextORNumber 42
    // and suffix "A" give "OR000042A".
    payor::SetTextOf(window.txtRefNum, vat ? number
                                           : QStringLiteral("OR") +
                                                 text::Format(series.NextORNumber, QStringLiteral("00000#")) +
                                                 series.ORSuffix);
}

void LockLineEntryForPayment(frmReceiptEntry &window)
{
    // The code box's colour is reset before it is disabled with the other line boxes.
    SetFocusColour(window, window.txtTransCode, 0);
    for (QWidget *control :
         {static_cast<QWidget *>(window.txtGrossAmount), static_cast<QWidget *>(window.txtTotalDiscount),
          static_cast<QWidget *>(window.txtTransCode), static_cast<QWidget *>(window.txtItemCode),
          static_cast<QWidget *>(window.cboClass), static_cast<QWidget *>(window.txtPercent)})
        SetEnabled(control, false);
    // The cash box is enabled before the focus is sent, because a disabled widget cannot take the
    // focus.
    SetEnabled(window.txtCashAmount, true);
    payor::SetFocusTo(window.txtCashAmount);
}

} // namespace lines
