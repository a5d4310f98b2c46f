/*
 * Resolves a manual line's item code and quantity into the amount box and the grids.
 * txtItemCode_Validate looks up the code through the engine's revenue look-up, which is created on
 * first use. LineDrCr and RevenueWithItems decide whether the code is a doctor, an ancillary
 * examination or an item. The function then records the box's text in grdSlips, or, for a
 * registered cash payer, in an item row of grdPentry. ItemCheckRulesOf turns the window kind into
 * the four flags that vary the check. txtQty_Validate multiplies the ItemUnitPrice left by the
 * item check by the quantity, so it relies on the item having been checked first.
 */
#include "entry/lines/modItemCode.h"

#include "entry/payor/PayorControls.h"
#include "entry/window/frmReceiptEntry.h"
#include "lookups/clsRevenue.h"
#include "lookups/modRevenue.h"
#include "main/WorkstationState.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/MsgBox.h"

#include <QLineEdit>

#include <cmath>

namespace lines {

using payor::SetEnabled;
using payor::SetFocusColour;
using payor::SetTextOf;
using payor::TextOf;

namespace {

clsRevenue &RevenueLookupOf(clsReceiptEntry &entry)
{
    // The look-up is kept on the engine, so it persists between checks; Code, Rate and Exam read
    // back the last successful validation.
    if (!entry.RevenueLookup)
        entry.RevenueLookup = std::make_shared<clsRevenue>();
    return *entry.RevenueLookup;
}

void SetCell(ui::GridModel &grid, int row, int column, const QString &text)
{
    // Row 0 and rows past the end are skipped, and so is a column past Cols.
    if (row >= 1 && row < grid.Rows() && column < grid.Cols())
        grid.SetTextMatrix(row, column, text);
}

// The doctor's withholding tax as txtWTax takes it, read on the current user's connection.
QString DoctorWithholdingTaxText(const QString &doctorCode)
{
    db::ConnectionPtr connection = CurrentUserConnection();
    // Without a current user connection, or without a row, the box gets "0".
    if (!connection)
        return QStringLiteral("0");
    db::Recordset tax = connection->OpenRecordset(QStringLiteral("Select Billing.dbo.fn_GetWithHoldingTax(") +
                                                  db::SqlQuote(doctorCode) + QStringLiteral(") as WTax"));
    const QString text = tax.EOF_() ? QStringLiteral("0") : tax.Text(QStringLiteral("WTax"));
    tax.Close();
    return text;
}

void InvalidCode(bool &cancel)
{
    ui::MsgBox(QStringLiteral("Invalid Code"), ui::vbOKOnly);
    cancel = true;
}

} // namespace

ItemCheckRules ItemCheckRulesOf(const frmReceiptEntry &window)
{
    switch (window.Kind()) {
    // The flags follow ItemCheckRules' field order. Manual keeps no rate, writes no cash-payer
    // row, and both opens and fills txtWTax. Temporary does none of these. Every other kind keeps
    // the rate, writes the cash-payer row and opens txtWTax without filling it.
    case EntryWindowKind::Manual: return {false, false, true, true};
    case EntryWindowKind::Temporary: return {false, false, false, false};
    default: return {true, true, true, false};
    }
}

void cmdItemCode_Click(frmReceiptEntry &window)
{
    if (QLineEdit *box = window.txtItemCode; box && box->isEnabled())
        payor::SetFocusTo(box);
    ui::SendTab();
}

void txtItemCode_GotFocus(frmReceiptEntry &window)
{
    payor::SelectAll(window.txtItemCode);
    SetFocusColour(window, window.txtItemCode, 1);
}

void txtItemCode_LostFocus(frmReceiptEntry &window)
{
    SetFocusColour(window, window.txtItemCode, 0);
}

void txtItemCode_Validate(frmReceiptEntry &window, bool &cancel)
{
    clsReceiptEntry &entry = window.Engine();
    const ItemCheckRules rules = ItemCheckRulesOf(window);
    clsRevenue &revenue = RevenueLookupOf(entry);
    const QString transCode = TextOf(window.txtTransCode);
    // The doctor look-up sets no rate: a doctor's line counts a rate of 0, as in a fresh window, rather than the
    // rate of the window's last examination.
    bool doctor = false;

    // A "P" line is a doctor's: the amount is set to 0, and where the rate is kept, it becomes a
    // default Currency.
    if (entry.LineDrCr == QStringLiteral("P")) {
        doctor = true;
        if (revenue.ValidateDoctor(TextOf(window.txtItemCode))) {
            SetTextOf(window.txtItemCode, revenue.Code());
            SetTextOf(window.txtGrossAmount, text::CStr(0.0));
            if (rules.keepsItemRate)
                entry.ItemUnitPrice = text::Currency();
            SetTextOf(window.txtParticulars, revenue.Exam());
            // The flag is cleared before txtWTax is enabled and filled, and is read back only
            // afterwards for the grid cell.
            entry.DoctorHasWTax = false;
            if (rules.enablesWTax)
                SetEnabled(window.txtWTax, true);
            if (rules.readsDoctorTax)
                SetTextOf(window.txtWTax, DoctorWithholdingTaxText(TextOf(window.txtItemCode)));
            const QString withTax = entry.DoctorHasWTax ? QStringLiteral("Y") : QStringLiteral("N");
            SetCell(entry.grdSlips, entry.CurrentLine, ReceiptLineCol::DoctorWithTax, withTax);
            SetCell(entry.grdSlips, entry.CurrentLine, ReceiptLineCol::DoctorOtherFlag, QStringLiteral("N"));
        } else {
            InvalidCode(cancel);
        }
    } else if (entry.RevenueWithItems != QStringLiteral("Y")) {
        // For a revenue without items, only an ancillary revenue is looked up; for any other, the
        // box is emptied without a message or cancel.
        if (IsAncillaryRevenue(transCode)) {
            QString typed = TextOf(window.txtItemCode);
            // The ancillary branch sets the amount but leaves txtParticulars as it was; the items
            // branch also writes the examination into it.
            if (revenue.ValidateExams(transCode, typed, QStringLiteral("A"))) {
                SetTextOf(window.txtItemCode, revenue.Code());
                if (rules.keepsItemRate)
                    entry.ItemUnitPrice = text::Currency(revenue.Rate());
                SetTextOf(window.txtGrossAmount, text::CStr(revenue.Rate()));
            } else {
                InvalidCode(cancel);
            }
        } else {
            SetTextOf(window.txtItemCode, QString());
        }
    } else {
        QString typed = TextOf(window.txtItemCode);
        if (revenue.ValidateExams(transCode, typed, QStringLiteral("A"))) {
            SetTextOf(window.txtItemCode, revenue.Code());
            SetTextOf(window.txtGrossAmount, text::CStr(revenue.Rate()));
            if (rules.keepsItemRate)
                entry.ItemUnitPrice = text::Currency(revenue.Rate());
            SetTextOf(window.txtParticulars, revenue.Exam());
        } else {
            InvalidCode(cancel);
        }
    }

    // The item as the box now reads, whatever the look-up gave.
    const QString item = TextOf(window.txtItemCode);
    if (rules.registeredCashPayer && entry.RegisteredCashPayer) {
        if (entry.CurrentLine == 1)
            SetCell(entry.grdSlips, 1, ReceiptLineCol::ItemID, item);
        const int row = entry.CurrentLine;
        SetCell(entry.grdPentry, row, ReceiptLineItemCol::ItemID, item);
        SetCell(entry.grdPentry, row, ReceiptLineItemCol::Quantity,
                text::Format(TextOf(window.txtQty), QStringLiteral("0.00")));
        SetCell(entry.grdPentry, row, ReceiptLineItemCol::UnitCost,
                text::Format(doctor ? 0.0 : revenue.Rate(), QStringLiteral("0.00")));
        SetCell(entry.grdPentry, row, ReceiptLineItemCol::GrossAmount,
                text::Format(TextOf(window.txtGrossAmount), QStringLiteral("0.00")));
    } else {
        SetCell(entry.grdSlips, entry.CurrentLine, ReceiptLineCol::ItemID, item);
    }
}

void txtQty_GotFocus(frmReceiptEntry &window)
{
    SetFocusColour(window, window.txtQty, 1);
    payor::SelectAll(window.txtQty);
}

void txtQty_LostFocus(frmReceiptEntry &window)
{
    SetFocusColour(window, window.txtQty, 0);
}

void txtQty_Validate(frmReceiptEntry &window, bool &cancel)
{
    clsReceiptEntry &entry = window.Engine();
    // Val reads the leading number, so "3 pcs" counts as 3.
    const double quantity = text::Val(TextOf(window.txtQty));
    // A quantity whose amount money cannot hold is refused as a quantity that is no positive number is.
    if (quantity <= 0 || TextOf(window.txtItemCode).isEmpty() ||
        !(std::fabs(entry.ItemUnitPrice.toDouble() * quantity) <= text::MaxTypedAmount)) {
        cancel = true;
        return;
    }
    // For example, a price of 250 and a quantity of 2 put 500, formatted, into the amount box.
    SetTextOf(window.txtGrossAmount, text::FormatNumber(entry.ItemUnitPrice * quantity));
    // Unlike the item check, this writes grdPentry for any registered cash payer, whatever the
    // window's rules.
    if (entry.RegisteredCashPayer) {
        SetCell(entry.grdPentry, entry.CurrentLine, ReceiptLineItemCol::Quantity, TextOf(window.txtQty));
        SetCell(entry.grdPentry, entry.CurrentLine, ReceiptLineItemCol::GrossAmount, TextOf(window.txtGrossAmount));
    }
}

} // namespace lines
