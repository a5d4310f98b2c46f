#include "entry/save/SaveEntry.h"

#include "entry/save/modNextORNumber.h"
#include "entry/save/modReceiptPrintCommand.h"
#include "entry/save/modSaveLookups.h"
#include "entry/save/modSaveReceipt.h"
#include "entry/window/frmReceiptEntry.h"

#include <QRadioButton>

namespace {

bool Selected(const QRadioButton *option)
{
    return option && option->isChecked();
}

} // namespace

QString clsSaveSlice::GetNextFreeORNumber(frmReceiptEntry &window)
{
    if (window.Kind() == EntryWindowKind::Manual)
        return ::GetNextFreeManualORNumber();
    if (window.Kind() == EntryWindowKind::Temporary)
        return ::GetNextFreePRNumber();
    // The sequence-mode window numbers its receipts from the hospital-wide sequence as it saves them.
    if (window.Kind() == EntryWindowKind::SequenceMode)
        return ::NextSequenceORNumber();
    return ::GetNextFreeORNumber(Selected(window.optVat), Selected(window.optVarmina));
}

qint16 clsSaveSlice::SaveReceipt(frmReceiptEntry &window)
{
    return ::SaveReceipt(window);
}

bool clsSaveSlice::IsORNumberUsedByBilling(frmReceiptEntry &, const QString &number)
{
    return ::IsORNumberUsedByBilling(number);
}

bool clsSaveSlice::HasPOCharge(frmReceiptEntry &, const QString &idNumber)
{
    return ::HasPOCharge(idNumber);
}

bool clsSaveSlice::FindReceiptByPORefNum(frmReceiptEntry &, const QString &number)
{
    return ::FindReceiptByPORefNum(number);
}

bool clsSaveSlice::FindReceiptByRefNum(frmReceiptEntry &, const QString &number)
{
    return ::FindReceiptByRefNum(number);
}

void clsSaveSlice::ExecuteReceiptPrint(frmReceiptEntry &window, const QString &firstText, const QString &secondText)
{
    ::ExecuteReceiptPrint(window, firstText, secondText);
}

void RegisterSaveEntry(EntryHooks &hooks)
{
    hooks.SetSave(std::make_shared<clsSaveSlice>());
}
