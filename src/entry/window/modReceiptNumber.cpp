/*
 * Keeps the receipt-number box in step with a number series. SeriesInForce picks, by window kind,
 * site setting and chosen receipt type, a prefix, a pointer to a counter in the log-in's series, a
 * format and a suffix. An empty box is given the series' number on focus. A typed number is
 * rewritten into the series' form, storing any all-digit middle part in the counter, and then
 * looked up among the issued receipts. The total box's check and write-back into the current line,
 * the applied-TR total and the display boxes' focus colours are handled here too.
 */
#include "entry/window/modReceiptNumber.h"

#include "entry/window/EntryControls.h"
#include "entry/window/frmReceiptEntry.h"
#include "main/WorkstationState.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MoneyBox.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ValueEvents.h"
#include "printing/clsOfficialReceipt.h"

#include <QLineEdit>
#include <QRadioButton>

namespace entry {

namespace {

// Empty text is not all digits; only the ASCII digits 0 to 9 count.
bool AllDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// The series for this window's kind and chosen type, pointing into the workstation's receipt
// series.
NumberSeries WindowSeries(frmReceiptEntry &window)
{
    WorkstationState &workstation = window.Engine().Workstation();
    return SeriesInForce(window.Kind(), workstation.SiteSettings, workstation.ReceiptSeries, ChosenType(window));
}

} // namespace

QString NumberSeries::Number() const
{
    // A series with no counter is written as zero.
    return Prefix + text::Format(Counter ? *Counter : 0.0, Format) + Suffix;
}

ReceiptType ChosenType(const frmReceiptEntry &window)
{
    // Vat wins over Varmina if both are checked, and a missing option is skipped.
    if (window.optVat && window.optVat->isChecked())
        return ReceiptType::Vat;
    if (window.optVarmina && window.optVarmina->isChecked())
        return ReceiptType::Varmina;
    return ReceiptType::NonVat;
}

NumberSeries SeriesInForce(EntryWindowKind kind, const SiteSettingsRecord &site, ReceiptSeriesRecord &series,
                           ReceiptType type)
{
    const QString or_ = QStringLiteral("OR");
    switch (kind) {
    // The manual-OR and temporary windows use their own series whatever type is chosen.
    case EntryWindowKind::Manual:
        return {or_, &series.NextManualORNumber, QStringLiteral("00000"), series.ManualORSuffix};
    case EntryWindowKind::Temporary:
        return {QStringLiteral("PR"), &series.NextPRNumber, QStringLiteral("0000000"), series.ORSuffix};
    case EntryWindowKind::Standard:
    case EntryWindowKind::SequenceMode: break;
    }
    const QString format = QStringLiteral("00000#");
    if (site.isSepORVAT && type == ReceiptType::Vat)
        return {or_, &series.NextVatORNumber, format, series.VatORSuffix};
    // The second series is the one GetNextFreeORNumber proposes while Varmina is chosen: the box proposes,
    // rewrites and counts its numbers alike.
    if (site.isSepORVAT && type == ReceiptType::Varmina)
        return {or_, &series.NextVarminaORNumber, format, series.VarminaORSuffix};
    return {or_, &series.NextORNumber, format, series.ORSuffix};
}

NumberRewrite RewriteReceiptNumber(const QString &working, NumberSeries &series)
{
    QString text = working;
    const int at = int(text.indexOf(series.Prefix));
    // Text in front of a prefix found past the start is dropped; a prefix at position 0, or none
    // found, leaves the text unchanged.
    if (at > 0)
        text = text.mid(at);
    if (!text.startsWith(series.Prefix))
        text = series.Prefix + text;
    const int cut = int(series.Suffix.size());
    const int prefix = int(series.Prefix.size());
    // Once the prefix is ensured, this fails only when the suffix is longer than what follows the
    // prefix, and the typed text is then returned unchanged.
    if (text.size() < prefix + cut)
        return {false, working};
    // Example with prefix "OR" and no suffix: "ab OR42" drops "ab ", and middle "42" sets the
    // counter to 42; "x123" becomes "ORx123", whose middle "x123" is not all digits.
    const QString middle = text.mid(prefix, text.size() - prefix - cut);
    if (AllDigits(middle)) {
        *series.Counter = text::ToNumber(middle);
        return {true, series.Number()};
    }
    // A middle part that is not all digits is returned without prefix or suffix, and the counter
    // keeps its value.
    return {true, middle};
}

void txtRefNum_GotFocus(frmReceiptEntry &window)
{
    // A box that already holds text keeps it.
    if (!TrimmedText(window.txtRefNum).isEmpty())
        return;
    SetTextOf(window.txtRefNum, WindowSeries(window).Number());
}

NumberLookup CheckReceiptNumberFree(const QString &number)
{
    clsOfficialReceipt receipt;
    // A look-up that does not complete counts as Failed, never as Free.
    if (!ui::Attempt([&] { receipt.RetrieveReceipt(number); }))
        return NumberLookup::Failed;
    if (!receipt.ReceiptFound)
        return NumberLookup::Free;
    ui::MsgBox(receipt.RefNum + QStringLiteral(" was already used."), ui::vbInformation);
    return NumberLookup::Used;
}

void txtRefNum_Validate(frmReceiptEntry &window, bool &cancel)
{
    // The sequence-mode window's number is the hospital-wide sequence's next: whatever the box holds, it shows
    // that number again, and the cashier's own series counter stays as it is.
    if (window.Kind() == EntryWindowKind::SequenceMode) {
        window.ProposeNextFreeORNumber();
        return;
    }
    const bool sequence = window.Kind() == EntryWindowKind::Standard &&
                          window.Engine().Workstation().SiteSettings.ActivateCashierSeqORNumber == 1;
    NumberSeries series = WindowSeries(window);
    // In cashier-sequence mode, the typed text is not read: the fixed working text goes through
    // the rewrite, which also sets the series counter, the box shows the result when valid, and no
    // look-up follows.
    const QString working = sequence ? QStringLiteral("999999") : TrimmedText(window.txtRefNum);
    const NumberRewrite rewrite = RewriteReceiptNumber(working, series);
    if (sequence) {
        if (rewrite.Valid)
            SetTextOf(window.txtRefNum, rewrite.Text);
        return;
    }
    const QString invalid =
        QStringLiteral(" is not a valid receipt. It should start with ") + series.Prefix + QStringLiteral(".");
    if (!rewrite.Valid) {
        ui::MsgBox(rewrite.Text + invalid, ui::vbInformation);
        cancel = true;
        return;
    }
    SetTextOf(window.txtRefNum, rewrite.Text);

    const QString number = TextOf(window.txtRefNum);
    const NumberLookup looked = CheckReceiptNumberFree(number);
    // Both a used number and a failed look-up cancel leaving the box; only a failure skips the
    // prefix check.
    if (looked != NumberLookup::Free)
        cancel = true;
    if (looked == NumberLookup::Failed)
        return;
    // A rewrite whose middle part was not all digits comes back without the prefix, so it is
    // refused here unless that middle itself begins with the prefix.
    if (!number.startsWith(series.Prefix)) {
        ui::MsgBox(number + invalid, ui::vbInformation);
        cancel = true;
    }
}

void ReceiptType_Click(frmReceiptEntry &window)
{
    // The sequence-mode window numbers the receipt when it is saved.
    if (window.Kind() != EntryWindowKind::Standard)
        return;
    window.ProposeNextFreeORNumber();
}

void txtTotalAmount_Validate(frmReceiptEntry &window, bool &cancel)
{
    // An amount the payment-amount check refuses cancels leaving the box and changes nothing.
    if (!CheckPaymentAmount(window.txtTotalAmount)) {
        cancel = true;
        return;
    }
    SetTextOf(window.txtChange, QString());

    const QString head = PaymentCodeText(window).left(1);
    // Only payment codes beginning "D", or beginning "P" outside the temporary window, write the
    // total into the current line as both gross and net amount; a CurrentLine outside the line
    // grid's data rows writes nothing.
    const bool writesLine =
        head == QLatin1String("D") || (head == QLatin1String("P") && window.Kind() != EntryWindowKind::Temporary);
    clsReceiptEntry &engine = window.Engine();
    if (!writesLine || engine.CurrentLine < 1 || engine.CurrentLine >= engine.grdSlips.Rows())
        return;
    const QString total = TextOf(window.txtTotalAmount);
    engine.grdSlips.SetTextMatrix(engine.CurrentLine, ReceiptLineCol::GrossAmount, total);
    engine.grdSlips.SetTextMatrix(engine.CurrentLine, ReceiptLineCol::NetAmount, total);
}

void txtTRAmount_Change(frmReceiptEntry &window)
{
    // The net amount is recomputed before the tendered cash is set to the typed TR total.
    window.ComputeNetAmount();
    SetTextOf(window.txtCashTendered, TypedAmountOf(window.txtTRAmount));
}

void InstallReceiptNumberHandlers(frmReceiptEntry &window)
{
    frmReceiptEntry *w = &window;
    ui::OnGotFocus(window.txtRefNum, [w] { txtRefNum_GotFocus(*w); });
    ui::OnValidate(window.txtRefNum, [w](bool &cancel) { txtRefNum_Validate(*w, cancel); });
    for (QRadioButton *option : {window.optVat, window.optNonVat, window.optVarmina}) {
        if (option)
            ui::OnClick(option, [w] { ReceiptType_Click(*w); });
    }
    // The total box is marked as a money box, with its message, before its Validate handler is
    // bound.
    ui::MarkMoneyBox(window.txtTotalAmount, QStringLiteral("Invalid entry for Total Payment."));
    ui::OnValidate(window.txtTotalAmount, [w](bool &cancel) { txtTotalAmount_Validate(*w, cancel); });
    // The applied temporary receipts' total is typed over as well: a money box under its caption.
    ui::MoneyBox(window.txtTRAmount, QStringLiteral("Invalid entry for Total."));
    if (window.txtTRAmount)
        ui::OnChange(window.txtTRAmount, [w] { txtTRAmount_Change(*w); });
    for (QWidget *box : {static_cast<QWidget *>(window.txtCollectionDate), static_cast<QWidget *>(window.txtCollector),
                         static_cast<QWidget *>(window.txtShift), static_cast<QWidget *>(window.txtSearch),
                         static_cast<QWidget *>(window.txtTotalAmount)}) {
        if (!box)
            continue;
        // Each display box is coloured with 1 on gaining focus and 0 on losing it; boxes the
        // window lacks are skipped.
        ui::OnGotFocus(box, [w, box] { SetFocusColour(*w, box, 1); });
        ui::OnLostFocus(box, [w, box] { SetFocusColour(*w, box, 0); });
    }
}

} // namespace entry
