/*
 * Turns the fees kept in the professional-fee dialog into lines of grdSlips. ShowFeeDialog runs
 * frmPF and returns its Valid flag. The kept fees are then read from the workstation's PFLines,
 * and each one is written into the row at CurrentLine before the totals are computed for that row.
 * EnterDoctorsFees moves on with cmdNext_Click and stops when Next does not advance.
 * EnterProfessionalFees moves on with AdvanceToNextLine for every fee. ComputeDoctorsShare holds
 * the arithmetic that AskDoctorsShare writes into the loyalty columns, and DoctorHasWithholdingTax
 * sets the engine's DoctorHasWTax from the doctor table.
 */
#include "entry/linelookups/modFeeLines.h"

#include "controls/frmPF.h"
#include "entry/lines/modDoctorFees.h"
#include "entry/window/EntryControls.h"
#include "entry/window/ReceiptGridColumns.h"
#include "entry/window/clsReceiptEntry.h"
#include "entry/window/frmReceiptEntry.h"
#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/MsgBox.h"

#include <QLineEdit>

namespace linelookups {

QString YesNo(bool value)
{
    return value ? QStringLiteral("Y") : QStringLiteral("N");
}

namespace {

namespace L = ReceiptLineCol;
using entry::SetEnabled;
using entry::SetTextOf;

// Writes are dropped when the layout has no such column (NoColumn) or the row lies outside the
// grid. In that case a window lacking a column simply keeps no such cell.
void SetCell(frmReceiptEntry &window, int row, int col, const QString &text)
{
    ui::GridModel &lines = window.Engine().grdSlips;
    if (col != NoColumn && row >= 0 && row < lines.Rows())
        lines.SetTextMatrix(row, col, text);
}

// The dialog's amounts as the grid shows them: two decimals with grouping ("1,234.50").
QString Formatted(text::Currency amount)
{
    return text::FormatNumber(amount);
}

// The columns a kept fee writes into its row first, in both operations.
void WriteFeeCells(frmReceiptEntry &window, int row, const PFLine &fee)
{
    // The discount cell is reset to "0.00" because each fee enters undiscounted.
    SetCell(window, row, L::Description, fee.Description);
    SetCell(window, row, L::ItemID, fee.ItemCode);
    SetCell(window, row, L::GrossAmount, Formatted(fee.Amount));
    SetCell(window, row, L::DiscAmount, QStringLiteral("0.00"));
    SetCell(window, row, L::SourceID, fee.DeptCode);
}

bool ShowFeeDialog(frmReceiptEntry &window, const QString &idNum, const QString &accountNum, const QString &patientName,
                   const QString &query)
{
    frmPF dialog(&window);
    dialog.setObjectName(QStringLiteral("frmPF"));
    dialog.IDNum = idNum;
    dialog.AccountNum = accountNum;
    dialog.PatientName = patientName;
    dialog.Query = query;
    dialog.Show();
    // Only the accept flag is returned; the fees kept in the dialog are read by the callers from
    // Workstation().PFLines.
    return dialog.Valid;
}

void AskDoctorsShare(frmReceiptEntry &window, int row)
{
    clsReceiptEntry &entry = window.Engine();
    const WorkstationState &workstation = entry.Workstation();
    // vbDefaultButton2 makes No the default answer. The answer is kept on the engine, and the rest
    // of this routine reads it from there.
    entry.DoctorShareFlag =
        ui::MsgBox(QStringLiteral("With Doctor's share?"), ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2,
                   QStringLiteral("Verification")) == ui::vbYes;
    // The doctor's code is the ItemID cell that WriteFeeCells filled from the fee's item code.
    const QString doctor = entry.grdSlips.TextMatrix(row, L::ItemID);
    // The gross is read from txtGrossAmount, which EnterDoctorsFees set to the fee's amount just
    // before.
    const text::Currency gross(text::ToDouble(entry::TextOf(window.txtGrossAmount)));
    const DoctorsShare share =
        ComputeDoctorsShare(gross, workstation.SiteSettings.share2, entry.DoctorShareFlag,
                            lines::DoctorHasCommonCode(doctor), lines::GetDoctorWithholdingTax(doctor));
    const ReceiptLineColumns &cols = entry.LineCols();
    // The share cell is written only on Yes; the tax cell and the Y/N flag are written for both
    // answers.
    if (entry.DoctorShareFlag)
        SetCell(window, row, cols.LoyaltyAmount, share.Share.toString());
    SetCell(window, row, cols.LoyaltyAmountDr, share.Tax.toString());
    SetCell(window, row, cols.WithLoyaltyPoints, YesNo(entry.DoctorShareFlag));
}

} // namespace

// Worked example: gross 1120, share2 10, with share, a common code and a rate of 10. The share is
// 112 and the base 1008. The VAT share 1120 / 1.12 x 0.12 is 120, so the base becomes 888 and the
// tax is 88.8.
DoctorsShare ComputeDoctorsShare(text::Currency gross, double share2, bool withShare, bool hasCommonCode,
                                 double taxRate)
{
    DoctorsShare result;
    if (withShare)
        result.Share = text::Currency(gross * share2 / 100);
    text::Currency base = gross - result.Share;
    // The VAT share in whole units, halves away from zero, on the decimal value (28 / 1.12 x 0.12 is 3, 14 / 1.12 x
    // 0.12 is 1.5 and gives 2), not on the binary remainder of the division.
    if (hasCommonCode)
        base -= text::Currency::FromText(text::Format(gross / 1.12 * 0.12, QStringLiteral("0")));
    // taxRate is a percentage of the base that remains after the share and any VAT share.
    result.Tax = text::Currency(taxRate * base / 100);
    return result;
}

bool EnterDoctorsFees(frmReceiptEntry &window, const QString &idNum, const QString &accountNum,
                      const QString &patientName, const QString &query)
{
    // A cancelled dialog returns false before any line or box is touched.
    if (!ShowFeeDialog(window, idNum, accountNum, patientName, query))
        return false;
    clsReceiptEntry &entry = window.Engine();
    const bool temporary = entry.Kind() == EntryWindowKind::Temporary;
    // A copy is iterated, so the loop walks the list as it stood when the dialog closed.
    const QList<PFLine> fees = entry.Workstation().PFLines;
    for (const PFLine &fee : fees) {
        // The row is read afresh on each pass because cmdNext_Click moves CurrentLine.
        const qint16 row = entry.CurrentLine;
        WriteFeeCells(window, row, fee);
        SetTextOf(window.txtGrossAmount, Formatted(fee.Amount));
        SetTextOf(window.txtNetAmount, Formatted(fee.Amount));
        SetTextOf(window.txtParticulars, fee.Description);
        SetTextOf(window.txtAccountCode, QStringLiteral("8"));
        SetTextOf(window.txtTransCode, QStringLiteral("FP"));
        SetTextOf(window.txtItemCode, fee.ItemCode);
        // The reference is the department code followed by the item code; it goes into the line's
        // Reference cell below.
        SetTextOf(window.txtChargeSlip, fee.DeptCode + fee.ItemCode);
        SetCell(window, row, L::Reference, entry::TextOf(window.txtChargeSlip));
        SetCell(window, row, L::TransCode, entry::TextOf(window.txtTransCode));

        entry.DoctorHasWTax = fee.TaxWithheld == QLatin1String("Y");
        // The temporary window's tax box is left alone, but the tax mark is still written to the
        // line.
        if (!temporary) {
            SetEnabled(window.txtWTax, entry.DoctorHasWTax);
            if (entry.DoctorHasWTax)
                SetTextOf(window.txtWTax, fee.TaxRate);
        }
        SetCell(window, row, L::DoctorWithTax, YesNo(entry.DoctorHasWTax));
        SetCell(window, row, L::DoctorOtherFlag, QStringLiteral("N"));
        SetEnabled(window.txtTransCode, false);
        SetEnabled(window.txtItemCode, false);
        SetEnabled(window.txtGrossAmount, true);
        SetEnabled(window.txtParticulars, true);

        // The question is asked only outside the temporary window, on a site with a share2 other
        // than 0, for an "MD" reference under a payment code starting "IN".
        if (!temporary && entry.Workstation().SiteSettings.share2 != 0 &&
            entry::TextOf(window.txtChargeSlip).startsWith(QLatin1String("MD")) &&
            entry::PaymentCodeText(window).startsWith(QLatin1String("IN")))
            AskDoctorsShare(window, row);

        // Totals are computed for the row before Next is asked to accept it.
        window.Slices().Totals->ComputeTotals(window, row);
        window.cmdNext_Click();
        // Next refused the line (it stays current): a further fee would overwrite it.
        if (entry.CurrentLine == row)
            break;
    }
    return true;
}

bool EnterProfessionalFees(frmReceiptEntry &window, const QString &reference, const QString &idNum,
                           const QString &patientName, const QString &query)
{
    // The dialog's boxes take the reference as the admission number and the ID number as the account.
    const bool valid = ShowFeeDialog(window, reference, idNum, patientName, query);
    clsReceiptEntry &entry = window.Engine();
    // A cancelled dialog skips the loop but still reaches the clearing below, so both outcomes
    // leave the reference and transaction-code boxes empty.
    if (valid) {
        // Windows without a tax box neither enable one nor fill the line's WTax cell.
        const bool withTaxBox = window.txtWTax != nullptr;
        const QList<PFLine> fees = entry.Workstation().PFLines;
        for (const PFLine &fee : fees) {
            const qint16 row = entry.CurrentLine;
            WriteFeeCells(window, row, fee);
            SetTextOf(window.txtAccountCode, QStringLiteral("8"));
            entry.LineDrCr = QStringLiteral("P");
            SetTextOf(window.txtGrossAmount, Formatted(fee.Amount));
            SetTextOf(window.txtNetAmount, Formatted(fee.Amount));
            SetTextOf(window.txtParticulars, fee.Description);
            SetTextOf(window.txtItemCode, fee.ItemCode);
            // Every fee carries the caller's reference, unlike EnterDoctorsFees, which builds the
            // reference from department and item code.
            SetCell(window, row, L::Reference, reference);
            SetCell(window, row, L::TransCode, QStringLiteral("FP"));
            // Every fee line here is marked as taxed and as the other kind of doctor's line ("Y"
            // for both flags), whatever the dialog said.
            entry.DoctorHasWTax = true;
            if (withTaxBox)
                SetEnabled(window.txtWTax, true);
            SetCell(window, row, L::DoctorWithTax, QStringLiteral("Y"));
            SetCell(window, row, L::DoctorOtherFlag, QStringLiteral("Y"));
            if (withTaxBox)
                SetCell(window, row, L::WTax, Formatted(fee.WithheldTax));
            SetEnabled(window.txtItemCode, false);
            SetEnabled(window.txtGrossAmount, true);
            SetEnabled(window.txtParticulars, true);
            bool cancel = false;
            // The particulars check runs for its side effects; its cancel answer is not acted on.
            window.Slices().Payor->txtParticulars_Validate(window, cancel);
            window.Slices().Totals->ComputeTotals(window, row);
            // The line is advanced without Next, so the loop writes one line for each fee with no
            // stop.
            AdvanceToNextLine(window);
        }
    }
    SetTextOf(window.txtChargeSlip, QString());
    SetTextOf(window.txtTransCode, QString());
    SetEnabled(window.txtTransCode, false);
    return valid;
}

void AdvanceToNextLine(frmReceiptEntry &window)
{
    clsReceiptEntry &entry = window.Engine();
    ui::GridModel &lines = entry.grdSlips;
    // Example: with 3 rows and CurrentLine 2, CurrentLine becomes 3, which equals the row count,
    // so a fourth row is added.
    entry.CurrentLine = qint16(entry.CurrentLine + 1);
    if (lines.Rows() == entry.CurrentLine)
        lines.SetRows(lines.Rows() + 1);
    // A second guard: if the grid's own row cursor sits on the last row, a row is added so that
    // SetRow(Row + 1) stays inside the grid.
    if (lines.Row() == lines.Rows() - 1)
        lines.SetRows(lines.Rows() + 1);
    lines.SetRow(lines.Row() + 1);
    window.ClearLineFields();
    // A row that already has a reference is an entered line, so it is reopened through
    // cmdEdit_Click instead of being left blank.
    if (!lines.TextMatrix(entry.CurrentLine, L::Reference).isEmpty())
        window.cmdEdit_Click();
}

void DoctorHasWithholdingTax(frmReceiptEntry &window, const QString &doctorCode)
{
    clsReceiptEntry &entry = window.Engine();
    // The flag is cleared first, so it stays false if the query throws.
    entry.DoctorHasWTax = false;
    db::Recordset doctor = SharedConnection().OpenRecordset(
        QStringLiteral("Select * from Build_file..tbcodoctor where DoctorID = ") + db::SqlQuote(doctorCode) +
        QStringLiteral(" and isnull(WithHoldingTax,0) <> 0"));
    // Any matching row means a rate other than 0; isnull counts a missing rate as 0.
    entry.DoctorHasWTax = !doctor.EOF_();
    doctor.Close();
}

} // namespace linelookups
