#include "entry/lines/LinesEntry.h"

#include "entry/lines/modGrossAmount.h"
#include "entry/lines/modLineAssembly.h"
#include "entry/lines/modTransCode.h"
#include "entry/window/frmReceiptEntry.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/ValueEvents.h"

#include <QLineEdit>
#include <QPushButton>

void clsLinesSlice::txtTransCode_Change(frmReceiptEntry &window)
{
    if (window.Engine().IsORWindow())
        lines::txtTransCode_Change(window);
}

void clsLinesSlice::LockLineEntryForPayment(frmReceiptEntry &window)
{
    lines::LockLineEntryForPayment(window);
}

void InstallLinesHandlers(frmReceiptEntry &window)
{
    if (!window.Engine().IsORWindow())
        return;
    frmReceiptEntry *w = &window;
    using namespace lines;

    if (QPushButton *button = window.cmdTransactionCode)
        ui::OnClick(button, [w] { cmdTransactionCode_Click(*w); });
    if (QLineEdit *box = window.txtTransCode) {
        ui::OnGotFocus(box, [w] { txtTransCode_GotFocus(*w); });
        ui::OnValidate(box, [w](bool &cancel) { txtTransCode_Validate(*w, cancel); });
        ui::OnLostFocus(box, [w] { txtTransCode_LostFocus(*w); });
    }
    if (QLineEdit *box = window.txtGrossAmount) {
        ui::OnChange(box, [w] { txtGrossAmount_Change(*w); });
        ui::OnGotFocus(box, [w] { txtGrossAmount_GotFocus(*w); });
        ui::OnValidate(box, [w](bool &cancel) { txtGrossAmount_Validate(*w, cancel); });
        ui::OnLostFocus(box, [w] { txtGrossAmount_LostFocus(*w); });
    }
}

void RegisterLinesEntry(EntryHooks &hooks)
{
    hooks.SetLines(std::make_shared<clsLinesSlice>());
    hooks.RegisterInstaller(QStringLiteral("entry/lines"),
                            [](frmReceiptEntry &window) { InstallLinesHandlers(window); });
}
