/*
 * Handles the reference typed into txtChargeSlip. LookupChargeSlip bundles the window, its engine,
 * the window kind's LineLookupRules and the site settings into a Lookup. An empty box goes to
 * EmptyReference. A payment code starting with "CO", "L", "O" or "I" goes to PayorPath, and
 * anything else to SlipPath. The paths fill the current line's cells and boxes, open and focus the
 * next box, and hand work to other slices (lines, slips, payor, totals) or to the fee and loyalty
 * routines. The boolean they return becomes LookupChargeSlip's result.
 */
#include "entry/linelookups/modLineLookup.h"

#include "entry/linelookups/modFeeLines.h"
#include "entry/linelookups/modLineSums.h"
#include "entry/linelookups/modLoyaltyRedeem.h"
#include "entry/payor/modPayorPickers.h"
#include "entry/window/EntryControls.h"
#include "entry/window/ReceiptGridColumns.h"
#include "entry/window/clsReceiptEntry.h"
#include "entry/window/frmReceiptEntry.h"
#include "hospital/clsPondrel.h"
#include "lookups/clsAssess.h"
#include "main/PayorChecks.h"
#include "main/WorkstationState.h"
#include "main/clsMain.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"
#include "platform/text/Currency.h"
#include "platform/text/Format.h"
#include "platform/ui/MsgBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace linelookups {

namespace {

namespace L = ReceiptLineCol;
using entry::SetEnabled;
using entry::SetFocusTo;
using entry::SetTextOf;
using entry::TextOf;

// The window's state the steps share; the reference itself is read afresh from the box at each step.
struct Lookup
{
    frmReceiptEntry &window;
    clsReceiptEntry &entry;
    // The rules are a copy chosen once per look-up from the window's kind.
    const LineLookupRules rules;
    const SiteSettingsRecord &site;

    QString Reference() const { return TextOf(window.txtChargeSlip); }
    QString PaymentCode() const { return entry::PaymentCodeText(window); }
    // Writes only to the current line, and ignores NoColumn or a current line outside the grid.
    void SetCell(int col, const QString &text)
    {
        ui::GridModel &lines = entry.grdSlips;
        if (col != NoColumn && entry.CurrentLine >= 0 && entry.CurrentLine < lines.Rows())
            lines.SetTextMatrix(entry.CurrentLine, col, text);
    }
    // Back to the reference box, the transaction code closed: an empty fee list or fees not taken.
    void BackToReference()
    {
        SetEnabled(window.txtTransCode, false);
        SetFocusTo(window.txtChargeSlip);
    }
};

// Nothing typed.
bool EmptyReference(Lookup &l)
{
    const ui::GridModel &lines = l.entry.grdSlips;
    // With two rows, row 1 holds the only line. If that line has a reference the empty box is
    // accepted; otherwise the cashier is asked for one and the box is refused.
    if (lines.Rows() == 2) {
        if (!text::Trim(lines.TextMatrix(1, L::Reference)).isEmpty())
            return true;
        ui::MsgBox(l.rules.emptyMessageFromLabel ? QStringLiteral("Please enter the ") + TextOf(l.window.lblChargeSlip)
                                                 : QStringLiteral("Please enter the charge slip to be paid."),
                   ui::vbInformation);
        return false;
    }
    // In some windows the Lines slice locks the line boxes for payment; otherwise the boxes are
    // disabled here and the cash box is opened.
    if (l.rules.lockThroughLines) {
        l.window.Slices().Lines->LockLineEntryForPayment(l.window);
        return true;
    }
    for (QWidget *control :
         {static_cast<QWidget *>(l.window.txtGrossAmount), static_cast<QWidget *>(l.window.txtTotalDiscount),
          static_cast<QWidget *>(l.window.txtTransCode), static_cast<QWidget *>(l.window.cboClass),
          static_cast<QWidget *>(l.window.txtPercent)})
        SetEnabled(control, false);
    if (l.rules.lockDisablesItemCode)
        SetEnabled(l.window.txtItemCode, false);
    SetEnabled(l.window.txtCashAmount, true);
    SetFocusTo(l.window.txtCashAmount);
    return true;
}

// Cash payments: a doctor's line from the doctor search; false when no doctor was chosen.
bool DoctorLine(Lookup &l)
{
    // With no lookup object or no doctor chosen, this returns false. SlipPath then carries on and
    // loads "MD" as an ordinary slip.
    clsPondrel *doctors = l.entry.Workstation().CodeLookup.get();
    if (!doctors || !doctors->SearchListing(QString(), 1))
        return false;
    const QString name = QStringLiteral("DR. ") + doctors->DoctorRecord().LastName + QStringLiteral(", ") +
                         doctors->DoctorRecord().FirstName;
    const QString code = doctors->DoctorRecord().ResultCode;
    l.SetCell(L::Description, name);
    l.SetCell(L::ItemID, code);
    SetTextOf(l.window.txtParticulars, name);
    SetTextOf(l.window.txtAccountCode, QStringLiteral("8"));
    SetTextOf(l.window.txtTransCode, QStringLiteral("FP"));
    SetTextOf(l.window.txtItemCode, code);
    // The box is rewritten to "MD" followed by the doctor's code, so the Reference() calls that
    // follow return the full reference.
    SetTextOf(l.window.txtChargeSlip, QStringLiteral("MD") + code);
    l.SetCell(L::Reference, l.Reference());
    l.SetCell(L::TransCode, TextOf(l.window.txtTransCode));
    const ReceiptLineColumns &cols = l.entry.LineCols();
    // A full doctor's line also carries the share flag, zeroed loyalty amounts and the doctor's
    // tax mark.
    if (l.rules.doctorLineFull) {
        l.SetCell(cols.WithLoyaltyPoints, YesNo(l.entry.WithDoctorsShare));
        l.SetCell(cols.LoyaltyAmount, QStringLiteral("0"));
        DoctorHasWithholdingTax(l.window, TextOf(l.window.txtItemCode));
        l.SetCell(L::DoctorWithTax, YesNo(l.entry.DoctorWithTaxFlag));
        l.SetCell(cols.LoyaltyAmountDr, QStringLiteral("0"));
    }
    SetEnabled(l.window.txtTransCode, false);
    SetEnabled(l.window.txtItemCode, false);
    if (!l.rules.doctorLineFull)
        SetEnabled(l.window.txtPercent, false);
    SetEnabled(l.window.txtGrossAmount, true);
    SetEnabled(l.window.txtParticulars, true);
    SetFocusTo(l.window.txtParticulars);
    return true;
}

// Cash, deposit and partial payments.
bool SlipPath(Lookup &l)
{
    // A lone "." becomes "." plus the grid's current row ("." on row 4 gives ".4"), and the
    // transaction-code and item-code boxes open for a typed line.
    if (l.rules.dotManualLine && l.Reference() == QLatin1String(".")) {
        SetTextOf(l.window.txtChargeSlip, QStringLiteral(".") + QString::number(l.entry.grdSlips.Row()));
        SetEnabled(l.window.txtTransCode, true);
        SetEnabled(l.window.txtItemCode, true);
        return true;
    }
    const ui::GridModel &lines = l.entry.grdSlips;
    // The search starts at row 1 and skips the current line, so re-entering a line's own reference
    // is not taken as a duplicate.
    for (int row = 1; row < lines.Rows(); ++row) {
        if (row != l.entry.CurrentLine && l.Reference() == lines.TextMatrix(row, L::Reference)) {
            ui::MsgBox(QStringLiteral("Charge Slip is already entered at line number") + text::Str(double(row)) +
                           QStringLiteral("."),
                       ui::vbInformation);
            return false;
        }
    }
    const QString typed = l.Reference();
    // "DL" and "VR" redeem loyalty points only on a loyalty-card site. In windows that redeem
    // after discounts, they redeem only while the lines sum to zero.
    if (l.rules.redeems && (typed == QLatin1String("DL") || typed == QLatin1String("VR")) && l.site.isLoyaltyCard &&
        (!l.rules.redeemAfterDiscounts || SumLineAmounts(l.window) == text::Currency())) {
        const bool filled = RedeemLoyaltyPoints(l.window, typed);
        // The engine's card number is written to the line whether or not the redemption filled it.
        l.SetCell(l.entry.LineCols().LoyaltyCardNo, l.entry.LineLoyaltyCardNo);
        // A filled line is done; it is never handed to the slip loading.
        if (filled || !l.rules.redeemAfterDiscounts)
            return true;
    }
    // A redemption turned down leaves the box empty: nothing to load, the lines stay as they are.
    if (text::Trim(l.Reference()).isEmpty() || l.Reference() == l.entry.PayorNameReference)
        return true;
    // "MD" becomes a doctor's line only on a site with a share2 other than 0; otherwise it falls
    // through to slip loading.
    if (l.rules.doctorLine && l.Reference() == QLatin1String("MD") && l.site.share2 != 0 && DoctorLine(l))
        return true;
    // A local copy is passed, since the slips slice takes the reference as a modifiable argument.
    QString reference = l.Reference();
    if (!l.window.Slices().Slips->LoadSlipOrAssessment(l.window, reference, QString()))
        return false;
    SetEnabled(l.window.txtTransCode, true);
    return true;
}

QString BillOnlyText(Lookup &l, const QString &idForSingle)
{
    const clsMain &bills = clsMain::Shared();
    // With the excess fix, the bill-only amount is summed over the patient's ID and account
    // number; otherwise it is read for idForSingle alone.
    if (l.rules.excessFix && l.site.ActivateCompanyExcessFix == 1)
        return payor::BillAmountText(
            bills.GetPatientHospBillOnlyMultiple(TextOf(l.window.txtIDNum), TextOf(l.window.txtAccountNum)));
    return payor::BillAmountText(bills.GetPatientHospBillOnly(idForSingle));
}

// Bills: the hospital-bill line.
void HospitalBillLine(Lookup &l)
{
    SetTextOf(l.window.txtAccountCode, QStringLiteral("2"));
    SetEnabled(l.window.txtTransCode, false);
    SetTextOf(l.window.txtTransCode, QStringLiteral("PY"));
    // The transaction code starts as "PY". A code starting with "CO" or with the window's lump-sum
    // head changes it to "PB" for company class "Q" and to "CP" for any other class.
    const QString code = l.PaymentCode();
    if (code.left(2) == QLatin1String("CO") || code.startsWith(l.rules.lumpSumHead))
        SetTextOf(l.window.txtTransCode,
                  l.entry.CompanyClass == QLatin1String("Q") ? QStringLiteral("PB") : QStringLiteral("CP"));
    SetEnabled(l.window.txtGrossAmount, true);
    SetTextOf(l.window.txtParticulars, QStringLiteral("HOSPITAL BILL "));
    // When both assignments run, the gross ends as the bill-only amount written last.
    if (l.rules.billExtras) {
        if (l.site.ClientCode == QLatin1String("TLW")) {
            SetTextOf(l.window.txtTotalHospbill, payor::BillAmountText(clsMain::Shared().GetPatientHospitalBill(
                                                     TextOf(l.window.txtIDNum), l.entry.PatientHospnum)));
            SetTextOf(l.window.txtGrossAmount, TextOf(l.window.txtTotalHospbill));
        }
        l.entry.HospitalBillText = BillOnlyText(l, TextOf(l.window.txtIDNum));
        SetTextOf(l.window.txtGrossAmount, l.entry.HospitalBillText);
    }
    // The cells are written only after the transaction code is final.
    l.SetCell(L::TransCode, TextOf(l.window.txtTransCode));
    l.SetCell(L::Reference, l.Reference());
    SetEnabled(l.window.txtParticulars, true);
    SetFocusTo(l.window.txtParticulars);
    SetEnabled(l.window.txtGrossAmount, true);
}

// A doctor's fee under a bill in the manual-OR window: one fee from the fee picker.
void FeeFromPicker(Lookup &l)
{
    // The picker is created on first use and then kept on the engine for later look-ups.
    if (!l.entry.AssessPicker)
        l.entry.AssessPicker = std::make_shared<clsAssess>();
    clsAssess &picker = *l.entry.AssessPicker;
    const QString idNumber = text::Trim(TextOf(l.window.txtIDNum));
    const QString account = text::Trim(TextOf(l.window.txtAccountNum));
    // The picker's PatientName field receives the ID number, as the shown code sets it.
    picker.PatientName = idNumber;
    picker.AccountNum = account;
    if (!picker.ShowPFForm()) {
        l.BackToReference();
        return;
    }
    const db::ConnectionPtr connection = CurrentUserConnection();
    if (!connection) {
        l.BackToReference();
        return;
    }
    db::Recordset fee =
        connection->OpenRecordset(QStringLiteral("Billing..spCash_SearchProfCharges ") + db::SqlQuote(idNumber) +
                                  QStringLiteral(",") + db::SqlQuote(picker.ResultCode) + QStringLiteral(",") +
                                  db::SqlQuote(picker.RevenueCode) + QStringLiteral(",'2', ") + db::SqlQuote(account));
    // No matching fee sends the cashier back to the reference box; when there are several rows,
    // only the first is used.
    if (fee.EOF_()) {
        fee.Close();
        l.BackToReference();
        return;
    }
    const QString description = fee.Text(QStringLiteral("Description"));
    const QString itemCode = fee.Text(QStringLiteral("ItemCode"));
    // The gross is parsed as a currency and then formatted the way the grid shows amounts.
    const QString gross = text::FormatNumber(text::Currency::FromText(fee.Text(QStringLiteral("GrossAmount"))));
    const QString deptCode = fee.Text(QStringLiteral("DeptCode"));
    fee.Close();
    l.SetCell(L::Description, description);
    l.SetCell(L::ItemID, itemCode);
    l.SetCell(L::GrossAmount, gross);
    l.SetCell(L::DiscAmount, QStringLiteral("0.00"));
    l.SetCell(L::SourceID, deptCode);
    SetTextOf(l.window.txtGrossAmount, gross);
    SetTextOf(l.window.txtNetAmount, gross);
    SetTextOf(l.window.txtParticulars, description);
    SetTextOf(l.window.txtAccountCode, QStringLiteral("8"));
    SetTextOf(l.window.txtTransCode, QStringLiteral("FP"));
    SetTextOf(l.window.txtItemCode, itemCode);
    SetTextOf(l.window.txtChargeSlip, deptCode + itemCode);
    l.SetCell(L::Reference, l.Reference());
    l.SetCell(L::TransCode, TextOf(l.window.txtTransCode));

    // No default button is given here, and the answer decides both the tax box and the line's tax
    // mark.
    l.entry.DoctorWithTaxFlag = ui::MsgBox(QStringLiteral("Tax already withheld??"), ui::vbYesNo | ui::vbQuestion,
                                           QStringLiteral("Verification")) == ui::vbYes;
    SetEnabled(l.window.txtWTax, l.entry.DoctorWithTaxFlag);
    l.SetCell(L::DoctorWithTax, YesNo(l.entry.DoctorWithTaxFlag));
    l.SetCell(L::DoctorOtherFlag, QStringLiteral("N"));
    SetEnabled(l.window.txtTransCode, false);
    SetEnabled(l.window.txtItemCode, false);
    SetEnabled(l.window.txtGrossAmount, true);
    SetEnabled(l.window.txtParticulars, true);
    SetFocusTo(l.window.txtParticulars);
}

// A doctor's fee under a bill in the other windows: the patient's fees through the professional-fee dialog.
void FeesFromDialog(Lookup &l)
{
    // The query is built once: it is used here to count the fees and is then passed to the dialog
    // to list them.
    const QString query =
        ProfessionalFeeQuery(text::Trim(TextOf(l.window.txtIDNum)), text::Trim(TextOf(l.window.txtAccountNum)));
    db::Recordset fees = SharedConnection().OpenRecordset(query);
    const int count = fees.RecordCount();
    fees.Close();
    if (count < 1) {
        ui::MsgBox(QStringLiteral("No professional fees found."), ui::vbExclamation);
        l.BackToReference();
        return;
    }
    // If the dialog is cancelled, the cashier goes back to the reference box.
    if (EnterDoctorsFees(l.window, TextOf(l.window.txtIDNum), TextOf(l.window.txtAccountNum),
                         TextOf(l.window.txtPatientName), query))
        return;
    l.BackToReference();
}

// Company payments, lump sums and bills.
bool PayorPath(Lookup &l)
{
    bool result = true;
    const QString code = l.PaymentCode();
    const QString head = code.left(1);
    // For codes starting "O" or "I": some windows refuse every reference but "MD" at once. The
    // others mark anything but "MD" or "HB" as refused but still carry on.
    if (head == QLatin1String("O") || head == QLatin1String("I")) {
        if (l.rules.billRefusesAllButMD) {
            if (l.Reference() != QLatin1String("MD")) {
                ui::MsgBox(QStringLiteral("Payment for Hospital Bill is not allowed to use this option.\r\n"
                                          "Please verify your entry before proceeding!"),
                           ui::vbExclamation, QStringLiteral("Message Alert!"));
                return false;
            }
        } else if (l.Reference() != QLatin1String("MD") && l.Reference() != QLatin1String("HB")) {
            result = false;
        }
    }
    if (code.left(2) == QLatin1String("CO")) {
        const QString typed = l.Reference();
        QString kind;
        // A numeric reference is an in-patient ("I"), and one starting with a digit and ending in
        // "B" (e.g. "12345B") is an out-patient ("O"). Otherwise the cashier is asked.
        if (text::IsNumeric(typed))
            kind = QStringLiteral("I");
        else if (!typed.isEmpty() && typed.front().isDigit() && typed.back() == QLatin1Char('B'))
            kind = QStringLiteral("O");
        else
            kind = ui::MsgBox(QStringLiteral("Search Inpatient?"), ui::vbYesNo) == ui::vbYes ? QStringLiteral("I")
                                                                                             : QStringLiteral("O");
        // A failed patient pick only marks the result; the account check still runs.
        if (!l.window.Slices().Payor->SelectPatientForSlip(l.window, kind))
            result = false;
        // A failed account check empties the reference and particulars boxes and refuses at once.
        if (!ConfirmCompanyAccount(text::Trim(l.Reference()), TextOf(l.window.txtIDNum))) {
            SetTextOf(l.window.txtChargeSlip, QString());
            SetTextOf(l.window.txtParticulars, QString());
            return false;
        }
        SetTextOf(l.window.txtTotalHospbill, payor::BillAmountText(clsMain::Shared().GetPatientHospitalBill(
                                                 l.Reference(), TextOf(l.window.txtAccountNum))));
    }
    // An "HB" reference ends the path here with the result gathered so far.
    if (l.Reference().startsWith(QLatin1String("HB"))) {
        HospitalBillLine(l);
        return result;
    }
    // A reference other than the patient's ID under "CP" is priced as that reference's bill-only
    // amount.
    if (l.rules.billExtras && TextOf(l.window.txtIDNum) != l.Reference() &&
        TextOf(l.window.txtTransCode) == QLatin1String("CP")) {
        l.entry.HospitalBillText = BillOnlyText(l, l.Reference());
        SetTextOf(l.window.txtGrossAmount, l.entry.HospitalBillText);
        return result;
    }
    // For "MD", the result decided above is still returned once the fee is entered, whichever way
    // the fee is entered.
    if (l.Reference() == QLatin1String("MD")) {
        if (l.rules.feesByPicker)
            FeeFromPicker(l);
        else
            FeesFromDialog(l);
    }
    return result;
}

} // namespace

// Values are positional in the order of LineLookupRules' fields. SequenceMode differs from
// Standard only in the eleventh value. The temporary window's lump-sum head is "L", so every "L"
// code counts, against "LU" for the other windows.
LineLookupRules LineLookupRulesOf(EntryWindowKind kind)
{
    switch (kind) {
    case EntryWindowKind::Manual:
        return {false, false, true, true, false, true, false, false, false, false, false, QStringLiteral("LU"), true};
    case EntryWindowKind::Temporary:
        return {false, false, false, false, false, false, true, false, true, false, false, QStringLiteral("L"), false};
    case EntryWindowKind::SequenceMode:
        return {true, true, false, false, true, true, true, true, false, true, false, QStringLiteral("LU"), false};
    case EntryWindowKind::Standard: break;
    }
    // Standard is returned after the switch, so any value outside the listed cases also gets the
    // Standard rules.
    return {true, true, false, false, true, true, true, true, false, true, true, QStringLiteral("LU"), false};
}

QString ProfessionalFeeQuery(const QString &idNumber, const QString &accountNumber)
{
    // Both numbers are quoted with SqlQuote before they go into the procedure call.
    return QStringLiteral("billing..spCash_SearchProfCharges ") + db::SqlQuote(idNumber) +
           QStringLiteral(",'','','1', ") + db::SqlQuote(accountNumber);
}

bool LookupChargeSlip(frmReceiptEntry &window)
{
    clsReceiptEntry &entry = window.Engine();
    Lookup l{window, entry, LineLookupRulesOf(entry.Kind()), entry.Workstation().SiteSettings};
    // The test is on the untrimmed text, so a box of spaces goes on to the paths below.
    if (l.Reference().isEmpty())
        return EmptyReference(l);
    const QString code = l.PaymentCode();
    const QString head = code.left(1);
    // Example: a payment code "CO…" or "IN…" takes the payor path; a code such as "CA…" takes the
    // slip path.
    if (code.left(2) == QLatin1String("CO") || head == QLatin1String("L") || head == QLatin1String("O") ||
        head == QLatin1String("I"))
        return PayorPath(l);
    return SlipPath(l);
}

} // namespace linelookups
