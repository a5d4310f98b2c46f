#include "entry/save/SaveEntry.h"

#include "entry/save/modNextORNumber.h"
#include "entry/save/modReceiptPrintCommand.h"
#include "entry/save/modSaveLookups.h"
#include "entry/save/modSaveReceipt.h"
#include "entry/window/ReceiptToSave.h"

QString clsSaveSlice::GetNextFreeORNumber(EntryWindowKind kind, entry::ReceiptType type)
{
    if (kind == EntryWindowKind::Manual)
        return ::GetNextFreeManualORNumber();
    if (kind == EntryWindowKind::Temporary)
        return ::GetNextFreePRNumber();
    // The sequence-mode window numbers its receipts from the hospital-wide sequence as it saves them.
    if (kind == EntryWindowKind::SequenceMode)
        return ::NextSequenceORNumber();
    return ::GetNextFreeORNumber(type == entry::ReceiptType::Vat, type == entry::ReceiptType::Varmina);
}

qint16 clsSaveSlice::SaveReceipt(ReceiptToSave &receipt, const db::ConnectionPtr &connection, QWidget *owner)
{
    return ::SaveReceipt(receipt, connection, owner);
}

bool clsSaveSlice::IsORNumberUsedByBilling(const QString &number)
{
    return ::IsORNumberUsedByBilling(number);
}

bool clsSaveSlice::HasPOCharge(const QString &idNumber)
{
    return ::HasPOCharge(idNumber);
}

bool clsSaveSlice::FindReceiptByPORefNum(const QString &number)
{
    return ::FindReceiptByPORefNum(number);
}

bool clsSaveSlice::FindReceiptByRefNum(const QString &number)
{
    return ::FindReceiptByRefNum(number);
}

void clsSaveSlice::ExecuteReceiptPrint(const ReceiptToSave &receipt, const QString &firstText,
                                       const QString &secondText)
{
    ::ExecuteReceiptPrint(receipt, firstText, secondText);
}

void RegisterSaveEntry(EntryHooks &hooks)
{
    hooks.SetSave(std::make_shared<clsSaveSlice>());
}
