/*
 * Wraps the patient lookup (clsSivarro via PatientLookup) and the company lookup (clsPondrel via
 * CodeLookup) to fill the payor boxes, and holds the per-window rules in PickerRulesOf. The three
 * ID-number pickers share PickPatientForIDNumber. The payment variants then prepare a deposit line
 * whose transaction code and particulars come from the first DepositLineRule that matches the
 * selected payment code. The company pickers fill the ID or account, the name and the bill, and
 * record the class and address. Each picker returns false when its lookup is absent or chooses
 * nothing.
 */
#include "entry/payor/modPayorPickers.h"

#include "entry/payor/PayorControls.h"
#include "entry/payor/modPatientCompanies.h"
#include "entry/window/frmReceiptEntry.h"
#include "hospital/clsPondrel.h"
#include "hospital/clsSivarro.h"
#include "main/WorkstationState.h"
#include "main/clsMain.h"
#include "platform/text/Currency.h"
#include "platform/text/Format.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace payor {

namespace {

// Listing numbers passed to the lookups' listing calls; the in-patient one also decides which
// patient record is read back.
constexpr int InpatientListing = 104;
constexpr int OutpatientListing = 105;
constexpr int CompanyListing = 3;

// The common head of the three ID-number pickers: the listing, the ID number and name, the patient's other
// information and, where the window asks for it, the acceptance of the account.
bool PickPatientForIDNumber(frmReceiptEntry &window, int listing)
{
    clsReceiptEntry &entry = window.Engine();
    clsSivarro *lookup = entry.Workstation().PatientLookup.get();
    // A workstation without a patient lookup counts as a picker that chose nothing.
    if (!lookup || !lookup->PatientListing(TextOf(window.txtIDNum), listing))
        return false;
    const clsSivarro::PatientData &patient = listing == InpatientListing ? lookup->Inpatient() : lookup->Outpatient();
    SetTextOf(window.txtIDNum, patient.IDNumber);
    SetTextOf(window.txtPatientName,
              PatientNameOf(entry.Kind(), patient.LastName, patient.FirstName, patient.MiddleName));
    // An earlier patient's verdict never decides for this one: a patient without an information row stays
    // refused, as in a fresh window.
    entry.PatientAccountAccepted = false;
    entry.Slices.LineLookups->LoadPatientOtherInfo(window, TextOf(window.txtIDNum));
    // Windows whose rules have acceptanceTest off accept any chosen patient. The others need
    // LoadPatientOtherInfo to have set PatientAccountAccepted.
    return !PickerRulesOf(entry.Kind()).acceptanceTest || entry.PatientAccountAccepted;
}

void PrepareDepositLine(frmReceiptEntry &window)
{
    clsReceiptEntry &entry = window.Engine();
    const PickerRules rules = PickerRulesOf(entry.Kind());
    const QString head = entry.Workstation().SelectedPaymentCode;
    DepositLineRule line;
    // The first matching rule wins, and a rule with an empty head matches every code. Each list
    // below ends with one, so a line is always found. Example: "DE" gives "DE"/"DEPOSIT", and "PA"
    // falls to "PP"/"PARTIAL PAYMENT".
    for (const DepositLineRule &rule : rules.depositLines) {
        if (rule.head.isEmpty() || rule.head == head) {
            line = rule;
            break;
        }
    }

    SetEnabled(window.txtIDNum, true);
    SetEnabled(window.txtAccountNum, true);
    SetEnabled(window.txtPatientName, false);
    SetTextOf(window.txtChargeSlip, QString());
    SetEnabled(window.txtChargeSlip, false);
    SetTextOf(window.txtAccountCode, QStringLiteral("3"));
    SetEnabled(window.txtAccountCode, false);
    SetTextOf(window.txtTransCode, line.transCode);
    SetEnabled(window.txtTransCode, false);
    // Only the "OT" rule appends the revenue that DepositBranch looked up, giving for example
    // "PAYMENT FOR " followed by that revenue.
    SetTextOf(window.txtParticulars,
              line.appendOtherCharge ? line.particulars + entry.OtherChargesRevenue : line.particulars);
    // Discounts and the next-line button are disabled, so the deposit stays a single line with an
    // open total.
    SetEnabled(window.fraDiscounts, false);
    SetEnabled(window.cmdNext, false);
    SetEnabled(window.txtTotalAmount, true);
    SetLocked(window.txtTotalAmount, false);
}

} // namespace

PickerRules PickerRulesOf(EntryWindowKind kind)
{
    PickerRules rules;
    switch (kind) {
    case EntryWindowKind::Standard:
    case EntryWindowKind::SequenceMode:
        // Only the standard window adds the middle name and keeps the company address; the
        // sequence-mode window shares everything else with it.
        rules.middleName = kind == EntryWindowKind::Standard;
        rules.acceptanceTest = true;
        rules.depositCodes = {QStringLiteral("OT"), QStringLiteral("P"), QStringLiteral("D")};
        rules.depositLines = {
            {QStringLiteral("OT"), QStringLiteral("PX"), QStringLiteral("PAYMENT FOR "), true},
            {QStringLiteral("DE"), QStringLiteral("DE"), QStringLiteral("DEPOSIT")},
            {QString(), QStringLiteral("PP"), QStringLiteral("PARTIAL PAYMENT")},
        };
        rules.keepCompanyAddress = kind == EntryWindowKind::Standard;
        break;
    case EntryWindowKind::Manual:
        rules.depositCodes = {QStringLiteral("P"), QStringLiteral("D")};
        rules.depositLines = {
            {QStringLiteral("DE"), QStringLiteral("DE"), QStringLiteral("DEPOSIT")},
            {QString(), QStringLiteral("PP"), QStringLiteral("PARTIAL PAYMENT")},
        };
        break;
    case EntryWindowKind::Temporary:
        // The in-patient deposit picker applies the acceptance test too, as in the standard window: a refused
        // account never gets a deposit line.
        rules.acceptanceTest = true;
        rules.depositCodes = {QStringLiteral("D")};
        rules.depositLines = {{QString(), QStringLiteral("PP"), QStringLiteral("PARTIAL PAYMENT")}};
        break;
    }
    return rules;
}

QString PatientNameOf(EntryWindowKind kind, const QString &lastName, const QString &firstName,
                      const QString &middleName)
{
    // Example: "Last", "First", "M" gives "Last, First M" in the standard window and "Last, First"
    // elsewhere. An empty middle name still adds the space.
    QString name = lastName + QStringLiteral(", ") + firstName;
    if (PickerRulesOf(kind).middleName)
        name += QLatin1Char(' ') + middleName;
    return name;
}

QString BillAmountText(const QString &billText)
{
    // The bill text is trimmed, parsed as currency and formatted as a number.
    return text::FormatNumber(text::Currency::FromText(billText.trimmed()));
}

bool SelectInpatient(frmReceiptEntry &window)
{
    return PickPatientForIDNumber(window, InpatientListing);
}

bool SelectInpatientForPayment(frmReceiptEntry &window)
{
    if (!PickPatientForIDNumber(window, InpatientListing))
        return false;
    PrepareDepositLine(window);
    return true;
}

bool SelectOutpatientForPayment(frmReceiptEntry &window)
{
    if (!PickPatientForIDNumber(window, OutpatientListing))
        return false;
    const QString code = PaymentCodeText(window);
    // Only a payment code that starts with one of the window's deposit codes gets a deposit line.
    // In the temporary window an "O" code does not, while a "D" code does.
    for (const QString &depositCode : PickerRulesOf(window.Kind()).depositCodes) {
        if (code.startsWith(depositCode)) {
            PrepareDepositLine(window);
            break;
        }
    }
    return true;
}

bool SelectCompanyPayor(frmReceiptEntry &window)
{
    clsReceiptEntry &entry = window.Engine();
    clsPondrel *lookup = entry.Workstation().CodeLookup.get();
    if (!lookup || !lookup->SearchListing(TextOf(window.txtIDNum), CompanyListing)) {
        // The class is cleared on failure, so an earlier company's class never decides "PB" or
        // "CP".
        entry.CompanyClass.clear();
        return false;
    }
    const clsPondrel::CompanyData &company = lookup->CompanyRecord();
    SetTextOf(window.txtIDNum, company.ResultCode);
    SetTextOf(window.txtPatientName, company.CompanyName);
    entry.CompanyClass = company.Class;
    if (PickerRulesOf(entry.Kind()).keepCompanyAddress)
        entry.CompanyAddress = company.HouseStreet;
    // A "CO" payment leaves the charge slip empty; any other code, such as an "L" code, takes the
    // company's code as the slip.
    if (PaymentCodeText(window).startsWith(QLatin1String("CO")))
        SetTextOf(window.txtChargeSlip, QString());
    else
        SetTextOf(window.txtChargeSlip, company.ResultCode);
    return true;
}

bool SelectCompanyAccount(frmReceiptEntry &window)
{
    clsPondrel *lookup = window.Engine().Workstation().CodeLookup.get();
    if (!lookup || !lookup->SearchListing(TextOf(window.txtAccountNum), CompanyListing))
        return false;
    const clsPondrel::CompanyData &company = lookup->CompanyRecord();
    SetTextOf(window.txtAccountNum, company.ResultCode);
    SetTextOf(window.txtAccountName, company.CompanyName);
    // The bill is read for the ID number and the newly chosen account code.
    SetTextOf(window.txtTotalHospbill, BillAmountText(clsMain::Shared().GetPatientHospitalBill(
                                           TextOf(window.txtIDNum), TextOf(window.txtAccountNum))));
    return true;
}

bool SelectPatientForSlip(frmReceiptEntry &window, const QString &kind)
{
    clsReceiptEntry &entry = window.Engine();
    const bool inpatients = kind == QLatin1String("I");
    const int listing = inpatients ? InpatientListing : OutpatientListing;
    QString search = TextOf(window.txtChargeSlip);
    // Every "I" (or "O") is removed, not only a leading one. Example: "I12I3" searched as
    // in-patient becomes "123".
    search.remove(inpatients ? QLatin1Char('I') : QLatin1Char('O'), Qt::CaseSensitive);

    clsSivarro *lookup = entry.Workstation().PatientLookup.get();
    if (!lookup || !lookup->PatientListing(search, listing))
        return false;
    const clsSivarro::PatientData &patient = inpatients ? lookup->Inpatient() : lookup->Outpatient();
    SetTextOf(window.txtChargeSlip, patient.IDNumber);
    // The acceptance is reset before the other information is loaded, but this picker does not
    // test it.
    entry.PatientAccountAccepted = false;
    entry.Slices.LineLookups->LoadPatientOtherInfo(window, TextOf(window.txtChargeSlip));

    // The particulars read "Last, First (admission - discharge)", or "Last, First (admission)"
    // when there is no discharge date.
    QString particulars =
        patient.LastName + QStringLiteral(", ") + patient.FirstName + QStringLiteral(" (") + patient.AdmDate;
    if (!patient.DcrDate.isEmpty())
        particulars += QStringLiteral(" - ") + patient.DcrDate;
    particulars += QLatin1Char(')');
    SetTextOf(window.txtParticulars, particulars);

    SetEnabled(window.txtPatientName, false);
    SetEnabled(window.txtAccountCode, false);
    SetEnabled(window.txtTransCode, true);
    SetEnabled(window.fraDiscounts, true);
    SetEnabled(window.cboClass, true);
    SetEnabled(window.txtPercent, true);
    SetEnabled(window.cmdNext, true);
    SetEnabled(window.txtTotalDiscount, true);
    SetEnabled(window.txtTotalAmount, true);
    SetLocked(window.txtTotalAmount, false);
    SetFocusTo(window.txtTransCode);
    return true;
}

void SetCashSlip(frmReceiptEntry &window)
{
    // The first tab is brought to the front before the boxes are locked and the slip is set to
    // "CASH".
    if (window.SSTab1)
        window.SSTab1->setCurrentIndex(0);
    SetEnabled(window.txtPatientName, false);
    SetEnabled(window.txtTotalHospbill, false);
    SetEnabled(window.txtChargeSlip, false);
    SetEnabled(window.cmdChargeSlip, false);
    SetTextOf(window.txtChargeSlip, QStringLiteral("CASH"));
    // The clearing after a save leaves the transaction code disabled until a payment code is chosen: the payor's
    // first line is typed there, so the box takes the keyboard it is given.
    SetEnabled(window.txtTransCode, true);
    SetFocusTo(window.txtTransCode);
}

bool CountPatientCompanies(frmReceiptEntry &window)
{
    // True only when the trimmed ID number has more than one company; zero or one company gives
    // false.
    return PatientCompanyCount(TextOf(window.txtIDNum).trimmed()) > 1;
}

} // namespace payor
