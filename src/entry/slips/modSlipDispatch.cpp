#include "entry/slips/modSlipDispatch.h"

#include "entry/slips/modChargeSlipLoader.h"
#include "entry/slips/modPayableChecks.h"
#include "entry/slips/modSlipLine.h"
#include "entry/window/EntryControls.h"
#include "entry/window/frmReceiptEntry.h"
#include "main/WorkstationState.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"
#include "platform/ui/Failures.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"

#include <QComboBox>
#include <QLineEdit>

namespace slips {

namespace {

using entry::SetEnabled;
using entry::SetFocusTo;
using entry::SetTextOf;
using entry::TextOf;
using text::Currency;

// A cash assessment with an amount: loaded when it can still be paid, else refused with its message.
bool TakeAssessment(frmReceiptEntry &window, QString &reference, const AssessmentStatus &status)
{
    if (status.Available > Currency())
        return window.Slices().Slips->LoadCashAssessment(window, reference);
    if (const std::optional<PostingRefused> refusal = AssessmentRefusal(status))
        ui::MsgBox(refusal->Message, refusal->Icon, refusal->Title);
    // Else an amount that is neither payable nor refused for a reason: nothing to load the line from.
    return false;
}

// A charge patient's slip where the site does not take them: the window is emptied as a reset leaves it.
void RefuseChargePatientSlip(frmReceiptEntry &window)
{
    clsReceiptEntry &entry = window.Engine();
    ui::MsgBox(QStringLiteral("This slip is for charge patient. Please use assessment entry for CASH Transaction."),
               ui::vbInformation);
    {
        const PaymentCodeClickSkipped skipped(entry);
        window.ClearScreen();
        window.ProposeNextFreeORNumber();
        if (QComboBox *list = window.cboPaymentCode) {
            list->setEnabled(true);
            if (list->count() > 0)
                list->setCurrentIndex(0);
            SetFocusTo(list);
        }
    }
    SetEnabled(window.txtGrossAmount, true);
    SetTextOf(window.txtTotalHospbill, QString());
}

// The slip turned down at the payee question: it leaves the receipt as if it had never been typed. Its items leave
// the item grid and its number the box it was typed in, so that no later check of that box loads it and asks
// again. The box keeps the keyboard: the cashier goes on there with another slip or a name.
void TurnDownSlip(frmReceiptEntry &window, const QString &reference, const QString &origin)
{
    clsReceiptEntry &entry = window.Engine();
    RemoveSlipDetails(window, reference);
    entry.LoadedSlip.Reference.clear();
    if (origin.isEmpty()) {
        SetTextOf(window.txtChargeSlip, QString());
    } else {
        entry.PayorNameReference.clear();
        SetTextOf(window.txtPatientName, QString());
    }
}

// A reference on file as neither: from the charge-slip box, a discount reference that the site lets through,
// else the manual-charge-slip question.
bool TakeUnknownReference(frmReceiptEntry &window)
{
    const EntryWindowKind kind = window.Kind();
    const QString typed = TextOf(window.txtChargeSlip);
    const bool multipleDiscount = window.Engine().Workstation().SiteSettings.ActivateCashierMultipleDiscount == 1;
    bool passes = false;
    if (kind == EntryWindowKind::Standard) {
        const bool cash = TextOf(window.cboPaymentCode).startsWith(QLatin1String("CA"));
        for (const char *prefix : {"DISC", "MCHB", "MCPF"})
            passes = passes || (typed.startsWith(QLatin1String(prefix)) && multipleDiscount && cash);
    } else if (kind == EntryWindowKind::SequenceMode) {
        passes = typed.startsWith(QLatin1String("DISC")) && multipleDiscount;
    }
    if (passes) {
        SetEnabled(window.txtItemCode, true);
        SetEnabled(window.txtGrossAmount, true);
        return true;
    }
    const bool confirmed = window.Slices().Slips->ConfirmManualChargeSlip(window);
    SetEnabled(window.txtItemCode, confirmed);
    return confirmed;
}

bool Dispatch(frmReceiptEntry &window, QString &reference, const QString &origin)
{
    clsReceiptEntry &entry = window.Engine();
    const bool orWindow = entry.IsORWindow();
    const Currency zero;

    const AssessmentStatus status = ReadAssessmentStatus(SharedConnection(), reference);
    bool outcome = true;
    if (status.Amount > zero)
        outcome = TakeAssessment(window, reference, status);
    else if (status.Amount < zero)
        outcome = false; // no assessment has a negative amount: nothing to load
    if (orWindow && !CheckAssessmentDiscount(window, reference)) {
        ui::MsgBox(QStringLiteral("This slip is contains invalid/blank discount from Pharmacy."), ui::vbInformation);
        outcome = false;
    }

    if (status.Amount == zero) {
        switch (LoadChargeSlip(window, reference)) {
        case SlipLoad::Loaded:
            outcome = true;
            if (orWindow && !entry.Workstation().SiteSettings.isAllowChargeSlip) {
                RefuseChargePatientSlip(window);
                reference.clear();
                return false;
            }
            break;
        case SlipLoad::Refused:
            // Refused with its message: not to be taken again as a manual slip.
            return false;
        case SlipLoad::NotOnFile: outcome = false; break;
        }
    }

    if (outcome) {
        if (!AddSlipLine(window)) {
            TurnDownSlip(window, reference, origin);
            return false;
        }
        SetEnabled(window.txtItemCode, false);
        return true;
    }
    if (status.Amount != zero)
        return false;

    if (!origin.isEmpty()) {
        entry.PayorNameReference.clear();
        return true;
    }
    return TakeUnknownReference(window);
}

} // namespace

bool CheckAssessmentDiscount(frmReceiptEntry &, const QString &reference)
{
    db::Recordset rs = SharedConnection().OpenRecordset(
        QStringLiteral("select MAX(DiscountType) as DiscountType, SUM(Discount) as Discount from "
                       "billing..tbcashassessment where refnum = ") +
        db::SqlQuote(reference));
    bool flag = false;
    if (rs.RecordCount() > 0) {
        const QVariant type = rs.Value(QStringLiteral("DiscountType"));
        const QVariant discount = rs.Value(QStringLiteral("Discount"));
        // A Null in either column makes the test not true.
        const bool blankTypeWithDiscount =
            !type.isNull() && !discount.isNull() && type.toString().isEmpty() && discount.toDouble() != 0;
        flag = !blankTypeWithDiscount;
    }
    return !reference.startsWith(QLatin1String("PH")) || flag;
}

bool LoadSlipOrAssessment(frmReceiptEntry &window, QString &reference, const QString &origin)
{
    // A blank reference is no slip: never looked up, never offered as a manual charge slip (whose confirmation
    // would lay the lines out afresh).
    if (text::Trim(reference).isEmpty())
        return false;
    return ui::CheckPasses([&] { return Dispatch(window, reference, origin); });
}

} // namespace slips
