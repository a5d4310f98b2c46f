#include "entry/window/modTender.h"

#include "controls/frmChange.h"
#include "controls/frmTenderScreen.h"
#include "entry/window/EntryControls.h"
#include "entry/window/frmReceiptEntry.h"
#include "main/WorkstationState.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/MoneyBox.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ValueEvents.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace entry {

namespace {

const SiteSettingsRecord &Site(frmReceiptEntry &window)
{
    return window.Engine().Workstation().SiteSettings;
}

// Only the standard window writes the customer display.
bool WritesDisplay(frmReceiptEntry &window)
{
    return window.Kind() == EntryWindowKind::Standard && Site(window).ActivateDualScreen == 1;
}

// The card and cheque amounts: blank is 0; otherwise a number above 0, written in the regional format.
void CheckAmountBox(QLineEdit *box, bool &cancel)
{
    if (text::Trim(TextOf(box)).isEmpty())
        return;
    if (!CheckPaymentAmount(box))
        cancel = true;
}

} // namespace

void txtCashAmount_GotFocus(frmReceiptEntry &window)
{
    if (window.Kind() == EntryWindowKind::Temporary) {
        if (TrimmedText(window.txtCashAmount).isEmpty())
            SetTextOf(window.txtCashAmount, TextOf(window.txtTotalAmount));
    } else {
        const double cash =
            text::ToDouble(TextOf(window.txtTotalAmount)) -
            (text::ToDouble(TextOf(window.txtCheckAmount)) + text::ToDouble(TextOf(window.txtCardAmount)));
        SetTextOf(window.txtCashAmount, text::Format(cash, QStringLiteral("0.00")));
    }
    SelectAll(window.txtCashAmount);
    SetFocusColour(window, window.txtCashAmount, 1);
}

void txtCashAmount_Validate(frmReceiptEntry &window, bool &cancel)
{
    const QString typed = TextOf(window.txtCashAmount);
    if (text::IsRefusedAmount(typed)) {
        ui::MsgBox(RefusedAmountMessage(window, window.txtCashAmount), ui::vbExclamation);
        cancel = true;
        return;
    }
    // A cheque and card that pay more than the total make the proposal negative: no cash is paid back as part of
    // a payment, so the cashier lowers them first.
    if (text::ToDouble(typed) < 0) {
        ui::MsgBox(NegativeAmountMessage(window, window.txtCashAmount), ui::vbExclamation);
        cancel = true;
        return;
    }
    window.ComputeNetAmount();
}

QString NegativeAmountMessage(const frmReceiptEntry &window, const QLineEdit *box)
{
    const QString mode = box == window.txtCashAmount    ? QStringLiteral("Cash")
                         : box == window.txtCheckAmount ? QStringLiteral("Check")
                                                        : QStringLiteral("Card");
    return mode + QStringLiteral(" Amount must not be less than Zero.");
}

QLineEdit *NegativeModeOfPayment(const frmReceiptEntry &window)
{
    for (QLineEdit *box : {window.txtCashAmount, window.txtCheckAmount, window.txtCardAmount}) {
        if (box && text::ToDouble(TextOf(box)) < 0)
            return box;
    }
    return nullptr;
}

QLineEdit *RefusedModeOfPayment(const frmReceiptEntry &window)
{
    for (QLineEdit *box : {window.txtCashAmount, window.txtCheckAmount, window.txtCardAmount, window.txtCashTendered}) {
        if (box && text::IsRefusedAmount(TextOf(box)))
            return box;
    }
    return nullptr;
}

QString RefusedAmountMessage(const frmReceiptEntry &window, const QLineEdit *box)
{
    // The cash amount's check is the system's own and names its box; the cheque's and the card's name the total
    // payment.
    return box == window.txtCashAmount     ? QStringLiteral("Invalid entry for Cash Amount.")
           : box == window.txtCashTendered ? QStringLiteral("Invalid entry for Cash Tendered.")
                                           : QStringLiteral("Invalid entry for Total Payment.");
}

void txtCashAmount_LostFocus(frmReceiptEntry &window)
{
    SetFocusColour(window, window.txtCashAmount, 0);
    if (WritesDisplay(window))
        TenderScreen()->SetAmount(text::FormatNumber(text::ToDouble(TextOf(window.txtCashAmount))));
}

void txtCashTendered_GotFocus(frmReceiptEntry &window)
{
    if (TrimmedText(window.txtCashTendered).isEmpty()) {
        if (window.txtTRAmount && !TrimmedText(window.txtTRAmount).isEmpty())
            SetTextOf(window.txtCashTendered, TextOf(window.txtTRAmount));
        else
            SetTextOf(window.txtCashTendered, TextOf(window.txtCashAmount));
    }
    SelectAll(window.txtCashTendered);
    SetFocusColour(window, window.txtCashTendered, 1);
}

void txtCashTendered_Validate(frmReceiptEntry &window, bool &cancel)
{
    const bool orWindow = window.Engine().IsORWindow();
    const QString typed = TextOf(window.txtCashTendered);
    if (!text::IsMoneyAmount(typed)) {
        ui::MsgBox(RefusedAmountMessage(window, window.txtCashTendered), ui::vbExclamation);
        cancel = true;
        return;
    }
    const double tendered = text::ToDouble(typed);
    const double cash = text::ToDouble(TextOf(window.txtCashAmount));
    if (tendered <= 0 && cash > 0) {
        ui::MsgBox(QStringLiteral("Cash Tendered must not be Zero or less than Zero."), ui::vbExclamation);
        cancel = true;
        return;
    }
    // The manual-OR and temporary-receipt windows take less than the cash amount, giving a negative change.
    if (orWindow && cash > tendered) {
        ui::MsgBox(QStringLiteral("Cash Tendered must not be lesser than the Cash Amount."), ui::vbExclamation);
        cancel = true;
        return;
    }
    SetTextOf(window.txtCashTendered, text::FormatNumber(tendered));
    const double roundedCash = text::ToDouble(text::Format(TextOf(window.txtCashAmount), QStringLiteral("0.00")));
    const double change = text::ToDouble(TextOf(window.txtCashTendered)) - roundedCash;
    SetTextOf(window.txtChange, text::FormatNumber(change));
    if (orWindow)
        frmChange::SetCurChange(text::Currency::FromText(TextOf(window.txtChange)));
}

void txtCashTendered_LostFocus(frmReceiptEntry &window)
{
    SetFocusColour(window, window.txtCashTendered, 0);
    if (!WritesDisplay(window))
        return;
    frmTenderScreen *display = TenderScreen();
    display->SetPaid(text::FormatNumber(text::ToDouble(TextOf(window.txtCashTendered))));
    // The change in the general number format: 50, 12.5, 1234.56.
    display->SetChange(text::CStr(text::ToDouble(TextOf(window.txtChange))));
}

void txtCardAmount_Validate(frmReceiptEntry &window, bool &cancel)
{
    CheckAmountBox(window.txtCardAmount, cancel);
    if (cancel || window.Kind() == EntryWindowKind::Temporary)
        return;
    // On to the cash amount, wherever the cashier was going by Tab or Enter, so that the rest is proposed at once;
    // a box the cashier clicked keeps the keyboard. A focus change made while the box is being left raises no
    // events of its own: the cash box's entry runs here.
    if (window.txtCashAmount->isVisible() && SetFocusTo(window.txtCashAmount))
        txtCashAmount_GotFocus(window);
}

void txtCheckAmount_Validate(frmReceiptEntry &window, bool &cancel)
{
    CheckAmountBox(window.txtCheckAmount, cancel);
}

void ApplyKPVCardRule(frmReceiptEntry &window)
{
    if (!window.Engine().IsORWindow() || Site(window).ClientCode != QLatin1String("KPV") ||
        TextOf(window.cboCard).isEmpty())
        return;
    SetTextOf(window.txtCashAmount, QStringLiteral("0.00"));
    SetTextOf(window.txtCardAmount, TextOf(window.txtTotalAmount));
}

void ZeroTenderScreen()
{
    frmTenderScreen *display = TenderScreen();
    const QString zero = text::FormatNumber(text::ToDouble(QStringLiteral("0")));
    display->SetAmount(zero);
    display->SetPaid(zero);
    display->SetChange(zero);
}

void InstallTenderHandlers(frmReceiptEntry &window)
{
    frmReceiptEntry *w = &window;
    // The change is written by the cash-tendered check only; Tab passes it by.
    window.txtChange->setReadOnly(true);
    window.txtChange->setFocusPolicy(Qt::ClickFocus);
    window.txtTotalPayment->setReadOnly(true);
    window.txtTotalPayment->setEnabled(false);
    window.txtTotalPayment->setAlignment(Qt::AlignCenter);

    // The money boxes of the payment, each marked with the message its check refuses a text with. Each selects its
    // amount (a proposal, or what was typed before) as the cashier enters it, however the focus comes, so that the
    // amount typed replaces it.
    for (QLineEdit *box : {window.txtCashAmount, window.txtCashTendered, window.txtCheckAmount, window.txtCardAmount}) {
        ui::MarkMoneyBox(box, RefusedAmountMessage(window, box));
        ui::SelectOnEntry(box);
    }

    ui::OnGotFocus(window.txtCashAmount, [w] { txtCashAmount_GotFocus(*w); });
    ui::OnValidate(window.txtCashAmount, [w](bool &cancel) { txtCashAmount_Validate(*w, cancel); });
    ui::OnLostFocus(window.txtCashAmount, [w] { txtCashAmount_LostFocus(*w); });
    ui::OnGotFocus(window.txtCashTendered, [w] { txtCashTendered_GotFocus(*w); });
    ui::OnValidate(window.txtCashTendered, [w](bool &cancel) { txtCashTendered_Validate(*w, cancel); });
    ui::OnLostFocus(window.txtCashTendered, [w] { txtCashTendered_LostFocus(*w); });
    ui::OnChange(window.txtCardAmount, [w] { w->ComputeNetAmount(); });
    ui::OnChange(window.txtCheckAmount, [w] { w->ComputeNetAmount(); });
    ui::OnValidate(window.txtCardAmount, [w](bool &cancel) { txtCardAmount_Validate(*w, cancel); });
    ui::OnValidate(window.txtCheckAmount, [w](bool &cancel) { txtCheckAmount_Validate(*w, cancel); });

    // The focus colour alone for the others.
    for (QWidget *control : {static_cast<QWidget *>(window.txtChange), static_cast<QWidget *>(window.cboBank),
                             static_cast<QWidget *>(window.txtCheckAmount), static_cast<QWidget *>(window.txtCheckNum),
                             static_cast<QWidget *>(window.txtDraweeBank), static_cast<QWidget *>(window.dtpCheckDate),
                             static_cast<QWidget *>(window.cboCard), static_cast<QWidget *>(window.txtCardAmount),
                             static_cast<QWidget *>(window.txtApproval), static_cast<QWidget *>(window.dtpCardDate)}) {
        if (!control)
            continue;
        ui::OnGotFocus(control, [w, control] { SetFocusColour(*w, control, 1); });
        if (control != window.cboCard)
            ui::OnLostFocus(control, [w, control] { SetFocusColour(*w, control, 0); });
    }
    ui::OnLostFocus(window.cboCard, [w] {
        SetFocusColour(*w, w->cboCard, 0);
        ApplyKPVCardRule(*w);
    });
}

} // namespace entry
