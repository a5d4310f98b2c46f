/*
 * Connects the line boxes of each receipt-entry window to their handlers, and gives the other
 * folders the lines slice. RegisterLinesEntry hands the hook table a clsLinesSlice and an
 * installer. The installer runs InstallLinesHandlers on each new window. That function takes the
 * window kind's set of transaction-code and amount handlers from HandlersOf and binds them, with
 * the shared click, focus, item-code and quantity handlers, to whichever of those controls the
 * window has. The slice routes a transaction-code change by IsORWindow.
 */
#include "entry/lines/LinesEntry.h"

#include "entry/lines/modGrossAmount.h"
#include "entry/lines/modItemCode.h"
#include "entry/lines/modLineAssembly.h"
#include "entry/lines/modOlderWindowLines.h"
#include "entry/lines/modTransCode.h"
#include "entry/window/frmReceiptEntry.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/MoneyBox.h"
#include "platform/ui/ValueEvents.h"

#include <QLineEdit>
#include <QPushButton>

void clsLinesSlice::txtTransCode_Change(frmReceiptEntry &window)
{
    // The OR windows copy the code into the current grid line; every other window takes the older
    // windows' change handler.
    if (window.Engine().IsORWindow())
        lines::txtTransCode_Change(window);
    else
        lines::OlderWindow_txtTransCode_Change(window);
}

void clsLinesSlice::LockLineEntryForPayment(frmReceiptEntry &window)
{
    lines::LockLineEntryForPayment(window);
}

namespace {

using ValidateHandler = void (*)(frmReceiptEntry &, bool &);
using Handler = void (*)(frmReceiptEntry &);

// The handlers of one window's transaction-code and amount boxes.
struct LineHandlers
{
    ValidateHandler transCodeValidate;
    Handler grossAmountChange;
    ValidateHandler grossAmountValidate;
    Handler grossAmountLostFocus;
};

// Manual and Temporary windows take their own code check and amount change and check, but share
// the older windows' lost-focus handler; every other kind falls to the default lines set.
LineHandlers HandlersOf(EntryWindowKind kind)
{
    using namespace lines;
    switch (kind) {
    case EntryWindowKind::Manual:
        return {manualor::txtTransCode_Validate, manualor::txtGrossAmount_Change, manualor::txtGrossAmount_Validate,
                OlderWindow_txtGrossAmount_LostFocus};
    case EntryWindowKind::Temporary:
        return {temporary::txtTransCode_Validate, temporary::txtGrossAmount_Change, temporary::txtGrossAmount_Validate,
                OlderWindow_txtGrossAmount_LostFocus};
    default:
        return {lines::txtTransCode_Validate, lines::txtGrossAmount_Change, lines::txtGrossAmount_Validate,
                lines::txtGrossAmount_LostFocus};
    }
}

} // namespace

void InstallLinesHandlers(frmReceiptEntry &window)
{
    // The handlers hold the window by pointer, so the window must outlive the connections made
    // below.
    frmReceiptEntry *w = &window;
    using namespace lines;
    // The set is chosen once, at install time, and copied into each lambda; the window's kind is
    // not read again when a handler runs.
    const LineHandlers handlers = HandlersOf(window.Kind());

    // Each control is optional: a window without it simply gets no handler for it.
    if (QPushButton *button = window.cmdTransactionCode)
        ui::OnClick(button, [w] { cmdTransactionCode_Click(*w); });
    if (QLineEdit *box = window.txtTransCode) {
        ui::OnGotFocus(box, [w] { txtTransCode_GotFocus(*w); });
        // A validate handler sets cancel to refuse the text and keep the focus in the box.
        ui::OnValidate(box, [w, handlers](bool &cancel) { handlers.transCodeValidate(*w, cancel); });
        ui::OnLostFocus(box, [w] { txtTransCode_LostFocus(*w); });
    }
    if (QLineEdit *box = window.txtGrossAmount) {
        // A money box; its check words the refusal of any text, a number beyond money included, as one not valid.
        // The amount proposed before it is entered (a patient's bill, an item's rate) is selected as the cashier
        // enters it, however the focus comes, so that the amount typed replaces it.
        ui::MarkMoneyBox(box, QLatin1String(InvalidAmountMessage));
        ui::SelectOnEntry(box);
        // Runs on every edit, so the grid line's amount follows the text as it is typed, before
        // any check.
        ui::OnChange(box, [w, handlers] { handlers.grossAmountChange(*w); });
        ui::OnGotFocus(box, [w] { txtGrossAmount_GotFocus(*w); });
        ui::OnValidate(box, [w, handlers](bool &cancel) { handlers.grossAmountValidate(*w, cancel); });
        ui::OnLostFocus(box, [w, handlers] { handlers.grossAmountLostFocus(*w); });
    }
    if (QPushButton *button = window.cmdItemCode)
        ui::OnClick(button, [w] { cmdItemCode_Click(*w); });
    if (QLineEdit *box = window.txtItemCode) {
        ui::OnGotFocus(box, [w] { txtItemCode_GotFocus(*w); });
        ui::OnValidate(box, [w](bool &cancel) { txtItemCode_Validate(*w, cancel); });
        ui::OnLostFocus(box, [w] { txtItemCode_LostFocus(*w); });
    }
    if (QLineEdit *box = window.txtQty) {
        ui::OnGotFocus(box, [w] { txtQty_GotFocus(*w); });
        ui::OnValidate(box, [w](bool &cancel) { txtQty_Validate(*w, cancel); });
        ui::OnLostFocus(box, [w] { txtQty_LostFocus(*w); });
    }
}

void RegisterLinesEntry(EntryHooks &hooks)
{
    hooks.SetLines(std::make_shared<clsLinesSlice>());
    // The installer is keyed by this name in the hook table and runs once for each window it is
    // given.
    hooks.RegisterInstaller(QStringLiteral("entry/lines"),
                            [](frmReceiptEntry &window) { InstallLinesHandlers(window); });
}
