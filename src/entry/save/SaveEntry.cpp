/*
 * Adapts the entry windows' SaveSlice interface to the save module's free functions of the same
 * names, adding the workstation the slice was built with wherever that function takes one.
 * RegisterSaveEntry puts a new slice, shared-owned, into the hook table; the slice keeps only a
 * reference, so the workstation must outlive it.
 */
#include "entry/save/SaveEntry.h"

#include "entry/save/SavePolicy.h"
#include "entry/save/modNextORNumber.h"
#include "entry/save/modReceiptPrintCommand.h"
#include "entry/save/modSaveLookups.h"
#include "entry/save/modSaveReceipt.h"
#include "entry/window/ReceiptToSave.h"

clsSaveSlice::clsSaveSlice(WorkstationState &workstation)
    : m_workstation(workstation)
{}

QString clsSaveSlice::GetNextFreeORNumber(EntryWindowKind kind, entry::ReceiptType type)
{
    // The policy is tested in order: a manual or temporary counter wins over the hospital
    // sequence, and only a window on the OR series reaches the VAT/Varmina choice.
    const SavePolicy policy = SavePolicyOf(kind);
    if (policy.Counter == SavePolicy::Series::Manual)
        return ::GetNextFreeManualORNumber(m_workstation);
    if (policy.Counter == SavePolicy::Series::Temporary)
        return ::GetNextFreePRNumber(m_workstation);
    // A window that numbers its receipts from the hospital-wide sequence takes the number as it saves them.
    if (policy.AlwaysHospitalSequence)
        return ::NextSequenceORNumber(m_workstation);
    // A VAT receipt passes (true, false) and a Varmina one (false, true); any other type passes
    // both false and takes the plain series.
    return ::GetNextFreeORNumber(m_workstation, type == entry::ReceiptType::Vat, type == entry::ReceiptType::Varmina);
}

ReceiptSaveResult clsSaveSlice::SaveReceipt(const ReceiptToSave &receipt, const db::ConnectionPtr &connection,
                                            QWidget *owner)
{
    return ::SaveReceipt(receipt, m_workstation, connection, owner);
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
    ::ExecuteReceiptPrint(receipt, m_workstation, firstText, secondText);
}

void RegisterSaveEntry(EntryHooks &hooks, WorkstationState &workstation)
{
    hooks.SetSave(std::make_shared<clsSaveSlice>(workstation));
}
