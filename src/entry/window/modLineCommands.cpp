/*
 * Runs the line commands of a receipt-entry window on the engine's two grids, grdSlips for lines
 * and grdPentry for items, and keeps the engine's CurrentLine index in step with them. Next moves
 * CurrentLine and the grid's row forward and empties the boxes. Edit Line refills the boxes from
 * the line grid's current row. The two Remove commands take a row out, then recompute the totals
 * or deduct the item from its line. Reset clears the screen and the OR windows' payer state, and
 * InstallLineCommandHandlers binds all of these to the window's buttons, grids and boxes.
 */
#include "entry/window/modLineCommands.h"

#include "entry/window/EntryControls.h"
#include "entry/window/frmReceiptEntry.h"
#include "entry/window/modClearing.h"
#include "entry/window/modTender.h"
#include "main/WorkstationState.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/Grid.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ValueEvents.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace entry {

namespace {

namespace L = ReceiptLineCol;
namespace I = ReceiptLineItemCol;

// The site settings held by the engine's workstation state.
const SiteSettingsRecord &LineSite(frmReceiptEntry &window)
{
    return window.Engine().Workstation().SiteSettings;
}

// An amount cell as the commands read it: formatted "0.00", then its leading number.
text::Currency CellAmount(const QString &cell)
{
    return text::Currency(text::Val(text::Format(cell, QStringLiteral("0.00"))));
}

// The item check of Next: the OR windows refuse professional-fee items, the temporary-receipt window any other.
bool ItemsRefused(frmReceiptEntry &window)
{
    // Nothing is refused where the site does not validate professional-fee entries. Row 0 of the
    // item grid is its header, so the loop starts at 1, and in the temporary window an item with
    // no revenue code passes.
    if (!LineSite(window).IsAllowMDEntryValidate)
        return false;
    const ui::GridModel &items = window.Engine().grdPentry;
    const bool temporary = window.Kind() == EntryWindowKind::Temporary;
    for (int row = 1; row < items.Rows(); ++row) {
        const QString revenue = items.TextMatrix(row, I::RevenueID);
        if (!temporary && revenue == QLatin1String("MD")) {
            ui::MsgBox(QStringLiteral("Cannot Proceed! Please use TR Entry for Professional Fee."), ui::vbInformation);
            return true;
        }
        if (temporary && !revenue.isEmpty() && revenue != QLatin1String("MD")) {
            ui::MsgBox(QStringLiteral("Cannot Proceed! Please use Data Entry for non-Professional Fee."),
                       ui::vbInformation);
            return true;
        }
    }
    return false;
}

// Every column of one row, as text, in column order; paired with SetRowCells to carry a row across
// ClearLineEntry.
QStringList RowCells(const ui::GridModel &grid, int row)
{
    QStringList cells;
    for (int col = 0; col < grid.Cols(); ++col)
        cells << grid.TextMatrix(row, col);
    return cells;
}

// Writes back only as many columns as the list holds, starting at column 0.
void SetRowCells(ui::GridModel &grid, int row, const QStringList &cells)
{
    for (int col = 0; col < cells.size(); ++col)
        grid.SetTextMatrix(row, col, cells[col]);
}

} // namespace

void cmdNext_Click(frmReceiptEntry &window)
{
    clsReceiptEntry &engine = window.Engine();
    const bool orWindow = engine.IsORWindow();
    if (orWindow) {
        // The first two characters of the class box become the discount class; an empty box leaves
        // the code as it was.
        const QString discountClass = TextOf(window.cboClass).left(2);
        if (!discountClass.isEmpty())
            engine.DiscountClassCode = discountClass;
    }
    // The manual-OR window skips the item check, and a refusal leaves CurrentLine and both grids
    // untouched.
    if (window.Kind() != EntryWindowKind::Manual && ItemsRefused(window))
        return;

    const bool registered = orWindow && engine.RegisteredCashPayer;
    ++engine.CurrentLine;
    // A registered cash payer in an OR window enters items straight into the item grid, so that
    // grid is advanced instead of the line grid.
    ui::GridModel &grid = registered ? engine.grdPentry : engine.grdSlips;
    // Row 0 is a header, so a grid whose row count equals the new CurrentLine has no row for it
    // yet. Example: a header and two lines give 3 rows; CurrentLine goes from 2 to 3, equals Rows,
    // and one row is added.
    if (grid.Rows() == engine.CurrentLine)
        grid.AddItem(QString());
    // When the current row is the last one, another row is added first so that moving down one row
    // stays inside the grid.
    if (grid.Rows() == grid.Row() + 1)
        grid.AddItem(QString());
    grid.SetRow(grid.Row() + 1);
    if (registered)
        SetEnabled(window.txtChargeSlip, false);

    // A row that already holds a line (Next after Edit Line of an earlier one) keeps it: the emptying of the
    // boxes is not written into it, and Edit Line then opens it.
    const int line = engine.CurrentLine;
    // The bounds are checked before the Reference cell is read; a registered payer's Next never
    // keeps a row.
    const bool holdsLine = !registered && line >= 1 && line < engine.grdSlips.Rows() &&
                           !engine.grdSlips.TextMatrix(line, L::Reference).isEmpty();
    const QStringList kept = holdsLine ? RowCells(engine.grdSlips, line) : QStringList();
    ClearLineEntry(window);
    if (holdsLine) {
        // The saved cells are written back over what ClearLineEntry left, then Edit Line fills the
        // boxes from that row.
        SetRowCells(engine.grdSlips, line, kept);
        cmdEdit_Click(window);
    }
}

void cmdEdit_Click(frmReceiptEntry &window)
{
    clsReceiptEntry &engine = window.Engine();
    ui::GridModel &lines = engine.grdSlips;
    // CurrentLine follows the grid's selected row, whatever it held before.
    engine.CurrentLine = qint16(lines.Row());
    const int row = engine.CurrentLine;

    // Each box is read from the row just before it is filled: a box's Change writes back into the row.
    SetTextOf(window.txtChargeSlip, lines.TextMatrix(row, L::Reference));
    SetTextOf(window.txtAccountCode, lines.TextMatrix(row, L::AccountCode));
    SetTextOf(window.txtTransCode, lines.TextMatrix(row, L::TransCode));
    SetTextOf(window.txtParticulars, lines.TextMatrix(row, L::Description));
    SetTextOf(window.txtGrossAmount, lines.TextMatrix(row, L::GrossAmount));
    SetTextOf(window.txtNetAmount, lines.TextMatrix(row, L::NetAmount));
    if (window.txtWTax) {
        // The withholding-tax box shows the row's tax only under a payment code beginning "CO";
        // under any other code it is emptied.
        SetTextOf(window.txtWTax,
                  PaymentCodeHead(window) == QLatin1String("CO") ? lines.TextMatrix(row, L::WTax) : QString());
    }

    // The discount cells are read once, before any box writes the row again.
    const QString discCode = lines.TextMatrix(row, L::DiscCode);
    const QString discPercent = lines.TextMatrix(row, L::DiscPercent);
    const QString discAmount = lines.TextMatrix(row, L::DiscAmount);
    const QString mss = lines.TextMatrix(row, L::MSS);
    // The row's code decides first: CF selects Senior and, in OR windows, also becomes the
    // discount class; QF selects QFS. With neither code, a discount amount above zero selects
    // General, and anything else selects None.
    if (discCode == QLatin1String("CF")) {
        window.optSenior->setChecked(true);
        if (engine.IsORWindow())
            engine.DiscountClassCode = QStringLiteral("CF");
    } else if (discCode == QLatin1String("QF")) {
        window.optQFS->setChecked(true);
    } else if (text::ToDouble(discAmount) > 0) {
        window.optGeneral->setChecked(true);
    } else {
        window.optNone->setChecked(true);
    }
    SetTextOf(window.txtPercent, discPercent);
    // The amount is parsed and written in the number format, not shown as the cell's raw text.
    SetTextOf(window.txtTotalDiscount, text::FormatNumber(text::ToDouble(discAmount)));
    // With no class code in the row, the first class is selected.
    if (mss.isEmpty())
        SelectFirst(window.cboClass);
    else
        window.Slices().Totals->SelectClassByCode(window, mss);
}

void cmdRemove_Click(frmReceiptEntry &window)
{
    clsReceiptEntry &engine = window.Engine();
    ui::GridModel &lines = engine.grdSlips;
    // With no data row selected (row 0 is the header), the command ends at once.
    if (lines.Row() < 1)
        return;
    engine.CurrentLine = qint16(lines.Row());
    // The slip's details are removed by the row's reference while the row still holds it.
    window.Slices().Slips->RemoveSlipDetails(window, lines.TextMatrix(engine.CurrentLine, L::Reference));
    // With only the header and one line left, the row is emptied from column 1 on instead of
    // removed, so the grid keeps one data row.
    if (lines.Rows() == 2) {
        for (int col = 1; col < lines.Cols(); ++col)
            lines.SetTextMatrix(engine.CurrentLine, col, QString());
    } else {
        lines.RemoveItem(engine.CurrentLine);
    }
    // CurrentLine is read from the grid again because the removal may have moved the selected row,
    // and the totals are computed for that row.
    engine.CurrentLine = qint16(lines.Row());
    window.Slices().Totals->ComputeTotals(window, engine.CurrentLine);
    // In the temporary window, a cash amount already typed is reset to the new total and the net
    // amount recomputed.
    if (window.Kind() == EntryWindowKind::Temporary && !TextOf(window.txtCashAmount).isEmpty()) {
        SetTextOf(window.txtCashAmount, TextOf(window.txtTotalAmount));
        window.ComputeNetAmount();
    }
    if (window.txtChargeSlip->isEnabled())
        SetFocusTo(window.txtChargeSlip);
}

void cmdRemoveDetail_Click(frmReceiptEntry &window)
{
    clsReceiptEntry &engine = window.Engine();
    ui::GridModel &items = engine.grdPentry;
    // The header row is no item.
    const int row = items.Row();
    if (row < 1)
        return;
    // The item's reference and amounts are read before its row is emptied or removed, for the
    // deduction from its line below.
    const QString slipRef = items.TextMatrix(row, I::SlipRef);
    const text::Currency gross = CellAmount(items.TextMatrix(row, I::GrossAmount));
    const text::Currency discount = CellAmount(items.TextMatrix(row, I::Discount));
    // The last item row is emptied in every column, column 0 included, rather than removed.
    if (items.Rows() == 2) {
        for (int col = 0; col < items.Cols(); ++col)
            items.SetTextMatrix(row, col, QString());
    } else {
        items.RemoveItem(row);
    }

    const qint16 before = engine.CurrentLine;
    window.Slices().LineLookups->DeductFromLine(window, slipRef, gross, discount);
    // An item of no line (a registered cash payer's manual item) leaves CurrentLine on a data row of its grid.
    if (slipRef.isEmpty()) {
        const ui::GridModel &grid = engine.RegisteredCashPayer ? engine.grdPentry : engine.grdSlips;
        // CurrentLine is clamped to the grid's data rows. Example: CurrentLine 5 with a 3-row grid
        // gives 2; with a header-only grid, qMax(1, 0) is 1, so the result is 1.
        engine.CurrentLine = qint16(qBound(1, int(before), qMax(1, grid.Rows() - 1)));
    }

    // Outside the manual-OR window, a typed cash amount is reset to the new total and the tendered
    // amount revalidated; the cancel flag that validation may set is not read.
    if (window.Kind() != EntryWindowKind::Manual && !TextOf(window.txtCashAmount).isEmpty()) {
        SetTextOf(window.txtCashAmount, TextOf(window.txtTotalAmount));
        bool cancel = true;
        txtCashTendered_Validate(window, cancel);
        window.ComputeNetAmount();
    }
    // The first tab is shown again, and focus goes to Next only when Next is enabled.
    window.SSTab1->setCurrentIndex(0);
    if (window.cmdNext->isEnabled())
        SetFocusTo(window.cmdNext);
}

void cmdReset_Click(frmReceiptEntry &window)
{
    clsReceiptEntry &engine = window.Engine();
    const EntryWindowKind kind = window.Kind();
    const SiteSettingsRecord &site = LineSite(window);
    // The cashier is asked only when a payor name is on screen; No is the default, and any answer
    // but Yes leaves everything as it was.
    if (!TextOf(window.txtPatientName).isEmpty()) {
        const ui::MsgBoxResult answer = ui::MsgBox(
            QStringLiteral("Do you want to ignore the data entry made on the screen? if YES, data entered will be "
                           "cleared and will not be saved. if NO, you may continue with this option."),
            ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2);
        if (answer != ui::vbYes)
            return;
    }
    {
        // The guard lives only for this block, which clears the screen, proposes the next free
        // number and selects the first payment code.
        const PaymentCodeClickSkipped skipped(engine);
        ClearScreen(window);
        window.ProposeNextFreeORNumber();
        SetEnabled(window.cboPaymentCode, true);
        SelectFirst(window.cboPaymentCode);
        SetFocusTo(window.cboPaymentCode);
    }
    SetEnabled(window.txtGrossAmount, true);
    SetTextOf(window.txtTotalHospbill, QString());
    if (!engine.IsORWindow())
        return;
    // The next walk-in is no registered cash payer.
    engine.RegisteredCashPayer = false;
    engine.LoadedSlip.Reference.clear();
    window.Slices().Totals->LoadDiscountTypes(window);
    // Only the standard window goes on to forget the discount class and header discount type and
    // to reset the PF box and the customer display.
    if (kind != EntryWindowKind::Standard)
        return;
    engine.DiscountClassCode.clear();
    engine.LoadedSlip.HeaderDiscountType.clear();
    // The PF check box is shown and checked only when this site setting equals 1.
    if (site.ActivateCashierPFDiscount == 1) {
        window.chkIncludePF->show();
        window.chkIncludePF->setChecked(true);
    }
    if (site.ActivateDualScreen == 1)
        ZeroTenderScreen();
}

void cmdSearch_Click(frmReceiptEntry &window)
{
    // Focus is put in the search box and a Tab key is sent, so focus moves on from the box as if
    // the cashier had left it.
    SetFocusTo(window.txtSearch);
    ui::SendTab();
}

void grdPentry_Click(frmReceiptEntry &window)
{
    // The per-item discount panel opens only where the site allows the clinic setup and the window
    // has that panel.
    if (!LineSite(window).IsAllowClinicSystemSetup || !window.frmPerItemDiscount)
        return;
    window.frmPerItemDiscount->show();
    SetFocusTo(window.txtPerItemDiscount);
}

void grdTR_GotFocus(frmReceiptEntry &window)
{
    // Focus given to the applied-TR grid is passed on to the search box while that box is visible.
    if (window.txtSearch && window.txtSearch->isVisible())
        SetFocusTo(window.txtSearch);
}

void InstallLineCommandHandlers(frmReceiptEntry &window)
{
    // Each handler captures the window through this pointer.
    frmReceiptEntry *w = &window;
    ui::OnClick(window.cmdNext, [w] { cmdNext_Click(*w); });
    ui::OnClick(window.cmdEdit, [w] { cmdEdit_Click(*w); });
    ui::OnClick(window.cmdRemove, [w] { cmdRemove_Click(*w); });
    ui::OnClick(window.cmdRemoveDetail, [w] { cmdRemoveDetail_Click(*w); });
    ui::OnClick(window.cmdReset, [w] { cmdReset_Click(*w); });
    // The search box and applied-TR grid handlers are bound only in windows that have a Search
    // button.
    if (window.cmdSearch) {
        ui::OnClick(window.cmdSearch, [w] { cmdSearch_Click(*w); });
        ui::OnValidate(window.txtSearch,
                       [w](bool &cancel) { w->Slices().LineLookups->txtSearch_Validate(*w, cancel); });
        ui::OnGotFocus(window.grdTR, [w] { grdTR_GotFocus(*w); });
    }
    if (window.Engine().IsORWindow()) {
        // In the OR windows, a click on the item grid runs under ui::Attempt, and Return in the
        // per-item discount box enters that discount; no other key does anything here.
        QObject::connect(window.grdPentry, &QAbstractItemView::clicked, w,
                         [w] { ui::Attempt([w] { grdPentry_Click(*w); }); });
        ui::OnKeyPress(window.txtPerItemDiscount, [w](int &keyAscii) {
            if (keyAscii == ui::vbKeyReturn)
                w->Slices().Totals->EnterPerItemDiscount(*w);
        });
    }
}

} // namespace entry
