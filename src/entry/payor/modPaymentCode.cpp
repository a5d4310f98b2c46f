/*
 * Sets up the payor boxes for the chosen payment code. Each window kind and two-letter code head
 * maps to a table of steps; each step names a control, an optional text and an enable toggle. On a
 * click, cboPaymentCode_Click first applies a common set-up, then lets the table override it, then
 * adds code-specific extras only when a table matched. The key-press handler turns a letter into a
 * list entry and reuses the click handling. The focus handlers show the window's key help in the
 * status panel and colour the list.
 */
#include "entry/payor/modPaymentCode.h"

#include "entry/payor/PayorControls.h"
#include "entry/window/frmReceiptEntry.h"
#include "main/WorkstationState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace payor {

namespace {

constexpr Toggle Keep = Toggle::Keep;
constexpr Toggle On = Toggle::On;
constexpr Toggle Off = Toggle::Off;
// Enables the control only when the site setting isAllowLumpsumSeparate is true; otherwise it
// disables it.
constexpr Toggle Lumpsum = Toggle::OnWhenLumpsumSeparate;

// ---- The standard (and sequence-mode) window ----------------------------------------------------------------
const QList<SetupStep> StandardCash = {
    {"txtIDNum", "CASH", Off},      {"txtAccountNum", "", On},         {"lblAccountNum", "Hosp.No.", Keep},
    {"txtPatientName", "CASH", On}, {"txtChargeSlip", nullptr, On},    {"txtTransCode", "", On},
    {"fraDiscounts", nullptr, On},  {"txtTotalDiscount", nullptr, On}, {"txtWTax", nullptr, On},
    {"cmdNext", nullptr, On},       {"txtItemCode", nullptr, On},
};
// A null text leaves the box's text alone, while "" clears it. Here the account code and
// particulars are cleared but keep their enable state.
const QList<SetupStep> StandardDeposit = {
    // PA, DE, OT
    {"txtIDNum", "", On},
    {"txtAccountNum", "", On},
    {"txtPatientName", nullptr, Off},
    {"txtChargeSlip", "", Off},
    {"txtAccountCode", "", Keep},
    {"txtTransCode", "", Off},
    {"txtParticulars", "", Keep},
    {"fraDiscounts", nullptr, Off},
    {"cboClass", nullptr, Off},
    {"txtTotalDiscount", nullptr, Off},
    {"txtWTax", nullptr, On},
    {"cmdNext", nullptr, Off},
};
const QList<SetupStep> StandardBill = {
    // IN, OP
    {"txtIDNum", "", On},           {"txtAccountNum", "", Off},         {"txtPatientName", nullptr, On},
    {"txtChargeSlip", nullptr, On}, {"txtTransCode", "", On},           {"fraDiscounts", nullptr, Off},
    {"cboClass", nullptr, Off},     {"txtTotalDiscount", nullptr, Off}, {"txtWTax", nullptr, On},
    {"cmdNext", nullptr, On},
};
// No step for txtAccountNum, so its text and enable state stay as earlier steps or codes left
// them.
const QList<SetupStep> StandardCompany = {
    // CO
    {"txtIDNum", "", On},
    {"lblAdmission", "Company Code", Keep},
    {"txtPatientName", nullptr, On},
    {"lblChargeSlip", "Admission No.", Keep},
    {"txtChargeSlip", nullptr, On},
    {"txtTransCode", "", Off},
    {"fraDiscounts", nullptr, On},
    {"cboClass", nullptr, On},
    {"txtTotalDiscount", nullptr, On},
    {"txtGrossAmount", nullptr, On},
    {"txtWTax", nullptr, On},
    {"cmdNext", nullptr, On},
};
// The particulars are preset to "VARIOUS PATIENTS". The transaction code and Next button depend on
// the site's lumpsum setting.
const QList<SetupStep> StandardLumpSum = {
    // LU
    {"txtIDNum", "", On},
    {"lblAdmission", "Company Code", Keep},
    {"txtAccountNum", "", On},
    {"txtPatientName", nullptr, On},
    {"txtChargeSlip", nullptr, Off},
    {"txtTransCode", "", Lumpsum},
    {"txtParticulars", "VARIOUS PATIENTS", Keep},
    {"fraDiscounts", nullptr, Off},
    {"cboClass", nullptr, Off},
    {"txtTotalDiscount", nullptr, Off},
    {"txtGrossAmount", nullptr, On},
    {"txtWTax", nullptr, On},
    {"cmdNext", nullptr, Lumpsum},
};

// ---- The manual-OR window: the withholding-tax box stays closed (only CO opens it) -------------------------
QList<SetupStep> WithoutWTax(const QList<SetupStep> &steps)
{
    // Drops only the txtWTax step, so that box keeps the state the click's common set-up gave it
    // (disabled in the manual-OR and sequence-mode windows).
    QList<SetupStep> kept;
    for (const SetupStep &step : steps)
        if (QLatin1String(step.control) != QLatin1String("txtWTax"))
            kept.append(step);
    return kept;
}

// Unlike the standard cash table, the account number is disabled, its label is left as it was and
// there is no tax step.
const QList<SetupStep> ManualCash = {
    {"txtIDNum", "CASH", Off},         {"txtAccountNum", "", Off}, {"txtPatientName", "CASH", On},
    {"txtChargeSlip", nullptr, On},    {"txtTransCode", "", On},   {"fraDiscounts", nullptr, On},
    {"txtTotalDiscount", nullptr, On}, {"cmdNext", nullptr, On},   {"txtItemCode", nullptr, On},
};
// LU of the manual-OR and temporary-receipt windows.
const QList<SetupStep> SmallLumpSum = {
    {"txtIDNum", "", On},
    {"lblAdmission", "Company Code", Keep},
    {"txtAccountNum", "", On},
    {"txtPatientName", nullptr, Off},
    {"txtChargeSlip", nullptr, Off},
    {"txtTransCode", "", Off},
    {"txtParticulars", "VARIOUS PATIENTS", Keep},
    {"fraDiscounts", nullptr, Off},
    {"cboClass", nullptr, Off},
    {"txtTotalDiscount", nullptr, Off},
    {"txtGrossAmount", nullptr, On},
    {"cmdNext", nullptr, Off},
    {"txtItemCode", nullptr, Off},
};

// ---- The temporary-receipt window --------------------------------------------------------------------------
const QList<SetupStep> TemporaryCash = {
    {"txtIDNum", "CASH", Off},  {"txtAccountNum", nullptr, Off},   {"txtPatientName", "CASH", On},
    {"txtTransCode", "", Keep}, {"txtTotalDiscount", nullptr, On}, {"txtItemCode", nullptr, On},
    {"cmdNext", nullptr, On},
};
// The temporary window's bill table enables the account number, which the standard one disables.
const QList<SetupStep> TemporaryBill = {
    {"txtIDNum", "", On},           {"txtAccountNum", "", On},  {"txtPatientName", nullptr, On},
    {"fraDiscounts", nullptr, Off}, {"cboClass", nullptr, Off}, {"txtTotalDiscount", nullptr, Off},
    {"txtTransCode", "", Keep},     {"cmdNext", nullptr, On},
};

void RunStep(frmReceiptEntry &window, const SetupStep &step, bool lumpsumSeparate)
{
    // A control the window lacks is skipped, so a table may name controls that only some windows
    // have.
    QWidget *control = Control(window, QLatin1String(step.control));
    if (!control)
        return;
    if (step.text)
        SetTextOf(control, QLatin1String(step.text));
    switch (step.toggle) {
    case Toggle::Keep: break;
    case Toggle::On: SetEnabled(control, true); break;
    case Toggle::Off: SetEnabled(control, false); break;
    case Toggle::OnWhenLumpsumSeparate: SetEnabled(control, lumpsumSeparate); break;
    }
}

void SetTab(frmReceiptEntry &window, int tab)
{
    if (window.SSTab1)
        window.SSTab1->setCurrentIndex(tab);
}

} // namespace

// PA, DE and OT share the deposit table, and IN and OP the bill table. Any other head gives an
// empty list, and the click then does only the common set-up.
QList<SetupStep> PaymentCodeSetup(EntryWindowKind kind, const QString &head)
{
    const bool deposit = head == QLatin1String("PA") || head == QLatin1String("DE") || head == QLatin1String("OT");
    const bool bill = head == QLatin1String("IN") || head == QLatin1String("OP");
    switch (kind) {
    case EntryWindowKind::SequenceMode:
        // The sequence-mode window keeps the withholding-tax box closed; only a company payment opens it.
        if (head == QLatin1String("CO"))
            return StandardCompany;
        // Example: "CA" in sequence mode gives the standard cash table without its tax step. Only
        // "CO" keeps the tax step.
        return WithoutWTax(PaymentCodeSetup(EntryWindowKind::Standard, head));
    case EntryWindowKind::Standard:
        if (head == QLatin1String("CA"))
            return StandardCash;
        if (deposit)
            return StandardDeposit;
        if (bill)
            return StandardBill;
        if (head == QLatin1String("CO"))
            return StandardCompany;
        if (head == QLatin1String("LU"))
            return StandardLumpSum;
        return {};
    case EntryWindowKind::Manual:
        if (head == QLatin1String("CA"))
            return ManualCash;
        if (deposit)
            return WithoutWTax(StandardDeposit);
        if (bill)
            return WithoutWTax(StandardBill);
        if (head == QLatin1String("CO"))
            return StandardCompany;
        if (head == QLatin1String("LU"))
            return SmallLumpSum;
        return {};
    case EntryWindowKind::Temporary:
        if (head == QLatin1String("CA"))
            return TemporaryCash;
        // The temporary window uses the full deposit table, tax step included.
        if (deposit)
            return StandardDeposit;
        if (bill)
            return TemporaryBill;
        if (head == QLatin1String("CO"))
            return StandardCompany;
        if (head == QLatin1String("LU"))
            return SmallLumpSum;
        return {};
    }
    // Reached only for a kind not listed above, which gets no steps.
    return {};
}

QString PaymentCodeKeyHelp(EntryWindowKind kind)
{
    switch (kind) {
    case EntryWindowKind::Manual:
        return QStringLiteral("[C] Cash Transactions | [D] Deposit | [P] Partial Payment | [I] Inpatient - Bills | "
                              "[O] Outpatient - Bills | [V] Company Payment");
    case EntryWindowKind::Temporary:
        return QStringLiteral("[C] Cash Transactions | [D] Deposit/Partial Payment | [I] Inpatient - Bills | "
                              "[O] Outpatient - Bills");
    default:
        return QStringLiteral("[C] Cash Transactions | [D] Deposit | [P] Partial Payment | [I] Inpatient - Bills | "
                              "[O] Outpatient - Bills | [L] Lumpsum Payments | [V] Company Payments");
    }
}

int PaymentCodeKeyEntry(EntryWindowKind kind, QChar letter)
{
    // The letter's position in the string is used as the list index. Example: in the standard
    // window "I" gives 3 and "V" gives 5. In the temporary window "P" and "V" are absent, as is
    // "L" everywhere, so they fall back to the first-letter search.
    const QString keys = kind == EntryWindowKind::Temporary ? QStringLiteral("CDIO") : QStringLiteral("CDPIOV");
    return int(keys.indexOf(letter));
}

void cboPaymentCode_Click(frmReceiptEntry &window)
{
    clsReceiptEntry &entry = window.Engine();
    const WorkstationState &workstation = entry.Workstation();
    const SiteSettingsRecord &site = workstation.SiteSettings;
    const bool orWindow = entry.IsORWindow();
    // The sequence-mode window keeps the last discount type across a change of payment code.
    const bool sequence = entry.Kind() == EntryWindowKind::SequenceMode;

    // In OR windows the label is reset even when the click is skipped, and a skipped click still
    // clears the discount class outside sequence mode.
    if (orWindow) {
        SetTextOf(window.lblAccountNum, QStringLiteral("Acct  No."));
        if (entry.SkipPaymentCodeClick) {
            if (!sequence)
                entry.DiscountClassCode.clear();
            return;
        }
    } else if (entry.SkipPaymentCodeClick) {
        return;
    }

    const QString head = PaymentCodeHead(window);

    // The common set-up.
    SetEnabled(window.txtPatientName, true);
    SetEnabled(window.txtChargeSlip, true);
    SetEnabled(window.txtTransCode, true);
    SetEnabled(window.fraDiscounts, true);
    SetEnabled(window.txtTotalAmount, false);
    SetLocked(window.txtTotalAmount, true);
    SetTextOf(window.lblAdmission, QStringLiteral("Admission No."));
    SetTextOf(window.lblChargeSlip, QStringLiteral("Charge Slip"));
    // Opens the tax box only in the standard and temporary windows; the table may change it.
    SetEnabled(window.txtWTax, entry.Kind() != EntryWindowKind::Manual && !sequence);

    const QList<SetupStep> steps = PaymentCodeSetup(entry.Kind(), head);
    for (const SetupStep &step : steps)
        RunStep(window, step, site.isAllowLumpsumSeparate);

    // The cash and non-cash extras run only when the head matched a table.
    if (!steps.isEmpty()) {
        if (head == QLatin1String("CA")) {
            if (orWindow) {
                // Two site ClientCode values each open one more box in OR windows.
                if (sequence && site.ClientCode == QLatin1String("FOTB"))
                    SetEnabled(window.txtWTax, true);
                if (site.ClientCode == QLatin1String("ZERKU"))
                    SetEnabled(window.txtQty, true);
                SetTab(window, 1);
                // When the site's ActivateCashierPFDiscount is 1, the include-PF check box is
                // shown and ticked for cash in OR windows.
                if (site.ActivateCashierPFDiscount == 1 && window.chkIncludePF) {
                    window.chkIncludePF->setVisible(true);
                    window.chkIncludePF->setChecked(true);
                }
            }
        } else {
            // Every non-cash code disables item-code entry. OR windows also switch to the first
            // tab and hide the include-PF box.
            SetEnabled(window.txtItemCode, false);
            if (orWindow) {
                SetTab(window, 0);
                if (window.chkIncludePF)
                    window.chkIncludePF->setVisible(false);
            }
        }
    }

    // Stores the head even when no table matched.
    entry.Workstation().SelectedPaymentCode = head;
    if (orWindow && !sequence)
        entry.DiscountClassCode.clear();
}

void cboPaymentCode_KeyPress(frmReceiptEntry &window, int &keyAscii)
{
    // A key code of 0 has already been handled and is ignored.
    if (keyAscii == 0)
        return;
    // Enter reruns the handling for the entry already shown.
    if (keyAscii == 13) {
        cboPaymentCode_Click(window);
        return;
    }
    QComboBox *list = window.cboPaymentCode;
    if (!list)
        return;
    // Upper-cased, so a lower-case key picks the same entry.
    const QChar letter = QChar(keyAscii).toUpper();
    int entry = PaymentCodeKeyEntry(window.Kind(), letter);
    if (entry < 0) {
        // The list's own first-letter choice: the next entry after the current one whose text begins with it.
        const int count = list->count();
        // Starts after the current entry and wraps around. Example: with 5 entries and current 3,
        // it tries 4, 0, 1, 2, then 3.
        for (int step = 1; step <= count; ++step) {
            const int candidate = (list->currentIndex() + step) % count;
            if (list->itemText(candidate).startsWith(letter)) {
                entry = candidate;
                break;
            }
        }
    }
    // The key is swallowed so the list does not make its own letter choice as well.
    keyAscii = 0;
    // A key index past the end of a shorter list, or a letter that no entry starts with, changes
    // nothing.
    if (entry < 0 || entry >= list->count())
        return;
    if (list->currentIndex() == entry)
        cboPaymentCode_Click(window); // choosing the entry again runs its handling again
    else
        list->setCurrentIndex(entry); // its Click runs the handling
}

void cboPaymentCode_GotFocus(frmReceiptEntry &window)
{
    window.SetStatusPanel(1, PaymentCodeKeyHelp(window.Kind()));
    SetFocusColour(window, window.cboPaymentCode, 1);
}

void cboPaymentCode_LostFocus(frmReceiptEntry &window)
{
    window.SetStatusPanel(1, QString());
    SetFocusColour(window, window.cboPaymentCode, 0);
}

void cboPaymentCode_Validate(frmReceiptEntry &window, bool &cancel)
{
    // A code that is empty or only blanks keeps the focus on the list.
    if (PaymentCodeText(window).trimmed().isEmpty())
        cancel = true;
}

} // namespace payor
