/*
 * Handles the ID-number and account-number boxes. txtIDNum_Validate picks its branch from the
 * payment-code text: deposit codes, whose set depends on the window kind, go to DepositBranch; "I"
 * goes to the in-patient picker, "O" to the out-patient picker, and "CO" or "L" to the company
 * picker. Any picker that chooses nothing sets cancel. In OR windows the lines and totals are
 * reset first, and a chosen patient is checked for a pending cash assessment. The bill from
 * clsMain::Shared() goes to txtTotalHospbill and often to the gross amount, with client "ZOLT"
 * taking the bill-only amount. txtAccountNum_Validate registers a cash payer by hospital number,
 * recomputes the bill for the patient's own account, or searches companies by name.
 */
#include "entry/payor/modPayorNumbers.h"

#include "entry/payor/PayorControls.h"
#include "entry/payor/modPayorPickers.h"
#include "entry/window/frmReceiptEntry.h"
#include "lookups/clsDepositType.h"
#include "lookups/clsHospitalNumber.h"
#include "lookups/clsOtherCharges.h"
#include "main/WorkstationState.h"
#include "main/clsMain.h"
#include "platform/text/Conversions.h"
#include "platform/ui/MsgBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace payor {

namespace {

// True when the engine counts the window as an OR window; the code below calls this case
// "standard".
bool IsStandardKind(const frmReceiptEntry &window)
{
    return window.Engine().IsORWindow();
}

QString ClientCode(frmReceiptEntry &window)
{
    return window.Engine().Workstation().SiteSettings.ClientCode;
}

// The ID validation's branches, by the text of the payment code.
bool IsDepositCode(frmReceiptEntry &window, const QString &code)
{
    // Example: "OTHERS" is a deposit code in the other windows. In the manual and temporary
    // windows it is not, and it falls through to the "O" out-patient branch.
    switch (window.Kind()) {
    case EntryWindowKind::Temporary: return code.startsWith(QLatin1Char('D'));
    case EntryWindowKind::Manual: return code.startsWith(QLatin1Char('D')) || code.startsWith(QLatin1Char('P'));
    default:
        return code.startsWith(QLatin1String("OT")) || code.startsWith(QLatin1Char('D')) ||
               code.startsWith(QLatin1Char('P'));
    }
}

QString HospitalBill(const QString &idNumber, const QString &accountNumber)
{
    return BillAmountText(clsMain::Shared().GetPatientHospitalBill(idNumber, accountNumber));
}

void WriteHospitalBill(frmReceiptEntry &window)
{
    SetTextOf(window.txtTotalHospbill, HospitalBill(TextOf(window.txtIDNum), TextOf(window.txtAccountNum)));
}

void FullBillStep(frmReceiptEntry &window)
{
    WriteHospitalBill(window);
    SetTextOf(window.txtGrossAmount, TextOf(window.txtTotalHospbill));
}

void BillOnlyStep(frmReceiptEntry &window)
{
    clsReceiptEntry &entry = window.Engine();
    entry.BillOnlyAmount = BillAmountText(clsMain::Shared().GetPatientHospitalBillOnly(TextOf(window.txtIDNum)));
    SetTextOf(window.txtGrossAmount, entry.BillOnlyAmount);
}

// The bill after the in-patient or out-patient bill picker (full: the gross amount follows the bill).
void BillAfterBillPicker(frmReceiptEntry &window, bool full)
{
    // Outside OR windows only the bill is written and the gross amount is left alone. In OR
    // windows, "ZOLT" always takes the bill-only amount as gross, whatever full says.
    if (!IsStandardKind(window)) {
        WriteHospitalBill(window);
        return;
    }
    if (ClientCode(window) == QLatin1String("ZOLT"))
        BillOnlyStep(window);
    else if (full)
        FullBillStep(window);
    else
        WriteHospitalBill(window);
}

// The standard window brings the "Charge Slips" tab to the front after its pickers; the sequence-mode window
// leaves "Detail", which the reset brought to the front, in front.
void ShowChargeSlipsTab(frmReceiptEntry &window)
{
    if (window.Kind() == EntryWindowKind::Standard && window.SSTab1)
        window.SSTab1->setCurrentIndex(0);
}

// A patient with an open cash assessment of today: the cashier may go back to the payment code.
void CheckPendingAssessment(frmReceiptEntry &window, bool &cancel)
{
    clsReceiptEntry &entry = window.Engine();
    // Yes, or no assessment today, lets the check pass. No, the default button, sends the cashier
    // back to the payment-code list.
    if (!entry.Slices.LineLookups->HasAssessmentToday(window, TextOf(window.txtIDNum).trimmed()))
        return;
    if (ui::MsgBox(QStringLiteral("This patient currently has a pending Cash Assessment. Do you wish to proceed?"),
                   ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, QStringLiteral("Verification")) == ui::vbYes)
        return;
    {
        // The guard is held only around the number proposal, the re-enabling of the list and the
        // focus move, and is released before the gross amount and the bill are touched.
        const PaymentCodeClickSkipped skipped(entry);
        // The sequence-mode window's box already shows the number its save will take: it stays as it is.
        if (window.Kind() != EntryWindowKind::SequenceMode)
            window.ProposeNextFreeORNumber();
        SetEnabled(window.cboPaymentCode, true);
        SetFocusTo(window.cboPaymentCode);
    }
    SetEnabled(window.txtGrossAmount, true);
    SetTextOf(window.txtTotalHospbill, QString());
    entry.LoadedSlip.Reference.clear();
    // Setting cancel makes the ID-number check fail, even though the focus has already moved to
    // the list.
    cancel = true;
}

void DepositBranch(frmReceiptEntry &window, const QString &code, bool &cancel)
{
    clsReceiptEntry &entry = window.Engine();
    const bool standard = IsStandardKind(window);
    const QString client = ClientCode(window);

    // Only OR windows consult the deposit-type and other-charges lookups, for client "KPV" with a
    // "D" code and client "PANRIK" with an "OT" code.
    if (standard) {
        if (client == QLatin1String("KPV") && code.startsWith(QLatin1Char('D'))) {
            clsDepositType depositType;
            depositType.Validate(QString());
            entry.DepositTypeCode = depositType.Code;
        }
        // The revenue is cleared on each pass, so an earlier "OT" choice never reaches the
        // particulars that PrepareDepositLine builds.
        entry.OtherChargesRevenue.clear();
        if (client == QLatin1String("PANRIK") && code.startsWith(QLatin1String("OT"))) {
            clsOtherCharges otherCharges;
            if (otherCharges.Validate(QString()))
                entry.OtherChargesRevenue = otherCharges.Revenue();
        }
    }

    // Yes uses the in-patient deposit picker; No uses the out-patient picker.
    if (ui::MsgBox(QStringLiteral("In Patient Deposit?"), ui::vbYesNo + ui::vbQuestion) == ui::vbYes) {
        const QString idNumber = TextOf(window.txtIDNum);
        // In an OR window, a patient whose admission dates load counts as billed. Any code other
        // than "INPATIENT-BILL" is then refused, and the payment code, ID and name are reset.
        if (standard && !idNumber.trimmed().isEmpty() &&
            entry.Slices.LineLookups->LoadAdmissionDates(window, idNumber) && code != QLatin1String("INPATIENT-BILL")) {
            ui::MsgBox(QStringLiteral("The Account is already billed. Please use Payment Code: INPATIENT-BILL"),
                       ui::vbInformation, QStringLiteral("MESSAGE"));
            cancel = true;
            if (window.cboPaymentCode)
                window.cboPaymentCode->setCurrentIndex(0);
            SetTextOf(window.txtIDNum, QString());
            SetTextOf(window.txtPatientName, QString());
            // The cashier chooses the payment code again: the focus ends in the list.
            SetFocusTo(window.cboPaymentCode);
            return;
        }
        if (!SelectInpatientForPayment(window))
            cancel = true;
    } else if (!SelectOutpatientForPayment(window)) {
        cancel = true;
    }

    // The bill, also after a picker that chose nothing.
    switch (window.Kind()) {
    case EntryWindowKind::Temporary: break;
    case EntryWindowKind::Manual: WriteHospitalBill(window); break;
    default:
        // Example: under "ZOLT", "DEPOSIT" gets the full bill and gross, and then the gross is
        // overwritten with the bill-only amount. An "OT" code gets only the bill-only step, so
        // txtTotalHospbill is not refreshed.
        if (client == QLatin1String("ZOLT")) {
            if (!code.startsWith(QLatin1String("OT")))
                FullBillStep(window);
            BillOnlyStep(window);
        } else {
            FullBillStep(window);
        }
        break;
    }
}

} // namespace

void ResetLinesAndTotals(frmReceiptEntry &window)
{
    window.InitTable();
    for (QLineEdit *box : {window.txtTotalAmount, window.txtTotalPayment, window.txtGrossAmount,
                           window.txtTotalDiscount, window.txtNetAmount, window.txtWTax, window.txtPercent})
        SetTextOf(box, QString());
    window.Engine().LoadedSlip.Reference.clear();
    window.Slices().Totals->LoadDiscountTypes(window);
}

void txtIDNum_Validate(frmReceiptEntry &window, bool &cancel)
{
    const bool standard = IsStandardKind(window);
    // The reset runs before any picker, so a new payor's lines start empty even if the picker then
    // chooses nothing.
    if (standard)
        ResetLinesAndTotals(window);

    const QString code = PaymentCodeText(window);
    if (IsDepositCode(window, code)) {
        DepositBranch(window, code, cancel);
    } else if (code.startsWith(QLatin1Char('I'))) {
        if (!SelectInpatient(window))
            cancel = true;
        else if (standard)
            CheckPendingAssessment(window, cancel);
        // The bill is written even when the picker chose nothing and cancel is set.
        BillAfterBillPicker(window, false);
        ShowChargeSlipsTab(window);
    } else if (code.startsWith(QLatin1Char('O'))) {
        if (!SelectOutpatientForPayment(window))
            cancel = true;
        else if (standard)
            CheckPendingAssessment(window, cancel);
        BillAfterBillPicker(window, true);
    } else if (code.startsWith(QLatin1String("CO")) || code.startsWith(QLatin1Char('L'))) {
        // A failed company search sets cancel and leaves the transaction code as it was.
        if (SelectCompanyPayor(window))
            SetTextOf(window.txtTransCode,
                      window.Engine().CompanyClass == QLatin1String("Q") ? QStringLiteral("PB") : QStringLiteral("CP"));
        else
            cancel = true;
        ShowChargeSlipsTab(window);
    }
}

void txtIDNum_GotFocus(frmReceiptEntry &window)
{
    SetFocusColour(window, window.txtIDNum, 1);
    if (IsStandardKind(window))
        SelectAll(window.txtIDNum);
}

void txtIDNum_LostFocus(frmReceiptEntry &window)
{
    SetFocusColour(window, window.txtIDNum, 0);
    // The status hint is cleared only when the workstation's selected payment code is "CA", which
    // is when txtAccountNum_GotFocus sets it.
    if (IsStandardKind(window) && window.Engine().Workstation().SelectedPaymentCode == QLatin1String("CA"))
        window.SetStatusPanel(1, QString());
}

void txtAccountNum_Validate(frmReceiptEntry &window, bool &cancel)
{
    clsReceiptEntry &entry = window.Engine();
    const bool standard = IsStandardKind(window);
    const EntryWindowKind kind = window.Kind();
    const QString head = PaymentCodeHead(window);

    if (standard) {
        if (head == QLatin1String("CA")) {
            // A box of blanks is an empty box: no hospital number to look up.
            if (TextOf(window.txtAccountNum).trimmed().isEmpty())
                return;
            // The payor counts as registered from the start of the lookup. An exception clears the
            // flag and propagates to the caller.
            entry.RegisteredCashPayer = true;
            clsHospitalNumber hospitalNumber;
            try {
                hospitalNumber.Validate(TextOf(window.txtAccountNum));
            } catch (...) {
                // A look-up that fails leaves the payor unregistered, as a number not found does.
                entry.RegisteredCashPayer = false;
                throw;
            }
            SetTextOf(window.txtAccountNum, hospitalNumber.Code());
            SetTextOf(window.txtPatientName, hospitalNumber.PatientName());
            // An empty code after the lookup means no hospital number was found: the payor is
            // unregistered and the check fails.
            if (!TextOf(window.txtAccountNum).isEmpty()) {
                SetCashSlip(window);
            } else {
                entry.RegisteredCashPayer = false;
                cancel = true;
            }
            return;
        }
        // Any other payment code in an OR window clears the registration, so a cash payer's grid
        // routing no longer applies.
        entry.RegisteredCashPayer = false;
    }

    const QString account = TextOf(window.txtAccountNum);
    // "INDIVIDUAL" is how the patient pickers name the patient's own account: it is the hospital number's
    // account, never part of a company's name to search for.
    const bool individual = account.trimmed() == QLatin1String("INDIVIDUAL");
    // Example with PatientHospnum "777": "777", "INDIVIDUAL" or an empty text recomputes the bill,
    // while "12345" returns at once with nothing changed.
    if (account.trimmed().isEmpty() || text::IsNumeric(account) || individual) {
        if (!individual && account.trimmed() != entry.PatientHospnum && !account.isEmpty())
            return; // a numeric account other than the patient's own changes nothing
        if (standard)
            SetTextOf(window.txtAccountName, QString());
        // A company's payment bills the patient's own account as nothing; the manual-OR window bills it.
        const bool companyZero =
            (head == QLatin1String("CO") || head == QLatin1String("LU")) && kind != EntryWindowKind::Manual;
        if (companyZero) {
            SetTextOf(window.txtTotalHospbill, QStringLiteral("0"));
        } else {
            SetTextOf(window.txtTotalHospbill, HospitalBill(TextOf(window.txtIDNum), entry.PatientHospnum));
            // Under "ZOLT", an "OT" payment takes the gross from the bill-only amount that
            // BillOnlyStep stored, and returns before the bill can overwrite it.
            if (standard && head == QLatin1String("OT") && ClientCode(window) == QLatin1String("ZOLT")) {
                SetTextOf(window.txtGrossAmount, entry.BillOnlyAmount);
                return;
            }
        }
        if (kind == EntryWindowKind::Manual)
            SetTextOf(window.txtAccountName, QString());
        // The gross follows the bill only in OR windows or for a company's zero bill. In the
        // manual and temporary windows a non-company gross is left as it is.
        if (standard || companyZero)
            SetTextOf(window.txtGrossAmount, TextOf(window.txtTotalHospbill));
        return;
    }

    // A text that is not numeric: part of a company's name.
    if (!SelectCompanyAccount(window)) {
        // The temporary window keeps the account name when the company search fails.
        if (kind != EntryWindowKind::Temporary)
            SetTextOf(window.txtAccountName, QString());
        cancel = true;
    }
}

void txtAccountNum_GotFocus(frmReceiptEntry &window)
{
    const EntryWindowKind kind = window.Kind();
    // The temporary window does not select the existing text on entry.
    if (kind != EntryWindowKind::Temporary)
        SelectAll(window.txtAccountNum);
    SetFocusColour(window, window.txtAccountNum, 1);
    if (!IsStandardKind(window))
        return;
    // Codes other than "CA" relabel the box as an account number and disable the quantity. "CA"
    // relabels it as a hospital number and shows the hint.
    if (window.Engine().Workstation().SelectedPaymentCode != QLatin1String("CA")) {
        window.SetStatusPanel(1, QString());
        SetTextOf(window.lblAccountNum, QStringLiteral("Acct  No."));
        SetEnabled(window.txtQty, false);
    } else {
        window.SetStatusPanel(1, QStringLiteral("Type Hospital # or Last Name then Press ENTER key."));
        SetTextOf(window.lblAccountNum, QStringLiteral("Hosp. No."));
    }
}

void txtAccountNum_LostFocus(frmReceiptEntry &window)
{
    SetFocusColour(window, window.txtAccountNum, 0);
}

} // namespace payor
