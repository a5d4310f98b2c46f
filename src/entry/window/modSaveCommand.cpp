#include "entry/window/modSaveCommand.h"

#include "controls/frmChange.h"
#include "entry/window/EntryControls.h"
#include "entry/window/ReceiptToSave.h"
#include "entry/window/frmReceiptEntry.h"
#include "entry/window/modClearing.h"
#include "entry/window/modReadReceipt.h"
#include "entry/window/modTender.h"
#include "main/HospitalLookups.h"
#include "main/WorkstationState.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MoneyBox.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ShowModal.h"
#include "printing/clsOfficialReceipt.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace entry {

namespace {

namespace L = ReceiptLineCol;
namespace I = ReceiptLineItemCol;

// What a receipt-entry window changes in its Save command: one command serves every window, and the window's
// policy says where it differs.
struct SaveCommandPolicy
{
    // A total of zero is refused before anything else.
    bool RefusesZeroTotal = true;
    // A patient's professional-fee line may carry an over-deposit refund PF reference.
    bool AsksOverDepositReference = true;
    // A refusal after the payor's check closes the command (its closing steps run); else it ends it.
    bool RefusalCloses = true;
    // The typed number is looked up among the billing department's numbers.
    bool ChecksBillingNumber = false;
    // The typed number is looked up among the receipts on file; OffersNextNumber: one on file is replaced by the
    // next number of the window's series if the cashier wants, else refused.
    bool ChecksNumberOnFile = true;
    bool OffersNextNumber = false;
    // Where the site validates professional fees: which items the window refuses.
    enum class Fees {
        Unchecked,      // none
        RefusesFees,    // professional fees (revenue "MD"): they belong to the temporary receipt
        RefusesNonFees, // anything but professional fees
    };
    Fees FeeItems = Fees::RefusesFees;
    // The payment codes, by their first letters, that need no charge slip on a receipt of one line.
    QStringList SlipExempt{QStringLiteral("D"), QStringLiteral("P"), QStringLiteral("OT")};
    // The printer prompt of the receipt series, where the site keeps separate VAT receipts.
    bool NamesPrinterSeries = true;
    // After a good save: the change is shown, and the discount class of the receipt is forgotten.
    bool ShowsChange = true;
    bool ForgetsDiscountClass = true;
    // The closing steps: the change box emptied, the loaded slip's reference forgotten, the customer's display
    // zeroed where the site has one.
    bool ClearsChangeBox = true;
    bool ForgetsLoadedReference = true;
    bool ZeroesTenderScreen = false;
};

SaveCommandPolicy SaveCommandPolicyOf(EntryWindowKind kind)
{
    SaveCommandPolicy policy;
    switch (kind) {
    case EntryWindowKind::Standard:
        policy.ChecksBillingNumber = true;
        policy.ZeroesTenderScreen = true;
        break;
    case EntryWindowKind::SequenceMode:
        // The number is taken from the hospital-wide sequence as the receipt is saved.
        policy.ChecksNumberOnFile = false;
        break;
    case EntryWindowKind::Manual:
    case EntryWindowKind::Temporary:
        policy.RefusesZeroTotal = false;
        policy.AsksOverDepositReference = false;
        policy.OffersNextNumber = true;
        policy.SlipExempt = {QStringLiteral("D"), QStringLiteral("P")};
        policy.NamesPrinterSeries = false;
        policy.ShowsChange = false;
        policy.ForgetsDiscountClass = false;
        policy.ForgetsLoadedReference = false;
        if (kind == EntryWindowKind::Manual) {
            policy.FeeItems = SaveCommandPolicy::Fees::Unchecked;
            break;
        }
        policy.RefusalCloses = false;
        policy.FeeItems = SaveCommandPolicy::Fees::RefusesNonFees;
        policy.SlipExempt = {QStringLiteral("D")};
        policy.ClearsChangeBox = false;
        break;
    }
    return policy;
}

// How a check that fails leaves the command.
enum class Outcome {
    Passed,
    Ends,   // at once, nothing more
    Closes, // the closing steps run
};

// One run of the command on one window.
class SaveCommand
{
public:
    explicit SaveCommand(frmReceiptEntry &window)
        : w(window)
        , engine(window.Engine())
        , site(engine.Workstation().SiteSettings)
        , policy(SaveCommandPolicyOf(window.Kind()))
    {}

    void Run()
    {
        Outcome outcome = Outcome::Passed;
        // A look-up that fails keeps the entries for another attempt.
        if (!ui::Attempt([this, &outcome] { outcome = Checks(); }))
            return;
        if (outcome == Outcome::Ends)
            return;
        if (outcome == Outcome::Passed)
            Save();
        ClosingSteps();
    }

private:
    // A refusal after the payor's check.
    Outcome ClosesOrEnds() const { return policy.RefusalCloses ? Outcome::Closes : Outcome::Ends; }

    Outcome Checks()
    {
        // A typed amount that no money box takes stops every road that saves, before anything else, under its own
        // box's words: whatever the road and wherever the focus stands, what is saved is what the boxes show.
        if (!ui::MoneyBoxesPass(&w))
            return Outcome::Ends;
        if (policy.RefusesZeroTotal && text::Val(TextOf(w.txtTotalAmount)) == 0) {
            ui::MsgBox(QStringLiteral("Total Amount of Charges is Zero.\r\nPlease check your entry before proceeding!"),
                       ui::vbCritical, QStringLiteral("Message Alert!"));
            return Outcome::Ends;
        }
        if (ItemsRefused())
            return Outcome::Ends;
        if (policy.AsksOverDepositReference && site.isAllowPORefNum && !OverDepositReference())
            return Outcome::Ends;
        SetEnabled(w.txtTotalAmount, false);
        if (TrimmedText(w.txtPatientName).isEmpty()) {
            ui::MsgBox(QStringLiteral("Please type the payor's name."), ui::vbInformation);
            SetEnabled(w.txtPatientName, true);
            w.txtPatientName->setReadOnly(false);
            SetFocusTo(w.txtPatientName);
            return ClosesOrEnds();
        }
        // A number no money box takes (a third decimal, an exponent) stops the save under its own box's name: what
        // is stored is what the box shows. It comes before the payment's total, which leaves a refused amount out
        // and so would name the total instead of the box the cashier mistyped.
        if (QLineEdit *refused = RefusedModeOfPayment(w)) {
            ui::MsgBox(RefusedAmountMessage(w, refused), ui::vbExclamation);
            SetFocusTo(refused);
            return Outcome::Ends;
        }
        if (text::ToDouble(TextOf(w.txtTotalAmount)) != text::ToDouble(TextOf(w.txtTotalPayment))) {
            ui::MsgBox(QStringLiteral("Total Payment should not be greater or lesser than Total Amount Of Charges"),
                       ui::vbInformation, QStringLiteral("Information"));
            return Outcome::Ends;
        }
        if (TrimmedText(w.txtCashAmount).isEmpty() && TrimmedText(w.txtCheckAmount).isEmpty() &&
            TrimmedText(w.txtCardAmount).isEmpty()) {
            ui::MsgBox(QStringLiteral("Please Input Any Of The Mode Of Payment."), ui::vbInformation);
            return ClosesOrEnds();
        }
        // A negative mode that its box did not refuse (the box was never left) stops the save as well.
        if (QLineEdit *negative = NegativeModeOfPayment(w)) {
            ui::MsgBox(NegativeAmountMessage(w, negative), ui::vbExclamation);
            SetFocusTo(negative);
            return Outcome::Ends;
        }
        // The temporary receipts applied pay as cash, and the save spends all they took: a cash amount retyped below
        // their total (the rest paid by cheque or card) would spend money the patient paid once and pay with it
        // nothing.
        if (const text::Currency applied = AppliedTRTotal();
            applied > text::Currency() && text::Currency(text::ToDouble(TextOf(w.txtCashAmount))) < applied) {
            ui::MsgBox(QStringLiteral("Cash Amount must not be less than the applied TR total of ") +
                           text::Format(applied, QStringLiteral("#,##0.00")) + QStringLiteral("."),
                       ui::vbExclamation);
            SetFocusTo(w.txtCashAmount);
            return Outcome::Ends;
        }
        if (SlipRequired() && text::Trim(engine.grdSlips.TextMatrix(1, L::Reference)).isEmpty()) {
            ui::MsgBox(QStringLiteral("Please enter the charge slip to be paid."), ui::vbInformation);
            if (w.txtChargeSlip->isEnabled())
                SetFocusTo(w.txtChargeSlip);
            return ClosesOrEnds();
        }
        if (policy.ChecksBillingNumber) {
            const QString typed = TextOf(w.txtRefNum);
            if (w.Slices().Save->IsORNumberUsedByBilling(text::Trim(typed))) {
                ui::MsgBox(typed + QStringLiteral(" was already used by Billing Department. Please check your OR "
                                                  "Number before proceeding."),
                           ui::vbCritical, QStringLiteral("Warning!"));
                return Outcome::Ends;
            }
        }
        if (policy.ChecksNumberOnFile)
            return NumberOnFile();
        return Outcome::Passed;
    }

    text::Currency AppliedTRTotal() const
    {
        text::Currency total;
        for (int row = 0; row < engine.grdTR.Rows(); ++row)
            total += text::Currency(text::ToDouble(engine.grdTR.TextMatrix(row, AppliedTRCol::Amount)));
        return total;
    }

    bool ItemsRefused()
    {
        if (!site.IsAllowMDEntryValidate || policy.FeeItems == SaveCommandPolicy::Fees::Unchecked)
            return false;
        const bool refusesFees = policy.FeeItems == SaveCommandPolicy::Fees::RefusesFees;
        const ui::GridModel &items = engine.grdPentry;
        for (int row = 1; row < items.Rows(); ++row) {
            const QString revenue = items.TextMatrix(row, I::RevenueID);
            if (refusesFees && revenue == QLatin1String("MD")) {
                ui::MsgBox(QStringLiteral("Cannot Proceed! Please use TR Entry for Professional Fee."),
                           ui::vbInformation);
                return true;
            }
            if (!refusesFees && !revenue.isEmpty() && revenue != QLatin1String("MD")) {
                ui::MsgBox(QStringLiteral("Cannot Proceed! Please use Data Entry for non-Professional Fee."),
                           ui::vbInformation);
                return true;
            }
        }
        return false;
    }

    // The over-deposit refund PF reference of an in-patient or OPD bill; false when the command ends.
    bool OverDepositReference()
    {
        SaveSlice &save = *w.Slices().Save;
        engine.OverDepositPFORNumber.clear();
        const QString code = PaymentCodeText(w);
        if (!code.startsWith(QLatin1String("OP")) && !code.startsWith(QLatin1String("IN")))
            return true;
        const ui::GridModel &lines = engine.grdSlips;
        for (int row = 1; row < lines.Rows(); ++row) {
            const bool poCharge = save.HasPOCharge(TrimmedText(w.txtIDNum));
            if (lines.TextMatrix(row, L::TransCode) != QLatin1String("FP") || !poCharge)
                continue;
            if (ui::MsgBox(QStringLiteral("Do you wish to add Over Deposit Refund PF to the Receipt?"),
                           ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2) != ui::vbYes)
                continue;
            const QString answer = ui::InputBox(QStringLiteral("Enter Over Deposit Refund PF ORNumber:"));
            engine.OverDepositPFORNumber = answer;
            if (!save.FindReceiptByPORefNum(answer) && save.FindReceiptByRefNum(answer))
                continue;
            const bool referenced = save.FindReceiptByPORefNum(answer);
            const bool exists = save.FindReceiptByRefNum(answer);
            if (referenced && exists) {
                ui::MsgBox(QStringLiteral("The Over Deposit Refund PF ORNumber is already used!"), ui::vbInformation,
                           QStringLiteral("Information!"));
                return false;
            }
            if (!exists) {
                ui::MsgBox(QStringLiteral("The ORNumber does not exist!"), ui::vbInformation,
                           QStringLiteral("Information!"));
                return false;
            }
        }
        return true;
    }

    // One line, under a payment code that pays a charge slip.
    bool SlipRequired() const
    {
        if (engine.grdSlips.Rows() != 2)
            return false;
        const QString code = PaymentCodeText(w);
        for (const QString &head : policy.SlipExempt) {
            if (code.startsWith(head))
                return false;
        }
        return true;
    }

    Outcome NumberOnFile()
    {
        clsOfficialReceipt receipt;
        receipt.RetrieveReceipt(TrimmedText(w.txtRefNum));
        if (!receipt.ReceiptFound)
            return Outcome::Passed;
        const QString used = receipt.RefNum + QStringLiteral(" was already used by ") + GetEmployeeName(receipt.UserID);
        if (!policy.OffersNextNumber) {
            ui::MsgBox(used, ui::vbCritical, QStringLiteral("Important!"));
            return Outcome::Closes;
        }
        if (ui::MsgBox(used + QStringLiteral("\r\nDo you want to proceed to the next OR?"),
                       ui::vbYesNo + ui::vbQuestion) != ui::vbYes)
            return ClosesOrEnds();
        SetTextOf(w.txtRefNum, w.GetNextFreeORNumber());
        return Outcome::Passed;
    }

    void Save()
    {
        if (policy.NamesPrinterSeries && site.isSepORVAT) {
            frmChange prompt(&w);
            prompt.SetLabel1(QStringLiteral("Please set your printer to >>>"));
            QString series;
            if (w.optVarmina->isChecked())
                series = QStringLiteral("VARMINA");
            else if (w.optVat->isChecked())
                series = QStringLiteral("VAT");
            else if (w.optNonVat->isChecked())
                series = QStringLiteral("Non-VAT");
            prompt.SetLblChange(series);
            ui::ShowModal(&prompt);
        }

        qint16 result = -1;
        // Whatever the save leaves unreported is shown; the entries stay for another attempt.
        if (!ui::Attempt([&] { result = SaveEnteredReceipt(w).Code; }))
            return;
        if (result == -2 || result == -1) {
            // An error before the lines were posted is as much a failed save as one while they were: the
            // cashier is told, with what the save gave as the reason.
            const QString reason = engine.LastSaveError;
            ui::MsgBox(QStringLiteral("Saving of data is not successful. Please save the data again.") +
                           (reason.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + reason),
                       ui::vbExclamation);
            return;
        }
        if (result != 0)
            return;
        AfterGoodSave();
    }

    // The receipt is committed: whatever fails from here on is shown for what it is, never as a failed save, and
    // the screen is cleared all the same, so that the saved receipt cannot be saved a second time.
    void AfterGoodSave()
    {
        const PaymentCodeClickSkipped skipped(engine);
        if (policy.ShowsChange) {
            frmChange change(&w);
            ui::ShowModal(&change);
        }
        ui::Attempt([this] { ClearScreen(w); });
        w.ProposeNextFreeORNumber();
        SetEnabled(w.cboPaymentCode, true);
        SetFocusTo(w.cboPaymentCode);
        SetEnabled(w.txtGrossAmount, true);
        SetTextOf(w.txtTotalHospbill, QString());
        if (policy.ForgetsDiscountClass) {
            engine.LoadedSlip.HeaderDiscountType.clear();
            engine.DiscountClassCode.clear();
        }
    }

    void ClosingSteps()
    {
        if (!policy.ClearsChangeBox)
            return;
        SetTextOf(w.txtChange, QString());
        if (!policy.ForgetsLoadedReference)
            return;
        engine.LoadedSlip.Reference.clear();
        if (policy.ZeroesTenderScreen && site.ActivateDualScreen == 1)
            ZeroTenderScreen();
    }

    frmReceiptEntry &w;
    clsReceiptEntry &engine;
    const SiteSettingsRecord &site;
    const SaveCommandPolicy policy;
};

} // namespace

void cmdSave_Click(frmReceiptEntry &window)
{
    SaveCommand(window).Run();
}

ReceiptSaveResult SaveEnteredReceipt(frmReceiptEntry &window)
{
    clsReceiptEntry &engine = window.Engine();
    const ReceiptSaveResult result =
        window.Slices().Save->SaveReceipt(ReadReceiptToSave(window), engine.EntryConnection, &window);
    engine.LastSaveError = result.Error;
    engine.ReceiptLoyaltyCard = result.LoyaltyCard;
    engine.RegisteredCashPayer = result.RegisteredCashPayer;
    if (result.NumberTakenFirst)
        window.ProposeNextFreeORNumber();
    return result;
}

} // namespace entry
